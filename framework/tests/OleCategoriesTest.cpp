#include "framework/AfxOle.h"
#include "framework/AfxOleCategories.h"

#include <gtest/gtest.h>

#include <comcat.h>

#include <string>

namespace {

const CATID kTestCategory = {0x5b0e4c21, 0x7a3d, 0x4f6e, {0x9c, 0x81, 0x2d, 0x4a, 0x6b, 0x8e, 0x1f, 0x60}};
const CLSID kTestClass = {0x5b0e4c21, 0x7a3d, 0x4f6e, {0x9c, 0x81, 0x2d, 0x4a, 0x6b, 0x8e, 0x1f, 0x61}};

// What the categories manager keeps: the description under the category's
// key, the mark under the class's key.
const char kCategoryKey[] = "Component Categories\\{5B0E4C21-7A3D-4F6E-9C81-2D4A6B8E1F60}";
const char kMarkKey[] =
    "CLSID\\{5B0E4C21-7A3D-4F6E-9C81-2D4A6B8E1F61}\\Implemented Categories\\{5B0E4C21-7A3D-4F6E-9C81-2D4A6B8E1F60}";

std::wstring Description()
{
    WCHAR text[512] = {};
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CLASSES_ROOT, L"Component Categories\\{5B0E4C21-7A3D-4F6E-9C81-2D4A6B8E1F60}", L"409",
                     RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return L"?";
    return text;
}

bool Marked()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, kMarkKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

TEST(OleCategories, DescriptionsAreCutTo127Characters)
{
    ASSERT_TRUE(AfxOleInit());
    struct Case
    {
        size_t length;
        size_t stored;
    } cases[] = {{5, 5}, {127, 127}, {128, 127}, {300, 127}};
    for (const Case& c : cases) {
        std::string text(c.length, 'd');
        text[0] = 'A';
        ASSERT_EQ(S_OK, AfxOleRegisterCategory(kTestCategory, text.c_str())) << c.length;
        std::wstring stored = Description();
        EXPECT_EQ(c.stored, stored.size()) << c.length;
        EXPECT_EQ(L'A', stored.empty() ? 0 : stored[0]);
    }
}

TEST(OleCategories, ClassesJoinAndLeaveACategory)
{
    ASSERT_TRUE(AfxOleInit());
    ASSERT_EQ(S_OK, AfxOleRegisterCategory(kTestCategory, "Test category"));
    ASSERT_EQ(S_OK, AfxOleAddClassToCategory(kTestClass, kTestCategory));
    EXPECT_TRUE(Marked());
    ASSERT_EQ(S_OK, AfxOleRemoveClassFromCategory(kTestClass, kTestCategory));
    EXPECT_FALSE(Marked());
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kCategoryKey);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "CLSID\\{5B0E4C21-7A3D-4F6E-9C81-2D4A6B8E1F61}");
}

} // namespace
