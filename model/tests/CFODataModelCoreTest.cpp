// The model's core: the defaults of a new document, the page and canvas
// geometry, the cached bounds of all shapes, the modified flag and the
// frame title, the form settings kept in the form properties, and emptying.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ModelTestSupport.h"
#include "framework/CDC.h"
#include "framework/CDocument.h"
#include "render/FOGlobalData.h"
#include "geometry/FOPSimplePolygon.h"
#include "shapes/core/CFODrawShape.h"

namespace {

CFODrawShape* AddBox(CFODataModel& model, const CRect& rc)
{
    CFODrawShape* p = new CFODrawShape;
    p->Create(FOPRect(rc));
    model.AddShape(p);
    return p;
}

// A shape drawn through its points, which a move offsets.
CFODrawShape* AddOutline(CFODataModel& model, const CRect& rc)
{
    CFODrawShape* p = new CFODrawShape;
    FOPSimplePolygon poly;
    poly.SetPointCount(4);
    poly[0] = FOPPoint(rc.left, rc.top);
    poly[1] = FOPPoint(rc.right, rc.top);
    poly[2] = FOPPoint(rc.right, rc.bottom);
    poly[3] = FOPPoint(rc.left, rc.bottom);
    p->Create(poly);
    p->SetPolyObject(TRUE);
    model.AddShape(p);
    return p;
}

class HookedModel : public CFODataModel
{
public:
    std::vector<int> ids;
    std::vector<CFOBaseProperties*> props;
    void OnModelPropertyChange(const int& nPropId, CFOBaseProperties* pProp) override
    {
        ids.push_back(nPropId);
        props.push_back(pProp);
    }
};

// Shows the page rectangle and tells whether the index was rebuilt since
// it was emptied.
class PageModel : public CFODataModel
{
public:
    FOPRect Page() const { return m_rcPage; }
    void EmptyIndex() { m_HitHelper.Create(m_rcPage, &m_none); }
    bool Rebuilt()
    {
        CFODrawShapeSet hits;
        return ShapesAtPt(&hits, CPoint(20, 20), 1) == 1;
    }
    CFODrawShapeSet m_none;
};

class TitleDoc : public CDocument
{
public:
    int nTitles = 0;
    int nFrameCounts = 0;
    void SetTitle(LPCTSTR lpszTitle) override
    {
        ++nTitles;
        CDocument::SetTitle(lpszTitle);
    }
    void UpdateFrameCounts() override { ++nFrameCounts; }
};

} // namespace

