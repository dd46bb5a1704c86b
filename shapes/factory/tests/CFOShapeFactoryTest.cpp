// The shape factory: which ids it serves, the steps of a new shape, the
// set-ups of single ids, picture files and the classes registered so far.
#include <gtest/gtest.h>

#include "render/CFODrawHelper.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/factory/CFOShapeFactory.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOStaticShape.h"

#include <set>
#include <string>

namespace {

// What the probe shapes and the makers' steps saw, in order.
std::string g_log;
int g_nMade = 0;
int g_nDestroyed = 0;
int g_nLoadResult = 1;
int g_nLoadType = -1;
COLORREF g_crLoadBack = 0;

// A shape of type N that records the virtual steps the factory calls.
template <UINT N> class Probe : public CFODrawShape
{
public:
    Probe()
    {
        SetType(N == 274 ? 23 : N);
        ++g_nMade;
    }
    ~Probe() override { ++g_nDestroyed; }
    void Create(const FOPRect& rc, const CString& strCaption = CString()) override
    {
        g_log += "create[" + std::string(LPCSTR(strCaption)) + "];";
        m_rcMade = rc;
        CFODrawShape::Create(rc, strCaption);
    }
    void SetScale(double sx, double sy) override
    {
        CString s;
        s.Format("scale %.1f %.1f;", sx, sy);
        g_log += LPCSTR(s);
    }
    void UpdatePosition() override { g_log += "position;"; }
    void AdjustTextBoxSize(CDC* pDC) override { g_log += pDC ? "adjust dc;" : "adjust;"; }
    FOPRect m_rcMade;
};

template <UINT N> CFODrawShape* NewProbe()
{
    return new Probe<N>;
}

// Multi-line text off from the start.
class SingleLineProbe : public Probe<2>
{
public:
    SingleLineProbe() { SetMultiLine(FALSE); }
};

void OwnCreate(CFODrawShape* pShape, const FOPRect& rc)
{
    g_log += "own create;";
    pShape->CFODrawShape::Create(rc);
}

int LoadFile(CFODrawShape*, const CString& strFile, int nType, COLORREF crBack)
{
    g_log += "load " + std::string(LPCSTR(strFile)) + ";";
    g_nLoadType = nType;
    g_crLoadBack = crBack;
    return g_nLoadResult;
}

void AfterName(CFODrawShape* pShape)
{
    g_log += "after name " + std::string(LPCSTR(pShape->GetObjectName())) + ";";
}

FOShapeMaker MakerOf(CFODrawShape* (*pfnNew)())
{
    FOShapeMaker m;
    m.pfnNew = pfnNew;
    m.pfnCreate = OwnCreate;
    m.pfnLoadFile = LoadFile;
    m.pfnAfterName = AfterName;
    return m;
}

// Registers a maker for the span of a test and puts the former one back.
class Registered
{
public:
    Registered(UINT nType, const FOShapeMaker& maker) : m_nType(nType)
    {
        if (const FOShapeMaker* p = FOGetShapeMaker(nType)) {
            m_old = *p;
            m_bHadOld = true;
        }
        m_bOk = FORegisterShapeMaker(nType, maker);
    }
    ~Registered()
    {
        if (m_bHadOld)
            FORegisterShapeMaker(m_nType, m_old);
        else
            FOUnregisterShapeMaker(m_nType);
    }
    UINT m_nType;
    FOShapeMaker m_old;
    bool m_bHadOld = false;
    BOOL m_bOk = FALSE;
};

// The factory's result, released at the end of the scope.
struct Made
{
    CFODrawShape* p;
    explicit Made(CFODrawShape* pShape) : p(pShape) {}
    ~Made()
    {
        if (p)
            p->Release();
    }
    Made(const Made&) = delete;
    Made& operator=(const Made&) = delete;
};

CFODrawShape* Make(UINT nType, const CString& strCaption = "Cap", const CString& strFile = "",
                   FOPRect rc = FOPRect(10, 20, 110, 80))
{
    CRect rcCreate(1, 2, 3, 4);
    return CFOShapeFactory::MakeNewShape(rc, nType, rcCreate, "Name7", strCaption, strFile, nullptr);
}

void ResetProbes()
{
    g_log.clear();
    g_nMade = g_nDestroyed = 0;
    g_nLoadResult = 1;
    g_nLoadType = -1;
    g_crLoadBack = 0;
}

FO_VALUE PropOf(CFODrawShape* p, int nPropId)
{
    FO_VALUE v;
    p->GetPropValue(v, nPropId);
    return v;
}

} // namespace

