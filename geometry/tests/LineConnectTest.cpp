// Link segments with their bridge records, and the one-axis segments of
// right-angled links.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/CArchive.h"
#include "framework/CMemFile.h"
#include "geometry/CFOLineBridge.h"
#include "geometry/CFOLineConnect.h"
#include "geometry/CFOOrthogonalLineConnect.h"

namespace {

// Counts its destructions, to see who deletes bridges.
class CountedBridge : public CFOLineBridge
{
public:
    CountedBridge(CFOLineConnect* line, float pos) : CFOLineBridge(line, pos) {}
    ~CountedBridge() override { ++deleted; }
    static int deleted;
};
int CountedBridge::deleted = 0;

std::vector<BYTE> Stored(CObject& o)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        o.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.Seek(0, CFile::begin);
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

} // namespace

TEST(LineConnect, OwnsItsBridgesAndCopiesGetTheirOwn)
{
    CFOLineConnect other(FOPPoint(0, -5), FOPPoint(0, 5));
    CountedBridge::deleted = 0;
    {
        CFOLineConnect seg(FOPPoint(0, 0), FOPPoint(100, 0), 3);
        seg.AddBridge(new CountedBridge(&other, 12.5f));
        seg.AddBridge(nullptr);  // skipped when deleting
        seg.AddBridge(new CountedBridge(&other, 80.0f));
        ASSERT_EQ(seg.GetBridgeCount(), 3);

        CFOLineConnect copy(seg);
        EXPECT_EQ(copy.start, seg.start);
        EXPECT_EQ(copy.end, seg.end);
        EXPECT_EQ(copy.index, 3);
        ASSERT_EQ(copy.GetBridgeCount(), 3);
        EXPECT_EQ(copy.GetBridge(1), nullptr);
        for (int i : {0, 2}) {
            EXPECT_NE(copy.GetBridge(i), seg.GetBridge(i));  // records of its own
            EXPECT_EQ(copy.GetBridge(i)->m_pLine, &other);
            EXPECT_EQ(copy.GetBridge(i)->m_fPos, seg.GetBridge(i)->m_fPos);
        }
        EXPECT_EQ(copy.GetBridge(3), nullptr);
        EXPECT_EQ(copy.GetBridge(-1), nullptr);

        // Assignment takes the line only; the bridge lists stay.
        CFOLineConnect target(FOPPoint(1, 1), FOPPoint(2, 2));
        target.AddBridge(new CountedBridge(&other, 1.0f));
        target = seg;
        EXPECT_EQ(target.end, FOPPoint(100, 0));
        EXPECT_EQ(target.index, 3);
        ASSERT_EQ(target.GetBridgeCount(), 1);
        EXPECT_EQ(target.GetBridge(0)->m_fPos, 1.0f);
        EXPECT_EQ(CountedBridge::deleted, 0);
    }
    // seg's two and target's one; the copy's records are plain bridges.
    EXPECT_EQ(CountedBridge::deleted, 3);
}

TEST(LineConnect, StoresOnlyItsLine)
{
    CFOLineConnect seg(FOPPoint(1, -2), FOPPoint(0x12345678, 0), -3);
    seg.AddBridge(new CFOLineBridge(&seg, 4.0f));
    FOPLine line(seg.start, seg.end, seg.index);
    const BYTE golden[20] = {0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56,
                             0x34, 0x12, 0x00, 0x00, 0x00, 0x00, 0xFD, 0xFF, 0xFF, 0xFF};
    std::vector<BYTE> bytes = Stored(seg);
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(0, memcmp(bytes.data(), golden, 20));
    EXPECT_EQ(Stored(line), bytes);

    CFOLineBridge bridge(&seg, 2.0f);
    EXPECT_TRUE(Stored(bridge).empty());

    // All three are created by name, as archives do.
    for (const char* name : {"CFOLineConnect", "CFOOrthogonalLineConnect", "CFOLineBridge"}) {
        CRuntimeClass* rc = CRuntimeClass::FromName(name);
        ASSERT_NE(rc, nullptr) << name;
        CObject* o = rc->CreateObject();
        ASSERT_NE(o, nullptr) << name;
        EXPECT_STREQ(o->GetRuntimeClass()->m_lpszClassName, name);
        delete o;
    }
    EXPECT_TRUE(RUNTIME_CLASS(CFOOrthogonalLineConnect)->IsDerivedFrom(RUNTIME_CLASS(FOPLine)));
}

TEST(OrthogonalLineConnect, MovesAlongItsAxisOnly)
{
    const struct
    {
        int orientation;
        long wantDx, wantDy;
    } cases[] = {{1, 5, 0}, {0, 0, 7}, {-2, 5, 0}};
    for (const auto& c : cases) {
        CFOOrthogonalLineConnect seg(FOPPoint(0, 0), FOPPoint(0, 100));
        EXPECT_EQ(seg.m_nOrientation, 0);
        seg.m_nOrientation = c.orientation;
        FOPSize offset(5, 7);
        seg.Move(offset);
        EXPECT_EQ(offset.cx, c.wantDx) << c.orientation;
        EXPECT_EQ(offset.cy, c.wantDy) << c.orientation;
        EXPECT_EQ(seg.start, FOPPoint(c.wantDx, c.wantDy)) << c.orientation;
        EXPECT_EQ(seg.end, FOPPoint(c.wantDx, 100 + c.wantDy)) << c.orientation;
    }
}

TEST(OrthogonalLineConnect, CopiesAndAssignment)
{
    CFOLineConnect plain(FOPPoint(0, 0), FOPPoint(10, 0), 2);
    plain.AddBridge(new CFOLineBridge(nullptr, 3.0f));
    CFOOrthogonalLineConnect fromPlain(plain);
    EXPECT_EQ(fromPlain.m_nOrientation, 0);
    EXPECT_EQ(fromPlain.index, 2);
    ASSERT_EQ(fromPlain.GetBridgeCount(), 1);
    EXPECT_NE(fromPlain.GetBridge(0), plain.GetBridge(0));
    EXPECT_EQ(fromPlain.GetBridge(0)->m_fPos, 3.0f);

    fromPlain.m_nOrientation = 1;
    CFOOrthogonalLineConnect copy(fromPlain);
    EXPECT_EQ(copy.m_nOrientation, 1);
    EXPECT_EQ(copy.GetBridgeCount(), 1);

    CFOOrthogonalLineConnect target(FOPPoint(5, 5), FOPPoint(5, 9), 7);
    target = copy;
    EXPECT_EQ(target.m_nOrientation, 1);
    EXPECT_EQ(target.end, FOPPoint(10, 0));
    EXPECT_EQ(target.GetBridgeCount(), 0);
}
