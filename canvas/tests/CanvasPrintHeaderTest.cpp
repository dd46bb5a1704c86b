// Header and footer slots of a printed page, the change of orientation,
// the preview bar's commands and resources, and the preview bitmaps and
// memory contexts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "CanvasMessageCatcher.h"
#include "tests/DibSurface.h"
#include "canvas/CFOPDrawWnd.h"
#include "canvas/CFOPPreviewDialogBar.h"
#include "canvas/CFOPPrintPreview.h"
#include "canvas/CFOPreviewView.h"
#include "canvas/FOPreviewMemDC.h"
#include "framework/CException.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "framework/PostScriptSpooler.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"

namespace {

// Records the text calls instead of drawing them, for as long as it lives.
class TextProxy : public CFOPVisualProxy
{
public:
    struct Call
    {
        std::string text;
        CRect rc;
        UINT format;
    };
    std::vector<Call> calls;
    TextProxy() : m_previous(VxDraw()) { m_pVisProxy = this; }
    ~TextProxy() override { m_pVisProxy = m_previous; }
    void DrawTextA(CDC*, const CString& s, CRect rc, UINT nFormat) override
    {
        calls.push_back({std::string(LPCSTR(s)), rc, nFormat});
    }

private:
    CFOPVisualProxy* m_previous;
};

struct HeaderScene
{
    HeaderScene()
    {
        c.SetCurrentModel(&model);
        model.SetHeaderLeftText("Page &p");
        model.SetHeaderCenterText("Middle text");
        model.SetHeaderRightText("");
        model.SetFooterLeftText("a&&b");
        model.SetFooterCenterText("Wide centre");
        model.SetFooterRightText("R");
    }
    // The widths the slots were measured with.
    int Width(const char* psz)
    {
        c.PreparePrintHeaderFooterDC(&surface.dc);
        const int w = CFODrawHelper::FGetTextExtent(&surface.dc, CString(psz), int(strlen(psz))).cx;
        c.ClearPrintHeaderFooterDC(&surface.dc);
        return w;
    }
    int LetterHeight()
    {
        c.PreparePrintHeaderFooterDC(&surface.dc);
        const int h = CFODrawHelper::FGetTextExtent(&surface.dc, CString("S"), 1).cy;
        c.ClearPrintHeaderFooterDC(&surface.dc);
        return h;
    }
    CFODataModel model;
    RecordingCanvas c;
    DibSurface surface;
};

} // namespace

TEST(CanvasPrintHeader, SlotsWithPrintInformation)
{
    HeaderScene s;
    const int h = s.LetterHeight();
    const int W = ::GetDeviceCaps(s.surface.dc.m_hDC, HORZRES), H = ::GetDeviceCaps(s.surface.dc.m_hDC, VERTRES);
    struct Case
    {
        long drawBottom;
        long footerTop;
    };
    const Case cases[] = {{H - 2 * h + 1, H - 2 * h + 1}, {H - 2 * h, H - 2 * h}, {300, H - 2 * h}};
    for (const Case& k : cases) {
        TextProxy proxy;
        CPrintInfo info;
        info.m_nCurPage = 3;
        info.m_rectDraw = CRect(10, 100, 501, k.drawBottom);
        const int nSaved = ::SaveDC(s.surface.dc.m_hDC);
        s.c.DoDrawPrintHeaderAndFooter(&s.surface.dc, &info);
        // The state was given back.
        EXPECT_EQ(nSaved, ::SaveDC(s.surface.dc.m_hDC) - 1);
        ::RestoreDC(s.surface.dc.m_hDC, -1);
        ::RestoreDC(s.surface.dc.m_hDC, -1);
        ASSERT_EQ(6u, proxy.calls.size());
        const CRect header(10, h, 501, 100), footer(10, k.footerTop, 501, H - h);
        const int m = (10 + 501) / 2;
        const int w0 = s.Width("Page 3"), w1 = s.Width("Middle text"), w2 = 0;
        EXPECT_EQ("Page 3", proxy.calls[0].text);
        EXPECT_EQ(CRect(10, header.top, 10 + w0 + 20, header.bottom), proxy.calls[0].rc);
        EXPECT_EQ(0x24u, proxy.calls[0].format);
        EXPECT_EQ(CRect(m - w1 / 2 - 10, header.top, m + w1 / 2 + 10, header.bottom), proxy.calls[1].rc);
        EXPECT_EQ(0x25u, proxy.calls[1].format);
        EXPECT_EQ("", proxy.calls[2].text);  // an empty slot is still drawn
        EXPECT_EQ(CRect(501 - w2 - 20, header.top, 501, header.bottom), proxy.calls[2].rc);
        EXPECT_EQ(0x26u, proxy.calls[2].format);
        EXPECT_EQ("a&b", proxy.calls[3].text);
        EXPECT_EQ(footer.top, proxy.calls[3].rc.top) << k.drawBottom;
        EXPECT_EQ(footer.bottom, proxy.calls[3].rc.bottom);
        EXPECT_EQ("R", proxy.calls[5].text);
        EXPECT_EQ(3, s.model.GetCurrentPrintPages());
        (void)W;
    }
}

