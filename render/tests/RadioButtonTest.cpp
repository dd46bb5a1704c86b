#include <gtest/gtest.h>

#include "framework/CGdiObject.h"
#include "framework/CWnd.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"
#include "render/tests/DibCanvas.h"
#include "tests/LibraryDefaults.h"

using H = CFODrawHelper;

TEST(RadioEllipse, SoftEdgeBlendsIntoFillAndBackground)
{
    DibCanvas c(20, 20, RGB(255, 255, 255));
    // R = 6.75 round (7, 7)
    H::DrawRadioEllipse(c.dc(), FOPRect(0, 0, 15, 15), RGB(0, 0, 0), RGB(100, 100, 100));
    EXPECT_EQ(c.At(7, 7), RGB(100, 100, 100));
    EXPECT_EQ(c.At(7, 0), RGB(63, 63, 63));   // d 7: a quarter of the background
    EXPECT_EQ(c.At(7, 1), RGB(75, 75, 75));   // d 6: three quarters of the fill
    EXPECT_EQ(c.At(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(c.At(15, 7), RGB(255, 255, 255));

    // Wider than high: a square of the width, below the rectangle too.
    c.Fill(RGB(255, 255, 255));
    H::DrawRadioEllipse(c.dc(), FOPRect(0, 0, 15, 5), RGB(0, 0, 0), RGB(100, 100, 100));
    EXPECT_EQ(c.At(7, 10), RGB(100, 100, 100));
}

TEST(RadioButton, DotSitsNearerTheCornerWhenDisabled)
{
    mvxtest::LibraryDefaults defaults;
    const COLORREF green = 0x00B300;
    DibCanvas off(20, 20), on(20, 20);
    H::DrawRadioButton(off.dc(), FOPRect(0, 0, 20, 20), 0, 1, 0, 2);
    H::DrawRadioButton(on.dc(), FOPRect(0, 0, 20, 20), 0, 1, 1, 1);
    EXPECT_EQ(off.At(5, 6), green);
    EXPECT_EQ(off.At(4, 5), green);
    EXPECT_EQ(on.At(7, 8), green);
    EXPECT_NE(on.At(4, 5), green);
    // The inner disc: the renderer's gradient fill 57 between the two theme
    // background colours, inside the ring only.
    DibCanvas plain(20, 20);
    H::DrawRadioButton(plain.dc(), FOPRect(0, 0, 20, 20), 0, 0, 1, 0);
    auto inRange = [](COLORREF c) {
        return GetRValue(c) >= 0xE8 && GetRValue(c) <= 0xFB && GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c);
    };
    EXPECT_TRUE(inRange(plain.At(7, 8)));
    EXPECT_TRUE(inRange(plain.At(5, 10)));
    EXPECT_EQ(plain.At(0, 0), RGB(255, 255, 255));
    // Unchecked: no dot.
    DibCanvas none(20, 20);
    H::DrawRadioButton(none.dc(), FOPRect(0, 0, 20, 20), 0, 0, 1, 0);
    EXPECT_EQ(none.Count(green), 0);
}

TEST(WindowBitmap, NeedsAChildWindow)
{
    HWND top = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 60, 40, nullptr, nullptr, nullptr, nullptr);
    HWND child = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 5, 6, 20, 10, top, nullptr, nullptr, nullptr);
    ASSERT_TRUE(top && child);
    CWnd topWnd, childWnd;
    topWnd.m_hWnd = top;
    childWnd.m_hWnd = child;

    CBitmap keep;
    keep.CreateBitmap(3, 3, 1, 1, nullptr);
    HGDIOBJ before = keep.m_hObject;
    EXPECT_EQ(H::GetWndBitmap(keep, &topWnd), 0);
    EXPECT_EQ(keep.m_hObject, before);
    EXPECT_EQ(H::GetWndBitmap(keep, nullptr), 0);

    CBitmap pic;
    EXPECT_EQ(H::GetWndBitmap(pic, &childWnd), 1);
    BITMAP bm = {};
    ASSERT_TRUE(::GetObject(HBITMAP(pic.m_hObject), sizeof bm, &bm));
    EXPECT_EQ(bm.bmWidth, 20);
    EXPECT_EQ(bm.bmHeight, 10);
    topWnd.m_hWnd = childWnd.m_hWnd = nullptr;
    ::DestroyWindow(top);
}
