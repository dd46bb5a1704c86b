// OLE drag and drop: the helpers, the data source and drop sources, the
// drop targets (driven through their IDropTarget with real data objects),
// and the canvas's drag-over feedback and drop.

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "DragHost.h"
#include "canvas/CFODragDropHelper.h"
#include "canvas/CFODropTarget.h"
#include "canvas/CFOOleDataSourceEx.h"
#include "canvas/CFOOleDropSourceEx.h"
#include "canvas/CFOOleDropTargetEx.h"
#include "canvas/CFOViewDropSource.h"
#include "framework/AfxOle.h"
#include "framework/CArchive.h"
#include "framework/COleDataObject.h"
#include "framework/CSharedFile.h"
#include "model/CFOFormProperties.h"
#include "model/FOActionMacros.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOEMFShape.h"
#include "shapes/special/CFOImageShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "ui/windows/CFOToolBoxItem.h"
#include "ui/windows/CFOToolBoxPageWnd.h"

namespace {

struct OleOn
{
    OleOn() { EXPECT_TRUE(AfxOleInit()); }
};

HGLOBAL Block(const void* p, size_t n)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n);
    memcpy(::GlobalLock(h), p, n);
    ::GlobalUnlock(h);
    return h;
}

// A file drop list as another program makes it.
std::vector<BYTE> FileList(const std::vector<std::string>& names, BOOL bWide = FALSE)
{
    std::vector<BYTE> b(sizeof(DROPFILES), 0);
    DROPFILES df = {};
    df.pFiles = sizeof(DROPFILES);
    df.fWide = bWide;
    memcpy(b.data(), &df, sizeof(df));
    for (const std::string& s : names) {
        for (char ch : s) {
            b.push_back(BYTE(ch));
            if (bWide)
                b.push_back(0);
        }
        b.push_back(0);
        if (bWide)
            b.push_back(0);
    }
    b.push_back(0);
    if (bWide)
        b.push_back(0);
    return b;
}

// A data source offering the canvas's shape format for the shapes.
void OfferShapes(COleDataSource& src, WORD cf, std::initializer_list<CFODrawShape*> shapes)
{
    CSharedFile file(GMEM_MOVEABLE, 4096);
    {
        CArchive ar(&file, CArchive::store, 4096);
        gfxCache.Serialize(ar);
        gfxCache.ClearAll();
        ar << int(shapes.size());
        for (CFODrawShape* p : shapes)
            ar << static_cast<CObject*>(p);
        ar.Close();
    }
    src.CacheGlobalData(cf, file.Detach());
}

void OfferText(COleDataSource& src, const char* text)
{
    src.CacheGlobalData(CF_TEXT, Block(text, strlen(text) + 1));
}

class DropModel : public PagedModel
{
public:
    std::vector<UINT> addedTypes;
    std::vector<CRect> addedRects;
    CFODrawShape* AddShapeByType(UINT nType, CRect& rcCreate, CString strFile) override
    {
        addedTypes.push_back(nType);
        addedRects.push_back(rcCreate);
        return nullptr;
    }
};

// The canvas with its seams for the drag loop, the auto-scroll timer, the
// image-file choice and the hooks.
class DropCanvas : public PaintCanvas
{
public:
    // Null: the dialog is cancelled.
    const char* chosenFile = nullptr;
    int nDialogs = 0;
    BOOL DoImageFileDialog(CString& strPath) override
    {
        ++nDialogs;
        if (!chosenFile)
            return FALSE;
        strPath = chosenFile;
        return TRUE;
    }
    int nLoops = 0, nStartTimer = 0, nStopTimer = 0, nEventDrop = 0;
    // The picture the last drag offered.
    HENHMETAFILE hPicture = nullptr;
    ~DropCanvas() override
    {
        if (hPicture)
            ::DeleteEnhMetaFile(hPicture);
    }
    BOOL bOwnDuringLoop = FALSE;
    std::vector<CLIPFORMAT> offered;
    BOOL bTimer = FALSE;
    DROPEFFECT RunDragLoop(COleDataSource& source, COleDropSource* pDropSource) override
    {
        ++nLoops;
        bOwnDuringLoop = m_pCurrentModel->IsOwnDrag();
        COleDataObject data;
        data.Attach(static_cast<LPDATAOBJECT>(source.GetInterface(&IID_IDataObject)), FALSE);
        for (CLIPFORMAT cf : {CLIPFORMAT(GetVxClipboardFormat()), CLIPFORMAT(CF_ENHMETAFILE)})
            if (data.IsDataAvailable(cf))
                offered.push_back(cf);
        if (hPicture)
            ::DeleteEnhMetaFile(hPicture);
        hPicture = nullptr;
        FORMATETC f = {CF_ENHMETAFILE, nullptr, DVASPECT_CONTENT, -1, TYMED_ENHMF};
        STGMEDIUM m;
        if (data.GetData(CF_ENHMETAFILE, &m, &f)) {
            hPicture = ::CopyEnhMetaFileA(m.hEnhMetaFile, nullptr);
            ::ReleaseStgMedium(&m);
        }
        return DROPEFFECT_NONE;
    }
    BOOL StartDragAutoTimer() override
    {
        ++nStartTimer;
        bTimer = TRUE;
        return TRUE;
    }
    BOOL StopAutoTimer() override
    {
        ++nStopTimer;
        const BOOL b = bTimer;
        bTimer = FALSE;
        return b;
    }
    void DoEventDrop(COleDataObject*, DROPEFFECT, CPoint) override { ++nEventDrop; }
};

struct DropHost
{
    OleOn ole;
    HWND hParent = nullptr, hChild = nullptr;
    CWnd wnd;
    DropModel model;
    DropCanvas c;
    DropHost()
    {
        hParent = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 420, 320, nullptr, nullptr, nullptr, nullptr);
        hChild = ::CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, hParent, nullptr, nullptr,
                                 nullptr);
        ::ShowWindow(hParent, SW_SHOWNOACTIVATE);
        wnd.Attach(hChild);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(400, 300);
        model.GetDefaultProperty()->SetDesignMode(TRUE);
        model.GetDefaultProperty()->ShowGrid(FALSE);
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
    }
    ~DropHost()
    {
        c.ClearDropShapesList();
        c.SetCanvasWnd(nullptr);
        wnd.Detach();
        ::DestroyWindow(hParent);
    }
    int Count() { return model.GetCompsCount(); }
    CPoint Device(CPoint lp)
    {
        c.FOLPtoDP(&lp, 1);
        return lp;
    }
};

} // namespace

// ---- helpers

TEST(DragDropHelper, FormatsMemoryAndCounts)
{
    EXPECT_EQ(0u, CFODragDropHelper::PopCount(0));
    EXPECT_EQ(3u, CFODragDropHelper::PopCount(0x80000003));
    // Standard formats never count as registered, whatever their name.
    EXPECT_FALSE(CFODragDropHelper::IsRegisteredFormat(CF_TEXT, "CF_TEXT", TRUE));
    EXPECT_FALSE(CFODragDropHelper::IsRegisteredFormat(CF_TEXT, "CF_TEXT", FALSE));
    const CLIPFORMAT cf = CFODragDropHelper::RegisterFormat("DragWindow");
    EXPECT_TRUE(CFODragDropHelper::IsRegisteredFormat(cf, "dragwindow", FALSE));
    EXPECT_TRUE(CFODragDropHelper::IsRegisteredFormat(cf, "DragWindow", TRUE));
    EXPECT_FALSE(CFODragDropHelper::IsRegisteredFormat(cf, "Other", FALSE));

    const char bytes[8] = "1234567";
    HGLOBAL src = Block(bytes, 8);
    HGLOBAL small = ::GlobalAlloc(GMEM_MOVEABLE, 4);
    EXPECT_EQ(nullptr, CFODragDropHelper::CopyGlobalMemory(small, src, 8));
    HGLOBAL copy = CFODragDropHelper::CopyGlobalMemory(nullptr, src);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(0, memcmp(::GlobalLock(copy), bytes, 8));
    ::GlobalUnlock(copy);
    for (HGLOBAL h : {src, small, copy})
        ::GlobalFree(h);

    LPSTR p = CFODragDropHelper::MultiByteToMultiByte("abc", -1, CP_ACP, CP_ACP);
    EXPECT_STREQ("abc", p);
    delete[] p;
    EXPECT_EQ(nullptr, CFODragDropHelper::MultiByteToWideChar("", -1));
    EXPECT_TRUE(CFODragDropHelper::CompareCodePages(CP_ACP, ::GetACP()));
    const WCHAR w[] = L"ab\0cd";
    EXPECT_EQ(2u, CFODragDropHelper::GetWideLength(w, sizeof(w)));
    EXPECT_EQ(1u, CFODragDropHelper::GetWideLength(w, 3));
}

TEST(DragDropHelper, SingleValuesInADataSource)
{
    OleOn ole;
    CFOOleDataSourceEx src;
    LPDATAOBJECT p = static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject));
    // Zero without force stores nothing; the shell's registered formats are
    // kept through the source's own SetData.
    EXPECT_FALSE(CFODragDropHelper::SetGlobalDataDWord(p, "Performed DropEffect", 0, FALSE));
    EXPECT_EQ(0u, CFODragDropHelper::GetGlobalDataDWord(p, "Performed DropEffect"));
    EXPECT_TRUE(CFODragDropHelper::SetGlobalDataDWord(p, "Performed DropEffect", 0, TRUE));
    EXPECT_TRUE(CFODragDropHelper::SetGlobalDataDWord(p, "Performed DropEffect", 2, FALSE));
    EXPECT_EQ(2u, CFODragDropHelper::GetGlobalDataDWord(p, "Performed DropEffect"));
    EXPECT_FALSE(CFODragDropHelper::SetGlobalDataDWord(p, "Performed DropEffect", 2, FALSE));
    // A standard format is refused as before.
    FORMATETC f = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM m = {};
    m.tymed = TYMED_HGLOBAL;
    m.hGlobal = Block("x", 2);
    EXPECT_EQ(DV_E_FORMATETC, p->SetData(&f, &m, TRUE));
    ::GlobalFree(m.hGlobal);
    // A value shorter than four bytes from another program reads as 0.
    const CLIPFORMAT cfShort = CFODragDropHelper::RegisterFormat("Preferred DropEffect");
    src.CacheGlobalData(cfShort, Block("\x02", 1));
    EXPECT_EQ(0u, CFODragDropHelper::GetGlobalDataDWord(p, "Preferred DropEffect"));
}

// ---- data source

TEST(OleDataSourceEx, ScaleSize)
{
    struct Case
    {
        int nScale;
        CSize in, out;
        int nAnswer;
    } cases[] = {
        {100, {200, 100}, {200, 100}, 0},  {0, {200, 100}, {200, 100}, 0},
        {-300, {200, 100}, {200, 100}, 0}, {-64, {200, 100}, {64, 32}, -64},
        {-50, {20, 100}, {10, 50}, -50},   {50, {200, 101}, {100, 51}, 50},
    };
    for (const Case& k : cases) {
        CSize s = k.in;
        EXPECT_EQ(k.nAnswer, CFOOleDataSourceEx::ScaleSize(k.nScale, s)) << k.nScale;
        EXPECT_EQ(k.out, s) << k.nScale;
    }
}

