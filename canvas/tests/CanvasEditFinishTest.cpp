// The end of in-place editing in a plain drawing window, with the window's
// message routing: Enter in the edit box (control 2234, code 200) commits
// through the window; tables, grids and lists put the text into their cell;
// a form control's in-place control ends without an undo step; and the
// edit box's changes, commands, colours and palette messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canvas/CFOPDrawWnd.h"
#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

std::vector<std::string>* g_log = nullptr;

void Log(const std::string& s)
{
    if (g_log)
        g_log->push_back(s);
}

class EditWnd : public CFOPDrawWnd
{
public:
    std::vector<CString> entered;
    std::vector<CRect> invalidated;
    int nFinishEditBox = 0;
    int nInvalidateAll = 0;
    void FOSetCursor(UINT) override {}
    void FOSetSystemCursor(LPCSTR) override {}
    void DoAfterTextEnter(CFODrawShape*, const CString& strText) override
    {
        entered.push_back(strText);
        Log("after");
    }
    void OnFinishEditBox(UINT, CPoint) override { ++nFinishEditBox; }
    void InvalidateRectExtend(const CRect& rc) override
    {
        invalidated.push_back(rc);
        CFOPCanvasCore::InvalidateRectExtend(rc);
    }
    void FOPInvalidate(const BOOL& e, const BOOL& u, const BOOL& a) override
    {
        ++nInvalidateAll;
        CFOPCanvasCore::FOPInvalidate(e, u, a);
    }
};

template <class Base> class CellLog : public Base
{
public:
    void ChangeCellText(const CString& strText) override
    {
        Log("cell " + std::string(LPCSTR(strText)));
        Base::ChangeCellText(strText);
    }
};

// A windowed in-place control standing for the control shapes' own.
class FakeControl : public CFOControlBase
{
public:
    explicit FakeControl(CFODrawShape* pShape) : CFOControlBase(pShape) {}
    CWnd* pWnd = nullptr;
    CString strText;
    std::vector<std::pair<UINT, LPARAM>> commands;
    CWnd* GetWndPtr() const override { return pWnd; }
    void GetCurrentText(CString& str) override { str = strText; }
    BOOL OnCommand(UINT w, LPARAM l) override
    {
        commands.push_back({w, l});
        return TRUE;
    }
};

template <class Base> class WithControl : public Base
{
public:
    FakeControl control{this};
    BOOL bOpen = TRUE;
    int nEnds = 0;
    HBRUSH hBack = nullptr;
    CFOControlBase* GetCurControl() const override { return bOpen ? const_cast<FakeControl*>(&control) : nullptr; }
    void DoEndEdit(CFOPCanvasCore*) override
    {
        ++nEnds;
        bOpen = FALSE;
    }
    HBRUSH GetBackBrush(CDC*) override { return hBack; }
};

class Host
{
public:
    static constexpr int W = 300, H = 200;
    CWnd parent;
    EditWnd c;
    CFODataModel model;
    std::vector<std::string> log;
    Host()
    {
        g_log = &log;
        parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, W + 20, H + 20), nullptr,
                        0);
        c.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, W, H), &parent, 1);
        c.SetCurrentModel(&model);
        c.SetContainerSize(W, H);
        model.ShowGrid(FALSE);
    }
    ~Host()
    {
        g_log = nullptr;
        c.SetFocusShape(nullptr);
        c.DestroyWindow();
        parent.DestroyWindow();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    template <class T> T* Add(T* p, long l, long t, long r, long b)
    {
        p->AddRef();
        p->Create(FOPRect(l, t, r, b));
        model.AddShape(p);
        p->Release();
        return p;
    }
    template <class T> T* AddTable(int nRows, int nCols)
    {
        T* p = new T;
        p->AddRef();
        CRect rc(20, 20, 220, 110);
        p->Create(rc, nRows, nCols, "t");
        model.AddShape(p);
        p->Release();
        return p;
    }
    // Opens the shape's edit box with the text typed in.
    CFONewDrawEdit* Open(CFODrawShape* p, const char* pszText)
    {
        c.DoEditingText(CPoint(30, 30), p);
        CFONewDrawEdit* pEdit = p->GetCurrentControl();
        if (pEdit)
            ::SetWindowTextA(pEdit->GetSafeHwnd(), pszText);
        return pEdit;
    }
    int UndoSteps()
    {
        CStringArray texts;
        model.GetUndoActionText(&texts);
        return int(texts.GetSize());
    }
};

} // namespace

