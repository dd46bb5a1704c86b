// The document shell around a model, the auto-save setting and its timer,
// and the clone thread whose refresh runs on the model's own thread.
#include <gtest/gtest.h>

#include <string>

#include "EditingTestSupport.h"
#include "framework/CFrameWnd.h"
#include "framework/CWinApp.h"
#include "model/CFOAutoSave.h"
#include "model/CFOCloneThread.h"
#include "model/CFODataModel.h"
#include "model/CFODoc.h"

using namespace editing_test;

namespace {

// Failures are counted instead of shown.
class QuietDoc : public CFODoc
{
public:
    int nReports = 0;
    void ReportSaveLoadException(LPCTSTR, CException*, BOOL, UINT) override { ++nReports; }
};

std::string ArtifactPath(const char* pszName)
{
    ::CreateDirectoryA("artifacts", nullptr);
    return std::string("artifacts\\") + pszName;
}

} // namespace

TEST(CFODocTest, OwnsOneModelAndForwardsTheModifiedFlag)
{
    QuietDoc doc;
    ASSERT_NE(doc.m_pDataModel, nullptr);
    EXPECT_TRUE(doc.IsKindOf(RUNTIME_CLASS(COleDocument)));
    EXPECT_STREQ(doc.GetRuntimeClass()->m_lpszClassName, "CFODoc");
    CObject* pMade = RUNTIME_CLASS(CFODoc)->CreateObject();
    ASSERT_NE(dynamic_cast<CFODoc*>(pMade), nullptr);
    delete pMade;

    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.m_pDataModel->IsModified());
    doc.m_pDataModel->SetModifiedFlag(FALSE);
    EXPECT_FALSE(doc.IsModified());
}

TEST(CFODocTest, TitleAndEmptyingGoToTheModel)
{
    QuietDoc doc;
    doc.SetTitle("Plant");
    EXPECT_EQ(doc.m_pDataModel->GetDocTitle(), CString("Plant"));
    EXPECT_EQ(doc.GetTitle(), CString("Plant"));
    AddRect(*doc.m_pDataModel, 0, 0, 10, 10);
    doc.DeleteContents();
    EXPECT_EQ(doc.m_pDataModel->GetShapes()->GetCount(), 0);

    AddRect(*doc.m_pDataModel, 0, 0, 10, 10);
    doc.SetModifiedFlag(TRUE);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_pDataModel->GetShapes()->GetCount(), 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST(CFODocTest, SaveAndOpenGoThroughTheModelsArchive)
{
    const std::string path = ArtifactPath("shell_doc.fod");
    {
        QuietDoc doc;
        AddRect(*doc.m_pDataModel, 10, 10, 60, 40);
        AddRect(*doc.m_pDataModel, 70, 10, 90, 40);
        doc.SetModifiedFlag(TRUE);
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.nReports, 0);
    }
    QuietDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path.c_str()));
    ASSERT_EQ(again.m_pDataModel->GetShapes()->GetCount(), 2);
    EXPECT_EQ(BoxOf(again.m_pDataModel->GetShapeAt(1)->GetSnapRect()), Box(70, 10, 90, 40));
    EXPECT_FALSE(again.IsModified());
}

