// Copy and Cut through the real clipboard: the shape set record read back
// shape by shape, the metafile and bitmap pictures beside it (left in
// artifacts/ for check_canvas_clipboard.py), cut as one undo step, and the
// cases that leave the clipboard alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "CanvasHostSupport.h"
#include "DragHost.h"
#include "framework/CArchive.h"
#include "framework/CMemFile.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

struct ReadBack
{
    BOOL bRecord = FALSE;
    BOOL bPicture = FALSE;
    std::vector<CFODrawShape*> shapes;
    ~ReadBack()
    {
        for (CFODrawShape* p : shapes)
            p->Release();
    }
};

// Loads the shape set record the way a second instance would.
void ReadClipboard(CFOPCanvasCore& c, ReadBack& out)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    out.bPicture = ::IsClipboardFormatAvailable(CF_ENHMETAFILE);
    HGLOBAL h = ::GetClipboardData(c.GetVxClipboardFormat());
    out.bRecord = h != nullptr;
    std::vector<BYTE> bytes;
    if (h) {
        const BYTE* p = static_cast<const BYTE*>(::GlobalLock(h));
        bytes.assign(p, p + ::GlobalSize(h));
        ::GlobalUnlock(h);
    }
    ::CloseClipboard();
    if (bytes.empty())
        return;
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load, 4096);
    gfxCache.Serialize(ar);
    int n = 0;
    ar >> n;
    for (int i = 0; i < n; i++) {
        CObject* pObj = ar.ReadObject(RUNTIME_CLASS(CFODrawShape));
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(pObj);
        ASSERT_NE(nullptr, pShape);
        pShape->AddRef();
        out.shapes.push_back(pShape);
    }
    ar.Close();
    gfxCache.ClearAndClean();
}

void PutMarker()
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, 7);
    std::memcpy(::GlobalLock(h), "marker", 7);
    ::GlobalUnlock(h);
    ::SetClipboardData(CF_TEXT, h);
    ::CloseClipboard();
}

BOOL MarkerThere()
{
    if (!::OpenClipboard(nullptr))
        return FALSE;
    const BOOL b = ::IsClipboardFormatAvailable(CF_TEXT);
    ::CloseClipboard();
    return b;
}

struct Scene : DragHost
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    Scene()
    {
        ::CreateDirectoryA("artifacts", nullptr);
        a = AddCanvasRect(model, 100, 100, 200, 150);
        a->SetObjectCaption("first");
        b = AddCanvasRect(model, 250, 120, 300, 200);
        b->SetObjectCaption("second");
        // Copy takes the selection in drawing order, back to front.
        c.AddToSelection(b);
        c.AddToSelection(a);
    }
};

} // namespace

TEST(CanvasClipboard, CopyPutsTheShapeRecordsAndAPictureOnTheClipboard)
{
    Scene s;
    s.c.OnFOPEditCopy();
    ReadBack back;
    ReadClipboard(s.c, back);
    ASSERT_TRUE(back.bRecord);
    EXPECT_TRUE(back.bPicture);
    ASSERT_EQ(2u, back.shapes.size());
    const CFORectShape* originals[] = {s.a, s.b};
    for (size_t i = 0; i < 2; i++) {
        EXPECT_EQ(originals[i]->GetType(), back.shapes[i]->GetType());
        EXPECT_EQ(SnapOf(const_cast<CFORectShape*>(originals[i])), SnapOf(back.shapes[i]));
        EXPECT_EQ(originals[i]->GetObjectCaption(), back.shapes[i]->GetObjectCaption());
    }
    EXPECT_EQ(CPoint(-1, -1), s.c.PasteAnchor);
    EXPECT_EQ(0, s.model.GetUndoActionCount());

    // The metafile, for the independent reader.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    HENHMETAFILE hEmf = static_cast<HENHMETAFILE>(::GetClipboardData(CF_ENHMETAFILE));
    ASSERT_NE(nullptr, hEmf);
    ENHMETAHEADER hdr = {};
    ASSERT_TRUE(::GetEnhMetaFileHeader(hEmf, sizeof(hdr), &hdr));
    EXPECT_GT(hdr.nRecords, 3u);
    HENHMETAFILE hCopy = ::CopyEnhMetaFileA(hEmf, "artifacts\\canvas_clipboard.emf");
    ::CloseClipboard();
    ASSERT_NE(nullptr, hCopy);
    ::DeleteEnhMetaFile(hCopy);
}

TEST(CanvasClipboard, ThePictureShowsTheSelectionUnselected)
{
    Scene s;
    s.c.RemoveFromSelection(s.b);
    s.a->SetBrushType(1);
    s.a->SetBkColor(RGB(0, 0, 255));
    s.a->SetLineColor(RGB(0, 0, 255));
    ASSERT_TRUE(s.a->IsShapeSelected());
    // A selected shape draws with the tracking pen in the select colour.
    const COLORREF crSelect = gfxData.m_crSelectColor;
    gfxData.m_crSelectColor = RGB(0, 255, 0);
    s.c.OnFOPEditCopy();
    gfxData.m_crSelectColor = crSelect;
    EXPECT_EQ(1, gfxShapeData.m_nShowSelection);
    ASSERT_TRUE(::OpenClipboard(nullptr));
    HENHMETAFILE hEmf = ::CopyEnhMetaFileA(static_cast<HENHMETAFILE>(::GetClipboardData(CF_ENHMETAFILE)), nullptr);
    ::CloseClipboard();
    ASSERT_NE(nullptr, hEmf);
    ENHMETAHEADER hdr = {};
    ASSERT_TRUE(::GetEnhMetaFileHeader(hEmf, sizeof(hdr), &hdr));
    PaintSurface surface(320, 240);
    const RECT rc = {hdr.rclBounds.left, hdr.rclBounds.top, hdr.rclBounds.right + 1, hdr.rclBounds.bottom + 1};
    ASSERT_TRUE(::PlayEnhMetaFile(surface.dc.GetSafeHdc(), hEmf, &rc));
    ::DeleteEnhMetaFile(hEmf);
    const CRect all(0, 0, 320, 240);
    EXPECT_GT(surface.Count(RGB(0, 0, 255), all), 1000);
    EXPECT_EQ(0, surface.Count(RGB(0, 255, 0), all));
}

