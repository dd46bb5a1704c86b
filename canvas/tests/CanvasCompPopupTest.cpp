// The component pop-up of the shape with the quick-action handles: its
// states with the current ones checked, the quick-action commands, the cap
// at the routed command ids and the window that owns the menu.
#include <gtest/gtest.h>

#include "CanvasMenuSupport.h"
#include "canvas/CFOPSelectHandleList.h"
#include "render/CFOPVisualProxy.h"

#include <vector>

namespace {

class StateShape : public CFORectShape
{
public:
    std::vector<CString> names;
    CString strCurrent;
    void GetStateListEx(CArray<FOP_STATE, FOP_STATE>* pList) override
    {
        pList->RemoveAll();
        for (const CString& s : names) {
            FOP_STATE st;
            st.m_strState = s;
            st.m_strValue = s;
            pList->Add(st);
        }
    }
    CString GetStateType() const override { return strCurrent; }
};

struct PopupFixture
{
    explicit PopupFixture(BOOL bMiddle = FALSE) : host(bMiddle)
    {
        shape = new StateShape;
        shape->AddRef();
        shape->Create(FOPRect(100, 100, 200, 160));
        host.model.AddShape(shape);
        shape->Release();
        host.c.m_pAddiShape = shape;
        host.c.ClearAllAdditionalHandle();
    }
    ~PopupFixture()
    {
        host.c.ClearAllAdditionalHandle();
        host.c.m_pAddiShape = nullptr;
    }
    void AddItem(UINT nId) { host.c.AddNewAdditionalHandle(new CFOPSelectHandleItem(nId, shape)); }
    MenuHost host;
    StateShape* shape;
};

std::vector<int> Ids(const std::vector<MenuItem>& items)
{
    std::vector<int> v;
    for (const MenuItem& m : items)
        v.push_back(m.nId);
    return v;
}

} // namespace

