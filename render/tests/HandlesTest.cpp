#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "DibCanvas.h"
#include "canvas/CFOPHandle.h"
#include "framework/COleDateTime.h"
#include "geometry/FOPRect.h"
#include "render/CFOBitmap.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/FOP_PortScale.h"

namespace {
// Restores the handle and port options of gfxData after each test.
class HandlesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved[0] = gfxData.m_bOnlyCornerHandles;
        m_saved[1] = gfxData.m_bSizingHandles;
        m_saved[2] = gfxData.m_bPortOption1;
        m_saved[3] = gfxData.m_bPortOption2;
    }
    void TearDown() override
    {
        gfxData.m_bOnlyCornerHandles = m_saved[0];
        gfxData.m_bSizingHandles = m_saved[1];
        gfxData.m_bPortOption1 = m_saved[2];
        gfxData.m_bPortOption2 = m_saved[3];
    }
    BOOL m_saved[4];
};

std::vector<int> Kinds(const CFOPHandleList& list)
{
    std::vector<int> v;
    for (int i = 0; i < list.GetHandleCount(); ++i)
        v.push_back(list.GetHandle(i)->GetKind());
    return v;
}

std::string Str(const CString& s) { return std::string(LPCTSTR(s)); }

// Eight frame points of a rotated shape, top-left clockwise.
const FOPPoint kFrame[8] = {FOPPoint(0, 0),     FOPPoint(50, -10),  FOPPoint(100, -20), FOPPoint(110, 30),
                            FOPPoint(120, 80),  FOPPoint(70, 90),   FOPPoint(20, 100),  FOPPoint(10, 50)};
}

TEST_F(HandlesTest, FrameHandlesByIndex)
{
    const CRect rc(10, 20, 111, 61);
    struct Case
    {
        int index, kind;
        long x, y;
    } cases[] = {{0, 1, 10, 20}, {1, 2, 60, 20},  {2, 3, 111, 20}, {3, 5, 111, 40},
                 {4, 8, 111, 61}, {5, 7, 60, 61}, {6, 6, 10, 61},  {7, 4, 10, 40}};
    for (const Case& c : cases) {
        CFOPHandle* h = VxDraw()->GetHandle(c.index, rc);
        ASSERT_NE(h, nullptr) << c.index;
        EXPECT_EQ(h->GetKind(), c.kind) << c.index;
        EXPECT_EQ(h->GetPos().x, c.x) << c.index;
        EXPECT_EQ(h->GetPos().y, c.y) << c.index;
        EXPECT_EQ(h->m_nDirIndex, -1);
        EXPECT_EQ(h->GetObj(), nullptr);
        EXPECT_FALSE(h->IsSelected());
        EXPECT_FALSE(h->IsLock());
        delete h;
    }
    for (int bad : {-1, 8, INT_MIN, 100})
        EXPECT_EQ(VxDraw()->GetHandle(bad, rc), nullptr) << bad;
    // Degenerate rectangles still give handles.
    CFOPHandle* h = VxDraw()->GetHandle(4, CRect(5, 5, 5, 5));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GetPos().x, 5);
    delete h;
}

TEST_F(HandlesTest, NormalSpotLocationPicksHandleSets)
{
    struct Case
    {
        BOOL corners;
        int noWidth, noHeight;
        std::vector<int> kinds;
    } cases[] = {
        {FALSE, 0, 0, {1, 2, 3, 5, 8, 7, 6, 4}},
        {FALSE, 1, 0, {2, 7}},
        {FALSE, 0, 1, {5, 4}},
        {FALSE, 1, 1, {}},
        {TRUE, 0, 0, {1, 3, 8, 6}},
        {TRUE, 1, 0, {1, 3, 8, 6}},
        {TRUE, 1, 1, {}},
    };
    for (const Case& c : cases) {
        gfxData.m_bOnlyCornerHandles = c.corners;
        CFOPHandleList list;
        VxDraw()->GetNormalSpotLocation(list, CRect(0, 0, 40, 20), 0, c.noWidth, c.noHeight);
        EXPECT_EQ(Kinds(list), c.kinds) << c.corners << c.noWidth << c.noHeight;
    }
    // Appends after what the list holds.
    gfxData.m_bOnlyCornerHandles = FALSE;
    CFOPHandleList list;
    list.AddHandle(new CFOPHandle(FOPPoint(1, 1), FOPHdlKind(9)), 0);
    list.AddHandle(nullptr, 1);
    VxDraw()->GetNormalSpotLocation(list, CRect(0, 0, 40, 20), 0, 1, 0);
    EXPECT_EQ(Kinds(list), (std::vector<int>{9, 2, 7}));
}

