// Spreading the selection evenly, laying it side by side, aligning it
// without a main object, and the "Allow main object" switch. Every layout
// reads the rectangles before any move: the move actions run only when the
// bracket closes, as one undo step.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "framework/CWaitCursor.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPList.h"
#include "model/CFODataModel.h"
#include "model/FOMoveActions.h"
#include "render/CFODrawHelper.h"
#include "resources/CanvasCmdsRes.h"
#include "resources/CanvasLayoutRes.h"
#include "shapes/core/CFODrawShape.h"
#include "ui/dialogs/CFODistributionDlg.h"

// One shape of a distribution pass, kept sorted by its key.
struct FOPDistributeEntry
{
    CFODrawShape* pShape;
    long nKey;
    long nExtent;
};

namespace {

const UINT kDistributeActionType = 4020;
const UINT kAlignActionType = 4021;

CRect DistSnap(CFODrawShape* p)
{
    FOPRect r = p->GetSnapRect();
    r.Justify();
    return CRect(r.left, r.top, r.right, r.bottom);
}

BOOL DistIsDesign(CFOPCanvasCore& c)
{
    CFODataModel* pModel = c.GetCurrentModel();
    return pModel && pModel->IsDesignMode();
}

// One axis of a distribution: nMode 1 low edges, 2 centres, 3 equal gaps,
// 4 high edges.
void DistributePass(CFOPCanvasCore& c, int nMode, BOOL bVert)
{
    CFODataModel* pModel = c.GetCurrentModel();
    CFOCanvasShapeList* pSel = c.GetSelectShapes();
    const long n = pSel->GetCount();
    FOPDistributeEntryList list(1024, 16, 16);
    double dTotal = 0;
    for (POSITION pos = pSel->GetHeadPosition(); pos;) {
        CFODrawShape* pShape = pSel->GetNext(pos);
        const CRect r = DistSnap(pShape);
        const long lo = bVert ? r.top : r.left;
        const long hi = bVert ? r.bottom : r.right;
        FOPDistributeEntry* pEntry = new FOPDistributeEntry{pShape, 0, 0};
        pEntry->nKey = nMode == 1 ? lo : nMode == 4 ? hi : (lo + hi) / 2;
        if (nMode == 3) {
            pEntry->nExtent = hi - lo + 1;
            dTotal += pEntry->nExtent;
        }
        // Before the first key not below this one: of two equal keys the
        // later shape comes first.
        long nAt = 0;
        while (nAt < list.Count() && list.GetObjectA(nAt)->nKey < pEntry->nKey)
            nAt++;
        list.Insert(pEntry, nAt);
    }

    auto move = [&](long i, long nTarget) {
        FOPDistributeEntry* pEntry = list.GetObjectA(i);
        const long d = nTarget - pEntry->nKey;
        c.AddAction(new CFOMoveCompAction(pModel, pEntry->pShape, bVert ? CSize(0, d) : CSize(d, 0)));
    };
    if (nMode == 3) {
        const CRect R = c.GetTotalSelectSnapRect();
        const long nWhole = bVert ? R.bottom - R.top + 1 : R.right - R.left + 1;
        const double dGap = (nWhole - dTotal) / double(n - 1);
        double dPos = list.GetObjectA(0)->nKey + (list.GetObjectA(0)->nExtent + list.GetObjectA(1)->nExtent) / 2 + dGap;
        for (long i = 1; i < n - 1; i++) {
            move(i, long(dPos + 0.5));
            dPos += (list.GetObjectA(i)->nExtent + list.GetObjectA(i + 1)->nExtent) / 2 + dGap;
        }
    } else {
        const long nFirst = list.GetObjectA(0)->nKey;
        const double dStep = double(list.GetObjectA(n - 1)->nKey - nFirst) / double(n - 1);
        double dPos = nFirst + dStep;
        for (long i = 1; i < n - 1; i++) {
            move(i, long(dPos + 0.5));
            dPos += dStep;
        }
    }
    for (long i = 0; i < list.Count(); i++)
        delete list.GetObjectA(i);
}

// Orders shapes by their left (top) snap edge; never answers "equal".
class DistEdgeSorter : public FOPContainerSorter
{
public:
    DistEdgeSorter(FOPContainer& container, BOOL bVert) : FOPContainerSorter(container), m_bVert(bVert) {}
    int Compare(void* a, void* b) const override { return Edge(a) < Edge(b) ? -1 : 1; }

private:
    long Edge(void* p) const
    {
        if (!p)
            return 0;
        const CRect r = DistSnap(static_cast<CFODrawShape*>(p));
        return m_bVert ? r.top : r.left;
    }
    BOOL m_bVert;
};

// Each shape's left (top) edge on the previous one's right (bottom) edge,
// from the leftmost (topmost) on.
void DistAdjacent(CFOPCanvasCore& c, BOOL bVert)
{
    CFODataModel* pModel = c.GetCurrentModel();
    CFOCanvasShapeList* pSel = c.GetSelectShapes();
    if (!pModel || pSel->GetCount() < 2)
        return;
    c.BegActionExt(IDS_FO_DISTRIBUTION, kDistributeActionType, 1, 0, 1);
    FOPContainer shapes(1024, 16, 16);
    for (POSITION pos = pSel->GetHeadPosition(); pos;)
        shapes.Insert(pSel->GetNext(pos), FOP_CONTAINER_APPEND);
    DistEdgeSorter(shapes, bVert).DoSort(0, 0xFFFF);
    const CRect first = DistSnap(static_cast<CFODrawShape*>(shapes.GetAt(0)));
    long nCursor = bVert ? first.bottom : first.right;
    for (long i = 1; i < shapes.Count(); i++) {
        CFODrawShape* pShape = static_cast<CFODrawShape*>(shapes.GetAt(i));
        const CRect r = DistSnap(pShape);
        if (bVert) {
            c.AddAction(new CFOMoveCompAction(pModel, pShape, CSize(0, nCursor - r.top)));
            nCursor += r.bottom - r.top;
        } else {
            c.AddAction(new CFOMoveCompAction(pModel, pShape, CSize(nCursor - r.left, 0)));
            nCursor += r.right - r.left;
        }
    }
    c.UpdateShapes(pSel, CPoint(0, 0));
    c.EndAction();
}

CString DistLoad(UINT nId)
{
    CString str;
    str.LoadString(nId);
    return str;
}

// The undo text of an alignment without a main object.
CString DistAlignText(FOPHorzAlign nHorz, FOPVertAlign nVert)
{
    if (nVert == FOPVertAlignNone) {
        switch (nHorz) {
        case FOPHorzAlignLeft:
            return DistLoad(ID_FO_ALIGN_LEFT);
        case FOPHorzAlignRight:
            return DistLoad(ID_FO_ALIGN_RIGHT);
        case FOPHorzAlignCenter:
            return DistLoad(ID_FO_ALIGN_CENTER);
        default:
            return CString();
        }
    }
    if (nHorz == FOPHorzAlignNone) {
        switch (nVert) {
        case FOPVertAlignTop:
            return DistLoad(ID_FO_ALIGN_TOP);
        case FOPVertAlignBottom:
            return DistLoad(ID_FO_ALIGN_BOTTOM);
        case FOPVertAlignCenter:
            return DistLoad(ID_FO_ALIGN_VCENTER);
        default:
            return CString();
        }
    }
    if (nHorz == FOPHorzAlignCenter && nVert == FOPVertAlignCenter)
        return DistLoad(ID_FO_ALIGN_VCENTER) + DistLoad(ID_FO_ALIGN_CENTER);
    return DistLoad(IDS_FO_NONE);
}

CRect DistAlignRect(CFODrawShape* p, int bUseBound)
{
    if (!bUseBound)
        return DistSnap(p);
    CRect r = p->GetBoundRect();
    r.NormalizeRect();
    return r;
}

} // namespace

