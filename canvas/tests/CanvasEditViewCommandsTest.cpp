// The edit and view commands with their update handlers: design mode, edit
// points, the custom-properties and shapes-list dialogs, the grid, margin
// and tab-order toggles, export, undo and redo with their menu texts, erase
// all, and the reset-select and colour-change messages.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "ViewUpdateListener.h"
#include "canvas/CFOPDrawWnd.h"
#include "framework/CCmdUI.h"
#include "model/CFOFormProperties.h"
#include "model/FOColorFormActions.h"
#include "model/FOMoveActions.h"
#include "model/FOPropActions.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasCmdsRes.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "ui/dialogs/CFOShapeActorDlg.h"

#include <string>
#include <vector>

namespace {

// Records what an update handler did; -1 and "-" for untouched.
class RecordingCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    int nCheck = -1;
    std::string text = "-";
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
    void SetCheck(int n) override { nCheck = n; }
    void SetText(LPCTSTR psz) override { text = psz ? psz : ""; }
};

class HookModel : public PagedModel
{
public:
    std::vector<int> propChanges;
    void OnModelPropertyChange(const int& nId, CFOBaseProperties*) override { propChanges.push_back(nId); }
    void SetDisableDrag(BOOL b) { m_bDisableDrag = b; }
};

struct ViewCanvas : RecordingCanvas
{
    int nCustomDialogs = 0;
    BOOL bLockedInDialog = FALSE;
    CFODrawShape* pCustomShape = nullptr;
    int nActorDialogs = 0;
    CFODataModel* pActorModel = nullptr;
    CFOPCanvasCore* pActorCanvas = nullptr;
    int nExports = 0;
    int nMirrorHidden = 0;
    void DoShowCustomPropDlg(CFODrawShape* pShape) override
    {
        ++nCustomDialogs;
        pCustomShape = pShape;
        bLockedInDialog = IsLockUpdate();
    }
    INT_PTR DoModalShapeActorDialog(CFOShapeActorDlg* pDlg) override
    {
        ++nActorDialogs;
        pActorModel = pDlg->GetModel();
        pActorCanvas = pDlg->GetCanvas();
        return IDCANCEL;
    }
    void DoExportFile() override { ++nExports; }
    void HideMirrorLine() override
    {
        ++nMirrorHidden;
        CFOPCanvasCore::HideMirrorLine();
    }
    // The hit and text-edit shapes hold a reference, as the mouse handlers
    // set them.
    void HoldHitAndEdit(CFODrawShape* p)
    {
        HoldShape(m_pHitShape, p);
        HoldShape(m_pEditShape, p);
    }
};

struct Fixture
{
    HookModel model;
    ViewCanvas c;
    Fixture() { c.SetCurrentModel(&model); }
    ~Fixture() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
};

// A real edit control that holds one undoable typing step.
struct EditWindow
{
    HWND hWnd;
    EditWindow()
    {
        hWnd = ::CreateWindowA("EDIT", "", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, ::GetModuleHandleA(nullptr),
                               nullptr);
        ::SendMessageA(hWnd, EM_REPLACESEL, TRUE, LPARAM("typed"));
    }
    ~EditWindow() { ::DestroyWindow(hWnd); }
    std::string Text() const
    {
        char sz[64] = {};
        ::GetWindowTextA(hWnd, sz, sizeof(sz));
        return sz;
    }
};

} // namespace

