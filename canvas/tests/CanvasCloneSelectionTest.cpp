// Copies of the selection: handed to the caller, or moved, rotated or
// mirrored and added as one undoable step with their links rebuilt among
// the copies.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "DragHost.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// Two rectangles with a port each and a link between them, all selected.
struct Linked : DragHost
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    CFOPortShape* pa = nullptr;
    CFOPortShape* pb = nullptr;
    CFOLinkShape* link = nullptr;
    Linked()
    {
        a = AddCanvasRect(model, 40, 40, 80, 80);
        b = AddCanvasRect(model, 300, 40, 340, 80);
        pa = a->CreateDefaultPort(1.0, 0.5);
        pb = b->CreateDefaultPort(0.0, 0.5);
        link = new CFOLinkShape;
        link->AddRef();
        CArray<CPoint, CPoint> ar;
        ar.Add(pa->GetLinkPoint());
        ar.Add(pb->GetLinkPoint());
        link->Create(&ar, pa, pb);
        model.AddShape(link);
        link->Release();
        c.AddToSelection(a);
        c.AddToSelection(b);
        c.AddToSelection(link);
    }
};

struct TwoRects : DragHost
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    TwoRects()
    {
        a = AddCanvasRect(model, 100, 100, 160, 140);
        b = AddCanvasRect(model, 200, 100, 220, 180);
        c.AddToSelection(a);
        c.AddToSelection(b);
    }
};

// The shapes of the model that are not in the set.
std::vector<CFODrawShape*> NewShapes(CFODataModel& model, const std::set<CFODrawShape*>& old)
{
    std::vector<CFODrawShape*> out;
    CFODrawShapeSet* pSet = model.GetShapes();
    for (long i = 0; i < pSet->GetCount(); i++) {
        CFODrawShape* p = dynamic_cast<CFODrawShape*>(pSet->GetAt(i));
        if (p && !old.count(p))
            out.push_back(p);
    }
    return out;
}

std::set<CFODrawShape*> ShapesOf(CFODataModel& model)
{
    std::set<CFODrawShape*> out;
    CFODrawShapeSet* pSet = model.GetShapes();
    for (long i = 0; i < pSet->GetCount(); i++)
        out.insert(dynamic_cast<CFODrawShape*>(pSet->GetAt(i)));
    return out;
}

} // namespace

TEST(CanvasCloneSelection, ACtrlDragOfLinkedShapesAddsMovedCopiesLinkedAmongThemselves)
{
    Linked s;
    const std::set<CFODrawShape*> old = ShapesOf(s.model);
    s.Drag(CPoint(60, 60), CPoint(90, 160), MK_CONTROL);
    // The sources and their link stay.
    EXPECT_EQ(CRect(40, 40, 80, 80), SnapOf(s.a));
    EXPECT_EQ(CRect(300, 40, 340, 80), SnapOf(s.b));
    EXPECT_EQ(s.pa, s.link->GetFromPort());
    EXPECT_EQ(s.pb, s.link->GetToPort());
    EXPECT_EQ(1, s.pa->GetLinkCount());

    const std::vector<CFODrawShape*> added = NewShapes(s.model, old);
    ASSERT_EQ(3u, added.size());
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    CFOLinkShape* pLink = nullptr;
    std::vector<CFODrawShape*> boxes;
    for (CFODrawShape* p : added) {
        if (CFOLinkShape* l = dynamic_cast<CFOLinkShape*>(p))
            pLink = l;
        else
            boxes.push_back(p);
    }
    ASSERT_NE(nullptr, pLink);
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(CRect(70, 140, 110, 180), SnapOf(boxes[0]));
    EXPECT_EQ(CRect(330, 140, 370, 180), SnapOf(boxes[1]));
    // The copied link joins the copies' ports, not the sources'.
    ASSERT_NE(nullptr, pLink->GetFromPort());
    ASSERT_NE(nullptr, pLink->GetToPort());
    EXPECT_EQ(boxes[0], pLink->GetFromPort()->GetParentComp());
    EXPECT_EQ(boxes[1], pLink->GetToPort()->GetParentComp());
    EXPECT_EQ(CPoint(s.pa->GetLinkPoint() + CPoint(30, 100)), CPoint(pLink->GetFromPort()->GetLinkPoint()));

    s.model.Undo();
    EXPECT_TRUE(NewShapes(s.model, old).empty());
    s.model.Redo();
    EXPECT_EQ(3u, NewShapes(s.model, old).size());
}

