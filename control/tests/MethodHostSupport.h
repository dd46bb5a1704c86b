#pragma once
// A script method host bound to a script view in a hidden window and to a
// plain data model, as a program that embeds the library binds it.

#include <gtest/gtest.h>

#include "DispatchTestSupport.h"
#include "control/CFOMethodHost.h"
#include "control/CFOScriptView.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"

class BoundHostTest : public ::testing::Test
{
protected:
    CFODataModel model;
    CWnd parent;
    CFOScriptView* view = nullptr;
    CFOMethodHost* host = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, 100, 100, 420, 320, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        view = new CFOScriptView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
        view->SetCurrentModel(&model);
        view->OnInitialUpdate();
        host = new CFOMethodHost;
        host->SetCanvasWnd(view);
        host->SetCurModel(&model);
    }
    void TearDown() override
    {
        if (host)
            host->ExternalRelease();
        // The view deletes itself with its window.
        parent.DestroyWindow();
    }
    DispCaller Disp() const { return DispCaller(host->GetIDispatch(FALSE)); }
    bool InModel(CFODrawShape* pShape) { return model.GetShapes()->FindIndex(pShape) >= 0; }
};
