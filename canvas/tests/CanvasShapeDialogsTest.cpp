// The event, protection, custom-property, port and key-value dialogs and
// the child screen: what each reads of the shapes, what it writes back and
// what goes outside the undo history.
#include <gtest/gtest.h>

#include "PropDialogCanvas.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/FOActionMacros.h"
#include "render/CFODrawHelper.h"
#include "shapes/area/CFOPFontworkShape.h"
#include "shapes/chart/CFOPChartShape.h"
#include "shapes/lines/FOLineKinds.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOImageShape.h"
#include "ui/dialogs/CFOExtLinePropDlg.h"
#include "ui/dialogs/CFOHMIChildDlg.h"
#include "ui/dialogs/CFOHyLinkProp.h"
#include "ui/dialogs/CFOImageChangeDlg.h"
#include "ui/dialogs/CFOPChartStyleDlg.h"
#include "ui/dialogs/CFOPFontworkDlg.h"
#include "ui/dialogs/CFOPKeyValueDlg.h"
#include "ui/dialogs/CFOPropProtectDlg.h"

#include <string>
#include <vector>

namespace {

class SpyRect : public CFORectShape
{
public:
    int nCustom = 0;
    void OnCustomProperties() override { ++nCustom; }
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
    template <class T> T* Add(T* p, const FOPRect& rc)
    {
        p->AddRef();
        p->Create(rc);
        model.AddShape(p);
        p->Release();
        return p;
    }
};

BOOL HasRect(const std::vector<CRect>& rects, const CRect& rc)
{
    for (const CRect& r : rects)
        if (r.left <= rc.left && r.top <= rc.top && r.right >= rc.right && r.bottom >= rc.bottom)
            return TRUE;
    return FALSE;
}

} // namespace

TEST(CanvasShapeDialogs, PortValuesGoToTheSelectedPortsAndEveryShapeIsRepainted)
{
    Fixture f;
    CFORectShape* owner = AddCanvasRect(f.model, 0, 0, 100, 100);
    CFOPortShape* p1 = owner->CreateDefaultPort(0.5, 0.0);
    CFOPortShape* p2 = owner->CreateDefaultPort(0.5, 1.0);
    ASSERT_NE(nullptr, p1);
    ASSERT_NE(nullptr, p2);
    p1->SetPortType(-1);
    CFORectShape* r = AddCanvasRect(f.model, 300, 300, 340, 340);
    f.Select({p1, r, p2});
    ASSERT_EQ(3, f.c.GetSelectShapes()->GetCount());
    int nShownType = -1;
    f.c.portAnswer = [&](CFOPortDlg& d) {
        nShownType = d.m_nPortType;
        d.m_nWidth = 9;
        d.m_nHeight = 7;
        d.m_nConnectType = 2;
        return d.DoModal();
    };
    const int nUndo = f.model.GetUndoActionCount();
    f.c.invalidated.clear();
    f.c.OnFOPFopPortProp();
    EXPECT_EQ(1, f.c.nPortDialogs);
    // A hidden port (-1) is the first entry of the list and stays -1.
    EXPECT_EQ(0, nShownType);
    for (CFOPortShape* p : {p1, p2}) {
        EXPECT_EQ(9, p->GetPortWidth());
        EXPECT_EQ(7, p->GetPortHeight());
        EXPECT_EQ(2, p->GetPortConnectType());
        EXPECT_EQ(-1, p->GetPortType());
    }
    EXPECT_EQ(-12345, PropInt(r, 1200));
    EXPECT_EQ(nUndo + 1, f.model.GetUndoActionCount());
    EXPECT_TRUE(HasRect(f.c.invalidated, CRect(300, 300, 340, 340)));
}

TEST(CanvasShapeDialogs, APortSideChangeIsNotAnUndoStep)
{
    Fixture f;
    CFORectShape* owner = AddCanvasRect(f.model, 0, 0, 100, 100);
    CFOPortShape* p = owner->CreateDefaultPort(0.5, 0.0);
    ASSERT_NE(nullptr, p);
    f.Select({p});
    f.c.portAnswer = [](CFOPortDlg& d) {
        d.m_nLinkSide = 3;
        // OK without the changed flag: only the side applies.
        return INT_PTR(IDOK);
    };
    const int nUndo = f.model.GetUndoActionCount();
    f.c.OnFOPFopPortProp();
    EXPECT_EQ(3, PropInt(p, 1203));
    EXPECT_EQ(nUndo, f.model.GetUndoActionCount());
    f.model.Undo();
    EXPECT_EQ(3, PropInt(p, 1203));
}

