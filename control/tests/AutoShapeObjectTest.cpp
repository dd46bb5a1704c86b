// The shape object: members reach the live shape, by id and by name;
// Width and Height; copies, kinds and conversions; item data; and a shape
// that was deleted or undone away, which every member answers empty.
#include "AutoObjectSupport.h"

#include "control/TVxComShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

#include <olectl.h>

using namespace autoobj;

namespace {

enum : DISPID {
    kParent = 1982, kObjType = 1983, kType = 2007, kWidth = 2601, kHeight = 2600, kLeft = 2700, kTop = 2701,
    kRight = 2702, kBottom = 2703, kID = 2704, kName = 2705, kPortCount = 2706, kConnections = 2707,
    kConnection = 2708, kPositionShape = 2709, kDuplicate = 2710, kConvert = 564, kConvertToLink = 2433,
    kConvertToPortsShape = 2434, kIsDesignMode = 2055, kSetDesignMode = 2056, kGetItemData = 2113,
    kSetItemData = 2114, kGetSpotCount = 2245, kGetPointCount = 2246, kGetPropDateValue = 2429, kAddPoints = 2277,
    kGetPointAtX = 2247, kGetPointAtY = 2248, kMove = 2002, kGetLineColor = 2063, kSetLineColor = 2064,
    kGetCaption = 2031, kSetCaption = 2032, kGetThirdAnchorPosY = 2223, kGetBoundRectLeft = 2022
};

class AutoShapeObject : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        rect = AddRect(50, 60, 150, 160);
        shape = control.Get(kConvert, {VLong(H(rect))});
        ASSERT_FALSE(shape.IsNothing());
    }
    FOPRect Snap() const { return rect->GetSnapRect(); }

    CFODrawShape* rect = nullptr;
    Obj shape;
};

TEST_F(AutoShapeObject, SidesAndSizesReadAndMoveTheSnapRectangle)
{
    EXPECT_EQ(H(rect), shape.Long(kObjType));
    struct Read
    {
        DISPID id;
        const wchar_t* name;
        long want;
    } reads[] = {{kLeft, L"Left", 50},   {kTop, L"Top", 60},       {kRight, L"Right", 150},
                 {kBottom, L"Bottom", 160}, {kWidth, L"Width", 100}, {kHeight, L"Height", 100}};
    for (const Read& r : reads) {
        EXPECT_EQ(r.want, shape.Long(r.id)) << r.id;
        EXPECT_EQ(r.want, shape.Long(r.name)) << r.id;
    }
    struct Write
    {
        DISPID id;
        long value;
        FOPRect want;
    } writes[] = {{kLeft, 10, FOPRect(10, 60, 150, 160)},   {kTop, 20, FOPRect(10, 20, 150, 160)},
                  {kRight, 300, FOPRect(10, 20, 300, 160)}, {kBottom, 90, FOPRect(10, 20, 300, 90)},
                  {kWidth, 40, FOPRect(10, 20, 50, 90)},    {kHeight, 55, FOPRect(10, 20, 50, 75)}};
    for (const Write& w : writes) {
        ASSERT_EQ(S_OK, shape.Put(w.id, VLong(w.value))) << w.id;
        EXPECT_EQ(w.want, Snap()) << w.id;
    }
    EXPECT_EQ(S_OK, shape.Put(L"Width", VLong(70)));
    EXPECT_EQ(70, shape.Long(L"Width"));
    EXPECT_EQ(70, Snap().right - Snap().left);
    // Read-only properties refuse a put.
    for (DISPID id : {kObjType, kID, kType, kPortCount, kConnections, kConnection})
        EXPECT_HRESULT_FAILED(shape.Put(id, VLong(1))) << id;
}

