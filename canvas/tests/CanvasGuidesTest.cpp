// Exclusive-or guide feedback on the canvas window (help lines, table
// borders, snap cross, mirror line) and the pan window command.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "canvas/CFOPLineHandle.h"
#include "framework/CCmdUI.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/windows/CFOPanWnd.h"
#include "tests/TestWindowPair.h"

#include <vector>

namespace {

class GuideCanvas : public PaintCanvas
{
public:
    std::vector<UINT> cursors;
    void FOSetCursor(UINT nId) override { cursors.push_back(nId); }
    void GetMinMaxValue(CSize& h, CSize& v) override
    {
        h = CSize(20, 300);
        v = CSize(10, 200);
    }
};

struct GuideHost : public TestWindowPair
{
    GuideHost() : TestWindowPair({.bUpdate = true})
    {
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(400, 300);
        // Device and logical units coincide from the client's corner.
        c.SetLogOrigin(0, 0);
    }
    ~GuideHost()
    {
        c.HidePanWnd();
        c.SetCanvasWnd(nullptr);
    }
    CPoint Dev(CPoint p)
    {
        c.FOLPtoDP(&p, 1);
        return p;
    }
    COLORREF At(int x, int y) const { return PixelAt(x, y); }
    // The pixels along a row or column, from..to.
    std::vector<COLORREF> Row(int y, int x0, int x1)
    {
        std::vector<COLORREF> v;
        for (int x = x0; x <= x1; x++)
            v.push_back(At(x, y));
        return v;
    }
    std::vector<COLORREF> Column(int x, int y0, int y1)
    {
        std::vector<COLORREF> v;
        for (int y = y0; y <= y1; y++)
            v.push_back(At(x, y));
        return v;
    }
    PagedModel model;
    GuideCanvas c;
};

class CheckCmdUI : public CCmdUI
{
public:
    int nChecked = -1;
    void SetCheck(int nCheck) override { nChecked = nCheck; }
};

int Changed(const std::vector<COLORREF>& before, const std::vector<COLORREF>& after)
{
    int n = 0;
    for (size_t i = 0; i < before.size(); i++)
        n += before[i] != after[i];
    return n;
}

} // namespace

TEST(CanvasGuides, HelpLinesSpanTheGuideRangesAndEraseThemselves)
{
    GuideHost h;
    CPoint pt(60, 50);
    h.c.FODPtoLP(&pt, 1);
    h.c.FOLPtoDP(&pt, 1);
    struct Case
    {
        const char* what;
        void (CFOPCanvasCore::*draw)(const CPoint&);
        bool bHorz;
    };
    const Case cases[] = {{"new horizontal", &CFOPCanvasCore::OnDrawTrackHorzHelpLine, true},
                          {"moved horizontal", &CFOPCanvasCore::OnDrawMoveHorzTrackHelpLine, true},
                          {"new vertical", &CFOPCanvasCore::OnDrawTrackVertHelpLine, false},
                          {"moved vertical", &CFOPCanvasCore::OnDrawMoveVertTrackHelpLine, false}};
    for (const Case& k : cases) {
        auto line = [&] { return k.bHorz ? h.Row(pt.y, 0, 399) : h.Column(pt.x, 0, 299); };
        const std::vector<COLORREF> before = line();
        (h.c.*k.draw)(pt);
        EXPECT_EQ(pt, h.c.LastMousePoint) << k.what;
        const std::vector<COLORREF> shown = line();
        // The line covers the range's first value up to its second.
        if (k.bHorz) {
            EXPECT_EQ(280, Changed(before, shown)) << k.what;
            EXPECT_NE(before[20], shown[20]) << k.what;
            EXPECT_EQ(before[19], shown[19]) << k.what;
        } else {
            EXPECT_EQ(190, Changed(before, shown)) << k.what;
            EXPECT_NE(before[10], shown[10]) << k.what;
        }
        (h.c.*k.draw)(pt);
        EXPECT_EQ(before, line()) << k.what;
    }
}