TEST_F(HandlesTest, RotatedHandleDirection)
{
    struct Case
    {
        int index, mirrored, angle, dir;
    } cases[] = {
        {0, 0, 0, 0},    {0, 0, 900, 2},   {0, 0, -900, 6},  {0, 0, 3150, 7},  {0, 1, 0, 2},
        {0, 1, 900, 4},  {2, 1, 0, 0},     {4, 1, 0, 6},     {6, 1, 0, 4},     {1, 1, 0, 1},
        {7, 0, 450, 0},  {7, 0, 3600, 7},  {0, 0, 2700, 6},  {0, 0, -2700, 2}, {3, 0, 449, 3},
        {0, 0, -450, 7}, {0, 0, -3150, 1}, {0, 0, 7200, 0},  {5, 0, -3599, 6},
    };
    for (const Case& c : cases) {
        CFOPHandle* h = VxDraw()->FOP_VisioGetHandle(c.index, kFrame, c.mirrored, c.angle);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->m_nDirIndex, c.dir) << c.index << " " << c.mirrored << " " << c.angle;
        EXPECT_EQ(h->GetKind(), 21 + c.index);
        EXPECT_EQ(h->GetPos().x, kFrame[c.index].x);
        EXPECT_EQ(h->GetPos().y, kFrame[c.index].y);
        delete h;
    }
}

