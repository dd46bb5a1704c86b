#include "geometry/FOPSimplePolygon.h"

#include "framework/CObArray.h"
#include "framework/CString.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "geometry/FOPMath.h"

#include <cmath>
#include <cstdlib>

namespace {

// Logical coordinates are 32-bit; anything else (including NaN) is refused
// rather than converted with undefined results.
bool InRange(double v)
{
    return v > -2147483649.0 && v < 2147483648.0;
}

bool Truncate(double v, long& out)
{
    if (!InRange(v))
        return false;
    out = long(v);
    return true;
}

// Reads one number of path data at p, never past the terminating zero.
// Nothing at all (or one space) reads 0; a sign, point or exponent with no
// digit before the exponent, an integer part beyond 32 bits or a value that
// is not finite make the number malformed.
bool ReadNumber(const char*& p, double& value)
{
    const char* s = p;
    double sign = 1.0;
    bool bAny = false;
    if (*s == '+' || *s == '-') {
        sign = *s == '-' ? -1.0 : 1.0;
        ++s;
        bAny = true;
    }
    bool bDigits = false;
    long long nInt = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        nInt = nInt * 10 + (*s - '0');
        if (nInt > 2147483647LL)
            return false;
        bDigits = true;
    }
    double fFrac = 0.0;
    if (*s == '.') {
        ++s;
        bAny = true;
        for (int k = 1; *s >= '0' && *s <= '9'; ++s, ++k) {
            fFrac += (*s - '0') * std::pow(10.0, -k);
            bDigits = true;
        }
    }
    if (bAny && !bDigits)
        return false;
    int nExp = 0;
    if (bDigits && (*s == 'e' || *s == 'E')) {
        ++s;
        int nExpSign = 1;
        if (*s == '+' || *s == '-') {
            nExpSign = *s == '-' ? -1 : 1;
            ++s;
        }
        // Past a few hundred the value is 0 or infinite anyway.
        for (; *s >= '0' && *s <= '9'; ++s)
            if (nExp < 10000)
                nExp = nExp * 10 + (*s - '0');
        nExp *= nExpSign;
    }
    value = sign * (double(nInt) + fFrac);
    if (nExp != 0)
        value *= std::pow(10.0, nExp);
    if (!std::isfinite(value))
        return false;
    if (*s == ' ')
        ++s;
    p = s;
    return true;
}

bool IsPathCommand(char c)
{
    switch (c) {
    case 'M': case 'm': case 'L': case 'l': case 'H': case 'h': case 'V': case 'v':
    case 'C': case 'c': case 'S': case 's': case 'Q': case 'q': case 'T': case 't':
    case 'A': case 'a': case 'Z': case 'z':
        return true;
    default:
        return false;
    }
}

bool Room(const FOPSimplePolygon& poly, int n)
{
    return poly.GetPointCount() + n <= FOP_SIMPLEPOLY_MAX;
}

