// Quick-action items: the button drawing and hit rectangle of an item, the
// owning list, where the canvas places the items around the quick-action
// shape, their click and cursor tests; and the drag snapshot drawn in place
// of the shapes.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "canvas/CFOPSelectHandleList.h"
#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"
#include "tests/DibSurface.h"

#include <vector>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kFace = RGB(219, 219, 219);
const COLORREF kMark = RGB(0, 128, 224);

// Records the quick actions it is asked to carry out.
class ItemCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> clicked;
    std::vector<CPoint> popups;
    std::vector<int> popupStates;
    std::vector<UINT> cursors;
    void DoWhenClickAddi() override { clicked.push_back(m_nAddiCmdId); }
    void ShowCompPopup(CPoint pt, CFOPCanvasCore*) override
    {
        popups.push_back(pt);
        popupStates.push_back(ActionState);
    }
    void FOSetCursor(UINT nId) override { cursors.push_back(nId); }
};

// The logical point the canvas maps onto a device point.
CPoint Logical(CFOPCanvasCore& c, CPoint ptDevice)
{
    c.FODPtoLP(&ptDevice, 1);
    return ptDevice;
}

struct CountedItem : CFOPSelectHandleItem
{
    CountedItem(UINT nType, int* pDeleted) : CFOPSelectHandleItem(nType, nullptr), m_pDeleted(pDeleted) {}
    ~CountedItem() override { ++*m_pDeleted; }
    int* m_pDeleted;
};

} // namespace

TEST(CFOPSelectHandleItem, RectangleHitAndButtons)
{
    CFOPSelectHandleItem item(801, nullptr);
    EXPECT_EQ(CRect(0, 0, 12, 12), item.GetItemRect());
    EXPECT_TRUE(item.HitTest(CPoint(0, 0)));
    EXPECT_FALSE(item.HitTest(CPoint(12, 5)));
    DibSurface surface;
    item.OnDraw(&surface.dc, CPoint(50, 50));
    EXPECT_EQ(CRect(44, 44, 56, 56), item.GetItemRect());
    // The grey disc fills the box (42, 42, 59, 59); the arrow is white.
    EXPECT_EQ(kFace, surface.At(50, 43));
    EXPECT_EQ(kFace, surface.At(43, 50));
    EXPECT_EQ(kWhite, surface.At(41, 50));
    EXPECT_EQ(kWhite, surface.At(49, 50));

    struct Case
    {
        UINT type;
        CPoint face, arrow;
    };
    // Each arrow points to its side: beside the tip the disc shows, beside
    // the base the white triangle.
    const Case arrows[] = {{801, {46, 47}, {52, 47}},
                           {802, {47, 47}, {47, 52}},
                           {803, {54, 47}, {48, 47}},
                           {804, {47, 54}, {47, 48}}};
    for (const Case& k : arrows) {
        DibSurface s;
        CFOPSelectHandleItem a(k.type, nullptr);
        a.OnDraw(&s.dc, CPoint(50, 50));
        EXPECT_EQ(kWhite, s.At(k.arrow.x, k.arrow.y)) << k.type;
        EXPECT_EQ(kWhite, s.At(50, 50)) << k.type;
        EXPECT_EQ(kFace, s.At(k.face.x, k.face.y)) << k.type;
    }

    DibSurface menu;
    CFOPSelectHandleItem m(805, nullptr);
    m.OnDraw(&menu.dc, CPoint(32, 32));
    // R = (24, 24, 41, 41): bars at rows 27 to 29 and 34 to 36 across Q.
    EXPECT_EQ(kMark, menu.At(32, 28));
    EXPECT_EQ(kMark, menu.At(27, 35));
    EXPECT_EQ(kFace, menu.At(32, 32));
    EXPECT_EQ(kFace, menu.At(25, 32));
    EXPECT_EQ(kWhite, menu.At(32, 22));

    DibSurface none;
    CFOPSelectHandleItem other(31000, nullptr);
    other.OnDraw(&none.dc, CPoint(20, 20));
    EXPECT_EQ(CRect(14, 14, 26, 26), other.GetItemRect());
    EXPECT_EQ(64 * 64, none.Count(kWhite));
}

