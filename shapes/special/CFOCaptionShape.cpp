// The caption's life, its tail rules, its geometry and editing, and its
// record.
#include "shapes/special/CFOCaptionShape.h"

#include "canvas/CFOPHandle.h"
#include "framework/CArchive.h"
#include "geometry/CFOArea.h"
#include "geometry/FOPLongInt.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/DrawShapeMapping.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/FOLineSupport.h"

#include <algorithm>

using namespace DrawShapeMapping;

IMPLEMENT_SERIAL(CFOCaptionShape, CFODrawShape, VERSIONABLE_SCHEMA | 1)

namespace {
const double kHalfWidth = 50.0;
const double kHalfHeight = 25.0;
// The smallest half size the box handles leave.
const double kMinHalf = 20.0;

FOPLongInt SquaredDistance(const FOPPoint& a, const FOPPoint& b)
{
    FOPLongInt dx(long(a.x)), dy(long(a.y));
    dx -= FOPLongInt(long(b.x));
    dy -= FOPLongInt(long(b.y));
    FOPLongInt sx(dx), sy(dy);
    sx *= dx;
    sy *= dy;
    sx += sy;
    return sx;
}

void ThreePointsAt(FOPSimplePolygon& poly, const FOPPoint& pt)
{
    poly.SetPointCount(3);
    for (int i = 0; i < 3; i++)
        poly.SetPointAt(i, pt);
}
} // namespace

// ---- Tail rules

void FOPCaptionParam::DoCalcAttachPoint(FOPPoint& ptEscape, FOPEscDir& nSide, const FOPPoint& ptTail,
                                        const FOPRect& rcBox) const
{
    long ox, oy;
    if (m_bEscapeByRatio) {
        ox = CFODrawHelper::MulDivLargeValue(rcBox.right - rcBox.left, m_nEscapeRatio, 10000);
        oy = CFODrawHelper::MulDivLargeValue(rcBox.bottom - rcBox.top, m_nEscapeRatio, 10000);
    } else {
        ox = oy = m_nEscapeOffset;
    }
    const long ex = rcBox.left + ox, ey = rcBox.top + oy;
    FOPPoint best(0, 0);
    FOPEscDir nBest = FOP_ESC_LEFT;
    const BOOL bType0 = m_nTailType == 0;
    const BOOL bHorz = m_nEscapeMode == 2 || (m_nEscapeMode == 0 && !bType0) || (m_nEscapeMode == 1 && bType0);
    const BOOL bVert = m_nEscapeMode == 2 || (m_nEscapeMode == 1 && !bType0) || (m_nEscapeMode == 0 && bType0);
    if (bHorz) {
        const FOPPoint left(rcBox.left - m_nBoxGap, ey), right(rcBox.right + m_nBoxGap, ey);
        if ((long long)ptTail.x - left.x < (long long)right.x - ptTail.x) {
            best = left;
            nBest = FOP_ESC_LEFT;
        } else {
            best = right;
            nBest = FOP_ESC_RIGHT;
        }
    }
    if (bVert) {
        const FOPPoint top(ex, rcBox.top - m_nBoxGap), bottom(ex, rcBox.bottom + m_nBoxGap);
        FOPPoint cand = bottom;
        FOPEscDir nCand = FOP_ESC_BOTTOM;
        if ((long long)ptTail.y - top.y < (long long)bottom.y - ptTail.y) {
            cand = top;
            nCand = FOP_ESC_TOP;
        }
        BOOL bTake = TRUE;
        if (m_nEscapeMode == 2) {
            // Sums of squares of 33-bit differences exceed 64 bits.
            const FOPLongInt h = SquaredDistance(best, ptTail), v = SquaredDistance(cand, ptTail);
            bTake = bType0 ? !(v < h) : v < h;
        }
        if (bTake) {
            best = cand;
            nBest = nCand;
        }
    }
    ptEscape = best;
    nSide = nBest;
}

