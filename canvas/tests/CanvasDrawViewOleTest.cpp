// OLE items in the drawing view: the verbs that a double-click or the
// verb command runs on an embedded object or a control, the context-menu
// entries, the design-mode close of an object active in place, the
// selection question and inserting objects that cannot be made.
#include "CanvasTestSupport.h"
#include "OleControlSupport.h"
#include "TestCtlIds.h"
#include "canvas/CFODrawView.h"
#include "framework/AfxOle.h"
#include "framework/CDocTemplate.h"
#include "framework/CFrameWnd.h"
#include "framework/CMenu.h"
#include "framework/COleDialogs.h"
#include "framework/COleDocument.h"
#include "framework/CWinApp.h"
#include "shapes/controls/CFOPNewOleClientItem.h"
#include "shapes/controls/CFOPNewOleShape.h"
#include "shapes/controls/CFOPOleClientItem.h"
#include "shapes/controls/CFOPOleShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<LONG>* g_verbs = nullptr;

// Items without an object: they log the verbs they are given and take the
// state an object would report.
template <class Base>
class VerbItem : public Base
{
public:
    using Base::Base;
    BOOL DoVerb(LONG nVerb, CView* pView, LPMSG) override
    {
        if (g_verbs)
            g_verbs->push_back(nVerb);
        this->m_pView = pView;
        if (nVerb == OLEIVERB_UIACTIVATE)
            this->SetItemState(COleClientItem::activeUIState);
        else if (nVerb == OLEIVERB_SHOW && !this->IsInPlaceActive())
            this->SetItemState(COleClientItem::activeState);
        return TRUE;
    }
    void SetState(UINT n) { this->SetItemState(n); }
};
using OleItem = VerbItem<CFOPOleClientItem>;
using ControlItem = VerbItem<CFOPNewOleClientItem>;

class OleHostDoc : public COleDocument
{
    DECLARE_DYNCREATE(OleHostDoc)
public:
    // The items go while their shapes are still there.
    ~OleHostDoc() override { DeleteContents(); }
    PagedModel model;
};
IMPLEMENT_DYNCREATE(OleHostDoc, COleDocument)

class OleHostFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(OleHostFrame)
};
IMPLEMENT_DYNCREATE(OleHostFrame, CFrameWnd)

// Takes its document's model and counts what reaches the canvas.
class OleLogView : public CFODrawView
{
    DECLARE_DYNCREATE(OleLogView)
public:
    int nCanvasDblClk = 0;
    void OnInitialUpdate() override
    {
        if (OleHostDoc* pDoc = dynamic_cast<OleHostDoc*>(GetDocument()))
            SetCurrentModel(&pDoc->model);
        CFODrawView::OnInitialUpdate();
    }
    int OnFOPLButtonDblClk(UINT, CPoint) override
    {
        ++nCanvasDblClk;
        return TRUE;
    }
    using CFODrawView::DoInsertOleControl;
    using CFODrawView::DoInsertOleObject;
};
IMPLEMENT_DYNCREATE(OleLogView, CFODrawView)

class OleApp : public CWinApp
{
public:
    OleApp() : CWinApp("DrawViewOleTests") {}
    struct Box
    {
        std::string text;
        UINT type;
    };
    std::vector<Box> boxes;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) override
    {
        boxes.push_back({lpszPrompt, nType});
        return IDOK;
    }
};

