// The canvas's reaction to an executed, undone or redone action: new
// shapes get the canvas and their control windows, removed ones lose them,
// the selection follows the change, and exactly the area that changed is
// invalidated. The reaction depends only on the class and id of the action
// passed; painting follows later through the host window.
#include "canvas/CFOPCanvasCore.h"

#include "init/FOUtilities.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOAlignActions.h"
#include "model/FOColorFormActions.h"
#include "model/FOGeometryActions.h"
#include "model/FOGroupActions.h"
#include "model/FOHitExpandActions.h"
#include "model/FOLayerActions.h"
#include "model/FOMoveActions.h"
#include "model/FOOrderActions.h"
#include "model/FOPropActions.h"
#include "model/FORotateScaleActions.h"
#include "model/FOSizeActions.h"
#include "model/FOTableActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/table/FOTableKinds.h"

CFOWndDC* g_pActiveWndDC = nullptr;

namespace {

// The smallest rectangle around both; an empty one counts as nothing.
CRect ReactUnite(const CRect& a, const CRect& b)
{
    return CFODrawHelper::GetMaxRectExt(a, b);
}

// One reaction: the working list of shapes whose area changed, and the
// building blocks the reactions are made of.
class CFOActionReaction
{
public:
    CFOActionReaction(CFOPCanvasCore& canvas, const CRect& rcSaved)
        : m_canvas(canvas), m_pModel(canvas.GetCurrentModel()), m_rcSaved(rcSaved),
          m_bWasEmpty(canvas.m_listSelectShapes.IsEmpty())
    {
    }
    ~CFOActionReaction() { m_work.RemoveAll(); }

    BOOL WasEmpty() const { return m_bWasEmpty; }
    CFOCanvasShapeList& Work() { return m_work; }

    void Copy()
    {
        for (POSITION pos = m_canvas.m_listSelectShapes.GetHeadPosition(); pos;)
            Append(m_canvas.m_listSelectShapes.GetNext(pos));
    }
    void Append(CFODrawShape* pShape)
    {
        if (pShape)
            m_work.AddTail(pShape);
    }
    void Clear() { m_canvas.RemoveAllFromSelection(FALSE, TRUE, TRUE); }
    void Attach(CFODrawShape* pShape)
    {
        if (!pShape)
            return;
        pShape->SetParentWnd(&m_canvas);
        if (dynamic_cast<CFOCompositeShape*>(pShape))
            m_canvas.CreateCompositeCtrlWnd(pShape);
    }
    void Detach(CFODrawShape* pShape)
    {
        if (dynamic_cast<CFOCompositeShape*>(pShape))
            m_canvas.DestroyCompositeCtrlWnd(pShape);
    }
    void Select(CFODrawShape* pShape)
    {
        if (!pShape || !pShape->IsVisible())
            return;
        pShape->UpdateMainArea();
        m_canvas.AddToSelection(pShape);
    }
    void WithMains(CFOCanvasShapeList* pList)
    {
        for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;)
            if (CFODrawShape* pShape = pList->GetNext(pos)) {
                Append(pShape);
                Append(pShape->GetMainShape());
            }
    }
    BOOL IsSelected(CFODrawShape* pShape) const { return m_canvas.m_listSelectShapes.Find(pShape) != nullptr; }
    void Touch(CFODrawShape* pShape)
    {
        if (!pShape || IsSelected(pShape))
            return;
        Append(pShape);
        if (CFODrawShape* pMain = pShape->GetMainShape()) {
            pShape->UpdateMainArea();
            Append(pMain);
        }
    }
    void Reselect() { m_canvas.UpdateAllSelection(); }
    void Primary() { m_canvas.DoCorrectTabOrder(); }
    void Linked()
    {
        if (m_pModel)
            m_pModel->GetAllLinkedShape(m_work, m_work);
    }
    CRect Bounds() { return m_canvas.GetCompsMaxRect(&m_work); }
    // Links re-laid by the model join the list; the area becomes the bounds
    // of the longer list and the links' former bounds.
    CRect LinksMoved(const CRect& rcSoFar)
    {
        FOPRect rcLinks(0, 0, 0, 0);
        if (m_pModel)
            rcLinks = m_pModel->DoNotifyMoving(FOPRect(rcSoFar), m_work);
        return ReactUnite(Bounds(), CRect(rcLinks));
    }
    CRect UniteSaved(const CRect& rc) const { return m_rcSaved.IsRectEmpty() ? rc : ReactUnite(rc, m_rcSaved); }
    // With exactly one shape whose main shape is a composite, the links of
    // that composite count too.
    CRect CompositeLinks(const CRect& rc, CFODrawShape* pOnly)
    {
        CFOCompositeShape* pComp = pOnly ? dynamic_cast<CFOCompositeShape*>(pOnly->GetMainShape()) : nullptr;
        return pComp ? ReactUnite(rc, pComp->GetMaxLinksRect()) : rc;
    }
    CRect CompositeLinks(const CRect& rc, CFOCanvasShapeList* pList)
    {
        return pList && pList->GetCount() == 1 ? CompositeLinks(rc, pList->GetHead()) : rc;
    }
    // An old area apart from the new one is invalidated on its own.
    CRect SavedApart(const CRect& rc)
    {
        if (m_rcSaved.IsRectEmpty())
            return rc;
        if (!FOPRect(rc).IsIntersection(FOPRect(m_rcSaved))) {
            m_canvas.InvalidateRectExtend(m_rcSaved);
            return rc;
        }
        return ReactUnite(rc, m_rcSaved);
    }
    void FormBorders(BOOL bCondition)
    {
        if (m_pModel && m_pModel->IsFormMode() && m_pModel->IsFormFreeSize() && bCondition)
            m_canvas.UpdateFormBorders();
    }
    CRect HandleMargin(CRect rc) const
    {
        rc.InflateRect(m_canvas.m_szHandleSize.cx / 2 + 2, m_canvas.m_szHandleSize.cy / 2 + 2);
        return rc;
    }
    void Invalidate(const CRect& rc) { m_canvas.InvalidateRectExtend(rc); }
    void Refresh() { m_canvas.UpdateShapes(&m_work, CPoint(0, 0)); }

