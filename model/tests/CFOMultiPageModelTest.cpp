// The page record, the page of a multi-page document (its record, archive,
// notification of the manager and its entry in page lists), the page set
// and the thumbnail cache.
#include <gtest/gtest.h>

#include "ModelArchiveSupport.h"
#include "ModelTestSupport.h"

#include "framework/CDC.h"
#include "model/CFOMultiPageModel.h"
#include "model/CFOMultiPageModelManager.h"
#include "model/CFOMultiPageModelSet.h"
#include "model/CFOPBitmapCache.h"
#include "model/CFOPageProperties.h"
#include "model/FOModelHints.h"
#include "render/CFOBitmap.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct PropRelease
{
    void operator()(CFOBaseProperties* p) const { p->Release(); }
};
typedef std::unique_ptr<CFOPageProperties, PropRelease> PageRecord;

CFOPageProperties SampleRecord()
{
    CFOPageProperties r;
    r.SetNumber(1003);
    r.SetSelected(TRUE);
    r.SetPosition(CRect(-5, 10, 170, 230));
    r.SetCaption("Plant & Line");
    r.SetBackColor(0x00336699);
    return r;
}

// ---- Page record

TEST(CFOPageProperties, Defaults)
{
    CFOPageProperties r;
    EXPECT_EQ(FO_PROP_PAGE, r.GetPropId());
    EXPECT_EQ(0, r.GetNumber());
    EXPECT_FALSE(r.IsSelected());
    EXPECT_TRUE(r.GetPosition() == CRect(0, 0, 0, 0));
    EXPECT_TRUE(r.GetCaption().IsEmpty());
    EXPECT_EQ(COLORREF(0xFFFFFF), r.GetBackColor());
}

TEST(CFOPageProperties, ArchiveRoundTripDropsSelectFlag)
{
    CFOPageProperties src = SampleRecord();
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { src.Serialize(ar); });
    CFOPageProperties back;
    UINT nUsed = 0;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }, &nUsed));
    EXPECT_EQ(bytes.size(), nUsed);
    EXPECT_EQ(1003, back.GetNumber());
    EXPECT_TRUE(back.GetPosition() == CRect(-5, 10, 170, 230));
    EXPECT_STREQ("Plant & Line", back.GetCaption());
    EXPECT_EQ(COLORREF(0x00336699), back.GetBackColor());
    EXPECT_FALSE(back.IsSelected());
}

TEST(CFOPageProperties, RecordBytesAfterTheBase)
{
    CFOPageProperties src = SampleRecord();
    CFOBaseProperties base(FO_PROP_PAGE);
    const ModelBytes head = StoredBytes([&](CArchive& ar) { base.Serialize(ar); });
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { src.Serialize(ar); });
    ModelBytes want = head;
    PutInt(want, 1003);
    PutInt(want, DWORD(-5));
    PutInt(want, 10);
    PutInt(want, 170);
    PutInt(want, 230);
    PutString(want, "Plant & Line");
    PutInt(want, 0x00336699);
    EXPECT_EQ(want, bytes);
}

