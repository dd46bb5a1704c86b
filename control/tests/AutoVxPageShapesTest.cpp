// The page object's shapes: lookups and hit tests give new shape objects,
// creation by type, from coordinates and from arrays, links between ports,
// shapes passed by handle, and shapes that are gone.
#include "AutoObjectSupport.h"
#include "MapvexScriptHarness.h"

#include "control/MapvexIds.h"

#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

using namespace autoobj;

namespace {

enum : DISPID { kRoot = 1981, kParent = 1982, kObjType = 1983 };

std::string Narrow(const wchar_t* psz)
{
    std::string out;
    for (const wchar_t* p = psz; p && *p; ++p)
        out += char(*p);
    return out;
}

// A method call with the arguments of a vector, which it clears.
HRESULT PageCall(const Obj& o, const wchar_t* pszName, std::vector<VARIANT>& args, VARIANT* pResult)
{
    std::vector<VARIANT> rev(args.rbegin(), args.rend());
    DISPPARAMS params = {rev.empty() ? nullptr : rev.data(), nullptr, UINT(rev.size()), 0};
    VariantInit(pResult);
    const HRESULT hr = o.get()->Invoke(o.IdOf(pszName), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                       pResult, nullptr, nullptr);
    for (VARIANT& v : args)
        VariantClear(&v);
    return hr;
}

// Two arrays of numbers as VARIANTs of element type vt (I4 or R8); X()
// and Y() give copies for a call, which clears them.
struct PageArrays
{
    VARIANT x, y;
    VARIANT X() const { return Copy(x); }
    VARIANT Y() const { return Copy(y); }
    static VARIANT Copy(const VARIANT& v)
    {
        VARIANT c;
        VariantInit(&c);
        VariantCopy(&c, const_cast<VARIANT*>(&v));
        return c;
    }
    PageArrays(std::initializer_list<double> xs, std::initializer_list<double> ys, VARTYPE vt = VT_I4)
    {
        x = Make(xs, vt);
        y = Make(ys, vt);
    }
    ~PageArrays()
    {
        VariantClear(&x);
        VariantClear(&y);
    }
    static VARIANT Make(std::initializer_list<double> values, VARTYPE vt)
    {
        SAFEARRAYBOUND bound = {ULONG(values.size()), 0};
        SAFEARRAY* a = SafeArrayCreate(vt, 1, &bound);
        LONG i = 0;
        for (double d : values) {
            if (vt == VT_I4) {
                LONG n = LONG(d);
                SafeArrayPutElement(a, &i, &n);
            } else {
                SafeArrayPutElement(a, &i, &d);
            }
            ++i;
        }
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = VT_ARRAY | vt;
        V_ARRAY(&v) = a;
        return v;
    }
};

class AutoVxPageShapes : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        page = Page();
        ASSERT_FALSE(page.IsNothing());
    }
    CFODrawShape* NamedRect(long l, long t, long r, long b, const char* pszName)
    {
        CFODrawShape* p = AddRect(l, t, r, b);
        p->SetObjectName(pszName);
        p->SetObjectCaption(CString(pszName) + " caption");
        return p;
    }
    CFOPortShape* PortOn(CFODrawShape* p)
    {
        return dynamic_cast<CFODrawPortsShape*>(p)->CreateDefaultPort(0.5, 0.5);
    }
    bool InModel(CFODrawShape* p) const { return model->FindShape(p) != 0; }

    Obj page;
};

