// Rich text: the formatter-driven operations against a scripted rich edit
// window (the platform's formatter is not available under every test
// host), and the character-by-character rotated drawing, the font
// description and the point rotation against the platform's own control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/CDC.h"
#include "framework/CRichEditCtrl.h"
#include "render/CFOPVisualProxy.h"
#include "render/tests/DibCanvas.h"

namespace {

class RichProxy : public CFOPVisualProxy
{
public:
    using CFOPVisualProxy::RichTextHelper1;
    using CFOPVisualProxy::RichTextHelper2;
    using CFOPVisualProxy::RichTextHelper3;
};

// ---- A rich edit window that records what it is asked and draws a known
// picture when asked to render.

struct FormatCall
{
    WPARAM render;
    bool hasRecord;
    FORMATRANGE fr;
};

struct FakeScript
{
    // Answers.
    LRESULT textLength = 10;
    LRESULT formatResult = 12;
    int formattedHeight = 100;   // twips, returned in the record
    UINT firstOptions = ETO_CLIPPED | ETO_OPAQUE;
    // Records.
    std::string streamed;
    std::vector<FormatCall> calls;
};

FakeScript* g_script = nullptr;

// The picture: a black box of 40 x 20 pixels at the format rectangle's
// top-left, and two clipped text runs inside it.
void DrawFakePicture(const FORMATRANGE& fr)
{
    HDC dc = fr.hdc;
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSX);
    const int x = fr.rc.left * dpi / 1440, y = fr.rc.top * dpi / 1440;
    RECT box = {x, y, x + 40, y + 20};
    ::FillRect(dc, &box, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    RECT run1 = {x, y, x + 20, y + 10}, run2 = {x + 20, y + 10, x + 40, y + 20};
    ::SetBkColor(dc, RGB(0, 0, 0));
    ::SetTextColor(dc, RGB(0, 0, 0));
    const WORD glyphs[2] = {36, 37};
    if (g_script->firstOptions & ETO_GLYPH_INDEX)
        ::ExtTextOutW(dc, x, y, g_script->firstOptions, &run1, reinterpret_cast<LPCWSTR>(glyphs), 2, nullptr);
    else
        ::ExtTextOutW(dc, x, y, g_script->firstOptions, &run1, L"ab", 2, nullptr);
    ::ExtTextOutW(dc, x + 20, y + 10, ETO_CLIPPED | ETO_OPAQUE, &run2, L"cd", 2, nullptr);
}

LRESULT CALLBACK FakeRichEditProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case EM_STREAMIN:
    {
        // Small reads: the stream must hand the text over in pieces.
        EDITSTREAM* es = reinterpret_cast<EDITSTREAM*>(lParam);
        g_script->streamed.clear();
        BYTE buf[5];
        LONG got = 0;
        while (es->pfnCallback(es->dwCookie, buf, sizeof buf, &got) == 0 && got > 0)
            g_script->streamed.append(reinterpret_cast<char*>(buf), size_t(got));
        return LRESULT(g_script->streamed.size());
    }
    case EM_FORMATRANGE:
    {
        FormatCall call = {wParam, lParam != 0, {}};
        if (lParam)
        {
            FORMATRANGE* fr = reinterpret_cast<FORMATRANGE*>(lParam);
            call.fr = *fr;
            if (wParam)
                DrawFakePicture(*fr);
            fr->rc.bottom = fr->rc.top + g_script->formattedHeight;
        }
        g_script->calls.push_back(call);
        return lParam ? g_script->formatResult : 0;
    }
    case WM_GETTEXTLENGTH:
        return g_script->textLength;
    default:
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}

class FakeRichEdit
{
public:
    FakeRichEdit()
    {
        static bool registered = false;
        if (!registered)
        {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = FakeRichEditProc;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = "MvxScriptedRichEdit";
            registered = ::RegisterClassA(&wc) != 0;
        }
        ctrl.Attach(::CreateWindowExA(0, "MvxScriptedRichEdit", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                      ::GetModuleHandleA(nullptr), nullptr));
        g_script = &script;
    }
    ~FakeRichEdit()
    {
        ctrl.DestroyWindow();
        g_script = nullptr;
    }
    FakeScript script;
    CRichEditCtrl ctrl;
};