TEST(CanvasEditViewCommands, UpdateHandlersFollowDesignModeAndState)
{
    Fixture f;
    CFODrawShape* p = AddCanvasRect(f.model, 0, 0, 10, 10);
    using Handler = void (CFOPCanvasCore::*)(CCmdUI*);
    struct Case
    {
        const char* name;
        Handler handler;
        BOOL bDesign;
        BOOL bSelect;
        int nEnabled;
        int nCheck;
    } cases[] = {
        // Design mode is always enabled and checked by the mode.
        {"design on", &CFOPCanvasCore::OnFOPUpdateFoDesign, TRUE, FALSE, -1, 1},
        {"design off", &CFOPCanvasCore::OnFOPUpdateFoDesign, FALSE, FALSE, -1, 0},
        {"edit points run mode", &CFOPCanvasCore::OnFOPUpdateFoEditSpot, FALSE, TRUE, 0, -1},
        {"edit points off", &CFOPCanvasCore::OnFOPUpdateFoEditSpot, TRUE, TRUE, -1, 0},
        {"custom props none", &CFOPCanvasCore::OnFOPUpdateFoLayerProp, TRUE, FALSE, 0, -1},
        {"custom props one", &CFOPCanvasCore::OnFOPUpdateFoLayerProp, TRUE, TRUE, 1, -1},
        {"custom props run mode", &CFOPCanvasCore::OnFOPUpdateFoLayerProp, FALSE, TRUE, 0, -1},
        {"shapes list", &CFOPCanvasCore::OnFOPUpdateFoCompsSelect, TRUE, FALSE, 1, -1},
        {"shapes list run mode", &CFOPCanvasCore::OnFOPUpdateFoCompsSelect, FALSE, FALSE, 0, -1},
        {"grid shown", &CFOPCanvasCore::OnFOPUpdateFoGrid, TRUE, FALSE, -1, 1},
        {"grid run mode", &CFOPCanvasCore::OnFOPUpdateFoGrid, FALSE, FALSE, 0, -1},
        {"margin", &CFOPCanvasCore::OnFOPUpdateFoMargin, TRUE, FALSE, -1, 0},
        {"margin run mode", &CFOPCanvasCore::OnFOPUpdateFoMargin, FALSE, FALSE, 0, -1},
        {"tab order", &CFOPCanvasCore::OnFOPUpdateFoTabOrder, TRUE, FALSE, -1, 0},
        {"tab order run mode", &CFOPCanvasCore::OnFOPUpdateFoTabOrder, FALSE, FALSE, 0, -1},
        // Export stays enabled, in run mode too.
        {"export run mode", &CFOPCanvasCore::OnFOPUpdateFoFileExport, FALSE, FALSE, -1, -1},
        {"erase all", &CFOPCanvasCore::OnFOPUpdateEditClearAll, TRUE, FALSE, 1, -1},
        {"erase all run mode", &CFOPCanvasCore::OnFOPUpdateEditClearAll, FALSE, FALSE, 0, -1},
    };
    f.model.ShowGrid(TRUE);
    f.model.ShowMargin(FALSE);
    for (const Case& k : cases) {
        f.Select({});
        if (k.bSelect)
            f.Select({p});
        f.model.SetDesignMode(k.bDesign);
        RecordingCmdUI ui;
        (f.c.*k.handler)(&ui);
        EXPECT_EQ(k.nEnabled, ui.nEnabled) << k.name;
        EXPECT_EQ(k.nCheck, ui.nCheck) << k.name;
    }
    f.model.SetDesignMode(TRUE);
    // Erase all needs shapes.
    Fixture empty;
    RecordingCmdUI ui;
    empty.c.OnFOPUpdateEditClearAll(&ui);
    EXPECT_EQ(0, ui.nEnabled);
}

TEST(CanvasEditViewCommands, SwitchingDesignModeTwiceReturnsAndLeavesNoCachedShape)
{
    Fixture f;
    CFODrawShape* p = AddCanvasRect(f.model, 0, 0, 10, 10);
    ASSERT_TRUE(f.model.IsDesignMode());
    for (BOOL bExpected : {FALSE, TRUE}) {
        f.Select({p});
        const DWORD nRefs = p->GetRefCount();
        f.c.HoldHitAndEdit(p);
        f.c.EditSpotShape = p;
        f.c.SetFocusShape(p);
        f.c.m_pCursorShape = p;
        f.c.m_pAddiShape = p;
        f.c.SetPressHitShape(p);
        f.c.m_pLastTipShape = p;
        f.c.ActionState = 115;
        f.c.OnFOPFoDesign();
        EXPECT_EQ(bExpected, f.model.IsDesignMode());
        EXPECT_EQ(nullptr, f.c.m_pHitShape);
        EXPECT_EQ(nullptr, f.c.m_pEditShape);
        // Every reference the caches held is given back.
        EXPECT_EQ(nRefs, p->GetRefCount());
        EXPECT_EQ(nullptr, f.c.EditSpotShape);
        EXPECT_EQ(nullptr, f.c.GetFocusShape());
        EXPECT_EQ(nullptr, f.c.m_pCursorShape);
        EXPECT_EQ(nullptr, f.c.m_pAddiShape);
        EXPECT_EQ(nullptr, f.c.PickedShape);
        EXPECT_EQ(nullptr, f.c.m_pLastTipShape);
        EXPECT_EQ(0, f.c.ActionState);
        RecordingCmdUI ui;
        f.c.OnFOPUpdateFoDesign(&ui);
        EXPECT_EQ(bExpected ? 1 : 0, ui.nCheck);
    }
    // The switch is no undo step.
    EXPECT_EQ(nullptr, f.model.PeekUndo());
}

