// Readers of what paste takes from the clipboard: the shape set the copy
// writes (the property table, a count, then the shapes), clipboard text,
// the cell records of the two table kinds and an enhanced metafile.

#include "fuzz/FuzzSupport.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArchive.h"
#include "framework/COleDataObject.h"
#include "framework/COleDataSource.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/basic/CFOTriangleShapes.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/special/CFOEMFShape.h"
#include "shapes/special/CFOImageShape.h"
#include "shapes/table/FOTableKinds.h"

#include <cstring>
#include <memory>

namespace {

// The canvas the reads go through; it needs no window for them.
CFOPCanvasCore& PasteCanvas()
{
    static CFOPCanvasCore* pCanvas = [] {
        CFOPCanvasCore* p = new CFOPCanvasCore;
        static CFODataModel model;
        model.Create();
        p->SetCurrentModel(&model);
        return p;
    }();
    return *pCanvas;
}

HGLOBAL PasteBlock(const FuzzBytes& input)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, input.empty() ? 1 : input.size());
    if (h && !input.empty()) {
        memcpy(::GlobalLock(h), input.data(), input.size());
        ::GlobalUnlock(h);
    }
    return h;
}

// The record as the copy writes it: the property table, then the count
// and the shapes.
FuzzBytes PasteRecord(const std::vector<CFODrawShape*>& shapes)
{
    return ArchiveBytes([&](CArchive& ar) {
        const BOOL bShare = gfxCompData.m_bShareMode;
        gfxCompData.m_bShareMode = FALSE;
        gfxCache.Serialize(ar);
        gfxCache.ClearAll();
        ar << int(shapes.size());
        for (CFODrawShape* p : shapes)
            ar << static_cast<CObject*>(p);
        gfxCompData.m_bShareMode = bShare;
    });
}

template <class T> T* PasteNew(const FOPRect& rc, const char* pszCaption)
{
    T* p = new T;
    p->AddRef();
    p->Create(rc, pszCaption);
    return p;
}

void PasteSetSeeds(std::vector<FuzzBytes>& out)
{
    CFORectShape* a = PasteNew<CFORectShape>(FOPRect(10, 10, 60, 40), "Box");
    CFOTriangleShape* b = PasteNew<CFOTriangleShape>(FOPRect(80, 10, 130, 60), "Three");
    out.push_back(PasteRecord({a}));
    out.push_back(PasteRecord({a, b}));
    out.push_back(PasteRecord({}));

    CFORectShape* r1 = PasteNew<CFORectShape>(FOPRect(0, 0, 20, 20), "");
    CFORectShape* r2 = PasteNew<CFORectShape>(FOPRect(30, 0, 50, 20), "");
    CFOShapeList parts;
    parts.AddTail(r1);
    parts.AddTail(r2);
    CFOGroupShape* g = new CFOGroupShape;
    g->AddRef();
    g->Create(FOPRect(0, 0, 50, 20), CString());
    g->AddShapes(&parts);
    out.push_back(PasteRecord({g, a}));

    // The picture shapes paste makes, with their pictures.
    CFOEMFShape* e = PasteNew<CFOEMFShape>(FOPRect(0, 0, 40, 20), "");
    HDC hMeta = ::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ::Rectangle(hMeta, 0, 0, 40, 20);
    HENHMETAFILE hEmf = ::CloseEnhMetaFile(hMeta);
    e->FromHandle(hEmf);
    ::DeleteEnhMetaFile(hEmf);
    CFOImageShape* im = new CFOImageShape;
    im->AddRef();
    HDC hScreen = ::GetDC(nullptr);
    CBitmap bmp;
    bmp.Attach(::CreateCompatibleBitmap(hScreen, 6, 4));
    ::ReleaseDC(nullptr, hScreen);
    im->Create(&bmp, CRect(0, 0, 6, 4), CString());
    out.push_back(PasteRecord({e, im}));

    for (CFODrawShape* p : std::vector<CFODrawShape*>{im, e, g, r2, r1, b, a})
        p->Release();
}

FuzzOutcome PasteSetRun(const FuzzBytes& input)
{
    CFOPCanvasCore& c = PasteCanvas();
    COleDataSource src;
    src.CacheGlobalData(CLIPFORMAT(c.GetVxClipboardFormat()), PasteBlock(input));
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    CFOCanvasShapeList list;
    CObList models;
    c.DoSerializeLoadData(data, list, models);
    // The shapes read are used as paste uses them: measured, moved and
    // written again.
    std::vector<CFODrawShape*> shapes;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        p->GetSnapRect();
        p->OffsetAllPoints(CPoint(5, 5));
        shapes.push_back(p);
    }
    PasteRecord(shapes);
    return list.IsEmpty() ? FuzzRefused : FuzzAccepted;
}

void PasteTextSeeds(std::vector<FuzzBytes>& out)
{
    const char* texts[] = {"Box", "two\r\nlines", "tab\there", ""};
    for (const char* t : texts)
        out.push_back(FuzzBytes(t, t + strlen(t) + 1));
    // No terminator at all.
    out.push_back(FuzzBytes{'a', 'b', 'c'});
}