    CFOPCanvasCore& m_canvas;
    CFODataModel* m_pModel;
    CRect m_rcSaved;

private:
    BOOL m_bWasEmpty;
    CFOCanvasShapeList m_work;
};

// What an action of one of the classes T names: its shape, its shape list
// or its container; null for an action of any other class.
template <class R, class T, class Get> bool ReactTry(CFOBaseAction* pAction, R*& pResult, Get get)
{
    T* p = dynamic_cast<T*>(pAction);
    if (p)
        pResult = get(p);
    return p != nullptr;
}
template <class R, class... T, class Get> R* ReactOf(CFOBaseAction* pAction, Get get)
{
    R* pResult = nullptr;
    (ReactTry<R, T>(pAction, pResult, get) || ...);
    return pResult;
}
template <class... T> CFODrawShape* ReactShapeOf(CFOBaseAction* pAction)
{
    return ReactOf<CFODrawShape, T...>(pAction, [](auto* p) { return p->GetShape(); });
}
template <class... T> CFOCanvasShapeList* ReactListOf(CFOBaseAction* pAction)
{
    return ReactOf<CFOCanvasShapeList, T...>(pAction, [](auto* p) { return p->GetShapeList(); });
}
template <class... T> CFODrawShape* ReactCompOf(CFOBaseAction* pAction)
{
    return ReactOf<CFODrawShape, T...>(pAction, [](auto* p) { return p->GetCompShape(); });
}

CFOCanvasShapeList* MacroShapeList(CFOActionMacro* pMacro)
{
    return ReactListOf<CFOAlignAction, CFOSpacingAction, CFOSizeAction, CFOOrderAction, CFOScaleAction,
                       CFORotateAction, CFOMultiShapePropAction>(pMacro);
}