TEST(CanvasEditViewCommands, EditPointsTogglesAndEndsTheFreeTransformModes)
{
    Fixture f;
    CFODrawShape* p = AddCanvasRect(f.model, 0, 0, 10, 10);
    f.Select({p});
    const BOOL bSizing = gfxData.m_bSizingHandles;
    f.c.SavedHandleLocationOption = bSizing;
    gfxData.m_bSizingHandles = !bSizing;
    f.c.m_bShearFree = TRUE;
    f.c.m_bBendFree = TRUE;
    f.c.SavedRotateFree = TRUE;
    f.c.m_bRotateFree = FALSE;
    f.c.ConstrainDrawing = 1;
    f.c.CurrentDrawType = 5;
    f.c.OnFOPFoEditSpot();
    EXPECT_TRUE(f.c.IsEditSpotMode());
    EXPECT_FALSE(f.c.IsShearFreeMode());
    EXPECT_FALSE(f.c.IsBendFreeMode());
    EXPECT_TRUE(f.c.IsRotateFreeAllowed());
    EXPECT_EQ(bSizing, gfxData.m_bSizingHandles);
    EXPECT_EQ(0, f.c.ConstrainDrawing);
    EXPECT_EQ(0, f.c.CurrentDrawType);
    RecordingCmdUI ui;
    f.c.OnFOPUpdateFoEditSpot(&ui);
    EXPECT_EQ(1, ui.nCheck);
    // Without a selection the modes are left alone.
    f.Select({});
    f.c.m_bShearFree = TRUE;
    f.c.OnFOPFoEditSpot();
    EXPECT_FALSE(f.c.IsEditSpotMode());
    EXPECT_TRUE(f.c.IsShearFreeMode());
    gfxData.m_bSizingHandles = bSizing;
}

TEST(CanvasEditViewCommands, CustomPropertiesNeedExactlyOneShapeAndLockUpdates)
{
    Fixture f;
    CFODrawShape* p1 = AddCanvasRect(f.model, 0, 0, 10, 10);
    CFODrawShape* p2 = AddCanvasRect(f.model, 20, 0, 30, 10);
    f.Select({p1, p2});
    f.c.OnFOPFoCustomProperties();
    EXPECT_EQ(0, f.c.nCustomDialogs);
    f.Select({p2});
    f.c.OnFOPFoCustomProperties();
    EXPECT_EQ(1, f.c.nCustomDialogs);
    EXPECT_EQ(p2, f.c.pCustomShape);
    EXPECT_TRUE(f.c.bLockedInDialog);
    EXPECT_FALSE(f.c.IsLockUpdate());
    // An earlier lock survives the dialog.
    f.c.LockUpdate(TRUE);
    f.c.OnFOPFoCustomProperties();
    EXPECT_TRUE(f.c.IsLockUpdate());
}

TEST(CanvasEditViewCommands, ShapesListGetsTheModelAndTheCanvasWhateverItAnswers)
{
    Fixture f;
    f.c.OnFOPFoCompsSelect();
    EXPECT_EQ(1, f.c.nActorDialogs);
    EXPECT_EQ(&f.model, f.c.pActorModel);
    EXPECT_EQ(&f.c, f.c.pActorCanvas);
    EXPECT_EQ(28047u, UINT(CFOShapeActorDlg::IDD));
}

TEST(CanvasEditViewCommands, GridToggleMarksModifiedReportsTheIdAndIsNoUndoStep)
{
    Fixture f;
    const BOOL bGrid = f.model.IsGrid();
    f.model.propChanges.clear();
    f.model.SetModifiedFlag(FALSE);
    f.c.OnFOPFoGrid();
    EXPECT_EQ(!bGrid, f.model.IsGrid());
    EXPECT_EQ(std::vector<int>{2012}, f.model.propChanges);
    EXPECT_TRUE(f.model.IsModified());
    EXPECT_EQ(nullptr, f.model.PeekUndo());
    RecordingCmdUI ui;
    f.c.OnFOPUpdateFoGrid(&ui);
    EXPECT_EQ(bGrid ? 0 : 1, ui.nCheck);
    f.c.OnFOPFoGrid();
    EXPECT_EQ(bGrid, f.model.IsGrid());
}

