// Converting shapes to paths, combining, dismantling and breaking them,
// closing open shapes, connecting lines and the break-center link tool:
// each replacing command is one undo step that lets the links on its
// sources go and keeps delete-protected sources where they are.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "geometry/CFOSubPath.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPathSegment.h"
#include "model/CFOFormProperties.h"
#include "model/FOActionMacros.h"
#include "model/tests/ModelLinkFixtures.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

class StateCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    int nChecked = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { nChecked = nCheck; }
};

struct Scene
{
    PagedModel model;
    RecordingCanvas c;
    Scene() { c.SetCurrentModel(&model); }
    ~Scene()
    {
        delete static_cast<FOPathSegment*>(c.HitPathSegment);
        c.HitPathSegment = nullptr;
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
    StateCmdUI Update(void (CFOPCanvasCore::*update)(CCmdUI*))
    {
        StateCmdUI ui;
        (c.*update)(&ui);
        return ui;
    }
    long Count() { return model.GetShapes()->GetCount(); }
    BOOL Has(CFODrawShape* p) { return model.GetShapes()->FindIndex(p) >= 0; }
    std::vector<CFOPathShape*> Paths()
    {
        std::vector<CFOPathShape*> v;
        CFODrawShapeSet* p = model.GetShapes();
        for (long i = 0; i < p->GetCount(); ++i)
            if (CFOPathShape* q = dynamic_cast<CFOPathShape*>(static_cast<CFODrawShape*>(p->GetAt(i))))
                v.push_back(q);
        return v;
    }
    CString UndoText()
    {
        CString str;
        if (CFOBaseAction* p = model.PeekUndo())
            p->Sprint(str);
        return str;
    }
    UINT UndoType()
    {
        CFODirectActionMacro* p = dynamic_cast<CFODirectActionMacro*>(model.PeekUndo());
        return p ? p->GetActionType() : 0;
    }
    CFOLineShape* AddLine(std::initializer_list<POINT> pts)
    {
        std::vector<POINT> v(pts);
        CFOLineShape* p = new CFOLineShape;
        p->AddRef();
        p->Create(v.data(), int(v.size()));
        model.AddShape(p);
        p->Release();
        return p;
    }
    CFOPathShape* AddPath(FOPShapeKind nKind, const FOPSimpleCompositePolygon& poly, CFOPathShape* p = nullptr)
    {
        if (!p)
            p = new CFOPathShape;
        p->AddRef();
        p->Create(nKind, poly);
        model.AddShape(p);
        p->Release();
        return p;
    }
};

FOPSimplePolygon Poly(std::initializer_list<FOPPoint> pts, std::initializer_list<int> controls = {})
{
    FOPSimplePolygon poly;
    for (const FOPPoint& p : pts)
        poly.Insert(poly.GetPointCount(), p, FOP_POLY_NORMAL);
    for (int i : controls)
        poly.SetPolyFlags(i, FOP_POLY_CONTROL);
    return poly;
}

FOPSimpleCompositePolygon Comp(std::initializer_list<FOPSimplePolygon> subs)
{
    FOPSimpleCompositePolygon comp;
    for (const FOPSimplePolygon& s : subs)
        comp.Insert(s, FOP_CONTAINER_APPEND);
    return comp;
}

FOPSimpleCompositePolygon OutlineOf(CFODrawShape* p)
{
    FOPSimpleCompositePolygon poly;
    p->GetPathSimplePolygon(poly);
    return poly;
}

} // namespace

TEST(CanvasConvert, ConvertCommandsReplaceTheSelectionByPathsOfTheirKind)
{
    struct Case
    {
        const char* name;
        void (CFOPCanvasCore::*cmd)();
        FOPShapeKind nRectKind;
        FOPShapeKind nLineKind;
        const char* text;
        UINT nType;
    };
    const Case cases[] = {
        {"curves", &CFOPCanvasCore::OnFOPFoConvertPath, FOP_KIND_PATH_CLOSED, FOP_KIND_PATH_OPEN, "Convert to path",
         4000},
        {"polygon", &CFOPCanvasCore::OnFOPFoConvertPolygon, FOP_KIND_FLAT_CLOSED, FOP_KIND_FLAT_OPEN,
         "Convert to polygon", 4001},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene s;
        CFORectShape* pRect = AddCanvasRect(s.model, 0, 0, 100, 50);
        pRect->SetLineColor(RGB(1, 2, 3));
        CFOLineShape* pLine = s.AddLine({{200, 0}, {300, 0}, {300, 80}});
        s.Select({pRect, pLine});
        (s.c.*k.cmd)();
        EXPECT_TRUE(s.c.IsEditSpotMode());
        EXPECT_FALSE(s.Has(pRect));
        EXPECT_FALSE(s.Has(pLine));
        std::vector<CFOPathShape*> paths = s.Paths();
        ASSERT_EQ(2u, paths.size());
        EXPECT_EQ(k.nRectKind, paths[0]->GetShapeKind());
        EXPECT_EQ(k.nLineKind, paths[1]->GetShapeKind());
        EXPECT_EQ(RGB(1, 2, 3), paths[0]->GetLineColor());
        EXPECT_EQ(CRect(0, 0, 100, 50), CRect(paths[0]->GetSnapRect()));
        // The refresh selects the new paths.
        EXPECT_EQ(2, s.c.GetSelectShapes()->GetCount());
        EXPECT_STREQ(k.text, s.UndoText());
        EXPECT_EQ(k.nType, s.UndoType());
        s.model.Undo();
        EXPECT_TRUE(s.Has(pRect));
        EXPECT_TRUE(s.Has(pLine));
        EXPECT_TRUE(s.Paths().empty());
    }
}

