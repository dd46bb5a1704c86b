// The file entries: documents through the model's archive, screen files,
// memory blocks and attached data, the drawing as a metafile and back as a
// picture shape, the entries that do nothing, the host's toolbox page, and
// the refusal of file entries to untrusted callers.
#include "ControlHostSupport.h"
#include "MapvexEventSink.h"
#include "ScriptHostSupport.h"

#include "control/CMapvexCtrl.h"
#include "control/CMapvexView.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/special/CFOEMFShape.h"

#include <objsafe.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string FilesPath(const char* pszName)
{
    char dir[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, dir);
    const std::string path = std::string(dir) + "\\" + pszName;
    ::DeleteFileA(path.c_str());
    return path;
}

std::wstring Wide(const std::string& s)
{
    return std::wstring(s.begin(), s.end());
}

CFORectShape* AddRect(CFODataModel* model, long x)
{
    CFORectShape* p = new CFORectShape;
    p->Create(FOPRect(x, 20, x + 80, 60));
    model->AddShape(p);
    return p;
}

// ---- Through the method host -------------------------------------------------

enum : DISPID {
    kRead = 99, kWrite = 100, kLoadVxg = 15, kSaveVxg = 16, kLoadTrs = 507, kAddByTrs = 508, kExportBmp = 312
};

class AutoFiles : public ScriptHostFixture
{
};

TEST_F(AutoFiles, WriteThenReadRestoresTheDrawing)
{
    AddRect(&model, 20);
    AddRect(&model, 200);
    const std::string path = FilesPath("auto_files_doc.mvd");
    model.SetModifiedFlag(TRUE);
    EXPECT_EQ(CallLong(disp, kWrite, {VText(Wide(path).c_str())}), 1);
    EXPECT_FALSE(model.IsModified());
    AddRect(&model, 400);
    EXPECT_EQ(CallLong(disp, kRead, {VText(Wide(path).c_str())}), 1);
    EXPECT_EQ(model.GetShapes()->GetCount(), 2);

    // A folder that is not there: FALSE, and yet the flag is cleared.
    model.SetModifiedFlag(TRUE);
    EXPECT_EQ(CallLong(disp, kWrite, {VText(L"no_such_folder\\x.mvd")}), 0);
    EXPECT_FALSE(model.IsModified());
    // A file that is not there: FALSE and an empty drawing.
    EXPECT_EQ(CallLong(disp, kRead, {VText(L"no_such_file.mvd")}), 0);
    EXPECT_EQ(model.GetShapes()->GetCount(), 0);
}