const char kRtf[] = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 Hello\\par World\\par}";

// Bounding box of the pixels other than the background.
RECT InkBox(const DibCanvas& c, int w, int h, COLORREF background = kWhite)
{
    RECT r = {w, h, -1, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.At(x, y) != background)
            {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

bool HasInk(const RECT& r) { return r.right > r.left; }

// ---- DoRichTextHelper

TEST(RichTextHelper, ModesFormatDrawOrOnlyLoad)
{
    struct Case
    {
        int mode;
        std::vector<std::pair<WPARAM, bool>> calls;   // render flag, with a record
        bool ink;
    };
    const Case cases[] = {
        {0, {{1, true}, {0, false}}, true},
        {1, {{0, true}, {0, false}}, false},
        {2, {{0, true}, {0, false}}, false},
        {3, {}, false},
        {-1, {}, false},
    };
    CFOPVisualProxy proxy;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        FakeRichEdit fake;
        DibCanvas canvas(64, 32);
        CString rtf(kRtf);
        CRect format(0, 0, 1440, 720), page(0, 0, 2880, 1440);
        bool overflow = false;
        proxy.DoRichTextHelper(canvas.dc(), &fake.ctrl, rtf, format, page, c.mode, &overflow);

        EXPECT_EQ(fake.script.streamed, std::string(kRtf));
        ASSERT_EQ(fake.script.calls.size(), c.calls.size());
        for (size_t i = 0; i < c.calls.size(); ++i)
        {
            EXPECT_EQ(fake.script.calls[i].render, c.calls[i].first);
            EXPECT_EQ(fake.script.calls[i].hasRecord, c.calls[i].second);
        }
        if (!c.calls.empty())
        {
            const FORMATRANGE& fr = fake.script.calls[0].fr;
            EXPECT_EQ(fr.hdc, canvas.dc()->m_hDC);
            EXPECT_EQ(fr.hdcTarget, canvas.dc()->m_hDC);
            EXPECT_TRUE(::EqualRect(&fr.rc, &format));
            EXPECT_TRUE(::EqualRect(&fr.rcPage, &page));
            EXPECT_EQ(fr.chrg.cpMin, 0);
            EXPECT_EQ(fr.chrg.cpMax, -1);
        }
        EXPECT_EQ(canvas.Count(kBlack) > 0, c.ink);
        EXPECT_TRUE(format == CRect(0, 0, 1440, 720));
    }
}

TEST(RichTextHelper, OverflowOfTheFormattedRange)
{
    struct Case
    {
        LRESULT length, result;
        int formattedHeight;
        bool overflow;
    };
    // Format rectangle 720 twips high; all text fits when the range ends
    // two past the text (the closing paragraph mark).
    const Case cases[] = {
        {10, 12, 700, false},
        {10, 12, 720, false},
        {10, 12, 721, true},
        {10, 11, 100, true},
        {10, 13, 100, true},
        {0, 2, 0, false},
    };
    CFOPVisualProxy proxy;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.length << " " << c.result << " " << c.formattedHeight);
        FakeRichEdit fake;
        fake.script.textLength = c.length;
        fake.script.formatResult = c.result;
        fake.script.formattedHeight = c.formattedHeight;
        DibCanvas canvas(8, 8);
        CString rtf(kRtf);
        CRect format(0, 0, 1440, 720), page = format;
        bool overflow = !c.overflow;
        proxy.DoRichTextHelper(canvas.dc(), &fake.ctrl, rtf, format, page, 2, &overflow);
        EXPECT_EQ(overflow, c.overflow);
        // Without a place for the answer it still formats.
        proxy.DoRichTextHelper(canvas.dc(), &fake.ctrl, rtf, format, page, 2, nullptr);
        EXPECT_EQ(fake.script.calls.size(), 4u);
    }
}

