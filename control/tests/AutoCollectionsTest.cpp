// The Shapes and ShapeRange collections and the selection: indexes, the
// same object for a shape of the snapshot, new objects for later shapes,
// creation by type, the selection's snapshot, and how a collection and its
// objects free each other.
#include "AutoObjectSupport.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/TVxComShapes.h"

using namespace autoobj;

namespace {

enum : DISPID {
    kRoot = 1981, kParent = 1982, kObjType = 1983, kCount = 1984, kItem = 1996, kAdd = 1997, kDelete = 1999,
    kSelectAll = 2008, kShapeRange = 1978, kShapes = 2602, kSelection = 2606
};

class AutoCollections : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        a = AddRect(10, 10, 60, 60);
        b = AddRect(100, 10, 160, 60);
        c = AddRect(200, 10, 260, 60);
    }
    CFODrawShape* a = nullptr;
    CFODrawShape* b = nullptr;
    CFODrawShape* c = nullptr;
};

TEST_F(AutoCollections, ItemAnswersTheShapesInModelOrderAndNothingOutside)
{
    Obj shapes = Page().Get(kShapes);
    ASSERT_FALSE(shapes.IsNothing());
    EXPECT_EQ(3, shapes.Long(kCount));
    struct Case
    {
        long index;
        long want; // 0: Nothing
    } cases[] = {{-1, 0}, {0, H(a)}, {1, H(b)}, {2, H(c)}, {3, 0}};
    for (const Case& k : cases) {
        Obj item = shapes.Get(kItem, {VLong(k.index)});
        EXPECT_EQ(k.want == 0, item.IsNothing()) << k.index;
        if (!item.IsNothing()) {
            EXPECT_EQ(k.want, item.Long(kObjType)) << k.index;
        }
    }
    // By name as well.
    EXPECT_EQ(H(b), shapes.Get(L"Item", {VLong(1)}).Long(L"ObjType"));
}

TEST_F(AutoCollections, OneCollectionGivesOneObjectPerShapeAnotherItsOwn)
{
    Obj s1 = Page().Get(kShapes), s2 = Page().Get(kShapes);
    Obj x = s1.Get(kItem, {VLong(1)}), y = s1.Get(kItem, {VLong(1)});
    EXPECT_TRUE(x.Is(y));
    Obj z = s2.Get(kItem, {VLong(1)});
    EXPECT_FALSE(x.Is(z));
    EXPECT_EQ(x.Long(kObjType), z.Long(kObjType));
    // The item's parent is the collection, its root the control.
    EXPECT_TRUE(x.Get(kParent).Is(s1));
    EXPECT_TRUE(x.Get(kRoot).Is(control));
    EXPECT_TRUE(s1.Get(kRoot).Is(control));
}

TEST_F(AutoCollections, ShapesAddedLaterAreCountedAndWrappedAfreshEachTime)
{
    Obj shapes = Page().Get(kShapes);
    CFODrawShape* d = AddRect(300, 10, 360, 60);
    EXPECT_EQ(4, shapes.Long(kCount));
    Obj x = shapes.Get(kItem, {VLong(3)}), y = shapes.Get(kItem, {VLong(3)});
    ASSERT_FALSE(x.IsNothing());
    EXPECT_FALSE(x.Is(y));
    EXPECT_EQ(H(d), x.Long(kObjType));
}

