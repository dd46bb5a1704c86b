// Creating shapes by type id: default rectangles of a click, drags, the UI
// scale, the page limit, names and captions, and what makes nothing.
#include <gtest/gtest.h>

#include <ostream>

#include "model/CFODataModel.h"
#include "model/tests/ModelTestSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/factory/CFOShapeFactory.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/controls/CFOPRichEditShape.h"

inline void PrintTo(const FOPRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

// A plain shape of any type id that keeps the rectangle it was made over.
UINT g_nNextType = 0;
class Made : public CFODrawShape
{
public:
    Made() { SetType(g_nNextType); }
    void Create(const FOPRect& rc, const CString& strCaption = CString()) override
    {
        m_rcMade = rc;
        CFODrawShape::Create(rc, strCaption);
    }
    FOPRect m_rcMade;
};

int LoadNothing(CFODrawShape*, const CString&, int, COLORREF)
{
    return 0;
}

// Serves the type with Made shapes while the test runs; the former maker
// comes back afterwards.
class Serve
{
public:
    explicit Serve(UINT nType) : m_nType(nType)
    {
        if (const FOShapeMaker* p = FOGetShapeMaker(nType)) {
            m_old = *p;
            m_bHad = true;
        }
        FOShapeMaker m;
        m.pfnNew = []() -> CFODrawShape* { return new Made; };
        m.pfnLoadFile = LoadNothing;
        m.pfnCreate = [](CFODrawShape* p, const FOPRect& rc) { p->Create(rc); };
        m.pfnAfterName = [](CFODrawShape*) {};
        FORegisterShapeMaker(nType, m);
    }
    ~Serve()
    {
        if (m_bHad)
            FORegisterShapeMaker(m_nType, m_old);
        else
            FOUnregisterShapeMaker(m_nType);
    }
    UINT m_nType;
    FOShapeMaker m_old;
    bool m_bHad = false;
};

// Creates the type over the rectangle and hands the shape back.
CFODrawShape* CreateOf(CFODataModel& model, UINT nType, CRect& rc, const CString& strFile = "")
{
    Serve serve(nType);
    g_nNextType = nType;
    return model.DoCreateShapeByType(nType, rc, strFile, nullptr);
}

FOPRect MadeRect(CFODrawShape* p)
{
    return static_cast<Made*>(p)->m_rcMade;
}

} // namespace

TEST(CFODataModelCreate, DefaultRectangleOfAClick)
{
    ASSERT_EQ(gfxData.m_nDefShapeSize, 30);
    struct
    {
        UINT nType;
        FOPRect rc; // around the click at (200, 300)
    } cases[] = {
        {1, FOPRect(140, 240, 260, 360)},   {30, FOPRect(140, 240, 260, 360)}, {24, FOPRect(120, 220, 280, 380)},
        {5, FOPRect(140, 285, 260, 315)},   {7, FOPRect(140, 285, 260, 390)},  {13, FOPRect(140, 285, 260, 315)},
        {9, FOPRect(140, 270, 260, 330)},   {14, FOPRect(140, 285, 290, 315)}, {11, FOPRect(185, 240, 215, 360)},
        {6, FOPRect(140, 283, 260, 317)},   {246, FOPRect(140, 240, 260, 360)}, {18, FOPRect(100, 285, 300, 315)},
        {19, FOPRect(160, 270, 240, 330)},  {90, FOPRect(190, 290, 210, 310)}, {330, FOPRect(180, 280, 220, 320)},
        {300, FOPRect(140, 240, 260, 360)}, {240, FOPRect(100, 200, 300, 400)}, {241, FOPRect(60, 160, 340, 440)},
        {350, FOPRect(0, 100, 400, 500)},   {308, FOPRect(40, 220, 360, 380)}, {242, FOPRect(150, 140, 250, 460)},
        {351, FOPRect(60, 270, 340, 330)},  {221, FOPRect(115, 230, 285, 370)}, {291, FOPRect(180, 220, 220, 380)},
        {16, FOPRect(100, 180, 300, 400)},  {17, FOPRect(100, 210, 300, 390)}, {239, FOPRect(200, 300, 600, 450)},
        {42, FOPRect(50, 200, 350, 400)},   {289, FOPRect(130, 270, 270, 330)}, {2, FOPRect(140, 285, 260, 315)},
    };
    CFODataModel model;
    for (const auto& c : cases) {
        CRect rc(200, 300, 200, 300);
        CFODrawShape* p = CreateOf(model, c.nType, rc);
        ASSERT_NE(p, nullptr) << c.nType;
        EXPECT_EQ(MadeRect(p), c.rc) << c.nType;
        // A click leaves the caller's rectangle alone.
        EXPECT_EQ(rc, CRect(200, 300, 200, 300)) << c.nType;
        EXPECT_EQ(p->GetRefCount(), 1u);
        p->Release();
    }
    // The size follows the library's default shape size.
    FOSetDefaultShapeSize(10);
    CRect rc(200, 300, 200, 300);
    CFODrawShape* p = CreateOf(model, 1, rc);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(MadeRect(p), FOPRect(180, 280, 220, 320));
    p->Release();
    FOSetDefaultShapeSize(30);
}