TEST(RichTextHelper, NothingWithoutControlWindowTextOrContext)
{
    CFOPVisualProxy proxy;
    FakeRichEdit fake;
    DibCanvas canvas(8, 8);
    CString rtf(kRtf), empty;
    CRect format(0, 0, 1440, 720), page = format;
    bool overflow = false;
    proxy.DoRichTextHelper(canvas.dc(), nullptr, rtf, format, page, 0, &overflow);
    proxy.DoRichTextHelper(canvas.dc(), &fake.ctrl, empty, format, page, 0, &overflow);
    proxy.DoRichTextHelper(nullptr, &fake.ctrl, rtf, format, page, 0, &overflow);
    CRichEditCtrl noWindow;
    proxy.DoRichTextHelper(canvas.dc(), &noWindow, rtf, format, page, 0, &overflow);
    EXPECT_TRUE(fake.script.streamed.empty());
    EXPECT_TRUE(fake.script.calls.empty());
    EXPECT_FALSE(overflow);
}

TEST(RichTextHelper, LoadsLongRtfIntoThePlatformControl)
{
    RichProxy proxy;
    DibCanvas canvas(8, 8);
    CRichEditCtrl* ctrl = proxy.RichTextHelper1(canvas.dc(), CString(kRtf), CRect(0, 0, 300, 200), 0);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->GetTextLength(), 12);   // "Hello", CR LF, "World"

    // Longer than any one read of the stream.
    std::string body;
    for (int i = 0; i < 800; ++i)
        body += "abcdefghi ";
    CString rtf(("{\\rtf1\\ansi " + body + "end}").c_str());
    CRect format(0, 0, 1440, 1440), page = format;
    proxy.DoRichTextHelper(canvas.dc(), ctrl, rtf, format, page, 3, nullptr);
    EXPECT_EQ(ctrl->GetTextLength(), long(body.size()) + 3);
    ctrl->SetSel(long(body.size()), long(body.size()) + 3);
    EXPECT_STREQ(ctrl->GetSelText(), "end");
    ctrl->DestroyWindow();
    delete ctrl;
}

// ---- GDIRichText and GDIPrintRotateRichText

TEST(GDIRichText, PlaysTheRecordedBoundsAtTheZoom)
{
    struct Case
    {
        long zoom;
        LONG right, bottom;   // recorded bounds 0..39 x 0..19 (inclusive)
    };
    const Case cases[] = {{100, 39, 19}, {200, 78, 38}, {50, 19, 9}, {25, 9, 4}};
    CFOPVisualProxy proxy;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.zoom);
        FakeRichEdit fake;
        DibCanvas canvas(120, 80);
        CString rtf(kRtf);
        CRect format(0, 0, 1440, 720), out(5, 7, 0, 0);
        proxy.GDIRichText(canvas.dc(), &fake.ctrl, rtf, format, out, c.zoom, 0, nullptr);
        EXPECT_EQ(out, CRect(5, 7, 5 + c.right, 7 + c.bottom));
        // The played picture fills the rectangle (its inclusive edges may
        // round a pixel further) and nothing outside it.
        const RECT ink = InkBox(canvas, 120, 80);
        EXPECT_GE(ink.left, out.left);
        EXPECT_GE(ink.top, out.top);
        EXPECT_LE(ink.right, out.right + 2);
        EXPECT_LE(ink.bottom, out.bottom + 2);
        EXPECT_GE(canvas.Count(kBlack, out), out.Width() * out.Height() * 9 / 10);
    }
}

// Text records of a metafile, in order.
std::vector<UINT> TextOptions(HENHMETAFILE h)
{
    std::vector<UINT> result;
    const UINT size = ::GetEnhMetaFileBits(h, 0, nullptr);
    std::vector<BYTE> bits(size);
    ::GetEnhMetaFileBits(h, size, bits.data());
    for (UINT off = 0; off + 8 <= size;)
    {
        const ENHMETARECORD* r = reinterpret_cast<const ENHMETARECORD*>(bits.data() + off);
        if (r->nSize < 8)
            break;
        if (r->iType == EMR_EXTTEXTOUTW || r->iType == EMR_EXTTEXTOUTA)
            result.push_back(reinterpret_cast<const EMREXTTEXTOUTW*>(r)->emrtext.fOptions);
        off += r->nSize;
    }
    return result;
}