TEST(CanvasEditViewCommands, MarginToggleBroadcastsUnlessUpdatesAreLocked)
{
    Fixture f;
    ViewUpdateListener listener;
    f.model.ShowMargin(FALSE);
    f.model.SetModifiedFlag(FALSE);
    f.c.OnFOPFoMargin();
    EXPECT_TRUE(f.model.HasMargin());
    EXPECT_TRUE(f.model.IsModified());
    EXPECT_EQ(nullptr, f.model.PeekUndo());
    ASSERT_EQ(1u, ViewUpdateListener::Heard().size());
    EXPECT_EQ(WPARAM(&f.c), ViewUpdateListener::Heard()[0].first);
    EXPECT_EQ(200, ViewUpdateListener::Heard()[0].second);
    RecordingCmdUI ui;
    f.c.OnFOPUpdateFoMargin(&ui);
    EXPECT_EQ(1, ui.nCheck);

    f.c.LockUpdate(TRUE);
    f.c.OnFOPFoMargin();
    EXPECT_FALSE(f.model.HasMargin());
    EXPECT_EQ(1u, ViewUpdateListener::Heard().size());
}

TEST(CanvasEditViewCommands, TabOrderAndExport)
{
    Fixture f;
    EXPECT_FALSE(f.c.m_bTabOrderMode);
    f.c.OnFOPFoTabOrder();
    EXPECT_TRUE(f.c.m_bTabOrderMode);
    RecordingCmdUI ui;
    f.c.OnFOPUpdateFoTabOrder(&ui);
    EXPECT_EQ(1, ui.nCheck);
    f.c.OnFOPFoTabOrder();
    EXPECT_FALSE(f.c.m_bTabOrderMode);
    f.c.OnFOPFoFileExport();
    EXPECT_EQ(1, f.c.nExports);
}

TEST(CanvasEditViewCommands, FormatMenuNamePutsTheActionBeforeTheTab)
{
    Fixture f;
    struct Case
    {
        const char* label;
        const char* action;
        const char* expected;
    } cases[] = {
        {"&Undo", "", "&Undo"},
        {"&Undo", "Change Properties\tCtrl+Z", "&Undo Change Properties\tCtrl+Z"},
        {"&Undo", " \tCtrl+Z", "&Undo  \tCtrl+Z"},
        {"Undo(&U)", "Move", "Undo Move"},
        {"&Redo\tCtrl+Y", "Move", "&Redo Move\tCtrl+Y"},
        {"Undo(&U)\tAlt", "Move", "Undo(&U) Move\tAlt"},
    };
    for (const Case& k : cases) {
        CString label = k.label, action = k.action;
        EXPECT_STREQ(k.expected, LPCSTR(f.c.FormatMenuName(label, action))) << k.label << "|" << k.action;
    }
}