void CFOCaptionShape::DoCalcType(const FOPCaptionParam& param, FOPSimplePolygon& poly, FOPRect& rc) const
{
    if (poly.GetPointCount() < 3)
        ThreePointsAt(poly, poly.GetPointCount() > 0 ? poly[0] : FOPPoint(0, 0));
    switch (param.m_nTailType) {
    case 0: DoCalcType1(param, poly, rc); break;
    case 1: DoCalcType2(param, poly, rc); break;
    case 2: DoCalcType3(param, poly, rc); break;
    default: break;
    }
}

void CFOCaptionShape::DoCalcType1(const FOPCaptionParam& param, FOPSimplePolygon& poly, FOPRect& rc) const
{
    const FOPPoint t = poly[0];
    FOPPoint e;
    FOPEscDir nSide;
    param.DoCalcAttachPoint(e, nSide, t, rc);
    FOPPoint mid;
    if (nSide == FOP_ESC_LEFT || nSide == FOP_ESC_RIGHT) {
        const long d = t.x - e.x;
        rc.left += d;
        rc.right += d;
        mid = FOPPoint(t.x, e.y);
    } else {
        const long d = t.y - e.y;
        rc.top += d;
        rc.bottom += d;
        mid = FOPPoint(e.x, t.y);
    }
    poly.SetPointAt(1, mid);
    poly.SetPointAt(2, mid);
}

void CFOCaptionShape::DoCalcType2(const FOPCaptionParam& param, FOPSimplePolygon& poly, FOPRect& rc) const
{
    FOPPoint e;
    FOPEscDir nSide;
    param.DoCalcAttachPoint(e, nSide, poly[0], rc);
    poly.SetPointAt(1, e);
    poly.SetPointAt(2, e);
}

void CFOCaptionShape::DoCalcType3(const FOPCaptionParam& param, FOPSimplePolygon& poly, FOPRect& rc) const
{
    const FOPPoint t = poly[0];
    FOPPoint e;
    FOPEscDir nSide;
    param.DoCalcAttachPoint(e, nSide, t, rc);
    FOPPoint b = e;
    switch (nSide) {
    case FOP_ESC_LEFT:
    case FOP_ESC_RIGHT:
        if (param.m_bBendAtMiddle)
            b.x = (t.x + e.x) / 2;
        else
            b.x = nSide == FOP_ESC_LEFT ? e.x - param.m_nBendLength : e.x + param.m_nBendLength;
        break;
    default:
        if (param.m_bBendAtMiddle)
            b.y = (t.y + e.y) / 2;
        else
            b.y = nSide == FOP_ESC_TOP ? e.y - param.m_nBendLength : e.y + param.m_nBendLength;
        break;
    }
    poly.SetPointAt(1, b);
    poly.SetPointAt(2, e);
}

void CFOCaptionShape::GetTailAndBox(FOPSimplePolygon& tail, FOPRect& rcBox, BOOL bTrack) const
{
    tail = bTrack ? m_TrackTailPoly : m_TailPoly;
    const LPPOINT pts = bTrack ? m_lpTrackPoints : m_lpShapePoints;
    const int n = bTrack ? m_nTrackPointCount : m_nPointCount;
    const CPoint c = pts && n > 1 ? CPoint(pts[1]) : CPoint(0, 0);
    const long w = long(bTrack ? m_dTrackHalfWidth : m_dHalfWidth);
    const long h = long(bTrack ? m_dTrackHalfHeight : m_dHalfHeight);
    rcBox = FOPRect(c.x - w, c.y - h, c.x + w, c.y + h);
    DoCalcType(m_CaptionParam, tail, rcBox);
}

// ---- Life

