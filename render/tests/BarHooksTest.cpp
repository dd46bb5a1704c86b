#include <gtest/gtest.h>

#include "geometry/FOPRect.h"
#include "render/CFOPVisualProxy.h"
#include "render/tests/DibCanvas.h"

TEST(BarHooks, HighBarFillsAndTheLabelSitsOnTheShape)
{
    DibCanvas c(10, 10);
    VxDraw()->FillHighBarShape(c.dc(), FOPRect(2, 2, 6, 6), 3, RGB(0, 0, 255));
    EXPECT_EQ(c.Count(RGB(0, 0, 255)), 16);
    EXPECT_EQ(c.At(6, 6), RGB(255, 255, 255));
    EXPECT_EQ(VxDraw()->GenLabelPosition(0, CRect(0, 0, 100, 50), 0, CSize(20, 10)), CRect(40, 20, 60, 30));
    CString tip("Open");
    VxDraw()->DoGenAddiToolTips(tip, 100);
    EXPECT_STREQ(LPCTSTR(tip), "Open");
}
