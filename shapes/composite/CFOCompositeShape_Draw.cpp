// The composite: drawing of children, label, face and ports; its outlines
// and rectangles, and the geometry it derives from its children.
#include "shapes/composite/CFOCompositeShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "canvas/CFOPHandle.h"
#include "framework/CDC.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/composite/FOCompositeKinds.h"
#include "shapes/composite/FOCompositeStateIds.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/CFOLinkShape.h"

#include <cmath>

using namespace FOComposite;


// ---- drawing

void CFOCompositeShape::OnDraw(CDC* pDC)
{
    if (!pDC || !IsVisible())
        return;
    if (m_nFlashTimerId > 0 && m_nFlashState > 0 && (m_nFlashState % 2) == 1)
        return;
    if (m_bReloadPending) {
        const int nType = int(GetType());
        CloneFrom(nType);
        m_bReloadPending = FALSE;
    }
    DoPreDraw(pDC);
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        p->SetModel(m_pModel);
        p->SetParentWnd(m_pParentWnd);
        p->m_bDisabled = m_bDisabled;
        p->OnDraw(pDC);
    }
    const BOOL bLabel = m_bCacheLabelShow && m_bShowLabelAtFirst;
    if (bLabel) {
        PrepareDC(pDC);
        const CString strText = GenEditingLabel();
        if (!strText.IsEmpty() && !gfxData.m_bCachedBitmap && gfxShapeData.m_bDrawText) {
            if (IsCenterLabel()) {
                const CRect rc = m_bLabelEditing ? CRect(m_rcEditBox) : CRect(GetSnapRect());
                OnDrawTextAndEdit(pDC, rc, TRUE);
            } else {
                const CRect rcBox = LabelBox(GenLabelCenter());
                if (m_pEditCtrl) {
                    if (GetWithLabelEditing())
                        OnDrawTextAndEdit(pDC, rcBox, FALSE);
                } else {
                    COLORREF cr = ReadColor(kPropFontColor, gfxData.m_crDefaultFontColor);
                    if (m_bDisabled)
                        cr = gfxData.m_clrBtnShadow;
                    else if (IsShapeSelected() && !pDC->IsPrinting())
                        cr = gfxData.m_crSelectColor;
                    DoDrawText(pDC, strText, rcBox, GetDrawFormatType(), cr, FALSE, TRUE);
                }
            }
        }
        ClearDC(pDC);
    }
    if (ReadBool(kPropFlat, FALSE))
        OnDrawFlat(pDC);
    else
        OnDraw3d(pDC);
    OnDrawPorts(pDC, TRUE);
    if (gfxData.m_bAutoAnimation && ReadBool(kPropAutoStart, FALSE))
        DoStartTimer();
}

void CFOCompositeShape::PrepareDC(CDC* pDC)
{
    DoPreProp();
    pDC->SaveDC();
    if (gfxData.m_bNoFont || !IsFontPropShow() || !GetShowLabelAtFirst())
        return;
    VxDraw()->PrepareTransX(BYTE(GetTransparentValue()));
    if (CFont* pFont = GetFont(pDC))
        pDC->SelectObject(pFont);
    pDC->SetTextColor(m_crCacheFontColor);
}

BOOL CFOCompositeShape::DoPreDraw(CDC*)
{
    DoPreProp();
    if (m_bValueChanged) {
        DoCurrentValueChange(m_dCurrentValue);
        m_bValueChanged = FALSE;
    }
    m_bFirstDraw = FALSE;
    return TRUE;
}

BOOL CFOCompositeShape::IsTextWrap() const
{
    return IsCenterLabel() ? TRUE : CFODrawPortsShape::IsTextWrap();
}

void CFOCompositeShape::DrawDotBorder(CDC* pDC)
{
    if (!pDC || GetPointCount() < 2)
        return;
    pDC->SaveDC();
    if (CPen* pPen = GetNewTrackPen())
        pDC->SelectObject(pPen);
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->Polygon(GetPoints(), GetPointCount());
    pDC->RestoreDC(-1);
}