CFOCaptionShape::CFOCaptionShape()
    : m_dHalfWidth(kHalfWidth), m_dTrackHalfWidth(kHalfWidth), m_dHalfHeight(kHalfHeight),
      m_dTrackHalfHeight(kHalfHeight)
{
    ThreePointsAt(m_TailPoly, FOPPoint(0, 0));
    ThreePointsAt(m_TrackTailPoly, FOPPoint(0, 0));
    SetType(FO_COMP_CAPTION);
    SetPolyObject(TRUE);
    ShowShadowProp(TRUE);
    ShowFontProp(TRUE);
    AllowTextWrap(FALSE);
    SetShowLabelAtFirst(TRUE);
    m_pLineEndObject = nullptr;
    PutPropColorValue(1712, 0x99CC00);
    PutPropBoolValue(1303, TRUE);
    PutPropBoolValue(1503, TRUE);
    ReleaseBrushObject();
}

CFOCaptionShape::CFOCaptionShape(const CFOCaptionShape& source)
    : CFODrawShape(), m_dHalfWidth(kHalfWidth), m_dTrackHalfWidth(kHalfWidth), m_dHalfHeight(kHalfHeight),
      m_dTrackHalfHeight(kHalfHeight)
{
    ThreePointsAt(m_TailPoly, FOPPoint(0, 0));
    ThreePointsAt(m_TrackTailPoly, FOPPoint(0, 0));
    SetPolyObject(TRUE);
    AllowTextWrap(FALSE);
    m_pLineEndObject = nullptr;
    *this = source;
}

CFOCaptionShape::~CFOCaptionShape()
{
    delete m_pLineEndObject;
    m_pLineEndObject = nullptr;
}

CFOCaptionShape& CFOCaptionShape::operator=(const CFOCaptionShape& source)
{
    if (this == &source)
        return *this;
    CFODrawShape::operator=(source);
    delete m_pLineEndObject;
    m_pLineEndObject = nullptr;
    m_dHalfWidth = source.m_dHalfWidth;
    m_dTrackHalfWidth = source.m_dTrackHalfWidth;
    m_dHalfHeight = source.m_dHalfHeight;
    m_dTrackHalfHeight = source.m_dTrackHalfHeight;
    m_TailPoly = source.m_TailPoly;
    m_TrackTailPoly = m_TailPoly;
    BuildLineStartObject(source.GetStartArrowType());
    BuildLineEndObject(source.GetEndArrowType());
    DoEndPropChange();
    return *this;
}

CFODrawShape* CFOCaptionShape::Copy() const
{
    return new CFOCaptionShape(*this);
}

BOOL CFOCaptionShape::Create(const CPoint& ptCenter, const CPoint& ptTail, long nHalfWidth, long nHalfHeight)
{
    AllocMemory(2);
    m_lpShapePoints[0] = ptTail;
    m_lpShapePoints[1] = ptCenter;
    ThreePointsAt(m_TailPoly, FOPPoint(ptTail.x, ptTail.y));
    ThreePointsAt(m_TrackTailPoly, FOPPoint(ptTail.x, ptTail.y));
    m_dHalfWidth = m_dTrackHalfWidth = double(nHalfWidth);
    m_dHalfHeight = m_dTrackHalfHeight = double(nHalfHeight);
    m_ptAnchor = CPoint(ptCenter.x + nHalfWidth, ptCenter.y);
    m_dptAnchor = FOPFloat(m_ptAnchor.x, m_ptAnchor.y);
    m_ptExtAnchor = CPoint(ptCenter.x, ptCenter.y + nHalfHeight);
    m_dptExtAnchor = FOPFloat(m_ptExtAnchor.x, m_ptExtAnchor.y);
    CFODrawShape::Create(FOPRect(GetMaxRect()), CString());
    return TRUE;
}

void CFOCaptionShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(2);
    m_lpShapePoints[0] = CPoint(rcPos.left, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, rcPos.bottom);
    ThreePointsAt(m_TailPoly, FOPPoint(rcPos.left, rcPos.top));
    ThreePointsAt(m_TrackTailPoly, FOPPoint(rcPos.left, rcPos.top));
    m_dHalfWidth = m_dTrackHalfWidth = kHalfWidth;
    m_dHalfHeight = m_dTrackHalfHeight = kHalfHeight;
    m_ptAnchor = CPoint(rcPos.right + 50, rcPos.bottom);
    m_dptAnchor = FOPFloat(m_ptAnchor.x, m_ptAnchor.y);
    m_ptExtAnchor = CPoint(rcPos.right, rcPos.bottom + 25);
    m_dptExtAnchor = FOPFloat(m_ptExtAnchor.x, m_ptExtAnchor.y);
    CFODrawShape::Create(FOPRect(GetMaxRect()), strCaption);
}