FuzzOutcome PasteTextRun(const FuzzBytes& input)
{
    COleDataSource src;
    src.CacheGlobalData(CF_TEXT, PasteBlock(input));
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    const CString str = PasteCanvas().GetOleDataString(data);
    // Never more than the block holds.
    if (size_t(str.GetLength()) > input.size())
        throw "text longer than its block";
    return str.IsEmpty() ? FuzzRefused : FuzzAccepted;
}

// The cell records: the older table's cells as objects, the newer
// table's range and cells in place; what is read is used as paste uses it.
template <class Cell> void PasteCellsTouch(const std::vector<Cell*>& cells)
{
    Cell target;
    for (Cell* p : cells) {
        p->GetCellRect();
        target.SetObjectCaption(p->GetObjectCaption());
        target.SetFaceName(p->GetFaceName());
        target.SetPointSize(p->GetPointSize());
        target.SetWeight(p->GetWeight());
        target.SetBrushHatch(p->GetBrushHatch());
    }
}

template <class Cell> struct PasteCellsOwned
{
    std::vector<Cell*> v;
    ~PasteCellsOwned()
    {
        for (Cell* p : v)
            delete p;
    }
};

void PasteTableCellSeeds(std::vector<FuzzBytes>& out)
{
    for (int n : {0, 1, 3}) {
        // All alive while they are written: a new cell at a freed one's
        // address would be stored as a reference to it.
        PasteCellsOwned<CFOPTableCell> keep;
        out.push_back(ArchiveBytes([&](CArchive& ar) {
            ar << n;
            for (int i = 0; i < n; i++) {
                CFOPTableCell* p = new CFOPTableCell;
                keep.v.push_back(p);
                p->SetObjectCaption(i ? "cell" : "");
                p->SetGridPos(i / 2, i % 2);
                p->SetFaceName("Arial");
                p->SetPointSize(9 + i);
                ar << static_cast<const CObject*>(p);
            }
        }));
    }
}

FuzzOutcome PasteTableCellRun(const FuzzBytes& input)
{
    PasteCellsOwned<CFOPTableCell> cells;
    const FuzzOutcome outcome =
        LoadArchive(input, [&](CArchive& ar) { CFOPCanvasCore::LoadTableCellRecord(ar, cells.v); });
    PasteCellsTouch(cells.v);
    return cells.v.empty() ? FuzzRefused : outcome;
}

void PasteNewTableCellSeeds(std::vector<FuzzBytes>& out)
{
    for (int n : {0, 1, 4}) {
        out.push_back(ArchiveBytes([&](CArchive& ar) {
            ar << 0 << 0 << (n > 1 ? 1 : 0) << (n > 1 ? 1 : 0) << n;
            for (int i = 0; i < n; i++) {
                CFOPNewTableCell cell;
                cell.SetObjectCaption(i ? "cell" : "");
                cell.SetSlantLine(i == 1);
                cell.SetFaceName("Arial");
                cell.Serialize(ar);
            }
        }));
    }
}

FuzzOutcome PasteNewTableCellRun(const FuzzBytes& input)
{
    PasteCellsOwned<CFOPNewTableCell> cells;
    int nRange[4] = {};
    const FuzzOutcome outcome =
        LoadArchive(input, [&](CArchive& ar) { CFOPCanvasCore::LoadNewTableCellRecord(ar, nRange, cells.v); });
    PasteCellsTouch(cells.v);
    return cells.v.empty() ? FuzzRefused : outcome;
}

// An enhanced metafile from the clipboard becomes a metafile shape, which
// is drawn.
void PasteMetafileSeeds(std::vector<FuzzBytes>& out)
{
    HDC h = ::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ::Rectangle(h, 0, 0, 40, 20);
    ::Ellipse(h, 5, 5, 30, 15);
    ::TextOutA(h, 2, 2, "Mv", 2);
    HENHMETAFILE hEmf = ::CloseEnhMetaFile(h);
    FuzzBytes bits(::GetEnhMetaFileBits(hEmf, 0, nullptr));
    ::GetEnhMetaFileBits(hEmf, UINT(bits.size()), bits.data());
    ::DeleteEnhMetaFile(hEmf);
    out.push_back(bits);
}

FuzzOutcome PasteMetafileRun(const FuzzBytes& input)
{
    HENHMETAFILE hEmf = input.empty() ? nullptr : ::SetEnhMetaFileBits(UINT(input.size()), input.data());
    if (!hEmf)
        return FuzzRefused;
    CFOEMFShape* p = new CFOEMFShape;
    p->AddRef();
    p->Create(FOPRect(CFOPCanvasCore::DefaultPasteRect), CString());
    const BOOL bTaken = p->FromHandle(hEmf);
    ::DeleteEnhMetaFile(hEmf);
    if (bTaken) {
        FuzzCanvas canvas;
        p->OnDrawFlat(canvas.DC());
    }
    p->Release();
    return Took(bTaken);
}

const FuzzReader kReaders[] = {
    {"paste_shape_set", PasteSetSeeds, PasteSetRun, nullptr},
    {"paste_text", PasteTextSeeds, PasteTextRun, "\r\n|\t|\n|\x80|\xff"},
    {"paste_table_cells", PasteTableCellSeeds, PasteTableCellRun, nullptr},
    {"paste_new_table_cells", PasteNewTableCellSeeds, PasteNewTableCellRun, nullptr},
    {"paste_metafile", PasteMetafileSeeds, PasteMetafileRun, nullptr},
};

} // namespace

FuzzReaderTable PasteFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