TEST(GDIRichText, FirstTextRecordPlaysWithoutClipOrOpaque)
{
    struct Case
    {
        UINT recorded, played;
    };
    // Glyph indices stay glyph indices; clipping and the opaque box go.
    const Case cases[] = {
        {ETO_CLIPPED | ETO_OPAQUE, 0},
        {ETO_CLIPPED, 0},
        {ETO_GLYPH_INDEX | ETO_CLIPPED | ETO_OPAQUE, ETO_GLYPH_INDEX},
    };
    CFOPVisualProxy proxy;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.recorded);
        FakeRichEdit fake;
        fake.script.firstOptions = c.recorded;
        // Played into a metafile of its own, the played records can be read.
        DibCanvas reference(8, 8);
        CDC out;
        out.Attach(::CreateEnhMetaFileA(reference.dc()->m_hDC, nullptr, nullptr, nullptr));
        CString rtf(kRtf);
        CRect format(0, 0, 1440, 720), rcOut(0, 0, 0, 0);
        proxy.GDIRichText(&out, &fake.ctrl, rtf, format, rcOut, 100, 0, nullptr);
        HENHMETAFILE played = ::CloseEnhMetaFile(out.Detach());
        ASSERT_NE(played, nullptr);
        const std::vector<UINT> options = TextOptions(played);
        ::DeleteEnhMetaFile(played);
        ASSERT_EQ(options.size(), 2u);
        EXPECT_EQ(options[0], c.played);
        EXPECT_EQ(options[1], UINT(ETO_CLIPPED | ETO_OPAQUE));
    }
}

TEST(GDIRichText, EmptyTextPlaysAnEmptyMetafile)
{
    CFOPVisualProxy proxy;
    FakeRichEdit fake;
    DibCanvas canvas(16, 16);
    CString empty;
    CRect format(0, 0, 1440, 720), out(2, 2, 10, 10);
    proxy.GDIRichText(canvas.dc(), &fake.ctrl, empty, format, out, 100, 0, nullptr);
    EXPECT_TRUE(fake.script.calls.empty());
    EXPECT_EQ(canvas.Count(kWhite), 16 * 16);
    proxy.GDIRichText(nullptr, &fake.ctrl, empty, format, out, 100, 0, nullptr);
}

// Records which operations the composite ones reach through the table.
class TracingProxy : public CFOPVisualProxy
{
public:
    std::vector<std::string> trace;
    DWORD helperType = 0, attribType = 0;
    void GDIRichText(CDC* pDC, CRichEditCtrl* pCtrl, CString& strRtf, CRect& rcFormat, CRect& rcOutput, long nZoom,
                     int nMode, bool* pbOverflow) override
    {
        trace.emplace_back("GDIRichText");
        CFOPVisualProxy::GDIRichText(pDC, pCtrl, strRtf, rcFormat, rcOutput, nZoom, nMode, pbOverflow);
    }
    void DoRichTextHelper(CDC* pDC, CRichEditCtrl* pCtrl, CString& strRtf, CRect& rcFormat, CRect& rcPage,
                          int nMode, bool* pbOverflow) override
    {
        trace.emplace_back("DoRichTextHelper");
        helperType = ::GetObjectType(pDC->m_hDC);
        attribType = ::GetObjectType(pDC->m_hAttribDC);
        CFOPVisualProxy::DoRichTextHelper(pDC, pCtrl, strRtf, rcFormat, rcPage, nMode, pbOverflow);
    }
};

