// Data sources and data objects: the clipboard between two of them, media
// of every kind read back as global data and as files.
#include "framework/COleDataObject.h"
#include "framework/COleDataSource.h"
#include "framework/CFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

HGLOBAL BlockOf(const std::string& bytes)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    memcpy(::GlobalLock(h), bytes.data(), bytes.size());
    ::GlobalUnlock(h);
    return h;
}

std::string BytesOf(HGLOBAL h)
{
    std::string s(static_cast<const char*>(::GlobalLock(h)), ::GlobalSize(h));
    ::GlobalUnlock(h);
    return s;
}

std::string ReadAll(CFile* f)
{
    std::string s(f->GetLength(), '\0');
    f->SeekToBegin();
    UINT n = f->Read(s.data(), static_cast<UINT>(s.size()));
    s.resize(n);
    return s;
}

// Counts the sources that went away through their last reference.
int g_finalReleases = 0;

class CountedSource : public COleDataSource
{
public:
    void OnFinalRelease() override
    {
        ++g_finalReleases;
        COleDataSource::OnFinalRelease();
    }
};

class DataTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        m_cfShape = static_cast<CLIPFORMAT>(::RegisterClipboardFormatA("Mapvex Test Shape"));
        m_cfOther = static_cast<CLIPFORMAT>(::RegisterClipboardFormatA("Mapvex Test Unused"));
        g_finalReleases = 0;
    }
    void TearDown() override
    {
        ::OleSetClipboard(nullptr);
    }

    CLIPFORMAT m_cfShape = 0, m_cfOther = 0;
};

TEST_F(DataTransfer, ClipboardCarriesTextAndRegisteredFormatsToAnotherObject)
{
    const std::string shape("\x01\x02\x00\x03shape record", 16);
    auto* src = new CountedSource;
    src->CacheGlobalData(CF_TEXT, BlockOf(std::string("hello", 6)));
    src->CacheGlobalData(m_cfShape, BlockOf(shape));
    src->SetClipboard();

    // Once through the source itself, once through the clipboard's own
    // copy after the source let go.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        COleDataObject reader;
        ASSERT_TRUE(reader.AttachClipboard());
        EXPECT_TRUE(reader.IsDataAvailable(CF_TEXT));
        EXPECT_TRUE(reader.IsDataAvailable(m_cfShape));
        EXPECT_FALSE(reader.IsDataAvailable(m_cfOther));
        EXPECT_FALSE(reader.IsDataAvailable(CF_BITMAP));

        HGLOBAL text = reader.GetGlobalData(CF_TEXT);
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(BytesOf(text).c_str(), "hello");
        ::GlobalFree(text);

        CFile* file = reader.GetFileData(m_cfShape);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(ReadAll(file).substr(0, shape.size()), shape);
        delete file;

        EXPECT_EQ(reader.GetGlobalData(m_cfOther), nullptr);
        EXPECT_EQ(reader.GetFileData(m_cfOther), nullptr);
        reader.Release();
        if (pass == 0) {
            EXPECT_EQ(g_finalReleases, 0);
            ASSERT_EQ(::OleFlushClipboard(), S_OK);
            EXPECT_EQ(g_finalReleases, 1);
        }
    }
}

TEST_F(DataTransfer, ANewClipboardSourceFreesTheOldOne)
{
    auto* first = new CountedSource;
    first->CacheGlobalData(CF_TEXT, BlockOf(std::string("one", 4)));
    first->SetClipboard();
    auto* second = new CountedSource;
    second->CacheGlobalData(CF_TEXT, BlockOf(std::string("two", 4)));
    second->SetClipboard();
    EXPECT_EQ(g_finalReleases, 1);

    COleDataObject reader;
    ASSERT_TRUE(reader.AttachClipboard());
    HGLOBAL h = reader.GetGlobalData(CF_TEXT);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(BytesOf(h).c_str(), "two");
    ::GlobalFree(h);
}

// The media a source can hold, each read back as global data and as a file.
TEST_F(DataTransfer, EveryMediumReadsAsFileData)
{
    const std::string bytes("file data \x00\xFF end", 16);
    wchar_t dir[MAX_PATH], path[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, dir);
    ::GetTempFileNameW(dir, L"mvx", 0, path);
    {
        HANDLE f = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD n;
        ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
        ::CloseHandle(f);
    }

    struct Case
    {
        const char* name;
        DWORD tymed;
        bool globalToo;   // GetGlobalData answers for it
    } cases[] = {{"global", TYMED_HGLOBAL, true}, {"stream", TYMED_ISTREAM, false}, {"file", TYMED_FILE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COleDataSource src;
        STGMEDIUM m = {};
        m.tymed = c.tymed;
        if (c.tymed == TYMED_HGLOBAL) {
            m.hGlobal = BlockOf(bytes);
        } else if (c.tymed == TYMED_ISTREAM) {
            ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &m.pstm), S_OK);
            m.pstm->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
        } else {
            // The source owns the file from here: it deletes it when it
            // frees its cache.
            m.lpszFileName = static_cast<LPOLESTR>(::CoTaskMemAlloc((wcslen(path) + 1) * sizeof(wchar_t)));
            wcscpy(m.lpszFileName, path);
        }
        src.CacheData(m_cfShape, &m);

        COleDataObject reader;
        reader.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
        EXPECT_TRUE(reader.IsDataAvailable(m_cfShape));
        // Twice: each reader starts at the beginning of the data.
        for (int i = 0; i < 2; ++i) {
            CFile* file = reader.GetFileData(m_cfShape);
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(file->GetLength(), bytes.size());
            EXPECT_EQ(ReadAll(file), bytes);
            delete file;
        }
        HGLOBAL h = reader.GetGlobalData(m_cfShape);
        EXPECT_EQ(h != nullptr, c.globalToo);
        if (h) {
            EXPECT_EQ(BytesOf(h), bytes);
            ::GlobalFree(h);
        }
    }
    EXPECT_EQ(::GetFileAttributesW(path), INVALID_FILE_ATTRIBUTES);
}

