// Readers of the model's layers and links: the layer record, and a list of
// shapes whose links are re-wired by the numbers they stored, then copied
// and cleared as a document would be.

#include "fuzz/FuzzSupport.h"

#include "model/CFODataModel.h"
#include "model/CFOPLayer.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFOTypedShapeObList.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

#include <memory>

namespace {

// ---- the layer record

void LayerSeeds(std::vector<FuzzBytes>& out)
{
    CFOPLayer layer;
    out.push_back(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&layer); }));
    layer.SetObjectName("Roads and rivers");
    layer.SetID(1001);
    layer.SetVisible(FALSE);
    layer.SetPrintProtect(TRUE);
    layer.SetColor(0x00123456);
    layer.SetActive(TRUE);
    out.push_back(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&layer); }));
}

FuzzOutcome LayerRun(const FuzzBytes& input)
{
    std::unique_ptr<CObject> read;
    const FuzzOutcome outcome =
        LoadArchive(input, [&](CArchive& ar) { read.reset(ar.ReadObject(RUNTIME_CLASS(CFOPLayer))); });
    CFOPLayer* layer = dynamic_cast<CFOPLayer*>(read.get());
    if (outcome != FuzzAccepted || !layer)
        return FuzzRefused;
    // What was read goes into a model's list as a document's layer would.
    CFODataModel model;
    model.InsertLayer(layer->Copy(), 65535);
    if (model.GetActiveLayer() == nullptr || !(*model.GetLayer((unsigned short)0) == *layer))
        throw "layer copy differs";
    model.GetUniqueLayerName();
    model.GetUniqueLayerID();
    return FuzzAccepted;
}

// ---- shapes with links, re-wired after reading

CFODrawPortsShape* LinkSeedNode(const CRect& rc, std::initializer_list<CPoint> ports)
{
    FOPSimplePolygon poly;
    poly.SetPointCount(4);
    poly[0] = FOPPoint(rc.left, rc.top);
    poly[1] = FOPPoint(rc.right, rc.top);
    poly[2] = FOPPoint(rc.right, rc.bottom);
    poly[3] = FOPPoint(rc.left, rc.bottom);
    CFODrawPortsShape* p = new CFODrawPortsShape;
    p->CFODrawShape::Create(poly);
    p->UpdateComp();
    for (const CPoint& pt : ports)
        p->CreatePort(pt);
    return p;
}

CFOLinkShape* LinkSeedLink(CFOPortShape* pFrom, CFOPortShape* pTo)
{
    CFOLinkShape* pLink = new CFOLinkShape;
    const CPoint a = pFrom->GetLinkPoint(), b = pTo->GetLinkPoint();
    pLink->Create(FOPRect(a.x, a.y, b.x, b.y));
    pLink->SetFromPort(pFrom);
    pLink->SetToPort(pTo);
    pFrom->AddLinkShape(pLink);
    pTo->AddLinkShape(pLink);
    return pLink;
}

void LinkedSeeds(std::vector<FuzzBytes>& out)
{
    CFODataModel model;
    CFODrawPortsShape* a = LinkSeedNode(CRect(0, 0, 100, 100), {CPoint(100, 30), CPoint(100, 70)});
    CFODrawPortsShape* inner = LinkSeedNode(CRect(200, 0, 250, 50), {CPoint(200, 25)});
    CFOCompositeShape* comp = new CFOCompositeShape;
    comp->Create(FOPRect(200, 0, 300, 100), CString());
    comp->AddShape(inner);
    CFODrawPortsShape* b = LinkSeedNode(CRect(400, 0, 500, 100), {CPoint(400, 50)});
    CFOLinkShape* l1 = LinkSeedLink(a->GetPortAt(0), inner->GetPortAt(0));
    CFOLinkShape* l2 = LinkSeedLink(a->GetPortAt(1), b->GetPortAt(0));
    CFOLinkShape* l3 = LinkSeedLink(inner->GetPortAt(0), a->GetPortAt(1));
    l3->SetThirdPort(b->GetPortAt(0), l2);
    b->GetPortAt(0)->AddLayLinkShape(l3);
    CFOTypedShapeObList<CFODrawShape*> list;
    for (CFODrawShape* p : {static_cast<CFODrawShape*>(a), static_cast<CFODrawShape*>(comp),
                            static_cast<CFODrawShape*>(b), static_cast<CFODrawShape*>(l1),
                            static_cast<CFODrawShape*>(l2), static_cast<CFODrawShape*>(l3)})
        list.AddTail(p);
    model.AddShapes(list);
    model.ResetLinkNames(*model.GetShapes(), 0);
    out.push_back(ArchiveBytes([&](CArchive& ar) {
        CFODrawShapeSet* pShapes = model.GetShapes();
        ar << int(pShapes->GetCount());
        for (long i = 0; i < pShapes->GetCount(); ++i)
            ar.WriteObject(static_cast<CObject*>(pShapes->GetAt(i)));
    }));
}

// The shape base's guarded readers: counts held against the input and
// objects that no earlier record owns.
struct LinkShapeReader : CFODrawShape
{
    using CFODrawShape::ReadArchiveCount;
    using CFODrawShape::ReadOwnedArchiveObject;
};

FuzzOutcome LinkedRun(const FuzzBytes& input)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 2000, 2000));
    CFOTypedShapeObList<CFODrawShape*> list;
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) {
        const int n = LinkShapeReader::ReadArchiveCount(ar, 2);
        for (int i = 0; i < n; ++i)
            if (CFODrawShape* s = static_cast<CFODrawShape*>(
                    LinkShapeReader::ReadOwnedArchiveObject(ar, RUNTIME_CLASS(CFODrawShape))))
                list.AddTail(s);
    });
    if (outcome != FuzzAccepted)
        return outcome;
    model.AddShapes(list);
    model.RestoreAllConnections();
    model.ResetLinkNames(*model.GetShapes(), 1);
    model.RestoreAllConnections();
    std::unique_ptr<CFODataModel> copy(model.Copy());
    if (!copy || copy->GetShapes()->GetCount() != model.GetShapes()->GetCount())
        throw "copy differs";
    copy->ClearAll();
    copy->Undo();
    // Copied while the background is edited, the document stays whole.
    model.EnterEditingBack();
    std::unique_ptr<CFODataModel> during(model.Copy());
    model.EndEditingBack(0);
    if (!during || during->GetShapes()->GetCount() != model.GetShapes()->GetCount())
        throw "copy during back editing differs";
    return FuzzAccepted;
}

const FuzzReader kReaders[] = {
    {"layer_record", LayerSeeds, LayerRun, nullptr},
    {"linked_shapes", LinkedSeeds, LinkedRun, nullptr},
};

} // namespace

FuzzReaderTable LinkFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
