// Dropping OLE data on the canvas: the drop shapes that the drag built are
// added (one undoable step), or the selection moves or is copied when the
// drag began in this document; a single shape landing on a straight part
// of a link is spliced into the link. Also the drop hooks, the hand-out of
// a composite's children and opening a shape's text editor.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/COleDataObject.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOEMFShape.h"
#include "shapes/special/CFOImageShape.h"
#include "ui/windows/CFOToolBoxPageWnd.h"

int CFOPCanvasCore::CompositeDropUpdateOption = 0;

namespace {

// Added to where the drag ended for the hook and the image-file choice.
const CSize kDropOffset(-10, -10);
constexpr UINT kSpliceActionType = 4024;

void DpReleaseAll(CFOCanvasShapeList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (CFODrawShape* p = list.GetNext(pos))
            p->Release();
    list.RemoveAll();
}

CPoint DpCentre(const CFODrawShape* p)
{
    const CRect rc(p->GetSnapRect());
    return rc.CenterPoint();
}

} // namespace

void CFOPCanvasCore::ClearDropShapesList()
{
    // Every drop shape holds one reference.
    DpReleaseAll(m_listDropShapes);
}

int CFOPCanvasCore::OnFOPDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return FALSE;
    pModel->SetActiveObserver(this);
    const CFOFormProperties* pForm = pModel->GetDefaultProperty();
    if (!pForm || !pForm->IsDesignMode())
        return FALSE;

    CFOCanvasShapeList listRedraw;
    auto endSteps = [&]() {
        DoUpdateRuler();
        DoEventDrop(pDataObject, dropEffect, point);
        Highlit(nullptr);
        RedrawOnNextMove = 0;
        FOSetSystemCursor(IDC_ARROW);
        DropShapesPending = 0;
        return TRUE;
    };
    auto reset = [&]() {
        ConstrainDrawing = 0;
        CurrentDrawType = 0;
        ResetToSelectMode();
        RestoreActionState(0);
        FOSetSystemCursor(IDC_ARROW);
        if (m_pCursorShape) {
            listRedraw.AddTail(m_pCursorShape);
            m_pCursorShape = nullptr;
        }
        if (!listRedraw.IsEmpty())
            UpdateVisibleShapes(&listRedraw, CPoint(0, 0));
        m_listTrackShapes.RemoveAll();
    };

    switch (ActionState) {
    case 1: case 6: case 8: case 10: case 12: case 14: case 16: case 21: case 114: case 151:
        DoFinishAction();
        return endSteps();
    case 7:
        break;
    default:
        ClearDropShapesList();
        reset();
        return endSteps();
    }

    if (!pDataObject)
        return FALSE;
    const BOOL bText = pDataObject->IsDataAvailable(CF_TEXT) || pDataObject->IsDataAvailable(CF_OEMTEXT);
    if (!pDataObject->IsDataAvailable(CFOToolBoxPageWnd::GetDragClipFormat()) &&
        !pDataObject->IsDataAvailable(GetVxClipboardFormat()) && !bText &&
        !pDataObject->IsDataAvailable(CF_ENHMETAFILE) && !pDataObject->IsDataAvailable(CF_BITMAP) &&
        !IsCustomDragFormat()) {
        ClearDropShapesList();
        return FALSE;
    }

    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearDropMovingTracking(&dc);
    }
    EraseGlueSpot();
    DoEndTracking();
    StopMouseCapture();

    CPoint P(PressLogPoint.x + DragOffset.cx + kDropOffset.cx, PressLogPoint.y + DragOffset.cy + kDropOffset.cy);
    if (pForm->IsGrid())
        P = FindCloseGridPoint(P);
    DoShapeDrop(m_listDropShapes, pDataObject);
    DoShapeDropExtend(m_listDropShapes, pDataObject, P);

    // The drop shapes' references pass to A (and the ports' to B).
    CFOCanvasShapeList A, B;
    for (POSITION pos = m_listDropShapes.GetHeadPosition(); pos;) {
        CFODrawShape* s = m_listDropShapes.GetNext(pos);
        CFOCompositeShape* pComp = CompositeSplitDrop ? dynamic_cast<CFOCompositeShape*>(s) : nullptr;
        if (pComp) {
            DoSplitCompositeShape(&A, &B, pComp);
            if (A.GetCount() == 1)
                A.GetHead()->SetType(s->GetType());
            s->Release();
        } else {
            A.AddTail(s);
        }
    }
    m_listDropShapes.RemoveAll();

    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    const CPoint ptOffset(DragOffset.cx, DragOffset.cy);
    auto moveOrCopySelection = [&]() {
        if (bCtrl)
            DoCloneMoveShapesList(ptOffset);
        else
            DoMoveAction(&m_listSelectShapes, ptOffset.x, ptOffset.y);
    };

    if (A.GetCount() == 1) {
        CFODrawShape* s = A.GetHead();
        if (!B.IsEmpty())
            if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(s))
                for (POSITION pos = B.GetHeadPosition(); pos;)
                    pPorts->AddNewPort(static_cast<CFOPortShape*>(B.GetNext(pos)));
        const CRect rcSnap(s->GetSnapRect());
        CRect R(P, CSize(rcSnap.Width(), rcSnap.Height()));
        s->OffsetAllPoints(ptOffset);
        if (s->GetType() == FO_COMP_IMAGE) {
            CFOImageShape* pImage = dynamic_cast<CFOImageShape*>(s);
            if (pImage && pImage->GetPtr()) {
                pModel->DoInitCreateShape(s);
                pModel->InsertShape(s);
                s->Release();
            } else {
                s->Release();
                CString strPath;
                if (DoImageFileDialog(strPath)) {
                    const int nDot = strPath.ReverseFind('.');
                    const CString strExt = nDot >= 0 ? strPath.Mid(nDot + 1) : CString();
                    UINT nType = UINT(CurrentDrawType);
                    if (strExt.CompareNoCase("wmf") == 0)
                        nType = FO_COMP_WMF;
                    else if (strExt.CompareNoCase("emf") == 0)
                        nType = FO_COMP_EMF;
                    else if (strExt.CompareNoCase("bmp") == 0)
                        nType = FO_COMP_IMAGE;
                    DoAfterAddShape(pModel->AddShapeByType(nType, R, strPath));
                }
            }
        } else if (pModel->IsOwnDrag()) {
            moveOrCopySelection();
            s->Release();
        } else {
            pModel->DoInitCreateShape(s);
            DoAddSingleDropShape(point, s, TRUE);
            s->Release();
        }
        A.RemoveAll();
    } else {
        CFOCanvasShapeList listLinks;
        for (POSITION pos = A.GetHeadPosition(); pos;) {
            CFODrawShape* s = A.GetNext(pos);
            if (dynamic_cast<CFOLinkShape*>(s))
                listLinks.AddTail(s);
            s->OffsetAllPoints(ptOffset);
            pModel->DoInitCreateShape(s);
        }
        auto relayout = [&]() {
            for (POSITION pos = listLinks.GetHeadPosition(); pos;) {
                CFOLinkShape* pLink = static_cast<CFOLinkShape*>(listLinks.GetNext(pos));
                pLink->RelayoutPoints();
                pLink->UpdateComp();
            }
        };
        relayout();
        if (pModel->IsOwnDrag()) {
            moveOrCopySelection();
        } else {
            CFOAddCompsAction* pAction = new CFOAddCompsAction(pModel, A);
            if (!pModel->Do(pAction, TRUE))
                delete pAction;
            relayout();
            listRedraw.AddTail(&listLinks);
        }
        DpReleaseAll(A);
    }
    DpReleaseAll(B);

    reset();
    return endSteps();
}