TEST(CanvasConvert, ADeleteProtectedShapeStaysAndGetsItsCopyBeside)
{
    Scene s;
    CFORectShape* p1 = AddCanvasRect(s.model, 0, 0, 100, 100);
    CFORectShape* p2 = AddCanvasRect(s.model, 200, 0, 300, 100);
    p2->SetDeleteProtect(TRUE);
    CFOCanvasShapeList list;
    list.AddTail(p1);
    list.AddTail(p2);
    s.c.ConvertShapesToPathShape(list);
    EXPECT_FALSE(s.Has(p1));
    EXPECT_TRUE(s.Has(p2));
    EXPECT_EQ(2u, s.Paths().size());
    EXPECT_EQ(3, s.Count());
}

TEST(CanvasConvert, AConvertedLinkLetsGoOfItsPortsAndUndoReconnects)
{
    Scene s;
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 40, 40), {CPoint(40, 20)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(200, 0, 240, 40), {CPoint(200, 20)});
    CFOLinkShape* pLink = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    PutShapes(s.model, {n1, n2, pLink});
    CFOPortShape* pFrom = n1->GetPortAt(0);
    CFOPortShape* pTo = n2->GetPortAt(0);
    CFOCanvasShapeList list;
    list.AddTail(pLink);
    s.c.ConvertShapesToPathShape(list);
    EXPECT_FALSE(s.Has(pLink));
    EXPECT_EQ(nullptr, pLink->GetFromPort());
    EXPECT_EQ(nullptr, pLink->GetToPort());
    EXPECT_EQ(0, CountLinkAt(pFrom, pLink));
    EXPECT_EQ(0, CountLinkAt(pTo, pLink));
    EXPECT_EQ(1u, s.Paths().size());
    s.model.Undo();
    EXPECT_TRUE(s.Has(pLink));
    EXPECT_EQ(pFrom, pLink->GetFromPort());
    EXPECT_EQ(pTo, pLink->GetToPort());
    EXPECT_EQ(1, CountLinkAt(pFrom, pLink));
    EXPECT_EQ(1, CountLinkAt(pTo, pLink));
}

TEST(CanvasConvert, AShapeWithPortsLetsItsLinksGoAtThatEndOnly)
{
    Scene s;
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 40, 40), {CPoint(40, 20)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(200, 0, 240, 40), {CPoint(200, 20)});
    CFOLinkShape* pLink = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    PutShapes(s.model, {n1, n2, pLink});
    CFOCanvasShapeList list;
    list.AddTail(n2);
    s.c.ConvertShapesToPolyShape(list);
    EXPECT_FALSE(s.Has(n2));
    EXPECT_TRUE(s.Has(pLink));
    EXPECT_EQ(n1->GetPortAt(0), pLink->GetFromPort());
    EXPECT_EQ(nullptr, pLink->GetToPort());
    s.model.Undo();
    EXPECT_EQ(n2->GetPortAt(0), pLink->GetToPort());
}

TEST(CanvasConvert, AConvertedChildLeavesItsCompositeForTheTopLevel)
{
    Scene s;
    CFODrawPortsShape* c1 = NewPortsNode(CRect(0, 0, 50, 50));
    CFODrawPortsShape* c2 = NewPortsNode(CRect(60, 0, 110, 50));
    CFOCompositeShape* pComp = NewCompositeOf({c1, c2}, CRect(0, 0, 110, 50));
    PutShapes(s.model, {pComp});
    CFOCanvasShapeList list;
    list.AddTail(c1);
    s.c.ConvertShapesToPathShape(list);
    EXPECT_EQ(-1, pComp->GetShapeIndex(c1));
    EXPECT_NE(-1, pComp->GetShapeIndex(c2));
    ASSERT_EQ(1u, s.Paths().size());
    EXPECT_EQ(nullptr, s.Paths()[0]->GetMainShape());
    s.model.Undo();
    EXPECT_NE(-1, pComp->GetShapeIndex(c1));
}

