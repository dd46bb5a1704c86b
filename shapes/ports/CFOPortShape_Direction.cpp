// On which side of its parent a port sits, the directions, angles and
// vectors the link routers take from that, and link-end geometry.
//
// Side codes: the classification answers 0 centre, 1 left, 2 top, 3 right,
// 4 bottom; GetDirMode maps them to 5, 1, 2, 3, 4 and GetNewDirection to
// 5, 4, 1, 2, 3.
#include "shapes/ports/CFOPortShape.h"

#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/links/CFOLinkShape.h"

#include <cmath>

namespace {

enum { kCentre = 0, kLeft = 1, kTop = 2, kRight = 3, kBottom = 4 };

} // namespace

int CFOPortShape::ClassifySide(const CPoint& pt)
{
    CFODrawShape* pParent = GetParentComp();
    if (!pParent)
        return -1;
    switch (GetCenterAtSide()) {
    case PortLeft:
        return kLeft;
    case PortTop:
        return kTop;
    case PortRight:
        return kRight;
    case PortBottom:
        return kBottom;
    default:
        break;
    }
    const double xs = m_dXScale, ys = m_dYScale;
    if (xs == 0.0 && ys > 0.1 && ys < 0.9)
        return kLeft;
    if (xs == 1.0 && ys > 0.1 && ys < 0.9)
        return kRight;
    if (ys == 0.0 && xs > 0.1 && xs < 0.9)
        return kTop;
    if (ys == 1.0 && xs > 0.1 && xs < 0.9)
        return kBottom;

    pParent->ValidatePoints();
    const FOPRect r = pParent->GetLinkDrawRect();
    const int W = int(r.right - r.left), H = int(r.bottom - r.top);
    const double dl = std::fabs(double(r.left - pt.x)), dt = std::fabs(double(r.top - pt.y));
    const double dr = std::fabs(double(r.right - pt.x)), db = std::fabs(double(r.bottom - pt.y));
    int m = int(dt);
    if (dl < m)
        m = int(dl);
    if (dr < m)
        m = int(dr);
    if (db < m)
        m = int(db);
    if (std::fabs(dr - dl) < 4 && std::fabs(db - dt) < 4)
        return kCentre;
    const double md = m;
    if (md == dt) {
        if (std::fabs(md - dl) < 3)
            return W < H ? kTop : kLeft;
        if (std::fabs(md - dr) < 3)
            return W >= H ? kRight : kTop;
    } else if (md == db) {
        if (std::fabs(md - dl) < 3)
            return W >= H ? kLeft : kBottom;
        if (std::fabs(md - dr) < 3)
            return W < H ? kBottom : kRight;
    } else if (md == dl) {
        if (std::fabs(md - dt) < 3)
            return W < H ? kTop : kLeft;
        if (std::fabs(md - db) < 3)
            return W >= H ? kLeft : kBottom;
    } else {
        if (std::fabs(md - dt) < 3)
            return W >= H ? kRight : kTop;
        if (std::fabs(md - db) < 3)
            return W < H ? kBottom : kRight;
    }
    auto min3 = [](double a, double b, double c) { return std::min(a, std::min(b, c)); };
    if (dt <= min3(dl, dr, db))
        return kTop;
    if (db <= min3(dt, dl, dr))
        return kBottom;
    if (dl <= min3(dt, dr, db))
        return kLeft;
    return kRight;
}

int CFOPortShape::GetDirMode(const CPoint& pt)
{
    static const int kModes[] = {5, 1, 2, 3, 4};
    const int s = ClassifySide(pt);
    return s < 0 ? 4 : kModes[s];
}

BYTE CFOPortShape::GetNewDirection(const CPoint& pt)
{
    static const BYTE kDirs[] = {5, 4, 1, 2, 3};
    const int s = ClassifySide(pt);
    return s < 0 ? 5 : kDirs[s];
}

BYTE CFOPortShape::GetDirection(BYTE nLinkDir)
{
    CFODrawShape* pParent = GetParentComp();
    if (!pParent)
        return 16;
    const FOPRect s = pParent->GetSnapRect();
    const BOOL bHigh = s.bottom - s.top > 0, bWide = s.right - s.left > 0;
    int nBit;
    switch (nLinkDir) {
    case 1:
        nBit = bHigh ? 1 : 4;
        break;
    case 2:
        nBit = bWide ? 2 : 8;
        break;
    case 3:
        nBit = bHigh ? 4 : 1;
        break;
    case 4:
        nBit = bWide ? 8 : 2;
        break;
    default:
        nBit = 16;
        break;
    }
    const int k = ((GetRotateAngle() % 360) + 45) / 90;
    for (int i = 0; i < k; i++) {
        nBit *= 2;
        if (nBit > 8)
            nBit = 1;
    }
    return BYTE(nBit);
}

