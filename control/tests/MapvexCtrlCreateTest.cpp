// Shape creation and the object entries through the control in a real
// in-place container: the control announces each new shape before the
// model holds it, its arrows take the style 3, and the object entries
// reach its view, canvas and model.
#include <gtest/gtest.h>

#include "ControlHostSupport.h"
#include "DispatchTestSupport.h"
#include "MapvexEventSink.h"

#include "control/CMapvexDataModel.h"
#include "model/CFODataModel.h"
#include "model/FOModelPropIds.h"
#include "shapes/area/FOAreaRectKinds.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/lines/FOLineKinds.h"

#include <string>
#include <vector>

using ctltest::Container;

namespace {

// Records, for each DoInitCreateShape, whether the model held the shape
// when the event came.
class CreateSink : public MapvexEventSink
{
public:
    CFODataModel* pModel = nullptr;
    std::vector<bool> inModelAtEvent;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD w, DISPPARAMS* p, VARIANT* r,
                                     EXCEPINFO* e, UINT* a) override
    {
        if (id == 3 && p->cArgs == 1 && V_VT(&p->rgvarg[0]) == VT_I4) {
            CFODrawShape* pShape = FOPHandleTable::Find<CFODrawShape>(V_I4(&p->rgvarg[0]));
            inModelAtEvent.push_back(pShape && pModel && pModel->GetShapes()->FindIndex(pShape) >= 0);
        }
        return MapvexEventSink::Invoke(id, riid, lcid, w, p, r, e, a);
    }
};

int IntProp(CFODrawShape* pShape, int nPropId)
{
    FO_VALUE value;
    value.m_nValue = -1;
    pShape->GetPropValue(value, nPropId);
    return value.m_nValue;
}

class MapvexCtrlCreate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
        ASSERT_EQ(S_OK, box.Activate());
        ctrl = box.ctrl;
        ASSERT_NE(ctrl, nullptr);
        model = ctrl->GetActiveModel();
        ASSERT_NE(model, nullptr);
        sink.pModel = model;
        ASSERT_TRUE(sink.Connect(ctrl));
    }
    void TearDown() override { sink.Disconnect(); }
    DispCaller Disp() const { return DispCaller(ctrl->GetIDispatch(FALSE)); }

    Container box;
    CMapvexCtrl* ctrl = nullptr;
    CFODataModel* model = nullptr;
    CreateSink sink;
};

} // namespace

TEST_F(MapvexCtrlCreate, ARectangleIsAnnouncedThenInsertedAsOneUndoStep)
{
    const int nBefore = model->GetCompsCount();
    const long hShape = Disp().Long(3, {VShort(100), VShort(100), VShort(300), VShort(200), VarStr("A")});
    CFORectShape* pRect = FOPHandleTable::Find<CFORectShape>(hShape);
    ASSERT_NE(pRect, nullptr);
    EXPECT_EQ(pRect->GetObjectCaption(), CString("A"));
    EXPECT_FALSE(pRect->GetObjectName().IsEmpty());
    EXPECT_EQ(model->GetCompsCount(), nBefore + 1);
    EXPECT_EQ(sink.CallsOf(3), std::vector<std::string>{"3(i4:" + std::to_string(hShape) + ")"});
    EXPECT_EQ(sink.inModelAtEvent, std::vector<bool>{false});
    // The control's data model reports the executed insertion.
    if (dynamic_cast<CMapvexDataModel*>(model)) {
        EXPECT_FALSE(sink.CallsOf(112).empty());
    }
    ASSERT_TRUE(model->CanUndo());
    model->Undo();
    EXPECT_EQ(model->GetCompsCount(), nBefore);
}

TEST_F(MapvexCtrlCreate, TheControlMakesTheOlderRoundedRectangle)
{
    const long hShape = Disp().Long(6, {VShort(0), VShort(0), VShort(80), VShort(40), VarStr("R")});
    CFODrawShape* pShape = FOPHandleTable::Find<CFODrawShape>(hShape);
    ASSERT_NE(pShape, nullptr);
    EXPECT_EQ(pShape->GetRuntimeClass(), RUNTIME_CLASS(CFORoundRectShape));
}