TEST(CanvasClipboard, TheBitmapCoversTheShapesAndItsMargin)
{
    Scene s;
    CFOCanvasShapeList list;
    list.AddTail(s.a);
    s.c.DoClipBoardBitmap(list, 0, 0);
    ASSERT_TRUE(::OpenClipboard(nullptr));
    HBITMAP hBmp = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP));
    ASSERT_NE(nullptr, hBmp);
    BITMAP bm = {};
    ::GetObjectA(hBmp, sizeof(bm), &bm);
    // 100 x 50 logical units at zoom 1: a whole product grows by a pixel.
    EXPECT_EQ(101, bm.bmWidth);
    EXPECT_EQ(51, bm.bmHeight);
    // As a 24-bit file for the independent reader.
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = bm.bmWidth;
    bi.bmiHeader.biHeight = bm.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    const int stride = ((bm.bmWidth * 3 + 3) / 4) * 4;
    std::vector<BYTE> bits(size_t(stride) * bm.bmHeight);
    HDC hdc = ::GetDC(nullptr);
    ::GetDIBits(hdc, hBmp, 0, bm.bmHeight, bits.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, hdc);
    ::CloseClipboard();
    BITMAPFILEHEADER fh = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(bi.bmiHeader);
    fh.bfSize = DWORD(fh.bfOffBits + bits.size());
    FILE* f = std::fopen("artifacts\\canvas_clipboard.bmp", "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(&fh, sizeof(fh), 1, f);
    std::fwrite(&bi.bmiHeader, sizeof(bi.bmiHeader), 1, f);
    std::fwrite(bits.data(), 1, bits.size(), f);
    std::fclose(f);
}

TEST(CanvasClipboard, CutCopiesAndRemovesAsOneUndoStep)
{
    Scene s;
    s.Select(s.a);
    s.c.OnFOPEditCut();
    EXPECT_FALSE(s.model.FindShape(s.a));
    EXPECT_TRUE(s.model.FindShape(s.b));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    ReadBack back;
    ReadClipboard(s.c, back);
    ASSERT_EQ(1u, back.shapes.size());
    EXPECT_EQ(CString("first"), back.shapes[0]->GetObjectCaption());
    s.model.Undo();
    EXPECT_TRUE(s.model.FindShape(s.a));
}

TEST(CanvasClipboard, NothingToCopyLeavesTheClipboardAlone)
{
    {
        Scene s;
        PutMarker();
        s.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        s.c.OnFOPEditCopy();
        EXPECT_TRUE(MarkerThere());
    }
    {
        // A lone port is removed by Cut but never copied.
        Scene s;
        CFOPortShape* pPort = s.a->CreateDefaultPort(1.0, 0.5);
        const int nPorts = s.a->GetPortCount();
        PutMarker();
        s.Select(pPort);
        s.c.OnFOPEditCut();
        EXPECT_TRUE(MarkerThere());
        EXPECT_EQ(nPorts - 1, s.a->GetPortCount());
        EXPECT_EQ(1, s.model.GetUndoActionCount());
    }
    {
        // Run mode serves only the in-place editors.
        Scene s;
        PutMarker();
        s.model.GetDefaultProperty()->SetDesignMode(FALSE);
        s.c.OnFOPEditCut();
        EXPECT_TRUE(MarkerThere());
        EXPECT_TRUE(s.model.FindShape(s.a));
        s.model.GetDefaultProperty()->SetDesignMode(TRUE);
    }
}

TEST(CanvasClipboard, TheDrawingOrderSortIsAscending)
{
    CFODrawShapeSet set;
    std::vector<CFORectShape*> shapes;
    for (int order : {3, 1, 2, 0}) {
        CFORectShape* p = new CFORectShape;
        p->AddRef();
        p->m_nOrderIndex = order;
        set.AddTail(p);
        shapes.push_back(p);
    }
    CFOPCanvasCore::FOX_ZOrderSort2(&set);
    for (long i = 0; i < set.GetCount(); i++)
        EXPECT_EQ(i, dynamic_cast<CFODrawShape*>(set.GetAt(i))->m_nOrderIndex);
    // Equal orders keep the set as it was.
    for (CFORectShape* p : shapes)
        p->m_nOrderIndex = 5;
    CFODrawShapeSet same;
    for (CFORectShape* p : shapes)
        same.AddTail(p);
    CFOPCanvasCore::FOX_ZOrderSort2(&same);
    for (long i = 0; i < same.GetCount(); i++)
        EXPECT_EQ(shapes[size_t(i)], same.GetAt(i));
    set.RemoveAll();
    same.RemoveAll();
    for (CFORectShape* p : shapes)
        p->Release();
}
