// The script method host: its dispatch ids, the object entries, an unbound
// host and its toolbox page cache.
#include "MethodHostSupport.h"

#include "framework/CWinApp.h"
#include "render/FieldUnit.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "ui/windows/CFOToolBoxItem.h"
#include "ui/windows/CFOToolBoxPage.h"

#include <cstring>
#include <string>

namespace {

struct HostEntry
{
    const wchar_t* pszName;
    DISPID id;
    // The parameter kinds: s short, l long, b boolean, t text, d double.
    const char* pszKinds;
};

const HostEntry kHostEntries[] = {
    {L"Test", 1, "t"},
    {L"NewMethod", 2, "t"},
    {L"GetCanvasWidth", 3, ""},
    {L"GetCanvasHeight", 4, ""},
    {L"UpdateControl", 17, "l"},
    {L"SetApplicationName", 43, "t"},
    {L"AddRectShape", 86, "sssst"},
    {L"AddTextShape", 87, "sssst"},
    {L"AddEllipseShape", 88, "sssst"},
    {L"AddRoundRectShape", 89, "sssst"},
    {L"AddHyLinkShape", 90, "sssst"},
    {L"AddBmpFileShape", 91, "sssstt"},
    {L"AddEmfFileShape", 92, "sssstt"},
    {L"AddWmfFileShape", 93, "sssstt"},
    {L"AddLineShape", 97, "llllb"},
    {L"AddDimLineShape", 98, "lllllb"},
    {L"AddArcLineShape", 300, "lllllb"},
    {L"AddTabShape", 301, "llllllbbb"},
    {L"AddPieShape", 303, "llllllll"},
    {L"AddEllipseChordShape", 304, "llllllll"},
    {L"AddArcLine2Shape", 305, "llllllllb"},
    {L"AddExtLineShape", 314, "llllb"},
    {L"AddHorzDimLineShape", 315, "lllllb"},
    {L"AddVertDimLineShape", 316, "lllllb"},
    {L"AddRadiusDimLineShape", 317, "lllllb"},
    {L"AddCaptionShape", 318, "llllllb"},
    {L"AddRectCalloutShape", 319, "llllll"},
    {L"AddRoundCalloutShape", 320, "llllll"},
    {L"AddCloudCalloutShape", 321, "llllll"},
    {L"ConvertToMapLog", 520, "dsb"},
};

std::string Narrow(const wchar_t* w)
{
    std::string s;
    for (; *w; ++w)
        s += char(*w);
    return s;
}

// A shape that counts the updates of its in-place control.
class CountingShape : public CFORectShape
{
public:
    int nUpdates = 0;
    void UpdateControl() override { ++nUpdates; }
};

class BoxApp : public CWinApp
{
public:
    BoxApp() : CWinApp("MethodHostTests") {}
    CString strText;
    UINT nType = 0xFFFF;
    int nBoxes = 0;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nTypeIn, UINT) override
    {
        strText = lpszPrompt;
        nType = nTypeIn;
        ++nBoxes;
        return IDOK;
    }
};

} // namespace

TEST(MethodHostDispatch, NamesAnswerTheirFixedIds)
{
    CFOMethodHost* host = new CFOMethodHost;
    DispCaller disp(host->GetIDispatch(FALSE));
    for (const HostEntry& e : kHostEntries)
        EXPECT_EQ(disp.IdOf(e.pszName), e.id) << Narrow(e.pszName);
    // Names are matched regardless of case, as script hosts spell them.
    EXPECT_EQ(disp.IdOf(L"addrectshape"), 86);
    EXPECT_EQ(disp.IdOf(L"CONVERTTOMAPLOG"), 520);
    EXPECT_EQ(disp.IdOf(L"NoSuchMethod"), DISPID_UNKNOWN);
    // The control's own names are not the host's.
    EXPECT_EQ(disp.IdOf(L"CanvasWidth"), DISPID_UNKNOWN);
    EXPECT_EQ(disp.IdOf(L"AddEllipse2Shape"), DISPID_UNKNOWN);
    host->ExternalRelease();
}

