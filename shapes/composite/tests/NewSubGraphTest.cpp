// The newer sub-graph: its look, drawing of children while expanded and
// clipped to the frame, outline, single-object files and factory entry.
#include "CompositeTestSupport.h"

#include "framework/CDC.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "shapes/composite/CFOPNewSubGraphShape.h"
#include "shapes/factory/CFOShapeFactory.h"
#include "tests/TopDownDib.h"

#include <cstdio>
#include <windows.h>

namespace {

// A white 64 by 64 32-bit section in a memory DC.
class Surface
{
public:
    Surface()
    {
        BITMAPINFO bi = TopDownDib32(64, 64);
        m_hdc = ::CreateCompatibleDC(nullptr);
        m_bmp = ::CreateDIBSection(m_hdc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_old = ::SelectObject(m_hdc, m_bmp);
        for (int i = 0; i < 64 * 64; i++)
            m_bits[i] = 0xFFFFFF;
        dc.Attach(m_hdc);
    }
    ~Surface()
    {
        dc.Detach();
        ::SelectObject(m_hdc, m_old);
        ::DeleteObject(m_bmp);
        ::DeleteDC(m_hdc);
    }
    COLORREF At(int x, int y) const
    {
        const DWORD v = m_bits[y * 64 + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    CDC dc;

private:
    HDC m_hdc;
    HBITMAP m_bmp;
    HGDIOBJ m_old;
    DWORD* m_bits = nullptr;
};

// A child that paints its snap rectangle in its fill colour.
class Patch : public CFODrawShape
{
public:
    Patch(const CRect& rc, COLORREF cr)
    {
        CFODrawShape::Create(RectPoly(rc));
        UpdateComp();
        SetBkColor(cr);
    }
    void OnDraw3d(CDC* pDC) override
    {
        const CRect rc(GetSnapRect());
        CBrush br;
        br.CreateSolidBrush(GetBkColor());
        pDC->FillRect(&rc, &br);
    }
};

const COLORREF kGreen = RGB(0, 255, 0);

CFOPNewSubGraphShape* NewSubGraph(const CRect& rc)
{
    CFOPNewSubGraphShape* p = new CFOPNewSubGraphShape;
    p->Create(FOPRect(rc), CString());
    return p;
}

} // namespace

TEST(NewSubGraph, DefaultLook)
{
    Hold<CFOPNewSubGraphShape> p(NewSubGraph(CRect(0, 0, 100, 100)));
    EXPECT_EQ(247u, p->GetType());
    EXPECT_EQ(0, p->GetBrushType());
    EXPECT_EQ(0xF9F5EAu, p->GetBkColor());
    EXPECT_FALSE(p->GetShadow());
    EXPECT_EQ(0xFF0000u, p->GetLineColor());
    EXPECT_EQ(3, p->GetLineWidth());
    FO_VALUE v;
    const struct
    {
        int id, value;
    } ints[] = {{1703, 2}, {1709, 0}, {1501, 0}, {1502, 0}};
    for (const auto& c : ints) {
        ASSERT_TRUE(p->GetPropValue(v, c.id)) << c.id;
        EXPECT_EQ(c.value, v.m_nValue) << c.id;
    }
    EXPECT_TRUE(p->GetShowLabelAtFirst());
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFOPSubGraphShape)));
    Hold<CFODrawShape> copy(p->Copy());
    EXPECT_TRUE(copy->IsKindOf(RUNTIME_CLASS(CFOPNewSubGraphShape)));
    EXPECT_EQ(0xF9F5EAu, copy->GetBkColor());
}

TEST(NewSubGraph, ChildrenOnlyWhileExpandedAndClipped)
{
    const struct
    {
        BOOL expand;
        BOOL printing;
        COLORREF inside, outside;
    } cases[] = {{TRUE, FALSE, kGreen, RGB(255, 255, 255)},
                 {FALSE, FALSE, RGB(255, 255, 255), RGB(255, 255, 255)},
                 {TRUE, TRUE, kGreen, kGreen}};
    for (const auto& c : cases) {
        Hold<CFOPNewSubGraphShape> p(NewSubGraph(CRect(0, 0, 40, 40)));
        p->AddShapeNoUpdate(new Patch(CRect(30, 30, 60, 60), kGreen));
        p->SetWithLabelShow(FALSE);
        p->SetExpand(c.expand);
        Surface s;
        s.dc.m_bPrinting = c.printing;
        p->OnDraw(&s.dc);
        s.dc.m_bPrinting = FALSE;
        EXPECT_EQ(c.inside, s.At(35, 35)) << c.expand << c.printing;
        EXPECT_EQ(c.outside, s.At(50, 50)) << c.expand << c.printing;
    }
}