TEST(CanvasPrintHeader, WithoutPrintInformationBothBandsAreThePage)
{
    HeaderScene s;
    TextProxy proxy;
    s.model.SetCurrentPrintPages(7);
    s.c.DoDrawPrintHeaderAndFooter(&s.surface.dc, nullptr);
    ASSERT_EQ(6u, proxy.calls.size());
    const int W = ::GetDeviceCaps(s.surface.dc.m_hDC, HORZRES), H = ::GetDeviceCaps(s.surface.dc.m_hDC, VERTRES);
    EXPECT_EQ("Page 7", proxy.calls[0].text);
    for (const TextProxy::Call& call : proxy.calls) {
        EXPECT_EQ(0, call.rc.top);
        EXPECT_EQ(H, call.rc.bottom);
    }
    EXPECT_EQ(W, proxy.calls[5].rc.right);
    // Odd and even widths around the middle, halved toward zero.
    const int w = s.Width("Wide centre");
    EXPECT_EQ(CRect(W / 2 - w / 2 - 10, 0, W / 2 + w / 2 + 10, H), proxy.calls[4].rc);
}

// The canvas tests have no printer: the model's device mode is missing, so
// the orientation stays portrait (the model's own tests turn the sheet);
// what is seen here is the relay and the views being told.
namespace {

int OrientationNotices(const ViewMessageCatcher& catcher, const CFOPCanvasCore* pCanvas)
{
    int n = 0;
    for (const ViewMessageCatcher::Heard& h : catcher.Log())
        n += h.msg == FOPGetViewUpdateMessage() && h.wp == WPARAM(pCanvas) && h.lp == 100;
    return n;
}

} // namespace

TEST(CanvasPrintOrientation, RelaysThePageAndTellsTheViewsUnlessLocked)
{
    ViewMessageCatcher catcher;
    CanvasHost host(300, 200);
    host.c.ChangePrinterOrientation(2);
    EXPECT_EQ(1, host.model.GetPrintOrientation());
    EXPECT_EQ(1, OrientationNotices(catcher, &host.c));
    // The last notice is the orientation's own, after the view was centred.
    ASSERT_FALSE(catcher.Log().empty());
    EXPECT_EQ(100, catcher.Log().back().lp);
    host.c.LockUpdate(TRUE);
    host.c.ChangePrinterOrientation(1);
    EXPECT_EQ(1, OrientationNotices(catcher, &host.c));
    host.c.LockUpdate(FALSE);
}

TEST(CanvasPreviewBar, LandscapeTogglesTheModelsOrientation)
{
    ViewMessageCatcher catcher;
    CanvasHost host(300, 200);
    CFOPPreviewDialogBar bar;
    EXPECT_EQ(nullptr, bar.m_pCanvas);
    EXPECT_EQ(0, bar.m_bLandscape);
    EXPECT_EQ(UINT(DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB), bar.OnGetDlgCode());
    EXPECT_EQ(0x83u, bar.OnGetDlgCode());
    bar.OnFoCheckLandscape();  // no canvas: only the state
    EXPECT_EQ(1, bar.m_bLandscape);
    bar.m_bLandscape = 0;
    bar.m_pCanvas = &host.c;
    bar.OnFoCheckLandscape();  // asks the canvas for landscape
    EXPECT_EQ(1, OrientationNotices(catcher, &host.c));
    bar.OnFoCheckLandscape();  // and back
    EXPECT_EQ(2, OrientationNotices(catcher, &host.c));
    // The bar shows the model's orientation: portrait without a printer.
    bar.m_bLandscape = 1;
    bar.UpdateBar();
    EXPECT_EQ(0, bar.m_bLandscape);
    bar.OnFoPagesetupButton();  // not confirmed: nothing changes
    EXPECT_EQ(0, bar.m_bLandscape);
    bar.OnSelchangeFopPrintersCombobox();
}