TEST_F(AutoVxPageShapes, LookupsWrapTheModelsShapeInANewObjectOfThePage)
{
    CFODrawShape* a = NamedRect(10, 10, 60, 60, "alpha");
    CFODrawShape* b = NamedRect(100, 10, 160, 60, "beta");
    b->SetKeyId1("k1");
    b->SetKeyId2("k2");
    b->SetKeyId3("k3");
    struct Case
    {
        const wchar_t* member;
        VARIANT arg;
        CFODrawShape* want;
    } cases[] = {
        {L"FindShapeByName", VarStr("beta"), b},
        {L"FindShapeByName", VarStr("gamma"), nullptr},
        {L"FindShapeByCaption", VarStr("alpha caption"), a},
        {L"FindShapeByID", VLong(b->GetShapeID()), b},
        {L"GetShapeAt", VLong(0), a},
        {L"GetShapeAt", VLong(1), b},
        {L"GetShapeAt", VLong(2), nullptr},
        {L"GetShapeAt", VLong(-1), nullptr},
        {L"FindCompWithName", VarStr("alpha"), a},
        {L"FindCompWithCaption", VarStr("beta caption"), b},
        {L"FindShapeWithNameInAllDepth", VarStr("beta"), b},
        {L"FindShapeWithKey1", VarStr("k1"), b},
        {L"FindShapeWithKey1InAllDepth", VarStr("k1"), b},
        {L"FindShapeWithKey2", VarStr("k2"), b},
        {L"FindShapeWithKey2InAllDepth", VarStr("k2"), b},
        {L"FindShapeWithKey3", VarStr("k3"), b},
        {L"FindShapeWithKey3InAllDepth", VarStr("nope"), nullptr},
    };
    for (Case& c : cases) {
        Obj found = page.Get(c.member, {c.arg});
        ASSERT_EQ(c.want == nullptr, found.IsNothing()) << found.IsNothing();
        if (c.want) {
            EXPECT_EQ(H(c.want), found.Long(kObjType));
            EXPECT_TRUE(found.Get(kParent).Is(page));
            EXPECT_TRUE(found.Get(kRoot).Is(control));
        }
    }
    EXPECT_EQ(2, page.Long(L"GetCompsCount"));
    EXPECT_EQ(0, page.Long(L"IsEmpty"));
    EXPECT_EQ(-1, page.Long(L"FindShape", {VLong(H(a))}));
    EXPECT_EQ(long(model->GetAllObjBoundRect().right), page.Long(L"GetAllObjBoundRectEndX"));
    EXPECT_EQ(long(model->GetAllVisibleObjBoundRect().left), page.Long(L"GetAllVisibleObjBoundRectStartX"));
    EXPECT_EQ(long(model->GetAllShapesCountInDepth()), page.Long(L"GetAllShapesCountInDepth"));
}

TEST_F(AutoVxPageShapes, HitTestsGiveANewObjectEachTimeAndNothingOnEmptySpace)
{
    CFODrawShape* a = AddRect(10, 10, 60, 60);
    EXPECT_TRUE(page.Get(L"GetShapeOnPoint", {VLong(500), VLong(500)}).IsNothing());
    Obj x = page.Get(L"GetShapeOnPoint", {VLong(30), VLong(30)});
    Obj y = page.Get(L"GetShapeOnPoint", {VLong(30), VLong(30)});
    ASSERT_FALSE(x.IsNothing());
    ASSERT_FALSE(y.IsNothing());
    EXPECT_FALSE(x.Is(y));
    EXPECT_EQ(H(a), x.Long(kObjType));
    EXPECT_EQ(x.Long(kObjType), y.Long(kObjType));
    EXPECT_TRUE(x.Get(kParent).Is(page));
}

