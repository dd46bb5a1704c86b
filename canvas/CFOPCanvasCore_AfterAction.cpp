// The refresh after an executed command macro: the control windows of added
// and removed shapes, the selection, the links of moved shapes and exactly
// the area that changed. Commands never repaint by themselves; undo and redo
// of a command macro are command macros too and come through here as well.
#include "canvas/CFOPCanvasCore.h"

#include <vector>

#include "model/CFODataModel.h"
#include "model/FOActionIds.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOGeometryActions.h"
#include "model/FOMoveActions.h"
#include "model/FOOrderActions.h"
#include "model/FOSizeActions.h"
#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOWndControlShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// Ids of the actions the refresh treats one by one.
enum : UINT
{
    kAddComp = 1,
    kAddComps = 2,
    kRemoveComp = 3,
    kRemoveComps = 4,
    kMoveComp = 5,
    kMoveComps = 6,
    kSizePort = 23,
    kAddLink = 24,
    kRemoveLink = 25,
    kPositionShape = 52,
    kGeo = 85,
    kChangeOrdNum = 86,
    kAddPort = 95,
    kRemovePort = 96,
    kAddToComposite = 97,
    kRemoveFromComposite = 98
};

// Action types after which the selection is taken again.
const UINT kTypeShear = 4009, kTypeDistort = 4010, kTypeDistribute = 4020, kTypeBend = 4023, kTypeLink = 4024;

void Append(CFOCanvasShapeList& list, CFODrawShape* pShape)
{
    if (pShape)
        list.AddTail(pShape);
}

template <class T> CFODrawShape* ShapeOf(CFOBaseAction* pAction)
{
    T* p = dynamic_cast<T*>(pAction);
    return p ? p->GetShape() : nullptr;
}

template <class T> CFOCanvasShapeList* ListOf(CFOBaseAction* pAction)
{
    T* p = dynamic_cast<T*>(pAction);
    return p ? p->GetShapeList() : nullptr;
}

template <class T> CFODrawShape* CompOf(CFOBaseAction* pAction)
{
    T* p = dynamic_cast<T*>(pAction);
    return p ? p->GetCompShape() : nullptr;
}

// Areas to repaint, kept apart while they do not overlap: a shape moved
// far away repaints its old and its new place, not all in between.
class AreaSet
{
public:
    void Add(CRect rc)
    {
        rc.NormalizeRect();
        if (rc.IsRectEmpty())
            return;
        for (size_t i = 0; i < m_rects.size();) {
            CRect common;
            if (common.IntersectRect(rc, m_rects[i])) {
                rc = CFODrawHelper::GetMaxRectExt(rc, m_rects[i]);
                m_rects.erase(m_rects.begin() + i);
                i = 0;
                continue;
            }
            ++i;
        }
        m_rects.push_back(rc);
    }
    void Add(const AreaSet& other)
    {
        for (const CRect& rc : other.m_rects)
            Add(rc);
    }
    BOOL IsEmpty() const { return m_rects.empty(); }
    CRect Union() const
    {
        CRect rc(0, 0, 0, 0);
        for (const CRect& r : m_rects)
            rc = CFODrawHelper::GetMaxRectExt(rc, r);
        return rc;
    }
    const std::vector<CRect>& Rects() const { return m_rects; }

private:
    std::vector<CRect> m_rects;
};

// One refresh: the area gathered from the actions and whether the links
// of the changed shapes must follow.
class AfterActionPass
{
public:
    AfterActionPass(CFOPCanvasCore& canvas, CFOCanvasShapeList& list)
        : m_canvas(canvas), m_pModel(canvas.GetCurrentModel()), m_list(list)
    {
    }

    void Unite(const CRect& rc) { m_area.Add(rc); }
    void Unite(CFOCanvasShapeList& list) { Unite(m_canvas.GetCompsMaxRect(&list)); }
    void LinksFollow() { m_bLinks = TRUE; }

