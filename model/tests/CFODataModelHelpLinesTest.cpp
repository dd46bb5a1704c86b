// Help lines, and points pulled onto help lines and onto the page border
// and its margins.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include "render/FOGlobalData.h"
#include "tests/ArchiveTestBytes.h"
#include "tests/DibSurface.h"

namespace {

struct HelpLineOption
{
    BOOL old = gfxData.m_bHelpLine;
    explicit HelpLineOption(BOOL b) { gfxData.m_bHelpLine = b; }
    ~HelpLineOption() { gfxData.m_bHelpLine = old; }
};

CFOPHelpLine* Vert(long x) { return new CFOPHelpLine(FOP_VERT_LINE, CPoint(x, 0)); }
CFOPHelpLine* Horz(long y) { return new CFOPHelpLine(FOP_HORZ_LINE, CPoint(0, y)); }
CFOPHelpLine* Guide(long x, long y) { return new CFOPHelpLine(FOP_GUIDE_POINT, CPoint(x, y)); }

} // namespace

TEST(CFODataModelHelpLines, OffTheOptionNothingIsKeptOrFound)
{
    HelpLineOption on(TRUE);
    CFODataModel m;
    m.ShowGrid(FALSE);
    CFOPHelpLine* kept = Vert(100);
    m.AddNewHelpLine(kept);
    ASSERT_EQ(m.GetCountHelpLines(), 1);

    gfxData.m_bHelpLine = FALSE;
    CFOPHelpLine* refused = Vert(200);
    m.SetModifiedFlag(FALSE);
    m.AddNewHelpLine(refused);
    EXPECT_EQ(m.GetCountHelpLines(), 1);
    EXPECT_FALSE(m.IsModified());
    delete refused;
    EXPECT_EQ(m.HitTestHelpLine(CPoint(100, 5), 3), nullptr);
    CPoint pt(103, 40);
    EXPECT_FALSE(m.SnapToHelpLines(pt));
    EXPECT_EQ(pt, CPoint(103, 40));
    m.RemoveHelpLine(kept);
    EXPECT_EQ(m.GetCountHelpLines(), 1);
}

TEST(CFODataModelHelpLines, AddHitAndRemove)
{
    HelpLineOption on(TRUE);
    CFODataModel m;
    CFOPHelpLine* v = Vert(100);
    CFOPHelpLine* h = Horz(50);
    m.SetModifiedFlag(FALSE);
    m.AddNewHelpLine(v);
    EXPECT_TRUE(m.IsModified());
    m.AddNewHelpLine(h);
    m.AddNewHelpLine(nullptr);
    EXPECT_EQ(m.GetCountHelpLines(), 2);
    EXPECT_EQ(m.GetHelpLines()->GetAt(1), h);
    EXPECT_EQ(m.GetHelpLines()->GetAt(2), nullptr);
    EXPECT_EQ(m.HitTestHelpLine(CPoint(102, 50), 3), v) << "the first in order";
    EXPECT_EQ(m.HitTestHelpLine(CPoint(10, 52), 3), h);
    EXPECT_EQ(m.HitTestHelpLine(CPoint(10, 60), 3), nullptr);

    CFOPHelpLine stranger(FOP_VERT_LINE, CPoint(1, 1));
    m.RemoveHelpLine(&stranger);
    EXPECT_EQ(m.GetCountHelpLines(), 2) << "a line not in the set";
    m.RemoveHelpLine(v);
    EXPECT_EQ(m.GetCountHelpLines(), 1);
    m.ClearAllHelpLines();
    EXPECT_EQ(m.GetCountHelpLines(), 0);
    m.AddNewHelpLine(Guide(5, 5));
    // The model deletes what it still holds.
}

TEST(CFODataModelHelpLines, SnapToHelpLines)
{
    HelpLineOption on(TRUE);
    struct Case
    {
        const char* what;
        BOOL bGrid;
        CPoint in, out;
        BOOL moved;
    };
    // A vertical line at x 100, a horizontal one at y 300, a guide point at
    // (400, 400) and a vertical line at 104.
    const Case cases[] = {
        {"within 6", FALSE, CPoint(105, 40), CPoint(104, 40), TRUE},
        {"the nearer line", FALSE, CPoint(101, 40), CPoint(100, 40), TRUE},
        {"6 away", FALSE, CPoint(94, 40), CPoint(100, 40), TRUE},
        {"7 away", FALSE, CPoint(111, 40), CPoint(111, 40), FALSE},
        {"horizontal", FALSE, CPoint(10, 296), CPoint(10, 300), TRUE},
        {"both axes", FALSE, CPoint(102, 303), CPoint(100, 300), TRUE},
        {"guide point", FALSE, CPoint(403, 398), CPoint(400, 400), TRUE},
        {"guide point, one axis too far", FALSE, CPoint(403, 420), CPoint(403, 420), FALSE},
        {"grid widens the reach to 9", TRUE, CPoint(113, 40), CPoint(104, 40), TRUE},
        {"but not to 10", TRUE, CPoint(114, 40), CPoint(114, 40), FALSE},
    };
    for (const Case& c : cases) {
        CFODataModel m;
        m.ShowGrid(c.bGrid);
        // 20 logical units of grid in inches.
        m.SetGridSize(20.0 / 96.0, 20.0 / 96.0);
        ASSERT_EQ(m.GetGridX(), 20);
        m.AddNewHelpLine(Vert(100));
        m.AddNewHelpLine(Horz(300));
        m.AddNewHelpLine(Guide(400, 400));
        m.AddNewHelpLine(Vert(104));
        CPoint pt = c.in;
        EXPECT_EQ(m.SnapToHelpLines(pt), c.moved) << c.what;
        EXPECT_EQ(pt, c.out) << c.what;
    }

    CFODataModel m;
    m.ShowGrid(FALSE);
    m.AddNewHelpLine(Vert(100));
    CPoint pt(103, 0);
    m.EnableSnapToHelpLine(FALSE);
    EXPECT_FALSE(m.SnapToHelpLines(pt));
    m.EnableSnapToHelpLine(TRUE);
    m.SetHlpLineVisible(FALSE);
    EXPECT_FALSE(m.SnapToHelpLines(pt));
    m.SetHlpLineVisible(TRUE);
    m.m_nPortRange = 8;
    EXPECT_FALSE(m.SnapToHelpLines(pt)) << "a third of 8 is 2";
    m.m_nPortRange = 9;
    EXPECT_TRUE(m.SnapToHelpLines(pt));
    m.m_nPortRange = 20;
}