TEST(CanvasEditViewCommands, UndoAndRedoItemsNameTheNextAction)
{
    Fixture f;
    EXPECT_STREQ("&Undo", LPCSTR(f.c.UndoLabel));
    EXPECT_STREQ("&Redo", LPCSTR(f.c.RedoLabel));
    // The labels are the module's strings, not only the fallbacks.
    CString strUndo, strRedo;
    ASSERT_TRUE(strUndo.LoadString(28195));
    ASSERT_TRUE(strRedo.LoadString(28196));
    EXPECT_STREQ("&Undo", LPCSTR(strUndo));
    EXPECT_STREQ("&Redo", LPCSTR(strRedo));
    RecordingCmdUI undo, redo;
    f.c.OnFOPUpdateEditUndo(&undo);
    f.c.OnFOPUpdateEditRedo(&redo);
    EXPECT_EQ(0, undo.nEnabled);
    EXPECT_EQ("&Undo  \tCtrl+Z", undo.text);
    EXPECT_EQ(0, redo.nEnabled);
    EXPECT_EQ("&Redo  \tCtrl+Y", redo.text);

    CFODrawShape* p = AddCanvasRect(f.model, 0, 0, 10, 10);
    CFOTypedShapeObList<CFODrawShape*> list;
    list.AddTail(p);
    CFOMoveCompsAction* pMove = new CFOMoveCompsAction(&f.model, list, CSize(5, 0));
    ASSERT_TRUE(f.model.Do(pMove, TRUE));
    CString desc;
    pMove->Sprint(desc);
    ASSERT_FALSE(desc.IsEmpty());
    RecordingCmdUI undo2;
    f.c.OnFOPUpdateEditUndo(&undo2);
    EXPECT_EQ(-1, undo2.nEnabled);
    EXPECT_EQ(std::string("&Undo ") + LPCSTR(desc) + "\tCtrl+Z", undo2.text);

    f.c.OnFOPEditUndo();
    EXPECT_EQ(0, p->GetSnapRect().left);
    RecordingCmdUI redo2;
    f.c.OnFOPUpdateEditRedo(&redo2);
    EXPECT_EQ(-1, redo2.nEnabled);
    EXPECT_EQ(std::string("&Redo ") + LPCSTR(desc) + "\tCtrl+Y", redo2.text);
    f.c.OnFOPEditRedo();
    EXPECT_EQ(5, p->GetSnapRect().left);

    f.model.SetDesignMode(FALSE);
    RecordingCmdUI off;
    f.c.OnFOPUpdateEditUndo(&off);
    EXPECT_EQ(0, off.nEnabled);
    EXPECT_EQ("-", off.text);
    f.model.SetDesignMode(TRUE);
}

TEST(CanvasEditViewCommands, UndoWithAnOpenEditorStaysInTheEditor)
{
    Fixture f;
    CFODrawShape* p = AddCanvasRect(f.model, 0, 0, 10, 10);
    CFOTypedShapeObList<CFODrawShape*> list;
    list.AddTail(p);
    ASSERT_TRUE(f.model.Do(new CFOMoveCompsAction(&f.model, list, CSize(5, 0)), TRUE));
    {
        // The in-place text editor of a shape.
        EditWindow edit;
        ASSERT_EQ("typed", edit.Text());
        f.c.m_pEditShape = p;
        f.c.m_hEditWnd = edit.hWnd;
        f.c.OnFOPEditUndo();
        EXPECT_EQ("", edit.Text());
        EXPECT_EQ(5, p->GetSnapRect().left);
        EXPECT_EQ(1, f.model.GetUndoActionCount());
        f.c.m_pEditShape = nullptr;
        f.c.m_hEditWnd = nullptr;
    }
    // The open control of a focused form control in run mode: an edit box
    // undoes in its control, any other control swallows the command.
    CFOEditBoxShape* pBox = new CFOEditBoxShape;
    pBox->AddRef();
    pBox->Create(FOPRect(20, 0, 40, 10));
    f.model.AddShape(pBox);
    pBox->Release();
    CFOPRichEditShape* pRich = new CFOPRichEditShape;
    pRich->AddRef();
    CRect rcRich(50, 0, 70, 10);
    pRich->Create(rcRich, nullptr, "");
    f.model.AddShape(pRich);
    pRich->Release();
    f.model.SetDesignMode(FALSE);
    for (CFODrawShape* pFocus : {static_cast<CFODrawShape*>(pBox), static_cast<CFODrawShape*>(pRich), p}) {
        EditWindow edit;
        f.c.SetFocusShape(pFocus);
        f.c.m_hComboWnd = edit.hWnd;
        f.c.OnFOPEditUndo();
        EXPECT_EQ(pFocus == p ? "typed" : "", edit.Text());
        EXPECT_EQ(5, p->GetSnapRect().left);
        EXPECT_EQ(1, f.model.GetUndoActionCount());
        f.c.m_hComboWnd = nullptr;
        f.c.SetFocusShape(nullptr);
    }
    f.model.SetDesignMode(TRUE);
    // No editor: the model undoes.
    f.c.OnFOPEditUndo();
    EXPECT_EQ(0, p->GetSnapRect().left);
    EXPECT_EQ(0, f.model.GetUndoActionCount());
}

