// Readers of the shape base: tagged values in both forms, the records of
// the property objects, the shared caches' blocks, single-object files, and
// the outline readers of polygon text and point lists.

#include "fuzz/FuzzSupport.h"

#include "shapes/core/CFOCaptionProperties.h"
#include "shapes/core/CFOCursorProperties.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOEventProperties.h"
#include "shapes/core/CFOFillProperties.h"
#include "shapes/core/CFOFlatProperties.h"
#include "shapes/core/CFOFontProperties.h"
#include "shapes/core/CFOFontworkExtProp.h"
#include "shapes/core/CFOImageExtProp.h"
#include "shapes/core/CFOLineProperties.h"
#include "shapes/core/CFONameProperties.h"
#include "shapes/core/CFOPCompCache.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/core/CFOShadowProperties.h"
#include "shapes/core/CFOToolTipProperties.h"
#include "shapes/core/CFOTransparentProperties.h"
#include "shapes/core/CFOUserProperties.h"
#include "shapes/core/FO_VALUE.h"

#include "framework/COleDataObject.h"
#include "framework/COleDataSource.h"

#include <cstring>
#include <memory>

namespace {

// ---- tagged values

std::vector<FO_VALUE> SampleValues()
{
    std::vector<FO_VALUE> values(9);
    for (int tag = 0; tag < 9; ++tag)
        values[tag].m_nValueType = tag;
    values[1].m_strValue = "text";
    values[2].m_nValue = -42;
    values[3].m_fValue = 1.5f;
    values[4].m_dValue = -2.25;
    values[5].m_dwValue = 0xFFFF0000u;
    values[6].m_dtValue = COleDateTime(2001, 2, 3, 4, 5, 6);
    values[7].m_crValue = RGB(1, 2, 3);
    return values;
}

template <void (FO_VALUE::*Form)(CArchive&)> void ValueSeeds(std::vector<FuzzBytes>& out)
{
    for (FO_VALUE& v : SampleValues())
        out.push_back(ArchiveBytes([&](CArchive& ar) { (v.*Form)(ar); }));
}

template <void (FO_VALUE::*Form)(CArchive&)> FuzzOutcome ValueRun(const FuzzBytes& input)
{
    FO_VALUE v;
    return LoadArchive(input, [&](CArchive& ar) { (v.*Form)(ar); });
}

// ---- property object records: a kind byte, then the object's record

typedef CFOBaseProperties* (*MakeProp)();
template <class T> CFOBaseProperties* Make() { return new T; }
const MakeProp kProps[] = {
    Make<CFOFillProperties>,    Make<CFOTransparentProperties>, Make<CFOLineProperties>,
    Make<CFOShadowProperties>,  Make<CFOFontProperties>,        Make<CFOCaptionProperties>,
    Make<CFOEventProperties>,   Make<CFOToolTipProperties>,     Make<CFOCursorProperties>,
    Make<CFOFlatProperties>,    Make<CFONameProperties>,        Make<CFOImageExtProp>,
    Make<CFOFontworkExtProp>,   Make<CFOUserProperties>};
const size_t kPropKinds = sizeof(kProps) / sizeof(kProps[0]);

struct PropRelease
{
    void operator()(CFOBaseProperties* p) const { p->Release(); }
};
typedef std::unique_ptr<CFOBaseProperties, PropRelease> PropHolder;

void PropertySeeds(std::vector<FuzzBytes>& out)
{
    for (size_t k = 0; k < kPropKinds; ++k) {
        PropHolder p(kProps[k]());
        p->SetPropName("seed");
        FuzzBytes bytes = StoredBytes(*p);
        bytes.insert(bytes.begin(), static_cast<unsigned char>(k));
        out.push_back(bytes);
    }
}

FuzzOutcome PropertyRun(const FuzzBytes& input)
{
    if (input.empty())
        return FuzzRefused;
    PropHolder p(kProps[input[0] % kPropKinds]());
    return LoadArchive(FuzzBytes(input.begin() + 1, input.end()), [&](CArchive& ar) { p->Serialize(ar); });
}

// ---- the shared caches' blocks

void FillCache(CFOPPropertyCache& cache, CFOPropertyItemSet& keep)
{
    for (size_t k = 0; k < 4; ++k) {
        CFOBaseProperties* p = kProps[k]();
        keep.AddTail(p);
        cache.FindAndAdd(p);
    }
}

void TableSeeds(std::vector<FuzzBytes>& out)
{
    CFOPPropertyCache cache;
    CFOPropertyItemSet keep;
    out.push_back(ArchiveBytes([&](CArchive& ar) { cache.Serialize(ar); }));
    FillCache(cache, keep);
    out.push_back(ArchiveBytes([&](CArchive& ar) { cache.Serialize(ar); }));
    cache.ClearAll();
    for (int i = 0; i < keep.GetCount(); ++i)
        keep.GetAt(i)->Release();
}

FuzzOutcome TableRun(const FuzzBytes& input)
{
    CFOPPropertyCache cache;
    struct Clean
    {
        CFOPPropertyCache& c;
        ~Clean() { c.ClearAndClean(); }
    } clean{cache};
    return LoadArchive(input, [&](CArchive& ar) { cache.Serialize(ar); });
}

void PoolSeeds(std::vector<FuzzBytes>& out)
{
    CFOPPropertyExtCache pool;
    out.push_back(ArchiveBytes([&](CArchive& ar) { pool.Serialize(ar); }));
    for (size_t k = 0; k < kPropKinds; k += 3) {
        PropHolder p(kProps[k]());
        pool.FindOrAdd(p.get());
    }
    out.push_back(ArchiveBytes([&](CArchive& ar) { pool.Serialize(ar); }));
}

FuzzOutcome PoolRun(const FuzzBytes& input)
{
    CFOPPropertyExtCache pool;
    return LoadArchive(input, [&](CArchive& ar) { pool.Serialize(ar); });
}

void ShapeCacheSeeds(std::vector<FuzzBytes>& out)
{
    CFOPCompCache cache;
    out.push_back(ArchiveBytes([&](CArchive& ar) { cache.Serialize(ar); }));
    CFODrawShape* shape = new CFODrawShape;
    shape->AddRef();
    cache.FindAndAdd(shape);
    out.push_back(ArchiveBytes([&](CArchive& ar) { cache.Serialize(ar); }));
    cache.ClearAndClean();
    shape->Release();
}

FuzzOutcome ShapeCacheRun(const FuzzBytes& input)
{
    CFOPCompCache cache;
    struct Clean
    {
        CFOPCompCache& c;
        ~Clean() { c.ClearAndClean(); }
    } clean{cache};
    return LoadArchive(input, [&](CArchive& ar) { cache.Serialize(ar); });
}

// ---- shape records: the drawing shape's own record, as documents and
// clipboard data carry it

void ShapeSeeds(std::vector<FuzzBytes>& out)
{
    CFODrawShape plain;
    out.push_back(StoredBytes(plain));
    CFODrawShape named;
    named.Create(FOPRect(10, 20, 110, 70), "caption");
    out.push_back(StoredBytes(named));
}

FuzzOutcome ShapeRun(const FuzzBytes& input)
{
    CFODrawShape* shape = new CFODrawShape;
    shape->AddRef();
    struct Drop
    {
        CFODrawShape* p;
        ~Drop() { p->Release(); }
    } drop{shape};
    return LoadArchive(input, [&](CArchive& ar) { shape->Serialize(ar); });
}

// ---- the shape clipboard format: a class record, then the shape's record,
// as another process may put it on the clipboard or in a drag

void ClipboardSeeds(std::vector<FuzzBytes>& out)
{
    CFODrawShape plain;
    CFODrawShape named;
    named.Create(FOPRect(10, 20, 110, 70), "caption");
    for (CFODrawShape* s : {&plain, &named})
        out.push_back(ArchiveBytes([&](CArchive& ar) {
            ar.WriteClass(s->GetRuntimeClass());
            s->Serialize(ar);
        }));
}

FuzzOutcome ClipboardRun(const FuzzBytes& input)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, input.empty() ? 1 : input.size());
    if (!h)
        return FuzzRefused;
    if (!input.empty())
        std::memcpy(::GlobalLock(h), input.data(), input.size());
    ::GlobalUnlock(h);
    COleDataSource source;
    source.CacheGlobalData(CFODrawShape::GetClipboardFormat(), h);
    COleDataObject data;
    data.Attach(static_cast<LPDATAOBJECT>(source.GetInterface(&IID_IDataObject)), FALSE);
    std::unique_ptr<CFODrawShape> shape(CFODrawShape::CreateFromOleData(&data));
    return Took(shape != nullptr);
}

