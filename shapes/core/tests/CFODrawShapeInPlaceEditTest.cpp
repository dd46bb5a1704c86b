#include <gtest/gtest.h>

#include <cstdlib>

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "render/FOGlobalData.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/core/FOShapeGlobals.h"

namespace {

// Opens the shape's protected editing state to the tests.
class EditedShape : public CFORectShape
{
public:
    BOOL IsLabelEditing() const { return m_bLabelEditing; }
    CFont* EditFont() const { return m_pEditFont; }
    BOOL RectsDirty() const { return m_bRectsDirty; }
    void SetEditRecord(const CRect& rc, BOOL bUseRect, BOOL bUseHeight)
    {
        m_rcEditBox = FOPRect(rc);
        m_bLabelEditing = TRUE;
        m_bEditUseRect = bUseRect;
        m_bEditUseHeight = bUseHeight;
    }
};

class InPlaceEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "canvas", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr));
        host.ShowWindow(SW_SHOWNOACTIVATE);
        canvas.SetCanvasWnd(&host);
        shape = new EditedShape;
        shape->AddRef();
        shape->Create(FOPRect(20, 20, 220, 60));
        shape->SetObjectCaption("Label");
        shape->SetParentWnd(&canvas);
        dc.CreateCompatibleDC(nullptr);
    }
    void TearDown() override
    {
        shape->WhenEndEdit(nullptr);
        shape->SetParentWnd(nullptr);
        shape->Release();
        host.DestroyWindow();
        gfxShapeData.m_bEditUnturned = FALSE;
        gfxShapeData.m_bHideOutlinedText = FALSE;
    }
    CFONewDrawEdit* Start()
    {
        shape->DoHitEditLabel(CPoint(0, 0));
        EXPECT_EQ(shape->DoStartShowEdit(&canvas, CPoint(0, 0)), 1);
        return shape->GetCurrentControl();
    }
    // The editor's rectangle in the canvas window's client units.
    CRect EditorRect(CFONewDrawEdit* pEdit)
    {
        CRect rc;
        pEdit->GetWindowRect(&rc);
        ::MapWindowPoints(nullptr, host.GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    }
    void Paint() { shape->OnDraw(&dc); }

    CWnd host;
    CFOPCanvasCore canvas;
    EditedShape* shape = nullptr;
    CDC dc;
};

TEST_F(InPlaceEdit, RefusalsCreateNoEditor)
{
    struct Case
    {
        const char* name;
        void (*set)(CFODrawShape*);
    };
    const Case cases[] = {
        {"label hidden", [](CFODrawShape* p) { p->SetWithLabelShow(FALSE); }},
        {"editing off", [](CFODrawShape* p) { p->SetWithLabelEditing(FALSE); }},
        {"disabled", [](CFODrawShape* p) { p->SetDisabled(TRUE); }},
    };
    for (const Case& c : cases) {
        EditedShape s;
        s.Create(FOPRect(0, 0, 100, 40));
        c.set(&s);
        EXPECT_EQ(s.DoStartShowEdit(&canvas, CPoint(0, 0)), 1) << c.name;
        EXPECT_EQ(s.GetCurrentControl(), nullptr) << c.name;
        EXPECT_EQ(::GetWindow(host.GetSafeHwnd(), GW_CHILD), nullptr) << c.name;
    }
}

TEST_F(InPlaceEdit, EditorIsAChildOfTheCanvasWithTheLabel)
{
    CFONewDrawEdit* pEdit = Start();
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(::GetParent(pEdit->GetSafeHwnd()), host.GetSafeHwnd());
    EXPECT_EQ(pEdit->GetDlgCtrlID(), 2234);
    EXPECT_EQ(pEdit->GetDrawShape(), shape);
    EXPECT_EQ(pEdit->GetStyle() & ~DWORD(WS_VISIBLE), shape->GenEditingLabelAlign() | ES_WANTRETURN);
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_STREQ(strText, "Label");
    int nStart = 0, nEnd = 0;
    pEdit->GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 5);
    EXPECT_EQ(nEnd, 5);
    EXPECT_TRUE(pEdit->IsControlActive());
    EXPECT_TRUE(shape->GetShowLabelAtFirst());
    // Starting again replaces the editor.
    const HWND hOld = pEdit->GetSafeHwnd();
    Start();
    EXPECT_FALSE(::IsWindow(hOld));
    EXPECT_TRUE(::IsWindow(shape->GetCurrentControl()->GetSafeHwnd()));
}