TEST(CanvasEditFinish, EnterInTheEditBoxCommitsThroughTheWindow)
{
    Host h;
    CFORectShape* p = h.Add(new CFORectShape, 20, 20, 160, 60);
    p->SetObjectCaption("Old");
    p->SetMultiLine(FALSE);
    const int n0 = h.UndoSteps();
    CFONewDrawEdit* pEdit = h.Open(p, "Entered");
    ASSERT_NE(nullptr, pEdit);
    EXPECT_EQ(2234, pEdit->GetDlgCtrlID());
    // Enter in a single-line label: notify code 200 to the window.
    EXPECT_TRUE(pEdit->SendNotifyMsg());
    EXPECT_EQ(CString("Entered"), p->GetObjectCaption());
    EXPECT_EQ(n0 + 1, h.UndoSteps());
    EXPECT_EQ(nullptr, h.c.m_pEditShape);
    ASSERT_EQ(1u, h.c.entered.size());
    h.model.Undo();
    EXPECT_EQ(CString("Old"), p->GetObjectCaption());
}

TEST(CanvasEditFinish, TheSecondCaptionTakesTheTextWhileItIsShown)
{
    Host h;
    CFORectShape* p = h.Add(new CFORectShape, 20, 20, 160, 60);
    p->SetObjectCaption("Design");
    const BOOL bState = gfxData.m_bWithStateMode;
    ASSERT_NE(nullptr, h.Open(p, "Running"));
    gfxData.m_bWithStateMode = TRUE;
    h.c.OnTextEditFinish(0, CPoint(0, 0));
    EXPECT_EQ(CString("Running"), p->GetObjectCaption());
    gfxData.m_bWithStateMode = bState;
    // The caption property itself is untouched.
    EXPECT_EQ(CString("Design"), p->GetObjectCaption());
}

TEST(CanvasEditFinish, ATableCellTakesTheTextWithoutAnUndoStep)
{
    Host h;
    CFOPTableShape* pTable = h.AddTable<CFOPTableShape>(2, 2);
    const int n0 = h.UndoSteps();
    ASSERT_NE(nullptr, h.Open(pTable, "Cell"));
    h.c.OnTextEditFinish(0, CPoint(0, 0));
    EXPECT_EQ(CString("Cell"), pTable->GetCurrentCell()->GetObjectCaption());
    EXPECT_EQ(n0, h.UndoSteps());
    EXPECT_EQ(nullptr, h.c.m_pEditShape);
    EXPECT_EQ(1u, h.c.entered.size());
    // The same text again: closed, nothing entered.
    ASSERT_NE(nullptr, h.Open(pTable, "Cell"));
    h.c.OnTextEditFinish(0, CPoint(0, 0));
    EXPECT_EQ(nullptr, h.c.m_pEditShape);
    EXPECT_EQ(1u, h.c.entered.size());
}

TEST(CanvasEditFinish, ATableWithoutACurrentCellKeepsItsEditor)
{
    Host h;
    CFOPTableShape* pTable = h.AddTable<CFOPTableShape>(0, 0);
    CFONewDrawEdit* pEdit = h.Open(pTable, "Lost");
    ASSERT_NE(nullptr, pEdit);
    const HWND hEdit = pEdit->GetSafeHwnd();
    h.c.OnTextEditFinish(0, CPoint(0, 0));
    EXPECT_EQ(pTable, h.c.m_pEditShape);
    EXPECT_TRUE(::IsWindow(hEdit));
    h.c.ActionState = 23;
    h.c.CurrentDrawType = 30;
    h.c.EndTextBoxWithoutUpdate(CPoint(0, 0));
    EXPECT_EQ(pTable, h.c.m_pEditShape);
    EXPECT_TRUE(h.c.entered.empty());
    pTable->WhenEndEdit(nullptr);
    h.c.m_hEditWnd = nullptr;
    h.c.m_pEditShape = nullptr;
    pTable->Release();
}