TEST(CFODocTest, FailedSaveAndOpenLeaveTheDocumentAsItWas)
{
    QuietDoc doc;
    AddRect(*doc.m_pDataModel, 10, 10, 60, 40);
    doc.SetModifiedFlag(TRUE);
    EXPECT_FALSE(doc.OnSaveDocument("artifacts\\no such folder\\x.fod"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.nReports, 1);

    const std::string damaged = ArtifactPath("shell_damaged.fod");
    FILE* f = std::fopen(damaged.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a drawing", f);
    std::fclose(f);
    QuietDoc other;
    EXPECT_FALSE(other.OnOpenDocument(damaged.c_str()));
    EXPECT_EQ(other.nReports, 1);
    EXPECT_EQ(other.m_pDataModel->GetShapes()->GetCount(), 0);
}

TEST(CFOAutoSaveTest, EnablingKeepsAPositiveDelay)
{
    const int nOld = CFOAutoSave::GetDelay();
    struct Case
    {
        int before;
        unsigned char enable;
        int after;
    };
    const Case cases[] = {{0, 1, 1}, {5, 1, 5}, {5, 0, 0}, {0, 0, 0}, {3, 7, 3}, {-2, 1, -2}};
    for (const Case& c : cases) {
        CFOAutoSave::SetDelay(c.before);
        CFOAutoSave::SetEnabled(c.enable);
        EXPECT_EQ(CFOAutoSave::GetDelay(), c.after) << c.before << " " << int(c.enable);
        EXPECT_EQ(CFOAutoSave::IsEnabled(), c.after > 0 ? 1 : 0);
    }
    // The single instance sets the delay to 10 when it is made.
    CFOAutoSave::SetDelay(3);
    const bool bFirst = CFOAutoSave::m_pInstance == nullptr;
    EXPECT_EQ(CFOAutoSave::GetInstance(), CFOAutoSave::GetInstance());
    if (bFirst) {
        EXPECT_EQ(CFOAutoSave::GetDelay(), 10);
    }
    CFOAutoSave::SetDelay(nOld);
}

TEST(CFOAutoSaveTest, TimerOnTheMainWindowOnlyWhileEnabled)
{
    const int nOld = CFOAutoSave::GetDelay();
    // No application window: nothing to set or kill.
    CFOAutoSave::SetDelay(5);
    CFOAutoSave::Start();
    CFOAutoSave::Stop();

    CWinApp app("AutoSaveTest");
    CFrameWnd* pFrame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, "frame"));
    app.m_pMainWnd = pFrame;

    CFOAutoSave::SetDelay(0);
    CFOAutoSave::Start();
    EXPECT_FALSE(pFrame->KillTimer(CFOAutoSave::M_NID));

    CFOAutoSave::SetDelay(10);
    CFOAutoSave::Start();
    EXPECT_TRUE(pFrame->KillTimer(CFOAutoSave::M_NID));

    CFOAutoSave::Start();
    CFOAutoSave::Stop();
    EXPECT_FALSE(pFrame->KillTimer(CFOAutoSave::M_NID));

    app.m_pMainWnd = nullptr;
    pFrame->DestroyWindow();
    CFOAutoSave::SetDelay(nOld);
}

namespace {

class CloneModel : public CFODataModel
{
public:
    DWORD nEndThread = 0;
    int nEnds = 0;
    void EndClone() override
    {
        nEndThread = ::GetCurrentThreadId();
        ++nEnds;
    }
};

} // namespace

TEST(CFOCloneThreadTest, RefreshOnTheCallingThreadRunsAtOnce)
{
    CloneModel model;
    CFOCloneThread* pThread = new CFOCloneThread(&model);
    EXPECT_EQ(pThread->m_bRunning, 1);
    EXPECT_EQ(pThread->m_nReserved, 0);
    EXPECT_STREQ(pThread->GetRuntimeClass()->m_lpszClassName, "CFOCloneThread");
    EXPECT_TRUE(pThread->InitInstance());
    EXPECT_TRUE(pThread->m_bAutoDelete);
    EXPECT_EQ(pThread->m_bRunning, 0);
    EXPECT_EQ(model.nEnds, 1);
    EXPECT_EQ(model.nEndThread, ::GetCurrentThreadId());
    delete pThread;
}

TEST(CFOCloneThreadTest, ThreadHandsTheRefreshToTheModelsThread)
{
    CloneModel model;
    CFOCloneThread* pThread = new CFOCloneThread(&model);
    ASSERT_TRUE(pThread->CreateThread(CREATE_SUSPENDED));
    HANDLE hThread = nullptr;
    ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), &hThread, 0,
                                  FALSE, DUPLICATE_SAME_ACCESS));
    const DWORD nThreadId = pThread->m_nThreadID;
    pThread->ResumeThread();

    // The refresh waits for this thread to pump its messages.
    const DWORD nStart = ::GetTickCount();
    while (model.nEnds == 0 && ::GetTickCount() - nStart < 20000) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }
    EXPECT_EQ(model.nEnds, 1);
    EXPECT_EQ(model.nEndThread, ::GetCurrentThreadId());

    // Its message loop ends on WM_QUIT; the object deletes itself.
    while (!::PostThreadMessageA(nThreadId, WM_QUIT, 0, 0) && ::GetTickCount() - nStart < 20000)
        ::Sleep(10);
    EXPECT_EQ(::WaitForSingleObject(hThread, 20000), WAIT_OBJECT_0);
    ::CloseHandle(hThread);
}