TEST(CFODataModelCoreTest, NewModelDefaults)
{
    PageModel m;
    EXPECT_EQ(m.GetPagePosition(), FOPRect(0, 0, 767, 1059)) << "the printable page of DoInitData";
    EXPECT_EQ(m.GetCanvasSize(), CSize(767, 1059));
    double w = 0, h = 0;
    m.GetPagePositionNew(w, h);
    EXPECT_EQ(w, 767.0);
    EXPECT_EQ(h, 1059.0);
    EXPECT_EQ(m.Page(), FOPRect(0, 0, 1000, 1000));
    EXPECT_EQ(m.GetPrintPosition(), CRect(0, 0, 767, 1059));
    EXPECT_TRUE(m.IsModified()) << "set when the form properties were added";
    EXPECT_EQ(m.GetModelVersion().m_nVersion, 9);
    EXPECT_FLOAT_EQ(m.GetModelVersion().m_fRevision, 0.02f);
    EXPECT_TRUE(m.IsEmpty());
    EXPECT_FALSE(m.CanUndo());

    const struct
    {
        const char* name;
        int got;
        int want;
    } flags[] = {
        {"snap control handle", m.IsEnableSnapToControlHandle(), 1},
        {"snap port", m.IsEnableSnapToPort(), 1},
        {"snap dyn grid", m.IsEnableSnapDynGrid(), 1},
        {"snap spot", m.IsEnableSnapToSpot(), 1},
        {"snap intersect", m.IsEnableSnapToIntersectPoint(), 1},
        {"snap help line", m.IsEnableSnapToHelpLine(), 1},
        {"snap page border", m.IsEnableSnapToPageBorder(), 1},
        {"snap aid line", m.IsEnableSnapAidLine(), 1},
        {"lock with pages", m.IsLockWithPages(), 0},
        {"border shown", m.IsBorderShow(), 1},
        {"point limit", m.IsPointLimitWithPage(), 0},
        {"unique name", m.IsEnableUniqueName(), 1},
        {"unique caption", m.IsEnableUnqueCaption(), 0},
        {"form free size (page document)", m.IsFormFreeSize(), 0},
        {"grid printable", m.IsGridPrintable(), 0},
        {"line props", m.IsLinePropShow(), 1},
        {"font props", m.IsFontPropShow(), 1},
        {"ports shown", m.IsPortShow(), 1},
        {"map mode", m.GetMapMode(), MM_ANISOTROPIC},
        {"help lines", m.IsHlpLineVisible(), 1},
        {"own drag", m.IsOwnDrag(), 0},
        {"insert port within", m.IsEnableInsertPortWithin(), 1},
        {"drag disabled", m.IsDisableDrag(), 0},
        {"form selected", m.IsSelected(), 0},
        {"print pages", m.GetTotalPrintPages(), 1},
        {"current print page", m.GetCurrentPrintPages(), 0},
        {"page width pages", m.GetPageWidthWithPrintPages(), 1},
        {"page height pages", m.GetPageHeightWithPrintPages(), 1},
        {"print point size", m.GetPrintPointSize(), 10},
        {"print underline", m.GetPrintUnderline(), 0},
        {"form mode", m.IsFormMode(), 0},
        {"ui unit", m.GetUIUnit(), 0},
        {"rebuild", m.IsRebuild(), 1},
        {"update", m.IsUpdateEnabled(), 1},
        {"design mode", m.IsDesignMode(), 1},
        {"pick distance", m.m_nPickDistance, 20},
        {"handle size", m.m_nHandleSize, 8},
    };
    for (const auto& f : flags)
        EXPECT_EQ(f.got, f.want) << f.name;
    EXPECT_STREQ(LPCSTR(m.GetPrintFaceName()), "Times New Roman");
    EXPECT_TRUE(m.GetDocTitle().IsEmpty());
    EXPECT_TRUE(m.GetDragLimitRect()->IsEmpty());
    EXPECT_EQ(double(*m.GetUIScale()), 1.0);
    EXPECT_TRUE(m.GetHeaderLeftText().IsEmpty());
    EXPECT_TRUE(m.GetFooterRightText().IsEmpty());
    const PAGESETUPDLGA psd = m.GetPageSetDlg();
    EXPECT_EQ(psd.rtMargin.left, 500);
    EXPECT_EQ(psd.rtMargin.bottom, 500);
    EXPECT_EQ(psd.hDevMode, nullptr);

    // The form properties after DoInitData on a page document.
    CFOFormProperties* fp = m.GetDefaultProperty();
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(fp->GetPropId(), 5020);
    EXPECT_EQ(fp->GetGridX2(), 0.125);
    EXPECT_EQ(fp->GetGridY2(), 0.125);
    EXPECT_EQ(fp->GetGridColor(), COLORREF(0x656565));
    EXPECT_EQ(fp->GetGridLineType(), 1);
    EXPECT_EQ(fp->GetBkColor(), COLORREF(0xFFFFFF));
    EXPECT_STREQ(LPCSTR(fp->GetObjectCaption()), "Caption");
    EXPECT_EQ(fp->GetMarginXStart(), 14);
    EXPECT_EQ(fp->GetMarginYEnd(), 14);
    EXPECT_FALSE(fp->HasTitleBar());

    // The size-form shape: four points at the origin, held once.
    CFODrawShape* pSize = m.GetSizeFormShape();
    ASSERT_NE(pSize, nullptr);
    EXPECT_EQ(pSize->GetPointCount(), 4);
    EXPECT_EQ(pSize->GetRefCount(), DWORD(1));
}

