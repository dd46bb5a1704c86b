// GDI object wrappers: creation and read-back, ownership, handle maps.
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CGdiObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
bool Alive(HGDIOBJ h)
{
    return GetObjectType(h) != 0;
}
} // namespace

TEST(CGdiObject, PensReadBack)
{
    CPen dash;
    ASSERT_TRUE(dash.CreatePen(PS_DASH, 1, RGB(1, 2, 3)));
    LOGPEN lp = {};
    EXPECT_EQ(dash.GetLogPen(&lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));

    LOGPEN want = {PS_SOLID, {3, 0}, RGB(9, 8, 7)};
    CPen indirect;
    ASSERT_TRUE(indirect.CreatePenIndirect(&want));
    indirect.GetLogPen(&lp);
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, RGB(9, 8, 7));

    // The geometric form takes a brush and a style array.
    LOGBRUSH lb = {BS_SOLID, RGB(50, 60, 70), 0};
    DWORD dashes[2] = {4, 2};
    CPen ext(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 5, &lb, 2, dashes);
    EXPECT_EQ(ext.GetObjectType(), static_cast<UINT>(OBJ_EXTPEN));
    std::vector<BYTE> buf(sizeof(EXTLOGPEN) + 2 * sizeof(DWORD));
    ASSERT_GT(ext.GetObject(static_cast<int>(buf.size()), buf.data()), 0);
    auto* elp = reinterpret_cast<EXTLOGPEN*>(buf.data());
    EXPECT_EQ(elp->elpWidth, 5u);
    EXPECT_EQ(elp->elpColor, RGB(50, 60, 70));
    EXPECT_EQ(elp->elpNumEntries, 2u);
}

TEST(CGdiObject, BrushesReadBack)
{
    struct Case {
        const char* name;
        std::unique_ptr<CBrush> (*make)();
        UINT style;
        COLORREF color;
        ULONG_PTR hatch;
    } cases[] = {
        {"solid", [] { auto b = std::make_unique<CBrush>(); b->CreateSolidBrush(RGB(4, 5, 6)); return b; },
         BS_SOLID, RGB(4, 5, 6), 0},
        {"hatch", [] { auto b = std::make_unique<CBrush>(); b->CreateHatchBrush(HS_CROSS, RGB(7, 0, 0)); return b; },
         BS_HATCHED, RGB(7, 0, 0), HS_CROSS},
        {"indirect", [] {
             LOGBRUSH lb = {BS_HATCHED, RGB(0, 9, 0), HS_DIAGCROSS};
             auto b = std::make_unique<CBrush>();
             b->CreateBrushIndirect(&lb);
             return b;
         }, BS_HATCHED, RGB(0, 9, 0), HS_DIAGCROSS},
        {"ctor colour", [] { return std::make_unique<CBrush>(RGB(1, 1, 1)); }, BS_SOLID, RGB(1, 1, 1), 0},
        {"ctor hatch", [] { return std::make_unique<CBrush>(HS_VERTICAL, RGB(2, 2, 2)); }, BS_HATCHED,
         RGB(2, 2, 2), HS_VERTICAL},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CBrush> b = c.make();
        ASSERT_NE(b->m_hObject, nullptr) << c.name;
        LOGBRUSH lb = {};
        EXPECT_EQ(b->GetLogBrush(&lb), static_cast<int>(sizeof lb)) << c.name;
        EXPECT_EQ(lb.lbStyle, c.style) << c.name;
        EXPECT_EQ(lb.lbColor, c.color) << c.name;
        if (c.style == BS_HATCHED) {
            EXPECT_EQ(lb.lbHatch, c.hatch) << c.name;
        }
    }

    CBitmap pattern;
    WORD bits[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    ASSERT_TRUE(pattern.CreateBitmap(8, 8, 1, 1, bits));
    CBrush patterned(&pattern);
    LOGBRUSH lb = {};
    patterned.GetLogBrush(&lb);
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_PATTERN));
}

