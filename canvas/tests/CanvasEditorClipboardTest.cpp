// Copy, Cut and Delete while an in-place editor is open: the form control
// of the focus shape and the text editor take the command before any
// shape does, in the order the mode gives, and the update handlers of run
// mode ask the open control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DragHost.h"
#include "framework/CCmdUI.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOPEFormBaseShape.h"

namespace {

// A control that records what the canvas asked of it.
class RecControl : public CFOControlBase
{
public:
    explicit RecControl(CFODrawShape* pShape) : CFOControlBase(pShape) {}
    std::string calls;
    BOOL bCanCopy = TRUE, bCanCut = TRUE;
    CWnd* pWnd = nullptr;
    CWnd* GetWndPtr() const override { return pWnd; }
    BOOL Copy() override { return Note("copy"); }
    BOOL Cut() override { return Note("cut"); }
    BOOL Clear() override { return Note("clear"); }
    BOOL IsCanCopy() override { return bCanCopy; }
    BOOL IsCanCut() override { return bCanCut; }

private:
    BOOL Note(const char* what)
    {
        calls += what;
        return TRUE;
    }
};

template <class Base> class ControlShape : public Base
{
public:
    CFOControlBase* pControl = nullptr;
    int nUpdate = 0;
    CFOControlBase* GetCurControl() const override { return pControl; }
    void UpdateControl() override { ++nUpdate; }
};

class EnableCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
};

void PutClipboardText(const char* psz)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    const size_t n = strlen(psz) + 1;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n);
    memcpy(::GlobalLock(h), psz, n);
    ::GlobalUnlock(h);
    ::SetClipboardData(CF_TEXT, h);
    ::CloseClipboard();
}

std::string ClipboardText()
{
    std::string s;
    if (!::OpenClipboard(nullptr))
        return s;
    if (HGLOBAL h = ::GetClipboardData(CF_TEXT)) {
        s = static_cast<const char*>(::GlobalLock(h));
        ::GlobalUnlock(h);
    }
    ::CloseClipboard();
    return s;
}

std::string TextOf(HWND h)
{
    char buf[64] = {};
    ::GetWindowTextA(h, buf, sizeof(buf));
    return buf;
}

enum Focus { kNone, kForm, kFormClosed, kBox };
enum Cmd { kCopy, kCut, kClear };

// A selected rectangle, two edit windows holding selected text ("box" for
// the edit box's control, "text" for the text editor) and the focus
// shape the case asks for.
struct EditorScene : DragHost
{
    CFORectShape* a = nullptr;
    HWND hBox = nullptr, hText = nullptr;
    CWnd boxWnd;
    ControlShape<CFOPEFormBaseShape>* pForm = nullptr;
    ControlShape<CFOEditBoxShape>* pBox = nullptr;
    RecControl* pControl = nullptr;

    EditorScene(BOOL bDesign, Focus focus, BOOL bEditor)
    {
        a = AddCanvasRect(model, 100, 100, 160, 140);
        Select(a);
        model.GetDefaultProperty()->SetDesignMode(bDesign);
        hBox = NewEdit("box");
        boxWnd.Attach(hBox);
        if (focus == kForm || focus == kFormClosed) {
            pForm = new ControlShape<CFOPEFormBaseShape>;
            pControl = new RecControl(pForm);
            if (focus == kForm)
                pForm->pControl = pControl;
            c.SetFocusShape(pForm);
        } else if (focus == kBox) {
            pBox = new ControlShape<CFOEditBoxShape>;
            pControl = new RecControl(pBox);
            pControl->pWnd = &boxWnd;
            pBox->pControl = pControl;
            c.SetFocusShape(pBox);
        }
        if (bEditor) {
            hText = NewEdit("text");
            c.m_hEditWnd = hText;
        }
        PutClipboardText("marker");
    }
    ~EditorScene()
    {
        model.GetDefaultProperty()->SetDesignMode(TRUE);
        c.m_hEditWnd = nullptr;
        // The focus shape goes with its last reference.
        c.SetFocusShape(nullptr);
        delete pControl;
        boxWnd.Detach();
    }
    HWND NewEdit(const char* pszText)
    {
        HWND h = ::CreateWindowA("EDIT", pszText, WS_CHILD | ES_AUTOHSCROLL, 0, 0, 80, 20, hChild, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
        ::SendMessageA(h, EM_SETSEL, 0, -1);
        return h;
    }
    void Run(Cmd cmd)
    {
        if (cmd == kCopy)
            c.OnFOPEditCopy();
        else if (cmd == kCut)
            c.OnFOPEditCut();
        else
            c.OnFOPEditClear();
    }
};

} // namespace