void SetCtrl(bool bDown)
{
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = bDown ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

class DrawViewOle : public ::testing::Test
{
protected:
    OleApp app;
    OleHostDoc* doc = nullptr;
    CFrameWnd* frame = nullptr;
    OleLogView* view = nullptr;
    std::vector<LONG> verbs;

    void SetUp() override
    {
        g_verbs = &verbs;
        auto* tmpl = new CSingleDocTemplate(0, RUNTIME_CLASS(OleHostDoc), RUNTIME_CLASS(OleHostFrame),
                                            RUNTIME_CLASS(OleLogView));
        app.AddDocTemplate(tmpl);
        doc = dynamic_cast<OleHostDoc*>(tmpl->OpenDocumentFile(nullptr));
        ASSERT_NE(nullptr, doc);
        frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
        ASSERT_NE(nullptr, frame);
        view = dynamic_cast<OleLogView*>(frame->GetActiveView());
        ASSERT_NE(nullptr, view);
        doc->model.SetDesignMode(TRUE);
    }
    void TearDown() override
    {
        SetCtrl(false);
        g_verbs = nullptr;
        view->RemoveAllFromSelection(FALSE, TRUE, FALSE);
        if (app.m_pMainWnd && app.m_pMainWnd->m_hWnd)
            app.m_pMainWnd->DestroyWindow();
    }
    CFOPOleShape* AddOle(OleItem** ppItem, long x = 10)
    {
        CFOPOleShape* p = new CFOPOleShape;
        p->AddRef();
        p->Create(FOPRect(x, 10, x + 80, 60), CString());
        doc->model.AddShape(p);
        p->Release();
        OleItem* pItem = new OleItem(doc, p);
        p->SetClientItem(pItem);
        if (ppItem)
            *ppItem = pItem;
        return p;
    }
    CFOPNewOleShape* AddControl(ControlItem** ppItem, long x = 120)
    {
        CFOPNewOleShape* p = new CFOPNewOleShape;
        p->AddRef();
        p->Create(FOPRect(x, 10, x + 80, 60), CString());
        doc->model.AddShape(p);
        p->Release();
        ControlItem* pItem = new ControlItem(doc, p);
        p->SetClientItem(pItem);
        if (ppItem)
            *ppItem = pItem;
        return p;
    }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        view->RemoveAllFromSelection(FALSE, TRUE, FALSE);
        for (CFODrawShape* p : shapes)
            view->AddToSelection(p);
    }
    std::vector<std::string> MenuItems(HMENU hMenu)
    {
        std::vector<std::string> v;
        for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
            char text[64] = {};
            if (!::GetMenuStringA(hMenu, UINT(i), text, sizeof text, MF_BYPOSITION))
                v.push_back("-");
            else
                v.push_back(std::string(text) + " " + std::to_string(::GetMenuItemID(hMenu, i)));
        }
        return v;
    }
};

} // namespace

TEST_F(DrawViewOle, AnEmbeddedObjectOpensOrShowsWithCtrl)
{
    OleItem* pItem = nullptr;
    CFOPOleShape* pShape = AddOle(&pItem);
    Select({pShape});
    struct Case
    {
        bool bDblClk, bCtrl;
        LONG nVerb;
    } cases[] = {
        {true, false, OLEIVERB_PRIMARY},
        {true, true, OLEIVERB_OPEN},
        {false, false, OLEIVERB_PRIMARY},
        {false, true, OLEIVERB_SHOW},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.bDblClk ? "double-click" : "verb command") + (k.bCtrl ? " with Ctrl" : ""));
        verbs.clear();
        pItem->m_pDrawView = nullptr;
        SetCtrl(k.bCtrl);
        if (k.bDblClk)
            view->OnLButtonDblClk(0, CPoint(20, 20));
        else
            view->OnVerb(54573);
        EXPECT_EQ(std::vector<LONG>{k.nVerb}, verbs);
        EXPECT_EQ(static_cast<CFODrawView*>(view), pItem->m_pDrawView);
    }
    EXPECT_EQ(0, view->nCanvasDblClk);
}

TEST_F(DrawViewOle, AControlIsActivatedAndShownOrHidden)
{
    struct Case
    {
        const char* name;
        BOOL bInsideOut;
        DWORD dwMisc;
        std::vector<LONG> verbs;
    } cases[] = {
        {"a plain control", FALSE, 0, {OLEIVERB_SHOW, OLEIVERB_SHOW}},
        {"invisible at run time", FALSE, OLEMISC_INVISIBLEATRUNTIME, {OLEIVERB_SHOW, OLEIVERB_HIDE}},
        {"inside-out", TRUE, 0, {OLEIVERB_UIACTIVATE, OLEIVERB_SHOW}},
    };
    ControlItem* pItem = nullptr;
    CFOPNewOleShape* pShape = AddControl(&pItem);
    Select({pShape});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        pItem->m_bInsideOut = k.bInsideOut;
        pItem->m_dwMiscStatus = k.dwMisc;
        for (int bDblClk = 0; bDblClk < 2; bDblClk++) {
            pItem->SetState(COleClientItem::loadedState);
            verbs.clear();
            if (bDblClk)
                view->OnLButtonDblClk(0, CPoint(130, 20));
            else
                view->OnVerb(54574);
            EXPECT_EQ(k.verbs, verbs) << bDblClk;
            EXPECT_EQ(static_cast<CFODrawView*>(view), pItem->m_pDrawView);
        }
        // ShowOle leaves an item that is already active alone.
        verbs.clear();
        view->ShowOle(pItem);
        EXPECT_TRUE(verbs.empty());
        pItem->SetState(COleClientItem::loadedState);
        view->ShowOle(pItem);
        EXPECT_EQ(k.verbs, verbs);
        EXPECT_EQ(static_cast<CView*>(view), pItem->GetActiveView());
    }
    view->ShowOle(nullptr);
}

