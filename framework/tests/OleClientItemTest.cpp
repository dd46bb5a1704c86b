#include "OleControlSupport.h"
#include "TestCtlIds.h"

#include "framework/AfxOle.h"
#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "framework/COleClientItem.h"
#include "framework/COleDialogs.h"
#include "framework/CView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const CLSID kClsid = TESTCTL_GUID(0x02);

// An item that says where it sits and records what its object told it.
class CTestItem : public COleClientItem
{
public:
    explicit CTestItem(COleDocument* doc = nullptr) : COleClientItem(doc) {}
    void OnChange(OLE_NOTIFICATION nCode, DWORD dwParam) override
    {
        m_changes.push_back(nCode);
        COleClientItem::OnChange(nCode, dwParam);
    }
    void OnGetItemPosition(CRect& r) override { r.SetRect(10, 10, 110, 60); }
    std::vector<int> m_changes;
};

class CTestView : public CView
{
public:
    void OnDraw(CDC*) override {}
};

class OleClientItem : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, olectltest::RegisterTestControl()); }
    static void TearDownTestSuite() { olectltest::RegisterTestControl(true); }
    void SetUp() override { ASSERT_TRUE(AfxOleInit()); }

    // A property of the item's object through its dispatch interface.
    static HRESULT Property(COleClientItem& item, WORD flags, long* value)
    {
        IDispatch* disp = nullptr;
        if (!item.GetOleObject() ||
            FAILED(item.GetOleObject()->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&disp))))
            return E_NOINTERFACE;
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = VT_I4;
        V_I4(&v) = *value;
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS p = {&v, &put, 1, 1};
        DISPPARAMS none = {nullptr, nullptr, 0, 0};
        VARIANT r;
        VariantInit(&r);
        HRESULT hr = disp->Invoke(1, IID_NULL, 0, flags, flags == DISPATCH_PROPERTYPUT ? &p : &none, &r, nullptr,
                                  nullptr);
        if (flags == DISPATCH_PROPERTYGET)
            *value = V_I4(&r);
        disp->Release();
        return hr;
    }
    static long Value(COleClientItem& item)
    {
        long v = -999;
        EXPECT_EQ(S_OK, Property(item, DISPATCH_PROPERTYGET, &v));
        return v;
    }
    static void SetValue(COleClientItem& item, long v) { EXPECT_EQ(S_OK, Property(item, DISPATCH_PROPERTYPUT, &v)); }
};

TEST_F(OleClientItem, NewItemRunsDrawsAndReleases)
{
    CTestItem item;
    EXPECT_EQ(COleClientItem::emptyState, item.GetItemState());
    const CLSID unknown = TESTCTL_GUID(0x7e);
    EXPECT_FALSE(item.CreateNewItem(unknown));
    EXPECT_EQ(COleClientItem::emptyState, item.GetItemState());

    ASSERT_TRUE(item.CreateNewItem(kClsid));
    EXPECT_EQ(COleClientItem::loadedState, item.GetItemState());
    EXPECT_EQ(OT_EMBEDDED, item.GetType());
    item.Run();
    EXPECT_TRUE(item.IsRunning());
    SIZE size = {};
    ASSERT_TRUE(item.GetExtent(&size));
    EXPECT_EQ(2540, size.cx);

    // The object's view change reaches the item.
    item.m_changes.clear();
    SetValue(item, 150);
    EXPECT_NE(item.m_changes.end(), std::find(item.m_changes.begin(), item.m_changes.end(), OLE_CHANGED));

    BITMAPINFO bmi = {};
    bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, -4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    memset(bits, 0, 64);
    RECT r = {0, 0, 2, 2};
    ASSERT_TRUE(item.Draw(CDC::FromHandle(dc), &r));
    GdiFlush();
    EXPECT_EQ(0x0000FFu, static_cast<DWORD*>(bits)[0] & 0xFFFFFF);  // above the limit: blue
    EXPECT_EQ(0u, static_cast<DWORD*>(bits)[3 * 4 + 3] & 0xFFFFFF);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);

    item.Release();
    EXPECT_EQ(COleClientItem::emptyState, item.GetItemState());
    EXPECT_EQ(nullptr, item.GetOleObject());
    RECT any = {0, 0, 1, 1};
    EXPECT_FALSE(item.Draw(CDC::FromHandle(GetDC(nullptr)), &any));
}

std::vector<BYTE> Store(COleClientItem& item)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        item.Serialize(ar);
        ar.Close();
    }
    DWORD n = file.GetLength();
    BYTE* p = file.Detach();
    std::vector<BYTE> bytes(p, p + n);
    free(p);
    return bytes;
}

// Loads into item; FALSE when the archive was refused.
bool Load(COleClientItem& item, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    bool ok = true;
    try {
        CArchive ar(&file, CArchive::load);
        item.Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ok = false;
    }
    return ok;
}

