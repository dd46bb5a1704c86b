// The file version record, the true-colour image list, the resource loader
// and the about box.
#include <gtest/gtest.h>

#include "init/CFOPAboutDlg.h"
#include "init/CFOPResourceLoader.h"
#include "init/CFOTrueImageList.h"
#include "init/FOVERSION.h"
#include "render/FOGlobalData.h"
#include "resources/InitRes.h"

#include "framework/CArchive.h"
#include "framework/CMemFile.h"

#include <commctrl.h>

#include <functional>
#include <vector>

namespace {

CString g_shownProduct;

std::vector<BYTE> Store(FOVERSION& v)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        v.Serialize(ar);
        ar.Close();
    }
    const ULONGLONG n = file.GetLength();
    BYTE* p = file.Detach();
    std::vector<BYTE> bytes(p, p + n);
    free(p);
    return bytes;
}

TEST(FOVERSION, DefaultsEqualityAndArchiveForm)
{
    FOVERSION a, b;
    EXPECT_EQ(a.m_nVersion, 9);
    EXPECT_EQ(a.m_fRevision, 0.02f);
    EXPECT_TRUE(a == b);
    b.m_fRevision = 0.03f;
    EXPECT_FALSE(a == b);
    b = a;
    b.m_nVersion = 10;
    EXPECT_TRUE(a != b);
    const FOVERSION c(b);
    EXPECT_EQ(c.m_nVersion, 10);

    // Version number, then revision: 9 and 0.02f (0x3CA3D70A), little-endian.
    const std::vector<BYTE> golden = {0x09, 0x00, 0x00, 0x00, 0x0A, 0xD7, 0xA3, 0x3C};
    EXPECT_EQ(Store(a), golden);
    std::vector<BYTE> data = golden;
    CMemFile file(data.data(), UINT(data.size()));
    CArchive ar(&file, CArchive::load);
    FOVERSION read;
    read.m_nVersion = 0;
    read.m_fRevision = 5;
    read.Serialize(ar);
    EXPECT_TRUE(read == FOVERSION());

    // A record cut short is an archive error, caught by the caller.
    std::vector<BYTE> cut(golden.begin(), golden.begin() + 6);
    CMemFile shortFile(cut.data(), UINT(cut.size()));
    CArchive shortAr(&shortFile, CArchive::load);
    bool threw = false;
    try {
        read.Serialize(shortAr);
    } catch (CException* e) {
        threw = true;
        e->Delete();
    }
    EXPECT_TRUE(threw);
}

