// "Theme and Colors" answered without a window: the shapes restyled as one
// undo step in depth order (open shapes with the line-shape values, closed
// ones without an outline keeping none), the page colour as a second step,
// the model's and the library's current theme set, Cancel, an unchanged
// theme and an empty document.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CanvasTestSupport.h"
#include "model/CFOFormProperties.h"
#include "model/CFOPShapeDefaultStyle.h"
#include "model/FOActionMacros.h"
#include "model/FOPropActions.h"
#include "model/tests/ModelLinkFixtures.h"
#include "ui/dialogs/CFODefStyleDlg.h"

namespace {

enum : int
{
    kFaceName = 1504,
    kPointSize = 1505,
    kFontColor = 1507,
    kWeight = 1508,
    kItalic = 1509,
    kLineWidth = 1701,
    kLineColor = 1702,
    kNullPen = 1704,
    kShadowColor = 1705,
    kShadowBrush = 1709,
    kShadow = 1711,
    kBkColor = 1712,
    kPatternColor = 1713,
    kBrushType = 1715
};

class ThemeModel : public PagedModel
{
public:
    BOOL bRefuse = FALSE;
    // The direct macros the history executed.
    std::vector<CFODirectActionMacro*> macros;
    int Do(CFOBaseAction* pAction, int nFlag) override
    {
        if (bRefuse)
            return FALSE;
        const int n = PagedModel::Do(pAction, nFlag);
        if (n)
            if (CFODirectActionMacro* p = dynamic_cast<CFODirectActionMacro*>(pAction))
                macros.push_back(p);
        return n;
    }
};

class ThemeCanvas : public RecordingCanvas
{
public:
    std::function<INT_PTR(CFODefStyleDlg&)> answer;
    int nDialogs = 0, nEndDrag = 0;
    INT_PTR DoModalThemeDialog(CFODefStyleDlg* p) override
    {
        ++nDialogs;
        return answer ? answer(*p) : IDCANCEL;
    }
    void EndDrag(const int& bRedraw) override
    {
        ++nEndDrag;
        CFOPCanvasCore::EndDrag(bRedraw);
    }
};

CFOPShapeDefaultStyle NewTheme()
{
    CFOPShapeDefaultStyle s;
    s.SetItemCaption("Harbour");
    s.SetFontColor(RGB(1, 2, 3));
    s.SetFaceName("Courier New");
    s.SetPointSize(14);
    s.SetWeight(700);
    s.SetItalic(TRUE);
    s.SetLineWidth(3);
    s.SetLineColor(RGB(10, 20, 30));
    s.SetBkColor(RGB(40, 50, 60));
    s.SetBrushType(4);
    s.SetPatternColor(RGB(70, 80, 90));
    s.SetShadow(TRUE);
    s.SetShadowColor(RGB(100, 110, 120));
    s.SetCanvasColor(RGB(130, 140, 150));
    s.m_crLineShapeColor = RGB(160, 170, 180);
    s.m_nLineShapeWidth = 4;
    return s;
}

struct Fixture
{
    ThemeModel model;
    ThemeCanvas c;
    const CFOPShapeDefaultStyle savedCurrent;
    Fixture() : savedCurrent(*gfxDefStyleData.GetCurDefStyle())
    {
        c.SetCurrentModel(&model);
        model.SetModifiedFlag(FALSE);
    }
    ~Fixture() { *gfxDefStyleData.GetCurDefStyle() = savedCurrent; }
    // The dialog is handed the document's theme and answers with the one
    // given.
    void Answer(INT_PTR nResult, const CFOPShapeDefaultStyle& style)
    {
        c.answer = [this, nResult, style](CFODefStyleDlg& d) {
            EXPECT_TRUE(d.m_ResultStyle == model.m_DefaultStyle);
            d.m_ResultStyle = style;
            return nResult;
        };
    }
    COLORREF PageColor() { return model.GetDefaultProperty()->GetBkColor(); }
};

int IntOf(CFODrawShape* p, int nId)
{
    int n = -12345;
    p->GetPropIntValue(n, nId);
    return n;
}

int BoolOf(CFODrawShape* p, int nId)
{
    int b = -1;
    p->GetPropBoolValue(b, nId);
    return b;
}

COLORREF ColorOf(CFODrawShape* p, int nId)
{
    unsigned long cr = 0xFFFFFFFF;
    p->GetPropColorValue(cr, nId);
    return COLORREF(cr);
}

CString StringOf(CFODrawShape* p, int nId)
{
    CString s;
    p->GetPropStringValue(s, nId);
    return s;
}

CFODrawShape* ShapeOf(CFOBaseAction* p)
{
    if (CFOShapeIntAction* a = dynamic_cast<CFOShapeIntAction*>(p))
        return a->GetShape();
    if (CFOShapeBoolAction* a = dynamic_cast<CFOShapeBoolAction*>(p))
        return a->GetShape();
    if (CFOShapeColorAction* a = dynamic_cast<CFOShapeColorAction*>(p))
        return a->GetShape();
    if (CFOShapeStringAction* a = dynamic_cast<CFOShapeStringAction*>(p))
        return a->GetShape();
    return nullptr;
}

// The action ids recorded for each shape, in the order the shapes came.
std::vector<std::pair<CFODrawShape*, std::vector<UINT>>> ActionsByShape(CFODirectActionMacro* pMacro)
{
    std::vector<std::pair<CFODrawShape*, std::vector<UINT>>> v;
    CFOBaseActionMacro::CActionList* pList = pMacro->GetActionList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFOBaseAction* p = pList->GetNext(pos);
        CFODrawShape* s = ShapeOf(p);
        if (v.empty() || v.back().first != s)
            v.push_back({s, {}});
        v.back().second.push_back(p->GetID());
    }
    return v;
}