TEST(CFOPSelectHandleList, OwnsItsItems)
{
    int nDeleted = 0;
    {
        CFOPSelectHandleList list;
        list.AddHandle(nullptr, FALSE);
        EXPECT_EQ(0, list.GetHandleCount());
        CountedItem* a = new CountedItem(801, &nDeleted);
        CountedItem* b = new CountedItem(802, &nDeleted);
        list.AddHandle(a, FALSE);
        list.AddHandle(b, TRUE);
        EXPECT_EQ(b, list.GetHandle(0));
        EXPECT_EQ(nullptr, list.GetHandle(2));
        CFOPSelectHandleItem* pOut = list.RemoveHandle(0);
        EXPECT_EQ(b, pOut);
        EXPECT_EQ(nullptr, list.RemoveHandle(5));
        delete pOut;
        EXPECT_EQ(1, nDeleted);
        list.AddHandle(new CountedItem(800, &nDeleted), FALSE);
        list.Clear();
        EXPECT_EQ(3, nDeleted);
        list.AddHandle(new CountedItem(800, &nDeleted), FALSE);
    }
    EXPECT_EQ(4, nDeleted);
}

namespace {

struct ItemScene
{
    CFODataModel model;
    ItemCanvas canvas;
    CFORectShape* pShape;
    ItemScene()
    {
        canvas.SetCurrentModel(&model);
        pShape = AddCanvasRect(model, 16, 16, 48, 48);
        canvas.m_pAddiShape = pShape;
    }
    CFOPSelectHandleItem* Add(UINT nType, CFODrawShape* p = nullptr)
    {
        CFOPSelectHandleItem* pItem = new CFOPSelectHandleItem(nType, p);
        canvas.m_listAddiHandles.AddHandle(pItem, FALSE);
        return pItem;
    }
};

} // namespace

TEST(CanvasQuickActions, ItemsStandAroundTheShape)
{
    ItemScene s;
    s.canvas.AddToSelection(AddCanvasRect(s.model, 4, 30, 20, 40));
    const UINT types[] = {801, 802, 803, 804, 800, 800, 805, 31000, 31001};
    for (UINT t : types)
        s.Add(t);
    // The menu point is (40, 20); the selected shape's top-right (20, 30).
    const CPoint centres[] = {{0, 32},  {20, 0},  {64, 32}, {20, 64}, {56, 14},
                              {72, 8},  {36, 24}, {16, -4}, {36, -4}};
    gfxData.m_bWithAddiShowing = FALSE;
    DibSurface hidden;
    s.canvas.DoDrawAdditionalItems(&hidden.dc, CPoint(40, 20));
    gfxData.m_bWithAddiShowing = TRUE;
    EXPECT_EQ(CRect(0, 0, 12, 12), s.canvas.m_listAddiHandles.GetHandle(0)->GetItemRect());
    DibSurface surface;
    s.canvas.DoDrawAdditionalItems(&surface.dc, CPoint(40, 20));
    for (int i = 0; i < int(std::size(types)); i++) {
        const CRect rc = s.canvas.m_listAddiHandles.GetHandle(i)->GetItemRect();
        EXPECT_EQ(centres[i], rc.CenterPoint()) << i << " " << types[i];
        EXPECT_EQ(CSize(12, 12), rc.Size()) << i;
    }

    // The selection drawing shows them at the shape's top-right corner.
    ItemScene t;
    t.Add(800);
    DibSurface drawn;
    t.canvas.DoDrawSelectShapes(&drawn.dc, CRect(0, 0, 64, 64));
    EXPECT_EQ(CPoint(48 + 16, 16 - 6), t.canvas.m_listAddiHandles.GetHandle(0)->GetItemRect().CenterPoint());
}

namespace {

// A rectangle whose variable is kept in the database.
class DBRect : public CFORectShape
{
public:
    int GetPropBoolValue(int& bValue, const int& nPropId) const override
    {
        if (nPropId == 1109) {
            bValue = TRUE;
            return TRUE;
        }
        return CFORectShape::GetPropBoolValue(bValue, nPropId);
    }
};

} // namespace

