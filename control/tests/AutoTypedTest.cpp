// Creation by type id, composites from files, copies, insertion and
// removal, list fields, port positions and the script host's shape cache,
// on a bound method host and on a hosted control with its events.
#include "ControlHostSupport.h"
#include "MapvexEventSink.h"
#include "ScriptHostSupport.h"

#include "shapes/back/CFOBackShape.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/special/CFOPSubGraphShape.h"

#include <objsafe.h>

#include <string>
#include <vector>

namespace {

enum : DISPID {
    kAddByType = 94, kCreate = 465, kCompFile = 95, kCompId = 96, kClone = 449, kAddNoUndo = 5, kRemove = 387,
    kRemoveBack = 446, kRemoveNoUndo = 65, kAddPort = 298, kListField = 466, kToCache = 501, kCacheCount = 502,
    kCacheAt2 = 503, kCacheAt = 504, kCacheClear = 505, kMakeSub = 474, kUnSub = 475
};

VARIANT VBool(bool b)
{
    VARIANT r;
    V_VT(&r) = VT_BOOL;
    V_BOOL(&r) = b ? VARIANT_TRUE : VARIANT_FALSE;
    return r;
}

std::string Ltrb(const CRect& rc)
{
    return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom);
}

long Handle(const CObject* p)
{
    return FOPHandleTable::HandleOf(p);
}

// A composite shape file with one box of 81 x 40, written under the build
// folder.
CString WriteBoxComposite()
{
    const CString strPath = "typed_box81x40.sid";
    CFOCompositeShape* pComp = new CFOCompositeShape;
    pComp->AddRef();
    pComp->Create(FOPRect(0, 0, 81, 40), CString());
    CFORectShape* pBox = new CFORectShape;
    pBox->Create(FOPRect(0, 0, 81, 40));
    pComp->AddShape(pBox);
    EXPECT_TRUE(pComp->SaveToFile(strPath));
    pComp->Release();
    return strPath;
}

class AutoTyped : public ScriptHostFixture
{
protected:
    CFORectShape* AddRect(const FOPRect& rc, LPCTSTR pszKey = "")
    {
        CFORectShape* p = new CFORectShape;
        p->Create(rc);
        p->SetKeyId1(pszKey);
        model.AddShape(p);
        return p;
    }
    bool InModel(CFODrawShape* p) { return model.GetShapes()->FindIndex(p) >= 0; }
    long ByType(DISPID id, short nType, short l, short t, short r, short b)
    {
        VARIANT file = VText(L"");
        const long h = CallLong(disp, id, {VShort(nType), VShort(l), VShort(t), VShort(r), VShort(b), file});
        VariantClear(&file);
        return h;
    }
};

TEST_F(AutoTyped, ByTypeIdUndoableOrAppendedAndUnknownIdsMakeNothing)
{
    const long h = ByType(kAddByType, short(FO_COMP_RECTANGLE), 10, 20, 110, 80);
    CFODrawShape* p = FOPHandleTable::Find<CFODrawShape>(h);
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(InModel(p));
    EXPECT_EQ(FO_COMP_RECTANGLE, p->GetType());
    ASSERT_NE(nullptr, model.PeekUndo());
    model.Undo();
    EXPECT_EQ(0, model.GetCompsCount());
    // The entry gave back the reference the model handed it: once the
    // history forgets the step, nothing holds the shape.
    model.ResetHistory();
    EXPECT_EQ(nullptr, FOPHandleTable::Find<CFODrawShape>(h));

    while (model.PeekUndo())
        model.Undo();
    model.SetModifiedFlag(FALSE);
    const long c = ByType(kCreate, short(FO_COMP_RECTANGLE), 10, 20, 110, 80);
    CFODrawShape* q = FOPHandleTable::Find<CFODrawShape>(c);
    ASSERT_NE(nullptr, q);
    EXPECT_TRUE(InModel(q));
    EXPECT_EQ(nullptr, model.PeekUndo());
    EXPECT_TRUE(model.IsModified());

    const int nBefore = model.GetCompsCount();
    EXPECT_EQ(0, ByType(kAddByType, 30000, 0, 0, 50, 50));
    EXPECT_EQ(0, ByType(kCreate, 30000, 0, 0, 50, 50));
    EXPECT_EQ(nBefore, model.GetCompsCount());
}

// Given rectangle, where the 81 x 40 composite ends up.
struct PlaceCase
{
    short l, t, r, b;
    CRect rcPlaced;
};