void ExpectCommonValues(CFODrawShape* p, const CFOPShapeDefaultStyle& t)
{
    EXPECT_EQ(t.GetShadowColor(), ColorOf(p, kShadowColor));
    EXPECT_EQ(t.GetShadow() ? 1 : 0, IntOf(p, kShadowBrush));
    EXPECT_EQ(t.GetShadow() ? TRUE : FALSE, BoolOf(p, kShadow));
    EXPECT_EQ(t.GetBkColor(), ColorOf(p, kBkColor));
    EXPECT_EQ(t.GetPatternColor(), ColorOf(p, kPatternColor));
    EXPECT_EQ(t.GetBrushType(), IntOf(p, kBrushType));
    EXPECT_EQ(t.GetItalic(), BoolOf(p, kItalic));
    EXPECT_EQ(t.GetWeight(), IntOf(p, kWeight));
    EXPECT_EQ(t.GetFaceName(), StringOf(p, kFaceName));
    EXPECT_EQ(t.GetPointSize(), IntOf(p, kPointSize));
    EXPECT_EQ(t.GetFontColor(), ColorOf(p, kFontColor));
}

const UINT kI = FO_ACTION_SHAPE_INT, kB = FO_ACTION_SHAPE_BOOL, kC = FO_ACTION_SHAPE_COLOR,
           kS = FO_ACTION_SHAPE_STRING;
const std::vector<UINT> kCommon = {kC, kI, kB, kC, kC, kI, kB, kI, kS, kI, kC};

std::vector<UINT> With(std::vector<UINT> head)
{
    head.insert(head.end(), kCommon.begin(), kCommon.end());
    return head;
}

} // namespace

