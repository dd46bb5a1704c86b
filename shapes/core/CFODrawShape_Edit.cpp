// In-place editing of the drawing shape's label: starting and ending the
// editor, its style and zoomed font, and the box that follows the text on
// every paint. The canvas decides when editing ends and stores the text.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/core/FOShapeGlobals.h"

#include <algorithm>
#include <cmath>

namespace {

const UINT kLabelEditId = 2234;
const int kEditPropTextTurns = 1317;
const int kEditPropExpandCentre = 1308;
const int kEditPropAutoResize = 1316;
const int kEditPropDisabled = 1733;
// The field unit of the multi-line editor's least width.
const int kEditMinWidthUnit = 8;

BOOL EditHasWindow(const CWnd* pWnd)
{
    return pWnd && pWnd->m_hWnd && ::IsWindow(pWnd->m_hWnd);
}

} // namespace

UINT CFODrawShape::GenEditingLabelAlign()
{
    UINT nStyle = WS_CHILD | WS_CLIPSIBLINGS | ES_MULTILINE | ES_AUTOVSCROLL;
    const int nAlign = GetTextHorzAlignment();
    if (nAlign == 0)
        nStyle |= ES_LEFT;
    else if (nAlign == 2)
        nStyle |= ES_RIGHT;
    else
        nStyle |= ES_CENTER;
    if (!(IsMultiLine() && IsTextWrap()))
        nStyle |= ES_AUTOHSCROLL;
    return nStyle;
}

int CFODrawShape::DoStartShowEdit(CFOPCanvasCore* pCanvas, const CPoint&)
{
    if (!GetWithLabelShow() || !GetWithLabelEditing() || ReadBool(kEditPropDisabled, FALSE))
        return 1;

    m_pEditCanvas = pCanvas;
    const BOOL bWasShown = m_bShowLabelAtFirst;
    SetShowLabelAtFirst(TRUE);

    delete m_pCurrentControl;
    m_pCurrentControl = nullptr;

    int nResult = 0;
    CWnd* pParent = pCanvas ? pCanvas->CanvasWnd() : nullptr;
    CFONewDrawEdit* pEdit = new CFONewDrawEdit(this);
    if (!EditHasWindow(pParent) ||
        !pEdit->CEdit::Create(GenEditingLabelAlign() | ES_WANTRETURN, CRect(0, 0, 0, 0), pParent, kLabelEditId)) {
        delete pEdit;
    } else {
        m_pCurrentControl = pEdit;
        pEdit->SendMessage(EM_FMTLINES, TRUE);
        pEdit->SetWindowText(GenEditingLabel());
        UpdateEditBoxFont(pCanvas, GetVirFont());
        pEdit->Init();
        pEdit->SetFocus();
        const int nLen = ::GetWindowTextLengthA(pEdit->m_hWnd);
        pEdit->SendMessage(EM_SETSEL, WPARAM(nLen), LPARAM(nLen));
        pEdit->SendMessage(EM_SCROLLCARET);

        m_nEditRotateAngle = 0;
        const int nAngle = GetRotateAngle();
        if (gfxShapeData.m_bEditUnturned && nAngle != 0 && ReadBool(kEditPropTextTurns, TRUE))
            m_nEditRotateAngle = nAngle;
        if (m_nEditRotateAngle != 0) {
            m_ptEditTurnCentre = GetRotateCenter2();
            if (!ReadBool(kEditPropExpandCentre, gfxData.m_bExpandEditBoxCenter) && ReadBool(kEditPropAutoResize, FALSE)) {
                CPoint p1, p2, p3, p4;
                GetSaveRect(p1, p2, p3, p4);
                m_ptEditTurnCentre = p1;
            }
            RotateShape(-m_nEditRotateAngle, m_ptEditTurnCentre.x, m_ptEditTurnCentre.y);
        }
        nResult = 1;
    }

    if (!bWasShown) {
        GetValidateMatrix();
        UpdateHardWay();
    }
    return nResult;
}