bool IsBlank(char c)
{
    return c == 0 || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

BOOL FOPSimplePolygon::CalculateArc(bool bRelative, double& curX, double& curY, double angle, double x, double y,
                                    double rx, double ry, bool bLargeArc, bool bSweep)
{
    const double endX = bRelative ? curX + x : x;
    const double endY = bRelative ? curY + y : y;
    // An arc to its own start is no arc; one with a zero radius is a line.
    if (endX == curX && endY == curY)
        return TRUE;
    long ex, ey;
    if (!Truncate(endX, ex) || !Truncate(endY, ey))
        return FALSE;
    if (rx == 0.0 || ry == 0.0) {
        LineTo(FOPPoint(ex, ey));
        curX = endX;
        curY = endY;
        return TRUE;
    }

    const double theta = angle * 0.017453292519943295;
    const double s = std::sin(theta), c = std::cos(theta);
    const double hx = bRelative ? -x / 2 : (curX - x) / 2;
    const double hy = bRelative ? -y / 2 : (curY - y) / 2;
    const double x1 = hx * c + hy * s, y1 = hy * c - hx * s;
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }

    const double p0x = (c * curX + s * curY) / rx, p0y = (-s * curX + c * curY) / ry;
    const double p1x = (c * endX + s * endY) / rx, p1y = (-s * endX + c * endY) / ry;
    const double dx = p1x - p0x, dy = p1y - p0y;
    double f2 = 1 / (dx * dx + dy * dy) - 0.25;
    if (f2 < 0)
        f2 = 0;
    double f = std::sqrt(f2);
    if (bSweep == bLargeArc)
        f = -f;
    const double xc = (p0x + p1x) / 2 - f * dy, yc = (p0y + p1y) / 2 + f * dx;

    const double th0 = std::atan2(p0y - yc, p0x - xc);
    double delta = std::atan2(p1y - yc, p1x - xc) - th0;
    if (bSweep && delta < 0)
        delta += 2 * kPi;
    else if (!bSweep && delta > 0)
        delta -= 2 * kPi;

    // |delta| is at most one turn, so at most four pieces.
    const int n = int(std::ceil(std::fabs(delta * 0.6362147454811363)));
    if (n < 0 || n > 4 || !Room(*this, 3 * n + 1))
        return FALSE;
    FOPPoint pts[12];
    auto map = [&](double u, double v, FOPPoint& out) {
        long X, Y;
        if (!Truncate(rx * c * u - ry * s * v, X) || !Truncate(rx * s * u + ry * c * v, Y))
            return false;
        out = FOPPoint(X, Y);
        return true;
    };
    for (int i = 0; i < n; ++i) {
        const double a = th0 + i * delta / n, b = th0 + (i + 1) * delta / n;
        const double h = (b - a) / 2;
        const double t = (8.0 / 3.0) * std::sin(h / 2) * std::sin(h / 2) / std::sin(h);
        const double p3x = xc + std::cos(b), p3y = yc + std::sin(b);
        if (!map(xc + std::cos(a) - t * std::sin(a), yc + std::sin(a) + t * std::cos(a), pts[3 * i])
            || !map(p3x + t * std::sin(b), p3y - t * std::cos(b), pts[3 * i + 1])
            || !map(p3x, p3y, pts[3 * i + 2]))
            return FALSE;
    }
    for (int i = 0; i < n; ++i)
        BezierTo(pts[3 * i], pts[3 * i + 1], pts[3 * i + 2]);
    curX = endX;
    curY = endY;
    return TRUE;
}