TEST(CanvasQuickActions, DatabaseNameOfTheQuickActionShape)
{
    for (BOOL bShow : {FALSE, TRUE}) {
        CFODataModel model;
        RecordingCanvas c;
        c.SetCurrentModel(&model);
        DBRect* p = new DBRect;
        p->AddRef();
        p->Create(FOPRect(20, 30, 50, 50));
        p->SetDBVarName("Level");
        model.AddShape(p);
        c.m_pAddiShape = p;
        c.m_bShowDBName = bShow;
        DibSurface surface;
        c.DoDrawSelectShapes(&surface.dc, CRect(0, 0, 64, 64));
        // The label stands left of the top-right corner, below it.
        EXPECT_EQ(bShow, surface.Inked(CRect(0, 32, 48, 50)) > 0) << bShow;
        p->Release();
    }
}

TEST(CanvasQuickActions, ClickTestsTheItemSquare)
{
    // A new selection clears the items: each click gets a fresh scene.
    struct Scene3 : ItemScene
    {
        Scene3()
        {
            Add(801)->SetItemRect(CRect(10, 10, 22, 22));
            Add(800)->SetItemRect(CRect(40, 40, 52, 52));
            Add(31000)->SetItemRect(CRect(0, 0, 12, 12));
        }
    };
    struct Case
    {
        CPoint pt;
        BOOL taken;
        UINT clicked;
    };
    const Case cases[] = {{{10, 10}, TRUE, 801}, {{22, 22}, TRUE, 801},  {{23, 10}, FALSE, 0},
                          {{10, 23}, FALSE, 0},  {{52, 52}, TRUE, 0},    {{53, 40}, FALSE, 0},
                          {{5, 5}, FALSE, 0},    {{100, 100}, FALSE, 0}};
    for (const Case& k : cases) {
        Scene3 s;
        EXPECT_EQ(k.taken, s.canvas.PickAddiEvent(0, Logical(s.canvas, k.pt))) << k.pt.x << "," << k.pt.y;
        ASSERT_EQ(k.clicked ? 1u : 0u, s.canvas.clicked.size()) << k.pt.x;
        if (k.clicked) {
            EXPECT_EQ(k.clicked, s.canvas.clicked[0]);
        }
        if (k.taken) {
            EXPECT_EQ(6000u, s.canvas.m_nAddiCmdId) << k.pt.x;
            EXPECT_EQ(s.pShape, s.canvas.GetCurrentSelectShape());
        } else {
            EXPECT_EQ(nullptr, s.canvas.GetCurrentSelectShape());
        }
        const bool bMenu = k.taken && !k.clicked;
        ASSERT_EQ(bMenu ? 1u : 0u, s.canvas.popups.size()) << k.pt.x;
        // The menu opens in tool state 143.
        if (bMenu) {
            EXPECT_EQ(143, s.canvas.popupStates.back()) << k.pt.x;
        } else if (!k.taken) {
            EXPECT_EQ(0, s.canvas.ActionState) << k.pt.x;
        }
    }
    // Outside design mode, while picking in an edit box, or with the items
    // switched off nothing is taken.
    Scene3 s;
    const CPoint pt = Logical(s.canvas, CPoint(12, 12));
    s.model.SetDesignMode(FALSE);
    EXPECT_FALSE(s.canvas.PickAddiEvent(0, pt));
    s.model.SetDesignMode(TRUE);
    s.canvas.m_bPickInEdit = TRUE;
    EXPECT_FALSE(s.canvas.PickAddiEvent(0, pt));
    s.canvas.m_bPickInEdit = FALSE;
    gfxData.m_bWithAddiShowing = FALSE;
    EXPECT_FALSE(s.canvas.PickAddiEvent(0, pt));
    gfxData.m_bWithAddiShowing = TRUE;
    EXPECT_TRUE(s.canvas.PickAddiEvent(0, pt));
}