TEST(CFODataModelCoreTest, DoInitDataOnAFormDocument)
{
    CFODataModel m;
    m.SetFormMode(TRUE);
    m.SetPageWidthWithPrintPages(3);
    m.DoInitData();
    CFOFormProperties* fp = m.GetDefaultProperty();
    EXPECT_TRUE(m.IsFormFreeSize());
    EXPECT_EQ(m.GetCanvasSize(), CSize(500, 400));
    EXPECT_EQ(fp->GetBkColor(), gfxData.m_clrBtnFace);
    EXPECT_EQ(fp->GetPageBkColor(), COLORREF(0xAE9990));
    EXPECT_TRUE(fp->Has3DBorder());
    EXPECT_TRUE(fp->HasCloseButton());
    EXPECT_TRUE(fp->HasTitleBar());
    EXPECT_TRUE(fp->HasIcon());
    EXPECT_TRUE(fp->HasMargin());
    EXPECT_FALSE(fp->HasMinButton());

    // Back to a page: the print position times the print pages.
    m.SetFormMode(FALSE);
    m.DoInitData();
    EXPECT_FALSE(m.IsFormFreeSize());
    EXPECT_EQ(m.GetCanvasSize(), CSize(3 * 767, 1059));
    EXPECT_EQ(fp->GetBkColor(), COLORREF(0xFFFFFF));
}

TEST(CFODataModelCoreTest, DoInitDataNotifiesTheGridSettingsAndEmptiesTheHistory)
{
    HookedModel m;
    ASSERT_TRUE(m.Do(new TestAction(1), TRUE));
    ASSERT_TRUE(m.CanUndo());
    m.ids.clear();
    m.DoInitData();
    EXPECT_EQ(m.ids, (std::vector<int>{2009, 2010, 2011, 2014}));
    for (CFOBaseProperties* p : m.props)
        EXPECT_EQ(p, m.GetDefaultProperty());
    EXPECT_FALSE(m.CanUndo());
    EXPECT_EQ(TestAction::live, 0);
}

TEST(CFODataModelCoreTest, PageGeometry)
{
    PageModel m;
    AddBox(m, CRect(10, 10, 50, 50));
    // The exact size rounds; the origin comes from m_rcPage.
    m.EmptyIndex();
    m.SetPagePosition(100.4, 200.6);
    EXPECT_EQ(m.GetPagePosition(), FOPRect(0, 0, 100, 201));
    m.SetCanvasSize(CSize(300, 400));
    EXPECT_EQ(m.GetCanvasSize(), CSize(300, 400));
    EXPECT_EQ(m.Page(), FOPRect(0, 0, 1000, 1000));
    EXPECT_FALSE(m.Rebuilt()) << "the doubles alone touch no index";

    // The same rectangle, origin or size again: no rebuild.
    m.SetPagePositionNew(CRect(0, 0, 1000, 1000));
    m.SetPageOrigin(0, 0);
    m.SetPageSize(1000, 1000);
    EXPECT_FALSE(m.Rebuilt());
    EXPECT_EQ(m.GetCanvasSize(), CSize(1000, 1000)) << "SetPagePositionNew sets the doubles too";

    m.SetPagePositionNew(CRect(10, 20, 510, 820));
    EXPECT_EQ(m.GetPagePosition(), FOPRect(10, 20, 510, 820));
    EXPECT_EQ(m.Page(), FOPRect(10, 20, 510, 820));
    EXPECT_TRUE(m.Rebuilt());

    // A new origin moves the left and top of m_rcPage only.
    m.EmptyIndex();
    m.SetPageOrigin(-5, 7);
    EXPECT_EQ(m.Page(), FOPRect(-5, 7, 510, 820));
    EXPECT_EQ(m.GetPagePosition(), FOPRect(-5, 7, 495, 807));
    EXPECT_TRUE(m.Rebuilt());

    // The integer size moves right and bottom, not the doubles.
    m.EmptyIndex();
    m.SetPageSize(100, 50);
    EXPECT_EQ(m.Page(), FOPRect(-5, 7, 95, 57));
    EXPECT_EQ(m.GetCanvasSize(), CSize(500, 800));
    EXPECT_TRUE(m.Rebuilt());

    CRect rc(0, 0, 40, 30);
    m.ChangeFormPos(rc);
    EXPECT_EQ(m.GetPagePosition(), FOPRect(0, 0, 40, 30));
    EXPECT_EQ(m.Page(), FOPRect(0, 0, 40, 30));
}

