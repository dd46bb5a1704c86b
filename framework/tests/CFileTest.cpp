// Files: open flags as numbers, memory and shared files, stdio text files,
// and the mirror file's save and failure paths.
#include <gtest/gtest.h>

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CMemFile.h"
#include "framework/CMirrorFile.h"
#include "framework/CSharedFile.h"
#include "framework/CStdioFile.h"
#include "framework/CString.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A private folder per test; files are read and written here through Win32
// directly so the checks do not lean on the class under test.
class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmp[MAX_PATH];
        GetTempPathA(MAX_PATH, tmp);
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::string(tmp) + "mvx_file_" + std::to_string(GetCurrentProcessId()) + "_" +
                info->name() + "\\";
        CreateDirectoryA(m_dir.c_str(), NULL);
    }
    void TearDown() override
    {
        for (const std::string& f : Files()) {
            SetFileAttributesA((m_dir + f).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA((m_dir + f).c_str());
        }
        RemoveDirectoryA(m_dir.c_str());
    }
    std::string Path(const char* name) const { return m_dir + name; }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> out;
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA((m_dir + "*").c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE)
            return out;
        do {
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                out.push_back(fd.cFileName);
        } while (FindNextFileA(h, &fd));
        FindClose(h);
        return out;
    }
    static void Put(const std::string& path, const std::string& data)
    {
        HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD n = 0;
        WriteFile(h, data.data(), (DWORD)data.size(), &n, NULL);
        CloseHandle(h);
    }
    static std::string Get(const std::string& path)
    {
        HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               NULL, OPEN_EXISTING, 0, NULL);
        if (h == INVALID_HANDLE_VALUE)
            return "<missing>";
        std::string out(GetFileSize(h, NULL), '\0');
        DWORD n = 0;
        if (!out.empty())
            ReadFile(h, &out[0], (DWORD)out.size(), &n, NULL);
        CloseHandle(h);
        return out;
    }

    std::string m_dir;
};