TEST(CanvasQuickActions, MenuItemsSelectTheirShape)
{
    ItemScene s;
    CFORectShape* pOther = AddCanvasRect(s.model, 50, 50, 60, 60);
    s.canvas.AddToSelection(s.pShape);
    s.canvas.m_pAddiShape = s.pShape;
    CFOPSelectHandleItem* pMenu = s.Add(805, pOther);
    pMenu->SetItemRect(CRect(40, 0, 52, 12));
    EXPECT_TRUE(s.canvas.PickAddiEvent(0, Logical(s.canvas, CPoint(45, 5))));
    EXPECT_EQ(pOther, s.canvas.GetCurrentSelectShape());
    EXPECT_EQ(1, s.canvas.GetSelectShapes()->GetCount());
    ASSERT_EQ(1u, s.canvas.popups.size());
    EXPECT_EQ(Logical(s.canvas, CPoint(45, 5)), s.canvas.popups[0]);
    // An item without a shape selects the quick-action shape when the
    // selection is not a single shape.
    ItemScene t;
    t.Add(800)->SetItemRect(CRect(0, 0, 12, 12));
    EXPECT_TRUE(t.canvas.PickAddiEvent(0, Logical(t.canvas, CPoint(6, 6))));
    EXPECT_EQ(t.pShape, t.canvas.GetCurrentSelectShape());
}

TEST(CanvasQuickActions, CursorOverAnItem)
{
    ItemScene s;
    s.Add(804)->SetItemRect(CRect(10, 10, 22, 22));
    s.Add(31002)->SetItemRect(CRect(30, 30, 42, 42));
    EXPECT_TRUE(s.canvas.PickAddiCursor(0, Logical(s.canvas, CPoint(22, 22))));
    ASSERT_EQ(1u, s.canvas.cursors.size());
    EXPECT_EQ(28354u, s.canvas.cursors[0]);
    EXPECT_FALSE(s.canvas.PickAddiCursor(0, Logical(s.canvas, CPoint(35, 35))));
    EXPECT_FALSE(s.canvas.PickAddiCursor(0, Logical(s.canvas, CPoint(23, 10))));
    s.canvas.m_pAddiShape = nullptr;
    EXPECT_FALSE(s.canvas.PickAddiCursor(0, Logical(s.canvas, CPoint(12, 12))));
    EXPECT_EQ(1u, s.canvas.cursors.size());
}

TEST(CanvasView, TheDragSnapshotReplacesTheShapes)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 40, 40));
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    AddCanvasRect(model, 8, 8, 30, 30);
    model.SetDesignMode(FALSE);
    const COLORREF snap = RGB(10, 200, 30);
    {
        // A picture of the page in one colour.
        DibSurface screen;
        c.m_bmpDragImage.CreateCompatibleBitmap(&screen.dc, 40, 40);
        CDC mem;
        mem.CreateCompatibleDC(&screen.dc);
        CBitmap* pOld = mem.SelectObject(&c.m_bmpDragImage);
        mem.FillSolidRect(CRect(0, 0, 40, 40), snap);
        mem.SelectObject(pOld);
    }
    model.m_bDragSnapshot = TRUE;
    c.DoGenShape(CRect(0, 0, 64, 64));
    DibSurface surface;
    c.DoDrawViewObjects(&surface.dc);
    EXPECT_EQ(snap, surface.At(8, 20));   // where the shape's border is
    EXPECT_EQ(snap, surface.At(39, 39));
    EXPECT_NE(snap, surface.At(45, 45)); // beyond the page's size

    // Without a picture no shape is drawn either.
    c.m_bmpDragImage.DeleteObject();
    c.DoGenShape(CRect(0, 0, 64, 64));
    DibSurface empty;
    c.DoDrawViewObjects(&empty.dc);
    EXPECT_EQ(0, empty.Count(snap));
    model.m_bDragSnapshot = FALSE;
    c.DoGenShape(CRect(0, 0, 64, 64));
    DibSurface shapes;
    c.DoDrawViewObjects(&shapes.dc);
    EXPECT_NE(empty.At(8, 20), shapes.At(8, 20));
}
