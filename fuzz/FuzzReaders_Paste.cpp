// Readers of what paste takes from the clipboard: the shape set the copy
// writes (the property table, a count, then the shapes) and clipboard
// text, each offered through a data source as the clipboard offers it.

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

    for (CFODrawShape* p : std::vector<CFODrawShape*>{g, r2, r1, b, a})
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

const FuzzReader kReaders[] = {
    {"paste_shape_set", PasteSetSeeds, PasteSetRun, nullptr},
    {"paste_text", PasteTextSeeds, PasteTextRun, "\r\n|\t|\n|\x80|\xff"},
};

} // namespace

FuzzReaderTable PasteFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