TEST(CanvasConvert, NothingToConvertOpensNoStep)
{
    Scene s;
    CFOCanvasShapeList list;
    s.c.ConvertShapesToPathShape(list);
    s.c.ConvertShapesToPolyShape(list);
    s.c.ConvertShapesForConnect(list);
    EXPECT_EQ(0, s.c.CombineShapesTo(list, 0));
    s.c.DismantleShapes(list, 0);
    EXPECT_EQ(nullptr, s.model.PeekUndo());
}

TEST(CanvasConvert, ConvertingForConnectKeepsLinesStraightAndSelectsThePathsInOrder)
{
    Scene s;
    CFOLineShape* pLine = s.AddLine({{0, 0}, {100, 0}, {100, 100}});
    CFORectShape* pRect = AddCanvasRect(s.model, 200, 0, 300, 100);
    CFOCanvasShapeList list;
    list.AddTail(pLine);
    list.AddTail(pRect);
    s.c.ConvertShapesForConnect(list);
    EXPECT_TRUE(s.c.IsEditSpotMode());
    EXPECT_STREQ("Convert to path", s.UndoText());
    CFOPathShape* pFirst = dynamic_cast<CFOPathShape*>(s.c.GetCurrentSelectShape());
    CFOPathShape* pSecond = dynamic_cast<CFOPathShape*>(s.c.GetSecondSelectShape());
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(FOP_KIND_PATH_OPEN, pFirst->GetShapeKind());
    EXPECT_EQ(3, OutlineOf(pFirst)[0].GetPointCount()) << "the line's points, no curve controls";
    EXPECT_EQ(FOP_KIND_PATH_CLOSED, pSecond->GetShapeKind());
    EXPECT_GT(OutlineOf(pSecond)[0].GetPointCount(), 5) << "the rectangle as curves";

    // The drawing tools convert with updates locked and still find the
    // converted shape selected.
    Scene t;
    CFOLineShape* pOther = t.AddLine({{0, 0}, {50, 0}});
    CFOCanvasShapeList one;
    one.AddTail(pOther);
    const BOOL bOld = t.c.LockUpdate(TRUE);
    t.c.ConvertShapesForConnect(one);
    t.c.LockUpdate(bOld);
    ASSERT_EQ(1, t.c.GetSelectShapes()->GetCount());
    EXPECT_EQ(t.Paths()[0], t.c.GetCurrentSelectShape());
}

TEST(CanvasConvert, CombiningOneOpenOutlineClosesItWhenItsEndsAreNear)
{
    struct Case
    {
        POINT last;
        FOPShapeKind nKind;
        FOPPoint ends;
    };
    const Case cases[] = {
        {{4, 6}, FOP_KIND_PATH_CLOSED, FOPPoint(2, 3)},
        {{-4, -6}, FOP_KIND_PATH_CLOSED, FOPPoint(-1, -2)},
        {{5, 6}, FOP_KIND_PATH_OPEN, FOPPoint(0, 0)},
        {{0, 0}, FOP_KIND_PATH_CLOSED, FOPPoint(0, 0)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.last.x);
        Scene s;
        CFOLineShape* pLine = s.AddLine({{0, 0}, {100, 0}, {100, 100}, k.last});
        CFOCanvasShapeList list;
        list.AddTail(pLine);
        ASSERT_EQ(1, s.c.CombineShapesTo(list, 0));
        std::vector<CFOPathShape*> paths = s.Paths();
        ASSERT_EQ(1u, paths.size());
        EXPECT_EQ(k.nKind, paths[0]->GetShapeKind());
        const FOPSimplePolygon sub = OutlineOf(paths[0])[0];
        ASSERT_EQ(4, sub.GetPointCount());
        EXPECT_EQ(k.ends, sub[0]);
        if (k.nKind == FOP_KIND_PATH_CLOSED) {
            EXPECT_EQ(k.ends, sub[3]);
        }
        EXPECT_STREQ("Combine shapes", s.UndoText());
        EXPECT_EQ(4002u, s.UndoType());
    }
}

