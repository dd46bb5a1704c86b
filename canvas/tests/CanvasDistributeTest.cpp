// Distribution, adjacent alignment, alignment without a main object and
// the "Allow main object" switch, driven on a canvas over a model and
// checked by the shapes' snap rectangles and the undo history.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "model/CFOFormProperties.h"
#include "ui/dialogs/CFODistributionDlg.h"

namespace {

class StateCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    int nChecked = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { nChecked = nCheck; }
};

// Answers the distribution dialog with the choices a test sets.
class DistCanvas : public RecordingCanvas
{
public:
    INT_PTR nAnswer = IDOK;
    int nHorz = 0, nVert = 0;
    int nShown = 0;
    INT_PTR DoModalDistributionDialog(CFODistributionDlg* pDlg) override
    {
        ++nShown;
        EXPECT_EQ(0, pDlg->m_nHorzChoice);
        EXPECT_EQ(0, pDlg->m_nVertChoice);
        pDlg->m_nHorzChoice = nHorz;
        pDlg->m_nVertChoice = nVert;
        return nAnswer;
    }
};

struct DistScene
{
    PagedModel model;
    DistCanvas c;
    DistScene()
    {
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
        c.SetCurrentModel(&model);
    }
    ~DistScene() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    std::vector<CFODrawShape*> Add(std::initializer_list<CRect> rects)
    {
        std::vector<CFODrawShape*> v;
        for (const CRect& r : rects)
            v.push_back(AddCanvasRect(model, r.left, r.top, r.right, r.bottom));
        return v;
    }
    void Select(const std::vector<CFODrawShape*>& shapes)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
    CString LastUndoText()
    {
        CString s;
        if (CFOBaseAction* p = model.PeekUndo())
            p->Sprint(s);
        return s;
    }
};

CRect Snap(CFODrawShape* p)
{
    FOPRect r = p->GetSnapRect();
    r.Justify();
    return CRect(r.left, r.top, r.right, r.bottom);
}

// The same rectangle with x and y exchanged.
CRect Swap(const CRect& r)
{
    return CRect(r.top, r.left, r.bottom, r.right);
}

} // namespace

// ---- Distribution

TEST(CanvasDistribute, EdgesAndCentresSpreadEvenlyOnEitherAxis)
{
    struct Case
    {
        const char* name;
        int nMode;
        CRect rcs[3];
        CRect rcMiddle; // the middle shape after the step
    };
    const Case cases[] = {
        {"left edges", 1, {CRect(0, 0, 20, 10), CRect(10, 0, 30, 10), CRect(100, 0, 120, 10)}, CRect(50, 0, 70, 10)},
        {"centres", 2, {CRect(0, 0, 20, 10), CRect(10, 0, 50, 10), CRect(100, 0, 140, 10)}, CRect(45, 0, 85, 10)},
        {"right edges", 4, {CRect(0, 0, 20, 10), CRect(10, 0, 30, 10), CRect(100, 0, 120, 10)}, CRect(50, 0, 70, 10)},
    };
    for (const Case& k : cases) {
        for (BOOL bVert : {FALSE, TRUE}) {
            SCOPED_TRACE(std::string(k.name) + (bVert ? " vertical" : " horizontal"));
            DistScene s;
            auto at = [&](const CRect& r) { return bVert ? Swap(r) : r; };
            auto v = s.Add({at(k.rcs[0]), at(k.rcs[1]), at(k.rcs[2])});
            // The far shape first: order on the page, not in the selection.
            s.Select({v[2], v[1], v[0]});
            const int nUndo = s.model.GetUndoActionCount();
            if (bVert)
                s.c.DistributeMarkedShape(FOPDistributeHorzNone, FOPDistributeVertical(k.nMode));
            else
                s.c.DistributeMarkedShape(FOPDistributeHorizontal(k.nMode), FOPDistributeVertNone);
            EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
            EXPECT_STREQ("Object Distribution", s.LastUndoText());
            EXPECT_EQ(at(k.rcs[0]), Snap(v[0]));
            EXPECT_EQ(at(k.rcMiddle), Snap(v[1]));
            EXPECT_EQ(at(k.rcs[2]), Snap(v[2]));
            // The refresh selects the shapes again.
            EXPECT_EQ(3, s.c.GetSelectShapes()->GetCount());
        }
    }
}

