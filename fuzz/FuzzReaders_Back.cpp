// Readers of the page background: its record inside the screen file, read
// into a background of a model, and its own file.

#include "fuzz/FuzzSupport.h"

#include "model/CFODataModel.h"
#include "shapes/back/CFOBackShape.h"
#include "geometry/FOPSimplePolygon.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// Two nodes with a port each, a link between them and a plain shape.
void FillSample(CFOBackShape& back)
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
    l->SetFromPort(a->GetPortAt(0));
    l->SetToPort(b->GetPortAt(0));
    CFODrawShape* box = new CFODrawShape;
    box->CFODrawShape::Create(Frame(CRect(0, 60, 30, 90)));
    back.AddShape(a);
    back.AddShape(b);
    back.AddShape(l);
    back.AddShape(box);
    l->Release();
}

void RecordSeeds(std::vector<FuzzBytes>& out)
{
    CFODataModel model;
    CFOBackShape* back = model.GetBackDrawComp();
    out.push_back(StoredBytes(*back));
    FillSample(*back);
    out.push_back(StoredBytes(*back));
}

FuzzOutcome RecordRun(const FuzzBytes& input)
{
    CFODataModel model;
    CFOBackShape* back = model.GetBackDrawComp();
    return LoadArchive(input, [&](CArchive& ar) { back->Serialize(ar); });
}

FuzzOutcome FileRun(const FuzzBytes& input)
{
    CFOBackShape back;
    return Took(back.OpenDocument(FuzzInputFile(input, ".fob").c_str()));
}

const FuzzReader kReaders[] = {
    {"back_record", RecordSeeds, RecordRun, nullptr},
    {"back_file", RecordSeeds, FileRun, nullptr},
};

} // namespace

FuzzReaderTable BackFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