UINT CFOCompositeShape::GetDrawFormatType()
{
    int h = GetTextHorzAlignment();
    if (h < 0 || h > 2)
        h = 0;
    if (IsMultiLine())
        return UINT(0x10 | h);
    UINT n = UINT(0x20 | h);
    const int v = GetTextVertAlignment();
    if (v == 1)
        n |= 0x04;
    else if (v == 2)
        n |= 0x08;
    return n;
}

CSize CFOCompositeShape::GetTextSize(CDC* pDC, const CRect& rc, const CString& strText, const int& bScale)
{
    if (!pDC || strText.IsEmpty())
        return CSize(0, 0);
    const CSize szWin = pDC->GetWindowExt();
    if (bScale) {
        const CSize szView = pDC->GetViewportExt();
        const int wx = szWin.cx == 0 ? 1 : szWin.cx;
        const int wy = szWin.cy == 0 ? 1 : szWin.cy;
        pDC->SetWindowExt(szView.cx, int(double(szView.cx) / double(wx) * double(wy)));
    }
    CStringArray lines;
    CreateTextArray(pDC, strText, rc, lines);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    int w = 0, hSum = 0;
    for (int i = 0; i < lines.GetSize(); i++) {
        const CString& s = lines[i];
        if (s.IsEmpty()) {
            w = w > 1 ? w : 1;
            hSum += tm.tmHeight;
        } else {
            const CSize sz = CFODrawHelper::FGetTextExtent(pDC, s, s.GetLength());
            w = w > sz.cx ? w : int(sz.cx);
            hSum += sz.cy;
        }
    }
    if (bScale)
        pDC->SetWindowExt(szWin.cx, szWin.cy);
    return CSize(w, hSum);
}

// ---- label

CRect CFOCompositeShape::LabelBox(const CPoint& c) const
{
    const int w = m_nCachedBoundWidth, h = m_nCachedBoundHeight;
    CRect rc = gfxData.m_bFixRotateLabel ? CRect(c.x - w / 2, c.y, c.x - w / 2 + w, c.y + h)
                                              : CRect(c.x - w / 2, c.y - h / 2, c.x - w / 2 + w, c.y - h / 2 + h);
    rc.NormalizeRect();
    return rc;
}

CPoint CFOCompositeShape::GenLabelCenter() const
{
    if (gfxData.m_bFixRotateLabel) {
        const CRect rc(GetDrawRect());
        return CPoint((rc.left + rc.right) / 2, rc.bottom + gfxData.m_nCompLabelSpace);
    }
    return m_ptExtAnchor;
}

void CFOCompositeShape::GenDefaultLabelPos(const FOPRect& r)
{
    const int p = GetLabelPosition();
    const int s = gfxData.m_nCompLabelSpace;
    const int cx = int((r.left + r.right) / 2), cy = int((r.top + r.bottom) / 2);
    // The canvas's axis direction turns the top and bottom places round
    // once the canvas reports one; until then y grows downward.
    const BOOL bFlip = FALSE;
    CPoint pt;
    switch (p) {
    case 0:
        pt = CPoint(cx, cy);
        break;
    case 1:
        pt = bFlip ? CPoint(cx, int(r.bottom) - s) : CPoint(cx, int(r.top) - s);
        break;
    case 2:
        pt = bFlip ? CPoint(cx, int(r.top) + s) : CPoint(cx, int(r.bottom) + s);
        break;
    case 3:
        pt = CPoint(int(r.left) - s, cy);
        break;
    case 4:
        pt = CPoint(int(r.right) + s, cy);
        break;
    default:
        pt = CPoint(cx, int(r.bottom));
        break;
    }
    m_ptExtAnchor = pt;
    FOPFloat f(double(pt.x), double(pt.y));
    GetValidateMatrix()->ChangeValueBack(f);
    m_dptExtAnchor = f;
}