TEST_F(InPlaceEdit, StyleFollowsAlignmentAndWrapping)
{
    struct Case
    {
        int align;
        BOOL multi;
        DWORD expect;
    };
    const DWORD base = WS_CHILD | WS_CLIPSIBLINGS | ES_MULTILINE | ES_AUTOVSCROLL;
    const BOOL bWrap = shape->IsTextWrap();
    const Case cases[] = {
        {0, FALSE, base | ES_LEFT | ES_AUTOHSCROLL},
        {1, FALSE, base | ES_CENTER | ES_AUTOHSCROLL},
        {2, FALSE, base | ES_RIGHT | ES_AUTOHSCROLL},
        {7, FALSE, base | ES_CENTER | ES_AUTOHSCROLL},
        {0, TRUE, base | ES_LEFT | (bWrap ? 0 : ES_AUTOHSCROLL)},
    };
    for (const Case& c : cases) {
        shape->SetTextHorzAlignment(c.align);
        shape->SetMultiLine(c.multi);
        EXPECT_EQ(shape->GenEditingLabelAlign(), c.expect) << c.align << " " << c.multi;
    }
}

TEST_F(InPlaceEdit, FailedCreationLeavesNoEditorAndTheLabelShown)
{
    CFOPCanvasCore windowless;
    shape->SetShowLabelAtFirst(FALSE);
    EXPECT_EQ(shape->DoStartShowEdit(&windowless, CPoint(0, 0)), 0);
    EXPECT_EQ(shape->GetCurrentControl(), nullptr);
    EXPECT_TRUE(shape->GetShowLabelAtFirst());
}

TEST_F(InPlaceEdit, EditorFontFollowsTheZoom)
{
    LOGFONT lfShape;
    ASSERT_TRUE(shape->GetVirFont()->GetLogFont(&lfShape));
    const int nPoints = shape->GetPointFromLog(lfShape.lfHeight, nullptr, TRUE) + 1;

    struct Case
    {
        double zoom;
        int points;
    };
    const Case cases[] = {{1.0, nPoints}, {2.0, nPoints * 2}, {0.05, 2}};
    for (const Case& c : cases) {
        // The canvas keeps the inverse of the magnification on both axes.
        canvas.m_dZoomXScale = canvas.m_dZoomYScale = 1.0 / c.zoom;
        CFONewDrawEdit* pEdit = Start();
        ASSERT_NE(pEdit, nullptr);
        HFONT hFont = reinterpret_cast<HFONT>(pEdit->SendMessage(WM_GETFONT));
        ASSERT_NE(hFont, nullptr);
        EXPECT_EQ(hFont, shape->EditFont()->GetSafeHandle());
        LOGFONT lf;
        ASSERT_GT(::GetObjectA(hFont, sizeof(lf), &lf), 0);
        EXPECT_EQ(lf.lfHeight, -shape->GetLogFontPoint(c.points, nullptr, TRUE)) << c.zoom;
        EXPECT_EQ(lf.lfWeight, lfShape.lfWeight);
        EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
        EXPECT_STREQ(lf.lfFaceName, lfShape.lfFaceName);
    }
    canvas.m_dZoomXScale = canvas.m_dZoomYScale = 1.0;
}

