// The canvas's defaults, model binding, default properties, rectangles and
// its reaction to the whole-view hints and to the end of its model.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOBaseProperties.h"

TEST(CanvasState, Defaults)
{
    RecordingCanvas c;
    struct Case
    {
        const char* name;
        double value, expected;
    };
    const Case cases[] = {
        {"zoom x", c.m_dZoomXScale, 1.0},
        {"zoom y", c.m_dZoomYScale, 1.0},
        {"min zoom", c.m_dMinZoomScale, 0.1},
        {"max zoom", c.m_dMaxZoomScale, 20000.0},
        {"buffer add", double(c.m_nBufferAdd), 40},
        {"part bitmap", double(c.m_szPartBitmap.cx * 10000 + c.m_szPartBitmap.cy), 500 * 10000 + 500},
        {"quick command", double(c.m_nAddiCmdId), 6000},
        {"next timer", double(c.m_nNextTimerId), 13111},
        {"cursor id", double(c.m_nDrawingCursorId), 28251},
        {"rotate centre", double(c.m_ptRotateCenter.x + c.m_ptRotateCenter.y), -2},
        {"highlight hit", double(c.m_ptHighlightHit.x + c.m_ptHighlightHit.y), -2000},
        {"handle size", double(c.GetHandleSize().cx * 10 + c.GetHandleSize().cy), 33},
        {"zoom mode", double(c.GetCurrentZoomMode()), 1},
        {"map mode", double(c.m_nMapMode), MM_ANISOTROPIC},
        {"auto fit margin", double(c.m_nAutoFitMargin), 400},
        {"snap angle", double(c.m_nSnapAngle), 15},
        {"min move", double(c.GetMinMove()), 2},
        {"multi frame", double(c.m_bMultiSelFrame), 1},
        {"show handles", double(c.m_bShowSelectHandles), 1},
        {"side handles", double(c.m_bSideHandles), double(gfxData.m_bSideHandleStyle)},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.expected, k.value) << k.name;
    EXPECT_EQ(nullptr, c.GetCurrentModel());
    EXPECT_EQ(0, c.GetZoomList()->GetCount());
    c.SetMinMove(0);
    EXPECT_EQ(1, c.GetMinMove());
    c.SetMinMove(7);
    EXPECT_EQ(7, c.GetMinMove());
}

TEST(CanvasState, BindingAttachesOnceAndNullKeepsTheModel)
{
    CFODataModel model;
    CFORectShape* pRect = AddCanvasRect(model, 10, 10, 50, 50);
    {
        RecordingCanvas c;
        c.SetCurrentModel(&model);
        EXPECT_EQ(&model, c.GetCurrentModel());
        EXPECT_TRUE(model.FindObserver(&c));
        EXPECT_EQ(&c, pRect->GetParentWnd());
        EXPECT_EQ(1, c.nChanged);

        c.SetCurrentModel(nullptr);
        EXPECT_EQ(&model, c.GetCurrentModel());
        EXPECT_TRUE(model.FindObserver(&c));

        // Binding the bound model again leaves one attachment.
        c.SetCurrentModel(&model);
        model.DetachObserver(&c);
        EXPECT_FALSE(model.FindObserver(&c));
        c.SetCurrentModel(&model);

        CFODataModel other;
        c.SetCurrentModel(&other);
        EXPECT_FALSE(model.FindObserver(&c));
        EXPECT_TRUE(other.FindObserver(&c));
        c.SetCurrentModel(&model);
    }
    // The canvas let go of the model when it went.
    EXPECT_FALSE(model.FindObserver(nullptr));
    EXPECT_EQ(nullptr, model.GetFirstObserver());
}

