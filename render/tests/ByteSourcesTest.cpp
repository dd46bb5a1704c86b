// The byte sources of the image readers: memory, a resource and a file.
#include <gtest/gtest.h>

#include "render/tests/ArtifactFiles.h"

#include "render/CFODataRead.h"

#include <cstring>

namespace {

const BYTE kBytes[8] = {0x00, 0x00, 0x01, 0x02, 0xFF, 0x10, 0x20, 0x30};

class BufferSource : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memcpy(buf, kBytes, sizeof buf);
        ASSERT_TRUE(src.Open(buf, sizeof buf));
    }
    BYTE buf[8];
    CFODataBufferRead src;
};

} // namespace

TEST_F(BufferSource, ReadsUpToTheEndAndNoFurther)
{
    BYTE out[8] = {};
    EXPECT_EQ(src.GetSize(), 8);
    EXPECT_FALSE(src.Eof());
    ASSERT_TRUE(src.ReadDatas(out, 3));
    EXPECT_EQ(src.GetCurrentPos(), 3);
    // One more than remains: refused, position kept.
    EXPECT_FALSE(src.ReadDatas(out, 6));
    EXPECT_EQ(src.GetCurrentPos(), 3);
    EXPECT_FALSE(src.Eof());
    // Exactly what remains.
    ASSERT_TRUE(src.ReadDatas(out, 5));
    EXPECT_EQ(std::memcmp(out, kBytes + 3, 5), 0);
    EXPECT_EQ(src.GetCurrentPos(), 8);
    EXPECT_TRUE(src.Eof());
    EXPECT_FALSE(src.ReadDatas(out, 1));
    EXPECT_TRUE(src.ReadDatas(out, 0));
    EXPECT_EQ(src.ReadData(), 0);   // nothing left
}

TEST_F(BufferSource, ByteAndBigEndianReaders)
{
    long v = -7;
    ASSERT_TRUE(src.ExtRead(v));
    EXPECT_EQ(v, 258);
    EXPECT_EQ(src.ReadData(), 0xFF);
    // Three bytes left: ExtRead fails and leaves value and position.
    v = -7;
    EXPECT_FALSE(src.ExtRead(v));
    EXPECT_EQ(v, -7);
    EXPECT_EQ(src.GetCurrentPos(), 5);
    ASSERT_TRUE(src.Seek(4, 0));
    ASSERT_TRUE(src.ExtRead(v));
    EXPECT_EQ(DWORD(v), 0xFF102030u);
}

TEST_F(BufferSource, SeekOrigins)
{
    struct Case { long start; long offset; int origin; BOOL ok; long at; };
    const Case cases[] = {
        {5, 2, 0, TRUE, 2},   {5, 0, 0, TRUE, 0},   {5, 8, 0, TRUE, 8},    {5, -1, 0, FALSE, 5},
        {5, 2, 1, TRUE, 7},   {5, -5, 1, TRUE, 0},  {5, -6, 1, FALSE, 5},  {5, 4, 1, FALSE, 5},
        {5, -3, 2, TRUE, 5},  {5, 0, 2, TRUE, 8},   {5, -9, 2, FALSE, 5},  {5, 1, 2, FALSE, 5},
        {5, 0, 3, FALSE, 5},  {5, 0, -1, FALSE, 5},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(src.Seek(c.start, 0));
        EXPECT_EQ(src.Seek(c.offset, c.origin), c.ok) << c.offset << " from " << c.origin;
        EXPECT_EQ(src.GetCurrentPos(), c.at) << c.offset << " from " << c.origin;
    }
    ASSERT_TRUE(src.Seek(-2, 2));
    EXPECT_EQ(src.ReadData(), 0x20);
}

TEST_F(BufferSource, MovesByDeltaAndResets)
{
    // The position must end after the start and not past the end.
    EXPECT_FALSE(src.SetCurPos(0));
    EXPECT_FALSE(src.SetCurPos(-1));
    EXPECT_TRUE(src.Reset());
    EXPECT_TRUE(src.SetCurPos(8));
    EXPECT_TRUE(src.Eof());
    EXPECT_FALSE(src.SetCurPos(1));
    EXPECT_TRUE(src.SetCurPos(-7));
    EXPECT_EQ(src.GetCurrentPos(), 1);
    EXPECT_FALSE(src.SetCurPos(-1));
    EXPECT_EQ(src.GetCurrentPos(), 1);
    EXPECT_TRUE(src.Reset());
    EXPECT_EQ(src.GetCurrentPos(), 0);
    EXPECT_EQ(src.ReadData(), 0x00);
}

