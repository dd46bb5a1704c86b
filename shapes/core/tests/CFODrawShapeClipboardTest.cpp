// A shape through the shape clipboard format: out and back as the same
// class, and data that are missing, foreign or cut short.
#include <gtest/gtest.h>

#include "framework/COleDataObject.h"
#include "framework/COleDataSource.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/tests/ShapeTestSupport.h"

// A family of its own, to see the class travel.
class ClipShape : public CFODrawShape
{
    DECLARE_SERIAL(ClipShape)

public:
    CString& Caption() { return m_strObjectCaption; }
};
IMPLEMENT_SERIAL(ClipShape, CFODrawShape, 1)

namespace {

// The shape read back from a source that offers the block.
CFODrawShape* ReadBack(COleDataSource& src)
{
    COleDataObject reader;
    reader.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    return CFODrawShape::CreateFromOleData(&reader);
}

void Offer(COleDataSource& src, const Bytes& bytes)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
    memcpy(::GlobalLock(h), bytes.data(), bytes.size());
    ::GlobalUnlock(h);
    src.CacheGlobalData(CFODrawShape::GetClipboardFormat(), h);
}

} // namespace

TEST(ClipboardTest, ShapeTravelsAsItsOwnClass)
{
    char name[64] = {};
    ASSERT_NE(CFODrawShape::GetClipboardFormat(), 0);
    ASSERT_GT(::GetClipboardFormatNameA(CFODrawShape::GetClipboardFormat(), name, sizeof name), 0);
    EXPECT_STREQ(name, "Ornivo Enterprise Shape");

    ClipShape s;
    POINT pts[3] = {{0, 0}, {40, 0}, {0, 30}};
    s.SetPoints(pts, 3);
    s.SetObjectName("Tri1");
    s.Caption() = "hello";
    COleDataSource src;
    EXPECT_TRUE(s.PrepareDrag(src));
    CFODrawShape* back = ReadBack(src);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsKindOf(RUNTIME_CLASS(ClipShape)));
    EXPECT_EQ(back->GetObjectName(), "Tri1");
    EXPECT_EQ(static_cast<ClipShape*>(back)->Caption(), "hello");
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { back->Serialize(ar); }),
              StoredBytes([&](CArchive& ar) { s.Serialize(ar); }));
    delete back;
}

TEST(ClipboardTest, MissingForeignAndShortDataGiveNull)
{
    COleDataSource none;
    EXPECT_EQ(ReadBack(none), nullptr);
    EXPECT_EQ(CFODrawShape::CreateFromOleData(nullptr), nullptr);

    // A class that is no drawing shape.
    Bytes foreign;
    PutClass(foreign, "CFOMatrix");
    for (int i = 0; i < 6; i++)
        PutBytes(foreign, "\0\0\0\0\0\0\0\0", 8);
    COleDataSource srcForeign;
    Offer(srcForeign, foreign);
    EXPECT_EQ(ReadBack(srcForeign), nullptr);

    // A record cut short, at every seventh length.
    ClipShape s;
    POINT pts[2] = {{1, 2}, {3, 4}};
    s.SetPoints(pts, 2);
    const Bytes record = StoredBytes([&](CArchive& ar) {
        ar.WriteClass(s.GetRuntimeClass());
        s.Serialize(ar);
    });
    for (size_t n = 0; n < record.size(); n += 7) {
        COleDataSource cut;
        Offer(cut, Bytes(record.begin(), record.begin() + long(n)));
        EXPECT_EQ(ReadBack(cut), nullptr) << n;
    }
}
