// Readying new shapes for the model, shape effects, the sub-graph that
// dropped shapes go into, growing the page by whole pages, and the page
// preview bitmap.
#include "model/CFODataModel.h"
#include "model/CFOPLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

// One reference held for the test.
template <class T> T* Held(T* p)
{
    p->AddRef();
    return p;
}

CFORectShape* NewRect(long l, long t, long r, long b)
{
    CFORectShape* p = Held(new CFORectShape);
    p->Create(FOPRect(l, t, r, b));
    return p;
}

// Restores the library switches a test changes.
struct Switches
{
    Switches() : bLinks(gfxData.m_bWithLinkIndex), bEdited(gfxData.m_bDefPortsEdited), nType(gfxData.m_nDefPortType),
                 nWidth(gfxData.m_nDefPortWidth), nHeight(gfxData.m_nDefPortHeight),
                 nConnect(gfxData.m_nDefPortConnectType), nSide(gfxData.m_nDefPortSide)
    {
    }
    ~Switches()
    {
        gfxData.m_bWithLinkIndex = bLinks;
        gfxData.m_bDefPortsEdited = bEdited;
        gfxData.m_nDefPortType = nType;
        gfxData.m_nDefPortWidth = nWidth;
        gfxData.m_nDefPortHeight = nHeight;
        gfxData.m_nDefPortConnectType = nConnect;
        gfxData.m_nDefPortSide = nSide;
    }
    BOOL bLinks, bEdited;
    int nType, nWidth, nHeight, nConnect, nSide;
};

} // namespace

TEST(CFODataModelPrepare, ShapesGetTheModelAndAnId)
{
    CFODataModel model;
    CFORectShape* p = NewRect(0, 0, 50, 50);
    model.DoInitCreateShape(p);
    EXPECT_EQ(p->GetModel(), &model);
    // Two draws of the runtime generator, multiplied.
    srand(7);
    const int r1 = rand(), r2 = rand();
    srand(7);
    model.DoInitCreateShape(p);
    EXPECT_EQ(p->GetShapeID(), long(r1 * r2));
    // Not in the list.
    EXPECT_EQ(model.GetShapes()->GetCount(), 0);
    model.DoInitCreateShape(nullptr);
    p->Release();
}

TEST(CFODataModelPrepare, ShapesGoOnTheActiveLayer)
{
    CFODataModel model;
    model.ClearLayer();
    CFORectShape* p = NewRect(0, 0, 50, 50);
    p->SetLayer(77);
    model.DoInitCreateShape(p);
    EXPECT_EQ(p->GetLayer(), 0u) << "no layer: none";
    CFOPLayer* pBase = model.NewLayer("Base", 0xFFFF);
    CFOPLayer* pTop = model.NewLayer("Top", 0xFFFF);
    ASSERT_TRUE(pBase && pTop);
    ASSERT_TRUE(model.ActiveLayer("Top"));
    model.DoInitCreateShape(p);
    EXPECT_EQ(p->GetLayer(), pTop->GetID());
    ASSERT_TRUE(model.ActiveLayer("Base"));
    model.DoInitCreateShape(p);
    EXPECT_EQ(p->GetLayer(), pBase->GetID());
    p->Release();
}

TEST(CFODataModelPrepare, PortsGoWhereTheModelOrTheLibraryKeepsNone)
{
    Switches keep;
    struct
    {
        int bKeepPorts;
        BOOL bLibrary;
        bool bPortsLeft;
    } cases[] = {{1, TRUE, true}, {0, TRUE, false}, {1, FALSE, false}, {0, FALSE, false}};
    for (const auto& c : cases) {
        CFODataModel model;
        model.m_bKeepPorts = c.bKeepPorts;
        gfxData.m_bWithLinkIndex = TRUE;
        CFORectShape* pLoose = NewRect(0, 0, 50, 50);
        // A composite holding a shape with ports: its children lose theirs too.
        CFORectShape* pChild = NewRect(100, 100, 150, 150);
        CFOCompositeShape* pComp = Held(new CFOCompositeShape);
        pComp->Create(FOPRect(100, 100, 150, 150));
        pComp->AddShape(pChild);
        ASSERT_GT(pLoose->GetPortsCount(), 0);
        ASSERT_GT(pChild->GetPortsCount(), 0);
        gfxData.m_bWithLinkIndex = c.bLibrary;
        model.DoInitCreateShape(pLoose);
        model.DoInitCreateShape(pComp);
        EXPECT_EQ(pLoose->GetPortsCount() > 0, c.bPortsLeft) << c.bKeepPorts << c.bLibrary;
        EXPECT_EQ(pChild->GetPortsCount() > 0, c.bPortsLeft) << c.bKeepPorts << c.bLibrary;
        pComp->Release();
        pChild->Release();
        pLoose->Release();
    }
}

