// The affine matrix: mapping, composition, inversion and its archive record.
#include <gtest/gtest.h>

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "geometry/CFOMatrix.h"
#include "geometry/FOPFloat.h"

#include <cmath>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

CPoint Map(const CFOMatrix& m, int x, int y)
{
    CPoint p(x, y);
    m.ChangeValue(p);
    return p;
}

void ExpectPoint(const CPoint& p, int x, int y)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

Bytes Store(const CFOMatrix& m, bool byReference)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        if (byReference)
            ar << static_cast<const CObject*>(&m);
        else
            const_cast<CFOMatrix&>(m).Serialize(ar);
        ar.Close();
    }
    Bytes out(file.GetLength());
    file.SeekToBegin();
    if (!out.empty())
        file.Read(out.data(), (UINT)out.size());
    return out;
}

// Returns the archive exception's cause, or -1 when the load went through.
int LoadInto(CFOMatrix& m, Bytes bytes)
{
    CMemFile file(bytes.empty() ? nullptr : bytes.data(), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    try {
        m.Serialize(ar);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

} // namespace

TEST(CFOMatrix, NeutralMatrix)
{
    CFOMatrix m;
    EXPECT_TRUE(m.HasNoChange());
    ExpectPoint(Map(m, 5, 7), 5, 7);
    m.Move(0, 0);
    EXPECT_TRUE(m.HasNoChange());
    EXPECT_TRUE(m == CFOMatrix(1, 0, 0, 0, 1, 0, 0, 0, 0));
    EXPECT_EQ(m.Trace(), 2.0);
    EXPECT_EQ(m.m_bChanged, 1);
    // Rows built alone carry weight 1, so a matrix of plain rows is not neutral.
    EXPECT_FALSE(CFOMatrix(M3D(1, 0), M3D(0, 1), M3D()).HasNoChange());
    m.ZeroMatrix();
    EXPECT_TRUE(m == CFOMatrix(0, 0, 0, 0, 0, 0, 0, 0, 0));
    m.InitMatrix();
    EXPECT_TRUE(m.HasNoChange());
}

TEST(CFOMatrix, StepsApplyAfterThePresentTransform)
{
    CFOMatrix q;
    q.Rotate(900);
    ExpectPoint(Map(q, 1, 0), 0, 1);
    EXPECT_TRUE(q == CFOMatrix(0, 1, 0, -1, 0, 0, 0, 0, 0));   // exact for quarter turns
    CFOMatrix h;
    h.Rotate(1800);
    ExpectPoint(Map(h, 1, 0), -1, 0);
    CFOMatrix minus;
    minus.Rotate(-900);
    ExpectPoint(Map(minus, 10, 0), 0, -10);

    CFOMatrix r;
    r.Resize(2, 3);
    ExpectPoint(Map(r, 1, 1), 2, 3);
    CFOMatrix rx;
    rx.ResizeX(2);
    ExpectPoint(Map(rx, 4, 5), 8, 5);

    // Move then rotate: the translation turns too.
    CFOMatrix mr;
    mr.Move(10, 0);
    mr.Rotate(900);
    ExpectPoint(Map(mr, 0, 0), 0, 10);

    CFOMatrix sk;
    sk.SkewX(std::atan(0.5));
    ExpectPoint(Map(sk, 0, 10), 5, 10);
    ExpectPoint(Map(sk, 10, 10), 15, 10);
    CFOMatrix sky;
    sky.SkewY(std::atan(0.5));
    ExpectPoint(Map(sky, 10, 0), 10, 5);

    // On a matrix moved by (0, 10): ShearX shears first and then moves,
    // Shear moves first and then shears.
    CFOMatrix a;
    a.Move(0, 10);
    a.ShearX(1);
    ExpectPoint(Map(a, 0, 0), 0, 10);
    ExpectPoint(Map(a, 0, 5), 5, 15);
    CFOMatrix b;
    b.Move(0, 10);
    b.Shear(1, 0);
    ExpectPoint(Map(b, 0, 0), 10, 10);
    CFOMatrix c;
    c.ShearY(2);
    ExpectPoint(Map(c, 3, 0), 3, 6);

    // Sizes take the translation too.
    CFOMatrix mv;
    mv.Move(5, 5);
    CSize s(10, 0);
    mv.ChangeValue(s);
    EXPECT_EQ(s.cx, 15);
    EXPECT_EQ(s.cy, 5);
}

TEST(CFOMatrix, CompositionMapsThroughTheRightOperandFirst)
{
    CFOMatrix a;
    a.Move(10, 0);
    CFOMatrix b;
    b.Resize(2, 2);
    ExpectPoint(Map(a * b, 1, 1), 12, 2);
    ExpectPoint(Map(b * a, 1, 1), 22, 2);
    ExpectPoint(Map(a, 1, 1), 11, 1);   // the plain form leaves its operands
    a *= b;
    ExpectPoint(Map(a, 1, 1), 12, 2);

    // Composition agrees with applying the steps one after the other.
    CFOMatrix r;
    r.Rotate(300);
    CFOMatrix m;
    m.Move(7, -3);
    const CFOMatrix both = r * m;
    FOPFloat p(4.0, 9.0);
    both.XChangeValue(p);
    FOPFloat q(4.0, 9.0);
    m.XChangeValue(q);
    r.XChangeValue(q);
    EXPECT_NEAR(p.x, q.x, 1e-12);
    EXPECT_NEAR(p.y, q.y, 1e-12);
}

TEST(CFOMatrix, InverseMappingUndoesTheMapping)
{
    CFOMatrix m;
    m.Move(10, 20);
    CPoint p(3, 4);
    m.ChangeValue(p);
    m.ChangeValueBack(p);
    ExpectPoint(p, 3, 4);

    CFOMatrix t;
    t.Resize(2, -3);
    t.Rotate(250);
    t.Move(-7.5, 12);
    t.ShearX(0.3);
    FOPFloat pts[3] = {FOPFloat(1, 2), FOPFloat(-40, 17.5), FOPFloat(0, 0)};
    const FOPFloat orig[3] = {pts[0], pts[1], pts[2]};
    t.XChangeValue(pts, 3);
    EXPECT_NE(pts[1].x, orig[1].x);
    t.ChangeValueBack(static_cast<tagFOFLOAT*>(pts), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(pts[i].x, orig[i].x, 1e-9) << i;
        EXPECT_NEAR(pts[i].y, orig[i].y, 1e-9) << i;
    }
    POINT ip[2] = {{100, -50}, {0, 7}};
    t.ChangeValue(ip, 2);
    t.ChangeValueBack(ip, 2);
    EXPECT_EQ(ip[0].x, 100);
    EXPECT_EQ(ip[0].y, -50);
    EXPECT_EQ(ip[1].y, 7);

    // A singular matrix has no inverse: points stay as they are.
    CFOMatrix flat;
    flat.Resize(0, 1);
    CPoint s(5, 6);
    flat.ChangeValueBack(s);
    ExpectPoint(s, 5, 6);
    FOPFloat f(1.5, 2.5);
    flat.ChangeValueBack(f);
    EXPECT_EQ(f.x, 1.5);
    t.ChangeValue(static_cast<POINT*>(nullptr), 3);
    t.ChangeValueBack(static_cast<POINT*>(nullptr), 3);
}

TEST(CFOMatrix, ReadingScaleAndRotation)
{
    struct { double angle; double sx, sy; int read; } cases[] = {
        {450, 1, 1, 450},
        {-450, 1, 1, -450},
        {1800, 1, 1, 0},        // a half turn reads as scales -1, -1
        {900, 2, 3, 900},
        {0, 2, 2, 0},
        // Beyond a quarter turn the half turn goes into the negative scales.
        {1234, 1, 1, -566},
    };
    for (const auto& c : cases) {
        CFOMatrix m;
        m.Resize(c.sx, c.sy);
        m.Rotate(c.angle);
        EXPECT_EQ(m.GetRotateValue(), c.read) << c.angle;
        EXPECT_NEAR(m.GetSimpleRotateValue(), c.read, 1e-6) << c.angle;
        EXPECT_EQ(m.IsShapeRotated(), c.read != 0) << c.angle;
    }
    CFOMatrix h;
    h.Rotate(1800);
    double sx, sy;
    h.GetResizeValue(sx, sy);
    EXPECT_EQ(sx, -1.0);
    EXPECT_EQ(sy, -1.0);

    CFOMatrix r;
    r.Resize(2, 3);
    r.GetResizeValue(sx, sy);
    EXPECT_DOUBLE_EQ(sx, 2.0);
    EXPECT_DOUBLE_EQ(sy, 3.0);
    EXPECT_TRUE(r.IsShapeResized());
    EXPECT_TRUE(r.IsShapeStretched());
    EXPECT_FALSE(CFOMatrix().IsShapeResized());

    CFOMatrix mv;
    EXPECT_FALSE(mv.IsTransValueExist());
    mv.Move(2.5, -2.5);
    EXPECT_TRUE(mv.IsTransValueExist());
    CPoint d;
    mv.GetMoveValue(d);
    ExpectPoint(d, 3, -3);

    // A matrix that collapses an axis has no rotation to read.
    CFOMatrix zero;
    zero.ZeroMatrix();
    EXPECT_EQ(zero.GetRotateValue(), 0);
}

TEST(CFOMatrix, ElementwiseOperations)
{
    const CFOMatrix a(1, 2, 3, 4, 5, 6, 7, 8, 9);
    const CFOMatrix b(9, 8, 7, 6, 5, 4, 3, 2, 1);
    EXPECT_TRUE(a + b == CFOMatrix(10, 10, 10, 10, 10, 10, 10, 10, 10));
    EXPECT_TRUE(a - a == CFOMatrix(0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(a * 2.0 == CFOMatrix(2, 4, 6, 8, 10, 12, 14, 16, 18));
    EXPECT_TRUE(a / 2.0 == CFOMatrix(0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5));
    CFOMatrix z(a);
    z /= 0.0;
    EXPECT_TRUE(z == a);
    EXPECT_TRUE(a != b);
    EXPECT_EQ(a.Trace(), 45.0);
    CFOMatrix t(a);
    t.Transpose();
    EXPECT_TRUE(t == CFOMatrix(1, 4, 7, 2, 5, 8, 3, 6, 9));

    XFORM xf;
    CFOMatrix(1.5, -2, 3, 0.25, 1, 6, 10, 0.1, 9).ConvertToXFORM(xf);
    EXPECT_EQ(xf.eM11, 1.5f);
    EXPECT_EQ(xf.eM12, -2.0f);
    EXPECT_EQ(xf.eM21, 0.25f);
    EXPECT_EQ(xf.eM22, 1.0f);
    EXPECT_EQ(xf.eDx, 10.0f);
    EXPECT_EQ(xf.eDy, 0.1f);

    // Rebuilding steps clear m2, m5 and m8.
    CFOMatrix r(a);
    r.Rotate(0);
    EXPECT_TRUE(r == CFOMatrix(1, 2, 0, 4, 5, 0, 7, 8, 0));
}

TEST(CFOMatrix, ArchiveRecordIsSixDoubles)
{
    const CFOMatrix m(1.5, -2, 7, 0.25, 1, 8, 10, 0.1, 9);
    const Bytes golden = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,   // m0 1.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,   // m1 -2
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0x3F,   // m3 0.25
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,   // m4 1
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40,   // m6 10
        0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F,   // m7 0.1
    };
    EXPECT_EQ(Store(m, false), golden);

    // Loading keeps m2, m5 and m8 of the matrix it loads into.
    CFOMatrix loaded(0, 0, 3, 0, 0, 4, 0, 0, 5);
    loaded.m_bChanged = 0;
    ASSERT_EQ(LoadInto(loaded, golden), -1);
    EXPECT_TRUE(loaded == CFOMatrix(1.5, -2, 3, 0.25, 1, 4, 10, 0.1, 5));
    EXPECT_EQ(loaded.m_bChanged, 1);

    // A cut record fails as an archive error and leaves the matrix whole.
    CFOMatrix keep;
    keep.Move(3, 4);
    const Bytes cut(golden.begin(), golden.begin() + 40);
    EXPECT_EQ(LoadInto(keep, cut), CArchiveException::endOfFile);
    CFOMatrix want;
    want.Move(3, 4);
    EXPECT_TRUE(keep == want);
}

TEST(CFOMatrix, StoredByReferenceWithItsClass)
{
    CRuntimeClass* rc = RUNTIME_CLASS(CFOMatrix);
    EXPECT_STREQ(rc->m_lpszClassName, "CFOMatrix");
    EXPECT_EQ(rc->m_wSchema, 1u | VERSIONABLE_SCHEMA);
    EXPECT_EQ(CRuntimeClass::FromName("CFOMatrix"), rc);
    CObject* made = rc->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(static_cast<CFOMatrix*>(made)->HasNoChange());
    delete made;

    CFOMatrix m;
    m.Rotate(450);
    m.Move(12, -8);
    const Bytes bytes = Store(m, true);
    const Bytes body = Store(m, false);
    ASSERT_GT(bytes.size(), body.size());
    EXPECT_TRUE(std::equal(body.begin(), body.end(), bytes.end() - body.size()));

    Bytes copy = bytes;
    CMemFile file(copy.data(), (UINT)copy.size());
    CArchive ar(&file, CArchive::load);
    CFOMatrix* back = nullptr;
    ar >> back;
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsKindOf(RUNTIME_CLASS(CFOMatrix)));
    // The stored six elements reproduce the mapping.
    for (const CPoint& p : {CPoint(0, 0), CPoint(100, 0), CPoint(-30, 55)}) {
        CPoint a(p), b(p);
        m.ChangeValue(a);
        back->ChangeValue(b);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
    }
    delete back;
}
