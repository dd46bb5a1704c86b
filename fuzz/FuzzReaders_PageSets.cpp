// Readers of the page sets: the multi-page document and the tabbed
// document, each as an archive (the manager's Serialize) and as a file
// (OpenDocument). A file that fails to read must leave the pages the
// manager already held as they were.

#include "fuzz/FuzzSupport.h"

#include "model/CFOMultiPageModel.h"
#include "model/CFOMultiPageModelManager.h"
#include "model/CFOTabModelManager.h"
#include "model/CFOTabPageModel.h"
#include "shapes/basic/CFORectShape.h"

#include <memory>
#include <stdexcept>

namespace {

void AddBoxes(CFODataModel& model, int nShapes)
{
    for (int i = 0; i < nShapes; i++) {
        CFORectShape* p = new CFORectShape;
        p->Create(FOPRect(20 * i, 10, 20 * i + 15, 40), "Box");
        model.AddShape(p);
    }
}

std::unique_ptr<CFOMultiPageModelManager> SeedPages(int nPages)
{
    std::unique_ptr<CFOMultiPageModelManager> m(new CFOMultiPageModelManager);
    for (int i = 0; i < nPages; i++) {
        CFOMultiPageModel* pPage = m->AddNewModel(CString());
        AddBoxes(*pPage, i + 1);
        pPage->m_strExtra = "extra";
        pPage->m_nExtra = i;
        pPage->SetHeaderCenterText("&p of &P");
    }
    return m;
}

std::unique_ptr<CFOTabModelManager> SeedTabs(int nTabs)
{
    std::unique_ptr<CFOTabModelManager> m(new CFOTabModelManager);
    for (int i = 0; i < nTabs; i++)
        if (CFOTabPageModel* pPage = m->InsertTab(CString()))
            AddBoxes(*pPage, nTabs - i);
    m->SetCurrentTab(nTabs > 1 ? 1 : nTabs - 1);
    m->SetSecondTab(nTabs > 2 ? 2 : 0);
    return m;
}

void MultiPageSeeds(std::vector<FuzzBytes>& out)
{
    for (int n : {3, 1, 0})
        out.push_back(StoredBytes(*SeedPages(n)));
}

void TabSeeds(std::vector<FuzzBytes>& out)
{
    for (int n : {3, 1, 0})
        out.push_back(StoredBytes(*SeedTabs(n)));
}

template <class Manager> FuzzBytes FileBytes(Manager& m)
{
    const std::string path = FuzzInputFile(FuzzBytes(), ".seed");
    if (!m.SaveDocument(path.c_str()))
        return FuzzBytes();
    return FuzzReadFile(path);
}

void MultiPageFileSeeds(std::vector<FuzzBytes>& out)
{
    for (int n : {3, 1})
        out.push_back(FileBytes(*SeedPages(n)));
}

void TabFileSeeds(std::vector<FuzzBytes>& out)
{
    for (int n : {3, 1})
        out.push_back(FileBytes(*SeedTabs(n)));
}

// What was read is used: every page walked, drawn as a list item and
// stored again, pages switched, added and removed.
void UsePages(CFOMultiPageModelManager& m)
{
    FuzzCanvas canvas;
    m.OnOpenDocument();
    m.GetShapesCount();
    m.GetMaxHeight();
    CFOMultiPageModelSet* pList = m.GetModelList();
    for (long i = 0; i < pList->GetCount(); i++) {
        CFOMultiPageModel* pPage = dynamic_cast<CFOMultiPageModel*>(pList->GetAt(i));
        if (!pPage)
            throw std::logic_error("a page of the set is not a page");
        m.GetCanvasSize(int(i));
        pPage->SetPageItemPosition(CRect(2, 2, 60, 60));
        pPage->DrawItem(canvas.DC(), int(i) + 1, 1);
        pPage->HitTest(CPoint(15, 20));
        m.ChangeModel(pPage->GetPageItemNumber());
        m.FindModelCaption(pPage->GetPageItemCaption());
    }
    ArchiveBytes([&](CArchive& ar) { m.Serialize(ar); });
    m.GotoNextModel();
    m.InsertAfter(m.GetCurrentModel(), CString());
    CFOMultiPageModel* pCurrent = m.GetCurrentModel();
    if (m.RemoveModel(pCurrent))
        pCurrent->Remove();
}

void UseTabs(CFOTabModelManager& m)
{
    m.GetShapesCount();
    for (int i = 0; i < m.GetTabCount(); i++) {
        CFOTabPageModel* pPage = m.GetTabPtr(i);
        if (!pPage || pPage->GetManager() != &m)
            throw std::logic_error("a tab of the set is not held by the set");
        pPage->HitTest(CPoint(15, 20));
        m.FindModelWith(pPage->GetCaption());
    }
    m.GetTabPtr(m.GetCurrentTab());
    m.GetTabPtr(m.GetSecondTab());
    ArchiveBytes([&](CArchive& ar) { m.Serialize(ar); });
    m.InsertTab(CString());
    m.DeleteTab(m.GetCurrentTab());
    m.DeleteTab(m.GetSecondTab());
    m.InsertTab(CString());
}

FuzzOutcome MultiPageRun(const FuzzBytes& input)
{
    CFOMultiPageModelManager m;
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) { m.Serialize(ar); });
    UsePages(m);
    return outcome;
}

FuzzOutcome TabRun(const FuzzBytes& input)
{
    CFOTabModelManager m;
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) { m.Serialize(ar); });
    UseTabs(m);
    return outcome;
}

FuzzOutcome MultiPageFileRun(const FuzzBytes& input)
{
    CFOMultiPageModelManager m;
    CFOMultiPageModel* pMine = m.AddNewModel("mine");
    const std::string path = FuzzInputFile(input, ".vxm");
    const BOOL ok = m.OpenDocument(path.c_str());
    if (!ok && (m.GetModelCount() != 1 || m.GetModelList()->GetAt(0) != pMine))
        throw std::logic_error("a failed read changed the pages");
    UsePages(m);
    return Took(ok);
}

FuzzOutcome TabFileRun(const FuzzBytes& input)
{
    CFOTabModelManager m;
    CFOTabPageModel* pMine = m.InsertTab("mine");
    const std::string path = FuzzInputFile(input, ".vxt");
    const BOOL ok = m.OpenDocument(path.c_str());
    if (!ok && (m.GetTabCount() != 1 || m.GetTabPtr(0) != pMine))
        throw std::logic_error("a failed read changed the tabs");
    UseTabs(m);
    return Took(ok);
}

const FuzzReader kReaders[] = {
    {"multipage_document", MultiPageSeeds, MultiPageRun, nullptr},
    {"multipage_file", MultiPageFileSeeds, MultiPageFileRun, nullptr},
    {"tab_document", TabSeeds, TabRun, nullptr},
    {"tab_file", TabFileSeeds, TabFileRun, nullptr},
};

} // namespace

FuzzReaderTable PageSetFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