TEST(CFODataModelPrepare, PortDefaults)
{
    Switches keep;
    gfxData.m_nDefPortType = 3;
    gfxData.m_nDefPortWidth = 9;
    gfxData.m_nDefPortHeight = 7;
    gfxData.m_nDefPortConnectType = 2;
    gfxData.m_nDefPortSide = 0;
    for (BOOL bEdited : {FALSE, TRUE}) {
        gfxData.m_bDefPortsEdited = bEdited;
        CFODataModel model;
        CFOPortShape* p = Held(new CFOPortShape);
        p->Create(CPoint(10, 10), nullptr);
        // The connection type is set only where the port carries one.
        p->SetInputMode();
        const int nConnect = p->GetPortConnectType(), nSide = p->GetCenterAtSide();
        model.DoInitCreateShape(p);
        EXPECT_EQ(p->GetPortType(), 3);
        EXPECT_EQ(p->GetPortWidth(), 9);
        EXPECT_EQ(p->GetPortHeight(), 7);
        // Connection type and side only after the port dialog set them.
        EXPECT_EQ(p->GetPortConnectType(), bEdited ? 2 : nConnect);
        EXPECT_EQ(p->GetCenterAtSide(), bEdited ? 0 : nSide);
        p->Release();
    }
}

TEST(CFODataModelPrepare, ShapeEffects)
{
    CFODataModel model;
    CFORectShape* pRect = NewRect(0, 0, 10, 10);
    CFOCompositeShape* pComp = Held(new CFOCompositeShape);
    CFOGroupShape* pGroup = Held(new CFOGroupShape);
    CFOPRichEditShape* pRich = Held(new CFOPRichEditShape);
    EXPECT_TRUE(model.IsShapeEffect(pRect));
    EXPECT_FALSE(model.IsShapeEffect(pComp));
    EXPECT_FALSE(model.IsShapeEffect(pGroup));
    EXPECT_FALSE(model.IsShapeEffect(pRich));
    EXPECT_FALSE(model.IsShapeEffect(nullptr));
    pRich->Release();
    pGroup->Release();
    pComp->Release();
    pRect->Release();
}

TEST(CFODataModelPrepare, TheSubGraphThatDroppedShapesGoInto)
{
    CFODataModel model;
    CFOPSubGraphShape* pOuter = Held(new CFOPSubGraphShape);
    pOuter->Create(FOPRect(0, 0, 400, 400));
    CFOPSubGraphShape* pInner = Held(new CFOPSubGraphShape);
    pInner->Create(FOPRect(200, 200, 380, 380));
    // A composite spans its children.
    CFORectShape* pCorner = NewRect(0, 0, 40, 40);
    pOuter->AddShape(pCorner);
    pOuter->AddShape(pInner);
    model.AddShape(pOuter);
    CFORectShape* pChild = NewRect(220, 220, 240, 240);
    pChild->SetMainShape(pInner);
    CFORectShape* pFree = NewRect(600, 600, 620, 620);
    CFOLinkShape* pLink = Held(new CFOLinkShape);

    CFOTypedShapeObList<CFODrawShape*> free, owned, link;
    free.AddTail(pFree);
    owned.AddTail(pFree);
    owned.AddTail(pChild);
    link.AddTail(pLink);
    struct
    {
        CFOTypedShapeObList<CFODrawShape*>* pList;
        CRect rc;
        CFOCompositeShape* pWant;
    } cases[] = {
        // The rectangle shrunk by a quarter each side must lie in one.
        {&free, CRect(100, 100, 200, 200), pOuter},
        {&free, CRect(-40, -40, 40, 40), nullptr},
        {&free, CRect(300, 300, 500, 500), nullptr},
        // The innermost sub-graph that holds it.
        {&free, CRect(250, 250, 300, 300), pInner},
        {&free, CRect(800, 800, 900, 900), nullptr},
        // A shape already inside the candidate: no new container.
        {&owned, CRect(250, 250, 300, 300), nullptr},
        {&owned, CRect(100, 100, 200, 200), pOuter},
        // One link alone never goes into a sub-graph.
        {&link, CRect(100, 100, 200, 200), nullptr},
        {nullptr, CRect(100, 100, 200, 200), pOuter},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.GetContainSubGraphShape(c.pList, c.rc), c.pWant) << c.rc.left << "," << c.rc.top;
    pLink->Release();
    pFree->Release();
    pChild->Release();
    pCorner->Release();
    pInner->Release();
    pOuter->Release();
}