TEST(OleDataSourceEx, ReplaceBlackKeepsDragImagesVisible)
{
    struct Case
    {
        WORD nBits;
        BOOL bFields;
        DWORD dwExpected;
    } cases[] = {{24, FALSE, 0x010101}, {32, FALSE, 0x010101}, {16, TRUE, 0x0821}};
    for (const Case& k : cases) {
        std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 12, 0);
        BITMAPINFO* bi = reinterpret_cast<BITMAPINFO*>(info.data());
        bi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi->bmiHeader.biWidth = 2;
        bi->bmiHeader.biHeight = 1;
        bi->bmiHeader.biPlanes = 1;
        bi->bmiHeader.biBitCount = k.nBits;
        bi->bmiHeader.biCompression = k.bFields ? BI_BITFIELDS : BI_RGB;
        if (k.bFields) {
            DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
            memcpy(bi->bmiColors, masks, sizeof(masks));
        }
        void* pBits = nullptr;
        HBITMAP h = ::CreateDIBSection(nullptr, bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
        ASSERT_NE(nullptr, h);
        BYTE* px = static_cast<BYTE*>(pBits);
        const int nStep = k.nBits / 8;
        memset(px, 0, 8);
        px[nStep] = 0x40;   // the second pixel is not black
        HBITMAP hOut = CFOOleDataSourceEx::ReplaceBlack(h);
        ASSERT_EQ(h, hOut);
        DWORD first = 0;
        memcpy(&first, px, nStep > 3 ? 3 : nStep);
        EXPECT_EQ(k.dwExpected, first) << k.nBits;
        EXPECT_EQ(0x40, px[nStep]) << k.nBits;
        ::DeleteObject(h);
    }
}

TEST(OleDataSourceEx, CachingAndRendering)
{
    OleOn ole;
    CFOOleDataSourceEx src;
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    // An empty text caches nothing, not even the locale.
    EXPECT_FALSE(src.CacheText(""));
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));
    EXPECT_FALSE(data.IsDataAvailable(CF_LOCALE));
    EXPECT_TRUE(src.CacheText("drag"));
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_TRUE(data.IsDataAvailable(CF_LOCALE));
    EXPECT_FALSE(data.IsDataAvailable(CF_UNICODETEXT));
    LPSTR p = CFOOleDropTargetEx::GetText(&data);
    EXPECT_STREQ("drag", p);
    delete[] p;
    // Pictures as files, images and DIBs are not made in this system.
    EXPECT_FALSE(src.CacheMimePng(reinterpret_cast<HBITMAP>(1)));
    EXPECT_FALSE(src.CacheBitmap(reinterpret_cast<HBITMAP>(1), FALSE));

    // A caller's block too small for prefix and data is left alone.
    FORMATETC f = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM m = {};
    m.tymed = TYMED_HGLOBAL;
    m.hGlobal = Block("zzzz", 4);
    EXPECT_FALSE(src.RenderFromBuffer("abc", 3, "pp", 2, &f, &m));
    EXPECT_EQ(0, memcmp(::GlobalLock(m.hGlobal), "zzzz", 4));
    ::GlobalUnlock(m.hGlobal);
    EXPECT_TRUE(src.RenderFromBuffer("ab", 2, "pp", 2, &f, &m));
    EXPECT_EQ(0, memcmp(::GlobalLock(m.hGlobal), "ppab", 4));
    ::GlobalUnlock(m.hGlobal);
    ::GlobalFree(m.hGlobal);

    // File contents in UTF-8 start with the byte-order mark; HTML fails.
    FORMATETC fc = {CFODragDropHelper::RegisterFormat("FileContents"), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM mc = {};
    ASSERT_TRUE(src.RenderMultiByte("hi", &fc, &mc, CP_UTF8));
    ASSERT_EQ(TYMED_HGLOBAL, mc.tymed);
    EXPECT_EQ(0, memcmp(::GlobalLock(mc.hGlobal), "\xEF\xBB\xBFhi", 6));
    ::GlobalUnlock(mc.hGlobal);
    ::ReleaseStgMedium(&mc);
    FORMATETC fh = {CFODragDropHelper::RegisterFormat("HTML Format"), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM mh = {};
    EXPECT_FALSE(src.RenderText(fh.cfFormat, "hi", &fh, &mh));
    STGMEDIUM mu = {};
    FORMATETC fu = {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM};
    ASSERT_TRUE(src.RenderText(CF_UNICODETEXT, "hi", &fu, &mu));
    EXPECT_EQ(TYMED_ISTREAM, mu.tymed);
    ::ReleaseStgMedium(&mu);
}

namespace {

std::string FileText(const char* path)
{
    std::string s;
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return "<none>";
    char buf[64];
    for (size_t n; (n = std::fread(buf, 1, sizeof(buf), f)) > 0;)
        s.append(buf, n);
    std::fclose(f);
    return s;
}

LPOLESTR OleName(const char* path)
{
    const int n = ::MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    LPOLESTR p = static_cast<LPOLESTR>(::CoTaskMemAlloc(size_t(n) * sizeof(WCHAR)));
    ::MultiByteToWideChar(CP_ACP, 0, path, -1, p, n);
    return p;
}

} // namespace

TEST(OleDataSourceEx, RenderingIntoFiles)
{
    OleOn ole;
    CFOOleDataSourceEx src;
    ::CreateDirectoryA("artifacts", nullptr);
    ::CreateDirectoryA("artifacts\\drop_render", nullptr);
    const char* kOld = "artifacts\\drop_render\\old.txt";
    const char* kNew = "artifacts\\drop_render\\new.txt";
    const char* kMissing = "artifacts\\drop_render\\missing.txt";
    ::DeleteFileA(kNew);
    ::DeleteFileA(kMissing);
    FILE* f = std::fopen(kOld, "wb");
    ASSERT_NE(nullptr, f);
    std::fputs("a much longer old text", f);
    std::fclose(f);

    // A caller's file medium: an existing file only, truncated and written.
    FORMATETC ff = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_FILE};
    STGMEDIUM m = {};
    m.tymed = TYMED_FILE;
    m.lpszFileName = OleName(kOld);
    EXPECT_TRUE(src.RenderFromBuffer("ab", 2, "pp", 2, &ff, &m));
    EXPECT_EQ(TYMED_FILE, m.tymed);
    EXPECT_EQ("ppab", FileText(kOld));
    ::CoTaskMemFree(m.lpszFileName);
    m.lpszFileName = OleName(kMissing);
    EXPECT_FALSE(src.RenderFromBuffer("ab", 2, nullptr, 0, &ff, &m));
    EXPECT_EQ("<none>", FileText(kMissing));
    ::CoTaskMemFree(m.lpszFileName);

    // An empty medium naming a file: made new; one that exists already is
    // left alone and the name is freed and cleared.
    STGMEDIUM e = {};
    e.lpszFileName = OleName(kNew);
    ASSERT_TRUE(src.RenderFromBuffer("xyz", 3, nullptr, 0, &ff, &e));
    EXPECT_EQ(TYMED_FILE, e.tymed);
    EXPECT_EQ(nullptr, e.pUnkForRelease);
    EXPECT_EQ("xyz", FileText(kNew));
    ::ReleaseStgMedium(&e);   // a file medium without release object deletes its file
    STGMEDIUM e2 = {};
    e2.lpszFileName = OleName(kOld);
    EXPECT_FALSE(src.RenderFromBuffer("xyz", 3, nullptr, 0, &ff, &e2));
    EXPECT_EQ(nullptr, e2.lpszFileName);
    EXPECT_EQ("ppab", FileText(kOld));
    // Without a name and without another medium type nothing is made.
    STGMEDIUM e3 = {};
    EXPECT_FALSE(src.RenderFromBuffer("xyz", 3, nullptr, 0, &ff, &e3));
    EXPECT_EQ(DWORD(TYMED_NULL), e3.tymed);
}

TEST(OleDataSourceEx, SingleFileAsDropList)
{
    OleOn ole;
    CFOOleDataSourceEx src;
    ASSERT_TRUE(src.CacheSingleFileAsHdrop("C:\\a.txt"));
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    HGLOBAL h = data.GetGlobalData(CF_HDROP);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(size_t(20 + 8 + 2), size_t(::GlobalSize(h)));
    const BYTE* p = static_cast<const BYTE*>(::GlobalLock(h));
    EXPECT_EQ(20u, *reinterpret_cast<const DWORD*>(p));
    EXPECT_STREQ("C:\\a.txt", reinterpret_cast<const char*>(p + 20));
    ::GlobalUnlock(h);
    // The shell's own reader of drop lists sees one file, dropped at (0, 0)
    // in the client area.
    HDROP hDrop = static_cast<HDROP>(h);
    EXPECT_EQ(1u, ::DragQueryFileA(hDrop, 0xFFFFFFFF, nullptr, 0));
    char szName[MAX_PATH] = {};
    EXPECT_EQ(8u, ::DragQueryFileA(hDrop, 0, szName, MAX_PATH));
    EXPECT_STREQ("C:\\a.txt", szName);
    POINT pt = {5, 5};
    EXPECT_TRUE(::DragQueryPoint(hDrop, &pt));   // a client-area drop
    EXPECT_EQ(0, pt.x);
    EXPECT_EQ(0, pt.y);
    ::GlobalFree(h);
    EXPECT_EQ(1u, CFOOleDropTargetEx::GetFileNameCount(&data));
    EXPECT_EQ(CString("C:\\a.txt"), CFOOleDropTargetEx::GetSingleFileName(&data));
}

TEST(OleDataSourceEx, ShellHelperIsOptional)
{
    OleOn ole;
    CFOOleDataSourceEx src;
    // Whatever the shell offers, a drag image either goes to the helper or
    // is refused cleanly; without a bitmap nothing is tried.
    EXPECT_FALSE(src.SetDragImage(HBITMAP(nullptr)));
    if (!src.GetDragSourceHelper()) {
        HBITMAP h = ::CreateBitmap(4, 4, 1, 32, nullptr);
        EXPECT_FALSE(src.SetDragImage(h));
        EXPECT_EQ(0, ::GetObjectType(h));   // deleted
        EXPECT_FALSE(src.SetDragImageWindow(nullptr));
        EXPECT_FALSE(src.AllowFO_DROPDESCRIPTIONText());
    }
    EXPECT_EQ(src.GetDragSourceHelper2() != nullptr, src.AllowFO_DROPDESCRIPTIONText());
    if (src.GetDragSourceHelper()) {
        // What the platform's helper makes of an image: taken, or refused
        // and the bitmap deleted.
        HBITMAP h = ::CreateBitmap(4, 4, 1, 32, nullptr);
        const BOOL bTaken = src.SetDragImage(h);
        if (!bTaken) {
            EXPECT_EQ(0, ::GetObjectType(h));
        }
        CFOOleDropTargetEx t;
        std::printf("shell drag-image helper: source %s, second version %s, image %s, target %s\n", "yes",
                    src.GetDragSourceHelper2() ? "yes" : "no", bTaken ? "taken" : "refused",
                    t.CanShowDescription() ? "yes" : "no");
    } else {
        std::printf("shell drag-image helper: none\n");
    }
    EXPECT_FALSE(src.InitDragImage("txt", 0, nullptr, 0));
    EXPECT_TRUE(src.InitDrawImageExt(nullptr, nullptr));
    EXPECT_EQ(0u, src.GetDragResult());
    EXPECT_FALSE(src.WasDragStarted());
}

