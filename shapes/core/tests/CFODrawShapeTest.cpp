// The drawing shape: defaults, creation, copying and its sharing of
// property objects, the links to model and canvas, observers, the shape id,
// and ownership through CFOSmartPtr without leaks.
#include <gtest/gtest.h>

#include "DrawShapeTestSupport.h"
#include "ShapeTestSupport.h"
#include "model/CFODataModel.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOSmartPtr.h"

TEST(CFODrawShape, DefaultsOfANewShape)
{
    CFODrawShape s;
    EXPECT_EQ(s.GetBoundRect().right, 10);
    EXPECT_EQ(s.GetBoundRect().bottom, 10);
    EXPECT_EQ(s.GetCurrentValue(), -1.0);
    EXPECT_EQ(s.GetObserverCount(), 0);
    EXPECT_EQ(s.GetType(), 0u);
    EXPECT_EQ(s.GetIndexForLink(), -1);
    EXPECT_EQ(s.GetRefCount(), 0u);   // shapes start unshared
    EXPECT_EQ(s.GetPropCount(), 0);
    EXPECT_EQ(s.GetPointCount(), 0);
    EXPECT_EQ(s.GetModel(), nullptr);
    EXPECT_EQ(s.GetParentWnd(), nullptr);
    EXPECT_EQ(s.GetItemData(), nullptr);
    EXPECT_EQ(s.GetMatrixData(), nullptr);
    EXPECT_TRUE(s.IsFillPropShow() && s.IsLinePropShow() && s.IsFontPropShow() && s.IsShadowPropShow());
    EXPECT_TRUE(s.IsEnableAddToSelect());
    EXPECT_TRUE(s.IsTextWrap());
    EXPECT_TRUE(s.IsShapeClosed());
    EXPECT_FALSE(s.IsShapeSelected());
    EXPECT_EQ(s.GetObjectName(), "");
    EXPECT_EQ(s.GetObjectCaption(), "");
    EXPECT_EQ(s.GetSnapLen(), 8);
    EXPECT_TRUE(s.IsKindOf(RUNTIME_CLASS(CFOBaseShape)));
    CObject* made = RUNTIME_CLASS(CFODrawShape)->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CFODrawShape)));
    delete made;
}

TEST(CFODrawShape, CreatePlacesCentreValueAndCaption)
{
    CFODrawShape s;
    s.Create(FOPRect(0, 0, 100, 50), "Pump");
    EXPECT_EQ(s.GetCenterAnchorPos(), CPoint(50, 25));
    double cx = 0, cy = 0;
    s.GetRotateCenter(cx, cy);
    EXPECT_EQ(cx, 50.0);
    EXPECT_EQ(cy, 25.0);
    EXPECT_EQ(s.GetCurrentValue(), 20.0);
    EXPECT_EQ(s.GetSaveRect().right, 100);
    EXPECT_EQ(s.GetSaveRect().bottom, 50);
    EXPECT_EQ(s.GetObjectCaption(), "Pump");
    EXPECT_NE(s.GetShapeID(), 0);   // made when the local points are set

    // Centres truncate toward zero.
    CFODrawShape n;
    n.Create(FOPRect(-5, -5, 0, 0));
    EXPECT_EQ(n.GetCenterAnchorPos(), CPoint(-2, -2));

    FOPSimplePolygon poly;
    poly.SetPointCount(3);
    poly[0] = FOPPoint(10, 10);
    poly[1] = FOPPoint(30, 10);
    poly[2] = FOPPoint(30, 20);
    CFODrawShape p;
    p.Create(poly, "Tri");
    EXPECT_EQ(p.GetPointCount(), 3);
    EXPECT_EQ(p.GetPointAt(2), CPoint(30, 20));
    EXPECT_EQ(p.GetPointAt(3), CPoint(0, 0));
    EXPECT_EQ(p.GetCenterAnchorPos(), CPoint(20, 15));
}

