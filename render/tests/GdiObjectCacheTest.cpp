// Shared pen, brush and font caches: sharing by description, the pens and
// brushes they make, sweeps, eviction and that no GDI object outlives its
// last holder.
#include <gtest/gtest.h>

#include "render/FOGlobalData.h"
#include "render/FOPGdiObjectCache.h"
#include "render/tests/DibCanvas.h"

#include <vector>

namespace {

int g_penDeaths = 0;

class CountedPen : public CFOPenObject
{
public:
    ~CountedPen() override { ++g_penDeaths; }
};

CFOSmartPtr<CFOPenObject> AskPen(int style, int width, COLORREF colour)
{
    CFOSmartPtr<CFOPenObject> sp = new CountedPen;
    FOPenInfo info;
    info.m_nPenStyle = style;
    info.m_nPenWidth = width;
    info.m_crPen = colour;
    sp->SetPenInfo(info);
    return CFOPenCache::GetInstance()->FindPen(sp);
}

CFOSmartPtr<CFOBrushObject> AskBrush(int type, COLORREF colour)
{
    CFOSmartPtr<CFOBrushObject> sp = new CFOBrushObject;
    FOBrushInfo info;
    info.m_nBrushType = type;
    info.m_crBrush = colour;
    sp->SetBrushInfo(info);
    return CFOBrushCache::GetInstance()->FindBrush(sp);
}

CFOSmartPtr<CFOFontObject> NewFont(int height, const char* face)
{
    CFOSmartPtr<CFOFontObject> sp = new CFOFontObject;
    FOFontInfo info;
    info.m_nHeight = height;
    info.m_strFaceName = face;
    sp->SetFontInfo(info);
    return sp;
}

// The process's GDI object count; 0 where the platform does not count
// (Wine), and then the handle checks alone show what was freed.
DWORD GdiCount()
{
    return ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
}

// Each test starts from empty caches.
class GdiObjectCache : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        CFOPenCache::DestroyInstance();
        CFOBrushCache::DestroyInstance();
        CFOFontCache::DestroyInstance();
    }
};

} // namespace

TEST_F(GdiObjectCache, SecondRequestSharesTheObjectAndItsPen)
{
    g_penDeaths = 0;
    CFOSmartPtr<CFOPenObject> first = AskPen(0, 1, RGB(255, 0, 0));
    CFOSmartPtr<CFOPenObject> second = AskPen(0, 1, RGB(255, 0, 0));
    EXPECT_EQ(first.GetPointer(), second.GetPointer());
    EXPECT_EQ(g_penDeaths, 1);   // the second client's object went during the call
    EXPECT_EQ(first->GetPen(), second->GetPen());
    EXPECT_EQ(first->GetRefCount(), 3u);   // two clients and the cache

    // Another description is another object.
    CFOSmartPtr<CFOPenObject> other = AskPen(0, 2, RGB(255, 0, 0));
    EXPECT_NE(other.GetPointer(), first.GetPointer());

    CFOSmartPtr<CFOBrushObject> b1 = AskBrush(1, RGB(0, 0, 255));
    CFOSmartPtr<CFOBrushObject> b2 = AskBrush(1, RGB(0, 0, 255));
    EXPECT_EQ(b1.GetPointer(), b2.GetPointer());
    EXPECT_EQ(b1->GetBrush()->m_hObject, b2->GetBrush()->m_hObject);
}