TEST(CFODataModelCreate, ClicksAndDrags)
{
    struct
    {
        CRect rcIn;
        FOPRect rcMade;
        CRect rcAfter;
    } cases[] = {
        // At most 3 wide and less than 3 high, or empty: a click.
        {CRect(200, 300, 202, 302), FOPRect(140, 240, 260, 360), CRect(200, 300, 202, 302)},
        {CRect(200, 300, 203, 302), FOPRect(140, 240, 260, 360), CRect(200, 300, 203, 302)},
        {CRect(200, 300, 250, 300), FOPRect(140, 240, 260, 360), CRect(200, 300, 250, 300)},
        // A drag: at least 10 by 10, written back normalised.
        {CRect(200, 300, 204, 301), FOPRect(200, 300, 210, 310), CRect(200, 300, 210, 310)},
        {CRect(200, 300, 202, 303), FOPRect(200, 300, 210, 310), CRect(200, 300, 210, 310)},
        {CRect(250, 350, 200, 300), FOPRect(200, 300, 250, 350), CRect(200, 300, 250, 350)},
        {CRect(200, 300, 205, 400), FOPRect(200, 300, 210, 400), CRect(200, 300, 210, 400)},
        {CRect(0, 0, 900, 700), FOPRect(0, 0, 900, 700), CRect(0, 0, 900, 700)},
    };
    CFODataModel model;
    for (const auto& c : cases) {
        CRect rc = c.rcIn;
        CFODrawShape* p = CreateOf(model, 30, rc);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(MadeRect(p), c.rcMade);
        EXPECT_EQ(rc, c.rcAfter);
        p->Release();
    }
}