TEST(CanvasPreviewBar, TheBarTemplateAndItsImages)
{
    HMODULE hMod = ::GetModuleHandleA("Mapvex.dll");
    ASSERT_NE(nullptr, hMod);
    HRSRC hRes = ::FindResourceA(hMod, MAKEINTRESOURCEA(28426), MAKEINTRESOURCEA(5));
    ASSERT_NE(nullptr, hRes);
    const DLGTEMPLATE* pTemplate = static_cast<const DLGTEMPLATE*>(::LockResource(::LoadResource(hMod, hRes)));
    ASSERT_NE(nullptr, pTemplate);
    EXPECT_EQ(10, pTemplate->cdit);
    EXPECT_EQ(476, pTemplate->cx);
    EXPECT_EQ(18, pTemplate->cy);

    HBITMAP hBmp = static_cast<HBITMAP>(::LoadImageA(hMod, MAKEINTRESOURCEA(28425), IMAGE_BITMAP, 0, 0,
                                                     LR_CREATEDIBSECTION));
    ASSERT_NE(nullptr, hBmp);
    DIBSECTION ds = {};
    ASSERT_TRUE(::GetObjectA(hBmp, sizeof(ds), &ds));
    EXPECT_EQ(176, ds.dsBmih.biWidth);
    EXPECT_EQ(15, ds.dsBmih.biHeight);
    EXPECT_EQ(4, ds.dsBmih.biBitCount);
    ::DeleteObject(hBmp);

    CFOPreviewView view;
    EXPECT_EQ(11, view.m_imageList.GetImageCount());
    EXPECT_STREQ("CFOPreviewView", view.GetRuntimeClass()->m_lpszClassName);
    CString str;
    ASSERT_TRUE(str.LoadString(28183));
    EXPECT_EQ(CString("Export"), str);
    ASSERT_TRUE(str.LoadString(41133));
    EXPECT_EQ(CString("Add 25 to current zoom\nZoom +25%"), str);
}

TEST(CanvasPreviewBar, ThePreviewViewForwardsPrintingToTheDrawingWindow)
{
    // Preparing asks for the printer: the module's own, as the default one.
    CWinApp app("CanvasPreviewBar");
    mvx::PostScriptSpooler printer;
    PagedModel model;
    model.SetCanvasSize(CSize(3000, 1500));
    model.SetPrintPage(1000, 1000);
    AddCanvasRect(model, 1200, 100, 1300, 200);
    CFOPDrawWnd wnd;
    wnd.SetCurrentModel(&model);
    EXPECT_EQ(static_cast<CWnd*>(&wnd), wnd.CanvasWnd());
    CFOPPrintPreview view;
    CPrintInfo info;
    info.m_bPreview = TRUE;
    EXPECT_FALSE(view.OnPreparePrinting(&info));  // no drawing window
    view.m_pDrawWnd = &wnd;
    EXPECT_TRUE(view.OnPreparePrinting(&info));
    EXPECT_EQ(2u, info.GetMaxPage());
    DibSurface surface;
    surface.dc.m_bPrinting = TRUE;
    info.m_nCurPage = 1;
    view.OnBeginPrinting(&surface.dc, &info);
    EXPECT_TRUE(wnd.GetPrinting());
    view.OnEndPrinting(&surface.dc, &info);
    EXPECT_FALSE(wnd.GetPrinting());
    EXPECT_STREQ("CFOPPrintPreview", view.GetRuntimeClass()->m_lpszClassName);
    EXPECT_STREQ("CFOPDrawWnd", wnd.GetRuntimeClass()->m_lpszClassName);
    wnd.SetCurrentModel(nullptr);
}

// ---- Preview bitmaps and memory contexts

TEST(CanvasPreviewBitmaps, DIBDepthsAndTheirColourTables)
{
    struct Case
    {
        UINT bits;
        WORD dibBits;
    };
    const Case cases[] = {{1, 1}, {8, 8}, {16, 24}, {24, 24}, {32, 24}};
    for (const Case& k : cases) {
        CFOPreviewBitmap bmp;
        ASSERT_TRUE(bmp.CreateBitmap(10, 6, 1, k.bits, nullptr)) << k.bits;
        HGLOBAL h = bmp.GetDIBHandle();
        ASSERT_NE(nullptr, h) << k.bits;
        const BITMAPINFOHEADER* p = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(h));
        EXPECT_EQ(k.dibBits, p->biBitCount) << k.bits;
        EXPECT_EQ(10, p->biWidth);
        EXPECT_EQ(6, p->biHeight);
        EXPECT_GE(::GlobalSize(h), SIZE_T(40 + p->biSizeImage));
        ::GlobalUnlock(h);
        CPalette pal;
        EXPECT_EQ(k.dibBits <= 8, CFOPreviewBitmap::CreateDIBPalette(h, &pal) != 0) << k.bits;
        EXPECT_EQ(k.dibBits <= 8, pal.GetSafeHandle() != nullptr);
        HBITMAP hBack = CFOPreviewBitmap::ConvertToDDB(h);
        ASSERT_NE(nullptr, hBack);
        BITMAP bm = {};
        ::GetObjectA(hBack, sizeof(bm), &bm);
        EXPECT_EQ(10, bm.bmWidth);
        EXPECT_EQ(6, bm.bmHeight);
        ::DeleteObject(hBack);
        ::GlobalFree(h);
    }
    CFOPreviewBitmap empty;
    EXPECT_EQ(nullptr, empty.GetDIBHandle());
    CPalette pal;
    EXPECT_FALSE(CFOPreviewBitmap::CreateDIBPalette(nullptr, &pal));
    EXPECT_STREQ("CFOPreviewBitmap", RUNTIME_CLASS(CFOPreviewBitmap)->m_lpszClassName);
    CObject* pMade = RUNTIME_CLASS(CFOPreviewBitmap)->CreateObject();
    EXPECT_NE(nullptr, pMade);
    delete pMade;
}