TEST(CFOPageProperties, ValuesByItemId)
{
    CFOPageProperties r = SampleRecord();
    struct Case
    {
        int nId;
        int nType;
    } cases[] = {{P_ID_PAGE_NUMBER, FO_VALUE::FO_TYPE_INT},
                 {P_ID_PAGE_SELECT, FO_VALUE::FO_TYPE_BOOL},
                 {P_ID_PAGE_CAPTION, FO_VALUE::FO_TYPE_STRING},
                 {P_ID_PAGE_BKCOLOR, FO_VALUE::FO_TYPE_COLOR}};
    for (const Case& c : cases) {
        FO_VALUE v;
        ASSERT_TRUE(r.GetValue(v, c.nId)) << c.nId;
        EXPECT_EQ(c.nType, v.m_nValueType) << c.nId;
    }
    FO_VALUE v;
    r.GetValue(v, P_ID_PAGE_NUMBER);
    EXPECT_EQ(1003, v.m_nValue);
    r.GetValue(v, P_ID_PAGE_CAPTION);
    EXPECT_STREQ("Plant & Line", v.m_strValue);
    r.GetValue(v, P_ID_PAGE_BKCOLOR);
    EXPECT_EQ(COLORREF(0x00336699), v.m_crValue);

    FO_VALUE put;
    put.m_nValue = 1200;
    put.m_bValue = FALSE;
    put.m_strValue = "Other";
    put.m_crValue = 0x123456;
    for (int nId : {P_ID_PAGE_NUMBER, P_ID_PAGE_SELECT, P_ID_PAGE_CAPTION, P_ID_PAGE_BKCOLOR})
        EXPECT_TRUE(r.PutValue(nId, put)) << nId;
    EXPECT_EQ(1200, r.GetNumber());
    EXPECT_FALSE(r.IsSelected());
    EXPECT_STREQ("Other", r.GetCaption());
    EXPECT_EQ(COLORREF(0x123456), r.GetBackColor());

    FO_VALUE none;
    EXPECT_FALSE(r.GetValue(none, 3006));
    EXPECT_FALSE(r.PutValue(3000, put));
}

TEST(CFOPageProperties, PositionIsNotReachedByItemId)
{
    CFOPageProperties r = SampleRecord();
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_DOUBLE;
    v.m_dValue = 2.5;
    EXPECT_TRUE(r.GetValue(v, P_ID_PAGE_POSITION));
    EXPECT_EQ(FO_VALUE::FO_TYPE_DOUBLE, v.m_nValueType);
    EXPECT_EQ(2.5, v.m_dValue);
    v.m_nValue = 77;
    EXPECT_TRUE(r.PutValue(P_ID_PAGE_POSITION, v));
    EXPECT_TRUE(r.GetPosition() == CRect(-5, 10, 170, 230));
}

TEST(CFOPageProperties, ItemNamesAndIds)
{
    CFOPageProperties r;
    CArray<int, int> ids;
    r.TakeItemValue(ids);
    ASSERT_EQ(5, ids.GetSize());
    const char* names[] = {"Number", "Select", "Position", "Caption", "Back Color"};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(3001 + i, ids[i]);
        CString strName;
        r.TakeItemName(ids[i], strName);
        EXPECT_STREQ(names[i], strName);
        EXPECT_STREQ(names[i], r.GetPropName());
    }
    CString strName = "x";
    r.TakeItemName(9999, strName);
    EXPECT_TRUE(strName.IsEmpty());
    EXPECT_TRUE(r.GetPropName().IsEmpty());
}

TEST(CFOPageProperties, EqualityCopyAndBackUp)
{
    CFOPageProperties a = SampleRecord();
    CFOPageProperties b = SampleRecord();
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));

    b.SetCaption("plant & line");
    EXPECT_FALSE(a == b);
    b = a;
    b.SetPosition(CRect(-5, 10, 170, 231));
    EXPECT_FALSE(a == b);
    b = a;
    b.SetSelected(FALSE);
    EXPECT_FALSE(a == b);

    CFOPageProperties other(5031);
    other.DoBackUp(&a);
    EXPECT_TRUE(a == other);
    // Same values, another property id.
    CFOPageProperties foreign(a);
    foreign.SetPropId(5031);
    EXPECT_FALSE(a.IsEqual(&foreign));

    PageRecord copy(static_cast<CFOPageProperties*>(a.Copy()));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(a.IsEqual(copy.get()));
}

// ---- The page