TEST(CanvasTheme, RestylesEveryShapeAsOneStepAndThePageColourAsAnother)
{
    Fixture f;
    CFORectShape* pOutline = AddCanvasRect(f.model, 0, 0, 50, 50);
    pOutline->PutPropIntValue(kLineWidth, 2);
    pOutline->PutPropBoolValue(kNullPen, FALSE);
    CFORectShape* pNoPen = AddCanvasRect(f.model, 60, 0, 110, 50);
    pNoPen->PutPropIntValue(kLineWidth, 2);
    pNoPen->PutPropBoolValue(kNullPen, TRUE);
    CFORectShape* pZero = AddCanvasRect(f.model, 120, 0, 170, 50);
    pZero->PutPropIntValue(kLineWidth, 0);
    pZero->PutPropBoolValue(kNullPen, FALSE);
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 100, 50, 150), {CPoint(50, 125)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(200, 100, 250, 150), {CPoint(200, 125)});
    CFOLinkShape* pLink = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    pLink->PutPropIntValue(kLineWidth, 1);
    PutShapes(f.model, {n1, n2, pLink});
    for (CFODrawShape* p : {(CFODrawShape*)pOutline, (CFODrawShape*)pNoPen, (CFODrawShape*)pZero,
                            (CFODrawShape*)n1, (CFODrawShape*)n2, (CFODrawShape*)pLink})
        p->PutPropColorValue(kLineColor, RGB(9, 9, 9));
    const COLORREF crPage = f.PageColor();
    const int nSteps = f.model.GetUndoActionCount();

    const CFOPShapeDefaultStyle t = NewTheme();
    ASSERT_FALSE(t == f.model.m_DefaultStyle);
    f.Answer(IDOK, t);
    const int nRepaints = f.c.nInvalidateAll;
    f.c.OnFOPFoColortheme();
    EXPECT_EQ(1, f.c.nDialogs);
    EXPECT_EQ(1, f.c.nEndDrag);

    // One macro: action type 4022, the undo text of string 28495.
    ASSERT_EQ(1u, f.model.macros.size());
    CFODirectActionMacro* pMacro = f.model.macros[0];
    EXPECT_EQ(4022u, pMacro->GetActionType());
    CString strText, strExpected;
    pMacro->Sprint(strText);
    strExpected.LoadString(28495);
    EXPECT_EQ(strExpected, strText);
    const auto recorded = ActionsByShape(pMacro);
    const std::vector<std::pair<CFODrawShape*, std::vector<UINT>>> expected = {
        {pOutline, With({kI, kB, kC})}, {pNoPen, With({kC})}, {pZero, With({kC})},
        {n1, With({kI, kB, kC})},       {n2, With({kI, kB, kC})}, {pLink, With({kI, kB, kC})}};
    EXPECT_EQ(expected, recorded);

    EXPECT_EQ(3, IntOf(pOutline, kLineWidth));
    EXPECT_FALSE(BoolOf(pOutline, kNullPen));
    EXPECT_EQ(2, IntOf(pNoPen, kLineWidth));
    EXPECT_TRUE(BoolOf(pNoPen, kNullPen));
    EXPECT_EQ(0, IntOf(pZero, kLineWidth));
    EXPECT_EQ(4, IntOf(pLink, kLineWidth));
    EXPECT_EQ(t.m_crLineShapeColor, ColorOf(pLink, kLineColor));
    for (CFODrawShape* p : {(CFODrawShape*)pOutline, (CFODrawShape*)pNoPen, (CFODrawShape*)pZero})
        EXPECT_EQ(t.GetLineColor(), ColorOf(p, kLineColor));
    for (CFODrawShape* p : {(CFODrawShape*)pOutline, (CFODrawShape*)pNoPen, (CFODrawShape*)pLink})
        ExpectCommonValues(p, t);

    EXPECT_EQ(t.GetCanvasColor(), f.PageColor());
    EXPECT_TRUE(f.model.m_DefaultStyle == t);
    EXPECT_TRUE(*gfxDefStyleData.GetCurDefStyle() == t);
    EXPECT_TRUE(f.model.IsModified());
    EXPECT_GT(f.c.nInvalidateAll, nRepaints);
    EXPECT_EQ(nSteps + 2, f.model.GetUndoActionCount());

    // The page colour goes back on its own, then the shapes; the themes
    // stay.
    ASSERT_NE(nullptr, f.model.Undo());
    EXPECT_EQ(crPage, f.PageColor());
    EXPECT_EQ(3, IntOf(pOutline, kLineWidth));
    ASSERT_NE(nullptr, f.model.Undo());
    EXPECT_EQ(2, IntOf(pOutline, kLineWidth));
    EXPECT_EQ(1, IntOf(pLink, kLineWidth));
    EXPECT_EQ(RGB(9, 9, 9), ColorOf(pLink, kLineColor));
    EXPECT_EQ(RGB(9, 9, 9), ColorOf(pNoPen, kLineColor));
    EXPECT_TRUE(f.model.m_DefaultStyle == t);
    EXPECT_TRUE(*gfxDefStyleData.GetCurDefStyle() == t);
}