double CFOPortShape::GetToBoundDistance(const int& nBit)
{
    CFODrawShape* pParent = GetParentComp();
    if (!pParent)
        return 0.0;
    const FOPRect r = pParent->GetLinkDrawRect();
    const CPoint p = GetLinkPoint();
    switch (nBit) {
    case 1:
        return double(p.y - r.top);
    case 2:
        return double(r.right - p.x);
    case 4:
        return double(r.bottom - p.y);
    case 8:
        return double(p.x - r.left);
    default:
        return 0.0;
    }
}

namespace {

float ModeAngle(int nMode)
{
    switch (nMode) {
    case 2:
        return 270.0f;
    case 4:
        return 90.0f;
    case 1:
        return 180.0f;
    default:
        return 0.0f;
    }
}

} // namespace

float CFOPortShape::GetFromLinkDir(CFOLinkShape* pLink)
{
    if (!pLink || !pLink->GetToPort() || !pLink->GetToPort()->GetParentComp())
        return 0.0f;
    return ModeAngle(GetDirMode(GetLinkPoint()));
}

float CFOPortShape::GetToLinkDir(CFOLinkShape* pLink)
{
    if (!pLink || !pLink->GetFromPort() || !pLink->GetFromPort()->GetParentComp())
        return 0.0f;
    return ModeAngle(GetDirMode(GetLinkPoint()));
}

int CFOPortShape::ToSpot()
{
    switch (GetDirMode(GetLinkPoint())) {
    case 1:
        return 256;
    case 2:
        return 32;
    case 3:
        return 64;
    case 4:
        return 128;
    default:
        return 0;
    }
}

int CFOPortShape::GetLinkDir(const int& nSide) const
{
    switch (nSide) {
    case PortTop:
        return 90;
    case PortRight:
        return 0;
    case PortBottom:
        return 270;
    case PortLeft:
        return 180;
    default:
        return -1;
    }
}

BOOL CFOPortShape::IsCenterPort()
{
    if (gfxData.m_bPortOption1)
        return FALSE;
    if (CFODrawShape* pParent = GetParentComp()) {
        const FOPPoint c = pParent->GetLinkDrawRect().Center();
        const CPoint p = GetPortCenter();
        if (std::abs(c.x - p.x) < 3 && std::abs(c.y - p.y) < 3)
            return TRUE;
    }
    return m_dXScale >= 0.49 && m_dXScale <= 0.51 && m_dYScale >= 0.49 && m_dYScale <= 0.51;
}

CSize CFOPortShape::DoGenDirs(CFOLinkShape*, const CPoint&, const CRect&, CFOPortShape*)
{
    switch (GetCenterAtSide()) {
    case PortTop:
        return CSize(0, -1);
    case PortRight:
        return CSize(1, 0);
    case PortBottom:
        return CSize(0, 1);
    case PortLeft:
        return CSize(-1, 0);
    default:
        break;
    }
    if (!GetParentComp())
        return CSize(-1, 0);
    ValidatePoints();
    switch (GetDirMode(GetLinkPoint())) {
    case 1:
        return CSize(-1, 0);
    case 2:
        return CSize(0, -1);
    case 3:
        return CSize(1, 0);
    case 4:
        return CSize(0, 1);
    default:
        return CSize(-8, -8);
    }
}

CSize CFOPortShape::DoGenTrackDirs(CFOLinkShape* pLink, const CPoint& pt, const CRect& rc, CFOPortShape* pOther)
{
    return CFOPortShape::DoGenDirs(pLink, pt, rc, pOther);
}