template <class F> int FileCause(F f)
{
    try {
        f();
    } catch (CFileException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

// Exposes the buffer size so that growth steps can be seen, counts the
// times the bytes move, and can refuse blocks above a size.
class CProbeMemFile : public CMemFile
{
public:
    using CMemFile::CMemFile;
    DWORD BufferSize() const { return m_nBufferSize; }
    int m_nMoves = 0;
    DWORD m_nRefuseAbove = 0xFFFFFFFF;

protected:
    BYTE* Realloc(BYTE* lpMem, DWORD nBytes) override
    {
        if (nBytes > m_nRefuseAbove)
            return NULL;
        ++m_nMoves;
        return CMemFile::Realloc(lpMem, nBytes);
    }
};

}

// Callers pass these as plain numbers.
TEST(FileFlags, Values)
{
    struct Case { UINT flag; UINT value; };
    const Case cases[] = {
        {CFile::modeRead, 0}, {CFile::modeWrite, 1}, {CFile::modeReadWrite, 2},
        {CFile::shareCompat, 0}, {CFile::shareExclusive, 0x10}, {CFile::shareDenyWrite, 0x20},
        {CFile::shareDenyRead, 0x30}, {CFile::shareDenyNone, 0x40}, {CFile::modeNoInherit, 0x80},
        {CFile::modeCreate, 0x1000}, {CFile::modeNoTruncate, 0x2000}, {CFile::typeText, 0x4000},
        {CFile::typeBinary, 0x8000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.flag, c.value);
    EXPECT_EQ((UINT)(CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive), 0x1012u);
}

TEST_F(FileTest, OpenFlagsAsNumbers)
{
    struct Case {
        UINT flags;
        const char* initial;   // null: no file
        int cause;             // -1: opens
        bool write;
        const char* result;
    };
    const Case cases[] = {
        {0x0020, "abc", -1, false, "abc"},          // read, deny write
        {0x1012, "abc", -1, true, "XY"},            // create, read-write, exclusive
        {0x1001, nullptr, -1, true, "XY"},          // create, write
        {0x1001, "abc", -1, true, "XY"},
        {0x3001, "abc", -1, true, "abcXY"},         // create without truncating, write
        {0x3001, nullptr, -1, true, "XY"},
        {0x0001, nullptr, CFileException::fileNotFound, false, "<missing>"},
        {0x0020, nullptr, CFileException::fileNotFound, false, "<missing>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.flags << " " << (c.initial ? c.initial : "-"));
        std::string path = Path("f.bin");
        DeleteFileA(path.c_str());
        if (c.initial)
            Put(path, c.initial);
        CFile f;
        CFileException e;
        BOOL ok = f.Open(path.c_str(), c.flags, &e);
        if (c.cause != -1) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(e.m_cause, c.cause);
            EXPECT_EQ(e.m_lOsError, (LONG)ERROR_FILE_NOT_FOUND);
            EXPECT_STREQ((LPCTSTR)e.m_strFileName, path.c_str());
        } else {
            ASSERT_TRUE(ok);
            EXPECT_NE(f.m_hFile, INVALID_HANDLE_VALUE);
            if (c.write) {
                f.SeekToEnd();
                f.Write("XY", 2);
            } else {
                char buf[8] = {};
                EXPECT_EQ(f.Read(buf, sizeof(buf)), strlen(c.initial));
                // Writing to a file opened for reading fails loudly.
                EXPECT_NE(FileCause([&] { f.Write("XY", 2); }), -1);
            }
            f.Close();
            EXPECT_EQ(f.m_hFile, INVALID_HANDLE_VALUE);
        }
        EXPECT_EQ(Get(path), c.result);
    }
}

TEST_F(FileTest, SharingModes)
{
    std::string path = Path("s.bin");
    Put(path, "abc");
    struct Case { UINT first; UINT second; bool opens; };
    const Case cases[] = {
        {0x1012, 0x0020, false},   // exclusive keeps readers out
        {0x0020, 0x0020, true},    // readers denying writers share
        {0x0020, 0x0001, false},   // ... and keep writers out
        {0x0042, 0x0042, true},    // deny none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.first << " " << c.second);
        CFile a, b;
        ASSERT_TRUE(a.Open(path.c_str(), c.first));
        CFileException e;
        EXPECT_EQ(b.Open(path.c_str(), c.second, &e), c.opens);
        if (!c.opens) {
            EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
        }
    }
}

TEST_F(FileTest, ReadWriteSeekLength)
{
    std::string path = Path("rw.bin");
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    f.Write("0123456789", 10);
    EXPECT_EQ(f.GetLength(), 10u);
    EXPECT_EQ(f.GetPosition(), 10u);
    EXPECT_EQ(f.Seek(-3, CFile::end), 7);
    char buf[8] = {};
    EXPECT_EQ(f.Read(buf, 5), 3u);
    EXPECT_STREQ(buf, "789");
    EXPECT_EQ(f.Read(buf, 5), 0u);
    EXPECT_EQ(f.Seek(2, CFile::begin), 2);
    EXPECT_EQ(f.Seek(3, CFile::current), 5);
    f.SeekToBegin();
    EXPECT_EQ(f.GetPosition(), 0u);
    EXPECT_EQ(f.SeekToEnd(), 10u);
    f.SetLength(4);
    EXPECT_EQ(f.GetLength(), 4u);
    EXPECT_NE(FileCause([&] { f.Seek(-1, CFile::begin); }), -1);
    f.Flush();
    f.Close();
    EXPECT_EQ(Get(path), "0123");
}

TEST_F(FileTest, CloseAbortAndDelete)
{
    std::string path = Path("c.bin");
    {
        CFile f(path.c_str(), 0x1012);
        f.Write("a", 1);
        f.Abort();
        f.Abort();   // never raises, even closed
        f.Close();
    }
    {
        CFile f(path.c_str(), 0x1012);
        f.Write("b", 1);
    }   // closed by the destructor: an exclusive open succeeds again
    CFile g;
    EXPECT_TRUE(g.Open(path.c_str(), 0x1012 | CFile::modeNoTruncate));
    EXPECT_EQ(g.GetLength(), 1u);
    EXPECT_EQ(FileCause([&] { CFile h(Path("missing.bin").c_str(), CFile::modeRead); }),
              CFileException::fileNotFound);
}

TEST_F(FileTest, StatusNamesRemoveRename)
{
    std::string path = Path("status.bin");
    Put(path, "12345");
    CFileStatus st;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), st));
    EXPECT_EQ(st.m_size, 5u);
    EXPECT_FALSE(st.m_attribute & CFile::directory);
    EXPECT_GT(st.m_mtime, 0);
    EXPECT_STREQ(st.m_szFullName, path.c_str());

    ASSERT_TRUE(CFile::GetStatus(m_dir.c_str(), st));
    EXPECT_TRUE(st.m_attribute & CFile::directory);
    EXPECT_FALSE(CFile::GetStatus(Path("none.bin").c_str(), st));
    EXPECT_FALSE(CFile::GetStatus("", st));

    {
        CFile f(path.c_str(), CFile::modeRead | CFile::shareDenyNone);
        CFileStatus fs;
        ASSERT_TRUE(f.GetStatus(fs));
        EXPECT_EQ(fs.m_size, 5u);
        EXPECT_STREQ(fs.m_szFullName, path.c_str());
        EXPECT_STREQ((LPCTSTR)f.GetFileName(), "status.bin");
        EXPECT_STREQ((LPCTSTR)f.GetFilePath(), path.c_str());
    }

    std::string moved = Path("moved.bin");
    CFile::Rename(path.c_str(), moved.c_str());
    EXPECT_EQ(Get(moved), "12345");
    EXPECT_EQ(Get(path), "<missing>");
    CFile::Remove(moved.c_str());
    EXPECT_EQ(Get(moved), "<missing>");
    EXPECT_EQ(FileCause([&] { CFile::Remove(moved.c_str()); }), CFileException::fileNotFound);
    EXPECT_EQ(FileCause([&] { CFile::Rename(moved.c_str(), path.c_str()); }),
              CFileException::fileNotFound);
}