TEST(CFODataModelHelpLines, SnapPageBorder)
{
    struct Case
    {
        const char* what;
        BOOL bForm;
        CPoint in, out;
        BOOL moved;
    };
    // Page 1000 by 800; form margins 50; outside form mode half the grid
    // (12) is the margin.
    const Case cases[] = {
        {"right margin", TRUE, CPoint(948, 400), CPoint(950, 400), TRUE},
        {"left edge", TRUE, CPoint(3, 400), CPoint(0, 400), TRUE},
        {"left margin", TRUE, CPoint(47, 400), CPoint(50, 400), TRUE},
        {"corner", TRUE, CPoint(996, 803), CPoint(1000, 800), TRUE},
        {"bottom margin", TRUE, CPoint(500, 755), CPoint(500, 750), TRUE},
        {"nothing near", TRUE, CPoint(500, 400), CPoint(500, 400), FALSE},
        {"half the grid", FALSE, CPoint(8, 400), CPoint(6, 400), TRUE},
        {"right edge less half the grid", FALSE, CPoint(990, 400), CPoint(994, 400), TRUE},
        {"beyond the page", FALSE, CPoint(1005, 400), CPoint(1000, 400), TRUE},
    };
    for (const Case& c : cases) {
        CFODataModel m;
        m.SetFormMode(c.bForm);
        m.ShowMargin(TRUE);
        m.SetPagePosition(1000.0, 800.0);
        m.SetMarginXStart(50);
        m.SetMarginYStart(50);
        m.SetMarginXEnd(50);
        m.SetMarginYEnd(50);
        CPoint pt = c.in;
        EXPECT_EQ(m.SnapPageBorder(pt), c.moved) << c.what;
        EXPECT_EQ(pt, c.out) << c.what;
    }

    CFODataModel m;
    m.SetPagePosition(1000.0, 800.0);
    m.ShowMargin(TRUE);
    // Measured from 0, not from the page's origin.
    m.SetPageOrigin(100, 100);
    CPoint pt(1, 103);
    EXPECT_TRUE(m.SnapPageBorder(pt));
    EXPECT_EQ(pt, CPoint(0, 103));
    // Equally near: the margin line comes first.
    pt = CPoint(3, 500);
    EXPECT_TRUE(m.SnapPageBorder(pt));
    EXPECT_EQ(pt, CPoint(6, 500));
    m.EnableSnapToPageBoder(FALSE);
    pt = CPoint(3, 3);
    EXPECT_FALSE(m.SnapPageBorder(pt));
    m.EnableSnapToPageBoder(TRUE);
    m.ShowMargin(FALSE);
    EXPECT_FALSE(m.SnapPageBorder(pt));
}

TEST(CFODataModelHelpLines, DrawnOnlyWhileVisible)
{
    HelpLineOption on(TRUE);
    for (BOOL bVisible : {TRUE, FALSE}) {
        CFODataModel m;
        m.SetHlpLineVisible(bVisible);
        m.AddNewHelpLine(Vert(10));
        DibSurface surface;
        // The canvas draws them in its own pen.
        CPen blue;
        blue.CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
        CGdiObject* pOld = surface.dc.SelectObject(&blue);
        m.OnDrawAllHelpLines(&surface.dc, CSize(0, 40), CSize(0, 40));
        surface.dc.SelectObject(pOld);
        int nBlue = 0;
        for (int y = 0; y < 40; y++)
            nBlue += surface.At(10, y) == RGB(0, 0, 255);
        EXPECT_EQ(nBlue > 0, bVisible != FALSE) << bVisible;
    }
}

TEST(CFODataModelHelpLines, StoredWithTheirKindAndPlace)
{
    struct Case
    {
        FOP_LINEKIND kind;
        CPoint pos;
        bool lock;
    };
    const Case cases[] = {{FOP_GUIDE_POINT, CPoint(-3, 7), false},
                          {FOP_VERT_LINE, CPoint(120, 0), false},
                          {FOP_HORZ_LINE, CPoint(5, -30), true}};
    for (const Case& c : cases) {
        CFOPHelpLine line(c.kind, c.pos);
        if (c.lock)
            line.Lock();
        const Bytes bytes = StoredBytes([&](CArchive& ar) { line.Serialize(ar); });
        EXPECT_EQ(bytes.size(), 16u);
        CFOPHelpLine back;
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
        EXPECT_EQ(back, line);
    }
    // A short record is an archive error.
    Bytes bad = StoredBytes([](CArchive& ar) { ar << LONG(5) << LONG(6) << int(1) << int(0); });
    bad.resize(6);
    CFOPHelpLine back(FOP_HORZ_LINE, CPoint(0, 0));
    EXPECT_NE(LoadBytes(bad, [&](CArchive& ar) { back.Serialize(ar); }), -1);
}