TEST(GDIPrintRotateRichText, InvertsTheTurnedImageIntoTheRectangle)
{
    TracingProxy proxy;
    FakeRichEdit fake;
    DibCanvas canvas(120, 100);
    CString rtf(kRtf);
    // 96 x 60 pixels at (10, 20); the picture's 40 x 20 box at its top-left.
    CRect rect(10, 20, 106, 80), out(0, 0, 0, 0);
    proxy.GDIPrintRotateRichText(canvas.dc(), &fake.ctrl, rect, rtf, out, 100, 0, 0, nullptr);
    EXPECT_EQ(proxy.trace, (std::vector<std::string>{"GDIRichText", "DoRichTextHelper"}));
    // The helper drew into a metafile that refers to the memory context.
    EXPECT_EQ(proxy.helperType, DWORD(OBJ_ENHMETADC));
    EXPECT_EQ(proxy.attribType, DWORD(OBJ_MEMDC));

    // Outside the rectangle nothing changes.
    EXPECT_EQ(canvas.Count(kWhite, RECT{0, 0, 120, 20}), 120 * 20);
    EXPECT_EQ(canvas.Count(kWhite, RECT{0, 80, 120, 100}), 120 * 20);
    EXPECT_EQ(canvas.Count(kWhite, RECT{0, 20, 10, 80}), 10 * 60);
    EXPECT_EQ(canvas.Count(kWhite, RECT{106, 20, 120, 80}), 14 * 60);
    // White paper inverts the white page to black, the black ink and the
    // frame to white.
    EXPECT_EQ(canvas.Count(kBlack, RECT{60, 50, 100, 75}), 40 * 25);
    EXPECT_EQ(canvas.Count(kWhite, RECT{13, 23, 48, 38}), 35 * 15);
    EXPECT_EQ(canvas.At(10, 50), kWhite);
    EXPECT_EQ(canvas.At(105, 50), kWhite);
}

TEST(GDIPrintRotateRichText, TurnsTheImage)
{
    CFOPVisualProxy proxy;
    FakeRichEdit fake;
    DibCanvas plain(120, 120), turned(120, 120);
    CString rtf(kRtf);
    // A square, so the turned image fills it unscaled.
    CRect rect(10, 10, 110, 110), out(0, 0, 0, 0);
    proxy.GDIPrintRotateRichText(plain.dc(), &fake.ctrl, rect, rtf, out, 100, 0, 0, nullptr);
    out = CRect(0, 0, 0, 0);
    proxy.GDIPrintRotateRichText(turned.dc(), &fake.ctrl, rect, rtf, out, 100, 90, 0, nullptr);
    // The ink (white on the inverted page) leaves the top-left corner for
    // another one, still 40 x 20 turned to 20 x 40.
    const RECT box = {13, 13, 48, 28};
    EXPECT_EQ(plain.Count(kWhite, box), 35 * 15);
    EXPECT_LT(turned.Count(kWhite, box), 35 * 15 / 4);
    int corners = 0;
    for (const RECT& r : {RECT{13, 72, 28, 107}, RECT{72, 13, 107, 28}, RECT{92, 72, 107, 107},
                          RECT{72, 92, 107, 107}, RECT{13, 92, 48, 107}, RECT{92, 13, 107, 48}})
        corners += turned.Count(kWhite, r) == (r.right - r.left) * (r.bottom - r.top);
    EXPECT_EQ(corners, 1);
}

// ---- RichTextHelper3