    BOOL IsSelected(CFODrawShape* pShape) const { return m_canvas.m_listSelectShapes.Find(pShape) != nullptr; }
    void CreateWindows(CFODrawShape* pShape)
    {
        if (CFOWndControlShape* pCtrl = dynamic_cast<CFOWndControlShape*>(pShape))
            m_canvas.CreateCtrlWnd(pCtrl);
        else if (dynamic_cast<CFOCompositeShape*>(pShape))
            m_canvas.CreateCompositeCtrlWnd(pShape);
    }
    void DestroyWindows(CFODrawShape* pShape)
    {
        if (CFOWndControlShape* pCtrl = dynamic_cast<CFOWndControlShape*>(pShape))
            m_canvas.DestroyCtrlWnd(pCtrl);
        else if (dynamic_cast<CFOCompositeShape*>(pShape))
            m_canvas.DestroyCompositeCtrlWnd(pShape);
    }
    void CopySelection(CFOCanvasShapeList& list) const { list.AddTail(&m_canvas.m_listSelectShapes); }
    void WithLinked(CFOCanvasShapeList& list)
    {
        if (m_pModel)
            m_pModel->GetAllLinkedShape(list, list);
    }
    // A shape that is not selected joins the list, with its parent after
    // the parent's area was brought up to date.
    void TouchUnselected(CFOCanvasShapeList& list, CFODrawShape* pShape)
    {
        if (!pShape || IsSelected(pShape))
            return;
        list.AddTail(pShape);
        if (CFODrawShape* pParent = pShape->GetMainShape()) {
            pShape->UpdateMainArea();
            list.AddTail(pParent);
        }
    }
    void MoveOne(CFOBaseAction* pAction, CFODrawShape* pShape)
    {
        CFOCanvasShapeList L;
        CopySelection(L);
        TouchUnselected(L, pShape);
        m_canvas.UpdateAllSelection();
        WithLinked(L);
        Unite(L);
        if (CFOCompositeShape* pParent = pShape ? dynamic_cast<CFOCompositeShape*>(pShape->GetMainShape()) : nullptr)
            Unite(pParent->GetMaxLinksRect());
        Unite(pAction->GetSaveUpdateRect());
        LinksFollow();
    }

    void Treat(CFOBaseAction* pAction);
    void Finish(CFODirectActionMacro* pMacro, const UINT& nActionType);
    // Removed shapes leave the pending repaint: their areas are repainted
    // here, and the list holds no reference, so the history may free them
    // before the canvas repaints what was selected.
    void ForgetRemoved(CFOCanvasShapeList& listPending) const
    {
        for (CFODrawShape* p : m_removed)
            while (POSITION pos = p ? listPending.Find(p) : nullptr)
                listPending.RemoveAt(pos);
    }

private:
    CFOPCanvasCore& m_canvas;
    CFODataModel* m_pModel;
    CFOCanvasShapeList& m_list;
    AreaSet m_area;
    BOOL m_bLinks = FALSE;
    std::vector<CFODrawShape*> m_removed;
};

