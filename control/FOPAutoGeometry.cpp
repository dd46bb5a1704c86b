#include "control/FOPAutoGeometry.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/CMapvexView.h"
#include "model/CFODataModel.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/core/CFODrawShape.h"

namespace {


CRect GeoBounds(CFODrawShape* s)
{
    return CRect(s->GetBoundRect());
}

// The repaint after a transform. The control grows the union of the old
// and new bounds by 8 units; the method host repaints the union as it is,
// or, for a move whose bounds do not meet (bSplit), the two one by one.
void GeoRepaint(const FOPAutoTarget& t, const CRect& rcOld, const CRect& rcNew, BOOL bSplit)
{
    if (!t.HasView())
        return;
    CRect rcAll;
    rcAll.UnionRect(&rcOld, &rcNew);
    if (t.pCtrl) {
        rcAll.InflateRect(8, 8);
        t.pCanvas->InvalidateRectExtend(rcAll);
        return;
    }
    CRect rcMeet;
    if (bSplit && !rcMeet.IntersectRect(&rcOld, &rcNew)) {
        t.pCanvas->InvalidateRectExtend(rcOld);
        t.pCanvas->InvalidateRectExtend(rcNew);
        return;
    }
    t.pCanvas->InvalidateRectExtend(rcAll);
}

template <class Op> void GeoTransform(const FOPAutoTarget& t, long shape, BOOL bSplit, Op op)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    if (!s)
        return;
    const CRect rcOld = GeoBounds(s);
    op(s);
    GeoRepaint(t, rcOld, GeoBounds(s), bSplit);
}

CFOPEFormBaseShape* GeoFormShape(long shape)
{
    return dynamic_cast<CFOPEFormBaseShape*>(FOPAutoTarget::Shape(shape));
}

CString GeoWindowText(HWND hWnd)
{
    CString s;
    const int n = ::GetWindowTextLengthA(hWnd);
    if (n > 0) {
        ::GetWindowTextA(hWnd, s.GetBuffer(n + 1), n + 1);
        s.ReleaseBuffer();
    }
    return s;
}

} // namespace

void FOPAutoGeometry::MoveShape(const FOPAutoTarget& t, long shape, long nxOffset, long nyOffset)
{
    GeoTransform(t, shape, TRUE, [&](CFODrawShape* s) { s->OffsetAllPoints(nxOffset, nyOffset); });
}

void FOPAutoGeometry::ResizeShape(const FOPAutoTarget& t, long shape, double dScaleX, double dScaleY, double dOX,
                                  double dOY)
{
    GeoTransform(t, shape, FALSE, [&](CFODrawShape* s) { s->ScaleShape(dScaleX, dScaleY, dOX, dOY); });
}

void FOPAutoGeometry::RotateShape(const FOPAutoTarget& t, long shape, long nAngle, double dOX, double dOY)
{
    GeoTransform(t, shape, FALSE, [&](CFODrawShape* s) { s->RotateShape(nAngle, dOX, dOY); });
}

void FOPAutoGeometry::PositionShape(const FOPAutoTarget& t, long shape, long xLeft, long yTop, long xRight,
                                    long yBottom)
{
    GeoTransform(t, shape, TRUE, [&](CFODrawShape* s) { s->PositionShape(CRect(xLeft, yTop, xRight, yBottom)); });
}

long FOPAutoGeometry::RectPart(const FOPAutoTarget&, long shape, BOOL bSnap, int nPart)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    if (!s)
        return 0;
    const FOPRect rc = bSnap ? s->GetSnapRect() : s->GetBoundRect();
    switch (nPart) {
    case 0:
        return rc.left;
    case 1:
        return rc.top;
    case 2:
        return rc.right - rc.left;
    default:
        return rc.bottom - rc.top;
    }
}

void FOPAutoGeometry::SetInitRotateAngle(const FOPAutoTarget&, long shape, long angle)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->SetInitRotate(static_cast<int>(angle));
}

void FOPAutoGeometry::UpdateComp(const FOPAutoTarget&, long shape)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->UpdateComp();
}

void FOPAutoGeometry::SetWithLabelShow(const FOPAutoTarget&, long shape, BOOL bShow)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->SetWithLabelShow(bShow);
}

BOOL FOPAutoGeometry::GetWithLabelShow(const FOPAutoTarget&, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return s ? s->GetWithLabelShow() : FALSE;
}

void FOPAutoGeometry::SetShowLabelAtFirst(const FOPAutoTarget&, long shape, BOOL bShow)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->SetShowLabelAtFirst(bShow);
}

BOOL FOPAutoGeometry::GetShowLabelAtFirst(const FOPAutoTarget&, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return s ? s->GetShowLabelAtFirst() : FALSE;
}

long FOPAutoGeometry::GetPointCount(const FOPAutoTarget&, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return s ? s->GetSpotCount() : 0;
}

long FOPAutoGeometry::GetPointXY(const FOPAutoTarget&, long shape, long index, BOOL bX)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    if (!s)
        return 0;
    const CPoint pt = s->GetPointAt(static_cast<int>(index));
    return bX ? pt.x : pt.y;
}