TEST(CanvasEditViewCommands, EraseAllRemovesEverythingUndoablyUnlessDraggingIsForbidden)
{
    Fixture f;
    CFODrawShape* p1 = AddCanvasRect(f.model, 0, 0, 10, 10);
    AddCanvasRect(f.model, 20, 0, 30, 10);
    f.Select({p1});
    f.model.SetDisableDrag(TRUE);
    f.c.OnFOPEditClearAll();
    EXPECT_EQ(2, f.model.GetCompsCount());
    EXPECT_EQ(1, f.c.m_listSelectShapes.GetCount());
    f.model.SetDisableDrag(FALSE);
    f.c.OnFOPEditClearAll();
    EXPECT_EQ(0, f.model.GetCompsCount());
    EXPECT_TRUE(f.c.m_listSelectShapes.IsEmpty());
    f.model.Undo();
    EXPECT_EQ(2, f.model.GetCompsCount());
}

TEST(CanvasEditViewCommands, ResetSelectMessageReturnsToPlainSelection)
{
    Fixture f;
    CFODrawShape* p = AddCanvasRect(f.model, 0, 0, 10, 10);
    f.Select({p});
    f.c.CurrentDrawType = 7;
    f.c.ActionState = 18;
    f.c.ConstrainDrawing = 1;
    f.c.NewShapeText = "label";
    f.c.m_bMirrorFree = TRUE;
    EXPECT_EQ(0, f.c.OnFOPResetSelect(12, 34));
    EXPECT_TRUE(f.c.m_listSelectShapes.IsEmpty());
    EXPECT_EQ(0, f.c.CurrentDrawType);
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_EQ(0, f.c.ConstrainDrawing);
    EXPECT_TRUE(f.c.NewShapeText.IsEmpty());
    EXPECT_FALSE(f.c.IsMirrorFreeMode());
    EXPECT_EQ(1, f.c.nMirrorHidden);
    f.c.OnFOPResetSelect(0, 0);
    EXPECT_EQ(1, f.c.nMirrorHidden);
}

TEST(CanvasEditViewCommands, ColourChangeRecolorsTheSelectionOrTheFormUndoably)
{
    Fixture f;
    CFODrawShape* p1 = AddCanvasRect(f.model, 0, 0, 10, 10);
    CFODrawShape* p2 = AddCanvasRect(f.model, 20, 0, 30, 10);
    const COLORREF crText = RGB(1, 2, 3), crFill = RGB(200, 100, 50);
    auto send = [&](COLORREF t, COLORREF b) {
        return f.c.OnFOPColorChange(WPARAM(new FOPColorChangeBlock{t, b}), 0);
    };

    // One shape: its own colour action.
    f.Select({p1});
    const COLORREF crOldBk = p1->GetBkColor(), crOldFont = p1->GetFontColor();
    EXPECT_EQ(0, send(crText, crFill));
    EXPECT_NE(nullptr, dynamic_cast<CFOColorChangeAction*>(f.model.PeekUndo()));
    EXPECT_EQ(crFill, p1->GetBkColor());
    EXPECT_EQ(crText, p1->GetFontColor());
    f.model.Undo();
    EXPECT_EQ(crOldBk, p1->GetBkColor());
    EXPECT_EQ(crOldFont, p1->GetFontColor());

    // Several: one multi-property action, the document modified.
    f.Select({p1, p2});
    f.model.SetModifiedFlag(FALSE);
    send(crText, crFill);
    EXPECT_NE(nullptr, dynamic_cast<CFOMultiShapePropAction*>(f.model.PeekUndo()));
    for (CFODrawShape* p : {p1, p2}) {
        EXPECT_EQ(crFill, p->GetBkColor());
        EXPECT_EQ(crText, p->GetFontColor());
    }
    EXPECT_TRUE(f.model.IsModified());
    f.model.Undo();
    EXPECT_EQ(crOldBk, p2->GetBkColor());

    // Nothing selected: the form, through one undoable action.
    f.Select({});
    const int nUndo = f.model.GetUndoActionCount();
    const COLORREF crFormBk = f.model.GetBkColor(), crFormFont = f.model.GetFontColor();
    send(crText, crFill);
    EXPECT_EQ(nUndo + 1, f.model.GetUndoActionCount());
    EXPECT_NE(nullptr, dynamic_cast<CFOFormColorChangeAction*>(f.model.PeekUndo()));
    EXPECT_EQ(crFill, f.model.GetBkColor());
    EXPECT_EQ(crText, f.model.GetFontColor());
    f.model.Undo();
    EXPECT_EQ(crFormBk, f.model.GetBkColor());
    EXPECT_EQ(crFormFont, f.model.GetFontColor());

    // A missing block is no fault.
    EXPECT_EQ(0, f.c.OnFOPColorChange(0, 0));
}

