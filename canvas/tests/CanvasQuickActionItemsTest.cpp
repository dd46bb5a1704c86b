// Which quick-action items a shape gets, what each item and popup entry
// does, and where a clone of one shape is placed so it covers no other.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "canvas/CFOPSelectHandleList.h"
#include "render/FOGlobalData.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/table/FOTableKinds.h"

#include <vector>

namespace {

class PageModel : public PagedModel
{
public:
    void SetPage(long l, long t, long r, long b)
    {
        m_rcPage = FOPRect(l, t, r, b);
        m_dPageWidth = r - l;
        m_dPageHeight = b - t;
    }
};

// Records the commands the quick actions run instead of opening dialogs.
class ActionCanvas : public RecordingCanvas
{
public:
    using CFOPCanvasCore::FindTheBestClone;
    using CFOPCanvasCore::FindTheBestClone2;
    std::vector<CPoint> clones;
    std::vector<CString> commands;
    BOOL bRecordClones = TRUE;
    void DoCloneMoveShapesList(const CPoint& pt) override
    {
        if (bRecordClones)
            clones.push_back(pt);
        else
            RecordingCanvas::DoCloneMoveShapesList(pt);
    }
    void OnFOPFoLineProperties() override { commands.push_back("line"); }
    void OnFOPFoFillProperties() override { commands.push_back("fill"); }
    void OnFOPFoTextProperties() override { commands.push_back("text"); }
    void OnFOProtProperties() override { commands.push_back("protect"); }
    void OnFOPFopPortProp() override { commands.push_back("port"); }
    void OnFOPFoKeyProperties() override { commands.push_back("key"); }
    void OnFOPFoCustomProperties() override { commands.push_back("custom"); }

