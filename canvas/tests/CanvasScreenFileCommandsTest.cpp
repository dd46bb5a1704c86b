// The canvas's screen file commands: the save dialogs and what they write,
// the composite shape file appended centred in the view, and the two
// loaders from a file and from a resource of this module (a resource handle
// pointed at another module does not count). Files go to artifacts/, where
// check_canvas_shapefiles.py reads canvas_cmd_selected.sid.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/AfxModuleState.h"
#include "framework/CCmdUI.h"
#include "framework/CFileDialog.h"
#include "framework/Framework.h"
#include "model/FOAddRemoveActions.h"
#include "shapes/controls/CFOWndControlShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"

namespace {

typedef std::vector<BYTE> Bytes;

std::string Artifact(const char* name)
{
    ::CreateDirectoryA("artifacts", nullptr);
    return std::string("artifacts\\") + name;
}

Bytes ReadFileBytes(const std::string& path)
{
    Bytes b;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF)
            b.push_back(BYTE(c));
        std::fclose(f);
    }
    return b;
}

// The entries of a double-NUL-ended filter list.
std::vector<std::string> FilterEntries(LPCSTR p)
{
    std::vector<std::string> v;
    while (p && *p) {
        v.push_back(p);
        p += v.back().size() + 1;
    }
    return v;
}

class RecordingCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
};

// What the last file dialog was made with, answered without a window.
struct DialogSeen
{
    int nShown = 0;
    std::string strTitle, strFile;
    std::vector<std::string> filter;
    DWORD dwFlags = 0;
    BOOL bDefExt = FALSE;
};

class FileCmdCanvas : public RecordingCanvas
{
public:
    DialogSeen seen;
    std::string strAnswer;
    INT_PTR answer = IDOK;
    std::vector<int> rulerCalls;
    std::vector<CFODrawShape*> ctrlWnds;
    int nAfterLoad = 0, nScrollSizes = 0;
    BOOL bLockedInHook = -1;

    INT_PTR DoModalFileDialog(CFileDialog* pDlg) override
    {
        ++seen.nShown;
        seen.strTitle = pDlg->m_ofn.lpstrTitle ? pDlg->m_ofn.lpstrTitle : "";
        seen.strFile = pDlg->m_ofn.lpstrFile;
        seen.filter = FilterEntries(pDlg->m_ofn.lpstrFilter);
        seen.dwFlags = pDlg->m_ofn.Flags;
        seen.bDefExt = pDlg->m_ofn.lpstrDefExt != nullptr;
        lstrcpynA(pDlg->m_ofn.lpstrFile, strAnswer.c_str(), int(pDlg->m_ofn.nMaxFile));
        return answer;
    }
    void GetTrueClientRectangle(CRect& rc) override { rc = CRect(0, 0, 400, 300); }
    void ShowRulers(const int& bShow) override { rulerCalls.push_back(bShow); }
    int CreateCtrlWnd(CFOWndControlShape* pShape) override
    {
        ctrlWnds.push_back(pShape);
        return 1;
    }
    void UpdateScrollBarSize() override { ++nScrollSizes; }
    void DoAfterLoadVxg() override
    {
        ++nAfterLoad;
        bLockedInHook = IsLockUpdate();
    }
};

CFODrawShape* PlainShape(long nId, const char* caption, long l, long t, long r, long b)
{
    CFODrawShape* p = new CFODrawShape;
    p->Create(FOPRect(l, t, r, b), caption);
    p->ClearAllProp();
    p->SetShapeID(nId);
    return p;
}

struct Fixture
{
    PagedModel model;
    FileCmdCanvas c;
    Fixture() { c.SetCurrentModel(&model); }
    ~Fixture() { c.RemoveAllFromSelection(FALSE, TRUE, FALSE); }
    CFODrawShape* Add(long nId, const char* caption, long l, long t, long r, long b)
    {
        return Add(PlainShape(nId, caption, l, t, r, b));
    }
    CFODrawShape* Add(CFODrawShape* p)
    {
        p->AddRef();
        model.AddShape(p);
        p->Release();
        return p;
    }
    std::vector<long> Ids()
    {
        std::vector<long> v;
        CFODrawShapeSet* pSet = model.GetShapes();
        for (long i = 0; i < pSet->GetCount(); i++)
            v.push_back(static_cast<CFODrawShape*>(pSet->GetAt(i))->GetShapeID());
        return v;
    }
    // One undo entry that the loaders either keep or clear.
    void OneUndoStep()
    {
        CFODrawShape* p = PlainShape(99, "undo", 0, 0, 5, 5);
        p->AddRef();
        CFOAddCompAction* pAdd = new CFOAddCompAction(&model, p);
        if (!model.Do(pAdd, TRUE))
            delete pAdd;
        p->Release();
    }
};

