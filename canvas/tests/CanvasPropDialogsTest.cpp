// The line, fill, shadow, text and bullet dialogs of the selection: what
// they show of the shapes, what they write back as one undo step, and the
// update handlers and selection tests that go with them.
#include <gtest/gtest.h>

#include "PropDialogCanvas.h"
#include "framework/CCmdUI.h"
#include "model/CFOFormProperties.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/lines/CFOFreeLineShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/special/CFOImageShape.h"
#include "ui/dialogs/CFOFillEffectDlg.h"
#include "ui/dialogs/CFOPropLineDlg.h"
#include "ui/dialogs/CFOPropShadowDlg.h"
#include "ui/dialogs/CFOPropTextDlg.h"
#include "ui/dialogs/CFOTextBulletDlg.h"

#include <string>
#include <vector>

namespace {

class EnableCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
};

// Counts what the image's own fill editor and the launchers were asked.
class SpyImage : public CFOImageShape
{
public:
    int nFillEdits = 0;
    void OnFillEditProperties() override { ++nFillEdits; }
};

struct Fixture
{
    PagedModel model;
    PropDialogCanvas c;
    Fixture() { c.SetCurrentModel(&model); }
    ~Fixture() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
    CFODrawShape* AddFreeLine(long x)
    {
        CFOFreeLineShape* p = new CFOFreeLineShape;
        p->AddRef();
        const POINT pts[] = {{x, 0}, {x + 20, 10}, {x + 40, 0}};
        p->Create(pts, 3);
        model.AddShape(p);
        p->Release();
        return p;
    }
    template <class T> T* AddShape(long l, long t, long r, long b)
    {
        T* p = new T;
        p->AddRef();
        p->Create(FOPRect(l, t, r, b));
        model.AddShape(p);
        p->Release();
        return p;
    }
};

// The fill dialog is a window: an answer sets its changed flag as its OK
// would.
void MarkFillChanges(CFOFillEffectDlg& d)
{
    if (d.m_crFill != d.m_crLoadFill || d.m_crPattern != d.m_crLoadPattern || d.m_nBrushType != d.m_nLoadBrushType ||
        d.m_nTransparent != d.m_nLoadTransparent)
        d.m_bModified = TRUE;
}

} // namespace

TEST(CanvasPropDialogs, LineWidthZeroWithThePlainStyleIsANullPen)
{
    struct Case
    {
        const char* name;
        BOOL bNullPenBefore;
        int nWidthBefore;
        int nShown;
        int nNewWidth;
        BOOL bNullPenAfter;
        int nWidthAfter;
    };
    const Case cases[] = {
        {"null pen shows 0, width 3 clears it", TRUE, 5, 0, 3, FALSE, 3},
        {"width 0 sets the null pen", FALSE, 2, 2, 0, TRUE, 0},
        {"width 4 keeps the pen", FALSE, 2, 2, 4, FALSE, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        CFORectShape* r = AddCanvasRect(f.model, 0, 0, 40, 40);
        r->PutPropIntValue(1703, 0);
        r->PutPropIntValue(1701, k.nWidthBefore);
        r->PutPropBoolValue(1704, k.bNullPenBefore);
        f.Select({r});
        int nShown = -1;
        f.c.Edit<CFOPropLineDlg>([&](CFOPropLineDlg& d) {
            nShown = d.m_nLineWidth;
            d.m_nLineWidth = k.nNewWidth;
        });
        const int nUndo = f.model.GetUndoActionCount();
        f.model.SetModifiedFlag(FALSE);
        f.c.OnFOPFoLineProperties();
        EXPECT_EQ(1, f.c.nDialogs);
        EXPECT_EQ(k.nShown, nShown);
        EXPECT_EQ(k.bNullPenAfter, PropBool(r, 1704));
        EXPECT_EQ(k.nWidthAfter, PropInt(r, 1701));
        EXPECT_EQ(nUndo + 1, f.model.GetUndoActionCount());
        EXPECT_EQ("Change Properties", UndoText(f.model));
        EXPECT_TRUE(f.model.IsModified());
    }
}

TEST(CanvasPropDialogs, LineDialogWritesOnlyWhatChangedAndASecondStyleStaysAPen)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 0, 0, 40, 40);
    r->PutPropIntValue(1703, 2);
    r->PutPropIntValue(1701, 2);
    f.Select({r});
    f.c.Edit<CFOPropLineDlg>([](CFOPropLineDlg& d) {
        d.m_crLine = RGB(1, 2, 3);
        d.m_nEndArrow = 4;
        d.m_nLineWidth = 0;
    });
    f.c.OnFOPFoLineProperties();
    EXPECT_EQ(RGB(1, 2, 3), PropColor(r, 1702));
    EXPECT_EQ(4, PropInt(r, 1401));
    // Another style keeps the width as a width.
    EXPECT_EQ(0, PropInt(r, 1701));
    EXPECT_EQ(2, PropInt(r, 1703));
    EXPECT_FALSE(PropBool(r, 1704));
    // One undo gives every value back.
    f.model.Undo();
    EXPECT_EQ(2, PropInt(r, 1701));
    EXPECT_NE(RGB(1, 2, 3), PropColor(r, 1702));
}