TEST_F(AutoVxPageShapes, CreationByTypeAndFromCoordinates)
{
    Obj rect = page.Get(L"AddShapeByType", {VShort(30), VLong(10), VLong(10), VLong(110), VLong(60), VarStr("")});
    ASSERT_FALSE(rect.IsNothing());
    CFODrawShape* p = FOPHandleTable::Find<CFODrawShape>(rect.Long(kObjType));
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(InModel(p));
    EXPECT_EQ(30u, p->GetType());
    EXPECT_EQ(-1, page.Long(L"CanUndo"));
    // A negative type makes nothing.
    EXPECT_TRUE(page.Get(L"AddShapeByType", {VShort(-5), VLong(0), VLong(0), VLong(50), VLong(50), VarStr("")})
                    .IsNothing());
    EXPECT_EQ(1, model->GetCompsCount());

    struct Case
    {
        const wchar_t* member;
        std::vector<VARIANT> args;
    } cases[] = {
        {L"AddDimLineShape", {VShort(41), VLong(0), VLong(200), VLong(100), VLong(200), VLong(20), VarBool(true)}},
        {L"AddArcLineShape", {VShort(0), VLong(0), VLong(300), VLong(100), VLong(300), VLong(20), VarBool(false)}},
        {L"AddCalloutShape",
         {VShort(86), VLong(10), VLong(400), VLong(90), VLong(450), VLong(60), VLong(40), VarBool(false)}},
        {L"AddArcLine2Shape",
         {VShort(0), VLong(200), VLong(200), VLong(300), VLong(300), VLong(300), VLong(250), VLong(250), VLong(200)}},
        {L"AddTabelShape",
         {VShort(0), VLong(400), VLong(10), VLong(600), VLong(110), VLong(3), VLong(4), VarBool(true),
          VarBool(false), VarBool(true)}},
        {L"AddNewTabelShape", {VShort(0), VLong(400), VLong(200), VLong(600), VLong(300), VLong(2), VLong(2)}},
        {L"AddNewGridShape", {VShort(0), VLong(400), VLong(400), VLong(600), VLong(500)}},
    };
    long n = model->GetCompsCount();
    for (Case& c : cases) {
        VARIANT r;
        VariantInit(&r);
        ASSERT_EQ(S_OK, PageCall(page, c.member, c.args, &r)) << Narrow(c.member);
        ASSERT_EQ(VT_DISPATCH, V_VT(&r)) << Narrow(c.member);
        Obj made(V_DISPATCH(&r));
        ASSERT_FALSE(made.IsNothing()) << Narrow(c.member);
        EXPECT_EQ(++n, model->GetCompsCount()) << Narrow(c.member);
        EXPECT_EQ(H(model->GetShapeAt(n - 1)), made.Long(kObjType)) << Narrow(c.member);
        EXPECT_TRUE(made.Get(kParent).Is(page));
    }
    // Tables of negative or very many cells are refused.
    for (long rows : {-1L, 100000L})
        EXPECT_TRUE(page.Get(L"AddTabelShape", {VShort(0), VLong(0), VLong(0), VLong(100), VLong(100), VLong(rows),
                                                VLong(1000), VarBool(false), VarBool(false), VarBool(false)})
                        .IsNothing())
            << rows;
    EXPECT_TRUE(
        page.Get(L"AddNewTabelShape", {VShort(0), VLong(0), VLong(0), VLong(100), VLong(100), VLong(-3), VLong(2)})
            .IsNothing());
    EXPECT_EQ(n, model->GetCompsCount());
    // A port placed on no shape is answered as Nothing (here a free point).
    EXPECT_TRUE(page.Get(L"AddPortShape", {VShort(364), VLong(700), VLong(700)}).IsNothing());
    EXPECT_EQ(n + 1, model->GetCompsCount());
}

TEST_F(AutoVxPageShapes, CompositesComeBackAsGroupObjects)
{
    Obj group =
        page.Get(L"AddCompositeShapeByType", {VShort(88), VLong(10), VLong(10), VLong(200), VLong(100), VarStr("")});
    ASSERT_FALSE(group.IsNothing());
    auto* comp = FOPHandleTable::Find<CFOCompositeShape>(group.Long(kObjType));
    ASSERT_NE(nullptr, comp);
    EXPECT_EQ(1, comp->GetPortCount());
    EXPECT_TRUE(InModel(comp));
    EXPECT_TRUE(group.Get(kParent).Is(page));
    // A composite file that cannot be read gives an empty group, without undo.
    page.Invoke(L"ResetHistory", {});
    Obj empty = page.Get(L"AddCompositeShapeWithoutUndo",
                         {VarStr("no_such_composite.sid"), VLong(0), VLong(0), VLong(50), VLong(50), VarBool(false)});
    ASSERT_FALSE(empty.IsNothing());
    EXPECT_EQ(0, FOPHandleTable::Find<CFOCompositeShape>(empty.Long(kObjType))->GetCompCount());
    EXPECT_EQ(0, page.Long(L"CanUndo"));
    EXPECT_EQ(2, model->GetCompsCount());
}