TEST_F(OleClientItem, SerializeKeepsTheObjectAndRefusesDamagedData)
{
    CTestItem item;
    ASSERT_TRUE(item.CreateNewItem(kClsid));
    SetValue(item, 222);
    std::vector<BYTE> bytes = Store(item);
    ASSERT_GT(bytes.size(), 12u);
    // Aspect, type, item number, then the object's storage.
    const BYTE head[] = {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(0, memcmp(head, bytes.data(), sizeof head));
    DWORD size = 0;
    memcpy(&size, bytes.data() + 8, 4);
    EXPECT_EQ(bytes.size() - 12, size);
    EXPECT_EQ(0, memcmp("\xD0\xCF\x11\xE0", bytes.data() + 12, 4));  // a compound file

    CTestItem back;
    ASSERT_TRUE(Load(back, bytes));
    EXPECT_EQ(COleClientItem::loadedState, back.GetItemState());
    EXPECT_EQ(222, Value(back));

    struct Case
    {
        const char* what;
        std::vector<BYTE> data;
    };
    std::vector<BYTE> cut(bytes.begin(), bytes.begin() + bytes.size() / 2);
    std::vector<BYTE> badType = bytes;
    badType[2] = 9;
    std::vector<BYTE> huge = bytes;
    huge[11] = 0x7f;
    std::vector<BYTE> garbage = bytes;
    for (size_t i = 12; i < 60 && i < garbage.size(); ++i)
        garbage[i] = 0x5a;
    const Case cases[] = {{"cut", cut}, {"bad type", badType}, {"huge length", huge}, {"not a storage", garbage}};
    for (const Case& c : cases) {
        CTestItem damaged;
        EXPECT_FALSE(Load(damaged, c.data)) << c.what;
        EXPECT_EQ(COleClientItem::emptyState, damaged.GetItemState()) << c.what;
        EXPECT_EQ(nullptr, damaged.GetOleObject()) << c.what;
    }
}

TEST_F(OleClientItem, CloneCopiesTheObjectsState)
{
    CTestItem src;
    CTestItem clone;
    EXPECT_FALSE(clone.CreateCloneFrom(&src));  // nothing to copy
    EXPECT_FALSE(clone.CreateCloneFrom(nullptr));
    ASSERT_TRUE(src.CreateNewItem(kClsid));
    SetValue(src, 77);
    ASSERT_TRUE(clone.CreateCloneFrom(&src));
    EXPECT_NE(src.GetOleObject(), clone.GetOleObject());
    EXPECT_EQ(77, Value(clone));
    SetValue(clone, 5);
    EXPECT_EQ(77, Value(src));
}

TEST_F(OleClientItem, ItemInACompoundDocumentKeepsItsDataInTheItemStorage)
{
    COleDocument doc;
    doc.EnableCompoundFile();
    ASSERT_TRUE(doc.OnNewDocument());
    CTestItem* item = new CTestItem(&doc);
    ASSERT_TRUE(item->CreateNewItem(kClsid));
    SetValue(*item, 64);
    std::vector<BYTE> bytes = Store(*item);
    ASSERT_EQ(12u, bytes.size());  // the length is 0: the data is in the document
    delete item;  // lets its storage go; the data stays in the document

    CTestItem* back = new CTestItem(&doc);
    ASSERT_TRUE(Load(*back, bytes));
    EXPECT_EQ(64, Value(*back));
    // The item number names a storage the document does not have.
    std::vector<BYTE> other = bytes;
    other[4] = 0x33;
    CTestItem* missing = new CTestItem(&doc);
    EXPECT_FALSE(Load(*missing, other));
    doc.DeleteContents();
}

TEST_F(OleClientItem, ActivatesInPlaceInAViewAndFollowsItsStates)
{
    HWND frame = CreateWindowExA(0, "STATIC", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 400,
                                 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, frame);
    CTestView* view = new CTestView;
    ASSERT_TRUE(view->CreateEx(0, nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200),
                               CWnd::FromHandle(frame), 1));
    CTestItem item;
    ASSERT_TRUE(item.CreateNewItem(kClsid));
    ASSERT_TRUE(item.Activate(OLEIVERB_UIACTIVATE, view));
    EXPECT_EQ(COleClientItem::activeUIState, item.GetItemState());
    EXPECT_TRUE(item.IsInPlaceActive());
    HWND child = GetWindow(view->GetSafeHwnd(), GW_CHILD);
    ASSERT_NE(nullptr, child);
    RECT r = {};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, view->GetSafeHwnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(10, r.left);
    EXPECT_EQ(60, r.bottom);
    EXPECT_TRUE(item.OnChangeItemPosition(CRect(20, 20, 60, 40)));
    GetClientRect(child, &r);
    EXPECT_EQ(40, r.right);

    item.DeactivateUI();
    EXPECT_EQ(COleClientItem::activeState, item.GetItemState());
    item.Deactivate();
    EXPECT_EQ(COleClientItem::loadedState, item.GetItemState());
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(item.DoVerb(7, view) && false);  // an unknown verb does not crash
    item.Release();
    view->DestroyWindow();
    DestroyWindow(frame);
}