class RenderingSource : public COleDataSource
{
public:
    int renders = 0;
    BOOL OnRenderGlobalData(LPFORMATETC lpFormatEtc, HGLOBAL* phGlobal) override
    {
        ++renders;
        if (lpFormatEtc->cfFormat != CF_TEXT || *phGlobal)
            return FALSE;
        *phGlobal = BlockOf(std::string("rendered", 9));
        return TRUE;
    }
};

TEST_F(DataTransfer, DelayedFormatsAreRenderedWhenRead)
{
    RenderingSource src;
    src.DelayRenderData(CF_TEXT);
    src.DelayRenderData(m_cfOther);
    EXPECT_EQ(src.renders, 0);

    COleDataObject reader;
    reader.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
    EXPECT_TRUE(reader.IsDataAvailable(CF_TEXT));
    EXPECT_EQ(src.renders, 0);
    HGLOBAL h = reader.GetGlobalData(CF_TEXT);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(BytesOf(h).c_str(), "rendered");
    ::GlobalFree(h);
    EXPECT_EQ(src.renders, 1);
    // Offered, but the rendering fails: no data, no error beyond that.
    EXPECT_TRUE(reader.IsDataAvailable(m_cfOther));
    EXPECT_EQ(reader.GetGlobalData(m_cfOther), nullptr);
}

TEST_F(DataTransfer, SourceInterfaceAnswersLikeAPlatformDataObject)
{
    COleDataSource src;
    src.CacheGlobalData(CF_TEXT, BlockOf(std::string("abc", 4)));
    src.CacheGlobalData(CF_TEXT, BlockOf(std::string("replaced", 9)));
    auto* obj = static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject));

    FORMATETC f = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM m = {};
    m.tymed = TYMED_HGLOBAL;
    m.hGlobal = BlockOf("x");
    // Data handed to a plain source is refused as an unknown format.
    EXPECT_EQ(obj->SetData(&f, &m, FALSE), static_cast<HRESULT>(0x80040064));
    ::GlobalFree(m.hGlobal);

    FORMATETC wrongMedium = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM};
    EXPECT_EQ(obj->QueryGetData(&wrongMedium), DV_E_FORMATETC);
    FORMATETC wrongAspect = {CF_TEXT, nullptr, DVASPECT_ICON, -1, TYMED_HGLOBAL};
    EXPECT_EQ(obj->QueryGetData(&wrongAspect), DV_E_FORMATETC);

    // The later entry replaced the earlier one: one format, its data.
    IEnumFORMATETC* e = nullptr;
    ASSERT_EQ(obj->EnumFormatEtc(DATADIR_GET, &e), S_OK);
    FORMATETC got[4];
    ULONG n = 0;
    e->Next(4, got, &n);
    e->Release();
    ASSERT_EQ(n, 1u);
    EXPECT_EQ(got[0].cfFormat, CF_TEXT);

    // A reader's own block: filled when big enough, refused when not.
    HGLOBAL big = ::GlobalAlloc(GMEM_MOVEABLE, 64), small = ::GlobalAlloc(GMEM_MOVEABLE, 3);
    STGMEDIUM here = {};
    here.tymed = TYMED_HGLOBAL;
    here.hGlobal = big;
    EXPECT_EQ(obj->GetDataHere(&f, &here), S_OK);
    EXPECT_STREQ(static_cast<const char*>(::GlobalLock(big)), "replaced");
    ::GlobalUnlock(big);
    here.hGlobal = small;
    EXPECT_EQ(obj->GetDataHere(&f, &here), STG_E_MEDIUMFULL);
    ::GlobalFree(big);
    ::GlobalFree(small);

    src.Empty();
    EXPECT_EQ(obj->QueryGetData(&f), DV_E_FORMATETC);
}

TEST_F(DataTransfer, EmptyDataObjectAnswersNothing)
{
    COleDataObject reader;
    EXPECT_FALSE(reader.IsDataAvailable(CF_TEXT));
    EXPECT_EQ(reader.GetGlobalData(CF_TEXT), nullptr);
    EXPECT_EQ(reader.GetFileData(CF_TEXT), nullptr);
    STGMEDIUM m;
    EXPECT_FALSE(reader.GetData(CF_TEXT, &m));
    EXPECT_EQ(reader.GetIDataObject(FALSE), nullptr);
}

} // namespace