TEST(CFOMultiPageModel, HoldsItsRecordWithDefaults)
{
    CFOMultiPageModel page;
    CFOPageProperties* pRecord = page.GetDefaultPageProperty();
    ASSERT_NE(nullptr, pRecord);
    EXPECT_EQ(pRecord, page.FindProperty(5030));
    EXPECT_EQ(0, page.GetPageItemNumber());
    EXPECT_FALSE(page.IsPageItemSelectd());
    EXPECT_TRUE(page.GetPageItemCaption().IsEmpty());
    EXPECT_EQ(COLORREF(0xFFFFFF), page.GetPageItemBackColor());
    EXPECT_EQ(nullptr, page.GetManager());
    EXPECT_FALSE(page.DoSavePropNow());

    page.SetPageItemNumber(1001);
    page.SetPageItemSelected(TRUE);
    page.SetPageItemPosition(CRect(0, 0, 160, 230));
    page.SetPageItemCaption("Pumps");
    page.SetPageItemBackColor(0x0000FF);
    EXPECT_EQ(1001, pRecord->GetNumber());
    EXPECT_TRUE(pRecord->IsSelected());
    EXPECT_TRUE(page.GetPageItemPosition() == CRect(0, 0, 160, 230));
    EXPECT_STREQ("Pumps", pRecord->GetCaption());
    EXPECT_EQ(COLORREF(0x0000FF), pRecord->GetBackColor());
    EXPECT_STREQ("1001", page.ComputePageNumber());
    EXPECT_STREQ("Pumps", page.ComputePageName());
}

TEST(CFOMultiPageModel, CopyKeepsExtrasManagerAndRecord)
{
    CFOMultiPageModelManager manager;
    CFOMultiPageModel page;
    page.m_strExtra = "extra";
    page.m_nExtra = -7;
    page.SetDataManager(&manager);
    page.SetPageItemCaption("Tanks");
    page.SetPageItemNumber(1004);

    std::unique_ptr<CFOMultiPageModel> pCopy(page.Copy());
    ASSERT_TRUE(pCopy);
    EXPECT_STREQ("extra", pCopy->m_strExtra);
    EXPECT_EQ(-7, pCopy->m_nExtra);
    EXPECT_EQ(&manager, pCopy->GetManager());
    EXPECT_STREQ("Tanks", pCopy->GetPageItemCaption());
    EXPECT_EQ(1004, pCopy->GetPageItemNumber());
    EXPECT_NE(page.GetDefaultPageProperty(), pCopy->GetDefaultPageProperty());

    CFOMultiPageModel assigned;
    assigned = page;
    EXPECT_STREQ("extra", assigned.m_strExtra);
    EXPECT_STREQ("Tanks", assigned.GetPageItemCaption());
    EXPECT_EQ(&manager, assigned.GetManager());
    // The manager is not asked about pages it does not hold.
    page.SetDataManager(nullptr);
    pCopy->SetDataManager(nullptr);
    assigned.SetDataManager(nullptr);
}

TEST(CFOMultiPageModel, ArchiveKeepsExtrasAndRecordWithoutCacheBlock)
{
    CFOMultiPageModel page;
    page.m_strExtra = "notes";
    page.m_nExtra = 42;
    page.SetPageItemCaption("Boilers");
    page.SetPageItemNumber(1002);
    page.SetPageItemPosition(CRect(1, 2, 3, 4));
    page.SetPageItemSelected(TRUE);
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { page.Serialize(ar); });

    // The tail: the extra text and int.
    ModelBytes tail;
    PutString(tail, "notes");
    PutInt(tail, 42);
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(tail, ModelBytes(bytes.end() - tail.size(), bytes.end()));

    CFOMultiPageModel back;
    UINT nUsed = 0;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }, &nUsed));
    EXPECT_EQ(bytes.size(), nUsed);
    EXPECT_STREQ("notes", back.m_strExtra);
    EXPECT_EQ(42, back.m_nExtra);
    EXPECT_STREQ("Boilers", back.GetPageItemCaption());
    EXPECT_EQ(1002, back.GetPageItemNumber());
    EXPECT_TRUE(back.GetPageItemPosition() == CRect(1, 2, 3, 4));
    EXPECT_FALSE(back.IsPageItemSelectd());
}

TEST(CFOMultiPageModel, ArchiveWithoutRecordStillGivesOne)
{
    CFOMultiPageModel page;
    ASSERT_TRUE(page.RemoveProperty(FO_PROP_PAGE));
    EXPECT_EQ(nullptr, page.GetDefaultPageProperty());
    EXPECT_EQ(0, page.GetPageItemNumber());
    page.SetPageItemCaption("lost");
    EXPECT_TRUE(page.GetPageItemCaption().IsEmpty());
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { page.Serialize(ar); });
    CFOMultiPageModel back;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    ASSERT_NE(nullptr, back.GetDefaultPageProperty());
    EXPECT_EQ(0, back.GetPageItemNumber());
}