TEST(CanvasPropDialogs, ArrowSettingsFollowTheLineLikeTest)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 0, 0, 40, 40);
    CFODrawShape* line1 = f.AddFreeLine(100);
    CFODrawShape* line2 = f.AddFreeLine(200);
    struct Case
    {
        const char* name;
        std::vector<CFODrawShape*> sel;
        BOOL bLineLike;
    };
    const Case cases[] = {
        {"rectangle", {r}, FALSE},
        {"free line", {line1}, TRUE},
        {"free line and rectangle", {line1, r}, FALSE},
        {"two free lines", {line1, line2}, TRUE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : k.sel)
            f.c.AddToSelection(p);
        BOOL bShown = -1;
        f.c.answer = [&](CDialog* p) {
            bShown = dynamic_cast<CFOPropLineDlg&>(*p).m_bLineLike;
            return INT_PTR(IDCANCEL);
        };
        f.c.OnFOPFoLineProperties();
        EXPECT_EQ(k.bLineLike, bShown);
    }
}

TEST(CanvasPropDialogs, CancelOrAnUnchangedOkChangesNothing)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 0, 0, 40, 40);
    f.Select({r});
    f.model.SetModifiedFlag(FALSE);
    const int nUndo = f.model.GetUndoActionCount();
    // Cancel after editing.
    f.c.answer = [](CDialog* p) {
        dynamic_cast<CFOPropLineDlg&>(*p).m_crLine = RGB(9, 9, 9);
        return INT_PTR(IDCANCEL);
    };
    f.c.OnFOPFoLineProperties();
    // OK with nothing changed, on every dialog of the family.
    f.c.Edit<CFOPropLineDlg>([](CFOPropLineDlg&) {});
    f.c.OnFOPFoLineProperties();
    f.c.Edit<CFOPropShadowDlg>([](CFOPropShadowDlg&) {});
    f.c.OnFOPFoShadowProperties();
    f.c.Edit<CFOTextBulletDlg>([](CFOTextBulletDlg&) {});
    f.c.OnFOPFoBullets();
    f.c.EditAndOk<CFOFillEffectDlg>([](CFOFillEffectDlg&) {});
    f.c.OnFOPFoFillProperties();
    f.c.EditAndOk<CFOPropTextDlg>([](CFOPropTextDlg&) {});
    f.c.OnFOPFoTextProperties();
    EXPECT_EQ(6, f.c.nDialogs);
    EXPECT_EQ(nUndo, f.model.GetUndoActionCount());
    EXPECT_FALSE(f.model.IsModified());
    EXPECT_NE(RGB(9, 9, 9), PropColor(r, 1702));
}

TEST(CanvasPropDialogs, OneShapeRunsItsLauncherLockedAndSeveralEditTheSelectionUnlocked)
{
    using Command = void (CFOPCanvasCore::*)();
    const struct
    {
        const char* name;
        Command cmd;
    } cases[] = {
        {"line", &CFOPCanvasCore::OnFOPFoLineProperties},
        {"fill", &CFOPCanvasCore::OnFOPFoFillProperties},
        {"shadow", &CFOPCanvasCore::OnFOPFoShadowProperties},
        {"bullets", &CFOPCanvasCore::OnFOPFoBullets},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        CFORectShape* a = AddCanvasRect(f.model, 0, 0, 40, 40);
        CFORectShape* b = AddCanvasRect(f.model, 100, 0, 140, 40);
        f.Select({a});
        (f.c.*k.cmd)();
        EXPECT_EQ(1, f.c.nDialogs);
        EXPECT_TRUE(f.c.bLockedInDialog);
        EXPECT_FALSE(f.c.IsLockUpdate());
        f.Select({a, b});
        (f.c.*k.cmd)();
        EXPECT_EQ(2, f.c.nDialogs);
        EXPECT_FALSE(f.c.bLockedInDialog);
        // Nothing selected: no dialog.
        f.Select({});
        (f.c.*k.cmd)();
        EXPECT_EQ(2, f.c.nDialogs);
    }
}