// Without a view and model every entry answers its empty result, called by
// id with arguments of its own types.
TEST(MethodHostDispatch, TheRuntimeClassCreatesAnUnboundHost)
{
    CObject* pObj = RUNTIME_CLASS(CFOMethodHost)->CreateObject();
    CFOMethodHost* host = dynamic_cast<CFOMethodHost*>(pObj);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetCanvasWnd(), nullptr);
    EXPECT_EQ(host->GetCurModel(), nullptr);
    EXPECT_EQ(host->GetToolBoxPage(), nullptr);
    EXPECT_EQ(host->GetPointList().GetSize(), 0);
    host->ExternalRelease();
}

TEST(MethodHostDispatch, AnUnboundHostAnswersEmptyResults)
{
    CFOMethodHost* host = new CFOMethodHost;
    DispCaller disp(host->GetIDispatch(FALSE));
    for (const HostEntry& e : kHostEntries) {
        if (e.id == 2)
            continue; // shows a message box
        std::vector<VARIANT> args;
        for (const char* k = e.pszKinds; *k; ++k) {
            switch (*k) {
            case 's': args.push_back(VShort(10)); break;
            case 'l': args.push_back(VLong(10)); break;
            case 'b': args.push_back(VarBool(true)); break;
            case 'd': args.push_back(VDouble(2.5)); break;
            default: args.push_back(VarStr("x")); break;
            }
        }
        // DispCaller takes an initializer list; pass through the raw call.
        std::reverse(args.begin(), args.end());
        DISPPARAMS params = {args.empty() ? nullptr : args.data(), nullptr, UINT(args.size()), 0};
        VARIANT result;
        VariantInit(&result);
        IDispatch* pDisp = host->GetIDispatch(FALSE);
        const HRESULT hr = pDisp->Invoke(e.id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
        // A long argument may be a shape handle, and this one names no shape.
        ASSERT_TRUE(hr == S_OK || (hr == E_INVALIDARG && strchr(e.pszKinds, 'l'))) << Narrow(e.pszName) << " " << hr;
        VARIANT n;
        VariantInit(&n);
        if (V_VT(&result) != VT_EMPTY) {
            ASSERT_EQ(VariantChangeType(&n, &result, 0, VT_R8), S_OK) << Narrow(e.pszName);
            EXPECT_EQ(V_R8(&n), e.id == 1 ? 1.0 : 0.0) << Narrow(e.pszName);
        }
        VariantClear(&result);
        for (VARIANT& v : args)
            VariantClear(&v);
    }
    EXPECT_EQ(host->GetToolBoxPage(), nullptr);
    host->ExternalRelease();
}

TEST(MethodHostDispatch, TestAnswersOneForAnyText)
{
    CFOMethodHost* host = new CFOMethodHost;
    DispCaller disp(host->GetIDispatch(FALSE));
    EXPECT_EQ(disp.Long(1, {VarStr("")}), 1);
    EXPECT_EQ(disp.Long(disp.IdOf(L"Test"), {VarStr("anything at all")}), 1);
    // A wrong argument count is refused, not guessed.
    VARIANT r;
    EXPECT_EQ(disp.Call(1, {}, &r), DISP_E_BADPARAMCOUNT);
    host->ExternalRelease();
}

TEST(MethodHostDispatch, NewMethodShowsTheTextWithAnOkButton)
{
    BoxApp app;
    if (AfxGetApp() != &app)
        GTEST_SKIP() << "another application object answers the message boxes";
    CFOMethodHost* host = new CFOMethodHost;
    DispCaller disp(host->GetIDispatch(FALSE));
    EXPECT_EQ(disp.Call(2, {VarStr("Hello")}), S_OK);
    EXPECT_EQ(app.nBoxes, 1);
    EXPECT_EQ(app.strText, CString("Hello"));
    EXPECT_EQ(app.nType & 0xF, UINT(MB_OK));
    host->ExternalRelease();
}

TEST(MethodHostDispatch, UpdateControlReachesOnlyALiveShape)
{
    CFOMethodHost* host = new CFOMethodHost;
    DispCaller disp(host->GetIDispatch(FALSE));
    CountingShape* pShape = new CountingShape;
    pShape->AddRef();
    const long hShape = FOPHandleTable::HandleOf(pShape);
    EXPECT_EQ(disp.Call(17, {VLong(hShape)}), S_OK);
    EXPECT_EQ(pShape->nUpdates, 1);
    // Zero changes nothing; numbers that are no live shape fail the call.
    EXPECT_EQ(disp.Call(17, {VLong(0)}), S_OK);
    EXPECT_EQ(disp.Call(17, {VLong(hShape + 1000)}), E_INVALIDARG);
    EXPECT_EQ(pShape->nUpdates, 1);
    pShape->Release();
    EXPECT_EQ(disp.Call(17, {VLong(hShape)}), E_INVALIDARG);
    host->ExternalRelease();
}

TEST_F(BoundHostTest, CanvasSizeAndUnitConversionComeFromTheModel)
{
    model.SetCanvasSize(CSize(1234, 567));
    EXPECT_EQ(Disp().Long(3, {}), 1234);
    EXPECT_EQ(Disp().Long(4, {}), 567);
    struct Case
    {
        short nUnit;
        BOOL bVert;
    };
    for (const Case& c : {Case{FUNIT_INCH, FALSE}, Case{FUNIT_MM, TRUE}, Case{FUNIT_POINT, FALSE}}) {
        double dExpected = 2.5;
        model.ConvertToMapLog(FieldUnit(c.nUnit), dExpected, c.bVert);
        EXPECT_DOUBLE_EQ(CallDouble(disp, 520, {VDouble(2.5), VShort(c.nUnit), VarBool(c.bVert != FALSE)}), dExpected)
            << c.nUnit;
    }
    double dInch = 1.0;
    model.ConvertToMapLog(FUNIT_INCH, dInch, FALSE);
    EXPECT_GT(dInch, 1.0);
}

TEST_F(BoundHostTest, SetApplicationNameChangesNothing)
{
    const CString strBefore = AfxGetAppName();
    model.SetModifiedFlag(FALSE);
    EXPECT_EQ(Disp().Call(43, {VarStr("Other name")}), S_OK);
    EXPECT_EQ(CString(AfxGetAppName()), strBefore);
    EXPECT_EQ(host->GetCurModel(), &model);
    EXPECT_FALSE(model.IsModified());
}

// ---- The toolbox page cache

namespace {

// A template composite with the key and nChildren rectangles.
CFOToolBoxItem* MakeItem(const char* pszKey, int nChildren, const char* pszCaption)
{
    CFOToolBoxItem* pItem = new CFOToolBoxItem;
    pItem->SetCaption(pszCaption);
    CFOCompositeShape* pComp = pItem->GetShape();
    pComp->Create(FOPRect(0, 0, 100, 60));
    pComp->SetKeyId1(pszKey);
    for (int i = 0; i < nChildren; i++) {
        CFORectShape* pRect = new CFORectShape;
        pRect->AddRef();
        pRect->Create(FOPRect(i * 10, 0, i * 10 + 8, 8));
        pComp->AddShape(pRect);
        pRect->Release();
    }
    return pItem;
}

CString TempPath(const char* pszName)
{
    char dir[MAX_PATH];
    ::GetCurrentDirectoryA(MAX_PATH, dir);
    return CString(dir) + "\\" + pszName;
}

} // namespace

TEST(MethodHostCache, NoPageMeansNoShapeAndAnEmptyPathKeepsThePage)
{
    CFOMethodHost* host = new CFOMethodHost;
    EXPECT_EQ(host->GetShapeFromCache("K"), nullptr);
    EXPECT_FALSE(host->LoadFromTRSFile(""));
    EXPECT_FALSE(host->LoadFromTRSFile(nullptr));
    EXPECT_EQ(host->GetToolBoxPage(), nullptr);
    // A failed load leaves an empty page.
    EXPECT_FALSE(host->LoadFromTRSFile(TempPath("no_such_page.trs")));
    CFOToolBoxPage* pPage = host->GetToolBoxPage();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->GetItemCount(), 0);
    EXPECT_EQ(host->GetShapeFromCache("K"), nullptr);
    EXPECT_FALSE(host->LoadFromTRSFile(""));
    EXPECT_EQ(host->GetToolBoxPage(), pPage);
    host->ExternalRelease();
}

