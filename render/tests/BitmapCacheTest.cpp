// The renderer's bitmap and image-list caches, their entries, and the two
// bitmap drawing operations.
#include <gtest/gtest.h>

#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "geometry/CFOPCachePtrList.h"
#include "render/CFOBitmap.h"
#include "render/CFOPBitmapData.h"
#include "render/CFOPVisualProxy.h"
#include "render/tests/DibCanvas.h"

namespace {
// System bitmaps of user32 stand in for the module's own resources.
const UINT kClose = 32754;   // a small picture
const UINT kChecks = 32759;  // a strip of check boxes

class BitmapCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VxDraw();  // so that the fixture's renderer is not the installed one
        m_user32 = ::GetModuleHandleA("user32.dll");
        if (!::FindResourceA(m_user32, MAKEINTRESOURCEA(kClose), RT_BITMAP) ||
            !::FindResourceA(m_user32, MAKEINTRESOURCEA(kChecks), RT_BITMAP))
            GTEST_SKIP() << "no system bitmaps to load";
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(m_user32);
    }
    void TearDown() override
    {
        if (m_user32)
            AfxSetResourceHandle(m_previous);
    }
    static SIZE SizeOf(CBitmap* b)
    {
        BITMAP bm = {};
        ::GetObjectA(b->m_hObject, sizeof bm, &bm);
        return SIZE{bm.bmWidth, bm.bmHeight};
    }

    CFOPVisualProxy proxy;
    HMODULE m_user32 = nullptr;
    HINSTANCE m_previous = nullptr;
};
}

TEST_F(BitmapCache, LookupByIdLoadsOnceWithAOneImageList)
{
    CBitmap* a = proxy.GetBitmap(kClose);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->m_hObject, nullptr);
    EXPECT_EQ(proxy.GetBitmap(kClose), a);
    EXPECT_EQ(proxy.m_pBitmapList->GetCount(), 1);

    CFOPBitmapData* entry = proxy.GetBitmap4(kClose);
    ASSERT_EQ(entry, proxy.GetBitmap3(0));
    EXPECT_EQ(entry->GetBitmap(), a);
    EXPECT_EQ(entry->GetID(), int(kClose));
    EXPECT_TRUE(entry->GetStrID().IsEmpty());
    ASSERT_EQ(entry->m_imageList.GetImageCount(), 1);
    IMAGEINFO info = {};
    ASSERT_TRUE(entry->m_imageList.GetImageInfo(0, &info));
    const SIZE size = SizeOf(a);
    EXPECT_EQ(info.rcImage.right - info.rcImage.left, size.cx);
    EXPECT_EQ(info.rcImage.bottom - info.rcImage.top, size.cy);
    EXPECT_NE(info.hbmMask, nullptr);
}

TEST_F(BitmapCache, SlotsAreTakenLowestFirstAndKeptOnRemoval)
{
    EXPECT_EQ(proxy.AddBitmap(kClose), 0);
    EXPECT_EQ(proxy.AddBitmap(kClose), 1);  // a second entry, not a lookup
    EXPECT_EQ(proxy.AddBitmap(kChecks), 2);
    EXPECT_EQ(proxy.GetBitmap4(kClose), proxy.GetBitmap3(0));

    EXPECT_EQ(proxy.RemoveBitmap(0), 0);
    EXPECT_EQ(proxy.GetBitmap3(0), nullptr);
    EXPECT_EQ(proxy.GetBitmap4(kClose), proxy.GetBitmap3(1));
    EXPECT_EQ(proxy.GetBitmap3(2)->GetID(), int(kChecks));
    EXPECT_EQ(proxy.RemoveBitmap(0), 0);  // already free
    EXPECT_EQ(proxy.RemoveBitmap(-1), 1);
    EXPECT_EQ(proxy.RemoveBitmap(proxy.m_pBitmapList->GetCapacity()), 1);
    EXPECT_EQ(proxy.GetBitmap3(-1), nullptr);
    EXPECT_EQ(proxy.GetBitmap3(1000), nullptr);
    EXPECT_EQ(proxy.AddBitmap(kChecks), 0);  // the freed slot

    // Removal by id takes the lowest slot; the next lookup loads again.
    proxy.RemoveBitmap2(kChecks);
    EXPECT_EQ(proxy.GetBitmap3(0), nullptr);
    EXPECT_EQ(proxy.GetBitmap4(kChecks), proxy.GetBitmap3(2));
    proxy.RemoveBitmap2(kChecks);
    proxy.RemoveBitmap2(12345);  // nothing matches
    CFOPBitmapData* again = proxy.GetBitmap4(kChecks);
    EXPECT_EQ(again, proxy.GetBitmap3(0));
    EXPECT_NE(again->GetBitmap()->m_hObject, nullptr);

    EXPECT_EQ(proxy.ClearAllBitmaps(), 1);
    EXPECT_EQ(proxy.m_pBitmapList->GetCount(), 0);
    EXPECT_EQ(proxy.GetBitmap3(0), nullptr);
    EXPECT_EQ(proxy.AddBitmap(kClose), 0);
}