TEST(CanvasConvert, CombiningTwoRectanglesPutsTheSecondOutlineFirst)
{
    Scene s;
    CFORectShape* p1 = AddCanvasRect(s.model, 0, 0, 100, 100);
    CFORectShape* p2 = AddCanvasRect(s.model, 200, 0, 300, 50);
    p1->SetLineColor(RGB(9, 8, 7));
    const FOPSimpleCompositePolygon o1 = OutlineOf(p1), o2 = OutlineOf(p2);
    s.Select({p1, p2});
    s.c.OnFOPFoShapesCombine();
    std::vector<CFOPathShape*> paths = s.Paths();
    ASSERT_EQ(1u, paths.size());
    EXPECT_EQ(1, s.Count());
    EXPECT_EQ(FOP_KIND_PATH_CLOSED, paths[0]->GetShapeKind());
    const FOPSimpleCompositePolygon r = OutlineOf(paths[0]);
    ASSERT_EQ(2, r.Count());
    EXPECT_EQ(o2[0][0], r[0][0]);
    EXPECT_EQ(o1[0][0], r[1][0]);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(r[i][0], r[i][r[i].GetPointCount() - 1]) << "each outline closed";
    EXPECT_EQ(RGB(9, 8, 7), paths[0]->GetLineColor()) << "the first shape lends its style";
    s.model.Undo();
    EXPECT_EQ(2, s.Count());
    EXPECT_TRUE(s.Has(p1));
    EXPECT_TRUE(s.Has(p2));
}

TEST(CanvasConvert, CombiningABlackFilledShapeGivesAWhiteFilledUnprotectedPath)
{
    Scene s;
    CFORectShape* p1 = AddCanvasRect(s.model, 0, 0, 100, 100);
    CFORectShape* p2 = AddCanvasRect(s.model, 200, 0, 300, 100);
    p1->SetBkColor(RGB(0, 0, 0));
    p1->SetRotateProtect(TRUE);
    CFOCanvasShapeList list;
    list.AddTail(p1);
    list.AddTail(p2);
    ASSERT_EQ(1, s.c.CombineShapesTo(list, 0));
    ASSERT_EQ(1u, s.Paths().size());
    EXPECT_EQ(COLORREF(0xFFFFFF), s.Paths()[0]->GetBkColor());
    EXPECT_FALSE(s.Paths()[0]->IsRotateProtect());
    EXPECT_TRUE(p1->IsRotateProtect()) << "the source keeps its own protection";
}

TEST(CanvasConvert, CombiningRefusesAnOutlineOfTooManyPoints)
{
    struct Case
    {
        int nFirst, nSecond;
        int expected;
    };
    // At most 65520 points in all.
    const Case cases[] = {{65000, 520, 1}, {65000, 521, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nSecond);
        Scene s;
        std::vector<CFOPathShape*> sources;
        for (int n : {k.nFirst, k.nSecond}) {
            FOPSimplePolygon poly;
            poly.SetPointCount(n);
            for (int i = 0; i < n; ++i)
                poly[i] = FOPPoint(i % 1000, i / 1000);
            sources.push_back(s.AddPath(FOP_KIND_FLAT_OPEN, FOPSimpleCompositePolygon(poly)));
        }
        CFOCanvasShapeList list;
        for (CFOPathShape* p : sources)
            list.AddTail(p);
        EXPECT_EQ(k.expected, s.c.CombineShapesTo(list, 0));
        EXPECT_EQ(k.expected ? 1 : 2, s.Count());
        EXPECT_EQ(k.expected != 0, s.model.PeekUndo() != nullptr) << "a refused combine leaves no step";
        EXPECT_EQ(nullptr, s.c.GetOpenActionMacro()) << "and no open bracket";
    }
}

