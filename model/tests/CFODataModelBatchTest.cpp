// The primitives that undo actions run: shapes in and out of the list with
// the index, order indexes and flags kept, one shape moved, sized, turned
// or kept on the page, and none of it told to the observers.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/CFOPCanvasCore.h"
#include "geometry/FOPSimplePolygon.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"

namespace {

class CountingCanvas : public CFOPCanvasCore
{
public:
    int nNotices = 0;
    BOOL UpdateObserver(CObject*, LONG, CObject*) override
    {
        ++nNotices;
        return TRUE;
    }
};

class ProbeModel : public CFODataModel
{
public:
    using CFODataModel::m_bRectsDirty;
    int nAdded = 0, nRemoved = 0;
    void DoAfterAdd(CFODrawShape*) override { ++nAdded; }
    void DoWhenRemoved(CFODrawShape*) override { ++nRemoved; }
    void ClearFlags()
    {
        m_bRectsDirty = FALSE;
        m_bNeedRedraw = m_bNeedRebuild = FALSE;
        EnableRebuild(FALSE);
        SetModifiedFlag(FALSE);
    }
};

class DyingShape : public CFODrawShape
{
public:
    static inline int nDeleted = 0;
    ~DyingShape() override { ++nDeleted; }
};

// Records what the model asks of it.
class SpyShape : public CFODrawShape
{
public:
    FOPRect rcSized;
    double dx = 0, dy = 0;
    int nAngle = 0;
    double cx = 0, cy = 0;
    void SizeShape(const FOPRect& rc, double x, double y) override
    {
        rcSized = rc;
        dx = x;
        dy = y;
    }
    void RotateShape(int n, double x, double y) override
    {
        nAngle = n;
        cx = x;
        cy = y;
    }
};

// A four-point shape over the rectangle.
CFODrawShape* Outline(CFODrawShape* p, long l, long t, long r, long b)
{
    FOPSimplePolygon poly;
    poly.SetPointCount(4);
    poly[0] = FOPPoint(l, t);
    poly[1] = FOPPoint(r, t);
    poly[2] = FOPPoint(r, b);
    poly[3] = FOPPoint(l, b);
    p->Create(poly);
    p->SetTabOrderProtect(FALSE);
    return p;
}

CFODrawShape* NewShape(long l, long t, long r, long b)
{
    return Outline(new CFODrawShape, l, t, r, b);
}

typedef CFOTypedShapeObList<CFODrawShape*> ShapeList;

std::vector<CFODrawShape*> Listed(CFODataModel& model)
{
    std::vector<CFODrawShape*> v;
    for (long i = 0; i < model.GetShapes()->GetCount(); ++i)
        v.push_back(model.GetShapeAt(i));
    return v;
}

std::vector<CFODrawShape*> At(CFODataModel& model, int x, int y)
{
    CFODrawShapeSet set;
    model.ShapesAtPt(&set, CPoint(x, y), 0);
    std::vector<CFODrawShape*> v;
    for (long i = 0; i < set.GetCount(); ++i)
        v.push_back(dynamic_cast<CFODrawShape*>(set.GetAt(i)));
    return v;
}

void ExpectOrderIndexes(CFODataModel& model)
{
    for (long i = 0; i < model.GetShapes()->GetCount(); ++i) {
        EXPECT_EQ(i, model.GetShapeAt(i)->m_nOrderIndex) << "position " << i;
        EXPECT_EQ(1, model.GetShapeAt(i)->m_bInModel);
    }
}

// Ten shapes in a row, 100 units apart, each 50 wide.
std::vector<CFODrawShape*> AddRow(CFODataModel& model, int n = 10)
{
    ShapeList list;
    std::vector<CFODrawShape*> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(NewShape(100 * i, 0, 100 * i + 50, 50));
        list.AddTail(v.back());
    }
    model.AddShapes(list);
    return v;
}

} // namespace