TEST_F(AutoTyped, CompositesFromAFileArePlacedByTheRectangleOrCentredWhenItIsSmall)
{
    const CString strFile = WriteBoxComposite();
    const PlaceCase cases[] = {
        {100, 100, 100, 100, CRect(60, 80, 140, 120)}, // empty: loaded size, odd width loses one
        {0, 0, 300, 200, CRect(0, 0, 300, 200)},
        {0, 0, 11, 5, CRect(0, 0, 11, 5)},             // wider than 10: not small
        {300, 200, 0, 0, CRect(0, 0, 300, 200)},       // normalised
        {50, 50, 55, 60, CRect(10, 30, 90, 70)},       // small, centred on the first corner
    };
    for (const PlaceCase& pc : cases) {
        VARIANT file = VText(L"typed_box81x40.sid"), caption = VText(L"Box");
        const long h = CallLong(disp, kCompFile, {VShort(pc.l), VShort(pc.t), VShort(pc.r), VShort(pc.b), file,
                                                  caption});
        VariantClear(&file);
        VariantClear(&caption);
        CFODrawShape* p = FOPHandleTable::Find<CFODrawShape>(h);
        ASSERT_NE(nullptr, p) << pc.l << "," << pc.t;
        EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFOGroupShape)));
        EXPECT_EQ(1, static_cast<CFOCompositeShape*>(p)->GetCompCount());
        EXPECT_EQ(Ltrb(pc.rcPlaced), Ltrb(CRect(p->GetSnapRect()))) << pc.l << "," << pc.t << "," << pc.r << ","
                                                                 << pc.b;
        EXPECT_EQ(CString("Box"), p->GetObjectCaption());
        EXPECT_TRUE(InModel(p));
    }
    // Each insertion is one undo step.
    model.Undo();
    EXPECT_EQ(int(std::size(cases)) - 1, model.GetCompsCount());
    ::DeleteFileA(strFile);
}

TEST_F(AutoTyped, UnreadableCompositeSourcesGiveAnEmptyCompositeAllTheSame)
{
    VARIANT file = VText(L"no_such_composite.sid"), caption = VText(L"c");
    const long h = CallLong(disp, kCompFile, {VShort(0), VShort(0), VShort(300), VShort(200), file, caption});
    CFODrawShape* p = FOPHandleTable::Find<CFODrawShape>(h);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, static_cast<CFOCompositeShape*>(p)->GetCompCount());
    EXPECT_EQ(CRect(0, 0, 300, 200), CRect(p->GetSnapRect()));
    // A resource id past 32767 arrives as a negative two-byte number.
    const long r = CallLong(disp, kCompId, {VShort(0), VShort(0), VShort(300), VShort(200), VShort(-3), caption});
    EXPECT_NE(nullptr, FOPHandleTable::Find<CFODrawShape>(r));
    EXPECT_EQ(2, model.GetCompsCount());
    VariantClear(&file);
    VariantClear(&caption);
}

TEST_F(AutoTyped, ClonesBelongToNoModelUntilAddedOnce)
{
    CFORectShape* rect = AddRect(FOPRect(10, 10, 60, 40));
    const long c1 = CallLong(disp, kClone, {VLong(Handle(rect))});
    const long c2 = CallLong(disp, kClone, {VLong(Handle(rect))});
    ASSERT_NE(0, c1);
    EXPECT_NE(c1, c2);
    EXPECT_NE(Handle(rect), c1);
    CFODrawShape* copy = FOPHandleTable::Find<CFODrawShape>(c1);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(CRect(rect->GetSnapRect()), CRect(copy->GetSnapRect()));
    EXPECT_FALSE(InModel(copy));
    EXPECT_EQ(1, model.GetCompsCount());

    EXPECT_EQ(c1, CallLong(disp, kAddNoUndo, {VLong(c1)}));
    EXPECT_TRUE(InModel(copy));
    // A second addition does not list it twice.
    EXPECT_EQ(c1, CallLong(disp, kAddNoUndo, {VLong(c1)}));
    EXPECT_EQ(2, model.GetCompsCount());
    EXPECT_EQ(nullptr, model.PeekUndo());

    EXPECT_EQ(0, CallLong(disp, kClone, {VLong(0)}));
    EXPECT_EQ(0, CallLong(disp, kAddNoUndo, {VLong(0)}));
    FOPHandleTable::Find<CFODrawShape>(c2)->Release();
}