TEST(CanvasConvert, DismantlingAndBreakingCutPathsIntoPieces)
{
    struct Case
    {
        const char* name;
        FOPShapeKind nKind;
        FOPSimpleCompositePolygon poly;
        int bSplit;
        std::vector<FOPShapeKind> pieces;
        std::vector<int> points;
    };
    const FOPSimplePolygon a = Poly({{0, 0}, {50, 0}, {50, 50}, {0, 0}});
    const FOPSimplePolygon b = Poly({{100, 0}, {150, 0}, {150, 50}, {100, 0}});
    const FOPSimplePolygon c = Poly({{200, 0}, {250, 0}, {250, 50}, {200, 0}});
    const Case cases[] = {
        {"three sub-paths", FOP_KIND_FLAT_CLOSED, Comp({a, b, c}), 0,
         {FOP_KIND_FLAT_CLOSED, FOP_KIND_FLAT_CLOSED, FOP_KIND_FLAT_CLOSED}, {4, 4, 4}},
        {"five points", FOP_KIND_FLAT_OPEN, Comp({Poly({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}})}), 1,
         {FOP_KIND_FLAT_OPEN, FOP_KIND_FLAT_OPEN, FOP_KIND_FLAT_OPEN, FOP_KIND_FLAT_OPEN}, {2, 2, 2, 2}},
        {"line, curve, line", FOP_KIND_PATH_OPEN,
         Comp({Poly({{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 0}, {50, 0}}, {2, 3})}), 1,
         {FOP_KIND_FLAT_OPEN, FOP_KIND_PATH_OPEN, FOP_KIND_FLAT_OPEN}, {2, 4, 2}},
        {"two curves", FOP_KIND_PATH_OPEN,
         Comp({Poly({{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 1}, {6, 0}}, {1, 2, 4, 5})}), 1,
         {FOP_KIND_PATH_OPEN, FOP_KIND_PATH_OPEN}, {4, 4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene s;
        CFOPathShape* pPath = s.AddPath(k.nKind, k.poly);
        pPath->SetLineColor(RGB(5, 5, 5));
        s.Select({pPath});
        if (k.bSplit)
            s.c.OnFOPFoBreakLines();
        else
            s.c.OnFOPFoShapesDismantle();
        EXPECT_FALSE(s.Has(pPath));
        std::vector<CFOPathShape*> paths = s.Paths();
        ASSERT_EQ(k.pieces.size(), paths.size());
        for (size_t i = 0; i < paths.size(); ++i) {
            EXPECT_EQ(k.pieces[i], paths[i]->GetShapeKind()) << i;
            const FOPSimpleCompositePolygon r = OutlineOf(paths[i]);
            ASSERT_EQ(1, r.Count());
            EXPECT_EQ(k.points[i], r[0].GetPointCount()) << i;
            EXPECT_EQ(RGB(5, 5, 5), paths[i]->GetLineColor());
            if (r[0].IsFlagSupport()) {
                EXPECT_EQ(FOP_POLY_NORMAL, r[0].GetPolyFlags(0));
                EXPECT_EQ(FOP_POLY_NORMAL, r[0].GetPolyFlags(r[0].GetPointCount() - 1));
            }
        }
        EXPECT_STREQ("Dismantle shapes", s.UndoText());
        EXPECT_EQ(4005u, s.UndoType());
        s.model.Undo();
        EXPECT_TRUE(s.Has(pPath));
        EXPECT_EQ(1, s.Count());
    }
}

TEST(CanvasConvert, TheDismantleTestRefusesWhatCannotBeCut)
{
    struct Case
    {
        const char* name;
        FOPSimpleCompositePolygon poly;
        int bSplit;
        int expected;
    };
    const Case cases[] = {
        {"one curve segment", Comp({Poly({{0, 0}, {1, 1}, {2, 1}, {3, 0}}, {1, 2})}), 1, 0},
        {"two straight segments", Comp({Poly({{0, 0}, {1, 1}, {2, 0}})}), 1, 1},
        {"one sub-path, no split", Comp({Poly({{0, 0}, {1, 1}, {2, 0}, {3, 3}, {4, 0}})}), 0, 0},
        {"one segment", Comp({Poly({{0, 0}, {1, 1}})}), 1, 0},
        {"two sub-paths", Comp({Poly({{0, 0}, {1, 1}}), Poly({{5, 5}, {6, 6}})}), 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene s;
        CFOPathShape* pPath = s.AddPath(FOP_KIND_PATH_OPEN, k.poly);
        EXPECT_EQ(k.expected, s.c.BeShapeCanDismantle(pPath, k.bSplit));
    }
    Scene s;
    CFORectShape* pRect = AddCanvasRect(s.model, 0, 0, 10, 10);
    EXPECT_EQ(0, s.c.BeShapeCanDismantle(pRect, 1));
    s.Select({pRect});
    s.c.OnFOPFoBreakLines();
    s.c.OnFOPFoShapesDismantle();
    EXPECT_EQ(nullptr, s.model.PeekUndo());
}

TEST(CanvasConvert, ACompositeOfPathsDismantlesIntoItsChildrensPieces)
{
    Scene s;
    CFOPathShape* p1 = new CFOPathShape;
    p1->Create(FOP_KIND_FLAT_OPEN, Comp({Poly({{0, 0}, {10, 0}}), Poly({{0, 10}, {10, 10}})}));
    CFOPathShape* p2 = new CFOPathShape;
    p2->Create(FOP_KIND_FLAT_OPEN, Comp({Poly({{20, 0}, {30, 0}})}));
    CFOCompositeShape* pComp = NewCompositeOf({p1, p2}, CRect(0, 0, 30, 10));
    PutShapes(s.model, {pComp});
    EXPECT_EQ(1, s.c.BeShapeCanDismantle(pComp, 0));
    s.Select({pComp});
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoShapesDismantle).nEnabled);
    s.c.OnFOPFoShapesDismantle();
    EXPECT_FALSE(s.Has(pComp));
    EXPECT_EQ(3u, s.Paths().size());
    EXPECT_EQ(3, s.c.GetSelectShapes()->GetCount());

    CFORectShape* pRect = new CFORectShape;
    pRect->Create(FOPRect(0, 0, 5, 5));
    CFOCompositeShape* pMixed = NewCompositeOf({pRect}, CRect(0, 0, 5, 5));
    PutShapes(s.model, {pMixed});
    EXPECT_EQ(0, s.c.BeShapeCanDismantle(pMixed, 0)) << "every child must be a path";
    s.Select({pMixed});
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoShapesDismantle).nEnabled);
}