TEST(CFOShapeFactory, ServesExactlyTheIdsOfItsTable)
{
    // Ids of 1 to 370 without a branch; 274 shares the branch of 23.
    std::set<UINT> none = {25, 26, 31, 34, 36, 38, 39, 50, 88, 89, 210, 211, 238, 244, 248, 249, 256, 266, 283, 286,
                           322, 365, 369};
    for (UINT n = 72; n <= 80; ++n)
        none.insert(n);
    for (UINT n = 101; n <= 200; ++n)
        none.insert(n);
    for (UINT n : {213u, 214u, 215u, 217u, 218u, 315u, 316u, 317u, 318u, 319u, 345u, 346u, 347u, 355u, 356u, 357u,
                   358u, 359u})
        none.insert(n);
    for (UINT n = 324; n <= 329; ++n)
        none.insert(n);
    ASSERT_EQ(none.size(), 156u);

    int nServed = 0;
    for (UINT n = 0; n <= 400; ++n) {
        Registered r(n, MakerOf(NewProbe<30>));
        const bool bServed = n >= 1 && n <= 370 && !none.count(n) && n != 274;
        EXPECT_EQ(bool(r.m_bOk), bServed) << n;
        nServed += r.m_bOk ? 1 : 0;
    }
    // 214 branches, one of them shared by two ids.
    EXPECT_EQ(nServed, 213);
}

TEST(CFOShapeFactory, IdsWithoutBranchMakeNothing)
{
    ResetProbes();
    Registered r23(23, MakerOf(NewProbe<23>));
    for (UINT n : {0u, 25u, 34u, 89u, 211u, 369u, 371u, 400u, 0xFFFFFFFFu}) {
        Registered r(n, MakerOf(NewProbe<23>));
        EXPECT_FALSE(r.m_bOk) << n;
        Made m(Make(n));
        EXPECT_EQ(m.p, nullptr) << n;
    }
    EXPECT_EQ(g_nMade, 0);

    // A served id whose package registered nothing makes nothing either.
    FOShapeMaker saved;
    bool bHad = false;
    if (const FOShapeMaker* p = FOGetShapeMaker(1)) {
        saved = *p;
        bHad = true;
    }
    FOUnregisterShapeMaker(1);
    EXPECT_EQ(FOGetShapeMaker(1), nullptr);
    Made m(Make(1));
    EXPECT_EQ(m.p, nullptr);
    if (bHad)
        FORegisterShapeMaker(1, saved);
}

TEST(CFOShapeFactory, RegistrationNeedsTheStepsOfItsId)
{
    struct
    {
        UINT nType;
        bool bNew, bCreate, bLoad, bAfter;
        bool bOk;
    } cases[] = {
        {30, false, false, false, false, false}, {30, true, false, false, false, true},
        {22, true, false, false, false, false},  {22, true, false, true, false, true},
        {33, true, false, false, false, false},  {35, true, false, true, false, true},
        {16, true, false, false, false, false},  {16, true, false, false, true, true},
        {360, true, false, false, false, false}, {360, true, true, false, false, true},
        {363, true, false, false, false, false}, {361, true, false, false, false, true},
        {274, true, true, true, true, false},
    };
    for (const auto& c : cases) {
        FOShapeMaker m;
        m.pfnNew = c.bNew ? NewProbe<30> : nullptr;
        m.pfnCreate = c.bCreate ? OwnCreate : nullptr;
        m.pfnLoadFile = c.bLoad ? LoadFile : nullptr;
        m.pfnAfterName = c.bAfter ? AfterName : nullptr;
        Registered r(c.nType, m);
        EXPECT_EQ(bool(r.m_bOk), c.bOk) << c.nType;
    }
}