TEST_F(AutoTyped, RemovalWithAndWithoutUndoAndFromTheBackground)
{
    CFORectShape* a = AddRect(FOPRect(10, 10, 60, 40));
    CFORectShape* b = AddRect(FOPRect(100, 10, 160, 40));
    Call(disp, kRemove, {VLong(Handle(a))});
    EXPECT_FALSE(InModel(a));
    ASSERT_NE(nullptr, model.PeekUndo());
    model.Undo();
    EXPECT_TRUE(InModel(a));
    while (model.PeekUndo())
        model.Undo();

    b->AddRef();
    Call(disp, kRemoveNoUndo, {VLong(Handle(b))});
    EXPECT_FALSE(InModel(b));
    EXPECT_EQ(nullptr, model.PeekUndo());
    // Not in the model: nothing changes.
    Call(disp, kRemoveNoUndo, {VLong(Handle(b))});
    EXPECT_EQ(1, model.GetCompsCount());

    CFOBackShape* back = model.GetBackDrawComp();
    back->AddShape(b);
    const long nBack = back->GetCompCount();
    Call(disp, kRemoveBack, {VLong(Handle(a))});
    EXPECT_EQ(nBack, back->GetCompCount());
    Call(disp, kRemoveBack, {VLong(Handle(b))});
    EXPECT_EQ(nBack - 1, back->GetCompCount());
    b->Release();

    for (DISPID id : {kRemove, kRemoveBack, kRemoveNoUndo})
        Call(disp, id, {VLong(0)});
    EXPECT_TRUE(InModel(a));
}

TEST_F(AutoTyped, DeadHandlesFailTheCall)
{
    CFORectShape* gone = new CFORectShape;
    gone->AddRef();
    const long dead = Handle(gone);
    gone->Release();
    for (DISPID id : {kClone, kAddNoUndo, kRemove, kRemoveBack, kRemoveNoUndo}) {
        VARIANT r;
        EXPECT_EQ(E_INVALIDARG, InvokeId(disp, id, {VLong(dead)}, &r)) << id;
        VariantClear(&r);
    }
    EXPECT_EQ(0, model.GetCompsCount());
}

TEST_F(AutoTyped, ListFieldsOnlyForListShapesAndPortPositionsReachTheCanvas)
{
    CFOListCtrlShape* list = new CFOListCtrlShape;
    list->Create(FOPRect(10, 10, 150, 200));
    model.AddShape(list);
    CFORectShape* rect = AddRect(FOPRect(200, 10, 260, 40));
    VARIANT text = VText(L"Name");
    Call(disp, kListField, {VLong(Handle(list)), VShort(2), VBool(true), VBool(false), text});
    ASSERT_EQ(1, list->GetItemCount());
    EXPECT_NE(nullptr, list->FindItem(2));
    EXPECT_NE(nullptr, list->FindPortFromIndex(2, TRUE));
    EXPECT_EQ(nullptr, list->FindPortFromIndex(2, FALSE));
    Call(disp, kListField, {VLong(Handle(rect)), VShort(0), VBool(true), VBool(true), text});
    Call(disp, kListField, {VLong(0), VShort(0), VBool(true), VBool(true), text});
    EXPECT_EQ(1, list->GetItemCount());
    VariantClear(&text);

    view->CustomShapePorts.RemoveAll();
    Call(disp, kAddPort, {VDouble(0.25), VDouble(1.0)});
    Call(disp, kAddPort, {VDouble(0.5), VDouble(0.0)});
    ASSERT_EQ(2, view->CustomShapePorts.GetSize());
    EXPECT_EQ(0.25, view->CustomShapePorts[0].dPosX);
    EXPECT_EQ(0.0, view->CustomShapePorts[1].dPosY);
}

int SubGraphCount(CFODataModel& m)
{
    int n = 0;
    for (long i = 0; i < m.GetShapes()->GetCount(); i++)
        n += dynamic_cast<CFOPSubGraphShape*>(m.GetShapes()->GetAt(i)) ? 1 : 0;
    return n;
}

TEST_F(AutoTyped, SubGraphsOfTheSelectionAreMadeAndDissolved)
{
    CFORectShape* a = AddRect(FOPRect(10, 10, 60, 40));
    CFORectShape* b = AddRect(FOPRect(100, 10, 160, 40));
    // Nothing selected: nothing made.
    Call(disp, kMakeSub);
    EXPECT_EQ(0, SubGraphCount(model));
    view->AddToSelection(a);
    view->AddToSelection(b);
    Call(disp, kMakeSub);
    ASSERT_EQ(1, SubGraphCount(model));
    view->GetSelectShapes()->RemoveAll();
    for (long i = 0; i < model.GetShapes()->GetCount(); i++)
        if (auto* sub = dynamic_cast<CFOPSubGraphShape*>(model.GetShapes()->GetAt(i)))
            view->AddToSelection(sub);
    Call(disp, kUnSub);
    EXPECT_EQ(0, SubGraphCount(model));
}

