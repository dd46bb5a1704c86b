// The printing and dialog entries: the method host's dialogs over a script
// view, and the control's dialogs with their echo events, its print preview
// and its own printing of the hosted document on a test printer.
#include "ScriptHostSupport.h"

#include "canvas/CFOPreviewView.h"
#include "control/CMapvexView.h"
#include "control/tests/ControlHostSupport.h"
#include "control/tests/DispatchTestSupport.h"
#include "control/tests/MapvexEventSink.h"
#include "framework/AfxOle.h"
#include "framework/CFrameWnd.h"
#include "framework/tests/FakeSpooler.h"
#include "model/CFODataModel.h"
#include "resources/FrameworkRes.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Answers every dialog box of this thread (dialogs, message boxes, the
// file dialog) with one command as it comes up, noting its title.
class PrintDlgAnswers
{
public:
    explicit PrintDlgAnswers(int nCommand) : m_nCommand(nCommand)
    {
        Current() = this;
        m_hook = ::SetWindowsHookExA(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~PrintDlgAnswers()
    {
        ::UnhookWindowsHookEx(m_hook);
        Current() = nullptr;
    }
    std::vector<std::string> titles;

private:
    static PrintDlgAnswers*& Current()
    {
        static PrintDlgAnswers* p = nullptr;
        return p;
    }
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        PrintDlgAnswers* self = Current();
        if (code == HCBT_ACTIVATE && self) {
            HWND hWnd = reinterpret_cast<HWND>(wParam);
            char cls[32] = {}, title[128] = {};
            ::GetClassNameA(hWnd, cls, sizeof cls);
            if (std::string(cls) == "#32770") {
                ::GetWindowTextA(hWnd, title, sizeof title);
                self->titles.push_back(title);
                ::PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(self->m_nCommand, BN_CLICKED), 0);
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    int m_nCommand;
    HHOOK m_hook = nullptr;
};

// Method host dispatch ids of the family.
const DISPID kHostDialogs[] = {112, 134, 135, 136, 137, 138, 139, 140, 141, 142, 276, 311, 498, 26, 519};

class AutoPrint : public ScriptHostFixture
{
};

TEST_F(AutoPrint, AnUnboundHostOpensNothing)
{
    CFOMethodHost* lone = new CFOMethodHost;
    IDispatch* d = lone->GetIDispatch(FALSE);
    PrintDlgAnswers answers(IDCANCEL);
    for (DISPID id : kHostDialogs)
        Call(d, id);
    Call(d, 274);
    Call(d, 476);
    EXPECT_TRUE(answers.titles.empty());
    lone->ExternalRelease();
}

// Each dialog opens on the view's selection; a cancelled one changes nothing.
TEST_F(AutoPrint, TheHostsDialogsOpenOnTheSelectedShape)
{
    CFODrawShape* shape = FOPHandleTable::Find<CFODrawShape>(
        CallLong(disp, 86, {VShort(20), VShort(20), VShort(120), VShort(80), VText(L"box")}));
    ASSERT_NE(shape, nullptr);
    view->AddToSelection(shape);
    const auto before = shape->GetSnapRect();
    const CString caption = shape->GetObjectCaption();
    const int undo = model.GetUndoActionCount();
    for (DISPID id : {136, 311}) {
        PrintDlgAnswers answers(IDCANCEL);
        Call(disp, id);
        EXPECT_EQ(answers.titles.size(), 1u) << id;
    }
    EXPECT_EQ(shape->GetSnapRect(), before);
    EXPECT_EQ(shape->GetObjectCaption(), caption);
    EXPECT_EQ(model.GetUndoActionCount(), undo);
}

class AutoPrintControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
        ASSERT_EQ(S_OK, box.Activate());
        ASSERT_NE(box.ctrl, nullptr);
        ASSERT_TRUE(sink.Connect(box.ctrl));
        disp = ctltest::Query<IDispatch>(box.unk, IID_IDispatch);
        ASSERT_NE(disp, nullptr);
        view = box.ctrl->GetActiveView();
        model = box.ctrl->GetActiveModel();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(model, nullptr);
    }
    void TearDown() override
    {
        if (disp)
            disp->Release();
        sink.Disconnect();
    }
    // The job's document and page calls of the test printer.
    std::vector<std::string> JobCalls() const
    {
        std::vector<std::string> v;
        for (const std::string& c : spooler.calls)
            if (c.rfind("StartDoc", 0) == 0 || c == "StartPage" || c == "EndPage" || c == "EndDoc" ||
                c == "AbortDoc")
                v.push_back(c.rfind("StartDoc", 0) == 0 ? "StartDoc" : c);
        return v;
    }
    // Pages of 1000 x 1000: a shape near the first page's corner, one
    // further into the second page.
    void TwoPages()
    {
        model->SetCanvasSize(CSize(1500, 1000));
        model->SetPrintPosition(CRect(0, 0, 1000, 1000));
        DispCaller call(disp);
        const DISPID add = call.IdOf(L"AddRectShape");
        ASSERT_NE(call.Long(add, {VShort(20), VShort(20), VShort(80), VShort(80), VarStr("a")}), 0);
        ASSERT_NE(call.Long(add, {VShort(1150), VShort(100), VShort(1200), VShort(150), VarStr("b")}), 0);
        sink.m_calls.clear();
    }

    FakeSpooler spooler;
    ctltest::Container box;
    MapvexEventSink sink;
    IDispatch* disp = nullptr;
    CMapvexView* view = nullptr;
    CFODataModel* model = nullptr;
};

// The echo event follows the dialog however it closed; the dialogs without
// an event fire none (DoShowProtDlg's event is never fired).
TEST_F(AutoPrintControl, DialogsEchoAfterTheyCloseWhateverTheUserChose)
{
    struct Case
    {
        DISPID entry;
        DISPID event;  // 0: none
    } cases[] = {{29, 16},  {51, 0},   {52, 30},  {53, 31},  {54, 32},  {55, 33},  {56, 34},  {57, 35},
                 {58, 36},  {59, 37},  {194, 0},  {230, 0},  {423, 0},  {487, 0},  {556, 0},  {192, 0}};
    const std::set<DISPID> dialogEvents = {16, 30, 31, 32, 33, 34, 35, 36, 37, 125};
    DispCaller call(disp);
    CFODrawShape* added = FOPHandleTable::Find<CFODrawShape>(
        call.Long(call.IdOf(L"AddRectShape"), {VShort(20), VShort(20), VShort(120), VShort(80), VarStr("x")}));
    ASSERT_NE(added, nullptr);
    // With nothing selected, then with the shape selected.
    for (CFODrawShape* shape : {static_cast<CFODrawShape*>(nullptr), added}) {
        view->RemoveAllFromSelection(FALSE, TRUE, TRUE);
        if (shape)
            view->AddToSelection(shape);
        for (const Case& k : cases) {
            SCOPED_TRACE(k.entry);
            PrintDlgAnswers answers(IDCANCEL);
            sink.m_calls.clear();
            EXPECT_EQ(call.Call(k.entry, {}), S_OK);
            std::vector<std::string> fired;
            for (const std::string& c : sink.m_calls)
                if (dialogEvents.count(std::stoi(c)))
                    fired.push_back(c);
            const std::vector<std::string> expected =
                k.event ? std::vector<std::string>{std::to_string(k.event) + "()"} : std::vector<std::string>{};
            EXPECT_EQ(fired, expected);
        }
    }
}

TEST_F(AutoPrintControl, ACancelledTextDialogStillEchoesAndChangesNothing)
{
    DispCaller call(disp);
    CFODrawShape* shape = FOPHandleTable::Find<CFODrawShape>(
        call.Long(call.IdOf(L"AddRectShape"), {VShort(20), VShort(20), VShort(120), VShort(80), VarStr("x")}));
    ASSERT_NE(shape, nullptr);
    view->AddToSelection(shape);
    const CString caption = shape->GetObjectCaption();
    const int undo = model->GetUndoActionCount();
    PrintDlgAnswers answers(IDCANCEL);
    sink.m_calls.clear();
    ASSERT_EQ(call.Call(53, {}), S_OK);
    EXPECT_EQ(answers.titles.size(), 1u);
    EXPECT_EQ(sink.CallsOf(31), std::vector<std::string>{"31()"});
    EXPECT_EQ(shape->GetObjectCaption(), caption);
    EXPECT_EQ(model->GetUndoActionCount(), undo);
}

TEST_F(AutoPrintControl, OnlyTheViewsPreviewEntryOpensThePreview)
{
    CFrameWnd* frame = view->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    VARIANT none;
    V_VT(&none) = VT_DISPATCH;
    V_DISPATCH(&none) = nullptr;
    DispCaller call(disp);
    EXPECT_EQ(call.Call(154, {none}), S_OK);
    VARIANT some;
    V_VT(&some) = VT_DISPATCH;
    V_DISPATCH(&some) = disp;
    disp->AddRef();
    EXPECT_EQ(call.Call(154, {some}), S_OK);
    EXPECT_FALSE(frame->IsInPreview());
    EXPECT_EQ(frame->GetActiveView(), static_cast<CView*>(view));

    EXPECT_EQ(call.Call(399, {}), S_OK);
    EXPECT_TRUE(frame->IsInPreview());
    EXPECT_NE(dynamic_cast<CFOPreviewView*>(frame->GetActiveView()), nullptr);
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(frame->IsInPreview());
}

TEST_F(AutoPrintControl, TheFrameworksPreviewCommandOpensTheLibrarysPreview)
{
    CFrameWnd* frame = view->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(frame->IsInPreview());
    EXPECT_NE(dynamic_cast<CFOPreviewView*>(frame->GetActiveView()), nullptr);
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(frame->IsInPreview());
    EXPECT_EQ(frame->GetActiveView(), static_cast<CView*>(view));
}

TEST_F(AutoPrintControl, TheAboutBoxShowsAndCloses)
{
    PrintDlgAnswers answers(IDOK);
    EXPECT_EQ(DispCaller(disp).Call(DISPID_ABOUTBOX, {}), S_OK);
    EXPECT_EQ(answers.titles.size(), 1u);
}

TEST_F(AutoPrintControl, PrintDrawPrintsEachPageAndTellsTheContainerPerPage)
{
    TwoPages();
    HWND container = box.ctrl->GetContainerWindow();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(S_OK, DispCaller(disp).Call(155, {}));
    EXPECT_EQ(JobCalls(), (std::vector<std::string>{"StartDoc", "StartPage", "EndPage", "StartPage", "EndPage",
                                                    "EndDoc"}));
    EXPECT_EQ(sink.CallsOf(69).size(), 2u);
    EXPECT_TRUE(::IsWindowEnabled(container));
    // The canvas leaves its printing state after the job.
    EXPECT_FALSE(view->GetPrinting());
    EXPECT_EQ(spooler.LiveContexts(), 0);
    // The spooler's document name is the document's title, at most 31 characters.
    auto doc = std::find_if(spooler.calls.begin(), spooler.calls.end(),
                            [](const std::string& c) { return c.rfind("StartDoc", 0) == 0; });
    ASSERT_NE(doc, spooler.calls.end());
    EXPECT_LE(doc->size() - 9, 31u);
}

TEST_F(AutoPrintControl, ARangeWhoseFirstPageIsAfterItsLastPrintsBackwards)
{
    TwoPages();
    spooler.dialogFlags = PD_PAGENUMS;
    spooler.fromPage = 2;
    spooler.toPage = 1;
    ASSERT_EQ(S_OK, DispCaller(disp).Call(155, {}));
    ASSERT_EQ(spooler.pages.size(), 2u);
    EXPECT_EQ(sink.CallsOf(69).size(), 2u);
    // The second page, whose shape lies further from its corner, came out first.
    auto firstInkedColumn = [&](size_t page) {
        for (int x = 0; x < FakeSpooler::kWidth; ++x)
            for (int y = 0; y < FakeSpooler::kHeight; ++y)
                if (spooler.Pixel(page, x, y) != RGB(255, 255, 255))
                    return x;
        return -1;
    };
    EXPECT_GT(firstInkedColumn(1), 0);
    EXPECT_GT(firstInkedColumn(0), firstInkedColumn(1));
}

TEST_F(AutoPrintControl, PrintDrawEndsQuietlyOrWithTheMessageWhenItCannotPrint)
{
    TwoPages();
    HWND container = box.ctrl->GetContainerWindow();
    {
        // The print dialog cancelled: no job, no event.
        spooler.cancelDialog = true;
        ASSERT_EQ(S_OK, DispCaller(disp).Call(155, {}));
        EXPECT_TRUE(JobCalls().empty());
        EXPECT_TRUE(sink.CallsOf(69).empty());
        spooler.cancelDialog = false;
    }
    {
        // The job refused: the message, the container enabled again, the
        // view out of its printing state.
        spooler.startDocResult = 0;
        PrintDlgAnswers answers(IDOK);
        ASSERT_EQ(S_OK, DispCaller(disp).Call(155, {}));
        EXPECT_EQ(JobCalls(), std::vector<std::string>{"StartDoc"});
        // The progress dialog, then the message.
        EXPECT_EQ(answers.titles.size(), 2u);
        EXPECT_TRUE(sink.CallsOf(69).empty());
        EXPECT_TRUE(::IsWindowEnabled(container));
        EXPECT_FALSE(view->GetPrinting());
    }
    {
        // Printing to a file, with the file dialog cancelled.
        spooler.calls.clear();
        spooler.startDocResult = 1;
        spooler.dialogFlags = PD_PRINTTOFILE;
        PrintDlgAnswers answers(IDCANCEL);
        ASSERT_EQ(S_OK, DispCaller(disp).Call(155, {}));
        EXPECT_TRUE(JobCalls().empty());
        EXPECT_EQ(answers.titles.size(), 1u);
    }
    EXPECT_EQ(spooler.LiveContexts(), 0);
}

} // namespace