TEST(CanvasPropDialogs, AFillColourGoesToEverySelectedShapeAsOneUndoStep)
{
    Fixture f;
    CFORectShape* a = AddCanvasRect(f.model, 0, 0, 40, 40);
    CFORectShape* b = AddCanvasRect(f.model, 100, 0, 140, 40);
    CFORectShape* c = AddCanvasRect(f.model, 200, 0, 240, 40);
    a->PutPropColorValue(1712, RGB(10, 0, 0));
    b->PutPropColorValue(1712, RGB(20, 0, 0));
    c->PutPropColorValue(1712, RGB(30, 0, 0));
    f.Select({a, b, c});
    COLORREF crShown = 0;
    f.c.EditAndOk<CFOFillEffectDlg>([&](CFOFillEffectDlg& d) {
        crShown = d.m_crFill;
        d.m_crFill = RGB(0, 0, 99);
        MarkFillChanges(d);
    });
    const int nUndo = f.model.GetUndoActionCount();
    f.c.OnFOPFoFillProperties();
    EXPECT_EQ(RGB(10, 0, 0), crShown);
    for (CFODrawShape* p : {a, b, c})
        EXPECT_EQ(RGB(0, 0, 99), PropColor(p, 1712));
    ASSERT_EQ(nUndo + 1, f.model.GetUndoActionCount());
    EXPECT_EQ(55u, f.model.PeekUndo()->GetID());
    f.model.Undo();
    EXPECT_EQ(RGB(10, 0, 0), PropColor(a, 1712));
    EXPECT_EQ(RGB(20, 0, 0), PropColor(b, 1712));
    EXPECT_EQ(RGB(30, 0, 0), PropColor(c, 1712));
}

TEST(CanvasPropDialogs, FillDialogShowsWhiteAndOpaqueByDefaultAndWritesAChangedGradient)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 0, 0, 40, 40);
    f.Select({r});
    COLORREF crFill = 0;
    int nTransparent = -1;
    f.c.EditAndOk<CFOFillEffectDlg>([&](CFOFillEffectDlg& d) {
        crFill = d.m_crFill;
        nTransparent = d.m_nTransparent;
        d.m_gradient.SetAngle(450);
        d.m_gradient.SetOfsX(30);
        d.m_bModified = TRUE;
    });
    f.c.OnFOPFoFillProperties();
    EXPECT_EQ(RGB(255, 255, 255), crFill);
    EXPECT_EQ(255, nTransparent);
    EXPECT_EQ(450, PropInt(r, 1721));
    EXPECT_EQ(30, PropInt(r, 1723));
    EXPECT_EQ(0, PropInt(r, 1724));

    // A stored transparency is shown modulo 256.
    r->PutPropIntValue(1717, 300);
    f.c.EditAndOk<CFOFillEffectDlg>([&](CFOFillEffectDlg& d) { nTransparent = d.m_nTransparent; });
    f.c.OnFOPFoFillProperties();
    EXPECT_EQ(44, nTransparent);
}

TEST(CanvasPropDialogs, FillOnASinglePictureRunsThePicturesOwnEditor)
{
    Fixture f;
    SpyImage* p = f.AddShape<SpyImage>(0, 0, 40, 40);
    f.Select({p});
    f.c.OnFOPFoFillProperties();
    EXPECT_EQ(0, f.c.nDialogs);
    EXPECT_EQ(1, p->nFillEdits);
}

