// Copying a document: its settings, shapes linked among themselves as the
// originals are, background, layers and properties; clearing it as one
// undoable step; reconnecting all links.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <memory>

#include "ModelLinkFixtures.h"
#include "model/CFOPLayer.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFODrawShape.h"

namespace {

struct LinkedDoc
{
    CFODrawPortsShape* a;
    CFODrawPortsShape* b;
    CFOLinkShape* ab;
    CFOLinkShape* ba;
};

// Two shapes and two links between them, one each way.
LinkedDoc FillLinked(CFODataModel& model)
{
    LinkedDoc d;
    d.a = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 30), CPoint(100, 70)}, "A");
    d.b = NewPortsNode(CRect(300, 0, 400, 100), {CPoint(300, 30), CPoint(300, 70)}, "B");
    d.ab = NewLinkBetween(d.a->GetPortAt(0), d.b->GetPortAt(0));
    d.ba = NewLinkBetween(d.b->GetPortAt(1), d.a->GetPortAt(1));
    PutShapes(model, {d.a, d.ab, d.b, d.ba});
    return d;
}

template <class T> T* At(CFODataModel& model, long i)
{
    return dynamic_cast<T*>(ModelShapeAt(model, i));
}

void ExpectLinkedCopy(CFODataModel& copy, const LinkedDoc& src)
{
    ASSERT_EQ(4, copy.GetShapes()->GetCount());
    CFODrawPortsShape* a = At<CFODrawPortsShape>(copy, 0);
    CFOLinkShape* ab = At<CFOLinkShape>(copy, 1);
    CFODrawPortsShape* b = At<CFODrawPortsShape>(copy, 2);
    CFOLinkShape* ba = At<CFOLinkShape>(copy, 3);
    ASSERT_TRUE(a && ab && b && ba);
    EXPECT_NE(src.a, a);
    EXPECT_NE(src.ab, ab);
    EXPECT_EQ(a->GetPortAt(0), ab->GetFromPort());
    EXPECT_EQ(b->GetPortAt(0), ab->GetToPort());
    EXPECT_EQ(b->GetPortAt(1), ba->GetFromPort());
    EXPECT_EQ(a->GetPortAt(1), ba->GetToPort());
    EXPECT_EQ(1, CountLinkAt(a->GetPortAt(0), ab));
    EXPECT_EQ(1, CountLinkAt(b->GetPortAt(1), ba));
    EXPECT_EQ(1, a->GetPortAt(0)->GetLinkCount()) << "no link of the source is listed on a copied port";
    // The source keeps its own links.
    EXPECT_EQ(src.a->GetPortAt(0), src.ab->GetFromPort());
    EXPECT_EQ(1, src.a->GetPortAt(0)->GetLinkCount());
}

} // namespace

TEST(ModelCopy, ACopyLinksTheCopiedShapes)
{
    CFODataModel src;
    src.SetPagePositionNew(CRect(0, 0, 2000, 1500));
    const LinkedDoc d = FillLinked(src);
    std::unique_ptr<CFODataModel> copy(src.Copy());
    ASSERT_NE(nullptr, copy.get());
    ExpectLinkedCopy(*copy, d);
    for (long i = 0; i < 4; ++i) {
        CFODrawShape* p = ModelShapeAt(*copy, i);
        EXPECT_EQ(copy.get(), p->GetModel()) << i;
        EXPECT_EQ(1, p->m_bInModel) << i;
        EXPECT_EQ(i, p->m_nOrderIndex) << i;
        // The copy's list, and for a link the two ports it ends on.
        EXPECT_EQ(dynamic_cast<CFOLinkShape*>(p) ? 3u : 1u, p->GetRefCount()) << i;
    }
    EXPECT_EQ(CString(""), At<CFODrawPortsShape>(*copy, 0)->GetObjectName()) << "copies lose their names";
    EXPECT_EQ(CRect(0, 0, 2000, 1500), CRect(copy->GetPagePosition()));
    EXPECT_EQ(nullptr, copy->GetSizeFormShape());
    EXPECT_TRUE(copy->IsModified());
    EXPECT_EQ(0, copy->GetUndoActionCount());
    EXPECT_EQ(At<CFODrawPortsShape>(*copy, 0), copy->HitTestSimple(CPoint(50, 50))) << "the index holds the copies";
}