// A screen file of two plain shapes, written without rulers.
std::string TwoShapeScreen(const char* name)
{
    Fixture f;
    f.Add(21, "Tank", 30, 40, 130, 140);
    f.Add(22, "Pipe", 200, 40, 260, 60);
    const std::string path = Artifact(name);
    EXPECT_EQ(1, f.c.DoSaveVxgData(path.c_str(), *f.model.GetShapes()));
    return path;
}

} // namespace

TEST(CanvasScreenFileCommands, SaveScreenFileAsksForAPathAndWritesTheWholeDiagram)
{
    Fixture f;
    f.Add(21, "Tank", 30, 40, 130, 140);
    const std::string path = Artifact("canvas_cmd_screen.vxg");
    std::remove(path.c_str());
    f.c.strAnswer = path;
    f.c.answer = IDCANCEL;
    f.c.SaveVxgFile();
    EXPECT_EQ(1, f.c.seen.nShown);
    EXPECT_TRUE(ReadFileBytes(path).empty()) << "cancelled: nothing written";

    f.c.answer = IDOK;
    f.c.SaveVxgFile();
    EXPECT_EQ("Export", f.c.seen.strTitle);
    EXPECT_EQ((std::vector<std::string>{"Screen file(*.vxg)"}), f.c.seen.filter);
    EXPECT_EQ("*.vxg", f.c.seen.strFile);
    const DWORD dwAsked = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    EXPECT_EQ(dwAsked, f.c.seen.dwFlags & dwAsked);
    const std::string direct = Artifact("canvas_cmd_screen_direct.vxg");
    ASSERT_EQ(1, f.c.DoSaveVxgData(direct.c_str(), *f.model.GetShapes()));
    EXPECT_FALSE(ReadFileBytes(path).empty());
    EXPECT_EQ(ReadFileBytes(direct), ReadFileBytes(path));
    EXPECT_EQ(0, f.model.GetUndoActionCount());
}

TEST(CanvasScreenFileCommands, SaveSelectedWritesTheSelectionInDrawingOrder)
{
    Fixture f;
    CFODrawShape* a = f.Add(11, "Pump", 10, 20, 110, 70);
    f.Add(12, "Valve", 200, 20, 260, 90);
    CFODrawShape* c = f.Add(13, "Tank", 300, 20, 360, 80);
    RecordingCmdUI none;
    f.c.OnFOPUpdateFoFileSaveSelected(&none);
    EXPECT_EQ(0, none.nEnabled);
    f.c.OnFOPFoFileSaveSelected();
    EXPECT_EQ(0, f.c.seen.nShown) << "nothing selected, no dialog";

    // Selected last one first; run mode does not matter.
    f.c.AddToSelection(c);
    f.c.AddToSelection(a);
    f.model.SetDesignMode(FALSE);
    RecordingCmdUI some;
    f.c.OnFOPUpdateFoFileSaveSelected(&some);
    EXPECT_EQ(-1, some.nEnabled);

    const std::string path = Artifact("canvas_cmd_selected.sid");
    f.c.strAnswer = path;
    f.c.OnFOPFoFileSaveSelected();
    EXPECT_EQ("Export", f.c.seen.strTitle);
    EXPECT_EQ((std::vector<std::string>{"Composite Shapes file (*.sid)"}), f.c.seen.filter);
    EXPECT_EQ("*.sid", f.c.seen.strFile);
    Fixture g;
    CFODrawShapeSet back;
    ASSERT_EQ(1, g.c.DoLoadShapes(path.c_str(), back));
    ASSERT_EQ(2, back.GetCount());
    EXPECT_EQ(11, static_cast<CFODrawShape*>(back.GetAt(0))->GetShapeID());
    EXPECT_EQ(13, static_cast<CFODrawShape*>(back.GetAt(1))->GetShapeID());
}

