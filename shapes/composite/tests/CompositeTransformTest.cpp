// Transforms of composites with their children, handle-driven rescaling
// and the SVG group. The group files also go to artifacts/, which
// check_composite_group_svg.py parses and renders.
#include "shapes/composite/tests/CompositeStateSupport.h"

#include "framework/CStdioFile.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// A box that writes one rectangle element for itself.
struct SvgBox : public CFODrawShape
{
    void ExportToSVG(CStdioFile* pFile) override
    {
        const CRect rc(GetSnapRect());
        CString s;
        s.Format("<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#c0c0c0\"/>\n", rc.left, rc.top,
                 rc.Width(), rc.Height());
        pFile->WriteString(s);
    }
};

CFODrawShape* NewSvgBox(const CRect& rc, const char* name)
{
    SvgBox* p = new SvgBox;
    p->CFODrawShape::Create(RectPoly(rc));
    p->UpdateComp();
    p->SetObjectName(name);
    return p;
}

std::string ReadText(const std::string& path)
{
    std::string s;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0)
            s.append(buf, n);
        std::fclose(f);
    }
    return s;
}

// The group the composite writes, read back from a file under artifacts/.
std::string ExportGroup(CFOCompositeShape* p, const char* name)
{
    ::CreateDirectoryA("artifacts", nullptr);
    std::string path = "artifacts/";
    path += name;
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        p->ExportToSVG(&file);
        file.Close();
    }
    return ReadText(path);
}

// A whole document around the group, for the Python check.
void WriteDocument(const std::string& group, const char* name)
{
    ::CreateDirectoryA("artifacts", nullptr);
    std::string path = "artifacts/";
    path += name;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        const std::string doc = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" "
                                "height=\"200\" viewBox=\"0 0 200 200\">\n" +
                                group + "</svg>\n";
        std::fwrite(doc.data(), 1, doc.size(), f);
        std::fclose(f);
    }
}

std::vector<CRect> SnapRects(CFOCompositeShape* p)
{
    std::vector<CRect> v{CRect(p->GetSnapRect())};
    for (CFODrawShape* c : Children(p))
        v.push_back(CRect(c->GetSnapRect()));
    return v;
}

std::vector<CRect> Offset(std::vector<CRect> v, int dx, int dy)
{
    for (CRect& r : v)
        r.OffsetRect(dx, dy);
    return v;
}

// A composite that keeps the id its label text element was given.
struct LabelIdComposite : public CFOCompositeShape
{
    CString strId = "(none)";
    CString SVGGenDrawText(CDC* pDC, const CString& strText, CRect rc, UINT nFormat, COLORREF crText, BOOL bFrame,
                           BOOL bDraw, const CString& id) override
    {
        strId = id;
        return CFOCompositeShape::SVGGenDrawText(pDC, strText, rc, nFormat, crText, bFrame, bDraw, id);
    }
};

} // namespace

TEST(CompositeTransform, ProtectionsHoldTheChildrenBack)
{
    const struct
    {
        int protect; // 0 none, 1 x, 2 y, 3 move
        int dx, dy;
    } cases[] = {{0, 10, 10}, {1, 0, 10}, {2, 10, 0}, {3, 0, 0}};
    for (const auto& c : cases) {
        Hold<CFOCompositeShape> comp(
            NewComposite({NewBox(CRect(0, 0, 40, 40)), NewBox(CRect(50, 50, 100, 100))}, CRect(0, 0, 100, 100)));
        comp->UpdatePosition();
        if (c.protect == 1)
            comp->SetXPosProtect(TRUE);
        if (c.protect == 2)
            comp->SetYPosProtect(TRUE);
        if (c.protect == 3)
            comp->SetMoveProtect(TRUE);
        const std::vector<CRect> before = SnapRects(comp);
        comp->OffsetAllPoints(CPoint(10, 10));
        comp->UpdatePosition();
        EXPECT_EQ(Offset(before, c.dx, c.dy), SnapRects(comp)) << c.protect;
        EXPECT_FALSE(gfxData.m_bMoveAllPoints);
    }
}

TEST(CompositeTransform, OnlyPolyChildrenRotate)
{
    CFODrawShape* poly = NewBox(CRect(0, 40, 100, 60));
    poly->SetPolyObject(TRUE);
    CFODrawShape* plain = NewBox(CRect(40, 0, 60, 20));
    plain->SetPolyObject(FALSE);
    Hold<CFOCompositeShape> comp(NewComposite({poly, plain}, CRect(0, 0, 100, 100)));
    comp->UpdatePosition();
    const CRect plainBefore(plain->GetSnapRect());
    comp->RotateShape(900, 50, 50);
    const CRect rcPoly(poly->GetSnapRect());
    EXPECT_EQ(20, rcPoly.Width());
    EXPECT_EQ(100, rcPoly.Height());
    EXPECT_EQ(plainBefore, CRect(plain->GetSnapRect()));
    EXPECT_NE(0, comp->CFODrawShape::GetRotateAngle());
}