TEST_F(HandlesTest, RotatedSpotLocationPicksHandleSets)
{
    struct Case
    {
        BOOL sizing, corners;
        int noWidth, noHeight, edge1, edge2;
        std::vector<int> kinds;
    } cases[] = {
        {FALSE, FALSE, 0, 0, 0, 0, {}},
        {TRUE, FALSE, 0, 0, 0, 0, {21, 22, 23, 24, 25, 26, 27, 28}},
        {TRUE, FALSE, 0, 0, 1, 0, {22, 24, 26, 28}},
        {TRUE, FALSE, 0, 0, 0, 1, {22, 24, 26, 28}},
        {TRUE, FALSE, 0, 1, 0, 0, {24, 28}},
        {TRUE, FALSE, 1, 0, 1, 0, {22, 26}},
        {TRUE, FALSE, 1, 1, 0, 0, {}},
        {TRUE, TRUE, 0, 0, 1, 1, {21, 23, 25, 27}},
        {TRUE, TRUE, 1, 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        gfxData.m_bSizingHandles = c.sizing;
        gfxData.m_bOnlyCornerHandles = c.corners;
        CFOPHandleList list;
        VxDraw()->GetVisioNormalSpotLocation(list, kFrame, 0, 0, 900, c.noWidth, c.noHeight, c.edge1, c.edge2);
        EXPECT_EQ(Kinds(list), c.kinds) << c.sizing << c.corners << c.noWidth << c.noHeight << c.edge1 << c.edge2;
    }
    // The mirror and the angle reach every handle.
    gfxData.m_bSizingHandles = TRUE;
    gfxData.m_bOnlyCornerHandles = FALSE;
    CFOPHandleList list;
    VxDraw()->GetVisioNormalSpotLocation(list, kFrame, 0, 1, 900, 0, 0, 0, 0);
    std::vector<int> dirs;
    for (int i = 0; i < list.GetHandleCount(); ++i)
        dirs.push_back(list.GetHandle(i)->m_nDirIndex);
    EXPECT_EQ(dirs, (std::vector<int>{4, 3, 2, 5, 0, 7, 6, 1}));
}

TEST_F(HandlesTest, DefaultPortsByShapeType)
{
    struct Case
    {
        int type;
        bool centre;
    } cases[] = {{23, true},   {30, true},   {40, true},  {212, true},  {229, true},  {354, true},
                 {50, true},   {65, true},   {80, true},  {49, false},  {81, false},  {0, false},
                 {22, false},  {24, false},  {213, false}, {353, false}, {-50, false}, {INT_MAX, false}};
    for (const Case& c : cases) {
        CArray<FOP_PortScale, FOP_PortScale> ports;
        FOP_PortScale old;
        old.x = 0.25;
        ports.Add(old);
        ports.Add(old);
        VxDraw()->GenerateDefaultPorts(&ports, c.type);
        ASSERT_EQ(ports.GetSize(), c.centre ? 1 : 0) << c.type;
        if (c.centre) {
            EXPECT_EQ(ports[0].x, 0.5);
            EXPECT_EQ(ports[0].y, 0.5);
        }
    }
    for (int option = 0; option < 2; ++option) {
        gfxData.m_bPortOption1 = option == 0;
        gfxData.m_bPortOption2 = option == 1;
        CArray<FOP_PortScale, FOP_PortScale> ports;
        ports.Add(FOP_PortScale());
        VxDraw()->GenerateDefaultPorts(&ports, 30);
        EXPECT_EQ(ports.GetSize(), 0) << option;
    }
    VxDraw()->GenerateDefaultPorts(nullptr, 30);
}

TEST_F(HandlesTest, UnitTexts)
{
    struct Case
    {
        int unit;
        const char* shortText;
        const char* longText;
    } cases[] = {
        {0, "in", "Inches"},      {1, "ft", "Feet"},          {2, "mm", "Millimeters"}, {3, "cm", "Centimeters"},
        {4, "m", "Meters"},       {5, "km", "Kilometers"},    {6, "yd", "Yards"},       {7, "mile(s)", "Miles"},
        {8, "pt", "Points"},      {9, "twip", "Twips"},       {10, "pixel", "Pixels"},  {-1, "", ""},
        {11, "", ""},             {INT_MIN, "", ""},
    };
    for (const Case& c : cases) {
        CString s("old"), l("old");
        const FieldUnit unit = FieldUnit(c.unit);
        VxDraw()->TakeUnitStr(unit, s);
        VxDraw()->TakeDetailUnitStr(unit, l);
        EXPECT_EQ(Str(s), c.shortText) << c.unit;
        EXPECT_EQ(Str(l), c.longText) << c.unit;
    }
}

TEST_F(HandlesTest, NumberTexts)
{
    struct AngleCase
    {
        long angle;
        const char* text;
    } angles[] = {{-45, "-45"}, {0, "0"}, {3600, "3600"}, {LONG_MAX, "2147483647"}, {LONG_MIN, "-2147483648"}};
    for (const AngleCase& c : angles) {
        CString s("old");
        VxDraw()->TakeAngleStr(c.angle, s);
        EXPECT_EQ(Str(s), c.text);
    }

    struct DimCase
    {
        int value;
        const char* text;
    } dims[] = {{25, "25 Pixels"}, {0, "0 Pixels"}, {-5, "-5 Pixels"}, {INT_MIN, "-2147483648 Pixels"}};
    for (const DimCase& c : dims)
        EXPECT_EQ(Str(VxDraw()->GenerateDimText(c.value)), c.text);

    struct NumCase
    {
        const char* text;
        double value;
    } nums[] = {{"12.5", 12.5}, {"  -3e2 mm", -300.0}, {"abc", 0.0}, {"", 0.0}, {"7,5", 7.0}};
    for (const NumCase& c : nums)
        EXPECT_EQ(VxDraw()->ConvertTextToNumber(c.text), c.value) << c.text;
}

TEST_F(HandlesTest, CurrencyTexts)
{
    struct Case
    {
        char symbol;
        const char* number;
        const char* text;
    } cases[] = {
        {'$', "1234567", "$1,234,567"}, {'$', "-1234.5", "-$1,234.5"},   {'$', "123", "$123"},
        {'$', "1234", "$1,234"},        {'$', "12.5", "$12.5"},          {'$', "", "$"},
        {'$', "-123", "-$123"},         {'$', "-1234", "-$1,234"},       {'$', "999999.999", "$999,999.999"},
        {'$', "1000000", "$1,000,000"}, {'#', "123456.7890", "#123,456.7890"}, {'\0', "1234", "1,234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Str(VxDraw()->ConvertNumberToCurrency(c.symbol, c.number)), c.text) << c.number;
}

TEST_F(HandlesTest, DateTexts)
{
    struct Case
    {
        int y, m, d;
        const char* text;
    } cases[] = {{1999, 12, 31, "31/12/1999"}, {2024, 3, 5, "05/03/2024"}, {100, 1, 1, "01/01/100"},
                 {9999, 10, 10, "10/10/9999"}};
    for (const Case& c : cases) {
        CString s("old");
        VxDraw()->CorrectDateFormat(s, COleDateTime(c.y, c.m, c.d, 13, 30, 0));
        EXPECT_EQ(Str(s), c.text);
    }
    // The zero date is empty; an invalid one leaves the text alone.
    CString s("old");
    VxDraw()->CorrectDateFormat(s, COleDateTime(DATE(0.0)));
    EXPECT_EQ(Str(s), "");
    s = "old";
    COleDateTime bad(2024, 2, 30, 0, 0, 0);
    ASSERT_NE(bad.GetStatus(), COleDateTime::valid);
    VxDraw()->CorrectDateFormat(s, bad);
    EXPECT_EQ(Str(s), "old");
    COleDateTime null(DATE(45000.0));
    null.SetStatus(COleDateTime::null);
    VxDraw()->CorrectDateFormat(s, null);
    EXPECT_EQ(Str(s), "old");

    CString mask("x");
    VxDraw()->GetDateFormatA(mask);
    EXPECT_EQ(Str(mask), "##/##/####");
}

TEST_F(HandlesTest, FixedAnswers)
{
    int space = 7;
    VxDraw()->GetLinkSpaceToBorder(space);
    EXPECT_EQ(space, 0);
    EXPECT_EQ(Str(VxDraw()->ExtSVGOut(nullptr)), "Mata = \"just a testing.\"");
    // The test program has no main frame window.
    EXPECT_EQ(VxDraw()->GetActView(), nullptr);
    EXPECT_EQ(FOGetActiveView(), nullptr);

    const FOPRect r = VxDraw()->GenScalePosition(0, FOPRect(0, 10, 200, 110));
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right, 170);
    EXPECT_EQ(r.bottom, 80);
    const FOPRect e = VxDraw()->GenScalePosition(0, FOPRect());
    EXPECT_EQ(e.left, 30);
    EXPECT_EQ(e.right, FOP_RECT_EMPTY);
    EXPECT_EQ(e.bottom, FOP_RECT_EMPTY);
}

TEST_F(HandlesTest, TemplateBitmapsLeaveBitmapWhenNothingLoads)
{
    CFOBitmap bmp;
    ASSERT_TRUE(bmp.InitNew(3, 2, 24, 1));
    CString text("keep");
    EXPECT_FALSE(VxDraw()->GetBitmap(CString(), bmp, 0, 0, 0));
    EXPECT_FALSE(VxDraw()->GetTempBitmap(CString(), bmp, 0, 0, text, 0));
    EXPECT_TRUE(VxDraw()->GetBitmap("no-such-folder\\missing.tfm", bmp, 0, 0, 0));
    EXPECT_TRUE(VxDraw()->GetTempBitmap("no-such-folder\\missing.tfm", bmp, 0, 0, text, 0));
    EXPECT_TRUE(bmp.IsValidate());
    EXPECT_EQ(bmp.GetWidth(), 3);
    EXPECT_EQ(Str(text), "keep");
}

TEST_F(HandlesTest, AdditionalButtonIconsByType)
{
    // The picture of each icon: a square of its colour with a white cross
    // and transparent corner pixels.
    const COLORREF k29200 = RGB(200, 0, 0), k29201 = RGB(0, 160, 0), k29203 = RGB(0, 0, 200),
                   k29204 = RGB(200, 200, 0), k29270 = RGB(0, 200, 200);
    struct Case
    {
        UINT type;
        COLORREF colour;
        int size;
    } cases[] = {
        {800, k29203, 12},   {31000, k29203, 16}, {31001, k29201, 16}, {31002, k29204, 16},
        {31003, k29200, 16}, {31005, RGB(200, 0, 200), 16}, {31006, RGB(128, 64, 0), 16},
        {31007, RGB(0, 64, 128), 16}, {31008, RGB(64, 128, 0), 16}, {31009, RGB(128, 0, 64), 16},
        {31010, RGB(64, 0, 128), 16}, {31011, RGB(96, 96, 96), 16}, {31012, k29270, 16},
        {31013, k29201, 16}, {31014, k29204, 16}, {31030, k29203, 12}, {31031, k29203, 12},
        {0, k29200, 16},     {31004, k29200, 16}, {31015, k29200, 16}, {801, k29200, 16},
    };
    const COLORREF back = RGB(10, 20, 30);
    for (const Case& c : cases) {
        DibCanvas canvas(24, 24, back);
        VxDraw()->DoDrawAddiWithType(canvas.dc(), CRect(3, 2, 5, 4), c.type);
        const int s = c.size, mid = s / 2;
        EXPECT_EQ(canvas.At(3 + 1, 2 + 3), c.colour) << c.type;
        EXPECT_EQ(canvas.At(3 + s - 2, 2 + s - 4), c.colour) << c.type;
        EXPECT_EQ(canvas.At(3 + mid, 2 + 4), kWhite) << c.type;
        // The mask keeps the corners and everything outside the icon.
        EXPECT_EQ(canvas.At(3, 2), back) << c.type;
        EXPECT_EQ(canvas.At(3 + s - 1, 2 + s - 1), back) << c.type;
        EXPECT_EQ(canvas.At(3 + s, 2 + 5), back) << c.type;
        EXPECT_EQ(canvas.At(3 + 5, 2 + s), back) << c.type;
        EXPECT_EQ(canvas.At(2, 5), back) << c.type;
        EXPECT_EQ(canvas.Count(c.colour), s * s - 4 - 2 * (s - 4) + 1) << c.type;
    }
    VxDraw()->DoDrawAddiWithType(nullptr, CRect(0, 0, 1, 1), 800);
}
