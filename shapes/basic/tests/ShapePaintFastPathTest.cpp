// The shortcuts of the light drawing state (objects put back from the
// selections that replaced them, solid fills drawn with the brush already
// selected) give the pixels and the DC state of the plain path: the model
// of the repaint benchmark drawn both ways, into a 32-bit section and into
// a bitmap compatible with the screen, with colours changed between
// repaints, selected and disabled shapes among them.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/FOPDCAttributes.h"
#include "render/FOPDrawObjectCache.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/lines/CFOLineShape.h"
#include "tests/TopDownDib.h"

namespace {

// A white surface in a memory DC: a 32-bit section or a screen-compatible
// bitmap, its pixels read back as 32-bit values either way.
class Surface
{
public:
    Surface(int w, int h, bool bSection) : m_w(w), m_h(h)
    {
        HDC hScreen = ::GetDC(nullptr);
        m_dc.Attach(::CreateCompatibleDC(hScreen));
        if (bSection) {
            BITMAPINFO bi = TopDownDib32(w, h);
            void* pBits = nullptr;
            m_bmp = ::CreateDIBSection(hScreen, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
        } else {
            m_bmp = ::CreateCompatibleBitmap(hScreen, w, h);
        }
        ::ReleaseDC(nullptr, hScreen);
        m_old = ::SelectObject(m_dc.m_hDC, m_bmp);
        ::PatBlt(m_dc.m_hDC, 0, 0, w, h, WHITENESS);
    }
    ~Surface()
    {
        ::SelectObject(m_dc.m_hDC, m_old);
        m_dc.DeleteDC();
        ::DeleteObject(m_bmp);
    }
    bool IsReady() const { return m_bmp != nullptr; }
    CDC* DC() { return &m_dc; }
    std::vector<DWORD> Pixels()
    {
        ::GdiFlush();
        std::vector<DWORD> v(size_t(m_w) * size_t(m_h));
        BITMAPINFO bi = TopDownDib32(m_w, m_h);
        ::SelectObject(m_dc.m_hDC, m_old);
        ::GetDIBits(m_dc.m_hDC, m_bmp, 0, UINT(m_h), v.data(), &bi, DIB_RGB_COLORS);
        ::SelectObject(m_dc.m_hDC, m_bmp);
        for (DWORD& p : v)
            p &= 0xFFFFFF;
        return v;
    }

private:
    int m_w, m_h;
    HBITMAP m_bmp = nullptr;
    HGDIOBJ m_old = nullptr;
    CDC m_dc;
};

// What a drawing after the repaint would find in the DC.
std::string DCState(HDC h)
{
    POINT pos;
    ::GetCurrentPositionEx(h, &pos);
    char buf[256];
    std::snprintf(buf, sizeof buf, "pen %p brush %p font %p bk %06lx/%d text %06lx rop %d pos %ld,%ld",
                  ::GetCurrentObject(h, OBJ_PEN), ::GetCurrentObject(h, OBJ_BRUSH), ::GetCurrentObject(h, OBJ_FONT),
                  ::GetBkColor(h), ::GetBkMode(h), ::GetTextColor(h), ::GetROP2(h), pos.x, pos.y);
    return buf;
}

const int kCell = 16, kCols = 25, kRows = 18;

// The benchmark's model on a smaller grid: captioned rectangles with solid
// fills in many colours, one line in ten.
struct BenchModel
{
    CFODataModel model;
    std::vector<CFODrawShape*> shapes;