TEST(CanvasPropDialogs, ShadowBrushTypeSwitchesTheShadow)
{
    struct Case
    {
        const char* name;
        BOOL bShadowBefore;
        int nShown;
        int nNewType;
        BOOL bShadowAfter;
    };
    const Case cases[] = {
        {"type 0 switches a shadow off", TRUE, 3, 0, FALSE},
        {"type 1 switches it on", FALSE, 0, 1, TRUE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        CFORectShape* r = AddCanvasRect(f.model, 0, 0, 40, 40);
        r->PutPropBoolValue(1711, k.bShadowBefore);
        r->PutPropIntValue(1709, 3);
        f.Select({r});
        int nShown = -1;
        f.c.Edit<CFOPropShadowDlg>([&](CFOPropShadowDlg& d) {
            nShown = d.m_nBrushType;
            d.m_nBrushType = k.nNewType;
        });
        f.c.OnFOPFoShadowProperties();
        EXPECT_EQ(k.nShown, nShown);
        EXPECT_EQ(k.bShadowAfter, PropBool(r, 1711));
        EXPECT_EQ(k.nNewType, PropInt(r, 1709));
    }
}

TEST(CanvasPropDialogs, TextDialogShowsTheStoredPointSizeAsItsMagnitudeUpTo200)
{
    const struct
    {
        int nStored, nShown;
    } cases[] = {{-30, 30}, {500, 200}, {14, 14}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.nStored);
        Fixture f;
        CFORectShape* r = AddCanvasRect(f.model, 0, 0, 40, 40);
        r->PutPropIntValue(1505, k.nStored);
        f.Select({r});
        int nShown = -1;
        f.c.EditAndOk<CFOPropTextDlg>([&](CFOPropTextDlg& d) { nShown = d.m_nPointSize; });
        f.c.OnFOPFoTextProperties();
        EXPECT_EQ(k.nShown, nShown);
        // Unchanged: the stored size stays.
        EXPECT_EQ(k.nStored, PropInt(r, 1505));
    }
}

TEST(CanvasPropDialogs, HidingTheOnlySelectedShapeEmptiesTheSelection)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 0, 0, 40, 40);
    f.Select({r});
    f.c.EditAndOk<CFOPropTextDlg>([](CFOPropTextDlg& d) {
        d.m_bVisible = FALSE;
        d.m_nModified = 1;
    });
    f.model.SetModifiedFlag(FALSE);
    f.c.OnFOPFoTextProperties();
    EXPECT_FALSE(r->IsVisible());
    EXPECT_EQ(0, f.c.GetSelectShapes()->GetCount());
    EXPECT_TRUE(f.model.IsModified());
}

TEST(CanvasPropDialogs, TextOfSeveralShapesGoesToEachWithTheCaptionShownFirst)
{
    Fixture f;
    CFORectShape* a = AddCanvasRect(f.model, 0, 0, 40, 40);
    CFORectShape* b = AddCanvasRect(f.model, 100, 0, 140, 40);
    a->PutPropIntValue(1505, 10);
    b->PutPropIntValue(1505, 11);
    f.Select({a, b});
    f.c.EditAndOk<CFOPropTextDlg>([](CFOPropTextDlg& d) {
        d.m_strCaption = "Pump";
        d.m_nPointSize = 18;
        d.m_bItalic = TRUE;
        d.m_nHorzAlign = 2;
        d.m_nModified = 1;
    });
    const int nUndo = f.model.GetUndoActionCount();
    f.model.SetModifiedFlag(FALSE);
    f.c.OnFOPFoTextProperties();
    EXPECT_EQ(nUndo + 1, f.model.GetUndoActionCount());
    for (CFODrawShape* p : {static_cast<CFODrawShape*>(a), static_cast<CFODrawShape*>(b)}) {
        EXPECT_EQ("Pump", std::string(LPCSTR(p->GetObjectCaption())));
        EXPECT_EQ(18, PropInt(p, 1505));
        EXPECT_TRUE(PropBool(p, 1509));
        EXPECT_EQ(2, PropInt(p, 1501));
    }
    EXPECT_FALSE(f.c.IsLockUpdate());
    EXPECT_TRUE(f.model.IsModified());
}

TEST(CanvasPropDialogs, TheFirstChildOfALeadingCompositeRepresentsTheSelection)
{
    Fixture f;
    CFOCompositeShape* g = new CFOCompositeShape;
    g->AddRef();
    g->Create(FOPRect(0, 0, 60, 20), CString());
    CFORectShape* child = new CFORectShape;
    child->Create(FOPRect(0, 0, 20, 20));
    child->PutPropColorValue(1702, RGB(7, 8, 9));
    g->AddShape(child);
    f.model.AddShape(g);
    g->Release();
    CFORectShape* r = AddCanvasRect(f.model, 100, 0, 140, 40);
    r->PutPropColorValue(1702, RGB(1, 1, 1));
    f.Select({g, r});
    COLORREF crShown = 0;
    f.c.answer = [&](CDialog* p) {
        crShown = dynamic_cast<CFOPropLineDlg&>(*p).m_crLine;
        return INT_PTR(IDCANCEL);
    };
    f.c.OnFOPFoLineProperties();
    EXPECT_EQ(RGB(7, 8, 9), crShown);
}