TEST(CanvasCloneSelection, CopyProtectedShapesStayOutOfEveryClone)
{
    struct Case
    {
        const char* name;
        std::function<void(CFOPCanvasCore&)> run;
    };
    const Case cases[] = {
        {"move", [](CFOPCanvasCore& c) { c.DoCloneMoveShapesList(CPoint(10, 10)); }},
        {"rotate", [](CFOPCanvasCore& c) { c.DoCloneRotateShapesList(900); }},
        {"mirror", [](CFOPCanvasCore& c) { c.DoCloneMirrorShapesList(CPoint(400, 0), CPoint(400, 100)); }},
    };
    for (const Case& k : cases) {
        TwoRects s;
        s.a->SetCopyProtect(TRUE);
        const std::set<CFODrawShape*> old = ShapesOf(s.model);
        k.run(s.c);
        const std::vector<CFODrawShape*> added = NewShapes(s.model, old);
        ASSERT_EQ(1u, added.size()) << k.name;
        // The copy of b (20 x 80), turned or not.
        const CSize sz = SnapOf(added[0]).Size();
        EXPECT_EQ(1600, sz.cx * sz.cy) << k.name;
        EXPECT_EQ(100, sz.cx + sz.cy) << k.name;
        EXPECT_EQ(1, s.model.GetUndoActionCount()) << k.name;

        // Only protected shapes: no copy and no step. The copies are the
        // selection now; back to the sources.
        s.b->SetCopyProtect(TRUE);
        s.Select(s.a);
        s.c.AddToSelection(s.b);
        k.run(s.c);
        EXPECT_EQ(1, s.model.GetUndoActionCount()) << k.name;
        EXPECT_EQ(old.size() + 1, ShapesOf(s.model).size()) << k.name;
    }
    TwoRects s;
    s.a->SetCopyProtect(TRUE);
    CFOTypedShapeObList<CFODrawShape*> list;
    s.c.CloneTheSelection(list);
    ASSERT_EQ(1, list.GetCount());
    EXPECT_EQ(CRect(200, 100, 220, 180), SnapOf(list.GetHead()));
}

TEST(CanvasCloneSelection, CopiesAreNamedOnlyWhenUniqueNamingIsOn)
{
    for (BOOL bUnique : {FALSE, TRUE}) {
        TwoRects s;
        s.a->SetObjectName("first");
        s.a->SetKeyId1("key");
        s.model.EnableUniqueName(bUnique);
        const std::set<CFODrawShape*> old = ShapesOf(s.model);
        s.c.DoCloneMoveShapesList(CPoint(0, 300));
        const std::vector<CFODrawShape*> added = NewShapes(s.model, old);
        ASSERT_EQ(2u, added.size());
        for (CFODrawShape* p : added) {
            EXPECT_TRUE(p->GetKeyId1().IsEmpty());
            if (!bUnique)
                EXPECT_TRUE(p->GetObjectName().IsEmpty());
            else
                EXPECT_FALSE(p->GetObjectName().IsEmpty());
        }
        if (bUnique) {
            EXPECT_NE(added[0]->GetObjectName(), added[1]->GetObjectName());
            EXPECT_NE(CString("first"), added[0]->GetObjectName());
        }
        EXPECT_EQ(CString("first"), s.a->GetObjectName());
        EXPECT_EQ(CString("key"), s.a->GetKeyId1());
    }
}

TEST(CanvasCloneSelection, RotatedCopiesTurnAboutTheirCentreAndKeepTheBoxCentre)
{
    {
        // One copy turns about its own rotate centre.
        TwoRects s;
        s.Select(s.a);
        const std::set<CFODrawShape*> old = ShapesOf(s.model);
        s.c.DoCloneRotateShapesList(900);
        const std::vector<CFODrawShape*> added = NewShapes(s.model, old);
        ASSERT_EQ(1u, added.size());
        EXPECT_EQ(CRect(110, 90, 150, 150), SnapOf(added[0]));
        EXPECT_EQ(CRect(100, 100, 160, 140), SnapOf(s.a));
        s.model.Undo();
        EXPECT_TRUE(NewShapes(s.model, old).empty());
    }
    {
        // Several copies turn about their common box, whose centre stays.
        TwoRects s;
        const std::set<CFODrawShape*> old = ShapesOf(s.model);
        s.c.DoCloneRotateShapesList(900);
        const std::vector<CFODrawShape*> added = NewShapes(s.model, old);
        ASSERT_EQ(2u, added.size());
        CRect box = SnapOf(added[0]);
        box.UnionRect(box, SnapOf(added[1]));
        EXPECT_EQ(CPoint(160, 140), box.CenterPoint());
        EXPECT_EQ(CSize(80, 120), box.Size());
        EXPECT_EQ(CSize(40, 60), SnapOf(added[0]).Size());
        EXPECT_EQ(1, s.model.GetUndoActionCount());
    }
}

