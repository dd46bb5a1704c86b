// Rubber bands of the drawing tools, the selection and the table cells, the
// drop outline of click-to-place tools and templates, and arming of the
// custom-shape and template tools. Every figure goes onto a window DC with
// R2_NOTXORPEN: the move handler draws it once at LastMousePoint to erase it
// and once at the pointer, so a figure drawn twice leaves the window as it
// was.
#include "canvas/CFOPCanvasCore.h"

#include <cstdlib>

#include "framework/CDC.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/dialogs/CFOPOpenTemplateDlg.h"

namespace {

// The states of the selection tool, where the band never grows about its
// centre.
bool RubberIsSelectState(int nState)
{
    return (nState >= 1 && nState <= 5) || nState == 152;
}

// The band from the fixed corner to the pointer, normalised, right and
// bottom one further so that the pointer's pixel is inside.
CRect RubberBandRect(const CPoint& a, const CPoint& b)
{
    CRect rc(a, b);
    rc.NormalizeRect();
    rc.right += 1;
    rc.bottom += 1;
    return rc;
}

// Grows the band symmetrically about the press point.
void RubberMirror(CRect& rc, const CPoint& ptPress, const CPoint& ptPointer)
{
    if (ptPress.x < ptPointer.x)
        rc.left = 2 * rc.left - rc.right;
    else
        rc.right = 2 * rc.right - rc.left;
    if (ptPress.y < ptPointer.y)
        rc.top = 2 * rc.top - rc.bottom;
    else
        rc.bottom = 2 * rc.bottom - rc.top;
}

CPoint RubberCentre(const CRect& rc)
{
    return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

} // namespace

// ---- Track device contexts

void CFOPCanvasCore::PrepareTrackLineDC(CDC* pDC)
{
    if (!pDC)
        return;
    pDC->SaveDC();
    const int s = ActionState;
    const bool bNew = s == 1 || s == 2 || s == 4 || s == 5 || s == 152;
    pDC->SelectObject(bNew ? GetNewTrackPen() : GetTrackLinePen());
    pDC->SetROP2(R2_NOTXORPEN);
    pDC->SelectStockObject(NULL_BRUSH);
}

void CFOPCanvasCore::ClearTrackLineDC(CDC* pDC)
{
    if (pDC)
        pDC->RestoreDC(-1);
}

void CFOPCanvasCore::PrepareTrackTableDC(CDC* pDC)
{
    if (!pDC)
        return;
    pDC->SaveDC();
    pDC->SelectObject(GetNewTrackPen());
    pDC->SetROP2(R2_NOTXORPEN);
    pDC->SelectStockObject(BLACK_BRUSH);
}

void CFOPCanvasCore::ClearTrackTableDC(CDC* pDC)
{
    if (pDC)
        pDC->RestoreDC(-1);
}

// ---- Status texts of a band: its corner and size in logical units

namespace {

void RubberStatus(CFOPCanvasCore& c, const CRect& rc)
{
    CPoint pt = rc.TopLeft();
    c.FODPtoLP(&pt, 1);
    c.ChangeShapesTopLeftString(pt.x, pt.y);
    CSize sz(rc.Width(), rc.Height());
    c.FODPtoLP(&sz);
    c.ChangeShapesSizeString(int(sz.cx), int(sz.cy), 0);
}

// The pointer clamped to the page (when the model asks) in device units.
CPoint RubberClamp(CFOPCanvasCore& c, const CPoint& point)
{
    CPoint lp = point;
    c.FODPtoLP(&lp, 1);
    c.LimitDrawShapeTrackPoint(&c.PressLogPoint, &lp, 1);
    c.FOLPtoDP(&lp, 1);
    return lp;
}

// In CAD mode the band starts at the first click point (device units);
// FALSE while there is none yet.
BOOL RubberCadAnchor(CFOPCanvasCore& c)
{
    if (!gfxData.m_bCADDrawing)
        return TRUE;
    if (c.ClickPoints.GetSize() == 0)
        return FALSE;
    CPoint pt = c.ClickPoints[0];
    c.FOLPtoDP(&pt, 1);
    c.PressPoint = pt;
    return TRUE;
}

} // namespace

// ---- The ellipse tool

void CFOPCanvasCore::OnDrawTrackEllipse(CPoint point)
{
    LastMousePoint = point;
    const CPoint c = RubberClamp(*this, point);
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    if (!RubberCadAnchor(*this)) {
        ClearTrackLineDC(&dc);
        return;
    }
    CRect r = RubberBandRect(PressPoint, c);
    if (!IsCreate1stPointAsCenter() && CurrentDrawType != 274) {
        dc.Ellipse(r.left, r.top, r.right, r.bottom);
    } else {
        RubberMirror(r, PressPoint, c);
        const CPoint m = RubberCentre(r);
        if (CurrentDrawType == 274) {
            const int nRadius = CFODrawHelper::RoundValue(CFODrawHelper::Distance(m, c));
            dc.Ellipse(m.x - nRadius, m.y - nRadius, m.x + nRadius, m.y + nRadius);
        } else {
            dc.Ellipse(r.left, r.top, r.right, r.bottom);
        }
        VxDraw()->GDILine(&dc, m, c);
    }
    ClearTrackLineDC(&dc);
    RubberStatus(*this, r);
}

// ---- Rectangle-like tools

void CFOPCanvasCore::OnDrawTrackRect(CPoint point)
{
    LastMousePoint = point;
    const CPoint c = RubberClamp(*this, point);
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    if (!RubberCadAnchor(*this)) {
        ClearTrackLineDC(&dc);
        return;
    }
    CRect r = RubberBandRect(PressPoint, c);
    if (IsCreate1stPointAsCenter()) {
        RubberMirror(r, PressPoint, c);
        VxDraw()->GDIRect(&dc, &r);
        VxDraw()->GDILine(&dc, RubberCentre(r), c);
    } else {
        VxDraw()->GDIRect(&dc, &r);
    }
    ClearTrackLineDC(&dc);
    RubberStatus(*this, r);
}

FOPSimplePolygon CFOPCanvasCore::FOPRoundRectTrackPolygon(const FOPRect& rc, int nRadius)
{
    const FOPSimplePolygon lib(rc, nRadius, nRadius);
    const int n = lib.GetPointCount();
    FOPSimplePolygon out;
    if (n < 2)
        return out;
    const FOPPoint ptStart((rc.left + rc.right) / 2, rc.bottom);
    out.Insert(0xFFFF, ptStart);
    int i = nRadius == 0 ? n - 2 : n - 5;
    if (i < 1)
        i = 1;
    for (int k = 1; k < n; ++k) {
        out.Insert(0xFFFF, lib[i], lib.GetPolyFlags(i));
        if (++i >= n)
            i = 1;
    }
    out.Insert(0xFFFF, ptStart);
    return out;
}

void CFOPCanvasCore::OnDrawTrackRoundRect(CPoint point)
{
    LastMousePoint = point;
    const CPoint c = RubberClamp(*this, point);
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    if (!RubberCadAnchor(*this)) {
        ClearTrackLineDC(&dc);
        return;
    }
    CRect r = RubberBandRect(PressPoint, c);
    const BOOL bCentre = IsCreate1stPointAsCenter();
    if (r.Width() > 1 && r.Height() > 1) {
        if (bCentre)
            RubberMirror(r, PressPoint, c);
        int nRadius = (r.Width() < r.Height() ? r.Width() : r.Height()) / 4;
        if (nRadius < 1)
            nRadius = 1;
        const FOPSimplePolygon poly = FOPRoundRectTrackPolygon(FOPRect(r), nRadius);
        FOPPolygon pts = FOPCreatePolygon(poly, nullptr, 0);
        if (pts.GetSize() > 0)
            VxDraw()->GDIPolygon(&dc, pts.DoGetPointAry(), pts.GetSize());
        if (bCentre)
            VxDraw()->GDILine(&dc, RubberCentre(r), c);
    } else if (bCentre) {
        RubberMirror(r, PressPoint, c);
    }
    ClearTrackLineDC(&dc);
    RubberStatus(*this, r);
}

void CFOPCanvasCore::OnDrawTrackForm(CPoint point)
{
    LastMousePoint = point;
    const CPoint c = RubberClamp(*this, point);
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    CRect r = RubberBandRect(PressPoint, c);
    VxDraw()->GDIRect(&dc, &r);
    ClearTrackLineDC(&dc);
}

// ---- Selection and table cells

namespace {

void RubberSelectFigure(CFOPCanvasCore& c, CDC& dc, CRect& r, const CPoint& ptPointer)
{
    const BOOL bCentre = !RubberIsSelectState(c.ActionState) && c.IsCreate1stPointAsCenter();
    if (bCentre)
        RubberMirror(r, c.PressPoint, ptPointer);
    if (c.m_bSelectEllipse)
        dc.Ellipse(r.left, r.top, r.right, r.bottom);
    else
        VxDraw()->GDIRect(&dc, &r);
    if (bCentre)
        VxDraw()->GDILine(&dc, RubberCentre(r), ptPointer);
}

} // namespace

void CFOPCanvasCore::OnDrawTrackSelect(CPoint point)
{
    LastMousePoint = point;
    CFOWndDC dc(this, 0);
    PrepareTrackLineDC(&dc);
    CRect r = RubberBandRect(PressPoint, point);
    RubberSelectFigure(*this, dc, r, point);
    ClearTrackLineDC(&dc);
    RubberStatus(*this, r);
}

void CFOPCanvasCore::OnDrawTrackTable(CPoint point)
{
    LastMousePoint = point;
    CFOWndDC dc(this, 0);
    PrepareTrackTableDC(&dc);
    CRect r(PressPoint, point);
    if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(EditSpotShape)) {
        CPoint pts[2] = {PressPoint, point};
        FODPtoLP(pts, 2);
        CRect rcLog(pts[0], pts[1]);
        rcLog.NormalizeRect();
        // The newer table grows the band to its own cells.
        if (FOXNewTableShape* pNew = dynamic_cast<FOXNewTableShape*>(pTable))
            rcLog = pNew->MaxSelectRect(rcLog);
        else
            rcLog = pTable->MaxSelectRect(rcLog);
        r = rcLog;
        FOLPtoDP(&r);
    }
    r.NormalizeRect();
    r.right += 1;
    r.bottom += 1;
    RubberSelectFigure(*this, dc, r, point);
    ClearTrackTableDC(&dc);
    RubberStatus(*this, r);
}

