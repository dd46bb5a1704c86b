// Ports with their own pen and brush, the labels beside ports, the flat
// figures, and the state a drawing leaves the DC in.
#include "shapes/ports/tests/PortTestSupport.h"
#include "tests/DibSurface.h"

#include "framework/CDC.h"
#include "render/FOGlobalData.h"
#include "tests/TopDownDib.h"
#include "tests/LibraryDefaults.h"

namespace {

using Surface = DibSurface;

// Keeps a gfxData switch for the length of a test.
struct Switch
{
    BOOL& flag;
    BOOL saved;
    Switch(BOOL& f, BOOL value) : flag(f), saved(f) { flag = value; }
    ~Switch() { flag = saved; }
};

} // namespace

TEST(PortDrawModes, OwnPenAndBrush)
{
    Switch full(gfxData.m_bPortFullProp, TRUE);
    Hold<CFOPortShape> port;
    port->Create(CPoint(30, 30), nullptr);
    port->SetPortType(PortRectangle);
    port->SetLineColor(RGB(0, 128, 0));
    port->SetBkColor(RGB(255, 255, 0));
    Surface s;
    HGDIOBJ hPen = ::GetCurrentObject(s.dc.m_hDC, OBJ_PEN), hBrush = ::GetCurrentObject(s.dc.m_hDC, OBJ_BRUSH);
    port->OnDraw(&s.dc);
    EXPECT_EQ(s.At(30, 30), RGB(255, 255, 0));
    EXPECT_EQ(s.At(26, 30), RGB(0, 128, 0));
    EXPECT_EQ(s.Count(0xFF0000), 0);
    EXPECT_EQ(::GetCurrentObject(s.dc.m_hDC, OBJ_PEN), hPen);
    EXPECT_EQ(::GetCurrentObject(s.dc.m_hDC, OBJ_BRUSH), hBrush);
}

TEST(PortDrawModes, LibraryPenWithTheDCsBrush)
{
    mvxtest::LibraryDefaults defaults;
    Hold<CFOPortShape> port;
    port->Create(CPoint(30, 30), nullptr);
    port->SetPortType(PortRectangle);
    Surface s;
    CBrush grey;
    grey.CreateSolidBrush(RGB(128, 128, 128));
    CBrush* pOld = s.dc.SelectObject(&grey);
    HGDIOBJ hPen = ::GetCurrentObject(s.dc.m_hDC, OBJ_PEN);
    port->OnDraw(&s.dc);
    EXPECT_EQ(s.At(30, 30), RGB(128, 128, 128));
    EXPECT_EQ(s.At(26, 30), COLORREF(0xFF0000));
    EXPECT_EQ(::GetCurrentObject(s.dc.m_hDC, OBJ_PEN), hPen);
    s.dc.SelectObject(pOld);
}

TEST(PortDrawModes, FlatFiguresUseHalfTheSize)
{
    mvxtest::LibraryDefaults defaults;
    Hold<CFOPortShape> port;
    port->Create(CPoint(30, 30), nullptr);
    port->SetPortType(PortRectangle);
    Surface s;
    port->OnDrawFlat(&s.dc);
    EXPECT_EQ(s.At(28, 30), COLORREF(0xFF0000));
    EXPECT_EQ(s.At(27, 30), COLORREF(0xFFFFFF));
    EXPECT_EQ(s.At(26, 30), COLORREF(0xFFFFFF));
}

TEST(PortDrawModes, IndexAndKeyLabels)
{
    const COLORREF kRed = RGB(255, 0, 0), kKey = 0x67411F;
    Hold<CFOPortShape> port;
    port->Create(CPoint(10, 10), nullptr);
    port->SetPortType(PortHidden);
    const struct
    {
        BOOL bPinNames, bIndexNumbers, bBitmap, bFlat;
        int nIndex;
        BOOL bRed, bKey;
    } cases[] = {
        {TRUE, FALSE, FALSE, FALSE, -1, TRUE, FALSE},  {TRUE, FALSE, FALSE, TRUE, -1, FALSE, FALSE},
        {TRUE, FALSE, FALSE, TRUE, 1, TRUE, FALSE},    {TRUE, FALSE, FALSE, TRUE, 200, FALSE, FALSE},
        {TRUE, FALSE, TRUE, FALSE, 3, FALSE, FALSE},   {TRUE, FALSE, TRUE, TRUE, 3, TRUE, FALSE},
        {FALSE, TRUE, FALSE, FALSE, 3, FALSE, TRUE},   {FALSE, TRUE, TRUE, FALSE, 3, FALSE, FALSE},
        {FALSE, FALSE, FALSE, FALSE, 3, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        Switch pins(gfxData.m_bShowPortPinName, c.bPinNames);
        Switch keys(gfxData.m_bIndexNumber, c.bIndexNumbers);
        Switch bitmap(gfxData.m_bCachedBitmap, c.bBitmap);
        port->SetPortIndex(c.nIndex);
        Surface s;
        if (c.bFlat)
            port->OnDrawFlat(&s.dc);
        else
            port->OnDraw3d(&s.dc);
        EXPECT_EQ(s.Count(kRed) > 0, c.bRed) << (&c - cases);
        EXPECT_EQ(s.Count(kKey) > 0, c.bKey) << (&c - cases);
        EXPECT_EQ(::GetTextColor(s.dc.m_hDC), RGB(0, 0, 0)) << (&c - cases);
    }
}

TEST(PortDrawModes, FlashingPortsBlink)
{
    struct Flashing : CFOPortShape
    {
        void Set(int nTimer, int nTick)
        {
            m_nFlashTimerId = nTimer;
            m_nFlashState = nTick;
        }
    };
    Flashing* p = new Flashing;
    p->AddRef();
    p->Create(CPoint(30, 30), nullptr);
    const struct
    {
        int nTimer, nTick;
        BOOL bDrawn;
    } cases[] = {{-1, 1, TRUE}, {13111, 1, FALSE}, {13111, 2, TRUE}, {13111, 0, TRUE}, {13111, 3, FALSE}};
    for (const auto& c : cases) {
        p->Set(c.nTimer, c.nTick);
        Surface s;
        p->OnDraw(&s.dc);
        EXPECT_EQ(s.Count(0xFFFFFF) < 64 * 64, c.bDrawn) << (&c - cases);
    }
    p->Set(-1, 0);
    p->Release();
}