TEST_F(AutoShapeObject, MembersCallTheShapesOwnMembers)
{
    ASSERT_EQ(S_OK, shape.Invoke(kSetLineColor, {VLong(RGB(10, 20, 30))}));
    EXPECT_EQ(long(RGB(10, 20, 30)), long(rect->GetLineColor()));
    EXPECT_EQ(long(RGB(10, 20, 30)), shape.Long(kGetLineColor));
    ASSERT_EQ(S_OK, shape.Invoke(L"SetObjectCaption", {VarStr("Pump 1")}));
    EXPECT_EQ("Pump 1", shape.Text(kGetCaption));
    EXPECT_EQ(S_OK, shape.Put(kName, VarStr("P1")));
    EXPECT_EQ("P1", shape.Text(L"Name"));
    EXPECT_EQ(long(FO_COMP_RECTANGLE), shape.Long(kType));
    EXPECT_EQ(rect->GetShapeID(), shape.Long(kID));
    const long left = rect->GetBoundRect().left;
    ASSERT_EQ(S_OK, shape.Invoke(kMove, {VLong(5), VLong(0)}));
    EXPECT_EQ(left + 5, shape.Long(kGetBoundRectLeft));
    ASSERT_EQ(S_OK, shape.Invoke(kPositionShape, {VLong(0), VLong(0), VLong(40), VLong(30)}));
    EXPECT_EQ(FOPRect(0, 0, 40, 30), Snap());
    EXPECT_EQ(shape.Long(kGetSpotCount), shape.Long(kGetPointCount));
    EXPECT_EQ(rect->GetThirdAnchorPos().y, shape.Long(kGetThirdAnchorPosY));
    // Design mode is always on.
    EXPECT_EQ(S_OK, shape.Invoke(kSetDesignMode, {VarBool(false)}));
    EXPECT_EQ(1, -shape.Long(kIsDesignMode));
    // A property the shape lacks reads as no date.
    EXPECT_EQ(0.0, shape.Double(kGetPropDateValue, {VLong(987654)}));
}

TEST_F(AutoShapeObject, ItemDataKeepsTheNumberAndNeverTakesItForAnAddress)
{
    EXPECT_EQ(0, shape.Long(kGetItemData));
    for (long v : {0x7ffffff0L, -1L, 42L}) {
        ASSERT_EQ(S_OK, shape.Invoke(kSetItemData, {VLong(v)}));
        EXPECT_EQ(v, shape.Long(kGetItemData));
    }
}

TEST_F(AutoShapeObject, AddPointsAppendsTheArraysPoints)
{
    const long n = shape.Long(kGetPointCount);
    SAFEARRAYBOUND bound = {2, 0};
    SAFEARRAY* xs = SafeArrayCreate(VT_I4, 1, &bound);
    SAFEARRAY* ys = SafeArrayCreate(VT_I4, 1, &bound);
    LONG values[] = {0, 10};
    for (LONG i = 0; i < 2; ++i) {
        SafeArrayPutElement(xs, &i, &values[i]);
        SafeArrayPutElement(ys, &i, &values[i]);
    }
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    V_VT(&x) = V_VT(&y) = VT_ARRAY | VT_I4;
    V_ARRAY(&x) = xs;
    V_ARRAY(&y) = ys;
    ASSERT_EQ(S_OK, shape.Invoke(kAddPoints, {x, y, VLong(99)}));
    ASSERT_EQ(n + 2, shape.Long(kGetPointCount));
    EXPECT_EQ(0, shape.Long(kGetPointAtX, {VLong(n)}));
    EXPECT_EQ(0, shape.Long(kGetPointAtY, {VLong(n)}));
    EXPECT_EQ(10, shape.Long(kGetPointAtX, {VLong(n + 1)}));
    EXPECT_EQ(10, shape.Long(kGetPointAtY, {VLong(n + 1)}));
}

