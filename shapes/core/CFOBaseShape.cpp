#include "shapes/core/CFOBaseShape.h"

#include "model/CFOScaleUint.h"
#include "render/CFODrawHelper.h"

IMPLEMENT_SERIAL(CFOBaseShape, FOIUnknown, VERSIONABLE_SCHEMA | 1)

namespace {
const FOPRect kZeroRect(0, 0, 0, 0);
}

void CFOBaseShape::InitFlags()
{
    m_bNeedCreate = TRUE;
    m_bLabelDirty = FALSE;
    m_bRectsDirty = FALSE;
    m_bExtRectDirty = FALSE;
    m_bCompUpdated = TRUE;
    m_ptRotateSpot = FOPPoint(0, 0);
    m_nRotateSpotScale = -1;
    m_bRotateSpotDirty = FALSE;
    m_bRotateSpotValid = FALSE;
    m_rcStandard = kZeroRect;
    m_rcSimpleDraw = kZeroRect;
    m_rcExtBound = kZeroRect;
    m_rcSnap = kZeroRect;
}

CFOBaseShape::CFOBaseShape()
{
    InitFlags();
    m_rcPosition = FOPRect(0, 0, 10, 10);
    m_rcSnap = m_rcPosition;
}

CFOBaseShape::CFOBaseShape(int x, int y)
{
    InitFlags();
    m_rcPosition = FOPRect(x, y, x, y);
}

CFOBaseShape::CFOBaseShape(int x, int y, int cx, int cy)
{
    InitFlags();
    m_rcPosition = FOPRect(x, y, x + cx, y + cy);
}

CFOBaseShape::CFOBaseShape(const FOPRect& rcPos)
{
    InitFlags();
    m_rcPosition = rcPos;
}

CFOBaseShape::~CFOBaseShape() {}

void CFOBaseShape::Serialize(CArchive& ar)
{
    FOIUnknown::Serialize(ar);
}

void CFOBaseShape::Create(const FOPRect& rcPos, const CString&)
{
    m_rcPosition = rcPos;
    m_rcSnap = m_rcPosition;
    m_rcExtBound = kZeroRect;
    m_bNeedCreate = TRUE;
}

FOPRect CFOBaseShape::GetBoundRect() const
{
    return m_rcPosition;
}

FOPRect CFOBaseShape::GetDrawRect() const
{
    CRect rc(m_rcSnap);
    rc.NormalizeRect();
    if (rc.Width() == 0)
        rc.right = rc.left + 1;
    if (rc.Height() == 0)
        rc.bottom = rc.top + 1;
    return FOPRect(rc);
}

void CFOBaseShape::CalcExtendBoundRect(FOPRect&) const {}

CSize CFOBaseShape::GetSize() const
{
    return CSize(m_rcPosition.right - m_rcPosition.left, m_rcPosition.bottom - m_rcPosition.top);
}

double CFOBaseShape::GetWidthByMM() const
{
    return CFOScaleUint::ConvertLogPointTo(CFOScaleUint::Millimetre, GetSize().cx, FALSE);
}

double CFOBaseShape::GetHeightByMM() const
{
    return CFOScaleUint::ConvertLogPointTo(CFOScaleUint::Millimetre, GetSize().cy, TRUE);
}

double CFOBaseShape::GetPrevWidthByMM() const
{
    return CFOScaleUint::ConvertLogPointTo(CFOScaleUint::Millimetre, m_rcPrev.right - m_rcPrev.left, FALSE);
}

double CFOBaseShape::GetPrevHeightByMM() const
{
    return CFOScaleUint::ConvertLogPointTo(CFOScaleUint::Millimetre, m_rcPrev.bottom - m_rcPrev.top, TRUE);
}

FOPRect CFOBaseShape::GetPortsMaxBoundRect() const
{
    return kZeroRect;
}

void CFOBaseShape::ResetRotateCenter() {}

void CFOBaseShape::SetPrevRect(const FOPRect& rcPrev)
{
    m_rcPrev = rcPrev;
}

FOPRect CFOBaseShape::GetSnapRect() const
{
    return m_rcSnap;
}