TEST(CFOMultiPageModel, NotifiesItsObserversThenTheManagers)
{
    CFOMultiPageModelManager manager;
    RecordingObserver own, pages;
    std::vector<RecordingObserver*> order;
    own.pOrder = &order;
    pages.pOrder = &order;
    manager.AttachObserver(&pages);
    {
        CFOMultiPageModel page;
        page.AttachObserver(&own);
        page.NotifyObserver(FOP_HINT_REDRAW_ALL, nullptr);
        EXPECT_TRUE(pages.notices.empty());

        page.SetDataManager(&manager);
        page.NotifyObserver(FOP_HINT_UPDATE_SHAPES, &page);
        ASSERT_EQ(2u, own.notices.size());
        EXPECT_EQ(FOP_HINT_UPDATE_SHAPES, own.notices[1].lHint);
        EXPECT_EQ(&page, own.notices[1].pObject);
        ASSERT_EQ(1u, pages.notices.size());
        EXPECT_EQ(&manager, pages.notices[0].pSender);
        EXPECT_EQ(FOP_HINT_PAGE_CHANGED, pages.notices[0].lHint);
        EXPECT_EQ(40988, pages.notices[0].lHint);
        EXPECT_EQ(nullptr, pages.notices[0].pObject);
        ASSERT_EQ(3u, order.size());
        EXPECT_EQ(&own, order[1]);
        EXPECT_EQ(&pages, order[2]);
        page.DetachObserver(&own);
        page.SetDataManager(nullptr);
    }
    manager.DetachObserver(&pages);
}

TEST(CFOMultiPageModel, OpeningAnEmptyFileLeavesThePage)
{
    ::CreateDirectoryA("artifacts", nullptr);
    const char* path = "artifacts\\multipage_empty_page.bin";
    FILE* f = std::fopen(path, "wb");
    ASSERT_NE(nullptr, f);
    std::fclose(f);
    CFOMultiPageModel page;
    page.SetPageItemCaption("Kept");
    page.m_nExtra = 3;
    EXPECT_TRUE(page.OpenDocument(path));
    EXPECT_STREQ("Kept", page.GetPageItemCaption());
    EXPECT_EQ(3, page.m_nExtra);
    EXPECT_FALSE(page.OpenDocument("artifacts\\no such folder\\page.bin"));
}

TEST(CFOMultiPageModel, FileRoundTrip)
{
    ::CreateDirectoryA("artifacts", nullptr);
    const char* path = "artifacts\\multipage_page.bin";
    CFOMultiPageModel page;
    page.SetPageItemCaption("Valves");
    page.SetPageItemNumber(1010);
    page.m_strExtra = "x";
    ASSERT_TRUE(page.SaveDocument(path));
    CFOMultiPageModel back;
    ASSERT_TRUE(back.OpenDocument(path));
    EXPECT_STREQ("Valves", back.GetPageItemCaption());
    EXPECT_EQ(1010, back.GetPageItemNumber());
    EXPECT_STREQ("x", back.m_strExtra);
}

// ---- Page list entry

// Records frames and texts instead of drawing them, for as long as it lives.
class EntryProxy : public CFOPVisualProxy
{
public:
    struct Frame
    {
        CRect rc;
        DWORD crTopLeft, crBottomRight;
    };
    std::vector<Frame> frames;
    std::vector<std::string> texts;
    std::vector<CRect> textRects;
    std::vector<UINT> formats;
    std::vector<COLORREF> textColours;
    EntryProxy() : m_previous(VxDraw()) { m_pVisProxy = this; }
    ~EntryProxy() override { m_pVisProxy = m_previous; }
    void GDI3dRect(CDC*, RECT* rect, const DWORD& crTopLeft, const DWORD& crBottomRight) override
    {
        frames.push_back({CRect(*rect), crTopLeft, crBottomRight});
    }
    void DrawTextA(CDC* pDC, const CString& s, CRect rc, UINT nFormat) override
    {
        texts.push_back(LPCSTR(s));
        textRects.push_back(rc);
        formats.push_back(nFormat);
        textColours.push_back(pDC->GetTextColor());
    }

private:
    CFOPVisualProxy* m_previous;
};