BOOL FOPSimplePolygon::ParsePathSvg(const CString& strPath, bool bReset)
{
    if (strPath.GetLength() == 0)
        return TRUE;
    CString strWork = strPath;
    strWork.Replace(',', ' ');
    const char* p = strWork;

    double curX = 0, curY = 0, startX = 0, startY = 0, ctrlX = 0, ctrlY = 0;
    char cmd = *p++;
    char prev = ' ';
    // A close command takes no numbers, so it may stand at the very end.
    while (*p != 0 || cmd == 'Z' || cmd == 'z') {
        if (*p == ' ')
            ++p;
        if (!IsPathCommand(cmd))
            return FALSE;

        const bool bRel = cmd >= 'a';
        const double ox = bRel ? curX : 0, oy = bRel ? curY : 0;
        double v[7] = {};
        int nArgs = 0;
        switch (cmd) {
        case 'M': case 'm': case 'L': case 'l': case 'T': case 't': nArgs = 2; break;
        case 'H': case 'h': case 'V': case 'v': nArgs = 1; break;
        case 'C': case 'c': nArgs = 6; break;
        case 'S': case 's': case 'Q': case 'q': nArgs = 4; break;
        case 'A': case 'a': nArgs = 7; break;
        default: break;
        }
        for (int i = 0; i < nArgs; ++i)
            if (!ReadNumber(p, v[i]))
                return FALSE;
        if (!Room(*this, 4))
            return FALSE;

        // Every point handed to the polygon, truncated toward zero.
        long pt[6];
        auto coords = [&](const double* d, int n) {
            for (int i = 0; i < n; ++i)
                if (!Truncate(d[i], pt[i]))
                    return false;
            return true;
        };
        switch (cmd) {
        case 'M': case 'm':
        case 'L': case 'l': {
            const double d[2] = {v[0] + ox, v[1] + oy};
            if (!coords(d, 2))
                return FALSE;
            curX = d[0];
            curY = d[1];
            if (cmd == 'M' || cmd == 'm') {
                startX = curX;
                startY = curY;
                MoveFirstTo(FOPPoint(pt[0], pt[1]));
            } else {
                LineTo(FOPPoint(pt[0], pt[1]));
            }
            break;
        }
        case 'H': case 'h':
        case 'V': case 'v': {
            double d[2] = {curX, curY};
            if (cmd == 'H' || cmd == 'h')
                d[0] = v[0] + ox;
            else
                d[1] = v[0] + oy;
            if (!coords(d, 2))
                return FALSE;
            curX = d[0];
            curY = d[1];
            LineTo(FOPPoint(pt[0], pt[1]));
            break;
        }
        case 'C': case 'c':
        case 'S': case 's':
        case 'Q': case 'q':
        case 'T': case 't': {
            // d: first control, second control, end.
            double d[6];
            double qx = 0, qy = 0;
            const bool bQuad = cmd == 'Q' || cmd == 'q' || cmd == 'T' || cmd == 't';
            if (cmd == 'C' || cmd == 'c') {
                for (int i = 0; i < 6; ++i)
                    d[i] = v[i] + (i % 2 ? oy : ox);
            } else if (cmd == 'S' || cmd == 's') {
                const bool bReflect = prev == 'C' || prev == 'c' || prev == 'S' || prev == 's';
                d[0] = bReflect ? 2 * curX - ctrlX : curX;
                d[1] = bReflect ? 2 * curY - ctrlY : curY;
                for (int i = 0; i < 4; ++i)
                    d[2 + i] = v[i] + (i % 2 ? oy : ox);
            } else {
                if (cmd == 'Q' || cmd == 'q') {
                    qx = v[0] + ox;
                    qy = v[1] + oy;
                    d[4] = v[2] + ox;
                    d[5] = v[3] + oy;
                } else {
                    const bool bReflect = prev == 'Q' || prev == 'q' || prev == 'T' || prev == 't';
                    qx = bReflect ? 2 * curX - ctrlX : curX;
                    qy = bReflect ? 2 * curY - ctrlY : curY;
                    d[4] = v[0] + ox;
                    d[5] = v[1] + oy;
                }
                d[0] = (curX + 2 * qx) / 3;
                d[1] = (curY + 2 * qy) / 3;
                d[2] = (d[4] + 2 * qx) / 3;
                d[3] = (d[5] + 2 * qy) / 3;
            }
            if (!coords(d, 6))
                return FALSE;
            BezierTo(FOPPoint(pt[0], pt[1]), FOPPoint(pt[2], pt[3]), FOPPoint(pt[4], pt[5]));
            ctrlX = bQuad ? qx : d[2];
            ctrlY = bQuad ? qy : d[3];
            curX = d[4];
            curY = d[5];
            break;
        }
        case 'A': case 'a':
            if (!CalculateArc(bRel, curX, curY, v[2], v[5], v[6], std::fabs(v[0]), std::fabs(v[1]), v[3] == 1,
                              v[4] == 1))
                return FALSE;
            break;
        case 'Z': case 'z':
            if (bReset) {
                curX = startX;
                curY = startY;
            }
            Close();
            break;
        default:
            break;
        }

        prev = cmd;
        const char next = *p;
        if (next == '+' || next == '-' || (next >= '0' && next <= '9')) {
            // A number after a close command would repeat it forever.
            if (cmd == 'Z' || cmd == 'z')
                return FALSE;
            if (cmd == 'M')
                cmd = 'L';
            else if (cmd == 'm')
                cmd = 'l';
        } else {
            cmd = next;
            if (next != 0)
                ++p;
        }
        if (!(prev == 'C' || prev == 'c' || prev == 'S' || prev == 's' || prev == 'Q' || prev == 'q' || prev == 'T'
              || prev == 't')) {
            ctrlX = curX;
            ctrlY = curY;
        }
    }
    // Stopped at the end: only trailing blanks may be left unread.
    return IsBlank(cmd);
}

BOOL FOPSimplePolygon::ParsePolygonSvg(const CString& strPoints, const int& bClose)
{
    CString strWork = strPoints;
    strWork.Replace(',', ' ');
    strWork.Remove('\r');
    strWork.Remove('\n');
    CStringArray items;
    const int n = FOStringToStringArray(strWork, CString(" "), items);
    for (int i = 0; i + 1 < n; i += 2) {
        long pt[2];
        for (int k = 0; k < 2; ++k) {
            const CString& item = items[i + k];
            const char* s = item;
            double v = 0;
            if (*s != 0) {
                char* pEnd = nullptr;
                v = std::strtod(s, &pEnd);
                // Text that is no number, or does not fit a coordinate.
                if (pEnd == s || *pEnd != 0 || !InRange(v + (v < 0 ? -0.5 : 0.5)))
                    return FALSE;
            }
            pt[k] = CFODrawHelper::RoundValue(v);
        }
        if (!Room(*this, 1))
            return FALSE;
        if (i == 0)
            MoveFirstTo(FOPPoint(pt[0], pt[1]));
        else
            LineTo(FOPPoint(pt[0], pt[1]));
    }
    if (bClose)
        Close();
    return TRUE;
}