TEST_F(InPlaceEdit, SingleLineLeftLabelBoxStartsAtTheTextAndHasALeastWidth)
{
    shape->SetMultiLine(FALSE);
    shape->SetTextHorzAlignment(0);
    shape->SetTextVertAlignment(0);
    for (const char* psz : {"ab", "a much longer label text that is wide"}) {
        shape->SetObjectCaption(psz);
        CFONewDrawEdit* pEdit = Start();
        ASSERT_NE(pEdit, nullptr);
        // Placed on a device context in a known state.
        shape->DoPreProp();
        shape->DrawEditBox(&dc, CRect(shape->GetSnapRect()), psz, TRUE);
        ASSERT_TRUE(pEdit->IsWindowVisible()) << psz;

        TEXTMETRIC tm;
        ::GetTextMetricsA(dc.m_hAttribDC, &tm);
        SIZE szX;
        ::GetTextExtentPoint32A(dc.m_hAttribDC, "X", 1, &szX);
        const int lw = shape->GetLineWidth();
        CRect R(shape->GetSnapRect());
        R.left += std::max(lw / 2, 1);
        R.top += std::max(lw / 2, 1);
        R.right -= std::max(lw - lw / 2, 1);
        R.bottom -= std::max(lw - lw / 2, 1);
        R.left += shape->GetDrawTextSpace(&dc).left;
        CRect rcMeasure = R;
        if (!shape->IsTextWrap())
            rcMeasure.InflateRect(20000, 20000);
        int nFirst = 0;
        const CSize size = shape->GetTextSize(&dc, rcMeasure, psz, nFirst, TRUE);
        // The box in canvas units, then in the window's.
        CRect rcBox(R.left, 0, R.left + size.cx + szX.cy / 5 + 2, 0);
        canvas.DocToClient(rcBox);
        CRect rcMin(0, 0, 10 * shape->GetSnapLen(), 0);
        canvas.DocToClient(rcMin);
        const int nWidth = std::max(rcBox.Width() + 1, rcMin.Width());
        CRect rcLeft = rcBox;
        const CRect rc = EditorRect(pEdit);
        EXPECT_EQ(rc.left, rcLeft.left) << psz;
        EXPECT_EQ(rc.Width(), nWidth) << psz;
        EXPECT_EQ(pEdit->GetLastPosition(), rc) << psz;
    }
}

TEST_F(InPlaceEdit, RepaintWithoutChangeLeavesTheEditorAlone)
{
    CFONewDrawEdit* pEdit = Start();
    ASSERT_NE(pEdit, nullptr);
    Paint();
    ASSERT_TRUE(pEdit->IsWindowVisible());
    const CRect rc = EditorRect(pEdit);
    // Hidden by hand: a repaint that changes nothing does not show it again.
    pEdit->ShowWindow(SW_HIDE);
    Paint();
    EXPECT_FALSE(pEdit->IsWindowVisible());
    EXPECT_EQ(EditorRect(pEdit), rc);
    // A longer text changes the box.
    pEdit->SetWindowText("Label with much more text than before");
    Paint();
    EXPECT_TRUE(pEdit->IsWindowVisible());
    EXPECT_GT(EditorRect(pEdit).Width(), rc.Width());
}

TEST_F(InPlaceEdit, CellRecordPlacesTheEditor)
{
    CFONewDrawEdit* pEdit = Start();
    ASSERT_NE(pEdit, nullptr);
    shape->SetEditRecord(CRect(40, 30, 140, 50), TRUE, TRUE);
    Paint();
    CRect rcCell(40, 30, 140, 50);
    canvas.DocToClient(rcCell);
    const CRect rc = EditorRect(pEdit);
    EXPECT_EQ(rc.left, rcCell.left + 3);
    EXPECT_EQ(rc.right, rcCell.right - 3);
    EXPECT_EQ(rc.top, rcCell.top);
    EXPECT_EQ(rc.bottom, rcCell.bottom);
}

