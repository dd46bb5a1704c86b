// The model drawn into bitmaps (page cache, scaled page, shapes in a box,
// pan window) with every switch it turns off given back, and the search
// by link index over nested composites.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "EditingTestSupport.h"
#include "framework/CDC.h"
#include "geometry/FOPContainer.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "tests/DibSurface.h"

using namespace editing_test;

namespace {

class NoticeModel : public CFODataModel
{
public:
    std::vector<std::pair<int, BOOL>> notices;
    void OnModelPropertyChange(const int& nId, CFOBaseProperties*) override
    {
        if (nId == P_ID_FORM_SHOWGRID)
            notices.emplace_back(nId, IsGrid());
        else if (nId == P_ID_FORM_MARGIN)
            notices.emplace_back(nId, HasMargin());
    }
    BOOL Border() const { return IsBorderShow(); }
};

CSize SizeOf(CBitmap& bmp)
{
    BITMAP bm = {};
    bmp.GetBitmap(&bm);
    return CSize(bm.bmWidth, bm.bmHeight);
}

// The pixel at (x, y) counted from the top-left, as a COLORREF.
COLORREF PixelOf(CBitmap& bmp, int x, int y)
{
    HDC hdc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(hdc, bmp.m_hObject);
    const COLORREF cr = ::GetPixel(hdc, x, y);
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    return cr;
}

class ModelBitmapsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.Create();
        model.SetCanvasSize(CSize(300, 200));
        model.ShowGrid(TRUE);
        model.ShowMargin(TRUE);
        model.SetBorderShow(TRUE);
        model.ShowPort(TRUE);
        model.notices.clear();
    }
    void ExpectSwitchesBack()
    {
        EXPECT_TRUE(model.IsGrid());
        EXPECT_TRUE(model.HasMargin());
        EXPECT_TRUE(model.Border());
        EXPECT_TRUE(model.IsPortShow());
        EXPECT_TRUE(gfxData.m_bSmoothDraw);
        EXPECT_TRUE(gfxData.m_bDrawShadow);
        EXPECT_FALSE(gfxData.m_bLinkRoute);
        const std::vector<std::pair<int, BOOL>> want = {
            {P_ID_FORM_SHOWGRID, FALSE}, {P_ID_FORM_MARGIN, FALSE}, {P_ID_FORM_SHOWGRID, TRUE}, {P_ID_FORM_MARGIN, TRUE}};
        EXPECT_EQ(model.notices, want);
    }
    NoticeModel model;
};

} // namespace

TEST_F(ModelBitmapsTest, CacheBitmapIsThePageAtOnePixelPerUnit)
{
    AddRect(model, 10, 10, 60, 40);
    CBitmap bmp;
    model.GetCacheBitmap(bmp);
    ASSERT_NE(bmp.m_hObject, nullptr);
    EXPECT_EQ(SizeOf(bmp), CSize(300, 200));
    ExpectSwitchesBack();
}

TEST_F(ModelBitmapsTest, ScaledPageTakesTheAskedSize)
{
    AddRect(model, 10, 10, 60, 40);
    CBitmap bmp;
    model.GetBitmap(bmp, 64, 48, RGB(1, 2, 3));
    ASSERT_NE(bmp.m_hObject, nullptr);
    EXPECT_EQ(SizeOf(bmp), CSize(64, 48));
    ExpectSwitchesBack();
    CBitmap none;
    model.GetBitmap(none, 0, 10, 0);
    EXPECT_EQ(none.m_hObject, nullptr);
}

TEST_F(ModelBitmapsTest, ShapesFitTheBoxWithTheirAspect)
{
    struct Case
    {
        FOPRect rc;
        int maxW, maxH;
        CSize want;
    };
    const Case cases[] = {
        {FOPRect(0, 0, 199, 99), 50, 50, CSize(50, 25)},
        {FOPRect(100, 100, 199, 499), 50, 50, CSize(12, 50)},
        {FOPRect(0, 0, 39, 39), 160, 80, CSize(80, 80)},
    };
    const COLORREF bk = RGB(1, 2, 3);
    for (const Case& c : cases) {
        CFODataModel m;
        m.Create();
        CFORectShape* p = AddRect(m, c.rc.left, c.rc.top, c.rc.right, c.rc.bottom);
        CFODrawShapeSet set;
        set.AddTail(p);
        CBitmap bmp;
        m.GetBitmapOfShapes(&set, bmp, c.maxW, c.maxH, bk);
        ASSERT_NE(bmp.m_hObject, nullptr);
        EXPECT_EQ(SizeOf(bmp), c.want);
        EXPECT_EQ(PixelOf(bmp, 0, 0), bk);
        // The shape is drawn over the background.
        EXPECT_NE(PixelOf(bmp, c.want.cx / 2, c.want.cy / 2), bk);
    }
    EXPECT_TRUE(gfxData.m_bDrawShadow);
    CBitmap none;
    CFODrawShapeSet empty;
    model.GetBitmapOfShapes(&empty, none, 50, 50, bk);
    model.GetBitmapOfShapes(nullptr, none, 50, 50, bk);
    EXPECT_EQ(none.m_hObject, nullptr);
}