TEST(CGdiObject, FailedConstructorThrowsResourceException)
{
    CBitmap empty;
    bool thrown = false;
    try {
        CBrush b(&empty);
    } catch (CResourceException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);

    CBrush plain;
    EXPECT_FALSE(plain.CreatePatternBrush(nullptr));
    EXPECT_EQ(plain.m_hObject, nullptr);
}

TEST(CGdiObject, FontsAndPointSizes)
{
    CFont font;
    ASSERT_TRUE(font.CreateFont(-17, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial"));
    LOGFONT lf = {};
    EXPECT_EQ(font.GetLogFont(&lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -17);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, TRUE);
    EXPECT_STREQ(lf.lfFaceName, "Arial");

    CFont copy;
    ASSERT_TRUE(copy.CreateFontIndirect(&lf));
    LOGFONT back = {};
    copy.GetLogFont(&back);
    EXPECT_EQ(std::memcmp(&lf, &back, sizeof lf), 0);

    // Tenths of a point through the context's resolution and mapping.
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const int dpi = dc.GetDeviceCaps(LOGPIXELSY);
    CFont pt12;
    ASSERT_TRUE(pt12.CreatePointFont(120, "Arial", &dc));
    pt12.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -MulDiv(dpi, 120, 720));
    EXPECT_STREQ(lf.lfFaceName, "Arial");

    // Two logical units per pixel: twice the height; a flipped y axis and
    // an offset origin change nothing else.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(2, 2);
    dc.SetViewportExt(1, -1);
    dc.SetViewportOrg(30, 40);
    CFont scaled;
    ASSERT_TRUE(scaled.CreatePointFont(120, "Arial", &dc));
    scaled.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -2 * MulDiv(dpi, 120, 720));

    LOGFONT in = {};
    in.lfHeight = 100;
    lstrcpyA(in.lfFaceName, "Courier New");
    in.lfWeight = FW_BOLD;
    CFont fromLog;
    ASSERT_TRUE(fromLog.CreatePointFontIndirect(&in, nullptr));
    fromLog.GetLogFont(&lf);
    EXPECT_LT(lf.lfHeight, 0);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
}

TEST(CGdiObject, BitmapsReadBackAndBits)
{
    const DWORD pixels[8] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF,
                             0x00000000, 0x00123456, 0x00654321, 0x00ABCDEF};
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateBitmap(4, 2, 1, 32, pixels));
    BITMAP bm = {};
    EXPECT_EQ(bmp.GetBitmap(&bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 4);
    EXPECT_EQ(bm.bmHeight, 2);
    EXPECT_EQ(bm.bmBitsPixel, 32);

    DWORD back[8] = {};
    EXPECT_EQ(bmp.GetBitmapBits(sizeof back, back), sizeof back);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(back[i] & 0xFFFFFF, pixels[i]) << i;
    DWORD zero[8] = {};
    EXPECT_EQ(bmp.SetBitmapBits(sizeof zero, zero), sizeof zero);
    bmp.GetBitmapBits(sizeof back, back);
    EXPECT_EQ(back[5] & 0xFFFFFF, 0u);

    BITMAP desc = {0, 8, 8, 2, 1, 1, nullptr};
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmapIndirect(&desc));
    mono.GetBitmap(&bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap compatible;
    ASSERT_TRUE(compatible.CreateCompatibleBitmap(&dc, 5, 3));
    compatible.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 5);
    EXPECT_FALSE(CBitmap().CreateCompatibleBitmap(nullptr, 5, 3));

    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(12345));
    EXPECT_EQ(missing.m_hObject, nullptr);
    CBitmap oem;
    EXPECT_TRUE(oem.LoadOEMBitmap(32760));  // OBM_CHECK
}