TEST(CanvasConvert, ClosingAnOpenPolylineReplacesItByAClosedPath)
{
    Scene s;
    CFOLineShape* pLine = s.AddLine({{0, 0}, {100, 0}, {100, 100}});
    pLine->SetLineColor(RGB(40, 50, 60));
    s.Select({pLine});
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoCloseshape).nEnabled);
    s.c.OnFOPFoCloseshape();
    EXPECT_FALSE(s.Has(pLine));
    std::vector<CFOPathShape*> paths = s.Paths();
    ASSERT_EQ(1u, paths.size());
    EXPECT_EQ(FOP_KIND_PATH_CLOSED, paths[0]->GetShapeKind());
    EXPECT_EQ(2u, paths[0]->GetClosedState());
    EXPECT_EQ(RGB(40, 50, 60), paths[0]->GetLineColor());
    const FOPSimplePolygon sub = OutlineOf(paths[0])[0];
    EXPECT_EQ(sub[0], sub[sub.GetPointCount() - 1]);
    EXPECT_STREQ("Close Shape", s.UndoText());
    EXPECT_EQ(4006u, s.UndoType());
    // A closed shape is left alone.
    s.Select({paths[0]});
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoCloseshape).nEnabled);
    EXPECT_EQ(0, s.c.CloseShape(paths[0]));
    s.model.Undo();
    EXPECT_TRUE(s.Has(pLine));
    EXPECT_TRUE(s.Paths().empty());
}

TEST(CanvasConvert, ClosingRefusesShapesThatAreNotOpen)
{
    Scene s;
    CFORectShape* pRect = AddCanvasRect(s.model, 0, 0, 100, 100);
    CFOLineShape* pShort = s.AddLine({{0, 0}, {100, 0}});
    for (CFODrawShape* p : {static_cast<CFODrawShape*>(pRect), static_cast<CFODrawShape*>(pShort)})
        EXPECT_EQ(0, s.c.CloseShape(p));
    EXPECT_EQ(0, s.c.CloseShape(nullptr));
    EXPECT_EQ(nullptr, s.model.PeekUndo());
    s.Select({pRect, pShort});
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoCloseshape).nEnabled) << "two shapes";
}

TEST(CanvasConvert, AClosedChildStaysInItsComposite)
{
    Scene s;
    CFOLineShape* pLine = new CFOLineShape;
    const POINT pts[3] = {{0, 0}, {50, 0}, {50, 50}};
    pLine->Create(pts, 3);
    CFODrawPortsShape* pOther = NewPortsNode(CRect(60, 0, 110, 50));
    CFOCompositeShape* pComp = NewCompositeOf({pLine, pOther}, CRect(0, 0, 110, 50));
    PutShapes(s.model, {pComp});
    ASSERT_EQ(1, s.c.CloseShape(pLine));
    EXPECT_EQ(-1, pComp->GetShapeIndex(pLine));
    EXPECT_EQ(1, s.Count()) << "nothing at the top level";
    CFOPathShape* pClosed = nullptr;
    POSITION pos = nullptr;
    for (CFODrawShape* p = pComp->GetFirstChild(pos); p; p = pComp->GetNextChild(pos))
        if (CFOPathShape* q = dynamic_cast<CFOPathShape*>(p))
            pClosed = q;
    ASSERT_NE(nullptr, pClosed);
    EXPECT_EQ(FOP_KIND_PATH_CLOSED, pClosed->GetShapeKind());
    s.model.Undo();
    EXPECT_NE(-1, pComp->GetShapeIndex(pLine));
    EXPECT_EQ(-1, pComp->GetShapeIndex(pClosed));
}

TEST(CanvasConvert, ClosingADeleteProtectedShapeAddsTheClosedCopyBeside)
{
    Scene s;
    CFOLineShape* pLine = s.AddLine({{0, 0}, {100, 0}, {100, 100}});
    pLine->SetDeleteProtect(TRUE);
    ASSERT_EQ(1, s.c.CloseShape(pLine));
    EXPECT_TRUE(s.Has(pLine));
    EXPECT_EQ(2, s.Count());
    EXPECT_EQ(1u, s.Paths().size());
}

