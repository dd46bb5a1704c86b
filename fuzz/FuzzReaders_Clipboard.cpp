// Readers of the canvas's caller-format clipboard records: shapes with
// data models, and one shape with one model.

#include "fuzz/FuzzSupport.h"

#include "canvas/CFOPCanvasCore.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/CFODrawShapeSet.h"

#include <memory>

namespace {

CFORectShape* NewBox(int i)
{
    CFORectShape* p = new CFORectShape;
    p->Create(FOPRect(10 * i, 10, 10 * i + 40, 50), "Box");
    return p;
}

void DeleteModels(CFOPCanvasCore::CFODataModelList& models)
{
    while (!models.IsEmpty())
        delete models.RemoveHead();
}

// What was read is used: stored again and hit-tested.
void UseShapes(CFOCanvasShapeList& shapes)
{
    for (POSITION pos = shapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = shapes.GetNext(pos);
        p->GetSnapRect();
        p->GetBoundRect();
    }
}

void ComplexSeeds(std::vector<FuzzBytes>& out)
{
    for (int nShapes : {0, 1, 3}) {
        for (int nModels : {0, 1, 2}) {
            CFODrawShapeSet set;
            for (int i = 0; i < nShapes; i++) {
                CFORectShape* p = NewBox(i);
                p->AddRef();
                set.AddTail(p);
                p->Release();
            }
            CFOPCanvasCore::CFODataModelList models;
            for (int m = 0; m < nModels; m++) {
                CFODataModel* pModel = new CFODataModel;
                pModel->AddShape(NewBox(m));
                models.AddTail(pModel);
            }
            out.push_back(ArchiveBytes([&](CArchive& ar) { CFOPCanvasCore::StoreComplexRecord(ar, set, &models); }));
            DeleteModels(models);
        }
    }
}

FuzzOutcome ComplexRun(const FuzzBytes& input)
{
    CFOCanvasShapeList shapes;
    CFOPCanvasCore::CFODataModelList models;
    struct Cleanup
    {
        CFOPCanvasCore::CFODataModelList& m;
        ~Cleanup() { DeleteModels(m); }
    } cleanup{models};
    const FuzzOutcome outcome =
        LoadArchive(input, [&](CArchive& ar) { CFOPCanvasCore::LoadComplexRecord(ar, shapes, models); });
    UseShapes(shapes);
    for (POSITION pos = models.GetHeadPosition(); pos;)
        models.GetNext(pos)->GetAllObjBoundRect();
    return outcome;
}

void SpecSeeds(std::vector<FuzzBytes>& out)
{
    for (BOOL bModel : {FALSE, TRUE}) {
        CFORectShape* p = NewBox(1);
        p->AddRef();
        std::unique_ptr<CFODataModel> m(new CFODataModel);
        m->AddShape(NewBox(2));
        out.push_back(ArchiveBytes(
            [&](CArchive& ar) { CFOPCanvasCore::StoreSpecRecord(ar, p, bModel ? m.get() : nullptr); }));
        p->Release();
    }
}

FuzzOutcome SpecRun(const FuzzBytes& input)
{
    CFOCanvasShapeList shapes;
    std::unique_ptr<CFODataModel> m(new CFODataModel);
    const FuzzOutcome outcome =
        LoadArchive(input, [&](CArchive& ar) { CFOPCanvasCore::LoadSpecRecord(ar, shapes, m.get()); });
    UseShapes(shapes);
    m->GetAllObjBoundRect();
    return outcome;
}

const FuzzReader kReaders[] = {
    {"clipboard_shapes_models", ComplexSeeds, ComplexRun, nullptr},
    {"clipboard_shape_model", SpecSeeds, SpecRun, nullptr},
};

} // namespace

FuzzReaderTable ClipboardFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
