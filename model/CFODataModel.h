#pragma once
// The document model that owns the shapes. Only what the shape base asks
// of it is here: pick and handle sizes, the observer list whose first entry
// is the canvas of its view, design mode, the spatial-index hooks and the
// model's own default style. The data model completes the class.

#include "framework/CObList.h"
#include "geometry/FOPRect.h"
#include "model/CFOCustomDataModel.h"
#include "model/CFOPHitHelper.h"
#include "model/CFOPShapeDefaultStyle.h"
#include "model/FOModelHints.h"
#include "shapes/core/CFODrawShapeSet.h"

class CFOObserver;
class CFODrawShape;
class CFOPortShape;

class MVX_API CFODataModel : public CObject, public CFOCustomDataModel
{
public:
    CFODataModel();
    virtual ~CFODataModel();

    // Observers are not owned. Null or one already attached is ignored.
    virtual void AttachObserver(CFOObserver* pObserver);
    // Also clears the parent window of the top-level shapes shown by it.
    virtual void DetachObserver(CFOObserver* pObserver);
    // Calls every observer, head to tail, with the model as sender. An
    // observer may detach itself meanwhile, no other.
    virtual void NotifyObserver(long lHint, CObject* pObject);
    virtual int FindObserver(CFOObserver* pObserver);
    virtual void RemoveAllObserver();
    // Stored unchecked; it need not be attached.
    virtual void SetActiveObserver(CFOObserver* pObserver) { m_pActiveObserver = pObserver; }
    // The active observer, else the first attached one, which then becomes
    // the active one; null when there is none.
    CFOObserver* GetFirstObserver();
    // Hint 0 with the action.
    virtual void DoActionChange(const CFOBaseAction* pAction);
    // Refreshes the title of a document that shows one; nothing here.
    virtual void UpdateTitle() {}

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
    // The spatial index over the shapes' rectangles.
    virtual CFOPHitHelper* GetHitTree() { return &m_HitHelper; }
    CFODrawShapeSet* GetShapes() { return &m_Shapes; }
    // Rebuilds the index over the rectangle from the whole shape list.
    void RebuildStore(const FOPRect& rect) { m_HitHelper.Create(rect, &m_Shapes); }
    // Puts a shape of the model back into the index after it was added or
    // changed; shapes without the in-model flag are left out.
    void DoCheckShapeIn(CFODrawShape* pShape);

    int m_nPickDistance;
    int m_nHandleSize;
    // The model's own default style for new shapes.
    CFOPShapeDefaultStyle m_DefaultStyle;

protected:
    CPtrList m_listObservers;
    CFOObserver* m_pActiveObserver;
    FOPRect m_rcPage;
    // The top-level shapes in drawing order, one reference each.
    CFODrawShapeSet m_Shapes;
    CFOPHitHelper m_HitHelper;
    BOOL m_bDesignMode;
    BOOL m_bRebuild;
    BOOL m_bRectsDirty;
    BOOL m_bPortShow = TRUE;
    CPtrList m_listTemp;

private:
    CFODataModel(const CFODataModel&) = delete;
    CFODataModel& operator=(const CFODataModel&) = delete;
};
