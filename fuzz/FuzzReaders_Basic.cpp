// Readers of the area shapes: the record of each class (the anchor forms
// of the older versions included) and each class alone in its own file.

#include "fuzz/FuzzSupport.h"

#include "geometry/FOPSimpleCompositePolygon.h"
#include "shapes/basic/CFOBlockArrowShapes.h"
#include "shapes/basic/CFOCalloutShapes.h"
#include "shapes/basic/CFOPolygonShape.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/basic/CFOTriangleShapes.h"

#include <string>

namespace {

template <class T> struct Held
{
    T* p;
    Held() : p(new T) { p->AddRef(); }
    ~Held() { p->Release(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

// The record with its leading version replaced.
FuzzBytes WithVersion(FuzzBytes b, int v)
{
    for (int i = 0; i < 4 && i < int(b.size()); i++)
        b[size_t(i)] = (unsigned char)(v >> (8 * i));
    return b;
}

template <class T> void MadeShape(Held<T>& shape)
{
    shape.p->Create(FOPRect(0, 0, 100, 60), "seed");
}

template <> void MadeShape<CFOPolygonShape>(Held<CFOPolygonShape>& shape)
{
    const POINT pts[] = {{0, 0}, {40, 5}, {60, 50}, {10, 45}, {3, 20}, {1, 1}};
    shape.p->Create(pts, 6);
}

template <class T> void RecordSeeds(std::vector<FuzzBytes>& out)
{
    Held<T> shape;
    MadeShape(shape);
    out.push_back(StoredBytes(*shape.p));
    shape.p->OffsetAnchorPoint(CPoint(7, 3));
    const FuzzBytes moved = StoredBytes(*shape.p);
    out.push_back(moved);
    out.push_back(WithVersion(moved, 56));
}

// Uses what was read: the geometry, the path and the anchor drag. Not
// drawn: a stored coordinate may lie anywhere in the 32-bit range, and
// filling such a polygon is slow in the platform layer, not in the reader.
template <class T> FuzzOutcome RecordRun(const FuzzBytes& input)
{
    Held<T> shape;
    LoadArchive(input, [&](CArchive& ar) { shape.p->Serialize(ar); });
    shape.p->UpdateComp();
    FOPSimpleCompositePolygon poly;
    shape.p->GetPathSimplePolygon(poly);
    shape.p->TrackUpdatePoints();
    shape.p->TrackOffsetAnchorPoint(CPoint(3, -2));
    return FuzzAccepted;
}

template <class T> void FileSeeds(std::vector<FuzzBytes>& out)
{
    Held<T> shape;
    MadeShape(shape);
    std::string path = FuzzInputFile(FuzzBytes(), ".fos");
    if (shape.p->SaveDocument(path.c_str()))
        out.push_back(FuzzReadFile(path));
}

template <class T> FuzzOutcome FileRun(const FuzzBytes& input)
{
    Held<T> shape;
    return Took(shape.p->OpenDocument(FuzzInputFile(input, ".fos").c_str()));
}

#define FO_AREA_ROWS(name, Class)                                                                                    \
    {name "_record", RecordSeeds<Class>, RecordRun<Class>, nullptr},                                                 \
        {name "_document", FileSeeds<Class>, FileRun<Class>, nullptr}

const FuzzReader kReaders[] = {
    FO_AREA_ROWS("rect", CFORectShape),
    FO_AREA_ROWS("polygon", CFOPolygonShape),
    FO_AREA_ROWS("trapezoid", CFOTrapezoidShape),
    FO_AREA_ROWS("triangle", CFOTriangleShape),
    FO_AREA_ROWS("right_triangle", CFORightTriangleShape),
    FO_AREA_ROWS("rect_callout", CFORectCalloutShape),
    FO_AREA_ROWS("rond_callout", CFORondCalloutShape),
    FO_AREA_ROWS("right_arrow", CFORightArrowShape),
    FO_AREA_ROWS("top_arrow", CFOTopArrowShape),
    FO_AREA_ROWS("updown_arrow", CFOUpDownArrowShape),
    FO_AREA_ROWS("quad_arrow", CFOQuadArrowShape),
};

} // namespace

FuzzReaderTable BasicFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