TEST(ModelCopy, AssignmentReplacesTheOldContent)
{
    CFODataModel src;
    src.SetPagePositionNew(CRect(0, 0, 2000, 2000));
    const LinkedDoc d = FillLinked(src);
    CFOPLayer* layer = src.NewLayer("Walls", 65535);
    layer->LockComp(TRUE);
    src.GetBackDrawComp()->AddShape(NewPortsNode(CRect(0, 0, 10, 10)));
    src.SetHeaderLeftText("Left");
    src.EnableSnapToPort(FALSE);
    src.GetHelpLines()->AddTail(new CFOPHelpLine(FOP_VERT_LINE, CPoint(120, 0)));
    src.m_bKeepPorts = 1;

    CFODataModel dst;
    PutShapes(dst, {new CFODrawShape, new CFODrawShape, new CFODrawShape});
    dst.NewLayer("Old", 65535);
    dst = src;
    ExpectLinkedCopy(dst, d);
    ASSERT_EQ(1, dst.GetLayerCount());
    EXPECT_NE(layer, dst.GetLayer((unsigned short)0));
    EXPECT_TRUE(*layer == *dst.GetLayer((unsigned short)0));
    EXPECT_EQ(CString("Left"), dst.GetHeaderLeftText());
    EXPECT_FALSE(dst.IsEnableSnapToPort());
    ASSERT_EQ(1, dst.GetCountHelpLines());
    EXPECT_NE(src.GetHelpLines()->GetAt(0), dst.GetHelpLines()->GetAt(0));
    EXPECT_EQ(CPoint(120, 0), dst.GetHelpLines()->GetAt(0)->GetPos());
    ASSERT_NE(src.GetBackDrawComp(), dst.GetBackDrawComp());
    EXPECT_EQ(&dst, dst.GetBackDrawComp()->GetModel());
    EXPECT_EQ(1, dst.GetBackDrawComp()->GetCompCount());
    ASSERT_NE(nullptr, dst.GetDefaultProperty());
    EXPECT_NE(src.GetDefaultProperty(), dst.GetDefaultProperty());
    EXPECT_EQ(src.GetGridColor(), dst.GetGridColor());

    dst = dst;
    EXPECT_EQ(4, dst.GetShapes()->GetCount()) << "assigning to itself changes nothing";
}

TEST(ModelCopy, LinksInsideAndOutOfCompositesSurviveTheCopy)
{
    CFODataModel src;
    src.SetPagePositionNew(CRect(0, 0, 2000, 2000));
    CFODrawPortsShape* child = NewPortsNode(CRect(0, 0, 50, 50), {CPoint(50, 25)});
    CFOCompositeShape* comp = NewCompositeOf({NewPortsNode(CRect(60, 0, 90, 50)), child});
    CFODrawPortsShape* other = NewPortsNode(CRect(300, 0, 400, 100), {CPoint(300, 50)});
    CFOLinkShape* link = NewLinkBetween(child->GetPortAt(0), other->GetPortAt(0));
    PutShapes(src, {comp, other, link});
    CFODataModel dst(src);
    CFOCompositeShape* ccomp = At<CFOCompositeShape>(dst, 0);
    CFODrawPortsShape* cother = At<CFODrawPortsShape>(dst, 1);
    CFOLinkShape* clink = At<CFOLinkShape>(dst, 2);
    ASSERT_TRUE(ccomp && cother && clink);
    CFOShapeList* pChildren = ccomp->GetCompList();
    ASSERT_EQ(2, pChildren->GetCount());
    CFODrawPortsShape* cchild = dynamic_cast<CFODrawPortsShape*>(pChildren->GetTail());
    ASSERT_NE(nullptr, cchild);
    EXPECT_EQ(cchild->GetPortAt(0), clink->GetFromPort());
    EXPECT_EQ(cother->GetPortAt(0), clink->GetToPort());
    EXPECT_EQ(1, CountLinkAt(cchild->GetPortAt(0), clink));
}

TEST(ModelCopy, ClearAllRemovesWhatIsNotProtectedAsOneStep)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 2000, 2000));
    const LinkedDoc d = FillLinked(model);
    CFODrawShape* kept = new CFODrawShape;
    kept->SetDeleteProtect(TRUE);
    PutShapes(model, {kept});
    model.ClearAll();
    ASSERT_EQ(1, model.GetShapes()->GetCount());
    EXPECT_EQ(kept, ModelShapeAt(model, 0));
    EXPECT_EQ(1, model.GetUndoActionCount());
    EXPECT_EQ(nullptr, d.ab->GetFromPort()) << "the links were taken off their ports";
    EXPECT_EQ(0, d.a->GetPortAt(0)->GetLinkCount());

    model.Undo();
    ASSERT_EQ(5, model.GetShapes()->GetCount());
    EXPECT_EQ(d.a->GetPortAt(0), d.ab->GetFromPort());
    EXPECT_EQ(d.b->GetPortAt(0), d.ab->GetToPort());
    EXPECT_EQ(1, CountLinkAt(d.a->GetPortAt(0), d.ab));
    EXPECT_EQ(d.a, ModelShapeAt(model, 0)) << "the shapes come back at their places";
    model.Redo();
    EXPECT_EQ(1, model.GetShapes()->GetCount());
}

