// A small document of rectangles with captions and their ports, saved with
// a fixed random seed: its bytes are pinned by length and checksum, so that
// work on the speed of saving and loading cannot change a single byte of
// the file.
#include <gtest/gtest.h>

#include "framework/CArchive.h"
#include "framework/CMemFile.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"

#include <cstdlib>
#include <vector>
#include "tests/LibraryDefaults.h"

namespace {

using Bytes = std::vector<BYTE>;

Bytes SaveModel(CFODataModel& m)
{
    CMemFile file(4096);
    {
        CArchive ar(&file, CArchive::store);
        m.Serialize(ar);
        ar.Close();
    }
    Bytes bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

void LoadModel(CFODataModel& m, Bytes& bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    m.Serialize(ar);
    ar.Close();
}

// 64-bit FNV-1a.
unsigned long long Checksum(const Bytes& bytes)
{
    unsigned long long h = 14695981039346656037ull;
    for (BYTE b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

// Shape ids come from rand(): the seed makes them the same in every run.
void BuildDocument(CFODataModel& m)
{
    srand(24);
    m.SetPagePositionNew(CRect(0, 0, 2000, 2000));
    for (int i = 0; i < 5; i++) {
        CFORectShape* p = new CFORectShape;
        CString strCaption;
        strCaption.Format("Rectangle %d", i);
        const int x = (i % 4) * 50, y = (i / 4) * 40;
        p->Create(FOPRect(x, y, x + 40, y + 30), strCaption);
        m.AddChildAtTail(p);
    }
}

} // namespace

TEST(ModelArchiveGolden, RectanglesWithCaptionsSaveToTheSameBytes)
{
    mvxtest::LibraryDefaults defaults;
    CFODataModel source;
    BuildDocument(source);
    const Bytes bytes = SaveModel(source);

    EXPECT_EQ(bytes.size(), 2023u);
    EXPECT_EQ(Checksum(bytes), 6101357938004507363ull);
}

// A loaded document saves to the same bytes every time it is loaded again.
TEST(ModelArchiveGolden, ALoadedDocumentSavesToTheSameBytesAgain)
{
    CFODataModel source;
    BuildDocument(source);
    Bytes bytes = SaveModel(source);

    CFODataModel first;
    LoadModel(first, bytes);
    ASSERT_EQ(first.GetCompsCount(), 5);
    Bytes once = SaveModel(first);
    CFODataModel second;
    LoadModel(second, once);
    ASSERT_EQ(second.GetCompsCount(), 5);
    const Bytes twice = SaveModel(second);
    ASSERT_EQ(twice.size(), once.size());
    for (size_t i = 0; i < once.size(); i++)
        ASSERT_EQ(twice[i], once[i]) << "at " << i;
}
