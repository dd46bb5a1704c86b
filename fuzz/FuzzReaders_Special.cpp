// Readers of the special shapes: the caption's record (with an arrow, and
// the older form with integer anchors) and the caption alone in its file.

#include "fuzz/FuzzSupport.h"

#include "geometry/FOPSimpleCompositePolygon.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/special/CFOCaptionShape.h"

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

struct HeldCaption
{
    CFOCaptionShape* p;
    HeldCaption() : p(new CFOCaptionShape) { p->AddRef(); }
    ~HeldCaption() { p->Release(); }
    HeldCaption(const HeldCaption&) = delete;
    HeldCaption& operator=(const HeldCaption&) = delete;
};

// The record with its leading version replaced.
FuzzBytes WithVersion(FuzzBytes b, int v)
{
    for (int i = 0; i < 4 && i < int(b.size()); i++)
        b[size_t(i)] = (unsigned char)(v >> (8 * i));
    return b;
}

void CaptionSeeds(std::vector<FuzzBytes>& out)
{
    HeldCaption plain;
    plain.p->Create(CPoint(100, 80), CPoint(5, 5), 40, 20);
    out.push_back(StoredBytes(*plain.p));
    HeldCaption arrow;
    arrow.p->Create(CPoint(60, 60), CPoint(200, 10), 30, 15);
    CFOBaseEndObject* pMark = new CFOBaseEndObject;
    pMark->SetLineEndPoints(CPoint(200, 10), CPoint(90, 60));
    pMark->AllocMemory(3);
    arrow.p->SetLineEndObject(pMark);
    const FuzzBytes bytes = StoredBytes(*arrow.p);
    out.push_back(bytes);
    out.push_back(WithVersion(bytes, 47));
}

// Uses what was read: the area, the path, the handles' drags and the SVG
// text. Not drawn: stored coordinates may lie anywhere.
FuzzOutcome CaptionRun(const FuzzBytes& input)
{
    DropLoaded drop;
    HeldCaption shape;
    LoadArchive(input, [&](CArchive& ar) { shape.p->Serialize(ar); });
    shape.p->UpdateComp();
    FOPSimpleCompositePolygon poly;
    shape.p->GetPathSimplePolygon(poly);
    shape.p->TrackUpdatePoints();
    shape.p->TrackOffsetAnchorPoint(CPoint(3, -2));
    shape.p->OffsetExtAnchorPoint(CPoint(-4, 6));
    shape.p->OffsetPoint(1, CPoint(2, 2));
    CString svg;
    shape.p->SVG_GenFill(svg, "", "");
    return FuzzAccepted;
}

void CaptionFileSeeds(std::vector<FuzzBytes>& out)
{
    HeldCaption shape;
    shape.p->Create(CPoint(100, 80), CPoint(5, 5), 40, 20);
    std::string path = FuzzInputFile(FuzzBytes(), ".fos");
    if (shape.p->SaveDocument(path.c_str()))
        out.push_back(FuzzReadFile(path));
}

FuzzOutcome CaptionFileRun(const FuzzBytes& input)
{
    DropLoaded drop;
    HeldCaption shape;
    return Took(shape.p->OpenDocument(FuzzInputFile(input, ".fos").c_str()));
}

const FuzzReader kReaders[] = {
    {"caption_record", CaptionSeeds, CaptionRun, nullptr},
    {"caption_document", CaptionFileSeeds, CaptionFileRun, nullptr},
};

} // namespace

FuzzReaderTable SpecialFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