TEST(CFOShapeFactory, CommonStepsAndCaptions)
{
    struct
    {
        UINT nType;
        CFODrawShape* (*pfnNew)();
        const char* pszCaption; // expected
        const char* pszName;    // expected
        const char* pszLog;     // expected steps
    } cases[] = {
        {30, NewProbe<30>, "Cap", "Name7", "create[];"},
        {1, NewProbe<1>, "Cap", "Name7", "create[];"},
        // Captions of their own.
        {240, NewProbe<240>, "Gauge", "Name7", "create[];"},
        {351, NewProbe<351>, "Gauge", "Name7", "create[];"},
        {277, NewProbe<277>, "Knob", "Name7", "create[];"},
        {246, NewProbe<246>, "", "Name7", "create[];"},
        {276, NewProbe<276>, "", "Name7", "create[];"},
        // No caption step: the empty caption of Create stays.
        {46, NewProbe<46>, "", "Name7", "create[];"},
        {98, NewProbe<98>, "", "Name7", "create[];"},
        {99, NewProbe<99>, "", "Name7", "create[];"},
        {100, NewProbe<100>, "", "Name7", "create[];"},
        // Create receives the caption.
        {207, NewProbe<207>, "Cap", "Name7", "create[Cap];"},
        {272, NewProbe<272>, "Cap", "Name7", "create[Cap];"},
        {294, NewProbe<294>, "Cap", "Name7", "create[Cap];"},
        // Scaled, not named.
        {90, NewProbe<90>, "Cap", "", "create[];scale 0.2 0.8;"},
        {364, NewProbe<364>, "Cap", "", "create[];scale 0.2 0.8;"},
        // Own creation, neither caption nor name.
        {360, NewProbe<360>, "", "", "own create;"},
        {361, NewProbe<361>, "Cap", "Name7", "create[];"},
        {363, NewProbe<363>, "Cap", "Name7", "own create;"},
        // Positions updated after Create.
        {301, NewProbe<301>, "Knob", "Name7", "create[];position;"},
        {330, NewProbe<330>, "Cap", "Name7", "create[];position;"},
        {366, NewProbe<366>, "Cap", "Name7", "create[];position;"},
        // Text boxes fitted after the name, without a device context.
        {3, NewProbe<3>, "Cap", "Name7", "create[];adjust;"},
        {257, NewProbe<257>, "Cap", "Name7", "create[];adjust;"},
        // Tab items after the name.
        {16, NewProbe<16>, "Cap", "Name7", "create[];after name Name7;"},
    };
    for (const auto& c : cases) {
        ResetProbes();
        Registered r(c.nType, MakerOf(c.pfnNew));
        ASSERT_TRUE(r.m_bOk) << c.nType;
        Made m(Make(c.nType));
        ASSERT_NE(m.p, nullptr) << c.nType;
        EXPECT_EQ(m.p->GetRefCount(), 1u) << c.nType;
        EXPECT_EQ(m.p->GetType(), c.nType) << c.nType;
        EXPECT_STREQ(m.p->GetObjectCaption(), c.pszCaption) << c.nType;
        EXPECT_STREQ(m.p->GetObjectName(), c.pszName) << c.nType;
        EXPECT_EQ(g_log, c.pszLog) << c.nType;
        EXPECT_EQ(g_nMade, 1) << c.nType;
    }
    EXPECT_EQ(g_nDestroyed, 1);
}

TEST(CFOShapeFactory, SharedBranchesAndUnusedArguments)
{
    ResetProbes();
    Registered r(23, MakerOf(NewProbe<274>));
    Made a(Make(274));
    ASSERT_NE(a.p, nullptr);
    EXPECT_EQ(a.p->GetType(), 23u);

    // The creation rectangle and the toolbox item change nothing.
    CRect rc1(0, 0, 0, 0), rc2(-500, 7, 9000, 3);
    Made b(CFOShapeFactory::MakeNewShape(FOPRect(5, 6, 55, 66), 23, rc1, "n", "c", "", nullptr));
    Made c(CFOShapeFactory::MakeNewShape(FOPRect(5, 6, 55, 66), 23, rc2, "n", "c", "",
                                         reinterpret_cast<CFOToolBoxItem*>(&rc2)));
    ASSERT_NE(b.p, nullptr);
    ASSERT_NE(c.p, nullptr);
    EXPECT_EQ(static_cast<Probe<274>*>(b.p)->m_rcMade, static_cast<Probe<274>*>(c.p)->m_rcMade);
    EXPECT_EQ(b.p->GetSnapRect(), c.p->GetSnapRect());
    EXPECT_EQ(rc2, CRect(-500, 7, 9000, 3));
}

TEST(CFOShapeFactory, StaticTextWidthAndMultiLine)
{
    struct
    {
        FOPRect rc;
        FOPRect made;
    } cases[] = {
        {FOPRect(100, 10, 900, 50), FOPRect(100, 10, 600, 50)},
        {FOPRect(100, 10, 600, 50), FOPRect(100, 10, 600, 50)},
        {FOPRect(100, 10, 300, 50), FOPRect(100, 10, 300, 50)},
        {FOPRect(-1000, 0, -499, 9), FOPRect(-1000, 0, -500, 9)},
    };
    Registered r(2, MakerOf(NewProbe<2>));
    for (const auto& c : cases) {
        Made m(Make(2, "Cap", "", c.rc));
        ASSERT_NE(m.p, nullptr);
        EXPECT_EQ(static_cast<Probe<2>*>(m.p)->m_rcMade, c.made);
        // Unset before: TRUE after the change and back.
        EXPECT_TRUE(m.p->IsMultiLine());
        FO_VALUE v = PropOf(m.p, 1503);
        EXPECT_EQ(v.m_nValueType, FO_VALUE::FO_TYPE_BOOL);
        EXPECT_TRUE(v.m_bValue);
    }
    Registered r2(2, MakerOf([]() -> CFODrawShape* { return new SingleLineProbe; }));
    Made m(Make(2));
    ASSERT_NE(m.p, nullptr);
    EXPECT_FALSE(m.p->IsMultiLine());
}