TEST(CanvasConvert, ThePickedSubPathOfANewPathClosesInPlace)
{
    Scene s;
    CFOPNewPathShape* pPath = new CFOPNewPathShape;
    s.AddPath(FOP_KIND_FLAT_OPEN,
              Comp({Poly({{0, 0}, {100, 0}, {100, 100}}), Poly({{200, 0}, {300, 0}, {300, 100}})}), pPath);
    ASSERT_EQ(2, pPath->GetSubPathCount());
    s.Select({pPath});
    // The first segment of the second sub-path.
    s.c.HitPathSegment = pPath->GetCenterSegment(2);
    ASSERT_NE(nullptr, s.c.HitPathSegment);
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoCloseshape).nEnabled);
    s.c.OnFOPFoCloseshape();
    EXPECT_TRUE(s.Has(pPath)) << "no replacement";
    EXPECT_EQ(0, pPath->IsSubPathClosed(0));
    EXPECT_NE(0, pPath->IsSubPathClosed(1));
    const FOPSimpleCompositePolygon r = OutlineOf(pPath);
    ASSERT_EQ(2, r.Count());
    EXPECT_EQ(r[1][0], r[1][r[1].GetPointCount() - 1]);
    EXPECT_NE(r[0][0], r[0][r[0].GetPointCount() - 1]);
    delete static_cast<FOPathSegment*>(s.c.HitPathSegment);
    s.c.HitPathSegment = pPath->GetCenterSegment(3);
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoCloseshape).nEnabled) << "already closed";
    s.model.Undo();
    EXPECT_EQ(0, pPath->IsSubPathClosed(1));
    const FOPSimpleCompositePolygon u = OutlineOf(pPath);
    EXPECT_NE(u[1][0], u[1][u[1].GetPointCount() - 1]);

    // A picked segment of another path closes nothing.
    CFOLineShape* pLine = s.AddLine({{0, 200}, {100, 200}, {100, 300}});
    s.Select({pLine});
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoCloseshape).nEnabled);
    CFOBaseAction* pBefore = s.model.PeekUndo();
    s.c.OnFOPFoCloseshape();
    EXPECT_EQ(pBefore, s.model.PeekUndo());
    EXPECT_TRUE(s.Has(pLine));
}

TEST(CanvasConvert, ConnectingLinesJoinsThemIntoOnePath)
{
    struct Case
    {
        const char* name;
        std::vector<POINT> a, b;
        FOPShapeKind nKind;
        int nPoints;
    };
    const Case cases[] = {
        // The near ends meet in one point; the far ends stay apart.
        {"gap 5", {{0, 0}, {100, 0}}, {{103, 2}, {200, 100}}, FOP_KIND_PATH_OPEN, 3},
        // A far gap is bridged by a segment.
        {"gap 50", {{0, 0}, {100, 0}}, {{150, 0}, {200, 100}}, FOP_KIND_PATH_OPEN, 4},
        // Both pairs of ends within reach: a closed path.
        {"closed", {{0, 0}, {100, 0}, {100, 100}}, {{100, 100}, {0, 100}, {3, 4}}, FOP_KIND_PATH_CLOSED, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene s;
        CFOLineShape* p1 = new CFOLineShape;
        p1->Create(k.a.data(), int(k.a.size()));
        CFOLineShape* p2 = new CFOLineShape;
        p2->Create(k.b.data(), int(k.b.size()));
        PutShapes(s.model, {p1, p2});
        s.Select({p1, p2});
        EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoConnectLines).nEnabled);
        s.c.OnFOPFoConnectLines();
        std::vector<CFOPathShape*> paths = s.Paths();
        ASSERT_EQ(1u, paths.size());
        EXPECT_EQ(1, s.Count());
        EXPECT_EQ(k.nKind, paths[0]->GetShapeKind());
        const FOPSimpleCompositePolygon r = OutlineOf(paths[0]);
        ASSERT_EQ(1, r.Count());
        EXPECT_EQ(k.nPoints, r[0].GetPointCount());
        s.model.Undo();
        EXPECT_EQ(2, s.Count());
    }
}

