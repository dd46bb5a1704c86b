// The base shape: rectangles after construction, the geometry rebuild from
// the outline areas, and the millimetre sizes.
#include <gtest/gtest.h>

#include "shapes/core/CFOBaseShape.h"

namespace {

// Fills its outline with one polyline and its label area with a rectangle.
class OutlineShape : public CFOBaseShape
{
public:
    CArray<CPoint, CPoint> outline;
    FOPRect label = FOPRect(0, 0, 0, 0);
    void GeometryUpdated(CFOArea* pArea) override
    {
        pArea->Clear();
        if (outline.GetSize())
            pArea->AddLines(outline.GetData(), int(outline.GetSize()));
    }
    void GeometryLabel(CFOArea* pArea) override
    {
        pArea->Clear();
        if (!label.IsEmpty())
            pArea->AddRect(label);
    }
    void ExtGeometryUpdated(CFOArea* pArea) override { GeometryUpdated(pArea); }
    BOOL LabelDirty() const { return m_bLabelDirty; }
    FOPRect ExtBound() const { return m_rcExtBound; }
    void SetSnap(const FOPRect& r) { m_rcSnap = r; }
};

void ExpectRect(const FOPRect& r, long l, long t, long rr, long b)
{
    EXPECT_EQ(r.left, l);
    EXPECT_EQ(r.top, t);
    EXPECT_EQ(r.right, rr);
    EXPECT_EQ(r.bottom, b);
}

} // namespace

TEST(CFOBaseShape, ConstructorsSetPositionAndLeaveSnapEmpty)
{
    CFOBaseShape byDefault;
    ExpectRect(byDefault.GetBoundRect(), 0, 0, 10, 10);
    ExpectRect(byDefault.GetSnapRect(), 0, 0, 10, 10);
    ExpectRect(byDefault.GetDrawRect(), 0, 0, 10, 10);
    EXPECT_EQ(byDefault.GetRefCount(), 0u);
    // The previous rectangle starts unset.
    ExpectRect(byDefault.GetPrevRect(), 0, 0, -32767, -32767);

    CFOBaseShape atPoint(3, 4);
    ExpectRect(atPoint.GetBoundRect(), 3, 4, 3, 4);
    ExpectRect(atPoint.GetSnapRect(), 0, 0, 0, 0);

    CFOBaseShape sized(3, 4, 20, -5);
    ExpectRect(sized.GetBoundRect(), 3, 4, 23, -1);
    EXPECT_EQ(sized.GetSize().cx, 20);
    EXPECT_EQ(sized.GetSize().cy, -5);
    EXPECT_EQ(sized.GetWidth(), 20);
    EXPECT_EQ(sized.GetHeight(), 5);
    EXPECT_EQ(sized.GetBottomRight().x, 23);
    EXPECT_EQ(sized.GetBottomRight().y, -1);
    sized.NormalizeBounds();
    ExpectRect(sized.GetBoundRect(), 3, -1, 23, 4);

    CFOBaseShape fromRect(FOPRect(1, 2, 3, 4));
    ExpectRect(fromRect.GetBoundRect(), 1, 2, 3, 4);
    fromRect.Create(FOPRect(5, 6, 7, 8));
    ExpectRect(fromRect.GetSnapRect(), 5, 6, 7, 8);
}

TEST(CFOBaseShape, RebuildDerivesSnapAndExtendedRectangles)
{
    struct Case
    {
        CPoint a, b;
        long l, t, r, bt;
    } cases[] = {
        {{0, 5}, {10, 5}, 0, 5, 10, 6},   // horizontal line: one unit high
        {{4, 0}, {4, 9}, 4, 0, 5, 9},     // vertical line: one unit wide
        {{10, 8}, {2, 1}, 2, 1, 10, 8},   // normalised
    };
    for (const Case& c : cases) {
        OutlineShape s;
        s.outline.Add(c.a);
        s.outline.Add(c.b);
        s.SetLabelDirty(FALSE);
        s.UpdateComp();
        ExpectRect(s.GetSnapRect(), c.l, c.t, c.r, c.bt);
        EXPECT_TRUE(s.LabelDirty());
    }

    OutlineShape s;
    s.outline.Add(CPoint(0, 0));
    s.outline.Add(CPoint(10, 10));
    s.label = FOPRect(20, 20, 30, 25);
    s.UpdateComp();
    // The extended bounds take the label outline in.
    ExpectRect(s.ExtBound(), 0, 0, 30, 25);
    EXPECT_TRUE(s.GetShapeArea()->IsValid());
}

TEST(CFOBaseShape, DrawRectCentreAndContainment)
{
    OutlineShape s;
    s.SetSnap(FOPRect(5, 5, 5, 5));
    ExpectRect(s.GetDrawRect(), 5, 5, 6, 6);
    s.SetSnap(FOPRect(9, 8, 1, 2));
    ExpectRect(s.GetDrawRect(), 1, 2, 9, 8);
    s.SetSnap(FOPRect(-3, -3, 0, 0));
    EXPECT_EQ(s.GetCenterPoint().x, -1);
    EXPECT_EQ(s.GetCenterPoint().y, -1);

    struct Case
    {
        FOPRect outer, inner;
        BOOL expected;
    } cases[] = {
        {FOPRect(0, 0, 10, 10), FOPRect(0, 0, 10, 10), TRUE},    // edges count
        {FOPRect(0, 0, 10, 10), FOPRect(2, 2, 11, 5), FALSE},
        {FOPRect(10, 0, 0, 10), FOPRect(2, 2, 5, 5), FALSE},     // negative width
        {FOPRect(0, 10, 10, 0), FOPRect(2, 2, 5, 5), FALSE},     // negative height
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFOBaseShape::ContainsRect(c.outer, c.inner), c.expected);
    s.SetSnap(FOPRect(2, 2, 4, 4));
    EXPECT_TRUE(s.ContainedByRectangle(FOPRect(0, 0, 4, 4)));
    EXPECT_FALSE(s.ContainedByRectangle(FOPRect(3, 0, 4, 4)));
}

TEST(CFOBaseShape, SizesInMillimetresKeepTheirSign)
{
    HDC screen = ::GetDC(nullptr);
    const int dpiX = ::GetDeviceCaps(screen, LOGPIXELSX);
    const int dpiY = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    const double mm = double(25.4f);   // the factor is held as a float

    CFOBaseShape s(0, 0, 96, -48);
    EXPECT_DOUBLE_EQ(s.GetWidthByMM(), 96.0 / dpiX * mm);
    EXPECT_DOUBLE_EQ(s.GetHeightByMM(), -48.0 / dpiY * mm);
    if (dpiX == 96) {
        EXPECT_NEAR(s.GetWidthByMM(), 25.4, 1e-6);
    }
    s.SetPrevRect(FOPRect(0, 0, 192, 96));
    EXPECT_DOUBLE_EQ(s.GetPrevWidthByMM(), 192.0 / dpiX * mm);
    EXPECT_DOUBLE_EQ(s.GetPrevHeightByMM(), 96.0 / dpiY * mm);
}