TEST(CFODataModelCreate, UiScaleAndPageLimit)
{
    struct
    {
        FOPFraction scale;
        BOOL bLimit;
        FOPRect rcPage, rcDrag;
        CPoint pt;
        FOPRect rcMade;
    } cases[] = {
        {FOPFraction(1, 1), FALSE, FOPRect(0, 0, 1000, 1000), FOPRect(0, 0, 0, 0), CPoint(200, 300),
         FOPRect(140, 240, 260, 360)},
        // The default size divided by the scale, top-left kept.
        {FOPFraction(2, 1), FALSE, FOPRect(0, 0, 1000, 1000), FOPRect(0, 0, 0, 0), CPoint(200, 300),
         FOPRect(140, 240, 200, 300)},
        {FOPFraction(1, 2), FALSE, FOPRect(0, 0, 1000, 1000), FOPRect(0, 0, 0, 0), CPoint(200, 300),
         FOPRect(140, 240, 380, 480)},
        {FOPFraction(3, 1), FALSE, FOPRect(0, 0, 1000, 1000), FOPRect(0, 0, 0, 0), CPoint(200, 300),
         FOPRect(140, 240, 180, 280)},
        // A scale that is no fraction counts as 1.
        {FOPFraction(0, -1), FALSE, FOPRect(0, 0, 1000, 1000), FOPRect(0, 0, 0, 0), CPoint(200, 300),
         FOPRect(140, 240, 260, 360)},
        // Kept on the page.
        {FOPFraction(1, 1), TRUE, FOPRect(0, 0, 1000, 1000), FOPRect(0, 0, 0, 0), CPoint(980, 500),
         FOPRect(880, 440, 1000, 560)},
        {FOPFraction(1, 1), TRUE, FOPRect(0, 0, 1000, 1000), FOPRect(0, 0, 0, 0), CPoint(10, 990),
         FOPRect(0, 880, 120, 1000)},
        {FOPFraction(1, 1), TRUE, FOPRect(0, 0, 1000, 1000), FOPRect(0, 0, 0, 0), CPoint(10, 10),
         FOPRect(0, 0, 120, 120)},
        // Larger than the page: shifted both ways, back where it began.
        {FOPFraction(1, 1), TRUE, FOPRect(0, 0, 100, 100), FOPRect(0, 0, 0, 0), CPoint(50, 50),
         FOPRect(-10, -10, 110, 110)},
        // Within the drag limit where it meets the page; else the page.
        {FOPFraction(1, 1), TRUE, FOPRect(0, 0, 1000, 1000), FOPRect(500, 500, 700, 700), CPoint(690, 600),
         FOPRect(580, 540, 700, 660)},
        {FOPFraction(1, 1), TRUE, FOPRect(0, 0, 1000, 1000), FOPRect(2000, 2000, 3000, 3000), CPoint(690, 600),
         FOPRect(630, 540, 750, 660)},
        // The page limit applies after the scale.
        {FOPFraction(1, 2), TRUE, FOPRect(0, 0, 1000, 1000), FOPRect(0, 0, 0, 0), CPoint(900, 300),
         FOPRect(760, 240, 1000, 480)},
    };
    for (const auto& c : cases) {
        CFODataModel model;
        model.SetUIScale(c.scale);
        model.SetPointLimitWithPage(c.bLimit);
        model.SetPagePositionNew(c.rcPage);
        model.SetDragLimitRect(c.rcDrag);
        CRect rc(c.pt.x, c.pt.y, c.pt.x, c.pt.y);
        CFODrawShape* p = CreateOf(model, 1, rc);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(MadeRect(p), c.rcMade) << c.pt.x << "," << c.pt.y;
        p->Release();
    }
    // A drag is neither scaled nor kept on the page.
    CFODataModel model;
    model.SetUIScale(FOPFraction(2, 1));
    model.SetPointLimitWithPage(TRUE);
    CRect rc(900, 900, 1200, 1100);
    CFODrawShape* p = CreateOf(model, 1, rc);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(MadeRect(p), FOPRect(900, 900, 1200, 1100));
    p->Release();
}

TEST(CFODataModelCreate, NamesCaptionsAndModel)
{
    FOInsertShapeText(5, "Button", "Btn");
    FOInsertShapeText(12, "Spin", "Spin");
    FOInsertShapeText(8, "Combo", "Combo");
    struct
    {
        UINT nType;
        const char* pszCaption;
    } cases[] = {{5, "Button"}, {12, "0"},  {44, "0"},  {206, "0"}, {216, "0"}, {8, ""}, {21, ""},
                 {219, ""},     {280, ""},  {282, ""},  {284, ""},  {290, ""},  {291, ""}, {30, ""}};
    CFODataModel model;
    for (const auto& c : cases) {
        CRect rc(0, 0, 100, 100);
        CFODrawShape* p = CreateOf(model, c.nType, rc);
        ASSERT_NE(p, nullptr) << c.nType;
        EXPECT_STREQ(p->GetObjectCaption(), c.pszCaption) << c.nType;
        p->Release();
    }
    // Named by the type's base name and its next number; attached to the
    // model but not in its list.
    const int n = FOPGetShapeMaxIndex(5);
    CRect rc(0, 0, 100, 100);
    CFODrawShape* p = CreateOf(model, 5, rc);
    ASSERT_NE(p, nullptr);
    CString strWant;
    strWant.Format("Btn%d", n + 1);
    EXPECT_STREQ(p->GetObjectName(), strWant);
    EXPECT_EQ(p->GetModel(), &model);
    EXPECT_EQ(model.GetShapes()->GetCount(), 0);
    p->Release();
}

