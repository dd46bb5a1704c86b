#include "geometry/FOPSimplePolygon.h"

#include "geometry/FOPPolygon.h"
#include "render/CFOPVisualProxy.h"

#include <cmath>
#include <cstdlib>

namespace
{

// PolyDraw and GetPath point types.
constexpr BYTE kGdiClose = 0x01;    // PT_CLOSEFIGURE
constexpr BYTE kGdiLineTo = 0x02;   // PT_LINETO
constexpr BYTE kGdiBezierTo = 0x04; // PT_BEZIERTO
constexpr BYTE kGdiMoveTo = 0x06;   // PT_MOVETO

// Flattened samples of one cubic.
int CubicSteps(const FOPPoint* p, CDC* pDC, int nTol)
{
    if (!pDC && nTol == 0)
        return 10;
    long d = std::labs(p[2].x - p[1].x);
    const long cand[] = {std::labs(p[2].y - p[1].y), 2 * std::labs(p[1].x - p[0].x), 2 * std::labs(p[1].y - p[0].y),
                         2 * std::labs(p[3].x - p[2].x), 2 * std::labs(p[3].y - p[2].y)};
    for (long c : cand)
        if (c > d)
            d = c;
    int k = int(nTol != 0 ? d / nTol + 4 : d / 25 + 4);
    if (k >= 1024)
        k = 1024;
    // A negative tolerance must not give a step count below one.
    return k < 1 ? 1 : k;
}

// Writes k + 1 samples of the cubic p[0..3] from out[o].
void SampleCubic(const FOPPoint* p, int k, FOPPoint* out, int o)
{
    if (o > FOP_SIMPLEPOLY_MAX)
        return;
    out[o] = p[0];
    const double k3 = double(k) * k * k;
    for (int j = 1; j < k; ++j) {
        const double u = k - j;
        const double w0 = u * u * u, w1 = 3.0 * u * u * j, w2 = 3.0 * u * j * j, w3 = double(j) * j * j;
        out[o + j].x = long((w0 * p[0].x + w1 * p[1].x + w2 * p[2].x + w3 * p[3].x) / k3);
        out[o + j].y = long((w0 * p[0].y + w1 * p[1].y + w2 * p[2].y + w3 * p[3].y) / k3);
    }
    out[o + k] = p[3];
}

bool IsCubicAt(const FOPSimplePolygon& poly, int i, int nLast)
{
    return i + 3 <= nLast && poly.GetConstFlagAry()[i + 1] == FOP_POLY_CONTROL;
}

// Path walk shared by the GDI and GDI+ readers: the base types below.
enum PathAction { kActNone, kActMove, kActLine, kActLineClose, kActBezier, kActBezierClose };

template <class MapType>
void WalkPath(FOPSimplePolygon& poly, POINT* pts, unsigned char* types, int n, int bClose, MapType map)
{
    if (!pts || !types || n <= 0)
        return;
    bool bStart = false;
    FOPPoint s;
    for (int k = 0; k < n; ++k) {
        switch (map(types[k])) {
        case kActMove:
            if (bStart && k >= 1)
                poly.LineTo(s);
            poly.MoveFirstTo(pts[k]);
            s = pts[k];
            bStart = true;
            break;
        case kActLine:
        case kActLineClose:
            poly.LineTo(pts[k]);
            if (map(types[k]) == kActLineClose && bStart) {
                poly.LineTo(s);
                bStart = false;
            }
            break;
        case kActBezier:
        case kActBezierClose: {
            // A bezier without its two further points ends the path.
            if (k + 2 >= n)
                return;
            // The platform puts the close mark on the last of the three
            // points; a mark on the first is honoured as well.
            const bool bCloseIt = map(types[k]) == kActBezierClose || map(types[k + 2]) == kActBezierClose;
            poly.BezierTo(FOPPoint(pts[k]), FOPPoint(pts[k + 1]), FOPPoint(pts[k + 2]));
            k += 2;
            if (bCloseIt && bStart) {
                poly.LineTo(s);
                bStart = false;
            }
            break;
        }
        default:
            break;
        }
    }
    if (bStart && n >= 2 && bClose)
        poly.LineTo(s);
}

} // namespace

// ---- Flattening