TEST_F(DrawViewOle, WithoutOneOleShapeTheCanvasTakesTheDoubleClick)
{
    OleItem* pItem = nullptr;
    CFOPOleShape* pOle = AddOle(&pItem);
    CFOPNewOleShape* pControl = AddControl(nullptr);
    CFORectShape* pRect = AddCanvasRect(doc->model, 300, 10, 350, 60);
    for (auto shapes : {std::vector<CFODrawShape*>{pOle, pControl}, std::vector<CFODrawShape*>{pRect},
                        std::vector<CFODrawShape*>{}}) {
        view->RemoveAllFromSelection(FALSE, TRUE, FALSE);
        for (CFODrawShape* p : shapes)
            view->AddToSelection(p);
        verbs.clear();
        view->nCanvasDblClk = 0;
        view->OnLButtonDblClk(0, CPoint(20, 20));
        view->OnVerb(54573);
        EXPECT_TRUE(verbs.empty()) << shapes.size();
        EXPECT_EQ(1, view->nCanvasDblClk) << shapes.size();
    }
}

TEST_F(DrawViewOle, TheContextMenuOffersVerbsForOneOleShape)
{
    CFOPOleShape* pOle = AddOle(nullptr);
    ControlItem* pControlItem = nullptr;
    CFOPNewOleShape* pControl = AddControl(&pControlItem);
    CFORectShape* pRect = AddCanvasRect(doc->model, 300, 10, 350, 60);
    struct Case
    {
        const char* name;
        std::vector<CFODrawShape*> shapes;
        std::vector<std::string> items;
    } cases[] = {
        {"an embedded object", {pOle}, {"-", "OLE VERBS 54573"}},
        {"a control", {pControl}, {"-", "OLE VERBS 54573", "OLE EVENTS 54574"}},
        {"two OLE shapes", {pOle, pControl}, {}},
        {"another shape", {pRect}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        view->RemoveAllFromSelection(FALSE, TRUE, FALSE);
        for (CFODrawShape* p : k.shapes)
            view->AddToSelection(p);
        HMENU hMenu = ::CreatePopupMenu();
        view->AddOleToMenu(hMenu);
        EXPECT_EQ(k.items, MenuItems(hMenu));
        ::DestroyMenu(hMenu);
    }
    EXPECT_EQ(static_cast<CFODrawView*>(view), pControlItem->m_pDrawView);
    view->AddOleToMenu(nullptr);
}

TEST_F(DrawViewOle, InDesignModeAPressOnlyClosesTheObjectActiveInPlace)
{
    OleItem* pItem = nullptr;
    CFOPOleShape* pShape = AddOle(&pItem);
    const CPoint ptEmpty(250, 150);

    // Design mode: the object closes and the canvas does not see the press.
    Select({pShape});
    pItem->SetState(COleClientItem::activeState);
    pItem->m_pView = view;
    EXPECT_EQ(static_cast<COleClientItem*>(pItem), doc->GetInPlaceActiveItem(view));
    view->OnLButtonDown(0, ptEmpty);
    view->OnLButtonUp(0, ptEmpty);
    EXPECT_EQ(UINT(COleClientItem::loadedState), pItem->GetItemState());
    EXPECT_EQ(1, view->GetSelectShapes()->GetCount());

    // Without an object active in place the press reaches the canvas.
    view->OnLButtonDown(0, ptEmpty);
    view->OnLButtonUp(0, ptEmpty);
    EXPECT_EQ(0, view->GetSelectShapes()->GetCount());

    // The cancel command closes the same way.
    pItem->SetState(COleClientItem::activeUIState);
    view->OnFOPCancelEditCntr();
    EXPECT_EQ(UINT(COleClientItem::loadedState), pItem->GetItemState());

    // Run mode: the object stays and the press goes on to the canvas.
    doc->model.SetDesignMode(FALSE);
    pItem->SetState(COleClientItem::activeState);
    view->OnLButtonDown(0, ptEmpty);
    view->OnLButtonUp(0, ptEmpty);
    view->OnFOPCancelEditCntr();
    EXPECT_EQ(UINT(COleClientItem::activeState), pItem->GetItemState());
    pItem->SetState(COleClientItem::loadedState);
}

TEST_F(DrawViewOle, AnItemIsSelectedWhenItsShapeIs)
{
    OleItem* pItem = nullptr;
    CFOPOleShape* pShape = AddOle(&pItem);
    CFORectShape* pRect = AddCanvasRect(doc->model, 300, 10, 350, 60);
    Select({pRect});
    EXPECT_EQ(2, view->IsSelected(pRect));
    EXPECT_EQ(0, view->IsSelected(pShape));
    EXPECT_EQ(0, view->IsSelected(pItem));
    Select({pShape});
    EXPECT_EQ(2, view->IsSelected(pShape));
    EXPECT_EQ(2, view->IsSelected(pItem));
    EXPECT_EQ(0, view->IsSelected(pRect));
    EXPECT_EQ(0, view->IsSelected(doc));
    EXPECT_EQ(0, view->IsSelected(nullptr));
}

TEST_F(DrawViewOle, AnObjectThatCannotBeMadeLeavesTheDrawingAlone)
{
    const int nShapes = doc->model.GetCompsCount();
    const int nItems = doc->GetItemCount();
    // A class nothing implements.
    const CLSID none = {0x5ab1e000, 0x1234, 0x4321, {1, 2, 3, 4, 5, 6, 7, 8}};
    EXPECT_FALSE(view->DoInsertOleControl(none));
    COleInsertDialog dlg;
    EXPECT_FALSE(view->DoInsertOleObject(dlg));
    ASSERT_EQ(2u, app.boxes.size());
    CString text;
    text.LoadString(28590);
    for (const OleApp::Box& b : app.boxes) {
        EXPECT_EQ(std::string((LPCSTR)text), b.text);
        EXPECT_EQ(UINT(MB_ICONEXCLAMATION), b.type & MB_ICONMASK);
    }
    EXPECT_EQ(nShapes, doc->model.GetCompsCount());
    EXPECT_EQ(nItems, doc->GetItemCount());

    // The insert-control dialog answering Cancel changes nothing either.
    view->OnFOPInsertObject2();
    EXPECT_EQ(nShapes, doc->model.GetCompsCount());
    EXPECT_EQ(2u, app.boxes.size());
}

TEST(DrawViewOleWithoutOleDocument, EverythingGoesToTheCanvas)
{
    OleApp app;
    PagedModel model;
    model.SetDesignMode(TRUE);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 100, 100, 420, 320, nullptr, nullptr));
    OleLogView* view = new OleLogView;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
    view->SetCurrentModel(&model);
    view->OnInitialUpdate();
    std::vector<LONG> verbs;
    g_verbs = &verbs;
    CFOPOleShape* pShape = new CFOPOleShape;
    pShape->AddRef();
    pShape->Create(FOPRect(10, 10, 90, 60), CString());
    model.AddShape(pShape);
    pShape->Release();
    OleItem item(nullptr, pShape);
    pShape->SetClientItem(&item);
    view->AddToSelection(pShape);
    view->OnLButtonDblClk(0, CPoint(20, 20));
    EXPECT_EQ(1, view->nCanvasDblClk);
    EXPECT_TRUE(verbs.empty());
    const int nShapes = model.GetCompsCount();
    view->OnFOPInsertObject();
    view->OnFOPInsertObject2();
    EXPECT_EQ(nShapes, model.GetCompsCount());
    EXPECT_TRUE(app.boxes.empty());
    view->RemoveAllFromSelection(FALSE, TRUE, FALSE);
    g_verbs = nullptr;
    parent.DestroyWindow();
}