TEST_F(BitmapCache, NamesMatchIgnoringCaseAndOuterBlanks)
{
    // A name no module holds still gives an entry, found by later lookups.
    CFOPBitmapData* missing = proxy.GetBitmap5("Missing Picture");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetBitmap()->m_hObject, nullptr);
    EXPECT_EQ(missing->m_imageList.m_hImageList, nullptr);
    EXPECT_EQ(missing->GetID(), 0);
    EXPECT_EQ(proxy.GetBitmap5("  missing PICTURE "), missing);
    EXPECT_EQ(proxy.GetBitmap2("MISSING picture"), missing->GetBitmap());
    EXPECT_EQ(proxy.m_pBitmapList->GetCount(), 1);

    // A numeric resource by its "#" name loads.
    CBitmap* byName = proxy.GetBitmap2("#32754");
    ASSERT_NE(byName->m_hObject, nullptr);
    EXPECT_EQ(proxy.GetBitmap5(" #32754")->GetStrID(), CString("#32754"));
    // Name and number entries are distinct.
    EXPECT_NE(proxy.GetBitmap(kClose), byName);

    proxy.RemoveBitmap3(" missing picture");
    EXPECT_EQ(proxy.GetBitmap3(0), nullptr);
    proxy.RemoveBitmap3("nothing of that name");
    EXPECT_EQ(proxy.m_pBitmapList->GetCount(), 2);
}

TEST_F(BitmapCache, ImageListsAreCutFromStripsAndMatchedById)
{
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(kChecks));
    const SIZE size = SizeOf(&strip);
    const int width = 13;
    ASSERT_GE(size.cx / width, 2);

    EXPECT_EQ(proxy.GetImageList3(kChecks), nullptr);  // never loads
    EXPECT_EQ(proxy.m_pImageListList->GetCount(), 0);
    CImageList* list = proxy.GetImageList(kChecks, width, RGB(255, 0, 255));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetImageCount(), size.cx / width);
    CFOPImageListData* holder = proxy.GetImageList3(kChecks);
    ASSERT_EQ(holder, proxy.GetImageList2(0));
    EXPECT_EQ(holder->m_nWidth, width);
    EXPECT_EQ(holder->m_crMask, RGB(255, 0, 255));

    // Width and mask are not compared.
    EXPECT_EQ(proxy.GetImageList(kChecks, 5, RGB(1, 2, 3)), list);
    EXPECT_EQ(proxy.AddImageList(kChecks, 5, RGB(1, 2, 3)), 1);
    EXPECT_EQ(proxy.GetImageList2(1)->GetImageList()->GetImageCount(), size.cx / 5);

    EXPECT_EQ(proxy.RemoveImageList2(-1), 1);
    EXPECT_EQ(proxy.RemoveImageList2(0), 0);
    EXPECT_EQ(proxy.GetImageList2(0), nullptr);
    EXPECT_EQ(proxy.GetImageList3(kChecks), proxy.GetImageList2(1));
    proxy.RemoveImageList(kChecks);
    EXPECT_EQ(proxy.GetImageList3(kChecks), nullptr);
    EXPECT_EQ(proxy.AddImageList(kClose, 4, 0), 0);
    EXPECT_EQ(proxy.ClearAllImageLists(), 1);
    EXPECT_EQ(proxy.m_pImageListList->GetCount(), 0);
    EXPECT_EQ(proxy.GetImageList2(0), nullptr);
}

