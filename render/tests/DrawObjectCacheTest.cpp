#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "DibCanvas.h"
#include "render/FOPBrush.h"
#include "render/FOPDCAttributes.h"
#include "render/FOPDrawObjectCache.h"

namespace {

LOGFONT Font(int nHeight, const char* pszFace = "Arial")
{
    LOGFONT lf = {};
    lf.lfHeight = nHeight;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
    return lf;
}

// Each test starts from an empty cache.
class DrawObjectCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FOPDrawObjectCache::SetEnabled(TRUE);
        Cache()->RemoveUnused();
    }
    void TearDown() override
    {
        FOPDrawObjectCache::SetEnabled(TRUE);
        Cache()->RemoveUnused();
    }
    static FOPDrawObjectCache* Cache() { return FOPDrawObjectCache::GetInstance(); }
};

} // namespace

TEST_F(DrawObjectCache, OneDescriptionOneObject)
{
    CFont* a = Cache()->AcquireFont(Font(-12));
    CFont* b = Cache()->AcquireFont(Font(-12));
    CFont* c = Cache()->AcquireFont(Font(-13));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The bytes after the face name's end are not part of the description.
    LOGFONT lf = Font(-12);
    lf.lfFaceName[10] = 'x';
    CFont* d = Cache()->AcquireFont(lf);
    EXPECT_EQ(d, a);
    LOGFONT got = {};
    ASSERT_TRUE(::GetObject(a->m_hObject, sizeof got, &got));
    EXPECT_EQ(got.lfHeight, -12);
    EXPECT_STREQ(got.lfFaceName, "Arial");

    CBrush* s1 = Cache()->AcquireSolidBrush(RGB(1, 2, 3));
    CBrush* s2 = Cache()->AcquireSolidBrush(RGB(1, 2, 3));
    CBrush* p1 = Cache()->AcquirePatternBrush(3);
    EXPECT_EQ(s1, s2);
    EXPECT_NE(s1, p1);
    CPen* n1 = Cache()->AcquirePen(PS_DASH, 1, RGB(9, 9, 9));
    CPen* n2 = Cache()->AcquirePen(PS_SOLID, 1, RGB(9, 9, 9));
    EXPECT_NE(n1, n2);
    EXPECT_EQ(Cache()->GetFontCount(), 2);
    EXPECT_EQ(Cache()->GetBrushCount(), 2);
    EXPECT_EQ(Cache()->GetPenCount(), 2);
    for (CGdiObject* p : std::vector<CGdiObject*>{a, b, c, d, s1, s2, p1, n1, n2})
        EXPECT_TRUE(FOPDrawObjectCache::Release(p));
}

TEST_F(DrawObjectCache, StaysBoundedDroppingTheOldestUnused)
{
    for (int i = 0; i < FOPDrawObjectCache::kMaxBrushes + 40; i++) {
        CBrush* p = Cache()->AcquireSolidBrush(RGB(i % 256, i / 256, 7));
        ASSERT_NE(p, nullptr) << i;
        FOPDrawObjectCache::Release(p);
        ASSERT_LE(Cache()->GetBrushCount(), int(FOPDrawObjectCache::kMaxBrushes));
    }
    EXPECT_EQ(Cache()->GetBrushCount(), int(FOPDrawObjectCache::kMaxBrushes));
    // A recent one is still there: asking again adds nothing.
    CBrush* p = Cache()->AcquireSolidBrush(RGB((FOPDrawObjectCache::kMaxBrushes + 39) % 256, 1, 7));
    EXPECT_EQ(Cache()->GetBrushCount(), int(FOPDrawObjectCache::kMaxBrushes));
    FOPDrawObjectCache::Release(p);
    Cache()->RemoveUnused();
    EXPECT_EQ(Cache()->GetBrushCount(), 0);
}

TEST_F(DrawObjectCache, PinnedEntriesAreNeverDropped)
{
    std::vector<CFont*> held;
    for (int i = 0; i < FOPDrawObjectCache::kMaxFonts; i++)
        held.push_back(Cache()->AcquireFont(Font(-(6 + i))));
    for (CFont* p : held)
        ASSERT_NE(p, nullptr);
    // Full of pinned fonts: a new description gets none; a held one still
    // comes back.
    EXPECT_EQ(Cache()->AcquireFont(Font(-200)), nullptr);
    CFont* again = Cache()->AcquireFont(Font(-6));
    EXPECT_EQ(again, held[0]);
    FOPDrawObjectCache::Release(again);
    Cache()->RemoveUnused();
    EXPECT_EQ(Cache()->GetFontCount(), int(FOPDrawObjectCache::kMaxFonts));
    // Every held font is alive.
    for (CFont* p : held)
        EXPECT_EQ(::GetObjectType(p->m_hObject), DWORD(OBJ_FONT));
    FOPDrawObjectCache::Release(held[5]);
    CFont* fresh = Cache()->AcquireFont(Font(-200));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Cache()->GetFontCount(), int(FOPDrawObjectCache::kMaxFonts));
    FOPDrawObjectCache::Release(fresh);
    for (size_t i = 0; i < held.size(); i++)
        if (i != 5)
            FOPDrawObjectCache::Release(held[i]);
}

