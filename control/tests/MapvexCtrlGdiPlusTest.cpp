// GDI+ runs for the process while controls live: started by the first,
// shut down after the last, whatever names other processes created.
#include <gtest/gtest.h>

#include "ControlHostSupport.h"

#include <cstdio>

namespace {

class MapvexCtrlGdiPlus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
        ASSERT_EQ(0, CMapvexCtrl::GetLiveInstanceCount());
        ASSERT_FALSE(CMapvexCtrl::IsGdiPlusStarted());
    }
};

TEST_F(MapvexCtrlGdiPlus, FirstControlStartsItAndTheLastShutsItDown)
{
    ctltest::Container one, two;
    ASSERT_EQ(S_OK, one.Activate());
    EXPECT_TRUE(CMapvexCtrl::IsGdiPlusStarted());
    EXPECT_EQ(1, CMapvexCtrl::GetLiveInstanceCount());
    ASSERT_EQ(S_OK, two.Activate());
    EXPECT_EQ(2, CMapvexCtrl::GetLiveInstanceCount());

    // Each control has its own frame, view and document.
    ASSERT_NE(nullptr, one.ctrl->GetActiveView());
    ASSERT_NE(nullptr, two.ctrl->GetActiveView());
    EXPECT_NE(one.ctrl->GetFrame(), two.ctrl->GetFrame());
    EXPECT_EQ(one.ControlWindow(), ::GetParent(one.ctrl->GetFrame()->GetSafeHwnd()));
    EXPECT_EQ(two.ControlWindow(), ::GetParent(two.ctrl->GetFrame()->GetSafeHwnd()));
    EXPECT_NE(one.ctrl->GetActiveView()->GetDocument(), two.ctrl->GetActiveView()->GetDocument());

    one.Release();
    EXPECT_TRUE(CMapvexCtrl::IsGdiPlusStarted());
    EXPECT_EQ(1, CMapvexCtrl::GetLiveInstanceCount());
    // The second control still works after the first went.
    ::SendMessageA(two.ControlWindow(), WM_TIMER, 1, 0);
    EXPECT_TRUE(::IsWindow(two.ctrl->GetFrame()->GetSafeHwnd()));
    two.Release();
    EXPECT_FALSE(CMapvexCtrl::IsGdiPlusStarted());
    EXPECT_EQ(0, CMapvexCtrl::GetLiveInstanceCount());

    // And a new control starts it again.
    IUnknown* again = ctltest::CreateControl();
    EXPECT_TRUE(CMapvexCtrl::IsGdiPlusStarted());
    again->Release();
    EXPECT_FALSE(CMapvexCtrl::IsGdiPlusStarted());
}

TEST_F(MapvexCtrlGdiPlus, ANameMadeBeforehandDoesNotKeepItFromStarting)
{
    char name[64];
    std::snprintf(name, sizeof name, "GDIPlusInitID=%x", static_cast<unsigned>(::GetCurrentProcessId()));
    HANDLE squatter = ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0, 4, name);
    ASSERT_NE(nullptr, squatter);
    IUnknown* ctl = ctltest::CreateControl();
    ASSERT_NE(nullptr, ctl);
    EXPECT_TRUE(CMapvexCtrl::IsGdiPlusStarted());
    ctl->Release();
    EXPECT_FALSE(CMapvexCtrl::IsGdiPlusStarted());
    ::CloseHandle(squatter);
}

} // namespace
