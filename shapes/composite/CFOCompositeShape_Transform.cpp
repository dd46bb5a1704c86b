// Geometric operations of the composite and its SVG group. Every transform
// goes to the children first, head to tail, and then to the composite's own
// points and ports; a protection of the composite holds its children back
// too. The composite's rectangles are derived again by its update.
#include "shapes/composite/CFOCompositeShape.h"

#include "framework/CDC.h"
#include "framework/CStdioFile.h"
#include "geometry/FOPFraction.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/FOCompositeKinds.h"
#include "shapes/composite/FOCompositeStateIds.h"

#include <cmath>

using namespace FOComposite;

namespace FOCompTransform {

// Handle point and its fixed anchor on a frame, by sizing handle 21..28.
void HandleAndAnchor(const FOPRect& rc, int nHandle, FOPPoint& ptHandle, FOPPoint& ptAnchor)
{
    const FOPPoint tl(rc.left, rc.top), tr(rc.right, rc.top), br(rc.right, rc.bottom), bl(rc.left, rc.bottom);
    switch (nHandle) {
    case 22:
        ptHandle = rc.TopCenter();
        ptAnchor = rc.BottomCenter();
        break;
    case 23:
        ptHandle = tr;
        ptAnchor = bl;
        break;
    case 24:
        ptHandle = rc.RightCenter();
        ptAnchor = rc.LeftCenter();
        break;
    case 25:
        ptHandle = br;
        ptAnchor = tl;
        break;
    case 26:
        ptHandle = rc.BottomCenter();
        ptAnchor = rc.TopCenter();
        break;
    case 27:
        ptHandle = bl;
        ptAnchor = tr;
        break;
    case 28:
        ptHandle = rc.LeftCenter();
        ptAnchor = rc.RightCenter();
        break;
    default:
        ptHandle = tl;
        ptAnchor = br;
        break;
    }
}

// A product before the division; the quotient truncates toward zero.
long MulDivTrunc(long a, long b, long c)
{
    return long((long long)a * b / c);
}

} // namespace FOCompTransform

using namespace FOCompTransform;

template <class Op> static void ForEachChild(CFOShapeList& list, Op op)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (CFODrawShape* p = list.GetNext(pos))
            op(p);
}

void CFOCompositeShape::OffsetAllPoints(const CPoint& ptOffset)
{
    int dx = IsXPosProtect() ? 0 : ptOffset.x;
    int dy = IsYPosProtect() ? 0 : ptOffset.y;
    if (IsMoveProtect())
        dx = dy = 0;
    const BOOL bWas = gfxData.m_bMoveAllPoints;
    gfxData.m_bMoveAllPoints = TRUE;
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->OffsetAllPoints(CPoint(dx, dy)); });
    CFODrawPortsShape::OffsetAllPoints(CPoint(dx, dy));
    ResetRotateCenter();
    gfxData.m_bMoveAllPoints = bWas;
}

BOOL CFOCompositeShape::OffsetPoint(int nIndex, CPoint ptOffset)
{
    CFODrawPortsShape::OffsetPoint(nIndex, ptOffset);
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->OffsetPoint(nIndex, ptOffset); });
    return TRUE;
}

BOOL CFOCompositeShape::TrackOffsetPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex >= m_nTrackPointCount || nIndex >= m_nPointCount)
        return FALSE;
    m_matTrack = *GetValidateMatrix();
    CPoint pt(int(std::lround(m_lpShapeFloatPoints[nIndex].x)), int(std::lround(m_lpShapeFloatPoints[nIndex].y)));
    m_matTrack.ChangeValue(pt);
    m_lpTrackPoints[nIndex] = pt + ptOffset;
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->TrackOffsetPoint(nIndex, ptOffset); });
    return TRUE;
}

void CFOCompositeShape::ApplyAbsMatrixData(const CFOMatrix& m)
{
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->ApplyAbsMatrixData(m); });
    CFODrawPortsShape::ApplyAbsMatrixData(m);
}

void CFOCompositeShape::DoResizeAndMove(const FOPPoint& ptRef, double dXScale, double dYScale, const FOPPoint& ptMove)
{
    const double sx = IsWidthProtect() ? 1.0 : dXScale, sy = IsHeightProtect() ? 1.0 : dYScale;
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->DoResizeAndMove(ptRef, sx, sy, ptMove); });
    CFODrawPortsShape::DoResizeAndMove(ptRef, sx, sy, ptMove);
}

void CFOCompositeShape::ScaleShape(double sx, double sy, double rx, double ry)
{
    if (IsWidthProtect())
        sx = 1.0;
    if (IsHeightProtect())
        sy = 1.0;
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->ScaleShape(sx, sy, rx, ry); });
    CFODrawPortsShape::ScaleShape(sx, sy, rx, ry);
}

void CFOCompositeShape::ScaleTrackShape(double sx, double sy, double rx, double ry)
{
    if (IsWidthProtect())
        sx = 1.0;
    if (IsHeightProtect())
        sy = 1.0;
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->ScaleTrackShape(sx, sy, rx, ry); });
    CFODrawPortsShape::ScaleTrackShape(sx, sy, rx, ry);
}

