// Events of the control as a container hosts it: the hosted document's
// model is the control's model, bound to the control by the view's initial
// update, so a change made through the dispatch interface reaches a
// connected sink from the model as well as from the entry; sizing the
// control and its view reaches it too.
#include <gtest/gtest.h>

#include "control/CMapvexDataModel.h"
#include "control/tests/ControlHostSupport.h"
#include "control/tests/DispatchTestSupport.h"
#include "control/tests/MapvexEventSink.h"
#include "framework/AfxOle.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

#include <string>
#include <vector>

namespace {

// Confirms the table tool's "Insert" dialog once it is up.
void CALLBACK ConfirmInsertDialog(HWND, UINT, UINT_PTR id, DWORD)
{
    if (HWND hDlg = ::FindWindowA("#32770", "Insert")) {
        ::KillTimer(nullptr, id);
        ::PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
    }
}

class MapvexHostedEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
        ASSERT_EQ(S_OK, box.Activate());
        ASSERT_NE(box.ctrl, nullptr);
        ASSERT_TRUE(sink.Connect(box.ctrl));
    }
    void TearDown() override { sink.Disconnect(); }

    ctltest::Container box;
    MapvexEventSink sink;
};

TEST_F(MapvexHostedEvents, TheDocumentsModelIsTheControlsAndKnowsTheControl)
{
    CMapvexDataModel* model = dynamic_cast<CMapvexDataModel*>(box.ctrl->GetActiveModel());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetControl(), box.ctrl);
    EXPECT_TRUE(model->IsPointLimitWithPage());
}

TEST_F(MapvexHostedEvents, AShapeAddedAndUndoneThroughTheDispatchInterface)
{
    CFODataModel* model = box.ctrl->GetActiveModel();
    ASSERT_NE(model, nullptr);
    model->SetModifiedFlag(FALSE);
    IDispatch* disp = ctltest::Query<IDispatch>(box.unk, IID_IDispatch);
    ASSERT_NE(disp, nullptr);
    DispCaller call(disp);
    const long h = call.Long(call.IdOf(L"AddRectShape"), {VShort(20), VShort(20), VShort(120), VShort(80), VarStr("box")});
    ASSERT_NE(h, 0);
    const std::string sh = std::to_string(h);
    // The entry announces the new shape (it readies the shape itself); the
    // model reports the add action and the document turning modified.
    EXPECT_EQ(sink.CallsOf(3), std::vector<std::string>{"3(i4:" + sh + ")"});
    EXPECT_EQ(sink.CallsOf(112).size(), 1u);
    EXPECT_EQ(sink.CallsOf(121), std::vector<std::string>{"121()"});

    sink.m_calls.clear();
    call.Call(call.IdOf(L"Undo"), {});
    // The undone add runs through the observers, then the entry echoes.
    ASSERT_EQ(sink.CallsOf(112).size(), 1u);
    ASSERT_FALSE(sink.m_calls.empty());
    EXPECT_EQ(sink.m_calls.back(), "7()");
    EXPECT_EQ(model->GetShapes()->GetCount(), 0);
    disp->Release();
}

TEST_F(MapvexHostedEvents, SizingTheControlReachesTheContainerOnceForTheControlAndOnceForTheView)
{
    IOleInPlaceObject* ipo = ctltest::Query<IOleInPlaceObject>(box.unk, IID_IOleInPlaceObject);
    ASSERT_NE(ipo, nullptr);
    RECT rc = {10, 10, 330, 250};
    ASSERT_EQ(S_OK, ipo->SetObjectRects(&rc, &rc));
    ipo->Release();
    const std::vector<std::string> canvas = sink.CallsOf(2);
    ASSERT_FALSE(canvas.empty());
    EXPECT_EQ(canvas.back(), "2(i2:0,i4:320,i4:240)");
    // The view's own size follows the frame's layout; it is what the view's
    // client area is.
    CMapvexView* view = box.ctrl->GetActiveView();
    ASSERT_NE(view, nullptr);
    CRect client;
    view->GetClientRect(&client);
    const std::vector<std::string> viewSize = sink.CallsOf(77);
    ASSERT_FALSE(viewSize.empty());
    EXPECT_EQ(viewSize.back(),
              "77(i4:" + std::to_string(client.Width()) + ",i4:" + std::to_string(client.Height()) + ")");
}

TEST_F(MapvexHostedEvents, TheTableToolEchoesAfterTheTableIsMade)
{
    CFODataModel* model = box.ctrl->GetActiveModel();
    ASSERT_NE(model, nullptr);
    IDispatch* disp = ctltest::Query<IDispatch>(box.unk, IID_IDispatch);
    ASSERT_NE(disp, nullptr);
    DispCaller call(disp);
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &ConfirmInsertDialog);
    call.Call(call.IdOf(L"DoDrawTable"), {});
    ::KillTimer(nullptr, timer);
    disp->Release();
    ASSERT_EQ(model->GetShapes()->GetCount(), 1);
    const std::string h = std::to_string(FOPHandleTable::HandleOf(model->GetShapeAt(0)));
    EXPECT_EQ(sink.CallsOf(110), std::vector<std::string>{"110(i4:" + h + ")"});
    ASSERT_FALSE(sink.m_calls.empty());
    EXPECT_EQ(sink.m_calls.back(), "79()");
}

} // namespace