TEST(CFODataModelBatchTest, AddShapesPutsEachNewShapeInTheListAndIndexSilently)
{
    CountingCanvas canvas;
    ProbeModel model;
    model.AttachObserver(&canvas);
    model.ClearFlags();

    CFODrawShape* a = NewShape(0, 0, 100, 100);
    CFODrawShape* b = NewShape(50, 50, 150, 150);
    ShapeList list;
    list.AddTail(a);
    list.AddTail(b);
    EXPECT_EQ(2, model.AddShapes(list));

    EXPECT_EQ((std::vector<CFODrawShape*>{a, b}), Listed(model));
    ExpectOrderIndexes(model);
    EXPECT_EQ(&model, a->GetModel());
    EXPECT_EQ(&canvas, b->GetParentWnd());
    EXPECT_EQ(nullptr, b->GetMainShape());
    EXPECT_EQ((std::vector<CFODrawShape*>{a, b}), At(model, 75, 75)) << "both in the index, bottom first";
    EXPECT_EQ(1, a->GetTabOrder());
    EXPECT_EQ(2, b->GetTabOrder());
    EXPECT_EQ(2, model.nAdded);
    EXPECT_TRUE(model.m_bNeedRedraw);
    EXPECT_TRUE(model.m_bNeedRebuild);
    EXPECT_TRUE(model.m_bRectsDirty);
    EXPECT_TRUE(model.IsModified());
    EXPECT_FALSE(model.IsRebuild()) << "adding does not ask for a rebuild";
    EXPECT_EQ(0, canvas.nNotices) << "primitives notify no one";
    model.DetachObserver(&canvas);
}

TEST(CFODataModelBatchTest, AddShapesSkipsShapesAlreadyInButStillRenumbersTheirTabOrder)
{
    CFODataModel model;
    CFODrawShape* a = NewShape(0, 0, 10, 10);
    CFODrawShape* b = NewShape(20, 0, 30, 10);
    CFODrawShape* kept = NewShape(40, 0, 50, 10);
    kept->SetTabOrderProtect(TRUE);
    kept->SetTabOrder(7);
    ShapeList first;
    first.AddTail(a);
    first.AddTail(b);
    first.AddTail(kept);
    ASSERT_EQ(3, model.AddShapes(first));
    EXPECT_EQ(7, kept->GetTabOrder()) << "protected tab orders stay";

    // a is already in: bound again and renumbered, not added twice.
    ShapeList again;
    again.AddTail(a);
    again.AddTail(kept);
    EXPECT_EQ(0, model.AddShapes(again));
    EXPECT_EQ(3, model.GetShapes()->GetCount());
    EXPECT_EQ(3, a->GetTabOrder()) << "the smallest order no other shape holds";
    EXPECT_EQ(7, kept->GetTabOrder());
    first.RemoveAll();
    again.RemoveAll();
    EXPECT_EQ(1u, a->GetRefCount()) << "no second reference";
    EXPECT_EQ((std::vector<CFODrawShape*>{a}), At(model, 5, 5)) << "indexed once";
}

TEST(CFODataModelBatchTest, RemoveShapesRenumbersFromTheSmallestPositionAndLeavesTheIndex)
{
    CountingCanvas canvas;
    ProbeModel model;
    model.AttachObserver(&canvas);
    std::vector<CFODrawShape*> v = AddRow(model);
    model.ClearFlags();

    CFODrawShape* stranger = NewShape(0, 0, 5, 5);
    stranger->AddRef();
    ShapeList list;
    list.AddTail(v[5]);
    list.AddTail(stranger);
    list.AddTail(v[2]);
    EXPECT_EQ(2, model.RemoveShapes(list)) << "shapes not in the model are skipped";

    EXPECT_EQ(8, model.GetShapes()->GetCount());
    ExpectOrderIndexes(model);
    for (CFODrawShape* p : {v[2], v[5]}) {
        EXPECT_EQ(0, p->m_bInModel);
        EXPECT_EQ(&model, p->GetModel()) << "keeps its model";
        EXPECT_EQ(1u, p->GetRefCount()) << "only the removal list's reference is left";
    }
    EXPECT_TRUE(At(model, 225, 25).empty()) << "out of the index";
    EXPECT_TRUE(At(model, 525, 25).empty());
    EXPECT_EQ((std::vector<CFODrawShape*>{v[3]}), At(model, 325, 25));
    EXPECT_EQ(2, model.nRemoved);
    EXPECT_TRUE(model.IsRebuild());
    EXPECT_TRUE(model.m_bNeedRedraw && model.m_bNeedRebuild && model.m_bRectsDirty && model.IsModified());
    EXPECT_EQ(0, canvas.nNotices);
    model.DetachObserver(&canvas);
    stranger->Release();
}