class MemoryDC
{
public:
    MemoryDC()
    {
        dc.CreateCompatibleDC(nullptr);
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = 200;
        bi.bmiHeader.biHeight = -260;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* pBits = nullptr;
        hBmp = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
        pixels = static_cast<DWORD*>(pBits);
        hOld = ::SelectObject(dc.GetSafeHdc(), hBmp);
        std::fill(pixels, pixels + 200 * 260, 0x00123456);
    }
    ~MemoryDC()
    {
        ::SelectObject(dc.GetSafeHdc(), hOld);
        ::DeleteObject(hBmp);
    }
    // 0x00RRGGBB as a DIB holds it.
    DWORD At(int x, int y) const { return pixels[y * 200 + x]; }
    CDC dc;
    HBITMAP hBmp;
    HGDIOBJ hOld;
    DWORD* pixels;
};

TEST(CFOMultiPageModel, EntryOfANewPage)
{
    MemoryDC mem;
    EntryProxy proxy;
    CFOMultiPageModel page;
    page.SetPageItemPosition(CRect(10, 20, 170, 250));
    const int h = gfxData.m_nThumbnailHeight;
    mem.dc.SetTextColor(0x00ABCDEF);
    page.DrawItem(&mem.dc, 0, TRUE);
    ASSERT_EQ(1u, proxy.frames.size());
    EXPECT_TRUE(proxy.frames[0].rc == CRect(13, 23, 167, 20 + h - 1));
    EXPECT_EQ(0u, proxy.frames[0].crTopLeft);
    EXPECT_EQ(0u, proxy.frames[0].crBottomRight);
    ASSERT_EQ(1u, proxy.texts.size());
    EXPECT_EQ("0.", proxy.texts[0]);
    EXPECT_TRUE(proxy.textRects[0] == CRect(12, 20 + h, 168, 248));
    EXPECT_EQ(UINT(0x11), proxy.formats[0]);
    EXPECT_EQ(COLORREF(0), proxy.textColours[0]);
    EXPECT_EQ(COLORREF(0x00ABCDEF), mem.dc.GetTextColor());
}

TEST(CFOMultiPageModel, EntryOfASelectedPage)
{
    const int h = gfxData.m_nThumbnailHeight;
    struct Case
    {
        int bActive;
        COLORREF crText;
        COLORREF crBand;
    } cases[] = {{TRUE, 0xFFFFFF, gfxData.m_clrActiveCaption}, {FALSE, 0x000000, gfxData.m_clrBtnFace}};
    for (const Case& c : cases) {
        MemoryDC mem;
        EntryProxy proxy;
        CFOMultiPageModel page;
        page.SetPageItemPosition(CRect(0, 0, 160, 240));
        page.SetPageItemSelected(TRUE);
        page.SetPageItemCaption("Mixer");
        page.DrawItem(&mem.dc, 3, c.bActive);
        ASSERT_EQ(2u, proxy.frames.size());
        EXPECT_TRUE(proxy.frames[0].rc == CRect(3, 3, 157, h - 1));
        EXPECT_TRUE(proxy.frames[1].rc == CRect(1, 1, 159, h + 1));
        EXPECT_EQ(0x800000u, proxy.frames[1].crTopLeft);
        EXPECT_EQ(0x800000u, proxy.frames[1].crBottomRight);
        ASSERT_EQ(1u, proxy.texts.size());
        EXPECT_EQ("3.Mixer", proxy.texts[0]);
        EXPECT_EQ(c.crText, proxy.textColours[0]);
        // The band (2, h, 158, 238) filled; a DIB pixel is 0x00RRGGBB.
        const DWORD want = (GetRValue(c.crBand) << 16) | (GetGValue(c.crBand) << 8) | GetBValue(c.crBand);
        EXPECT_EQ(want, mem.At(2, h) & 0xFFFFFF) << c.bActive;
        EXPECT_EQ(want, mem.At(157, 237) & 0xFFFFFF) << c.bActive;
        EXPECT_EQ(0x00123456u, mem.At(1, h) & 0xFFFFFF) << c.bActive;
        EXPECT_EQ(0x00123456u, mem.At(80, 238) & 0xFFFFFF) << c.bActive;
    }
}

