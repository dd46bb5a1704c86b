// Image lists: building from bitmaps and icons, drawing with masks.
#include "framework/CDC.h"
#include "framework/CImageList.h"

#include <gtest/gtest.h>

namespace {

// A 32-bit bitmap of n 8x8 cells; cell i is colour[i] with a magenta (mask
// colour) square in its top-left 2x2 corner.
void MakeStrip(CBitmap& bmp, int n, const COLORREF* colour)
{
    std::vector<DWORD> px(static_cast<size_t>(8 * n * 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8 * n; ++x) {
            COLORREF c = (x % 8 < 2 && y < 2) ? RGB(255, 0, 255) : colour[x / 8];
            px[static_cast<size_t>(y * 8 * n + x)] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        }
    ASSERT_TRUE(bmp.CreateBitmap(8 * n, 8, 1, 32, px.data()));
}

} // namespace

TEST(CImageList, AddDrawReplaceRemove)
{
    CImageList list;
    ASSERT_TRUE(list.Create(8, 8, ILC_COLOR32 | ILC_MASK, 0, 4));
    EXPECT_EQ(list.GetImageCount(), 0);
    EXPECT_EQ(list.SetBkColor(CLR_NONE), CLR_NONE);
    EXPECT_EQ(list.GetBkColor(), CLR_NONE);

    const COLORREF colours[3] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};
    CBitmap strip;
    MakeStrip(strip, 3, colours);
    EXPECT_EQ(list.Add(&strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(list.GetImageCount(), 3);

    IMAGEINFO info = {};
    ASSERT_TRUE(list.GetImageInfo(2, &info));
    EXPECT_EQ(CRect(info.rcImage).Width(), 8);
    EXPECT_NE(info.hbmMask, nullptr);
    EXPECT_FALSE(list.GetImageInfo(3, &info));

    // Draw cell 1 onto white: the masked corner stays white.
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap target;
    ASSERT_TRUE(target.CreateBitmap(16, 16, 1, 32, nullptr));
    CBitmap* old = dc.SelectObject(&target);
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
    EXPECT_TRUE(list.Draw(&dc, 1, CPoint(4, 4), ILD_TRANSPARENT));
    EXPECT_EQ(dc.GetPixel(4, 4), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(8, 8), RGB(0, 200, 0));
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(255, 255, 255));

    HICON icon = list.ExtractIcon(2);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(list.Add(icon), 3);
    EXPECT_EQ(list.Replace(0, icon), 0);
    EXPECT_EQ(list.Replace(-1, icon), 4) << "-1 appends";
    DestroyIcon(icon);
    EXPECT_EQ(list.ExtractIcon(9), nullptr);

    CBitmap one, mask;
    MakeStrip(one, 1, &colours[0]);
    ASSERT_TRUE(mask.CreateBitmap(8, 8, 1, 1, nullptr));
    EXPECT_TRUE(list.Replace(1, &one, &mask));
    EXPECT_EQ(list.Add(&one, &mask), 5);

    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
    list.Draw(&dc, 0, CPoint(0, 0), ILD_NORMAL);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 0, 200)) << "cell 0 now holds cell 2's icon";

    CImageList copy;
    ASSERT_TRUE(copy.Create(&list));
    EXPECT_NE(copy.m_hImageList, list.m_hImageList);
    EXPECT_EQ(copy.GetImageCount(), 6);
    EXPECT_FALSE(CImageList().Create(static_cast<CImageList*>(nullptr)));

    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(list.GetImageCount(), 5);
    EXPECT_EQ(copy.GetImageCount(), 6) << "the copy is independent";
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
    copy.Draw(&dc, 0, CPoint(0, 0), ILD_NORMAL);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 0, 200));
    EXPECT_TRUE(list.Remove(-1));
    EXPECT_EQ(list.GetImageCount(), 0);
    dc.SelectObject(old);
}

TEST(CImageList, CreateFromMissingResourceFails)
{
    CImageList list;
    EXPECT_FALSE(list.Create(31999u, 16, 1, RGB(255, 0, 255)));
    EXPECT_EQ(list.m_hImageList, nullptr);
}

TEST(CImageList, OwnershipAndFromHandle)
{
    HIMAGELIST h;
    {
        CImageList list;
        ASSERT_TRUE(list.Create(4, 4, ILC_COLOR32, 1, 1));
        h = list;
        EXPECT_EQ(CImageList::FromHandle(h), &list);
        EXPECT_EQ(list.Detach(), h);
    }
    EXPECT_EQ(ImageList_GetImageCount(h), 0) << "a detached list survives";
    CImageList* temp = CImageList::FromHandle(h);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hImageList, h);
    CImageList::DeleteTempMap();
    CImageList owner;
    ASSERT_TRUE(owner.Attach(h));
    EXPECT_TRUE(owner.DeleteImageList());
    EXPECT_FALSE(owner.DeleteImageList());
    CImageList* volatile none = nullptr;
    EXPECT_EQ(none->GetSafeHandle(), nullptr);
}
