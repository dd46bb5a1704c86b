// Geometry snapshots: what they hold (whole-unit outline points, exact user
// points), what a restore puts back and leaves alone, and when two
// snapshots count as equal.
#include <gtest/gtest.h>

#include "GeometryShapeSupport.h"
#include "shapes/core/FOPObjGeoData.h"

#include <functional>
#include <memory>

namespace
{
class SnapShape : public GeoShape
{
public:
    using GeoShape::GeoShape;
    FOPFloat& Local(int i) { return m_lpShapeFloatPoints[i]; }
    CPoint Canvas(int i) const { return m_lpShapePoints[i]; }
    CFOMatrix*& Matrix() { return m_pMatrix; }
    FOPFloat& UserLocal(int i) { return m_lpUserAnchors[i]; }
};

std::unique_ptr<FOPObjGeoData> Snap(CFODrawShape& s)
{
    return std::unique_ptr<FOPObjGeoData>(s.GetGeoData());
}
} // namespace

TEST(DrawShapeSnapshot, OutlinePointsAreKeptInWholeUnits)
{
    struct Case
    {
        FOPFloat local;
        FOPFloat kept;
    } cases[] = {
        {{10.4, 20.6}, {10.0, 21.0}},
        {{-2.5, 3.5}, {-3.0, 4.0}},
        {{7.0, -0.49}, {7.0, 0.0}},
    };
    for (const Case& c : cases) {
        SnapShape s;
        s.Local(1) = c.local;
        s.ValidatePoints();
        const CPoint canvas = s.Canvas(1);
        auto data = Snap(s);
        ASSERT_EQ(data->m_nPointCount, 4);
        EXPECT_DOUBLE_EQ(data->m_lpShapeFloatPoints[1].x, c.kept.x) << (&c - cases);
        EXPECT_DOUBLE_EQ(data->m_lpShapeFloatPoints[1].y, c.kept.y) << (&c - cases);
        EXPECT_EQ(CPoint(data->m_lpShapePoints[1]), canvas) << (&c - cases);

        s.Local(1) = FOPFloat(55.5, 66.5);
        s.SetGeoData(*data);
        EXPECT_DOUBLE_EQ(s.Local(1).x, c.kept.x) << (&c - cases);
        EXPECT_DOUBLE_EQ(s.Local(1).y, c.kept.y) << (&c - cases);
        EXPECT_EQ(s.Canvas(1), canvas) << (&c - cases);
    }
}

TEST(DrawShapeSnapshot, UserPointsSurviveExactly)
{
    SnapShape s;
    s.SetUserPoints({{1, 2}, {30, 40}});
    s.UserLocal(0) = FOPFloat(1.25, 2.75);
    auto data = Snap(s);
    EXPECT_DOUBLE_EQ(data->m_lpUserAnchors[0].x, 1.25);

    s.SetUserPoints({{7, 7}});
    s.SetGeoData(*data);
    ASSERT_EQ(s.GetUserPointCount(), 2);
    EXPECT_DOUBLE_EQ(s.LocalUser(0).x, 1.25);
    EXPECT_DOUBLE_EQ(s.LocalUser(0).y, 2.75);
    EXPECT_EQ(s.CanvasUser(1), CPoint(30, 40));
}

TEST(DrawShapeSnapshot, MatrixIsCopiedAndAlwaysRestored)
{
    SnapShape plain;
    delete plain.Matrix();
    plain.Matrix() = nullptr;
    auto data = Snap(plain);
    EXPECT_TRUE(data->m_matData.HasNoChange());
    EXPECT_EQ(plain.GetMatrixData(), nullptr);
    plain.SetGeoData(*data);
    ASSERT_NE(plain.GetMatrixData(), nullptr);
    EXPECT_TRUE(plain.GetMatrixData()->HasNoChange());

    SnapShape turned;
    CFOMatrix m;
    m.Rotate(300);
    m.Move(40, 7);
    turned.Turn(m);
    auto turnedData = Snap(turned);
    EXPECT_TRUE(turnedData->m_matData == *turned.GetMatrixData());
    turned.GetMatrixData()->Move(3, 3);
    turned.SetGeoData(*turnedData);
    EXPECT_TRUE(*turned.GetMatrixData() == turnedData->m_matData);
}

