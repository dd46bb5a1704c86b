// Copies of the selection: handed to the caller, or moved, rotated or
// mirrored and added to the model as one undoable step, the links among
// the copied shapes rebuilt between the copies.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPContainer.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"

namespace {

const int ClkPropStateValue = 1925;

enum ClKind
{
    ClCLONE_MOVE,
    ClCLONE_ROTATE,
    ClCLONE_MIRROR
};

// A state string of the shape names the state its type string gives.
void ClKeepStateValue(CFODrawShape* p)
{
    if (!p->GetStateString().IsEmpty()) {
        const CString strType = p->GetStateType();
        if (!strType.IsEmpty())
            p->PutPropValue(ClkPropStateValue, FO_VALUE(strType));
    }
}

} // namespace

void CFOPCanvasCore::CopySelectionInto(CFOTypedShapeObList<CFODrawShape*>& list, BOOL bUpdate)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFODrawShapeSet set;
    GetCopyingShapes(&set);
    FOX_ZOrderSort2(&set);
    if (set.IsEmpty())
        return;
    // The sources record the numbers of their link ends, so that the copies
    // find each other's ports.
    if (pModel)
        pModel->ResetLinkNames(set, FALSE);
    for (long i = 0; i < set.GetCount(); i++) {
        CFODrawShape* s = dynamic_cast<CFODrawShape*>(set.GetAt(i));
        if (!s)
            continue;
        s->SaveCurrentData();
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(s))
            pComp->ResetHandleDataX();
        else
            s->ResetHandleData();
        CFODrawShape* c = s->Copy();
        if (!c)
            continue;
        c->m_bInModel = 0;
        c->SetShapeID(0);
        c->SetObjectName("");
        c->SetKeyId1("");
        list.AddTail(c);
        ClKeepStateValue(s);
        ClKeepStateValue(c);
        c->SetModel(pModel);
        if (bUpdate)
            c->UpdateComp();
    }
}

void CFOPCanvasCore::CloneTheSelection(CFOTypedShapeObList<CFODrawShape*>& list)
{
    CopySelectionInto(list, TRUE);
}

void CFOPCanvasCore::DoCloneMoveShapesList(const CPoint& ptOffset)
{
    CloneTransformed(ClCLONE_MOVE, ptOffset, 0, CPoint(0, 0), CPoint(0, 0));
}

void CFOPCanvasCore::DoCloneRotateShapesList(const int& nAngle)
{
    CloneTransformed(ClCLONE_ROTATE, CPoint(0, 0), nAngle, CPoint(0, 0), CPoint(0, 0));
}

void CFOPCanvasCore::DoCloneMirrorShapesList(const CPoint& pt1, const CPoint& pt2)
{
    CloneTransformed(ClCLONE_MIRROR, CPoint(0, 0), 0, pt1, pt2);
}

void CFOPCanvasCore::CloneTransformed(int nKind, const CPoint& ptOffset, int nAngle, const CPoint& pt1,
                                      const CPoint& pt2)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    CFOTypedShapeObList<CFODrawShape*> copies(10);
    CopySelectionInto(copies, FALSE);
    if (copies.IsEmpty())
        return;

    CFODrawShapeSet links;
    FOPContainer prepared(1024, 64, 64);

    // One copy turns about its own rotate centre, several about the centre
    // of their common box, which is put back where it was afterwards.
    double cx = 0.0, cy = 0.0;
    CPoint ptCentre0(0, 0);
    if (nKind == ClCLONE_ROTATE) {
        CRect box = pModel->GetTotalSnapRect(copies);
        box.NormalizeRect();
        ptCentre0 = CPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        cx = (box.left + box.right) * 0.5;
        cy = (box.top + box.bottom) * 0.5;
        if (copies.GetCount() == 1)
            if (CFODrawShape* pFirst = GetCurrentSelectShape())
                pFirst->GetRotateCenter(cx, cy);
    }

    for (POSITION pos = copies.GetHeadPosition(); pos;) {
        CFODrawShape* c = copies.GetNext(pos);
        FOPRect rc;
        if (nKind == ClCLONE_MOVE)
            rc = c->GetSnapRect();
        CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(c);
        if (pPorts)
            pPorts->RemoveAllLinks();
        switch (nKind) {
        case ClCLONE_MOVE:
            rc.Move(ptOffset.x, ptOffset.y);
            c->OffsetAllPoints(ptOffset);
            break;
        case ClCLONE_ROTATE:
            c->RotateShape(nAngle, cx, cy);
            break;
        default:
            c->Mirror(pt1, pt2);
            break;
        }
        if (dynamic_cast<CFOLinkShape*>(c)) {
            links.AddTail(c);
        } else if (pPorts) {
            CFOShapeList listLinks;
            pPorts->AddToLinks(&listLinks);
            for (POSITION lp = listLinks.GetHeadPosition(); lp;)
                links.AddTail(listLinks.GetNext(lp));
        }
        c->AddToPrepare(&prepared);
        if (pModel->IsEnableUniqueName()) {
            c->SetObjectName(pModel->GetUniqueName(c->GetType()));
            if (dynamic_cast<CFOCompositeShape*>(c))
                DoGenNameOfGroup(c);
        }
        if (nKind == ClCLONE_MOVE)
            c->SetPrevRect(rc);
        c->TrackUpdatePoints();
    }

    if (nKind == ClCLONE_ROTATE && copies.GetCount() > 1) {
        CRect box = pModel->GetTotalSnapRect(copies);
        box.NormalizeRect();
        const CPoint ptCentre1((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        if (ptCentre1 != ptCentre0)
            pModel->MoveShapes(copies, CSize(ptCentre0.x - ptCentre1.x, ptCentre0.y - ptCentre1.y));
    }

    pModel->RebuildFullLink(prepared, links);
    prepared.Clear();
    for (long i = 0; i < links.GetCount(); i++)
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(links.GetAt(i))) {
            pLink->RelayoutPoints();
            pLink->UpdateComp();
        }

    CFOAddCompsAction* pAction = new CFOAddCompsAction(pModel, copies);
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}
