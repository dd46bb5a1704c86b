// Link creation through the method host and the control: the link kinds of
// the no-undo creator, links that are one undo step, chains along the
// selection, the host's link settings, the point buffer, list fields and
// the demonstration pair.
#include "ControlHostSupport.h"
#include "GraphHostSupport.h"

#include "control/CMapvexCtrl.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFOListPortShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/links/FOLinkKinds.h"

namespace {

enum : DISPID {
    kNoUndo = 85, kTwoField = 469, kTwoPorts = 435, kTwoShapes = 397, kSelection = 384, kDemo = 385,
    kPointLink = 41, kInitLink = 506, kUndo = 102, kPreparePoints = 34, kAddPoint = 35
};

class AutoLinkCreate : public GraphHostFixture
{
protected:
    CFOLinkShape* Link(long h) { return FOPHandleTable::Find<CFOLinkShape>(h); }
    long Links() const
    {
        long n = 0;
        for (long i = 0; i < const_cast<CFODataModel&>(model).GetShapes()->GetCount(); i++)
            n += dynamic_cast<CFOLinkShape*>(const_cast<CFODataModel&>(model).GetShapes()->GetAt(i)) ? 1 : 0;
        return n;
    }
};

TEST_F(AutoLinkCreate, TheNoUndoCreatorMakesTheKindOfItsTypeId)
{
    Node* a = NewNode(0);
    Node* b = NewNode(300);
    const struct
    {
        short nType;
        CRuntimeClass* pClass;
    } cases[] = {{91, RUNTIME_CLASS(CFOLinkShape)},          {92, RUNTIME_CLASS(CFOUpRightLinkShape)},
                 {231, RUNTIME_CLASS(CFOPExtCornerLinkShape)}, {343, RUNTIME_CLASS(CFONewUpRightLinkShape)},
                 {368, RUNTIME_CLASS(CFOLinkShape)},          {288, RUNTIME_CLASS(CFOLinkShape)},
                 {7, RUNTIME_CLASS(CFOLinkShape)}};
    for (const auto& c : cases) {
        CFOLinkShape* link = Link(CallLong(disp, kNoUndo, {VLong(H(a)), VLong(H(b)), VShort(c.nType), VShort(5)}));
        ASSERT_NE(link, nullptr) << c.nType;
        EXPECT_EQ(link->GetRuntimeClass(), c.pClass) << c.nType;
        EXPECT_EQ(link->GetFromPort(), a->GetCenterPort());
        EXPECT_EQ(link->GetToPort(), b->GetCenterPort());
        EXPECT_EQ(link->GetLineWidth(), 4);
        EXPECT_EQ(link->GetEndArrowType(), 5);
    }
    // Nothing to undo: the links stay.
    EXPECT_EQ(model.PeekUndo(), nullptr);
    Call(disp, kUndo);
    EXPECT_EQ(Links(), 7);
    // A shape without a centre port, or no ports shape: 0.
    Node* bare = new Node(CRect(0, 300, 50, 350));
    model.AddShape(bare);
    EXPECT_EQ(CallLong(disp, kNoUndo, {VLong(H(a)), VLong(H(bare)), VShort(91), VShort(1)}), 0);
    // The same shape twice links its centre port to itself.
    CFOLinkShape* self = Link(CallLong(disp, kNoUndo, {VLong(H(a)), VLong(H(a)), VShort(91), VShort(1)}));
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->GetFromPort(), self->GetToPort());
}

TEST_F(AutoLinkCreate, ConnectingTwoShapesIsOneUndoStepAndHappensOnce)
{
    Node* a = NewNode(0);
    Node* b = NewNode(300);
    const long h = CallLong(disp, kTwoShapes, {VLong(H(a)), VLong(H(b))});
    CFOLinkShape* link = Link(h);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetRuntimeClass(), RUNTIME_CLASS(CFOLinkShape));
    EXPECT_EQ(link->GetEndArrowType(), 3);
    EXPECT_FALSE(link->GetObjectName().IsEmpty());
    EXPECT_EQ(CallLong(disp, kTwoShapes, {VLong(H(a)), VLong(H(b))}), 0);
    EXPECT_EQ(CallLong(disp, kTwoShapes, {VLong(H(a)), VLong(H(a))}), 0);
    Call(disp, kUndo);
    EXPECT_EQ(Links(), 0);
    EXPECT_EQ(a->GetCenterPort()->GetLinkCount(), 0);
}

TEST_F(AutoLinkCreate, TheSelectionIsChainedInSelectionOrder)
{
    Node* a = NewNode(0);
    Node* b = NewNode(300);
    Node* c = NewNode(600);
    for (Node* p : {a, b, c})
        view->AddToSelection(p);
    Call(disp, kSelection);
    ASSERT_EQ(Links(), 2);
    EXPECT_EQ(a->GetCenterPort()->GetLinkCount(), 1);
    EXPECT_EQ(b->GetCenterPort()->GetLinkCount(), 2);
    EXPECT_EQ(c->GetCenterPort()->GetLinkCount(), 1);
    // The same selection again: a second chain.
    view->ClearSelection();
    for (Node* p : {a, b, c})
        view->AddToSelection(p);
    Call(disp, kSelection);
    EXPECT_EQ(Links(), 4);
    // One ports shape and a link selected: nothing.
    view->ClearSelection();
    view->AddToSelection(a);
    view->AddToSelection(dynamic_cast<CFODrawShape*>(a->GetCenterPort()->GetLinksList()->GetHead()));
    Call(disp, kSelection);
    EXPECT_EQ(Links(), 4);
}

