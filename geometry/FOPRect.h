#pragma once
// Rectangle in long logical units; same layout as RECT and CRect, so it goes
// to the platform's rectangle routines unchanged.
//
// FOP_RECT_EMPTY in right (bottom) means "no horizontal (vertical) extent".
// Only GetWidth, GetHeight, SetSize, Move, SetPos, += and -=, Justify,
// TopRight, BottomLeft and BottomRight honour it; the rest treat it as a
// coordinate. The members count in one of three ways and each keeps its own:
// inclusive right and bottom (GetWidth, HitTest, IsInside ...), plain
// differences (setWidth, the centres, ToString ...) and the platform's
// half-open rule (IsEmpty, XPtInRect, operator&).

#include "framework/CRect.h"
#include "framework/CString.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPSize.h"

class CDC;
class FOPFraction;
class FOPointsArray;
template <class TYPE, class ARG_TYPE> class CArray;

#define FOP_RECT_EMPTY (-32767)

// Side of a rectangle that an attached line leaves from.
enum FOPEscDir
{
    FOP_ESC_LEFT = 0,
    FOP_ESC_RIGHT = 1,
    FOP_ESC_TOP = 2,
    FOP_ESC_BOTTOM = 3
};

class MVX_API FOPRect : public tagRECT
{
public:
    FOPRect() { left = 0; top = 0; right = FOP_RECT_EMPTY; bottom = FOP_RECT_EMPTY; }
    FOPRect(long l, long t, long r, long b) { left = l; top = t; right = r; bottom = b; }
    FOPRect(const RECT& r) { left = r.left; top = r.top; right = r.right; bottom = r.bottom; }
    FOPRect(const FOPPoint& tl, const FOPPoint& br) { left = tl.x; top = tl.y; right = br.x; bottom = br.y; }
    FOPRect(const FOPPoint& p, const FOPSize& s) { left = p.x; top = p.y; right = p.x + s.cx; bottom = p.y + s.cy; }
    FOPRect(const FOPPoint& c, const int& r) { left = c.x - r; top = c.y - r; right = c.x + r; bottom = c.y + r; }
    // Bounding box; all four fields 0 for n < 1.
    FOPRect(const POINT* pts, int n);

    FOPRect& operator=(const RECT& r) { left = r.left; top = r.top; right = r.right; bottom = r.bottom; return *this; }

    static FOPRect CreateFromPt(const FOPPoint& p, const FOPSize& s);
    static FOPRect CreateFromCenter(const FOPPoint& c, const FOPSize& s);
    void SetEmpty() { right = FOP_RECT_EMPTY; bottom = FOP_RECT_EMPTY; }

    long Left() const { return left; }
    long& Left() { return left; }
    long Top() const { return top; }
    long& Top() { return top; }
    long Right() const { return right; }
    long& Right() { return right; }
    long Bottom() const { return bottom; }
    long& Bottom() { return bottom; }

    // Size and position.
    long GetWidth() const;
    long GetHeight() const;
    CSize GetSize() const { return CSize(GetWidth(), GetHeight()); }
    void SetSize(const CSize& s);
    void setWidth(long w) { right = left + w; }
    void setHeight(long h) { bottom = top + h; }
    void setX(long v) { right += v - left; left = v; }
    void setY(long v) { bottom += v - top; top = v; }
    void Move(long dx, long dy);
    FOPRect& operator+=(const FOPPoint& p) { Move(p.x, p.y); return *this; }
    FOPRect& operator-=(const FOPPoint& p) { Move(-p.x, -p.y); return *this; }
    void SetPos(const FOPPoint& p);
    void MoveTo(const FOPPoint& p);
    void XOffsetRect(const FOPFloat& d);
    void Justify();
    void Swap() { SwapLeftRight(); SwapTopBottom(); }
    void SwapLeftRight() { long t = left; left = right; right = t; }
    void SwapTopBottom() { long t = top; top = bottom; bottom = t; }
    double Length() const;
    double Area() const;

    // Points.
    FOPPoint TopLeft() const { return FOPPoint(left, top); }
    FOPPoint TopRight() const;
    FOPPoint BottomLeft() const;
    FOPPoint BottomRight() const;
    FOPPoint Center() const;
    FOPPoint TopCenter() const;
    FOPPoint BottomCenter() const;
    FOPPoint LeftCenter() const;
    FOPPoint RightCenter() const;
    void GetPoints(POINT* out) const;
    void GetPoints(CPoint* out) const;
    void GetPointsArray(CArray<CPoint, CPoint>& out) const;
    // Appends the four corners as GetPointsArray does.
    void GetPoints(FOPointsArray* out) const;
    FOPPoint GetAnglePnt(const FOPRect& rc, long deg) const;
    void DoCalcAttachPoint(FOPPoint& out, FOPEscDir& dir, const FOPPoint& p) const;
    // Crossings of the unbounded line p1-p2 with the four edges; out holds 4.
    int GetLineIntersect(FOPPoint p1, FOPPoint p2, FOPPoint* out) const;

    // Tests.
    BOOL IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const RECT& r) const
    {
        return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
    }
    bool operator!=(const RECT& r) const { return !(*this == r); }
    BOOL HitTest(const FOPPoint& p) const;
    BOOL HitTest(const FOPRect& r) const { return HitTest(r.TopLeft()) && HitTest(r.BottomRight()); }
    BOOL IsNear(const FOPPoint& p, long d) const;
    BOOL XPtInRect(const FOPFloat& p) const;
    BOOL IsInside(const FOPRect& r) const;
    BOOL ContainsRect(const CRect& r) const;
    BOOL IsIntersection(const FOPRect& r) const;
    BOOL IsOver(const FOPRect& r) const { return !GetIntersection(r).IsEmpty(); }
    float GetDistance(const FOPPoint& p, FOPPoint ignored) const;

    // Combination.
    FOPRect& Union(const FOPRect& r);
    FOPRect& Intersection(const FOPRect& r);
    FOPRect GetUnion(const FOPRect& r) const { FOPRect c(*this); return c.Union(r); }
    FOPRect GetIntersection(const FOPRect& r) const { FOPRect c(*this); return c.Intersection(r); }
    void UnionPoint(const FOPPoint& p);
    FOPRect operator&(const FOPRect& r) const;
    FOPRect operator|(const FOPRect& r) const;
    void ResizeRect(const FOPPoint& ref, const FOPFraction& fx, const FOPFraction& fy, int noJustify);
    void Draw(CDC* pDC) const;

    CString ToString() const;
};