CFODrawShape* ActionShape(CFOAction* pAction)
{
    return ReactShapeOf<CFOAddCompAction, CFORemoveCompAction, CFOAddPortAction, CFORemovePortAction,
                        CFOLinkShapeAction, CFOPointEditAction, CFOMoveCompAction, CFOScaleExtendAction,
                        CFOSpotActionBase, CFOLinkEndActionBase, CFOOrderSingleAction, CFOOrdNumActionBase,
                        CFOGeoAction, CFOMoveVisioGeoAction, CFONewGeoAction, CFOPLinkAutoLayoutStateAction,
                        CFOMoveAnchorAction, CFOMoveExtAnchorAction, CFOMoveThirdAnchorAction,
                        CFOMoveFourAnchorAction, CFOMoveFiveAnchorAction, CFOMoveCenterAnchorAction,
                        CFOMoveTextAnchorAction, CFOMoveUserAnchorAction, CFOMoveVisioHandleAction,
                        CFOPositionShapeAction, CFORotateExtendAction, CFOColorChangeAction,
                        CFOFormColorChangeAction, CFOFormSizeAndNameAction, CFOPHitExpandAction,
                        CFOPHitCollectAction, CFOPHitExpandAllAction, CFOPHitCollectAllAction,
                        CFOPTableKeyDataAction, CFOPSdrTableGeoAction, CFOPChangeLayerAction>(pAction);
}

CFOCanvasShapeList* ActionShapeList(CFOAction* pAction)
{
    return ReactListOf<CFOShapeListAction, CFOPSkewActionBase, CFOMirrorShapesAction, CFOMoveCompsAction,
                       CFONewRotateAction, CFONewScaleAction>(pAction);
}

CFODrawShape* ActionCompShape(CFOAction* pAction)
{
    return ReactCompOf<CFOAddCompAction, CFORemoveCompAction, CFOAddPortAction, CFORemovePortAction>(pAction);
}

void ReactToMacro(CFOPCanvasCore& canvas, CFOActionMacro* pMacro)
{
    CFOActionReaction r(canvas, pMacro->GetSaveUpdateRect());
    CFOCanvasShapeList* pList = MacroShapeList(pMacro);
    switch (pMacro->GetID()) {
    case FO_ACTION_ALIGN:
        r.WithMains(pList);
        r.Copy();
        r.Reselect();
        r.Invalidate(r.UniteSaved(r.LinksMoved(r.UniteSaved(r.Bounds()))));
        break;
    case FO_ACTION_SIZE:
    case FO_ACTION_SPACING: {
        r.Copy();
        r.WithMains(pList);
        r.Reselect();
        const CRect rc = r.LinksMoved(r.UniteSaved(r.Bounds()));
        if (pMacro->GetID() == FO_ACTION_SPACING && r.m_pModel)
            r.m_pModel->SetRectsDirty();
        r.Invalidate(r.UniteSaved(rc));
        break;
    }
    case FO_ACTION_SCALE: {
        r.Copy();
        r.WithMains(pList);
        r.Reselect();
        r.Linked();
        const CRect rc = r.LinksMoved(r.UniteSaved(r.Bounds()));
        r.Invalidate(r.CompositeLinks(r.UniteSaved(rc), pList));
        break;
    }
    case FO_ACTION_ROTATE:
        r.Copy();
        r.WithMains(pList);
        r.Reselect();
        r.Linked();
        r.Invalidate(r.CompositeLinks(r.UniteSaved(r.Bounds()), pList));
        break;
    case FO_ACTION_MULTI_SHAPE_PROP:
        for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;)
            if (CFODrawShape* p = pList->GetNext(pos))
                p->DoUpdateFont(g_pActiveWndDC);
        r.Copy();
        for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;)
            if (CFODrawShape* p = pList->GetNext(pos)) {
                r.Append(p);
                p->UpdateHardWay();
            }
        r.Reselect();
        r.Invalidate(r.SavedApart(r.Bounds()));
        break;
    case FO_ACTION_ORDER:
        r.Copy();
        for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;)
            r.Append(pList->GetNext(pos));
        r.Reselect();
        r.Linked();
        r.Invalidate(r.Bounds());
        break;
    case FO_ACTION_DIRECTMACRO:
        if (CFODirectActionMacro* pDirect = dynamic_cast<CFODirectActionMacro*>(pMacro)) {
            r.Copy();
            canvas.DoAfterAction(pDirect, pDirect->GetActionType(), r.Work());
        }
        break;
    case FO_ACTION_MULTIUNGROUP:
    case FO_ACTION_MULTIGROUP: {
        r.Copy();
        CFOCanvasShapeList listShapes;
        if (CFOMultiUnGroupAction* p = dynamic_cast<CFOMultiUnGroupAction*>(pMacro))
            p->GetShapesList(&listShapes);
        else if (CFOMultiGroupAction* p = dynamic_cast<CFOMultiGroupAction*>(pMacro))
            p->GetShapesList(&listShapes);
        for (POSITION pos = listShapes.GetHeadPosition(); pos;)
            if (CFODrawShape* pShape = listShapes.GetNext(pos)) {
                pShape->SetParentWnd(&canvas);
                r.Append(pShape);
            }
        canvas.SelectMultiShpaes2(listShapes, FALSE);
        r.Invalidate(r.UniteSaved(r.Bounds()));
        listShapes.RemoveAll();
        break;
    }
    case FO_ACTION_MULTI_MODEL_PROP:
        canvas.FOPInvalidate(0, 0, TRUE);
        break;
    default:
        break;
    }
}

