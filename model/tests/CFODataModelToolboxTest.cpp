// Composites from toolbox items, composite files and template files.
#include <gtest/gtest.h>

#include "EditingTestSupport.h"
#include "model/CFODataModel.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "ui/windows/CFOToolBoxItem.h"

using namespace editing_test;

namespace {

CFORectShape* Child(long l, long t, long r, long b)
{
    CFORectShape* p = new CFORectShape;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    return p;
}

// An item whose template holds two linked rectangles.
class ToolboxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.Create();
        item.SetCaption("Pump");
        item.SetType(89);
        CFOCompositeShape* t = item.GetShape();
        t->Create(FOPRect(0, 0, 100, 50));
        t->SetObjectName("TemplateName");
        t->SetObjectCaption("TemplateCaption");
        CFORectShape* a = Child(0, 0, 40, 50);
        CFORectShape* b = Child(60, 0, 100, 50);
        t->AddShape(a);
        t->AddShape(b);
        a->Release();
        b->Release();
        t->UpdatePosition();
    }
    CFODataModel model;
    CFOToolBoxItem item;
};

} // namespace

TEST_F(ToolboxTest, NoItemMakesNothing)
{
    EXPECT_EQ(model.CreateShapeFromToolboxItem(nullptr), nullptr);
    EXPECT_EQ(model.DoCreateOleCompositeShape(CRect(0, 0, 10, 10), nullptr), nullptr);
}

TEST_F(ToolboxTest, ItemWithoutChildrenMakesItsType)
{
    CFOToolBoxItem plain;
    plain.SetType(0xFFFE);
    EXPECT_EQ(model.CreateShapeFromToolboxItem(&plain), nullptr);
    plain.SetType(399);
    CFODrawShape* p = model.CreateShapeFromToolboxItem(&plain);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(model.GetShapes()->GetCount(), 0);
    p->Release();
}

TEST_F(ToolboxTest, CopyTakesTheItemsCaptionAndANewName)
{
    model.EnableUniqueName(TRUE);
    item.GetShape()->PutPropIntValue(1300, 1);
    item.GetShape()->SetKeyId1("K1");
    CFODrawShape* p = model.CreateShapeFromToolboxItem(&item);
    ASSERT_NE(p, nullptr);
    CFOCompositeShape* c = dynamic_cast<CFOCompositeShape*>(p);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, item.GetShape());
    EXPECT_EQ(c->GetCompCount(), 2);
    EXPECT_EQ(c->GetObjectCaption(), CString("Pump"));
    EXPECT_NE(c->GetObjectName(), CString("TemplateName"));
    EXPECT_FALSE(c->GetObjectName().IsEmpty());
    EXPECT_TRUE(c->IsResizeProtect());
    EXPECT_EQ(c->GetToolTip(), CString());
    EXPECT_EQ(c->GetKeyId1(), CString("K1"));
    EXPECT_EQ(c->m_bInModel, 0);
    EXPECT_EQ(model.GetShapes()->GetCount(), 0);
    p->Release();

    model.EnableUniqueName(FALSE);
    p = model.CreateShapeFromToolboxItem(&item);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetObjectName(), CString("Pump"));
    p->Release();
}

TEST_F(ToolboxTest, SplitItemKeepsTheTemplatesOwnTexts)
{
    item.SetCompositeSplit(TRUE);
    CFODrawShape* p = model.CreateShapeFromToolboxItem(&item);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetObjectName(), CString("TemplateName"));
    EXPECT_EQ(p->GetObjectCaption(), CString("TemplateCaption"));
    p->Release();
}

TEST_F(ToolboxTest, OleCopyTakesTheItemsTypeAndTheTemplatesCaption)
{
    item.SetType(4711);
    CFOCompositeShape* c = model.DoCreateOleCompositeShape(CRect(10, 10, 110, 60), &item);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetType(), 4711u);
    EXPECT_EQ(c->GetObjectCaption(), CString("TemplateCaption"));
    EXPECT_EQ(c->GetCompCount(), 2);
    c->Release();
}

