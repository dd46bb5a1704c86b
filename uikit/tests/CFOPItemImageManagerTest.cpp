// The shared command image store and the per-toolbar image index.
#include "UiKitSupport.h"

#include "uikit/CFOPItemImageManager.h"

#include <gtest/gtest.h>

namespace {

TEST(CFOPMenuImageStore, FirstImageIsNormalASecondOneDisabledUnlessKept)
{
    CFOPMenuImageStore store;
    CImageList a, b, c;
    store.AddImage(10, &a, 3, FALSE, FALSE);
    CFOPImage* image = store.FindImage(10);
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(&a, image->m_pImageList);
    EXPECT_EQ(3, image->m_nImage);
    EXPECT_EQ(nullptr, image->m_pDisabledImageList);
    EXPECT_EQ(-1, image->m_nDisabledImage);
    store.AddImage(10, &b, 5, TRUE, FALSE);
    EXPECT_EQ(nullptr, image->m_pDisabledImageList);
    store.AddImage(10, &b, 5, FALSE, FALSE);
    EXPECT_EQ(&b, image->m_pDisabledImageList);
    EXPECT_EQ(5, image->m_nDisabledImage);
    store.AddImage(10, &c, 7, FALSE, FALSE);
    EXPECT_EQ(&b, image->m_pDisabledImageList);
    EXPECT_EQ(nullptr, image->GetIcon());
    EXPECT_EQ(nullptr, image->GetDisabledIcon());
}

TEST(CFOPMenuImageStore, LookupsOverBothMaps)
{
    CFOPMenuImageStore store;
    CImageList a;
    store.AddImage(20, &a, 0, FALSE, FALSE);
    store.AddImage(21, &a, 1, FALSE, TRUE);
    store.AddImage(0, &a, 2, FALSE, FALSE);
    EXPECT_TRUE(store.HasImage(20, FALSE));
    EXPECT_FALSE(store.HasImage(20, TRUE));
    EXPECT_TRUE(store.HasImage(21, TRUE));
    EXPECT_NE(nullptr, store.FindImage(21));
    EXPECT_EQ(nullptr, store.FindImage(20, TRUE));
    EXPECT_EQ(nullptr, store.FindImage(0));
    EXPECT_EQ(nullptr, store.FindImage(22));
    store.RemoveAll();
    EXPECT_EQ(nullptr, store.FindImage(20));
    EXPECT_EQ(nullptr, store.FindImage(21));
}

TEST(CFOPMenuImageStore, MissingResourcesLoadNothing)
{
    StartLibrary();
    CFOPMenuImageStore store;
    const UINT ids[] = {1, 2};
    EXPECT_FALSE(store.LoadToolBarImages(MAKEINTRESOURCE(31999), 31999, FALSE, FALSE));
    EXPECT_FALSE(store.IsLoaded(31999));
    EXPECT_FALSE(store.LoadBitmapImages(MAKEINTRESOURCE(31999), 2, ids, 2, FALSE, FALSE));
    EXPECT_FALSE(store.IsLoaded(2));
    EXPECT_EQ(nullptr, store.FindImage(1));
}

TEST(CFOPItemImageManager, MapsIdsToTheirFirstPosition)
{
    CFOPItemImageManager* m = new CFOPItemImageManager;
    EXPECT_EQ(16, m->GetImageItemWidth());
    EXPECT_EQ(15, m->GetImageItemHeight());
    EXPECT_EQ(16, m->GetSmallWidth());
    EXPECT_EQ(15, m->GetSmallHeight());
    const UINT first[] = {40100, 40101, 40102};
    const UINT second[] = {40102, 40103};
    m->AddImageData(first, 3);
    m->AddImageData(second, 2);
    CImageList list;
    FOPMenuImageStore().AddImage(40102, &list, 9, TRUE, FALSE);
    FOPMenuImageStore().AddImage(40103, &list, 8, TRUE, FALSE);
    FOPMenuImageStore().AddImage(40199, &list, 7, TRUE, FALSE);
    UINT pos = 99;
    EXPECT_EQ(FOPMenuImageStore().FindImage(40102), m->GetItem(40102, pos, FALSE));
    EXPECT_EQ(2u, pos);
    EXPECT_NE(nullptr, m->GetItem(40103, pos, FALSE));
    EXPECT_EQ(1u, pos);
    // Known to the manager, without image in the store.
    pos = 99;
    EXPECT_EQ(nullptr, m->GetItem(40100, pos, FALSE));
    EXPECT_EQ(0u, pos);
    // Known to the store only.
    pos = 99;
    EXPECT_EQ(nullptr, m->GetItem(40199, pos, FALSE));
    EXPECT_EQ(99u, pos);
    m->AddRef();
    m->Release();
    EXPECT_EQ(1, m->m_nRefCount);
    m->Release();
}

TEST(CFOPItemImageManager, MissingResourcesFail)
{
    StartLibrary();
    CFOPItemImageManager m;
    UINT* ids = nullptr;
    UINT count = 7;
    int cx = 0, cy = 0;
    EXPECT_FALSE(CFOPItemImageManager::InsertToolBarResData(MAKEINTRESOURCE(31998), ids, count, cx, cy, TRUE));
    EXPECT_EQ(nullptr, ids);
    EXPECT_FALSE(m.InsertToolBarRes(MAKEINTRESOURCE(31998), 31998, FALSE));
    EXPECT_FALSE(m.InsertToolBarRes(31998u, FALSE));
    const UINT bmpIds[] = {1};
    EXPECT_FALSE(m.InsertBmpRes(MAKEINTRESOURCE(31998), nullptr, bmpIds, 1, TRUE));
    EXPECT_FALSE(m.InsertBmpRes(MAKEINTRESOURCE(31998), nullptr, bmpIds, 0, TRUE));
    EXPECT_EQ(16, m.GetImageItemWidth());
}

} // namespace