TEST_F(DrawObjectCache, ForeignObjectsOtherThreadsAndTheSwitch)
{
    CBrush own;
    own.CreateSolidBrush(RGB(5, 5, 5));
    EXPECT_FALSE(FOPDrawObjectCache::Release(&own));
    EXPECT_FALSE(FOPDrawObjectCache::Release(nullptr));

    CBrush* mine = Cache()->AcquireSolidBrush(RGB(5, 5, 5));
    ASSERT_NE(mine, nullptr);
    CBrush* other = mine;
    BOOL bReleased = TRUE;
    std::thread t([&] {
        other = Cache()->AcquireSolidBrush(RGB(5, 5, 5));
        bReleased = FOPDrawObjectCache::Release(mine);
    });
    t.join();
    EXPECT_EQ(other, nullptr);
    EXPECT_FALSE(bReleased);
    EXPECT_TRUE(FOPDrawObjectCache::Release(mine));

    FOPDrawObjectCache::SetEnabled(FALSE);
    EXPECT_EQ(Cache()->AcquireSolidBrush(RGB(5, 5, 5)), nullptr);
    EXPECT_EQ(Cache()->AcquireFont(Font(-12)), nullptr);
    EXPECT_EQ(Cache()->AcquirePen(PS_SOLID, 1, 0), nullptr);
}

TEST_F(DrawObjectCache, BrushHoldersPaintTheSameWithAndWithoutTheCache)
{
    struct Case
    {
        int nType;
        COLORREF cr;
    };
    const Case cases[] = {{1, RGB(200, 0, 0)}, {2, RGB(0, 90, 0)}, {3, RGB(0, 0, 0)}, {20, RGB(0, 0, 0)},
                          {41, RGB(0, 0, 0)}, {0, RGB(0, 0, 0)}, {60, RGB(0, 0, 0)}, {-1, RGB(0, 0, 0)}};
    for (const Case& c : cases) {
        DibCanvas on(24, 24), off(24, 24);
        for (BOOL bCache : {TRUE, FALSE}) {
            FOPDrawObjectCache::SetEnabled(bCache);
            DibCanvas& canvas = bCache ? on : off;
            HDC h = canvas.dc()->m_hDC;
            ::SetTextColor(h, kBlue);
            ::SetBkColor(h, RGB(250, 250, 0));
            const HGDIOBJ hBefore = ::GetCurrentObject(h, OBJ_BRUSH);
            {
                FOPBrush brush(canvas.dc(), c.nType, c.cr);
                ::Rectangle(h, 1, 1, 23, 23);
            }
            EXPECT_EQ(::GetCurrentObject(h, OBJ_BRUSH), hBefore) << c.nType;
            {
                FOPBrush brush(canvas.dc(), c.cr);
                ::Rectangle(h, 5, 5, 12, 12);
            }
        }
        EXPECT_TRUE(on.SameAs(off)) << c.nType;
    }
    FOPDrawObjectCache::SetEnabled(TRUE);
    // A held brush is unpinned at the holder's end.
    Cache()->RemoveUnused();
    EXPECT_EQ(Cache()->GetBrushCount(), 0);
}

TEST(DCAttributes, PutBackWhatTheDrawingChanged)
{
    DibCanvas canvas(8, 8);
    HDC h = canvas.dc()->m_hDC;
    ::SetMapMode(h, MM_ANISOTROPIC);
    ::SetWindowExtEx(h, 10, 10, nullptr);
    ::SetViewportExtEx(h, 20, 30, nullptr);
    ::SetWindowOrgEx(h, 2, 3, nullptr);
    ::MoveToEx(h, 4, 5, nullptr);
    const HGDIOBJ hPen = ::GetCurrentObject(h, OBJ_PEN);
    FOPDCAttributes attrs;
    attrs.Read(h);

    HPEN pen = ::CreatePen(PS_SOLID, 2, kRed);
    ::SelectObject(h, pen);
    ::SelectObject(h, ::GetStockObject(NULL_BRUSH));
    ::SetBkMode(h, TRANSPARENT);
    ::SetBkColor(h, kRed);
    ::SetTextColor(h, kBlue);
    ::SetROP2(h, R2_XORPEN);
    ::SetTextAlign(h, TA_CENTER | TA_BASELINE);
    ::SetPolyFillMode(h, WINDING);
    ::SetMapMode(h, MM_TEXT);
    ::SetWindowOrgEx(h, 9, 9, nullptr);
    ::SetViewportOrgEx(h, 1, 1, nullptr);
    ::SetBrushOrgEx(h, 3, 3, nullptr);
    ::MoveToEx(h, 7, 7, nullptr);
    attrs.Restore(h);

    EXPECT_EQ(::GetCurrentObject(h, OBJ_PEN), hPen);
    EXPECT_EQ(::GetCurrentObject(h, OBJ_BRUSH), ::GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(::GetBkMode(h), OPAQUE);
    EXPECT_EQ(::GetBkColor(h), kWhite);
    EXPECT_EQ(::GetTextColor(h), kBlack);
    EXPECT_EQ(::GetROP2(h), R2_COPYPEN);
    EXPECT_EQ(::GetTextAlign(h), UINT(TA_TOP | TA_LEFT));
    EXPECT_EQ(::GetPolyFillMode(h), ALTERNATE);
    POINT pt;
    ::GetWindowOrgEx(h, &pt);
    EXPECT_EQ(pt.x, 2);
    EXPECT_EQ(pt.y, 3);
    ::GetViewportOrgEx(h, &pt);
    EXPECT_EQ(pt.x, 0);
    ::GetBrushOrgEx(h, &pt);
    EXPECT_EQ(pt.x, 0);
    ::GetCurrentPositionEx(h, &pt);
    EXPECT_EQ(pt.x, 4);
    EXPECT_EQ(pt.y, 5);
    EXPECT_EQ(::GetMapMode(h), MM_ANISOTROPIC);
    SIZE ext;
    ::GetViewportExtEx(h, &ext);
    EXPECT_EQ(ext.cx, 20);
    EXPECT_EQ(ext.cy, 30);
    ::DeleteObject(pen);
}