namespace {
// A 2 x 2 solid bitmap compatible with the screen.
void MakeSolid(CBitmap& b, COLORREF c, int w = 2, int h = 2)
{
    DibCanvas canvas(w, h, c);
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    b.CreateCompatibleBitmap(&screen, w, h);
    ::ReleaseDC(nullptr, screen.Detach());
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    CBitmap* old = mem.SelectObject(&b);
    mem.BitBlt(0, 0, w, h, canvas.dc(), 0, 0, SRCCOPY);
    mem.SelectObject(old);
}

CImageList* NewList(int cx, int cy)
{
    CImageList* list = new CImageList;
    list->Create(cx, cy, ILC_COLOR32 | ILC_MASK, 0, 1);
    return list;
}
}

TEST(ImageListData, OperationsCountAndCheckRanges)
{
    CBitmap red, blue;
    MakeSolid(red, kRed);
    MakeSolid(blue, kBlue);

    CFOPImageListData bare;
    EXPECT_EQ(bare.AddImage(&red, nullptr), -1);
    EXPECT_EQ(bare.GetIcon(0), nullptr);
    EXPECT_EQ(bare.ReplaceImage(0, &red, nullptr), 0);
    EXPECT_EQ(bare.SetImageList(nullptr), 0);

    CFOPImageListData data;
    data.m_pImageList = NewList(2, 2);
    // 1 for every success, never the new index.
    EXPECT_EQ(data.AddImage(&red, nullptr), 1);
    EXPECT_EQ(data.AddImage(&blue, kBlue), 1);
    HICON icon = data.GetIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(data.AddImage(icon), 1);
    EXPECT_EQ(data.GetImageList()->GetImageCount(), 3);

    const int bad[] = {-1, 3, 100};
    IMAGEINFO info = {};
    for (int i : bad) {
        EXPECT_EQ(data.ReplaceImage(i, &red, nullptr), 0) << i;
        EXPECT_EQ(data.ReplaceImage(i, icon), 0) << i;
        EXPECT_EQ(data.GetImageInfo(i, &info), 0) << i;
        EXPECT_EQ(data.GetIcon(i), nullptr) << i;
    }
    EXPECT_NE(data.ReplaceImage(2, &blue, nullptr), 0);
    EXPECT_NE(data.ReplaceImage(1, icon), 0);
    EXPECT_NE(data.GetImageInfo(2, &info), 0);
    ::DestroyIcon(icon);

    // Appending needs the same image size; a mismatch adds nothing.
    CImageList* same = NewList(2, 2);
    same->Add(&red, static_cast<CBitmap*>(nullptr));
    same->Add(&blue, static_cast<CBitmap*>(nullptr));
    EXPECT_EQ(data.AddImageList(same), 5);
    CImageList* other = NewList(3, 2);
    other->Add(&red, static_cast<CBitmap*>(nullptr));
    EXPECT_EQ(data.AddImageList(other), -1);
    CImageList* empty = NewList(2, 2);
    EXPECT_EQ(data.AddImageList(empty), -1);
    EXPECT_EQ(data.AddImageList(nullptr), -1);
    EXPECT_EQ(bare.AddImageList(same), -1);
    EXPECT_EQ(data.GetImageList()->GetImageCount(), 5);

    // A copy of the source, independent of it.
    EXPECT_EQ(bare.SetImageList(empty), 0);
    EXPECT_EQ(bare.SetImageList(same), 2);
    delete same;
    EXPECT_EQ(bare.GetImageList()->GetImageCount(), 2);
    delete other;
    delete empty;

    // Copies own their own list.
    data.SetID(7);
    data.m_nWidth = 2;
    data.m_crMask = kBlue;
    CFOPImageListData copy(data);
    CFOPImageListData assigned;
    assigned = data;
    for (const CFOPImageListData* c : {&copy, &assigned}) {
        EXPECT_EQ(c->m_nID, 7u);
        EXPECT_EQ(c->m_nWidth, 2);
        EXPECT_EQ(c->m_crMask, kBlue);
        ASSERT_NE(c->m_pImageList, data.m_pImageList);
        EXPECT_EQ(c->m_pImageList->GetImageCount(), 5);
    }
}

