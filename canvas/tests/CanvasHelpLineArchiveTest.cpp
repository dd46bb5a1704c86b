// Help lines inside the document archive: the fixed record of each line
// after its object header, read back into a fresh document; the extraction
// of a help line object checks its class.
#include <gtest/gtest.h>

#include "canvas/CFOPHelpLine.h"
#include "framework/CArchive.h"
#include "geometry/CFOArea.h"
#include "model/CFODataModel.h"
#include "tests/ArchiveTestBytes.h"

#include <algorithm>
#include <cstring>

namespace {

Bytes Record(long x, long y, int kind, int lock)
{
    Bytes b;
    for (long v : {x, y, long(kind), long(lock)})
        for (int i = 0; i < 4; i++)
            b.push_back(BYTE((unsigned long)(v) >> (8 * i)));
    return b;
}

} // namespace

TEST(CanvasHelpLineArchive, DocumentKeepsEachLineAsAFixedRecord)
{
    CFODataModel src;
    src.AddNewHelpLine(new CFOPHelpLine(FOP_VERT_LINE, CPoint(100, 7)));
    CFOPHelpLine* pLocked = new CFOPHelpLine(FOP_HORZ_LINE, CPoint(12, -30));
    pLocked->Lock();
    src.AddNewHelpLine(pLocked);
    src.AddNewHelpLine(new CFOPHelpLine(FOP_GUIDE_POINT, CPoint(50, 60)));
    ASSERT_EQ(3, src.GetCountHelpLines());

    const Bytes bytes = StoredBytes([&](CArchive& ar) { src.Serialize(ar); });
    const char kName[] = "CFOPHelpLine";
    const auto it = std::search(bytes.begin(), bytes.end(), kName, kName + 12);
    ASSERT_NE(bytes.end(), it);
    const size_t at = size_t(it - bytes.begin());
    ASSERT_GE(at, 10u);
    // The count, then the new-class header: tag, schema 1 (the versionable
    // mark does not fit the stored word), the name's length.
    const Bytes header(bytes.begin() + long(at) - 10, bytes.begin() + long(at));
    EXPECT_EQ((Bytes{3, 0, 0, 0, 0xFF, 0xFF, 0x01, 0x00, 12, 0}), header);
    size_t pos = at + 12;
    const Bytes records[] = {Record(100, 7, 1, 0), Record(12, -30, 2, 1), Record(50, 60, 0, 0)};
    for (int i = 0; i < 3; i++) {
        if (i > 0) {
            // Later lines name the class by its index.
            ASSERT_LE(pos + 2, bytes.size());
            EXPECT_EQ(0x80, bytes[pos + 1] & 0x80) << i;
            pos += 2;
        }
        ASSERT_LE(pos + 16, bytes.size());
        EXPECT_EQ(records[i], Bytes(bytes.begin() + long(pos), bytes.begin() + long(pos) + 16)) << i;
        pos += 16;
    }

    CFODataModel back;
    back.AddNewHelpLine(new CFOPHelpLine(FOP_VERT_LINE, CPoint(1, 1)));
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    ASSERT_EQ(3, back.GetCountHelpLines());
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(*src.GetHelpLines()->GetAt(i), *back.GetHelpLines()->GetAt(i)) << i;
    EXPECT_TRUE(back.GetHelpLines()->GetAt(1)->IsLock());
    EXPECT_EQ(CPoint(12, -30), back.GetHelpLines()->GetAt(1)->GetPos());
    // The lines read back are found where they were.
    EXPECT_EQ(back.GetHelpLines()->GetAt(0), back.HitTestHelpLine(CPoint(101, 500), 2));
}

TEST(CanvasHelpLineArchive, ExtractionChecksTheClass)
{
    CFOPHelpLine line(FOP_HORZ_LINE, CPoint(3, 4));
    const Bytes bytes = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(&line); });
    CFOPHelpLine* pRead = nullptr;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { ar >> pRead; }));
    ASSERT_NE(nullptr, pRead);
    EXPECT_EQ(line, *pRead);
    delete pRead;

    CFOArea area;
    const Bytes other = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(&area); });
    pRead = nullptr;
    EXPECT_EQ(CArchiveException::badClass, LoadBytes(other, [&](CArchive& ar) { ar >> pRead; }));
    EXPECT_EQ(nullptr, pRead);

    // A record cut short is refused.
    Bytes cut(bytes.begin(), bytes.end() - 3);
    pRead = nullptr;
    EXPECT_NE(-1, LoadBytes(cut, [&](CArchive& ar) { ar >> pRead; }));
}

TEST(CanvasHelpLineArchive, CopiesOfASetShareItsLines)
{
    CFOPHelpLine a(FOP_VERT_LINE, CPoint(1, 0)), b(FOP_HORZ_LINE, CPoint(0, 2));
    CFOPHelpLineSet set(8, 8);
    set.AddTail(&a);
    set.AddTail(&b);
    CFOPHelpLineSet copy(set);
    CFOPHelpLineSet assigned;
    assigned = set;
    for (const CFOPHelpLineSet* p : {&copy, &assigned}) {
        ASSERT_EQ(2, p->GetCount());
        EXPECT_EQ(&a, p->GetHead());
        EXPECT_EQ(&b, p->GetTail());
    }
    copy.RemoveAll();
    EXPECT_EQ(2, set.GetCount());
    EXPECT_EQ(FOP_HORZ_LINE, b.GetKind());
}
