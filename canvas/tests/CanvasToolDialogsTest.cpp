// The drawing commands that ask for values and add a shape at once (table,
// image file, regular polygon), the template class every link tool arms
// with, and the update handlers of the dialog commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/FOGlobalData.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// Records what the image command asks the model for.
class TypeModel : public PagedModel
{
public:
    std::vector<UINT> types;
    std::vector<CRect> rects;
    std::vector<CString> texts;
    CFODrawShape* AddShapeByType(UINT nType, CRect& rc, CString strText) override
    {
        types.push_back(nType);
        rects.push_back(rc);
        texts.push_back(strText);
        return nullptr;
    }
};

class DialogCanvas : public RecordingCanvas
{
public:
    // -1: the dialog's own answer; 0: Cancel; 1: OK with the values below.
    int nAnswer = -1;
    int nRows = 0, nCols = 0, bRowHeader = 0, bColHeader = 0, bStart = 0;
    int nSides = 0, nRatio = 0;
    CString strFile;
    int nAsked = 0;
    std::vector<CFODrawShape*> added;
    int nAfterAdd = 0;
    void FOSetCursor(UINT) override {}
    void FOSetSystemCursor(LPCSTR) override {}
    BOOL DoTableSetDialog(int& r, int& c, int& rh, int& ch, int& s) override
    {
        ++nAsked;
        if (nAnswer < 0)
            return CFOPCanvasCore::DoTableSetDialog(r, c, rh, ch, s);
        if (!nAnswer)
            return FALSE;
        r = nRows, c = nCols, rh = bRowHeader, ch = bColHeader, s = bStart;
        return TRUE;
    }
    BOOL DoMultiPolySetDialog(int& n, int& ratio, int& ch, int& rh, int& s) override
    {
        ++nAsked;
        if (nAnswer < 0)
            return CFOPCanvasCore::DoMultiPolySetDialog(n, ratio, ch, rh, s);
        if (!nAnswer)
            return FALSE;
        n = nSides, ratio = nRatio, ch = bColHeader, rh = bRowHeader, s = bStart;
        return TRUE;
    }
    BOOL DoImageFileDialog(CString& strPath) override
    {
        ++nAsked;
        if (!nAnswer)
            return FALSE;
        strPath = strFile;
        return TRUE;
    }
    void DoAfterAddShape(CFODrawShape* pShape) override
    {
        ++nAfterAdd;
        added.push_back(pShape);
    }
};

// 400 by 300 client pixels at 100 %: the view centre is (200, 150).
template <class Model> struct Fixture
{
    Model model;
    DialogCanvas c;
    Fixture()
    {
        c.SetCurrentModel(&model);
        c.SetContainerSize(400, 300);
        c.SetLogOrigin(0, 0);
        model.ShowGrid(FALSE);
    }
    CPoint Centre()
    {
        CRect rc;
        c.GetTrueClientRectangle(rc);
        CPoint pt = rc.CenterPoint();
        c.FODPtoLP(&pt, 1);
        return pt;
    }
};

int UndoSteps(CFODataModel& model)
{
    CStringArray texts;
    model.GetUndoActionText(&texts);
    return int(texts.GetSize());
}

class RecordingCmdUI : public CCmdUI
{
public:
    int nEnable = -1;
    int nCheck = -1;
    void Enable(BOOL bOn) override { nEnable = bOn ? 1 : 0; }
    void SetCheck(int n) override { nCheck = n; }
};

} // namespace

