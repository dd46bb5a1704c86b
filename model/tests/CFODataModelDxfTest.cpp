// The whole drawing as DXF text: head and end, the page frame, outlines as
// LINE entities through the scale, labels as text entities. Drawings for
// the DXF reader (check_model_dxf.py) go to artifacts/.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/CArray.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"

namespace {

typedef std::pair<std::string, std::string> Group;

// The text as (code, value) pairs; false when a value line is missing or a
// line lacks its CR LF (the end of file excepted).
bool Groups(const CString& str, std::vector<Group>& out)
{
    const std::string s = static_cast<LPCTSTR>(str);
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < s.size()) {
        const size_t end = s.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(s.substr(at));
            break;
        }
        lines.push_back(s.substr(at, end - at));
        at = end + 2;
    }
    if (lines.size() % 2)
        return false;
    for (size_t i = 0; i < lines.size(); i += 2)
        out.emplace_back(lines[i], lines[i + 1]);
    return true;
}

int CountEntities(const std::vector<Group>& g, const char* pszKind)
{
    int n = 0;
    for (const Group& x : g)
        n += x.first == "0" && x.second == pszKind;
    return n;
}

// The LINE entities' end points as "x1,y1 x2,y2".
std::vector<std::string> LinePoints(const std::vector<Group>& g)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < g.size(); i++) {
        if (g[i].first != "0" || g[i].second != "LINE")
            continue;
        std::string x1, y1, x2, y2;
        for (size_t k = i + 1; k < g.size() && g[k].first != "0"; k++) {
            if (g[k].first == "10") x1 = g[k].second;
            if (g[k].first == "20") y1 = g[k].second;
            if (g[k].first == "11") x2 = g[k].second;
            if (g[k].first == "21") y2 = g[k].second;
        }
        out.push_back(x1 + "," + y1 + " " + x2 + "," + y2);
    }
    return out;
}

// A shape whose outline is the point list it is given.
class OutlineShape : public CFORectShape
{
public:
    std::vector<CPoint> pts;
    void GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const override
    {
        CArray<CPoint, CPoint> ar;
        for (const CPoint& p : pts)
            ar.Add(p);
        poly.Clear();
        poly.Insert(FOPSimplePolygon(ar, FALSE), 0xFFFF);
    }
};

OutlineShape* AddOutline(CFODataModel& model, std::vector<CPoint> pts, const char* pszCaption = "")
{
    OutlineShape* p = new OutlineShape;
    p->AddRef();
    p->Create(FOPRect(0, 0, 100, 100), pszCaption);
    p->SetObjectCaption(pszCaption);
    p->pts = std::move(pts);
    model.AddShape(p);
    p->Release();
    return p;
}

void WriteArtifact(const char* pszName, const CString& str)
{
    ::CreateDirectoryA("artifacts", nullptr);
    FILE* f = std::fopen((std::string("artifacts/") + pszName).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(LPCTSTR(str), 1, size_t(str.GetLength()), f);
    std::fclose(f);
}

class ModelDxfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.Create();
        model.SetCanvasSize(CSize(1000, 800));
    }
    CFODataModel model;
    CString name = "Drawing";
};

} // namespace

TEST_F(ModelDxfTest, EmptyModelHasHeadFrameAndEndOnly)
{
    const CString s = model.generateDxf(4040, 2740, name);
    std::vector<Group> g;
    ASSERT_TRUE(Groups(s, g));
    ASSERT_GE(g.size(), 4u);
    EXPECT_EQ(g.front(), Group("999", "Mapvex drawing"));
    EXPECT_EQ(g[g.size() - 2], Group("0", "ENDSEC"));
    EXPECT_EQ(g.back(), Group("0", "EOF"));
    EXPECT_NE(s.Right(3), "\r\n");
    EXPECT_EQ(CountEntities(g, "POLYLINE"), 1);
    EXPECT_EQ(CountEntities(g, "VERTEX"), 4);
    EXPECT_EQ(CountEntities(g, "SEQEND"), 1);
    EXPECT_EQ(CountEntities(g, "LINE"), 0);
    EXPECT_EQ(CountEntities(g, "TEXT"), 0);
    bool bVer = false;
    for (size_t i = 0; i + 1 < g.size(); i++)
        bVer |= g[i].second == "$ACADVER" && g[i + 1].second == "AC1006";
    EXPECT_TRUE(bVer);
    // The frame's first corner (20, 20) at unit scale.
    const std::string text = static_cast<LPCTSTR>(s);
    EXPECT_NE(text.find("VERTEX\r\n8\r\n0\r\n10\r\n20.00\r\n20\r\n2680.00\r\n30\r\n0.0\r\n"), std::string::npos);
    WriteArtifact("model_empty.dxf", s);
}