void CFOPCanvasCore::DoSplitCompositeShape(CFOCanvasShapeList* pShapes, CFOCanvasShapeList* pPorts,
                                           CFOCompositeShape* pComposite)
{
    if (!pComposite || !pShapes || !pPorts)
        return;
    if (gfxData.m_bWithLinkIndex) {
        CFOPortList* pList = pComposite->GetPortsList();
        for (POSITION pos = pList->GetHeadPosition(); pos;) {
            CFOPortShape* pPort = pList->GetNext(pos);
            if (!pPort)
                continue;
            pPort->AddRef();
            pPort->SetMainShape(nullptr);
            pPorts->AddTail(pPort);
        }
    }
    CFOShapeList* pChildren = pComposite->GetCompList();
    for (POSITION pos = pChildren->GetHeadPosition(); pos;) {
        CFODrawShape* pChild = pChildren->GetNext(pos);
        if (!pChild)
            continue;
        pChild->AddRef();
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pChild)) {
            if (pLink->GetFromPort())
                pLink->SetStartLinkLocked(1);
            if (pLink->GetToPort())
                pLink->SetEndLinkLocked(1);
        }
        pChild->SetMainShape(nullptr);
        pShapes->AddTail(pChild);
    }
}

void CFOPCanvasCore::DoAfterDrop(const CPoint& point, CFODrawShape* pShape)
{
    if (!pShape)
        return;
    CheckSelectionChange(1);
    if (CompositeDropUpdateOption && m_pCurrentModel && dynamic_cast<CFOCompositeShape*>(pShape))
        m_pCurrentModel->UpdaterSaveLoad(pShape, pShape->GetType());
}