TEST(MemFile, GrowthSteps)
{
    struct Case { UINT grow; UINT bytes; DWORD buffer; };
    const Case cases[] = {
        {1024, 1, 1024}, {1024, 1024, 1024}, {1024, 1025, 2048},
        {4096, 1, 4096}, {4096, 5000, 8192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.grow << " " << c.bytes);
        CProbeMemFile f(c.grow);
        std::vector<BYTE> data(c.bytes, 0x5A);
        // In two writes, so that the second one grows an existing buffer.
        f.Write(data.data(), c.bytes / 2);
        f.Write(data.data(), c.bytes - c.bytes / 2);
        EXPECT_EQ(f.BufferSize(), c.buffer);
        EXPECT_EQ(f.GetLength(), c.bytes);
    }
    EXPECT_EQ(CProbeMemFile().BufferSize(), 0u);
    CProbeMemFile byDefault;
    byDefault.Write("x", 1);
    EXPECT_EQ(byDefault.BufferSize(), 1024u);
}

// Written a little at a time, the block grows by half of itself (in whole
// steps), so its bytes move a few dozen times, not once per step.
TEST(MemFile, GrowthIsGeometricBeyondTheStep)
{
    struct Case { UINT grow; UINT piece; UINT bytes; };
    const Case cases[] = {{1024, 16, 4u << 20}, {1, 3, 1u << 20}, {65536, 1000, 8u << 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.grow << " " << c.piece);
        CProbeMemFile f(c.grow);
        std::vector<BYTE> piece(c.piece);
        DWORD written = 0;
        while (written < c.bytes) {
            for (UINT i = 0; i < c.piece; ++i)
                piece[i] = BYTE((written + i) * 7);
            f.Write(piece.data(), c.piece);
            written += c.piece;
        }
        EXPECT_LT(f.m_nMoves, 50);
        EXPECT_EQ(f.BufferSize() % c.grow, 0u);
        EXPECT_LE(f.BufferSize(), written + written / 2 + c.grow);
        std::vector<BYTE> back(written);
        f.SeekToBegin();
        ASSERT_EQ(f.Read(back.data(), written), written);
        bool same = true;
        for (DWORD i = 0; i < written; ++i)
            same = same && back[i] == BYTE(i * 7);
        EXPECT_TRUE(same);
    }

    // A request beyond half the block gets just the steps it needs; when
    // half again cannot be had, the least size that holds the bytes is.
    CProbeMemFile f(1000);
    std::vector<BYTE> big(10500, 1);
    f.Write(big.data(), 10);
    f.Write(big.data(), UINT(big.size()));
    EXPECT_EQ(f.BufferSize(), 11000u);
    f.m_nRefuseAbove = 12000;
    f.Write(big.data(), 500);
    EXPECT_EQ(f.BufferSize(), 12000u);
    EXPECT_EQ(f.GetLength(), 11010u);
    f.m_nRefuseAbove = 11000;
    int cause = 0;
    try {
        f.Write(big.data(), 1000);
    } catch (CMemoryException* e) {
        cause = 1;
        e->Delete();
    }
    EXPECT_EQ(cause, 1);
    EXPECT_EQ(f.GetLength(), 11010u);
    EXPECT_EQ(f.BufferSize(), 12000u);
}