TEST(CanvasEditorClipboard, TheOpenEditorsTakeTheCommandsFirst)
{
    struct Case
    {
        const char* name;
        BOOL bDesign;
        Focus focus;
        BOOL bEditor;
        Cmd cmd;
        const char* controlCalls; // what the form control ran
        const char* boxText;      // the edit box's window afterwards
        const char* editorText;   // the text editor's window afterwards ("" when none)
        const char* clipboard;    // CF_TEXT afterwards
        int nUpdate;              // the edit box shape took its control's text
        BOOL bShapeGone;          // the selected rectangle was cut or deleted
    };
    const Case cases[] = {
        // Run mode: the form control first, then the text editor; shapes never.
        {"run, form control, copy", FALSE, kForm, FALSE, kCopy, "copy", "box", "", "marker", 0, FALSE},
        {"run, form control before the editor", FALSE, kForm, TRUE, kCut, "cut", "box", "text", "marker", 0, FALSE},
        {"run, edit box cut", FALSE, kBox, FALSE, kCut, "", "", "", "box", 1, FALSE},
        {"run, edit box clear", FALSE, kBox, TRUE, kClear, "", "", "text", "marker", 0, FALSE},
        {"run, text editor cut", FALSE, kNone, TRUE, kCut, "", "box", "", "text", 0, FALSE},
        {"run, text editor clear", FALSE, kNone, TRUE, kClear, "", "box", "", "marker", 0, FALSE},
        {"run, a closed control copies nothing", FALSE, kFormClosed, TRUE, kCopy, "", "box", "text", "marker", 0,
         FALSE},
        {"run, a closed control lets the editor cut", FALSE, kFormClosed, TRUE, kCut, "", "box", "", "text", 0,
         FALSE},
        {"run, nothing open", FALSE, kNone, FALSE, kCut, "", "box", "", "marker", 0, FALSE},
        // Design mode: the text editor first, then the form control, then
        // the shapes.
        {"design, editor before the control", TRUE, kForm, TRUE, kCopy, "", "box", "text", "text", 0, FALSE},
        {"design, form control clear", TRUE, kForm, FALSE, kClear, "clear", "box", "", "marker", 0, FALSE},
        {"design, edit box copy", TRUE, kBox, FALSE, kCopy, "", "box", "", "box", 0, FALSE},
        {"design, a closed control leaves it to the shapes", TRUE, kFormClosed, FALSE, kClear, "", "box", "",
         "marker", 0, TRUE},
        {"design, nothing open cuts the shape", TRUE, kNone, FALSE, kCut, "", "box", "", "", 0, TRUE},
    };
    for (const Case& k : cases) {
        EditorScene s(k.bDesign, k.focus, k.bEditor);
        s.Run(k.cmd);
        EXPECT_EQ(k.controlCalls, s.pControl ? s.pControl->calls : std::string()) << k.name;
        EXPECT_EQ(k.boxText, TextOf(s.hBox)) << k.name;
        EXPECT_EQ(k.editorText, s.hText ? TextOf(s.hText) : std::string()) << k.name;
        EXPECT_EQ(k.clipboard, ClipboardText()) << k.name;
        EXPECT_EQ(k.nUpdate, s.pBox ? s.pBox->nUpdate : 0) << k.name;
        EXPECT_EQ(k.bShapeGone ? 0 : 1, s.model.FindShape(s.a) ? 1 : 0) << k.name;
        EXPECT_EQ(k.bShapeGone ? 1 : 0, s.model.GetUndoActionCount()) << k.name;
    }
}

TEST(CanvasEditorClipboard, RunModeUpdatesAskTheOpenControl)
{
    struct Case
    {
        const char* name;
        Focus focus;
        BOOL bEditor, bCanCopy, bCanCut;
        int nCopy, nCut;
    };
    const Case cases[] = {
        {"control can copy only", kForm, FALSE, TRUE, FALSE, 1, 0},
        {"control answers before the editor", kForm, TRUE, FALSE, FALSE, 0, 0},
        {"edit box can do both", kBox, FALSE, TRUE, TRUE, 1, 1},
        {"closed control, the editor answers", kFormClosed, TRUE, FALSE, FALSE, 1, 1},
        {"text editor alone", kNone, TRUE, FALSE, FALSE, 1, 1},
        {"nothing open", kNone, FALSE, TRUE, TRUE, 0, 0},
    };
    for (const Case& k : cases) {
        EditorScene s(FALSE, k.focus, k.bEditor);
        if (s.pControl) {
            s.pControl->bCanCopy = k.bCanCopy;
            s.pControl->bCanCut = k.bCanCut;
        }
        EnableCmdUI copy, cut;
        s.c.OnFOPUpdateEditCopy(&copy);
        s.c.OnFOPUpdateEditCut(&cut);
        EXPECT_EQ(k.nCopy, copy.nEnabled) << k.name;
        EXPECT_EQ(k.nCut, cut.nEnabled) << k.name;
    }
}