TEST(CanvasToolDialogs, TableGoesToTheViewCentreWithTheDialogsRowsAndColumns)
{
    struct Case
    {
        const char* name;
        int nAnswer;
        int nRows, nCols, bRowHeader, bColHeader, bStart;
        int nExpectRows, nExpectCols;
    };
    const Case cases[] = {
        // The dialog's defaults: 3 rows of 5.
        {"defaults", -1, 0, 0, 0, 0, 0, 3, 5},
        {"chosen", 1, 2, 7, 1, 1, 0, 2, 7},
        {"cancel", 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        Fixture<PagedModel> f;
        f.c.nAnswer = k.nAnswer;
        f.c.nRows = k.nRows, f.c.nCols = k.nCols;
        f.c.bRowHeader = k.bRowHeader, f.c.bColHeader = k.bColHeader, f.c.bStart = k.bStart;
        f.c.OnFOPFoDrawLine();
        f.c.OnFOPFoDrawTabel();
        // Plain selection whatever the answer.
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_EQ(0, f.c.CurrentDrawType) << k.name;
        EXPECT_EQ(1, f.c.nAsked) << k.name;
        if (!k.nExpectRows) {
            EXPECT_EQ(0, f.model.GetCompsCount()) << k.name;
            EXPECT_EQ(0, f.c.nAfterAdd) << k.name;
            continue;
        }
        ASSERT_EQ(1, f.c.nAfterAdd) << k.name;
        CFOGridShape* pGrid = dynamic_cast<CFOGridShape*>(f.c.added[0]);
        ASSERT_NE(nullptr, pGrid) << k.name;
        EXPECT_EQ(1, f.model.GetCompsCount()) << k.name;
        EXPECT_EQ(k.nExpectRows, pGrid->GetRowCount()) << k.name;
        EXPECT_EQ(k.nExpectCols, pGrid->GetColCount()) << k.name;
        EXPECT_EQ(k.bRowHeader != 0, pGrid->IsFixRowHeaderShow() != FALSE) << k.name;
        EXPECT_EQ(k.bColHeader != 0, pGrid->IsFixColHeaderShow() != FALSE) << k.name;
        // 400 by 100 about the centre of the visible area.
        const CPoint c = f.Centre();
        const CRect rc = pGrid->GetSnapRect();
        EXPECT_EQ(CRect(c.x - 200, c.y - 50, c.x + 200, c.y + 50), rc) << k.name;
    }
}

TEST(CanvasToolDialogs, ImageFileExtensionChoosesTheShapeType)
{
    struct Case
    {
        const char* file;
        UINT nType;
    };
    const Case cases[] = {
        {"C:\\pics\\plan.wmf", 33}, {"C:\\pics\\PLAN.WMF", 33}, {"C:\\pics\\plan.Emf", 35},
        {"C:\\pics\\photo.jpeg", 22}, {"C:\\pics\\photo.png", 22}, {"C:\\pics.d\\noext", 22},
    };
    for (const Case& k : cases) {
        Fixture<TypeModel> f;
        f.c.nAnswer = 1;
        f.c.strFile = k.file;
        f.c.OnFOPFoDoDrawImage();
        ASSERT_EQ(1u, f.model.types.size()) << k.file;
        EXPECT_EQ(k.nType, f.model.types[0]) << k.file;
        EXPECT_EQ(CString(k.file), f.model.texts[0]) << k.file;
        const CPoint c = f.Centre();
        EXPECT_EQ(CRect(c.x - 100, c.y - 100, c.x + 100, c.y + 100), f.model.rects[0]) << k.file;
        // A null shape from the model still reaches the hook.
        ASSERT_EQ(1, f.c.nAfterAdd) << k.file;
        EXPECT_EQ(nullptr, f.c.added[0]) << k.file;
    }
    Fixture<TypeModel> f;
    f.c.nAnswer = 0;
    f.c.OnFOPFoDoDrawImage();
    EXPECT_TRUE(f.model.types.empty());
    EXPECT_EQ(0, f.c.nAfterAdd);
}

TEST(CanvasToolDialogs, RegularPolygonIsOneUndoableInsertion)
{
    auto expectedOutline = [](int nSides, int bStart, int nRatio) {
        FOPRect rc(200, 200, 400, 400);
        FOPSimplePolygon poly(16, 16);
        poly.RegularPolygon(rc, nSides, bStart, nRatio * 0.01, 0.0, 0.0);
        return poly;
    };
    struct Case
    {
        const char* name;
        int nAnswer, nSides, nRatio, bStart;
    };
    const Case cases[] = {
        {"defaults", -1, 5, 50, 1},
        {"hexagon", 1, 6, 0, 0},
        {"star", 1, 8, -30, 1},
    };
    for (const Case& k : cases) {
        Fixture<PagedModel> f;
        f.c.nAnswer = k.nAnswer;
        f.c.nSides = k.nSides, f.c.nRatio = k.nRatio, f.c.bStart = k.bStart;
        const int n0 = UndoSteps(f.model);
        f.c.OnFOPFoDrawUprightCircle();
        ASSERT_EQ(1, f.model.GetCompsCount()) << k.name;
        EXPECT_EQ(n0 + 1, UndoSteps(f.model)) << k.name;
        CFOPNewPathShape* pPath = dynamic_cast<CFOPNewPathShape*>(f.model.GetShapes()->GetHead());
        ASSERT_NE(nullptr, pPath) << k.name;
        // Caption and name for the shape's own type.
        EXPECT_EQ(f.model.GetUniqueCaption(pPath->GetType()), pPath->GetObjectCaption()) << k.name;
        EXPECT_FALSE(pPath->GetObjectName().IsEmpty()) << k.name;
        EXPECT_EQ(&f.model, pPath->GetModel()) << k.name;
        // The command keeps no reference: as many as a shape inserted the
        // same way on a canvas of its own.
        Fixture<PagedModel> g;
        CFOPNewPathShape* pOther = new CFOPNewPathShape;
        pOther->AddRef();
        pOther->Create(expectedOutline(k.nSides, k.bStart, k.nRatio));
        g.model.InsertShape(pOther);
        pOther->Release();
        EXPECT_EQ(pOther->GetRefCount(), pPath->GetRefCount()) << k.name;
        // The outline of the regular polygon in (200, 200)-(400, 400).
        const FOPSimplePolygon expected = expectedOutline(k.nSides, k.bStart, k.nRatio);
        const CRect rcShape = pPath->GetSnapRect();
        const FOPRect rcExpected = expected.GetBoundRect();
        EXPECT_EQ(CRect(rcExpected.left, rcExpected.top, rcExpected.right, rcExpected.bottom), rcShape) << k.name;
        EXPECT_GE(rcShape.left, 200) << k.name;
        EXPECT_LE(rcShape.right, 400) << k.name;
        // Undo takes it out again.
        f.model.Undo();
        EXPECT_EQ(0, f.model.GetCompsCount()) << k.name;
    }
    Fixture<PagedModel> f;
    f.c.nAnswer = 0;
    f.c.OnFOPFoDrawUprightCircle();
    EXPECT_EQ(0, f.model.GetCompsCount());
}

TEST(CanvasToolDialogs, EveryLinkToolArmsWithItsOwnTemplateClass)
{
    using Command = void (CFOPCanvasCore::*)();
    struct Case
    {
        Command cmd;
        const char* cls;
    };
    const Case cases[] = {
        {&CFOPCanvasCore::OnFOPFoDrawLinkNormal, "CFOLinkShape"},
        {&CFOPCanvasCore::OnFOPFoLinkA0Corner, "CFOCornerLinkShape"},
        {&CFOPCanvasCore::OnFOPFoDrawLink, "CFOUpRightLinkShape"},
        {&CFOPCanvasCore::OnFOPFoLinkA0Bezier, "CFOBezierLinkShape"},
        {&CFOPCanvasCore::OnFOPFoLinkA1Normal, "CFOLinkShape"},
        {&CFOPCanvasCore::OnFOPFoLinkA2Normal, "CFOLinkShape"},
        {&CFOPCanvasCore::OnFOPFoLinkA1Corner, "CFOCornerLinkShape"},
        {&CFOPCanvasCore::OnFOPFoLinkA2Corner, "CFOCornerLinkShape"},
        {&CFOPCanvasCore::OnFOPFoLinkA1Upright, "CFOUpRightLinkShape"},
        {&CFOPCanvasCore::OnFOPFoLinkA2Upright, "CFOUpRightLinkShape"},
        {&CFOPCanvasCore::OnFOPFoLinkA1Bezier, "CFOBezierLinkShape"},
        {&CFOPCanvasCore::OnFOPFoLinkA2Bezier, "CFOBezierLinkShape"},
        {&CFOPCanvasCore::OnFOPFoLinkTurncorner, "CFOPBreakCenterLinkShape"},
        {&CFOPCanvasCore::OnFOPFoCurveLink, "CFOPExtBezierLinkShape"},
        {&CFOPCanvasCore::OnFOPFoRoundLinkTurncorner, "CFOPBreakCenterLinkShape"},
        {&CFOPCanvasCore::OnFOPFoArcLink, "CFOPArcLinkShape"},
        {&CFOPCanvasCore::OnFOPFoTwoPointsCurveLink, "CFOPExtTwoAnchorBezierLinkShape"},
        {&CFOPCanvasCore::OnFOPFoCenterArrowCurveLink, "CFOPCenterArrowLink"},
    };
    const int nAutoPort = CFOPCanvasCore::AutoPortLinkOption;
    const int nLinkType = gfxData.m_nCurrentLinkType, nArrows = gfxData.m_nLinkArrowKind;
    CFOPCanvasCore::AutoPortLinkOption = 0;
    for (const Case& k : cases) {
        Fixture<PagedModel> f;
        (f.c.*k.cmd)();
        CFOLinkShape* pTemplate = f.c.GetTrackLinkShape();
        ASSERT_NE(nullptr, pTemplate) << k.cls;
        EXPECT_EQ(std::string(k.cls), pTemplate->GetRuntimeClass()->m_lpszClassName) << k.cls;
        // Two points at the origin, no ports.
        EXPECT_EQ(2, pTemplate->GetPointCount()) << k.cls;
        EXPECT_EQ(nullptr, pTemplate->GetFromPort()) << k.cls;
        EXPECT_EQ(nullptr, pTemplate->GetToPort()) << k.cls;
    }
    CFOPCanvasCore::AutoPortLinkOption = nAutoPort;
    gfxData.m_nCurrentLinkType = nLinkType;
    gfxData.m_nLinkArrowKind = nArrows;
}

TEST(CanvasToolDialogs, DialogButtonsAreCheckedByTheirTypeAndOffInRunMode)
{
    using Updater = void (CFOPCanvasCore::*)(CCmdUI*);
    const std::pair<Updater, int> rows[] = {
        {&CFOPCanvasCore::OnFOPUpdateFoDrawTabel, 42},
        {&CFOPCanvasCore::OnFOPUpdateFoDoDrawImage, 22},
        {&CFOPCanvasCore::OnFOPUpdateFoDrawUprightCircle, 362},
    };
    for (const auto& r : rows) {
        Fixture<PagedModel> f;
        RecordingCmdUI off;
        (f.c.*r.first)(&off);
        EXPECT_EQ(0, off.nCheck) << r.second;
        f.c.CurrentDrawType = r.second;
        RecordingCmdUI on;
        (f.c.*r.first)(&on);
        EXPECT_EQ(1, on.nCheck) << r.second;
        EXPECT_EQ(-1, on.nEnable) << r.second;
        f.model.SetDesignMode(FALSE);
        RecordingCmdUI run;
        (f.c.*r.first)(&run);
        EXPECT_EQ(0, run.nEnable) << r.second;
        EXPECT_EQ(-1, run.nCheck) << r.second;
    }
}