TEST(CFOTrueImageList, OverloadsTakeTheirSizesAndMasks)
{
    const struct
    {
        const char* what;
        std::function<BOOL(CFOTrueImageList&)> create;
        int count, cx, cy;
    } cases[] = {
        {"bitmap height", [](CFOTrueImageList& l) { return l.CreateTC(28072); }, 6, 20, 20},
        {"size", [](CFOTrueImageList& l) { return l.CreateTC(28429, 27); }, 3, 27, 27},
        {"size and mask", [](CFOTrueImageList& l) { return l.CreateTC(29165, 10, RGB(255, 0, 255)); }, 6, 10, 10},
        {"width and height", [](CFOTrueImageList& l) { return l.CreateTC(29185, 16, 8); }, 8, 16, 8},
        {"mask", [](CFOTrueImageList& l) { return l.CreateTC(29312, RGB(255, 255, 255)); }, 4, 20, 20},
        {"all", [](CFOTrueImageList& l) { return l.CreateTC(28030, 10, 20, RGB(255, 255, 255)); }, 8, 10, 20},
    };
    for (const auto& c : cases) {
        CFOTrueImageList list;
        ASSERT_TRUE(c.create(list)) << c.what;
        EXPECT_EQ(list.GetImageCount(), c.count) << c.what;
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(list.m_hImageList, &cx, &cy);
        EXPECT_EQ(cx, c.cx) << c.what;
        EXPECT_EQ(cy, c.cy) << c.what;
    }
    // The mask colour is transparent: white around the first glyph of
    // 28072 draws nothing over a blue background.
    CFOTrueImageList list;
    ASSERT_TRUE(list.CreateTC(28072));
    HDC screen = ::GetDC(nullptr);
    HDC mem = ::CreateCompatibleDC(screen);
    HBITMAP bmp = ::CreateCompatibleBitmap(screen, 20, 20);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(mem, bmp);
    HBRUSH blue = ::CreateSolidBrush(RGB(0, 0, 255));
    RECT all = {0, 0, 20, 20};
    ::FillRect(mem, &all, blue);
    ::ImageList_Draw(list.m_hImageList, 0, mem, 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(::GetPixel(mem, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(::GetPixel(mem, 10, 10), RGB(200, 40, 40));
    ::SelectObject(mem, old);
    ::DeleteObject(bmp);
    ::DeleteObject(blue);
    ::DeleteDC(mem);

    CFOTrueImageList missing;
    EXPECT_FALSE(missing.CreateTC(1));
    EXPECT_FALSE(missing.CreateTC(1, 16));
    EXPECT_EQ(missing.m_hImageList, nullptr);
}

TEST(CFOPResourceLoader, LoadsAndKeepsTheLastGoodResource)
{
    CFOPResourceLoader loader(AfxGetResourceHandle());
    EXPECT_EQ(loader.GetSize(), 0u);
    EXPECT_EQ(loader.GetData(), nullptr);
    ASSERT_TRUE(loader.Load(28037, MAKEINTRESOURCEA(2)));   // a bitmap
    // 16 x 16 at 24 bits: the header and the rows, no file header.
    EXPECT_EQ(loader.GetSize(), 40u + 16 * 16 * 3);
    const BITMAPINFOHEADER* h = static_cast<const BITMAPINFOHEADER*>(loader.GetData());
    EXPECT_EQ(h->biWidth, 16);
    const void* kept = loader.GetData();
    EXPECT_FALSE(loader.Load(1, MAKEINTRESOURCEA(2)));
    EXPECT_FALSE(loader.Load("NOSUCHNAME", "CompsRes"));
    EXPECT_EQ(loader.GetData(), kept);
}

TEST(CFOPAboutDlg, ShowsTheProductLineTextAndPicture)
{
    const CString line = CFOPAboutDlg::FormatProductLine("Mapvex Test");
    const CString date = __DATE__;
    EXPECT_EQ(line, "Mapvex Test 2000-" + date.Right(4) + " V34.0, " + date);

    CFOPAboutDlg dlg("Mapvex Test");
    ASSERT_TRUE(dlg.Create(IDD_FO_ABOUT));
    char text[256];
    ::GetWindowTextA(dlg.m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "About Velmora Ornivo");
    ::GetDlgItemTextA(dlg.m_hWnd, IDC_FO_ABOUT_PRODUCT, text, sizeof text);
    EXPECT_EQ(CString(text), line);
    EXPECT_EQ(HGDIOBJ(::SendDlgItemMessageA(dlg.m_hWnd, IDC_FO_ABOUT_PRODUCT, WM_GETFONT, 0, 0)),
              gfxData.m_fontBold.m_hObject);
    ::GetDlgItemTextA(dlg.m_hWnd, IDC_FO_ABOUT_TEXT, text, sizeof text);
    EXPECT_EQ(CString(text),
              CString("If you want to learn more about Ornivo Visualization Enterprise Edition,Visit:") +
                  kFOAboutWebPage);
    ::GetDlgItemTextA(dlg.m_hWnd, IDC_FO_ABOUT_WEB, text, sizeof text);
    EXPECT_STREQ(text, kFOAboutWebPage);
    EXPECT_NE(dlg.m_bmpPicture.m_hObject, nullptr);
    EXPECT_NE(::GetDlgItem(dlg.m_hWnd, IDOK), nullptr);

    // The picture is painted into the picture area.
    // On top, so that the screen holds what it painted.
    ::SetWindowPos(dlg.m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::UpdateWindow(dlg.m_hWnd);
    CRect area;
    ::GetWindowRect(::GetDlgItem(dlg.m_hWnd, IDC_FO_ABOUT_PICTURE), &area);
    dlg.ScreenToClient(&area);
    HDC dc = ::GetDC(dlg.m_hWnd);
    const COLORREF centre = ::GetPixel(dc, area.CenterPoint().x, area.CenterPoint().y);
    ::ReleaseDC(dlg.m_hWnd, dc);
    // The picture's colours: red rising left to right, blue falling.
    EXPECT_GT(GetRValue(centre), 60);
    EXPECT_GT(GetGValue(centre), 60);
    dlg.DestroyWindow();
}

// Ends the modal about box with OK once it is up.
void CALLBACK CloseAbout(HWND, UINT, UINT_PTR id, DWORD)
{
    if (HWND dlg = ::FindWindowA(nullptr, "About Velmora Ornivo")) {
        char text[128] = {};
        ::GetDlgItemTextA(dlg, IDC_FO_ABOUT_PRODUCT, text, sizeof text);
        g_shownProduct = text;
        ::PostMessageA(dlg, WM_COMMAND, IDOK, 0);
        ::KillTimer(nullptr, id);
    }
}

TEST(CFOPAboutDlg, ShowsModallyFromTextOrStringResource)
{
    const struct
    {
        std::function<void()> show;
        CString product;
    } cases[] = {
        {[] { FOPShowAboutDlg("Modal Product"); }, "Modal Product"},
        {[] { FOPShowAboutDlg(UINT(28187)); }, "Title"},
    };
    for (const auto& c : cases) {
        g_shownProduct.Empty();
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, CloseAbout);
        ASSERT_NE(timer, 0u);
        c.show();
        ::KillTimer(nullptr, timer);
        EXPECT_EQ(g_shownProduct, CFOPAboutDlg::FormatProductLine(c.product));
    }
}

} // namespace