TEST_F(ModelBitmapsTest, PanWindowDrawingGivesItsSwitchesBack)
{
    AddRect(model, 10, 10, 60, 40);
    DibSurface surface;
    model.OnDrawPanWndObjects(&surface.dc);
    EXPECT_TRUE(model.IsPortShow());
    EXPECT_TRUE(gfxData.m_bSmoothDraw);
    EXPECT_TRUE(gfxData.m_bDrawShadow);
    model.OnDrawPanWndObjects(nullptr);
}

TEST(ModelFindInTest, LinkIndexDepthFirst)
{
    CFODataModel model;
    model.Create();
    // outer { inner { rect(7) } }, rect(5), composite(9) { rect(9) }
    CFOGroupShape* outer = new CFOGroupShape;
    outer->AddRef();
    outer->Create(FOPRect(0, 0, 100, 100));
    CFOGroupShape* inner = new CFOGroupShape;
    inner->AddRef();
    inner->Create(FOPRect(0, 0, 50, 50));
    CFORectShape* deep = new CFORectShape;
    deep->AddRef();
    deep->Create(FOPRect(0, 0, 10, 10));
    deep->SetIndexForLink(7);
    inner->AddShape(deep);
    outer->AddShape(inner);
    CFORectShape* top = new CFORectShape;
    top->AddRef();
    top->Create(FOPRect(0, 0, 10, 10));
    top->SetIndexForLink(5);
    CFOGroupShape* tagged = new CFOGroupShape;
    tagged->AddRef();
    tagged->Create(FOPRect(0, 0, 10, 10));
    tagged->SetIndexForLink(9);
    CFORectShape* shadowed = new CFORectShape;
    shadowed->AddRef();
    shadowed->Create(FOPRect(0, 0, 10, 10));
    shadowed->SetIndexForLink(9);
    tagged->AddShape(shadowed);

    FOPContainer c(16, 16, 16);
    c.Insert(static_cast<CFODrawShape*>(outer), long(0xFFFF));
    c.Insert(nullptr, long(0xFFFF));
    c.Insert(static_cast<CFODrawShape*>(top), long(0xFFFF));
    c.Insert(static_cast<CFODrawShape*>(tagged), long(0xFFFF));
    EXPECT_EQ(model.fopFindIn(c, 7), deep);
    EXPECT_EQ(model.fopFindIn(c, 5), top);
    EXPECT_EQ(model.fopFindIn(c, 9), tagged);
    EXPECT_EQ(model.fopFindIn(c, 42), nullptr);
    EXPECT_EQ(model.fopFindInHelper(nullptr, 7), nullptr);

    for (CFODrawShape* p : std::vector<CFODrawShape*>{deep, inner, outer, top, shadowed, tagged})
        p->Release();
}

namespace {

// The bitmap as a bottom-up 24-bit BMP file under artifacts/.
void WriteBmp(CBitmap& bmp, const char* pszName)
{
    BITMAP bm = {};
    bmp.GetBitmap(&bm);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = bm.bmWidth;
    bi.bmiHeader.biHeight = bm.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    const DWORD nRow = DWORD((bm.bmWidth * 3 + 3) & ~3);
    std::vector<unsigned char> bits(nRow * DWORD(bm.bmHeight));
    HDC hdc = ::CreateCompatibleDC(nullptr);
    ASSERT_EQ(::GetDIBits(hdc, HBITMAP(bmp.m_hObject), 0, UINT(bm.bmHeight), bits.data(), &bi, DIB_RGB_COLORS),
              bm.bmHeight);
    ::DeleteDC(hdc);
    BITMAPFILEHEADER fh = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(BITMAPINFOHEADER);
    fh.bfSize = fh.bfOffBits + DWORD(bits.size());
    ::CreateDirectoryA("artifacts", nullptr);
    FILE* f = std::fopen((std::string("artifacts/") + pszName).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(&fh, sizeof(fh), 1, f);
    std::fwrite(&bi.bmiHeader, sizeof(BITMAPINFOHEADER), 1, f);
    std::fwrite(bits.data(), 1, bits.size(), f);
    std::fclose(f);
}

} // namespace

TEST(ModelBitmapFilesTest, ShapesImageForTheImageReader)
{
    CFODataModel m;
    m.Create();
    CFORectShape* p = AddRect(m, 0, 0, 199, 99);
    CFODrawShapeSet set;
    set.AddTail(p);
    CBitmap bmp;
    m.GetBitmapOfShapes(&set, bmp, 50, 50, RGB(1, 2, 3));
    ASSERT_NE(bmp.m_hObject, nullptr);
    WriteBmp(bmp, "model_shapes_50x25.bmp");
    m.SetCanvasSize(CSize(120, 80));
    CBitmap page;
    m.GetBitmap(page, 60, 40, RGB(1, 2, 3));
    ASSERT_NE(page.m_hObject, nullptr);
    WriteBmp(page, "model_page_60x40.bmp");
}