TEST(CFODataModelCoreTest, OffsetCanvasMovesShapesPageAndIndex)
{
    PageModel m;
    CFODrawShape* p = AddOutline(m, CRect(10, 10, 50, 50));
    const FOPRect before = p->GetSnapRect();
    m.OffsetCanvas(CPoint(0, 0));
    EXPECT_EQ(p->GetSnapRect(), before);
    EXPECT_EQ(m.Page(), FOPRect(0, 0, 1000, 1000));

    m.OffsetCanvas(CPoint(100, 200));
    FOPRect want = before;
    want.Move(100, 200);
    EXPECT_EQ(p->GetSnapRect(), want);
    EXPECT_EQ(m.Page(), FOPRect(100, 200, 1100, 1200));
    CFODrawShapeSet hits;
    EXPECT_EQ(m.ShapesAtPt(&hits, CPoint(130, 230), 1), 1);
    EXPECT_EQ(m.ShapesAtPt(&hits, CPoint(30, 30), 1), 0);
}

TEST(CFODataModelCoreTest, CachedBoundsOfTheVisibleShapes)
{
    CFODataModel m;
    EXPECT_TRUE(m.GetAllObjBoundRect().IsEmpty()) << "an empty document";
    EXPECT_EQ(m.GetMostFormSize(), CSize(0, 0));

    CFODrawShape* a = AddBox(m, CRect(10, 20, 60, 80));
    CFODrawShape* b = AddBox(m, CRect(200, 100, 300, 150));
    a->SetVisible(FALSE);
    b->SetVisible(FALSE);
    m.SetRectsDirty();
    EXPECT_TRUE(m.GetAllObjBoundRect().IsEmpty()) << "hidden shapes do not count";

    a->SetVisible(TRUE);
    m.SetRectsDirty();
    FOPRect ra = a->GetBoundRect();
    ra.Justify();
    EXPECT_EQ(m.GetAllObjBoundRect(), ra);

    b->SetVisible(TRUE);
    // Cached until marked dirty.
    EXPECT_EQ(m.GetAllObjBoundRect(), ra);
    m.SetRectsDirty();
    FOPRect rb = b->GetBoundRect();
    rb.Justify();
    const FOPRect both = ra.GetUnion(rb);
    EXPECT_EQ(m.GetAllObjBoundRect(), both);
    EXPECT_EQ(m.GetMostFormSize(), CSize(both.right, both.bottom));
}

TEST(CFODataModelCoreTest, ModifiedFlagIsAPlainField)
{
    CFODataModel m;
    m.SetModifiedFlag(FALSE);
    EXPECT_FALSE(m.IsModified());
    // Plain settings and form settings leave it alone.
    m.EnableSnapToPort(FALSE);
    m.SetGridX(0.5);
    m.ShowTitleBar(TRUE);
    EXPECT_FALSE(m.IsModified());
    CRect rc(0, 0, 100, 100);
    CString caption("Named");
    m.ChangeFormPosAndName(rc, caption);
    EXPECT_TRUE(m.IsModified());
    EXPECT_STREQ(LPCSTR(m.GetObjectCaption()), "Named");
    // The history's own answer is another operation.
    EXPECT_TRUE(static_cast<CFODataModelBase&>(m).CFODataModelBase::IsModified());
}

