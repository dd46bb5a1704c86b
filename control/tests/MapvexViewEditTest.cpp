// The ends of in-place edits in the control view: a caption committed as
// one undo step with its events, the same text again, a table cell, a
// combo box; and the canvas notifications the view turns into events.
#include "ViewTestSupport.h"

#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/table/FOTableKinds.h"

using namespace viewtest;

namespace {

class ControlViewEdit : public ControlViewHost
{
protected:
    // Opens the shape's edit box with the text typed in.
    CFONewDrawEdit* Open(CFODrawShape* p, const char* pszText)
    {
        view->DoEditingText(ClientOf(CPoint(30, 30)), p);
        CFONewDrawEdit* pEdit = p->GetCurrentControl();
        if (pEdit)
            ::SetWindowTextA(pEdit->GetSafeHwnd(), pszText);
        return pEdit;
    }
};

// A windowed drop-down control standing for a form shape's own.
class FakeCombo : public CFOControlBase
{
public:
    explicit FakeCombo(CFODrawShape* pShape) : CFOControlBase(pShape) {}
    CWnd* pWnd = nullptr;
    CString strText;
    CWnd* GetWndPtr() const override { return pWnd; }
    void GetCurrentText(CString& str) override { str = strText; }
};

class ComboShape : public CFOPEFormBaseShape
{
public:
    FakeCombo combo{this};
    BOOL bOpen = TRUE;
    int nEnds = 0;
    CFOControlBase* GetCurControl() const override { return bOpen ? const_cast<FakeCombo*>(&combo) : nullptr; }
    void DoEndEdit(CFOPCanvasCore*) override
    {
        ++nEnds;
        bOpen = FALSE;
    }
};

} // namespace

TEST_F(ControlViewEdit, ACommittedCaptionIsOneUndoStepAndFiresTextThenEnd)
{
    CFORectShape* p = AddRect(20, 20, 220, 60, "Old");
    p->SetMultiLine(FALSE);
    const int n0 = model.UndoSteps();
    // The container sees the new caption when it hears of the end.
    CString strSeen;
    sink.heard = [&](const Event& e) {
        if (e.id == 89)
            strSeen = p->GetObjectCaption();
    };
    ASSERT_NE(nullptr, Open(p, "New"));
    view->OnTextEditFinish(0, CPoint(0, 0));
    EXPECT_EQ(CString("New"), p->GetObjectCaption());
    EXPECT_EQ(CString("New"), strSeen);
    EXPECT_EQ(n0 + 1, model.UndoSteps());
    EXPECT_TRUE(model.IsModified());
    ASSERT_EQ((std::vector<DISPID>{122, 89}), sink.Ids());
    EXPECT_EQ((std::vector<long>{H(p)}), sink.events[0].args);
    EXPECT_EQ((std::vector<std::string>{"New"}), sink.events[0].texts);
    EXPECT_EQ((std::vector<long>{H(p)}), sink.events[1].args);
    // The canvas's edit state has ended.
    EXPECT_EQ(nullptr, view->m_pEditShape);
    EXPECT_EQ(nullptr, view->m_hEditWnd);
    EXPECT_EQ(0, view->CurrentDrawType);
    model.Undo();
    EXPECT_EQ(CString("Old"), p->GetObjectCaption());
}

TEST_F(ControlViewEdit, TheSameCaptionAddsNoStepButStillEndsTheEdit)
{
    CFORectShape* p = AddRect(20, 20, 220, 60, "Same");
    p->SetMultiLine(FALSE);
    model.SetModifiedFlag(FALSE);
    const int n0 = model.UndoSteps();
    ASSERT_NE(nullptr, Open(p, "Same"));
    view->OnTextEditFinish(0, CPoint(0, 0));
    EXPECT_EQ(n0, model.UndoSteps());
    EXPECT_FALSE(model.IsModified());
    EXPECT_EQ((std::vector<DISPID>{89}), sink.Ids());
    EXPECT_EQ(nullptr, view->m_pEditShape);
}

