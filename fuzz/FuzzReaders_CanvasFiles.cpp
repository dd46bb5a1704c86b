// Readers of the canvas's shape files through real files: composite-shape
// files and screen files. A file that fails to read must leave the caller's
// set, the model's header strings and the ruler flag as they were.

#include "fuzz/FuzzSupport.h"

#include "canvas/CFOPCanvasCore.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/CFODrawShapeSet.h"

#include <memory>
#include <stdexcept>

namespace {

struct Scene
{
    std::unique_ptr<CFODataModel> model{new CFODataModel};
    CFOPCanvasCore canvas;
    Scene()
    {
        model->Create();
        canvas.SetCurrentModel(model.get());
    }
    ~Scene() { canvas.SetCurrentModel(nullptr); }
};

// A few boxes in the model, saved by the canvas's own writer.
template <class Save> FuzzBytes SavedFile(int nShapes, Save save)
{
    Scene s;
    s.model->SetCompFileString(2, "Plant");
    s.model->SetCompFileString(3, "Boxes");
    for (int i = 0; i < nShapes; i++) {
        CFORectShape* p = new CFORectShape;
        p->Create(FOPRect(30 * i, 10, 30 * i + 20, 40), "Box");
        s.model->AddShape(p);
    }
    const std::string path = FuzzInputFile(FuzzBytes(), ".seed");
    if (!save(s, path))
        return FuzzBytes();
    return FuzzReadFile(path);
}

void ShapeFileSeeds(std::vector<FuzzBytes>& out)
{
    for (int n : {3, 1, 0})
        out.push_back(SavedFile(n, [](Scene& s, const std::string& path) {
            return s.canvas.DoSaveSelectShapes(path.c_str(), *s.model->GetShapes());
        }));
}

void ScreenFileSeeds(std::vector<FuzzBytes>& out)
{
    for (int n : {3, 0})
        out.push_back(SavedFile(n, [](Scene& s, const std::string& path) {
            return s.canvas.DoSaveVxgData(path.c_str(), *s.model->GetShapes());
        }));
}

// A set with a shape of the caller's own, which a read may only add to.
void MineInto(CFODrawShapeSet& set)
{
    CFORectShape* p = new CFORectShape;
    p->Create(FOPRect(0, 0, 5, 5), "mine");
    set.AddTail(p);
}

void UseShapes(Scene& s, CFODrawShapeSet& set)
{
    s.model->GetTotalSnapRect(set);
    CFODrawShapeSet again(set);
    (void)again;
}

FuzzOutcome ShapeFileRun(const FuzzBytes& input)
{
    Scene s;
    s.model->SetCompFileString(2, "before");
    CFODrawShapeSet set;
    MineInto(set);
    const std::string path = FuzzInputFile(input, ".sid");
    const int ok = s.canvas.DoLoadShapes(path.c_str(), set);
    if (!ok && (set.GetCount() != 1 || s.model->GetCompFileString(2) != "before"))
        throw std::logic_error("a failed read changed the set or the header strings");
    UseShapes(s, set);
    return Took(ok);
}

FuzzOutcome ScreenFileRun(const FuzzBytes& input)
{
    Scene s;
    CFODrawShapeSet set;
    MineInto(set);
    int nRuler = 12345;
    const std::string path = FuzzInputFile(input, ".vxg");
    const int ok = s.canvas.DoLoadVxgData(path.c_str(), set, nRuler);
    if (!ok && (set.GetCount() != 1 || nRuler != 12345))
        throw std::logic_error("a failed read changed the set or the ruler flag");
    UseShapes(s, set);
    return Took(ok);
}

const FuzzReader kReaders[] = {
    {"canvas_shape_file", ShapeFileSeeds, ShapeFileRun, nullptr},
    {"canvas_screen_file", ScreenFileSeeds, ScreenFileRun, nullptr},
};

} // namespace

FuzzReaderTable CanvasFileFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
