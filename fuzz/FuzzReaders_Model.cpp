// Readers of the data model: the form properties record in each of its
// versions.

#include "fuzz/FuzzSupport.h"

#include "framework/CDC.h"
#include "model/CFOFormProperties.h"

#include <memory>

namespace {

struct FormRelease
{
    void operator()(CFOFormProperties* p) const { p->Release(); }
};
typedef std::unique_ptr<CFOFormProperties, FormRelease> FormHolder;

// Records of versions 7, 5, 4 and 3: the stored version decides which
// fields follow, so each older layout is a seed of its own.
void FormSeeds(std::vector<FuzzBytes>& out)
{
    FormHolder fp(new CFOFormProperties);
    fp->SetPropName("seed");
    fp->SetObjectCaption("Form");
    fp->SetFaceName("Arial");
    fp->SetGridX(0.5);
    fp->SetPrintXScale(2.0f);
    const FuzzBytes current = ArchiveBytes([&](CArchive& ar) { fp->Serialize(ar); });
    out.push_back(current);
    for (unsigned char version : {5, 4, 3}) {
        FuzzBytes older = current;
        // The version follows the 32-bit id; the name exists from 7 on.
        older[4] = version;
        const size_t nName = 1 + size_t(older[8]);
        older.erase(older.begin() + 8, older.begin() + 8 + ptrdiff_t(nName));
        out.push_back(older);
    }
}

FuzzOutcome FormRun(const FuzzBytes& input)
{
    FormHolder fp(new CFOFormProperties);
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) { fp->Serialize(ar); });
    if (outcome == FuzzAccepted) {
        // What was read is used as a document would use it.
        CWindowDC dc(nullptr);
        fp->GetBrush(&dc);
        fp->GetFont(&dc);
        fp->GetGridPen(&dc);
        std::unique_ptr<CBrush> brush(fp->CreateBrush(&dc));
        // A copy stores the same bytes (values may be NaN, so no ==).
        FormHolder copy(static_cast<CFOFormProperties*>(fp->Copy()));
        if (ArchiveBytes([&](CArchive& ar) { fp->Serialize(ar); }) !=
            ArchiveBytes([&](CArchive& ar) { copy->Serialize(ar); }))
            throw "copy differs";
    }
    return outcome;
}

const FuzzReader kReaders[] = {
    {"form_properties", FormSeeds, FormRun, nullptr},
};

} // namespace

FuzzReaderTable ModelFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
