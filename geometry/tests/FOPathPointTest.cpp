// Path points: property rules, smoothness, copies, groups and the archive
// record of one point.
#include <gtest/gtest.h>

#include <memory>

#include "framework/tests/ArchiveBytes.h"
#include "geometry/FOPathPoint.h"

namespace {

Bytes Le32(std::initializer_list<long> values)
{
    Bytes b;
    for (long v : values)
        for (int i = 0; i < 4; ++i)
            b.push_back(BYTE((unsigned long)v >> (8 * i)));
    return b;
}

// A point with both controls in use.
FOPathPoint Curved(unsigned int props = 0)
{
    FOPathPoint p(CPoint(10, 20), props);
    p.SetControlPoint1(CPoint(0, 20));
    p.SetControlPoint2(CPoint(30, 20));
    return p;
}

} // namespace

TEST(FOPathPoint, PropertyRules)
{
    enum Op { Set, Unset, SetAll };
    struct Case
    {
        const char* what;
        bool controls;  // both controls in use
        unsigned int before;
        Op op;
        unsigned int bit;
        unsigned int after;
    } cases[] = {
        {"smooth needs both controls", false, 0, Set, FOP_PATH_SMOOTH, 0},
        {"smooth with both controls", true, 0, Set, FOP_PATH_SMOOTH, 16},
        {"symmetric replaces smooth", true, 16, Set, FOP_PATH_SYMMETRIC, 32},
        {"smooth replaces symmetric", true, 32, Set, FOP_PATH_SMOOTH, 16},
        {"bit 4 is not settable", true, 0, Set, 4, 0},
        {"start on an end point keeps stop", true, 2, Set, FOP_PATH_START, 3},
        // The first point of an open sub-path has no incoming control, so
        // it cannot be smooth however its controls were set.
        {"smooth on an open start", true, 1, Set, FOP_PATH_SMOOTH, 1},
        {"smooth on a closed start", true, 9, Set, FOP_PATH_SMOOTH, 25},
        {"unset start takes close along", true, 1 | 8, Unset, FOP_PATH_START, 0},
        {"unset start of a lone point", true, 1 | 2 | 8, Unset, FOP_PATH_START, 2 | 8},
        {"unset stop takes close along", true, 2 | 8, Unset, FOP_PATH_STOP, 0},
        {"unset close of an end point drops smooth", true, 1 | 8 | 16, Unset, FOP_PATH_CLOSE, 1},
        {"unset close of an inner point", true, 8 | 16, Unset, FOP_PATH_CLOSE, 16},
        {"unset smooth", true, 16, Unset, FOP_PATH_SMOOTH, 0},
        {"unset bit 4 does nothing", true, 4, Unset, 4, 4},
        {"close without an end bit", true, 0, SetAll, 8 | 16, 16},
        {"close with an end bit", true, 0, SetAll, 2 | 8 | 32, 2 | 8 | 32},
        {"smooth without controls", false, 0, SetAll, 16 | 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FOPathPoint p = c.controls ? Curved() : FOPathPoint(CPoint(1, 1), 0);
        p.SetProperties(c.before);
        if (c.op == SetAll)
            p.SetProperties(c.bit);
        else if (c.op == Set)
            p.SetProperty(c.bit);
        else
            p.UnSetProperty(c.bit);
        EXPECT_EQ(p.properties(), c.after);
    }
}

TEST(FOPathPoint, OpenEndsHideTheirOuterControl)
{
    FOPathPoint first(CPoint(0, 0), FOP_PATH_START);
    first.SetControlPoint1(CPoint(-5, 0));
    first.SetArcState(1);
    first.SetControlPoint2(CPoint(5, 0));
    EXPECT_EQ(first.GetActiveControlState1(), 0);
    EXPECT_EQ(first.GetArcState(), 0);
    EXPECT_EQ(first.GetActiveControlState2(), 1);
    first.SetProperty(FOP_PATH_CLOSE);
    EXPECT_EQ(first.GetActiveControlState1(), 1);
    EXPECT_EQ(first.GetArcState(), 1);

    FOPathPoint last(CPoint(0, 0), FOP_PATH_STOP);
    last.SetControlPoint2(CPoint(5, 0));
    EXPECT_EQ(last.GetActiveControlState2(), 0);
    last.SetProperty(FOP_PATH_CLOSE);
    EXPECT_EQ(last.GetActiveControlState2(), 1);

    // Removing a control drops smooth and symmetric.
    FOPathPoint p = Curved(FOP_PATH_SYMMETRIC);
    ASSERT_EQ(p.properties(), FOP_PATH_SYMMETRIC);
    p.RemoveControlPoint2();
    EXPECT_EQ(p.properties(), 0u);
    EXPECT_EQ(p.GetActiveControlState2(), 0);
}

TEST(FOPathPoint, ReverseAndBounds)
{
    FOPathPoint p(CPoint(10, 20), 0);
    p.SetControlPoint2(CPoint(30, 5));
    p.SetProperties(63);  // smooth bits need both controls: cleared
    EXPECT_EQ(p.properties(), 15u);
    p.SetControlPoint1(CPoint(0, 25));
    p.SetProperties(63);
    p.Reverse();
    EXPECT_EQ(p.properties(), 59u);
    EXPECT_EQ(p.GetControlPoint1(), CPoint(30, 5));
    EXPECT_EQ(p.GetControlPoint2(), CPoint(0, 25));

    FOPathPoint q(CPoint(10, 20), 0);
    q.SetControlPoint2(CPoint(30, 5));
    q.Reverse();
    EXPECT_EQ(q.GetActiveControlState1(), 1);
    EXPECT_EQ(q.GetActiveControlState2(), 0);

    EXPECT_EQ(p.GetBoundRect(1), CRect(10, 20, 11, 21));
    EXPECT_EQ(p.GetBoundRect(0), CRect(0, 5, 30, 25));
    EXPECT_EQ(q.GetBoundRect(0), CRect(10, 5, 30, 21));
}

TEST(FOPathPoint, Smoothness)
{
    struct Case
    {
        const char* what;
        CPoint in;   // point - incoming control
        CPoint out;  // outgoing control - point
        int smooth;
    } cases[] = {
        {"straight through", {10, 0}, {20, 0}, 1},
        {"same diagonal", {10, 10}, {10, 10}, 0},  // rounds to (1, 1) twice: dot 2
        {"right angle", {10, 0}, {0, 10}, 0},
        {"turn back", {10, 0}, {-10, 0}, 0},
        {"slight bend", {100, 0}, {100, 30}, 1},
        {"coincident control", {0, 0}, {5, 0}, 1},
    };
    const CPoint at(50, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FOPathPoint p(at, 0);
        p.SetControlPoint1(CPoint(at.x - c.in.x, at.y - c.in.y));
        p.SetControlPoint2(CPoint(at.x + c.out.x, at.y + c.out.y));
        EXPECT_EQ(p.GetSmooth(nullptr, nullptr), c.smooth);
    }

    // Without its own controls the point looks at its neighbours, their
    // controls first.
    FOPathPoint prev(CPoint(0, 50), 0), next(CPoint(100, 50), 0), p(CPoint(50, 50), 0);
    EXPECT_EQ(p.GetSmooth(&prev, &next), 1);
    EXPECT_EQ(p.GetSmooth(nullptr, &next), 0);
    EXPECT_EQ(p.GetSmooth(&prev, nullptr), 0);
    next.SetControlPoint1(CPoint(50, 100));
    EXPECT_EQ(p.GetSmooth(&prev, &next), 0);
    prev.SetControlPoint2(CPoint(50, 0));
    EXPECT_EQ(p.GetSmooth(&prev, &next), 1);

    // An arc middle point in place of the incoming control: never smooth.
    FOPathPoint arc = Curved();
    arc.SetArcPoint(CPoint(0, 20));
    EXPECT_EQ(arc.GetSmooth(nullptr, nullptr), 0);
}

TEST(FOPathPoint, CopiesAndComparison)
{
    CFOPathPointGroup* g = new CFOPathPointGroup;
    FOPathPoint a = Curved(FOP_PATH_SMOOTH), b(CPoint(1, 1), 0);
    g->add(&a);
    g->add(&b);

    FOPathPoint copy(a);
    EXPECT_TRUE(copy == a);
    EXPECT_EQ(copy.GetGroup(), nullptr);
    std::unique_ptr<FOPathPoint> dup(a.Copy());
    EXPECT_TRUE(*dup == a);
    EXPECT_EQ(dup->GetGroup(), nullptr);

    // Each compared field on its own.
    FOPathPoint moved(a);
    moved.SetPoint(CPoint(11, 20));
    FOPathPoint control(a);
    control.SetControlPoint2(CPoint(31, 20));
    FOPathPoint state(a);
    state.RemoveControlPoint1();
    FOPathPoint arc(a);
    arc.SetArcState(1);
    for (const FOPathPoint* other : {&moved, &control, &state, &arc})
        EXPECT_FALSE(*other == a);

    // Under the arc state an assigned point has no outgoing control.
    FOPathPoint target(CPoint(0, 0), 0);
    target = arc;
    EXPECT_EQ(target.GetActiveControlState2(), 0);
    EXPECT_EQ(target.GetControlPoint1(), arc.GetControlPoint1());
    target = target;
    EXPECT_EQ(target.GetActiveControlState2(), 0);

    // Assigning over a grouped point takes it out of its group: the group
    // (now of one) dissolves rather than listing a point that disowns it.
    a = copy;
    EXPECT_EQ(a.GetGroup(), nullptr);
    EXPECT_EQ(b.GetGroup(), nullptr);
}

TEST(FOPathPointGroup, DissolvesBelowTwoMembers)
{
    FOPathPoint p1(CPoint(1, 0), 0), p2(CPoint(2, 0), 0), p3(CPoint(3, 0), 0);
    CFOPathPointGroup* g = new CFOPathPointGroup;
    g->add(&p1);
    g->add(&p2);
    g->add(&p3);
    g->add(&p3);  // already a member: listed once
    ASSERT_EQ(g->GetCount(), 3);
    EXPECT_EQ(p2.GetGroup(), g);

    p2.RemoveFromGroup();
    EXPECT_EQ(p2.GetGroup(), nullptr);
    ASSERT_EQ(g->GetCount(), 2);
    EXPECT_EQ(p1.GetGroup(), g);

    // Removing one of two leaves both without a group (and frees it).
    g->remove(&p3);
    EXPECT_EQ(p1.GetGroup(), nullptr);
    EXPECT_EQ(p3.GetGroup(), nullptr);

    // Moving to another group leaves the first one.
    CFOPathPointGroup* g1 = new CFOPathPointGroup;
    CFOPathPointGroup* g2 = new CFOPathPointGroup;
    g1->add(&p1);
    g1->add(&p2);
    g1->add(&p3);
    g2->add(&p3);
    g2->add(&p1);  // g1 is left with p2 alone and dissolves
    EXPECT_EQ(p2.GetGroup(), nullptr);
    EXPECT_EQ(p1.GetGroup(), g2);
    EXPECT_EQ(p3.GetGroup(), g2);
    ASSERT_EQ(g2->GetCount(), 2);
    g2->remove(&p1);
    EXPECT_EQ(p3.GetGroup(), nullptr);
}

TEST(FOPathPointGroup, FreedMembersAndGroupsUnlink)
{
    // A point freed while grouped leaves its group, so a later removal
    // does not reach the freed point.
    FOPathPoint keep1(CPoint(1, 0), 0), keep2(CPoint(2, 0), 0);
    CFOPathPointGroup* g = new CFOPathPointGroup;
    FOPathPoint* gone = new FOPathPoint(CPoint(3, 0), 0);
    g->add(&keep1);
    g->add(gone);
    g->add(&keep2);
    delete gone;
    ASSERT_EQ(g->GetCount(), 2);
    g->remove(&keep1);
    EXPECT_EQ(keep2.GetGroup(), nullptr);

    // A group deleted by its creator leaves no member pointing at it.
    CFOPathPointGroup* h = new CFOPathPointGroup;
    h->add(&keep1);
    h->add(&keep2);
    delete h;
    EXPECT_EQ(keep1.GetGroup(), nullptr);
    EXPECT_EQ(keep2.GetGroup(), nullptr);
}

TEST(FOPathPointArchive, TenFieldsWithoutVersion)
{
    FOPathPoint p(CPoint(-1, 2), FOP_PATH_START | FOP_PATH_CLOSE);
    p.SetControlPoint1(CPoint(0x12345678, -3));
    p.SetArcPoint(CPoint(0x12345678, -3));
    p.SetControlPoint2(CPoint(4, 5));
    const Bytes bytes = StoredBytes([&](CArchive& ar) { p.Serialize(ar); });
    EXPECT_EQ(bytes, Le32({-1, 2, 0x12345678, -3, 4, 5, 9, 1, 1, 1}));

    FOPathPoint back(CPoint(7, 7), 0);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_TRUE(back == p);
    EXPECT_EQ(back.GetArcState(), 1);

    // The fields load as stored, without the rules of the setters.
    const Bytes raw = Le32({0, 0, 0, 0, 0, 0, 4 | 16, 0, 1, 0});
    EXPECT_EQ(LoadBytes(raw, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_EQ(back.properties(), 20u);
    EXPECT_EQ(back.GetActiveControlState2(), 1);

    // A cut record changes nothing.
    FOPathPoint kept(p);
    Bytes cut(bytes.begin(), bytes.end() - 2);
    EXPECT_EQ(LoadBytes(cut, [&](CArchive& ar) { kept.Serialize(ar); }), CArchiveException::endOfFile);
    EXPECT_TRUE(kept == p);
}