TEST(CFOShapeFactory, ColoursLinesAndImageBoxes)
{
    struct
    {
        UINT nType;
        CFODrawShape* (*pfnNew)();
        int nLineWidth; // -1: as made
        COLORREF crBack, crPattern, crFont; // 0xFFFFFFFF: as made
    } cases[] = {
        {19, NewProbe<19>, -1, 0xF0B000, 0xFFFFFFFF, 0xFFFFFFFF},
        {258, NewProbe<258>, -1, 0xF2F2F2, 0xFFFFFFFF, 0xFFFFFFFF},
        {334, NewProbe<334>, -1, 0xF0B000, 0, 0xFFFFFFFF},
        {321, NewProbe<321>, -1, 0xFFFFFFFF, 0xFFFFFFFF, 0xC40000},
        {239, NewProbe<239>, 4, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
        {352, NewProbe<352>, 4, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        Registered r(c.nType, MakerOf(c.pfnNew));
        Made m(Make(c.nType));
        ASSERT_NE(m.p, nullptr) << c.nType;
        if (c.nLineWidth >= 0) {
            EXPECT_EQ(m.p->GetLineWidth(), c.nLineWidth) << c.nType;
        }
        if (c.crBack != 0xFFFFFFFF) {
            EXPECT_EQ(m.p->GetBkColor(), c.crBack) << c.nType;
        }
        if (c.crPattern != 0xFFFFFFFF) {
            EXPECT_EQ(m.p->GetPatternColor(), c.crPattern) << c.nType;
        }
        if (c.crFont != 0xFFFFFFFF) {
            EXPECT_EQ(m.p->GetFontColor(), c.crFont) << c.nType;
        }
    }
    for (UINT n : {335u, 336u, 337u, 338u, 339u}) {
        Registered r(n, MakerOf(NewProbe<335>));
        Made m(Make(n));
        ASSERT_NE(m.p, nullptr) << n;
        FO_VALUE pen = PropOf(m.p, 1704), brush = PropOf(m.p, 1715);
        EXPECT_EQ(pen.m_nValueType, FO_VALUE::FO_TYPE_BOOL) << n;
        EXPECT_TRUE(pen.m_bValue) << n;
        EXPECT_EQ(brush.m_nValueType, FO_VALUE::FO_TYPE_INT) << n;
        EXPECT_EQ(brush.m_nValue, 0) << n;
    }
}

TEST(CFOShapeFactory, PictureFiles)
{
    struct
    {
        UINT nType;
        const char* pszFile;
        int nLoadResult;
        bool bMade;
        int nConstructed;
        const char* pszLog;
    } cases[] = {
        {22, "", 1, false, 0, ""},
        {22, "picture", 1, false, 1, "create[];"},
        {22, "pic.PNG", 1, true, 1, "create[];load pic.PNG;"},
        {22, "pic.bmp", 0, false, 1, "create[];load pic.bmp;"},
        {33, "", 1, false, 0, ""},
        {33, "a.wmf", 0, false, 1, "create[];load a.wmf;"},
        {33, "a.wmf", 1, true, 1, "create[];load a.wmf;"},
        {35, "", 1, false, 0, ""},
        {35, "a.emf", 0, false, 1, "create[];load a.emf;"},
        {35, "noext", 1, true, 1, "create[];load noext;"},
    };
    for (const auto& c : cases) {
        ResetProbes();
        g_nLoadResult = c.nLoadResult;
        Registered r(c.nType, MakerOf(NewProbe<22>));
        {
            Made m(Make(c.nType, "Cap", c.pszFile));
            EXPECT_EQ(m.p != nullptr, c.bMade) << c.nType << " " << c.pszFile;
            if (m.p) {
                EXPECT_STREQ(m.p->GetObjectCaption(), "Cap");
            }
            // A shape that fails is gone before NULL comes back.
            EXPECT_EQ(g_nDestroyed, c.bMade ? 0 : c.nConstructed) << c.pszFile;
        }
        EXPECT_EQ(g_nMade, c.nConstructed) << c.pszFile;
        EXPECT_EQ(g_log, c.pszLog) << c.pszFile;
    }
    // The image type comes from the lower-cased extension.
    ResetProbes();
    Registered r(22, MakerOf(NewProbe<22>));
    Made m(Make(22, "Cap", "PIC.PNG"));
    ASSERT_NE(m.p, nullptr);
    EXPECT_EQ(g_nLoadType, int(CFODrawHelper::FindType("png")));
    EXPECT_EQ(g_crLoadBack, COLORREF(0xFFFFFF));
}

TEST(CFOShapeFactory, DateShapesTakeTodaysDate)
{
    for (UINT n : {95u, 245u}) {
        Registered r(n, MakerOf(NewProbe<95>));
        Made m(Make(n, "Cap"));
        ASSERT_NE(m.p, nullptr);
        CString str = m.p->GetObjectCaption();
        EXPECT_FALSE(str.IsEmpty()) << n;
        EXPECT_STRNE(str, "Cap") << n;
        // The year of today is in the text.
        CString strYear;
        strYear.Format("%d", COleDateTime::GetCurrentTime().GetYear());
        EXPECT_GE(str.Find(strYear), 0) << LPCSTR(str);
    }
}

TEST(CFOShapeFactory, ClassesRegisteredSoFar)
{
    CRect rc;
    CFODrawShape* p = CFOShapeFactory::MakeNewShape(FOPRect(0, 0, 20, 20), 90, rc, "P", "Port", "", nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFOPortShape)));
    EXPECT_EQ(p->GetType(), 90u);
    EXPECT_EQ(p->GetRefCount(), 1u);
    EXPECT_DOUBLE_EQ(static_cast<CFOPortShape*>(p)->GetXScale(), 0.2);
    EXPECT_DOUBLE_EQ(static_cast<CFOPortShape*>(p)->GetYScale(), 0.8);
    EXPECT_STREQ(p->GetObjectCaption(), "Port");
    // The port keeps the name it was born with.
    EXPECT_STRNE(p->GetObjectName(), "P");
    p->Release();

    struct
    {
        UINT nType;
        CRuntimeClass* pClass;
        UINT nReported;
    } cases[] = {{2, RUNTIME_CLASS(CFOStaticShape), 2},       {83, RUNTIME_CLASS(CFOPathShape), 83},
                 {91, RUNTIME_CLASS(CFOLinkShape), 91},       {361, RUNTIME_CLASS(CFOPNewPathShape), 360},
                 {362, RUNTIME_CLASS(CFOPNewPathShape), 360}};
    for (const auto& c : cases) {
        p = CFOShapeFactory::MakeNewShape(FOPRect(0, 0, 200, 20), c.nType, rc, "made1", "Made", "", nullptr);
        ASSERT_NE(p, nullptr) << c.nType;
        EXPECT_TRUE(p->IsKindOf(c.pClass)) << c.nType;
        EXPECT_EQ(p->GetType(), c.nReported);
        EXPECT_EQ(p->GetRefCount(), 1u);
        EXPECT_STREQ(p->GetObjectName(), "made1");
        EXPECT_STREQ(p->GetObjectCaption(), "Made");
        p->Release();
    }
    // The path of 360 runs through the four corners, with neither caption
    // nor name.
    p = CFOShapeFactory::MakeNewShape(FOPRect(10, 20, 110, 80), 360, rc, "n", "c", "", nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetType(), 360u);
    EXPECT_STREQ(p->GetObjectCaption(), "");
    EXPECT_STRNE(p->GetObjectName(), "n");
    {
        const FOPSimpleCompositePolygon& poly = static_cast<CFOPNewPathShape*>(p)->GetCompositePoly();
        ASSERT_EQ(poly.Count(), 1);
        ASSERT_EQ(poly[0].GetPointCount(), 4);
        const FOPPoint corners[] = {FOPPoint(10, 20), FOPPoint(110, 20), FOPPoint(110, 80), FOPPoint(10, 80)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(poly[0][i].x, corners[i].x) << i;
            EXPECT_EQ(poly[0][i].y, corners[i].y) << i;
        }
    }
    p->Release();

    // The text shape is placed at most 500 wide.
    p = CFOShapeFactory::MakeNewShape(FOPRect(0, 0, 800, 20), 2, rc, "t", "T", "", nullptr);
    ASSERT_NE(p, nullptr);
    const FOPRect rcSnap = p->GetSnapRect();
    EXPECT_EQ(rcSnap.right - rcSnap.left, 500);
    p->Release();
}