TEST(CGdiObject, PalettesReadBack)
{
    struct {
        WORD version, count;
        PALETTEENTRY entries[4];
    } pal = {0x300, 4, {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {10, 10, 10, 0}}};
    CPalette p;
    ASSERT_TRUE(p.CreatePalette(reinterpret_cast<LPLOGPALETTE>(&pal)));
    EXPECT_EQ(p.GetEntryCount(), 4);
    PALETTEENTRY e[4] = {};
    EXPECT_EQ(p.GetPaletteEntries(0, 4, e), 4u);
    EXPECT_EQ(e[2].peBlue, 255);
    EXPECT_EQ(p.GetNearestPaletteIndex(RGB(0, 250, 3)), 1u);
    PALETTEENTRY gray = {128, 128, 128, 0};
    EXPECT_EQ(p.SetPaletteEntries(3, 1, &gray), 1u);
    EXPECT_EQ(p.GetNearestPaletteIndex(RGB(120, 130, 128)), 3u);
    EXPECT_TRUE(p.ResizePalette(6));
    EXPECT_EQ(p.GetEntryCount(), 6);
}

TEST(CGdiObject, RegionsCombineAndTest)
{
    CRgn a, b;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateRectRgn(5, 5, 15, 15));
    struct Case {
        int mode;
        int kind;
        RECT box;
        POINT in, out;
    } cases[] = {
        {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, {7, 7}, {2, 2}},
        {RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, {12, 12}, {12, 2}},
        {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, {2, 2}, {7, 7}},
        {RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, {12, 12}, {7, 7}},
    };
    for (const Case& c : cases) {
        CRgn r;
        r.CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(r.CombineRgn(&a, &b, c.mode), c.kind) << c.mode;
        CRect box;
        EXPECT_EQ(r.GetRgnBox(&box), c.kind) << c.mode;
        EXPECT_EQ(box, CRect(c.box)) << c.mode;
        EXPECT_TRUE(r.PtInRegion(c.in)) << c.mode;
        EXPECT_FALSE(r.PtInRegion(c.out)) << c.mode;
    }

    // The right and bottom edges are outside.
    EXPECT_TRUE(a.PtInRegion(9, 9));
    EXPECT_FALSE(a.PtInRegion(10, 5));
    EXPECT_FALSE(a.PtInRegion(5, 10));

    CRgn c;
    c.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(c.CopyRgn(&a), SIMPLEREGION);
    EXPECT_TRUE(c.EqualRgn(&a));
    EXPECT_EQ(c.OffsetRgn(5, 5), SIMPLEREGION);
    EXPECT_TRUE(c.EqualRgn(&b));
    c.SetRectRgn(CRect(1, 2, 3, 4));
    CRect box;
    c.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(1, 2, 3, 4));

    POINT tri[3] = {{0, 0}, {20, 0}, {0, 20}};
    CRgn poly;
    ASSERT_TRUE(poly.CreatePolygonRgn(tri, 3, ALTERNATE));
    EXPECT_TRUE(poly.PtInRegion(3, 3));
    EXPECT_FALSE(poly.PtInRegion(15, 15));
    CRect probe(1, 1, 3, 3);
    EXPECT_TRUE(poly.RectInRegion(&probe));

    CRgn ell;
    ASSERT_TRUE(ell.CreateEllipticRgn(0, 0, 20, 20));
    EXPECT_TRUE(ell.PtInRegion(10, 10));
    EXPECT_FALSE(ell.PtInRegion(1, 1));
}