TEST(CompositeTransform, FittingIntoARectangle)
{
    Hold<CFOCompositeShape> comp(
        NewComposite({NewBox(CRect(0, 0, 50, 50)), NewBox(CRect(50, 50, 100, 100))}, CRect(0, 0, 100, 100)));
    comp->UpdatePosition();
    const std::vector<CRect> before = SnapRects(comp);
    comp->PositionShape(CRect(0, 0, 100, 100));
    EXPECT_EQ(before, SnapRects(comp));
    comp->PositionShape(CRect());
    EXPECT_EQ(before, SnapRects(comp));
    comp->PositionShape(CRect(100, 100, 300, 150));
    comp->UpdatePosition();
    EXPECT_EQ(std::vector<CRect>({CRect(100, 100, 300, 150), CRect(100, 100, 200, 125), CRect(200, 125, 300, 150)}),
              SnapRects(comp));
    comp->RePositionShape(FOPRect(100, 100, 300, 150), FOPRect(0, 0, 100, 100));
    comp->UpdatePosition();
    EXPECT_EQ(before, SnapRects(comp));
}

TEST(CompositeTransform, ZeroWidthFrameKeepsItsWidth)
{
    Hold<CFOCompositeShape> comp(NewComposite({NewBox(CRect(10, 0, 10, 100))}, CRect(10, 0, 10, 100)));
    comp->UpdatePosition();
    const int nWidth = CRect(comp->GetShapeAt(0)->GetSnapRect()).Width();
    comp->PositionShape(CRect(20, 0, 50, 50));
    comp->UpdatePosition();
    const CRect rc(comp->GetShapeAt(0)->GetSnapRect());
    EXPECT_EQ(nWidth, rc.Width());
    EXPECT_EQ(50, rc.Height());
    EXPECT_EQ(20, rc.left);
}

TEST(CompositeTransform, TrackPointIndexOutOfRange)
{
    Hold<CFOCompositeShape> comp(NewComposite({NewBox(CRect(0, 0, 50, 50))}, CRect(0, 0, 50, 50)));
    const int n = comp->GetTrackPointCount();
    ASSERT_GT(n, 0);
    EXPECT_FALSE(comp->TrackOffsetPoint(n, CPoint(5, 5)));
    EXPECT_FALSE(comp->TrackOffsetPoint(-1, CPoint(5, 5)));
    EXPECT_TRUE(comp->TrackOffsetPoint(0, CPoint(5, 5)));
    EXPECT_EQ(CPoint(comp->GetPoints()[0]) + CPoint(5, 5), CPoint(comp->TrackGetPoints()[0]));
}

TEST(CompositeTransform, HandleRescaleKeepsTheAspect)
{
    const struct
    {
        int handle;
        BOOL aspect;
        CPoint offset;
        CRect expected;
    } cases[] = {
        {22, TRUE, CPoint(0, -10), CRect(-10, -10, 110, 50)}, {22, FALSE, CPoint(0, -10), CRect(0, -10, 100, 50)},
        {24, FALSE, CPoint(20, 0), CRect(0, 0, 120, 50)},     {24, TRUE, CPoint(20, 0), CRect(0, -5, 120, 55)},
        {25, FALSE, CPoint(10, 10), CRect(0, 0, 110, 60)},    {21, FALSE, CPoint(10, 10), CRect(10, 10, 100, 50)},
        {28, FALSE, CPoint(-20, 0), CRect(-20, 0, 100, 50)},  {99, FALSE, CPoint(10, 10), CRect(10, 10, 100, 50)},
    };
    for (const auto& c : cases) {
        Hold<CFOCompositeShape> comp(NewComposite({NewBox(CRect(0, 0, 100, 50))}, CRect(0, 0, 100, 50)));
        comp->UpdatePosition();
        comp->SetAspectRatio(c.aspect);
        comp->ScaleVisioShape(comp->GetVisioHandleRect(), comp->GetMatrixData(), c.offset, c.handle);
        comp->UpdatePosition();
        EXPECT_EQ(c.expected, CRect(comp->GetSnapRect())) << c.handle << " " << c.aspect;
        EXPECT_EQ(c.expected, CRect(comp->GetShapeAt(0)->GetSnapRect())) << c.handle << " " << c.aspect;
    }
    Hold<CFOCompositeShape> locked(NewComposite({NewBox(CRect(0, 0, 100, 50))}, CRect(0, 0, 100, 50)));
    locked->LockComp(TRUE);
    locked->ScaleVisioShape(locked->GetVisioHandleRect(), locked->GetMatrixData(), CPoint(50, 50), 25);
    EXPECT_EQ(CRect(0, 0, 100, 50), CRect(locked->GetSnapRect()));
}