TEST(CFODataModelCreate, WhatMakesNothing)
{
    CFODataModel model;
    struct
    {
        UINT nType;
        bool bServe;
        const char* pszFile;
    } cases[] = {
        {0, true, ""},     // no type
        {25, true, ""},    // no branch in the factory
        {34, true, ""},    // composites are not made by type
        {362, true, ""},   // a star needs a model shown by a canvas
        {22, true, ""},    // image without a file
        {22, true, "x.bmp"}, // image that does not load
        {33, true, "x.wmf"},
        {1, false, ""},    // no package registered for the type
        {371, true, ""},
    };
    for (const auto& c : cases) {
        CRect rc(0, 0, 100, 100);
        CFODrawShape* p = nullptr;
        if (c.bServe) {
            p = CreateOf(model, c.nType, rc, c.pszFile);
        } else {
            FOShapeMaker saved;
            const FOShapeMaker* pOld = FOGetShapeMaker(c.nType);
            if (pOld)
                saved = *pOld;
            FOUnregisterShapeMaker(c.nType);
            p = model.DoCreateShapeByType(c.nType, rc, c.pszFile, nullptr);
            if (pOld)
                FORegisterShapeMaker(c.nType, saved);
        }
        EXPECT_EQ(p, nullptr) << c.nType;
        if (p)
            p->Release();
    }
}

TEST(CFODataModelCreate, ShapesTheLibraryHas)
{
    // The port type goes through the factory with the model's name.
    CFODataModel model;
    CRect rc(100, 100, 100, 100);
    CFODrawShape* p = model.DoCreateShapeByType(90, rc, "", nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetType(), 90u);
    EXPECT_EQ(p->GetModel(), &model);
    EXPECT_EQ(p->GetRefCount(), 1u);
    p->Release();
}

TEST(CFODataModelCreate, FivePointStar)
{
    CFODataModel model;
    RecordingObserver view;
    model.AttachObserver(&view);
    FOInsertShapeText(362, "Star", "star");
    CRect rc(100, 100, 300, 300);
    CFODrawShape* p = model.DoCreateShapeByType(362, rc, "", nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFOPNewPathShape)));
    EXPECT_EQ(p->GetType(), 360u);
    EXPECT_EQ(p->GetRefCount(), 1u);
    EXPECT_EQ(p->GetModel(), &model);
    EXPECT_STREQ(p->GetObjectCaption(), "Star");
    EXPECT_EQ(CString(p->GetObjectName()).Find("star"), 0);
    // Ten corners and back to the first, every one inside the rectangle.
    const FOPSimpleCompositePolygon& poly = static_cast<CFOPNewPathShape*>(p)->GetCompositePoly();
    ASSERT_EQ(poly.Count(), 1);
    ASSERT_EQ(poly[0].GetPointCount(), 11);
    EXPECT_EQ(poly[0][10].x, poly[0][0].x);
    EXPECT_EQ(poly[0][10].y, poly[0][0].y);
    for (int i = 0; i < poly[0].GetPointCount(); ++i) {
        EXPECT_GE(poly[0][i].x, 100);
        EXPECT_LE(poly[0][i].x, 300);
        EXPECT_GE(poly[0][i].y, 100);
        EXPECT_LE(poly[0][i].y, 300);
    }
    p->Release();
    model.DetachObserver(&view);
}