void CFOCaptionShape::UpdateSaveData()
{
    m_dHalfWidth = double(std::labs(m_ptAnchor.x - m_ptExtAnchor.x));
    m_dHalfHeight = double(std::labs(m_ptAnchor.y - m_ptExtAnchor.y));
    m_TrackTailPoly = m_TailPoly;
    if (m_nPointCount > 0)
        m_TailPoly.SetPointAt(0, FOPPoint(m_lpShapePoints[0].x, m_lpShapePoints[0].y));
}

// ---- Record and own file

void CFOCaptionShape::Serialize(CArchive& ar)
{
    CFODrawShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dptAnchor.x << m_dptAnchor.y << m_dptExtAnchor.x << m_dptExtAnchor.y;
        ar.WriteObject(m_pLineEndObject);
        ar << float(m_dHalfWidth) << float(m_dHalfHeight);
        m_TailPoly.Serialize(ar);
        return;
    }
    const auto readPoint = [&](FOPFloat& pt) {
        if (GetShapeVersion() < 48) {
            int x = 0, y = 0;
            ar >> x >> y;
            pt = FOPFloat(x, y);
        } else {
            double x = 0.0, y = 0.0;
            ar >> x >> y;
            pt = FOPFloat(x, y);
        }
    };
    readPoint(m_dptAnchor);
    readPoint(m_dptExtAnchor);
    CFOBaseEndObject* pEnd = static_cast<CFOBaseEndObject*>(
        ReadOwnedArchiveObject(ar, RUNTIME_CLASS(CFOBaseEndObject)));
    if (pEnd != m_pLineEndObject) {
        delete m_pLineEndObject;
        m_pLineEndObject = pEnd;
    }
    float fWidth = 0.0f, fHeight = 0.0f;
    ar >> fWidth >> fHeight;
    m_dHalfWidth = m_dTrackHalfWidth = double(fWidth);
    m_dHalfHeight = m_dTrackHalfHeight = double(fHeight);
    m_TailPoly.Serialize(ar);
    // The tail is three points whatever the input held.
    if (m_TailPoly.GetPointCount() != 3)
        ThreePointsAt(m_TailPoly, m_TailPoly.GetPointCount() > 0 ? m_TailPoly[0] : FOPPoint(0, 0));
    m_TrackTailPoly = m_TailPoly;
    const CFOMatrix& m = *GetValidateMatrix();
    m_ptAnchor = ToCanvas(m, m_dptAnchor);
    m_ptExtAnchor = ToCanvas(m, m_dptExtAnchor);
    if (m_nPointCount > 0)
        m_TailPoly.SetPointAt(0, FOPPoint(m_lpShapePoints[0].x, m_lpShapePoints[0].y));
}

CFile* CFOCaptionShape::GetFile(LPCSTR lpszPathName, UINT nOpenFlags, CFileException* pError)
{
    return FOIUnknown::GetFile(lpszPathName, nOpenFlags, pError);
}

BOOL CFOCaptionShape::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL CFOCaptionShape::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}

// ---- Arrow

CFOBaseEndObject* CFOCaptionShape::GetLineEndObject() const
{
    return m_pLineEndObject;
}

void CFOCaptionShape::SetLineEndObject(CFOBaseEndObject* pObj)
{
    if (m_pLineEndObject != pObj)
        delete m_pLineEndObject;
    m_pLineEndObject = pObj;
    if (!pObj)
        SetEndArrowType2(0);
}

void CFOCaptionShape::RemoveLineEndObject()
{
    if (!m_pLineEndObject)
        return;
    delete m_pLineEndObject;
    m_pLineEndObject = nullptr;
    SetEndArrowType2(0);
}