TEST(CanvasShapeDialogs, WithoutPortsThePortCommandOnlyRepaints)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 10, 10, 50, 50);
    f.Select({r});
    f.c.invalidated.clear();
    f.c.OnFOPFopPortProp();
    EXPECT_EQ(0, f.c.nPortDialogs);
    EXPECT_TRUE(HasRect(f.c.invalidated, CRect(10, 10, 50, 50)));
}

TEST(CanvasShapeDialogs, KeyValuesNameEveryShapeKeyId1OnlyTheFirst)
{
    Fixture f;
    CFORectShape* a = AddCanvasRect(f.model, 0, 0, 40, 40);
    CFORectShape* b = AddCanvasRect(f.model, 100, 0, 140, 40);
    CFORectShape* c = AddCanvasRect(f.model, 200, 0, 240, 40);
    a->SetKeyId1("k-a");
    f.Select({a, b, c});
    std::string strShownKey;
    f.c.Edit<CFOPKeyValueDlg>([&](CFOPKeyValueDlg& d) {
        strShownKey = LPCSTR(d.m_strKeyId1);
        d.m_strName = "Valve";
        d.m_strKeyId1 = "k-new";
        d.m_strKeyId2 = "second";
        d.m_nShapeID = 77;
    });
    const int nUndo = f.model.GetUndoActionCount();
    f.c.OnFOPFoKeyProperties();
    EXPECT_EQ("k-a", strShownKey);
    for (CFODrawShape* p : {static_cast<CFODrawShape*>(a), static_cast<CFODrawShape*>(b), static_cast<CFODrawShape*>(c)}) {
        EXPECT_EQ("Valve", std::string(LPCSTR(p->GetObjectName())));
        EXPECT_EQ("second", std::string(LPCSTR(p->GetKeyId2())));
        EXPECT_EQ(77, p->GetShapeID());
    }
    EXPECT_EQ("k-new", std::string(LPCSTR(a->GetKeyId1())));
    EXPECT_EQ("", std::string(LPCSTR(b->GetKeyId1())));
    EXPECT_EQ(nUndo + 1, f.model.GetUndoActionCount());
    // The undo gives the names back, not the directly set ids.
    f.model.Undo();
    EXPECT_NE("Valve", std::string(LPCSTR(b->GetObjectName())));
    EXPECT_EQ("k-new", std::string(LPCSTR(a->GetKeyId1())));
    EXPECT_EQ(77, b->GetShapeID());
}

TEST(CanvasShapeDialogs, ProtectionShowsLabelEditingInvertedAndWritesItBackSo)
{
    Fixture f;
    CFORectShape* r = AddCanvasRect(f.model, 0, 0, 40, 40);
    r->PutPropBoolValue(1331, TRUE);
    r->PutPropBoolValue(1306, TRUE);
    f.Select({r});
    BOOL bShownLabel = -1, bShownDelete = -1, bShownTab = -1;
    f.c.Edit<CFOPropProtectDlg>([&](CFOPropProtectDlg& d) {
        bShownLabel = d.m_bLabelEdit;
        bShownDelete = d.m_bDelete;
        bShownTab = d.m_bTabOrder;
        d.m_bLabelEdit = TRUE;
        d.m_bMove = TRUE;
    });
    f.c.OnFOProtProperties();
    EXPECT_FALSE(bShownLabel);
    EXPECT_TRUE(bShownDelete);
    EXPECT_TRUE(bShownTab);
    EXPECT_FALSE(PropBool(r, 1331));
    EXPECT_TRUE(PropBool(r, 1302));
    EXPECT_TRUE(f.c.bLockedInDialog);
}

TEST(CanvasShapeDialogs, EventDialogRunsUnlockedAndWritesChangedTextsToTheSelection)
{
    Fixture f;
    CFORectShape* a = AddCanvasRect(f.model, 0, 0, 40, 40);
    CFORectShape* b = AddCanvasRect(f.model, 100, 0, 140, 40);
    a->PutPropStringValue(1902, "open");
    f.Select({a});
    std::string strShown;
    f.c.Edit<CFOHyLinkProp>([&](CFOHyLinkProp& d) {
        strShown = LPCSTR(d.m_strEvent);
        d.m_strEvent = "close";
        d.m_nEventType = 2;
    });
    f.c.OnFOPFoEventProperties();
    EXPECT_EQ("open", strShown);
    EXPECT_FALSE(f.c.bLockedInDialog);
    EXPECT_EQ("close", PropString(a, 1902));
    EXPECT_EQ(2, PropInt(a, 1900));
    f.Select({a, b});
    f.c.Edit<CFOHyLinkProp>([](CFOHyLinkProp& d) { d.m_strToolTip = "tip"; });
    f.c.OnFOPFoEventProperties();
    EXPECT_EQ("tip", PropString(a, 1903));
    EXPECT_EQ("tip", PropString(b, 1903));
}