namespace {

struct PictureItem : CFOToolBoxItem
{
    int nAsked = 0;
    HBITMAP hGiven = nullptr;
    void GetBitmap(CBitmap& Bitmap) override
    {
        ++nAsked;
        hGiven = ::CreateBitmap(6, 4, 1, 32, nullptr);
        Bitmap.Attach(hGiven);
    }
};

} // namespace

TEST(OleDataSourceEx, ToolBoxItemPictureAsDragImage)
{
    OleOn ole;
    CFOOleDataSourceEx src;
    // Always done as far as the caller is concerned.
    EXPECT_TRUE(src.InitDrawImageExt(nullptr, nullptr));
    PictureItem item;
    EXPECT_TRUE(src.InitDrawImageExt(nullptr, &item, nullptr, RGB(255, 255, 255)));
    if (src.GetDragSourceHelper()) {
        // The item's picture is copied for the helper; the item's own
        // bitmap is gone afterwards, whatever the helper made of the copy.
        EXPECT_EQ(1, item.nAsked);
        EXPECT_EQ(0, ::GetObjectType(item.hGiven));
    } else {
        EXPECT_EQ(0, item.nAsked);
    }
}

TEST(OleDataSourceEx, PicturesOfTextAndWindows)
{
    HWND hWnd = ::CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 10, 10, 160, 80, nullptr, nullptr, nullptr,
                                nullptr);
    CWnd wnd;
    wnd.Attach(hWnd);
    auto sizeOf = [](CBitmap& b) {
        BITMAP bm = {};
        ::GetObjectA(static_cast<HBITMAP>(b.GetSafeHandle()), sizeof(bm), &bm);
        return CSize(bm.bmWidth, bm.bmHeight);
    };
    // A text's picture has the text's measured size; no window, no picture.
    CBitmap text;
    ASSERT_TRUE(CFOOleDataSourceEx::BitmapFromText(text, &wnd, "drag me"));
    const CSize szText = sizeOf(text);
    EXPECT_GT(szText.cx, 10);
    EXPECT_GT(szText.cy, 5);
    CBitmap none;
    EXPECT_FALSE(CFOOleDataSourceEx::BitmapFromText(none, nullptr, "x"));
    EXPECT_EQ(nullptr, none.GetSafeHandle());

    // The client area captured at its size, at half, and fitted into 40.
    struct Case
    {
        int nScale;
        CSize size;
    } cases[] = {{100, CSize(160, 80)}, {0, CSize(160, 80)}, {50, CSize(80, 40)}, {-40, CSize(40, 20)}};
    for (const Case& k : cases) {
        CBitmap shot;
        COLORREF clrBk = 0x12345678;
        ASSERT_TRUE(CFOOleDataSourceEx::BitmapFromWnd(&wnd, shot, nullptr, nullptr, &clrBk, k.nScale)) << k.nScale;
        EXPECT_EQ(k.size, sizeOf(shot)) << k.nScale;
        EXPECT_NE(COLORREF(0x12345678), clrBk);
    }
    // A screen rectangle inside the window.
    CRect rcScreen(20, 20, 60, 50);
    CBitmap part;
    ASSERT_TRUE(CFOOleDataSourceEx::BitmapFromWnd(&wnd, part, nullptr, &rcScreen, nullptr, 100));
    EXPECT_EQ(CSize(40, 30), sizeOf(part));
    CBitmap printed, client;
    ASSERT_TRUE(CFOOleDataSourceEx::BitmapFromWnd(&wnd, printed));
    EXPECT_EQ(CSize(160, 80), sizeOf(printed));
    ASSERT_TRUE(CFOOleDataSourceEx::PrintWndToBitmap(&wnd, client, TRUE));
    EXPECT_EQ(CSize(160, 80), sizeOf(client));
    CBitmap nowhere;
    EXPECT_FALSE(CFOOleDataSourceEx::BitmapFromWnd(nullptr, nowhere, nullptr, nullptr, nullptr, 100));
    wnd.Detach();
    ::DestroyWindow(hWnd);
}

// ---- drop sources

TEST(OleDropSource, ResultBitsAndViewCursors)
{
    CFOOleDropSourceEx ex;
    ex.m_dwButtonDrop = MK_LBUTTON;
    ex.m_dwButtonCancel = MK_RBUTTON;
    EXPECT_EQ(S_OK, ex.QueryContinueDrag(FALSE, MK_LBUTTON));
    EXPECT_EQ(0u, ex.m_nDragResult);
    EXPECT_EQ(DRAGDROP_S_DROP, ex.QueryContinueDrag(FALSE, 0));
    EXPECT_EQ(4u, ex.m_nDragResult);
    EXPECT_EQ(DRAGDROP_S_CANCEL, ex.QueryContinueDrag(TRUE, MK_LBUTTON));
    EXPECT_EQ(6u, ex.m_nDragResult);
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, ex.GiveFeedback(DROPEFFECT_COPY));

    CFOViewDropSource view;
    view.m_rectStartDrag.SetRect(0, 0, 0, 0);
    // An empty start rectangle away from the cursor begins at once.
    view.m_rectStartDrag.SetRect(-100000, -100000, -99999, -99999);
    EXPECT_TRUE(view.OnBeginDrag(nullptr));
    EXPECT_TRUE(view.m_bDragBegun);
    ASSERT_NE(nullptr, view.m_hCursors[1]);
    struct Case
    {
        DROPEFFECT e;
        SCODE sc;
    } cases[] = {{DROPEFFECT_COPY, S_OK},
                 {DROPEFFECT_MOVE, S_OK},
                 {DROPEFFECT_LINK, DRAGDROP_S_USEDEFAULTCURSORS},
                 {DROPEFFECT_MOVE | DROPEFFECT_SCROLL, DRAGDROP_S_USEDEFAULTCURSORS},
                 {DROPEFFECT_NONE, DRAGDROP_S_USEDEFAULTCURSORS}};
    for (const Case& k : cases)
        EXPECT_EQ(k.sc, view.GiveFeedback(k.e)) << k.e;
    view.m_dwButtonDrop = MK_LBUTTON;
    view.QueryContinueDrag(TRUE, MK_LBUTTON);
    EXPECT_TRUE(view.m_bEscapePressed);

    CFODropSource tool;
    tool.m_rectStartDrag.SetRect(-100000, -100000, -99999, -99999);
    EXPECT_TRUE(tool.OnBeginDrag(nullptr));
    EXPECT_EQ(1u, tool.m_nDragResult);
    EXPECT_NE(nullptr, tool.m_hCursors[0]);
}

namespace {

std::vector<WPARAM>* g_cursorCodes = nullptr;

LRESULT CALLBACK DragWindowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_USER + 2 && g_cursorCodes)
        g_cursorCodes->push_back(wp);
    return ::DefWindowProcA(h, msg, wp, lp);
}

} // namespace

// While the shell's layered drag window shows the image, the drop source
// tells that window the effect's cursor instead of setting cursors itself.
TEST(OleDropSource, LayeredDragWindowGetsTheCursorCodes)
{
    OleOn ole;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DragWindowProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "MvxShellDragWnd";
    ::RegisterClassA(&wc);
    HWND hDragWnd = ::CreateWindowA("MvxShellDragWnd", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    std::vector<WPARAM> codes;
    g_cursorCodes = &codes;

    CFOOleDataSourceEx src;
    LPDATAOBJECT pData = static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject));
    CFOOleDropSourceEx ex;
    ex.m_pIDataObj = pData;
    ex.m_bDragStarted = TRUE;
    // Nothing layered yet: the framework's cursors.
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, ex.GiveFeedback(DROPEFFECT_COPY));
    EXPECT_TRUE(codes.empty());

    ASSERT_TRUE(CFODragDropHelper::SetGlobalDataDWord(pData, "IsShowingLayered", 1));
    // Layered but no drag window known: nothing is sent, still handled.
    EXPECT_EQ(S_OK, ex.GiveFeedback(DROPEFFECT_COPY));
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(ex.m_bSetCursor);
    ASSERT_TRUE(CFODragDropHelper::SetGlobalDataDWord(pData, "DragWindow",
                                                       DWORD(reinterpret_cast<ULONG_PTR>(hDragWnd))));
    struct Case
    {
        DROPEFFECT e;
        WPARAM code;
    } cases[] = {{DROPEFFECT_NONE, 1},
                 {DROPEFFECT_COPY, 3},
                 {DROPEFFECT_MOVE, 2},
                 {DROPEFFECT_LINK, 4},
                 {DROPEFFECT_MOVE | DROPEFFECT_SCROLL, 2},
                 {DROPEFFECT_COPY | DROPEFFECT_MOVE, 0}};
    for (const Case& k : cases) {
        codes.clear();
        EXPECT_EQ(S_OK, ex.GiveFeedback(k.e)) << k.e;
        ASSERT_EQ(1u, codes.size()) << k.e;
        EXPECT_EQ(k.code, codes[0]) << k.e;
    }
    // The image gone again: the cursor is to be set afresh next time.
    EXPECT_TRUE(CFODragDropHelper::SetGlobalDataDWord(pData, "IsShowingLayered", 0));
    codes.clear();
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, ex.GiveFeedback(DROPEFFECT_MOVE));
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(ex.m_bSetCursor);
    // Before the drag started nothing of this is looked at.
    CFOOleDropSourceEx early;
    early.m_pIDataObj = pData;
    early.m_bDragStarted = FALSE;
    CFODragDropHelper::SetGlobalDataDWord(pData, "IsShowingLayered", 1);
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, early.GiveFeedback(DROPEFFECT_COPY));
    EXPECT_TRUE(codes.empty());
    g_cursorCodes = nullptr;
    ::DestroyWindow(hDragWnd);
}

// ---- the general drop target

TEST(OleDropTargetEx, FilterAndKeyEffects)
{
    OleOn ole;
    CFOOleDropTargetEx t;
    t.m_dwDropEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    t.m_dwPreferredEffect = DROPEFFECT_MOVE;
    EXPECT_EQ(DROPEFFECT_MOVE, t.FilterDropEffect(DROPEFFECT_COPY | DROPEFFECT_MOVE));
    EXPECT_EQ(DROPEFFECT_SCROLL, t.FilterDropEffect(DROPEFFECT_SCROLL));
    EXPECT_EQ(DROPEFFECT_MOVE | DROPEFFECT_SCROLL, t.FilterDropEffect(DROPEFFECT_LINK | DROPEFFECT_SCROLL));
    t.m_dwDropEffects = DROPEFFECT_COPY;
    t.m_dwPreferredEffect = 0;
    EXPECT_EQ(DROPEFFECT_COPY, t.FilterDropEffect(DROPEFFECT_MOVE));

    t.m_dwDropEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    struct Case
    {
        DWORD keys;
        DROPEFFECT def, expected;
    } cases[] = {{MK_CONTROL, DROPEFFECT_COPY, DROPEFFECT_MOVE},  {MK_CONTROL, DROPEFFECT_MOVE, DROPEFFECT_COPY},
                 {MK_CONTROL | MK_SHIFT, DROPEFFECT_COPY, DROPEFFECT_LINK}, {MK_SHIFT, DROPEFFECT_COPY, DROPEFFECT_MOVE},
                 {MK_ALT, DROPEFFECT_COPY, DROPEFFECT_MOVE},  {0, DROPEFFECT_NONE, DROPEFFECT_MOVE},
                 {0, DROPEFFECT_COPY, DROPEFFECT_COPY}};
    for (const Case& k : cases)
        EXPECT_EQ(k.expected, t.GetDropEffect(k.keys, k.def)) << k.keys << " " << k.def;
}

