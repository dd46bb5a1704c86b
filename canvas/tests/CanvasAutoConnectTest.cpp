// Linking the selection automatically: from a main shape to the others with
// curved links, or in a chain with straight ones, each one undo step.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "model/CFOFormProperties.h"
#include "model/tests/ModelLinkFixtures.h"
#include "shapes/links/FOLinkKinds.h"

namespace {

struct LinkScene
{
    PagedModel model;
    RecordingCanvas c;
    LinkScene()
    {
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
        c.SetCurrentModel(&model);
    }
    ~LinkScene() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    // A node with one port at its centre.
    CFODrawPortsShape* Node(const CRect& rc)
    {
        CFODrawPortsShape* p = NewPortsNode(rc, {rc.CenterPoint()});
        PutShapes(model, {p});
        return p;
    }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
    std::vector<CFOLinkShape*> Links()
    {
        std::vector<CFOLinkShape*> v;
        for (long i = 0; i < model.GetShapes()->GetCount(); i++)
            if (CFOLinkShape* p = dynamic_cast<CFOLinkShape*>(ModelShapeAt(model, i)))
                v.push_back(p);
        return v;
    }
    CString LastUndoText()
    {
        CString s;
        if (CFOBaseAction* p = model.PeekUndo())
            p->Sprint(s);
        return s;
    }
};

} // namespace

TEST(CanvasAutoConnect, TheCentrePortIsTheCentreOneElseTheFirst)
{
    LinkScene s;
    CFODrawPortsShape* pCentre = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 50), CPoint(50, 50)});
    CFODrawPortsShape* pEdge = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 50), CPoint(0, 50)});
    CFODrawPortsShape* pNone = NewPortsNode(CRect(0, 0, 100, 100));
    PutShapes(s.model, {pCentre, pEdge, pNone});
    EXPECT_EQ(pCentre->GetPortAt(1), s.c.GetCenterPort(pCentre));
    EXPECT_EQ(pEdge->GetPortAt(0), s.c.GetCenterPort(pEdge));
    EXPECT_EQ(nullptr, s.c.GetCenterPort(pNone));
    EXPECT_EQ(nullptr, s.c.GetCenterPort(nullptr));
}

TEST(CanvasAutoConnect, AllowedForTwoShapesWithPorts)
{
    LinkScene s;
    CFODrawPortsShape* a = s.Node(CRect(0, 0, 50, 50));
    CFODrawPortsShape* b = s.Node(CRect(100, 0, 150, 50));
    CFODrawPortsShape* pBare = NewPortsNode(CRect(200, 0, 250, 50));
    PutShapes(s.model, {pBare});
    CFODrawPortsShape* r = NewPortsNode(CRect(300, 0, 350, 50));
    PutShapes(s.model, {r});
    struct Case
    {
        const char* name;
        std::vector<CFODrawShape*> sel;
        BOOL bAllowed;
    };
    const Case cases[] = {
        {"two with ports", {a, b}, TRUE},
        {"one has no port", {a, pBare}, FALSE},
        {"one alone", {a}, FALSE},
        {"two among others", {r, a, pBare, b}, TRUE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        s.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : k.sel)
            s.c.AddToSelection(p);
        EXPECT_EQ(k.bAllowed, s.c.IsAllowCenterLink());
    }
}

TEST(CanvasAutoConnect, TheMainShapeLinksToEachOtherWithCurves)
{
    LinkScene s;
    CFODrawPortsShape* b = s.Node(CRect(200, 0, 250, 50));
    CFODrawPortsShape* pMain = s.Node(CRect(10, 10, 60, 60));
    CFODrawPortsShape* c = s.Node(CRect(100, 200, 150, 250));
    // Without a port: neither main shape nor child.
    CFODrawPortsShape* r = NewPortsNode(CRect(0, 300, 40, 340));
    PutShapes(s.model, {r});
    s.Select({b, r, pMain, c});
    const int nUndo = s.model.GetUndoActionCount();
    s.c.DoConnectShapesMainChild();
    EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
    EXPECT_STREQ("Macro Command", s.LastUndoText());
    auto links = s.Links();
    ASSERT_EQ(2u, links.size());
    CFOPortShape* ends[] = {b->GetPortAt(0), c->GetPortAt(0)};
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        EXPECT_NE(nullptr, dynamic_cast<CFOBezierLinkShape*>(links[i]));
        EXPECT_EQ(pMain->GetPortAt(0), links[i]->GetFromPort());
        EXPECT_EQ(ends[i], links[i]->GetToPort());
        EXPECT_EQ(3, links[i]->GetEndArrowType());
        EXPECT_FALSE(links[i]->GetObjectName().IsEmpty());
        EXPECT_EQ(1, CountLinkAt(ends[i], links[i]));
    }
    EXPECT_STRNE(LPCSTR(links[0]->GetObjectName()), LPCSTR(links[1]->GetObjectName()));
    s.model.Undo();
    EXPECT_TRUE(s.Links().empty());
    EXPECT_EQ(0, CountLinkAt(b->GetPortAt(0), links[0]));
}

TEST(CanvasAutoConnect, OneChildOrNoMainPortLinksNothing)
{
    struct Case
    {
        const char* name;
        bool bThird;
        bool bMainBare;
    };
    const Case cases[] = {{"one other shape", false, false}, {"main shape without a port", true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LinkScene s;
        CFODrawPortsShape* pMain = k.bMainBare ? NewPortsNode(CRect(0, 0, 50, 50)) : s.Node(CRect(0, 0, 50, 50));
        if (k.bMainBare)
            PutShapes(s.model, {pMain});
        CFODrawPortsShape* b = s.Node(CRect(200, 0, 250, 50));
        CFODrawPortsShape* c = s.Node(CRect(100, 200, 150, 250));
        if (k.bThird)
            s.Select({pMain, b, c});
        else
            s.Select({pMain, b});
        s.c.DoConnectShapesMainChild();
        EXPECT_EQ(0, s.model.GetUndoActionCount());
        EXPECT_TRUE(s.Links().empty());
    }
}

TEST(CanvasAutoConnect, TheSelectionChainsInSelectionOrder)
{
    LinkScene s;
    CFODrawPortsShape* a = s.Node(CRect(0, 0, 50, 50));
    CFODrawPortsShape* b = s.Node(CRect(200, 0, 250, 50));
    CFODrawPortsShape* pBare = NewPortsNode(CRect(300, 300, 350, 350));
    PutShapes(s.model, {pBare});
    CFODrawPortsShape* c = s.Node(CRect(100, 200, 150, 250));
    s.Select({c, pBare, a, b});
    s.c.DoConnectSelectShapes();
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    auto links = s.Links();
    ASSERT_EQ(2u, links.size());
    EXPECT_EQ(nullptr, dynamic_cast<CFOBezierLinkShape*>(links[0]));
    EXPECT_EQ(c->GetPortAt(0), links[0]->GetFromPort());
    EXPECT_EQ(a->GetPortAt(0), links[0]->GetToPort());
    EXPECT_EQ(a->GetPortAt(0), links[1]->GetFromPort());
    EXPECT_EQ(b->GetPortAt(0), links[1]->GetToPort());
    EXPECT_EQ(3, links[1]->GetEndArrowType());

    // One port is not a chain.
    s.Select({a, pBare});
    s.c.DoConnectSelectShapes();
    EXPECT_EQ(1, s.model.GetUndoActionCount());
}