void FOPAutoGeometry::AddPoint(const FOPAutoTarget&, long shape, long x, long y)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->AddPoint(CPoint(x, y));
}

void FOPAutoGeometry::RemovePoint(const FOPAutoTarget&, long shape, long index)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->DeletePoint(static_cast<int>(index));
}

void FOPAutoGeometry::InsertPoint(const FOPAutoTarget&, long shape, long index, long x, long y)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->InsertPoint(static_cast<int>(index), CPoint(x, y));
}

void FOPAutoGeometry::SetPointAt(const FOPAutoTarget& t, long shape, long index, long x, long y)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    if (!s)
        return;
    s->SetPointAt(static_cast<int>(index), CPoint(x, y));
    if (!t.pCtrl)
        s->UpdateComp();
}

long FOPAutoGeometry::DPtoLP(const FOPAutoTarget& t, long v, BOOL bX)
{
    if (!t.HasView())
        return 0;
    POINT pt = {bX ? v : 0, bX ? 0 : v};
    t.pCanvas->FODPtoLP(&pt, 1);
    return bX ? pt.x : pt.y;
}

long FOPAutoGeometry::LPtoDP(const FOPAutoTarget& t, long v, BOOL bX)
{
    if (!t.HasView())
        return 0;
    POINT pt = {bX ? v : 0, bX ? 0 : v};
    t.pCanvas->FOLPtoDP(&pt, 1);
    return bX ? pt.x : pt.y;
}

void FOPAutoGeometry::MoveShapeTo(const FOPAutoTarget&, long shape, long xPos, long yPos)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->MoveTo(static_cast<int>(xPos), static_cast<int>(yPos));
}

void FOPAutoGeometry::SetShapeDimension(const FOPAutoTarget&, long shape, long nWidth, long nHeight)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->SetDimensions(static_cast<int>(nWidth), static_cast<int>(nHeight));
}

void FOPAutoGeometry::RotateFromCenter(const FOPAutoTarget&, long shape, short angle)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->RotateFromCenter(angle);
}

void FOPAutoGeometry::MoveCenterTo(const FOPAutoTarget&, long shape, long xNew, long yNew)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->MoveCenterTo(static_cast<int>(xNew), static_cast<int>(yNew));
}

void FOPAutoGeometry::ScaleFromCenter(const FOPAutoTarget&, long shape, double dX, double dY)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->SetScale(dX, dY);
}

BSTR FOPAutoGeometry::GetCurrentText(const FOPAutoTarget&, long shape)
{
    CFOPEFormBaseShape* s = GeoFormShape(shape);
    return (s ? s->GetCurrentText() : CString()).AllocSysString();
}

void FOPAutoGeometry::SetFormText(const FOPAutoTarget&, long shape, LPCTSTR sText)
{
    if (CFOPEFormBaseShape* s = GeoFormShape(shape))
        s->SetCurrentText(sText ? sText : "");
}

void FOPAutoGeometry::SetCurrentTextValue(const FOPAutoTarget&, long shape, LPCTSTR sText)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->SetCurrentTextValue(sText ? sText : "");
}

BSTR FOPAutoGeometry::GetRunTimeInputText(const FOPAutoTarget& t)
{
    CString text;
    if (t.HasView() && t.HasModel() && !t.pModel->IsDesignMode()) {
        CFOPEFormBaseShape* focus = dynamic_cast<CFOPEFormBaseShape*>(t.pCanvas->GetFocusShape());
        CFOControlBase* control = focus ? focus->GetCurControl() : nullptr;
        CWnd* wnd = control ? control->GetWndPtr() : nullptr;
        if (wnd && ::IsWindow(wnd->GetSafeHwnd()))
            text = GeoWindowText(wnd->GetSafeHwnd());
        else if (t.pCtrl && t.pCanvas->m_pEditShape && t.pCanvas->m_hEditWnd && ::IsWindow(t.pCanvas->m_hEditWnd))
            text = GeoWindowText(t.pCanvas->m_hEditWnd);
    }
    return text.AllocSysString();
}

double FOPAutoGeometry::GetCurrentValue(const FOPAutoTarget&, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return s ? s->GetCurrentValue() : 0.0;
}

void FOPAutoGeometry::SetCurrentValue(const FOPAutoTarget&, long shape, double dValue)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->SetCurrentValue(dValue);
}

void FOPAutoGeometry::StartRichTextEdit(const FOPAutoTarget& t, long shape)
{
    CMapvexView* view = dynamic_cast<CMapvexView*>(t.pView);
    if (CFOPEFormBaseShape* s = GeoFormShape(shape); s && view)
        view->StartRichTextShapeEdit(s);
}

void FOPAutoGeometry::EndTextBoxEdit(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pCanvas->OnTextEditFinish(0, CPoint(0, 0));
}

void FOPAutoGeometry::EndComboBoxEdit(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pCanvas->OnFinishComboBox(0, CPoint(0, 0));
}

void FOPAutoGeometry::Nothing(const FOPAutoTarget&)
{
}