TEST(OleDropTargetEx, FileNamesAndDamagedLists)
{
    OleOn ole;
    COleDataSource src;
    std::vector<BYTE> list = FileList({"a", "bc"});
    src.CacheGlobalData(CF_HDROP, Block(list.data(), list.size()));
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    unsigned n = 0;
    EXPECT_EQ(5u, CFOOleDropTargetEx::GetFileListAsTextLength(&data, &n));
    EXPECT_EQ(2u, n);
    LPSTR p = CFOOleDropTargetEx::GetFileListAsText(&data);
    EXPECT_STREQ("a\r\nbc", p);
    delete[] p;

    std::vector<CString> names;
    std::vector<BYTE> wide = FileList({"x:\\f", "g"}, TRUE);
    ASSERT_TRUE(CFOOleDropTargetEx::ParseFileList(wide.data(), wide.size(), names));
    ASSERT_EQ(2u, names.size());
    EXPECT_EQ(CString("x:\\f"), names[0]);
    // No closing terminator, an offset outside the block, a short header.
    std::vector<BYTE> cut(list.begin(), list.end() - 2);
    EXPECT_FALSE(CFOOleDropTargetEx::ParseFileList(cut.data(), cut.size(), names));
    std::vector<BYTE> outside = list;
    DWORD off = 1000;
    memcpy(outside.data(), &off, 4);
    EXPECT_FALSE(CFOOleDropTargetEx::ParseFileList(outside.data(), outside.size(), names));
    EXPECT_FALSE(CFOOleDropTargetEx::ParseFileList(list.data(), 10, names));
    std::vector<BYTE> oddWide(wide.begin(), wide.end() - 1);
    EXPECT_FALSE(CFOOleDropTargetEx::ParseFileList(oddWide.data(), oddWide.size(), names));

    // A damaged list reads as no files.
    COleDataSource bad;
    bad.CacheGlobalData(CF_HDROP, Block(cut.data(), cut.size()));
    COleDataObject badData;
    badData.Attach(static_cast<LPDATAOBJECT>(bad.GetInterface(&IID_IDataObject)), FALSE);
    EXPECT_EQ(0u, CFOOleDropTargetEx::GetFileNameCount(&badData));
    EXPECT_EQ(nullptr, CFOOleDropTargetEx::GetFileListAsText(&badData));
}

namespace {

// The text converted the way the platform does it, for the expectations.
std::string Converted(const std::string& text, UINT nFrom, UINT nTo)
{
    std::wstring w(text.size() + 1, L'\0');
    w.resize(size_t(::MultiByteToWideChar(nFrom, 0, text.data(), int(text.size()), &w[0], int(w.size()))));
    std::string out(w.size() * 4 + 1, '\0');
    out.resize(size_t(::WideCharToMultiByte(nTo, 0, w.data(), int(w.size()), &out[0], int(out.size()), nullptr,
                                            nullptr)));
    return out;
}

UINT LocaleCodePage(LCID lcid, BOOL bOEM)
{
    char sz[8] = {};
    ::GetLocaleInfoA(lcid, bOEM ? LOCALE_IDEFAULTCODEPAGE : LOCALE_IDEFAULTANSICODEPAGE, sz, sizeof(sz));
    return UINT(atoi(sz));
}

} // namespace

TEST(OleDropTargetEx, TextAndRawDataFromOtherPrograms)
{
    OleOn ole;
    const UINT nAcp = ::GetACP();
    const LCID kRussian = MAKELCID(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT), SORT_DEFAULT);
    struct Case
    {
        const char* what;
        WORD cf;
        std::string bytes;  // as the other program put them, terminator or not
        LCID locale;        // 0: no locale format
        std::string expected;
        size_t nChars;
        unsigned nLines;
    } cases[] = {
        {"plain", CF_TEXT, std::string("two\nlines", 10), 0, "two\nlines", 9, 2},
        {"no terminator", CF_TEXT, "abc", 0, "abc", 3, 1},
        {"stops at the terminator", CF_TEXT, std::string("ab\0cd", 5), 0, "ab", 2, 1},
        {"empty", CF_TEXT, std::string("\0", 1), 0, "", 0, 0},
        {"wide", CF_UNICODETEXT, std::string("w\0i\0\n\0\0\0", 8), 0, "wi\n", 3, 2},
        {"wide, odd size", CF_UNICODETEXT, std::string("w\0i", 3), 0, "w", 1, 1},
        {"text in the locale's page", CF_TEXT, "\xE0\xE1", kRussian,
         Converted("\xE0\xE1", LocaleCodePage(kRussian, FALSE), nAcp), 2, 1},
        {"OEM text in the default locale", CF_OEMTEXT, "\x82x", 0,
         Converted("\x82x", LocaleCodePage(LOCALE_SYSTEM_DEFAULT, TRUE), nAcp), 2, 1},
    };
    for (const Case& k : cases) {
        COleDataSource src;
        src.CacheGlobalData(k.cf, Block(k.bytes.data(), k.bytes.size()));
        if (k.locale)
            src.CacheGlobalData(CF_LOCALE, Block(&k.locale, sizeof(k.locale)));
        COleDataObject data;
        data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
        EXPECT_EQ(k.cf, CFOOleDropTargetEx::GetBestTextFormat(&data)) << k.what;
        LPSTR p = CFOOleDropTargetEx::GetText(&data);
        ASSERT_NE(nullptr, p) << k.what;
        EXPECT_EQ(k.expected, std::string(p)) << k.what;
        delete[] p;
        unsigned nLines = 99;
        EXPECT_EQ(k.nChars, CFOOleDropTargetEx::GetCharCount(&data, &nLines)) << k.what;
        EXPECT_EQ(k.nLines, nLines) << k.what;
    }

    // The locale decides the code page; Unicode text is always 1200.
    COleDataSource ru;
    ru.CacheGlobalData(CF_LOCALE, Block(&kRussian, sizeof(kRussian)));
    COleDataObject ruData;
    ruData.Attach(static_cast<LPDATAOBJECT>(ru.GetInterface(&IID_IDataObject)), FALSE);
    EXPECT_EQ(1251u, CFOOleDropTargetEx::GetCodePage(&ruData, CF_TEXT));
    EXPECT_EQ(866u, CFOOleDropTargetEx::GetCodePage(&ruData, CF_OEMTEXT));
    EXPECT_EQ(1200u, CFOOleDropTargetEx::GetCodePage(&ruData, CF_UNICODETEXT));
    EXPECT_EQ(nullptr, CFOOleDropTargetEx::GetText(&ruData));
    EXPECT_EQ(0u, CFOOleDropTargetEx::GetCharCount(&ruData));

    // Text in a page of several bytes a character counts characters.
    COleDataSource u8;
    u8.CacheGlobalData(CF_TEXT, Block("\xC3\xA9x", 4));
    COleDataObject u8Data;
    u8Data.Attach(static_cast<LPDATAOBJECT>(u8.GetInterface(&IID_IDataObject)), FALSE);
    unsigned nLines = 0;
    EXPECT_EQ(2u, CFOOleDropTargetEx::GetCharCount(CF_TEXT, &u8Data, &nLines, CP_UTF8));
    EXPECT_EQ(1u, nLines);
    EXPECT_EQ(3u, CFOOleDropTargetEx::GetCharCount(CF_TEXT, &u8Data, &nLines, 1252));

    // Raw bytes, as a buffer and as a block; absent formats give nothing.
    const WORD cfHtml = CFODragDropHelper::RegisterFormat("HTML Format");
    COleDataSource raw;
    raw.CacheGlobalData(cfHtml, Block("<b>x</b>", 8));
    COleDataObject rawData;
    rawData.Attach(static_cast<LPDATAOBJECT>(raw.GetInterface(&IID_IDataObject)), FALSE);
    size_t n = 0;
    LPBYTE pb = CFOOleDropTargetEx::GetData(&rawData, cfHtml, n);
    ASSERT_NE(nullptr, pb);
    EXPECT_EQ(std::string("<b>x</b>"), std::string(reinterpret_cast<const char*>(pb), n));
    delete[] pb;
    pb = CFOOleDropTargetEx::GetHtmlData(&rawData, &n);
    ASSERT_NE(nullptr, pb);
    EXPECT_EQ(8u, n);
    delete[] pb;
    EXPECT_EQ(nullptr, CFOOleDropTargetEx::GetHtmlString(&rawData));
    HGLOBAL hg = CFOOleDropTargetEx::GetDataAsGlobal(&rawData, cfHtml, n);
    ASSERT_NE(nullptr, hg);
    ASSERT_GE(n, 8u);
    EXPECT_EQ(0, memcmp(::GlobalLock(hg), "<b>x</b>", 8));
    ::GlobalUnlock(hg);
    ::GlobalFree(hg);
    FORMATETC gdiOnly = {cfHtml, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
    EXPECT_EQ(nullptr, CFOOleDropTargetEx::GetDataAsGlobal(&rawData, cfHtml, n, &gdiOnly));
    EXPECT_EQ(0u, n);
    EXPECT_EQ(nullptr, CFOOleDropTargetEx::GetData(&rawData, CF_TEXT, n));
    EXPECT_EQ(0u, n);
    EXPECT_EQ(nullptr, CFOOleDropTargetEx::GetDataAsGlobal(&rawData, CF_TEXT, n));

    // Data offered as a stream only is read whole into a block.
    const WORD cfCsv = CFODragDropHelper::RegisterFormat("CSV");
    COleDataSource streamed;
    IStream* pstm = nullptr;
    ASSERT_EQ(S_OK, ::CreateStreamOnHGlobal(nullptr, TRUE, &pstm));
    ULONG nWritten = 0;
    pstm->Write("a;b;c\r\n1;2;3", 12, &nWritten);
    STGMEDIUM ms = {};
    ms.tymed = TYMED_ISTREAM;
    ms.pstm = pstm;
    FORMATETC fs = {cfCsv, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM};
    streamed.CacheData(cfCsv, &ms, &fs);
    COleDataObject streamData;
    streamData.Attach(static_cast<LPDATAOBJECT>(streamed.GetInterface(&IID_IDataObject)), FALSE);
    HGLOBAL hs = CFOOleDropTargetEx::GetDataAsGlobal(&streamData, cfCsv, n);
    ASSERT_NE(nullptr, hs);
    EXPECT_EQ(12u, n);
    EXPECT_EQ(0, memcmp(::GlobalLock(hs), "a;b;c\r\n1;2;3", 12));
    ::GlobalUnlock(hs);
    ::GlobalFree(hs);
    pb = CFOOleDropTargetEx::GetData(&streamData, cfCsv, n);
    ASSERT_NE(nullptr, pb);
    EXPECT_EQ(std::string("a;b;c\r\n1;2;3"), std::string(reinterpret_cast<const char*>(pb), n));
    delete[] pb;
}

