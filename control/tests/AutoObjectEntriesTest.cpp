// The control's entries into its automation object model: pages, the one
// window object, Parent and Root, the conversions of shape handles, and the
// lifetimes of objects, control and canvas holder.
#include "AutoObjectSupport.h"

#include "MapvexScriptHarness.h"

#include "control/MapvexIds.h"
#include "shapes/links/CFOLinkShape.h"

#include <olectl.h>

using namespace autoobj;

namespace {

enum : DISPID {
    kConvert = 564, kConvertToGroup = 567, kConvertToLink = 568, kConvertToPortsShape = 569,
    kConvertToPortShape = 570, kConvertToEFormShape = 571, kActivePage = 1979, kActiveWindow = 1980, kRoot = 1981,
    kParent = 1982, kObjType = 1983, kShapes = 2602, kCount = 1984
};

class AutoObjectEntries : public ControlFixture
{
};

TEST_F(AutoObjectEntries, ParentAndRootAreTheControlAndCannotBeSet)
{
    for (DISPID id : {kParent, kRoot}) {
        EXPECT_TRUE(control.Get(id).Is(control)) << id;
        EXPECT_HRESULT_FAILED(control.Put(id, VLong(0))) << id;
    }
    EXPECT_TRUE(control.Get(L"Parent").Is(control));
    EXPECT_TRUE(control.Get(L"Root").Is(control));
    for (DISPID id : {kActivePage, kActiveWindow})
        EXPECT_HRESULT_FAILED(control.Put(id, VLong(0))) << id;
}

TEST_F(AutoObjectEntries, EveryPageIsNewAndTheWindowIsTheControlsOne)
{
    Obj a = control.Get(kActivePage), b = control.Get(L"ActivePage");
    ASSERT_FALSE(a.IsNothing());
    ASSERT_FALSE(b.IsNothing());
    EXPECT_FALSE(a.Is(b));
    Obj w1 = control.Get(kActiveWindow), w2 = control.Get(L"ActiveWindow");
    ASSERT_FALSE(w1.IsNothing());
    EXPECT_TRUE(w1.Is(w2));
    // A page and the window of the control lead back to it, and count 0.
    for (const Obj* o : {&a, &w1}) {
        EXPECT_TRUE(o->Get(kParent).Is(control));
        EXPECT_TRUE(o->Get(kRoot).Is(control));
        EXPECT_EQ(0, o->Long(kObjType));
    }
}

TEST_F(AutoObjectEntries, ConversionsWrapOnlyLiveShapesOfTheirKind)
{
    CFODrawShape* rect = AddRect(10, 10, 60, 60);
    CFOLinkShape* link = new CFOLinkShape;
    link->AddRef();
    link->Create(FOPRect(100, 100, 200, 200));
    model->AddShape(link);
    link->Release();
    struct Case
    {
        DISPID id;
        long shape;
        bool made;
    } cases[] = {
        {kConvert, 0, false},           {kConvert, 12345678, false},   {kConvert, H(rect), true},
        {kConvert, H(link), true},      {kConvertToLink, H(rect), false}, {kConvertToLink, H(link), true},
        {kConvertToGroup, H(rect), false}, {kConvertToPortsShape, H(link), false},
        {kConvertToPortShape, H(rect), false}, {kConvertToEFormShape, H(rect), false},
    };
    for (const Case& c : cases) {
        Obj o = control.Get(c.id, {VLong(c.shape)});
        ASSERT_EQ(c.made, !o.IsNothing()) << c.id << " " << c.shape;
        if (!c.made)
            continue;
        EXPECT_EQ(c.shape, o.Long(kObjType)) << c.id;
        EXPECT_TRUE(o.Get(kParent).Is(control)) << c.id;
        EXPECT_TRUE(o.Get(kRoot).Is(control)) << c.id;
    }
    // The link object answers its own interface.
    Obj l = control.Get(kConvertToLink, {VLong(H(link))});
    IDispatch* typed = nullptr;
    EXPECT_EQ(S_OK, l.get()->QueryInterface(IID_IVxLinkShape, reinterpret_cast<void**>(&typed)));
    if (typed)
        typed->Release();
}

TEST_F(AutoObjectEntries, PagesFollowTheModelOfTheCanvas)
{
    AddRect(10, 10, 60, 60);
    Obj shapes = Page().Get(kShapes);
    EXPECT_EQ(1, shapes.Long(kCount));
    AddRect(100, 10, 160, 60);
    EXPECT_EQ(2, shapes.Long(L"Count"));
}

TEST_F(AutoObjectEntries, ObjectsKeepTheControlUntilTheyGo)
{
    Obj page = Page();
    Obj window = control.Get(kActiveWindow);
    control = Obj();
    box.Release();
    // The page still answers, its control alive behind it.
    EXPECT_FALSE(page.Get(kRoot).IsNothing());
    EXPECT_EQ(0, page.Get(kShapes).Long(kCount));
    page = Obj();
    // The window object outlives its control, forgetting it.
    EXPECT_TRUE(window.Get(kRoot).IsNothing());
    EXPECT_TRUE(window.Get(kParent).IsNothing());
}

TEST(AutoObjectEntriesEarly, APageReadBeforeTheWindowKeepsAnsweringEmpty)
{
    ASSERT_TRUE(AfxOleInit());
    ctltest::StartLibrary();
    ctltest::Container box;
    box.unk = ctltest::CreateControl(&box.ctrl);
    ASSERT_NE(box.unk, nullptr);
    Obj control(box.ctrl->GetIDispatch(TRUE));
    Obj early = control.Get(kActivePage);
    ASSERT_FALSE(early.IsNothing());
    EXPECT_EQ(0, early.Get(kShapes).Long(kCount));
    ASSERT_EQ(S_OK, box.Activate());
    CFODataModel* model = box.ctrl->GetActiveModel();
    ASSERT_NE(model, nullptr);
    CFORectShape* p = new CFORectShape;
    p->AddRef();
    p->Create(FOPRect(10, 10, 50, 50));
    model->AddShape(p);
    p->Release();
    // The holder was made without a canvas and is never given one.
    Obj late = control.Get(kActivePage);
    EXPECT_EQ(0, early.Get(kShapes).Long(kCount));
    EXPECT_EQ(0, late.Get(kShapes).Long(kCount));
    early = late = control = Obj();
    box.Release();
}

TEST(AutoObjectEntriesScript, ScriptsReachTheObjectModel)
{
    mapvextest::ScriptResult r = mapvextest::RunScript("AutoObjectEntries",
        "Set c = CreateObject(\"MAPVEX.MapvexCtrl.1\")\n"
        "WScript.Echo \"parent=\" & (c.Parent Is c) & \" root=\" & (c.Root Is c)\n"
        "WScript.Echo \"window=\" & (c.ActiveWindow Is c.ActiveWindow)\n"
        "WScript.Echo \"page=\" & (c.ActivePage Is c.ActivePage)\n"
        "Set p = c.ActivePage\n"
        "WScript.Echo \"count=\" & p.Shapes.Count & \" objtype=\" & p.ObjType\n"
        "WScript.Echo \"item=\" & (p.Shapes.Item(0) Is Nothing)\n"
        "WScript.Echo \"range=\" & (p.Selection.ShapeRange Is Nothing)\n"
        "WScript.Echo \"convert=\" & (c.Convert(0) Is Nothing) & \" \" & (c.ConvertToLink(77) Is Nothing)\n"
        "WScript.Echo \"shapesroot=\" & (p.Shapes.Root Is c)\n"
        "On Error Resume Next\n"
        "Set c.ActivePage = Nothing\n"
        "WScript.Echo \"set=\" & (Err.Number <> 0)\n");
    ASSERT_EQ(0, r.exitCode) << r.text;
    const std::vector<std::string> want = {"parent=True root=True", "window=True", "page=False",
                                           "count=0 objtype=0",     "item=True",   "range=True",
                                           "convert=True True",     "shapesroot=True", "set=True"};
    EXPECT_EQ(want, r.lines);
}

} // namespace