TEST(CanvasConvert, ConnectingNeedsLinesOnly)
{
    Scene s;
    CFOLineShape* pLine = s.AddLine({{0, 0}, {100, 0}});
    CFORectShape* pRect = AddCanvasRect(s.model, 200, 0, 300, 100);
    CFOPathShape* pOpen = s.AddPath(FOP_KIND_FLAT_OPEN, Comp({Poly({{0, 50}, {50, 50}})}));
    CFOPathShape* pClosed = s.AddPath(FOP_KIND_FLAT_CLOSED, Comp({Poly({{0, 0}, {5, 0}, {5, 5}, {0, 0}})}));
    EXPECT_EQ(1, s.c.IsCurrentShapeCanBeConnect(pLine));
    EXPECT_EQ(1, s.c.IsCurrentShapeCanBeConnect(pOpen));
    EXPECT_EQ(0, s.c.IsCurrentShapeCanBeConnect(pClosed));
    EXPECT_EQ(0, s.c.IsCurrentShapeCanBeConnect(pRect));
    s.Select({pLine, pRect});
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoConnectLines).nEnabled);
    s.c.OnFOPFoConnectLines();
    EXPECT_EQ(nullptr, s.model.PeekUndo());
    s.Select({pLine});
    EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoConnectLines).nEnabled) << "one line";
    s.Select({pLine, pOpen});
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoConnectLines).nEnabled);
}

TEST(CanvasConvert, BreakingAPolylineGivesOnePathPerSegment)
{
    Scene s;
    CFOPathShape* pPath =
        s.AddPath(FOP_KIND_FLAT_OPEN, Comp({Poly({{0, 0}, {10, 0}, {20, 10}, {30, 0}, {40, 10}, {50, 0}})}));
    s.Select({pPath});
    EXPECT_EQ(1, s.Update(&CFOPCanvasCore::OnFOPUpdateFoBreakLines).nEnabled);
    s.c.OnFOPFoBreakLines();
    EXPECT_EQ(5u, s.Paths().size());
    EXPECT_EQ(5, s.c.GetSelectShapes()->GetCount());
}

TEST(CanvasConvert, UpdateHandlersFollowTheSelectionAndDesignMode)
{
    struct Case
    {
        const char* name;
        void (CFOPCanvasCore::*update)(CCmdUI*);
        int nSelect;
        int expected;
    };
    const Case cases[] = {
        {"convert none", &CFOPCanvasCore::OnFOPUpdateFoConvertPath, 0, 0},
        {"convert one", &CFOPCanvasCore::OnFOPUpdateFoConvertPath, 1, 1},
        {"combine one", &CFOPCanvasCore::OnFOPUpdateFoShapesCombine, 1, 0},
        {"combine two", &CFOPCanvasCore::OnFOPUpdateFoShapesCombine, 2, 1},
        {"dismantle paths", &CFOPCanvasCore::OnFOPUpdateFoShapesDismantle, 2, 1},
        {"break paths", &CFOPCanvasCore::OnFOPUpdateFoBreakLines, 2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene s;
        CFOPathShape* p1 = s.AddPath(FOP_KIND_FLAT_OPEN, Comp({Poly({{0, 0}, {9, 0}}), Poly({{0, 9}, {9, 9}})}));
        CFOPathShape* p2 = s.AddPath(FOP_KIND_FLAT_OPEN, Comp({Poly({{0, 20}, {9, 20}, {9, 29}})}));
        if (k.nSelect == 1)
            s.Select({p1});
        else if (k.nSelect == 2)
            s.Select({p1, p2});
        EXPECT_EQ(k.expected, s.Update(k.update).nEnabled);
        s.model.GetDefaultProperty()->SetDesignMode(FALSE);
        EXPECT_EQ(0, s.Update(k.update).nEnabled) << "run mode";
    }
}

TEST(CanvasConvert, TheBreakCenterLinkToolIsCheckedWhileArmed)
{
    const int nOldType = gfxData.m_nCurrentLinkType, nOldArrows = gfxData.m_nLinkArrowKind;
    {
        Scene s;
        s.c.OnFOPFoLinkBreakCenter();
        EXPECT_EQ(209, gfxData.m_nCurrentLinkType);
        EXPECT_EQ(109, s.c.ActionState);
        EXPECT_EQ(209u, UINT(s.c.CurrentDrawType));
        EXPECT_NE(nullptr, dynamic_cast<CFOPBreakCenterLinkShape*>(s.c.GetTrackLinkShape()));
        StateCmdUI ui = s.Update(&CFOPCanvasCore::OnFOPUpdateFoLinkBreakCenter);
        EXPECT_EQ(1, ui.nChecked);
        EXPECT_EQ(-1, ui.nEnabled) << "left enabled";
        s.c.OnFOPFoDrawLinkNormal();
        EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoLinkBreakCenter).nChecked);
        s.model.GetDefaultProperty()->SetDesignMode(FALSE);
        EXPECT_EQ(0, s.Update(&CFOPCanvasCore::OnFOPUpdateFoLinkBreakCenter).nEnabled);
        s.c.ResetToSelectMode();
    }
    gfxData.m_nCurrentLinkType = nOldType;
    gfxData.m_nLinkArrowKind = nOldArrows;
}