TEST(CanvasGuides, TableLinesSpanTheTableUnderEdit)
{
    GuideHost h;
    CFOPTableShape* pTable = new CFOPTableShape;
    pTable->AddRef();
    CRect rc(100, 40, 250, 140);
    pTable->Create(rc, 2, 2, "t");
    const FOPRect rcLog = pTable->GetSnapRect();
    const CPoint tl = h.Dev(CPoint(rcLog.left, rcLog.top)), br = h.Dev(CPoint(rcLog.right, rcLog.bottom));
    const CRect rcSnap(tl, br);
    const int y = (rcSnap.top + rcSnap.bottom) / 2, x = (rcSnap.left + rcSnap.right) / 2;
    // Without a table the line spans the guide range.
    std::vector<COLORREF> before = h.Row(y, 0, 399);
    h.c.OnDrawTrackHorzTableLine(CPoint(0, y));
    EXPECT_EQ(280, Changed(before, h.Row(y, 0, 399)));
    h.c.OnDrawTrackHorzTableLine(CPoint(0, y));

    h.c.EditSpotShape = pTable;
    before = h.Row(y, 0, 399);
    h.c.OnDrawTrackHorzTableLine(CPoint(5, y));
    const std::vector<COLORREF> shown = h.Row(y, 0, 399);
    EXPECT_EQ(rcSnap.Width(), Changed(before, shown));
    EXPECT_NE(before[rcSnap.left], shown[rcSnap.left]);
    EXPECT_EQ(before[rcSnap.right], shown[rcSnap.right]);
    h.c.OnDrawTrackHorzTableLine(CPoint(5, y));
    EXPECT_EQ(before, h.Row(y, 0, 399));

    before = h.Column(x, 0, 299);
    h.c.OnDrawTrackVertTableLine(CPoint(x, 3));
    EXPECT_EQ(rcSnap.Height(), Changed(before, h.Column(x, 0, 299)));
    h.c.OnDrawTrackVertTableLine(CPoint(x, 3));
    EXPECT_EQ(before, h.Column(x, 0, 299));
    h.c.EditSpotShape = nullptr;
    pTable->Release();
}

TEST(CanvasGuides, SnapCrossReachesFifteenPixels)
{
    GuideHost h;
    const CPoint p(200, 150);
    const std::vector<COLORREF> row = h.Row(p.y, 170, 230), col = h.Column(p.x, 120, 180);
    h.c.OnDrawMoveSnapPoint(p);
    const std::vector<COLORREF> row2 = h.Row(p.y, 170, 230), col2 = h.Column(p.x, 120, 180);
    // From x - 15 to x + 15, the end pixel left out; the centre is crossed
    // twice and shows its old colour again.
    EXPECT_NE(row[15], row2[15]);
    EXPECT_EQ(row[14], row2[14]);
    EXPECT_NE(row[44], row2[44]);
    EXPECT_EQ(row[45], row2[45]);
    EXPECT_NE(col[15], col2[15]);
    EXPECT_EQ(row[30], row2[30]);
    EXPECT_EQ(29, Changed(row, row2));
    EXPECT_EQ(29, Changed(col, col2));
    h.c.OnDrawMoveSnapPoint(p);
    EXPECT_EQ(row, h.Row(p.y, 170, 230));
}