TEST_F(MapvexCtrlCreate, ControlArrowsTakeStyleThree)
{
    struct Case
    {
        DISPID id;
        bool bArrow;
        int nEnd, nStart;
    };
    const Case cases[] = {{14, true, 3, -2}, {14, false, -2, -2}, {15, true, 3, 3}, {233, true, 3, -2}};
    for (const Case& c : cases) {
        std::vector<VARIANT> args = {VLong(10), VLong(10), VLong(200), VLong(90)};
        if (c.id == 15)
            args.push_back(VLong(20));
        args.push_back(VarBool(c.bArrow));
        std::reverse(args.begin(), args.end());
        DISPPARAMS params = {args.data(), nullptr, UINT(args.size()), 0};
        VARIANT r;
        VariantInit(&r);
        IDispatch* pDisp = ctrl->GetIDispatch(FALSE);
        ASSERT_EQ(pDisp->Invoke(c.id, IID_NULL, 0, DISPATCH_METHOD, &params, &r, nullptr, nullptr), S_OK);
        CFODrawShape* pShape = FOPHandleTable::Find<CFODrawShape>(V_I4(&r));
        ASSERT_NE(pShape, nullptr) << c.id;
        // -2: any style but 3.
        if (c.nEnd == -2)
            EXPECT_NE(IntProp(pShape, P_ID_ENDARROW), 3) << c.id;
        else
            EXPECT_EQ(IntProp(pShape, P_ID_ENDARROW), c.nEnd) << c.id;
        if (c.nStart == -2)
            EXPECT_NE(IntProp(pShape, P_ID_STARTARROW), 3) << c.id;
        else
            EXPECT_EQ(IntProp(pShape, P_ID_STARTARROW), c.nStart) << c.id;
        EXPECT_TRUE(model->IsModified());
    }
    EXPECT_EQ(sink.CallsOf(3).size(), 4u);
}

TEST_F(MapvexCtrlCreate, TheInertEntriesMakeNothingAndFireNothing)
{
    const int nBefore = model->GetCompsCount();
    EXPECT_EQ(Disp().Long(410, {VLong(0), VLong(0), VLong(50), VLong(50), VarStr("E")}), 0);
    EXPECT_EQ(Disp().Long(506, {VLong(0), VLong(0), VLong(50), VLong(50), VarStr("B")}), 0);
    EXPECT_EQ(model->GetCompsCount(), nBefore);
    EXPECT_TRUE(sink.CallsOf(3).empty());
}

TEST_F(MapvexCtrlCreate, ObjectEntriesReachTheWindowTheCanvasAndTheModel)
{
    EXPECT_EQ(Disp().Long(20102, {}), HandleToLong(ctrl->GetSafeHwnd()));
    EXPECT_NE(Disp().Long(20102, {}), 0);
    EXPECT_EQ(Disp().Long(530, {}), model->GetCanvasSize().cx);
    EXPECT_EQ(Disp().Long(531, {}), model->GetCanvasSize().cy);
    const CSize before = model->GetCanvasSize();
    EXPECT_EQ(Disp().Call(559, {VLong(before.cx + 500), VLong(before.cy + 300)}), S_OK);
    EXPECT_NE(model->GetCanvasSize(), before);
    EXPECT_EQ(Disp().Long(530, {}), model->GetCanvasSize().cx);
    double dExpected = 3.0;
    model->ConvertToMapLog(FUNIT_CM, dExpected, TRUE);
    IDispatch* pDisp = ctrl->GetIDispatch(FALSE);
    const double dConverted = CallDouble(pDisp, 557, {VDouble(3.0), VShort(FUNIT_CM), VarBool(true)});
    EXPECT_DOUBLE_EQ(dConverted, dExpected);

    // The canvas invalidates all of itself.
    HWND hView = ctrl->GetActiveView()->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hView));
    ::UpdateWindow(hView);
    ::ValidateRect(hView, nullptr);
    EXPECT_FALSE(::GetUpdateRect(hView, nullptr, FALSE));
    EXPECT_EQ(Disp().Call(504, {}), S_OK);
    RECT rc = {};
    EXPECT_TRUE(::GetUpdateRect(hView, &rc, FALSE));
}