FOPPolygon FOPCreatePolygon(const FOPSimplePolygon& poly, CDC* pDC, int nTol)
{
    const int n = poly.GetPointCount();
    if (n == 0)
        return FOPPolygon();
    const FOPPoint* p = poly.GetConstPointAry();
    const int nLast = n - 1;

    int nSize = 1;
    for (int i = 0; i < nLast && nSize < FOP_SIMPLEPOLY_MAX;) {
        if (IsCubicAt(poly, i, nLast)) {
            nSize += CubicSteps(p + i, pDC, nTol);
            i += 3;
        } else {
            nSize += 1;
            i += 1;
        }
    }
    if (nSize > FOP_SIMPLEPOLY_MAX)
        nSize = FOP_SIMPLEPOLY_MAX;

    FOPPolygon out(nSize);
    FOPPoint* q = out.DoGetPointAry();
    q[0] = p[0];
    int o = 0;
    for (int i = 0; i < nLast && o < nSize - 1;) {
        if (IsCubicAt(poly, i, nLast)) {
            int k = CubicSteps(p + i, pDC, nTol);
            if (o + k >= nSize)
                k = nSize - o - 1;
            SampleCubic(p + i, k, q, o);
            o += k;
            i += 3;
        } else {
            q[o + 1] = p[i + 1];
            o += 1;
            i += 1;
        }
    }
    return out;
}

int FOPGetIndexPolygon(const FOPSimplePolygon& poly, int& nBase, const int& nIndex)
{
    const int n = poly.GetPointCount();
    if (n < 2) {
        nBase += 1;
        return -1;
    }
    const int nLast = n - 1;
    int c = 1;
    int nResult = -1;
    auto reach = [&](int j, int add) {
        c += add;
        if (nResult < 0 && nBase + c >= nIndex)
            nResult = j;
    };
    for (int i = 0; i < nLast;) {
        if (IsCubicAt(poly, i, nLast)) {
            reach(i + 1, 3);
            reach(i + 2, 3);
            reach(i + 3, 4);
            i += 3;
        } else {
            reach(i + 1, 1);
            i += 1;
        }
    }
    nBase += c;
    return nResult;
}

// ---- GDI paths

int FOPSimplePolygon::GenGDIPts(POINT*& pPts, unsigned char*& pTypes, int& bAllLines)
{
    bAllLines = TRUE;
    const int n = m_pData->m_nPoints;
    const FOPPoint* p = m_pData->m_pPoints;
    const BYTE* f = m_pData->m_pFlags;
    auto isCubic = [&](int i) {
        return f && i + 2 < n && f[i] == FOP_POLY_CONTROL && f[i + 1] == FOP_POLY_CONTROL &&
               f[i + 2] != FOP_POLY_CONTROL;
    };

    // First pass: the length, and whether the closing point is dropped.
    int nLen = n > 0 ? 1 : 0;
    BYTE lastType = kGdiMoveTo;
    for (int i = 1; i < n;) {
        if (isCubic(i)) {
            nLen += 3;
            lastType = kGdiBezierTo;
            i += 3;
        } else {
            nLen += 1;
            lastType = kGdiLineTo;
            i += 1;
        }
    }
    if (nLen > 1 && p[n - 1] == p[0] && (lastType == kGdiLineTo || lastType == (kGdiLineTo | kGdiClose)))
        --nLen;

    pPts = new POINT[nLen];
    pTypes = new unsigned char[nLen];
    if (nLen == 0)
        return 0;
    pPts[0] = p[0];
    pTypes[0] = kGdiMoveTo;
    int o = 1;
    for (int i = 1; i < n && o < nLen;) {
        if (isCubic(i)) {
            for (int k = 0; k < 3; ++k) {
                pPts[o] = p[i + k];
                pTypes[o++] = kGdiBezierTo;
            }
            bAllLines = FALSE;
            i += 3;
        } else {
            pPts[o] = p[i];
            pTypes[o++] = kGdiLineTo;
            i += 1;
        }
    }
    return nLen;
}

void FOPSimplePolygon::ParseGDIPath(POINT* pts, unsigned char* types, int n, const int& bClose)
{
    WalkPath(*this, pts, types, n, bClose, [](unsigned char t) {
        if (t == 7)
            t = 3;
        switch (t) {
        case kGdiMoveTo: return kActMove;
        case kGdiLineTo: return kActLine;
        case kGdiLineTo | kGdiClose: return kActLineClose;
        case kGdiBezierTo: return kActBezier;
        case kGdiBezierTo | kGdiClose: return kActBezierClose;
        default: return kActNone;
        }
    });
}