TEST(CanvasGuides, MirrorLineFeedbackFollowsTheOffset)
{
    GuideHost h;
    h.c.m_pMirrorLine = new CFOPLineHandle;
    h.c.m_pMirrorLine->Create(FOPPoint(50, 50), FOPPoint(50, 150));
    h.c.PressLogPoint = CPoint(60, 60);
    auto device = [&](CPoint p) { return h.Dev(p); };
    const CPoint a = h.Dev(CPoint(50, 50)), b = h.Dev(CPoint(80, 150));
    const int x50 = a.x, x80 = b.x, y50 = a.y, y150 = b.y;
    auto col50 = [&] { return h.Column(x50, y50 - 10, y150 + 10); };
    auto col80 = [&] { return h.Column(x80, y50 - 10, y150 + 10); };
    const std::vector<COLORREF> at50 = col50();
    const std::vector<COLORREF> at80 = col80();

    h.c.LastTrackOffset = CSize(0, 0);
    // An unchanged offset erases nothing and draws once.
    h.c.DoMoveMirrorLine(device(CPoint(60, 60)));
    EXPECT_EQ(1, h.c.m_nFeedbackDrawn);
    EXPECT_NE(at50, col50());
    // A new offset erases at the old one and draws at the new one.
    h.c.DoMoveMirrorLine(device(CPoint(90, 60)));
    EXPECT_EQ(3, h.c.m_nFeedbackDrawn);
    EXPECT_EQ(CSize(30, 0), h.c.LastTrackOffset);
    EXPECT_EQ(at50, col50());
    EXPECT_NE(at80, col80());
    EXPECT_EQ(std::vector<UINT>({28354, 28354}), h.c.cursors);
    // The next call erases it again; drawing at the same place twice
    // leaves the window as it was.
    h.c.DoMoveMirrorLine(device(CPoint(60, 60)));
    h.c.DoMoveMirrorLine(device(CPoint(60, 60)));
    EXPECT_EQ(at80, col80());
    EXPECT_EQ(at50, col50());

    // One end: the start for grip 200, else the end; the other end stays.
    struct Case
    {
        int nKind;
        int nMovedY, nKeptY;
    };
    const Case ends[] = {{200, y50, y150}, {201, y150, y50}};
    for (const Case& k : ends) {
        h.c.LastTrackOffset = CSize(0, 0);
        h.c.DragHandleKind = k.nKind;
        const std::vector<COLORREF> moved = h.Row(k.nMovedY, x80 - 10, x80 + 10), kept = h.Row(k.nKeptY, x50 - 10, x50 + 10);
        h.c.DoMoveMirrorPoint(device(CPoint(60, 60)));
        h.c.DoMoveMirrorPoint(device(CPoint(90, 60)));
        // The moved end's marker sits 30 to the right.
        EXPECT_NE(moved, h.Row(k.nMovedY, x80 - 10, x80 + 10)) << k.nKind;
        h.c.DoMoveMirrorPoint(device(CPoint(90, 60)));
        EXPECT_EQ(moved, h.Row(k.nMovedY, x80 - 10, x80 + 10)) << k.nKind;
        EXPECT_EQ(kept, h.Row(k.nKeptY, x50 - 10, x50 + 10)) << k.nKind;
    }
    // Without a mirror line nothing is drawn.
    delete h.c.m_pMirrorLine;
    h.c.m_pMirrorLine = nullptr;
    const int n = h.c.m_nFeedbackDrawn;
    h.c.DoMoveMirrorLine(device(CPoint(10, 10)));
    EXPECT_EQ(n, h.c.m_nFeedbackDrawn);
    EXPECT_EQ(CSize(-50, -50), h.c.LastTrackOffset);
}

TEST(CanvasGuides, PanWindowCommandTogglesAndPlacesTheWindow)
{
    GuideHost h;
    CheckCmdUI ui;
    h.c.OnUpdateFOPFoViewPanwnd(&ui);
    EXPECT_EQ(0, ui.nChecked);
    EXPECT_EQ(0, h.c.IsPanWndShown());

    h.c.OnFOPFoViewPanwnd();
    ASSERT_EQ(1, h.c.IsPanWndShown());
    CRect rc;
    ::GetWindowRect(h.c.GetPanWnd()->GetSafeHwnd(), &rc);
    CRect rcDesk;
    ::GetWindowRect(::GetDesktopWindow(), &rcDesk);
    // Placed against the right part of the desktop, its top and height
    // taken from the width.
    const int x0 = rcDesk.left + 2 * (rcDesk.Width() / 3), w = rcDesk.right - x0;
    EXPECT_EQ(CRect(x0 - w / 10, rcDesk.top + (w - rcDesk.top) / 4, x0 - w / 10 + (2 * w) / 3,
                    rcDesk.top + (w - rcDesk.top) / 4 + w - w / 10 - rcDesk.top),
              rc);
    if (rcDesk == CRect(0, 0, 1024, 768)) {
        EXPECT_EQ(CRect(648, 85, 648 + 228, 85 + 308), rc);
    }
    h.c.OnUpdateFOPFoViewPanwnd(&ui);
    EXPECT_EQ(1, ui.nChecked);

    h.c.OnFOPFoViewPanwnd();
    EXPECT_EQ(0, h.c.IsPanWndShown());
    h.c.OnUpdateFOPFoViewPanwnd(&ui);
    EXPECT_EQ(0, ui.nChecked);
}