TEST(CanvasDistribute, EqualGapsBetweenFourShapes)
{
    DistScene s;
    // Widths (right - left + 1) 20, 40, 10 and 30 within 0 to 229: the gaps
    // share 230 - 100 = 130.
    auto v = s.Add({CRect(0, 0, 19, 10), CRect(30, 0, 69, 10), CRect(50, 0, 59, 10), CRect(200, 0, 229, 10)});
    s.Select({v[3], v[0], v[2], v[1]});
    s.c.DistributeMarkedShape(FOPDistributeHorzSpacing, FOPDistributeVertNone);
    EXPECT_EQ(CRect(0, 0, 19, 10), Snap(v[0]));
    EXPECT_EQ(CRect(63, 0, 102, 10), Snap(v[1]));
    EXPECT_EQ(CRect(147, 0, 156, 10), Snap(v[2]));
    EXPECT_EQ(CRect(200, 0, 229, 10), Snap(v[3]));
    // Gaps of 43, 44 and 43 free units.
    EXPECT_EQ(43, Snap(v[1]).left - Snap(v[0]).right - 1);
    EXPECT_EQ(44, Snap(v[2]).left - Snap(v[1]).right - 1);
    EXPECT_EQ(43, Snap(v[3]).left - Snap(v[2]).right - 1);
}

TEST(CanvasDistribute, OfTwoEqualKeysTheLaterSelectedComesFirst)
{
    struct Case
    {
        const char* name;
        bool bBFirst;
        long nLeftB, nLeftC;
    };
    const Case cases[] = {{"b selected first", true, 60, 30}, {"c selected first", false, 30, 60}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DistScene s;
        auto v = s.Add({CRect(0, 0, 20, 10), CRect(10, 20, 30, 30), CRect(10, 40, 30, 50), CRect(90, 0, 110, 10)});
        if (k.bBFirst)
            s.Select({v[0], v[1], v[2], v[3]});
        else
            s.Select({v[0], v[2], v[1], v[3]});
        s.c.DistributeMarkedShape(FOPDistributeHorzLeft, FOPDistributeVertNone);
        EXPECT_EQ(k.nLeftB, Snap(v[1]).left);
        EXPECT_EQ(k.nLeftC, Snap(v[2]).left);
    }
}

TEST(CanvasDistribute, BothAxesAreOneStepThatUndoesTogether)
{
    DistScene s;
    auto v = s.Add({CRect(0, 0, 20, 20), CRect(10, 70, 30, 90), CRect(100, 100, 120, 120)});
    s.Select(v);
    const int nUndo = s.model.GetUndoActionCount();
    s.c.DistributeMarkedShape(FOPDistributeHorzLeft, FOPDistributeVertTop);
    EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
    EXPECT_EQ(CRect(50, 50, 70, 70), Snap(v[1]));
    s.model.Undo();
    EXPECT_EQ(CRect(10, 70, 30, 90), Snap(v[1]));
    s.model.Redo();
    EXPECT_EQ(CRect(50, 50, 70, 70), Snap(v[1]));
}