TEST(BitmapEntry, OwnsItsBitmap)
{
    CFOPBitmapData entry;
    CBitmap* made = entry.GetBitmap();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_hObject, nullptr);
    EXPECT_EQ(entry.GetBitmap(), made);
    entry.SetBitmap(nullptr);
    EXPECT_EQ(entry.m_pBitmap, nullptr);
    CBitmap* mine = new CBitmap;
    MakeSolid(*mine, kRed);
    entry.SetBitmap(mine);
    EXPECT_EQ(entry.GetBitmap(), mine);
}

namespace {
// A 24-bit picture of 2 x 2 pixels: red on the top row, blue below.
void MakePicture(CFOBitmap& b)
{
    ASSERT_TRUE(b.InitNew(2, 2, 24, 0));
    for (int x = 0; x < 2; x++) {
        b.SetPixelColor(x, 1, kRed);   // rows count from the bottom
        b.SetPixelColor(x, 0, kBlue);
    }
}
}

TEST(BitmapDrawing, PlainPicturesFillTheDestination)
{
    CFOPVisualProxy* draw = VxDraw();
    CFOBitmap picture;
    MakePicture(picture);
    DibCanvas canvas(12, 12);
    draw->DoDrawBitmap(canvas.dc(), &picture, CRect(2, 2, 10, 10), 0, 0, 2, 2, FALSE, 0, 0);
    EXPECT_EQ(canvas.Count(kRed, RECT{2, 2, 10, 6}), 32);
    EXPECT_EQ(canvas.Count(kBlue, RECT{2, 6, 10, 10}), 32);
    EXPECT_EQ(canvas.Count(kWhite), 144 - 64);

    // On a DC whose y axis points up the picture stays upright.
    DibCanvas flipped(12, 12);
    CDC* dc = flipped.dc();
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(12, 12);
    dc->SetViewportExt(12, -12);
    dc->SetViewportOrg(0, 12);
    // Logical (2, 2)-(10, 10) is device rows 2 to 10 counted from the
    // bottom; the top row of the picture goes to the top of the screen.
    draw->DoDrawBitmap(dc, &picture, CRect(2, 2, 10, 10), 0, 0, 2, 2, FALSE, 0, 0);
    EXPECT_EQ(flipped.Count(kRed, RECT{2, 2, 10, 6}), 32);
    EXPECT_EQ(flipped.Count(kBlue, RECT{2, 6, 10, 10}), 32);
}

TEST(BitmapDrawing, AlphaPicturesKeepTheirOwnSize)
{
    CFOBitmap picture;
    MakePicture(picture);
    // Opaque premultiplied green in a 32-bit section of the same size.
    BITMAPINFO bi = TopDownDib32(2, 2);
    void* bits = nullptr;
    HBITMAP section = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    for (int i = 0; i < 4; i++)
        static_cast<DWORD*>(bits)[i] = 0xFF00FF00;
    CBitmap* alpha = new CBitmap;
    alpha->Attach(section);
    picture.m_pAlphaBitmap = alpha;
    picture.m_bAlpha = TRUE;

    DibCanvas canvas(12, 12);
    VxDraw()->DoDrawBitmap(canvas.dc(), &picture, CRect(3, 4, 11, 12), 0, 0, 2, 2, FALSE, 0, 0);
    if (!CFOPVisualProxy::m_pfAlphaBlend)
        GTEST_SKIP() << "no AlphaBlend";
    EXPECT_EQ(canvas.Count(RGB(0, 255, 0), RECT{3, 4, 5, 6}), 4);
    EXPECT_EQ(canvas.Count(kWhite), 144 - 4);
}

TEST(BitmapDrawing, DrawBitmapStretchesAtTheDeviceOrigin)
{
    CBitmap red;
    MakeSolid(red, kRed);
    DibCanvas canvas(12, 12);
    VxDraw()->DrawBitmap(canvas.dc(), red, CRect(5, 5, 9, 11), 2, 2);
    EXPECT_EQ(canvas.Count(kRed, RECT{0, 0, 4, 6}), 24);
    EXPECT_EQ(canvas.Count(kWhite), 144 - 24);
    CBitmap none;
    VxDraw()->DrawBitmap(canvas.dc(), none, CRect(0, 0, 12, 12), 2, 2);
    EXPECT_EQ(canvas.Count(kWhite), 144 - 24);
}