FOPRect CFOBaseShape::GetVisibleSnapRect() const
{
    return m_rcSnap;
}

void CFOBaseShape::SizeShape(const FOPRect& rcNew, double, double)
{
    m_rcPosition = rcNew;
    UpdateComp();
}

void CFOBaseShape::GeometryUpdated(CFOArea* pArea)
{
    if (pArea)
        pArea->Clear();
}

void CFOBaseShape::UpdateComp()
{
    m_areaShape.Clear();
    GeometryUpdated(&m_areaShape);
    CRect rc(m_areaShape.GetBoundingRect());
    rc.NormalizeRect();
    // A straight outline still snaps to a rectangle one unit thick.
    if (rc.bottom == rc.top)
        rc.bottom++;
    if (rc.right == rc.left)
        rc.right++;
    m_rcSnap = FOPRect(rc);
    SetLabelDirty(TRUE);
    ExtUpdateComp();
}

void CFOBaseShape::ExtGeometryUpdated(CFOArea* pArea)
{
    if (pArea)
        pArea->Clear();
}

void CFOBaseShape::UpdateLabelComp()
{
    m_areaLabel.Clear();
    GeometryLabel(&m_areaLabel);
}

void CFOBaseShape::GeometryLabel(CFOArea* pArea)
{
    if (pArea)
        pArea->Clear();
}

void CFOBaseShape::ExtUpdateComp()
{
    m_areaLabel.Clear();
    m_rcExtBound = kZeroRect;
    GeometryLabel(&m_areaLabel);
    m_areaExt.Clear();
    ExtGeometryUpdated(&m_areaExt);
    const CRect rcExt(m_areaExt.GetBoundingRect());
    const CRect rcLabel(m_areaLabel.GetBoundingRect());
    m_rcExtBound = FOPRect(CFODrawHelper::GetMaxRectExt(rcExt, rcLabel));
}

void CFOBaseShape::BuildUniquePortName() {}

void CFOBaseShape::SetRectsDirty()
{
    m_bRectsDirty = TRUE;
}

BOOL CFOBaseShape::UpdateObserver(CObject*, LONG, CObject*)
{
    return 0;
}

FOPPoint CFOBaseShape::GetCenterPoint() const
{
    const FOPRect rc = GetSnapRect();
    return FOPPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

void CFOBaseShape::SetLabelDirty(int bDirty)
{
    m_bLabelDirty = bDirty;
    m_bRotateSpotDirty = TRUE;
}

CFOArea* CFOBaseShape::GetShapeArea()
{
    if (!m_areaShape.IsValid())
        UpdateComp();
    return &m_areaShape;
}

BOOL CFOBaseShape::ContainsRect(const FOPRect& o, const FOPRect& i)
{
    if (o.right - o.left < 0 || o.bottom - o.top < 0)
        return FALSE;
    return o.left <= i.left && i.right <= o.right && o.top <= i.top && i.bottom <= o.bottom;
}

BOOL CFOBaseShape::ContainedByRectangle(const FOPRect& rc) const
{
    return ContainsRect(rc, GetSnapRect());
}

int CFOBaseShape::GetWidth() const
{
    return abs(int(m_rcPosition.right - m_rcPosition.left));
}

int CFOBaseShape::GetHeight() const
{
    return abs(int(m_rcPosition.bottom - m_rcPosition.top));
}

FOPPoint CFOBaseShape::GetTopLeft() const
{
    return FOPPoint(m_rcPosition.left, m_rcPosition.top);
}

FOPPoint CFOBaseShape::GetTopRight() const
{
    return FOPPoint(m_rcPosition.left + GetSize().cx, m_rcPosition.top);
}

FOPPoint CFOBaseShape::GetBottomLeft() const
{
    return FOPPoint(m_rcPosition.left, m_rcPosition.top + GetSize().cy);
}

FOPPoint CFOBaseShape::GetBottomRight() const
{
    const CSize s = GetSize();
    return FOPPoint(m_rcPosition.left + s.cx, m_rcPosition.top + s.cy);
}

void CFOBaseShape::NormalizeBounds()
{
    CRect rc(m_rcPosition);
    rc.NormalizeRect();
    m_rcPosition = FOPRect(rc);
}