// ---- single-object files

void DocumentSeeds(std::vector<FuzzBytes>& out)
{
    for (size_t k = 0; k < 3; ++k) {
        PropHolder p(kProps[k]());
        std::string path = FuzzInputFile(FuzzBytes(), ".fpd");
        if (p->SaveDocument(path.c_str()))
            out.push_back(FuzzReadFile(path));
    }
}

FuzzOutcome DocumentRun(const FuzzBytes& input)
{
    PropHolder p(new CFOFillProperties);
    return Took(p->OpenDocument(FuzzInputFile(input, ".fpd").c_str()));
}

// ---- outlines from text: polygon text files and point lists

FuzzBytes TextBytes(const char* text)
{
    return FuzzBytes(text, text + strlen(text));
}

void PolygonTextSeeds(std::vector<FuzzBytes>& out)
{
    const char* texts[] = {"3 0 0 100 0 100 100", "4\r\n-5 -7\r\n\t10 20\n4294967295 1\n30 40\n", "0", "2 1 2"};
    for (const char* t : texts)
        out.push_back(TextBytes(t));
}

FuzzOutcome PolygonTextRun(const FuzzBytes& input)
{
    CFODrawShape shape;
    return Took(shape.LoadPolygon(FuzzInputFile(input, ".txt").c_str(), "POLYGON"));
}