TEST(CFODataModelCreate, RichTextShape)
{
    CFODataModel model;
    FOInsertShapeText(211, "RichText", "rich");
    CRect rc(200, 300, 200, 300);
    CFODrawShape* p = model.DoCreateShapeByType(211, rc, "", nullptr);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFOPRichEditShape)));
    EXPECT_EQ(p->GetType(), 211u);
    EXPECT_EQ(p->GetRefCount(), 1u);
    // The default rectangle of a click, the library's rich text as both
    // caption and text; attached to the model only when it is inserted.
    EXPECT_EQ(CRect(p->GetSnapRect()), CRect(130, 270, 270, 330));
    EXPECT_STREQ(p->GetObjectCaption(), gfxData.m_strDefaultRichText);
    EXPECT_STREQ(static_cast<CFOPRichEditShape*>(p)->GetCurrentText(), gfxData.m_strDefaultRichText);
    const CString strRtf = gfxData.m_strDefaultRichText;
    EXPECT_EQ(strRtf.Find("{\\rtf1\\ansi"), 0);
    for (const char* psz : {"Times New Roman;", "System;", "\\red51\\green153\\blue102;", "\\i\\f0\\fs24 Inputted",
                            "\\b rich", "\\cf3 text\\cf0 !"})
        EXPECT_GT(strRtf.Find(psz), 0) << psz;
    EXPECT_EQ(CString(p->GetObjectName()).Find("rich"), 0);
    EXPECT_EQ(p->GetModel(), nullptr);
    p->Release();
}

TEST(CFODataModelCreate, PathShapesByType)
{
    CFODataModel model;
    struct
    {
        UINT nType;
        CRect rcIn;
        int nPreset; // -1: nothing made
        CRect rcSnap;
    } cases[] = {
        {398, CRect(0, 0, 100, 100), -1, CRect()},
        {440, CRect(0, 0, 100, 100), -1, CRect()},
        // A click: 4D by 2D around the corner.
        {399, CRect(200, 300, 200, 300), 0, CRect(140, 270, 260, 330)},
        {439, CRect(200, 300, 202, 302), 40, CRect(140, 270, 260, 330)},
        // Anything else as given, normalised, without a minimum size.
        {420, CRect(50, 60, 10, 20), 21, CRect(10, 20, 50, 60)},
        {400, CRect(10, 20, 14, 21), 1, CRect(10, 20, 14, 21)},
    };
    for (const auto& c : cases) {
        CRect rc = c.rcIn;
        CFODrawShape* p = model.DoCreatePathShapeByType(c.nType, rc, "", nullptr);
        if (c.nPreset < 0) {
            EXPECT_EQ(p, nullptr) << c.nType;
            continue;
        }
        ASSERT_NE(p, nullptr) << c.nType;
        ASSERT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFOPathShape)));
        EXPECT_EQ(static_cast<CFOPathShape*>(p)->GetPresetIndex(), c.nPreset);
        EXPECT_EQ(CRect(p->GetSnapRect()), c.rcSnap) << c.nType;
        EXPECT_EQ(p->GetRefCount(), 1u);
        EXPECT_EQ(p->GetModel(), nullptr);
        EXPECT_FALSE(CString(p->GetObjectName()).IsEmpty());
        EXPECT_EQ(rc, c.rcIn);
        p->Release();
    }
}

namespace {
// Records the shapes the model readied for insertion.
class ReadyingModel : public CFODataModel
{
public:
    void DoInitCreateShape(CFODrawShape* pShape) override
    {
        m_nReadied++;
        CFODataModel::DoInitCreateShape(pShape);
    }
    int m_nReadied = 0;
};
} // namespace