// The card behind an entry, in reach.
class RingPage : public CFOMultiPageModel
{
public:
    using CFOMultiPageModel::DrawGradientRing;
};

TEST(CFOMultiPageModel, GradientRingIsACardOnAShadow)
{
    MemoryDC mem;
    RingPage page;
    const CRect rc(20, 30, 120, 130);
    EXPECT_TRUE(page.DrawGradientRing(&mem.dc, rc));
    const COLORREF crShadow = gfxData.m_clrBtnDkShadow;
    const DWORD shadow = (GetRValue(crShadow) << 16) | (GetGValue(crShadow) << 8) | GetBValue(crShadow);
    // 0xF8FEFF as a DIB pixel.
    const DWORD card = 0xFFFEF8;
    EXPECT_EQ(card, mem.At(20, 30) & 0xFFFFFF);
    EXPECT_EQ(card, mem.At(119, 129) & 0xFFFFFF);
    EXPECT_EQ(shadow, mem.At(121, 131) & 0xFFFFFF);
    EXPECT_EQ(shadow, mem.At(120, 40) & 0xFFFFFF);
    EXPECT_EQ(0x00123456u, mem.At(21, 131) & 0xFFFFFF);
    EXPECT_EQ(0x00123456u, mem.At(122, 132) & 0xFFFFFF);
    // The rules six pixels inside the top and bottom edges.
    EXPECT_NE(card, mem.At(60, 36) & 0xFFFFFF);
    EXPECT_NE(card, mem.At(60, 124) & 0xFFFFFF);
    EXPECT_EQ(card, mem.At(60, 37) & 0xFFFFFF);
    EXPECT_EQ(card, mem.At(22, 36) & 0xFFFFFF);
}

// ---- Page set

TEST(CFOMultiPageModelSet, OrderAndSetOperations)
{
    CFOPageProperties a, b, c, d;
    CFOMultiPageModelSet set(32, 32);
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(nullptr, set.GetHead());
    EXPECT_EQ(nullptr, set.GetTail());
    EXPECT_EQ(nullptr, set.RemoveHead());
    EXPECT_EQ(nullptr, set.RemoveTail());
    set.AddTail(&b);
    set.AddTail(&c);
    set.AddHead(&a);
    EXPECT_EQ(3, set.GetCount());
    EXPECT_EQ(&a, set.GetHead());
    EXPECT_EQ(&c, set.GetTail());

    CFOMultiPageModelSet other(4, 4);
    other.AddTail(&d);
    other.AddTail(&a);
    CFOMultiPageModelSet front(set);
    front.AddHead(&other);
    // d, a reversed at the front: a, d, then a, b, c.
    ASSERT_EQ(5, front.GetCount());
    const CObject* wantFront[] = {&a, &d, &a, &b, &c};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(wantFront[i], front.GetAt(i)) << i;
    CFOMultiPageModelSet back = set;
    back.AddTail(&other);
    const CObject* wantBack[] = {&a, &b, &c, &d, &a};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(wantBack[i], back.GetAt(i)) << i;
    back.AddTail(&back);
    EXPECT_EQ(10, back.GetCount());
    back.AddHead(static_cast<const CFOMultiPageModelSet*>(nullptr));
    EXPECT_EQ(10, back.GetCount());

    EXPECT_EQ(&b, set.RemoveAt(1));
    EXPECT_EQ(&a, set.RemoveHead());
    EXPECT_EQ(&c, set.RemoveTail());
    EXPECT_TRUE(set.IsEmpty());
    front.RemoveAll();
    EXPECT_TRUE(front.IsEmpty());
}

// ---- Thumbnail cache

struct Thumb
{
    // One row; 24 bits take 3 bytes a pixel.
    explicit Thumb(int nPixels, int nBits = 24) { bmp.InitNew(nPixels, 1, nBits, 0); }
    CFOBitmap bmp;
};

