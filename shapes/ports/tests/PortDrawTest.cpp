// Port figures in device pixels at any zoom, figures that give way to
// links, the switches that hide ports, and the SVG elements.
#include "shapes/ports/tests/PortTestSupport.h"
#include "tests/DibSurface.h"

#include "framework/CDC.h"
#include "render/FOGlobalData.h"

#include <windows.h>
#include "tests/LibraryDefaults.h"

namespace {

// Every canvas maps logical units to pixels by its zoom.
struct Canvas : DibSurface
{
    explicit Canvas(int nZoom = 1) : DibSurface(nZoom, true) {}
};

const COLORREF kBlue = 0xFF0000;
const COLORREF kWhite = 0xFFFFFF;

} // namespace

TEST(PortDraw, RectangleKeepsItsPixelSizeAtEveryZoom)
{
    mvxtest::LibraryDefaults defaults;
    const struct
    {
        int nZoom;
        CPoint ptLogical;
        CPoint ptDevice;
    } cases[] = {{1, {30, 30}, {30, 30}}, {2, {15, 15}, {30, 30}}, {3, {10, 10}, {30, 30}}};
    for (const auto& c : cases) {
        Hold<CFOPortShape> port;
        port->Create(c.ptLogical, nullptr);
        port->SetPortType(PortRectangle);
        Canvas canvas(c.nZoom);
        port->OnDraw(&canvas.dc);
        // The device rectangle's centre, then (cx - 4, cy - 4) to (cx + 4, cy + 4).
        POINT corner[2] = {{c.ptLogical.x - 2, c.ptLogical.y - 2}, {c.ptLogical.x + 3, c.ptLogical.y + 3}};
        ::LPtoDP(canvas.dc.m_hDC, corner, 2);
        const int cx = (corner[0].x + corner[1].x) / 2, cy = (corner[0].y + corner[1].y) / 2;
        EXPECT_EQ(canvas.At(cx - 4, cy), kBlue) << c.nZoom;
        EXPECT_EQ(canvas.At(cx - 5, cy), kWhite) << c.nZoom;
        EXPECT_EQ(canvas.At(cx, cy - 4), kBlue) << c.nZoom;
        EXPECT_EQ(canvas.At(cx + 3, cy), kBlue) << c.nZoom;
        EXPECT_EQ(canvas.At(cx + 4, cy), kWhite) << c.nZoom;
        // The DC comes back as it was.
        EXPECT_EQ(::GetMapMode(canvas.dc.m_hDC), MM_ANISOTROPIC);
    }
}

TEST(PortDraw, FiguresGiveWayToLinks)
{
    mvxtest::LibraryDefaults defaults;
    Hold<Node> a(CRect(0, 0, 40, 40)), b(CRect(100, 0, 140, 40));
    CFOPortShape* p = a->CreatePortWithClass(nullptr, 0.75, 0.75);
    CFOPortShape* q = b->CreatePortWithClass(nullptr, 0, 0.5);
    const struct
    {
        int nType;
        BOOL bShownLinked;
    } cases[] = {{0, FALSE}, {1, FALSE}, {2, FALSE}, {3, FALSE}, {5, TRUE}, {7, FALSE}, {9, FALSE}, {10, FALSE}};
    for (const auto& c : cases) {
        p->SetPortType(c.nType);
        Canvas free;
        p->OnDraw(&free.dc);
        EXPECT_LT(free.Count(kWhite), 64 * 64) << c.nType;
        CFOLinkShape* link = Connect(p, q);
        Canvas linked;
        p->OnDraw(&linked.dc);
        EXPECT_EQ(linked.Count(kWhite) < 64 * 64, c.bShownLinked) << c.nType;
        p->RemoveLinkShape(link);
        q->RemoveLinkShape(link);
    }
    // The pin turns from red to the port pen colour.
    p->SetPortType(PortTriangleDown);
    Canvas red;
    p->OnDraw(&red.dc);
    EXPECT_GT(red.Count(RGB(255, 0, 0)), 0);
    EXPECT_EQ(red.Count(kBlue), 0);
    CFOLinkShape* link = Connect(p, q);
    Canvas blue;
    p->OnDraw(&blue.dc);
    EXPECT_EQ(blue.Count(RGB(255, 0, 0)), 0);
    EXPECT_GT(blue.Count(kBlue), 0);
    p->RemoveLinkShape(link);
    q->RemoveLinkShape(link);
}