TEST_F(InPlaceEdit, HiddenOutlinedTextFillsTheBoxInstead)
{
    gfxShapeData.m_bHideOutlinedText = TRUE;
    CFONewDrawEdit* pEdit = Start();
    ASSERT_NE(pEdit, nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = 100;
    bi.bmiHeader.biHeight = -40;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBmp = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    ASSERT_NE(hBmp, nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, hBmp);
    ::PatBlt(dc.m_hDC, 0, 0, 100, 40, BLACKNESS);
    shape->SetBkColor(RGB(0, 200, 0));
    shape->DoPreProp();
    shape->DrawEditBox(&dc, CRect(10, 10, 50, 30), "Label", TRUE);
    EXPECT_EQ(::GetPixel(dc.m_hDC, 20, 20), RGB(0, 200, 0));
    EXPECT_EQ(::GetPixel(dc.m_hDC, 60, 20), RGB(0, 0, 0));
    ::SelectObject(dc.m_hDC, hOld);
    ::DeleteObject(hBmp);
    EXPECT_FALSE(pEdit->IsWindowVisible());
}

TEST_F(InPlaceEdit, PropertyChangeRestylesAndKeepsTheText)
{
    shape->SetTextHorzAlignment(0);
    CFONewDrawEdit* pEdit = Start();
    ASSERT_NE(pEdit, nullptr);
    Paint();
    pEdit->SetWindowText("Typed");
    pEdit->SetSel(1, 3);
    shape->SetTextHorzAlignment(2);
    shape->DoUpdateEdit(&canvas);
    const DWORD dwStyle = pEdit->GetStyle();
    EXPECT_TRUE(dwStyle & ES_RIGHT);
    // Still shown, still taking line breaks.
    EXPECT_TRUE(dwStyle & WS_VISIBLE);
    EXPECT_TRUE(dwStyle & ES_WANTRETURN);
    CString s;
    pEdit->GetWindowText(s);
    EXPECT_STREQ(s, "Typed");
    int a = 0, b = 0;
    pEdit->GetSel(a, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_TRUE(shape->RectsDirty());
    // Without a canvas nothing changes.
    shape->SetTextHorzAlignment(0);
    shape->DoUpdateEdit(nullptr);
    EXPECT_TRUE(pEdit->GetStyle() & ES_RIGHT);
}

TEST_F(InPlaceEdit, EndingRemovesTheEditorAndTheFont)
{
    // Without an editor only the flags and the font go.
    shape->DoHitEditLabel(CPoint(0, 0));
    shape->UpdateEditBoxFont(&canvas, shape->GetVirFont());
    ASSERT_NE(shape->EditFont(), nullptr);
    shape->WhenEndEdit(nullptr);
    EXPECT_FALSE(shape->IsLabelEditing());
    EXPECT_EQ(shape->EditFont(), nullptr);

    CFONewDrawEdit* pEdit = Start();
    ASSERT_NE(pEdit, nullptr);
    const HWND hEdit = pEdit->GetSafeHwnd();
    shape->SetEditBoxText("Changed");
    CString s;
    pEdit->GetWindowText(s);
    EXPECT_STREQ(s, "Changed");
    shape->WhenEndEdit(&canvas);
    EXPECT_EQ(shape->GetCurrentControl(), nullptr);
    EXPECT_FALSE(::IsWindow(hEdit));
    EXPECT_EQ(shape->EditFont(), nullptr);
    EXPECT_TRUE(shape->RectsDirty());
    // The shape keeps its caption: storing the text is the canvas's part.
    EXPECT_STREQ(shape->GetObjectCaption(), "Label");
    shape->SetCurrentEditText("Caption");
    shape->GetCurrentEditText(s);
    EXPECT_STREQ(s, "Caption");
    EXPECT_EQ(shape->UpdateShapeCaption("x"), 0);
}

TEST_F(InPlaceEdit, RotatedShapeIsTurnedUprightWhileEditing)
{
    const CPoint c = shape->GetRotateCenter2();
    shape->RotateShape(30, c.x, c.y);
    const int nAngle = shape->GetRotateAngle();
    ASSERT_NE(nAngle, 0);

    // Off by default: the shape stays turned.
    Start();
    EXPECT_EQ(shape->GetRotateAngle(), nAngle);
    shape->WhenEndEdit(nullptr);

    gfxShapeData.m_bEditUnturned = TRUE;
    Start();
    EXPECT_LE(std::abs(shape->GetRotateAngle() % 360), 1);
    shape->WhenEndEdit(nullptr);
    EXPECT_LE(std::abs(shape->GetRotateAngle() - nAngle), 1);

    // A text that does not turn with the shape is not turned back.
    shape->SetWithLabelRotating(FALSE);
    Start();
    EXPECT_EQ(shape->GetRotateAngle(), nAngle);
    shape->WhenEndEdit(nullptr);
    EXPECT_LE(std::abs(shape->GetRotateAngle() - nAngle), 1);
}

TEST_F(InPlaceEdit, SpotModeComesFromTheCanvas)
{
    EXPECT_FALSE(shape->IsEditSpotMode());
    canvas.m_bEditSpotMode = TRUE;
    EXPECT_TRUE(shape->IsEditSpotMode());
    EditedShape loose;
    EXPECT_TRUE(loose.IsEditSpotMode());
}

// Counts of the pixels of each colour after the label alone is drawn.
struct LabelPixels
{
    int black = 0, red = 0, grey = 0, other = 0;
};

LabelPixels DrawLabelPixels(EditedShape& s)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = 240;
    bi.bmiHeader.biHeight = -80;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBmp = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, hBmp);
    ::PatBlt(dc.m_hDC, 0, 0, 240, 80, WHITENESS);
    s.DoPreProp();
    s.OnDrawTextAndEdit(&dc, CRect(s.GetSnapRect()), TRUE);
    LabelPixels px;
    const COLORREF crGrey = gfxData.m_clrBtnShadow;
    for (int y = 0; y < 80; y++)
        for (int x = 0; x < 240; x++) {
            const COLORREF cr = ::GetPixel(dc.m_hDC, x, y);
            // Smoothed glyph edges mix with the white ground: only the
            // hue is compared.
            const int r = GetRValue(cr), g = GetGValue(cr), b = GetBValue(cr);
            px.black += r < 100 && g < 100 && b < 100;
            px.red += r > 150 && g < 100 && b < 100;
            px.grey += cr != RGB(255, 255, 255) && std::abs(r - GetRValue(crGrey)) < 24 &&
                       std::abs(g - GetGValue(crGrey)) < 24 && std::abs(b - GetBValue(crGrey)) < 24;
            px.other += cr != RGB(255, 255, 255);
        }
    ::SelectObject(dc.m_hDC, hOld);
    ::DeleteObject(hBmp);
    return px;
}

