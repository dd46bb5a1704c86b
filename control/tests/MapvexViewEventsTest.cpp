// Events of the control view that the canvas's own handling brings: a
// shape a drawing tool made (AfterAddShape) and the view's size (DoSize).
#include "ViewTestSupport.h"

using namespace viewtest;

namespace {

class ViewEvents : public ControlViewHost
{
};

TEST_F(ViewEvents, AShapeDrawnWithATool)
{
    view->OnFOPFoDrawRectangle();
    const CPoint from = ClientOf(CPoint(40, 40)), to = ClientOf(CPoint(160, 120));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, from);
    Send(WM_MOUSEMOVE, MK_LBUTTON, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
    Send(WM_MOUSEMOVE, MK_LBUTTON, to);
    Send(WM_LBUTTONUP, 0, to);
    ASSERT_EQ(1, model.GetShapes()->GetCount());
    const std::vector<Event> added = sink.Of(110);
    ASSERT_EQ(1u, added.size());
    EXPECT_EQ((std::vector<long>{H(model.GetShapeAt(0))}), added[0].args);

    // A tool finish that made nothing says nothing.
    sink.events.clear();
    view->DoAfterAddShape(nullptr);
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(ViewEvents, TheViewsNewSize)
{
    sink.events.clear();
    view->MoveWindow(0, 0, 300, 200, TRUE);
    CRect client;
    view->GetClientRect(&client);
    const std::vector<Event> sized = sink.Of(77);
    ASSERT_FALSE(sized.empty());
    EXPECT_EQ((std::vector<long>{client.Width(), client.Height()}), sized.back().args);
}

} // namespace