TEST(CanvasState, DefaultPropertiesRefuseASecondEntryOfAnId)
{
    RecordingCanvas c;
    CFOFormProperties form;
    EXPECT_TRUE(c.AddNewDefaultProperty(form));
    EXPECT_FALSE(c.AddNewDefaultProperty(form));
    EXPECT_EQ(1, c.GetDefaultPropCount());
    ASSERT_NE(nullptr, c.FindDefaultProperty(form.GetPropId()));
    EXPECT_NE(&form, c.FindDefaultProperty(form.GetPropId()));
    EXPECT_EQ(nullptr, c.FindDefaultProperty(form.GetPropId() + 1));
    // The canvas takes the object over in both outcomes.
    EXPECT_FALSE(c.AddNewDefaultPropertyPtr(new CFOFormProperties));
    EXPECT_EQ(1, c.GetDefaultPropCount());
    c.ClearDefaultAllProp();
    EXPECT_EQ(0, c.GetDefaultPropCount());
    EXPECT_TRUE(c.AddNewDefaultPropertyPtr(new CFOFormProperties));
    EXPECT_FALSE(c.AddNewDefaultPropertyPtr(nullptr));
}

TEST(CanvasState, ShapeByIndexAndRectangles)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    CFOCanvasShapeList list;
    list.AddTail(AddCanvasRect(model, 0, 0, 10, 10));
    list.AddTail(AddCanvasRect(model, 20, 0, 30, 10));
    EXPECT_EQ(nullptr, c.FOGetShape(&list, -1));
    EXPECT_EQ(nullptr, c.FOGetShape(&list, 2));
    EXPECT_EQ(list.GetTail(), c.FOGetShape(&list, 1));
    EXPECT_EQ(nullptr, c.FOGetShape(nullptr, 0));

    c.SetPrinting(TRUE);
    c.m_rcPrintDraw = CRect(0, 0, 300, 200);
    EXPECT_EQ(CRect(0, 0, 300, 200), c.GetCanvasWndRect());
    c.m_rcPrintDraw = CRect(300, 0, 0, 200);
    EXPECT_EQ(CRect(0, 0, 0, 0), c.GetCanvasWndRect());
    c.SetPrinting(FALSE);
    // No window: the client rectangle is empty, widened by one.
    EXPECT_EQ(CRect(0, 0, 1, 1), c.GetCanvasWndRect());
    EXPECT_EQ(CRect(model.GetPagePosition()), c.GetFormRect());
}

TEST(CanvasState, ExchangeFormats)
{
    RecordingCanvas c;
    struct Case
    {
        UINT cf;
        BOOL ok;
    };
    const Case cases[] = {{CF_TEXT, TRUE},      {CF_UNICODETEXT, TRUE},
                          {CF_OEMTEXT, TRUE},   {CF_BITMAP, TRUE},
                          {CF_ENHMETAFILE, TRUE}, {CF_DIB, FALSE},
                          {CF_METAFILEPICT, FALSE}, {::RegisterClipboardFormatA("Some Other Format"), FALSE}};
    for (const Case& k : cases)
        EXPECT_EQ(k.ok, c.IsExchangeFormatSupported(k.cf)) << k.cf;
}

TEST(CanvasHints, ResetViewKeepsTheLockStateAndTakesThePage)
{
    for (BOOL bLocked : {FALSE, TRUE}) {
        CFODataModel model;
        model.SetPagePositionNew(CRect(100, 50, 900, 650));
        RecordingCanvas c;
        c.SetCurrentModel(&model);
        c.AddToSelection(AddCanvasRect(model, 200, 200, 300, 300));
        c.LockUpdate(bLocked);
        EXPECT_TRUE(c.UpdateObserver(&model, FOP_HINT_RESET_VIEW, nullptr));
        EXPECT_EQ(bLocked, c.IsLockUpdate());
        EXPECT_TRUE(c.GetSelectShapes()->IsEmpty());
        EXPECT_EQ(CSize(800, 600), c.m_szViewExtents);
        EXPECT_EQ(CSize(800, 600), c.m_szLogExtents);
        EXPECT_EQ(CSize(800, 600), c.GetVirtualSize());
        EXPECT_EQ(CPoint(100, 50), c.GetVirtualOrigin());
    }
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 0, 0));
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    c.UpdateObserver(&model, FOP_HINT_RESET_VIEW, nullptr);
    EXPECT_EQ(CSize(0, 0), c.GetVirtualSize());
    EXPECT_EQ(CSize(0, 0), c.m_szViewExtents);
}

