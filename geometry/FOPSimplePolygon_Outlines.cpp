#include "geometry/FOPSimplePolygon.h"

#include "geometry/FOPLine.h"
#include "render/CFODrawHelper.h"
#include "geometry/FOPMath.h"

#include <cmath>

namespace
{

// Handle length of a quarter ellipse per unit radius.
constexpr double kEllipse = 0.552284749;

long MinLong(long a, long b)
{
    return a < b ? a : b;
}

// Angles in tenths of a degree brought into 0 .. 3599; a negative angle
// would otherwise never meet the quadrant walk.
int NormTenths(int a)
{
    a %= 3600;
    return a < 0 ? a + 3600 : a;
}

} // namespace

void FOPSimplePolygon::GenBezArc(const FOPPoint& c, long rx, long ry, long hx, long hy, int nStart, int nEnd,
                                 int nQuad, int i)
{
    FOPPoint* p = m_pData->m_pPoints + i;
    p[0] = c;
    p[3] = c;
    if (nQuad == 1 || nQuad == 2) {
        rx = -rx;
        hx = -hx;
    }
    if (nQuad == 0 || nQuad == 1) {
        ry = -ry;
        hy = -hy;
    }
    const bool bEven = nQuad == 0 || nQuad == 2;
    if (bEven) {
        p[0].x += rx;
        p[3].y += ry;
    } else {
        p[0].y += ry;
        p[3].x += rx;
    }
    p[1] = p[0];
    p[2] = p[3];
    if (bEven) {
        p[1].y += hy;
        p[2].x += hx;
    } else {
        p[1].x += hx;
        p[2].y += hy;
    }
    if (nStart > 0)
        SubdivideBezier(i, FALSE, nStart * 0.0011111111111111111);
    if (nEnd < 900)
        SubdivideBezier(i, TRUE, double(nEnd - nStart) / double(900 - nStart));
    m_pData->m_pFlags[i + 1] = FOP_POLY_CONTROL;
    m_pData->m_pFlags[i + 2] = FOP_POLY_CONTROL;
}

int FOPSimplePolygon::CheckAngles(int& nStart, int nEnd, int& nA, int& nB)
{
    if (nStart == 3600)
        nStart = 0;
    if (nEnd == 0)
        nEnd = 3600;
    const int q = (nStart / 900 + 1) * 900;
    nA = nStart - (q - 900);
    nB = (nStart < nEnd && nEnd < q) ? nEnd - (q - 900) : 900;
    const int nOld = nStart;
    nStart = q;
    return nOld < nEnd && nEnd <= q;
}

// ---- Rounded rectangle

FOPSimplePolygon::FOPSimplePolygon(const FOPRect& rc, long nRadX, long nRadY)
    : m_pData(new FOPSimplePolygonData(17, 16))
{
    const long rx = MinLong(nRadX, (rc.GetWidth() - 1) / 2);
    const long ry = MinLong(nRadY, (rc.GetHeight() - 1) / 2);
    FOPPoint* p = m_pData->m_pPoints;
    if (rx == 0 || ry == 0) {
        p[0] = FOPPoint(rc.left, rc.top);
        p[1] = FOPPoint(rc.right, rc.top);
        p[2] = FOPPoint(rc.right, rc.bottom);
        p[3] = FOPPoint(rc.left, rc.bottom);
        p[4] = p[0];
        m_pData->m_nPoints = 5;
        return;
    }
    const long hx = long(-rx * kEllipse);
    const long hy = long(ry * kEllipse);
    const FOPPoint centres[4] = {FOPPoint(rc.left + rx, rc.top + ry), FOPPoint(rc.right - rx, rc.top + ry),
                                 FOPPoint(rc.right - rx, rc.bottom - ry), FOPPoint(rc.left + rx, rc.bottom - ry)};
    for (int q = 0; q < 4; ++q) {
        GenBezArc(centres[q], -rx, ry, hx, hy, 0, 900, q, 4 * q);
        m_pData->m_pFlags[4 * q] = FOP_POLY_SMOOTH;
        m_pData->m_pFlags[4 * q + 3] = FOP_POLY_SMOOTH;
    }
    p[16] = p[0];
    m_pData->m_nPoints = 17;
}

// ---- Ellipse, arc, pie