TEST(MethodHostCache, TheFirstCompositeItemWithTheKeyGivesACopy)
{
    const CString strPath = TempPath("host_cache_page.trs");
    {
        CFOToolBoxPage page;
        page.AddItem(MakeItem("K", 0, "empty"));   // no children: passed over
        page.AddItem(MakeItem("Other", 1, "other"));
        page.AddItem(MakeItem("K", 2, "first"));
        page.AddItem(MakeItem("K", 3, "second"));
        ASSERT_TRUE(page.SaveDocument(strPath));
    }
    CFOMethodHost* host = new CFOMethodHost;
    ASSERT_TRUE(host->LoadFromTRSFile(strPath));
    ASSERT_EQ(host->GetToolBoxPage()->GetItemCount(), 4);
    EXPECT_EQ(host->GetToolBoxPage()->GetItem(2)->GetCaption(), CString("first"));

    struct Case
    {
        const char* pszName;
        int nChildren; // -1: none found
    };
    for (const Case& c : {Case{"K", 2}, Case{"  k ", 2}, Case{"other", 1}, Case{"Missing", -1}, Case{"", -1}}) {
        CFODrawShape* pShape = host->GetShapeFromCache(c.pszName);
        if (c.nChildren < 0) {
            EXPECT_EQ(pShape, nullptr) << c.pszName;
            continue;
        }
        ASSERT_NE(pShape, nullptr) << c.pszName;
        CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
        ASSERT_NE(pComp, nullptr);
        EXPECT_EQ(pComp->GetCompCount(), c.nChildren) << c.pszName;
        // A new copy the caller owns, not the page's template.
        for (int i = 0; i < host->GetToolBoxPage()->GetItemCount(); i++)
            EXPECT_NE(pShape, host->GetToolBoxPage()->GetItem(i)->GetShape());
        pShape->AddRef();
        pShape->Release();
    }
    // Loading again replaces the page.
    ASSERT_TRUE(host->LoadFromTRSFile(strPath));
    EXPECT_EQ(host->GetToolBoxPage()->GetItemCount(), 4);
    host->ExternalRelease();
    ::DeleteFileA(strPath);
}

TEST(MethodHostCache, ADamagedPageFileLoadsNoItems)
{
    const CString strPath = TempPath("host_cache_damaged.trs");
    {
        CFOToolBoxPage page;
        page.AddItem(MakeItem("K", 2, "first"));
        ASSERT_TRUE(page.SaveDocument(strPath));
    }
    // Cut the file in the middle of the item.
    HANDLE h = ::CreateFileA(strPath, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    const DWORD nSize = ::GetFileSize(h, nullptr);
    ::SetFilePointer(h, LONG(nSize / 2), nullptr, FILE_BEGIN);
    ::SetEndOfFile(h);
    ::CloseHandle(h);
    CFOMethodHost* host = new CFOMethodHost;
    EXPECT_FALSE(host->LoadFromTRSFile(strPath));
    ASSERT_NE(host->GetToolBoxPage(), nullptr);
    EXPECT_EQ(host->GetToolBoxPage()->GetItemCount(), 0);
    EXPECT_EQ(host->GetShapeFromCache("K"), nullptr);
    host->ExternalRelease();
    ::DeleteFileA(strPath);
}