TEST_F(AutoCollections, AddMakesAShapeOfTheTypeOrNothingForBadArguments)
{
    Obj shapes = Page().Get(kShapes);
    struct Case
    {
        long type, l, t, r, b;
    } refused[] = {{5, 10, 10, 10, 50}, {5, 10, 10, 50, 10}, {-1, 10, 10, 50, 50}};
    for (const Case& k : refused) {
        EXPECT_TRUE(shapes.Get(kAdd, {VLong(k.type), VLong(k.l), VLong(k.t), VLong(k.r), VLong(k.b)}).IsNothing())
            << k.type;
        EXPECT_EQ(3, model->GetCompsCount());
    }
    Obj made = shapes.Get(L"Add", {VLong(long(FO_COMP_RECTANGLE)), VLong(400), VLong(100), VLong(480), VLong(160)});
    ASSERT_FALSE(made.IsNothing());
    ASSERT_EQ(4, model->GetCompsCount());
    CFODrawShape* added = model->GetShapeAt(3);
    EXPECT_EQ(H(added), made.Long(kObjType));
    EXPECT_EQ(long(FO_COMP_RECTANGLE), made.Long(L"Type"));
    // Delete and SelectAll do nothing.
    EXPECT_EQ(S_OK, shapes.Invoke(kDelete, {}));
    EXPECT_EQ(S_OK, shapes.Invoke(kSelectAll, {}));
    EXPECT_EQ(4, model->GetCompsCount());
}

TEST_F(AutoCollections, TheSelectionsRangeIsASnapshotOrNothing)
{
    CFOPCanvasCore* canvas = ctrl->GetActiveCanvas();
    ASSERT_NE(canvas, nullptr);
    canvas->RemoveAllFromSelection(FALSE, TRUE, TRUE);
    Obj selection = Page().Get(kSelection);
    ASSERT_FALSE(selection.IsNothing());
    EXPECT_TRUE(selection.Get(kShapeRange).IsNothing());
    canvas->AddToSelection(a);
    canvas->AddToSelection(c);
    Obj range = selection.Get(L"ShapeRange");
    ASSERT_FALSE(range.IsNothing());
    EXPECT_EQ(2, range.Long(kCount));
    canvas->RemoveAllFromSelection(FALSE, TRUE, TRUE);
    EXPECT_EQ(2, range.Long(kCount));
    EXPECT_EQ(H(a), range.Get(kItem, {VLong(0)}).Long(kObjType));
    EXPECT_EQ(H(c), range.Get(kItem, {VLong(1)}).Long(kObjType));
    EXPECT_TRUE(range.Get(kItem, {VLong(2)}).IsNothing());
    EXPECT_TRUE(range.Get(kParent).Is(selection));
    EXPECT_EQ(0, range.Long(kObjType));
    // A shape of the range that is gone answers Nothing.
    model->RemoveShape(c);
    EXPECT_TRUE(range.Get(kItem, {VLong(1)}).IsNothing());
    EXPECT_EQ(2, range.Long(kCount));
}

TEST_F(AutoCollections, ACollectionAndItsObjectsFreeEachOther)
{
    // Each live object holds the control: its count tells what is left.
    auto refs = [&] {
        ctrl->ExternalAddRef();
        return ctrl->ExternalRelease();
    };
    const DWORD before = refs();
    {
        Obj page = Page();
        Obj shapes = page.Get(kShapes);
        Obj first = shapes.Get(kItem, {VLong(0)});
        Obj again = shapes.Get(kItem, {VLong(0)});
        EXPECT_TRUE(first.Is(again));
        // Released by the client, the object leaves the list; the next Item
        // makes another, which stays the one answer while it is held.
        first = again = Obj();
        Obj next = shapes.Get(kItem, {VLong(0)});
        EXPECT_TRUE(next.Is(shapes.Get(kItem, {VLong(0)})));
        EXPECT_EQ(H(a), next.Long(kObjType));
        Obj range = page.Get(kSelection);
        EXPECT_GT(refs(), before);
        page = Obj();
        // The items still lead to their collection.
        EXPECT_EQ(3, next.Get(kParent).Long(kCount));
    }
    EXPECT_EQ(before, refs());

    // Over no canvas there is nothing to count.
    Obj lone(TVxComShapes::Make(nullptr, nullptr)->GetIDispatch(FALSE));
    EXPECT_EQ(0, lone.Long(kCount));
    EXPECT_TRUE(lone.Get(kItem, {VLong(0)}).IsNothing());
    EXPECT_TRUE(lone.Get(kRoot).IsNothing());
}

} // namespace
