// Painting with the drawing object cache and the light DC state gives the
// same pixels, and leaves the same DC state behind, as painting with new
// objects and saved DC levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "render/FOPDrawObjectCache.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/lines/CFOLineShape.h"
#include "tests/TopDownDib.h"

namespace {

// A white 32-bit DIB section in a memory DC, its pixels readable.
class Bits
{
public:
    Bits(int w, int h) : m_w(w), m_h(h)
    {
        BITMAPINFO bi = TopDownDib32(w, h);
        m_bmp = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_dc.Attach(::CreateCompatibleDC(nullptr));
        m_old = ::SelectObject(m_dc.m_hDC, m_bmp);
        for (int i = 0; i < w * h; i++)
            m_bits[i] = 0xFFFFFF;
    }
    ~Bits()
    {
        ::SelectObject(m_dc.m_hDC, m_old);
        m_dc.DeleteDC();
        ::DeleteObject(m_bmp);
    }
    CDC* DC() { return &m_dc; }
    std::vector<DWORD> Pixels() const
    {
        ::GdiFlush();
        std::vector<DWORD> v(size_t(m_w) * size_t(m_h));
        for (size_t i = 0; i < v.size(); i++)
            v[i] = m_bits[i] & 0xFFFFFF;
        return v;
    }
    int CountNonWhite() const
    {
        int n = 0;
        for (DWORD p : Pixels())
            n += p != 0xFFFFFF;
        return n;
    }

private:
    int m_w, m_h;
    DWORD* m_bits = nullptr;
    HBITMAP m_bmp;
    HGDIOBJ m_old;
    CDC m_dc;
};

// What a following drawing would find in the DC.
std::string DCState(HDC h)
{
    POINT wo, vo, pos, bo;
    SIZE we, ve;
    ::GetWindowOrgEx(h, &wo);
    ::GetViewportOrgEx(h, &vo);
    ::GetWindowExtEx(h, &we);
    ::GetViewportExtEx(h, &ve);
    ::GetCurrentPositionEx(h, &pos);
    ::GetBrushOrgEx(h, &bo);
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "pen %p brush %p font %p bk %06lx/%d text %06lx rop %d fill %d align %u map %d "
                  "org %ld,%ld/%ld,%ld ext %ld,%ld/%ld,%ld pos %ld,%ld brushorg %ld,%ld",
                  ::GetCurrentObject(h, OBJ_PEN), ::GetCurrentObject(h, OBJ_BRUSH), ::GetCurrentObject(h, OBJ_FONT),
                  ::GetBkColor(h), ::GetBkMode(h), ::GetTextColor(h), ::GetROP2(h), ::GetPolyFillMode(h),
                  ::GetTextAlign(h), ::GetMapMode(h), wo.x, wo.y, vo.x, vo.y, we.cx, we.cy, ve.cx, ve.cy, pos.x,
                  pos.y, bo.x, bo.y);
    return buf;
}

