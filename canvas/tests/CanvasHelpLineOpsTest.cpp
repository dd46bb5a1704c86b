// Help-line commands and hover cursors, and the mirror axis shown, hidden,
// hovered and painted: what the model's help lines, the mirror state and
// the repainted areas are afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "canvas/CFOPHelpLine.h"
#include "canvas/CFOPLineHandle.h"
#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "render/FOGlobalData.h"
#include "tests/TestWindowPair.h"

namespace {

class OpsCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> cursors;
    std::vector<CRect> devInvalid;
    int nShapesUpdated = 0;
    BOOL bRulers = TRUE;
    void FOSetCursor(UINT n) override { cursors.push_back(n); }
    BOOL IsRulerVisible() override { return bRulers; }
    void FOPInvalidateRect(const CRect& rc, BOOL bErase, BOOL bUpdateNow) override
    {
        devInvalid.push_back(rc);
        CFOPCanvasCore::FOPInvalidateRect(rc, bErase, bUpdateNow);
    }
    using CFOPCanvasCore::UpdateShapes;
    void UpdateShapes(CFOCanvasShapeList* pList, CPoint off) override
    {
        ++nShapesUpdated;
        CFOPCanvasCore::UpdateShapes(pList, off);
    }
};

struct OpsHost : public TestWindowPair
{
    BOOL bOldHelp = gfxData.m_bHelpLine;
    BOOL bOldSizing = gfxData.m_bSizingHandles;
    PagedModel model;
    OpsCanvas c;

    OpsHost() : TestWindowPair({.bShow = false})
    {
        gfxData.m_bHelpLine = TRUE;
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(400, 300);
        c.SetLogOrigin(0, 0);
    }
    ~OpsHost()
    {
        delete c.m_pMirrorLine;
        c.m_pMirrorLine = nullptr;
        c.SetCanvasWnd(nullptr);
        gfxData.m_bHelpLine = bOldHelp;
        gfxData.m_bSizingHandles = bOldSizing;
    }
    OpsHost(const OpsHost&) = delete;
    OpsHost& operator=(const OpsHost&) = delete;

    CPoint Dev(CPoint p)
    {
        c.FOLPtoDP(&p, 1);
        return p;
    }
    CPoint Log(CPoint p)
    {
        c.FODPtoLP(&p, 1);
        return p;
    }
    CFOPHelpLine* AddLine(FOP_LINEKIND nKind, CPoint devPos, BOOL bLock = FALSE)
    {
        CFOPHelpLine* p = new CFOPHelpLine(nKind, Log(devPos));
        if (bLock)
            p->Lock();
        model.AddNewHelpLine(p);
        return p;
    }
    void EnterMirrorMode(CPoint devA, CPoint devB)
    {
        c.m_bMirrorFree = TRUE;
        const CPoint a = Log(devA), b = Log(devB);
        c.ShowMirrorLine(FOPPoint(a.x, a.y), FOPPoint(b.x, b.y));
    }
};

class StateCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    int nChecked = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { nChecked = nCheck; }
};

int Enabled(OpsHost& h, void (CFOPCanvasCore::*update)(CCmdUI*))
{
    StateCmdUI ui;
    (h.c.*update)(&ui);
    return ui.nEnabled;
}

} // namespace

// ---- Hover cursors over the rulers' edges and the help lines