TEST(CanvasEditFinish, ListAndGridCellsTakeTheTextInTheirOwnOrder)
{
    struct Case
    {
        const char* name;
        bool bArmed;
        int nKind;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // The finish of the edit box: a list takes any text.
        {"list, finished", false, 0, {"cell Old", "after"}},
        // With a tool armed, without an update.
        {"list, tool armed", true, 0, {"cell Old", "after"}},
        {"grid, tool armed", true, 1, {"after", "cell Old"}},
    };
    for (const Case& k : cases) {
        Host h;
        CFODrawShape* p = k.nKind == 0 ? static_cast<CFODrawShape*>(h.Add(new CellLog<CFOListCtrlShape>, 20, 20, 160, 80))
                                       : h.Add(new CellLog<CFOPNewGridShape>, 20, 20, 160, 80);
        p->SetObjectCaption("Old");
        ASSERT_NE(nullptr, h.Open(p, "Old")) << k.name;
        const int n0 = h.UndoSteps();
        h.log.clear();
        if (k.bArmed) {
            h.c.ActionState = 23;
            h.c.CurrentDrawType = 30;
            h.c.EndTextBoxWithoutUpdate(CPoint(0, 0));
            EXPECT_EQ(23, h.c.ActionState) << k.name;
        } else {
            h.c.OnTextEditFinish(0, CPoint(0, 0));
            EXPECT_EQ(0, h.c.ActionState) << k.name;
        }
        EXPECT_EQ(k.expected, h.log) << k.name;
        EXPECT_EQ(n0, h.UndoSteps()) << k.name;
        EXPECT_EQ(nullptr, h.c.m_pEditShape) << k.name;
    }
}

TEST(CanvasEditFinish, AFormControlEndsWithoutAnUndoStep)
{
    struct Case
    {
        const char* name;
        bool bWindow;
        const char* text;
        bool bTaken;
    };
    const Case cases[] = {
        {"changed", true, "Typed", true},
        {"unchanged", true, "Text", false},
        {"no window", false, "Typed", false},
    };
    for (const Case& k : cases) {
        Host h;
        auto* p = h.Add(new WithControl<CFOPEFormBaseShape>, 20, 20, 120, 40);
        CWnd edit;
        edit.Attach(::CreateWindowA("EDIT", "", WS_CHILD, 0, 0, 50, 20, h.c.GetSafeHwnd(), nullptr, nullptr, nullptr));
        p->control.pWnd = k.bWindow ? &edit : nullptr;
        p->control.strText = k.text;
        h.c.SetFocusShape(p);
        h.c.ActionState = 23;
        h.c.CurrentDrawType = 30;
        h.model.SetModifiedFlag(FALSE);
        const int n0 = h.UndoSteps();
        // Closing every editor reaches the control.
        h.c.FinishAllBox(0, CPoint(0, 0));
        EXPECT_EQ(1, p->nEnds) << k.name;
        EXPECT_EQ(nullptr, h.c.GetFocusShape()) << k.name;
        EXPECT_EQ(1u, p->GetRefCount()) << k.name;
        EXPECT_EQ(0, h.c.ActionState) << k.name;
        EXPECT_EQ(0, h.c.CurrentDrawType) << k.name;
        EXPECT_EQ(CString(k.bTaken ? k.text : "Text"), p->GetCurrentText()) << k.name;
        EXPECT_EQ(k.bTaken, h.model.IsModified() != FALSE) << k.name;
        EXPECT_EQ(k.bTaken ? 1u : 0u, h.c.entered.size()) << k.name;
        EXPECT_EQ(n0, h.UndoSteps()) << k.name;
        ::DestroyWindow(edit.Detach());
    }
}