TEST(CanvasEditViewCommands, ColoursAtTheCursorComeFromTheFirstSelectedShapeOrTheForm)
{
    Fixture f;
    CFODrawShape* p = AddCanvasRect(f.model, 0, 0, 10, 10);
    p->SetBkColor(RGB(10, 20, 30));
    p->SetFontColor(RGB(40, 50, 60));
    f.Select({p});
    COLORREF t = 0, b = 0, b2 = 0;
    EXPECT_TRUE(f.c.GetColorAndPositionAtCursor(t, b, b2));
    EXPECT_EQ(RGB(40, 50, 60), t);
    EXPECT_EQ(RGB(10, 20, 30), b);
    EXPECT_EQ(RGB(10, 20, 30), b2);
    f.Select({});
    EXPECT_TRUE(f.c.GetColorAndPositionAtCursor(t, b, b2));
    EXPECT_EQ(f.model.GetFontColor(), t);
    EXPECT_EQ(f.model.GetBkColor(), b);
    EXPECT_EQ(f.model.GetBkColor(), b2);
}

TEST(CanvasEditViewCommands, ThePlainWindowHandsBothMessagesToItsCanvas)
{
    HookModel model;
    CFODrawShape* p = AddCanvasRect(model, 0, 0, 10, 10);
    CFOPDrawWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 100, 80), nullptr, 0));
    wnd.SetCurrentModel(&model);
    wnd.AddToSelection(p);
    const COLORREF crText = RGB(9, 8, 7), crFill = RGB(90, 80, 70);
    // The palette bar sends synchronously and leaves the block to the canvas.
    EXPECT_EQ(0, ::SendMessageA(wnd.GetSafeHwnd(), FOP_WM_COLOR_CHANGE,
                                WPARAM(new FOPColorChangeBlock{crText, crFill}), 0));
    EXPECT_EQ(crFill, p->GetBkColor());
    EXPECT_EQ(crText, p->GetFontColor());
    EXPECT_NE(nullptr, dynamic_cast<CFOColorChangeAction*>(model.PeekUndo()));
    wnd.CurrentDrawType = 7;
    EXPECT_EQ(0, ::SendMessageA(wnd.GetSafeHwnd(), FOP_WM_RESET_SELECT, 0, 0));
    EXPECT_TRUE(wnd.m_listSelectShapes.IsEmpty());
    EXPECT_EQ(0, wnd.CurrentDrawType);
    wnd.DestroyWindow();
    wnd.SetCurrentModel(nullptr);
}

TEST(CanvasEditViewCommands, AColourChangeFromAnotherThreadIsIgnored)
{
    HookModel model;
    CFODrawShape* p = AddCanvasRect(model, 0, 0, 10, 10);
    const COLORREF crOld = p->GetBkColor();
    CFOPDrawWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 100, 80), nullptr, 0));
    wnd.SetCurrentModel(&model);
    wnd.AddToSelection(p);
    // Any thread or process can send the message; its wParam is no block
    // of this thread's, so the canvas neither reads nor frees it.
    FOPColorChangeBlock* pBlock = new FOPColorChangeBlock{RGB(1, 1, 1), RGB(2, 2, 2)};
    struct Send
    {
        HWND hWnd;
        WPARAM wParam;
        LRESULT result = -1;
    } send{wnd.GetSafeHwnd(), WPARAM(pBlock)};
    HANDLE hThread = ::CreateThread(
        nullptr, 0,
        [](LPVOID pv) -> DWORD {
            Send* s = static_cast<Send*>(pv);
            s->result = ::SendMessageA(s->hWnd, FOP_WM_COLOR_CHANGE, s->wParam, 0);
            return 0;
        },
        &send, 0, nullptr);
    ASSERT_NE(nullptr, hThread);
    // The send is answered while this thread pumps its messages.
    while (::MsgWaitForMultipleObjects(1, &hThread, FALSE, 5000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }
    EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(hThread, 0));
    ::CloseHandle(hThread);
    EXPECT_EQ(0, send.result);
    EXPECT_EQ(crOld, p->GetBkColor());
    EXPECT_EQ(nullptr, model.PeekUndo());
    // Still the sender's to free.
    EXPECT_EQ(RGB(2, 2, 2), pBlock->crFill);
    delete pBlock;
    wnd.DestroyWindow();
    wnd.SetCurrentModel(nullptr);
}