TEST(CFODataModelCoreTest, ModifyFrameTitle)
{
    const struct
    {
        const char* stored;
        const char* docBefore;
        bool undoable;
        const char* docAfter;
        const char* storedAfter;
        int retitles;
    } cases[] = {
        // The document's title is taken when none is stored.
        {"", "Drawing1", false, "Drawing1", "Drawing1", 0},
        {"", "Drawing1", true, "Drawing1 *", "Drawing1", 1},
        {"Plan", "Other", false, "Plan", "Plan", 1},
        {"Plan", "Plan", true, "Plan *", "Plan", 1},
        // No undoable action: the marker shown before goes away.
        {"Plan", "Plan *", false, "Plan", "Plan", 1},
        // A stored title with a star gets no second one.
        {"Plan*", "Plan*", true, "Plan*", "Plan*", 0},
        // Nothing stored and no document title: nothing happens.
        {"", "", true, "", "", 0},
    };
    for (const auto& c : cases) {
        CFODataModel m;
        m.SetDocTitle(c.stored);
        if (c.undoable) {
            ASSERT_TRUE(m.Do(new TestAction(1), TRUE));
        }
        TitleDoc doc;
        doc.CDocument::SetTitle(c.docBefore);
        doc.nFrameCounts = 0;
        m.ModifyFrameTitle(&doc);
        EXPECT_STREQ(LPCSTR(doc.GetTitle()), c.docAfter) << c.stored << "|" << c.docBefore;
        EXPECT_STREQ(LPCSTR(m.GetDocTitle()), c.storedAfter) << c.stored << "|" << c.docBefore;
        EXPECT_EQ(doc.nTitles, c.retitles) << c.stored << "|" << c.docBefore;
        EXPECT_EQ(doc.nFrameCounts >= 1, c.retitles == 1) << "the frames follow a new title";
    }
    CFODataModel m;
    m.ModifyFrameTitle(nullptr);
    EXPECT_EQ(TestAction::live, 0);
}

TEST(CFODataModelCoreTest, ModifyFrameTitleCutsALongTitleToFitWithTheMarker)
{
    CFODataModel m;
    m.SetDocTitle(CString('a', 600));
    ASSERT_TRUE(m.Do(new TestAction(1), TRUE));
    TitleDoc doc;
    m.ModifyFrameTitle(&doc);
    const CString title = doc.GetTitle();
    ASSERT_EQ(title.GetLength(), 511);
    EXPECT_EQ(title.Right(2), CString(" *"));
    EXPECT_EQ(title.Left(509), CString('a', 509));
    EXPECT_EQ(m.GetDocTitle().GetLength(), 600) << "the stored title is kept whole";

    // Without the marker the whole buffer is text.
    m.ResetHistory();
    m.ModifyFrameTitle(&doc);
    EXPECT_EQ(doc.GetTitle(), CString('a', 511));
}

