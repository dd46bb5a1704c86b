// The wait cursor object: nested objects count, the outermost one ends the
// wait, and without an application it does nothing.
#include "framework/CWaitCursor.h"

#include <gtest/gtest.h>

namespace {

class WaitApp : public CWinApp
{
public:
    int WaitLevels() const { return m_nWaitCursorCount; }
};

} // namespace

TEST(CWaitCursor, NestedObjectsCountAndNoApplicationIsNoFault)
{
    ASSERT_EQ(nullptr, AfxGetApp());
    {
        CWaitCursor none;
        none.Restore();
    }
    WaitApp app;
    ASSERT_EQ(&app, AfxGetApp());
    {
        CWaitCursor wait;
        EXPECT_EQ(1, app.WaitLevels());
        {
            CWaitCursor inner;
            EXPECT_EQ(2, app.WaitLevels());
            inner.Restore();
            EXPECT_EQ(2, app.WaitLevels());
        }
        EXPECT_EQ(1, app.WaitLevels());
    }
    EXPECT_EQ(0, app.WaitLevels());
}