// ---- Click-to-place tools and templates

void CFOPCanvasCore::OnDrawTrackOnlyDrop(CPoint point)
{
    LastMousePoint = point;
    CPoint q = point;
    FODPtoLP(&q, 1);
    CFOWndDC dc(this, 1);
    if (CurrentDrawType == 347) {
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, gfxData.m_crSelectColor);
        CPen* pOldPen = dc.SelectObject(&pen);
        CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
        const int nOldRop = dc.SetROP2(R2_NOTXORPEN);
        if (DropFeedbackShape) {
            DropFeedbackShape->MoveCenterTo(q.x, q.y);
            DropFeedbackShape->OnDrawTrack(&dc);
        }
        dc.SetROP2(nOldRop);
        dc.SelectObject(pOldPen);
        if (pOldBrush)
            dc.SelectObject(pOldBrush);
        return;
    }
    PrepareTrackLineDC(&dc);
    if (DropFeedbackShape) {
        DropFeedbackShape->MoveCenterTo(q.x, q.y);
        DropFeedbackShape->OnDrawTrack(&dc);
    } else {
        CRect r(q.x - 20, q.y - 20, q.x + 20, q.y + 20);
        VxDraw()->GDIRect(&dc, &r);
        VxDraw()->GDILine(&dc, r.TopLeft(), r.BottomRight());
        VxDraw()->GDILine(&dc, CPoint(r.right, r.top), CPoint(r.left, r.bottom));
    }
    ClearTrackLineDC(&dc);
}