FOPSimplePolygon::FOPSimplePolygon(const FOPPoint& ptCenter, long nRx, long nRy, int nStart, int nEnd, int bClose)
    : m_pData(new FOPSimplePolygonData(17, 16))
{
    nStart = NormTenths(nStart);
    if (nEnd > 3600 || nEnd < 0)
        nEnd = NormTenths(nEnd);
    const bool bFull = nStart == 0 && nEnd == 3600;
    const long hx = long(nRx * kEllipse);
    const long hy = long(nRy * kEllipse);

    // At most five pieces (an arc that starts and ends inside one quadrant
    // going the long way round), 16 points, and the centre: capacity 17.
    int i = 0;
    for (;;) {
        int q = nStart / 900;
        if (q == 4)
            q = 0;
        int a, b;
        const int bLast = CheckAngles(nStart, nEnd, a, b);
        GenBezArc(ptCenter, nRx, nRy, hx, hy, a, b, q, i);
        i += 3;
        if (bLast)
            break;
        m_pData->m_pFlags[i] = FOP_POLY_SMOOTH;
    }
    if (bFull) {
        m_pData->m_pFlags[0] = FOP_POLY_SMOOTH;
        m_pData->m_pFlags[i] = FOP_POLY_SMOOTH;
    } else if (bClose) {
        m_pData->m_pPoints[++i] = ptCenter;
    }
    m_pData->m_nPoints = i + 1;
}

// ---- Callout box

FOPSimplePolygon::FOPSimplePolygon(const FOPRect& rc, const CPoint& ptTail, long nRadX, long nRadY,
                                   const int& bRound)
    : m_pData(nullptr)
{
    const long w = rc.GetWidth(), h = rc.GetHeight();
    long rx = nRadX < 1 ? 20 : nRadX;
    long ry = nRadY < 1 ? 20 : nRadY;
    rx = MinLong(rx, (w - 1) / 2);
    ry = MinLong(ry, (h - 1) / 2);
    const long tx = ((w - 1) / 2) / 3;
    const long ty = ((h - 1) / 2) / 3;
    const long hx = long(-rx * kEllipse);
    const long hy = long(ry * kEllipse);
    const long mx = (rc.left + rc.right) / 2;
    const long my = (rc.top + rc.bottom) / 2;

    const FOPLine ray(FOPPoint(mx, my), FOPPoint(ptTail));
    FOPLine cut;
    const BOOL bCross = ray.Intersection(rc, cut);
    const FOPPoint X = cut.start;
    m_pData = new FOPSimplePolygonData(bCross ? 20 : 17, 16);

    FOPPoint* p = m_pData->m_pPoints;
    const FOPPoint tail(ptTail);
    int i = 0;
    bool bDone = false;
    auto pointer = [&](const FOPPoint& a, const FOPPoint& b) {
        p[i++] = a;
        p[i++] = tail;
        p[i++] = b;
        bDone = true;
    };
    // Inserts the pointer of side s when X lies on it; ex, ey are the
    // distances of the side's ends from the corners, ox, oy the half width
    // of the pointer's base.
    auto side = [&](int s, long ex, long ey, long ox, long oy) {
        if (!bCross || bDone)
            return;
        switch (s) {
        case 0:
            if (X.y != rc.top)
                return;
            if (rc.left <= X.x && X.x <= mx)
                pointer(FOPPoint(rc.left + ex, rc.top), FOPPoint(mx - ox, rc.top));
            else if (mx < X.x && X.x < rc.right)
                pointer(FOPPoint(mx + ox, rc.top), FOPPoint(rc.right - ex, rc.top));
            break;
        case 1:
            if (X.x != rc.right)
                return;
            if (rc.top <= X.y && X.y <= my)
                pointer(FOPPoint(rc.right, rc.top + ey), FOPPoint(rc.right, my - oy));
            else if (my < X.y && X.y < rc.bottom)
                pointer(FOPPoint(rc.right, my + oy), FOPPoint(rc.right, rc.bottom - ey));
            break;
        case 2:
            if (X.y != rc.bottom)
                return;
            if (mx <= X.x && X.x <= rc.right)
                pointer(FOPPoint(rc.right - ex, rc.bottom), FOPPoint(mx + ox, rc.bottom));
            else if (rc.left < X.x && X.x < mx)
                pointer(FOPPoint(mx - ox, rc.bottom), FOPPoint(rc.left + ex, rc.bottom));
            break;
        default:
            if (X.x != rc.left)
                return;
            if (my <= X.y && X.y <= rc.bottom)
                pointer(FOPPoint(rc.left, rc.bottom - ey), FOPPoint(rc.left, my + oy));
            else if (rc.top < X.y && X.y < my)
                pointer(FOPPoint(rc.left, my - oy), FOPPoint(rc.left, rc.top + ey));
            break;
        }
    };

    if (bRound && rx != 0 && ry != 0) {
        const FOPPoint centres[4] = {FOPPoint(rc.left + rx, rc.top + ry), FOPPoint(rc.right - rx, rc.top + ry),
                                     FOPPoint(rc.right - rx, rc.bottom - ry), FOPPoint(rc.left + rx, rc.bottom - ry)};
        for (int q = 0; q < 4; ++q) {
            GenBezArc(centres[q], -rx, ry, hx, hy, 0, 900, q, i);
            m_pData->m_pFlags[i] = FOP_POLY_SMOOTH;
            m_pData->m_pFlags[i + 3] = FOP_POLY_SMOOTH;
            i += 4;
            side(q, rx, ry, tx, ty);
        }
    } else {
        const long tx8 = (rc.right - rc.left) / 8;
        const long ty8 = (rc.bottom - rc.top) / 8;
        const FOPPoint corners[4] = {FOPPoint(rc.left, rc.top), FOPPoint(rc.right, rc.top),
                                     FOPPoint(rc.right, rc.bottom), FOPPoint(rc.left, rc.bottom)};
        for (int q = 0; q < 4; ++q) {
            p[i++] = corners[q];
            side(q, tx8, ty8, tx8, ty8);
        }
    }
    p[i] = p[0];
    m_pData->m_nPoints = i + 1;
}