TEST(RichTextHelper3, FontOfACharacterFormat)
{
    // The test prefix runs the screen at 96 pixels per inch.
    struct Case
    {
        DWORD mask, effects;
        LONG height;
        int smooth;
        LONG lfHeight, weight;
        BYTE italic, underline, strike, quality;
        const char* face;
    };
    const DWORD all = CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_FACE;
    const Case cases[] = {
        // 219 twips: 10 points (truncated), 13.33 pixels (truncated).
        {CFM_SIZE, 0, 219, 0, -13, 400, 0, 0, 0, 3, ""},
        {CFM_SIZE, 0, 240, 1, -16, 400, 0, 0, 0, 6, ""},
        {0, 0, 240, 0, 0, 400, 0, 0, 0, 3, ""},
        {CFM_BOLD, CFE_BOLD, 0, 0, 0, 700, 0, 0, 0, 3, ""},
        {0, CFE_BOLD, 0, 0, 0, 400, 0, 0, 0, 3, ""},
        {CFM_BOLD, 0, 0, 0, 0, 400, 0, 0, 0, 3, ""},
        {CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT, CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT, 0, 0, 0, 400, 1,
         1, 1, 3, ""},
        {CFM_ITALIC, CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT, 0, 0, 0, 400, 1, 0, 0, 3, ""},
        {CFM_UNDERLINE | CFM_STRIKEOUT, CFE_STRIKEOUT, 0, 0, 0, 400, 0, 0, 1, 3, ""},
        {all, CFE_BOLD | CFE_UNDERLINE, 400, 1, -26, 700, 0, 1, 0, 6, "Arial"},
    };
    RichProxy proxy;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.mask << " " << c.effects << std::dec << " " << c.height);
        CHARFORMAT cf = {};
        cf.cbSize = sizeof cf;
        cf.dwMask = c.mask;
        cf.dwEffects = c.effects;
        cf.yHeight = c.height;
        cf.bCharSet = 2;
        cf.bPitchAndFamily = 0x22;
        lstrcpyA(cf.szFaceName, "Arial");
        LOGFONT lf;
        std::memset(&lf, 0x5A, sizeof lf);
        proxy.RichTextHelper3(c.mask, cf, lf, c.smooth);
        EXPECT_EQ(lf.lfHeight, c.lfHeight);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic, c.italic);
        EXPECT_EQ(lf.lfUnderline, c.underline);
        EXPECT_EQ(lf.lfStrikeOut, c.strike);
        EXPECT_EQ(lf.lfQuality, c.quality);
        EXPECT_STREQ(lf.lfFaceName, c.face);
        // Whatever the mask says.
        EXPECT_EQ(lf.lfCharSet, 2);
        EXPECT_EQ(lf.lfPitchAndFamily, 0x22);
        EXPECT_EQ(lf.lfWidth, 0);
        EXPECT_EQ(lf.lfEscapement, 0);
        EXPECT_EQ(lf.lfOrientation, 0);
        EXPECT_EQ(lf.lfOutPrecision, 0);
        EXPECT_EQ(lf.lfClipPrecision, 0);
    }
}

// ---- RichTextHelper2

TEST(RichTextHelper2, TallestCharacterOfEachLine)
{
    RichProxy proxy;
    DibCanvas canvas(8, 8);
    const char rtf[] = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ab\\par c\\fs60 D\\fs20 e\\par f}";
    CRichEditCtrl* ctrl = proxy.RichTextHelper1(canvas.dc(), CString(rtf), CRect(0, 0, 300, 200), 0);
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(ctrl->GetLineCount(), 3);
    long ascent[3], height[3], top[3];
    for (int i = 0; i < 3; ++i)
        proxy.RichTextHelper2(canvas.dc(), ctrl, i, &ascent[i], &height[i], &top[i], 0);
    // Line 1's tallest character is the 30-point D.
    EXPECT_EQ(ascent[0], ascent[2]);
    EXPECT_EQ(height[0], height[2]);
    EXPECT_GT(ascent[1], 2 * ascent[0]);
    EXPECT_GT(height[1], 2 * height[0]);
    EXPECT_GT(height[0], ascent[0]);
    EXPECT_EQ(top[0], 0);
    EXPECT_EQ(top[1], ctrl->GetCharPos(ctrl->LineIndex(1) + 1).y);
    EXPECT_EQ(top[2], ctrl->GetCharPos(ctrl->LineIndex(2)).y);
    EXPECT_GT(top[2], top[1]);
    ctrl->DestroyWindow();
    delete ctrl;
}

// ---- foxRotate