TEST(CFODataModelCreate, AddingByType)
{
    struct
    {
        int nWay; // 0 CreateShapeByTypeNew, 1 AddShapeByTypeNew, 2 AddShapeByType
        UINT nType;
        bool bMade;
        // The list's, the add action's in the history for the undoable
        // ways, and the caller's for AddShapeByTypeNew.
        unsigned nRefs;
    } cases[] = {
        {0, 30, true, 1}, {1, 30, true, 3}, {2, 30, true, 2}, {0, 0, false, 0}, {1, 0, false, 0}, {2, 0, false, 0},
    };
    for (const auto& c : cases) {
        ReadyingModel model;
        model.SetModifiedFlag(FALSE);
        CRect rc(100, 100, 200, 160);
        CFODrawShape* p = c.nWay == 0   ? model.CreateShapeByTypeNew(c.nType, rc)
                          : c.nWay == 1 ? model.AddShapeByTypeNew(c.nType, rc)
                                        : model.AddShapeByType(c.nType, rc);
        // The modified flag is set whether or not a shape was made.
        EXPECT_TRUE(model.IsModified()) << c.nWay;
        if (!c.bMade) {
            EXPECT_EQ(p, nullptr);
            EXPECT_EQ(model.GetShapes()->GetCount(), 0);
            EXPECT_EQ(model.m_nReadied, 0);
            continue;
        }
        ASSERT_NE(p, nullptr) << c.nWay;
        EXPECT_EQ(p->GetRefCount(), c.nRefs) << c.nWay;
        EXPECT_EQ(model.m_nReadied, 1) << c.nWay;
        ASSERT_EQ(model.GetShapes()->GetCount(), 1);
        EXPECT_EQ(model.GetShapes()->GetAt(0), p);
        EXPECT_EQ(p->GetModel(), &model);
        EXPECT_EQ(p->m_nOrderIndex, 0);
        EXPECT_EQ(p->m_bInModel, 1);
        // In the spatial index at once.
        CFODrawShapeSet hits;
        EXPECT_EQ(model.ShapesAtPt(&hits, CPoint(150, 130), 0), 1) << c.nWay;
        if (c.nWay == 1)
            p->Release();
    }
}

TEST(CFODataModelCreate, AddingFromToolboxAndGroupTemplate)
{
    CFODataModel model;
    model.SetModifiedFlag(FALSE);
    // No toolbox item selected: nothing, and the flag is left alone.
    CRect rc(100, 100, 300, 200);
    EXPECT_EQ(model.AddShapeByType(92365, rc), nullptr);
    EXPECT_FALSE(model.IsModified());
    EXPECT_EQ(model.GetShapes()->GetCount(), 0);

    // A group without a template file keeps the rectangle it was made
    // over, centred on it; a small one gets the default square instead.
    // Typed 347, its label first, named and inserted.
    FOInsertShapeText(347, "Group", "group");
    struct
    {
        CRect rc;
        FOPRect rcSnap;
    } cases[] = {
        {CRect(100, 100, 300, 200), FOPRect(100, 100, 300, 200)},
        {CRect(100, 100, 105, 110), FOPRect(32, 35, 172, 175)},
    };
    for (const auto& c : cases) {
        CRect rcAt = c.rc;
        CFODrawShape* p = model.AddShapeByType(347, rcAt);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFOGroupShape)));
        EXPECT_EQ(p->GetType(), 347u);
        EXPECT_TRUE(p->GetShowLabelAtFirst());
        EXPECT_EQ(FOPRect(p->GetSnapRect()), c.rcSnap);
        EXPECT_STREQ(p->GetObjectCaption(), "Group");
        EXPECT_EQ(CString(p->GetObjectName()).Find("group"), 0);
        // The list's and the add action's in the history.
        EXPECT_EQ(p->GetRefCount(), 2u);
        EXPECT_EQ(model.GetUndoActionId(model.m_UndoStack.m_nTop), 1);
        EXPECT_EQ(model.GetShapes()->GetTail(), p);
    }
    EXPECT_EQ(model.GetShapes()->GetCount(), 2);
    EXPECT_TRUE(model.IsModified());
}