BOOL CFOCompositeShape::HitLabelTextPos(const CPoint& pt)
{
    if (m_listComp.IsEmpty())
        return FALSE;
    if (CFODrawPortsShape::HitLabelTextPos(pt))
        return TRUE;
    for (POSITION pos = m_listComp.GetTailPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetPrev(pos);
        if (!p || !p->IsVisible())
            continue;
        const CRect rc(p->GetSnapRect());
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom && p->HitLabelTextPos(pt))
            return TRUE;
    }
    return FALSE;
}

void CFOCompositeShape::GetPlusSpotLocation(CFOPHandleList& list)
{
    CFODrawPortsShape::GetPlusSpotLocation(list);
    if (!GetWithLabelShow() || !m_bShowLabelAtFirst || gfxData.m_bFixRotateLabel || IsCenterLabel() ||
        GenEditingLabel().IsEmpty())
        return;
    // The label handle; the handle list keeps positions only, so the box
    // around it is the label box that drawing computes from the point.
    CFOPHandle* pHandle = new CFOPHandle(FOPPoint(m_ptExtAnchor), FOPHdlKind(15));
    pHandle->SetObj(this);
    list.AddHandle(pHandle, 0);
}

void CFOCompositeShape::OnDrawTrackCustom(CDC* pDC)
{
    if (!pDC)
        return;
    if (m_listComp.IsEmpty()) {
        if (GetTrackPointCount() > 0)
            VxDraw()->GDIPolygon(pDC, TrackGetPoints(), GetTrackPointCount());
        return;
    }
    if (gfxData.m_bSimpleCompositeTrackLine) {
        CFODrawPortsShape::OnDrawTrackCustom(pDC);
    } else {
        const BOOL bShadows = gfxData.m_bDrawShadow;
        gfxData.m_bDrawShadow = FALSE;
        for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
            CFODrawShape* p = m_listComp.GetNext(pos);
            if (!p || !p->IsVisible())
                continue;
            const BOOL bShow = p->GetWithLabelShow();
            if (bShow)
                p->SetWithLabelShow(FALSE);
            p->OnDrawTrackCustom(pDC);
            if (bShow)
                p->SetWithLabelShow(TRUE);
        }
        gfxData.m_bDrawShadow = bShadows;
    }
    if (GetWithLabelShow() && m_bShowLabelAtFirst && !IsCenterLabel() && !GenEditingLabel().IsEmpty()) {
        CPoint c = m_ptTrackExtAnchor;
        if (gfxData.m_bFixRotateLabel) {
            const CRect rc(GetTrackPosition());
            c = CPoint((rc.left + rc.right) / 2, rc.bottom + gfxData.m_nCompLabelSpace);
        }
        CRect rcBox = LabelBox(c);
        VxDraw()->GDIRect(pDC, &rcBox);
    }
}

int CFOCompositeShape::GetRotateAngle() const
{
    return gfxData.m_bFixRotateLabel ? 0 : CFODrawPortsShape::GetRotateAngle();
}

int CFOCompositeShape::GetSaveRotateAngle() const
{
    const CRect rc(m_rcSave);
    if (rc.IsRectEmpty())
        return 0;
    CPoint tl(rc.left, rc.top), tr(rc.right, rc.top);
    GetValidateMatrix()->ChangeValue(tl);
    GetValidateMatrix()->ChangeValue(tr);
    return int(CFODrawHelper::AngleFromPoint(tl, tr));
}

