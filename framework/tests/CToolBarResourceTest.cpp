// Toolbar resources: the header, the ids in order with 0 for separators,
// and what is refused without keeping anything.
#include "framework/CToolBarResource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<BYTE> Bytes(std::vector<WORD> words, size_t cut = 0)
{
    std::vector<BYTE> out(words.size() * 2);
    for (size_t i = 0; i < words.size(); ++i) {
        out[2 * i] = static_cast<BYTE>(words[i] & 0xFF);
        out[2 * i + 1] = static_cast<BYTE>(words[i] >> 8);
    }
    out.resize(out.size() - cut);
    return out;
}

} // namespace

TEST(ToolBarResource, ReadsTheHeaderAndTheIds)
{
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        bool ok;
        CSize size;
        std::vector<UINT> ids;
    };
    const Case cases[] = {
        {"buttons and a separator", Bytes({1, 16, 15, 4, 0xE100, 0, 0xE101, 0xE103}), true, CSize(16, 15),
         {0xE100, 0, 0xE101, 0xE103}},
        {"no buttons", Bytes({1, 16, 16, 0}), true, CSize(16, 16), {}},
        {"bytes after the ids", Bytes({1, 20, 18, 1, 7, 99, 98}), true, CSize(20, 18), {7}},
        {"short header", Bytes({1, 16, 15}), false, CSize(0, 0), {}},
        {"ids cut short", Bytes({1, 16, 15, 3, 1, 2, 3}, 1), false, CSize(0, 0), {}},
        {"count past the end", Bytes({1, 16, 15, 0xFFFF, 1}), false, CSize(0, 0), {}},
        {"other version", Bytes({2, 16, 15, 1, 5}), false, CSize(0, 0), {}},
        {"empty image", Bytes({1, 0, 15, 1, 5}), false, CSize(0, 0), {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CToolBarResource res;
        // What an earlier read kept goes either way.
        std::vector<BYTE> first = Bytes({1, 8, 8, 2, 1, 2});
        ASSERT_TRUE(res.Read(first.data(), static_cast<DWORD>(first.size())));
        EXPECT_EQ(res.Read(k.bytes.data(), static_cast<DWORD>(k.bytes.size())) != FALSE, k.ok);
        EXPECT_EQ(res.m_sizeImage.cx, k.size.cx);
        EXPECT_EQ(res.m_sizeImage.cy, k.size.cy);
        EXPECT_EQ(res.m_wVersion, k.ok ? 1 : 0);
        std::vector<UINT> ids;
        for (int i = 0; i < res.m_arrIDs.GetSize(); ++i)
            ids.push_back(res.m_arrIDs[i]);
        EXPECT_EQ(ids, k.ids);
    }
}

TEST(ToolBarResource, MissingResourceOrDataIsRefused)
{
    CToolBarResource res;
    EXPECT_FALSE(res.Load(0x7F35));
    EXPECT_FALSE(res.Load(static_cast<LPCTSTR>(nullptr)));
    EXPECT_FALSE(res.Read(nullptr, 8));
    EXPECT_EQ(res.m_arrIDs.GetSize(), 0);
}