int CFOPortShape::GetCorrectLength(double& dRatio, const int& bVertSide, const int& bHorzSide)
{
    const double base = gfxData.m_nLinkOutSideSize;
    CFODrawShape* pParent = GetParentComp();
    if (!pParent) {
        dRatio = 1.0;
        return int(base);
    }
    const FOPRect r = pParent->GetLinkDrawRect();
    double k = 1.0;
    if (CFODataModel* pModel = pParent->GetModel()) {
        const FOPRect page = pModel->GetPagePosition();
        // A page without height leaves the factor at 1.
        if (page.bottom - page.top != 0)
            k = 1.0 + double(r.Center().y) / double(page.bottom - page.top);
    }
    auto clamp = [](double v) { return v <= 0.05 ? 0.05 : (v >= 0.95 ? 0.95 : v); };
    auto round = [](double v) { return CFODrawHelper::RoundValue(v); };
    // A side without extent counts as fully across it.
    auto share = [](double d, long extent) { return extent != 0 ? std::max(d, 10.0) / double(extent) : 1.0; };
    const CPoint p = GetLinkPoint();
    switch (GetDirMode(p)) {
    case 2: {
        const double rr = share(std::fabs(double(p.x - r.left)), r.right - r.left);
        if (bHorzSide) {
            dRatio = rr;
            return round(rr * base + 0.5);
        }
        dRatio = clamp(1 - rr);
        return round((1 - rr) * base + 0.5);
    }
    case 4: {
        const double rr = share(std::fabs(double(p.x - r.left)), r.right - r.left);
        if (bHorzSide) {
            dRatio = 1 - rr;
            return round((1 - rr) * base + 0.5);
        }
        dRatio = clamp(rr);
        return round(rr * base + 0.5);
    }
    case 1: {
        const double rr = share(std::fabs(double(p.y - r.top)), r.bottom - r.top);
        if (bVertSide) {
            dRatio = 1 - rr;
            return round((1 - rr) * k * base + 0.5);
        }
        dRatio = clamp(rr * k);
        return round(rr * k * base + 0.5);
    }
    case 3: {
        const double rr = share(std::fabs(double(p.y - r.top)), r.bottom - r.top);
        if (bVertSide) {
            dRatio = (1 - rr) * k;
            return round(rr * k * base + 0.5);
        }
        dRatio = clamp(rr * k);
        return round((1 - rr) * k * base + 0.5);
    }
    default:
        dRatio = 1.0;
        return int(base);
    }
}

CPoint CFOPortShape::GetLinkPointFromPoint(const CPoint& pt)
{
    CFODrawShape* pShape = GetParentComp() ? GetParentComp() : this;
    const FOPPoint c = pShape->GetSnapRect().Center();
    CFOArea* pArea = pShape->GetShapeArea();
    if (!pArea)
        return CPoint(c.x, c.y);
    POINT a = {c.x, c.y}, b = {pt.x, pt.y};
    const FOPPoint p = pArea->GetNearestPoint(&a, &b, 4);
    return CPoint(p.x, p.y);
}

CPoint& CFOPortShape::GetOrthoToPoint(CPoint& pt)
{
    const FOPPoint c = GetCenterPoint();
    if (std::abs(pt.x - c.x) >= std::abs(pt.y - c.y)) {
        pt.y = c.y;
        pt.x = pt.x < c.x ? -9999999 : 9999999;
    } else {
        pt.x = c.x;
        pt.y = pt.y < c.y ? -9999999 : 9999999;
    }
    return pt;
}

namespace {

template <class GetPt>
CPoint NearestOnSegments(const CPoint& p, int n, GetPt getPt, int& nIndex, float& fPercent)
{
    const int last = n - 2;
    if (n < 4)
        return p;
    float fBest = 1.0e21f;
    CPoint best = p;
    for (int i = 1; i <= last - 1; i++) {
        const CPoint a = getPt(i), b = getPt(i + 1);
        CPoint q;
        CFODrawHelper::GetNearestPointOnLine(a, b, p, q);
        const int dx = q.x - p.x, dy = q.y - p.y;
        const float d = float(dx * dx + dy * dy);
        if (d < fBest) {
            fBest = d;
            best = q;
            nIndex = i;
            const double L = std::hypot(double(b.x - a.x), double(b.y - a.y));
            fPercent = L == 0 ? 0.0f : float(std::hypot(double(q.x - a.x), double(q.y - a.y)) * 100.0 / L);
        }
    }
    return best;
}

} // namespace

CPoint CFOPortShape::NearestPoint(const CPoint& pt, CFOLinkShape* pLink, int& nIndex, float& fPercent)
{
    if (!pLink)
        return pt;
    return NearestOnSegments(
        pt, pLink->GetSpotCount(), [pLink](int i) { return pLink->GetPointAt(i); }, nIndex, fPercent);
}

CPoint CFOPortShape::NearestPointTrack(const CPoint& pt, CFOLinkShape* pLink, int& nIndex, float& fPercent)
{
    if (!pLink)
        return pt;
    return NearestOnSegments(
        pt, pLink->GetTrackPointCount(), [pLink](int i) { return pLink->TrackGetPointAt(i); }, nIndex, fPercent);
}