TEST(NewSubGraph, OutlineStartsAtTheBottomCentre)
{
    Hold<CFOPNewSubGraphShape> p(NewSubGraph(CRect(0, 0, 100, 100)));
    FOPSimpleCompositePolygon outline;
    p->GetPathSimplePolygon(outline);
    ASSERT_EQ(1, outline.Count());
    const FOPSimplePolygon& poly = outline[0];
    const FOPSimplePolygon plain(FOPRect(0, 20, 100, 100), 6, 6);
    ASSERT_EQ(plain.GetPointCount() + 1, poly.GetPointCount());
    const int n = poly.GetPointCount();
    EXPECT_EQ(FOPPoint(50, 100), poly[0]);
    EXPECT_EQ(FOPPoint(50, 100), poly[n - 1]);
    for (int i = 0; i < n; i++) {
        EXPECT_GE(poly[i].y, 20) << i;
        EXPECT_LE(poly[i].y, 100) << i;
        EXPECT_GE(poly[i].x, 0) << i;
        EXPECT_LE(poly[i].x, 100) << i;
    }
    // Every point of the rounded rectangle is there once, rotated.
    for (int j = 1; j < plain.GetPointCount(); j++) {
        bool found = false;
        for (int i = 1; i < n - 1 && !found; i++)
            found = poly[i] == plain[j];
        EXPECT_TRUE(found) << j;
    }
    const FOPSimplePolygon square = p->ImpCalcXPoly(FOPRect(0, 0, 10, 10), 0);
    EXPECT_EQ(FOPPoint(5, 10), square[0]);
    EXPECT_EQ(FOPPoint(5, 10), square[square.GetPointCount() - 1]);
}

TEST(NewSubGraph, SingleObjectFiles)
{
    ::CreateDirectoryA("artifacts", nullptr);
    const char* path = "artifacts/new_subgraph.fop";
    const char* empty = "artifacts/new_subgraph_empty.fop";
    Hold<CFOPNewSubGraphShape> p(NewSubGraph(CRect(10, 10, 90, 70)));
    p->SetObjectName("sg");
    p->SetBkColor(0x123456);
    ASSERT_TRUE(p->SaveDocument(path));
    Hold<CFOPNewSubGraphShape> q(NewSubGraph(CRect(0, 0, 5, 5)));
    ASSERT_TRUE(q->OpenDocument(path));
    EXPECT_STREQ("sg", q->GetObjectName());
    EXPECT_EQ(0x123456u, q->GetBkColor());
    EXPECT_EQ(CRect(p->GetSnapRect()), CRect(q->GetSnapRect()));

    if (FILE* f = std::fopen(empty, "wb"))
        std::fclose(f);
    Hold<CFOPNewSubGraphShape> r(NewSubGraph(CRect(0, 0, 5, 5)));
    r->SetObjectName("keep");
    EXPECT_TRUE(r->OpenDocument(empty));
    EXPECT_STREQ("keep", r->GetObjectName());
    EXPECT_FALSE(r->OpenDocument("artifacts/no_such_folder/x.fop"));
    EXPECT_FALSE(r->SaveDocument("artifacts/no_such_folder/x.fop"));
}

TEST(NewSubGraph, FactoryMakesBothSubGraphs)
{
    for (UINT nType : {220u, 247u}) {
        CRect rcCreate;
        CFODrawShape* p = CFOShapeFactory::MakeNewShape(FOPRect(0, 0, 50, 50), nType, rcCreate, "n", "c", "", nullptr);
        ASSERT_NE(nullptr, p) << nType;
        EXPECT_EQ(nType, p->GetType());
        EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFOPSubGraphShape)));
        p->Release();
    }
}