    BenchModel()
    {
        model.SetPagePositionNew(CRect(0, 0, kCols * kCell, kRows * kCell));
        for (int i = 0; i < kCols * kRows; i++) {
            const int x = (i % kCols) * kCell, y = (i / kCols) * kCell;
            CFODrawShape* p;
            if (i % 10 == 9) {
                const POINT pts[2] = {{x + 2, y + 2}, {x + kCell - 4, y + kCell - 4}};
                CFOLineShape* pLine = new CFOLineShape;
                pLine->Create(pts, 2);
                p = pLine;
            } else {
                CFORectShape* pRect = new CFORectShape;
                char text[16];
                std::snprintf(text, sizeof text, "%d", i);
                pRect->Create(FOPRect(x + 2, y + 2, x + kCell - 4, y + kCell - 4), text);
                pRect->SetBkColor(RGB(40 + i % 200, 120, 255 - i % 200));
                pRect->SetPatternColor(RGB(i % 256, 30, 60));
                // Mostly the first solid type, some of the second.
                pRect->SetBrushType(i % 13 == 5 ? 2 : 1);
                p = pRect;
            }
            p->AddRef();
            model.AddShape(p);
            shapes.push_back(p);
        }
    }
    ~BenchModel()
    {
        for (CFODrawShape* p : shapes)
            p->Release();
    }
    void Draw(CDC* pDC)
    {
        const CRect rcAll(0, 0, kCols * kCell, kRows * kCell);
        model.DoGenInViewInvalid(FOPRect(rcAll));
        model.OnDrawShape(pDC, rcAll);
    }
};

struct Frames
{
    std::vector<std::vector<DWORD>> pixels;
    std::string stateBefore, stateAfter;
};

// Three repaints of the model, each after a change to some shapes, with the
// drawing shortcuts on or off.
Frames DrawFrames(bool bShortcuts, bool bSection)
{
    FOPDrawObjectCache::SetEnabled(bShortcuts);
    Frames f;
    Surface s(kCols * kCell, kRows * kCell, bSection);
    if (!s.IsReady())
        return f;
    BenchModel m;
    HDC h = s.DC()->m_hDC;
    f.stateBefore = DCState(h);
    const std::function<void(int, CFODrawShape*)> changes[] = {
        [](int, CFODrawShape*) {},
        // New fill colours: a brush made for the old colour must not paint.
        [](int i, CFODrawShape* p) {
            if (i % 3 == 0)
                p->SetBkColor(RGB(255 - i % 200, 60, 40 + i % 200));
            if (i % 13 == 5)
                p->SetPatternColor(RGB(10, i % 256, 10));
        },
        [](int i, CFODrawShape* p) {
            if (i % 7 == 1)
                p->SetDisabled(TRUE);
            if (i % 11 == 4)
                p->SetSelectedMode(TRUE);
            if (i % 17 == 2)
                p->SetBrushType(0);
        },
    };
    for (const auto& change : changes) {
        for (size_t i = 0; i < m.shapes.size(); i++)
            change(int(i), m.shapes[i]);
        ::PatBlt(h, 0, 0, kCols * kCell, kRows * kCell, WHITENESS);
        m.Draw(s.DC());
        f.pixels.push_back(s.Pixels());
    }
    f.stateAfter = DCState(h);
    FOPDrawObjectCache::SetEnabled(TRUE);
    return f;
}

class CacheScope
{
public:
    ~CacheScope() { FOPDrawObjectCache::SetEnabled(TRUE); }
};

} // namespace

TEST(ShapePaintFastPath, BenchmarkModelPaintsTheSamePixelsAsThePlainPath)
{
    CacheScope scope;
    for (bool bSection : {true, false}) {
        const Frames plain = DrawFrames(false, bSection);
        const Frames fast = DrawFrames(true, bSection);
        ASSERT_EQ(plain.pixels.size(), 3u);
        ASSERT_EQ(fast.pixels.size(), 3u);
        for (size_t i = 0; i < plain.pixels.size(); i++) {
            EXPECT_TRUE(fast.pixels[i] == plain.pixels[i]) << "frame " << i << (bSection ? " section" : " compatible");
            // The comparison means little for a frame that paints nothing.
            size_t nPainted = 0;
            for (DWORD p : fast.pixels[i])
                nPainted += p != 0xFFFFFF;
            EXPECT_GT(nPainted, fast.pixels[i].size() / 4) << "frame " << i;
        }
        EXPECT_TRUE(plain.pixels[0] != plain.pixels[1]);
        EXPECT_EQ(fast.stateAfter, fast.stateBefore);
        EXPECT_EQ(plain.stateAfter, plain.stateBefore);
    }
}

// The objects a pass noted from its selections, and the ones it left to be
// read, are put back as a full reading puts them back.
TEST(ShapePaintFastPath, NotedObjectsArePutBackAsReadOnes)
{
    Surface s(20, 20, true);
    HDC h = s.DC()->m_hDC;
    HPEN hPen = ::CreatePen(PS_DOT, 1, RGB(1, 2, 3));
    HBRUSH hBrush = ::CreateSolidBrush(RGB(4, 5, 6));
    HFONT hFont = ::CreateFontA(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    const std::string before = DCState(h);
    const UINT kinds[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT};
    const HGDIOBJ objects[] = {hPen, hBrush, hFont};
    // Every subset of the kinds noted; all three selected in the pass.
    for (int nMask = 0; nMask < 8; nMask++) {
        FOPDCAttributes attrs;
        attrs.ReadAttributes(h);
        for (int k = 0; k < 3; k++)
            if (nMask & (1 << k))
                attrs.NoteReplaced(kinds[k], ::SelectObject(h, objects[k]));
        attrs.ReadUnnotedObjects(h);
        for (int k = 0; k < 3; k++)
            ::SelectObject(h, objects[k]);
        // A second selection of a kind does not replace what was noted.
        attrs.NoteReplaced(OBJ_PEN, hPen);
        ::SetBkColor(h, RGB(9, 9, 9));
        attrs.Restore(h);
        EXPECT_EQ(DCState(h), before) << "mask " << nMask;
    }
    ::DeleteObject(hPen);
    ::DeleteObject(hBrush);
    ::DeleteObject(hFont);
}
