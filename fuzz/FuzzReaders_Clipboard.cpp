// Readers of the canvas's caller-format clipboard records: shapes with
// data models, and one shape with one model.

#include "fuzz/FuzzSupport.h"

#include "canvas/CFOPCanvasCore.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/FOArchiveCount.h"
#include "shapes/table/FOTableKinds.h"

#include <algorithm>
#include <memory>

namespace {

CFORectShape* NewBox(int i)
{
    CFORectShape* p = new CFORectShape;
    p->Create(FOPRect(10 * i, 10, 10 * i + 40, 50), "Box");
    // A fixed id: a drawn one would make the seeds differ from run to run.
    p->SetShapeID(1000 + i);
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

// The cell records of the two table kinds: a count and the cells as
// objects, or the marked range, a count and the cells in place.
template <class Cell> Cell* SeedCell(int i)
{
    Cell* p = new Cell;
    p->SetObjectCaption(i ? "cell" : "");
    p->SetCellRect(CRect(0, 0, 50 * (i + 1), 30));
    p->SetFaceName("Arial");
    p->SetPointSize(9 + i);
    return p;
}

void TableCellSeeds(std::vector<FuzzBytes>& out)
{
    for (int n : {0, 1, 3}) {
        out.push_back(ArchiveBytes([&](CArchive& ar) {
            ar << n;
            for (int i = 0; i < n; i++) {
                CFOPTableCell* p = SeedCell<CFOPTableCell>(i);
                ar << static_cast<const CObject*>(p);
                delete p;
            }
        }));
    }
}

FuzzOutcome TableCellRun(const FuzzBytes& input)
{
    std::vector<CFOPTableCell*> cells;
    struct Cleanup
    {
        std::vector<CFOPTableCell*>& v;
        ~Cleanup()
        {
            for (CFOPTableCell* p : v)
                delete p;
        }
    } cleanup{cells};
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) {
        const DWORD n = FOReadRecordCount(ar, 2);
        for (DWORD i = 0; i < n; i++) {
            CFOPTableCell* p = static_cast<CFOPTableCell*>(ar.ReadObject(RUNTIME_CLASS(CFOPTableCell)));
            if (!p || std::find(cells.begin(), cells.end(), p) != cells.end())
                FOThrowRepeatedObject(ar);
            cells.push_back(p);
        }
    });
    for (CFOPTableCell* p : cells)
        p->GetCellRect();
    return outcome;
}

void NewTableCellSeeds(std::vector<FuzzBytes>& out)
{
    for (int n : {0, 2}) {
        out.push_back(ArchiveBytes([&](CArchive& ar) {
            ar << 1 << 1 << 2 << 2 << n;
            for (int i = 0; i < n; i++) {
                CFOPNewTableCell* p = SeedCell<CFOPNewTableCell>(i);
                p->SetSlantLine(i == 1);
                p->Serialize(ar);
                delete p;
            }
        }));
    }
}

FuzzOutcome NewTableCellRun(const FuzzBytes& input)
{
    return LoadArchive(input, [&](CArchive& ar) {
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        ar >> r1 >> c1 >> r2 >> c2;
        // Each cell takes at least its 69 bytes of numbers.
        const DWORD n = FOReadRecordCount(ar, 69);
        for (DWORD i = 0; i < n; i++) {
            CFOPNewTableCell cell;
            cell.Serialize(ar);
            cell.GetCellRect();
        }
    });
}

const FuzzReader kReaders[] = {
    {"clipboard_table_cells", TableCellSeeds, TableCellRun, nullptr},
    {"clipboard_new_table_cells", NewTableCellSeeds, NewTableCellRun, nullptr},
    {"clipboard_shapes_models", ComplexSeeds, ComplexRun, nullptr},
    {"clipboard_shape_model", SpecSeeds, SpecRun, nullptr},
};

} // namespace

FuzzReaderTable ClipboardFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