void PointListSeeds(std::vector<FuzzBytes>& out)
{
    const char* texts[] = {"2\n10,20\ntext\n30,40\n", "3\r\n 1, 2\r\n-3 ,-4\r\n", "-1\n7,8\n", ""};
    for (const char* t : texts)
        out.push_back(TextBytes(t));
}

FuzzOutcome PointListRun(const FuzzBytes& input)
{
    CFODrawShape shape;
    const POINT old[] = {{1, 1}, {2, 2}};
    shape.SetPoints(const_cast<POINT*>(old), 2);
    return Took(shape.ReadPoints(FuzzInputFile(input, ".txt").c_str()));
}

const FuzzReader kReaders[] = {
    {"value_new", ValueSeeds<&FO_VALUE::SerializeNew>, ValueRun<&FO_VALUE::SerializeNew>, nullptr},
    {"value_old", ValueSeeds<&FO_VALUE::SerializeData>, ValueRun<&FO_VALUE::SerializeData>, nullptr},
    {"shape_clipboard", ClipboardSeeds, ClipboardRun, nullptr},
    {"property_objects", PropertySeeds, PropertyRun, nullptr},
    {"property_table", TableSeeds, TableRun, nullptr},
    {"property_pool", PoolSeeds, PoolRun, nullptr},
    {"shape_cache", ShapeCacheSeeds, ShapeCacheRun, nullptr},
    {"property_document", DocumentSeeds, DocumentRun, nullptr},
    {"shape_record", ShapeSeeds, ShapeRun, nullptr},
    {"polygon_text", PolygonTextSeeds, PolygonTextRun, " |\t|\r\n|-|+|0|65520|65521|4294967295|99999999999"},
    {"point_list", PointListSeeds, PointListRun, "\n|\r\n|,| |-|0|65520|65521|99999999999"},
};

} // namespace

FuzzReaderTable ShapeFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