TEST_F(InPlaceEdit, LabelColourShowsSelectionAndDisabling)
{
    // A fresh shape each time: the drawing cache lasts to the end of a pass.
    auto draw = [](void (*set)(EditedShape&)) {
        EditedShape s;
        s.Create(FOPRect(10, 10, 230, 70));
        s.SetObjectCaption("WWWW");
        s.SetShowLabelAtFirst(TRUE);
        s.SetFontColor(RGB(0, 0, 0));
        set(s);
        return DrawLabelPixels(s);
    };
    const LabelPixels plain = draw([](EditedShape&) {});
    EXPECT_GT(plain.black, 20);
    EXPECT_EQ(plain.red, 0);

    const LabelPixels selected = draw([](EditedShape& s) { s.SetSelectedMode(TRUE); });
    EXPECT_GT(selected.red, 20);
    EXPECT_EQ(selected.black, 0);

    const LabelPixels disabled = draw([](EditedShape& s) { s.SetDisabled(TRUE); });
    EXPECT_GT(disabled.grey, 20);
    EXPECT_EQ(disabled.black, 0);

    gfxShapeData.m_bDrawText = FALSE;
    const LabelPixels off = draw([](EditedShape&) {});
    gfxShapeData.m_bDrawText = TRUE;
    EXPECT_EQ(off.black, 0);

    // While an editor exists the text itself is not drawn.
    EditedShape s;
    s.Create(FOPRect(10, 10, 230, 70));
    s.SetObjectCaption("WWWW");
    s.SetParentWnd(&canvas);
    s.DoHitEditLabel(CPoint(0, 0));
    ASSERT_EQ(s.DoStartShowEdit(&canvas, CPoint(0, 0)), 1);
    const LabelPixels editing = DrawLabelPixels(s);
    EXPECT_EQ(editing.black, 0);
    s.WhenEndEdit(nullptr);
    s.SetParentWnd(nullptr);
}

} // namespace