TEST(CanvasScreenFileCommands, OpenAppendInsertsTheFileCentredInTheVisibleArea)
{
    const std::string path = Artifact("canvas_cmd_far.sid");
    {
        Fixture f;
        AddCanvasRect(f.model, 5000, 5000, 5100, 5060)->SetShapeID(31);
        AddCanvasRect(f.model, 5200, 5000, 5300, 5100)->SetShapeID(32);
        ASSERT_EQ(1, f.c.DoSaveSelectShapes(path.c_str(), *f.model.GetShapes()));
    }
    Fixture f;
    f.Add(1, "here", 0, 0, 10, 10);
    f.c.strAnswer = path;
    f.c.answer = IDCANCEL;
    f.c.OnFOPFoFileOpenappend();
    EXPECT_EQ((std::vector<long>{1}), f.Ids());
    EXPECT_EQ((std::vector<std::string>{"Composite Shape File (*.sid)", "*.sid"}), f.c.seen.filter);
    EXPECT_EQ("", f.c.seen.strFile);
    EXPECT_FALSE(f.c.seen.bDefExt);
    const DWORD dwAsked = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    EXPECT_EQ(dwAsked, f.c.seen.dwFlags & dwAsked);

    f.c.answer = IDOK;
    f.c.OnFOPFoFileOpenappend();
    ASSERT_EQ((std::vector<long>{1, 31, 32}), f.Ids());
    CRect rc(static_cast<CFODrawShape*>(f.model.GetShapes()->GetAt(1))->GetSnapRect());
    rc.UnionRect(rc, CRect(static_cast<CFODrawShape*>(f.model.GetShapes()->GetAt(2))->GetSnapRect()));
    EXPECT_EQ(CSize(300, 100), rc.Size());
    // The centre of their bounds lands at the centre of the client area
    // (bounds are measured before the shapes join the model, so allow a
    // few units for labels and handles measured differently there).
    CPoint ptWant(200, 150);
    f.c.FODPtoLP(&ptWant, 1);
    const CPoint ptGot = rc.CenterPoint();
    EXPECT_LE(std::abs(ptGot.x - ptWant.x), 8);
    EXPECT_LE(std::abs(ptGot.y - ptWant.y), 8);
    EXPECT_LT(rc.right, 1000) << "far from where they were";
    ASSERT_EQ(1, f.model.GetUndoActionCount());
    f.model.Undo();
    EXPECT_EQ((std::vector<long>{1}), f.Ids());

    // A file that cannot be read inserts nothing.
    const std::string bad = Artifact("canvas_cmd_bad.sid");
    if (FILE* pFile = std::fopen(bad.c_str(), "wb")) {
        std::fputs("not a shape file at all", pFile);
        std::fclose(pFile);
    }
    f.c.strAnswer = bad;
    f.c.OnFOPFoFileOpenappend();
    EXPECT_EQ((std::vector<long>{1}), f.Ids());
    f.c.strAnswer = Artifact("canvas_cmd_missing.sid");
    f.c.OnFOPFoFileOpenappend();
    EXPECT_EQ((std::vector<long>{1}), f.Ids());
}

