#include <gtest/gtest.h>

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/controls/CFONewDrawEdit.h"

namespace {

// The canvas window of a view: Enter's notification from the label editor
// ends the edit, as the view's notification handler does.
class CanvasHost : public CWnd
{
public:
    CFOPCanvasCore* pCanvas = nullptr;
    int nEnterNotes = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            const NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
            if (pHdr->idFrom == 2234 && pHdr->code == 200) {
                ++nEnterNotes;
                pCanvas->OnTextEditFinish(0, CPoint(0, 0));
                return 0;
            }
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

void Pump()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(msg.hwnd);
        if (pWnd && pWnd->PreTranslateMessage(&msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void PressKey(HWND hWnd, UINT vk)
{
    ::PostMessageA(hWnd, WM_KEYDOWN, vk, 1);
    ::PostMessageA(hWnd, WM_KEYUP, vk, LPARAM(0xC0000001));
    Pump();
}

class LabelEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "canvas", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr));
        host.ShowWindow(SW_SHOWNOACTIVATE);
        host.pCanvas = &canvas;
        canvas.SetCanvasWnd(&host);
        canvas.SetCurrentModel(&model);
        shape = new CFORectShape;
        shape->AddRef();
        shape->Create(FOPRect(20, 20, 220, 60));
        shape->SetObjectCaption("Old");
        shape->SetMultiLine(FALSE);
        model.AddShape(shape);
        model.SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        canvas.FinishAllBox(0, CPoint(0, 0));
        canvas.SetCurrentModel(nullptr);
        shape->Release();
        host.DestroyWindow();
    }
    // A double click on the label: the canvas hits the label and opens the
    // editor; the shape paints it into place.
    HWND Open()
    {
        const CPoint pt(CRect(shape->GetSnapRect()).CenterPoint());
        EXPECT_TRUE(shape->DoHitEditLabel(pt));
        canvas.DoEditingText(pt, shape);
        CFONewDrawEdit* pEdit = shape->GetCurrentControl();
        EXPECT_NE(pEdit, nullptr);
        if (!pEdit)
            return nullptr;
        EXPECT_EQ(canvas.m_pEditShape, shape);
        EXPECT_EQ(canvas.m_hEditWnd, pEdit->GetSafeHwnd());
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        shape->OnDraw(&dc);
        EXPECT_TRUE(pEdit->IsWindowVisible());
        return pEdit->GetSafeHwnd();
    }
    void TypeText(HWND hWnd, const char* psz)
    {
        // Select all first: the typed text replaces the label.
        ::SendMessageA(hWnd, EM_SETSEL, 0, -1);
        for (; *psz; ++psz) {
            const SHORT vk = ::VkKeyScanA(*psz);
            ASSERT_NE(vk, -1);
            PressKey(hWnd, UINT(LOBYTE(vk)));
        }
    }

    CanvasHost host;
    CFOPCanvasCore canvas;
    CFODataModel model;
    CFORectShape* shape = nullptr;
};

TEST_F(LabelEdit, EnterStoresTheTypedTextAsOneUndoableChange)
{
    const HWND hEdit = Open();
    ASSERT_NE(hEdit, nullptr);
    TypeText(hEdit, "new");
    EXPECT_STREQ(shape->GetObjectCaption(), "Old");
    const int nUndo = model.CanUndo();
    PressKey(hEdit, VK_RETURN);
    EXPECT_EQ(host.nEnterNotes, 1);
    EXPECT_STREQ(shape->GetObjectCaption(), "new");
    EXPECT_FALSE(::IsWindow(hEdit));
    EXPECT_EQ(shape->GetCurrentControl(), nullptr);
    EXPECT_EQ(canvas.m_pEditShape, nullptr);
    EXPECT_EQ(canvas.m_hEditWnd, nullptr);
    EXPECT_TRUE(model.IsModified());
    EXPECT_GT(model.CanUndo(), nUndo);
    model.Undo();
    EXPECT_STREQ(shape->GetObjectCaption(), "Old");
}

TEST_F(LabelEdit, EscapeEndsTheEditKeepingTheText)
{
    const HWND hEdit = Open();
    ASSERT_NE(hEdit, nullptr);
    TypeText(hEdit, "kept");
    PressKey(hEdit, VK_ESCAPE);
    EXPECT_FALSE(::IsWindow(hEdit));
    EXPECT_STREQ(shape->GetObjectCaption(), "kept");
    EXPECT_EQ(canvas.m_pEditShape, nullptr);
}

TEST_F(LabelEdit, FinishingWithoutAChangeAddsNoUndoStep)
{
    const HWND hEdit = Open();
    ASSERT_NE(hEdit, nullptr);
    const int nUndo = model.CanUndo();
    PressKey(hEdit, VK_RETURN);
    EXPECT_FALSE(::IsWindow(hEdit));
    EXPECT_STREQ(shape->GetObjectCaption(), "Old");
    EXPECT_EQ(model.CanUndo(), nUndo);
    EXPECT_FALSE(model.IsModified());
}

TEST_F(LabelEdit, MultiLineLabelTakesEnterAsALineBreak)
{
    shape->SetMultiLine(TRUE);
    const HWND hEdit = Open();
    ASSERT_NE(hEdit, nullptr);
    TypeText(hEdit, "a");
    PressKey(hEdit, VK_RETURN);
    ::SendMessageA(hEdit, EM_SETSEL, 3, 3);
    PressKey(hEdit, 'B');
    EXPECT_EQ(host.nEnterNotes, 0);
    ASSERT_TRUE(::IsWindow(hEdit));
    char buf[16] = {};
    ::GetWindowTextA(hEdit, buf, 16);
    EXPECT_STREQ(buf, "a\r\nb");
    canvas.FinishAllBox(0, CPoint(0, 0));
    EXPECT_STREQ(shape->GetObjectCaption(), "a\r\nb");
}

TEST_F(LabelEdit, FocusLeavingTheEditorDoesNotEndTheEdit)
{
    const HWND hEdit = Open();
    ASSERT_NE(hEdit, nullptr);
    if (::GetFocus() != hEdit)
        GTEST_SKIP() << "the display gives no focus";
    TypeText(hEdit, "typed");
    ::SetFocus(host.GetSafeHwnd());
    Pump();
    EXPECT_TRUE(::IsWindow(hEdit));
    EXPECT_EQ(canvas.m_hEditWnd, hEdit);
    // The canvas ends it when it decides to, with the text.
    canvas.FinishAllBox(0, CPoint(0, 0));
    EXPECT_STREQ(shape->GetObjectCaption(), "typed");
}

} // namespace
