// Readers of the composite shape: its document record (also in shared-cache
// mode), the composite shape file and template readers, and the toolbox
// and drag records.

#include "fuzz/FuzzSupport.h"

#include "render/CFOBitmap.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// Two nodes with a port each, a link between them, a nested composite and
// a loose port; the caller owns the result.
CFOCompositeShape* NewSample()
{
    CFODrawPortsShape* a = new CFODrawPortsShape;
    a->CFODrawShape::Create(Frame(CRect(0, 0, 40, 40)));
    a->CreateDefaultPort(0.5, 0.0);
    CFODrawPortsShape* b = new CFODrawPortsShape;
    b->CFODrawShape::Create(Frame(CRect(100, 0, 140, 40)));
    b->CreateDefaultPort(0.5, 1.0);
    CFOLinkShape* l = new CFOLinkShape;
    l->Create(FOPRect(20, 0, 120, 40));
    l->AddRef();
    a->GetPortAt(0)->AddSourceLink(l);
    b->GetPortAt(0)->AddDestinationLink(l);
    CFOCompositeShape* inner = new CFOCompositeShape;
    inner->Create(FOPRect(0, 60, 30, 90), "inner");
    CFODrawShape* box = new CFODrawShape;
    box->CFODrawShape::Create(Frame(CRect(0, 60, 30, 90)));
    inner->AddShape(box);
    CFOPortShape* loose = new CFOPortShape;
    loose->Create(CPoint(70, 70), nullptr);
    CFOCompositeShape* c = new CFOCompositeShape;
    c->AddRef();
    c->Create(FOPRect(0, 0, 140, 90), "top");
    c->AddShape(a);
    c->AddShape(l);
    c->AddShape(b);
    c->AddShape(inner);
    c->AddShape(loose);
    l->Release();
    c->SetKeyId1("key");
    return c;
}

// The shared tables go back to empty after each input, so that no input
// sees what an earlier one left.
void ResetTables()
{
    gfxCache.ClearAndClean();
    if (CFOPPropertyExtCache* pExt = CFOPPropertyExtCache::GetInstance())
        pExt->ClearLoad();
    gfxCompData.m_bShareMode = FALSE;
}

struct Drop
{
    CFOCompositeShape* p;
    ~Drop()
    {
        p->Release();
        ResetTables();
    }
};

CFOCompositeShape* NewEmpty()
{
    CFOCompositeShape* c = new CFOCompositeShape;
    c->AddRef();
    return c;
}

void RecordSeeds(std::vector<FuzzBytes>& out)
{
    Drop sample{NewSample()};
    sample.p->ResetChildLinkNames();
    out.push_back(ArchiveBytes([&](CArchive& ar) { ar << static_cast<CObject*>(sample.p); }));
    Drop empty{NewEmpty()};
    out.push_back(ArchiveBytes([&](CArchive& ar) { ar << static_cast<CObject*>(empty.p); }));
}

FuzzOutcome RecordRun(const FuzzBytes& input)
{
    CFOCompositeShape* back = nullptr;
    struct Free
    {
        CFOCompositeShape*& p;
        ~Free()
        {
            if (p) {
                p->AddRef();
                p->Release();
            }
            ResetTables();
        }
    } free{back};
    return LoadArchive(input, [&](CArchive& ar) { ar >> back; });
}

void ShareSeeds(std::vector<FuzzBytes>& out)
{
    Drop sample{NewSample()};
    gfxCompData.m_bShareMode = TRUE;
    out.push_back(ArchiveBytes([&](CArchive& ar) { sample.p->Serialize(ar); }));
    gfxCompData.m_bShareMode = FALSE;
}

FuzzOutcome ShareRun(const FuzzBytes& input)
{
    Drop c{NewEmpty()};
    gfxCompData.m_bShareMode = TRUE;
    return LoadArchive(input, [&](CArchive& ar) { c.p->Serialize(ar); });
}

void SidSeeds(std::vector<FuzzBytes>& out)
{
    Drop sample{NewSample()};
    sample.p->SetStateString("on$a");
    out.push_back(ArchiveBytes([&](CArchive& ar) { sample.p->SerializeSidData(ar); }));
    Drop empty{NewEmpty()};
    out.push_back(ArchiveBytes([&](CArchive& ar) { empty.p->SerializeSidData(ar); }));
}

FuzzOutcome SidFileRun(const FuzzBytes& input)
{
    Drop c{NewEmpty()};
    return Took(c.p->LoadFromFile(FuzzInputFile(input, ".sid").c_str(), FALSE));
}

void TemplateSeeds(std::vector<FuzzBytes>& out)
{
    std::vector<FuzzBytes> sids;
    SidSeeds(sids);
    const FuzzBytes preview = ArchiveBytes([](CArchive& ar) {
        CFOBitmap bmp;
        bmp.Serialize(ar);
    });
    for (const FuzzBytes& sid : sids) {
        FuzzBytes b(preview);
        b.insert(b.end(), sid.begin(), sid.end());
        out.push_back(b);
    }
}

FuzzOutcome TemplateFileRun(const FuzzBytes& input)
{
    Drop c{NewEmpty()};
    return Took(c.p->LoadFromTemplateFile(FuzzInputFile(input, ".tpl").c_str(), FALSE));
}

void SubShapeSeeds(std::vector<FuzzBytes>& out)
{
    Drop sample{NewSample()};
    const int nFlag = 3;
    out.push_back(ArchiveBytes([&](CArchive& ar) { sample.p->SerializeSubShapes(ar, nFlag); }));
}

FuzzOutcome SubShapeRun(const FuzzBytes& input)
{
    Drop c{NewEmpty()};
    const int nFlag = 0;
    return LoadArchive(input, [&](CArchive& ar) { c.p->SerializeSubShapes(ar, nFlag); });
}

void DragSeeds(std::vector<FuzzBytes>& out)
{
    Drop sample{NewSample()};
    out.push_back(ArchiveBytes([&](CArchive& ar) { sample.p->SerializeOleDragData(ar); }));
}

FuzzOutcome DragRun(const FuzzBytes& input)
{
    Drop c{NewEmpty()};
    return LoadArchive(input, [&](CArchive& ar) { c.p->SerializeOleDragData(ar); });
}

const FuzzReader kReaders[] = {
    {"composite_record", RecordSeeds, RecordRun, nullptr},
    {"composite_share", ShareSeeds, ShareRun, nullptr},
    {"composite_sid_file", SidSeeds, SidFileRun, nullptr},
    {"composite_template_file", TemplateSeeds, TemplateFileRun, nullptr},
    {"composite_subshapes", SubShapeSeeds, SubShapeRun, nullptr},
    {"composite_drag", DragSeeds, DragRun, nullptr},
};

} // namespace

FuzzReaderTable CompositeFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