TEST_F(GdiObjectCache, PensByStyleAndWidth)
{
    struct Case
    {
        int style, width;
        DWORD type;        // OBJ_PEN or OBJ_EXTPEN
        UINT penStyle;     // the style the pen reports
        int reportedWidth;
    };
    const Case cases[] = {
        {0, -1, OBJ_PEN, PS_SOLID, 1},
        {0, 1, OBJ_PEN, PS_SOLID, 1},
        {0, 3, OBJ_EXTPEN, PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 3},
        {1, 1, OBJ_PEN, PS_DASH, 0},
        {4, 0, OBJ_PEN, PS_DASHDOTDOT, 0},
        {5, 2, OBJ_PEN, PS_NULL, -1},
        {2, 5, OBJ_EXTPEN, PS_GEOMETRIC | PS_USERSTYLE, 5},
        {7, 4, OBJ_EXTPEN, PS_GEOMETRIC | PS_USERSTYLE, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " width " << c.width);
        CFOSmartPtr<CFOPenObject> sp = AskPen(c.style, c.width, RGB(1, 2, 3));
        HGDIOBJ pen = sp->GetPen()->m_hObject;
        ASSERT_NE(pen, nullptr);
        ASSERT_EQ(::GetObjectType(pen), c.type);
        if (c.type == OBJ_PEN) {
            LOGPEN lp = {};
            ASSERT_EQ(::GetObject(pen, sizeof lp, &lp), int(sizeof lp));
            EXPECT_EQ(lp.lopnStyle, c.penStyle);
            if (c.reportedWidth >= 0) {   // a null pen's width is the platform's
                EXPECT_EQ(lp.lopnWidth.x, c.reportedWidth);
            }
        } else {
            BYTE buf[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)] = {};
            ASSERT_GT(::GetObject(pen, sizeof buf, buf), 0);
            const EXTLOGPEN* elp = reinterpret_cast<const EXTLOGPEN*>(buf);
            EXPECT_EQ(elp->elpPenStyle, c.penStyle);
            EXPECT_EQ(int(elp->elpWidth), c.reportedWidth);
            EXPECT_EQ(elp->elpColor, RGB(1, 2, 3));
        }
    }

    // The user style of a dotted wide pen: 1 stays 1, 3 becomes 3 * width.
    CFOSmartPtr<CFOPenObject> dotted = AskPen(2, 5, 0);
    BYTE buf[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)] = {};
    ::GetObject(dotted->GetPen()->m_hObject, sizeof buf, buf);
    const EXTLOGPEN* elp = reinterpret_cast<const EXTLOGPEN*>(buf);
    ASSERT_EQ(elp->elpNumEntries, 2u);
    EXPECT_EQ(elp->elpStyleEntry[0], 1u);
    EXPECT_EQ(elp->elpStyleEntry[1], 15u);

    // A wide solid pen draws solid, its {10, 0} style leaving no gaps.
    DibCanvas canvas(40, 8);
    CFOSmartPtr<CFOPenObject> wide = AskPen(0, 3, kRed);
    CPen* old = canvas.dc()->SelectObject(wide->GetPen());
    canvas.dc()->MoveTo(2, 4);
    canvas.dc()->LineTo(38, 4);
    canvas.dc()->SelectObject(old);
    for (int x = 4; x < 36; ++x)
        EXPECT_EQ(canvas.At(x, 4), kRed) << x;
}

