// The picker buttons: values kept and shown, exchange with variables, the
// change notification, the arrow panel's drawing option; the font-name
// combo's list.
#include "ui/widgets/FOPDropDownButtons.h"

#include "framework/CDC.h"
#include "framework/CDataExchange.h"
#include "ui/widgets/CFOFontNameCombo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A parent window with one picker of each kind and a plain button.
class PickerHost : public CWnd
{
public:
    FOPDropDownColorPickerButton color;
    FOPDropDownLineWidthButton width;
    FOPDropDownArrowButton arrow;
    CButton plain;
    COLORREF crValue = 0;
    int nWidth = 0, nArrow = 0;
    int nPlain = 7;

    PickerHost()
    {
        CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0);
        color.Create("c", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), this, 101);
        width.Create("w", WS_CHILD | WS_VISIBLE, CRect(0, 30, 80, 50), this, 102);
        arrow.Create("a", WS_CHILD | WS_VISIBLE, CRect(0, 60, 80, 80), this, 103);
        plain.Create("p", WS_CHILD | WS_VISIBLE, CRect(0, 90, 80, 110), this, 104);
    }
    ~PickerHost() override { DestroyWindow(); }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_ColorDropDown(pDX, 101, crValue);
        DDX_LineWidthDropDown(pDX, 102, nWidth);
        DDX_ArrowDropDown(pDX, 103, nArrow);
        // Not a picker, and no control at all: the variable stays.
        DDX_LineWidthDropDown(pDX, 104, nPlain);
        DDX_ColorDropDown(pDX, 999, crValue);
    }
};

} // namespace

TEST(FOPDropDownButtonsTest, ExchangeMovesValuesBothWays)
{
    PickerHost host;
    ASSERT_NE(host.m_hWnd, nullptr);
    host.crValue = RGB(1, 2, 3);
    host.nWidth = 5;
    host.nArrow = 9;
    ASSERT_TRUE(host.UpdateData(FALSE));
    EXPECT_EQ(host.color.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(host.width.GetLineWidth(), 5);
    EXPECT_EQ(host.arrow.GetArrow(), 9);

    host.color.SetColor(RGB(9, 8, 7));
    host.width.SetLineWidth(2);
    host.arrow.SetArrow(4);
    ASSERT_TRUE(host.UpdateData(TRUE));
    EXPECT_EQ(host.crValue, RGB(9, 8, 7));
    EXPECT_EQ(host.nWidth, 2);
    EXPECT_EQ(host.nArrow, 4);
    EXPECT_EQ(host.nPlain, 7);
}

TEST(FOPDropDownButtonsTest, PickersAreOwnerDrawnAndPaintTheirValue)
{
    PickerHost host;
    EXPECT_EQ(host.color.GetStyle() & BS_TYPEMASK, DWORD(BS_OWNERDRAW));
    // The colour fills the value area of the face.
    host.color.SetColor(RGB(0, 200, 0));
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 80;
    bi.bmiHeader.biHeight = -20;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP hbm = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC hdc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(hdc, hbm);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.hwndItem = host.color.m_hWnd;
    dis.hDC = hdc;
    dis.rcItem = {0, 0, 80, 20};
    host.color.DrawItem(&dis);
    ::GdiFlush();
    const DWORD px = static_cast<DWORD*>(bits)[10 * 80 + 20];
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    ::DeleteObject(hbm);
    EXPECT_EQ(px & 0xFFFFFF, 0x00C800u);
}

TEST(FOPDropDownButtonsTest, ArrowPanelDrawsTheEndWhereItsOptionSays)
{
    struct Case
    {
        int nOption;
        int xTip;
    } cases[] = {{0, 2}, {1, 37}};
    for (const Case& c : cases) {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = 40;
        bi.bmiHeader.biHeight = -11;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HBITMAP hbm = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        CDC dc;
        dc.Attach(::CreateCompatibleDC(nullptr));
        HGDIOBJ old = ::SelectObject(dc.m_hDC, hbm);
        dc.FillSolidRect(0, 0, 40, 11, RGB(255, 255, 255));
        FOPArrowDrawPanel panel;
        panel.m_nDrawOption = c.nOption;
        panel.Draw(&dc, CRect(0, 0, 40, 11), 1);
        ::GdiFlush();
        // Two rows off the line: only the arrow head reaches there.
        const DWORD* row = static_cast<DWORD*>(bits) + 3 * 40;
        const DWORD crNear = row[c.xTip + (c.nOption ? -3 : 3)] & 0xFFFFFF;
        const DWORD crFar = row[c.nOption ? 3 : 36] & 0xFFFFFF;
        ::SelectObject(dc.m_hDC, old);
        ::DeleteDC(dc.Detach());
        ::DeleteObject(hbm);
        EXPECT_NE(crNear, 0xFFFFFFu) << c.nOption;
        EXPECT_EQ(crFar, 0xFFFFFFu) << c.nOption;
    }
}

TEST(FOPDropDownButtonsTest, FontComboListsEachFaceOnce)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
    CFOFontNameCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 200, 200), &host, 1));
    combo.FillFontNames();
    const int n = combo.GetCount();
    EXPECT_GT(n, 0);
    bool bVertical = false, bRepeated = false;
    for (int i = 0; i < n; i++) {
        CString s;
        combo.GetLBText(i, s);
        bVertical = bVertical || (s.GetLength() > 0 && s[0] == '@');
        bRepeated = bRepeated || combo.FindStringExact(i, s) != i;
    }
    EXPECT_FALSE(bVertical);
    EXPECT_FALSE(bRepeated);
    combo.FillFontNames();
    EXPECT_EQ(combo.GetCount(), n) << "filled again, not appended";
    host.DestroyWindow();
}