TEST(CompositeTransform, HandleRescaleOfARotatedComposite)
{
    CFODrawShape* child = NewBox(CRect(0, 0, 100, 50));
    child->SetPolyObject(TRUE);
    Hold<CFOCompositeShape> comp(NewComposite({child}, CRect(0, 0, 100, 50)));
    comp->UpdatePosition();
    comp->RotateShape(300, 50, 25);
    const int nBefore = comp->CFODrawShape::GetRotateAngle();
    comp->ScaleVisioShape(comp->GetVisioHandleRect(), comp->GetMatrixData(), CPoint(20, 10), 24);
    EXPECT_NEAR(nBefore, comp->CFODrawShape::GetRotateAngle(), 10);
    EXPECT_NEAR(300, nBefore, 10);
}

TEST(CompositeTransform, CentreAndSides)
{
    Hold<CFOCompositeShape> comp(NewComposite({NewBox(CRect(0, 0, 100, 50))}, CRect(0, 0, 100, 50)));
    comp->UpdatePosition();
    comp->MoveCenterTo(150, 125);
    comp->UpdatePosition();
    EXPECT_EQ(CRect(100, 100, 200, 150), CRect(comp->GetShapeAt(0)->GetSnapRect()));
    comp->MoveCenterTo(150, 125);
    EXPECT_EQ(CRect(100, 100, 200, 150), CRect(comp->GetSnapRect()));
}

TEST(CompositeTransform, SvgGroup)
{
    SwitchGuard guard;
    Hold<CFOCompositeShape> comp(NewComposite({NewSvgBox(CRect(10, 10, 60, 40), "r")}, CRect(10, 10, 60, 40)));
    comp->SetObjectName("G1");
    comp->SetWithLabelShow(FALSE);
    comp->SetSVGExport(FALSE);
    EXPECT_EQ("", ExportGroup(comp, "group_of_composite_off.svg"));
    gfxData.m_bInvertSVGExport = TRUE;
    EXPECT_EQ(0u, ExportGroup(comp, "group_of_composite_inverted.svg").find("<g id=\"G1\">\n"));
    comp->SetSVGExport(TRUE);
    EXPECT_EQ("", ExportGroup(comp, "group_of_composite_inverted_on.svg"));
    gfxData.m_bInvertSVGExport = FALSE;
    const std::string group = ExportGroup(comp, "group_of_composite.svg");
    EXPECT_EQ("<g id=\"G1\">\n<rect x=\"10\" y=\"10\" width=\"50\" height=\"30\" fill=\"#c0c0c0\"/>\n\n</g>\n", group);
    WriteDocument(group, "group_of_composite_doc.svg");

    comp->GetShapeAt(0)->SetVisible(FALSE);
    EXPECT_EQ("<g id=\"G1\">\n\n</g>\n", ExportGroup(comp, "group_of_composite_hidden.svg"));
    comp->GetShapeAt(0)->SetVisible(TRUE);

    comp->SetDBVarName("tank.level");
    EXPECT_EQ(std::string::npos, ExportGroup(comp, "group_of_composite_var.svg").find("<script>"));
    gfxData.m_bSVGScript = TRUE;
    const std::string scripted = ExportGroup(comp, "group_of_composite_script.svg");
    EXPECT_NE(std::string::npos, scripted.find("\n<script>\ntank.level</script>\n</g>\n"));
}

TEST(CompositeTransform, SvgLabelIds)
{
    const struct
    {
        const char* caption;
        const char* key;
        const char* name;
        const char* id;
    } cases[] = {{"Tank", "k", "n", "Tank"}, {"", "k", "n", "k"}, {"", "", "n", "n"}, {"", "", "", "_text"}};
    for (const auto& c : cases) {
        Hold<LabelIdComposite> comp(new LabelIdComposite);
        comp->Create(FOPRect(10, 10, 60, 40), CString());
        comp->AddShape(NewBox(CRect(10, 10, 60, 40)));
        comp->SetObjectCaption(c.caption);
        comp->SetKeyId1(c.key);
        comp->SetObjectName(c.name);
        comp->SetWithLabelShow(TRUE);
        comp->SetShowLabelAtFirst(TRUE);
        CString svg;
        comp->SVG_AddText(svg);
        EXPECT_STREQ(c.id, comp->strId) << c.id;
        EXPECT_EQ(svg.GetLength() - 5, svg.Find("\n</g>")) << c.id;
        comp->SetShowLabelAtFirst(FALSE);
        comp->strId = "(none)";
        CString none;
        comp->SVG_AddText(none);
        EXPECT_TRUE(none.IsEmpty());
        EXPECT_STREQ("(none)", comp->strId);
    }
}
