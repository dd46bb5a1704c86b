#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

namespace {
typedef CArray<FOP_PROP_DESC, const FOP_PROP_DESC&> Descs;

// What the property dialogs show: the first record of the id, else "".
CString Lookup(const Descs& d, int id)
{
    for (int i = 0; i < d.GetSize(); ++i)
        if (d[i].m_nPropId == id)
            return d[i].m_strDesc;
    return CString();
}

std::string Piece(const CString& text, int n)
{
    std::string s = LPCTSTR(text);
    for (int i = 0; i < n; ++i)
        s = s.substr(s.find(':') + 1);
    return s.substr(0, s.find(':'));
}
}

TEST(PropDescriptions, EveryRecordSplitsIntoNameDescriptionAndType)
{
    Descs d;
    VxDraw()->DoInitDefaultPropDescription(d);
    ASSERT_EQ(d.GetSize(), 204);
    std::set<int> ids;
    std::map<std::string, int> types;
    for (int i = 0; i < d.GetSize(); ++i) {
        const CString& t = d[i].m_strDesc;
        int colons = 0;
        for (int k = 0; k < t.GetLength(); ++k)
            colons += t[k] == ':';
        EXPECT_EQ(colons, 2) << LPCTSTR(t);
        EXPECT_TRUE(ids.insert(d[i].m_nPropId).second) << d[i].m_nPropId;
        EXPECT_GE(d[i].m_nPropId, 1000);
        EXPECT_LE(d[i].m_nPropId, 1950);
        std::string type = Piece(t, 2);
        type.erase(0, type.find_first_not_of(' '));
        ++types[type];
    }
    EXPECT_EQ(types["BOOL"], 82);
    EXPECT_EQ(types["INT"], 80);
    EXPECT_EQ(types["CString"], 26);
    EXPECT_EQ(types["Color"], 15);
    EXPECT_EQ(types["Double"], 1);
    EXPECT_EQ(types.size(), 5u);

    // Order is the dialogs' listing order, not sorted.
    EXPECT_EQ(d[0].m_nPropId, 1000);
    EXPECT_EQ(d[7].m_nPropId, 1118);
    EXPECT_EQ(d[11].m_nPropId, 1100);
    EXPECT_EQ(d[203].m_nPropId, 1950);

    struct Quoted { int id; const char* text; };
    const Quoted quoted[] = {
        {1000, "P_ID_NAME: Shape Name : CString"},
        {1114, "P_ID_CHECKBOX_STYLE: Check box style from 1 - 4: INT"},
        {1203, "P_ID_PORTSIDE: Port connect side, PortCenter = 1,\tPortTop,\tPortRight,\tPortBottom,\tPortLeft: INT"},
        {1532, "P_ID_GAUGE_STEP_VALUE: Guage shape step values : Double"},
        {1548, "P_ID_BLINK_TYPE: Blinking type, 0 -- slow, 1 - middle, 2 - quick : BOOL"},
    };
    for (const Quoted& q : quoted)
        EXPECT_STREQ(LPCTSTR(Lookup(d, q.id)), q.text);
    for (int missing : {1007, 1107, 1111, 999, 1951})
        EXPECT_TRUE(Lookup(d, missing).IsEmpty()) << missing;
}

TEST(PropDescriptions, AppendsWithoutEmptyingAndTheGlobalTableIsRebuilt)
{
    Descs d;
    VxDraw()->DoInitDefaultPropDescription(d);
    d[0].m_strDesc = "P_ID_NAME: first : CString";
    VxDraw()->DoInitDefaultPropDescription(d);
    EXPECT_EQ(d.GetSize(), 408);
    EXPECT_STREQ(LPCTSTR(Lookup(d, 1000)), "P_ID_NAME: first : CString");

    FOInitPropTips();
    FOInitPropTips();
    EXPECT_EQ(g_aPropDesc.GetSize(), 204);
}