TEST(CanvasCompPopup, MenuContents)
{
    struct Case
    {
        const char* what;
        std::vector<CString> states;
        CString strCurrent;
        std::vector<UINT> items;
        std::vector<int> expectIds;
        std::vector<bool> expectChecked;
    };
    const Case cases[] = {
        {"current state matched without case and blanks", {"Open", "Closed"}, "  closed ", {}, {31020, 31021, 0},
         {false, true, false}},
        {"several current states", {"A", "B", "C"}, "C@A", {800}, {31020, 31021, 31022, 0}, {true, false, true, false}},
        {"no states: items above 804 with a separator after 31031", {}, "", {800, 804, 31031, 31032},
         {31031, 0, 31032}, {false, false, false}},
        {"three states and no item above 804", {"x", "y", "z"}, "none", {801, 802}, {31020, 31021, 31022, 0},
         {false, false, false, false}},
        {"states then items", {"On"}, "On", {31000, 31031, 31033}, {31020, 0, 31000, 31031, 0, 31033},
         {true, false, false, false, false, false}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PopupFixture f;
        f.shape->names = k.states;
        f.shape->strCurrent = k.strCurrent;
        for (UINT n : k.items)
            f.AddItem(n);
        f.host.c.ShowCompPopup(CPoint(150, 130), &f.host.c);
        ASSERT_EQ(1u, f.host.c.shown.size());
        const std::vector<MenuItem>& items = f.host.c.shown[0].items;
        EXPECT_EQ(k.expectIds, Ids(items));
        for (size_t i = 0; i < items.size() && i < k.expectChecked.size(); i++)
            EXPECT_EQ(k.expectChecked[i], items[i].bChecked) << i;
        for (size_t i = 0; i < k.states.size(); i++)
            EXPECT_EQ(std::string(LPCSTR(k.states[i])), items[i].text);
        EXPECT_TRUE(f.host.c.shown[0].nFlags & TPM_RIGHTBUTTON);
        EXPECT_TRUE(MenuHost::Commands().empty());
    }
}

TEST(CanvasCompPopup, QuickActionTextsComeFromTheProxy)
{
    PopupFixture f;
    f.AddItem(31000);
    f.AddItem(31001);
    f.host.c.ShowCompPopup(CPoint(150, 130), &f.host.c);
    ASSERT_EQ(1u, f.host.c.shown.size());
    for (const MenuItem& m : f.host.c.shown[0].items) {
        CString s;
        VxDraw()->DoGenAddiToolTips(s, UINT(m.nId));
        EXPECT_EQ(std::string(LPCSTR(s)), m.text);
        EXPECT_FALSE(m.text.empty());
    }
}

TEST(CanvasCompPopup, NoMenu)
{
    {
        SCOPED_TRACE("no hover shape");
        PopupFixture f;
        f.shape->names = {"A"};
        f.host.c.m_pAddiShape = nullptr;
        f.host.c.ShowCompPopup(CPoint(150, 130), &f.host.c);
        EXPECT_TRUE(f.host.c.shown.empty());
    }
    {
        SCOPED_TRACE("no states and one item");
        PopupFixture f;
        f.AddItem(31031);
        f.host.c.ShowCompPopup(CPoint(150, 130), &f.host.c);
        EXPECT_TRUE(f.host.c.shown.empty());
    }
}

// Only the ids the hosts route to the canvas (up to 31100) are offered;
// a state beyond them would be shown and do nothing.
TEST(CanvasCompPopup, StatesCappedAtTheRoutedIds)
{
    PopupFixture f;
    for (int i = 0; i < 100; i++) {
        CString s;
        s.Format("State %d", i);
        f.shape->names.push_back(s);
    }
    f.shape->strCurrent = "state 80";
    f.host.c.nAnswer = 31100;
    f.host.c.ShowCompPopup(CPoint(150, 130), &f.host.c);
    ASSERT_EQ(1u, f.host.c.shown.size());
    const std::vector<MenuItem>& items = f.host.c.shown[0].items;
    ASSERT_EQ(82u, items.size());
    EXPECT_EQ(31020, items[0].nId);
    EXPECT_EQ(31100, items[80].nId);
    EXPECT_EQ("State 80", items[80].text);
    EXPECT_TRUE(items[80].bChecked);
    EXPECT_EQ(0, items[81].nId);
    // The last state offered works: its command reaches the owner.
    ASSERT_EQ(1u, MenuHost::Commands().size());
    EXPECT_EQ(31100u, MenuHost::Commands()[0].nId);
    EXPECT_EQ(f.host.hTop, MenuHost::Commands()[0].hWnd);
}

TEST(CanvasCompPopup, OwnerWindowAndScreenPoint)
{
    struct Case
    {
        const char* what;
        BOOL bMiddle;
        BOOL bCanvasOwnsMenus;
        bool bOwnerIsCanvas;
    };
    const Case cases[] = {
        {"flag off: the first ancestor that is no child window", TRUE, FALSE, false},
        {"flag off, canvas directly in the top window", FALSE, FALSE, false},
        {"flag on: the canvas window", TRUE, TRUE, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PopupFixture f(k.bMiddle);
        gfxData.m_bCanvasContextMenu = k.bCanvasOwnsMenus;
        f.shape->names = {"A", "B"};
        f.host.c.nAnswer = 31021;
        const CPoint ptLog(150, 130);
        f.host.c.ShowCompPopup(ptLog, &f.host.c);
        ASSERT_EQ(1u, f.host.c.shown.size());
        const HWND hExpect = k.bOwnerIsCanvas ? f.host.hCanvas : f.host.hTop;
        EXPECT_EQ(hExpect, f.host.c.shown[0].hOwner);
        EXPECT_EQ(k.bCanvasOwnsMenus ? f.host.hCanvas : f.host.hTop, f.host.c.GetMenuParentWnd(&f.host.c)->GetSafeHwnd());
        POINT pt = f.host.Device(ptLog);
        ::ClientToScreen(f.host.hCanvas, &pt);
        EXPECT_EQ(CPoint(pt), f.host.c.shown[0].ptScreen);
        ASSERT_EQ(1u, MenuHost::Commands().size());
        EXPECT_EQ(hExpect, MenuHost::Commands()[0].hWnd);
        EXPECT_EQ(31021u, MenuHost::Commands()[0].nId);
    }
}

// The canvas's own tracking: a menu dismissed without a choice answers 0,
// and the owner hears no command.
TEST(CanvasCompPopup, DismissedMenuChoosesNothing)
{
    CanvasHost h(200, 150);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 31020, "A");
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) { ::EndMenu(); });
    const UINT nCmd = h.c.TrackCanvasMenu(&menu, TPM_RIGHTBUTTON, CPoint(20, 20), CWnd::FromHandle(h.hParent));
    ::KillTimer(nullptr, nTimer);
    EXPECT_EQ(0u, nCmd);
    MSG msg;
    EXPECT_FALSE(::PeekMessageA(&msg, h.hParent, WM_COMMAND, WM_COMMAND, PM_REMOVE));
}