TEST(CFODrawShape, ShapeIdIsMadeOnceAndCopied)
{
    CFODrawShape s;
    srand(7);
    const long id = s.GetShapeID();
    EXPECT_NE(id, 0);
    EXPECT_EQ(s.GetShapeID(), id);
    CFODrawShape* copy = s.Copy();
    EXPECT_EQ(copy->GetShapeID(), id);
    delete copy;
    s.SetShapeID(42);
    EXPECT_EQ(s.GetShapeID(), 42);
}

namespace {
class CountingObserver : public CFOObserver
{
public:
    std::vector<int>* log = nullptr;
    int tag = 0;
    CFODrawShape* detachFrom = nullptr;
    BOOL UpdateObserver(CObject* pSender, LONG lHint, CObject*) override
    {
        log->push_back(tag * 1000 + int(lHint));
        EXPECT_EQ(pSender, detachFrom ? detachFrom : pSender);
        if (detachFrom)
            detachFrom->DetachObserver(this);
        return TRUE;
    }
};
} // namespace

TEST(CFODrawShape, ObserversAreToldInOrderAndMayLeaveWhileTold)
{
    std::vector<int> log;
    CFODrawShape s;
    CountingObserver a, b, c;
    a.log = b.log = c.log = &log;
    a.tag = 1;
    b.tag = 2;
    c.tag = 3;
    b.detachFrom = &s;
    s.AttachObserver(&a);
    s.AttachObserver(&a);
    s.AttachObserver(nullptr);
    s.AttachObserver(&b);
    s.AttachObserver(&c);
    EXPECT_EQ(s.GetObserverCount(), 3);
    s.NotifyObserver(3301, nullptr);
    EXPECT_EQ(log, (std::vector<int>{1 * 1000 + 3301, 2 * 1000 + 3301, 3 * 1000 + 3301}));
    EXPECT_EQ(s.GetObserverCount(), 2);
    s.DetachObserver(&b);   // not there any more
    s.RemoveAllObserver();
    EXPECT_EQ(s.GetObserverCount(), 0);
}

TEST(CFODrawShape, ModelGivesCanvasAndSnapLength)
{
    CFODataModel model;
    RecordingCanvas canvas;
    CFODrawShape s;
    s.SetModel(&model);
    EXPECT_EQ(s.GetParentWnd(), nullptr);   // the model has no view yet
    model.AttachObserver(&canvas);
    EXPECT_EQ(s.GetParentWnd(), &canvas);

    struct Case
    {
        int pick, snap;
    } cases[] = {{20, 3}, {6, 3}, {0, 3}, {60, 10}, {25, 4}};
    for (const Case& c : cases) {
        model.m_nPickDistance = c.pick;
        EXPECT_EQ(s.GetSnapLen(), c.snap) << c.pick;
    }

    // A canvas set directly wins over the model's.
    RecordingCanvas other;
    s.SetParentWnd(&other);
    EXPECT_EQ(s.GetParentWnd(), &other);
}