TEST(CFODataModelBatchTest, RemovingAShapeOnlyTheListHeldDestroysItOnceAfterItLeftTheIndex)
{
    CFODataModel model;
    DyingShape::nDeleted = 0;
    CFODrawShape* a = Outline(new DyingShape, 0, 0, 50, 50);
    CFODrawShape* b = Outline(new DyingShape, 100, 0, 150, 50);
    ShapeList in;
    in.AddTail(a);
    in.AddTail(b);
    model.AddShapes(in);
    in.RemoveAll();
    ASSERT_EQ(1u, a->GetRefCount());

    ShapeList out;
    out.AddTail(a);
    EXPECT_EQ(1, model.RemoveShapes(out));
    EXPECT_EQ(0, DyingShape::nDeleted);
    out.RemoveAll();
    EXPECT_EQ(1, DyingShape::nDeleted);

    EXPECT_EQ(1, model.RemoveShape(b)) << "the list held the only reference";
    EXPECT_EQ(2, DyingShape::nDeleted);
    EXPECT_TRUE(At(model, 125, 25).empty());
    EXPECT_TRUE(model.GetShapes()->IsEmpty());
}

TEST(CFODataModelBatchTest, RemoveShapeRefusesNullAndStrangersAndFreesCompositeChildren)
{
    ProbeModel model;
    std::vector<CFODrawShape*> v = AddRow(model, 4);
    CFODrawShape* stranger = NewShape(0, 0, 5, 5);
    stranger->AddRef();
    model.ClearFlags();
    EXPECT_EQ(0, model.RemoveShape(nullptr));
    EXPECT_EQ(0, model.RemoveShape(stranger));
    EXPECT_FALSE(model.IsModified()) << "refusals change nothing";
    EXPECT_EQ(4, model.GetShapes()->GetCount());

    v[1]->AddRef();
    EXPECT_EQ(1, model.RemoveShape(v[1]));
    ExpectOrderIndexes(model);
    EXPECT_EQ(0, v[1]->m_bInModel);
    EXPECT_TRUE(At(model, 125, 25).empty());
    EXPECT_TRUE(model.IsModified() && model.IsRebuild() && model.m_bNeedRedraw && model.m_bNeedRebuild &&
                model.m_bRectsDirty);
    v[1]->Release();
    stranger->Release();

    CFOCompositeShape* comp = new CFOCompositeShape;
    comp->Create(FOPRect(500, 500, 600, 600));
    CFODrawShape* child = NewShape(510, 510, 540, 540);
    comp->AddShape(child);
    ASSERT_EQ(comp, child->GetMainShape());
    ShapeList list;
    list.AddTail(comp);
    model.AddShapes(list);
    EXPECT_EQ(1, model.RemoveShape(comp));
    EXPECT_EQ(nullptr, child->GetMainShape()) << "children no longer name the composite";
}