namespace {

class DrawViewOleInsert : public DrawViewOle
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, olectltest::RegisterTestControl()); }
    static void TearDownTestSuite() { olectltest::RegisterTestControl(true); }
};

} // namespace

TEST_F(DrawViewOleInsert, AControlOrAnObjectBecomesAShapeAtTheInsertionPlace)
{
    ASSERT_TRUE(AfxOleInit());
    const CLSID clsid = TESTCTL_GUID(0x02);
    const CRect rcPlace = view->GetInitialPosition();

    ASSERT_TRUE(view->DoInsertOleControl(clsid));
    ASSERT_EQ(1, doc->model.GetCompsCount());
    auto* pControl = dynamic_cast<CFOPNewOleShape*>(doc->model.GetShapeAt(0));
    ASSERT_NE(nullptr, pControl);
    ASSERT_NE(nullptr, pControl->getOleClientItem());
    EXPECT_NE(nullptr, pControl->getOleClientItem()->GetOleObject());
    EXPECT_EQ(static_cast<CFODrawView*>(view), pControl->getOleClientItem()->m_pDrawView);
    EXPECT_TRUE(CRect(pControl->GetSnapRect()).PtInRect(rcPlace.CenterPoint()));
    EXPECT_EQ(1, doc->GetItemCount());

    COleInsertDialog dlg;
    dlg.m_io.clsid = clsid;
    ASSERT_TRUE(view->DoInsertOleObject(dlg));
    ASSERT_EQ(2, doc->model.GetCompsCount());
    auto* pObject = dynamic_cast<CFOPOleShape*>(doc->model.GetShapeAt(1));
    ASSERT_NE(nullptr, pObject);
    ASSERT_NE(nullptr, pObject->GetClientItem());
    EXPECT_EQ(2, doc->GetItemCount());
    EXPECT_TRUE(app.boxes.empty());
    // Each insertion is one undo step.
    doc->model.Undo();
    doc->model.Undo();
    EXPECT_EQ(0, doc->model.GetCompsCount());
}