TEST(CanvasEditFinish, EveryChangeRefitsTheBoxAndPastedTextTurnsOffMultiLine)
{
    struct Case
    {
        const char* name;
        int nKind;
        bool bSingleLineAfter;
        bool bFlagAfter;
        bool bInvalidated;
    };
    const Case cases[] = {
        {"static text", 0, true, false, true},
        {"rectangle", 1, false, true, true},
        {"table", 2, false, true, false},
    };
    for (const Case& k : cases) {
        Host h;
        CFODrawShape* p = nullptr;
        if (k.nKind == 0)
            p = h.Add(new CFOStaticShape, 20, 20, 160, 60);
        else if (k.nKind == 1)
            p = h.Add(new CFORectShape, 20, 20, 160, 60);
        else
            p = h.AddTable<CFOPTableShape>(2, 2);
        p->SetMultiLine(TRUE);
        CFONewDrawEdit* pEdit = h.Open(p, "x");
        ASSERT_NE(nullptr, pEdit) << k.name;
        h.c.PastingIntoTextBox = 1;
        h.c.invalidated.clear();
        // The edit box's EN_CHANGE through the window.
        ::SendMessageA(h.c.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(2234, EN_CHANGE), LPARAM(pEdit->GetSafeHwnd()));
        EXPECT_EQ(k.bSingleLineAfter, !p->IsMultiLine()) << k.name;
        EXPECT_EQ(k.bFlagAfter, h.c.PastingIntoTextBox != 0) << k.name;
        const CRect rcSnap(p->GetSnapRect());
        const bool bSeen = std::find(h.c.invalidated.begin(), h.c.invalidated.end(), rcSnap) != h.c.invalidated.end();
        EXPECT_EQ(k.bInvalidated, bSeen) << k.name;
        h.c.FinishAllBox(0, CPoint(0, 0));
    }
}