void CFOCaptionShape::BuildLineEndObject(const int& nType)
{
    const int n = nType;
    RemoveLineEndObject();
    PutPropIntValue(1401, n);
    if (n >= 1 && n <= 39)
        SetLineEndObject(FOCreateEndObject(n));
}

void CFOCaptionShape::DoEndPropChange()
{
    CFODrawShape::DoEndPropChange();
    if (GetPenStyle() == 0)
        SetNullPen(GetLineWidth() == 0);
    BuildLineEndObject(GetEndArrowType());
    FOSizeLineEnd(m_pLineEndObject, GetEndArrowWidth(), GetEndArrowLength(), *this);
}

// ---- Geometry

FOPRect CFOCaptionShape::GetBoundRect() const
{
    return CFODrawShape::GetBoundRect();
}

void CFOCaptionShape::GeometryUpdated(CFOArea* pArea)
{
    if (!pArea || !m_lpShapePoints || m_nPointCount < 2)
        return;
    FOPSimplePolygon tail;
    FOPRect box;
    GetTailAndBox(tail, box, FALSE);
    POINT line[3] = {tail[0], tail[1], tail[2]};
    pArea->BuildArea(line, 3, CFOArea::OpenLines);
    POINT corners[4] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    CFOArea boxArea;
    boxArea.BuildPolygonArea(corners, 4);
    pArea->CombineArea(boxArea);
    if (m_pLineEndObject) {
        m_pLineEndObject->SetLineEndPoints(CPoint(line[0]), CPoint(line[1]));
        CFOArea mark;
        m_pLineEndObject->BuildArea(&mark);
        pArea->CombineArea(mark);
    }
    FOPRect rc = pArea->GetBoundingRect();
    rc.right += 1;
    rc.bottom += 1;
    m_rcPosition = rc;
    m_bRectsDirty = TRUE;
}

void CFOCaptionShape::ValidatePoints()
{
    CFODrawShape::ValidatePoints();
    if (m_nPointCount > 0)
        m_TailPoly.SetPointAt(0, FOPPoint(m_lpShapePoints[0].x, m_lpShapePoints[0].y));
}

void CFOCaptionShape::FollowTransform(double dHalfWidth, double dHalfHeight)
{
    m_dHalfWidth = m_dTrackHalfWidth = dHalfWidth;
    m_dHalfHeight = m_dTrackHalfHeight = dHalfHeight;
    if (!m_lpShapePoints || m_nPointCount < 2)
        return;
    m_TailPoly.SetPointAt(0, FOPPoint(m_lpShapePoints[0].x, m_lpShapePoints[0].y));
    FOPSimplePolygon tail;
    FOPRect box;
    GetTailAndBox(tail, box, FALSE);
    const CPoint c = m_lpShapePoints[1];
    const CFOMatrix& m = *GetValidateMatrix();
    m_ptAnchor = CPoint(box.right, c.y);
    m_ptExtAnchor = CPoint(c.x, box.bottom);
    m_dptAnchor = FOPFloat(ToLocal(m, m_ptAnchor));
    m_dptExtAnchor = FOPFloat(ToLocal(m, m_ptExtAnchor));
}

void CFOCaptionShape::ScaleShape(CSize& size, FO_CONTROL_HANDLE nHandle)
{
    const double w = m_dHalfWidth, h = m_dHalfHeight;
    CFODrawShape::ScaleShape(size, nHandle);
    FollowTransform(w, h);
}

void CFOCaptionShape::ScaleShape(double sx, double sy, double rx, double ry)
{
    const double w = m_dHalfWidth, h = m_dHalfHeight;
    CFODrawShape::ScaleShape(sx, sy, rx, ry);
    FollowTransform(w, h);
}

void CFOCaptionShape::RotateShape(int nAngle, double cx, double cy)
{
    const double w = m_dHalfWidth, h = m_dHalfHeight;
    CFODrawShape::RotateShape(nAngle, cx, cy);
    FollowTransform(w, h);
}