TEST(CFODataModelBatchTest, ReplaceShapeTakesTheOldShapesDrawingPosition)
{
    CFODataModel model;
    std::vector<CFODrawShape*> v = AddRow(model, 6);
    v[3]->AddRef();
    CFODrawShape* fresh = NewShape(1000, 1000, 1100, 1100);
    model.ReplaceShape(v[3], fresh);
    EXPECT_EQ(fresh, model.GetShapeAt(3));
    EXPECT_EQ(6, model.GetShapes()->GetCount());
    EXPECT_EQ(-1, model.GetShapes()->FindIndex(v[3]));
    ExpectOrderIndexes(model);
    EXPECT_EQ((std::vector<CFODrawShape*>{fresh}), At(model, 1050, 1050));
    EXPECT_TRUE(At(model, 325, 25).empty());
    v[3]->Release();
}

TEST(CFODataModelBatchTest, MoveShapeMovesTheShapeAndItsIndexEntry)
{
    CountingCanvas canvas;
    ProbeModel model;
    model.AttachObserver(&canvas);
    std::vector<CFODrawShape*> v = AddRow(model, 2);
    model.ClearFlags();
    v[0]->m_bChangeMark = 0;

    EXPECT_EQ(1, model.MoveShape(v[0], CSize(300, 200)));
    EXPECT_EQ(CRect(300, 200, 350, 250), CRect(v[0]->GetSnapRect()));
    EXPECT_TRUE(At(model, 25, 25).empty()) << "out from under its old rectangle";
    EXPECT_EQ((std::vector<CFODrawShape*>{v[0]}), At(model, 325, 225));
    EXPECT_EQ(1, v[0]->m_bChangeMark);
    EXPECT_EQ(CRect(v[0]->GetBoundRect()), CRect(v[0]->GetPrevRect()));
    EXPECT_EQ(0, model.GetTempList()->GetCount()) << "the moving-together list is emptied again";
    EXPECT_TRUE(model.IsRebuild() && model.m_bRectsDirty && model.IsModified() && model.m_bNeedRedraw);
    EXPECT_FALSE(model.m_bNeedRebuild);
    EXPECT_EQ(0, canvas.nNotices);

    // A zero offset still runs every step.
    model.ClearFlags();
    EXPECT_EQ(1, model.MoveShape(v[1], CSize(0, 0)));
    EXPECT_TRUE(model.IsModified() && model.m_bNeedRedraw);
    model.DetachObserver(&canvas);
}

TEST(CFODataModelBatchTest, SizeAndRotateChangeTheShapeAndOnlyTheModifiedFlag)
{
    ProbeModel model;
    SpyShape* p = new SpyShape;
    Outline(p, 0, 0, 50, 50);
    ShapeList list;
    list.AddTail(p);
    model.AddShapes(list);

    model.ClearFlags();
    p->m_bChangeMark = 0;
    EXPECT_EQ(0, model.RotateShape(p, 25, 25, 0));
    EXPECT_FALSE(model.IsModified());
    EXPECT_EQ(0, p->m_bChangeMark) << "angle 0 changes nothing";
    EXPECT_EQ(0, p->nAngle);

    EXPECT_EQ(1, model.SizeShape(p, CRect(0, 0, 100, 80), 2.0, 1.6));
    EXPECT_EQ(CRect(0, 0, 100, 80), CRect(p->rcSized));
    EXPECT_EQ(2.0, p->dx);
    EXPECT_EQ(1.6, p->dy);
    EXPECT_EQ(CRect(0, 0, 100, 80), CRect(p->GetPrevRect()));
    EXPECT_EQ(1, p->m_bChangeMark);
    EXPECT_TRUE(model.IsModified());
    EXPECT_FALSE(model.m_bNeedRedraw || model.m_bNeedRebuild || model.IsRebuild() || model.m_bRectsDirty);

    model.ClearFlags();
    p->m_bChangeMark = 0;
    EXPECT_EQ(1, model.RotateShape(p, 50, 40, 90));
    EXPECT_EQ(90, p->nAngle);
    EXPECT_EQ(50.0, p->cx);
    EXPECT_EQ(40.0, p->cy);
    EXPECT_EQ(1, p->m_bChangeMark);
    EXPECT_TRUE(model.IsModified());
    EXPECT_FALSE(model.m_bNeedRedraw || model.m_bNeedRebuild || model.IsRebuild() || model.m_bRectsDirty);
}