TEST_F(AutoShapeObject, DuplicateAddsACopyInPlaceWithAnObjectOfItsOwn)
{
    // The copy goes to the page's model: the shape object needs the canvas.
    Obj fromPage = Page().Get(2602).Get(1996, {VLong(0)});
    ASSERT_FALSE(fromPage.IsNothing());
    Obj copy = fromPage.Get(kDuplicate);
    ASSERT_FALSE(copy.IsNothing());
    ASSERT_EQ(2, model->GetCompsCount());
    EXPECT_NE(copy.Long(kObjType), fromPage.Long(kObjType));
    EXPECT_EQ(H(model->GetShapeAt(1)), copy.Long(kObjType));
    EXPECT_EQ(rect->GetSnapRect(), model->GetShapeAt(1)->GetSnapRect());
    EXPECT_TRUE(copy.Get(kParent).Is(fromPage));
}

TEST_F(AutoShapeObject, KindsDecideConversionsAndConnections)
{
    EXPECT_TRUE(shape.Get(kConvertToLink).IsNothing());
    // A rectangle has ports but no links.
    EXPECT_TRUE(shape.Get(kConnections).IsNothing());
    Obj ports = shape.Get(kConvertToPortsShape);
    ASSERT_FALSE(ports.IsNothing());
    EXPECT_TRUE(ports.Get(kParent).Is(control));
    EXPECT_EQ(H(rect), ports.Long(kObjType));
    // Connection wraps the shape whatever its kind.
    Obj link = shape.Get(kConnection);
    ASSERT_FALSE(link.IsNothing());
    EXPECT_TRUE(link.Get(kParent).Is(shape));
    CFOLinkShape* l = new CFOLinkShape;
    l->AddRef();
    l->Create(FOPRect(200, 200, 300, 300));
    model->AddShape(l);
    l->Release();
    Obj linkShape = control.Get(kConvert, {VLong(H(l))});
    Obj typed = linkShape.Get(L"ConvertToLink");
    ASSERT_FALSE(typed.IsNothing());
    EXPECT_TRUE(typed.Get(kParent).Is(control));
    EXPECT_EQ(1, -linkShape.Long(L"IsLinkShape"));
    EXPECT_EQ(0, linkShape.Long(L"IsPortShape"));
}

TEST_F(AutoShapeObject, ConnectionsAreARangeOfTheLinksAtThePorts)
{
    auto* ports = dynamic_cast<CFODrawPortsShape*>(rect);
    ASSERT_NE(ports, nullptr);
    CFOPortShape* port = ports->CreateDefaultPort(0.5, 0.5);
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(shape.Get(kConnections).IsNothing());
    EXPECT_EQ(long(ports->GetPortsCount()), shape.Long(kPortCount));
    CFOLinkShape* link = new CFOLinkShape;
    link->AddRef();
    link->Create(FOPRect(100, 110, 300, 300));
    link->SetFromPort(port);
    port->AddLinkShape(link);
    model->AddShape(link);
    link->Release();
    Obj range = shape.Get(L"Connections");
    ASSERT_FALSE(range.IsNothing());
    EXPECT_EQ(1, range.Long(1984));
    EXPECT_EQ(H(link), range.Get(1996, {VLong(0)}).Long(kObjType));
    EXPECT_TRUE(range.Get(kParent).Is(shape));
}

TEST_F(AutoShapeObject, ClassInformationAndTheOneConnectionPoint)
{
    IProvideClassInfo2* info = nullptr;
    ASSERT_EQ(S_OK, shape.get()->QueryInterface(IID_IProvideClassInfo2, reinterpret_cast<void**>(&info)));
    ITypeInfo* ti = nullptr;
    ASSERT_EQ(S_OK, info->GetClassInfo(&ti));
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(S_OK, ti->GetTypeAttr(&attr));
    EXPECT_EQ(TKIND_COCLASS, attr->typekind);
    ti->ReleaseTypeAttr(attr);
    ti->Release();
    GUID g = IID_IUnknown;
    EXPECT_EQ(E_INVALIDARG, info->GetGUID(12345, &g));
    EXPECT_TRUE(IsEqualGUID(g, GUID_NULL));
    info->Release();
    IConnectionPointContainer* cpc = nullptr;
    ASSERT_EQ(S_OK, shape.get()->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&cpc)));
    IConnectionPoint* cp = reinterpret_cast<IConnectionPoint*>(1);
    EXPECT_EQ(CONNECT_E_NOCONNECTION, cpc->FindConnectionPoint(IID_IDispatch, &cp));
    EXPECT_EQ(nullptr, cp);
    cpc->Release();
}