void CFODrawShape::UpdateEditBoxFont(CFOPCanvasCore* pCanvas, CFont* pFont)
{
    if (!pFont || !pFont->GetSafeHandle())
        return;
    LOGFONT lfShape;
    if (!pFont->GetLogFont(&lfShape))
        return;
    delete m_pEditFont;
    m_pEditFont = nullptr;

    double dPoints = GetPointFromLog(lfShape.lfHeight, nullptr, TRUE) + 1;
    if (pCanvas) {
        pCanvas->DoUpdateFont(dPoints);
        dPoints *= pCanvas->GetZoomScale();
    }
    if (dPoints > 0 && dPoints <= 2)
        dPoints = 2;
    else if (dPoints <= 0 && dPoints >= -2)
        dPoints = -2;
    const int nPoints = int(dPoints);

    LOGFONT lf = {};
    lf.lfHeight = -GetLogFontPoint(nPoints, nullptr, TRUE);
    lf.lfWeight = lfShape.lfWeight;
    lf.lfItalic = lfShape.lfItalic;
    lf.lfUnderline = lfShape.lfUnderline;
    lf.lfStrikeOut = lfShape.lfStrikeOut;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::copy(std::begin(lfShape.lfFaceName), std::end(lfShape.lfFaceName), std::begin(lf.lfFaceName));
    m_pEditFont = new CFont;
    if (!m_pEditFont->CreateFontIndirect(&lf)) {
        delete m_pEditFont;
        m_pEditFont = nullptr;
        return;
    }
    if (EditHasWindow(m_pCurrentControl))
        m_pCurrentControl->SendMessage(WM_SETFONT, WPARAM(m_pEditFont->GetSafeHandle()), TRUE);
}

void CFODrawShape::DoUpdateEdit(CFOPCanvasCore* pCanvas)
{
    if (!GetWithLabelShow() || !EditHasWindow(m_pCurrentControl) || !pCanvas)
        return;
    CFONewDrawEdit* pEdit = m_pCurrentControl;
    // The visibility and Enter handling of the running editor stay: without
    // them the editor would vanish, or stop taking line breaks, on any
    // property change.
    const DWORD dwOld = pEdit->GetStyle();
    const DWORD dwKeep = dwOld & (WS_VISIBLE | ES_WANTRETURN);
    const DWORD dwNew = GenEditingLabelAlign() | dwKeep;
    if (dwNew != dwOld)
        ::SetWindowLongPtrA(pEdit->m_hWnd, GWL_STYLE, LONG_PTR(dwNew));
    int nStart = 0, nEnd = 0;
    pEdit->GetSel(nStart, nEnd);
    CString strText;
    pEdit->GetWindowText(strText);
    if (dwNew == dwOld)
        return;
    pEdit->SendMessage(EM_FMTLINES, TRUE);
    pEdit->SetWindowText(strText);
    UpdateEditBoxFont(pCanvas, GetVirFont());
    pEdit->SendMessage(EM_SETSEL, WPARAM(nStart), LPARAM(nEnd));
    pEdit->SendMessage(EM_SCROLLCARET);
    m_bRectsDirty = TRUE;
}

void CFODrawShape::OnDrawTextAndEdit(CDC* pDC, const CRect& rc, BOOL bEdit)
{
    if (!pDC || !gfxShapeData.m_bDrawText)
        return;
    if (gfxShapeData.m_bHideOutlinedText && m_nCacheLineWidth > 0) {
        FO_VALUE v;
        if (!(GetPropValueExt(v, 1704) == 1 && v.m_bValue))
            return;
    }
    if (!m_bCacheLabelShow || !m_bShowLabelAtFirst)
        return;
    const CString strText = GenEditingLabel();
    const UINT nFormat = GetDrawFormatType();
    if (m_pCurrentControl) {
        if (GetWithLabelEditing())
            DrawEditBox(pDC, rc, strText, m_bLabelEditing ? FALSE : bEdit);
        return;
    }
    if (strText.IsEmpty())
        return;
    COLORREF crText = m_crCacheFontColor;
    if (m_bDisabled || m_bCacheDisabled)
        crText = gfxData.m_clrBtnShadow;
    else if (IsShapeSelected() && !pDC->IsPrinting())
        crText = gfxData.m_crSelectColor;
    DoDrawText(pDC, strText, rc, nFormat, crText, bEdit, TRUE);
}