TEST(CanvasScreenFileCommands, LoadingAScreenFileReplacesTheModelOutsideTheHistory)
{
    const std::string path = TwoShapeScreen("canvas_cmd_load.vxg");
    Fixture f;
    CFODrawShape* pOld = f.Add(7, "old", 0, 0, 10, 10);
    f.c.AddToSelection(pOld);
    f.OneUndoStep();
    ASSERT_EQ(1, f.model.GetUndoActionCount());

    // A file that is not there changes nothing.
    EXPECT_EQ(0, f.c.LoadVxgFromFile(Artifact("canvas_cmd_none.vxg").c_str(), FALSE));
    EXPECT_EQ(0, f.c.LoadVxgFromFile(nullptr, FALSE));
    EXPECT_EQ((std::vector<long>{7, 99}), f.Ids());
    EXPECT_EQ(0, f.c.nAfterLoad);

    const int nInvalidated = f.c.nInvalidateAll;
    EXPECT_EQ(1, f.c.LoadVxgFromFile(path.c_str(), FALSE));
    EXPECT_EQ((std::vector<long>{21, 22}), f.Ids());
    EXPECT_EQ(0, f.model.GetUndoActionCount()) << "the history is cleared";
    EXPECT_EQ(0, f.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(1, f.c.ScreenJustLoaded);
    EXPECT_EQ((std::vector<int>{0}), f.c.rulerCalls) << "the file's ruler switch";
    EXPECT_EQ(1, f.c.nAfterLoad);
    EXPECT_FALSE(f.c.bLockedInHook) << "the lock is back as it was";
    EXPECT_GE(f.c.nScrollSizes, 1);
    EXPECT_GT(f.c.nInvalidateAll, nInvalidated);
    EXPECT_EQ(0, f.c.ActionState);

    // Appending keeps the shapes and the history and adds the file's on top.
    f.OneUndoStep();
    f.c.NoRepaintOnLoad = TRUE;
    const int nBefore = f.c.nInvalidateAll;
    EXPECT_EQ(1, f.c.LoadVxgFromFile(path.c_str(), TRUE));
    EXPECT_EQ((std::vector<long>{21, 22, 99, 21, 22}), f.Ids());
    EXPECT_EQ(1, f.model.GetUndoActionCount());
    EXPECT_EQ(nBefore, f.c.nInvalidateAll) << "repaint left to the caller";

    // Unreadable content still counts as loaded; the model is left empty.
    const std::string bad = Artifact("canvas_cmd_bad.vxg");
    if (FILE* pFile = std::fopen(bad.c_str(), "wb")) {
        std::fputs("no screen", pFile);
        std::fclose(pFile);
    }
    EXPECT_EQ(1, f.c.LoadVxgFromFile(bad.c_str(), FALSE));
    EXPECT_TRUE(f.Ids().empty());
}

TEST(CanvasScreenFileCommands, LoadingCreatesTheWindowsOfControlShapes)
{
    const std::string path = TwoShapeScreen("canvas_cmd_ctrl.vxg");
    Fixture f;
    CFOWndControlShape* p = new CFOWndControlShape;
    p->Create(FOPRect(10, 10, 90, 40), "ctrl");
    f.Add(p);
    // Appended to: every control shape of the model gets its window.
    ASSERT_EQ(1, f.c.LoadVxgFromFile(path.c_str(), TRUE));
    ASSERT_EQ(3, f.model.GetShapes()->GetCount());
    ASSERT_EQ(1u, f.c.ctrlWnds.size());
    EXPECT_EQ(static_cast<CFODrawShape*>(p), f.c.ctrlWnds[0]);
}

TEST(CanvasScreenFileCommands, ScreenFilesLoadOnlyFromThisModulesResources)
{
    const std::string vxg = TwoShapeScreen("canvas_cmd_res.vxg");
    const Bytes data = ReadFileBytes(vxg);
    ASSERT_FALSE(data.empty());
    // A module of data made for the test: a copy of a small program of the
    // test folder with the screen file as resource 7 and cut short as 9.
    const std::string dll = Artifact("canvas_cmd_res.dll");
    ASSERT_TRUE(::CopyFileA("TestCtl.dll", dll.c_str(), FALSE));
    HANDLE hUpdate = ::BeginUpdateResourceA(dll.c_str(), FALSE);
    ASSERT_NE(hUpdate, nullptr);
    ASSERT_TRUE(::UpdateResourceA(hUpdate, "VXGDATA", MAKEINTRESOURCEA(7), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                  const_cast<BYTE*>(data.data()), DWORD(data.size())));
    ASSERT_TRUE(::UpdateResourceA(hUpdate, "VXGDATA", MAKEINTRESOURCEA(9), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                  const_cast<BYTE*>(data.data()), DWORD(data.size() / 2)));
    ASSERT_TRUE(::EndUpdateResourceA(hUpdate, FALSE));
    HMODULE hMod = ::LoadLibraryExA(dll.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(hMod, nullptr);

    Fixture f;
    f.Add(7, "old", 0, 0, 10, 10);
    f.OneUndoStep();

    // Another module named as the resource module: its data is not ours.
    const HINSTANCE hOldRes = AfxGetResourceHandle();
    AfxSetResourceHandle(hMod);
    EXPECT_EQ(0, f.c.LoadVxgFromResource(7, "VXGDATA", FALSE));
    AfxSetResourceHandle(hOldRes);
    EXPECT_EQ((std::vector<long>{7, 99}), f.Ids());
    EXPECT_EQ(1, f.model.GetUndoActionCount());
    EXPECT_EQ(0, f.c.nAfterLoad);

    // As the module whose code runs (its state current), its resources are.
    AFX_MODULE_STATE* pOld = AfxSetModuleState(AfxGetModuleStateOf(hMod));
    EXPECT_EQ(0, f.c.LoadVxgFromResource(8, "VXGDATA", FALSE)) << "no resource 8";
    EXPECT_EQ(0, f.c.LoadVxgFromResource(7, nullptr, FALSE));
    EXPECT_EQ((std::vector<long>{7, 99}), f.Ids());
    // Only the low 16 bits name the resource.
    EXPECT_EQ(1, f.c.LoadVxgFromResource(0x10007, "VXGDATA", FALSE));
    const std::vector<long> loaded = f.Ids();
    EXPECT_EQ(1, f.c.LoadVxgFromResource(7, "vxgdata", TRUE));
    const std::vector<long> appended = f.Ids();
    // A damaged resource reads nothing.
    const int nDamaged = f.c.LoadVxgFromResource(9, "VXGDATA", FALSE);
    const std::vector<long> damaged = f.Ids();
    AfxSetModuleState(pOld);
    ::FreeLibrary(hMod);

    EXPECT_EQ((std::vector<long>{21, 22}), loaded);
    EXPECT_EQ((std::vector<long>{21, 22, 21, 22}), appended);
    EXPECT_EQ(0, f.model.GetUndoActionCount());
    EXPECT_EQ(0, nDamaged);
    EXPECT_TRUE(damaged.empty());
    EXPECT_EQ(3, f.c.nAfterLoad);
    EXPECT_EQ(1, f.c.ScreenJustLoaded);
}