namespace {

// An in-place active object that only names its window.
class WindowOnlyObject : public IOleInPlaceActiveObject
{
public:
    HWND hWnd = nullptr;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** ppv) override
    {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* phWnd) override
    {
        *phWnd = hWnd;
        return hWnd ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG) override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
};

class UIActiveItem : public ControlItem
{
public:
    using ControlItem::ControlItem;
    void Activate(IOleInPlaceActiveObject* pObject, CView* pView)
    {
        m_lpActiveObject = pObject;
        m_pView = pView;
        SetItemState(pObject ? COleClientItem::activeUIState : COleClientItem::loadedState);
    }
};

} // namespace

TEST_F(DrawViewOle, ScrollingInDesignModeHidesTheOneSelectedControl)
{
    ControlItem* pItem = nullptr;
    CFOPNewOleShape* pShape = AddControl(&pItem);
    CFOPNewOleShape* pOther = AddControl(nullptr, 220);
    struct Case
    {
        const char* name;
        BOOL bDesign;
        std::vector<CFODrawShape*> selection;
        bool bHidden;
    } const cases[] = {
        {"one control in design mode", TRUE, {pShape}, true},
        {"at run time", FALSE, {pShape}, false},
        {"two controls", TRUE, {pShape, pOther}, false},
    };
    for (const UINT nMsg : {UINT(WM_VSCROLL), UINT(WM_MOUSEWHEEL)}) {
        for (const Case& k : cases) {
            doc->model.SetDesignMode(k.bDesign);
            view->RemoveAllFromSelection(FALSE, TRUE, FALSE);
            for (CFODrawShape* p : k.selection)
                view->AddToSelection(p);
            pItem->m_pDrawView = nullptr;
            verbs.clear();
            if (nMsg == WM_VSCROLL)
                view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
            else
                view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 0), 0);
            const std::vector<LONG> hidden = {OLEIVERB_HIDE};
            EXPECT_EQ(k.bHidden ? hidden : std::vector<LONG>(), verbs) << k.name << " " << nMsg;
            EXPECT_EQ(k.bHidden ? static_cast<CFODrawView*>(view) : nullptr, pItem->m_pDrawView) << k.name;
        }
    }
}

TEST_F(DrawViewOle, AtRunTimeTheInitialUpdateActivatesEveryControlInPlace)
{
    AddControl(nullptr);
    AddControl(nullptr, 220);
    AddOle(nullptr);
    verbs.clear();
    view->OnInitialUpdate();
    EXPECT_TRUE(verbs.empty()) << "design mode";
    doc->model.SetDesignMode(FALSE);
    view->OnInitialUpdate();
    const std::vector<LONG> expected = {OLEIVERB_INPLACEACTIVATE, OLEIVERB_INPLACEACTIVATE};
    EXPECT_EQ(expected, verbs) << "the controls only, not the embedded object";
}

TEST_F(DrawViewOle, TheFocusGoesToTheWindowOfAUIActiveItem)
{
    CFOPNewOleShape* pShape = new CFOPNewOleShape;
    pShape->AddRef();
    pShape->Create(FOPRect(10, 10, 90, 60), CString());
    doc->model.AddShape(pShape);
    pShape->Release();
    UIActiveItem* pItem = new UIActiveItem(doc, pShape);
    pShape->SetClientItem(pItem);

    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 60, 20, view->GetSafeHwnd(), nullptr));
    WindowOnlyObject object;
    object.hWnd = edit.GetSafeHwnd();
    pItem->Activate(&object, view);
    view->SendMessage(WM_SETFOCUS, 0, 0);
    EXPECT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    // Without a window of its own the canvas keeps the focus handling.
    object.hWnd = nullptr;
    ::SetFocus(nullptr);
    view->SendMessage(WM_SETFOCUS, 0, 0);
    EXPECT_NE(edit.GetSafeHwnd(), ::GetFocus());
    pItem->Activate(nullptr, nullptr);
    edit.DestroyWindow();
}
