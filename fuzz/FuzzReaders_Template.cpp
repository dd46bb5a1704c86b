// Readers of template files: the preview with the name and description,
// and the preview with the shapes.

#include "fuzz/FuzzSupport.h"

#include "framework/CArchive.h"
#include "model/CFODataModel.h"
#include "model/CFOPTemplateObject.h"
#include "render/CFOBitmap.h"
#include "shapes/basic/CFORectShape.h"

#include <memory>

namespace {

void TemplateSeeds(std::vector<FuzzBytes>& out)
{
    std::unique_ptr<CFODataModel> m(new CFODataModel);
    m->Create();
    CFOPTemplateObject t;
    t.m_pModel = m.get();
    for (int i = 0; i < 3; i++) {
        CFORectShape* p = new CFORectShape;
        p->AddRef();
        p->Create(FOPRect(30 * i, 10, 30 * i + 20, 40), "Box");
        m->AddShape(p);
        t.m_listShapes.AddTail(p);
        p->Release();
    }
    out.push_back(ArchiveBytes([&](CArchive& ar) { t.SerializeTemplate(ar); }));
    CFOPTemplateObject single;
    single.m_pModel = m.get();
    single.m_listShapes.AddTail(m->GetShapeAt(0));
    out.push_back(ArchiveBytes([&](CArchive& ar) { single.SerializeTemplate(ar); }));
}

// The preview is used as the template lists use it.
void UsePreview(CFOPTemplateObject& t)
{
    if (t.m_pBitmap) {
        CFOBitmap copy;
        copy.Backup(t.m_pBitmap);
    }
}

FuzzOutcome TemplateRun(const FuzzBytes& input)
{
    CFOPTemplateObject t;
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) { t.SerializeTemplate(ar); });
    UsePreview(t);
    return outcome;
}

FuzzOutcome TemplateDataRun(const FuzzBytes& input)
{
    std::unique_ptr<CFODataModel> m(new CFODataModel);
    m->Create();
    CFOPTemplateObject t;
    t.m_pModel = m.get();
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) { t.SerializeTemplate2(ar); });
    UsePreview(t);
    m->GetTotalSnapRect(t.m_listShapes);
    return outcome;
}

const FuzzReader kReaders[] = {
    {"model_template", TemplateSeeds, TemplateRun, nullptr},
    {"model_template_data", TemplateSeeds, TemplateDataRun, nullptr},
};

} // namespace

FuzzReaderTable TemplateFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