// The file list the shell itself puts into the data object of a file drag.
TEST(OleDropTargetEx, FileListMadeByTheShell)
{
    OleOn ole;
    ::CreateDirectoryA("artifacts", nullptr);
    ::CreateDirectoryA("artifacts\\drop_shell", nullptr);
    char szDir[MAX_PATH] = {};
    ASSERT_TRUE(::GetFullPathNameA("artifacts\\drop_shell", MAX_PATH, szDir, nullptr));
    const std::string dir(szDir);
    const std::string names[] = {dir + "\\one.txt", dir + "\\second file.vxg"};
    for (const std::string& n : names) {
        FILE* f = std::fopen(n.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        std::fclose(f);
    }
    std::vector<WCHAR> wDir(dir.size() + 1);
    ::MultiByteToWideChar(CP_ACP, 0, dir.c_str(), -1, wDir.data(), int(wDir.size()));
    IShellFolder* pDesktop = nullptr;
    ASSERT_EQ(S_OK, ::SHGetDesktopFolder(&pDesktop));
    LPITEMIDLIST pidlDir = nullptr;
    IShellFolder* pFolder = nullptr;
    ASSERT_EQ(S_OK, pDesktop->ParseDisplayName(nullptr, nullptr, wDir.data(), nullptr, &pidlDir, nullptr));
    ASSERT_EQ(S_OK, pDesktop->BindToObject(pidlDir, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&pFolder)));
    LPITEMIDLIST children[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::string leaf = names[i].substr(dir.size() + 1);
        std::vector<WCHAR> w(leaf.size() + 1);
        ::MultiByteToWideChar(CP_ACP, 0, leaf.c_str(), -1, w.data(), int(w.size()));
        ASSERT_EQ(S_OK, pFolder->ParseDisplayName(nullptr, nullptr, w.data(), nullptr, &children[i], nullptr));
    }
    IDataObject* pShellData = nullptr;
    ASSERT_EQ(S_OK, pFolder->GetUIObjectOf(nullptr, 2, const_cast<LPCITEMIDLIST*>(children), IID_IDataObject,
                                           nullptr, reinterpret_cast<void**>(&pShellData)));
    {
        COleDataObject data;
        data.Attach(pShellData, FALSE);
        ASSERT_TRUE(data.IsDataAvailable(CF_HDROP));
        EXPECT_EQ(2u, CFOOleDropTargetEx::GetFileNameCount(&data));
        // The shell may give the names in its own order.
        LPSTR p = CFOOleDropTargetEx::GetFileListAsText(&data);
        ASSERT_NE(nullptr, p);
        const std::string all(p);
        delete[] p;
        const std::string a = names[0] + "\r\n" + names[1], b = names[1] + "\r\n" + names[0];
        EXPECT_TRUE(_stricmp(all.c_str(), a.c_str()) == 0 || _stricmp(all.c_str(), b.c_str()) == 0) << all;
        unsigned n = 0;
        EXPECT_EQ(a.size(), CFOOleDropTargetEx::GetFileListAsTextLength(&data, &n));
        EXPECT_EQ(2u, n);
        const CString first = CFOOleDropTargetEx::GetSingleFileName(&data);
        EXPECT_TRUE(first.CompareNoCase(names[0].c_str()) == 0 || first.CompareNoCase(names[1].c_str()) == 0)
            << static_cast<LPCSTR>(first);
    }
    pShellData->Release();
    for (LPITEMIDLIST c : children)
        ::CoTaskMemFree(c);
    ::CoTaskMemFree(pidlDir);
    pFolder->Release();
    pDesktop->Release();
}

TEST(OleDropTargetEx, PicturesFromOtherPrograms)
{
    // A 2 x 2 24-bit DIB; then the same header claiming more rows than sent.
    std::vector<BYTE> dib(sizeof(BITMAPINFOHEADER) + 16, 0x7F);
    BITMAPINFOHEADER bih = {};
    bih.biSize = sizeof(BITMAPINFOHEADER);
    bih.biWidth = 2;
    bih.biHeight = 2;
    bih.biPlanes = 1;
    bih.biBitCount = 24;
    memcpy(dib.data(), &bih, sizeof(bih));
    HBITMAP h = CFOOleDropTargetEx::BitmapFromPackedDib(dib.data(), dib.size());
    ASSERT_NE(nullptr, h);
    BITMAP bm = {};
    ::GetObjectA(h, sizeof(bm), &bm);
    EXPECT_EQ(2, bm.bmWidth);
    ::DeleteObject(h);
    bih.biHeight = 3000;
    memcpy(dib.data(), &bih, sizeof(bih));
    EXPECT_EQ(nullptr, CFOOleDropTargetEx::BitmapFromPackedDib(dib.data(), dib.size()));
    bih.biHeight = 2;
    bih.biClrUsed = 0x40000000;
    bih.biBitCount = 8;
    memcpy(dib.data(), &bih, sizeof(bih));
    EXPECT_EQ(nullptr, CFOOleDropTargetEx::BitmapFromPackedDib(dib.data(), dib.size()));

    LONG rec[6] = {4000000, 2, 0, 0, 0, 0};
    EXPECT_EQ(nullptr, CFOOleDropTargetEx::BitmapFromDragImageBits(rec, sizeof(rec)));
    std::vector<BYTE> bits(24 + 4 * 4 * 2, 0);
    LONG size[2] = {2, 2};
    memcpy(bits.data(), size, sizeof(size));
    HDC hScreen = ::GetDC(nullptr);
    const int nBpp = ::GetDeviceCaps(hScreen, BITSPIXEL);
    ::ReleaseDC(nullptr, hScreen);
    if (nBpp == 32) {
        HBITMAP hImg = CFOOleDropTargetEx::BitmapFromDragImageBits(bits.data(), 24 + 16);
        EXPECT_NE(nullptr, hImg);
        ::DeleteObject(hImg);
    }
    EXPECT_EQ(nullptr, CFOOleDropTargetEx::BitmapFromDragImageBits(bits.data(), 24 + 3));
}

namespace {

struct MessageLog
{
    std::vector<UINT> msgs;
    std::vector<FOP_DRAGDROP_RECORD> records;
    LRESULT answer = DROPEFFECT_COPY;
};
MessageLog* g_log = nullptr;

LRESULT CALLBACK LogProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (g_log && msg >= FOP_WM_DRAGENTER && msg <= FOP_WM_DRAGSCROLL) {
        g_log->msgs.push_back(msg);
        if (lp && msg != FOP_WM_DRAGSCROLL)
            g_log->records.push_back(*reinterpret_cast<FOP_DRAGDROP_RECORD*>(lp));
        return msg == FOP_WM_DROP ? TRUE : msg == FOP_WM_DROPEX ? LRESULT(-1) : g_log->answer;
    }
    return ::DefWindowProcA(h, msg, wp, lp);
}

} // namespace

TEST(OleDropTargetEx, MessageModeAndPostDrop)
{
    OleOn ole;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = LogProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "MvxDropLogWnd";
    ::RegisterClassA(&wc);
    HWND hWnd = ::CreateWindowA("MvxDropLogWnd", "", WS_POPUP, 50, 60, 200, 100, nullptr, nullptr, nullptr, nullptr);
    CWnd wnd;
    wnd.Attach(hWnd);
    MessageLog log;
    g_log = &log;
    for (BOOL bPreferred : {FALSE, TRUE}) {
        log = MessageLog();
        CFOOleDropTargetEx t;
        ASSERT_TRUE(t.Register(&wnd));
        t.SetUseMsg(TRUE);
        CFOOleDataSourceEx src;
        OfferText(src, "t");
        if (bPreferred) {
            DWORD pref = DROPEFFECT_COPY;
            src.CacheGlobalData(CFODragDropHelper::RegisterFormat("Preferred DropEffect"), Block(&pref, 4));
        }
        LPDATAOBJECT pData = static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject));
        auto* target = static_cast<LPDROPTARGET>(t.GetInterface(&IID_IDropTarget));
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        POINTL pt = {60, 70};
        ASSERT_EQ(S_OK, target->DragEnter(pData, MK_LBUTTON, pt, &effect));
        EXPECT_EQ(DROPEFFECT_COPY | DROPEFFECT_MOVE, t.GetDropEffects());
        EXPECT_EQ(bPreferred ? DROPEFFECT_COPY : 0u, t.GetPreferredDropEffect());
        EXPECT_EQ(DROPEFFECT_COPY, effect);
        effect = DROPEFFECT_COPY;
        pt = {70, 80};
        target->DragOver(MK_LBUTTON | MK_SHIFT, pt, &effect);
        EXPECT_EQ(DROPEFFECT_COPY, t.GetDropEffects());
        effect = DROPEFFECT_COPY;
        target->Drop(pData, 0, pt, &effect);
        EXPECT_EQ(DROPEFFECT_COPY, effect);
        ASSERT_GE(log.msgs.size(), 5u);
        EXPECT_EQ(FOP_WM_DRAGSCROLL, log.msgs[0]);
        EXPECT_EQ(FOP_WM_DRAGENTER, log.msgs[1]);
        EXPECT_EQ(MK_LBUTTON, log.records[0].dwKeyState);
        EXPECT_EQ(10, log.records[0].x);   // client point of the window
        EXPECT_EQ(10, log.records[0].y);
        EXPECT_EQ(FOP_WM_DROP, log.msgs.back());
        EXPECT_EQ(DROPEFFECT_COPY, log.records.back().dwEffect);
        // The performed effect is written only for a source that stated a
        // preference.
        EXPECT_EQ(bPreferred ? DROPEFFECT_COPY : 0u,
                  CFODragDropHelper::GetGlobalDataDWord(pData, "Performed DropEffect"));
        EXPECT_FALSE(t.IsTextAllowed());
        t.Revoke();
    }
    g_log = nullptr;
    wnd.Detach();
    ::DestroyWindow(hWnd);
}

// ---- the canvas

TEST(CanvasDragDrop, ForeignShapesAreCentredAndDroppedAsOneStep)
{
    DropHost h;
    AddCanvasRect(h.model, 10, 10, 50, 50);
    h.model.ClearUndoBuffer();
    CFORectShape* a = new CFORectShape;
    a->AddRef();
    a->Create(FOPRect(0, 0, 40, 20));
    COleDataSource src;
    OfferShapes(src, h.c.GetVxClipboardFormat(), {a});
    a->Release();
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);

    const CPoint ptEnter = h.Device(CPoint(200, 100));
    EXPECT_EQ(DROPEFFECT_NONE, h.c.OnFOPDragEnter(&data, MK_LBUTTON, ptEnter));
    EXPECT_EQ(6, h.c.ActionState);
    EXPECT_EQ(1, h.c.DropShapesPending);
    ASSERT_EQ(1, int(h.c.m_listDropShapes.GetCount()));
    EXPECT_EQ(CRect(180, 90, 220, 110), CRect(h.c.m_listDropShapes.GetHead()->GetSnapRect()));
    EXPECT_EQ(DROPEFFECT_NONE, h.c.OnFOPDragOver(&data, MK_LBUTTON, ptEnter));
    EXPECT_EQ(6, h.c.ActionState);
    const CPoint ptOver = h.Device(CPoint(230, 140));
    EXPECT_EQ(DROPEFFECT_MOVE, h.c.OnFOPDragOver(&data, MK_LBUTTON, ptOver));
    EXPECT_EQ(7, h.c.ActionState);
    EXPECT_EQ(CSize(30, 40), h.c.DragOffset);

    EXPECT_TRUE(h.c.OnFOPDrop(&data, DROPEFFECT_MOVE, ptOver));
    EXPECT_EQ(2, h.Count());
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(0, h.c.DropShapesPending);
    EXPECT_TRUE(h.c.m_listDropShapes.IsEmpty());
    EXPECT_TRUE(h.c.m_listTrackShapes.IsEmpty());
    EXPECT_EQ(1, h.c.nEventDrop);
    CFODrawShape* pDropped = static_cast<CFODrawShape*>(h.model.GetShapes()->GetAt(1));
    EXPECT_EQ(CRect(210, 130, 250, 150), CRect(pDropped->GetSnapRect()));
    EXPECT_EQ(1, h.model.GetUndoActionCount());
    h.model.Undo();
    EXPECT_EQ(1, h.Count());
}