// Members that read answer empty, and changes reach nothing, once the
// shape is gone.
void ExpectAllEmpty(const Obj& o, const char* when)
{
    for (const wchar_t* name : {L"ObjType", L"ID", L"Left", L"Width", L"Height", L"Type", L"PortCount",
                                L"GetLineColor", L"GetPointCount", L"GetBoundRectRight", L"GetItemData",
                                L"GetPropIntValue"}) {
        VARIANT r;
        VariantInit(&r);
        HRESULT hr = name == std::wstring(L"GetPropIntValue") ? o.Invoke(name, {VLong(1)}, &r) : o.Invoke(name, {}, &r);
        EXPECT_EQ(S_OK, hr) << when;
        VARIANT l;
        VariantInit(&l);
        ASSERT_EQ(S_OK, VariantChangeType(&l, &r, 0, VT_I4)) << when;
        EXPECT_EQ(0, V_I4(&l)) << when;
        VariantClear(&r);
    }
    EXPECT_EQ("", o.Text(L"Name")) << when;
    EXPECT_EQ("", o.Text(L"GetObjectCaption")) << when;
    for (const wchar_t* name : {L"Duplicate", L"Connections", L"ConvertToPortsShape", L"ConvertToLink"})
        EXPECT_TRUE(o.Get(name).IsNothing()) << when;
    // Changes reach nothing.
    EXPECT_EQ(S_OK, o.Put(L"Left", VLong(5))) << when;
    EXPECT_EQ(S_OK, o.Invoke(L"SetObjectCaption", {VarStr("x")})) << when;
    EXPECT_EQ(S_OK, o.Invoke(L"SetItemData", {VLong(3)})) << when;
    EXPECT_EQ(S_OK, o.Invoke(L"Move", {VLong(5), VLong(5)})) << when;
}

TEST_F(AutoShapeObject, ADeletedShapeAnswersEmptyAndIsNeverReached)
{
    Obj viaShapes = Page().Get(2602).Get(1996, {VLong(0)});
    const long handle = H(rect);
    model->RemoveShape(rect);
    ASSERT_EQ(nullptr, FOPHandleTable::Lookup(handle));
    rect = nullptr;
    ExpectAllEmpty(shape, "deleted");
    ExpectAllEmpty(viaShapes, "deleted, from Shapes");
    EXPECT_TRUE(control.Get(kConvert, {VLong(handle)}).IsNothing());
}

TEST_F(AutoShapeObject, AShapeUndoneAwayAnswersEmptyOnceItIsFreed)
{
    const long handle = ctrl->AddRectShape(200, 200, 260, 260, "undo me");
    ASSERT_NE(0, handle);
    Obj made = control.Get(kConvert, {VLong(handle)});
    EXPECT_EQ("undo me", made.Text(L"GetObjectCaption"));
    ctrl->Undo();
    EXPECT_EQ(1, model->GetCompsCount());
    // Kept by the redo step, the shape is alive outside the model; a new
    // step drops the redo step and frees it.
    made.Invoke(L"SetObjectCaption", {VarStr("still alive")});
    ASSERT_NE(0, ctrl->AddRectShape(300, 300, 360, 360, "next"));
    if (FOPHandleTable::Lookup(handle) == nullptr)
        ExpectAllEmpty(made, "undone and freed");
    else
        ADD_FAILURE() << "the undone shape is still alive";
    ctrl->Undo();
    ctrl->Redo();
    ExpectAllEmpty(made, "after more undo");
}

} // namespace
