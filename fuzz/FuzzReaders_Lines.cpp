// Readers of the line shapes: the record of each class (with end objects
// and the older form with the extra value before them) and each class alone
// in its own file.

#include "fuzz/FuzzSupport.h"

#include "geometry/FOPSimpleCompositePolygon.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/CFOFreeLineShape.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/CFOPipeShape.h"

#include <string>

namespace {

// The property objects a load lists for its model are dropped after each
// input, as the model does after a load: growth left then is a leak.
struct DropLoaded
{
    ~DropLoaded()
    {
        if (CFOPPropertyExtCache* pExt = CFOPPropertyExtCache::GetInstance())
            pExt->ClearLoad();
    }
};

template <class T> struct Held
{
    T* p;
    Held() : p(new T) { p->AddRef(); }
    ~Held() { p->Release(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

template <class T> void MadeLine(Held<T>& shape, BOOL bMarks)
{
    const POINT pts[] = {{0, 0}, {40, 0}, {40, 30}, {90, 30}};
    shape.p->Create(pts, 4);
    if (!bMarks)
        return;
    // Marks of the base class stand for every kind: their record is the same.
    CFOBaseEndObject* pStart = new CFOBaseEndObject;
    pStart->SetLineEndPoints(CPoint(0, 0), CPoint(40, 0));
    pStart->AllocMemory(3);
    shape.p->SetLineStartObject(pStart);
    shape.p->SetLineEndObject(new CFOBaseEndObject);
}

template <class T> void RecordSeeds(std::vector<FuzzBytes>& out)
{
    Held<T> plain;
    MadeLine(plain, FALSE);
    out.push_back(StoredBytes(*plain.p));
    Held<T> marked;
    MadeLine(marked, TRUE);
    out.push_back(StoredBytes(*marked.p));
}

// Uses what was read: the area with the marks, the route, a vertex drag,
// the path and the SVG text. Not drawn: stored coordinates may lie anywhere.
template <class T> FuzzOutcome RecordRun(const FuzzBytes& input)
{
    DropLoaded drop;
    Held<T> shape;
    LoadArchive(input, [&](CArchive& ar) { shape.p->Serialize(ar); });
    shape.p->UpdateComp();
    FOPSimpleCompositePolygon poly;
    shape.p->GetPathSimplePolygon(poly);
    shape.p->TrackUpdatePoints();
    shape.p->TrackOffsetPoint(1, CPoint(3, -2));
    shape.p->OffsetPoint(shape.p->GetPointCount() - 1, CPoint(5, 5));
    shape.p->IsZhiLine();
    shape.p->ShapeToSVGString();
    return FuzzAccepted;
}

template <class T> void FileSeeds(std::vector<FuzzBytes>& out)
{
    Held<T> shape;
    MadeLine(shape, TRUE);
    std::string path = FuzzInputFile(FuzzBytes(), ".fos");
    if (shape.p->SaveDocument(path.c_str()))
        out.push_back(FuzzReadFile(path));
}

template <class T> FuzzOutcome FileRun(const FuzzBytes& input)
{
    DropLoaded drop;
    Held<T> shape;
    return Took(shape.p->OpenDocument(FuzzInputFile(input, ".fos").c_str()));
}

#define FO_LINE_ROWS(name, Class)                                                                                    \
    {name "_record", RecordSeeds<Class>, RecordRun<Class>, nullptr},                                                 \
        {name "_document", FileSeeds<Class>, FileRun<Class>, nullptr}

const FuzzReader kReaders[] = {
    FO_LINE_ROWS("line", CFOLineShape),
    FO_LINE_ROWS("free_line", CFOFreeLineShape),
    FO_LINE_ROWS("pipe", CFOPipeShape),
};

} // namespace

FuzzReaderTable LineFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