void ReactToAction(CFOPCanvasCore& canvas, CFOAction* pAction)
{
    CFOActionReaction r(canvas, pAction->GetSaveUpdateRect());
    CFODrawShape* pShape = ActionShape(pAction);
    CFOCanvasShapeList* pList = ActionShapeList(pAction);
    CFODataModel* pModel = r.m_pModel;
    const UINT nID = pAction->GetID();
    switch (nID) {
    case FO_ACTION_ADDCOMP: {
        r.Attach(pShape);
        const BOOL bHadSelection = !canvas.m_listSelectShapes.IsEmpty();
        const CRect rcOldSel = bHadSelection ? CRect(canvas.m_listSelectShapes.GetAllObjBoundRect()) : CRect();
        r.Clear();
        r.Select(pShape);
        r.Primary();
        r.Append(pShape);
        r.Append(ActionCompShape(pAction));
        CRect rc = r.LinksMoved(r.Bounds());
        if (bHadSelection) {
            if (!FOPRect(rcOldSel).IsIntersection(FOPRect(rc))) {
                canvas.m_bHandlesDirty = TRUE;
                canvas.InvalidateRectExtend(rcOldSel);
            } else {
                rc = ReactUnite(rc, rcOldSel);
            }
        }
        canvas.m_bHandlesDirty = TRUE;
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_ADDCOMPS: {
        const BOOL bWasEmpty = r.WasEmpty();
        r.Copy();
        r.Clear();
        CFOCanvasShapeList listVisible;
        for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;) {
            CFODrawShape* p = pList->GetNext(pos);
            if (!p)
                continue;
            r.Attach(p);
            if (p->IsVisible()) {
                p->UpdateMainArea();
                listVisible.AddTail(p);
            }
            r.Append(p);
            r.Append(p->GetMainShape());
        }
        if (!listVisible.IsEmpty())
            canvas.AddToSelection(&listVisible, TRUE);
        listVisible.RemoveAll();
        r.Primary();
        if (pModel)
            pModel->DoNotifyMoving(FOPRect(0, 0, 0, 0), r.Work());
        const BOOL bLock = canvas.IsLockUpdate();
        canvas.LockUpdate(TRUE);
        r.Clear();
        if (pList)
            canvas.SelectMultiShpaes2(*pList, TRUE);
        canvas.LockUpdate(bLock);
        r.FormBorders(bWasEmpty);
        r.Refresh();
        break;
    }
    case FO_ACTION_REMOVECOMP: {
        r.Copy();
        r.Clear();
        r.Detach(pShape);
        r.Append(pShape);
        r.Append(ActionCompShape(pAction));
        CRect rc = r.UniteSaved(r.LinksMoved(r.UniteSaved(r.Bounds())));
        if (pModel && pModel->IsFormMode() && pModel->IsFormFreeSize()) {
            rc = ReactUnite(rc, CRect(pModel->GetPagePosition()));
            rc.InflateRect(10, 10);
        }
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_REMOVECOMPS: {
        r.Copy();
        r.Clear();
        for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;)
            if (CFODrawShape* p = pList->GetNext(pos)) {
                r.Append(p);
                r.Append(p->GetMainShape());
                r.Detach(p);
            }
        const CRect rc = r.UniteSaved(r.LinksMoved(r.UniteSaved(r.Bounds())));
        canvas.m_bHandlesDirty = TRUE;
        r.FormBorders(TRUE);
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_MOVECOMP: {
        const BOOL bWasEmpty = r.WasEmpty();
        r.Copy();
        r.Touch(pShape);
        r.Reselect();
        r.Primary();
        r.Linked();
        CRect rc = r.CompositeLinks(r.LinksMoved(r.UniteSaved(r.Bounds())), pShape);
        rc = r.SavedApart(rc);
        r.FormBorders(bWasEmpty);
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_MOVECOMPS: {
        r.WithMains(pList);
        r.Copy();
        r.Reselect();
        r.Linked();
        const CRect rc = r.CompositeLinks(r.LinksMoved(r.UniteSaved(r.Bounds())), pList);
        r.Invalidate(r.SavedApart(rc));
        break;
    }
    case FO_ACTION_POSITIONSHAPE: {
        const BOOL bWasEmpty = r.WasEmpty();
        r.Copy();
        r.Touch(pShape);
        r.Reselect();
        r.Primary();
        r.Linked();
        CRect rc = r.UniteSaved(r.LinksMoved(r.UniteSaved(r.Bounds())));
        rc = r.CompositeLinks(rc, pShape);
        r.FormBorders(bWasEmpty);
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_FORMSIZE:
        if (CFOFormSizeAction* pForm = dynamic_cast<CFOFormSizeAction*>(pAction)) {
            const CRect rc = r.HandleMargin(r.UniteSaved(pForm->GetCurrentPos()));
            canvas.DoLayoutScrolls();
            canvas.m_bZoomChanged = TRUE;
            r.Invalidate(rc);
        }
        break;
    case FO_ACTION_FORMSIZEANDNAME:
        r.Invalidate(r.UniteSaved(pShape ? CRect(pShape->GetBoundRect()) : CRect(0, 0, 0, 0)));
        break;
    case FO_ACTION_FORMCOLORCHANGE:
        canvas.FOPInvalidate(0, 0, TRUE);
        break;
    case FO_ACTION_MOVEANCHOR:
    case FO_ACTION_MOVEEXTANCHOR:
    case FO_ACTION_MOVETHIRDANCHOR:
    case FO_ACTION_MOVEFOURANCHOR:
    case FO_ACTION_MOVEFIVEANCHOR:
    case FO_ACTION_MOVECENTERANCHOR:
    case FO_ACTION_MOVETEXTANCHOR:
    case FO_ACTION_MOVEUSERANCHOR:
        r.Copy();
        if (pShape && !r.IsSelected(pShape))
            r.Append(pShape);
        r.Reselect();
        r.Primary();
        r.Invalidate(r.UniteSaved(r.Bounds()));
        break;
    case FO_ACTION_NEWSCALE: {
        r.Copy();
        r.WithMains(pList);
        r.Reselect();
        r.Linked();
        const CRect rc = r.UniteSaved(r.LinksMoved(r.UniteSaved(r.Bounds())));
        r.Invalidate(r.CompositeLinks(rc, pList));
        break;
    }
    case FO_ACTION_NEWROTATE:
        r.Copy();
        r.WithMains(pList);
        r.Reselect();
        r.Linked();
        r.Invalidate(r.CompositeLinks(r.UniteSaved(r.Bounds()), pList));
        break;
    case FO_ACTION_ADDLAYER:
    case FO_ACTION_REMOVELAYER:
    case FO_ACTION_CHANGELAYER:
    case FO_ACTION_MOVELAYER:
    case FO_ACTION_RENAMELAYER:
        canvas.DoLayersChanged(long(nID));
        break;
    case FO_ACTION_HITEXPAND:
    case FO_ACTION_HITCOLLECT:
    case FO_ACTION_HITEXPANDALL:
    case FO_ACTION_HITCOLLECTALL: {
        const BOOL bWasEmpty = r.WasEmpty();
        r.Copy();
        r.Touch(pShape);
        r.Reselect();
        r.Primary();
        r.Linked();
        const CRect rc = r.UniteSaved(r.Bounds());
        r.FormBorders(bWasEmpty);
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_TABLEKEYDATA:
    case FO_ACTION_SDRTABLEGEO:
        r.Copy();
        r.Touch(pShape);
        r.Reselect();
        r.Primary();
        if (pModel)
            pModel->SetModifiedFlag(TRUE);
        r.Invalidate(r.UniteSaved(r.Bounds()));
        break;
    case FO_ACTION_TABLECELLTEXT:
        if (CFOTableCellTextChangeAction* pCell = dynamic_cast<CFOTableCellTextChangeAction*>(pAction))
            if (CFOPTableCell* p = pCell->GetTableCell())
                r.Invalidate(p->GetCellRect());
        break;
    case FO_ACTION_SDRTABLECELLTEXT:
        if (CFOSdrTableCellTextAction* pCell = dynamic_cast<CFOSdrTableCellTextAction*>(pAction))
            if (CFOPNewTableCell* p = pCell->GetTableCell())
                r.Invalidate(p->GetCellRect());
        break;
    case FO_ACTION_ORDERSINGLE:
    case FO_ACTION_COLORCHANGE:
    case FO_ACTION_CHANGEORDNUM:
    case FO_ACTION_EXCHANGEORDNUM:
        r.Copy();
        if (pShape && pShape->IsVisible())
            r.Append(pShape);
        r.Reselect();
        r.Primary();
        r.Invalidate(r.UniteSaved(r.Bounds()));
        break;
    case FO_ACTION_SIZESPOT:
    case FO_ACTION_ROTATEEXTEND:
    case FO_ACTION_ADDSPOT:
    case FO_ACTION_REMOVESPOT:
    case FO_ACTION_SIZECENTERSPOT:
    case FO_ACTION_ADDUSERPOINT:
    case FO_ACTION_REMOVEUSERPOINT:
    case FO_ACTION_SIZEPORT:
        r.Copy();
        r.Touch(pShape);
        r.Reselect();
        r.Primary();
        if (nID == FO_ACTION_SIZEPORT)
            r.Linked();
        r.Invalidate(r.UniteSaved(r.Bounds()));
        break;
    case FO_ACTION_GROUP:
        if (CFOGroupAction* pGroup = dynamic_cast<CFOGroupAction*>(pAction)) {
            const BOOL bWasEmpty = r.WasEmpty();
            r.Copy();
            r.Clear();
            if (CFOCompositeShape* pComp = pGroup->GetGroupShape()) {
                pComp->SetParentWnd(&canvas);
                r.Append(pComp);
                if (pComp->IsVisible())
                    canvas.AddToSelection(pComp);
            }
            r.Primary();
            const CRect rc = r.UniteSaved(r.Bounds());
            r.FormBorders(bWasEmpty);
            r.Invalidate(rc);
        }
        break;
    case FO_ACTION_UNGROUP:
        if (CFOUnGroupAction* pUngroup = dynamic_cast<CFOUnGroupAction*>(pAction)) {
            const BOOL bWasEmpty = r.WasEmpty();
            r.Append(pUngroup->GetGroupShape());
            r.Copy();
            CFOCanvasShapeList* pBack = pUngroup->GetBackCompList();
            for (POSITION pos = pBack->GetHeadPosition(); pos;)
                if (CFODrawShape* p = pBack->GetNext(pos)) {
                    p->SetParentWnd(&canvas);
                    r.Append(p);
                }
            canvas.SelectMultiShpaes2(*pBack, FALSE);
            const CRect rc = r.UniteSaved(r.Bounds());
            r.FormBorders(bWasEmpty);
            r.Invalidate(rc);
        }
        break;
    case FO_ACTION_ADDLINK: {
        const BOOL bWasEmpty = r.WasEmpty();
        if (pShape)
            pShape->SetParentWnd(&canvas);
        r.Copy();
        r.Clear();
        if (pShape && pShape->IsVisible())
            canvas.AddToSelection(pShape);
        r.Primary();
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pShape)) {
            for (CFOPortShape* pPort : {pLink->GetFromPort(), pLink->GetToPort()})
                if (pPort)
                    r.Append(pPort->GetParentComp());
        }
        r.Append(pShape);
        r.FormBorders(bWasEmpty);
        r.Refresh();
        break;
    }
    case FO_ACTION_REMOVELINK: {
        r.Copy();
        r.Clear();
        r.Append(pShape);
        if (CFODrawShape* pMain = pShape ? pShape->GetMainShape() : nullptr) {
            pShape->UpdateMainArea();
            r.Append(pMain);
        }
        const CRect rc = r.UniteSaved(r.Bounds());
        r.FormBorders(TRUE);
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_SCALEEXTEND: {
        const BOOL bWasEmpty = r.WasEmpty();
        r.Copy();
        r.Touch(pShape);
        r.Reselect();
        r.Primary();
        r.Linked();
        const CRect rc = r.CompositeLinks(r.UniteSaved(r.Bounds()), pShape);
        r.FormBorders(bWasEmpty);
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_BREAKLINK:
        r.Copy();
        if (pShape && !r.IsSelected(pShape))
            r.Append(pShape);
        r.Reselect();
        r.Primary();
        r.Linked();
        r.Invalidate(r.UniteSaved(r.Bounds()));
        break;
    case FO_ACTION_SKEWX:
    case FO_ACTION_SKEWY:
        r.Copy();
        r.WithMains(pList);
        r.Reselect();
        r.Linked();
        r.Invalidate(r.UniteSaved(r.Bounds()));
        break;
    case FO_ACTION_MIRRORSHAPES:
        r.Copy();
        for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;)
            if (CFODrawShape* p = pList->GetNext(pos)) {
                r.Append(p);
                if (CFODrawShape* pMain = p->GetMainShape()) {
                    r.Append(pMain);
                    p->UpdateMainArea();
                }
            }
        r.Reselect();
        r.Linked();
        r.Invalidate(r.CompositeLinks(r.UniteSaved(r.Bounds()), pList));
        break;
    case FO_ACTION_GEO:
    case FO_ACTION_MOVEVISIOGEO:
    case FO_ACTION_MOVEVISIOHANDLE: {
        r.Copy();
        r.Touch(pShape);
        r.Reselect();
        r.Primary();
        const CRect rc = r.UniteSaved(r.LinksMoved(r.UniteSaved(r.Bounds())));
        if (pModel) {
            if (nID == FO_ACTION_GEO) {
                pModel->SetModifiedFlag(TRUE);
            } else if (nID == FO_ACTION_MOVEVISIOGEO) {
                pModel->EnableRebuild(TRUE);
                pModel->SetRectsDirty();
            }
        }
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_ADDSHAPESTOBACK:
    case FO_ACTION_ADDSHAPESTOCOMPOSITE: {
        const BOOL bWasEmpty = r.WasEmpty();
        r.Copy();
        r.Clear();
        for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;)
            if (CFODrawShape* p = pList->GetNext(pos)) {
                r.Attach(p);
                r.Append(p);
            }
        r.Primary();
        const CRect rc = r.UniteSaved(r.Bounds());
        r.FormBorders(bWasEmpty);
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_REMOVESHAPESFROMBACK:
    case FO_ACTION_REMOVESHAPESFROMCOMPOSITE: {
        r.Copy();
        r.Clear();
        for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;)
            if (CFODrawShape* p = pList->GetNext(pos)) {
                r.Append(p);
                r.Detach(p);
            }
        CRect rc = r.Bounds();
        if (nID == FO_ACTION_REMOVESHAPESFROMCOMPOSITE)
            rc = r.LinksMoved(r.UniteSaved(rc));
        rc = r.UniteSaved(rc);
        r.FormBorders(TRUE);
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_ADDPORT: {
        const BOOL bWasEmpty = r.WasEmpty();
        if (pShape)
            pShape->SetParentWnd(&canvas);
        r.Copy();
        r.Clear();
        r.Select(pShape);
        r.Primary();
        r.Append(pShape);
        r.Append(ActionCompShape(pAction));
        r.FormBorders(bWasEmpty);
        r.Refresh();
        break;
    }
    case FO_ACTION_REMOVEPORT: {
        r.Copy();
        r.Clear();
        r.Append(pShape);
        r.Append(ActionCompShape(pAction));
        const CRect rc = r.UniteSaved(r.Bounds());
        r.FormBorders(TRUE);
        r.Invalidate(rc);
        break;
    }
    case FO_ACTION_NEWGEO: {
        r.Copy();
        r.Clear();
        delete canvas.m_pPickedSpot;
        canvas.m_pPickedSpot = nullptr;
        if (pShape && !r.IsSelected(pShape) && pShape->IsVisible())
            canvas.AddToSelection(pShape);
        r.Append(pShape);
        if (CFODrawShape* pMain = pShape ? pShape->GetMainShape() : nullptr) {
            pShape->UpdateMainArea();
            r.Append(pMain);
        }
        r.Primary();
        const CRect rc = r.UniteSaved(r.LinksMoved(r.UniteSaved(r.Bounds())));
        r.Invalidate(r.HandleMargin(rc));
        break;
    }
    default:
        break;
    }
}

// The form grows with its content or shrinks to it and to the window,
// without marking an unmodified document modified.
void ReactFitForm(CFOPCanvasCore& canvas)
{
    CFODataModel* pModel = canvas.GetCurrentModel();
    if (!pModel)
        return;
    if (canvas.m_bAutoResizeForm && pModel->DoResizeForm()) {
        canvas.UpdateScrollBarSize();
        canvas.FOPInvalidate(0, 0, TRUE);
        FOPMessageSend(FOPGetViewUpdateMessage(), WPARAM(&canvas), 100);
        return;
    }
    if (!canvas.m_bAutoFitForm)
        return;
    const long nMargin = canvas.m_nAutoFitMargin;
    const BOOL bModified = pModel->IsModified();
    const FOPRect rcPage = pModel->GetPagePosition();
    const FOPRect rcAll = pModel->GetAllObjBoundRect();
    const long cx = rcAll.right + nMargin, cy = rcAll.bottom + nMargin;
    CRect rcClient;
    canvas.GetTrueClientRectangle(rcClient);
    SIZE szClient = {rcClient.Width() + nMargin, rcClient.Height() + nMargin};
    canvas.FODPtoLP(&szClient);
    const long nPageW = rcPage.right - rcPage.left, nPageH = rcPage.bottom - rcPage.top;
    long w = 0, h = 0;
    BOOL bChange = TRUE;
    if (nPageW < (cx > szClient.cx ? cx : szClient.cx) || nPageH < szClient.cy) {
        w = cx > szClient.cx ? cx : szClient.cx;
        w = w > rcPage.right ? w : rcPage.right;
        h = cy > szClient.cy ? cy : szClient.cy;
        h = h > rcPage.bottom ? h : rcPage.bottom;
    } else {
        w = cx > szClient.cx ? cx : szClient.cx;
        h = cy > szClient.cy ? cy : szClient.cy;
        if (w == rcPage.right && h == rcPage.bottom)
            bChange = FALSE;
    }
    if (bChange && pModel->FormSizeChange(CRect(0, 0, w, h))) {
        canvas.UpdateScrollBarSize();
        canvas.FOPInvalidate(0, 0, TRUE);
        FOPMessageSend(FOPGetViewUpdateMessage(), WPARAM(&canvas), 100);
    }
    if (!bModified)
        pModel->SetModifiedFlag(FALSE);
}

} // namespace

void CFOPCanvasCore::OnFOPUpdate(CView* pSender, long lHint, CObject* pHint)
{
    // The double click's shapes hold no reference: an action may have
    // removed them.
    if (dynamic_cast<CFOActionMacro*>(pHint) || dynamic_cast<CFOAction*>(pHint)) {
        DblClkHitShape = nullptr;
        HitMainShape = nullptr;
    }
    if (CFOActionMacro* pMacro = dynamic_cast<CFOActionMacro*>(pHint))
        ReactToMacro(*this, pMacro);
    else if (CFOAction* pAction = dynamic_cast<CFOAction*>(pHint))
        ReactToAction(*this, pAction);
    ReactFitForm(*this);
}