TEST(CFODrawShape, CopySharesPropertyObjectsUntilOneSideChanges)
{
    CleanPool();
    {
        CountedShape source;
        source.Create(FOPRect(0, 0, 40, 20), "Tank");
        source.SetObjectName("Tank1");
        source.SetKeyId1("K1");
        source.SetType(77);
        source.SetMoveProtect(TRUE);
        FO_VALUE v;
        v.m_nValueType = FO_VALUE::FO_TYPE_INT;
        v.m_nValue = 9;
        source.PutAddiValue(5, v, "level");
        source.SetSelectedMode(TRUE);
        ASSERT_EQ(source.GetPropCount(), 1);
        CFOBaseProperties* shared = static_cast<CFOBaseProperties*>(source.PropAt(0));
        const DWORD before = shared->GetRefCount();

        CFOSmartPtr<CFODrawShape> copy(source.Copy());
        EXPECT_EQ(CountedShape::live, 2);
        EXPECT_EQ(copy->GetRefCount(), 1u);
        EXPECT_EQ(shared->GetRefCount(), before + 1);
        EXPECT_EQ(copy->GetObjectName(), "Tank1");
        EXPECT_EQ(copy->GetObjectCaption(), "Tank");
        EXPECT_EQ(copy->GetKeyId1(), "K1");
        EXPECT_EQ(copy->GetType(), 77u);
        EXPECT_TRUE(copy->IsMoveProtect());
        EXPECT_EQ(copy->GetAddiCount(), 1);
        EXPECT_FALSE(copy->IsShapeSelected());   // selection is not copied
        EXPECT_EQ(copy->GetCenterAnchorPos(), CPoint(20, 10));

        copy->SetMoveProtect(FALSE);
        EXPECT_FALSE(copy->IsMoveProtect());
        EXPECT_TRUE(source.IsMoveProtect());
        EXPECT_EQ(shared->GetRefCount(), before);

        // Assignment over a shape that held its own objects releases them.
        CountedShape other;
        other.SetLineWidth(5);
        other = source;
        EXPECT_EQ(other.GetLineWidth(), 1);
        EXPECT_TRUE(other.IsMoveProtect());
    }
    EXPECT_EQ(CountedShape::live, 0);
    CleanPool();
    EXPECT_EQ(CFOPPropertyExtCache::GetInstance()->GetPropSet()->GetCount(), 0);
}

TEST(CFODrawShape, SmartPointersOwnSharedShapesWithoutLeaks)
{
    CleanPool();
    CountedFill::live = 0;
    {
        CFOSmartPtr<CFODrawShape> first(new CountedShape);
        CFOSmartPtr<CFODrawShape> second = first;   // shares, counts 2
        EXPECT_EQ(first->GetRefCount(), 2u);
        second = nullptr;
        EXPECT_EQ(first->GetRefCount(), 1u);

        CountedFill fill;   // the caller's own object is never pooled
        fill.SetBkColor(RGB(1, 2, 3));
        EXPECT_EQ(first->AddNewProperty(fill), 1);
        CFOSmartPtr<CFODrawShape> copy(first->Copy());
        EXPECT_EQ(CountedShape::live, 2);
        copy->SetBkColor(RGB(9, 9, 9));
        EXPECT_EQ(first->GetBkColor(), RGB(1, 2, 3));
        EXPECT_EQ(copy->GetBkColor(), RGB(9, 9, 9));
    }
    EXPECT_EQ(CountedShape::live, 0);
    // Everything the shapes held is left only in the pool, which lets go.
    CleanPool();
    EXPECT_EQ(CountedFill::live, 0);
}

TEST(CFODrawShape, DestructionStopsTheFlashTimerAndFreesItemData)
{
    RecordingCanvas canvas;
    {
        CountedShape s;
        s.SetParentWnd(&canvas);
        s.StartFlash(17);
    }
    EXPECT_EQ(canvas.stopped, (std::vector<int>{17}));
    {
        CountedShape idle;
        idle.SetParentWnd(&canvas);
    }
    EXPECT_EQ(canvas.stopped.size(), 1u);
}

TEST(CFODrawShape, TextHelpers)
{
    struct Case
    {
        const char* text;
        BOOL single;
    } bytes[] = {
        {"", TRUE}, {"\xB0", TRUE}, {"ab", TRUE}, {"\xB0" "a", FALSE}, {"a\xB0", TRUE}, {"ab\xC1" "c", FALSE},
    };
    for (const Case& c : bytes)
        EXPECT_EQ(FOIsSingleByteText(c.text), c.single) << c.text;

    const char* hay = "Open HTTP://x.org";
    EXPECT_EQ(FOPStrStrI(hay, "http:"), hay + 5);
    EXPECT_EQ(FOPStrStrI(hay, "ftp"), nullptr);
    EXPECT_EQ(FOPStrStrI("", "a"), nullptr);
    const char* abc = "abc";
    EXPECT_EQ(FOPStrStrI(abc, "ABC"), abc);
    EXPECT_EQ(FOPStrStrI(abc, "abcd"), nullptr);
}