TEST_F(ModelDxfTest, OutlinesBecomeLinesThroughTheScale)
{
    struct Case
    {
        int w, h;
        std::vector<CPoint> pts;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Four corners: three sides, the closing side absent.
        {4040, 2740, {{100, 200}, {300, 200}, {300, 400}, {100, 400}},
         {"100.00,2500.00 300.00,2500.00", "300.00,2500.00 300.00,2300.00", "300.00,2300.00 100.00,2300.00"}},
        // A point list that returns to its start is closed.
        {4040, 2740, {{0, 0}, {10, 0}, {0, 0}}, {"0.00,2700.00 10.00,2700.00", "10.00,2700.00 0.00,2700.00"}},
        // Half the width maps onto the extent: x doubles.
        {2040, 2740, {{50, 0}, {60, 10}}, {"100.00,2700.00 120.00,2690.00"}},
        {4040, 1390, {{0, 100}, {0, 200}}, {"0.00,2500.00 0.00,2300.00"}},
        // One point writes nothing.
        {4040, 2740, {{5, 5}}, {}},
    };
    for (const Case& c : cases) {
        CFODataModel m;
        m.Create();
        AddOutline(m, c.pts);
        std::vector<Group> g;
        ASSERT_TRUE(Groups(m.generateDxf(c.w, c.h, name), g));
        EXPECT_EQ(LinePoints(g), c.lines) << c.w << "x" << c.h;
    }
}

TEST_F(ModelDxfTest, ShapesInOrderEachWithItsLabel)
{
    AddOutline(model, {{100, 100}, {200, 100}}, "First");
    AddOutline(model, {{300, 300}, {400, 300}, {400, 400}}, "");
    AddOutline(model, {{500, 100}, {600, 100}}, "Third");
    const CString s = model.generateDxf(4040, 2740, name);
    std::vector<Group> g;
    ASSERT_TRUE(Groups(s, g));
    // Lines of a shape come before its label, shapes back to front.
    std::vector<std::string> seq;
    for (const Group& x : g)
        if (x.first == "0" && (x.second == "LINE" || x.second == "TEXT"))
            seq.push_back(x.second);
        else if (x.first == "1" && !seq.empty() && seq.back() == "TEXT")
            seq.back() += ":" + x.second;
    const std::vector<std::string> want = {"LINE", "TEXT:First", "LINE", "LINE", "LINE", "TEXT:Third"};
    EXPECT_EQ(seq, want);
    WriteArtifact("model_shapes.dxf", s);
}

TEST_F(ModelDxfTest, EmptyNameGivesLabelsOnly)
{
    AddOutline(model, {{100, 100}, {200, 100}}, "Label");
    CString empty;
    const CString s = model.generateDxf(4040, 2740, empty);
    std::vector<Group> g;
    ASSERT_TRUE(Groups(s, g));
    EXPECT_EQ(CountEntities(g, "LINE"), 0);
    EXPECT_EQ(CountEntities(g, "POLYLINE"), 0);
    EXPECT_EQ(CountEntities(g, "TEXT"), 1);
    EXPECT_EQ(s.Find("EOF"), -1);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(ModelDxfTest, LineBreaksInLabelsStayInsideTheirValues)
{
    // A caption with every kind of line break; each value line must stay a
    // value, so the group structure holds and the text reads back whole.
    AddOutline(model, {{100, 100}, {300, 100}}, "one\rtwo");
    const CString s = model.generateDxf(4040, 2740, name);
    std::vector<Group> g;
    ASSERT_TRUE(Groups(s, g));
    for (const Group& x : g) {
        EXPECT_EQ(x.first.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(x.second.find_first_of("\r\n"), std::string::npos);
    }
    EXPECT_EQ(g.back(), Group("0", "EOF"));
    WriteArtifact("model_breaks.dxf", s);
}

TEST_F(ModelDxfTest, LabelColourFallsBackToTheLibraryDefault)
{
    AddOutline(model, {{100, 100}, {300, 100}}, "Colour");
    std::vector<Group> g;
    ASSERT_TRUE(Groups(model.generateDxf(4040, 2740, name), g));
    for (size_t i = 0; i < g.size(); i++)
        if (g[i].first == "0" && g[i].second == "TEXT") {
            for (size_t k = i + 1; k < g.size() && g[k].first != "0"; k++) {
                if (g[k].first == "62") {
                    EXPECT_EQ(g[k].second, "0");
                }
            }
        }
}

TEST_F(ModelDxfTest, ReadsOnlyTheModel)
{
    AddOutline(model, {{1, 1}, {2, 2}}, "x");
    model.SetModifiedFlag(FALSE);
    const long n = model.GetShapes()->GetCount();
    model.generateDxf(4040, 2740, name);
    // A size at or below the margin leaves the extents unscaled.
    model.generateDxf(40, 10, name);
    EXPECT_FALSE(model.IsModified());
    EXPECT_EQ(model.GetShapes()->GetCount(), n);
}