TEST_F(AutoFiles, ScreenFilesAndExportsWriteWithoutADialog)
{
    AddRect(&model, 20);
    const std::string vxg = FilesPath("auto_files_screen.vxg");
    Call(disp, kSaveVxg, {VText(Wide(vxg).c_str())});
    ASSERT_NE(::GetFileAttributesA(vxg.c_str()), INVALID_FILE_ATTRIBUTES);
    AddRect(&model, 300);
    EXPECT_EQ(CallLong(disp, kLoadVxg, {VText(Wide(vxg).c_str())}), 1);
    EXPECT_EQ(model.GetShapes()->GetCount(), 1);
    EXPECT_EQ(CallLong(disp, kLoadVxg, {VText(L"no_such_screen.vxg")}), 0);

    const std::string bmp = FilesPath("auto_files_export.bmp");
    Call(disp, kExportBmp, {VText(Wide(bmp).c_str())});
    EXPECT_NE(::GetFileAttributesA(bmp.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(AutoFiles, ToolboxPageEntriesWithoutAPage)
{
    EXPECT_EQ(CallLong(disp, kAddByTrs, {VLong(0), VLong(0), VLong(10), VLong(10), VText(L"pump")}), 0);
    EXPECT_EQ(CallLong(disp, kLoadTrs, {VText(L"")}), 0);
    EXPECT_EQ(host->GetToolBoxPage(), nullptr);
}

// ---- Through a hosted control --------------------------------------------------

enum : DISPID {
    kCtlWrite = 17, kSaveImage = 488, kLoadImage = 489, kSaveMem = 494, kLoadMem = 495, kSaveMem2 = 496,
    kLoadMem2 = 497, kSaveTemplate = 562, kLoadTemplate = 563
};

VARIANT VRefLong(long* p)
{
    VARIANT v;
    V_VT(&v) = VT_I4 | VT_BYREF;
    V_I4REF(&v) = p;
    return v;
}

class AutoFilesControl : public ::testing::Test
{
protected:
    ctltest::Container box;
    CFODataModel* model = nullptr;
    IDispatch* disp = nullptr;
    MapvexEventSink sink;
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
        ASSERT_EQ(S_OK, box.Activate());
        model = box.ctrl->GetActiveModel();
        ASSERT_NE(nullptr, model);
        disp = box.ctrl->GetIDispatch(FALSE);
        ASSERT_TRUE(sink.Connect(box.ctrl));
    }
    void TearDown() override { sink.Disconnect(); }
};

TEST_F(AutoFilesControl, MemoryBlocksCarryTheDrawingBackAndForth)
{
    AddRect(model, 20);
    AddRect(model, 200);
    long n = -1;
    const long hMem = CallLong(disp, kSaveMem, {VRefLong(&n)});
    ASSERT_NE(hMem, 0);
    HGLOBAL h = reinterpret_cast<HGLOBAL>(static_cast<std::intptr_t>(hMem));
    DWORD head = 0;
    std::memcpy(&head, ::GlobalLock(h), 4);
    ::GlobalUnlock(h);
    EXPECT_EQ(static_cast<long>(head), n);
    EXPECT_EQ(static_cast<long>(::GlobalSize(h)), n + 4);

    AddRect(model, 400);
    sink.m_calls.clear();
    long m = -1;
    Call(disp, kLoadMem, {VLong(hMem), VRefLong(&m)});
    EXPECT_EQ(m, n);
    EXPECT_EQ(model->GetShapes()->GetCount(), 2);
    EXPECT_EQ(sink.CallsOf(4).size(), 1u);

    // No block: the drawing empties and nothing is fired.
    sink.m_calls.clear();
    Call(disp, kLoadMem, {VLong(0), VRefLong(&m)});
    EXPECT_EQ(model->GetShapes()->GetCount(), 0);
    EXPECT_TRUE(sink.CallsOf(4).empty());
    // A number that is no block fails the call.
    EXPECT_EQ(InvokeId(disp, kLoadMem, {VLong(0x13572468), VRefLong(&m)}, nullptr), E_INVALIDARG);
}

TEST_F(AutoFilesControl, AttachedDataIsCheckedSavedAndCounted)
{
    AddRect(model, 20);
    const std::string path = FilesPath("auto_files_data.mvd");
    HGLOBAL data = ::GlobalAlloc(GMEM_FIXED, 16);
    std::memset(data, 7, 16);
    const long pData = static_cast<long>(reinterpret_cast<std::intptr_t>(data));
    EXPECT_EQ(CallLong(disp, kSaveMem2, {VText(Wide(path).c_str()), VLong(pData), VLong(16)}), 1);
    // More bytes than the block holds, or no block at all, fail.
    EXPECT_EQ(InvokeId(disp, kSaveMem2, {VText(Wide(path).c_str()), VLong(pData), VLong(17)}, nullptr),
              E_INVALIDARG);
    EXPECT_EQ(InvokeId(disp, kSaveMem2, {VText(Wide(path).c_str()), VLong(0x13572468), VLong(4)}, nullptr),
              E_INVALIDARG);
    ::GlobalFree(data);

    AddRect(model, 300);
    EXPECT_EQ(CallLong(disp, kLoadMem2, {VText(Wide(path).c_str()), VLong(0)}), 0);
    EXPECT_EQ(model->GetShapes()->GetCount(), 0);
    HGLOBAL give = ::GlobalAlloc(GMEM_FIXED, 8);
    const long lpData = static_cast<long>(reinterpret_cast<std::intptr_t>(give));
    EXPECT_EQ(CallLong(disp, kLoadMem2, {VText(Wide(path).c_str()), VLong(lpData)}), 16);
    EXPECT_EQ(model->GetShapes()->GetCount(), 1);
}

TEST_F(AutoFilesControl, TheDrawingAsAMetafileAndBackAsAPicture)
{
    AddRect(model, 20);
    model->ShowGrid(TRUE);
    model->ShowPort(TRUE);
    model->SetBorderShow(FALSE);
    const long hEmf = CallLong(disp, kSaveImage);
    ASSERT_NE(hEmf, 0);
    // The settings are back as they were.
    EXPECT_TRUE(model->IsGrid());
    EXPECT_TRUE(model->IsPortShow());
    EXPECT_FALSE(model->IsBorderShow());
    HENHMETAFILE emf = reinterpret_cast<HENHMETAFILE>(static_cast<std::intptr_t>(hEmf));
    char desc[64] = {};
    EXPECT_GT(::GetEnhMetaFileDescriptionA(emf, sizeof desc, desc), 0u);
    EXPECT_STREQ(desc, "velmora Software");

    EXPECT_EQ(CallLong(disp, kLoadImage, {VLong(0), VShort(0), VShort(0)}), 0);
    const long before = model->GetShapes()->GetCount();
    const long hShape = CallLong(disp, kLoadImage, {VLong(hEmf), VShort(10), VShort(10)});
    CFOEMFShape* pic = FOPHandleTable::Find<CFOEMFShape>(hShape);
    ASSERT_NE(pic, nullptr);
    EXPECT_FALSE(pic->GetObjectName().IsEmpty());
    EXPECT_EQ(model->GetShapes()->GetCount(), before + 1);
    ASSERT_NE(model->PeekUndo(), nullptr);
}

TEST_F(AutoFilesControl, EmptyEntriesAndUntrustedCallers)
{
    EXPECT_EQ(CallLong(disp, kSaveTemplate, {VText(L"x.tpl")}), 0);
    EXPECT_EQ(CallLong(disp, kLoadTemplate, {VText(L"x.tpl")}), 0);
    for (DISPID id : {499, 500, 501, 502, 503, 505, 558})
        Call(disp, id);

    // A container that asks for safety against untrusted callers gets no file access.
    IObjectSafety* safety = ctltest::Query<IObjectSafety>(box.unk, IID_IObjectSafety);
    ASSERT_NE(safety, nullptr);
    ASSERT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                                INTERFACESAFE_FOR_UNTRUSTED_CALLER),
              S_OK);
    const std::string path = FilesPath("auto_files_refused.mvd");
    VARIANT r;
    EXPECT_EQ(InvokeId(disp, kCtlWrite, {VText(Wide(path).c_str())}, &r), E_ACCESSDENIED);
    EXPECT_EQ(::GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
    long n = 0;
    EXPECT_EQ(InvokeId(disp, kSaveMem, {VRefLong(&n)}, &r), E_ACCESSDENIED);
    safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER, 0);
    EXPECT_EQ(CallLong(disp, kCtlWrite, {VText(Wide(path).c_str())}), 1);
    safety->Release();
}

} // namespace