TEST(FoxRotate, WholeDegreesAboutACentre)
{
    struct Case
    {
        POINT p, c;
        long degrees;
        POINT expected;
    };
    const Case cases[] = {
        {{10, 0}, {0, 0}, 90, {0, -10}},
        {{10, 0}, {0, 0}, -90, {0, 10}},
        {{10, 0}, {0, 0}, 360, {10, 0}},
        {{10, 0}, {0, 0}, 450, {0, -10}},
        {{10, 0}, {0, 0}, 180, {-10, 0}},
        {{10, 0}, {0, 0}, 0, {10, 0}},
        {{0, 10}, {0, 0}, 90, {10, 0}},
        {{15, 5}, {5, 5}, 45, {12, -2}},
        {{15, 5}, {5, 5}, -45, {12, 12}},
        {{3, 4}, {1, 1}, 270, {-2, 3}},
        {{3, 4}, {3, 4}, 123, {3, 4}},
    };
    CFOPVisualProxy proxy;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y << " " << c.degrees);
        const POINT q = proxy.foxRotate(c.p, c.c, c.degrees);
        EXPECT_EQ(q.x, c.expected.x);
        EXPECT_EQ(q.y, c.expected.y);
    }

    POINT pts[3] = {{10, 0}, {0, 10}, {-4, 7}};
    proxy.foxRotate(pts, 3, POINT{0, 0}, 90);
    EXPECT_EQ(pts[0].x, 0);
    EXPECT_EQ(pts[0].y, -10);
    EXPECT_EQ(pts[1].x, 10);
    EXPECT_EQ(pts[1].y, 0);
    EXPECT_EQ(pts[2].x, 7);
    EXPECT_EQ(pts[2].y, 4);
    POINT same[2] = {{1, 2}, {3, 4}};
    proxy.foxRotate(same, 2, POINT{0, 0}, 720);
    proxy.foxRotate(same, 0, POINT{0, 0}, 90);
    proxy.foxRotate(same, -1, POINT{0, 0}, 90);
    proxy.foxRotate(nullptr, 2, POINT{0, 0}, 90);
    EXPECT_EQ(same[0].x, 1);
    EXPECT_EQ(same[0].y, 2);
    EXPECT_EQ(same[1].x, 3);
    EXPECT_EQ(same[1].y, 4);
}

// ---- GDIRotateRichText

RECT DrawRotated(DibCanvas& canvas, int w, int h, const char* rtf, const CRect& rect, CPoint pivot, long zoom,
                 long angle, int dpi = 0)
{
    CFOPVisualProxy proxy;
    proxy.GDIRotateRichText(canvas.dc(), nullptr, 0, CString(rtf), rect, pivot, CRect(), zoom, angle, 0, dpi);
    return InkBox(canvas, w, h);
}

// Two lines of 20-point Arial: about 30 pixels each at 96 pixels per inch.
const char kTwoLines[] = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 Hello\\par World}";

TEST(GDIRotateRichText, UnturnedLinesAtTheirLaidOutPlaces)
{
    DibCanvas canvas(200, 100);
    const RECT ink = DrawRotated(canvas, 200, 100, kTwoLines, CRect(10, 5, 210, 105), CPoint(0, 0), 100, 0);
    ASSERT_TRUE(HasInk(ink));
    EXPECT_GE(ink.left, 10);
    EXPECT_LT(ink.left, 16);
    EXPECT_GE(ink.top, 5);
    EXPECT_LT(ink.bottom, 5 + 62);
    // Both lines are there, the second under the first.
    EXPECT_GT(canvas.Count(kBlack, RECT{10, 5, 200, 33}), 40);
    EXPECT_GT(canvas.Count(kBlack, RECT{10, 37, 200, 65}), 40);
    EXPECT_EQ(canvas.Count(kBlack, RECT{0, 70, 200, 100}), 0);

    // Zoom 200: the same layout, twice as large from the rectangle's corner.
    DibCanvas big(400, 200);
    const RECT inkBig = DrawRotated(big, 400, 200, kTwoLines, CRect(20, 10, 420, 210), CPoint(0, 0), 200, 0);
    ASSERT_TRUE(HasInk(inkBig));
    const int w = ink.right - ink.left, wBig = inkBig.right - inkBig.left;
    const int h = ink.bottom - ink.top, hBig = inkBig.bottom - inkBig.top;
    EXPECT_NEAR(wBig, 2 * w, 6);
    EXPECT_NEAR(hBig, 2 * h, 6);
    EXPECT_NEAR(inkBig.left - 20, 2 * (ink.left - 10), 3);
    EXPECT_NEAR(inkBig.top - 10, 2 * (ink.top - 5), 4);

    // The DPI ratio of a screen-like device is 1: the same pixels.
    DibCanvas sameDpi(200, 100);
    DrawRotated(sameDpi, 200, 100, kTwoLines, CRect(10, 5, 210, 105), CPoint(0, 0), 100, 0, 1);
    EXPECT_TRUE(sameDpi.SameAs(canvas));
}