// Text, a metafile and a bitmap from another program: each becomes one
// named shape centred on the mouse and is added as one step.
TEST(CanvasDragDrop, TextAndPicturesBecomeCentredShapes)
{
    enum Kind { kText, kMeta, kBitmap };
    for (Kind k : {kText, kMeta, kBitmap}) {
        SCOPED_TRACE(k == kText ? "text" : k == kMeta ? "metafile" : "bitmap");
        DropHost h;
        COleDataSource src;
        if (k == kText) {
            OfferText(src, "dropped words");
        } else if (k == kMeta) {
            HDC hMeta = ::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
            ::Rectangle(hMeta, 0, 0, 30, 20);
            STGMEDIUM m = {};
            m.tymed = TYMED_ENHMF;
            m.hEnhMetaFile = ::CloseEnhMetaFile(hMeta);
            FORMATETC f = {CF_ENHMETAFILE, nullptr, DVASPECT_CONTENT, -1, TYMED_ENHMF};
            src.CacheData(CF_ENHMETAFILE, &m, &f);
        } else {
            STGMEDIUM m = {};
            m.tymed = TYMED_GDI;
            m.hBitmap = ::CreateBitmap(8, 8, 1, 32, nullptr);
            FORMATETC f = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
            src.CacheData(CF_BITMAP, &m, &f);
        }
        COleDataObject data;
        data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
        h.c.OnFOPDragEnter(&data, MK_LBUTTON, h.Device(CPoint(200, 100)));
        ASSERT_EQ(1, int(h.c.m_listDropShapes.GetCount()));
        CFODrawShape* p = h.c.m_listDropShapes.GetHead();
        if (k == kText)
            EXPECT_NE(nullptr, dynamic_cast<CFOStaticShape*>(p));
        else if (k == kMeta)
            EXPECT_NE(nullptr, dynamic_cast<CFOEMFShape*>(p));
        else
            EXPECT_NE(nullptr, dynamic_cast<CFOImageShape*>(p));
        EXPECT_FALSE(p->GetObjectName().IsEmpty());
        const CPoint c = CRect(p->GetSnapRect()).CenterPoint();
        EXPECT_LE(abs(c.x - 200), 1);
        EXPECT_LE(abs(c.y - 100), 1);
        const CRect rcBuilt(p->GetSnapRect());
        EXPECT_EQ(DROPEFFECT_MOVE, h.c.OnFOPDragOver(&data, MK_LBUTTON, h.Device(CPoint(230, 140))));
        ASSERT_TRUE(h.c.OnFOPDrop(&data, DROPEFFECT_MOVE, h.Device(CPoint(230, 140))));
        ASSERT_EQ(1, h.Count());
        CFODrawShape* pAdded = static_cast<CFODrawShape*>(h.model.GetShapes()->GetAt(0));
        EXPECT_EQ(p, pAdded);
        CRect rcExpected(rcBuilt);
        rcExpected.OffsetRect(30, 40);
        EXPECT_EQ(rcExpected, CRect(pAdded->GetSnapRect()));
        EXPECT_EQ(1, h.model.GetUndoActionCount());
        h.model.Undo();
        EXPECT_EQ(0, h.Count());
    }
}

TEST(CanvasDragDrop, OwnDragMovesTheSelection)
{
    DropHost h;
    CFORectShape* r = AddCanvasRect(h.model, 100, 100, 140, 120);
    h.model.ClearUndoBuffer();
    h.c.AddToSelection(r);
    COleDataSource src;
    OfferShapes(src, h.c.GetVxClipboardFormat(), {r});
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    h.model.SetOwnDrag(TRUE);
    h.c.OnFOPDragEnter(&data, MK_LBUTTON, h.Device(CPoint(110, 110)));
    // The canvas's own shapes stay where they are.
    EXPECT_EQ(CRect(100, 100, 140, 120), CRect(h.c.m_listDropShapes.GetHead()->GetSnapRect()));
    h.c.OnFOPDragOver(&data, MK_LBUTTON, h.Device(CPoint(160, 130)));
    EXPECT_TRUE(h.c.OnFOPDrop(&data, DROPEFFECT_MOVE, h.Device(CPoint(160, 130))));
    h.model.SetOwnDrag(FALSE);
    EXPECT_EQ(1, h.Count());
    EXPECT_EQ(CRect(150, 120, 190, 140), CRect(r->GetSnapRect()));
    EXPECT_EQ(1, h.model.GetUndoActionCount());
}

TEST(CanvasDragDrop, RefusalsAndTheUnmovedDrop)
{
    DropHost h;
    COleDataSource src;
    OfferText(src, "hello");
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);

    h.model.GetDefaultProperty()->SetDesignMode(FALSE);
    EXPECT_EQ(DROPEFFECT_NONE, h.c.OnFOPDragEnter(&data, 0, CPoint(50, 50)));
    EXPECT_EQ(DROPEFFECT_NONE, h.c.OnFOPDragOver(&data, 0, CPoint(60, 60)));
    EXPECT_FALSE(h.c.OnFOPDrop(&data, DROPEFFECT_MOVE, CPoint(60, 60)));
    EXPECT_TRUE(h.c.m_listDropShapes.IsEmpty());
    EXPECT_EQ(0, h.c.ActionState);
    h.model.GetDefaultProperty()->SetDesignMode(TRUE);

    // Text becomes one text shape; released without a move it adds nothing.
    h.c.OnFOPDragEnter(&data, 0, CPoint(50, 50));
    ASSERT_EQ(1, int(h.c.m_listDropShapes.GetCount()));
    EXPECT_NE(nullptr, dynamic_cast<CFOStaticShape*>(h.c.m_listDropShapes.GetHead()));
    EXPECT_EQ(6, h.c.ActionState);
    EXPECT_TRUE(h.c.OnFOPDrop(&data, DROPEFFECT_MOVE, CPoint(50, 50)));
    EXPECT_EQ(0, h.Count());

    // Data of no known format is refused; an empty text builds nothing.
    COleDataSource other;
    other.CacheGlobalData(CFODragDropHelper::RegisterFormat("Foreign Thing"), Block("x", 1));
    COleDataObject odata;
    odata.Attach(static_cast<LPDATAOBJECT>(other.GetInterface(&IID_IDataObject)), FALSE);
    EXPECT_EQ(DROPEFFECT_NONE, h.c.OnFOPDragEnter(&odata, 0, CPoint(50, 50)));
    EXPECT_EQ(DROPEFFECT_NONE, h.c.OnFOPDragOver(&odata, 0, CPoint(70, 50)));
    h.c.ActionState = 7;
    EXPECT_FALSE(h.c.OnFOPDrop(&odata, DROPEFFECT_MOVE, CPoint(70, 50)));
    h.c.ActionState = 0;
    COleDataSource empty;
    OfferText(empty, "");
    COleDataObject edata;
    edata.Attach(static_cast<LPDATAOBJECT>(empty.GetInterface(&IID_IDataObject)), FALSE);
    EXPECT_EQ(DROPEFFECT_NONE, h.c.OnFOPDragEnter(&edata, 0, CPoint(50, 50)));
    EXPECT_TRUE(h.c.m_listDropShapes.IsEmpty());

    // A damaged shape record builds nothing.
    COleDataSource broken;
    broken.CacheGlobalData(h.c.GetVxClipboardFormat(), Block("\x05\x00\x00", 3));
    COleDataObject bdata;
    bdata.Attach(static_cast<LPDATAOBJECT>(broken.GetInterface(&IID_IDataObject)), FALSE);
    EXPECT_EQ(DROPEFFECT_NONE, h.c.OnFOPDragEnter(&bdata, 0, CPoint(50, 50)));
    EXPECT_TRUE(h.c.m_listDropShapes.IsEmpty());
    // One shape listed twice would be added twice: the record is refused.
    CFORectShape* r = new CFORectShape;
    r->AddRef();
    r->Create(FOPRect(0, 0, 10, 10));
    COleDataSource twice;
    OfferShapes(twice, h.c.GetVxClipboardFormat(), {r, r});
    r->Release();
    COleDataObject tdata;
    tdata.Attach(static_cast<LPDATAOBJECT>(twice.GetInterface(&IID_IDataObject)), FALSE);
    EXPECT_EQ(DROPEFFECT_NONE, h.c.OnFOPDragEnter(&tdata, 0, CPoint(50, 50)));
    EXPECT_TRUE(h.c.m_listDropShapes.IsEmpty());
}

TEST(CanvasDragDrop, LeaveTakesEverythingDown)
{
    DropHost h;
    COleDataSource src;
    OfferText(src, "t");
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    // The outlines are drawn on the window while they follow the mouse and
    // are gone again when the drag leaves.
    const std::vector<DWORD> before = WindowPixels(h.hChild, 400, 300);
    h.c.OnFOPDragEnter(&data, 0, CPoint(50, 50));
    h.c.OnFOPDragOver(&data, 0, CPoint(80, 50));
    EXPECT_EQ(7, h.c.ActionState);
    EXPECT_EQ(1, h.c.OleDragInside);
    h.c.OnFOPDragOver(&data, 0, CPoint(120, 90));
    EXPECT_NE(before, WindowPixels(h.hChild, 400, 300));
    h.c.OnFOPDragLeave();
    EXPECT_EQ(before, WindowPixels(h.hChild, 400, 300));
    EXPECT_EQ(0, h.c.OleDragInside);
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_TRUE(h.c.m_listDropShapes.IsEmpty());
    EXPECT_TRUE(h.c.m_listTrackShapes.IsEmpty());
    EXPECT_EQ(0, h.Count());
}