TEST(CFODataModelCoreTest, FormSettingsGoThroughTheFormPropertiesAndTheHook)
{
    HookedModel m;
    CFOFormProperties* fp = m.GetDefaultProperty();
    ASSERT_NE(fp, nullptr);
    m.ids.clear();
    struct Case
    {
        int id;
        std::function<void()> set;
        std::function<bool()> check;
    };
    const Case cases[] = {
        {2001, [&] { m.Set3DBorder(TRUE); }, [&] { return fp->Has3DBorder() && m.Has3DBorder(); }},
        {2002, [&] { m.SetCloseButton(TRUE); }, [&] { return fp->HasCloseButton() && m.HasCloseButton(); }},
        {2003, [&] { m.SetMinButton(TRUE); }, [&] { return fp->HasMinButton() && m.HasMinButton(); }},
        {2004, [&] { m.SetMaxButton(TRUE); }, [&] { return fp->HasMaxButton() && m.HasMaxButton(); }},
        {2005, [&] { m.SetHelpButton(TRUE); }, [&] { return fp->HasHelpButton() && m.HasHelpButton(); }},
        {2006, [&] { m.ShowIcon(TRUE); }, [&] { return fp->HasIcon() && m.HasIcon(); }},
        {2007, [&] { m.ShowTitleBar(TRUE); }, [&] { return fp->HasTitleBar() && m.HasTitleBar(); }},
        {2008, [&] { m.ShowMargin(FALSE); }, [&] { return !fp->HasMargin() && !m.HasMargin(); }},
        {2009, [&] { m.SetGridX(2.5); }, [&] { return m.GetGridX2() == 2.5; }},
        {2010, [&] { m.SetGridY(3.5); }, [&] { return m.GetGridY2() == 3.5; }},
        {2011, [&] { m.SetGridColor(0x112233); }, [&] { return m.GetGridColor() == 0x112233; }},
        {2012, [&] { m.ShowGrid(FALSE); }, [&] { return !m.IsGrid(); }},
        {2013, [&] { m.SetSnapToGrid(FALSE); }, [&] { return !m.IsSnapToGrid(); }},
        {2014, [&] { m.SetGridLineType(4); }, [&] { return m.GetGridLineType() == 4; }},
        {2015, [&] { m.SetMarginXStart(1); }, [&] { return fp->GetMarginXStart() == 1; }},
        {2016, [&] { m.SetMarginYStart(2); }, [&] { return fp->GetMarginYStart() == 2; }},
        {2017, [&] { m.SetMarginXEnd(3); }, [&] { return fp->GetMarginXEnd() == 3; }},
        {2018, [&] { m.SetMarginYEnd(4); }, [&] { return fp->GetMarginYEnd() == 4; }},
        {2019, [&] { m.SetObjectName("F1"); }, [&] { return m.GetObjectName() == "F1"; }},
        {2020, [&] { m.SetObjectCaption("Cap"); }, [&] { return m.GetObjectCaption() == "Cap"; }},
        {2021, [&] { m.SetType(7); }, [&] { return m.GetType() == 7; }},
        {2023, [&] { m.LockComp(TRUE); }, [&] { return m.IsLock() == TRUE; }},
        {2024, [&] { m.SetAllowHoleLink(FALSE); }, [&] { return !m.IsAllowHoleLink(); }},
        {2033, [&] { m.SetFaceName("Arial"); }, [&] { return m.GetFaceName() == "Arial"; }},
        {2034, [&] { m.SetPointSize(12, nullptr); }, [&] { return m.GetPointSize() == 12; }},
        {2035, [&] { m.SetHeight(30, nullptr); }, [&] { return m.GetHeight() == 30; }},
        {2036, [&] { m.SetFontColor(0x445566); }, [&] { return m.GetFontColor() == 0x445566; }},
        {2037, [&] { m.SetWeight(700); }, [&] { return m.GetWeight() == 700; }},
        {2038, [&] { m.SetItalic(TRUE); }, [&] { return m.GetItalic() == TRUE; }},
        {2039, [&] { m.SetUnderline(TRUE); }, [&] { return m.GetUnderline() == TRUE; }},
        {2040, [&] { m.SetStrikeout(TRUE); }, [&] { return m.GetStrikeout() == TRUE; }},
        {2050, [&] { m.SetBkColor(0x010101); }, [&] { return m.GetBkColor() == 0x010101; }},
        {2051, [&] { m.SetPageBkColor(0x020202); }, [&] { return m.GetPageBkColor() == 0x020202; }},
        {2052, [&] { m.SetBrushType(9); }, [&] { return m.GetBrushType() == 9; }},
        {2053, [&] { m.SetPatternColor(0x030303); }, [&] { return m.GetPatternColor() == 0x030303; }},
        {2054, [&] { m.SetPrintXScale(0.5f); }, [&] { return m.GetPrintXScale() == 0.5f; }},
        {2055, [&] { m.SetPrintYScale(1.5f); }, [&] { return m.GetPrintYScale() == 1.5f; }},
    };
    m.SetModifiedFlag(FALSE);
    for (const Case& c : cases) {
        m.ids.clear();
        m.props.clear();
        c.set();
        EXPECT_TRUE(c.check()) << c.id;
        EXPECT_EQ(m.ids, std::vector<int>{c.id}) << c.id;
        ASSERT_EQ(m.props.size(), 1u);
        EXPECT_EQ(m.props[0], fp);
    }
    EXPECT_FALSE(m.IsModified());
    EXPECT_FALSE(m.CanUndo()) << "no actions";

    // The model's grid colour makes the next grid pen anew.
    CWindowDC dc(nullptr);
    fp->GetGridPen(&dc);
    m.SetGridColor(0x0000FF);
    EXPECT_TRUE(fp->IsGridPenNull());
    LOGPEN lp;
    ASSERT_TRUE(::GetObject(fp->GetGridPen(&dc)->m_hObject, sizeof lp, &lp));
    EXPECT_EQ(lp.lopnColor, COLORREF(0x0000FF));
}