TEST_F(ToolboxTest, EmptyGroupByType)
{
    CRect rc(0, 0, 50, 50);
    CFOCompositeShape* c = model.DoCreateCompositeShapeByType(77, rc, nullptr, CString(), 0, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<CFOGroupShape*>(c), nullptr);
    EXPECT_EQ(c->GetType(), 77u);
    EXPECT_EQ(c->GetCompCount(), 0);
    EXPECT_EQ(model.GetShapes()->GetCount(), 0);
    c->Release();
}

namespace {

// Groups made by type hold one 40 by 20 rectangle, as a loaded file would.
class FilledModel : public CFODataModel
{
public:
    CFOCompositeShape* DoCreateCompositeShapeByType(UINT nType, CRect& rc, CArray<FO_PORTVALUE, FO_PORTVALUE>* pPorts,
                                                    CString strFile, UINT nResId, CFOToolBoxItem* pItem) override
    {
        CFOCompositeShape* p = CFODataModel::DoCreateCompositeShapeByType(nType, rc, pPorts, strFile, nResId, pItem);
        CFORectShape* child = Child(0, 0, 40, 20);
        p->AddShape(child);
        child->Release();
        p->UpdatePosition();
        return p;
    }
};

} // namespace

TEST_F(ToolboxTest, GroupByTypeIsPlacedPortedAndInserted)
{
    struct Case
    {
        CRect rc;
        Box want;
    };
    const Case cases[] = {
        // A rectangle big enough is the target.
        {CRect(100, 100, 300, 200), Box(100, 100, 300, 200)},
        {CRect(100, 100, 111, 105), Box(100, 100, 111, 105)},
        {CRect(100, 100, 105, 120), Box(100, 100, 105, 120)},
        // Empty or small: the group's own size centred on the corner.
        {CRect(100, 100, 100, 100), Box(80, 90, 120, 110)},
        {CRect(100, 100, 110, 119), Box(80, 90, 120, 110)},
        // Given backwards: normalized first.
        {CRect(300, 200, 100, 100), Box(100, 100, 300, 200)},
    };
    for (const Case& c : cases) {
        FilledModel m;
        m.Create();
        CArray<FO_PORTVALUE, FO_PORTVALUE> ports;
        ports.Add(FO_PORTVALUE{0.0, 0.5});
        ports.Add(FO_PORTVALUE{1.0, 0.5});
        CRect rc = c.rc;
        m.SetModifiedFlag(FALSE);
        CFODrawShape* p = m.AddCompositeShapeByType(88, rc, &ports, CString(), 0);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(m.GetShapes()->GetCount(), 1);
        EXPECT_EQ(m.GetShapeAt(0), p);
        EXPECT_TRUE(m.IsModified());
        EXPECT_EQ(dynamic_cast<CFODrawPortsShape*>(p)->GetPortCount(), 2);
        EXPECT_EQ(BoxOf(p->GetSnapRect()), c.want) << c.rc.left << "," << c.rc.top << "," << c.rc.right << "," << c.rc.bottom;
        EXPECT_FALSE(p->GetObjectName().IsEmpty());
        EXPECT_EQ(p->GetType(), 88u);
    }
}

TEST_F(ToolboxTest, FileAndTemplateFamiliesAddAnEmptyGroupWhenTheSourceIsMissing)
{
    CRect rc(10, 10, 60, 60);
    CFOCompositeShape* a = model.AddCompositeShape(CString("artifacts\\missing.fdc"), rc, FALSE);
    CFOCompositeShape* b = model.AddCompositeShapeWithoutUndo(CString("artifacts\\missing.fdc"), rc, TRUE);
    CFOCompositeShape* c = model.AddCompShapeWithTemplateFile(CString("artifacts\\missing.fot"), rc, FALSE);
    CFOCompositeShape* d = model.AddCompositeShapeWithoutUndo(UINT(0), rc, FALSE);
    for (CFOCompositeShape* p : {a, b, c, d}) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetCompCount(), 0);
    }
    EXPECT_EQ(model.GetShapes()->GetCount(), 4);
}