TEST_F(ControlViewEdit, WithoutAnOpenEditNothingIsFired)
{
    view->OnTextEditFinish(0, CPoint(0, 0));
    view->OnFinishComboBox(0, CPoint(0, 0));
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(ControlViewEdit, ATableCellTakesTheTextAndTheEndIsFired)
{
    CFOPTableShape* pTable = new CFOPTableShape;
    pTable->AddRef();
    CRect rc(20, 20, 220, 110);
    pTable->Create(rc, 2, 2, "t");
    model.AddShape(pTable);
    pTable->Release();
    const int n0 = model.UndoSteps();
    ASSERT_NE(nullptr, Open(pTable, "Cell"));
    view->OnTextEditFinish(0, CPoint(0, 0));
    ASSERT_NE(nullptr, pTable->GetCurrentCell());
    EXPECT_EQ(CString("Cell"), pTable->GetCurrentCell()->GetObjectCaption());
    EXPECT_EQ(n0, model.UndoSteps());
    EXPECT_EQ((std::vector<DISPID>{122, 89}), sink.Ids());
    EXPECT_EQ((std::vector<long>{H(pTable)}), sink.events[1].args);
    EXPECT_EQ(nullptr, view->m_pEditShape);
}

TEST_F(ControlViewEdit, AComboEndCommitsTheChoiceAndFiresTextThenChange)
{
    ComboShape* p = new ComboShape;
    p->AddRef();
    p->Create(FOPRect(20, 20, 120, 50));
    model.AddShape(p);
    p->Release();
    CWnd box;
    ASSERT_TRUE(box.Create("STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), view, 77));
    p->combo.pWnd = &box;
    p->combo.strText = "Second";
    view->SetFocusShape(p);
    model.SetModifiedFlag(FALSE);
    view->OnFinishComboBox(0, CPoint(0, 0));
    EXPECT_EQ(CString("Second"), p->GetCurrentText());
    EXPECT_TRUE(model.IsModified());
    EXPECT_EQ(1, p->nEnds);
    ASSERT_EQ((std::vector<DISPID>{122, 91}), sink.Ids());
    EXPECT_EQ((std::vector<std::string>{"Second"}), sink.events[0].texts);
    EXPECT_EQ((std::vector<long>{H(p)}), sink.events[1].args);
    EXPECT_EQ(nullptr, view->GetFocusShape());
    EXPECT_EQ(0, view->CurrentDrawType);

    // A control without a window only ends the edit.
    sink.events.clear();
    p->bOpen = TRUE;
    p->combo.pWnd = nullptr;
    p->combo.strText = "Third";
    view->SetFocusShape(p);
    view->OnFinishComboBox(0, CPoint(0, 0));
    EXPECT_EQ(CString("Second"), p->GetCurrentText());
    EXPECT_EQ((std::vector<DISPID>{91}), sink.Ids());
    box.DestroyWindow();
}

TEST_F(ControlViewEdit, CanvasNotificationsBecomeEvents)
{
    CFORectShape* p = AddRect(20, 20, 120, 60);
    view->DoInitShowLabel(p);
    // The current choice goes out as a two-byte integer.
    view->DoButtonClickEvent(p, 3);
    view->DoButtonClickEvent(p, 0x10002);
    view->DoSelectionChanged();
    view->DoAfterTextEnter(p, "typed");
    ASSERT_EQ((std::vector<DISPID>{83, 123, 123, 88, 122}), sink.Ids());
    EXPECT_EQ((std::vector<long>{H(p)}), sink.events[0].args);
    EXPECT_EQ((std::vector<long>{H(p), 3}), sink.events[1].args);
    EXPECT_EQ((std::vector<long>{H(p), 2}), sink.events[2].args);
    EXPECT_TRUE(sink.events[3].args.empty());
    EXPECT_EQ((std::vector<std::string>{"typed"}), sink.events[4].texts);

    // The edit question: 1 goes out, the answer comes back.
    EXPECT_EQ(1, view->DoBeforeEditing(p));
    sink.answers[120] = 0;
    EXPECT_EQ(0, view->DoBeforeEditing(p));
    EXPECT_EQ((std::vector<long>{H(p), 1}), sink.Of(120)[1].args);
}