TEST_F(AutoTyped, TheCacheHoldsReferencesAndFindsKeysLoosely)
{
    CFORectShape* a = AddRect(FOPRect(10, 10, 60, 40), "Pump1");
    AddRect(FOPRect(100, 10, 160, 40), "Valve");
    const DWORD nRefs = a->GetRefCount();
    VARIANT key = VText(L"Pump1"), other = VText(L"  pUMP1 "), none = VText(L"Tank");
    EXPECT_EQ(1, CallLong(disp, kToCache, {key}));
    EXPECT_EQ(1, CallLong(disp, kToCache, {key}));
    EXPECT_EQ(0, CallLong(disp, kToCache, {none}));
    EXPECT_EQ(2, CallLong(disp, kCacheCount));
    EXPECT_EQ(nRefs + 2, a->GetRefCount());

    EXPECT_EQ(Handle(a), CallLong(disp, kCacheAt, {VShort(1)}));
    EXPECT_EQ(0, CallLong(disp, kCacheAt, {VShort(-1)}));
    EXPECT_EQ(0, CallLong(disp, kCacheAt, {VShort(2)}));
    EXPECT_EQ(Handle(a), CallLong(disp, kCacheAt2, {other}));
    EXPECT_EQ(0, CallLong(disp, kCacheAt2, {none}));

    // Cached shapes outlive their removal from the model.
    const long h = Handle(a);
    model.RemoveShape(a);
    EXPECT_EQ(a, FOPHandleTable::Find<CFODrawShape>(h));
    EXPECT_EQ(2u, a->GetRefCount());
    a->AddRef();
    Call(disp, kCacheClear);
    EXPECT_EQ(0, CallLong(disp, kCacheCount));
    EXPECT_EQ(1u, a->GetRefCount());
    a->Release();
    EXPECT_EQ(nullptr, FOPHandleTable::Find<CFODrawShape>(h));
    VariantClear(&key);
    VariantClear(&other);
    VariantClear(&none);
}

TEST(AutoTypedUnbound, EntriesDoNothingAndAnswerEmpty)
{
    CFOMethodHost* host = new CFOMethodHost;
    IDispatch* disp = host->GetIDispatch(FALSE);
    VARIANT file = VText(L"");
    EXPECT_EQ(0, CallLong(disp, kAddByType, {VShort(short(FO_COMP_RECTANGLE)), VShort(0), VShort(0), VShort(50),
                                             VShort(50), file}));
    EXPECT_EQ(0, CallLong(disp, kCompId, {VShort(0), VShort(0), VShort(50), VShort(50), VShort(1), file}));
    EXPECT_EQ(0, CallLong(disp, kToCache, {file}));
    EXPECT_EQ(0, CallLong(disp, kCacheCount));
    Call(disp, kAddPort, {VDouble(0.5), VDouble(0.5)});
    Call(disp, kCacheClear);
    VariantClear(&file);
    host->ExternalRelease();
}

enum : DISPID { kCtlAddByType = 11, kCtlCreate = 387, kCtlCompFile = 12, kCtlRemove = 306, kCtlImageNode = 395 };

class AutoTypedControl : public ::testing::Test
{
protected:
    ctltest::Container box;
    CMapvexView* view = nullptr;
    CFODataModel* model = nullptr;
    IDispatch* disp = nullptr;
    MapvexEventSink sink;
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
        ASSERT_EQ(S_OK, box.Activate());
        view = box.ctrl->GetActiveView();
        ASSERT_NE(nullptr, view);
        model = view->GetCurrentModel();
        ASSERT_NE(nullptr, model);
        disp = box.ctrl->GetIDispatch(FALSE);
        ASSERT_TRUE(sink.Connect(box.ctrl));
    }
    void TearDown() override { sink.Disconnect(); }
    long ByType(DISPID id, short nType)
    {
        VARIANT file = VText(L"");
        const long h = CallLong(disp, id, {VShort(nType), VShort(10), VShort(10), VShort(90), VShort(60), file});
        VariantClear(&file);
        return h;
    }
};