void CFOPCanvasCore::DistributeMarkedShape(FOPDistributeHorizontal nHorz, FOPDistributeVertical nVert)
{
    if (!m_pCurrentModel || m_listSelectShapes.GetCount() <= 2)
        return;
    BegActionExt(IDS_FO_DISTRIBUTION, kDistributeActionType, 1, 0, 1);
    // Modes outside the dialog's choices leave their axis alone.
    if (nHorz > FOPDistributeHorzNone && nHorz <= FOPDistributeHorzRight)
        DistributePass(*this, nHorz, FALSE);
    if (nVert > FOPDistributeVertNone && nVert <= FOPDistributeVertBottom)
        DistributePass(*this, nVert, TRUE);
    EndAction();
}

INT_PTR CFOPCanvasCore::DoModalDistributionDialog(CFODistributionDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

void CFOPCanvasCore::OnFOPFoDistribution()
{
    if (m_listSelectShapes.GetCount() <= 2)
        return;
    CFODistributionDlg dlg(CanvasWnd());
    if (DoModalDistributionDialog(&dlg) != IDOK)
        return;
    EndDrag(TRUE);
    CWaitCursor wait;
    DistributeMarkedShape(FOPDistributeHorizontal(dlg.m_nHorzChoice), FOPDistributeVertical(dlg.m_nVertChoice));
}

void CFOPCanvasCore::OnFOPUpdateFoDistribution(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(DistIsDesign(*this) && m_listSelectShapes.GetCount() > 2);
}

void CFOPCanvasCore::OnFOPFoAlignHorzAdjacent()
{
    DistAdjacent(*this, FALSE);
}

void CFOPCanvasCore::OnFOPFoAlignVertAdjacent()
{
    DistAdjacent(*this, TRUE);
}

void CFOPCanvasCore::OnUpdateFOPFoAlignHorzAdjacent(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(DistIsDesign(*this) && m_listSelectShapes.GetAllMoved() > 1);
}

void CFOPCanvasCore::OnUpdateFOPFoAlignVertAdjacent(CCmdUI* pCmdUI)
{
    OnUpdateFOPFoAlignHorzAdjacent(pCmdUI);
}

void CFOPCanvasCore::OnFOPFoAllowMain()
{
    m_bEnableMainAnchor = !m_bEnableMainAnchor;
}

void CFOPCanvasCore::OnFOPUpdateFoAllowMain(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!DistIsDesign(*this)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(m_bEnableMainAnchor ? 1 : 0);
}

void CFOPCanvasCore::AlignMarkedObjectsWithoutMain(FOPHorzAlign nHorz, FOPVertAlign nVert, int bUseOtherRect)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || m_listSelectShapes.IsEmpty() || (nHorz == FOPHorzAlignNone && nVert == FOPVertAlignNone))
        return;
    BegAction(DistAlignText(nHorz, nVert), kAlignActionType, 1, 0, 0);
    CRect B(0, 0, 0, 0);
    if (m_listSelectShapes.GetCount() == 1) {
        FOPRect page = pModel->GetPagePosition();
        page.Justify();
        B = CRect(page.left, page.top, page.right, page.bottom);
    } else {
        for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
            B = CFODrawHelper::GetMaxRectExt(B, DistAlignRect(m_listSelectShapes.GetNext(pos), bUseOtherRect));
    }
    const FOPPoint Bc = FOPRect(B).Center();
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (!p || p->IsMoveProtect())
            continue;
        const CRect r = DistAlignRect(p, bUseOtherRect);
        const FOPPoint rc = FOPRect(r).Center();
        long dx = 0, dy = 0;
        if (nHorz == FOPHorzAlignLeft)
            dx = B.left - r.left;
        else if (nHorz == FOPHorzAlignRight)
            dx = B.right - r.right;
        else if (nHorz == FOPHorzAlignCenter)
            dx = Bc.x - rc.x;
        if (nVert == FOPVertAlignTop)
            dy = B.top - r.top;
        else if (nVert == FOPVertAlignBottom)
            dy = B.bottom - r.bottom;
        else if (nVert == FOPVertAlignCenter)
            dy = Bc.y - rc.y;
        if (dx == 0 && dy == 0)
            continue;
        AddAction(new CFOMoveCompAction(pModel, p, CSize(dx, dy)));
    }
    EndAction();
}