TEST_F(AutoVxPageShapes, ArraysMakeShapesAndBadArraysMakeNothing)
{
    struct Open
    {
        const wchar_t* member;
        short nType;
    } open[] = {{L"AddPolylineShape", 83}, {L"AddFreeLineShape", 83}, {L"AddBezierShape", 28}};
    const wchar_t* closed[] = {L"AddPolygonShape", L"AddCloseBezierShape"};
    long n = 0;
    for (const Open& o : open) {
        PageArrays a({10, 100, 200, 300}, {10, 80, 20, 90});
        Obj made = page.Get(o.member, {VShort(o.nType), a.X(), a.Y(), VarBool(true)});
        ASSERT_FALSE(made.IsNothing()) << Narrow(o.member);
        EXPECT_EQ(++n, model->GetCompsCount());
        EXPECT_EQ(H(model->GetShapeAt(n - 1)), made.Long(kObjType));
    }
    for (const wchar_t* member : closed) {
        PageArrays a({10, 100, 50}, {10, 10, 90});
        Obj made = page.Get(member, {VShort(0), a.X(), a.Y()});
        ASSERT_FALSE(made.IsNothing()) << Narrow(member);
        EXPECT_EQ(++n, model->GetCompsCount());
    }
    struct Bad
    {
        PageArrays* arrays;
        const char* why;
    };
    PageArrays lengths({1, 2, 3}, {1, 2}), single({5}, {5}), same({7, 7}, {8, 8}), reals({1, 50}, {1, 50}, VT_R8);
    for (const Bad& b : {Bad{&lengths, "lengths"}, Bad{&single, "single"}, Bad{&same, "same points"},
                         Bad{&reals, "real numbers"}}) {
        EXPECT_TRUE(page.Get(L"AddPolylineShape", {VShort(83), b.arrays->X(), b.arrays->Y(), VarBool(false)}).IsNothing())
            << b.why;
        EXPECT_TRUE(page.Get(L"AddPolygonShape", {VShort(0), b.arrays->X(), b.arrays->Y()}).IsNothing()) << b.why;
    }
    VARIANT notArray = VLong(3);
    EXPECT_TRUE(page.Get(L"AddBezierShape", {VShort(0), notArray, notArray, VarBool(false)}).IsNothing());
    EXPECT_EQ(n, model->GetCompsCount());
}