void AfterActionPass::Treat(CFOBaseAction* pAction)
{
    const CRect rcSaved = pAction->GetSaveUpdateRect();
    switch (pAction->GetID()) {
    case kAddComp: {
        CFODrawShape* pShape = ShapeOf<CFOAddCompAction>(pAction);
        if (pShape) {
            pShape->SetParentWnd(&m_canvas);
            CreateWindows(pShape);
            if (pShape->IsVisible()) {
                pShape->UpdateMainArea();
                m_canvas.AddToSelection(pShape);
            }
        }
        m_canvas.DoCorrectTabOrder();
        Append(m_list, pShape);
        Append(m_list, CompOf<CFOAddCompAction>(pAction));
        Unite(rcSaved);
        LinksFollow();
        break;
    }
    case kAddComps: {
        CFOCanvasShapeList* pShapes = ListOf<CFOAddCompsAction>(pAction);
        CFOCanvasShapeList listSelect, listNoLinks;
        for (POSITION pos = pShapes ? pShapes->GetHeadPosition() : nullptr; pos;) {
            CFODrawShape* pShape = pShapes->GetNext(pos);
            if (!pShape)
                continue;
            pShape->SetParentWnd(&m_canvas);
            CreateWindows(pShape);
            if (pShape->IsVisible())
                pShape->UpdateMainArea();
            m_list.AddTail(pShape);
            listSelect.AddTail(pShape);
            if (!dynamic_cast<CFOLinkShape*>(pShape))
                listNoLinks.AddTail(pShape);
        }
        for (POSITION pos = listSelect.GetHeadPosition(); pos;)
            Append(m_list, listSelect.GetNext(pos)->GetMainShape());
        // Several shapes at once are selected without their links.
        if (!listNoLinks.IsEmpty() && listSelect.GetCount() > 1)
            m_canvas.SelectMultiShpaes2(listNoLinks, FALSE);
        else
            m_canvas.SelectMultiShpaes2(listSelect, FALSE);
        Unite(rcSaved);
        LinksFollow();
        break;
    }
    case kRemoveComp: {
        CFODrawShape* pShape = ShapeOf<CFORemoveCompAction>(pAction);
        m_removed.push_back(pShape);
        DestroyWindows(pShape);
        Append(m_list, pShape);
        Append(m_list, CompOf<CFORemoveCompAction>(pAction));
        Unite(rcSaved);
        LinksFollow();
        break;
    }
    case kRemoveComps: {
        CFOCanvasShapeList* pShapes = ListOf<CFORemoveCompsAction>(pAction);
        CFOCanvasShapeList L;
        for (POSITION pos = pShapes ? pShapes->GetHeadPosition() : nullptr; pos;)
            if (CFODrawShape* pShape = pShapes->GetNext(pos)) {
                m_removed.push_back(pShape);
                DestroyWindows(pShape);
                L.AddTail(pShape);
                Append(L, pShape->GetMainShape());
            }
        WithLinked(L);
        m_canvas.m_bHandlesDirty = TRUE;
        Unite(rcSaved);
        Unite(L);
        LinksFollow();
        break;
    }
    case kMoveComp:
        MoveOne(pAction, ShapeOf<CFOMoveCompAction>(pAction));
        break;
    case kPositionShape:
        MoveOne(pAction, ShapeOf<CFOPositionShapeAction>(pAction));
        break;
    case kMoveComps: {
        CFOCanvasShapeList* pShapes = ListOf<CFOMoveCompsAction>(pAction);
        CFOCanvasShapeList L;
        for (POSITION pos = pShapes ? pShapes->GetHeadPosition() : nullptr; pos;)
            if (CFODrawShape* pShape = pShapes->GetNext(pos)) {
                L.AddTail(pShape);
                Append(L, pShape->GetMainShape());
            }
        CopySelection(L);
        m_canvas.UpdateAllSelection();
        WithLinked(L);
        Unite(L);
        if (pShapes && pShapes->GetCount() == 1 && pShapes->GetHead())
            if (CFOCompositeShape* pParent = dynamic_cast<CFOCompositeShape*>(pShapes->GetHead()->GetMainShape()))
                Unite(pParent->GetMaxLinksRect());
        Unite(rcSaved);
        LinksFollow();
        break;
    }
    case kSizePort: {
        CFODrawShape* pShape = ShapeOf<CFOSizePortAction>(pAction);
        if (pShape) {
            pShape->SetParentWnd(&m_canvas);
            if (!IsSelected(pShape)) {
                if (pShape->IsVisible())
                    m_canvas.AddToSelection(pShape);
                m_list.AddTail(pShape);
                if (CFODrawShape* pParent = pShape->GetMainShape()) {
                    pShape->UpdateMainArea();
                    m_list.AddTail(pParent);
                }
            }
        }
        m_canvas.DoCorrectTabOrder();
        Unite(rcSaved);
        break;
    }
    case kAddLink: {
        CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(ShapeOf<CFOAddLinkAction>(pAction));
        if (pLink) {
            pLink->SetParentWnd(&m_canvas);
            if (pLink->IsVisible())
                m_canvas.AddToSelection(pLink);
        }
        m_canvas.DoCorrectTabOrder();
        if (pLink) {
            if (CFOPortShape* pFrom = pLink->GetFromPort())
                Append(m_list, pFrom->GetParentComp());
            if (CFOPortShape* pTo = pLink->GetToPort())
                Append(m_list, pTo->GetParentComp());
            m_list.AddTail(pLink);
        }
        Unite(rcSaved);
        break;
    }
    case kRemoveLink: {
        CFODrawShape* pLink = ShapeOf<CFORemoveLinkAction>(pAction);
        m_removed.push_back(pLink);
        Append(m_list, pLink);
        if (pLink)
            Append(m_list, pLink->GetMainShape() ? pLink->GetMainShape() : CompOf<CFORemoveLinkAction>(pAction));
        Unite(rcSaved);
        break;
    }
    case kGeo: {
        CFODrawShape* pShape = ShapeOf<CFOGeoAction>(pAction);
        CopySelection(m_list);
        TouchUnselected(m_list, pShape);
        m_canvas.UpdateAllSelection();
        m_canvas.DoCorrectTabOrder();
        Unite(rcSaved);
        LinksFollow();
        break;
    }
    case kChangeOrdNum: {
        m_canvas.UpdateAllSelection();
        m_canvas.DoCorrectTabOrder();
        // An order change repaints the shapes it moved, nothing else: the
        // macro's area and the action's own.
        m_list.RemoveAll();
        Unite(rcSaved);
        break;
    }
    case kAddPort: {
        CFODrawShape* pPort = ShapeOf<CFOAddPortAction>(pAction);
        if (pPort) {
            pPort->SetParentWnd(&m_canvas);
            if (pPort->IsVisible()) {
                pPort->UpdateMainArea();
                m_canvas.AddToSelection(pPort);
            }
        }
        m_canvas.DoCorrectTabOrder();
        Append(m_list, pPort);
        Append(m_list, CompOf<CFOAddPortAction>(pAction));
        Unite(rcSaved);
        break;
    }
    case kRemovePort: {
        CFODrawShape* pPort = ShapeOf<CFORemovePortAction>(pAction);
        m_removed.push_back(pPort);
        Append(m_list, pPort);
        if (pPort && pPort->GetMainShape())
            Append(m_list, CompOf<CFORemovePortAction>(pAction));
        Unite(rcSaved);
        break;
    }
    case kAddToComposite:
    case kRemoveFromComposite: {
        CFODrawShape* pComp = pAction->GetID() == kAddToComposite
                                  ? CompOf<CFOAddShapesToCompositeAction>(pAction)
                                  : CompOf<CFORemoveShapesFromCompositeAction>(pAction);
        if (pComp) {
            m_list.AddTail(pComp);
            Append(m_list, pComp->GetMainShape());
            Unite(pComp->GetBoundRect());
        }
        if (m_pModel) {
            m_pModel->EnableRebuild(1);
            m_pModel->SetRectsDirty();
        }
        break;
    }
    default:
        if (!rcSaved.IsRectEmpty()) {
            Unite(rcSaved);
            Unite(pAction->GetMaxPosition());
        }
        break;
    }
}