BOOL CFOCompositeShape::GetRotatePos(const CRect& rc, CPoint& pt)
{
    if (m_pModel)
        m_nOutLength = m_pModel->m_nPickDistance;
    if (!IsPolyObject() || ReadBool(kPropRotateProtect, FALSE))
        return FALSE;
    const CPoint c0 = GetRotateCenter2();
    if (c0 == CPoint(0, 0))
        return FALSE;
    double px = 0, py = 0;
    GetRotateCenter(px, py);
    const CRect h(GetVisioHandleRect());
    CPoint q(int(px), h.top);
    if (m_rcSave.top + 4 > py)
        q.y = int(py - 4.0);
    CPoint pv(CFODrawHelper::RoundValue(px), CFODrawHelper::RoundValue(py));
    GetValidateMatrix()->ChangeValue(q);
    GetValidateMatrix()->ChangeValue(pv);
    const double theta = atan2(double(pv.y - q.y), double(pv.x - q.x));
    const CPoint m((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    const double L = m_nOutLength;
    pt = CPoint(CFODrawHelper::RoundValue(m.x - int(L * cos(theta))),
                CFODrawHelper::RoundValue(m.y - int(L * sin(theta))));
    return TRUE;
}

// ---- outlines

void CFOCompositeShape::GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const
{
    poly.Clear();
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        FOPSimpleCompositePolygon child(16, 16);
        p->GetPathSimplePolygon(child);
        if (child.Count() > 0)
            poly.Insert(child, 0xFFFF);
    }
    if (poly.Count() == 0)
        poly.Insert(FOPSimplePolygon(FOPRect(GetSnapRect()), 0, 0), 0xFFFF);
}

void CFOCompositeShape::GetPathSimplePolygon2(FOPSimpleCompositePolygon& poly) const
{
    poly.Clear();
    FO_VALUE v;
    const int nBound = GetAddiValue(v, FO_ADDI_LINK_BOUND) ? v.m_nValue : 0;
    const CFOMatrix& m = *GetValidateMatrix();
    if (nBound >= 1 && nBound <= 3 && m_nPointCount > 0) {
        CArray<CPoint, CPoint> pts;
        pts.SetSize(m_nPointCount);
        for (int i = 0; i < m_nPointCount; i++) {
            CPoint p = m_lpShapePoints[i];
            m.ChangeValueBack(p);
            pts[i] = p;
        }
        const CRect r = CFODrawHelper::GetBoundRect(pts.GetData(), m_nPointCount);
        CArray<CPoint, CPoint> out;
        auto add = [&](double x, double y) {
            CPoint p(static_cast<int>(x), static_cast<int>(y));
            m.ChangeValue(p);
            out.Add(p);
        };
        if (nBound == 1) {
            const double a = r.Width() / 2.0, b = r.Height() / 2.0, cx = r.left + a, cy = r.top + b;
            const double s = sqrt(2.0);
            const double dA = (8 - s) * a / 6, dB = (7 * s - 8) * b / 6, eA = (7 * s - 8) * a / 6, eB = (8 - s) * b / 6;
            const double xy[13][2] = {{cx + a / s, cy + b / s}, {cx + dA, cy + dB}, {cx + dA, cy - dB},
                                      {cx + a / s, cy - b / s}, {cx + eA, cy - eB}, {cx - eA, cy - eB},
                                      {cx - a / s, cy - b / s}, {cx - dA, cy - dB}, {cx - dA, cy + dB},
                                      {cx - a / s, cy + b / s}, {cx - eA, cy + eB}, {cx + eA, cy + eB},
                                      {cx + a / s, cy + b / s}};
            for (int i = 0; i < 13; i++)
                add(xy[i][0], xy[i][1]);
        } else if (nBound == 2) {
            const double mx = r.left + r.Width() / 2;
            add(mx, r.top);
            add(r.left, r.bottom);
            add(r.right, r.bottom);
            add(mx, r.top);
        } else {
            const double mx = r.left + r.Width() / 2, my = r.top + r.Height() / 2;
            add(mx, r.top);
            add(r.right, my);
            add(mx, r.bottom);
            add(r.left, my);
            add(mx, r.top);
        }
        poly.Insert(FOPSimplePolygon(out.GetData(), int(out.GetSize()), nBound == 1 ? 1 : 0, 1), 0xFFFF);
        return;
    }
    if (m_nPointCount >= 2) {
        poly.Insert(FOPSimplePolygon(m_lpShapePoints, m_nPointCount, 0, 1), 0xFFFF);
        return;
    }
    poly.Insert(FOPSimplePolygon(FOPRect(GetSnapRect()), 0, 0), 0xFFFF);
}

BOOL CFOCompositeShape::IsAllPathShape()
{
    if (m_listComp.IsEmpty())
        return FALSE;
    BOOL bSeen = FALSE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (FOIsKindOfClassName(p, "CFOPathShape"))
            bSeen = TRUE;
        else if (!bSeen)
            return FALSE;
    }
    return TRUE;
}

