// Shared-mark property objects read with a shape go to the cache's load
// list, which holds them by a reference of its own.
#include <gtest/gtest.h>

#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/core/CFOPropertyItemSet.h"
#include "shapes/core/tests/ShapeTestSupport.h"

TEST(ShapeLoadList, LoadedUserPropertiesOutliveTheirShape)
{
    CFOPPropertyExtCache* pExt = CFOPPropertyExtCache::GetInstance();
    ASSERT_NE(pExt, nullptr);
    pExt->ClearLoad();
    const long nBefore = pExt->GetLoadSet()->GetCount();

    CFODrawShape* source = new CFODrawShape;
    source->AddRef();
    ASSERT_TRUE(source->AddIntUserProperty(2500, 6, "six"));
    const Bytes bytes = StoredBytes([&](CArchive& ar) { source->Serialize(ar); });
    source->Release();

    CFODrawShape* back = new CFODrawShape;
    back->AddRef();
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back->Serialize(ar); }), -1);
    int n = 0;
    back->GetPropIntValue(n, 2500);
    EXPECT_EQ(n, 6);
    ASSERT_EQ(pExt->GetLoadSet()->GetCount(), nBefore + 1);
    CFOBaseProperties* pLoaded = pExt->GetLoadSet()->GetAt(nBefore);
    EXPECT_EQ(pLoaded->GetRefCount(), 2u);
    back->Release();
    // Only the list holds it now; dropping the unused ones lets it go.
    EXPECT_EQ(pLoaded->GetRefCount(), 1u);
    pExt->ClearLoad();
    EXPECT_EQ(pExt->GetLoadSet()->GetCount(), nBefore);
}