TEST(CFODataModelPrepare, PageGrowsByWholePages)
{
    struct
    {
        CRect rcShape;
        int nResult;
        CRect rcPage;
        int nAcross, nDown;
    } cases[] = {
        // Extent (650, 100) on 2 by 2 pages of 300: three across, two down
        // (the extent's page plus one).
        {CRect(600, 50, 650, 100), TRUE, CRect(0, 0, 900, 600), 3, 2},
        // Within the pages already: nothing changes.
        {CRect(100, 100, 150, 150), FALSE, CRect(0, 0, 600, 600), 1, 1},
        {CRect(100, 100, 150, 950), TRUE, CRect(0, 0, 600, 1200), 2, 4},
    };
    for (const auto& c : cases) {
        CFODataModel model;
        model.SetPrintPosition(CRect(0, 0, 300, 300));
        model.SetPagePositionNew(CRect(0, 0, 600, 600));
        model.SetPageWidthWithPrintPages(1);
        model.SetPageHeightWithPrintPages(1);
        model.SetLockWithPages(FALSE);
        CFORectShape* p = NewRect(c.rcShape.left, c.rcShape.top, c.rcShape.right, c.rcShape.bottom);
        model.AddShape(p);
        p->Release();
        EXPECT_EQ(model.DoResizeNormal(), c.nResult);
        EXPECT_EQ(CRect(model.GetPagePosition()), c.rcPage);
        if (c.nResult) {
            EXPECT_EQ(model.GetPageWidthWithPrintPages(), c.nAcross);
            EXPECT_EQ(model.GetPageHeightWithPrintPages(), c.nDown);
            EXPECT_TRUE(model.IsLockWithPages());
            // Once grown, the shapes fit.
            EXPECT_FALSE(model.DoResizeNormal());
        }
    }
}

TEST(CFODataModelPrepare, PageGrowsByPrintedPages)
{
    CFODataModel model;
    const CRect rcPrint = model.GetPrintPageSize();
    ASSERT_GT(rcPrint.Width(), 0);
    ASSERT_GT(rcPrint.Height(), 0);
    model.SetPrintPosition(rcPrint);
    model.SetPagePositionNew(CRect(0, 0, rcPrint.Width(), rcPrint.Height()));
    CFORectShape* p = NewRect(10, 10, 20, 20);
    model.AddShape(p);
    p->Release();
    // The index extent starts at (100, 100) and only grows: one page does.
    EXPECT_FALSE(model.DoResizeForm());
    CFORectShape* pFar = NewRect(rcPrint.Width() + 10, 10, rcPrint.Width() + 20, 20);
    model.AddShape(pFar);
    pFar->Release();
    EXPECT_TRUE(model.DoResizeForm());
    EXPECT_EQ(CRect(model.GetPagePosition()), CRect(0, 0, 2 * rcPrint.Width(), rcPrint.Height()));
}

TEST(CFODataModelPrepare, PreviewBitmap)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 60, 40));
    CFORectShape* p = NewRect(10, 10, 30, 30);
    p->SetBrushType(1);
    p->SetBkColor(RGB(255, 0, 0));
    model.AddShape(p);
    p->Release();
    CBitmap bmp;
    model.GetPreviewBitmap(&bmp);
    ASSERT_NE(bmp.m_hObject, nullptr);
    BITMAP bm = {};
    bmp.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 60);
    EXPECT_EQ(bm.bmHeight, 40);
    // The shape is drawn red inside, the page around it is not.
    CWindowDC dcScreen(nullptr);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&dcScreen));
    CBitmap* pOld = dc.SelectObject(&bmp);
    EXPECT_EQ(dc.GetPixel(20, 20), RGB(255, 0, 0));
    EXPECT_NE(dc.GetPixel(50, 35), RGB(255, 0, 0));
    dc.SelectObject(pOld);
    // A second preview is made anew at the page's size; no bitmap, nothing.
    model.SetPagePositionNew(CRect(0, 0, 30, 20));
    model.GetPreviewBitmap(&bmp);
    bmp.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 30);
    EXPECT_EQ(bm.bmHeight, 20);
    model.GetPreviewBitmap(nullptr);
}