TEST_F(AutoTypedControl, CreationAnnouncesTheShapeInTheModel)
{
    const long h = ByType(kCtlAddByType, short(FO_COMP_RECTANGLE));
    ASSERT_NE(0, h);
    const std::vector<std::string> calls = sink.CallsOf(3);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("3(i4:" + std::to_string(h) + ")", calls.back());

    sink.m_calls.clear();
    EXPECT_EQ(0, ByType(kCtlAddByType, 30000));
    EXPECT_EQ(0, ByType(kCtlCreate, 30000));
    EXPECT_TRUE(sink.CallsOf(3).empty());

    const long c = ByType(kCtlCreate, short(FO_COMP_RECTANGLE));
    CFODrawShape* p = FOPHandleTable::Find<CFODrawShape>(c);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(static_cast<CFOPCanvasCore*>(view), p->GetParentWnd());
    EXPECT_EQ("3(i4:" + std::to_string(c) + ")", sink.CallsOf(3).back());

    // The control makes a plain composite, announced too.
    VARIANT file = VText(L"no_such_composite.sid"), caption = VText(L"c");
    const long k = CallLong(disp, kCtlCompFile, {VShort(0), VShort(0), VShort(300), VShort(200), file, caption});
    VariantClear(&file);
    VariantClear(&caption);
    CFODrawShape* comp = FOPHandleTable::Find<CFODrawShape>(k);
    ASSERT_NE(nullptr, comp);
    EXPECT_EQ(RUNTIME_CLASS(CFOCompositeShape), comp->GetRuntimeClass());
    EXPECT_EQ("3(i4:" + std::to_string(k) + ")", sink.CallsOf(3).back());

    VARIANT pic;
    V_VT(&pic) = VT_DISPATCH;
    V_DISPATCH(&pic) = nullptr;
    EXPECT_EQ(0, CallLong(disp, kCtlImageNode, {VShort(1), VShort(2), pic}));
}

TEST_F(AutoTypedControl, RemovalAsksTheContainerAndReportsAfterwards)
{
    CFORectShape* rect = new CFORectShape;
    rect->Create(FOPRect(20, 20, 100, 60));
    model->AddShape(rect);
    const long h = Handle(rect);
    sink.m_answers[115] = 0;
    Call(disp, kCtlRemove, {VLong(h)});
    EXPECT_EQ(rect, FOPHandleTable::Find<CFODrawShape>(h));
    EXPECT_GE(model->GetShapes()->FindIndex(rect), 0);
    EXPECT_EQ(std::vector<std::string>{"115(i4:" + std::to_string(h) + ",pi4:1)"}, sink.CallsOf(115));
    EXPECT_EQ(std::vector<std::string>{"107()"}, sink.CallsOf(107));

    sink.m_answers.erase(115);
    Call(disp, kCtlRemove, {VLong(h)});
    EXPECT_LT(model->GetShapes()->FindIndex(rect), 0);
    EXPECT_EQ(2u, sink.CallsOf(107).size());
}

// A container that asks for safety against untrusted callers gets no
// composite files and no creation from a named file; creation by type id
// alone goes on.
TEST_F(AutoTypedControl, UntrustedCallersNameNoFiles)
{
    IObjectSafety* safety = ctltest::Query<IObjectSafety>(box.unk, IID_IObjectSafety);
    ASSERT_NE(nullptr, safety);
    ASSERT_EQ(S_OK, safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                                      INTERFACESAFE_FOR_UNTRUSTED_CALLER));
    const int nBefore = model->GetCompsCount();
    VARIANT file = VText(L"typed_any.sid"), caption = VText(L"c"), none = VText(L"");
    VARIANT r;
    EXPECT_EQ(E_ACCESSDENIED, InvokeId(disp, kCtlCompFile, {VShort(0), VShort(0), VShort(300), VShort(200), file,
                                                            caption}, &r));
    EXPECT_EQ(E_ACCESSDENIED, InvokeId(disp, kCtlCreate, {VShort(short(FO_COMP_RECTANGLE)), VShort(0), VShort(0),
                                                          VShort(50), VShort(50), file}, &r));
    EXPECT_EQ(nBefore, model->GetCompsCount());
    EXPECT_NE(0, CallLong(disp, kCtlAddByType, {VShort(short(FO_COMP_RECTANGLE)), VShort(0), VShort(0), VShort(50),
                                                VShort(50), none}));
    EXPECT_EQ(nBefore + 1, model->GetCompsCount());
    safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER, 0);
    safety->Release();
    VariantClear(&file);
    VariantClear(&caption);
    VariantClear(&none);
}

} // namespace