TEST(CGdiObject, OwnershipAttachDetach)
{
    HGDIOBJ h;
    {
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        h = pen.m_hObject;
        EXPECT_TRUE(Alive(h));
    }
    EXPECT_FALSE(Alive(h)) << "the owning wrapper deletes its handle";

    HBRUSH raw = CreateSolidBrush(RGB(3, 3, 3));
    {
        CBrush b;
        EXPECT_TRUE(b.Attach(raw));
        EXPECT_EQ(static_cast<HBRUSH>(b), raw);
        EXPECT_EQ(b.Detach(), raw);
        EXPECT_EQ(b.m_hObject, nullptr);
    }
    EXPECT_TRUE(Alive(raw)) << "a detached handle survives the wrapper";

    CBrush b2;
    EXPECT_FALSE(b2.Attach(nullptr));
    ASSERT_TRUE(b2.Attach(raw));
    EXPECT_TRUE(b2.DeleteObject());
    EXPECT_FALSE(Alive(raw));
    EXPECT_FALSE(b2.DeleteObject());

    CGdiObject stock;
    ASSERT_TRUE(stock.CreateStockObject(BLACK_BRUSH));
    EXPECT_EQ(stock.m_hObject, GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(stock.GetObjectType(), static_cast<UINT>(OBJ_BRUSH));

    CGdiObject* volatile none = nullptr;
    EXPECT_EQ(none->GetSafeHandle(), nullptr);
}

TEST(CGdiObject, FromHandleAnswersOwnerOrTemporaryOfTheRightKind)
{
    CPen owned(PS_SOLID, 1, RGB(1, 0, 0));
    EXPECT_EQ(CGdiObject::FromHandle(owned.m_hObject), &owned);
    EXPECT_EQ(CPen::FromHandle(owned), &owned);
    EXPECT_EQ(CGdiObject::FromHandle(nullptr), nullptr);

    HFONT font = CreateFontA(-10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HRGN rgn = CreateRectRgn(0, 0, 1, 1);
    struct Case {
        HGDIOBJ h;
        CRuntimeClass* kind;
    } cases[] = {
        {GetStockObject(WHITE_PEN), RUNTIME_CLASS(CPen)},
        {GetStockObject(GRAY_BRUSH), RUNTIME_CLASS(CBrush)},
        {font, RUNTIME_CLASS(CFont)},
        {rgn, RUNTIME_CLASS(CRgn)},
        {GetStockObject(DEFAULT_PALETTE), RUNTIME_CLASS(CPalette)},
    };
    for (const Case& c : cases) {
        CGdiObject* temp = CGdiObject::FromHandle(c.h);
        ASSERT_NE(temp, nullptr);
        EXPECT_TRUE(temp->IsKindOf(c.kind)) << c.kind->m_lpszClassName;
        EXPECT_EQ(temp->m_hObject, c.h);
        EXPECT_EQ(CGdiObject::FromHandle(c.h), temp) << "one temporary per handle";
    }
    CGdiObject::DeleteTempMap();
    EXPECT_TRUE(Alive(font)) << "temporaries borrow their handle";
    EXPECT_TRUE(Alive(rgn));
    DeleteObject(font);
    DeleteObject(rgn);
}

TEST(CGdiObject, HandleMapKeepsManyOwners)
{
    // Enough wrappers to grow the map several times, released out of order.
    const int n = 600;
    std::vector<std::unique_ptr<CPen>> pens;
    for (int i = 0; i < n; ++i) {
        pens.push_back(std::make_unique<CPen>(PS_SOLID, 1, RGB(i & 0xFF, i >> 8, 0)));
        ASSERT_NE(pens.back()->m_hObject, nullptr);
    }
    for (int i = 0; i < n; i += 2)
        pens[static_cast<size_t>(i)].reset();
    for (int i = 1; i < n; i += 2)
        ASSERT_EQ(CPen::FromHandle(*pens[static_cast<size_t>(i)]), pens[static_cast<size_t>(i)].get()) << i;
    // New handles may reuse old values: they must find their new owners.
    for (int i = 0; i < n; i += 2)
        pens[static_cast<size_t>(i)] = std::make_unique<CPen>(PS_DOT, 1, RGB(0, 0, i & 0xFF));
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(CPen::FromHandle(*pens[static_cast<size_t>(i)]), pens[static_cast<size_t>(i)].get()) << i;
}