CFODrawShape* CFOCompositeShape::DoConvertToPathObj(CDC* pDC, const int& bCurve)
{
    FOPSimpleCompositePolygon poly;
    GetPathSimplePolygon(poly);
    return ConvertToPathShape(pDC, poly, 1, bCurve);
}

CFODrawShape* CFOCompositeShape::DoConvertToPathObjNew(CDC* pDC, const int& bCurve)
{
    CFOGroupShape* pGroup = new CFOGroupShape;
    pGroup->Create(FOPRect(100, 100, 200, 200), CString());
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        CFODrawShape* pPath = p->IsKindOf(RUNTIME_CLASS(CFOCompositeShape))
                                  ? static_cast<CFOCompositeShape*>(p)->DoConvertToPathObjNew(pDC, bCurve)
                                  : p->DoConvertToPathObj(pDC, bCurve);
        if (pPath)
            pGroup->AddShape(pPath);
    }
    pGroup->UpdatePosition();
    return pGroup;
}

// ---- rectangles over the children

// nWhich: 0 draw, 1 snap, 2 track.
CRect CFOCompositeShape::UnionOfChildren(int nWhich, BOOL bVisibleOnly)
{
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p || (bVisibleOnly && !p->IsVisible()))
            continue;
        const CRect rc = nWhich == 0 ? CRect(p->GetDrawRect())
                                     : nWhich == 1 ? CRect(p->GetSnapRect()) : CRect(p->GetTrackPosition());
        rcAll = Grow(bFirst, rcAll, rc);
    }
    return rcAll;
}

CRect CFOCompositeShape::GetTotalBoundRect()
{
    return m_listComp.IsEmpty() ? CRect(GetBoundRect()) : UnionOfChildren(0, TRUE);
}

CRect CFOCompositeShape::GetTotalSnapRect()
{
    return m_listComp.IsEmpty() ? CRect(GetSnapRect()) : UnionOfChildren(1, TRUE);
}

CRect CFOCompositeShape::GetMaxRect()
{
    return m_listComp.IsEmpty() ? CFODrawPortsShape::GetMaxRect() : UnionOfChildren(1, TRUE);
}

FOPRect CFOCompositeShape::GetTrackPosition()
{
    if (m_listComp.IsEmpty())
        return CFODrawPortsShape::GetTrackPosition();
    CRect rc = UnionOfChildren(2, TRUE);
    rc.NormalizeRect();
    return FOPRect(rc);
}

CRect CFOCompositeShape::GetMaxLinksRect()
{
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p || !p->IsVisible() || !p->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
            continue;
        CRect rc(p->GetBoundRect());
        const int e = p->CalcExtraBorder();
        rc.InflateRect(e, e);
        rcAll = Grow(bFirst, rcAll, rc);
    }
    return rcAll;
}

FOPRect CFOCompositeShape::GetVisibleSnapRect() const
{
    FOPRect rc = CFODrawPortsShape::GetVisibleSnapRect();
    if (GetWithLabelShow())
        rc.bottom += 22;
    return rc;
}

CRect CFOCompositeShape::GetCurRect() const
{
    return CFODrawHelper::XGetBoundRect(m_lpShapeFloatPoints, m_nPointCount);
}

int CFOCompositeShape::GetQuickTotal(int& n)
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        n++;
        if (CFOCompositeShape* pComp = AsComposite(p))
            pComp->GetQuickTotal(n);
    }
    return n;
}

CFOArea CFOCompositeShape::GetTrueChildsArea()
{
    CFOArea all, tmp;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        p->GeometryUpdated(&tmp);
        all.CombineArea(tmp);
    }
    return all;
}