void FOPSimplePolygon::ParsePath(POINT* pts, unsigned char* types, int n, const int& bClose)
{
    // GDI+ types: 0 start, 1 line, 3 bezier; 0x20 marker, 0x80 close.
    WalkPath(*this, pts, types, n, bClose, [](unsigned char t) {
        if (t == 7)
            t = 3;
        switch (t) {
        case 0: case 32: return kActMove;
        case 1: case 33: return kActLine;
        case 3: case 35: return kActBezier;
        case 129: case 161: return kActLineClose;
        case 131: case 163: return kActBezierClose;
        default: return kActNone;
        }
    });
}

void FOPSimplePolygon::BuildGDIPath(CDC* pDC)
{
    VxDraw()->GDIPath(*this, pDC);
}

// ---- Bezier operations

void FOPSimplePolygon::SubdivideBezier(int nPos, int bCalcFirst, double t)
{
    CorrectRefCount();
    FOPPoint* p = m_pData->m_pPoints + nPos;
    const double u = 1.0 - t;
    const double x0 = p[0].x, y0 = p[0].y, x1 = p[1].x, y1 = p[1].y;
    const double x2 = p[2].x, y2 = p[2].y, x3 = p[3].x, y3 = p[3].y;
    const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
    const long bx = long(b0 * x0 + b1 * x1 + b2 * x2 + b3 * x3);
    const long by = long(b0 * y0 + b1 * y1 + b2 * y2 + b3 * y3);
    if (bCalcFirst) {
        p[3] = FOPPoint(bx, by);
        p[2] = FOPPoint(long(u * u * x0 + 2 * u * t * x1 + t * t * x2), long(u * u * y0 + 2 * u * t * y1 + t * t * y2));
        p[1] = FOPPoint(long(u * x0 + t * x1), long(u * y0 + t * y1));
    } else {
        p[0] = FOPPoint(bx, by);
        p[1] = FOPPoint(long(u * u * x1 + 2 * u * t * x2 + t * t * x3), long(u * u * y1 + 2 * u * t * y2 + t * t * y3));
        p[2] = FOPPoint(long(u * x2 + t * x3), long(u * y2 + t * y3));
    }
}

void FOPSimplePolygon::PointsToBezier(int nFirst)
{
    const int n = m_pData->m_nPoints;
    if (nFirst < 0 || nFirst > n - 4)
        return;
    for (int k = 0; k < 4; ++k)
        if (IsControl(nFirst + k))
            return;
    CorrectRefCount();
    FOPPoint* p = m_pData->m_pPoints + nFirst;

    double d1 = CalcDistance(nFirst, nFirst + 1);
    double d2 = d1 + CalcDistance(nFirst + 1, nFirst + 2);
    const double len = d2 + CalcDistance(nFirst + 2, nFirst + 3);
    if (len < 20.0)
        return;
    if (d2 == len)
        d2 -= 1;
    if (d1 == len)
        d1 = d2 - 1;
    if (d1 <= 0)
        d1 = 1;
    if (d2 <= 0 || d2 == d1)
        d2 = d1 + 1;

    const double t1 = d1 / len, u1 = 1 - t1, t2 = d2 / len, u2 = 1 - t2;
    const double v = 3 * (1 - (t1 * u2) / (t2 * u1));
    auto fit = [&](double p0, double p1, double p2, double p3, double& c1, double& c2) {
        c1 = ((p1 / (t1 * u1 * u1) - p2 * t1 / (t2 * t2 * u1 * u2)) / v) - p0 * (u1 / t1 + u2 / t2) / 3 +
             p3 * (t1 * t2 / (u1 * u2)) / 3;
        c2 = p2 / (3 * u2 * t2 * t2) - p0 * u2 * u2 / (3 * t2 * t2) - c1 * u2 / t2 - p3 * t2 / (3 * u2);
    };
    double cx1, cx2, cy1, cy2;
    fit(p[0].x, p[1].x, p[2].x, p[3].x, cx1, cx2);
    fit(p[0].y, p[1].y, p[2].y, p[3].y, cy1, cy2);
    p[1] = FOPPoint(long(cx1), long(cy1));
    p[2] = FOPPoint(long(cx2), long(cy2));
    m_pData->m_pFlags[nFirst + 1] = FOP_POLY_CONTROL;
    m_pData->m_pFlags[nFirst + 2] = FOP_POLY_CONTROL;
}