TEST(DrawShapeSnapshot, RestoreLeavesTextAnchorAndCentreCanvasAlone)
{
    SnapShape s;
    s.LocalAnchor() = FOPFloat(10, 20);
    s.LocalText() = FOPFloat(5, 5);
    s.LocalCentre() = FOPFloat(50, 50);
    s.ValidatePoints();
    auto data = Snap(s);

    s.LocalAnchor() = FOPFloat(90, 90);
    s.CanvasAnchor() = CPoint(90, 90);
    s.LocalText() = FOPFloat(70, 71);
    s.CanvasText() = CPoint(70, 71);
    s.LocalCentre() = FOPFloat(1, 1);
    s.CentreAnchor() = CPoint(1, 1);
    s.SaveRect() = FOPRect(3, 3, 4, 4);
    s.SetGeoData(*data);

    EXPECT_DOUBLE_EQ(s.LocalAnchor().x, 10.0);
    EXPECT_EQ(s.CanvasAnchor(), CPoint(10, 20));
    EXPECT_DOUBLE_EQ(s.LocalText().x, 70.0);
    EXPECT_EQ(s.CanvasText(), CPoint(70, 71));
    EXPECT_DOUBLE_EQ(s.LocalCentre().x, 50.0);
    EXPECT_EQ(s.CentreAnchor(), CPoint(1, 1));
    EXPECT_TRUE(s.SaveRect() == data->m_rcSave);
}

TEST(DrawShapeSnapshot, RestoreResizesThePointArrays)
{
    SnapShape triangle({{0, 0}, {10, 0}, {5, 8}});
    auto data = Snap(triangle);
    SnapShape square;
    square.SetGeoData(*data);
    EXPECT_EQ(square.GetPointCount(), 3);
    EXPECT_EQ(square.GetTrackPointCount(), 3);
    EXPECT_EQ(square.Canvas(2), CPoint(5, 8));
    EXPECT_DOUBLE_EQ(square.Local(2).y, 8.0);
}

TEST(DrawShapeSnapshot, Equality)
{
    SnapShape s;
    s.SetUserPoints({{3, 4}});
    auto a = Snap(s);
    auto b = Snap(s);
    EXPECT_TRUE(*a == *b);

    s.MoveShape(5, 0);
    auto moved = Snap(s);
    EXPECT_FALSE(*a == *moved);

    // Each stored value that counts makes the snapshots differ; canvas
    // positions and fractions below half a unit do not.
    struct Change
    {
        const char* what;
        std::function<void(FOPObjGeoData&)> apply;
        bool equal;
    } changes[] = {
        {"matrix", [](FOPObjGeoData& d) { d.m_matData.Move(1, 0); }, false},
        {"default anchor", [](FOPObjGeoData& d) { d.m_dptAnchor.x += 0.001; }, false},
        {"ext anchor", [](FOPObjGeoData& d) { d.m_dptExtAnchor.y += 1; }, false},
        {"third anchor", [](FOPObjGeoData& d) { d.m_dptThirdAnchor.x += 1; }, false},
        {"four anchor", [](FOPObjGeoData& d) { d.m_dptFourAnchor.x += 1; }, false},
        {"five anchor", [](FOPObjGeoData& d) { d.m_dptFiveAnchor.x += 1; }, false},
        {"text anchor", [](FOPObjGeoData& d) { d.m_dptTextAnchor.x += 1; }, false},
        {"centre anchor", [](FOPObjGeoData& d) { d.m_dptCenterAnchor.x += 1; }, false},
        {"rectangle", [](FOPObjGeoData& d) { d.m_rcSave.left += 1; }, false},
        {"outline point", [](FOPObjGeoData& d) { d.m_lpShapeFloatPoints[2].x += 1; }, false},
        {"user point", [](FOPObjGeoData& d) { d.m_lpUserAnchors[0].y += 0.6; }, false},
        {"outline fraction", [](FOPObjGeoData& d) { d.m_lpShapeFloatPoints[2].x += 0.3; }, true},
        {"canvas point", [](FOPObjGeoData& d) { d.m_lpShapePoints[0].x += 9; }, true},
        {"canvas anchor", [](FOPObjGeoData& d) { d.m_ptAnchor.x += 9; }, true},
    };
    for (const Change& c : changes) {
        std::unique_ptr<FOPObjGeoData> other(a->Copy());
        c.apply(*other);
        EXPECT_EQ(bool(*a == *other), c.equal) << c.what;
    }
}