TEST(CanvasPropDialogs, BulletTypeAndColourAreWrittenAsValues)
{
    Fixture f;
    CFORectShape* a = AddCanvasRect(f.model, 0, 0, 40, 40);
    CFORectShape* b = AddCanvasRect(f.model, 100, 0, 140, 40);
    f.Select({a, b});
    int nShown = -1;
    f.c.Edit<CFOTextBulletDlg>([&](CFOTextBulletDlg& d) {
        nShown = d.m_nBulletType;
        d.m_nBulletType = 3;
        d.m_crBullet = RGB(0, 128, 0);
    });
    f.c.OnFOPFoBullets();
    EXPECT_EQ(0, nShown);
    for (CFODrawShape* p : {static_cast<CFODrawShape*>(a), static_cast<CFODrawShape*>(b)}) {
        EXPECT_EQ(3, PropInt(p, 1513));
        EXPECT_EQ(RGB(0, 128, 0), PropColor(p, 1512));
    }
}

TEST(CanvasPropDialogs, UpdateHandlersNeedASelectionInDesignMode)
{
    using Handler = void (CFOPCanvasCore::*)(CCmdUI*);
    const Handler handlers[] = {&CFOPCanvasCore::OnFOPUpdateFoTextProperties, &CFOPCanvasCore::OnFOPUpdateFoLayerProp,
                                &CFOPCanvasCore::OnFOPUpdateFoBullets};
    const struct
    {
        const char* name;
        BOOL bDesign;
        BOOL bSelect;
        int nEnabled;
    } cases[] = {
        {"design with selection", TRUE, TRUE, 1},
        {"design without selection", TRUE, FALSE, 0},
        {"run mode", FALSE, TRUE, 0},
    };
    for (const auto& k : cases) {
        for (Handler h : handlers) {
            SCOPED_TRACE(k.name);
            Fixture f;
            CFORectShape* r = AddCanvasRect(f.model, 0, 0, 40, 40);
            if (k.bSelect)
                f.Select({r});
            f.model.GetDefaultProperty()->SetDesignMode(k.bDesign);
            EnableCmdUI ui;
            (f.c.*h)(&ui);
            EXPECT_EQ(k.nEnabled, ui.nEnabled);
        }
    }
}

TEST(CanvasPropDialogs, AllPathShapeNeedsASelectionOfPathsOnly)
{
    Fixture f;
    EXPECT_FALSE(f.c.IsAllPathShape());
    CFOPathShape* p1 = new CFOPathShape;
    CFOPathShape* p2 = new CFOPathShape;
    for (CFOPathShape* p : {p1, p2}) {
        p->AddRef();
        CArray<CPoint, CPoint> pts;
        pts.Add(CPoint(0, 0));
        pts.Add(CPoint(30, 10));
        pts.Add(CPoint(10, 40));
        p->Create(pts, TRUE, CString(), 0);
        f.model.AddShape(p);
        p->Release();
    }
    CFORectShape* r = AddCanvasRect(f.model, 100, 0, 140, 40);
    f.Select({p1, p2});
    EXPECT_TRUE(f.c.IsAllPathShape());
    f.Select({p1, r});
    EXPECT_FALSE(f.c.IsAllPathShape());
}

namespace {

// A history that refuses every action; the canvas then deletes it.
class RefusingModel : public PagedModel
{
public:
    int nRefused = 0;
    int Do(CFOBaseAction*, int) override
    {
        ++nRefused;
        return FALSE;
    }
};

} // namespace

TEST(CanvasPropDialogs, ARefusedActionChangesNothingButTheModelIsStillMarkedModified)
{
    RefusingModel model;
    PropDialogCanvas c;
    c.SetCurrentModel(&model);
    CFORectShape* r = AddCanvasRect(model, 0, 0, 40, 40);
    c.AddToSelection(r);
    model.SetModifiedFlag(FALSE);
    c.Edit<CFOPropShadowDlg>([](CFOPropShadowDlg& d) { d.m_nOffsetX = 17; });
    c.OnFOPFoShadowProperties();
    EXPECT_EQ(1, model.nRefused);
    EXPECT_NE(17, PropInt(r, 1707));
    EXPECT_TRUE(model.IsModified());
    c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
}