TEST(GDIRotateRichText, StopsAtTheFirstLineBelowTheLayout)
{
    // 20 pixels high: lower than the first line, which is drawn whole; the
    // second is not.
    DibCanvas canvas(200, 100);
    const RECT ink = DrawRotated(canvas, 200, 100, kTwoLines, CRect(0, 0, 200, 20), CPoint(0, 0), 100, 0);
    ASSERT_TRUE(HasInk(ink));
    EXPECT_GT(ink.bottom, 20);
    EXPECT_LT(ink.bottom, 33);
    EXPECT_EQ(canvas.Count(kBlack, RECT{0, 33, 200, 100}), 0);

    DibCanvas tall(200, 100);
    DrawRotated(tall, 200, 100, kTwoLines, CRect(0, 0, 200, 70), CPoint(0, 0), 100, 0);
    EXPECT_GT(tall.Count(kBlack, RECT{0, 33, 200, 100}), 40);
}

TEST(GDIRotateRichText, TurnsAboutThePivot)
{
    // 90 degrees about the rectangle's top-left (40, 190): the line runs up
    // from there, its baseline one ascent to the right.
    DibCanvas canvas(100, 200);
    const RECT ink = DrawRotated(canvas, 100, 200, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 Hello}",
                                 CRect(40, 190, 240, 230), CPoint(40, 190), 100, 90);
    ASSERT_TRUE(HasInk(ink));
    EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
    EXPECT_GE(ink.left, 38);
    EXPECT_LE(ink.right, 40 + 32);
    EXPECT_LE(ink.bottom, 192);
    EXPECT_GT(ink.bottom, 180);
    EXPECT_LT(ink.top, 150);
}

TEST(GDIRotateRichText, RepeatsOnTheSecondContextInItsColour)
{
    const char rtf[] = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\cf1\\fs40 Hi}";
    DibCanvas first(120, 60), second(120, 60);
    CFOPVisualProxy proxy;
    proxy.GDIRotateRichText(first.dc(), second.dc(), 1, CString(rtf), CRect(20, 10, 220, 110), CPoint(0, 0),
                            CRect(8, 4, 50, 50), 100, 0, 0, 0);
    const RECT a = InkBox(first, 120, 60), b = InkBox(second, 120, 60);
    ASSERT_TRUE(HasInk(a));
    // The second origin's top-left is the first context's (8, 4).
    EXPECT_EQ(b.left, a.left - 8);
    EXPECT_EQ(b.top, a.top - 4);
    EXPECT_EQ(b.right, a.right - 8);
    EXPECT_EQ(b.bottom, a.bottom - 4);
    EXPECT_GT(first.Count(kRed), 20);
    EXPECT_EQ(first.Count(kRed), second.Count(kRed));
    // The second context keeps the last character's text settings.
    EXPECT_EQ(second.dc()->GetTextColor(), kRed);
    EXPECT_EQ(second.dc()->GetBkMode(), TRANSPARENT);
    EXPECT_EQ(second.dc()->GetTextAlign(), UINT(TA_BASELINE));
    // The first gets its alignment back.
    EXPECT_EQ(first.dc()->GetTextAlign(), UINT(TA_TOP | TA_LEFT));

    // Without the flag the second context is left alone.
    DibCanvas untouched(120, 60);
    proxy.GDIRotateRichText(first.dc(), untouched.dc(), 0, CString(rtf), CRect(20, 10, 220, 110), CPoint(0, 0),
                            CRect(8, 4, 50, 50), 100, 0, 0, 0);
    EXPECT_EQ(untouched.Count(kWhite), 120 * 60);
}

TEST(GDIRotateRichText, NothingForNoContextOrZoom)
{
    DibCanvas canvas(40, 40);
    CFOPVisualProxy proxy;
    proxy.GDIRotateRichText(nullptr, nullptr, 0, CString(kTwoLines), CRect(0, 0, 40, 40), CPoint(0, 0), CRect(),
                            100, 0, 0, 0);
    proxy.GDIRotateRichText(canvas.dc(), nullptr, 0, CString(kTwoLines), CRect(0, 0, 40, 40), CPoint(0, 0), CRect(),
                            0, 0, 0, 0);
    EXPECT_EQ(canvas.Count(kWhite), 40 * 40);
}

} // namespace