void CFOCaptionShape::Mirror(const CPoint& pt1, const CPoint& pt2)
{
    const double w = m_dHalfWidth, h = m_dHalfHeight;
    CFODrawShape::Mirror(pt1, pt2);
    FollowTransform(w, h);
}

void CFOCaptionShape::DoResizeAndMove(const FOPPoint& ptRef, double dXScale, double dYScale, const FOPPoint& ptMove)
{
    if (ReadBool(1314, FALSE))
        dXScale = 1.0;
    if (ReadBool(1315, FALSE))
        dYScale = 1.0;
    const double w = m_dHalfWidth, h = m_dHalfHeight;
    CFODrawShape::DoResizeAndMove(ptRef, dXScale, dYScale, ptMove);
    FollowTransform(w, h);
}

void CFOCaptionShape::OffsetAllPoints(int dx, int dy)
{
    CFODrawShape::OffsetAllPoints(dx, dy);
    if (m_nPointCount > 0)
        m_TailPoly.SetPointAt(0, FOPPoint(m_lpShapePoints[0].x, m_lpShapePoints[0].y));
}

void CFOCaptionShape::OffsetAllPoints(const CPoint& ptOffset)
{
    CFODrawShape::OffsetAllPoints(ptOffset);
    if (m_nPointCount > 0)
        m_TailPoly.SetPointAt(0, FOPPoint(m_lpShapePoints[0].x, m_lpShapePoints[0].y));
}

FOPFloat CFOCaptionShape::OffsetExact(const FOPFloat& pt, const CPoint& ptOffset) const
{
    FOPFloat p = pt;
    if (const CFOMatrix* pMatrix = GetMatrixData()) {
        pMatrix->XChangeValue(p);
        p.x += ptOffset.x;
        p.y += ptOffset.y;
        pMatrix->ChangeValueBack(p);
    } else {
        p.x += ptOffset.x;
        p.y += ptOffset.y;
    }
    return p;
}

BOOL CFOCaptionShape::OffsetPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex == 0) {
        CFODrawShape::OffsetPoint(0, ptOffset);
        if (m_nPointCount > 0)
            m_TrackTailPoly.SetPointAt(0, FOPPoint(m_lpShapePoints[0].x, m_lpShapePoints[0].y));
        return TRUE;
    }
    if (nIndex == 1 && m_nPointCount > 1) {
        m_lpShapeFloatPoints[1] = OffsetExact(m_lpShapeFloatPoints[1], ptOffset);
        m_dptAnchor = OffsetExact(m_dptAnchor, ptOffset);
        m_dptExtAnchor = OffsetExact(m_dptExtAnchor, ptOffset);
        LayoutChildren(TRUE);
        return TRUE;
    }
    CFODrawShape::OffsetPoint(nIndex, ptOffset);
    return TRUE;
}

BOOL CFOCaptionShape::SnapToControlHandle(CPoint&, const CPoint&)
{
    return FALSE;
}

BOOL CFOCaptionShape::OffsetAnchorPoint(CPoint ptOffset)
{
    if (m_nPointCount < 2)
        return TRUE;
    const FOPFloat c = m_lpShapeFloatPoints[1];
    FOPFloat a = OffsetExact(m_dptAnchor, ptOffset);
    a.x = std::max(a.x, c.x + kMinHalf);
    a.y = c.y;
    m_dptAnchor = a;
    LayoutChildren(TRUE);
    m_dHalfWidth = m_dTrackHalfWidth = CFODrawHelper::Distance(m_ptAnchor, m_lpShapePoints[1]);
    return TRUE;
}

BOOL CFOCaptionShape::OffsetExtAnchorPoint(CPoint ptOffset)
{
    if (m_nPointCount < 2)
        return TRUE;
    const FOPFloat c = m_lpShapeFloatPoints[1];
    FOPFloat a = OffsetExact(m_dptExtAnchor, ptOffset);
    a.y = std::max(a.y, c.y + kMinHalf);
    a.x = c.x;
    m_dptExtAnchor = a;
    LayoutChildren(TRUE);
    m_dHalfHeight = m_dTrackHalfHeight = CFODrawHelper::Distance(m_ptExtAnchor, m_lpShapePoints[1]);
    return TRUE;
}