TEST(CanvasShapeDialogs, CustomPropertiesByShapeKind)
{
    Fixture f;
    // A picture without an image opens nothing.
    CFOImageShape* pImage = f.Add(new CFOImageShape, FOPRect(0, 0, 40, 40));
    f.c.Edit<CFOImageChangeDlg>([](CFOImageChangeDlg& d) { d.m_nRed = 5; });
    f.c.DoShowCustomPropDlg(pImage);
    EXPECT_EQ(0, f.c.nDialogs);

    // Any other shape runs its own editor.
    SpyRect* pSpy = f.Add(new SpyRect, FOPRect(100, 0, 140, 40));
    f.c.DoShowCustomPropDlg(pSpy);
    EXPECT_EQ(1, pSpy->nCustom);
    EXPECT_EQ(0, f.c.nDialogs);

    // A chart takes its new style directly.
    CFOPChartShape* pChart = f.Add(new CFOPChartShape, FOPRect(200, 0, 300, 80));
    f.c.Edit<CFOPChartStyleDlg>([](CFOPChartStyleDlg& d) { d.m_nChartStyle = FOP_CHART_PIE; });
    const int nUndo = f.model.GetUndoActionCount();
    f.model.SetModifiedFlag(FALSE);
    f.c.DoShowCustomPropDlg(pChart);
    EXPECT_EQ(FOP_CHART_PIE, pChart->GetChartStyle());
    EXPECT_EQ(nUndo, f.model.GetUndoActionCount());
    EXPECT_FALSE(f.model.IsModified());

    // Dotted and dashed lines and links edit their dots and dashes.
    CFODrawShape* dashed[] = {f.Add(new CFOPExtLineShape, FOPRect(0, 100, 40, 140)),
                              f.Add(new CFOPExtLinkShape, FOPRect(100, 100, 140, 140)),
                              f.Add(new CFOPExtCornerLinkShape, FOPRect(200, 100, 240, 140))};
    for (CFODrawShape* p : dashed) {
        p->PutPropIntValue(1942, 2);
        int nShown = -1;
        f.c.Edit<CFOExtLinePropDlg>([&](CFOExtLinePropDlg& d) {
            nShown = d.m_nDashes;
            d.m_nDots = 3;
            d.m_nLineWidth = 6;
        });
        f.c.DoShowCustomPropDlg(p);
        EXPECT_EQ(2, nShown);
        EXPECT_EQ(3, PropInt(p, 1940));
        EXPECT_EQ(6, PropInt(p, 1701));
        EXPECT_EQ(2, PropInt(p, 1942));
    }
}