TEST(CanvasTheme, ThemeLineWidthZeroAndShadowOff)
{
    Fixture f;
    CFORectShape* pOutline = AddCanvasRect(f.model, 0, 0, 50, 50);
    pOutline->PutPropIntValue(kLineWidth, 2);
    pOutline->PutPropBoolValue(kShadow, TRUE);
    pOutline->PutPropIntValue(kShadowBrush, 1);
    CFOPShapeDefaultStyle t = NewTheme();
    t.SetLineWidth(0);
    t.SetShadow(FALSE);
    f.Answer(IDOK, t);
    f.c.OnFOPFoColortheme();
    EXPECT_EQ(0, IntOf(pOutline, kLineWidth));
    EXPECT_TRUE(BoolOf(pOutline, kNullPen));
    EXPECT_FALSE(BoolOf(pOutline, kShadow));
    EXPECT_EQ(0, IntOf(pOutline, kShadowBrush));
}

TEST(CanvasTheme, CompositeChildrenComeFirstThenTheComposite)
{
    Fixture f;
    CFORectShape* a = new CFORectShape;
    a->Create(FOPRect(0, 0, 40, 40));
    CFORectShape* b = new CFORectShape;
    b->Create(FOPRect(50, 0, 90, 40));
    CFOCompositeShape* pComp = NewCompositeOf({a, b}, CRect(0, 0, 90, 40));
    PutShapes(f.model, {pComp});
    const CFOPShapeDefaultStyle t = NewTheme();
    f.Answer(IDOK, t);
    f.c.OnFOPFoColortheme();
    ASSERT_EQ(1u, f.model.macros.size());
    const auto recorded = ActionsByShape(f.model.macros[0]);
    ASSERT_EQ(3u, recorded.size());
    EXPECT_EQ(a, recorded[0].first);
    EXPECT_EQ(b, recorded[1].first);
    EXPECT_EQ(pComp, recorded[2].first);
    ExpectCommonValues(a, t);
    ExpectCommonValues(b, t);
}

TEST(CanvasTheme, CancelUnchangedThemeEmptyDocumentAndARefusedPageStep)
{
    struct Case
    {
        const char* name;
        INT_PTR nAnswer;
        bool bSameTheme;
        bool bShape;
        bool bRefuse;
        int nSteps;
        bool bApplied;
    };
    const Case cases[] = {
        {"cancel", IDCANCEL, false, true, false, 0, false},
        {"same theme", IDOK, true, true, false, 1, true},
        {"empty document", IDOK, false, false, false, 1, true},
        {"refused", IDOK, false, true, true, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fixture f;
        CFORectShape* r = k.bShape ? AddCanvasRect(f.model, 0, 0, 50, 50) : nullptr;
        if (r)
            r->PutPropIntValue(kLineWidth, 2);
        f.model.bRefuse = k.bRefuse;
        f.model.SetModifiedFlag(FALSE);
        // The library's current theme differs from the document's.
        CFOPShapeDefaultStyle other = NewTheme();
        other.SetItemCaption("Elsewhere");
        *gfxDefStyleData.GetCurDefStyle() = other;
        const CFOPShapeDefaultStyle old = f.model.m_DefaultStyle;
        const CFOPShapeDefaultStyle t = k.bSameTheme ? old : NewTheme();
        const COLORREF crPage = f.PageColor();
        f.Answer(k.nAnswer, t);
        const int nSteps = f.model.GetUndoActionCount();
        const int nRepaints = f.c.nInvalidateAll;
        f.c.OnFOPFoColortheme();

        EXPECT_TRUE(f.model.macros.empty());
        EXPECT_EQ(nSteps + k.nSteps, f.model.GetUndoActionCount());
        if (r) {
            EXPECT_EQ(2, IntOf(r, kLineWidth));
        }
        EXPECT_EQ(k.bApplied, bool(f.model.IsModified()));
        EXPECT_EQ(k.bApplied, f.c.nInvalidateAll > nRepaints);
        if (!k.bApplied) {
            // The library takes the document's theme back.
            EXPECT_TRUE(*gfxDefStyleData.GetCurDefStyle() == old);
            EXPECT_TRUE(f.model.m_DefaultStyle == old);
            EXPECT_EQ(crPage, f.PageColor());
            continue;
        }
        EXPECT_TRUE(f.model.m_DefaultStyle == t);
        EXPECT_TRUE(*gfxDefStyleData.GetCurDefStyle() == t);
        EXPECT_EQ(k.bRefuse ? crPage : t.GetCanvasColor(), f.PageColor());
    }
}

TEST(CanvasTheme, NoModelNoDialog)
{
    ThemeCanvas c;
    c.OnFOPFoColortheme();
    EXPECT_EQ(0, c.nDialogs);
}