BOOL CFOCaptionShape::TrackOffsetAnchorPoint(CPoint ptOffset)
{
    if (m_nPointCount < 2 || m_nTrackPointCount < 2)
        return TRUE;
    m_matTrack = *GetValidateMatrix();
    const FOPFloat c = m_lpShapeFloatPoints[1];
    FOPFloat a = m_dptAnchor;
    m_matTrack.XChangeValue(a);
    a.x += ptOffset.x;
    a.y += ptOffset.y;
    m_matTrack.ChangeValueBack(a);
    a.x = std::max(a.x, c.x + kMinHalf);
    a.y = c.y;
    m_ptTrackAnchor = ToCanvas(m_matTrack, a);
    m_dHalfWidth = m_dTrackHalfWidth = CFODrawHelper::Distance(m_ptTrackAnchor, m_lpTrackPoints[1]);
    return TRUE;
}

BOOL CFOCaptionShape::TrackOffsetExtAnchorPoint(CPoint ptOffset)
{
    if (m_nPointCount < 2 || m_nTrackPointCount < 2)
        return TRUE;
    m_matTrack = *GetValidateMatrix();
    const FOPFloat c = m_lpShapeFloatPoints[1];
    FOPFloat a = m_dptExtAnchor;
    m_matTrack.XChangeValue(a);
    a.x += ptOffset.x;
    a.y += ptOffset.y;
    m_matTrack.ChangeValueBack(a);
    a.y = std::max(a.y, c.y + kMinHalf);
    a.x = c.x;
    m_ptTrackExtAnchor = ToCanvas(m_matTrack, a);
    m_dHalfHeight = m_dTrackHalfHeight = CFODrawHelper::Distance(m_ptTrackExtAnchor, m_lpTrackPoints[1]);
    return TRUE;
}

// ---- Tracking

BOOL CFOCaptionShape::TrackOffsetPoint(int nIndex, CPoint ptOffset)
{
    CFODrawShape::TrackOffsetPoint(nIndex, ptOffset);
    if (nIndex == 0 && m_nTrackPointCount > 0)
        m_TrackTailPoly.SetPointAt(0, FOPPoint(m_lpTrackPoints[0].x, m_lpTrackPoints[0].y));
    return TRUE;
}

void CFOCaptionShape::TrackOffsetAllPoints(CPoint ptOffset, CPoint ptRef)
{
    CFODrawShape::TrackOffsetAllPoints(ptOffset, ptRef);
    if (m_nTrackPointCount > 0)
        m_TrackTailPoly.SetPointAt(0, FOPPoint(m_lpTrackPoints[0].x, m_lpTrackPoints[0].y));
}

void CFOCaptionShape::ScaleTrackShape(double sx, double sy, double rx, double ry)
{
    CFODrawShape::ScaleTrackShape(sx, sy, rx, ry);
    if (m_nTrackPointCount > 0)
        m_TrackTailPoly.SetPointAt(0, FOPPoint(m_lpTrackPoints[0].x, m_lpTrackPoints[0].y));
}

void CFOCaptionShape::RotateTrackShape(int nAngle, double cx, double cy)
{
    CFODrawShape::RotateTrackShape(nAngle, cx, cy);
    if (m_nTrackPointCount > 0)
        m_TrackTailPoly.SetPointAt(0, FOPPoint(m_lpTrackPoints[0].x, m_lpTrackPoints[0].y));
}

void CFOCaptionShape::MirrorTrack(const CPoint& pt1, const CPoint& pt2)
{
    CFODrawShape::MirrorTrack(pt1, pt2);
    if (m_nTrackPointCount > 0)
        m_TrackTailPoly.SetPointAt(0, FOPPoint(m_lpTrackPoints[0].x, m_lpTrackPoints[0].y));
}

