#include "render/CFODrawHelper.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "render/FOGlobalData.h"
#include "geometry/FOPMath.h"

namespace {
const double kHundredthsPerRadian = 5729.577951308232;
}

CString CFODrawHelper::SVG_NumToString(const int& value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    return CString(buf);
}

CString CFODrawHelper::SVG_Arc2SvgPath(float left, float top, float width, float height, float startAngle,
                                       float sweepAngle, bool pie)
{
    const float rx = width / 2, ry = height / 2;
    const int cx = int(left + rx), cy = int(top + ry);
    double a0 = startAngle * kPi / 180.0;
    double a1 = a0 + sweepAngle * kPi / 180.0;
    if (a1 > a0)
        std::swap(a0, a1);
    const int large = std::fabs(a0 - a1) > kPi ? 1 : 0;
    const int x0 = int(cx + rx * std::cos(a0)), y0 = int(cy + ry * std::sin(a0));
    const int x1 = int(cx + rx * std::cos(a1)), y1 = int(cy + ry * std::sin(a1));
    const int irx = int(rx), iry = int(ry);

    CString path = CString("M ") + SVG_NumToString(x0) + "," + SVG_NumToString(y0) + " A " + SVG_NumToString(irx)
        + " " + SVG_NumToString(iry) + " 0 " + SVG_NumToString(large) + " 0 " + SVG_NumToString(x1) + " "
        + SVG_NumToString(y1);
    if (pie)
        path += CString(" L ") + SVG_NumToString(cx) + "," + SVG_NumToString(cy) + " L " + SVG_NumToString(x0) + ","
            + SVG_NumToString(y0);
    return path;
}

double CFODrawHelper::RadiansToDegrees(double radians) { return radians * 0.3183098861837907 * 180.0; }

double CFODrawHelper::Convert_deg2rad(double degrees) { return degrees * 0.002777777777777778 * 6.283185307179586; }

double CFODrawHelper::DegreesToRadians(double degrees) { return Convert_deg2rad(degrees); }

double CFODrawHelper::Convert_rad2deg(double radians) { return radians * 57.29577951308232; }

double CFODrawHelper::T_FORadToDeg(double radians) { return Convert_rad2deg(radians); }