TEST_F(OleClientItem, PropertiesDialogReportsFailureWhereThePlatformHasNone)
{
    CTestItem empty;
    COlePropertiesDialog none(&empty);
    EXPECT_EQ(-1, none.DoModal());
    CTestItem item;
    ASSERT_TRUE(item.CreateNewItem(kClsid));
    COlePropertiesDialog dlg(&item);
    INT_PTR r = dlg.DoModal();
    EXPECT_EQ(-1, r);
    EXPECT_NE(static_cast<UINT>(OLEUI_OK), dlg.GetLastError());
    COleInsertDialog insert;
    EXPECT_FALSE(insert.CreateItem(&item));  // nothing chosen
}

} // namespace

namespace {

TEST_F(OleClientItem, ServerActiveInPlaceGetsTheItemsFrame)
{
    HWND frame = CreateWindowExA(0, "STATIC", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 400,
                                 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    CTestView* view = new CTestView;
    ASSERT_TRUE(view->CreateEx(0, nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200),
                               CWnd::FromHandle(frame), 1));
    CTestItem item;
    ASSERT_TRUE(item.CreateNewItem(kClsid));
    EXPECT_EQ(nullptr, item.GetInPlaceActiveObject());
    ASSERT_TRUE(item.Activate(OLEIVERB_UIACTIVATE, view));
    EXPECT_EQ(frame, item.GetFrameWindow());

    // The UI-active control named its active part to the frame.
    LPOLEINPLACEACTIVEOBJECT active = item.GetInPlaceActiveObject();
    ASSERT_NE(nullptr, active);
    HWND ctl = nullptr;
    ASSERT_EQ(S_OK, active->GetWindow(&ctl));
    EXPECT_EQ(view->GetSafeHwnd(), GetParent(ctl));

    // The frame the site hands out: the item's, on the top window.
    IOleInPlaceSite* site = nullptr;
    ASSERT_EQ(S_OK, item.ExternalQueryInterface(&IID_IOleInPlaceSite, reinterpret_cast<void**>(&site)));
    IOleInPlaceFrame* ipf = nullptr;
    IOleInPlaceUIWindow* doc = nullptr;
    RECT pos = {}, clip = {};
    OLEINPLACEFRAMEINFO info = {};
    info.cb = sizeof info;
    ASSERT_EQ(S_OK, site->GetWindowContext(&ipf, &doc, &pos, &clip, &info));
    ASSERT_NE(nullptr, ipf);
    EXPECT_EQ(nullptr, doc);
    EXPECT_EQ(frame, info.hwndFrame);
    HWND got = nullptr;
    EXPECT_EQ(S_OK, ipf->GetWindow(&got));
    EXPECT_EQ(frame, got);
    RECT border = {};
    EXPECT_EQ(S_OK, ipf->GetBorder(&border));
    RECT client = {};
    GetClientRect(frame, &client);
    EXPECT_TRUE(EqualRect(&client, &border));
    struct Case
    {
        BORDERWIDTHS widths;
        HRESULT request;
        HRESULT set;
    } cases[] = {{{0, 0, 0, 0}, S_OK, S_OK}, {{0, 24, 0, 0}, INPLACE_E_NOTOOLSPACE, OLE_E_INVALIDRECT}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.request, ipf->RequestBorderSpace(&c.widths));
        EXPECT_EQ(c.set, ipf->SetBorderSpace(&c.widths));
    }
    EXPECT_EQ(S_OK, ipf->SetBorderSpace(nullptr));
    OLEMENUGROUPWIDTHS menus = {{9, 9, 9, 9, 9, 9}};
    EXPECT_EQ(S_OK, ipf->InsertMenus(CreateMenu(), &menus));
    EXPECT_EQ(0, menus.width[0]);
    EXPECT_EQ(9, menus.width[1]);  // the server's own group stays
    MSG key = {ctl, WM_KEYDOWN, VK_F2, 0, 0, {0, 0}};
    EXPECT_EQ(S_FALSE, ipf->TranslateAccelerator(&key, 0));
    ipf->Release();
    site->Release();

    // Leaving the UI state takes the active part back.
    item.DeactivateUI();
    EXPECT_EQ(nullptr, item.GetInPlaceActiveObject());
    ASSERT_TRUE(item.Activate(OLEIVERB_UIACTIVATE, view));
    EXPECT_NE(nullptr, item.GetInPlaceActiveObject());
    item.Release();
    EXPECT_EQ(nullptr, item.GetInPlaceActiveObject());
    view->DestroyWindow();
    DestroyWindow(frame);
}

} // namespace