TEST_F(AutoVxPageShapes, LinksJoinTwoPortsAndNeedBothOfThem)
{
    CFODrawShape* a = AddRect(10, 10, 60, 60);
    CFODrawShape* b = AddRect(200, 10, 260, 60);
    CFOPortShape* pa = PortOn(a);
    CFOPortShape* pb = PortOn(b);
    const long n = model->GetCompsCount();
    // A missing or wrong-kind port makes nothing.
    EXPECT_TRUE(page.Get(L"CreateLink", {VShort(91), VLong(0), VLong(H(pb))}).IsNothing());
    EXPECT_TRUE(page.Get(L"CreateLink", {VShort(91), VLong(H(pa)), VLong(H(b))}).IsNothing());
    EXPECT_TRUE(page.Get(L"AddLinkShape", {VShort(91), VLong(35), VLong(35), VLong(230), VLong(35), VLong(H(pa)),
                                           VLong(0), VShort(0)})
                    .IsNothing());
    EXPECT_EQ(n, model->GetCompsCount());
    // A handle of no live shape fails the call.
    VARIANT r;
    VariantInit(&r);
    EXPECT_EQ(E_INVALIDARG, page.Invoke(L"CreateLink", {VShort(91), VLong(H(pa)), VLong(0x7ffffff1)}, &r));
    EXPECT_EQ(E_INVALIDARG, page.Invoke(L"ToBeLinked", {VLong(0x7ffffff1), VLong(H(pb))}, &r));
    EXPECT_EQ(-1, page.Long(L"ToBeLinked", {VLong(H(pa)), VLong(H(pb))}));

    Obj link = page.Get(L"CreateLink", {VShort(91), VLong(H(pa)), VLong(H(pb))});
    ASSERT_FALSE(link.IsNothing());
    auto* l = FOPHandleTable::Find<CFOLinkShape>(link.Long(kObjType));
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(pa, l->GetFromPort());
    EXPECT_EQ(pb, l->GetToPort());
    EXPECT_TRUE(InModel(l));
    EXPECT_TRUE(link.Get(kParent).Is(page));
    // The link object is the link interface's.
    IDispatch* typed = nullptr;
    EXPECT_EQ(S_OK, link.get()->QueryInterface(IID_IVxLinkShape, reinterpret_cast<void**>(&typed)));
    if (typed)
        typed->Release();

    Obj second = page.Get(L"AddLinkShape", {VShort(91), VLong(35), VLong(35), VLong(230), VLong(35), VLong(H(pa)),
                                            VLong(H(pb)), VShort(1)});
    ASSERT_FALSE(second.IsNothing());
    EXPECT_EQ(n + 2, model->GetCompsCount());
    EXPECT_NE(second.Long(kObjType), link.Long(kObjType));

    // The nearest port to a point.
    Obj port = page.Get(L"PickNearestPort", {VLong(36), VLong(36), VLong(20)});
    ASSERT_FALSE(port.IsNothing());
    EXPECT_EQ(H(pa), port.Long(kObjType));
    EXPECT_TRUE(page.Get(L"PickNearestPort", {VLong(600), VLong(600), VLong(5)}).IsNothing());
}

TEST_F(AutoVxPageShapes, ShapesByHandleAreAddedOnceAndOnlyListedOnesReplaced)
{
    Obj made =
        page.Get(L"DoCreateShapeByType", {VShort(30), VLong(10), VLong(10), VLong(80), VLong(80), VarStr("")});
    ASSERT_FALSE(made.IsNothing());
    const long h = made.Long(kObjType);
    CFODrawShape* p = FOPHandleTable::Find<CFODrawShape>(h);
    ASSERT_NE(nullptr, p);
    EXPECT_FALSE(InModel(p));
    EXPECT_EQ(0, page.Long(L"FindShape", {VLong(h)}));
    ASSERT_EQ(S_OK, page.Invoke(L"AddShape", {VLong(h)}));
    ASSERT_EQ(S_OK, page.Invoke(L"AddShape", {VLong(h)}));
    ASSERT_EQ(S_OK, page.Invoke(L"InsertShape", {VLong(h)}));
    EXPECT_EQ(1, model->GetCompsCount());
    EXPECT_EQ(-1, page.Long(L"FindShape", {VLong(h)}));

    CFODrawShape* other = AddRect(200, 200, 260, 260);
    Obj fresh =
        page.Get(L"DoCreateShapeByType", {VShort(30), VLong(300), VLong(10), VLong(380), VLong(80), VarStr("")});
    const long hNew = fresh.Long(kObjType);
    // Replacing a shape by one already listed, or by itself, changes nothing.
    ASSERT_EQ(S_OK, page.Invoke(L"ReplaceShape", {VLong(h), VLong(H(other))}));
    ASSERT_EQ(S_OK, page.Invoke(L"ReplaceShape", {VLong(h), VLong(h)}));
    EXPECT_EQ(2, model->GetCompsCount());
    ASSERT_EQ(S_OK, page.Invoke(L"ReplaceShape", {VLong(h), VLong(hNew)}));
    EXPECT_EQ(2, model->GetCompsCount());
    EXPECT_EQ(0, page.Long(L"FindShape", {VLong(h)}));
    EXPECT_EQ(-1, page.Long(L"FindShape", {VLong(hNew)}));
    EXPECT_EQ(H(model->GetShapeAt(0)), hNew);

    ASSERT_EQ(S_OK, page.Invoke(L"RemoveShape", {VLong(H(other))}));
    EXPECT_EQ(1, model->GetCompsCount());
    // Handles of no live shape fail the call and change nothing.
    VARIANT r;
    VariantInit(&r);
    for (const wchar_t* member : {L"AddShape", L"InsertShape", L"RemoveShape", L"FindShape"})
        EXPECT_EQ(E_INVALIDARG, page.Invoke(member, {VLong(0x7ffffff3)}, &r)) << Narrow(member);
    for (const wchar_t* member : {L"AddShape", L"InsertShape", L"RemoveShape"})
        EXPECT_EQ(S_OK, page.Invoke(member, {VLong(0)}, &r)) << Narrow(member);
    EXPECT_EQ(1, model->GetCompsCount());
    // The created shapes' own references.
    FOPHandleTable::Find<CFODrawShape>(hNew)->Release();
    if (CFODrawShape* old = FOPHandleTable::Find<CFODrawShape>(h))
        old->Release();
}