void CFOCaptionShape::TrackUpdatePoints()
{
    CFODrawShape::TrackUpdatePoints();
    m_TrackTailPoly = m_TailPoly;
    if (m_nPointCount < 2)
        return;
    m_dHalfWidth = m_dTrackHalfWidth = CFODrawHelper::Distance(m_ptAnchor, m_lpShapePoints[1]);
    m_dHalfHeight = m_dTrackHalfHeight = CFODrawHelper::Distance(m_ptExtAnchor, m_lpShapePoints[1]);
}

// ---- Handles, label and paths

void CFOCaptionShape::GetNormalSpotLocation(CFOPHandleList& list)
{
    for (int i = 0; i < m_nPointCount; i++) {
        CFOPHandle* pHandle = new CFOPHandle(FOPPoint(m_lpShapePoints[i].x, m_lpShapePoints[i].y), FOPHdlKind(9));
        pHandle->SetObj(this);
        pHandle->SetPointNum(i);
        list.AddHandle(pHandle, FALSE);
    }
}

void CFOCaptionShape::GetVisioNormalSpotLocation(CFOPHandleList&)
{
}

void CFOCaptionShape::GetPlusSpotLocation(CFOPHandleList& list)
{
    CFOPHandle* pAnchor = new CFOPHandle(FOPPoint(m_ptAnchor.x, m_ptAnchor.y), FOPHdlKind(14));
    pAnchor->SetObj(this);
    list.AddHandle(pAnchor, FALSE);
    CFOPHandle* pExt = new CFOPHandle(FOPPoint(m_ptExtAnchor.x, m_ptExtAnchor.y), FOPHdlKind(15));
    pExt->SetObj(this);
    list.AddHandle(pExt, FALSE);
    GetUserHandles(list);
}

BOOL CFOCaptionShape::GetRotateSpotLocation(CPoint& pt)
{
    if (m_nPointCount < 2)
        return FALSE;
    const int d = GetSnapLen();
    const CPoint a = m_lpShapePoints[0], b = m_lpShapePoints[1];
    if (CFODrawHelper::Distance(a, b) >= 6.0 * d) {
        pt = CFODrawHelper::CalcPointOnLine(a, b, d);
        return TRUE;
    }
    return CFODrawShape::GetRotateSpotLocation(pt);
}

int CFOCaptionShape::GetRotateAngle() const
{
    if (!GetWithLabelRotating())
        return 0;
    const CFOMatrix& m = *GetValidateMatrix();
    CPoint tl(m_rcSave.left, m_rcSave.top), tr(m_rcSave.right, m_rcSave.top);
    m.ChangeValue(tl);
    m.ChangeValue(tr);
    return int(CFODrawHelper::AngleFromPoint(tl, tr));
}

CRect CFOCaptionShape::CalcLabelPosition(CDC* pDC, int& nAlign) const
{
    return CFODrawShape::CalcLabelPosition(pDC, nAlign);
}

CPoint CFOCaptionShape::GenLabelCenter() const
{
    return m_lpShapePoints && m_nPointCount > 1 ? CPoint(m_lpShapePoints[1]) : CFODrawShape::GenLabelCenter();
}

void CFOCaptionShape::GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const
{
    poly.Clear();
    if (!m_lpShapePoints || m_nPointCount < 2)
        return;
    FOPSimplePolygon tail;
    FOPRect box;
    GetTailAndBox(tail, box, FALSE);
    poly.Insert(FOPSimplePolygon(box, 0, 0), 65535);
    poly.Insert(tail, 65535);
}

CFODrawShape* CFOCaptionShape::DoConvertToPathObj(CDC* pDC, const int& bCurve)
{
    FOPSimpleCompositePolygon poly(16, 16);
    GetPathSimplePolygon(poly);
    return ConvertToPathShape(pDC, poly, TRUE, bCurve);
}

BOOL CFOCaptionShape::IsShapeClosed() const
{
    return FALSE;
}
