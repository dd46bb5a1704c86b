// Readers of the line-end objects: the record of one object, the
// class-tagged objects every owning line stores, and an object's own file.

#include "fuzz/FuzzSupport.h"

#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "geometry/CFOArea.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/CFORectEndObjects.h"

#include <memory>

namespace {

// Kinds of every family, sized and placed as an owner leaves them.
const int kSeedStyles[] = {1, 3, 9, 10, 14, 20, 25, 31, 33, 38};

std::unique_ptr<CFOBaseEndObject> Seed(int nStyle)
{
    std::unique_ptr<CFOBaseEndObject> obj(FOCreateEndObject(nStyle));
    obj->SetArrowLength(11);
    obj->SetArrowWidth(6);
    obj->SetLineColor(RGB(10, 20, 30));
    obj->SetLineWidth(2);
    obj->SetBrushType(nStyle % 4);
    obj->SetLineEndPoints(CPoint(40, 30), CPoint(3, 9));
    return obj;
}

void RecordSeeds(std::vector<FuzzBytes>& out)
{
    for (int nStyle : kSeedStyles)
        out.push_back(StoredBytes(*Seed(nStyle)));
}

void TaggedSeeds(std::vector<FuzzBytes>& out)
{
    for (int nStyle : kSeedStyles) {
        auto obj = Seed(nStyle);
        out.push_back(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(obj.get()); }));
    }
    // Start and end of one line: two kinds, a null end, a back-reference.
    auto a = Seed(5);
    auto b = Seed(22);
    out.push_back(ArchiveBytes([&](CArchive& ar) {
        ar.WriteObject(a.get());
        ar.WriteObject(b.get());
        ar.WriteObject(nullptr);
        ar.WriteObject(a.get());
    }));
}

bool Bounded(const CFOBaseEndObject& obj)
{
    for (int i = 0; i < obj.GetSpotCount(); i++) {
        const POINT& p = obj.GetPoints()[i];
        if (p.x < -10000 || p.x > 10000 || p.y < -10000 || p.y > 10000)
            return false;
    }
    return obj.GetArrowLength() >= -10000 && obj.GetArrowLength() <= 10000 && obj.GetArrowWidth() >= -10000 &&
           obj.GetArrowWidth() <= 10000;
}

// Uses what was read: the stored points drawn, tracked, bounded and
// written as SVG, then the mark placed again from its stored line points.
// Far-off coordinates are not drawn: filling them is slow in the platform
// layer, not in the reader.
void Use(CFOBaseEndObject& obj)
{
    obj.GetBoundRect();
    CString svg;
    obj.SVG_Gen(svg);
    if (Bounded(obj)) {
        FuzzCanvas canvas;
        obj.OnDrawLine(canvas.DC());
        obj.OnDrawTrack(canvas.DC());
    }
    CFOArea area;
    obj.BuildArea(&area);
    if (auto* pRect = dynamic_cast<CFOSolidRectArrowObject*>(&obj)) {
        CPoint pts[3];
        pRect->GetArrowPts(pts);
    }
    if (Bounded(obj)) {
        FuzzCanvas canvas;
        obj.OnDrawLine(canvas.DC());
    }
    std::unique_ptr<CFOBaseEndObject> copy(obj.Copy());
}

template <int nStyle> FuzzOutcome RecordRun(const FuzzBytes& input)
{
    std::unique_ptr<CFOBaseEndObject> obj(FOCreateEndObject(nStyle));
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) { obj->Serialize(ar); });
    Use(*obj);
    return outcome;
}

// The record read into the solid rectangle, then built as every band end:
// the stored pen style serves as the end angle, so any angle comes in.
FuzzOutcome BandRun(const FuzzBytes& input)
{
    CFOSolidRectArrowObject obj;
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) { obj.Serialize(ar); });
    obj.SetBandEnd(1);
    obj.SetEndAngle(obj.GetPenStyle());
    for (int nKind = 0; nKind <= 4; nKind++) {
        for (int nPointed = 0; nPointed <= 1; nPointed++) {
            obj.SetBandEndKind(nKind);
            obj.SetPointedFlag(nPointed);
            obj.BuildLineEnd();
            CPoint pts[3];
            obj.GetArrowPts(pts);
        }
    }
    Use(obj);
    return outcome;
}

// Reads objects until the input ends, as an owner's record holds them one
// after the other.
FuzzOutcome TaggedRun(const FuzzBytes& input)
{
    std::vector<std::unique_ptr<CFOBaseEndObject>> held;
    FuzzOutcome outcome = FuzzAccepted;
    FuzzBytes data(input);
    unsigned char none = 0;
    CMemFile file(data.empty() ? &none : data.data(), UINT(data.size()));
    CArchive ar(&file, CArchive::load);
    try {
        for (int i = 0; i < 16; i++) {
            if (ar.m_lpBufCur >= ar.m_lpBufMax && file.GetPosition() >= file.GetLength())
                break;
            CFOBaseEndObject* p = nullptr;
            ar >> p;
            // Back-references hand out an object already held.
            bool bKnown = false;
            for (auto& h : held)
                bKnown = bKnown || h.get() == p;
            if (p && !bKnown)
                held.emplace_back(p);
        }
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
        outcome = FuzzRefused;
    }
    for (auto& h : held)
        Use(*h);
    return outcome;
}

FuzzOutcome FileRun(const FuzzBytes& input)
{
    std::unique_ptr<CFOBaseEndObject> obj(FOCreateEndObject(20));
    const BOOL bOk = obj->OpenDocument(FuzzInputFile(input, ".end").c_str());
    Use(*obj);
    return Took(bOk);
}

const FuzzReader kReaders[] = {
    {"end_object_record", RecordSeeds, RecordRun<4>, nullptr},
    {"end_object_band", RecordSeeds, BandRun, nullptr},
    {"end_object_tagged", TaggedSeeds, TaggedRun, nullptr},
    {"end_object_file", RecordSeeds, FileRun, nullptr},
};

} // namespace

FuzzReaderTable LineEndFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