TEST(CanvasPreviewBitmaps, ThePixelRowsFollowHeaderAndColourTable)
{
    struct Case
    {
        WORD bits;
        DWORD used;
        size_t offset;
    };
    const Case cases[] = {{8, 0, 40 + 1024}, {8, 3, 40 + 12}, {4, 0, 40 + 64}, {1, 0, 40 + 8}, {24, 0, 40}};
    // Room for the largest header and colour table, so the answers point
    // into the buffer.
    std::vector<char> buffer(40 + 1024 + 16);
    char* p = buffer.data();
    for (const Case& k : cases) {
        BITMAPINFOHEADER bi = {};
        bi.biSize = 40;
        bi.biBitCount = k.bits;
        bi.biClrUsed = k.used;
        memcpy(p, &bi, sizeof bi);
        EXPECT_EQ(p + k.offset, CFOPreviewBitmap::FOFindDIBBits(p)) << k.bits << " " << k.used;
    }
    BITMAPCOREHEADER core = {};
    core.bcSize = 12;
    core.bcBitCount = 8;
    memcpy(p, &core, sizeof core);
    EXPECT_EQ(p + 12 + 768, CFOPreviewBitmap::FOFindDIBBits(p));
}

TEST(CanvasPreviewBitmaps, APreviewContextFillsItsBitmapWhite)
{
    CFOPreviewBitmap bmp;
    {
        CFOPreviewDC dc;
        dc.Create(CSize(12, 9), &bmp);
        EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(0, 0));
        EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(11, 8));
        dc.FillSolidRect(2, 2, 3, 3, RGB(0, 0, 0));
    }
    BITMAP bm = {};
    ASSERT_TRUE(::GetObjectA(bmp.GetSafeHandle(), sizeof(bm), &bm));
    EXPECT_EQ(12, bm.bmWidth);
    EXPECT_EQ(9, bm.bmHeight);
}

TEST(CanvasPreviewBitmaps, TheBoxContextCopiesItsPictureWhenItGoes)
{
    PaintSurface target(40, 30);
    {
        CFOBoxMemDC box(&target.dc, CRect(0, 0, 40, 30));
        box.FillSolidRect(0, 0, 40, 30, RGB(0, 128, 0));
        box.FillSolidRect(5, 6, 10, 4, RGB(200, 0, 0));
        EXPECT_EQ(RGB(255, 255, 255), target.At(7, 7));  // not yet
    }
    EXPECT_EQ(RGB(200, 0, 0), target.At(7, 7));
    EXPECT_EQ(RGB(0, 128, 0), target.At(30, 20));
    // The target's mapping is kept: drawing in logical units lands alike.
    ::SetViewportOrgEx(target.dc.m_hDC, 10, 10, nullptr);
    {
        CFOBoxMemDC box(&target.dc, CRect(0, 0, 40, 30));
        box.FillSolidRect(-10, -10, 40, 30, RGB(0, 0, 0));
        box.FillSolidRect(0, 0, 2, 2, RGB(0, 0, 255));
    }
    ::SetViewportOrgEx(target.dc.m_hDC, 0, 0, nullptr);
    EXPECT_EQ(RGB(0, 0, 255), target.At(11, 11));
    EXPECT_EQ(RGB(0, 0, 0), target.At(30, 20));
    bool bThrown = false;
    try {
        CFOBoxMemDC none(nullptr, CRect(0, 0, 4, 4));
    } catch (CException* e) {
        bThrown = true;
        e->Delete();
    }
    EXPECT_TRUE(bThrown);
}
