// Handles of live objects: stable while alive, refused once dead or of the
// wrong kind, and never the object's address.
#include <gtest/gtest.h>

#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

namespace {

TEST(FOPHandleTableTest, HandleStaysWhileAliveAndIsRefusedAfter)
{
    EXPECT_EQ(FOPHandleTable::HandleOf(nullptr), 0);
    EXPECT_EQ(FOPHandleTable::Lookup(0), nullptr);

    const int before = FOPHandleTable::GetCount();
    CFODrawShape* shape = new CFODrawShape;
    const long h = FOPHandleTable::HandleOf(shape);
    ASSERT_NE(h, 0);
    EXPECT_EQ(FOPHandleTable::HandleOf(shape), h);
    EXPECT_EQ(FOPHandleTable::Find<CFODrawShape>(h), shape);
    EXPECT_EQ(FOPHandleTable::GetCount(), before + 1);

    delete shape;
    EXPECT_EQ(FOPHandleTable::Lookup(h), nullptr);
    EXPECT_EQ(FOPHandleTable::GetCount(), before);

    // A new object never takes over the dead one's number.
    CFODrawShape* other = new CFODrawShape;
    EXPECT_NE(FOPHandleTable::HandleOf(other), h);
    delete other;
}

TEST(FOPHandleTableTest, MadeUpHandlesAndWrongKindsAreRefused)
{
    struct Plain : CObject {} plain;
    const long h = FOPHandleTable::HandleOf(&plain);
    EXPECT_EQ(FOPHandleTable::Lookup(h), &plain);
    EXPECT_EQ(FOPHandleTable::Find<CFODrawShape>(h), nullptr);
    FOPHandleTable::Forget(&plain);
    EXPECT_EQ(FOPHandleTable::Lookup(h), nullptr);

    for (long made : {-1L, 0x7ffffff0L, static_cast<long>(reinterpret_cast<INT_PTR>(&plain))})
        EXPECT_EQ(FOPHandleTable::Find<CFODrawShape>(made), nullptr) << made;
}

} // namespace
