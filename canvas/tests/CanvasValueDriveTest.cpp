// Value-driven movement along a move path and stretching inside a
// scale-reference rectangle.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "CanvasTestSupport.h"
#include "model/CFOFormProperties.h"
#include "shapes/area/CFOPScaleRefShape.h"
#include "shapes/lines/FOLineKinds.h"

namespace {

struct DriveFixture
{
    DriveFixture()
    {
        model.GetDefaultProperty()->SetDesignMode(FALSE);
        c.SetCurrentModel(&model);
        target = AddCanvasRect(model, 0, 0, 20, 10);
        target->SetKeyId1("t");
    }
    CFOPMovePathShape* AddPath(std::initializer_list<CPoint> pts)
    {
        CFOPMovePathShape* p = new CFOPMovePathShape;
        p->AddRef();
        CArray<CPoint, CPoint> ar;
        for (const CPoint& pt : pts)
            ar.Add(pt);
        p->SetPoints(ar.GetData(), int(ar.GetSize()));
        p->SetLinkPathShape("t");
        model.AddShape(p);
        p->Release();
        return p;
    }
    CFOPScaleRefShape* AddScale(const CRect& rc, int nType, int nOrigin)
    {
        CFOPScaleRefShape* p = new CFOPScaleRefShape;
        p->AddRef();
        p->Create(FOPRect(rc));
        p->SetLinkPathShape("t");
        p->PutPropIntValue(1537, nType);
        p->PutPropIntValue(1538, nOrigin);
        model.AddShape(p);
        p->Release();
        return p;
    }
    CPoint Centre() const
    {
        const CRect rc = target->GetSnapRect();
        return rc.CenterPoint();
    }
    CFODataModel model;
    RecordingCanvas c;
    CFORectShape* target = nullptr;
};

} // namespace

TEST(CanvasValueDrive, MovePathsPlaceTheShapeAtTheValuesArcLength)
{
    struct Case
    {
        std::vector<CPoint> path;
        double value;
        CPoint centre;
    };
    const std::vector<Case> cases = {
        {{CPoint(0, 0), CPoint(200, 0)}, 50, CPoint(100, 0)},
        {{CPoint(0, 0), CPoint(200, 0)}, 100, CPoint(200, 0)},
        {{CPoint(0, 0), CPoint(200, 0)}, 150, CPoint(200, 0)},
        {{CPoint(0, 0), CPoint(200, 0)}, -10, CPoint(-20, 0)},
        {{CPoint(0, 0), CPoint(0, 100), CPoint(100, 100)}, 150, CPoint(100, 100)},
        {{CPoint(0, 0), CPoint(0, 100), CPoint(100, 100)}, 50, CPoint(0, 100)},
        {{CPoint(0, 100), CPoint(0, 0)}, 25, CPoint(0, 75)},
        {{CPoint(0, 0), CPoint(30, 40)}, 50, CPoint(15, 20)},
    };
    for (const Case& k : cases) {
        DriveFixture f;
        CFOPMovePathShape* pPath = new CFOPMovePathShape;
        pPath->AddRef();
        std::vector<CPoint> pts = k.path;
        pPath->SetPoints(pts.data(), int(pts.size()));
        pPath->SetLinkPathShape("t");
        f.model.AddShape(pPath);
        f.c.invalidated.clear();
        f.c.DoCurrentValueChange(pPath, k.value);
        EXPECT_EQ(k.centre, f.Centre()) << k.value;
        EXPECT_EQ(1u, f.c.invalidated.size());
        pPath->Release();
    }
}

TEST(CanvasValueDrive, NothingMovesInDesignModeWithoutRangeOrLink)
{
    DriveFixture f;
    CFOPMovePathShape* pPath = f.AddPath({CPoint(0, 0), CPoint(200, 0)});
    const CPoint before = f.Centre();
    f.model.GetDefaultProperty()->SetDesignMode(TRUE);
    f.c.DoCurrentValueChange(pPath, 50);
    EXPECT_EQ(before, f.Centre());
    f.model.GetDefaultProperty()->SetDesignMode(FALSE);
    pPath->PutPropDoubleValue(1105, 10.0);
    pPath->PutPropDoubleValue(1106, 10.0);  // no range
    f.c.DoCurrentValueChange(pPath, 50);
    EXPECT_EQ(before, f.Centre());
    pPath->PutPropDoubleValue(1106, 20.0);  // range 10: the value is not offset
    f.c.DoCurrentValueChange(pPath, 5);
    EXPECT_EQ(CPoint(100, 0), f.Centre());
    pPath->SetLinkPathShape("");
    f.c.DoCurrentValueChange(pPath, 8);
    EXPECT_EQ(CPoint(100, 0), f.Centre());
    pPath->SetLinkPathShape("missing");
    f.c.DoCurrentValueChange(pPath, 8);
    EXPECT_EQ(CPoint(100, 0), f.Centre());
    // A held shape is used before the key.
    CFORectShape* pHeld = AddCanvasRect(f.model, 500, 500, 510, 510);
    pPath->SetMoveShape(pHeld);
    f.c.DoCurrentValueChange(pPath, 10);
    EXPECT_EQ(CPoint(200, 0), CRect(pHeld->GetSnapRect()).CenterPoint());
    // Other shapes are no drivers.
    f.c.invalidated.clear();
    f.c.DoCurrentValueChange(f.target, 50);
    EXPECT_TRUE(f.c.invalidated.empty());
}

TEST(CanvasValueDrive, ScaleReferencesStretchTheShape)
{
    struct Case
    {
        CRect S;
        int type, origin;
        double value;
        CRect result;  // of the target (0, 0, 20, 10)
    };
    const Case cases[] = {
        {CRect(0, 0, 50, 200), 0, 1, 30, CRect(0, 140, 20, 200)},
        {CRect(0, 0, 50, 200), 0, 1, 1, CRect(0, 196, 20, 200)},  // at least 4
        {CRect(0, 0, 50, 200), 0, 0, 50, CRect(0, 0, 20, 100)},
        {CRect(10, 0, 110, 40), 1, 0, 50, CRect(10, 0, 60, 10)},
        {CRect(10, 0, 110, 40), 1, 1, 50, CRect(60, 0, 110, 10)},
        {CRect(0, 0, 100, 100), 2, 2, 50, CRect(25, 25, 75, 75)},
        {CRect(0, 0, 100, 100), 3, 0, 50, CRect(0, 0, 20, 10)},
        {CRect(0, 0, 100, 100), 0, 3, 50, CRect(0, 0, 20, 10)},
    };
    for (const Case& k : cases) {
        DriveFixture f;
        CFOPScaleRefShape* pScale = f.AddScale(k.S, k.type, k.origin);
        f.c.invalidated.clear();
        f.c.DoCurrentValueChange(pScale, k.value);
        EXPECT_EQ(k.result, CRect(f.target->GetSnapRect())) << k.type << k.origin << " " << k.value;
        EXPECT_EQ(k.type > 2 || k.origin > 2 ? 0u : 1u, f.c.invalidated.size());
    }
}