void CFODrawShape::DrawEditBox(CDC* pDC, const CRect& rcText, const CString&, BOOL)
{
    if (!pDC || !m_bShowLabelAtFirst || ReadBool(kEditPropDisabled, FALSE))
        return;
    if (gfxShapeData.m_bHideOutlinedText) {
        CFODrawHelper::FillRectFast(pDC, FOPRect(rcText), m_crCacheBkColor);
        return;
    }
    CFONewDrawEdit* pEdit = m_pCurrentControl;
    if (!EditHasWindow(pEdit))
        return;

    TEXTMETRIC tm = {};
    int c = 20;
    if (pDC->m_hAttribDC) {
        ::GetTextMetricsA(pDC->m_hAttribDC, &tm);
        SIZE sz = {0, 0};
        ::GetTextExtentPoint32A(pDC->m_hAttribDC, "X", 1, &sz);
        c = sz.cy;
    }
    const int lw = m_nCacheLineWidth;
    const UINT nFormat = GetDrawFormatType();
    const BOOL bSingle = (nFormat & DT_SINGLELINE) != 0;

    // 1. At least one line high, about the text box's vertical centre.
    CRect R = rcText;
    const int L = tm.tmHeight + tm.tmExternalLeading + 1;
    if (R.Height() < L) {
        const int cyMid = (R.top + R.bottom) / 2;
        R.top = cyMid - L / 2;
        R.bottom = R.top + L;
    }
    // 2. Inside the outline.
    R.left += std::max(lw / 2, 1);
    R.top += std::max(lw / 2, 1);
    R.right -= std::max(lw - lw / 2, 1);
    R.bottom -= std::max(lw - lw / 2, 1);
    // 3. The text margins.
    if (bSingle) {
        const CRect rcSpace = GetDrawTextSpace(pDC);
        R.left += rcSpace.left;
        R.top += rcSpace.top;
    } else {
        R.left += GetBulletedType() > 0 ? tm.tmAveCharWidth * 4 / 2 : tm.tmAveCharWidth / 2;
        R.top += tm.tmExternalLeading / 2;
    }
    // 4. The size of what the editor holds.
    CString strEdit;
    pEdit->GetWindowText(strEdit);
    CRect rcMeasure = R;
    if (!IsTextWrap())
        rcMeasure.InflateRect(20000, 20000);
    int nFirst = 0;
    const CSize size = GetTextSize(pDC, rcMeasure, strEdit, nFirst, TRUE);
    const int cx = size.cx, cy = size.cy;

    // 5. Margins: a negative value is the edit's own font margin (-1 in the
    // 16-bit field), never a huge one.
    const int nAlign = int(GenLabelAlign());
    const int W = R.Width();
    int nLeftMargin = 0, nRightMargin = 0;
    const int nLeftValue = std::min((W - cx) / 2 - 1, -1);
    if (nAlign == 0)
        nLeftMargin = nLeftValue;
    else if (nAlign == 2)
        nRightMargin = std::min(W - cx - nLeftValue - 1, -1);
    nLeftMargin = std::max(nLeftMargin, -1);
    nRightMargin = std::max(nRightMargin, -1);
    pEdit->SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                       MAKELONG(WORD(short(nLeftMargin)), WORD(short(nRightMargin))));

    // 6. Horizontal box.
    const int c5 = c / 5;
    if (nAlign == 0) {
        R.right = R.left + cx + c5 + 2;
    } else if (nAlign == 1) {
        R.left = (R.left + R.right) / 2 - cx / 2 - c5;
        R.right = R.left + cx + c5 + 2;
    } else {
        R.left = R.right - c5 - cx - 2;
    }
    // 7. Vertical box.
    const int nVert = GetTextVertAlignment();
    if (bSingle) {
        if (nVert == 0) {
            R.bottom = R.top + cy + c5 + 2;
        } else if (nVert == 1) {
            R.top = (R.top + R.bottom) / 2 - cy / 2 - c5;
            R.bottom = R.top + cy + c5 + 2;
        } else {
            R.top = R.bottom - c5 - cy - 2;
        }
    } else {
        if (nVert == 0) {
            R.bottom = R.top + cy + tm.tmExternalLeading + 2;
        } else if (nVert == 1) {
            R.top = (R.top + R.bottom) / 2 - cy / 2;
            R.bottom = R.top + cy + 2;
        } else {
            R.top = R.bottom - cy;
        }
    }

    // 8. In device units.
    CFOPCanvasCore* pCanvas = m_pEditCanvas ? m_pEditCanvas : GetParentWnd();
    if (pCanvas)
        pCanvas->DocToClient(R);
    R.NormalizeRect();
    R.right += 1;
    R.bottom += 1;
    CRect rcWnd;
    pEdit->GetWindowRect(&rcWnd);
    if (rcWnd.Width() != 0 && rcWnd.Height() != 0 && rcWnd.Width() == R.Width() && rcWnd.Height() == R.Height())
        return;

    // 9. Least width.
    int nMinWidth = 0;
    if (bSingle) {
        nMinWidth = 10 * GetSnapLen();
    } else {
        double d = 50;
        if (m_pModel)
            m_pModel->ConvertToMapLog(FieldUnit(kEditMinWidthUnit), d, FALSE);
        nMinWidth = CFODrawHelper::RoundValue(d);
    }
    if (pCanvas) {
        CRect rcMin(0, 0, nMinWidth, 0);
        pCanvas->DocToClient(rcMin);
        nMinWidth = std::abs(rcMin.Width());
    }
    if (R.Width() < nMinWidth) {
        if (nAlign == 0) {
            R.right = R.left + nMinWidth;
        } else if (nAlign == 2) {
            R.left = R.right - nMinWidth;
        } else {
            const int cxMid = (R.left + R.right) / 2;
            R.left = cxMid - nMinWidth / 2;
            R.right = cxMid + nMinWidth / 2;
        }
    }

    // 10. A cell editor lies over its cell.
    if (m_bLabelEditing && m_bEditUseRect) {
        CRect rcRecord(m_rcEditBox);
        if (!m_bEditUseHeight)
            rcRecord.right += 1;
        if (pCanvas)
            pCanvas->DocToClient(rcRecord);
        rcRecord.NormalizeRect();
        R.left = rcRecord.left + 3;
        R.right = rcRecord.right - 3;
        if (m_bEditUseHeight) {
            R.top = rcRecord.top;
            R.bottom = rcRecord.bottom;
        }
    }

    // 11. Moved only when the box changed.
    if (R == pEdit->GetLastPosition())
        return;
    pEdit->SendMessage(WM_SETREDRAW, FALSE);
    pEdit->ShowWindow(SW_HIDE);
    pEdit->MoveWindow(&R, TRUE);
    pEdit->ShowWindow(SW_SHOW);
    pEdit->SetFocus();
    pEdit->SetLastPosition(R);
}

