// Readers of the control's data models: the memory block of LoadFromMemory
// (a length word and the model's archive), the document file with the
// container's bytes after the model (LoadWithData), and the script model's
// archive with its six strings. A refused input leaves the model as it was.

#include "fuzz/FuzzSupport.h"

#include "control/CFOScriptDataModel.h"
#include "control/CMapvexDataModel.h"
#include "shapes/basic/CFORectShape.h"

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

template <class Model> std::unique_ptr<Model> SeedModel(int nShapes)
{
    std::unique_ptr<Model> m(new Model);
    m->SetHeaderLeftText("head");
    for (int i = 0; i < nShapes; i++) {
        CFORectShape* p = new CFORectShape;
        p->Create(FOPRect(20 * i, 10, 20 * i + 15, 40), "Box");
        m->AddShape(p);
    }
    return m;
}

// What was read is used: stored again and hit-tested.
void UseModel(CFODataModel& m)
{
    ArchiveBytes([&](CArchive& ar) { m.Serialize(ar); });
    m.HitTest(CPoint(15, 20));
    m.GetAllObjBoundRect();
}

void MemoryBlockSeeds(std::vector<FuzzBytes>& out)
{
    for (int n : {3, 0}) {
        std::unique_ptr<CMapvexDataModel> m = SeedModel<CMapvexDataModel>(n);
        long nLength = 0;
        HGLOBAL h = m->SaveToMemory(&nLength);
        if (!h)
            continue;
        const BYTE* p = static_cast<const BYTE*>(::GlobalLock(h));
        out.push_back(FuzzBytes(p, p + ::GlobalSize(h)));
        ::GlobalUnlock(h);
        ::GlobalFree(h);
    }
}

FuzzOutcome MemoryBlockRun(const FuzzBytes& input)
{
    std::unique_ptr<CMapvexDataModel> m = SeedModel<CMapvexDataModel>(1);
    HGLOBAL h = ::GlobalAlloc(GMEM_FIXED, input.size());
    if (!h)
        throw std::runtime_error("no block");
    if (!input.empty())
        memcpy(h, input.data(), input.size());
    long nLength = -1;
    const BOOL ok = m->LoadFromMemory(h, &nLength);
    if (ok) {
        DWORD nWord = 0;
        memcpy(&nWord, input.data(), 4);
        if (nLength != long(nWord) || size_t(nWord) + 4 > input.size())
            throw std::runtime_error("length reported wrong");
        UseModel(*m);
    } else if (nLength != -1 || m->GetShapes()->GetCount() != 1) {
        throw std::runtime_error("a refused block changed the model");
    }
    return Took(ok);
}

void FileWithDataSeeds(std::vector<FuzzBytes>& out)
{
    const BYTE data[] = {9, 8, 7, 6, 5, 4};
    for (long n : {long(sizeof data), 0L}) {
        std::unique_ptr<CMapvexDataModel> m = SeedModel<CMapvexDataModel>(2);
        const std::string path = FuzzInputFile(FuzzBytes(), ".seed");
        if (m->SaveWithData(path.c_str(), data, n))
            out.push_back(FuzzReadFile(path));
    }
}

FuzzOutcome FileWithDataRun(const FuzzBytes& input)
{
    const std::string path = FuzzInputFile(input, ".vxg");
    std::unique_ptr<CMapvexDataModel> m(new CMapvexDataModel);
    HGLOBAL hOld = ::GlobalAlloc(GMEM_MOVEABLE, 8);
    HGLOBAL hData = nullptr;
    const long nCount = m->LoadWithData(path.c_str(), hOld, &hData);
    if (hData) {
        const bool sized = nCount > 0 && ::GlobalSize(hData) == SIZE_T(nCount);
        ::GlobalFree(hData);
        if (!sized)
            throw std::runtime_error("attached bytes of the wrong size");
    }
    UseModel(*m);
    return Took(hData != nullptr);
}

void ScriptSeeds(std::vector<FuzzBytes>& out)
{
    std::unique_ptr<CFOScriptDataModel> m = SeedModel<CFOScriptDataModel>(2);
    out.push_back(StoredBytes(*m));
}

FuzzOutcome ScriptRun(const FuzzBytes& input)
{
    std::unique_ptr<CFOScriptDataModel> m(new CFOScriptDataModel);
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) { m->Serialize(ar); });
    UseModel(*m);
    return outcome;
}

const FuzzReader kReaders[] = {
    {"control_memory_block", MemoryBlockSeeds, MemoryBlockRun, nullptr},
    {"control_file_with_data", FileWithDataSeeds, FileWithDataRun, nullptr},
    {"script_model_document", ScriptSeeds, ScriptRun, nullptr},
};

} // namespace

FuzzReaderTable ControlFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