// ---- geometry from the children

void CFOCompositeShape::UpdateComp()
{
    RecomputeGeometry(FALSE);
}

void CFOCompositeShape::UpdateHardWay()
{
    ResetUpdateFlags();
    RecomputeGeometry(TRUE);
}

// The rectangles from the points and the children. The forced form keeps
// the composite out of the model's index for the whole pass, leaves the
// children's marks alone and falls back on the drawn points where the
// other falls back on the children.
void CFOCompositeShape::RecomputeGeometry(BOOL bForced)
{
    if (bForced && m_pModel)
        m_pModel->DoUnLogShapeInView(this);
    CRect rcPoints = CFODrawHelper::GetBoundRect(m_lpShapePoints, m_nPointCount);
    CFOMatrix* pMatrix = GetMatrixData();
    if (m_listComp.IsEmpty() || !pMatrix) {
        m_rcSimpleDraw = m_rcSnap = m_rcSave = m_rcPosition = FOPRect(rcPoints);
        m_areaShape.Clear();
        GeometryUpdated(&m_areaShape);
        if (bForced && m_pModel)
            m_pModel->DoLogShapeInView(this);
        return;
    }
    BOOL bPoly = FALSE, bFirstPoints = TRUE, bFirstChild = TRUE;
    CRect rcChildren;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        if (p->IsPolyObject())
            bPoly = TRUE;
        if (!IsLabel(p) && !IsPort(p))
            rcPoints = Grow(bFirstPoints, rcPoints, CRect(p->GetSimpleDrawRect()));
        rcChildren = Grow(bFirstChild, rcChildren, CRect(p->GetSnapRect()));
        if (!bForced)
            p->m_bInModel = 0;
    }
    m_rcSimpleDraw = FOPRect(rcPoints);
    if (bForced) {
        SetPolyObject(bPoly);
        m_bFirstDraw = FALSE;
    }

    if (!pMatrix->m_bChanged) {
        const CRect rc = CFODrawHelper::GetBoundRect(m_lpShapePoints, m_nPointCount);
        m_rcSnap = m_rcSave = FOPRect(rc);
        m_rcPosition = FOPRect(CFODrawHelper::GetMaxRectExt(rcChildren, rc));
        m_areaShape.Clear();
        GeometryUpdated(&m_areaShape);
        if (bForced && m_pModel)
            m_pModel->DoLogShapeInView(this);
        return;
    }

    if (!bForced && m_pModel)
        m_pModel->DoUnLogShapeInView(this);
    pMatrix->m_bChanged = FALSE;
    m_bCompUpdated = TRUE;
    const FOPRect rcOld = m_rcPosition;
    SetLabelDirty(TRUE);
    if (!bForced)
        SetPolyObject(bPoly);
    m_areaShape.Clear();
    GeometryUpdated(&m_areaShape);
    CRect rcSnap(m_areaShape.GetBoundingRect());
    if (rcSnap.Width() <= 0 || rcSnap.Height() <= 0)
        rcSnap = bForced ? CRect(GetSimpleDrawRect()) : GetTotalSnapRect();
    rcSnap.NormalizeRect();
    m_rcSnap = FOPRect(rcSnap);
    CRect rcSave(0, 0, 0, 0);
    if (bForced || m_nPointCount > 0)
        rcSave = CFODrawHelper::XGetBoundRect(m_lpShapeFloatPoints, m_nPointCount);
    if (!bForced) {
        rcSave.right++;
        rcSave.bottom++;
    }
    rcSave.NormalizeRect();
    m_rcSave = FOPRect(rcSave);
    ExtUpdateComp();
    m_bFirstDraw = FALSE;
    LayoutPorts();
    CRect rcBound(m_rcPosition);
    rcBound.right++;
    rcBound.bottom++;
    rcBound = CFODrawHelper::GetMaxRectExt(rcChildren, rcBound);
    if (gfxData.m_bFixRotateLabel)
        rcBound.bottom += (3 * gfxData.m_nCompLabelSpace) / 2;
    m_rcPosition = FOPRect(rcBound);
    if (m_pModel) {
        m_pModel->DoLogShapeInView(this);
        if (!(m_rcPosition == rcOld)) {
            m_pModel->SetRectsDirty();
            if (CFOPCanvasCore* pCanvas = GetParentWnd())
                pCanvas->OnShapePositionChange(this);
        }
    }
}