TEST_F(AutoVxPageShapes, ShapeObjectsOfTheGoneShapeAnswerEmpty)
{
    CFODrawShape* a = NamedRect(10, 10, 60, 60, "gone");
    Obj byName = page.Get(L"FindShapeByName", {VarStr("gone")});
    ASSERT_FALSE(byName.IsNothing());
    const long h = H(a);
    ASSERT_EQ(S_OK, page.Invoke(L"RemoveShape", {VLong(h)}));
    ASSERT_EQ(nullptr, FOPHandleTable::Lookup(h));
    EXPECT_EQ(0, byName.Long(kObjType));
    EXPECT_EQ("", byName.Text(L"GetObjectCaption"));
    EXPECT_EQ(S_OK, byName.Invoke(L"Move", {VLong(5), VLong(5)}));
    EXPECT_TRUE(page.Get(L"FindShapeByName", {VarStr("gone")}).IsNothing());

    // Created through the page, undone, then dropped from the redo history.
    Obj made = page.Get(L"AddShapeByType", {VShort(30), VLong(10), VLong(10), VLong(110), VLong(60), VarStr("")});
    const long hMade = made.Long(kObjType);
    ASSERT_NE(0, hMade);
    ctrl->Undo();
    EXPECT_EQ(0, page.Long(L"GetCompsCount"));
    EXPECT_EQ(-1, page.Long(L"CanRedo"));
    page.Get(L"AddShapeByType", {VShort(30), VLong(200), VLong(10), VLong(300), VLong(60), VarStr("")});
    ASSERT_EQ(nullptr, FOPHandleTable::Lookup(hMade));
    EXPECT_EQ(0, made.Long(kObjType));
    EXPECT_EQ(0, made.Long(L"Width"));
    EXPECT_EQ(S_OK, made.Invoke(L"SetObjectCaption", {VarStr("x")}));
    VARIANT r;
    VariantInit(&r);
    EXPECT_EQ(E_INVALIDARG, page.Invoke(L"FindShape", {VLong(hMade)}, &r));
    EXPECT_EQ(1, page.Long(L"GetCompsCount"));
}

TEST(AutoVxPageScript, ScriptsReachThePageByName)
{
    mapvextest::ScriptResult r = mapvextest::RunScript(
        "AutoVxPageByName", "Set c = CreateObject(\"MAPVEX.MapvexCtrl.1\")\n"
                            "Set p = c.ActivePage\n"
                            "WScript.Echo \"type=\" & p.ObjType\n"
                            "WScript.Echo \"paper=\" & p.ShowPaper\n"
                            "WScript.Echo \"none=\" & (p.GetShapeAt(0) Is Nothing)\n"
                            "WScript.Echo \"count=\" & p.GetCompsCount()\n"
                            "WScript.Echo \"printer=\" & p.SetDefaultPrinter2(\"x\")\n"
                            "WScript.Echo \"root=\" & (p.Root Is c)\n");
    ASSERT_EQ(0, r.exitCode) << r.text;
    EXPECT_EQ((std::vector<std::string>{"type=0", "paper=True", "none=True", "count=0", "printer=False",
                                        "root=True"}),
              r.lines);
}

} // namespace
