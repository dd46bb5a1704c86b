#pragma once
// The document model that owns the shapes. Only what the shape base asks
// of it is here: pick and handle sizes, the observer list whose first entry
// is the canvas of its view, design mode, the spatial-index hooks and the
// model's own default style. The data model completes the class.

#include "framework/CObList.h"
#include "model/CFOPShapeDefaultStyle.h"

class CFOObserver;
class CFODrawShape;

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

    int m_nPickDistance;
    int m_nHandleSize;
    // The model's own default style for new shapes.
    CFOPShapeDefaultStyle m_DefaultStyle;

protected:
    CPtrList m_listObservers;
    BOOL m_bDesignMode;
    BOOL m_bRebuild;
    BOOL m_bRectsDirty;

private:
    CFODataModel(const CFODataModel&) = delete;
    CFODataModel& operator=(const CFODataModel&) = delete;
};