TEST(CanvasHelpLineOps, HoverShowsTheCursorOfWhatLiesUnderTheMouse)
{
    struct Case
    {
        const char* name;
        CPoint dev;
        UINT nCursor; // 0: none
    };
    const Case cases[] = {
        {"corner", {2, 2}, 28230},
        {"top strip", {150, 1}, 29167},
        {"left strip", {1, 150}, 29166},
        {"vertical line", {200, 150}, 29166},
        {"horizontal line", {120, 220}, 29167},
        {"point line", {300, 100}, 28225},
        // The strip wins over the vertical line that crosses it.
        {"vertical line in the top strip", {200, 1}, 29167},
        {"nothing", {120, 120}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OpsHost h;
        h.AddLine(FOP_VERT_LINE, {200, 0});
        h.AddLine(FOP_HORZ_LINE, {0, 220});
        h.AddLine(FOP_GUIDE_POINT, {300, 100});
        const int nState = h.c.ActionState;
        const BOOL b = h.c.PickHelpLineCursor(0, k.dev);
        EXPECT_EQ(k.nCursor != 0, b != 0);
        if (k.nCursor)
            EXPECT_EQ(std::vector<UINT>{k.nCursor}, h.c.cursors);
        else
            EXPECT_TRUE(h.c.cursors.empty());
        EXPECT_EQ(nState, h.c.ActionState) << "hovering changes no state";
        EXPECT_EQ(3, h.model.GetCountHelpLines());
    }
}

TEST(CanvasHelpLineOps, APressOnALineInAStripPicksTheLineWhileHoverShowsTheStrip)
{
    OpsHost h;
    CFOPHelpLine* pLine = h.AddLine(FOP_VERT_LINE, {200, 0});
    ASSERT_TRUE(h.c.PickHelpLineCursor(0, CPoint(200, 1)));
    EXPECT_EQ(29167u, h.c.cursors.back());
    ASSERT_TRUE(h.c.PickInHelpLine(0, CPoint(200, 1), 1));
    EXPECT_EQ(44, h.c.ActionState);
    EXPECT_EQ(pLine, h.c.m_pCurHelpLine);
    EXPECT_EQ(29166u, h.c.cursors.back());
}

TEST(CanvasHelpLineOps, NoHelpLinePickOrCursorWhenTheyAreOff)
{
    struct Case
    {
        const char* name;
        BOOL bOption, bRulers, bDesign, bVisible;
    };
    const Case cases[] = {
        {"help lines disabled", FALSE, TRUE, TRUE, TRUE},
        {"rulers hidden", TRUE, FALSE, TRUE, TRUE},
        {"run mode", TRUE, TRUE, FALSE, TRUE},
        {"help lines hidden", TRUE, TRUE, TRUE, FALSE},
    };
    const CPoint points[] = {{2, 2}, {150, 1}, {1, 150}, {200, 150}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OpsHost h;
        h.AddLine(FOP_VERT_LINE, {200, 0});
        gfxData.m_bHelpLine = k.bOption;
        h.c.bRulers = k.bRulers;
        h.model.SetDesignMode(k.bDesign);
        h.model.SetHlpLineVisible(k.bVisible);
        for (const CPoint& p : points) {
            EXPECT_FALSE(h.c.PickHelpLineCursor(0, p));
            EXPECT_FALSE(h.c.PickInHelpLine(0, p, 1));
        }
        EXPECT_TRUE(h.c.cursors.empty());
        EXPECT_EQ(0, h.c.ActionState);
        EXPECT_EQ(nullptr, h.c.m_pCurHelpLine);
        EXPECT_EQ(1, h.model.GetCountHelpLines()) << "the corner made no point";
    }
}

// ---- Delete, lock and unlock on the line of the last right press

TEST(CanvasHelpLineOps, CommandsActOnTheLineOfTheRightPress)
{
    struct Case
    {
        const char* name;
        void (CFOPCanvasCore::*cmd)();
        BOOL bLockedBefore;
        int nCountAfter;
        BOOL bLockedAfter;
        BOOL bRepainted;
    };
    const Case cases[] = {
        {"delete", &CFOPCanvasCore::OnFOPFoDeleteHelpline, FALSE, 1, FALSE, TRUE},
        {"delete a locked line", &CFOPCanvasCore::OnFOPFoDeleteHelpline, TRUE, 1, FALSE, TRUE},
        {"lock", &CFOPCanvasCore::OnFOPFoLockHelpline, FALSE, 2, TRUE, FALSE},
        {"lock again", &CFOPCanvasCore::OnFOPFoLockHelpline, TRUE, 2, TRUE, FALSE},
        {"unlock", &CFOPCanvasCore::OnFOPFoUnlockHelpline, TRUE, 2, FALSE, FALSE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OpsHost h;
        CFOPHelpLine* pOther = h.AddLine(FOP_HORZ_LINE, {0, 220});
        CFOPHelpLine* pLine = h.AddLine(FOP_VERT_LINE, {200, 0}, k.bLockedBefore);
        h.c.OnFOPRButtonDown(0, CPoint(201, 150));
        ASSERT_EQ(pLine, h.c.m_pCurHelpLine);
        EXPECT_EQ(1, Enabled(h, &CFOPCanvasCore::OnFOPUpdateFoDeleteHelpline));
        EXPECT_EQ(k.bLockedBefore ? 0 : 1, Enabled(h, &CFOPCanvasCore::OnFOPUpdateFoLockHelpline));
        EXPECT_EQ(k.bLockedBefore ? 1 : 0, Enabled(h, &CFOPCanvasCore::OnFOPUpdateFoUnlockHelpline));
        const int nAll = h.c.nInvalidateAll;
        (h.c.*k.cmd)();
        EXPECT_EQ(k.nCountAfter, h.model.GetCountHelpLines());
        EXPECT_EQ(pOther, h.model.GetHelpLines()->GetAt(0));
        EXPECT_EQ(k.bRepainted ? nAll + 1 : nAll, h.c.nInvalidateAll);
        if (k.nCountAfter == 2) {
            EXPECT_EQ(k.bLockedAfter, pLine->IsLock());
            EXPECT_EQ(pLine, h.c.m_pCurHelpLine) << "the line stays selected";
        } else {
            EXPECT_EQ(nullptr, h.c.m_pCurHelpLine);
            EXPECT_EQ(0, Enabled(h, &CFOPCanvasCore::OnFOPUpdateFoDeleteHelpline));
        }
        EXPECT_FALSE(pOther->IsLock());
    }
}

TEST(CanvasHelpLineOps, WithoutASelectedLineTheCommandsAreDisabledAndDoNothing)
{
    struct Case
    {
        const char* name;
        bool bDropped; // selected, then the model dropped the line
    };
    for (const Case& k : {Case{"none selected", false}, Case{"line gone from the model", true}}) {
        SCOPED_TRACE(k.name);
        OpsHost h;
        h.AddLine(FOP_HORZ_LINE, {0, 220});
        CFOPHelpLine* pLine = h.AddLine(FOP_VERT_LINE, {200, 0}, TRUE);
        if (k.bDropped) {
            h.c.OnFOPRButtonDown(0, CPoint(201, 150));
            ASSERT_EQ(pLine, h.c.m_pCurHelpLine);
            // Nothing is allocated afterwards, so the address is not reused.
            h.model.RemoveHelpLine(pLine);
        }
        const int nCount = h.model.GetCountHelpLines();
        EXPECT_EQ(0, Enabled(h, &CFOPCanvasCore::OnFOPUpdateFoDeleteHelpline));
        EXPECT_EQ(0, Enabled(h, &CFOPCanvasCore::OnFOPUpdateFoLockHelpline));
        EXPECT_EQ(0, Enabled(h, &CFOPCanvasCore::OnFOPUpdateFoUnlockHelpline));
        const int nAll = h.c.nInvalidateAll;
        h.c.OnFOPFoLockHelpline();
        h.c.OnFOPFoUnlockHelpline();
        h.c.OnFOPFoDeleteHelpline();
        EXPECT_EQ(nCount, h.model.GetCountHelpLines());
        EXPECT_EQ(nAll, h.c.nInvalidateAll);
        EXPECT_EQ(nullptr, h.c.m_pCurHelpLine);
    }
}

TEST(CanvasHelpLineOps, ALeftPressClearsTheSelectedLine)
{
    OpsHost h;
    h.AddLine(FOP_VERT_LINE, {200, 0});
    h.c.OnFOPRButtonDown(0, CPoint(201, 150));
    ASSERT_NE(nullptr, h.c.m_pCurHelpLine);
    h.c.OnFOPLButtonDown(0, CPoint(120, 120));
    EXPECT_EQ(0, Enabled(h, &CFOPCanvasCore::OnFOPUpdateFoDeleteHelpline));
}

// ---- Showing and hiding all help lines

TEST(CanvasHelpLineOps, GuidesFlipsTheVisibilityAndRepaintsOnlyWhenThereAreLines)
{
    struct Case
    {
        const char* name;
        int nLines;
        BOOL bDesign;
        int nEnabled, nChecked; // of the update after the flip; -1 untouched
    };
    const Case cases[] = {
        {"with lines", 2, TRUE, -1, 0},
        {"without lines", 0, TRUE, -1, 0},
        {"run mode", 1, FALSE, 0, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OpsHost h;
        for (int i = 0; i < k.nLines; i++)
            h.AddLine(FOP_HORZ_LINE, {0, 100 + 40 * i});
        h.model.SetDesignMode(k.bDesign);
        ASSERT_TRUE(h.model.IsHlpLineVisible());
        const int nAll = h.c.nInvalidateAll;
        h.c.OnFOPFoGuides();
        EXPECT_FALSE(h.model.IsHlpLineVisible());
        EXPECT_EQ(nAll + (k.nLines > 0 ? 1 : 0), h.c.nInvalidateAll);
        StateCmdUI ui;
        h.c.OnFOPUpdateFoGuides(&ui);
        EXPECT_EQ(k.nEnabled, ui.nEnabled);
        EXPECT_EQ(k.nChecked, ui.nChecked);
        h.c.OnFOPFoGuides();
        EXPECT_TRUE(h.model.IsHlpLineVisible());
        EXPECT_EQ(k.nLines, h.model.GetCountHelpLines());
        if (k.bDesign) {
            StateCmdUI on;
            h.c.OnFOPUpdateFoGuides(&on);
            EXPECT_EQ(1, on.nChecked);
        }
    }
}

// ---- The mirror axis

TEST(CanvasHelpLineOps, ShowMirrorLineOnlyInTheFreeMirrorMode)
{
    OpsHost h;
    h.c.ShowMirrorLine(FOPPoint(10, 10), FOPPoint(10, 200));
    EXPECT_EQ(nullptr, h.c.m_pMirrorLine);
    EXPECT_TRUE(h.c.devInvalid.empty());

    h.EnterMirrorMode({100, 20}, {100, 220});
    ASSERT_NE(nullptr, h.c.m_pMirrorLine);
    EXPECT_EQ(FOPPoint(h.Log({100, 20})), h.c.m_pMirrorLine->GetRef1Pos());
    EXPECT_EQ(FOPPoint(h.Log({100, 220})), h.c.m_pMirrorLine->GetRef2Pos());
    ASSERT_EQ(1u, h.c.devInvalid.size());
    EXPECT_TRUE(h.c.devInvalid[0].PtInRect(CPoint(100, 120))) << "the axis's area, in client units";

    // A second axis replaces the first, and both areas are repainted.
    h.c.devInvalid.clear();
    CPoint a = h.Log({300, 20}), b = h.Log({300, 220});
    h.c.ShowMirrorLine(FOPPoint(a.x, a.y), FOPPoint(b.x, b.y));
    ASSERT_EQ(2u, h.c.devInvalid.size());
    EXPECT_TRUE(h.c.devInvalid[0].PtInRect(CPoint(100, 120)));
    EXPECT_TRUE(h.c.devInvalid[1].PtInRect(CPoint(300, 120)));
    CPoint p1, p2;
    ASSERT_TRUE(h.c.GetRefPoints(p1, p2));
    EXPECT_EQ(a, p1);
    EXPECT_EQ(b, p2);
}

TEST(CanvasHelpLineOps, HideMirrorLineAlwaysLeavesTheMirrorMode)
{
    struct Case
    {
        const char* name;
        bool bLine;
        int nSavedRotate;
        BOOL bRotateBefore, bRotateAfter;
    };
    const Case cases[] = {
        {"with the axis, rotate put aside", true, TRUE, FALSE, TRUE},
        {"without an axis, rotate put aside", false, TRUE, FALSE, TRUE},
        // The flag comes back as stored, off included.
        {"stored off", true, 0, TRUE, FALSE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OpsHost h;
        h.c.m_bMirrorFree = TRUE;
        if (k.bLine)
            h.EnterMirrorMode({100, 20}, {100, 220});
        h.c.SavedRotateFree = k.nSavedRotate;
        h.c.m_bRotateFree = k.bRotateBefore;
        h.c.invalidated.clear();
        h.c.HideMirrorLine();
        EXPECT_EQ(nullptr, h.c.m_pMirrorLine);
        EXPECT_FALSE(h.c.IsMirrorFreeMode());
        EXPECT_EQ(k.bRotateAfter, h.c.IsRotateFreeAllowed());
        // The stored value stays for the next restore.
        EXPECT_EQ(k.nSavedRotate, h.c.SavedRotateFree);
        if (k.bLine) {
            ASSERT_EQ(1u, h.c.invalidated.size());
            EXPECT_TRUE(h.c.invalidated[0].PtInRect(h.Log({100, 120})));
            EXPECT_TRUE(h.c.invalidated[0].PtInRect(h.Log({100, 20})));
        } else {
            EXPECT_TRUE(h.c.invalidated.empty());
        }
        CPoint p1(7, 7), p2(8, 8);
        EXPECT_FALSE(h.c.GetRefPoints(p1, p2));
        EXPECT_EQ(CPoint(7, 7), p1) << "left alone without an axis";
        EXPECT_EQ(CPoint(8, 8), p2);
    }
}

TEST(CanvasHelpLineOps, MirrorCursorOverTheAxisAndItsEnds)
{
    struct Case
    {
        const char* name;
        CPoint dev;
        bool bHit;
    };
    const Case cases[] = {
        {"first end", {100, 20}, true},
        {"beside the first end", {106, 24}, true},
        {"second end", {100, 220}, true},
        {"middle of the axis", {100, 120}, true},
        {"away", {160, 120}, false},
        {"beyond the second end", {100, 260}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OpsHost h;
        h.EnterMirrorMode({100, 20}, {100, 220});
        const int nState = h.c.ActionState;
        EXPECT_EQ(k.bHit, h.c.PickMirrorLineCursor(0, k.dev) != 0);
        if (k.bHit)
            EXPECT_EQ(std::vector<UINT>{28354u}, h.c.cursors);
        else
            EXPECT_TRUE(h.c.cursors.empty());
        EXPECT_EQ(nState, h.c.ActionState);
    }
    // Outside the mode, or in run mode, nothing.
    OpsHost h;
    h.EnterMirrorMode({100, 20}, {100, 220});
    h.model.SetDesignMode(FALSE);
    EXPECT_FALSE(h.c.PickMirrorLineCursor(0, CPoint(100, 120)));
    h.model.SetDesignMode(TRUE);
    h.c.m_bMirrorFree = FALSE;
    EXPECT_FALSE(h.c.PickMirrorLineCursor(0, CPoint(100, 120)));
    EXPECT_TRUE(h.c.cursors.empty());
}

TEST(CanvasHelpLineOps, MirrorSideIsTheHalfTurnCounterClockwiseFromTheAxis)
{
    struct Case
    {
        const char* name;
        int nAngle;
        CPoint vec; // logical, y down as on the screen
        BOOL bSide;
    };
    const Case cases[] = {
        {"above, axis to the right", 0, {0, -50}, TRUE},
        {"below, axis to the right", 0, {0, 50}, FALSE},
        {"along the axis", 0, {50, 0}, TRUE},
        {"against the axis", 0, {-50, 0}, FALSE},
        {"left of an axis pointing up", 9000, {-50, 0}, TRUE},
        {"right of an axis pointing up", 9000, {50, 0}, FALSE},
    };
    OpsHost h;
    const CPoint ref(200, 150);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        h.c.LastAngle = k.nAngle;
        EXPECT_EQ(k.bSide, h.c.CheckMirrorSide(ref + k.vec, ref));
    }
}

TEST(CanvasHelpLineOps, MirrorAxisIsPaintedInMagentaOnlyInTheMode)
{
    for (const BOOL bMode : {TRUE, FALSE}) {
        SCOPED_TRACE(bMode ? "mirror mode" : "mode left");
        OpsHost h;
        h.c.m_bMirrorFree = TRUE;
        h.c.ShowMirrorLine(FOPPoint(20, 100), FOPPoint(180, 100));
        h.c.m_bMirrorFree = bMode;
        HDC hScreen = ::GetDC(nullptr);
        HDC hMem = ::CreateCompatibleDC(hScreen);
        HBITMAP hBmp = ::CreateCompatibleBitmap(hScreen, 200, 200);
        ::ReleaseDC(nullptr, hScreen);
        HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
        RECT all = {0, 0, 200, 200};
        ::FillRect(hMem, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        {
            CDC dc;
            dc.Attach(hMem);
            h.c.DoDrawMirrorLine(&dc);
            dc.Detach();
        }
        EXPECT_EQ(bMode ? RGB(255, 0, 255) : RGB(255, 255, 255), ::GetPixel(hMem, 100, 100));
        EXPECT_EQ(RGB(255, 255, 255), ::GetPixel(hMem, 100, 60)) << "off the axis";
        // A marker at each end, drawn beyond the line's own pixels.
        int nEndInk = 0;
        for (int y = 100 - 9; y <= 100 + 9; y++)
            nEndInk += ::GetPixel(hMem, 20, y) != RGB(255, 255, 255);
        EXPECT_EQ(bMode, nEndInk > 1);
        ::SelectObject(hMem, hOld);
        ::DeleteObject(hBmp);
        ::DeleteDC(hMem);
    }
}

// ---- Ending the free shear and bend modes

TEST(CanvasHelpLineOps, StopShearModeRestoresWhatTheModesPutAside)
{
    OpsHost h;
    gfxData.m_bSizingHandles = FALSE;
    h.c.SavedHandleLocationOption = TRUE;
    h.c.m_bShearFree = TRUE;
    h.c.m_bBendFree = TRUE;
    h.c.SavedRotateFree = TRUE;
    h.c.m_bRotateFree = FALSE;
    const int nUpdates = h.c.nShapesUpdated;
    h.c.StopShearMode();
    EXPECT_FALSE(h.c.IsShearFreeMode());
    EXPECT_FALSE(h.c.IsBendFreeMode());
    EXPECT_TRUE(h.c.IsRotateFreeAllowed());
    EXPECT_EQ(TRUE, h.c.SavedRotateFree);
    EXPECT_TRUE(gfxData.m_bSizingHandles);
    EXPECT_EQ(nUpdates + 1, h.c.nShapesUpdated) << "the selection is redrawn";
    // A new canvas takes the option as it stands.
    OpsCanvas fresh;
    EXPECT_TRUE(fresh.SavedHandleLocationOption);
}
