// The selection, search and hit-test entries through the method host:
// index bounds, link counting, the host's trimmed case-blind searches,
// one undo step for a property change of the selection, and handles that
// name no live shape.
#include "ScriptHostSupport.h"

#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/links/CFOLinkShape.h"

namespace {

enum : DISPID {
    kGetTotalSelect = 201, kHitTest = 210, kChangeIntProp = 258, kGetCurrentSelectShape = 271,
    kFindByCaption = 272, kFindByName = 273, kAddToSelection = 386, kGetSelection = 419, kGetShapeAt = 420,
    kRemoveCurShapeToSelection = 431, kIsShapeSelected = 432, kSelectShape = 442, kFindWithinModel = 44,
    kGetSelectedLinkCount = 63, kGetSelectedLinkAt = 64, kFindKey2 = 7, kRemoveAll = 510, kSelectNewShape = 517,
    kFindByID = 528, kUndo = 102
};

VARIANT VStr(const wchar_t* s)
{
    VARIANT v;
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = SysAllocString(s);
    return v;
}

class AutoSelect : public ScriptHostFixture
{
protected:
    CFODrawShape* AddRect(int x, const char* caption = "")
    {
        CFORectShape* shape = new CFORectShape;
        shape->Create(FOPRect(x, 20, x + 80, 60));
        shape->SetObjectCaption(caption);
        model.AddShape(shape);
        return shape;
    }
    CFODrawShape* AddLink(int x)
    {
        CFOLinkShape* link = new CFOLinkShape;
        link->Create(FOPRect(x, 100, x + 60, 160));
        model.AddShape(link);
        return link;
    }
    static long H(CFODrawShape* s) { return FOPHandleTable::HandleOf(s); }
    // Calls with a string argument; the BSTR is freed after the call.
    long FindText(DISPID id, const wchar_t* text)
    {
        VARIANT v = VStr(text);
        long r = CallLong(disp, id, {v});
        VariantClear(&v);
        return r;
    }
};

TEST_F(AutoSelect, SelectionIndexesOutsideTheListAnswerNone)
{
    for (long i : {-1L, 0L, 1L})
        EXPECT_EQ(CallLong(disp, kGetSelection, {VLong(i)}), 0) << i;
    CFODrawShape* a = AddRect(20);
    CFODrawShape* b = AddRect(200);
    Call(disp, kSelectShape, {VLong(H(a))});
    Call(disp, kAddToSelection, {VLong(H(b))});
    ASSERT_EQ(CallLong(disp, kGetTotalSelect), 2);
    struct Case
    {
        long index;
        long want;
    } cases[] = {{-1, 0}, {0, H(a)}, {1, H(b)}, {2, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CallLong(disp, kGetSelection, {VLong(c.index)}), c.want) << c.index;
    EXPECT_EQ(CallLong(disp, kGetCurrentSelectShape), H(a));
    EXPECT_EQ(CallLong(disp, kGetShapeAt, {VLong(1)}), H(b));
    EXPECT_EQ(CallLong(disp, kGetShapeAt, {VLong(2)}), 0);
}

TEST_F(AutoSelect, LinksAreCountedAmongTheSelectedLinksOnly)
{
    CFODrawShape* rect = AddRect(20);
    CFODrawShape* link = AddLink(200);
    Call(disp, kSelectShape, {VLong(H(rect))});
    Call(disp, kAddToSelection, {VLong(H(link))});
    EXPECT_EQ(CallLong(disp, kGetSelectedLinkCount), 1);
    EXPECT_EQ(CallLong(disp, kGetSelectedLinkAt, {VLong(0)}), H(link));
    EXPECT_EQ(CallLong(disp, kGetSelectedLinkAt, {VLong(1)}), 0);
}

TEST_F(AutoSelect, TheHostFindsCaptionsTrimmedAndWithoutRegardToCase)
{
    CFODrawShape* pump = AddRect(20, "Pump 1");
    pump->SetObjectName("P1");
    pump->SetKeyId2("K-2");
    AddRect(200, "");
    struct Case
    {
        DISPID id;
        const wchar_t* text;
        long want;
    } cases[] = {
        {kFindByCaption, L"Pump 1", H(pump)}, {kFindByCaption, L"  pump 1 ", H(pump)}, {kFindByCaption, L"", 0},
        {kFindByCaption, L"Pump", 0},         {kFindByName, L"p1", H(pump)},          {kFindKey2, L" k-2", H(pump)},
        {kFindKey2, L"   ", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindText(c.id, c.text), c.want) << c.id;
    EXPECT_EQ(CallLong(disp, kFindByID, {VLong(pump->GetShapeID())}), H(pump));
}

TEST_F(AutoSelect, APropertyChangeOfTheSelectionIsOneUndoStep)
{
    // Nothing selected: no change and no undo step.
    Call(disp, kChangeIntProp, {VLong(7), VLong(1701)});
    EXPECT_EQ(model.PeekUndo(), nullptr);

    CFODrawShape* shapes[] = {AddRect(20), AddRect(120), AddRect(220)};
    const int before = shapes[0]->GetLineWidth();
    for (CFODrawShape* s : shapes)
        Call(disp, kAddToSelection, {VLong(H(s))});
    Call(disp, kChangeIntProp, {VLong(7), VLong(1701)});
    for (CFODrawShape* s : shapes)
        EXPECT_EQ(s->GetLineWidth(), 7);
    Call(disp, kUndo);
    for (CFODrawShape* s : shapes)
        EXPECT_EQ(s->GetLineWidth(), before);
    EXPECT_EQ(model.PeekUndo(), nullptr);
}

TEST_F(AutoSelect, RemovingAShapeThatIsNotSelectedLeavesTheSelection)
{
    CFODrawShape* a = AddRect(20);
    CFODrawShape* b = AddRect(200);
    Call(disp, kSelectShape, {VLong(H(a))});
    Call(disp, kRemoveCurShapeToSelection, {VLong(H(b))});
    EXPECT_EQ(CallLong(disp, kGetTotalSelect), 1);
    EXPECT_EQ(CallLong(disp, kIsShapeSelected, {VLong(H(a))}), 1);
    Call(disp, kRemoveCurShapeToSelection, {VLong(H(a))});
    EXPECT_EQ(CallLong(disp, kGetTotalSelect), 0);
    Call(disp, kSelectNewShape, {VLong(H(b))});
    EXPECT_EQ(CallLong(disp, kGetCurrentSelectShape), H(b));
    Call(disp, kRemoveAll, {VLong(1)});
    EXPECT_EQ(CallLong(disp, kGetTotalSelect), 0);
}

TEST_F(AutoSelect, HitTestFindsTheShapeDrawnAtTheClientPoint)
{
    CFODrawShape* a = AddRect(20);
    CPoint pt(60, 40);
    view->FOLPtoDP(&pt, 1);
    EXPECT_EQ(CallLong(disp, kHitTest, {VLong(pt.x), VLong(pt.y)}), H(a));
    EXPECT_EQ(CallLong(disp, kHitTest, {VLong(450), VLong(380)}), 0);
}

// A handle of a deleted shape, or one never given out, names nothing.
TEST_F(AutoSelect, HandlesOfDeadOrUnknownShapesAreRefused)
{
    CFODrawShape* a = AddRect(20);
    const long h = H(a);
    EXPECT_EQ(CallLong(disp, kFindWithinModel, {VLong(h)}), 1);
    model.RemoveShape(a);
    // 0 is no shape; other numbers that name no live shape fail the call.
    Call(disp, kSelectShape, {VLong(0)});
    EXPECT_EQ(CallLong(disp, kIsShapeSelected, {VLong(0)}), 0);
    for (long bad : {h, -5L, 0x7ffffff0L}) {
        EXPECT_EQ(InvokeId(disp, kSelectShape, {VLong(bad)}, nullptr), E_INVALIDARG) << bad;
        EXPECT_EQ(InvokeId(disp, kAddToSelection, {VLong(bad)}, nullptr), E_INVALIDARG) << bad;
        VARIANT r;
        EXPECT_EQ(InvokeId(disp, kIsShapeSelected, {VLong(bad)}, &r), E_INVALIDARG) << bad;
        EXPECT_EQ(InvokeId(disp, kFindWithinModel, {VLong(bad)}, &r), E_INVALIDARG) << bad;
    }
    EXPECT_EQ(CallLong(disp, kGetTotalSelect), 0);
}

} // namespace