void CFOPCanvasCore::DoAddSingleDropShape(CPoint point, CFODrawShape* pShape, const int& bInsert)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pShape || !pModel)
        return;
    CFODrawShape* s = DoBeforeDrop(point, pShape);
    if (!s)
        return;
    CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape);
    if (!pPorts) {
        if (bInsert)
            pModel->InsertShape(pShape);
        DoAfterDrop(point, pShape);
        return;
    }

    const CRect rcSnap(s->GetSnapRect());
    CFOPortShape* pTop = pPorts->GetTopCenterPort();
    CFOPortShape* pBottom = pPorts->GetBottomCenterPort();
    CFOPortShape* pLeft = pPorts->GetLeftCenterPort();
    CFOPortShape* pRight = pPorts->GetRightCenterPort();
    CFODrawShapeSet under;
    pModel->ShapesOutRect(&under, rcSnap);

    CFOLinkShape* pSplice = nullptr;
    int bVertical = 0;
    for (long i = 0; i < under.GetCount() && !pSplice; i++) {
        CFOLinkShape* L = dynamic_cast<CFOLinkShape*>(under.GetAt(i));
        if (!L || L == pShape)
            continue;
        int bVert = 0;
        if (!IsTwoPortOnLine(pShape, L, bVert))
            continue;
        CFOPortShape* p1 = bVert ? pTop : pLeft;
        CFOPortShape* p2 = bVert ? pBottom : pRight;
        if (!p1 || !p2)
            continue;
        if (!bInsert && (p1->GetLinkCount() > 0 || p2->GetLinkCount() > 0)) {
            // A shape drawn with a tool may be in the model already: never
            // a second time.
            if (!pModel->FindShape(pShape))
                pModel->InsertShape(pShape);
            DoAfterDrop(point, pShape);
            return;
        }
        if (!L->GetFromPort() || !L->GetToPort())
            continue;
        pSplice = L;
        bVertical = bVert;
    }

    if (pSplice) {
        CFOLinkShape* L = pSplice;
        CFOPortShape* f = L->GetFromPort();
        CFOPortShape* t = L->GetToPort();
        const CPoint pf = f->GetPointAt(0), pt = t->GetPointAt(0);
        const CPoint c = DpCentre(pShape);
        CFODrawShape* pFromNode = L->FromNode();
        CFODrawShape* pToNode = L->GetEndShape();
        CFOPortShape* pFirst;
        CFOPortShape* pSecond;
        if (bVertical) {
            pFirst = pf.y < pt.y ? pTop : pBottom;
            pSecond = pFirst == pTop ? pBottom : pTop;
            CFODrawShape* pNear = pFromNode;
            if (pFromNode && pToNode && abs(DpCentre(pToNode).x - c.x) < abs(DpCentre(pFromNode).x - c.x))
                pNear = pToNode;
            else if (!pFromNode)
                pNear = pToNode;
            if (pNear)
                pShape->MoveCenterTo(DpCentre(pNear).x, c.y);
        } else {
            pFirst = pf.x < pt.x ? pLeft : pRight;
            pSecond = pFirst == pLeft ? pRight : pLeft;
            CFODrawShape* pNear = pFromNode;
            if (pFromNode && pToNode && abs(DpCentre(pToNode).y - c.y) < abs(DpCentre(pFromNode).y - c.y))
                pNear = pToNode;
            else if (!pFromNode)
                pNear = pToNode;
            if (pNear)
                pShape->MoveCenterTo(c.x, DpCentre(pNear).y);
        }

        CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
        pMacro->SetActionDescription("Create Link");
        pMacro->SetActionType(kSpliceActionType);
        if (bInsert)
            pMacro->AddAction(new CFOAddCompAction(pModel, pShape));
        CFORemoveLinkAction* pRemove = new CFORemoveLinkAction(pModel, L);
        pRemove->SetFromPort(f);
        pRemove->SetToPort(t);
        pRemove->SetThirdPort(L->GetThirdPort());
        pRemove->SetLayLink(L->GetThirdLink());
        pMacro->AddAction(pRemove);
        for (int k = 0; k < 2; ++k) {
            CFOPortShape* pFrom = k == 0 ? f : pSecond;
            CFOPortShape* pTo = k == 0 ? pFirst : t;
            CFOLinkShape* pLink = DoGenHoleLinkShape();
            if (!pLink)
                continue;
            pLink->AddRef();
            pLink->SetModel(pModel);
            CArray<CPoint, CPoint> points;
            points.Add(pFrom->GetPointAt(0));
            points.Add(pTo->GetPointAt(0));
            pLink->Create(&points, pFrom, pTo);
            pLink->UpdatePosition();
            pLink->SetObjectName(pModel->GetUniqueName(UINT(CurrentDrawType)));
            pLink->SetObjectCaption(CString());
            pModel->DoInitCreateShape(pLink);
            CFOAddLinkAction* pAdd = new CFOAddLinkAction(pModel, pLink);
            pAdd->SetFromPort(pFrom);
            pAdd->SetToPort(pTo);
            pAdd->SetThirdPort(nullptr);
            pAdd->SetLayLink(nullptr);
            pMacro->AddAction(pAdd);
            pLink->Release();
        }
        if (!pModel->Do(pMacro, TRUE))
            delete pMacro;
        return;
    }

    if (bInsert) {
        pModel->InsertShape(s);
        DoAfterDrop(point, s);
    }
    CFOTypedShapeObList<CFODrawShape*> listLinked;
    if (pModel->MakeLinkAtSides(pPorts, listLinked)) {
        CFOCanvasShapeList listRedraw;
        for (POSITION pos = listLinked.GetHeadPosition(); pos;)
            listRedraw.AddTail(listLinked.GetNext(pos));
        UpdateVisibleShapes(&listRedraw, CPoint(0, 0));
    }
}

void CFOPCanvasCore::DoEditingText(const CPoint& pt, CFODrawShape* pShape)
{
    if (!pShape)
        return;
    HoldShape(m_pEditShape, pShape);
    pShape->SetParentWnd(this);
    ClearSelectionHandles();
    const CRect rcOld(pShape->GetBoundRect());
    const int bOpened = pShape->DoStartShowEdit(this, pt);
    CFONewDrawEdit* pEdit = pShape->GetCurrentControl();
    m_hEditWnd = pEdit ? pEdit->GetSafeHwnd() : nullptr;
    InvalidateRectExtend(bOpened ? CFODrawHelper::GetMaxRectExt(rcOld, CRect(pShape->GetBoundRect())) : rcOld);
}