TEST_F(GdiObjectCache, BrushesByType)
{
    struct Case
    {
        int type;
        UINT style;
    };
    const Case cases[] = {{0, BS_HOLLOW}, {1, BS_SOLID}, {2, BS_SOLID}, {3, BS_PATTERN}, {41, BS_PATTERN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CFOSmartPtr<CFOBrushObject> sp = AskBrush(c.type, RGB(9, 8, 7));
        LOGBRUSH lb = {};
        ASSERT_GT(::GetObject(sp->GetBrush()->m_hObject, sizeof lb, &lb), 0);
        EXPECT_EQ(lb.lbStyle, c.style);
        if (c.style == BS_SOLID) {
            EXPECT_EQ(lb.lbColor, RGB(9, 8, 7));
        }
    }
    for (int type : {42, 100}) {
        CFOSmartPtr<CFOBrushObject> sp = AskBrush(type, 0);
        EXPECT_EQ(sp->GetBrush()->m_hObject, ::GetStockObject(NULL_BRUSH)) << type;
    }

    // Types 3 and 41 paint the patterns 0 and 38.
    for (int type : {3, 41}) {
        SCOPED_TRACE(type);
        DibCanvas got(8, 8), want(8, 8);
        const RECT all = {0, 0, 8, 8};
        CFOSmartPtr<CFOBrushObject> sp = AskBrush(type, 0);
        ::FillRect(got.dc()->m_hDC, &all, HBRUSH(sp->GetBrush()->m_hObject));
        CBrush ref;
        ref.CreatePatternBrush(gfxData.GetPatternBitmap(type - 3));
        ::FillRect(want.dc()->m_hDC, &all, HBRUSH(ref.m_hObject));
        EXPECT_TRUE(got.SameAs(want));
    }
}

TEST_F(GdiObjectCache, FontHitReturnsTheCachesHolder)
{
    CFOFontCache* cache = CFOFontCache::GetInstance();
    CFOSmartPtr<CFOFontObject> a = NewFont(14, "Arial");
    CFOSmartPtr<CFOFontObject>& ra = cache->FindFont(a, nullptr);
    EXPECT_EQ(&ra, &a);

    CFOSmartPtr<CFOFontObject> b = NewFont(14, "Arial");
    CFOFontObject* bObject = b.GetPointer();
    CFOSmartPtr<CFOFontObject> kept = cache->FindFont(b, nullptr);
    EXPECT_EQ(kept.GetPointer(), a.GetPointer());
    EXPECT_EQ(b.GetPointer(), bObject);   // the argument keeps the new object
    EXPECT_EQ(bObject->GetRefCount(), 1u);

    // The face compares case-sensitively; the colour is part of the key.
    CFOSmartPtr<CFOFontObject> c = NewFont(14, "arial");
    EXPECT_NE(cache->FindFont(c, nullptr).GetPointer(), a.GetPointer());
    CFOSmartPtr<CFOFontObject> d = NewFont(14, "Arial");
    FOFontInfo info;
    d->GetFontInfo(&info);
    info.m_crFont = RGB(1, 1, 1);
    d->SetFontInfo(info);
    EXPECT_NE(cache->FindFont(d, nullptr).GetPointer(), a.GetPointer());

    // The font itself: height as a character height, weight and flags.
    info.m_nWeight = FW_BOLD;
    info.m_bItalic = 1;
    d->SetFontInfo(info);
    LOGFONT lf = {};
    CFont* font = d->GetFont(nullptr);
    ASSERT_GT(::GetObject(font->m_hObject, sizeof lf, &lf), 0);
    EXPECT_EQ(lf.lfHeight, -14);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_STREQ(lf.lfFaceName, "Arial");

    // Without a height the point size decides; a long face name is cut.
    CFOSmartPtr<CFOFontObject> e = NewFont(0, "A face name that is far too long for the platform");
    e->GetFontInfo(&info);
    info.m_nPointSize = 8;
    e->SetFontInfo(info);
    ::GetObject(e->GetFont(nullptr)->m_hObject, sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -10);
    EXPECT_EQ(strlen(lf.lfFaceName), size_t(LF_FACESIZE - 1));

    FOFontInfo sized;
    sized.SetPointSize(72);
    EXPECT_EQ(sized.m_nHeight, 90);
}

TEST_F(GdiObjectCache, SweepsAndRefresh)
{
    CFOPenCache* cache = CFOPenCache::GetInstance();
    CFOSmartPtr<CFOPenObject> held = AskPen(0, 1, 1);
    AskPen(0, 1, 2);   // nobody keeps it
    // The miss above swept nothing that was held; this one sweeps colour 2.
    CFOSmartPtr<CFOPenObject> third = AskPen(0, 1, 3);
    EXPECT_EQ(cache->GetCount(), 2);
    third = nullptr;
    cache->RemoveData();
    ASSERT_EQ(cache->GetCount(), 1);
    EXPECT_EQ(cache->GetHead().GetPointer(), held.GetPointer());

    std::vector<CFOSmartPtr<CFOPenObject>> holders;
    for (int i = 0; i < 18; ++i)
        holders.push_back(AskPen(0, 1, 100 + i));
    ASSERT_EQ(cache->GetCount(), 19);
    cache->RefreshData();
    EXPECT_EQ(cache->GetCount(), 19);
    holders.push_back(AskPen(0, 1, 200));
    cache->RefreshData();
    EXPECT_EQ(cache->GetCount(), 0);
    // Clients keep their objects; a new request caches the client's new one.
    EXPECT_EQ(held->GetRefCount(), 1u);
    CFOSmartPtr<CFOPenObject> again = AskPen(0, 1, 1);
    EXPECT_NE(again.GetPointer(), held.GetPointer());

    // DestroyInstance twice leaves no cache; GetInstance makes an empty one.
    CFOPenCache::DestroyInstance();
    CFOPenCache::DestroyInstance();
    EXPECT_EQ(CFOPenCache::m_psPenCache, nullptr);
    EXPECT_EQ(CFOPenCache::GetInstance()->GetCount(), 0);
}

TEST_F(GdiObjectCache, EvictionKeepsTheClientsPenDrawing)
{
    CFOPenCache* cache = CFOPenCache::GetInstance();
    std::vector<CFOSmartPtr<CFOPenObject>> holders;
    for (int i = 0; i < 299; ++i)
        holders.push_back(AskPen(0, 1, RGB(i & 0xFF, i >> 8, 7)));
    EXPECT_EQ(cache->GetCount(), 299);
    holders.push_back(AskPen(0, 1, kRed));   // the 300th distinct pen
    EXPECT_EQ(cache->GetCount(), 299);
    EXPECT_EQ(holders[0]->GetRefCount(), 1u);   // only its client now

    DibCanvas canvas(8, 8);
    CFOSmartPtr<CFOPenObject> evicted = holders[0];
    CPen* old = canvas.dc()->SelectObject(evicted->GetPen());
    canvas.dc()->MoveTo(0, 3);
    canvas.dc()->LineTo(8, 3);
    canvas.dc()->SelectObject(old);
    EXPECT_EQ(canvas.At(4, 3), RGB(0, 0, 7));

    // Asking for it again caches a second object of that description.
    CFOSmartPtr<CFOPenObject> twin = AskPen(0, 1, RGB(0, 0, 7));
    EXPECT_NE(twin.GetPointer(), evicted.GetPointer());
}

TEST_F(GdiObjectCache, NoGdiObjectOutlivesItsLastHolder)
{
    std::vector<HGDIOBJ> handles;
    const DWORD before = GdiCount();
    {
        std::vector<CFOSmartPtr<CFOPenObject>> pens;
        std::vector<CFOSmartPtr<CFOBrushObject>> brushes;
        std::vector<CFOSmartPtr<CFOFontObject>> fonts;
        for (int i = 0; i < 30; ++i) {
            pens.push_back(AskPen(i % 5, 1 + i % 4, RGB(i, 0, 0)));
            handles.push_back(pens.back()->GetPen()->m_hObject);
            brushes.push_back(AskBrush(1 + i % 41, RGB(0, i, 0)));
            brushes.back()->GetBrush();
            CFOSmartPtr<CFOFontObject> f = NewFont(10 + i, "Arial");
            fonts.push_back(CFOFontCache::GetInstance()->FindFont(f, nullptr));
            handles.push_back(fonts.back()->GetFont(nullptr)->m_hObject);
        }
        if (before) {
            EXPECT_GT(GdiCount(), before);
        }
        for (HGDIOBJ h : handles)
            ASSERT_NE(::GetObjectType(h), 0u);
    }
    // The clients have gone; the caches still hold the objects until swept.
    FO_GLOBAL::FreeObjectCache();
    EXPECT_EQ(CFOPenCache::GetInstance()->GetCount(), 0);
    EXPECT_EQ(CFOBrushCache::GetInstance()->GetCount(), 0);
    EXPECT_EQ(CFOFontCache::GetInstance()->GetCount(), 0);
    EXPECT_EQ(GdiCount(), before);
    for (HGDIOBJ h : handles)
        EXPECT_EQ(::GetObjectType(h), 0u);

    // Destroying a cache that still holds objects frees them too.
    {
        CFOSmartPtr<CFOPenObject> p = AskPen(0, 4, 1);
        handles.assign(1, p->GetPen()->m_hObject);
    }
    CFOPenCache::DestroyInstance();
    EXPECT_EQ(::GetObjectType(handles[0]), 0u);
    EXPECT_EQ(GdiCount(), before);
}