TEST(CanvasShapeDialogs, ImageColoursAreOneUndoStep)
{
    Fixture f;
    CFOImageShape* pImage = new CFOImageShape;
    pImage->AddRef();
    CBitmap bmp;
    const DWORD bits[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    ASSERT_TRUE(bmp.CreateBitmap(2, 2, 1, 32, bits));
    ASSERT_TRUE(pImage->Create(&bmp, CRect(0, 0, 40, 40), CString()));
    f.model.AddShape(pImage);
    pImage->Release();
    float fShownGamma = 0;
    f.c.Edit<CFOImageChangeDlg>([&](CFOImageChangeDlg& d) {
        fShownGamma = d.m_fGamma;
        EXPECT_NE(nullptr, d.m_pBitmap);
        d.m_nRed = 20;
        d.m_fGamma = 2.5f;
    });
    const int nUndo = f.model.GetUndoActionCount();
    f.c.DoShowCustomPropDlg(pImage);
    EXPECT_EQ(1, f.c.nDialogs);
    EXPECT_FLOAT_EQ(CFOImageExtProp().GetGamma(), fShownGamma);
    EXPECT_EQ(20, pImage->GetImageProperty().GetRed());
    EXPECT_FLOAT_EQ(2.5f, pImage->GetImageProperty().GetGamma());
    EXPECT_EQ(nUndo + 1, f.model.GetUndoActionCount());
    f.model.Undo();
    EXPECT_EQ(0, pImage->GetImageProperty().GetRed());
}

TEST(CanvasShapeDialogs, ANewFontworkLabelRebuildsTheOutlineCentredAndOneUndoRestoresBoth)
{
    Fixture f;
    FOPSimpleCompositePolygon first(16, 16);
    first.AddRect(CRect(100, 100, 300, 160));
    CFOPFontworkShape* p = new CFOPFontworkShape;
    p->AddRef();
    ASSERT_TRUE(p->Create(first));
    f.model.AddShape(p);
    p->Release();
    p->PutPropStringValue(1800, "Old");
    const FOPRect rcBefore = p->GetBoundRect();
    f.Select({p});
    std::string strShown;
    f.c.Edit<CFOPFontworkDlg>([&](CFOPFontworkDlg& d) {
        strShown = LPCSTR(d.m_strLabel);
        d.m_strLabel = "New label";
        d.m_nFontSize = 40;
    });
    const int nUndo = f.model.GetUndoActionCount();
    f.c.OnFOPFoCustomProperties();
    EXPECT_EQ("Old", strShown);
    EXPECT_EQ("New label", PropString(p, 1800));
    EXPECT_EQ(40, PropInt(p, 1802));
    ASSERT_EQ(nUndo + 1, f.model.GetUndoActionCount());
    // One macro of the fontwork rebuild's action type.
    auto* pMacro = dynamic_cast<CFODirectActionMacro*>(f.model.PeekUndo());
    ASSERT_NE(nullptr, pMacro);
    EXPECT_EQ(4019u, pMacro->GetActionType());
    const FOPRect rcAfter = p->GetBoundRect();
    EXPECT_NE(rcBefore.GetWidth(), rcAfter.GetWidth());
    EXPECT_NEAR((rcBefore.left + rcBefore.right) / 2, (rcAfter.left + rcAfter.right) / 2, 2);
    EXPECT_NEAR((rcBefore.top + rcBefore.bottom) / 2, (rcAfter.top + rcAfter.bottom) / 2, 2);
    f.model.Undo();
    EXPECT_EQ("Old", PropString(p, 1800));
    EXPECT_EQ(rcBefore.left, p->GetBoundRect().left);
    EXPECT_EQ(rcBefore.right, p->GetBoundRect().right);
    EXPECT_EQ(rcBefore.bottom, p->GetBoundRect().bottom);
}

TEST(CanvasShapeDialogs, TheChildScreenIsCentredOnTheScreen)
{
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    const struct
    {
        CSize size;
    } cases[] = {{CSize(800, 600)}, {CSize(cx / 2, cy / 3)}};
    for (const auto& k : cases) {
        Fixture f;
        CRect rcShown;
        std::string strPath, strCaption;
        f.c.Edit<CFOHMIChildDlg>([&](CFOHMIChildDlg& d) {
            rcShown = d.m_rcWindow;
            strPath = LPCSTR(d.m_strPath);
            strCaption = LPCSTR(d.m_strCaption);
        });
        f.c.DoShowChildScreenWindow("screen.vxg", "Child", k.size);
        EXPECT_EQ(1, f.c.nDialogs);
        EXPECT_EQ("screen.vxg", strPath);
        EXPECT_EQ("Child", strCaption);
        EXPECT_EQ((cx - k.size.cx) / 2, rcShown.left);
        EXPECT_EQ((cy - k.size.cy) / 2, rcShown.top);
        EXPECT_EQ(k.size.cx, rcShown.Width());
        EXPECT_EQ(k.size.cy, rcShown.Height());
    }
    // Larger than the screen: the window starts left of and above it.
    Fixture f;
    CRect rcShown;
    f.c.Edit<CFOHMIChildDlg>([&](CFOHMIChildDlg& d) { rcShown = d.m_rcWindow; });
    f.c.DoShowChildScreenWindow("", "", CSize(cx + 201, cy + 101));
    EXPECT_EQ(-100, rcShown.left);
    EXPECT_EQ(-50, rcShown.top);
}

TEST(CanvasShapeDialogs, DialogsHangOnTheCanvasWindowButTheEventDialogHasNoParent)
{
    Fixture f;
    HWND hWnd = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, ::GetModuleHandleA(nullptr),
                                nullptr);
    CWnd wnd;
    wnd.Attach(hWnd);
    f.c.SetCanvasWnd(&wnd);
    CFORectShape* r = AddCanvasRect(f.model, 0, 0, 40, 40);
    f.Select({r});
    std::vector<CWnd*> parents;
    f.c.answer = [&](CDialog* p) {
        parents.push_back(p->m_pParentWnd);
        return INT_PTR(IDCANCEL);
    };
    f.c.OnFOProtProperties();
    f.c.OnFOPFoKeyProperties();
    f.c.OnFOPFoEventProperties();
    ASSERT_EQ(3u, parents.size());
    EXPECT_EQ(&wnd, parents[0]);
    EXPECT_EQ(&wnd, parents[1]);
    EXPECT_EQ(nullptr, parents[2]);
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    f.c.SetCanvasWnd(nullptr);
    wnd.Detach();
    ::DestroyWindow(hWnd);
}