// A DC state other than the defaults, so that a restore to defaults shows.
struct Preset
{
    HFONT hFont = ::CreateFontA(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    HPEN hPen = ::CreatePen(PS_DOT, 1, RGB(9, 8, 7));
    ~Preset()
    {
        ::DeleteObject(hFont);
        ::DeleteObject(hPen);
    }
    void Apply(HDC h, bool bScaled) const
    {
        ::SelectObject(h, hFont);
        ::SelectObject(h, hPen);
        ::SetTextColor(h, RGB(1, 2, 3));
        ::SetBkColor(h, RGB(4, 5, 6));
        ::SetBkMode(h, OPAQUE);
        ::MoveToEx(h, 3, 4, nullptr);
        if (bScaled) {
            ::SetMapMode(h, MM_ANISOTROPIC);
            ::SetWindowExtEx(h, 100, 100, nullptr);
            ::SetViewportExtEx(h, 150, 150, nullptr);
            ::SetWindowOrgEx(h, -5, -7, nullptr);
        }
    }
};

using Make = std::function<CFODrawShape*()>;

CFORectShape* Rect(int l, int t, int r, int b, const char* caption = "Cap")
{
    CFORectShape* p = new CFORectShape;
    p->Create(FOPRect(l, t, r, b), caption);
    return p;
}

CFOLineShape* Line(int x1, int y1, int x2, int y2)
{
    const POINT pts[2] = {{x1, y1}, {x2, y2}};
    CFOLineShape* p = new CFOLineShape;
    p->Create(pts, 2);
    return p;
}

struct Scene
{
    const char* name;
    Make make;
};

const Scene kScenes[] = {
    {"solid fill",
     [] {
         CFORectShape* p = Rect(4, 4, 50, 30);
         p->SetBkColor(RGB(40, 120, 200));
         p->SetBrushType(1);
         return p;
     }},
    {"second solid type",
     [] {
         CFORectShape* p = Rect(4, 4, 50, 30);
         p->SetPatternColor(RGB(200, 20, 20));
         p->SetBrushType(2);
         return p;
     }},
    {"pattern fill",
     [] {
         CFORectShape* p = Rect(4, 4, 60, 40);
         p->SetBkColor(RGB(250, 250, 0));
         p->SetPatternColor(RGB(0, 0, 160));
         p->SetBrushType(7);
         return p;
     }},
    {"gradient fill",
     [] {
         CFORectShape* p = Rect(4, 4, 60, 40);
         p->SetBkColor(RGB(250, 0, 0));
         p->SetPatternColor(RGB(0, 0, 250));
         p->SetBrushType(50);
         return p;
     }},
    {"hollow, wide coloured border",
     [] {
         CFORectShape* p = Rect(6, 6, 50, 40);
         p->SetBrushType(0);
         p->SetLineWidth(3);
         p->SetLineColor(RGB(0, 150, 0));
         return p;
     }},
    {"no pen, flat",
     [] {
         CFORectShape* p = Rect(6, 6, 50, 40);
         p->SetNullPen(TRUE);
         p->SetFlat(TRUE);
         p->SetBkColor(RGB(90, 10, 90));
         return p;
     }},
    {"rotated",
     [] {
         CFORectShape* p = Rect(10, 10, 50, 30);
         p->SetBkColor(RGB(10, 200, 90));
         p->RotateShape(30, 30, 20);
         return p;
     }},
    {"disabled",
     [] {
         CFORectShape* p = Rect(4, 4, 50, 30);
         p->SetDisabled(TRUE);
         return p;
     }},
    {"own font",
     [] {
         CFORectShape* p = Rect(4, 4, 70, 40, "Font");
         p->SetShowLabelAtFirst(TRUE);
         p->SetFaceName("Courier New");
         p->SetPointSize(14);
         p->SetWeight(FW_BOLD);
         p->SetItalic(TRUE);
         p->SetFontColor(RGB(200, 0, 0));
         return p;
     }},
    {"no caption", [] { return Rect(4, 4, 50, 30, ""); }},
    {"line", [] { return Line(2, 2, 60, 40); }},
    {"dashed wide line",
     [] {
         CFOLineShape* p = Line(2, 40, 60, 2);
         p->SetLineWidth(2);
         p->SetPenStyle(PS_DASH);
         p->SetLineColor(RGB(200, 100, 0));
         return p;
     }},
    {"line with arrows",
     [] {
         CFOLineShape* p = Line(5, 5, 60, 35);
         p->SetStartArrowType(2);
         p->SetEndArrowType(3);
         return p;
     }},
};

struct Drawn
{
    std::vector<DWORD> pixels;
    std::string stateBefore, stateAfter;
    int nLevelBefore = 0, nLevelAfter = 0;
};

// The shape drawn twice (the first draw also makes its lazy state) into a
// preset DC.
Drawn DrawShape(const Make& make, bool bCache, bool bScaled)
{
    FOPDrawObjectCache::SetEnabled(bCache);
    Bits bits(80, 60);
    Preset preset;
    HDC h = bits.DC()->m_hDC;
    preset.Apply(h, bScaled);
    CFODrawShape* p = make();
    p->AddRef();
    Drawn d;
    d.stateBefore = DCState(h);
    d.nLevelBefore = ::SaveDC(h);
    ::RestoreDC(h, -1);
    p->OnDraw(bits.DC());
    p->OnDraw(bits.DC());
    d.stateAfter = DCState(h);
    d.nLevelAfter = ::SaveDC(h);
    ::RestoreDC(h, -1);
    d.pixels = bits.Pixels();
    p->Release();
    FOPDrawObjectCache::SetEnabled(TRUE);
    return d;
}

class CacheScope
{
public:
    ~CacheScope() { FOPDrawObjectCache::SetEnabled(TRUE); }
};

} // namespace

TEST(ShapePaintCache, EveryShapeKindPaintsTheSamePixelsAndLeavesTheSameState)
{
    CacheScope scope;
    for (const Scene& s : kScenes)
        for (bool bScaled : {false, true}) {
            const Drawn uncached = DrawShape(s.make, false, bScaled);
            const Drawn cached = DrawShape(s.make, true, bScaled);
            const std::string what = std::string(s.name) + (bScaled ? " (scaled)" : "");
            EXPECT_TRUE(cached.pixels == uncached.pixels) << what;
            EXPECT_EQ(cached.stateAfter, cached.stateBefore) << what;
            EXPECT_EQ(uncached.stateAfter, uncached.stateBefore) << what;
            EXPECT_EQ(cached.nLevelAfter, cached.nLevelBefore) << what;
        }
}

TEST(ShapePaintCache, AnotherThreadPaintsTheSameWithItsOwnObjects)
{
    CacheScope scope;
    for (const Scene& s : kScenes) {
        const Drawn uncached = DrawShape(s.make, false, true);
        Drawn worker;
        std::thread t([&] { worker = DrawShape(s.make, true, true); });
        t.join();
        EXPECT_TRUE(worker.pixels == uncached.pixels) << s.name;
        EXPECT_EQ(worker.stateAfter, worker.stateBefore) << s.name;
    }
}