double CFODrawHelper::Distance(CPoint a, CPoint b)
{
    // Squares in doubles: the same as 32-bit squares within +-46340, and
    // still a distance beyond.
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

double CFODrawHelper::XDistance(FOPFloat a, FOPFloat b)
{
    double dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

double CFODrawHelper::GetQuickDistance(const FOPPoint& a, const FOPPoint& b)
{
    return double(std::labs(b.x - a.x) + std::labs(b.y - a.y));
}

int CFODrawHelper::CheckTwoPoints(const FOPPoint& a, const FOPPoint& b)
{
    return Distance(CPoint(a), CPoint(b)) < double(gfxData.m_nPointTolerance) ? 1 : 0;
}

FOPPoint CFODrawHelper::GetCenterPoint(const FOPPoint& a, const FOPPoint& b)
{
    return FOPPoint(RoundValue(double(a.x + b.x) * 0.5), RoundValue(double(a.y + b.y) * 0.5));
}

FOPFloat CFODrawHelper::XGetCenterPoint(const FOPFloat& a, const FOPFloat& b)
{
    return FOPFloat((a.x + b.x) * 0.5, (a.y + b.y) * 0.5);
}

int CFODrawHelper::IsTwoDoubleEq(double a, double b, double tolerance)
{
    double d = a - b;
    if (std::fabs(d) < tolerance)
        return 0;
    if (d > 0 && d >= tolerance)
        return 1;
    if (d < 0 && d <= tolerance)
        return -1;
    return 2;
}

bool CFODrawHelper::IsBetween(double value, double bound1, double bound2, double margin)
{
    if (IsTwoDoubleEq(bound2, bound1, 0.0001) == 1)
        return bound1 - margin <= value && value <= bound2 + margin;
    return bound2 - margin <= value && value <= bound1 + margin;
}

int CFODrawHelper::T_FONormalizeAngle(int degrees)
{
    int m = std::abs(degrees);
    if (m > 359)
        m %= 360;
    if (degrees < 0 && m != 0)
        return 360 - m;
    return m;
}

// The hundredths routines divide 32-bit values as unsigned, as their callers
// have always seen; within the range of real angles this is plain arithmetic.
int CFODrawHelper::NormAngle360(int a)
{
    unsigned v = unsigned(a);
    if (a < 0)
        v += (unsigned(35999) - unsigned(a)) / 36000u * 36000u;
    if (int(v) >= 36000)
        v %= 36000u;
    return int(v);
}

int CFODrawHelper::NormAngle180(int a)
{
    unsigned v = unsigned(a);
    if (a < 18000)
        v += (unsigned(53999) - unsigned(a)) / 36000u * 36000u;
    v -= (v + 18000u) / 36000u * 36000u;
    return int(v);
}

int CFODrawHelper::GetAngleSector(int a)
{
    int n = NormAngle360(a);
    if (n < 9000)
        return 0;
    if (n < 18000)
        return 1;
    if (n < 27000)
        return 2;
    return 3;
}

int CFODrawHelper::T_FOGetAngle(const POINT& p1, const POINT& p2)
{
    long dx = p2.x - p1.x, dy = p2.y - p1.y;
    if (dx == 0)
        return dy > 0 ? 90 : dy < 0 ? 270 : 0;
    return T_FONormalizeAngle(RoundValue(Convert_rad2deg(std::atan2(double(dy), double(dx)))));
}

namespace {
// Tenths of a degree in the plane sense, not normalised: -900 to 2700.
double TenthsFromDelta(double dx, double dy)
{
    double a;
    if (dx != 0.0)
        a = std::atan(dy / dx) * 57.29577951308232;
    else
        a = dy >= 0.0 ? 90.0 : -90.0;
    if (dx < 0.0)
        a += 180.0;
    return double(CFODrawHelper::RoundValue(a * 10.0));
}

// Hundredths of a degree in the screen-up sense.
int HundredthsFromVector(double x, double y)
{
    if (y == 0.0)
        return x >= 0.0 ? 0 : -18000;
    if (x == 0.0)
        return y > 0.0 ? -9000 : 9000;
    return CFODrawHelper::RoundValue(std::atan2(-y, x) * kHundredthsPerRadian);
}
}

double CFODrawHelper::AngleFromPoint(CPoint p1, CPoint p2)
{
    return TenthsFromDelta(double(p2.x - p1.x), double(p2.y - p1.y));
}

double CFODrawHelper::XAngleFromPoint(FOPFloat p1, FOPFloat p2)
{
    return TenthsFromDelta(p2.x - p1.x, p2.y - p1.y);
}

int CFODrawHelper::GetAngle(const CPoint& v) { return HundredthsFromVector(v.x, v.y); }

int CFODrawHelper::XGetAngle(const FOPFloat& v) { return HundredthsFromVector(v.x, v.y); }

float CFODrawHelper::GetAngle(float x, float y)
{
    if (x == 0.0f)
        return y > 0.0f ? 90.0f : 270.0f;
    if (y == 0.0f)
        return x > 0.0f ? 0.0f : 180.0f;
    double a = std::atan(std::fabs(double(y) / double(x))) * 180.0 * (1.0 / kPi);
    if (x > 0.0f)
        return float(y >= 0.0f ? a : 360.0 - a);
    return float(y >= 0.0f ? 180.0 - a : 180.0 + a);
}

double CFODrawHelper::getAbsAngle(double x1, double y1, double x2, double y2)
{
    double a = std::atan(std::fabs(y2 - y1) / std::fabs(x2 - x1)) * 57.29577951308402;
    auto ge = [](double p, double q) { int r = IsTwoDoubleEq(p, q, 0.0001); return r == 1 || r == 0; };
    auto gt = [](double p, double q) { return IsTwoDoubleEq(p, q, 0.0001) == 1; };
    if (ge(x2, x1) && ge(y2, y1))
        return a;
    if (gt(x1, x2) && ge(y2, y1))
        return 180.0 - a;
    if (ge(x1, x2) && gt(y1, y2))
        return 180.0 + a;
    if (gt(x2, x1) && gt(y1, y2))
        return 360.0 - a;
    return -1.0;
}

double CFODrawHelper::ComputeLineAngle(CPoint p1, CPoint p2)
{
    long dx = p2.x - p1.x, dy = p2.y - p1.y;
    if (dx == 0 && dy == 0)
        return 0.0;
    return std::atan2(double(dy), double(dx));
}

double CFODrawHelper::Slope(CPoint p1, CPoint p2)
{
    long dx = p2.x - p1.x;
    if (dx == 0)
        return 1000000.0;
    return double(p2.y - p1.y) / double(dx);
}

int CFODrawHelper::GetDirection(const CPoint& p1, const CPoint& p2)
{
    long dx = p2.x - p1.x, dy = p2.y - p1.y;
    if (dy == 0 && dx > 0)
        return 0;
    if (dy == 0 && dx < 0)
        return 2;
    if (dx == 0 && dy > 0)
        return 1;
    if (dx == 0 && dy < 0)
        return 3;
    return -1;
}

int CFODrawHelper::FOChangePoint(POINT a, POINT b, POINT c)
{
    long long l = (long long)(c.y - a.y) * (b.x - a.x);
    long long r = (long long)(b.y - a.y) * (c.x - a.x);
    return l > r ? 1 : -1;
}

double CFODrawHelper::CalcAngleBetweenTowLine(CPoint a1, CPoint a2, CPoint b1, CPoint b2)
{
    auto slopeAngle = [](CPoint p, CPoint q) {
        long dx = p.x - q.x, dy = p.y - q.y;
        return dx == 0 ? kPi / 2.0 : std::atan(double(dy) / double(dx));
    };
    return std::fabs(slopeAngle(b1, b2) - slopeAngle(a1, a2)) * 57.29577951308232;
}

double CFODrawHelper::GetAngleFrom3Pt(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c)
{
    double ux = double(b.x) - a.x, uy = double(b.y) - a.y;
    double vx = double(c.x) - b.x, vy = double(c.y) - b.y;
    double cosv = (ux * vx + uy * vy) / (std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy));
    // Rounding can push a straight or reversed path just past +-1.
    if (cosv > 1.0)
        cosv = 1.0;
    else if (cosv < -1.0)
        cosv = -1.0;
    return std::acos(cosv);
}

double CFODrawHelper::getAngleDifference(double from, double to, bool upward)
{
    if (upward) {
        int r = IsTwoDoubleEq(to, from, 0.0001);
        if (r == 1)
            return to - from;
        if (r == 0)
            return 0.0;
        return 360.0 - from + to;
    }
    int r = IsTwoDoubleEq(from, to, 0.0001);
    if (r == 1)
        return from - to;
    if (r == 0)
        return 0.0;
    return from + 360.0 - to;
}

bool CFODrawHelper::checkAngleLiesOnAngleBetween(double start, double end, double angle)
{
    auto ge = [](double p, double q) { int r = IsTwoDoubleEq(p, q, 0.0001); return r == 1 || r == 0; };
    if (IsTwoDoubleEq(end, start, 0.0001) == 1) {
        if (!ge(angle, start))
            return false;
        return ge(end, angle);
    }
    int r = IsTwoDoubleEq(start, end, 0.0001);
    if (r != 1 && r != 0)
        return false;
    if (ge(angle, start) && angle < 360.0)
        return true;
    if (angle < 0.0)
        return false;
    return ge(end, angle);
}

double FOPAtan2(double x, double y)
{
    if (y == 0.0)
        return x >= 0.0 ? 0.0 : -kPi;
    return std::atan2(y, x);
}

double FOPNormalizeRadians(double a)
{
    if (std::fabs(a) >= kTwoPi)
        a -= std::trunc(a / kTwoPi) * kTwoPi;
    if (a < 0.0)
        a += kTwoPi;
    return a;
}

double FOPNormalizeDegrees(double a)
{
    if (!std::isfinite(a))
        return a;
    // Stepping by 360 would never finish for huge values.
    if (std::fabs(a) > 1e6)
        a = std::fmod(a, 360.0);
    while (a < 0.0)
        a += 360.0;
    while (a >= 360.0)
        a -= 360.0;
    return a;
}
