// Readers of the data model's archives: the document archive (in its
// current and older versions), the screen file and the shape-set file.

#include "fuzz/FuzzSupport.h"

#include "framework/CArchive.h"
#include "model/CFODataModel.h"
#include "model/CFOPLayer.h"
#include "shapes/basic/CFORectShape.h"

#include <cstring>
#include <memory>

namespace {

// A document with something in every list the archive holds.
std::unique_ptr<CFODataModel> SeedModel(int nShapes)
{
    std::unique_ptr<CFODataModel> m(new CFODataModel);
    m->SetHeaderLeftText("head");
    m->SetFooterRightText("foot");
    for (int i = 0; i < nShapes; i++) {
        CFORectShape* p = new CFORectShape;
        p->Create(FOPRect(10 * i, 10, 10 * i + 40, 50), "Box");
        m->AddShape(p);
    }
    m->GetHelpLines()->AddTail(new CFOPHelpLine(FOP_VERT_LINE, CPoint(20, 0)));
    CFOPLayer* pLayer = new CFOPLayer;
    pLayer->SetObjectName("Base");
    pLayer->SetID(1000);
    m->InsertLayer(pLayer, 0xFFFF);
    return m;
}

void PutVersion(FuzzBytes& b, int v)
{
    memcpy(b.data(), &v, 4);
}

void DocumentSeeds(std::vector<FuzzBytes>& out)
{
    std::unique_ptr<CFODataModel> m = SeedModel(3);
    const FuzzBytes current = ArchiveBytes([&](CArchive& ar) { m->Serialize(ar); });
    out.push_back(current);
    // Older versions read fewer fields of the same head: each gate is a
    // seed of its own (the tail then reads as something else).
    for (int v : {18, 12, 10, 9, 8}) {
        FuzzBytes older = current;
        PutVersion(older, v);
        out.push_back(older);
    }
    std::unique_ptr<CFODataModel> empty(new CFODataModel);
    out.push_back(ArchiveBytes([&](CArchive& ar) { empty->Serialize(ar); }));
}

// What was read is used: stored again and hit-tested.
void UseModel(CFODataModel& m)
{
    ArchiveBytes([&](CArchive& ar) { m.Serialize(ar); });
    m.HitTest(CPoint(15, 20));
    m.GetAllObjBoundRect();
}

FuzzOutcome DocumentRun(const FuzzBytes& input)
{
    std::unique_ptr<CFODataModel> m(new CFODataModel);
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) { m->Serialize(ar); });
    UseModel(*m);
    return outcome;
}

void ScreenSeeds(std::vector<FuzzBytes>& out)
{
    std::unique_ptr<CFODataModel> m = SeedModel(3);
    int nExtra = 1;
    const FuzzBytes current =
        ArchiveBytes([&](CArchive& ar) { m->SerializeVxgShapes(ar, m->GetShapes(), nExtra); });
    out.push_back(current);
    for (int v : {17, 12, 2, 1}) {
        FuzzBytes older = current;
        PutVersion(older, v);
        out.push_back(older);
    }
}

FuzzOutcome ScreenRun(const FuzzBytes& input)
{
    std::unique_ptr<CFODataModel> m(new CFODataModel);
    int nExtra = 0;
    const FuzzOutcome outcome =
        LoadArchive(input, [&](CArchive& ar) { m->SerializeVxgShapes(ar, m->GetShapes(), nExtra); });
    UseModel(*m);
    return outcome;
}

void ShapeSetSeeds(std::vector<FuzzBytes>& out)
{
    std::unique_ptr<CFODataModel> m = SeedModel(4);
    out.push_back(ArchiveBytes([&](CArchive& ar) { m->SerializeSidShapes(ar, m->GetShapes()); }));
}

FuzzOutcome ShapeSetRun(const FuzzBytes& input)
{
    std::unique_ptr<CFODataModel> m(new CFODataModel);
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) { m->SerializeSid(ar); });
    UseModel(*m);
    return outcome;
}

const FuzzReader kReaders[] = {
    {"model_document", DocumentSeeds, DocumentRun, nullptr},
    {"model_screen_file", ScreenSeeds, ScreenRun, nullptr},
    {"model_shape_set", ShapeSetSeeds, ShapeSetRun, nullptr},
};

} // namespace

FuzzReaderTable ModelArchiveFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