TEST(CFODataModelCoreTest, DesignModeLivesInTheFormProperties)
{
    CFODataModel m;
    m.SetDesignMode(FALSE);
    EXPECT_FALSE(m.IsDesignMode());
    EXPECT_FALSE(m.GetDefaultProperty()->IsDesignMode());
    m.GetDefaultProperty()->SetDesignMode(TRUE);
    EXPECT_TRUE(m.IsDesignMode());
}

TEST(CFODataModelCoreTest, PropertyObjectsAreOwnedAndFoundById)
{
    HookedModel m;
    CFOFormProperties extra(5099);
    extra.SetObjectCaption("extra");
    m.SetModifiedFlag(FALSE);
    EXPECT_TRUE(m.AddNewProperty(extra));
    EXPECT_TRUE(m.IsModified());
    CFOFormProperties* pFound = dynamic_cast<CFOFormProperties*>(m.FindProperty(5099));
    ASSERT_NE(pFound, nullptr);
    EXPECT_NE(pFound, &extra) << "a copy is kept";
    EXPECT_STREQ(LPCSTR(pFound->GetObjectCaption()), "extra");
    EXPECT_EQ(m.FindProperty(1234), nullptr);
    EXPECT_FALSE(m.AddNewPropertyPtr(nullptr));

    // Without form properties the form settings answer their defaults and
    // set nothing.
    m.ClearAllProp();
    EXPECT_EQ(m.GetDefaultProperty(), nullptr);
    EXPECT_EQ(m.FindProperty(5099), nullptr);
    m.ids.clear();
    m.SetGridX(3.0);
    EXPECT_TRUE(m.ids.empty());
    EXPECT_EQ(m.GetGridX2(), 0.1);
    EXPECT_TRUE(m.IsDesignMode());
    m.DoInitData();
}

TEST(CFODataModelCoreTest, ResetContentEmptiesShapesHistoryAndIndex)
{
    for (int nForm : {0, 1}) {
        CFODataModel m;
        CFODrawShape* p = AddBox(m, CRect(10, 10, 50, 50));
        p->AddRef();
        ASSERT_TRUE(m.Do(new TestAction(1), TRUE));
        m.m_bNeedRedraw = FALSE;
        m.m_bNeedRebuild = FALSE;
        if (nForm)
            m.ResetContent2();
        else
            m.ResetContent();
        EXPECT_TRUE(m.IsEmpty());
        EXPECT_FALSE(m.CanUndo());
        EXPECT_TRUE(m.m_bNeedRedraw);
        EXPECT_TRUE(m.m_bNeedRebuild);
        EXPECT_EQ(p->GetRefCount(), DWORD(1)) << "the list let its reference go";
        p->Release();
        // The index must not hand out the released shape.
        CFODrawShapeSet hits;
        EXPECT_EQ(m.ShapesAtPt(&hits, CPoint(20, 20), 2), 0);
        EXPECT_TRUE(m.GetAllObjBoundRect().IsEmpty());
    }
    EXPECT_EQ(TestAction::live, 0);
}

TEST(CFODataModelCoreTest, DestructionReleasesWhatTheModelOwns)
{
    CFODrawShape* pSize = nullptr;
    CFODrawShape* pShape = new CFODrawShape;
    pShape->AddRef();
    RecordingObserver obs;
    {
        CFODataModel m;
        pSize = m.GetSizeFormShape();
        pSize->AddRef();
        pShape->Create(FOPRect(0, 0, 10, 10));
        m.AddShape(pShape);
        m.AttachObserver(&obs);
        ASSERT_TRUE(m.Do(new TestAction(2), TRUE));
        EXPECT_EQ(pSize->GetRefCount(), DWORD(2));
    }
    EXPECT_EQ(pSize->GetRefCount(), DWORD(1));
    EXPECT_EQ(pShape->GetRefCount(), DWORD(1));
    ASSERT_FALSE(obs.notices.empty());
    EXPECT_EQ(obs.notices.back().lHint, FOP_HINT_MODEL_CLOSING);
    EXPECT_EQ(TestAction::live, 0);
    pSize->Release();
    pShape->Release();
}