TEST(CanvasEditFinish, NotificationsAndCommandsReachTheEditors)
{
    Host h;
    NMHDR hdr = {};
    hdr.idFrom = 2235;
    hdr.code = 200;
    ::SendMessageA(h.c.GetSafeHwnd(), WM_NOTIFY, 2235, LPARAM(&hdr));
    EXPECT_EQ(1, h.c.nFinishEditBox);
    // Without editors a command is answered all the same.
    EXPECT_TRUE(h.c.OnFOPCommand(41095, 0));
    auto* p = h.Add(new WithControl<CFOPEFormBaseShape>, 20, 20, 120, 40);
    h.c.SetFocusShape(p);
    EXPECT_TRUE(h.c.OnFOPCommand(MAKEWPARAM(41095, 0), 7));
    ASSERT_EQ(1u, p->control.commands.size());
    EXPECT_EQ(UINT(41095), p->control.commands[0].first);
    EXPECT_EQ(LPARAM(7), p->control.commands[0].second);
    // The window's own routing passes them too.
    ::SendMessageA(h.c.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(41096, 0), 0);
    ASSERT_EQ(2u, p->control.commands.size());
    EXPECT_EQ(UINT(41096), p->control.commands[1].first);
    // A system colour change repaints the canvas.
    const int nAll = h.c.nInvalidateAll;
    ::SendMessageA(h.c.GetSafeHwnd(), WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(nAll + 1, h.c.nInvalidateAll);
}

TEST(CanvasEditFinish, ControlColoursComeFromTheEditedShapesOrTheSystem)
{
    Host h;
    CFORectShape* pRect = h.Add(new CFORectShape, 20, 20, 160, 60);
    CFONewDrawEdit* pEdit = h.Open(pRect, "x");
    ASSERT_NE(nullptr, pEdit);
    auto* pBox = h.Add(new WithControl<CFOEditBoxShape>, 20, 80, 120, 100);
    CWnd boxWnd;
    boxWnd.Attach(::CreateWindowA("EDIT", "", WS_CHILD, 0, 0, 50, 20, h.c.GetSafeHwnd(), nullptr, nullptr, nullptr));
    pBox->control.pWnd = &boxWnd;
    HBRUSH hBoxBrush = ::CreateSolidBrush(RGB(1, 2, 3));
    pBox->hBack = hBoxBrush;
    h.c.SetFocusShape(pBox);
    CWnd other;
    other.Attach(::CreateWindowA("EDIT", "", WS_CHILD, 0, 0, 50, 20, h.c.GetSafeHwnd(), nullptr, nullptr, nullptr));
    CClientDC dc(&h.c);

    // The text edit box: the shape's text-box brush.
    CClientDC dc2(&h.c);
    HBRUSH hText = pRect->GetTextBoxBackBrush(&dc2);
    EXPECT_EQ(hText, h.c.OnFOPCtlColor(&dc, CWnd::FromHandle(pEdit->GetSafeHwnd()), CTLCOLOR_EDIT));
    // The focused edit box: its background brush, as an edit and a list.
    EXPECT_EQ(hBoxBrush, h.c.OnFOPCtlColor(&dc, &boxWnd, CTLCOLOR_EDIT));
    EXPECT_EQ(hBoxBrush, h.c.OnFOPCtlColor(&dc, &boxWnd, CTLCOLOR_LISTBOX));
    struct Case
    {
        UINT nType;
        int nColor;
    };
    const Case cases[] = {
        {CTLCOLOR_MSGBOX, COLOR_BTNFACE}, {CTLCOLOR_EDIT, COLOR_WINDOW},  {CTLCOLOR_LISTBOX, COLOR_WINDOW},
        {CTLCOLOR_BTN, COLOR_BTNFACE},    {CTLCOLOR_DLG, COLOR_BTNFACE},  {CTLCOLOR_SCROLLBAR, -1},
        {CTLCOLOR_STATIC, COLOR_BTNFACE}, {7, -1},
    };
    for (const Case& k : cases) {
        dc.SetTextColor(RGB(9, 9, 9));
        dc.SetBkColor(RGB(9, 9, 9));
        const HBRUSH hBrush = h.c.OnFOPCtlColor(&dc, &other, k.nType);
        if (k.nColor < 0) {
            EXPECT_EQ(nullptr, hBrush) << k.nType;
            EXPECT_EQ(RGB(9, 9, 9), ::GetTextColor(dc.GetSafeHdc())) << k.nType;
            continue;
        }
        EXPECT_EQ(::GetSysColorBrush(k.nColor), hBrush) << k.nType;
        EXPECT_EQ(::GetSysColor(COLOR_WINDOWTEXT), ::GetTextColor(dc.GetSafeHdc())) << k.nType;
        EXPECT_EQ(::GetSysColor(k.nColor), ::GetBkColor(dc.GetSafeHdc())) << k.nType;
    }
    h.c.FinishAllBox(0, CPoint(0, 0));
    h.c.SetFocusShape(nullptr);
    ::DestroyWindow(other.Detach());
    ::DestroyWindow(boxWnd.Detach());
    ::DeleteObject(hBoxBrush);
}

TEST(CanvasEditFinish, ThePaletteIsRealizedOnlyWhenTheCanvasHoldsOne)
{
    Host h;
    h.c.m_palBuffer.DeleteObject();
    EXPECT_FALSE(h.c.OnFOPQueryNewPalette());
    EXPECT_FALSE(::SendMessageA(h.c.GetSafeHwnd(), WM_QUERYNEWPALETTE, 0, 0));
    ASSERT_TRUE(CFOPCanvasCore::CreateCanvasPalette(h.c.m_palBuffer));
    EXPECT_TRUE(h.c.OnFOPQueryNewPalette());
    EXPECT_TRUE(::SendMessageA(h.c.GetSafeHwnd(), WM_QUERYNEWPALETTE, 0, 0));
    // Told of its own change, or of another window's: no failure either way.
    h.c.OnFOPPaletteChanged(&h.c);
    h.c.OnFOPPaletteChanged(&h.parent);
    h.c.OnFOPPaletteChanged(nullptr);
}