void CFOCompositeShape::GeometryUpdated(CFOArea* pArea)
{
    if (!gfxData.m_bCompositeArea || m_listComp.IsEmpty()) {
        // The children take their places in the list as order indexes.
        int nIndex = 0;
        for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
            if (CFODrawShape* p = m_listComp.GetNext(pos)) {
                p->m_nOrderIndex = nIndex++;
                p->m_bInModel = 0;
            }
        if (!pArea || !m_lpShapePoints || m_nPointCount <= 0)
            return;
        pArea->BuildPolygonArea(m_lpShapePoints, m_nPointCount);
        CRect rcBound(pArea->GetBoundingRect());
        rcBound.right++;
        rcBound.bottom++;
        m_rcPosition = FOPRect(rcBound);
        CalcExtendBoundRect(m_rcPosition);
        return;
    }
    if (!pArea || GetPointCount() < 4)
        return;
    pArea->Clear();
    CFOArea tmp;
    CRect u;
    BOOL bFirst = TRUE;
    int nIndex = 0;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        p->GeometryUpdated(&tmp);
        p->m_nOrderIndex = nIndex++;
        p->m_bInModel = 0;
        pArea->CombineArea(tmp);
        u = Grow(bFirst, u, CRect(p->GetSnapRect()));
    }
    m_lpShapePoints[0] = CPoint(u.left, u.top);
    m_lpShapePoints[1] = CPoint(u.right, u.top);
    m_lpShapePoints[2] = CPoint(u.right, u.bottom);
    m_lpShapePoints[3] = CPoint(u.left, u.bottom);
    m_rcPosition = FOPRect(u);
    if (!gfxData.m_bLabelPosition) {
        UpdateDataManager();
        GenDefaultLabelPos(FOPRect(u));
    }
    CalcExtendBoundRect(m_rcPosition);
}

void CFOCompositeShape::ExtUpdateComp()
{
    CFODrawPortsShape::ExtUpdateComp();
    if (m_listComp.IsEmpty())
        return;
    m_areaLabel.Clear();
    GeometryLabel(&m_areaLabel);
    const CRect rcLabel(m_areaLabel.GetBoundingRect());
    if (!rcLabel.IsRectEmpty()) {
        m_nCachedBoundWidth = rcLabel.Width();
        m_nCachedBoundHeight = rcLabel.Height();
    }
}

void CFOCompositeShape::ExtGeometryUpdated(CFOArea*)
{
    if (!gfxData.m_bPortNumbering)
        return;
    CFOShapeList all;
    GetAllPorts(all);
    int n = 1;
    for (POSITION pos = all.GetHeadPosition(); pos;)
        static_cast<CFOPortShape*>(all.GetNext(pos))->SetPortIndex(n++);
}

void CFOCompositeShape::UpdatePosition()
{
    if (m_listComp.IsEmpty()) {
        CFODrawPortsShape::UpdatePosition();
        return;
    }
    CRect r;
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            r = Grow(bFirst, r, CRect(p->GetSnapRect()));
    if (GetPointCount() < 4)
        AllocMemory(4);
    SetPointAt(0, CPoint(r.left, r.top));
    SetPointAt(1, CPoint(r.right, r.top));
    SetPointAt(2, CPoint(r.right, r.bottom));
    SetPointAt(3, CPoint(r.left, r.bottom));
    m_rcPosition = FOPRect(r);
    UpdateDataManager();
    GenDefaultLabelPos(FOPRect(r));
    CalcExtendBoundRect(m_rcPosition);
}