TEST(ModelCopy, ClearAllOfProtectedShapesLeavesNoAction)
{
    CFODataModel model;
    CFODrawShape* a = new CFODrawShape;
    a->SetDeleteProtect(TRUE);
    PutShapes(model, {a});
    model.ClearAll();
    EXPECT_EQ(1, model.GetShapes()->GetCount());
    EXPECT_EQ(0, model.GetUndoActionCount());
    CFODataModel empty;
    empty.ClearAll();
    EXPECT_EQ(0, empty.GetUndoActionCount());
}

TEST(ModelCopy, RestoreAllConnectionsOfAnEmptyModelDoesNothing)
{
    LinkProbeModel model;
    model.RestoreAllConnections();
    EXPECT_EQ(0, model.Prepared()->Count());
}

TEST(ModelCopy, ACopyMadeWhileTheBackgroundIsEditedKeepsTheDocument)
{
    CFODataModel src;
    src.SetPagePositionNew(CRect(0, 0, 2000, 2000));
    const LinkedDoc d = FillLinked(src);
    CFODrawPortsShape* p = NewPortsNode(CRect(0, 500, 100, 600), {CPoint(100, 550)});
    CFODrawPortsShape* q = NewPortsNode(CRect(300, 500, 400, 600), {CPoint(300, 550)});
    CFOLinkShape* pq = NewLinkBetween(p->GetPortAt(0), q->GetPortAt(0));
    CFOBackShape* back = src.GetBackDrawComp();
    back->AddShape(p);
    back->AddShape(q);
    back->AddShape(pq);
    src.EnterEditingBack();
    ASSERT_EQ(3, src.GetShapes()->GetCount());

    CFODataModel copy(src);
    EXPECT_FALSE(copy.GetBackDrawComp()->IsEditing());
    ExpectLinkedCopy(copy, d);
    CFODrawShapeSet* pBackShapes = copy.GetBackDrawComp()->GetCompList();
    ASSERT_EQ(3, pBackShapes->GetCount());
    CFODrawPortsShape* cp = dynamic_cast<CFODrawPortsShape*>(static_cast<CFODrawShape*>(pBackShapes->GetAt(0)));
    CFODrawPortsShape* cq = dynamic_cast<CFODrawPortsShape*>(static_cast<CFODrawShape*>(pBackShapes->GetAt(1)));
    CFOLinkShape* cpq = dynamic_cast<CFOLinkShape*>(static_cast<CFODrawShape*>(pBackShapes->GetAt(2)));
    ASSERT_TRUE(cp && cq && cpq);
    EXPECT_NE(p, cp);
    EXPECT_EQ(cp->GetPortAt(0), cpq->GetFromPort());
    EXPECT_EQ(cq->GetPortAt(0), cpq->GetToPort());
    EXPECT_EQ(p->GetPortAt(0), pq->GetFromPort()) << "the source's background keeps its links";

    src.EndEditingBack(0);
    EXPECT_EQ(4, src.GetShapes()->GetCount());
}

TEST(ModelCopy, ClearAllTakesALaidLinkOffAndUndoLaysItBack)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 2000, 2000));
    const LinkedDoc d = FillLinked(model);
    CFODrawPortsShape* c = NewPortsNode(CRect(0, 300, 100, 400), {CPoint(50, 300)});
    CFOLinkShape* laid = NewLinkBetween(c->GetPortAt(0), d.a->GetPortAt(0));
    CFOPortShape* end = d.ab->GetToPort();
    laid->SetThirdPort(end, d.ab);
    end->AddLayLinkShape(laid);
    PutShapes(model, {c, laid});
    model.ClearAll();
    EXPECT_EQ(0, model.GetShapes()->GetCount());
    EXPECT_EQ(nullptr, laid->GetThirdPort());
    EXPECT_EQ(0, CountLayLinkAt(end, laid));
    model.Undo();
    EXPECT_EQ(6, model.GetShapes()->GetCount());
    EXPECT_EQ(end, laid->GetThirdPort());
    EXPECT_EQ(d.ab, laid->GetThirdLink());
    EXPECT_EQ(1, CountLayLinkAt(end, laid));
}