CFOCompositeShape* CFOPCanvasCore::CreateXTrackShapeFile(const CString& strPath)
{
    if (DropFeedbackShape) {
        OnDrawTrackOnlyDrop(LastMousePoint);
        CFODrawShape* pOld = DropFeedbackShape;
        DropFeedbackShape = nullptr;
        pOld->Release();
    }
    CFOGroupShape* pGroup = new CFOGroupShape;
    pGroup->CreateFromTemplate(strPath, CRect(0, 0, 100, 100), CString());
    pGroup->SetRefCount(1);
    pGroup->SetType(347);
    const FOPRect rcSnap = pGroup->GetSnapRect();
    const long cx = std::labs(rcSnap.right - rcSnap.left), cy = std::labs(rcSnap.bottom - rcSnap.top);
    FOPRect rcAt = FOPRect::CreateFromCenter(FOPPoint(50, 50), FOPSize(cx, cy));
    if (cx <= 10 && cy < 20)
        rcAt = FOPRect(-20, -20, 120, 120);
    pGroup->PositionShape(CRect(rcAt));
    return pGroup;
}

void CFOPCanvasCore::DoLoadTemplateFile()
{
    CFOPOpenTemplateDlg dlg(CanvasWnd());
    if (dlg.DoModal() != IDOK)
        return;
    ResetToSelectMode();
    if (m_pCurrentModel)
        m_pCurrentModel->SetCurrentTemplateFile(dlg.m_strTemplateFile);
    CurrentDrawType = 347;
    SetCurrentDrawingCursor(28271);
    ActionState = 144;
    ConstrainDrawing = 0;
    DropFeedbackShape = CreateXTrackShapeFile(m_pCurrentModel ? m_pCurrentModel->GetCurrentTemplateFile()
                                                              : dlg.m_strTemplateFile);
    DropFeedbackFirstDraw = 1;
    if (DropFeedbackShape)
        DropFeedbackShape->UpdateControl();
}

// ---- The custom-shape tool

void CFOPCanvasCore::StartCustomShapeFile(CString strFile)
{
    ResetToSelectMode();
    ActionState = 51;
    ConstrainDrawing = 0;
    m_nCustomShapeId = 0;
    m_strCustomShapeFile = strFile;
    CurrentDrawType = 34;
    SetCurrentDrawingCursor(28459);
    CustomShapePorts.RemoveAll();
    CustomShapePorts.FreeExtra();
}

void CFOPCanvasCore::StartCustomShapeID(int nId)
{
    ResetToSelectMode();
    ActionState = 51;
    ConstrainDrawing = 0;
    m_nCustomShapeId = nId;
    m_strCustomShapeFile.Empty();
    CurrentDrawType = 34;
    SetCurrentDrawingCursor(28459);
    CustomShapePorts.RemoveAll();
    CustomShapePorts.FreeExtra();
}

void CFOPCanvasCore::AddShapePort(double x, double y)
{
    CustomShapePorts.Add(FO_PORTVALUE{x, y});
}