    std::vector<UINT> Types() const
    {
        std::vector<UINT> v;
        for (int i = 0; i < m_listAddiHandles.GetHandleCount(); i++)
            v.push_back(m_listAddiHandles.GetHandle(i)->GetType());
        return v;
    }
    std::vector<UINT> Generate(CFODrawShape* pShape, CFODrawShape* pUnderMouse)
    {
        ClearAllAdditionalHandle();
        m_pAddiShape = pUnderMouse;
        DoGenInitItems(pShape);
        return Types();
    }
};

struct Fixture
{
    PageModel model;
    ActionCanvas c;
    Fixture()
    {
        model.SetPage(0, 0, 1000, 800);
        c.SetCurrentModel(&model);
    }
    ~Fixture() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    template <class T> T* Add(T* p, const FOPRect& rc)
    {
        p->AddRef();
        p->Create(rc);
        model.AddShape(p);
        p->Release();
        return p;
    }
};

typedef std::vector<UINT> Types;

Types Concat(std::initializer_list<Types> parts)
{
    Types v;
    for (const Types& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

const Types kArrows = {801, 802, 803, 804};
const Types kCloneEntries = {31030, 31031, 31032, 31033};
const Types kPlainList = {31000, 31001, 31002, 31003, 31016, 31017};

} // namespace

TEST(CanvasQuickActionItems, ItemsFollowSelectionAndShapeKind)
{
    Fixture f;
    CFORectShape* a = f.Add(new CFORectShape, FOPRect(10, 10, 110, 60));
    CFORectShape* b = f.Add(new CFORectShape, FOPRect(200, 10, 300, 60));
    CFORectShape* third = f.Add(new CFORectShape, FOPRect(400, 10, 500, 60));

    // One selected closed shape under the mouse: no menu button for it.
    f.c.AddToSelection(a);
    EXPECT_EQ(Concat({{805}, kArrows, kPlainList}), f.c.Generate(a, a));
    // Under the mouse but another shape selected: the menu button too.
    EXPECT_EQ(Concat({{805, 800}, kArrows, kPlainList}), f.c.Generate(third, third));

    // Two selected, the mouse over a third.
    f.c.AddToSelection(b);
    EXPECT_EQ(Concat({{800}, kArrows, kPlainList}), f.c.Generate(third, third));
    for (int i = 0; i < f.c.m_listAddiHandles.GetHandleCount(); i++)
        EXPECT_EQ(third, f.c.m_listAddiHandles.GetHandle(i)->GetShape());
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);

    struct Case
    {
        const char* what;
        CFODrawShape* shape;
        Types items;
    };
    CFOLineShape* line = new CFOLineShape;
    line->AddRef();
    const POINT pts[2] = {{0, 0}, {100, 40}};
    line->Create(pts, 2);
    CFOPExtLinkShape* link = new CFOPExtLinkShape;
    link->AddRef();
    CArray<CPoint, CPoint> linkPts;
    linkPts.Add(CPoint(0, 0));
    linkPts.Add(CPoint(100, 40));
    link->Create(&linkPts, nullptr, nullptr);
    CFOPTableShape* table = new CFOPTableShape;
    table->AddRef();
    CRect rcTable(0, 0, 200, 100);
    table->Create(rcTable, 3, 4, "t");
    CFOPortShape* port = new CFOPortShape;
    port->AddRef();
    port->Create(FOPRect(0, 0, 8, 8));
    const Case cases[] = {
        {"open line", line, Concat({{800}, kCloneEntries, kPlainList})},
        {"dash link", link,
         Concat({{800}, link->IsShapeClosed() ? kArrows : kCloneEntries, {31000, 31001, 31002, 31003, 31015, 31016, 31017}})},
        {"table", table,
         Concat({{800}, kArrows, {31005, 31006, 31007, 31008, 31009, 31010, 31011, 31012, 31013, 31014, 31020, 31017}})},
        {"port", port, Concat({{800}, kArrows, {31004, 31016, 31017}})},
    };
    // Under the mouse, nothing selected.
    for (const Case& k : cases)
        EXPECT_EQ(k.items, f.c.Generate(k.shape, k.shape)) << k.what;
    f.c.ClearAllAdditionalHandle();
    f.c.DoGenInitItems(nullptr);
    EXPECT_EQ(0, f.c.m_listAddiHandles.GetHandleCount());

    const BOOL bOld = gfxData.m_bWithAddiShowing;
    gfxData.m_bWithAddiShowing = FALSE;
    EXPECT_TRUE(f.c.Generate(a, nullptr).empty());
    gfxData.m_bWithAddiShowing = bOld;
    f.c.ClearAllAdditionalHandle();
    for (CFODrawShape* p : std::initializer_list<CFODrawShape*>{line, link, table, port})
        p->Release();
}

TEST(CanvasQuickActionItems, CanvasBarsUpdateRepaintsEverything)
{
    Fixture f;
    const int n = f.c.nInvalidateAll;
    f.c.DoUpdateCanvasBars();
    EXPECT_EQ(n + 1, f.c.nInvalidateAll);
}

TEST(CanvasQuickActionItems, CommandsRunTheirHandlers)
{
    Fixture f;
    f.c.AddToSelection(f.Add(new CFORectShape, FOPRect(10, 10, 110, 60)));
    struct Case
    {
        UINT id;
        const char* command;
    };
    const Case cases[] = {{31000, "line"},   {31001, "fill"},   {31002, "text"},   {31003, "protect"},
                          {31004, "port"},   {31016, "key"},    {30999, "key"},    {31015, "custom"},
                          {805, "custom"},   {31018, "custom"}, {31023, "custom"}, {31029, "custom"},
                          {6000, "custom"}};
    for (const Case& k : cases) {
        f.c.commands.clear();
        f.c.m_nAddiCmdId = k.id;
        f.c.DoWhenClickAddi();
        ASSERT_EQ(1u, f.c.commands.size()) << k.id;
        EXPECT_STREQ(k.command, f.c.commands[0]) << k.id;
    }
    // Table commands without a selected table do nothing.
    for (UINT id : {31005u, 31009u, 31011u, 31014u, 31020u, 31024u, 31025u}) {
        f.c.commands.clear();
        f.c.m_nAddiCmdId = id;
        f.c.DoWhenClickAddi();
        EXPECT_TRUE(f.c.commands.empty()) << id;
        EXPECT_TRUE(f.c.clones.empty()) << id;
    }
}

TEST(CanvasQuickActionItems, ClonesOfSeveralShapesMoveByTheSelectionSize)
{
    Fixture f;
    f.c.AddToSelection(f.Add(new CFORectShape, FOPRect(100, 50, 180, 90)));
    f.c.AddToSelection(f.Add(new CFORectShape, FOPRect(220, 70, 300, 150)));
    struct Case
    {
        UINT id;
        CPoint offset;
    };
    const Case cases[] = {{31032, {-200, 0}}, {801, {-200, 0}}, {31030, {200, 0}}, {803, {200, 0}},
                          {31033, {0, -100}}, {802, {0, -100}}, {31031, {0, 100}},  {804, {0, 100}}};
    for (const Case& k : cases) {
        f.c.clones.clear();
        f.c.m_nAddiCmdId = k.id;
        f.c.DoWhenClickAddi();
        ASSERT_EQ(1u, f.c.clones.size()) << k.id;
        EXPECT_EQ(k.offset, f.c.clones[0]) << k.id;
    }
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    f.c.clones.clear();
    f.c.m_nAddiCmdId = 803;
    f.c.DoWhenClickAddi();
    EXPECT_TRUE(f.c.clones.empty());
}

TEST(CanvasQuickActionItems, FreePlaceSearch)
{
    struct Case
    {
        const char* what;
        FOPRect shape;
        std::vector<FOPRect> others;
        long pageRight;
        int side; // 0 right, 1 below, 2 left, 3 up
        FOPPoint expected;
    };
    std::vector<FOPRect> row;
    for (int i = 1; i <= 40; i++)
        row.push_back(FOPRect(500 + 140 * i, 500, 600 + 140 * i, 540));
    const Case cases[] = {
        {"free", {500, 500, 600, 540}, {}, 100000, 0, {140, 0}},
        {"first taken", {500, 500, 600, 540}, {{650, 510, 700, 530}}, 100000, 0, {280, 0}},
        {"next past the page", {500, 500, 600, 540}, {{650, 510, 700, 530}}, 700, 0, {140, 0}},
        {"all taken", {500, 500, 600, 540}, row, 100000, 0, {31 * 140, 0}},
        {"below", {500, 500, 600, 540}, {}, 100000, 1, {0, 80}},
        {"below, inside", {500, 500, 600, 540}, {{500, 600, 600, 610}}, 100000, 1, {0, 160}},
        {"left", {500, 500, 600, 540}, {{400, 510, 420, 530}}, 100000, 2, {-280, 0}},
        {"left at the page edge", {200, 500, 300, 540}, {{100, 510, 120, 530}}, 100000, 2, {-140, 0}},
        {"up", {500, 500, 600, 540}, {}, 100000, 3, {0, -80}},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.model.SetPage(0, 0, k.pageRight, 100000);
        CFORectShape* s = f.Add(new CFORectShape, k.shape);
        for (const FOPRect& r : k.others)
            f.Add(new CFORectShape, r);
        FOPPoint p;
        switch (k.side) {
        case 0: p = f.c.FindTheBestClone(s, 1); break;
        case 1: p = f.c.FindTheBestClone(s, 0); break;
        case 2: p = f.c.FindTheBestClone2(s, 1); break;
        default: p = f.c.FindTheBestClone2(s, 0); break;
        }
        EXPECT_EQ(k.expected, p) << k.what;
    }
    // The gap is the library's.
    const int nOldGap = gfxData.m_nCloneOffset;
    gfxData.m_nCloneOffset = 10;
    Fixture f;
    CFORectShape* s = f.Add(new CFORectShape, FOPRect(500, 500, 600, 540));
    const FOPRect rc = s->GetSnapRect();
    EXPECT_EQ(FOPPoint(rc.right - rc.left + 10, 0), f.c.FindTheBestClone(s, 1));
    EXPECT_EQ(FOPPoint(0, -(rc.bottom - rc.top + 10)), f.c.FindTheBestClone2(s, 0));
    gfxData.m_nCloneOffset = nOldGap;
}

TEST(CanvasQuickActionItems, SingleShapeCloneLandsOnFreePlaceAsOneUndoableStep)
{
    Fixture f;
    f.c.bRecordClones = FALSE;
    CFORectShape* s = f.Add(new CFORectShape, FOPRect(100, 100, 200, 140));
    f.Add(new CFORectShape, FOPRect(250, 110, 300, 130));
    f.c.AddToSelection(s);
    const int nBefore = f.model.GetCompsCount();
    f.c.m_nAddiCmdId = 803;
    f.c.DoWhenClickAddi();
    ASSERT_EQ(nBefore + 1, f.model.GetCompsCount());
    CFODrawShape* pClone = f.model.GetShapeAt(nBefore);
    ASSERT_NE(nullptr, pClone);
    EXPECT_EQ(FOPRect(380, 100, 480, 140), pClone->GetSnapRect());
    // The clone covers no other shape.
    CFODrawShapeSet found;
    EXPECT_EQ(1, f.model.ShapesOutRect(&found, CRect(381, 101, 479, 139)));
    f.model.Undo();
    EXPECT_EQ(nBefore, f.model.GetCompsCount());
}

namespace {

HWND g_hEditDlgParent = nullptr;
int g_nEditDlgSeen = 0;

void CALLBACK CloseEditDialog(HWND, UINT, UINT_PTR id, DWORD)
{
    if (HWND hDlg = ::FindWindowA(nullptr, "Edit Data")) {
        ++g_nEditDlgSeen;
        g_hEditDlgParent = ::GetWindow(hDlg, GW_OWNER);
        ::KillTimer(nullptr, id);
        ::PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    }
}

} // namespace

TEST(CanvasQuickActionItems, EditDataOpensTheEditorAndMarksTheModel)
{
    Fixture f;
    HWND hHost = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    CWnd host;
    host.Attach(hHost);
    f.c.SetCanvasWnd(&host);
    CFORectShape* s = f.Add(new CFORectShape, FOPRect(10, 10, 50, 50));

    // Nothing selected: no dialog, no change.
    f.model.SetModifiedFlag(0);
    f.c.m_nAddiCmdId = 31017;
    f.c.DoWhenClickAddi();
    EXPECT_FALSE(f.model.IsModified());

    f.c.AddToSelection(s);
    g_nEditDlgSeen = 0;
    const UINT_PTR id = ::SetTimer(nullptr, 0, 50, CloseEditDialog);
    f.c.DoWhenClickAddi();
    ::KillTimer(nullptr, id);
    EXPECT_EQ(1, g_nEditDlgSeen);
    EXPECT_EQ(hHost, g_hEditDlgParent);
    // Cancelled, still marked modified.
    EXPECT_TRUE(f.model.IsModified());

    f.c.SetCanvasWnd(nullptr);
    host.Detach();
    ::DestroyWindow(hHost);
}
