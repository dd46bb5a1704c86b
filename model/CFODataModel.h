#pragma once
// The document model that owns the shapes. Only what the shape base asks
// of it is here: pick and handle sizes, the observer list whose first entry
// is the canvas of its view, design mode, the spatial-index hooks and the
// model's own default style. The data model completes the class.

#include "framework/CObList.h"
#include "geometry/FOPRect.h"
#include "model/CFOPShapeDefaultStyle.h"

class CFOObserver;
class CFODrawShape;
class CFOPortShape;

class MVX_API CFODataModel : public CObject
{
public:
    CFODataModel();
    virtual ~CFODataModel();

    void AttachObserver(CFOObserver* pObserver);
    void DetachObserver(CFOObserver* pObserver);
    // The canvas of the model's view, or null.
    CFOObserver* GetFirstObserver() const;

    BOOL IsDesignMode() const { return m_bDesignMode; }
    void SetDesignMode(BOOL bDesign) { m_bDesignMode = bDesign; }
    void EnableRebuild(const int& bRebuild) { m_bRebuild = bRebuild; }
    BOOL IsRebuild() const { return m_bRebuild; }
    virtual void SetRectsDirty() { m_bRectsDirty = TRUE; }
    // The spatial index: out with the old rectangles, in with the new.
    virtual void DoUnLogShapeInView(CFODrawShape* pShape);
    virtual void DoLogShapeInView(CFODrawShape* pShape);

    // Ports: the model's port switch, their hit square, the hooks told of
    // each port a shape adds or removes, and the links that move together
    // with their shapes (ports leave those alone).
    BOOL IsPortShow() const { return m_bPortShow; }
    void SetPortShow(BOOL bShow) { m_bPortShow = bShow; }
    virtual void DoAfterAddPort(CFOPortShape* pPort) {}
    virtual void DoAfterRemovePort(CFOPortShape* pPort) {}
    BOOL FindWithInTempList(CFODrawShape* pLink) const { return m_listTemp.Find(pLink) != nullptr; }
    CPtrList* GetTempList() { return &m_listTemp; }
    // The page's rectangle in logical units.
    virtual FOPRect GetPagePosition() const { return m_rcPage; }
    void SetPagePosition(const FOPRect& rc) { m_rcPage = rc; }
    int m_nPortHitSize = 8;

    int m_nPickDistance;
    int m_nHandleSize;
    // The model's own default style for new shapes.
    CFOPShapeDefaultStyle m_DefaultStyle;

protected:
    CPtrList m_listObservers;
    BOOL m_bDesignMode;
    BOOL m_bRebuild;
    BOOL m_bRectsDirty;
    BOOL m_bPortShow = TRUE;
    CPtrList m_listTemp;
    FOPRect m_rcPage = FOPRect(0, 0, 850, 1100);

private:
    CFODataModel(const CFODataModel&) = delete;
    CFODataModel& operator=(const CFODataModel&) = delete;
};