// ---- Regular polygon and star

void FOPSimplePolygon::RegularPolygon(FOPRect& rc, int nSides, int bStar, double fRatio, double fStart, double fRound)
{
    const int n = bStar ? 2 * nSides : nSides;
    if (n < 1)
        return;
    const double W = rc.right - rc.left, H = rc.bottom - rc.top;
    const double rx = W / 2, ry = H / 2;
    const double s = 360.0 / n;
    const double sr = s * kDegToRad;
    const double len = std::sqrt(((std::cos(sr) + 1) * ry - H) * ((std::cos(sr) + 1) * ry - H) +
                                 (std::sin(sr) * rx) * (std::sin(sr) * rx));

    auto vertexAt = [&](int i, double aDeg, double& vx, double& vy) {
        const bool bInner = bStar && (i % 2) == 1;
        const double rxv = bInner ? rx * fRatio : rx;
        const double ryv = bInner ? ry * fRatio : ry;
        const double a = aDeg * kDegToRad;
        vx = rxv * std::sin(a) + rx + rc.left;
        vy = ryv * std::cos(a) + ry + rc.top;
    };
    auto round = [](double x, double y) {
        return FOPPoint(CFODrawHelper::RoundValue(x), CFODrawHelper::RoundValue(y));
    };
    const double off = len * fRound;
    // The cubic into an outer vertex leaves the previous point along b.
    auto outerTo = [&](double aDeg, double vx, double vy) {
        const double b = (aDeg - s + 90) * kDegToRad;
        const FOPPoint c = m_ptCurrent;
        const FOPPoint v = round(vx, vy);
        BezierTo(round(c.x + off * std::sin(b), c.y + off * std::cos(b)), v, v);
    };

    double vx, vy;
    vertexAt(0, fStart + 180, vx, vy);
    MoveFirstTo(round(vx, vy));
    for (int i = 1; i < n; ++i) {
        const double a = i * s + fStart + 180;
        vertexAt(i, a, vx, vy);
        if (!bStar || fRound == 0.0) {
            LineTo(round(vx, vy));
        } else if (i % 2 == 0) {
            outerTo(a, vx, vy);
        } else {
            const double b = (a + 90) * kDegToRad;
            const FOPPoint c = m_ptCurrent;
            BezierTo(c, round(vx - off * std::sin(b), vy - off * std::cos(b)), round(vx, vy));
        }
    }
    if (bStar && fRound != 0.0) {
        vertexAt(0, fStart + 180, vx, vy);
        outerTo(fStart + 540, vx, vy);
    }
    Close();
}

// ---- Ring sector

void FOPSimplePolygon::ConvertArc2(const FOPFloat& ptCenter, long nRx, long nRy, int nWidth, int nStart, int nEnd)
{
    const FOPPoint c(ptCenter);
    const FOPSimplePolygon outer(c, nRx, nRy, nStart, nEnd, FALSE);
    const FOPSimplePolygon inner(c, nRx + nWidth, nRy - nWidth, nStart, nEnd, FALSE);
    const int n1 = outer.GetPointCount(), n2 = inner.GetPointCount();

    FOPSimplePolygonData* pNew = new FOPSimplePolygonData(33, 16);
    for (int k = 0; k < n1; ++k) {
        pNew->m_pPoints[k] = outer[k];
        pNew->m_pFlags[k] = outer.flagAt(k);
    }
    for (int k = 0; k < n2; ++k) {
        pNew->m_pPoints[n1 + k] = inner[n2 - 1 - k];
        pNew->m_pFlags[n1 + k] = inner.flagAt(n2 - 1 - k);
    }
    pNew->m_nPoints = n1 + n2;
    ReleaseData();
    m_pData = pNew;
}