TEST(CFODataModelBatchTest, SetWithinBoundariesMovesAShapeOntoThePage)
{
    struct Case
    {
        const char* what;
        CRect shape;
        CRect expected;
    } cases[] = {
        {"inside stays", CRect(100, 100, 200, 200), CRect(100, 100, 200, 200)},
        {"over the right edge by 40", CRect(940, 100, 1040, 200), CRect(900, 100, 1000, 200)},
        {"below the bottom by 10", CRect(100, 950, 200, 1010), CRect(100, 940, 200, 1000)},
        {"left of and above the page", CRect(-300, -50, -200, 50), CRect(0, 0, 100, 100)},
        {"wider than the page: the pull from the right cancels", CRect(-100, 0, 1100, 100), CRect(-100, 0, 1100, 100)},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        model.SetPagePositionNew(FOPRect(0, 0, 1000, 1000));
        CFODrawShape* p = NewShape(c.shape.left, c.shape.top, c.shape.right, c.shape.bottom);
        p->AddRef();
        model.SetModifiedFlag(FALSE);
        model.SetWithinBoundaries(p);
        EXPECT_EQ(c.expected, CRect(p->GetSnapRect())) << c.what;
        EXPECT_FALSE(model.IsModified()) << c.what;
        EXPECT_TRUE(model.GetShapes()->IsEmpty()) << c.what;
        p->Release();
    }
}

namespace {

class FormProbeModel : public ProbeModel
{
public:
    int nPropChanges = 0;
    void OnModelPropertyChange(const int&, CFOBaseProperties*) override { ++nPropChanges; }
};

COLORREF BrushColor(CFOFormProperties* fp)
{
    CBrush* pBrush = fp->GetBrush(nullptr);
    LOGBRUSH lb = {};
    if (!pBrush || !pBrush->GetLogBrush(&lb))
        return CLR_INVALID;
    return lb.lbColor;
}

std::vector<CPoint> SizeFormPoints(CFODataModel& model)
{
    std::vector<CPoint> v;
    for (int i = 0; i < 4; ++i)
        v.push_back(model.GetSizeFormShape()->GetPointAt(i));
    return v;
}

std::vector<CPoint> Corners(const CRect& rc)
{
    return {CPoint(rc.left, rc.top), CPoint(rc.right, rc.top), CPoint(rc.right, rc.bottom),
            CPoint(rc.left, rc.bottom)};
}

void ExpectOnlyModified(FormProbeModel& model, CountingCanvas& canvas, const char* what)
{
    EXPECT_TRUE(model.IsModified()) << what;
    EXPECT_FALSE(model.m_bNeedRedraw || model.m_bNeedRebuild || model.IsRebuild() || model.m_bRectsDirty) << what;
    EXPECT_EQ(0, canvas.nNotices) << what;
    EXPECT_EQ(0, model.nPropChanges) << what << ": the form is changed directly, not through the setters";
}

} // namespace

TEST(CFODataModelBatchTest, FormColorChangeColoursTheShapeAndTheFormAndDropsTheFormBrush)
{
    struct Case
    {
        const char* what;
        COLORREF crBack, crFont;
    } cases[] = {
        {"red page, blue text", RGB(255, 0, 0), RGB(0, 0, 255)},
        {"black page, white text", RGB(0, 0, 0), RGB(255, 255, 255)},
        {"same colour for both", RGB(12, 34, 56), RGB(12, 34, 56)},
    };
    for (const Case& c : cases) {
        CountingCanvas canvas;
        FormProbeModel model;
        model.AttachObserver(&canvas);
        std::vector<CFODrawShape*> v = AddRow(model, 1);
        CFOFormProperties* fp = model.GetDefaultProperty();
        ASSERT_NE(nullptr, fp);
        fp->SetBrushType(1);
        fp->SetBkColor(RGB(200, 200, 200));
        ASSERT_EQ(RGB(200, 200, 200), BrushColor(fp)) << "the form caches its brush";
        model.ClearFlags();
        canvas.nNotices = 0;

        EXPECT_EQ(1, model.FormColorChange(v[0], c.crBack, c.crFont)) << c.what;
        EXPECT_EQ(c.crBack, v[0]->GetBkColor()) << c.what;
        EXPECT_EQ(c.crFont, v[0]->GetFontColor()) << c.what;
        EXPECT_EQ(c.crBack, fp->GetBkColor()) << c.what;
        EXPECT_EQ(c.crFont, fp->GetFontColor()) << c.what;
        EXPECT_EQ(c.crBack, BrushColor(fp)) << c.what << ": the old brush is not drawn with again";
        ExpectOnlyModified(model, canvas, c.what);
        model.DetachObserver(&canvas);
    }
}