TEST(ShapePaintCache, ScenesPaintSomething)
{
    // The comparison above means little for a scene that paints nothing.
    for (const Scene& s : kScenes) {
        Bits bits(80, 60);
        CFODrawShape* p = s.make();
        p->AddRef();
        p->OnDraw(bits.DC());
        EXPECT_GT(bits.CountNonWhite(), 20) << s.name;
        p->Release();
    }
}

namespace {

// A model of rectangles in many colours and font sizes with lines between,
// drawn whole through the model's drawing loop.
std::vector<DWORD> DrawModel(bool bCache, int nFontSizes)
{
    FOPDrawObjectCache::SetEnabled(bCache);
    const int w = 400, h = 300, cell = 20;
    Bits bits(w, h);
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, w, h));
    std::vector<CFODrawShape*> shapes;
    for (int i = 0; i < (w / cell) * (h / cell); i++) {
        const int x = (i % (w / cell)) * cell, y = (i / (w / cell)) * cell;
        CFODrawShape* p;
        if (i % 7 == 3) {
            p = Line(x + 1, y + 1, x + cell - 2, y + cell - 2);
        } else {
            char text[8];
            std::snprintf(text, sizeof text, "%d", i % 100);
            CFORectShape* r = Rect(x + 1, y + 1, x + cell - 2, y + cell - 2, text);
            r->SetBkColor(RGB(i * 7 % 256, 100, 255 - i * 3 % 256));
            r->SetBrushType(i % 11 == 0 ? 9 : 1);
            r->SetPointSize(6 + i % nFontSizes);
            r->SetShowLabelAtFirst(TRUE);
            p = r;
        }
        p->AddRef();
        model.AddShape(p);
        shapes.push_back(p);
    }
    const CRect rcAll(0, 0, w, h);
    model.DoGenInViewInvalid(FOPRect(rcAll));
    model.OnDrawShape(bits.DC(), rcAll);
    std::vector<DWORD> pixels = bits.Pixels();
    for (CFODrawShape* p : shapes)
        p->Release();
    FOPDrawObjectCache::SetEnabled(TRUE);
    return pixels;
}

} // namespace

TEST(ShapePaintCache, ModelRepaintIsTheSameByPixels)
{
    CacheScope scope;
    const std::vector<DWORD> uncached = DrawModel(false, 3);
    const std::vector<DWORD> cached = DrawModel(true, 3);
    EXPECT_TRUE(cached == uncached);
    EXPECT_LT(std::count(cached.begin(), cached.end(), DWORD(0xFFFFFF)), long(cached.size()) / 2);
}

TEST(ShapePaintCache, MoreFontsThanTheCacheHoldsStayBoundedAndPaintTheSame)
{
    CacheScope scope;
    FOPDrawObjectCache* pCache = FOPDrawObjectCache::GetInstance();
    const int nSizes = FOPDrawObjectCache::kMaxFonts + 20;
    const std::vector<DWORD> uncached = DrawModel(false, nSizes);
    const std::vector<DWORD> cached = DrawModel(true, nSizes);
    EXPECT_TRUE(cached == uncached);
    EXPECT_LE(pCache->GetFontCount(), int(FOPDrawObjectCache::kMaxFonts));
    EXPECT_LE(pCache->GetBrushCount(), int(FOPDrawObjectCache::kMaxBrushes));
    EXPECT_GT(pCache->GetFontCount(), 0);
}

TEST(ShapePaintCache, BitmapRenderingNestsTheLightState)
{
    CacheScope scope;
    std::vector<std::vector<BYTE>> images;
    for (bool bCache : {false, true}) {
        FOPDrawObjectCache::SetEnabled(bCache);
        CFORectShape* p = Rect(0, 0, 40, 30);
        p->AddRef();
        p->SetBkColor(RGB(200, 30, 30));
        CBitmap bmp;
        ASSERT_TRUE(p->GetBitmap(bmp, 40, 30, RGB(255, 255, 255)));
        BITMAP bm = {};
        ASSERT_TRUE(bmp.GetObject(sizeof bm, &bm));
        std::vector<BYTE> data(size_t(bm.bmWidthBytes) * size_t(bm.bmHeight));
        ::GetBitmapBits(HBITMAP(bmp.m_hObject), LONG(data.size()), data.data());
        images.push_back(data);
        p->Release();
    }
    EXPECT_TRUE(images[0] == images[1]);
}

TEST(ShapePaintCache, UnpairedClearFallsBackToTheSavedLevel)
{
    CacheScope scope;
    Bits bits(20, 20);
    HDC h = bits.DC()->m_hDC;
    CFORectShape* p = Rect(0, 0, 10, 10);
    p->AddRef();
    const COLORREF crOld = ::GetTextColor(h);
    // A level saved by the caller, cleared by a shape that was never
    // prepared: the level is restored as before.
    ::SaveDC(h);
    ::SetTextColor(h, RGB(1, 1, 1));
    p->ClearDC(bits.DC());
    EXPECT_EQ(::GetTextColor(h), crOld);
    p->Release();
}