TEST(CanvasCloneSelection, MirroredCopiesDropTheLinksTheyWereCopiedWith)
{
    Linked s;
    const std::set<CFODrawShape*> old = ShapesOf(s.model);
    s.c.DoCloneMirrorShapesList(CPoint(0, 200), CPoint(100, 200));
    const std::vector<CFODrawShape*> added = NewShapes(s.model, old);
    ASSERT_EQ(3u, added.size());
    CFOLinkShape* pLink = nullptr;
    for (CFODrawShape* p : added)
        if (CFOLinkShape* l = dynamic_cast<CFOLinkShape*>(p))
            pLink = l;
        else
            EXPECT_EQ(40, SnapOf(p).Height());
    ASSERT_NE(nullptr, pLink);
    // The sources keep their one link; the copies are linked to each other.
    EXPECT_EQ(1, s.pa->GetLinkCount());
    EXPECT_EQ(1, s.pb->GetLinkCount());
    ASSERT_NE(nullptr, pLink->GetFromPort());
    EXPECT_NE(s.pa, pLink->GetFromPort());
    EXPECT_NE(s.pb, pLink->GetToPort());
    EXPECT_EQ(1, pLink->GetFromPort()->GetLinkCount());
    EXPECT_EQ(CRect(40, 320, 80, 360), SnapOf(pLink->GetFromPort()->GetParentComp()));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
}

TEST(CanvasCloneSelection, CloneTheSelectionHandsTheCopiesOverAndChangesNothing)
{
    TwoRects s;
    const size_t nShapes = ShapesOf(s.model).size();
    CFOTypedShapeObList<CFODrawShape*> list;
    s.c.CloneTheSelection(list);
    ASSERT_EQ(2, list.GetCount());
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        EXPECT_NE(s.a, p);
        EXPECT_NE(s.b, p);
        EXPECT_EQ(0, p->m_bInModel);
        EXPECT_EQ(&s.model, p->GetModel());
    }
    EXPECT_EQ(CRect(100, 100, 160, 140), SnapOf(list.GetHead()));
    EXPECT_EQ(nShapes, ShapesOf(s.model).size());
    EXPECT_EQ(0, s.model.GetUndoActionCount());

    // An empty selection leaves the list as it was.
    s.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    s.c.CloneTheSelection(list);
    EXPECT_EQ(2, list.GetCount());
}

namespace {

class RefusingModel : public CFODataModel
{
public:
    int Do(CFOBaseAction* pAction, int nFlag) override { return FALSE; }
};

} // namespace

TEST(CanvasCloneSelection, ARefusedAddLeavesTheModelAsItWas)
{
    struct Case
    {
        const char* name;
        std::function<void(CFOPCanvasCore&)> run;
    };
    const Case cases[] = {
        {"move", [](CFOPCanvasCore& c) { c.DoCloneMoveShapesList(CPoint(10, 10)); }},
        {"rotate", [](CFOPCanvasCore& c) { c.DoCloneRotateShapesList(900); }},
        {"mirror", [](CFOPCanvasCore& c) { c.DoCloneMirrorShapesList(CPoint(400, 0), CPoint(400, 100)); }},
    };
    for (const Case& k : cases) {
        DragHost h;
        RefusingModel refusing;
        h.c.SetCurrentModel(&refusing);
        CFORectShape* a = AddCanvasRect(refusing, 100, 100, 160, 140);
        h.c.AddToSelection(a);
        const std::set<CFODrawShape*> old = ShapesOf(refusing);
        k.run(h.c);
        EXPECT_EQ(old, ShapesOf(refusing)) << k.name;
        EXPECT_EQ(0, refusing.GetUndoActionCount()) << k.name;
        EXPECT_EQ(CRect(100, 100, 160, 140), SnapOf(a)) << k.name;
        h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        h.c.SetCurrentModel(&h.model);
    }
}