TEST(PortDraw, SwitchesThatHidePorts)
{
    mvxtest::LibraryDefaults defaults;
    Hold<CFOPortShape> port;
    port->Create(CPoint(30, 30), nullptr);
    const struct
    {
        BOOL bNormal, bHide, bShown;
        int nType;
        BOOL bDrawn;
    } cases[] = {{TRUE, FALSE, FALSE, 1, TRUE}, {FALSE, FALSE, FALSE, 1, FALSE}, {TRUE, TRUE, FALSE, 1, FALSE},
                 {TRUE, TRUE, TRUE, 1, TRUE},   {TRUE, FALSE, FALSE, -1, FALSE}, {TRUE, FALSE, FALSE, 11, FALSE},
                 {TRUE, FALSE, FALSE, -2, FALSE}};
    for (const auto& c : cases) {
        gfxData.m_bNormalDrawing = c.bNormal;
        gfxData.m_bHidePorts = c.bHide;
        port->SetShown(c.bShown);
        port->SetPortType(c.nType);
        Canvas canvas;
        port->OnDraw(&canvas.dc);
        EXPECT_EQ(canvas.Count(kWhite) < 64 * 64, c.bDrawn) << (&c - cases);
    }
    gfxData.m_bNormalDrawing = TRUE;
    gfxData.m_bHidePorts = FALSE;
    // A hidden port shows an up triangle while it is dragged.
    port->SetPortType(PortHidden);
    port->TrackUpdatePoints();
    Canvas track;
    port->OnDrawTrackCustom2(&track.dc);
    EXPECT_GT(track.Count(RGB(255, 0, 0)), 0);
}

TEST(PortDraw, SvgElements)
{
    Hold<Node> node(CRect(0, 0, 100, 100));
    CFOPortShape* port = node->CreatePortWithClass(nullptr, 0.5, 0);
    const struct
    {
        int nType;
        const char* pszStart;
        int nElements;
    } cases[] = {{-1, "", 0},           {0, "<rect x=\"48\" y=\"-2\" width=\"4\" height=\"4\"", 1},
                 {1, "<ellipse cx=\"50\" cy=\"0\" rx=\"2\" ry=\"2\"", 1},
                 {2, "<polyline", 1},   {5, "<line x1=\"48\" x2=\"53\" y1=\"-2\" y2=\"3\"", 2},
                 {6, "<line", 2},       {11, "<line", 2},
                 {9, "<line", 2}};
    for (const auto& c : cases) {
        port->SetPortType(c.nType);
        CString svg;
        port->SVG_GenFill(svg, "", "");
        EXPECT_EQ(svg.Find(c.pszStart), 0) << c.nType << " " << (LPCSTR)svg;
        int n = 0;
        for (int at = svg.Find('<'); at >= 0; at = svg.Find('<', at + 1))
            n++;
        EXPECT_EQ(n, c.nElements) << c.nType;
    }
    // An inward chevron on the top side: both lines end at the box's
    // bottom centre (a = 2 + 3, box (43, -5) to (57, 5)).
    port->SetPortType(PortChevronRight);
    CString svg;
    port->SVG_GenFill(svg, "", "");
    EXPECT_EQ(svg.Find("<line x1=\"43\" x2=\"50\" y1=\"-5\" y2=\"5\""), 0) << (LPCSTR)svg;
    EXPECT_GT(svg.Find("<line x1=\"57\" x2=\"50\" y1=\"-5\" y2=\"5\""), 0) << (LPCSTR)svg;
    // A chevron writes nothing while the port has links.
    Hold<Node> other(CRect(200, 0, 300, 100));
    CFOLinkShape* link = Connect(port, other->CreatePortWithClass(nullptr, 0, 0.5));
    CString none;
    port->SVG_GenFill(none, "", "");
    EXPECT_TRUE(none.IsEmpty());
    (void)link;
}