void AfterActionPass::Finish(CFODirectActionMacro* pMacro, const UINT& nActionType)
{
    if (m_bLinks && m_pModel)
        m_pModel->DoNotifyMoving(FOPRect(m_area.Union()), m_list);

    if (nActionType == kTypeShear || nActionType == kTypeDistort || nActionType == kTypeDistribute ||
        nActionType == kTypeBend) {
        CFOCanvasShapeList again;
        CopySelection(again);
        m_canvas.SelectMultiShpaes2(again, FALSE);
    } else if (nActionType == kTypeLink) {
        CFOCanvasShapeList again;
        for (POSITION pos = m_canvas.m_listSelectShapes.GetHeadPosition(); pos;) {
            CFODrawShape* pShape = m_canvas.m_listSelectShapes.GetNext(pos);
            if (pShape && !dynamic_cast<CFOPortShape*>(pShape))
                again.AddTail(pShape);
        }
        if (!again.IsEmpty())
            m_canvas.SelectMultiShpaes2(again, FALSE);
    }

    if (pMacro->m_nOption1 && m_pModel) {
        CRect rc;
        m_canvas.GetTrueClientRectangle(rc);
        m_pModel->SetRectsDirty();
        m_canvas.FODPtoLP(static_cast<RECT*>(&rc));
        rc.NormalizeRect();
        m_pModel->m_rcVisibleBound = FOPRect(rc);
    }

    m_canvas.DblClkHitShape = nullptr;

    if (pMacro->m_nOption3) {
        m_canvas.FOPInvalidate(1, 0, 1);
        return;
    }
    if (m_pModel)
        m_pModel->SetRectsDirty();
    const CRect rcSaved = pMacro->GetSaveUpdateRect();
    AreaSet final;
    if (!m_list.IsEmpty()) {
        CFOCanvasShapeList all;
        if (m_pModel)
            m_pModel->GetAllLinkedShape(m_list, all);
        all.AddTail(&m_list);
        final.Add(m_pModel ? m_pModel->GetMaxBoundsRect(all, 0) : m_canvas.GetCompsMaxRect(&all));
    }
    // The old area joins the new one where they overlap, and is repainted
    // on its own where they do not; so are the actions' areas, also when
    // the list is empty (a shape changed while not selected still shows
    // its new state).
    final.Add(rcSaved);
    final.Add(m_area);
    for (const CRect& rc : final.Rects())
        m_canvas.InvalidateRectExtend(rc);
}

} // namespace

void CFOPCanvasCore::DoAfterAction(CFODirectActionMacro* pMacro, const UINT& nActionType, CFOCanvasShapeList& list)
{
    if (!pMacro)
        return;
    if (pMacro->m_nOption2) {
        PressSelection.RemoveAll();
        PressSelection.AddTail(&m_listSelectShapes);
        RemoveAllFromSelection(FALSE, TRUE, TRUE);
    }
    AfterActionPass pass(*this, list);
    CFOBaseActionMacro::CActionList* pActions = pMacro->GetActionList();
    for (POSITION pos = pActions->GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = pActions->GetNext(pos))
            pass.Treat(pAction);
    pass.Finish(pMacro, nActionType);
    pass.ForgetRemoved(PressSelection);
}