void CFOCompositeShape::RotateShape(int nAngle, double cx, double cy)
{
    ForEachChild(m_listComp, [&](CFODrawShape* p) {
        if (p->IsPolyObject())
            p->RotateShape(nAngle, cx, cy);
    });
    CFODrawPortsShape::RotateShape(nAngle, cx, cy);
}

void CFOCompositeShape::RotateTrackShape(int nAngle, double cx, double cy)
{
    ForEachChild(m_listComp, [&](CFODrawShape* p) {
        if (p->IsPolyObject())
            p->RotateTrackShape(nAngle, cx, cy);
    });
    CFODrawPortsShape::RotateTrackShape(nAngle, cx, cy);
}

void CFOCompositeShape::SkewXShape(int nAngle, double cx, double cy)
{
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->SkewXShape(nAngle, cx, cy); });
    CFODrawPortsShape::SkewXShape(nAngle, cx, cy);
}

void CFOCompositeShape::SkewTrackXShape(int nAngle, double cx, double cy)
{
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->SkewTrackXShape(nAngle, cx, cy); });
    CFODrawPortsShape::SkewTrackXShape(nAngle, cx, cy);
}

void CFOCompositeShape::Mirror(const CPoint& pt1, const CPoint& pt2)
{
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->Mirror(pt1, pt2); });
    CFODrawPortsShape::Mirror(pt1, pt2);
}

void CFOCompositeShape::MirrorTrack(const CPoint& pt1, const CPoint& pt2)
{
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->MirrorTrack(pt1, pt2); });
    CFODrawPortsShape::MirrorTrack(pt1, pt2);
}

void CFOCompositeShape::PositionShape(const CRect& rc)
{
    RePositionShape(GetSnapRect(), FOPRect(rc));
}

void CFOCompositeShape::RePositionShape(const FOPRect& rcOld, const FOPRect& rcNew)
{
    const CRect n(rcNew), o(rcOld);
    if (n.IsRectEmpty())
        return;
    long ow = o.right - o.left, nw = n.right - n.left;
    long oh = o.bottom - o.top, nh = n.bottom - n.top;
    if (ow == 0)
        ow = nw = 1;
    if (oh == 0)
        oh = nh = 1;
    if (nw == ow && nh == oh && n.left == o.left && n.top == o.top) {
        TrackUpdatePoints();
        return;
    }
    const double sx = double(FOPFraction(nw, ow)), sy = double(FOPFraction(nh, oh));
    const FOPPoint ptRef(o.left, o.top), ptMove(n.left - o.left, n.top - o.top);
    ForEachChild(m_listComp, [&](CFODrawShape* p) { p->DoResizeAndMove(ptRef, sx, sy, ptMove); });
    CFODrawPortsShape::DoResizeAndMove(ptRef, sx, sy, ptMove);
    TrackUpdatePoints();
}

void CFOCompositeShape::ScaleVisioShape(const FOPRect& rcFrame, CFOMatrix* pMatrix, const CPoint& ptOffset,
                                        int nHandle)
{
    if (IsLock() || !pMatrix)
        return;
    FOPPoint ptH, ptA;
    HandleAndAnchor(rcFrame, nHandle, ptH, ptA);
    CPoint ptDrag(ptH);
    pMatrix->ChangeValue(ptDrag);
    ptDrag += ptOffset;
    pMatrix->ChangeValueBack(ptDrag);
    CPoint ptFixed(ptA);
    pMatrix->ChangeValue(ptFixed);

    double x1 = rcFrame.left, y1 = rcFrame.top, x2 = rcFrame.right, y2 = rcFrame.top;
    pMatrix->ChangeValue2(x1, y1);
    pMatrix->ChangeValue2(x2, y2);
    const double dAngle = CFODrawHelper::XAngleFromPoint(FOPFloat(x1, y1), FOPFloat(x2, y2));
    const int nAngle = int(std::lround(dAngle));
    if (dAngle != 0.0)
        RotateShape(-nAngle, ptFixed.x, ptFixed.y);

    pMatrix->ChangeValue(ptDrag);
    CPoint tl(rcFrame.left, rcFrame.top), brc(rcFrame.right, rcFrame.bottom);
    pMatrix->ChangeValue(tl);
    pMatrix->ChangeValue(brc);
    CRect r(tl, brc);
    r.NormalizeRect();
    if (r.Width() == 0)
        r.right = r.left + 1;
    if (r.Height() == 0)
        r.bottom = r.top + 1;
    const long W = r.Width(), H = r.Height();
    FOPPoint ptH2, ptA2;
    HandleAndAnchor(FOPRect(r), nHandle, ptH2, ptA2);

    long l = r.left, t = r.top, rt = r.right, b = r.bottom;
    const long px = ptDrag.x, py = ptDrag.y;
    const BOOL bAspect = IsAspectRatio();
    switch (nHandle) {
    case 22:
        t = py;
        if (bAspect && H != 0) {
            const long d = MulDivTrunc(W, py - r.top, H);
            l = r.left + long(0.5 * d);
            rt = r.right + long(-0.5 * d);
        }
        break;
    case 23:
        t = py;
        if (bAspect && H != 0)
            rt = r.right - MulDivTrunc(W, py - r.top, H);
        else
            rt = px;
        break;
    case 24:
        rt = px;
        if (bAspect && W != 0) {
            const long d = MulDivTrunc(H, px - r.right, W);
            b = r.bottom + long(0.5 * d);
            t = r.top + long(-0.5 * d);
        }
        break;
    case 25:
        b = py;
        if (bAspect && H != 0)
            rt = r.right + MulDivTrunc(W, py - r.bottom, H);
        else
            rt = px;
        break;
    case 26:
        b = py;
        if (bAspect && H != 0) {
            const long d = MulDivTrunc(W, py - r.bottom, H);
            rt = r.right + long(0.5 * d);
            l = r.left + long(-0.5 * d);
        }
        break;
    case 27:
        b = py;
        if (bAspect && H != 0)
            l = r.left - MulDivTrunc(W, py - r.bottom, H);
        else
            l = px;
        break;
    case 28:
        l = px;
        if (bAspect && W != 0) {
            const long d = MulDivTrunc(H, px - r.left, W);
            t = r.top + long(0.5 * d);
            b = r.bottom + long(-0.5 * d);
        }
        break;
    default:
        l = px;
        if (bAspect && W != 0)
            t = r.top + MulDivTrunc(H, px - r.left, W);
        else
            t = py;
        break;
    }
    const double sx = double(rt - l) / double(W), sy = double(b - t) / double(H);
    ScaleShape(sx, sy, ptA2.x, ptA2.y);
    if (dAngle != 0.0)
        RotateShape(nAngle, ptFixed.x, ptFixed.y);
}