void CFODrawShape::WhenEndEdit(CFOPCanvasCore*)
{
    m_bRectsDirty = TRUE;
    m_bLabelEditing = FALSE;
    if (m_pCurrentControl) {
        const int nAngle = m_nEditRotateAngle;
        m_nEditRotateAngle = 0;
        CFONewDrawEdit* pEdit = m_pCurrentControl;
        m_pCurrentControl = nullptr;
        delete pEdit;
        m_pEditCanvas = nullptr;
        if (nAngle != 0)
            RotateShape(nAngle, m_ptEditTurnCentre.x, m_ptEditTurnCentre.y);
    }
    delete m_pEditFont;
    m_pEditFont = nullptr;
}

void CFODrawShape::SetEditBoxText(const CString& strText)
{
    if (GetWithLabelShow() && EditHasWindow(m_pCurrentControl))
        m_pCurrentControl->SetWindowText(strText);
}

void CFODrawShape::GetCurrentEditText(CString& strText)
{
    strText = GetObjectCaption();
}

void CFODrawShape::SetCurrentEditText(const CString& strText)
{
    SetObjectCaption(strText);
}

BOOL CFODrawShape::UpdateShapeCaption(const CString&)
{
    return 0;
}

void CFODrawShape::OnTextEditProperties()
{
    CWnd* pWnd = m_pEditCanvas ? m_pEditCanvas->CanvasWnd() : nullptr;
    if (!EditHasWindow(pWnd))
        return;
    CClientDC dc(pWnd);
    AdjustTextBoxSize(&dc);
}

BOOL CFODrawShape::IsEditSpotMode()
{
    CFOPCanvasCore* pCanvas = GetParentWnd();
    return pCanvas ? pCanvas->IsEditSpotMode() : TRUE;
}