TEST(MemFile, AttachFixedBytesWithoutOwnership)
{
    // Stack bytes: freeing them on close or delete would crash.
    BYTE bytes[12] = "hello world";
    {
        CMemFile f(1024);
        f.Attach(bytes, 11);
        EXPECT_EQ(f.GetLength(), 11u);
        char buf[16] = {};
        EXPECT_EQ(f.Read(buf, sizeof(buf)), 11u);
        EXPECT_STREQ(buf, "hello world");
        f.SeekToBegin();
        f.Write("J", 1);
        EXPECT_EQ(bytes[0], 'J');   // no copy
        f.SeekToEnd();
        int cause = 0;
        try {
            f.Write("!", 1);
        } catch (CMemoryException* e) {
            cause = 1;
            e->Delete();
        }
        EXPECT_EQ(cause, 1);
        EXPECT_EQ(f.GetLength(), 11u);
        EXPECT_EQ(f.Detach(), bytes);
        EXPECT_EQ(f.GetLength(), 0u);
        f.Attach(bytes, 11);
        f.Close();
    }
    {
        CMemFile f(bytes, 11);
        f.Seek(6, CFile::begin);
        char buf[8] = {};
        f.Read(buf, 5);
        EXPECT_STREQ(buf, "world");
    }
    EXPECT_STREQ((const char*)bytes, "Jello world");
}

TEST(MemFile, OutgrowingBorrowedBytesMovesToOwnMemory)
{
    BYTE bytes[8] = {};
    CMemFile f;
    f.Attach(bytes, sizeof(bytes), 16);
    EXPECT_EQ(f.GetLength(), 0u);
    f.Write("01234567", 8);
    EXPECT_EQ(memcmp(bytes, "01234567", 8), 0);
    f.Write("89", 2);
    EXPECT_EQ(f.GetLength(), 10u);
    EXPECT_EQ(memcmp(bytes, "01234567", 8), 0);
    BYTE* own = f.Detach();
    ASSERT_NE(own, bytes);
    EXPECT_EQ(memcmp(own, "0123456789", 10), 0);
    free(own);
}

TEST(MemFile, SeekPastEndAndSetLength)
{
    CMemFile f;
    f.Write("ab", 2);
    EXPECT_EQ(f.Seek(2, CFile::current), 4);
    f.Write("c", 1);
    EXPECT_EQ(f.GetLength(), 5u);
    char buf[8];
    f.SeekToBegin();
    ASSERT_EQ(f.Read(buf, 8), 5u);
    EXPECT_EQ(memcmp(buf, "ab\0\0c", 5), 0);
    f.SetLength(7);
    f.SeekToBegin();
    ASSERT_EQ(f.Read(buf, 8), 7u);
    EXPECT_EQ(memcmp(buf, "ab\0\0c\0\0", 7), 0);
    f.SetLength(1);
    EXPECT_EQ(f.GetPosition(), 1u);
    EXPECT_EQ(FileCause([&] { f.Seek(-2, CFile::current); }), CFileException::badSeek);
    EXPECT_EQ(f.GetPosition(), 1u);
}