TEST(CanvasHints, ClearSelectionAndRedrawSelection)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    CFORectShape* a = AddCanvasRect(model, 10, 10, 50, 50);
    c.AddToSelection(a);
    c.m_pCursorShape = a;
    c.m_listPathMarks.InsertEntry(CFOPMark(0, 1, nullptr));
    c.UpdateObserver(&model, FOP_HINT_CLEAR_SELECTION, nullptr);
    EXPECT_TRUE(c.GetSelectShapes()->IsEmpty());
    EXPECT_EQ(nullptr, c.m_pCursorShape);
    EXPECT_EQ(0, c.m_listPathMarks.GetCount());
    EXPECT_EQ(CPoint(-1, -1), c.m_ptRotateCenter);

    // With nothing selected only the shapes' area is repainted.
    AddCanvasRect(model, 100, 100, 150, 120);
    c.invalidated.clear();
    c.UpdateObserver(&model, FOP_HINT_REDRAW_SELECTION, nullptr);
    ASSERT_EQ(1u, c.invalidated.size());
    EXPECT_EQ(CRect(model.GetAllVisibleObjBoundRect()), c.invalidated[0]);

    // The hint for the selected shapes marks the handles for recomputing.
    c.m_bHandlesDirty = FALSE;
    c.UpdateObserver(&model, FOP_HINT_UPDATE_SHAPES, nullptr);
    EXPECT_TRUE(c.m_bHandlesDirty);
}

TEST(CanvasHints, TheEndOfTheModelOrOfItsManagerDetachesTheCanvas)
{
    for (long lHint : {long(FOP_HINT_MODEL_DESTROYED), long(FOP_HINT_PAGES_CLOSING), long(FOP_HINT_TABS_CLOSING)}) {
        CFODataModel model;
        RecordingCanvas c;
        c.SetCurrentModel(&model);
        EXPECT_TRUE(c.UpdateObserver(&model, lHint, nullptr)) << lHint;
        EXPECT_EQ(nullptr, c.GetCurrentModel()) << lHint;
        EXPECT_FALSE(model.FindObserver(&c)) << lHint;
        // A second notice finds no model and changes nothing.
        EXPECT_TRUE(c.UpdateObserver(&model, lHint, nullptr));
        EXPECT_EQ(nullptr, c.GetCurrentModel());
    }
    // The model's own destructor tells the canvas.
    RecordingCanvas c;
    {
        CFODataModel model;
        c.SetCurrentModel(&model);
    }
    EXPECT_EQ(nullptr, c.GetCurrentModel());
}

TEST(CanvasHints, OtherHintsAndActionsKeepTheModelAndNoPointer)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    for (long lHint : {0L, long(FOP_HINT_PAGE_CHANGED), 12345L}) {
        EXPECT_TRUE(c.UpdateObserver(&model, lHint, &model));
        EXPECT_EQ(&model, c.GetCurrentModel());
    }
    // While locked, whole-view hints repaint nothing.
    c.LockUpdate(TRUE);
    c.invalidated.clear();
    c.UpdateObserver(&model, FOP_HINT_REDRAW_ALL, nullptr);
    EXPECT_TRUE(c.GetInvalidDrawRect().IsEmpty());
    EXPECT_EQ(1, c.nInvalidateAll);
}

TEST(CanvasState, LockUpdateReturnsTheOldValue)
{
    RecordingCanvas c;
    EXPECT_FALSE(c.LockUpdate(TRUE));
    EXPECT_TRUE(c.LockUpdate(FALSE));
    EXPECT_FALSE(c.IsLockUpdate());
}

TEST(CanvasHints, AnUnboundCanvasTakesWholeViewHintsSafely)
{
    CFODataModel model;
    RecordingCanvas c;
    model.AttachObserver(&c);
    for (long lHint = FOP_HINT_REDRAW_ALL; lHint <= FOP_HINT_RESET_VIEW; lHint++)
        EXPECT_TRUE(c.UpdateObserver(&model, lHint, nullptr)) << lHint;
    EXPECT_EQ(nullptr, c.GetCurrentModel());
    model.DetachObserver(&c);
}