std::unique_ptr<CFOMultiPageModel> Page()
{
    return std::make_unique<CFOMultiPageModel>();
}

TEST(CFOPBitmapCache, BudgetEvictsLeastRecentlyUsed)
{
    Thumb sixty(20);
    ASSERT_EQ(60u, sixty.bmp.GetSizeBytes());
    auto a = Page(), b = Page();
    CFOPBitmapCache cache(100);
    cache.Add(a.get(), sixty.bmp);
    cache.Add(b.get(), sixty.bmp);
    EXPECT_EQ(1, cache.GetCount());
    EXPECT_EQ(60, cache.GetCurSize());
    EXPECT_EQ(nullptr, cache.Get(a.get()));
    CFOBitmap* pB = cache.Get(b.get());
    ASSERT_NE(nullptr, pB);
    EXPECT_NE(&sixty.bmp, pB);
    EXPECT_EQ(20, pB->GetWidth());
}

TEST(CFOPBitmapCache, GetMakesAnEntryTheMostRecent)
{
    Thumb thirty(10);
    auto a = Page(), b = Page(), c = Page(), d = Page();
    CFOPBitmapCache cache(100);
    cache.Add(a.get(), thirty.bmp);
    cache.Add(b.get(), thirty.bmp);
    cache.Add(c.get(), thirty.bmp);
    EXPECT_EQ(90, cache.GetCurSize());
    ASSERT_NE(nullptr, cache.Get(a.get()));
    cache.Add(d.get(), thirty.bmp);
    EXPECT_EQ(nullptr, cache.Get(b.get()));
    EXPECT_NE(nullptr, cache.Get(a.get()));
    EXPECT_NE(nullptr, cache.Get(c.get()));
    EXPECT_NE(nullptr, cache.Get(d.get()));
    EXPECT_EQ(90, cache.GetCurSize());
}

TEST(CFOPBitmapCache, BitmapOfTheWholeBudgetIsNotKept)
{
    Thumb thirty(10);
    Thumb whole(25, 32);
    ASSERT_EQ(100u, whole.bmp.GetSizeBytes());
    auto a = Page(), b = Page();
    CFOPBitmapCache cache(100);
    cache.Add(a.get(), thirty.bmp);
    cache.Add(b.get(), whole.bmp);
    EXPECT_EQ(nullptr, cache.Get(b.get()));
    EXPECT_NE(nullptr, cache.Get(a.get()));
    EXPECT_EQ(30, cache.GetCurSize());
}

TEST(CFOPBitmapCache, RemoveDropsEveryEntryOfThePage)
{
    Thumb thirty(10);
    auto a = Page(), b = Page();
    CFOPBitmapCache cache(1000);
    cache.Add(a.get(), thirty.bmp);
    cache.Add(b.get(), thirty.bmp);
    cache.Add(a.get(), thirty.bmp);
    EXPECT_EQ(3, cache.GetCount());
    cache.Remove(a.get());
    EXPECT_EQ(1, cache.GetCount());
    EXPECT_EQ(30, cache.GetCurSize());
    EXPECT_EQ(nullptr, cache.Get(a.get()));
    EXPECT_NE(nullptr, cache.Get(b.get()));
}

TEST(CFOPBitmapCache, CopyOwnsItsOwnBitmaps)
{
    Thumb thirty(10);
    auto a = Page();
    std::unique_ptr<CFOPBitmapCache> pCache(new CFOPBitmapCache(500));
    pCache->Add(a.get(), thirty.bmp);
    CFOPBitmapCache copy(*pCache);
    EXPECT_EQ(500, copy.GetMaxSize());
    EXPECT_EQ(30, copy.GetCurSize());
    CFOBitmap* pOriginal = pCache->Get(a.get());
    CFOBitmap* pCopy = copy.Get(a.get());
    ASSERT_NE(nullptr, pCopy);
    EXPECT_NE(pOriginal, pCopy);
    pCache.reset();
    EXPECT_EQ(10, copy.Get(a.get())->GetWidth());
}

} // namespace