TEST(SharedFile, DetachAndSetHandle)
{
    std::vector<BYTE> data(5000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (BYTE)(i * 7);
    CSharedFile f;
    f.Write(data.data(), (UINT)data.size());
    HGLOBAL h = f.Detach();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(f.GetLength(), 0u);
    EXPECT_EQ(f.Detach(), nullptr);
    EXPECT_EQ(GlobalSize(h), 8192u);   // grown in whole 4096-byte steps
    BYTE* p = (BYTE*)GlobalLock(h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(memcmp(p, data.data(), data.size()), 0);
    GlobalUnlock(h);

    {
        CSharedFile g;
        g.SetHandle(h, FALSE);
        EXPECT_EQ(g.GetLength(), 8192u);
        std::vector<BYTE> back(data.size());
        EXPECT_EQ(g.Read(back.data(), (UINT)back.size()), back.size());
        EXPECT_EQ(back, data);
        g.SeekToEnd();
        int raised = 0;
        try {
            g.Write("x", 1);
        } catch (CMemoryException* e) {
            raised = 1;
            e->Delete();
        }
        EXPECT_EQ(raised, 1);
        h = g.Detach();
    }
    {
        CSharedFile g;
        g.SetHandle(h);   // may grow, and frees the block with the file
        g.SeekToEnd();
        g.Write("x", 1);
        EXPECT_EQ(g.GetLength(), 8193u);
    }
}

TEST(SharedFile, ArchiveRoundTripThroughGlobalBlock)
{
    CSharedFile f(GMEM_MOVEABLE | GMEM_DDESHARE, 4096);
    {
        CArchive ar(&f, CArchive::store);
        ar << (DWORD)0xA1B2C3D4 << CString("clip");
        ar.Close();
    }
    HGLOBAL h = f.Detach();
    CSharedFile g;
    g.SetHandle(h, FALSE);
    CArchive ar(&g, CArchive::load);
    DWORD d;
    CString s;
    ar >> d >> s;
    EXPECT_EQ(d, 0xA1B2C3D4u);
    EXPECT_STREQ((LPCTSTR)s, "clip");
}

TEST_F(FileTest, StdioTextLines)
{
    std::string path = Path("t.txt");
    {
        CStdioFile f;
        ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        EXPECT_NE(f.m_pStream, nullptr);
        f.WriteString("one\ntwo\n\n");
        f.WriteString(std::string(1000, 'L').c_str());
        f.WriteString("\nlast");
        f.Close();
        EXPECT_EQ(f.m_pStream, nullptr);
    }
    EXPECT_EQ(Get(path), "one\r\ntwo\r\n\r\n" + std::string(1000, 'L') + "\r\nlast");

    CStdioFile f(path.c_str(), CFile::modeRead);   // text unless binary is asked for
    std::vector<std::string> lines;
    CString s;
    while (f.ReadString(s))
        lines.push_back((LPCTSTR)s);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", std::string(1000, 'L'), "last"}));
    EXPECT_FALSE(f.ReadString(s));

    f.SeekToBegin();
    char buf[8];
    EXPECT_STREQ(f.ReadString(buf, sizeof(buf)), "one\n");   // the newline kept
    EXPECT_STREQ(f.ReadString(buf, 3), "tw");
}

TEST_F(FileTest, StdioBinaryAndAppend)
{
    std::string path = Path("b.txt");
    {
        CStdioFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        f.WriteString("a\nb");
    }
    EXPECT_EQ(Get(path), "a\nb");
    {
        // 0x3001: create without truncating, write; stdio appends.
        CStdioFile f;
        ASSERT_TRUE(f.Open(path.c_str(), 0x3001 | CFile::typeText));
        f.SeekToEnd();
        f.WriteString("c\n");
    }
    EXPECT_EQ(Get(path), "a\nbc\r\n");
    {
        CStdioFile f(path.c_str(), CFile::modeRead | CFile::typeBinary);
        CString s;
        EXPECT_TRUE(f.ReadString(s));
        EXPECT_STREQ((LPCTSTR)s, "a");
        EXPECT_TRUE(f.ReadString(s));
        EXPECT_STREQ((LPCTSTR)s, "bc\r");   // binary: only the line feed goes
        EXPECT_FALSE(f.ReadString(s));
        EXPECT_EQ(f.GetLength(), 6u);
    }
    CStdioFile missing;
    CFileException e;
    EXPECT_FALSE(missing.Open(Path("none.txt").c_str(), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(missing.m_pStream, nullptr);
}

TEST_F(FileTest, MirrorReplacesTargetOnClose)
{
    std::string path = Path("doc.vxg");
    Put(path, "old contents");
    CMirrorFile f;
    ASSERT_TRUE(f.Open(path.c_str(), 0x1012));
    f.Write("new", 3);
    EXPECT_EQ(Get(path), "old contents");   // the target is untouched while writing
    EXPECT_EQ(Files().size(), 2u);          // the temporary lies beside it
    EXPECT_STREQ((LPCTSTR)f.GetFilePath(), path.c_str());
    f.Close();
    EXPECT_EQ(Get(path), "new");
    EXPECT_EQ(Files(), (std::vector<std::string>{"doc.vxg"}));
}

TEST_F(FileTest, MirrorAbortLeavesOldFileWhole)
{
    std::string path = Path("doc.vxg");
    enum { abort, destroy };
    for (int how : {abort, destroy}) {
        SCOPED_TRACE(how);
        Put(path, "old contents");
        {
            CMirrorFile f;
            ASSERT_TRUE(f.Open(path.c_str(), 0x1012));
            f.Write("partial", 7);
            if (how == abort)
                f.Abort();
        }
        EXPECT_EQ(Get(path), "old contents");
        EXPECT_EQ(Files(), (std::vector<std::string>{"doc.vxg"}));
    }
}

// The single-object save: mirror file, archive with bNoFlushOnDelete, and
// a failure while writing.
TEST_F(FileTest, FailedSaveThroughArchiveKeepsOldFile)
{
    std::string path = Path("shape.obj");
    Put(path, "previous object");
    auto save = [&](bool fail) {
        CMirrorFile* pFile = new CMirrorFile;
        CFileException fe;
        if (!pFile->Open(path.c_str(), 0x1012, &fe)) {
            delete pFile;
            return false;
        }
        CArchive ar(pFile, CArchive::store | CArchive::bNoFlushOnDelete, 4096);
        try {
            std::vector<BYTE> big(10000, 0x42);   // more than a buffer: part reaches the file
            ar.Write(big.data(), (UINT)big.size());
            ar << (DWORD)0xDEADBEEF;
            if (fail)
                AfxThrowArchiveException(CArchiveException::generic);
            ar.Close();
            pFile->Close();
        } catch (CException* e) {
            e->Delete();
            pFile->Abort();
            delete pFile;
            return false;
        }
        delete pFile;
        return true;
    };
    EXPECT_FALSE(save(true));
    EXPECT_EQ(Get(path), "previous object");
    EXPECT_EQ(Files().size(), 1u);

    EXPECT_TRUE(save(false));
    std::string got = Get(path);
    ASSERT_EQ(got.size(), 10004u);   // exactly what was written, no header
    EXPECT_EQ(got.substr(10000), std::string("\xEF\xBE\xAD\xDE", 4));
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(FileTest, MirrorOtherOpens)
{
    std::string path = Path("plain.bin");
    {
        CMirrorFile f;   // no target yet: written in place
        ASSERT_TRUE(f.Open(path.c_str(), 0x1012));
        EXPECT_EQ(Files().size(), 1u);
        f.Write("abc", 3);
        f.Close();
    }
    EXPECT_EQ(Get(path), "abc");
    {
        CMirrorFile f;
        ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite));
        char buf[4] = {};
        EXPECT_EQ(f.Read(buf, 3), 3u);
        EXPECT_STREQ(buf, "abc");
        f.Close();
    }
    EXPECT_EQ(Get(path), "abc");

    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    CMirrorFile f;
    CFileException e;
    EXPECT_FALSE(f.Open(path.c_str(), 0x1012, &e));
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    EXPECT_EQ(Get(path), "abc");
    EXPECT_EQ(Files().size(), 1u);
}