TEST(CanvasDragDrop, SingleShapeIsSplicedIntoAVerticalLink)
{
    DropHost h;
    CFORectShape* top = AddCanvasRect(h.model, 100, 0, 160, 40);
    CFORectShape* bottom = AddCanvasRect(h.model, 100, 400, 160, 440);
    CFOPortShape* pf = top->CreateDefaultPort(0.5, 1.0);
    CFOPortShape* pt = bottom->CreateDefaultPort(0.5, 0.0);
    CFOLinkShape* link = h.c.DoGenHoleLinkShape();
    link->AddRef();
    link->SetModel(&h.model);
    CArray<CPoint, CPoint> pts;
    pts.Add(pf->GetPointAt(0));
    pts.Add(pt->GetPointAt(0));
    link->Create(&pts, pf, pt);
    link->UpdatePosition();
    h.model.AddShape(link);
    link->Release();
    h.model.ClearUndoBuffer();
    ASSERT_EQ(3, h.Count());

    // The dragged shape has its four side ports and lands a little off the
    // link's line.
    CFORectShape* s = new CFORectShape;
    s->AddRef();
    s->Create(FOPRect(0, 0, 40, 60));
    for (auto xy : {std::make_pair(0.5, 0.0), {0.5, 1.0}, {0.0, 0.5}, {1.0, 0.5}})
        s->CreateDefaultPort(xy.first, xy.second);
    COleDataSource src;
    OfferShapes(src, h.c.GetVxClipboardFormat(), {s});
    s->Release();
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    h.c.OnFOPDragEnter(&data, MK_LBUTTON, h.Device(CPoint(135, 200)));
    h.c.OnFOPDragOver(&data, MK_LBUTTON, h.Device(CPoint(136, 201)));
    ASSERT_TRUE(h.c.OnFOPDrop(&data, DROPEFFECT_MOVE, h.Device(CPoint(136, 201))));

    // The old link went, two new ones came, and the shape sits under the
    // nearer end shape in x.
    int nLinks = 0;
    CFODrawShape* pNew = nullptr;
    for (long i = 0; i < h.model.GetShapes()->GetCount(); i++) {
        CFODrawShape* p = static_cast<CFODrawShape*>(h.model.GetShapes()->GetAt(i));
        EXPECT_NE(link, p);
        if (dynamic_cast<CFOLinkShape*>(p))
            ++nLinks;
        else if (p != top && p != bottom)
            pNew = p;
    }
    EXPECT_EQ(2, nLinks);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(130, CRect(pNew->GetSnapRect()).CenterPoint().x);
    ASSERT_EQ(1, h.model.GetUndoActionCount());
    CFODirectActionMacro* pMacro = dynamic_cast<CFODirectActionMacro*>(h.model.PeekUndo());
    ASSERT_NE(nullptr, pMacro);
    EXPECT_EQ(4024u, pMacro->GetActionType());
    h.model.Undo();
    EXPECT_EQ(3, h.Count());
    EXPECT_EQ(link, h.model.GetShapes()->GetAt(2));
    EXPECT_EQ(pf, link->GetFromPort());
}

namespace {

CFOLinkShape* LinkPorts(DropHost& h, CFOPortShape* pFrom, CFOPortShape* pTo)
{
    CFOLinkShape* link = h.c.DoGenHoleLinkShape();
    link->AddRef();
    link->SetModel(&h.model);
    CArray<CPoint, CPoint> pts;
    pts.Add(pFrom->GetPointAt(0));
    pts.Add(pTo->GetPointAt(0));
    link->Create(&pts, pFrom, pTo);
    link->UpdatePosition();
    h.model.AddShape(link);
    link->Release();
    return link;
}

long TimesInModel(DropHost& h, CFODrawShape* p)
{
    long n = 0;
    for (long i = 0; i < h.model.GetShapes()->GetCount(); i++)
        n += h.model.GetShapes()->GetAt(i) == p;
    return n;
}

} // namespace

// A shape drawn with a tool is in the model already when it is offered to
// the splice (insert flag clear): it is spliced or left, never added again.
TEST(CanvasDragDrop, DrawnShapeOnALinkIsNeverAddedTwice)
{
    for (BOOL bSidePortLinked : {FALSE, TRUE}) {
        SCOPED_TRACE(bSidePortLinked ? "side port already linked" : "free side ports");
        DropHost h;
        CFORectShape* top = AddCanvasRect(h.model, 100, 0, 160, 40);
        CFORectShape* bottom = AddCanvasRect(h.model, 100, 400, 160, 440);
        CFOLinkShape* link = LinkPorts(h, top->CreateDefaultPort(0.5, 1.0), bottom->CreateDefaultPort(0.5, 0.0));
        CFORectShape* s = AddCanvasRect(h.model, 110, 180, 150, 240);
        CFOPortShape* sTop = s->CreateDefaultPort(0.5, 0.0);
        for (auto xy : {std::make_pair(0.5, 1.0), {0.0, 0.5}, {1.0, 0.5}})
            s->CreateDefaultPort(xy.first, xy.second);
        if (bSidePortLinked) {
            CFORectShape* pFar = AddCanvasRect(h.model, 400, 100, 440, 140);
            LinkPorts(h, pFar->CreateDefaultPort(0.0, 0.5), sTop);
            ASSERT_GT(sTop->GetLinkCount(), 0);
        }
        const long nBefore = h.model.GetShapes()->GetCount();
        h.model.ClearUndoBuffer();
        h.c.DoAddSingleDropShape(CPoint(130, 210), s, 0);
        EXPECT_EQ(1, TimesInModel(h, s));
        if (bSidePortLinked) {
            // Left as it was: the link stays, nothing to undo.
            EXPECT_EQ(nBefore, h.model.GetShapes()->GetCount());
            EXPECT_EQ(1, TimesInModel(h, link));
            EXPECT_EQ(0, h.model.GetUndoActionCount());
        } else {
            // Spliced in one step that does not add the shape itself.
            EXPECT_EQ(0, TimesInModel(h, link));
            EXPECT_EQ(nBefore + 1, h.model.GetShapes()->GetCount());
            ASSERT_EQ(1, h.model.GetUndoActionCount());
            h.model.Undo();
            EXPECT_EQ(1, TimesInModel(h, link));
            EXPECT_EQ(1, TimesInModel(h, s));
            EXPECT_EQ(nBefore, h.model.GetShapes()->GetCount());
        }
    }
}

TEST(CanvasDragDrop, ShapeWithoutSidePortsIsDroppedPlainly)
{
    DropHost h;
    CFORectShape* top = AddCanvasRect(h.model, 100, 0, 160, 40);
    CFORectShape* bottom = AddCanvasRect(h.model, 100, 400, 160, 440);
    CFOPortShape* pf = top->CreateDefaultPort(0.5, 1.0);
    CFOPortShape* pt = bottom->CreateDefaultPort(0.5, 0.0);
    CFOLinkShape* link = h.c.DoGenHoleLinkShape();
    link->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(pf->GetPointAt(0));
    pts.Add(pt->GetPointAt(0));
    link->Create(&pts, pf, pt);
    h.model.AddShape(link);
    link->Release();
    CFORectShape* s = new CFORectShape;
    s->AddRef();
    s->Create(FOPRect(110, 180, 150, 240));
    h.c.DoAddSingleDropShape(CPoint(0, 0), s, TRUE);
    s->Release();
    EXPECT_EQ(4, h.Count());
    EXPECT_EQ(link, h.model.GetShapes()->GetAt(2));
}

TEST(CanvasDragDrop, SplitCompositeHandsOutItsChildren)
{
    DropHost h;
    CFOCompositeShape* comp = new CFOCompositeShape;
    comp->AddRef();
    comp->Create(FOPRect(0, 0, 100, 100));
    CFORectShape* child = new CFORectShape;
    child->Create(FOPRect(10, 10, 30, 30));
    comp->AddShape(child);
    comp->SetType(777);
    CFOCanvasShapeList shapes, ports;
    h.c.DoSplitCompositeShape(&shapes, &ports, comp);
    ASSERT_EQ(1, int(shapes.GetCount()));
    EXPECT_EQ(child, shapes.GetHead());
    EXPECT_EQ(nullptr, child->GetMainShape());
    comp->Release();
    // The child outlives the composite on the list's reference.
    EXPECT_EQ(CRect(10, 10, 30, 30), CRect(child->GetSnapRect()));
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        shapes.GetNext(pos)->Release();
    for (POSITION pos = ports.GetHeadPosition(); pos;)
        ports.GetNext(pos)->Release();
}

TEST(CanvasDragDrop, DragSourceOffersShapesAndPicture)
{
    DropHost h;
    CFORectShape* r = AddCanvasRect(h.model, 10, 10, 60, 40);
    h.c.AddToSelection(r);
    CFODrawShapeSet empty;
    h.c.DoDragDrop(&empty);
    EXPECT_EQ(0, h.c.nLoops);
    CFODrawShapeSet set;
    set.AddTail(r);
    h.c.DoDragDrop(&set);
    EXPECT_EQ(1, h.c.nLoops);
    EXPECT_TRUE(h.c.bOwnDuringLoop);
    EXPECT_FALSE(h.model.IsOwnDrag());
    ASSERT_EQ(2u, h.c.offered.size());
    EXPECT_EQ(CF_ENHMETAFILE, h.c.offered[1]);
    // A move does not take the shapes away.
    EXPECT_EQ(1, h.Count());
}

TEST(CanvasDragDrop, DragPictureShowsTheVisibleSelection)
{
    DropHost h;
    CFORectShape* red = AddCanvasRect(h.model, 10, 10, 60, 40);
    CFORectShape* blue = AddCanvasRect(h.model, 100, 10, 150, 40);
    for (auto [p, cr] : {std::make_pair(red, RGB(255, 0, 0)), std::make_pair(blue, RGB(0, 0, 255))}) {
        p->SetBrushType(1);
        p->SetBkColor(cr);
        p->SetLineColor(cr);
    }
    blue->SetVisible(FALSE);
    h.c.AddToSelection(red);
    h.c.AddToSelection(blue);
    CFODrawShapeSet set;
    set.AddTail(red);
    set.AddTail(blue);
    h.c.DoDragDrop(&set);
    EXPECT_EQ(1, gfxShapeData.m_nShowSelection);
    ASSERT_NE(nullptr, h.c.hPicture);
    ENHMETAHEADER hdr = {};
    ASSERT_TRUE(::GetEnhMetaFileHeader(h.c.hPicture, sizeof(hdr), &hdr));
    // Played where it was recorded: the visible shape's fill, nothing of
    // the hidden one.
    PaintSurface surface(200, 100);
    const RECT rc = {hdr.rclBounds.left, hdr.rclBounds.top, hdr.rclBounds.right + 1, hdr.rclBounds.bottom + 1};
    ASSERT_TRUE(::PlayEnhMetaFile(surface.dc.GetSafeHdc(), h.c.hPicture, &rc));
    EXPECT_GT(surface.Count(RGB(255, 0, 0), CRect(0, 0, 200, 100)), 400);
    EXPECT_EQ(0, surface.Count(RGB(0, 0, 255), CRect(0, 0, 200, 100)));
}

TEST(CanvasDragDrop, InsertShapesNamesAndUndoesInOneStep)
{
    DropHost h;
    h.model.EnableUniqueName(TRUE);
    CFODrawShapeSet set;
    CFORectShape* a = new CFORectShape;
    a->Create(FOPRect(0, 0, 10, 10));
    CFORectShape* b = new CFORectShape;
    b->Create(FOPRect(20, 0, 30, 10));
    a->SetObjectName("x");
    b->SetObjectName("x");
    set.AddTail(a);
    set.AddTail(b);
    h.c.InsertShapes(CPoint(5, 7), &set);
    EXPECT_EQ(2, h.Count());
    EXPECT_EQ(CRect(5, 7, 15, 17), CRect(a->GetSnapRect()));
    EXPECT_NE(a->GetObjectName(), b->GetObjectName());
    EXPECT_EQ(1, h.model.GetUndoActionCount());
    h.model.Undo();
    EXPECT_EQ(0, h.Count());

    CFOCanvasShapeList list;
    EXPECT_TRUE(h.c.GetShapesSaveRect(&list).IsRectEmpty());
    EXPECT_TRUE(h.c.GetCompsMaxRect(&list).IsRectEmpty());
    EXPECT_TRUE(h.c.GetCompsMaxRect(nullptr).IsRectEmpty());
}