TEST_F(AutoLinkCreate, TwoPortsTakeTheHostsArrowAndTheDemoPairUndoesStepByStep)
{
    Node* a = NewNode(0);
    Node* b = NewNode(300);
    Call(disp, kInitLink, {VShort(0), VShort(5)});
    CFOLinkShape* link = Link(CallLong(disp, kTwoPorts, {VLong(H(a->GetCenterPort())), VLong(H(b->GetCenterPort()))}));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetEndArrowType(), 5);
    EXPECT_EQ(CallLong(disp, kTwoPorts, {VLong(H(a)), VLong(H(b->GetCenterPort()))}), 0);

    const long before = model.GetShapes()->GetCount();
    Call(disp, kDemo);
    ASSERT_EQ(model.GetShapes()->GetCount(), before + 3);
    CFOLinkShape* demo = dynamic_cast<CFOLinkShape*>(model.GetShapes()->GetAt(before + 2));
    ASSERT_NE(demo, nullptr);
    CFODrawPortsShape* left = dynamic_cast<CFODrawPortsShape*>(model.GetShapes()->GetAt(before));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetPortsCount(), 1);
    EXPECT_EQ(demo->GetFromPort()->GetParentComp(), left);
    Call(disp, kUndo);
    EXPECT_EQ(model.GetShapes()->GetCount(), before + 2);
    Call(disp, kUndo);
    Call(disp, kUndo);
    EXPECT_EQ(model.GetShapes()->GetCount(), before);
}

TEST_F(AutoLinkCreate, PointBufferLinksAndListFields)
{
    Node* a = NewNode(0);
    Node* b = NewNode(300);
    const VARIANT from = VLong(H(a->GetCenterPort())), to = VLong(H(b->GetCenterPort()));
    // Right after the buffer is prepared there is nothing to link through.
    Call(disp, kPreparePoints);
    Call(disp, kPointLink, {VShort(91), from, to, VShort(0)});
    EXPECT_EQ(Links(), 0);
    Call(disp, kAddPoint, {VLong(50), VLong(50)});
    Call(disp, kAddPoint, {VLong(350), VLong(50)});
    Call(disp, kPointLink, {VShort(91), from, to, VShort(0)});
    Call(disp, kPointLink, {VShort(91), from, to, VShort(0)});
    EXPECT_EQ(Links(), 2);
    EXPECT_EQ(host->GetPointList().GetSize(), 2);

    CFOListCtrlShape* l1 = new CFOListCtrlShape;
    l1->Create(FOPRect(0, 400, 150, 500));
    l1->AddNewItem(100, FALSE, TRUE, "id");
    model.AddShape(l1);
    CFOListCtrlShape* l2 = new CFOListCtrlShape;
    l2->Create(FOPRect(400, 400, 550, 500));
    l2->AddNewItem(200, TRUE, FALSE, "ref");
    model.AddShape(l2);
    CFOLinkShape* field = Link(CallLong(disp, kTwoField, {VLong(H(l1->FindPortFromIndex(100, FALSE))),
                                                         VLong(H(l2->FindPortFromIndex(200, TRUE)))}));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetRuntimeClass(), RUNTIME_CLASS(CFOPExtCornerLinkShape));
    EXPECT_EQ(field->GetEndArrowType(), 3);
    EXPECT_EQ(CallLong(disp, kTwoField, {VLong(H(a->GetCenterPort())), VLong(H(b->GetCenterPort()))}), 0);
}

// The control's own choices: a straight link with arrow 3 between two
// ports, and a plain link for the type 343.
TEST(AutoLinkCreateControl, TheControlAlwaysMakesStraightLinks)
{
    ASSERT_TRUE(AfxOleInit());
    ctltest::StartLibrary();
    ctltest::Container box;
    ASSERT_EQ(S_OK, box.Activate());
    CFODataModel* model = box.ctrl->GetActiveModel();
    ASSERT_NE(nullptr, model);
    IDispatch* disp = box.ctrl->GetIDispatch(FALSE);
    Node* a = new Node(CRect(0, 0, 100, 100));
    a->CreateDefaultPort(0.5, 0.5);
    model->AddShape(a);
    Node* b = new Node(CRect(300, 0, 400, 100));
    b->CreateDefaultPort(0.5, 0.5);
    model->AddShape(b);
    Call(disp, 528, {VShort(92), VShort(7)});
    CFOLinkShape* link = FOPHandleTable::Find<CFOLinkShape>(
        CallLong(disp, 352, {VLong(H(a->GetCenterPort())), VLong(H(b->GetCenterPort()))}));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetRuntimeClass(), RUNTIME_CLASS(CFOLinkShape));
    EXPECT_EQ(link->GetEndArrowType(), 3);
    CFOLinkShape* plain = FOPHandleTable::Find<CFOLinkShape>(
        CallLong(disp, 485, {VLong(H(a)), VLong(H(b)), VShort(343), VShort(1)}));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetRuntimeClass(), RUNTIME_CLASS(CFOLinkShape));
}

} // namespace