TEST(CFODataModelBatchTest, FormNameSizeChangeMovesThePageRenamesTheFormAndFitsTheSizeFormShape)
{
    struct Case
    {
        const char* what;
        CRect page;
        const char* caption;
    } cases[] = {
        {"smaller page at the origin", CRect(0, 0, 500, 400), "Plan"},
        {"page away from the origin", CRect(100, 50, 900, 650), "Second floor"},
        {"empty caption", CRect(0, 0, 2000, 1500), ""},
    };
    for (const Case& c : cases) {
        CountingCanvas canvas;
        FormProbeModel model;
        model.AttachObserver(&canvas);
        std::vector<CFODrawShape*> v = AddRow(model, 3);
        v[1]->SetPrevRect(FOPRect(-5, -5, -1, -1));
        model.ClearFlags();
        canvas.nNotices = 0;

        EXPECT_EQ(1, model.FormNameSizeChange(v[1], c.caption, c.page)) << c.what;
        EXPECT_EQ(c.page, CRect(model.GetPagePosition())) << c.what;
        EXPECT_EQ(CString(c.caption), model.GetDefaultProperty()->GetObjectCaption()) << c.what;
        EXPECT_EQ(Corners(c.page), SizeFormPoints(model)) << c.what << ": clockwise from the top-left";
        EXPECT_EQ(CRect(v[1]->GetBoundRect()), CRect(v[1]->GetPrevRect())) << c.what;
        EXPECT_EQ((std::vector<CFODrawShape*>{v[2]}), At(model, 225, 25)) << c.what << ": shapes stay findable";
        ExpectOnlyModified(model, canvas, c.what);
        model.DetachObserver(&canvas);
    }
}

TEST(CFODataModelBatchTest, FormSizeChangeMovesThePageKeepsTheCaptionAndFitsTheSizeFormShape)
{
    struct Case
    {
        const char* what;
        CRect page;
    } cases[] = {
        {"the page it already has", CRect(0, 0, 1000, 1000)},
        {"wider page", CRect(0, 0, 3000, 1000)},
        {"page with a negative origin", CRect(-200, -100, 300, 400)},
    };
    for (const Case& c : cases) {
        CountingCanvas canvas;
        FormProbeModel model;
        model.AttachObserver(&canvas);
        std::vector<CFODrawShape*> v = AddRow(model, 2);
        model.GetDefaultProperty()->SetObjectCaption("Kept");
        model.ClearFlags();
        canvas.nNotices = 0;

        EXPECT_EQ(1, model.FormSizeChange(c.page)) << c.what;
        EXPECT_EQ(c.page, CRect(model.GetPagePosition())) << c.what;
        EXPECT_EQ(CString("Kept"), model.GetDefaultProperty()->GetObjectCaption()) << c.what;
        EXPECT_EQ(Corners(c.page), SizeFormPoints(model)) << c.what << ": clockwise from the top-left";
        EXPECT_EQ((std::vector<CFODrawShape*>{v[1]}), At(model, 125, 25)) << c.what << ": shapes stay findable";
        ExpectOnlyModified(model, canvas, c.what);
        model.DetachObserver(&canvas);
    }
}