TEST(CanvasDistribute, TooFewShapesOrNoModeMoveNothing)
{
    struct Case
    {
        const char* name;
        int nSelected;
        int nHorz, nVert;
    };
    const Case cases[] = {
        {"two shapes", 2, 1, 1},
        {"no mode", 3, 0, 0},
        {"modes outside the choices", 3, 5, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DistScene s;
        auto v = s.Add({CRect(0, 0, 20, 20), CRect(10, 70, 30, 90), CRect(100, 100, 120, 120)});
        v.resize(size_t(k.nSelected));
        s.Select(v);
        s.c.DistributeMarkedShape(FOPDistributeHorizontal(k.nHorz), FOPDistributeVertical(k.nVert));
        EXPECT_EQ(0, s.model.GetUndoActionCount());
        EXPECT_EQ(CRect(10, 70, 30, 90), Snap(v[1]));
    }
}

TEST(CanvasDistribute, TheCommandAsksTheDialogForMorethanTwoShapes)
{
    struct Case
    {
        const char* name;
        int nSelected;
        INT_PTR nAnswer;
        int nShown;
        CRect rcMiddle;
    };
    const Case cases[] = {
        {"ok", 3, IDOK, 1, CRect(50, 50, 70, 70)},
        {"cancel", 3, IDCANCEL, 1, CRect(10, 70, 30, 90)},
        {"two shapes", 2, IDOK, 0, CRect(10, 70, 30, 90)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DistScene s;
        auto v = s.Add({CRect(0, 0, 20, 20), CRect(10, 70, 30, 90), CRect(100, 100, 120, 120)});
        s.Select(k.nSelected == 3 ? v : std::vector<CFODrawShape*>{v[0], v[1]});
        s.c.nAnswer = k.nAnswer;
        s.c.nHorz = 1;
        s.c.nVert = 1;
        s.c.OnFOPFoDistribution();
        EXPECT_EQ(k.nShown, s.c.nShown);
        EXPECT_EQ(k.rcMiddle, Snap(v[1]));
    }
}

// ---- Adjacent alignment

TEST(CanvasDistribute, AdjacentShapesLineUpEdgeToEdge)
{
    for (BOOL bVert : {FALSE, TRUE}) {
        SCOPED_TRACE(bVert ? "vertical" : "horizontal");
        DistScene s;
        auto at = [&](const CRect& r) { return bVert ? Swap(r) : r; };
        auto v = s.Add({at(CRect(50, 0, 80, 10)), at(CRect(0, 20, 40, 30)), at(CRect(200, 5, 220, 15))});
        s.Select(v);
        const int nUndo = s.model.GetUndoActionCount();
        if (bVert)
            s.c.OnFOPFoAlignVertAdjacent();
        else
            s.c.OnFOPFoAlignHorzAdjacent();
        EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
        EXPECT_STREQ("Object Distribution", s.LastUndoText());
        EXPECT_EQ(at(CRect(0, 20, 40, 30)), Snap(v[1]));
        EXPECT_EQ(at(CRect(40, 0, 70, 10)), Snap(v[0]));
        EXPECT_EQ(at(CRect(70, 5, 90, 15)), Snap(v[2]));
        s.model.Undo();
        EXPECT_EQ(at(CRect(50, 0, 80, 10)), Snap(v[0]));
    }
}

TEST(CanvasDistribute, AdjacentAlignmentNeedsTwoShapes)
{
    DistScene s;
    auto v = s.Add({CRect(50, 0, 80, 10)});
    s.Select(v);
    s.c.OnFOPFoAlignHorzAdjacent();
    s.c.OnFOPFoAlignVertAdjacent();
    EXPECT_EQ(0, s.model.GetUndoActionCount());
}

// ---- Update handlers and the switch

TEST(CanvasDistribute, UpdateHandlersFollowDesignModeAndTheSelection)
{
    struct Case
    {
        const char* name;
        bool bDesign;
        int nSelected;
        bool bProtectTwo;
        int nDistribute, nAdjacent;
    };
    const Case cases[] = {
        {"three in design", true, 3, false, 1, 1},
        {"two in design", true, 2, false, 0, 1},
        {"one movable of three", true, 3, true, 1, 0},
        {"run mode", false, 3, false, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DistScene s;
        auto v = s.Add({CRect(0, 0, 20, 20), CRect(30, 0, 50, 20), CRect(60, 0, 80, 20)});
        if (k.bProtectTwo) {
            v[0]->SetMoveProtect(TRUE);
            v[1]->SetMoveProtect(TRUE);
        }
        v.resize(size_t(k.nSelected));
        s.Select(v);
        s.model.SetDesignMode(k.bDesign);
        StateCmdUI dist, horz, vert;
        s.c.OnFOPUpdateFoDistribution(&dist);
        s.c.OnUpdateFOPFoAlignHorzAdjacent(&horz);
        s.c.OnUpdateFOPFoAlignVertAdjacent(&vert);
        EXPECT_EQ(k.nDistribute, dist.nEnabled);
        EXPECT_EQ(k.nAdjacent, horz.nEnabled);
        EXPECT_EQ(k.nAdjacent, vert.nEnabled);
    }
}

TEST(CanvasDistribute, AllowMainObjectTogglesAndIsCheckedInDesignMode)
{
    DistScene s;
    EXPECT_TRUE(s.c.IsEnableAnchor());
    StateCmdUI on;
    s.c.OnFOPUpdateFoAllowMain(&on);
    EXPECT_EQ(1, on.nChecked);
    s.c.OnFOPFoAllowMain();
    EXPECT_FALSE(s.c.IsEnableAnchor());
    StateCmdUI off;
    s.c.OnFOPUpdateFoAllowMain(&off);
    EXPECT_EQ(0, off.nChecked);
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    s.model.SetDesignMode(FALSE);
    StateCmdUI run;
    s.c.OnFOPUpdateFoAllowMain(&run);
    EXPECT_EQ(0, run.nEnabled);
    EXPECT_EQ(-1, run.nChecked);
    s.c.OnFOPFoAllowMain();
    EXPECT_TRUE(s.c.IsEnableAnchor());
}

// ---- Alignment without a main object

TEST(CanvasDistribute, AloneAShapeAlignsToThePage)
{
    DistScene s;
    s.model.SetPrintPage(800, 600);
    auto v = s.Add({CRect(300, 200, 350, 260)});
    s.Select(v);
    FOPRect page = s.model.GetPagePosition();
    page.Justify();
    s.c.AlignMarkedObjectsWithoutMain(FOPHorzAlignLeft, FOPVertAlignNone, 0);
    EXPECT_EQ(CRect(page.left, 200, page.left + 50, 260), Snap(v[0]));
    s.c.AlignMarkedObjectsWithoutMain(FOPHorzAlignNone, FOPVertAlignBottom, 0);
    EXPECT_EQ(CRect(page.left, page.bottom - 60, page.left + 50, page.bottom), Snap(v[0]));
}

TEST(CanvasDistribute, WithoutTheMainObjectEachMovableShapeAlignsToTheUnion)
{
    struct Case
    {
        const char* name;
        FOPHorzAlign nHorz;
        FOPVertAlign nVert;
        CRect rcA, rcC;
        const char* text;
    };
    // a (100,100,200,150) is move protected and stays; b (250,120,300,200)
    // and c (150,300,170,340) move. The union is (100,100,300,340).
    const Case cases[] = {
        {"left", FOPHorzAlignLeft, FOPVertAlignNone, CRect(100, 120, 150, 200), CRect(100, 300, 120, 340),
         "Allign left the selected shapes\nAlign Left"},
        {"right", FOPHorzAlignRight, FOPVertAlignNone, CRect(250, 120, 300, 200), CRect(280, 300, 300, 340),
         "Allign right the selected shapes\nAlign Right"},
        {"centre", FOPHorzAlignCenter, FOPVertAlignNone, CRect(175, 120, 225, 200), CRect(190, 300, 210, 340),
         "Allign center the selected shapes horizontally\nAlign Center"},
        {"top", FOPHorzAlignNone, FOPVertAlignTop, CRect(250, 100, 300, 180), CRect(150, 100, 170, 140),
         "Allign top the selected shapes\nAlign Top"},
        {"bottom", FOPHorzAlignNone, FOPVertAlignBottom, CRect(250, 260, 300, 340), CRect(150, 300, 170, 340),
         "Allign bottom the selected shapes\nAlign Bottom"},
        {"middle", FOPHorzAlignNone, FOPVertAlignCenter, CRect(250, 180, 300, 260), CRect(150, 200, 170, 240),
         "Allign center the selected shapes veritcally\nAlign Middle"},
        {"centre both", FOPHorzAlignCenter, FOPVertAlignCenter, CRect(175, 180, 225, 260), CRect(190, 200, 210, 240),
         "Allign center the selected shapes veritcally\nAlign MiddleAllign center the selected shapes "
         "horizontally\nAlign Center"},
        {"mixed", FOPHorzAlignLeft, FOPVertAlignBottom, CRect(100, 260, 150, 340), CRect(100, 300, 120, 340), "None"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DistScene s;
        auto v = s.Add({CRect(100, 100, 200, 150), CRect(250, 120, 300, 200), CRect(150, 300, 170, 340)});
        v[0]->SetMoveProtect(TRUE);
        s.Select(v);
        const int nUndo = s.model.GetUndoActionCount();
        s.c.AlignMarkedObjectsWithoutMain(k.nHorz, k.nVert, 0);
        EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
        EXPECT_STREQ(k.text, s.LastUndoText());
        EXPECT_EQ(CRect(100, 100, 200, 150), Snap(v[0]));
        EXPECT_EQ(k.rcA, Snap(v[1]));
        EXPECT_EQ(k.rcC, Snap(v[2]));
        s.model.Undo();
        EXPECT_EQ(CRect(250, 120, 300, 200), Snap(v[1]));
    }
}

TEST(CanvasDistribute, TheAlignCommandsUseItWhenTheSwitchIsOff)
{
    DistScene s;
    auto v = s.Add({CRect(100, 100, 200, 150), CRect(250, 120, 300, 200)});
    s.Select(v);
    s.c.EnableMainAnchor(FALSE);
    s.c.DoAlignRightAction();
    EXPECT_STREQ("Allign right the selected shapes\nAlign Right", s.LastUndoText());
    EXPECT_EQ(CRect(200, 100, 300, 150), Snap(v[0]));
}

TEST(CanvasDistribute, NothingSelectedOrNoDirectionAlignsNothing)
{
    DistScene s;
    auto v = s.Add({CRect(100, 100, 200, 150), CRect(250, 120, 300, 200)});
    s.c.AlignMarkedObjectsWithoutMain(FOPHorzAlignLeft, FOPVertAlignTop, 0);
    s.Select(v);
    s.c.AlignMarkedObjectsWithoutMain(FOPHorzAlignNone, FOPVertAlignNone, 0);
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    EXPECT_EQ(CRect(250, 120, 300, 200), Snap(v[1]));
}

TEST(CanvasDistribute, TheBoundingSwitchAlignsTheOuterEdges)
{
    for (int bBound : {0, 1}) {
        SCOPED_TRACE(bBound ? "bounding rectangles" : "snap rectangles");
        DistScene s;
        auto v = s.Add({CRect(100, 100, 200, 150), CRect(250, 120, 300, 200)});
        v[0]->SetLineWidth(1);
        v[1]->SetLineWidth(30);
        auto rectOf = [&](CFODrawShape* p) {
            CRect r = bBound ? CRect(p->GetBoundRect()) : Snap(p);
            r.NormalizeRect();
            return r;
        };
        ASSERT_NE(Snap(v[1]), CRect(v[1]->GetBoundRect()));
        s.Select(v);
        s.c.AlignMarkedObjectsWithoutMain(FOPHorzAlignLeft, FOPVertAlignTop, bBound);
        EXPECT_EQ(rectOf(v[0]).TopLeft(), rectOf(v[1]).TopLeft());
    }
}