TEST(CanvasDragDrop, CompsMaxRectTakesEachShapesExtraBorder)
{
    DropHost h;
    CFORectShape* a = AddCanvasRect(h.model, 0, 0, 10, 10);
    CFORectShape* b = AddCanvasRect(h.model, 100, 50, 130, 60);
    a->SetShadowOffsetX(0);
    a->SetShadowOffsetY(0);
    b->SetShadowOffsetX(0);
    b->SetShadowOffsetY(0);
    a->SetLineWidth(7);
    b->SetLineWidth(20);
    ASSERT_EQ(7, a->CalcExtraBorder());
    ASSERT_EQ(20, b->CalcExtraBorder());
    CRect ra(a->GetBoundRect()), rb(b->GetBoundRect());
    ra.InflateRect(7, 7);
    rb.InflateRect(20, 20);
    CFOCanvasShapeList list;
    list.AddTail(a);
    list.AddTail(static_cast<CFODrawShape*>(nullptr));   // skipped
    list.AddTail(b);
    EXPECT_EQ(CRect(ra.left, ra.top, rb.right, rb.bottom), h.c.GetCompsMaxRect(&list));
    CFOCanvasShapeList one;
    one.AddTail(b);
    EXPECT_EQ(rb, h.c.GetCompsMaxRect(&one));
}

TEST(CanvasDropTarget, EdgeBandRunsTheDragAutoScroll)
{
    DropHost h;
    CFODropTarget& t = h.c.m_DropTarget;
    ASSERT_TRUE(t.Register(&h.c));
    COleDataSource src;
    OfferText(src, "t");
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    t.OnDragEnter(&h.wnd, &data, 0, CPoint(200, 150));
    t.OnDragOver(&h.wnd, &data, 0, CPoint(200, 150));
    EXPECT_EQ(0, h.c.nStartTimer);
    t.OnDragOver(&h.wnd, &data, 0, CPoint(5, 150));
    EXPECT_EQ(1, h.c.nStartTimer);
    EXPECT_TRUE(t.m_bAutoScrolling);
    t.OnDragOver(&h.wnd, &data, 0, CPoint(8, 150));
    EXPECT_EQ(1, h.c.nStartTimer);
    // Outside the window the timer stops; once more than 10 pixels out while
    // scrolling, leaving stops it and clears the feedback.
    t.OnDragOver(&h.wnd, &data, 0, CPoint(-5, 150));
    EXPECT_FALSE(t.m_bAutoScrolling);
    t.OnDragOver(&h.wnd, &data, 0, CPoint(3, 150));
    EXPECT_TRUE(t.m_bAutoScrolling);
    EXPECT_FALSE(t.m_bLeftWindow);
    h.c.bTimer = TRUE;
    t.m_bLeftWindow = TRUE;
    t.OnDragLeave(&h.wnd);
    EXPECT_FALSE(h.c.bTimer);
    EXPECT_FALSE(t.m_bLeftWindow);
    EXPECT_EQ(0, h.c.ActionState);
    t.Revoke();
}

TEST(CanvasDropTarget, DropThroughTheTargetAnswersTheEffect)
{
    DropHost h;
    CFODropTarget& t = h.c.m_DropTarget;
    ASSERT_TRUE(t.Register(&h.c));
    COleDataSource src;
    OfferText(src, "dropped");
    LPDATAOBJECT pData = static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject));
    auto* target = static_cast<LPDROPTARGET>(t.GetInterface(&IID_IDropTarget));
    POINT p0 = {200, 150};
    ::ClientToScreen(h.hChild, &p0);
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragEnter(pData, MK_LBUTTON, {p0.x, p0.y}, &effect);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragOver(MK_LBUTTON, {p0.x + 20, p0.y + 10}, &effect);
    EXPECT_EQ(DROPEFFECT_MOVE, effect);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->Drop(pData, 0, {p0.x + 20, p0.y + 10}, &effect);
    EXPECT_EQ(DROPEFFECT_MOVE, effect);
    ASSERT_EQ(1, h.Count());
    EXPECT_EQ(CString("dropped"),
              static_cast<CFODrawShape*>(h.model.GetShapes()->GetAt(0))->GetObjectCaption());
    t.Revoke();
}

TEST(CanvasDragDrop, ImageShapeWithoutImageAsksForAFile)
{
    struct Case
    {
        const char* file;
        UINT nType;
    } cases[] = {{"C:\\p\\a.BMP", 22}, {"b.Wmf", 33}, {"c.emf", 35}, {"d.png", 555}, {nullptr, 0}};
    for (const Case& k : cases) {
        DropHost h;
        h.model.GetDefaultProperty()->ShowGrid(FALSE);
        h.c.chosenFile = k.file;
        CFOImageShape* pImage = new CFOImageShape;
        pImage->AddRef();
        pImage->Create(FOPRect(0, 0, 50, 30));
        COleDataSource src;
        OfferShapes(src, h.c.GetVxClipboardFormat(), {pImage});
        pImage->Release();
        COleDataObject data;
        data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
        h.c.OnFOPDragEnter(&data, MK_LBUTTON, h.Device(CPoint(100, 100)));
        h.c.OnFOPDragOver(&data, MK_LBUTTON, h.Device(CPoint(120, 110)));
        h.c.CurrentDrawType = 555;
        EXPECT_TRUE(h.c.OnFOPDrop(&data, DROPEFFECT_MOVE, h.Device(CPoint(120, 110))));
        EXPECT_EQ(1, h.c.nDialogs);
        EXPECT_EQ(0, h.Count());
        if (!k.file) {
            EXPECT_TRUE(h.model.addedTypes.empty());
            continue;
        }
        ASSERT_EQ(1u, h.model.addedTypes.size()) << k.file;
        EXPECT_EQ(k.nType, h.model.addedTypes[0]) << k.file;
        // Where the drag entered, moved by the drag, less ten each way.
        EXPECT_EQ(CRect(110, 100, 160, 130), h.model.addedRects[0]) << k.file;
        EXPECT_EQ(0, h.c.CurrentDrawType);
    }
}

TEST(CanvasDragDrop, OwnDragWithCtrlCopiesTheSelection)
{
    DropHost h;
    CFORectShape* r = AddCanvasRect(h.model, 100, 100, 140, 120);
    h.model.ClearUndoBuffer();
    h.c.AddToSelection(r);
    COleDataSource src;
    OfferShapes(src, h.c.GetVxClipboardFormat(), {r});
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    h.model.SetOwnDrag(TRUE);
    h.c.OnFOPDragEnter(&data, MK_LBUTTON, h.Device(CPoint(110, 110)));
    h.c.OnFOPDragOver(&data, MK_LBUTTON | MK_CONTROL, h.Device(CPoint(160, 130)));
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    const BYTE old = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    const int bDropped = h.c.OnFOPDrop(&data, DROPEFFECT_COPY, h.Device(CPoint(160, 130)));
    keys[VK_CONTROL] = old;
    ::SetKeyboardState(keys);
    h.model.SetOwnDrag(FALSE);
    EXPECT_TRUE(bDropped);
    ASSERT_EQ(2, h.Count());
    EXPECT_EQ(CRect(100, 100, 140, 120), CRect(r->GetSnapRect()));
    EXPECT_EQ(CRect(150, 120, 190, 140),
              CRect(static_cast<CFODrawShape*>(h.model.GetShapes()->GetAt(1))->GetSnapRect()));
}

namespace {

class LogPage : public CFOToolBoxPageWnd
{
public:
    std::vector<std::string> calls;
    DROPEFFECT OnDragEnter(COleDataObject*, DWORD, CPoint) override
    {
        calls.push_back("enter");
        return DROPEFFECT_COPY;
    }
    DROPEFFECT OnDragOver(COleDataObject*, DWORD, CPoint) override
    {
        calls.push_back("over");
        return DROPEFFECT_LINK;
    }
    void OnDragLeave() override { calls.push_back("leave"); }
    BOOL OnDrop(COleDataObject*, DROPEFFECT, CPoint) override
    {
        calls.push_back("drop");
        return TRUE;
    }
};

} // namespace

TEST(OleDropTargetEx, OwnersGetTheDragForwarded)
{
    DropHost h;
    COleDataSource src;
    OfferText(src, "shape text");
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);

    // A toolbox page answers for the drag; its drop answers the default.
    LogPage page;
    CFOOleDropTargetEx t;
    t.SetRegWnd(&page);
    t.m_dwDropEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    EXPECT_EQ(DROPEFFECT_COPY, t.OnDragEnter(&h.wnd, &data, 0, CPoint(5, 5)));
    EXPECT_EQ(DROPEFFECT_LINK, t.OnDragOver(&h.wnd, &data, 0, CPoint(6, 6)));
    EXPECT_EQ(DROPEFFECT_MOVE, t.OnDropEx(&h.wnd, &data, DROPEFFECT_MOVE, DROPEFFECT_MOVE, CPoint(6, 6)));
    t.OnDragLeave(&h.wnd);
    EXPECT_EQ((std::vector<std::string>{"enter", "over", "drop", "leave"}), page.calls);

    // A canvas owner gets the drop; callbacks answer before the framework.
    CFOOleDropTargetEx tc;
    tc.SetRegWnd(&h.c);
    static int nCallbacks = 0;
    nCallbacks = 0;
    tc.SetOnDragEnter([](CWnd*, COleDataObject*, DWORD, CPoint) -> DROPEFFECT {
        ++nCallbacks;
        return DROPEFFECT_MOVE;
    });
    tc.SetOnDrop([](CWnd*, COleDataObject*, DROPEFFECT, CPoint) -> BOOL {
        ++nCallbacks;
        return TRUE;
    });
    EXPECT_EQ(DROPEFFECT_MOVE, tc.OnDragEnter(&h.wnd, &data, 0, CPoint(50, 50)));
    EXPECT_EQ(0, h.c.ActionState);
    h.c.OnFOPDragEnter(&data, 0, CPoint(50, 50));
    h.c.OnFOPDragOver(&data, 0, CPoint(70, 60));
    EXPECT_TRUE(tc.OnDrop(&h.wnd, &data, DROPEFFECT_MOVE, CPoint(70, 60)));
    EXPECT_EQ(2, nCallbacks);
    EXPECT_EQ(1, h.Count());
    // Scroll mode "default only" answers the scroll effect alone.
    tc.SetScrollMode(0x10001);
    EXPECT_EQ(DROPEFFECT_SCROLL, tc.OnDragScroll(&h.wnd, 0, CPoint(1, 1)));
    tc.SetScrollMode(0x10000);
    EXPECT_EQ(DROPEFFECT_NONE, tc.OnDragScroll(&h.wnd, 0, CPoint(1, 1)));
}