TEST(ByteSources, BufferWithoutBytesRefusesEverything)
{
    CFODataBufferRead none;
    BYTE b = 0;
    EXPECT_TRUE(none.Eof());
    EXPECT_FALSE(none.ReadDatas(&b, 1));
    EXPECT_FALSE(none.Seek(0, 0));
    EXPECT_FALSE(none.SetCurPos(1));
    EXPECT_FALSE(none.Reset());
    EXPECT_EQ(none.GetSize(), 0);

    // Opened on null: no bytes, whatever the size said.
    EXPECT_TRUE(none.Open(nullptr, 100));
    EXPECT_EQ(none.GetSize(), 0);
    EXPECT_FALSE(none.ReadDatas(&b, 1));
}

TEST(ByteSources, ResourceSource)
{
    // A bitmap resource of the module: 16 x 16 at 24 bits, without the file header.
    HINSTANCE inst = AfxGetInstanceHandle();
    HRSRC res = ::FindResourceA(inst, MAKEINTRESOURCEA(28000), RT_BITMAP);
    ASSERT_NE(res, nullptr);
    CFODataBufferRead src;
    ASSERT_TRUE(src.Open(inst, MAKEINTRESOURCEA(28000), RT_BITMAP));
    EXPECT_EQ(DWORD(src.GetSize()), ::SizeofResource(inst, res));
    BITMAPINFOHEADER h = {};
    ASSERT_TRUE(src.ReadDatas(&h, sizeof h));
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 16);
    EXPECT_EQ(h.biBitCount, 24);
    ASSERT_TRUE(src.Seek(-1, 2));
    EXPECT_EQ(src.ReadData(), static_cast<const BYTE*>(::LockResource(::LoadResource(inst, res)))[src.GetSize() - 1]);
    EXPECT_TRUE(src.Eof());

    CFODataBufferRead missing;
    EXPECT_FALSE(missing.Open(inst, MAKEINTRESOURCEA(27999), RT_BITMAP));
    EXPECT_FALSE(missing.Open(inst, MAKEINTRESOURCEA(28000), RT_ICON));
    EXPECT_TRUE(missing.Eof());
}

TEST(ByteSources, FileSource)
{
    const std::string path = Artifact("bytes_source.bin");
    WriteFileBytes(path, Bytes(kBytes, kBytes + 8));

    CFODataFileRead src;
    EXPECT_TRUE(src.Eof());   // no file yet
    EXPECT_FALSE(src.Open("artifacts/no_such_bytes.bin"));
    ASSERT_TRUE(src.Open(path.c_str()));
    EXPECT_EQ(src.GetSize(), 8);
    EXPECT_EQ(src.GetCurrentPos(), 0);   // GetSize goes back where it was

    long v = 0;
    ASSERT_TRUE(src.ExtRead(v));
    EXPECT_EQ(v, 258);
    EXPECT_EQ(src.GetCurrentPos(), 4);
    EXPECT_EQ(src.GetSize(), 8);
    EXPECT_EQ(src.GetCurrentPos(), 4);

    BYTE out[8] = {};
    EXPECT_FALSE(src.ReadDatas(out, 5));   // more than remains
    EXPECT_TRUE(src.Eof());

    ASSERT_TRUE(src.Reset());
    EXPECT_FALSE(src.Eof());
    ASSERT_TRUE(src.ReadDatas(out, 8));
    EXPECT_EQ(std::memcmp(out, kBytes, 8), 0);

    struct Case { long offset; int origin; BOOL ok; long at; };
    const Case cases[] = {{2, 0, TRUE, 2}, {3, 1, TRUE, 5}, {-1, 2, TRUE, 7}, {0, 3, FALSE, 7}, {-20, 1, FALSE, 7}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(src.Seek(c.offset, c.origin), c.ok) << c.offset << " from " << c.origin;
        EXPECT_EQ(src.GetCurrentPos(), c.at);
    }
    EXPECT_EQ(src.ReadData(), 0x30);
    ASSERT_TRUE(src.SetCurPos(-4));
    EXPECT_EQ(src.GetCurrentPos(), 4);
    EXPECT_EQ(src.ReadData(), 0xFF);
}