void CFOCompositeShape::ScaleVisioTrackShape(const FOPRect& rcFrame, CFOMatrix* pMatrix, const CPoint& ptOffset,
                                             int nHandle)
{
    CFODrawPortsShape::ScaleVisioTrackShape(rcFrame, pMatrix, ptOffset, nHandle);
}

void CFOCompositeShape::SetW(int w)
{
    SetDimensions(w, 0);
}

void CFOCompositeShape::SetH(int h)
{
    SetDimensions(0, h);
}

void CFOCompositeShape::SetX(int x)
{
    MoveTo(x, 0);
}

void CFOCompositeShape::SetY(int y)
{
    MoveTo(0, y);
}

void CFOCompositeShape::MoveCenterTo(int x, int y)
{
    const FOPPoint ptCenter = GetSnapRect().Center();
    const int dx = x - int(ptCenter.x), dy = y - int(ptCenter.y);
    if (dx != 0 || dy != 0)
        OffsetAllPoints(CPoint(dx, dy));
    TrackUpdatePoints();
}

// ---- SVG

void CFOCompositeShape::ExportToSVG(CStdioFile* pFile)
{
    if (!pFile || !IsSVGExport())
        return;
    CString strText;
    strText.Format("<g id=\"%s\">\n", (LPCSTR)GetObjectName());
    pFile->WriteString(strText);
    DoPreProp();
    ForEachChild(m_listComp, [&](CFODrawShape* p) {
        if (p->IsVisible())
            p->ExportToSVG(pFile);
    });
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
        CFOPortShape* p = m_listPorts.GetNext(pos);
        if (p && p->IsVisible())
            p->ExportToSVG(pFile);
    }
    CString strLabel;
    SVG_AddText(strLabel);
    pFile->WriteString(strLabel);
    CString strScript;
    const CString strVar = GetDBVarName();
    if ((gfxData.m_bSVGScript || gfxData.m_bAutoAnimation) && !strVar.IsEmpty())
        strScript = "<script>\n" + strVar + "</script>\n";
    pFile->WriteString("\n" + strScript + "</g>\n");
}

void CFOCompositeShape::SVG_AddText(CString& strSvg)
{
    const CString strHeader = SVG_AddTextHeader();
    if (!GetWithLabelShow() || !GetShowLabelAtFirst())
        return;
    strSvg += "\n" + strHeader;
    const UINT nFormat = GetDrawFormatType();
    const COLORREF crText = ReadColor(kPropFontColor, gfxData.m_crDefaultFontColor);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    PrepareDC(&dc);
    BOOL bFrame = TRUE;
    const CRect rc = GetSVGTextPosition(&dc, bFrame);
    const CString strLabel = GenEditingLabel();
    CString strId = strLabel;
    if (strId.IsEmpty())
        strId = GetKeyId1();
    if (strId.IsEmpty())
        strId = GetObjectName();
    if (strId.IsEmpty())
        strId.Format("%s_text", (LPCSTR)GetKeyId1());
    strSvg += SVGGenDrawText(&dc, strLabel, rc, nFormat, crText, TRUE, TRUE, strId);
    strSvg += "\n</g>";
    ClearDC(&dc);
    dc.DeleteDC();
}