TEST(DrawShapeSnapshot, PointCountsInEquality)
{
    SnapShape three({{0, 0}, {10, 0}, {5, 8}});
    auto withThree = Snap(three);
    std::unique_ptr<FOPObjGeoData> withTwo(withThree->Copy());
    withTwo->AllocMemory(2);
    for (int i = 0; i < 2; i++) {
        withTwo->m_lpShapePoints[i] = withThree->m_lpShapePoints[i];
        withTwo->m_lpShapeFloatPoints[i] = withThree->m_lpShapeFloatPoints[i];
    }
    // The left-hand side's points are compared; the other must have them.
    EXPECT_FALSE(*withThree == *withTwo);
    EXPECT_TRUE(*withTwo == *withThree);

    std::unique_ptr<FOPObjGeoData> noUsers(withThree->Copy());
    withThree->AllocUserPointMemory(1);
    withThree->m_lpUserAnchors[0] = FOPFloat(1, 1);
    withThree->m_lpUserPoints[0] = CPoint(1, 1);
    EXPECT_FALSE(*withThree == *noUsers);
    EXPECT_TRUE(*noUsers == *withThree);
}

TEST(DrawShapeSnapshot, AllocationCopiesAndNegativeCounts)
{
    FOPObjGeoData empty;
    EXPECT_EQ(empty.m_nPointCount, 0);
    EXPECT_EQ(empty.m_lpShapePoints, nullptr);
    EXPECT_TRUE(empty.m_matData.HasNoChange());

    SnapShape s;
    auto data = Snap(s);
    const CPoint first = data->m_lpShapePoints[0];
    data->AllocMemory(-1);
    data->AllocUserPointMemory(-1);
    EXPECT_EQ(data->m_nPointCount, 4);
    EXPECT_EQ(CPoint(data->m_lpShapePoints[0]), first);

    // Copies own their arrays.
    FOPObjGeoData copy(*data);
    FOPObjGeoData assigned;
    assigned = *data;
    copy.m_lpShapeFloatPoints[0].x = 999;
    assigned.m_lpShapePoints[0].x = 999;
    EXPECT_NE(data->m_lpShapeFloatPoints[0].x, 999);
    EXPECT_NE(data->m_lpShapePoints[0].x, 999);
    EXPECT_TRUE(assigned == *data);

    data->AllocMemory(0);
    EXPECT_EQ(data->m_nPointCount, 0);
    EXPECT_EQ(data->m_lpShapePoints, nullptr);
}

TEST(DrawShapeSnapshot, FamiliesKeepTheirOwnSnapshot)
{
    // A family with further geometry returns a subclass that carries it.
    struct ArcData : public FOPObjGeoData
    {
        double dSweep = 0.0;
        FOPObjGeoData* Copy() const override { return new ArcData(*this); }
    };
    class ArcShape : public SnapShape
    {
    public:
        double dSweep = 90.0;
        FOPObjGeoData* NewGeoData() const override { return new ArcData; }
        void CopyGeoData(FOPObjGeoData& data) const override
        {
            SnapShape::CopyGeoData(data);
            static_cast<ArcData&>(data).dSweep = dSweep;
        }
        void RestGeoData(const FOPObjGeoData& data) override
        {
            SnapShape::RestGeoData(data);
            dSweep = static_cast<const ArcData&>(data).dSweep;
        }
    };
    ArcShape arc;
    std::unique_ptr<FOPObjGeoData> data(arc.GetGeoData());
    ArcData* pArc = dynamic_cast<ArcData*>(data.get());
    ASSERT_NE(pArc, nullptr);
    EXPECT_DOUBLE_EQ(pArc->dSweep, 90.0);
    std::unique_ptr<FOPObjGeoData> copy(data->Copy());
    ASSERT_NE(dynamic_cast<ArcData*>(copy.get()), nullptr);
    arc.dSweep = 10.0;
    arc.SetGeoData(*copy);
    EXPECT_DOUBLE_EQ(arc.dSweep, 90.0);
}
