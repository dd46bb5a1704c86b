// The canvas's status texts, the set-up of its window, the control windows
// of its shapes and the closing of its in-place editors.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CStatusBar.h"
#include "framework/CWinApp.h"
#include "framework/CWinThread.h"
#include "model/CFODataModel.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasRes.h"
#include "shapes/controls/CFOWndControlShape.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

#include <cstdlib>
#include <vector>

namespace {

// prefix + "x unit,y unit)" with x and y in the model's UI unit.
void StatusPairText(CFODataModel* pModel, UINT nPrefix, CString& strText, int x, int y)
{
    double dx = x, dy = y;
    CString strUnit;
    if (pModel) {
        const FieldUnit unit = pModel->GetUIUnit();
        pModel->ConvertMapLogTo(unit, dx, FALSE);
        pModel->ConvertMapLogTo(unit, dy, TRUE);
        if (CFOPVisualProxy* pProxy = VxDraw())
            pProxy->TakeUnitStr(unit, strUnit);
    }
    CString strPrefix;
    strPrefix.LoadString(nPrefix);
    CString strX, strY;
    strX.Format("%.2f ", dx);
    strY.Format("%.2f ", dy);
    strText = strPrefix + strX + strUnit + "," + strY + strUnit + ")";
}

} // namespace

void CFOPCanvasCore::GeneratePosString(CString& strText, int x, int y)
{
    StatusPairText(m_pCurrentModel, IDS_FO_STATUS_POS, strText, x, y);
}

void CFOPCanvasCore::GenerateMousePosString(CString& strText, int x, int y)
{
    StatusPairText(m_pCurrentModel, IDS_FO_STATUS_CROSS, strText, x, y);
}

void CFOPCanvasCore::GenerateSizeString(CString& strText, int x, int y)
{
    StatusPairText(m_pCurrentModel, IDS_FO_STATUS_SIZE, strText, x, y);
}

void CFOPCanvasCore::ChangeMousePosString(const int& x, const int& y)
{
    GenerateMousePosString(m_strMousePos, x, y);
}

void CFOPCanvasCore::ChangeShapesTopLeftString(const int& x, const int& y)
{
    GeneratePosString(m_strShapesPos, x, y);
}

void CFOPCanvasCore::ChangeShapesSizeString(const int& a, const int& b, const int& nAngle)
{
    if (nAngle != 0) {
        CString strFormat;
        strFormat.LoadString(IDS_FO_STATUS_ANGLE);
        m_strShapesSize.Format(strFormat, a);
    } else {
        GenerateSizeString(m_strShapesSize, a, b);
    }
}

void CFOPCanvasCore::OnFOPUpdateMousePos(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->SetText(m_strMousePos);
}

void CFOPCanvasCore::OnFOPUpdatePosition(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->SetText(m_strShapesPos);
}

void CFOPCanvasCore::OnFOPUpdateWidth(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->SetText(m_strShapesSize);
}

void CFOPCanvasCore::StatusBarMessage(char* pszText)
{
    if (!AfxGetApp())
        return;
    CWnd* pMain = AfxGetMainWnd();
    if (!pMain || !::IsWindow(pMain->GetSafeHwnd()))
        return;
    CWnd* pBar = pMain->GetDescendantWindow(0xE801, TRUE);
    CStatusBar* pStatus = dynamic_cast<CStatusBar*>(pBar);
    if (!pStatus)
        return;
    pStatus->SetPaneText(0, pszText ? pszText : "", TRUE);
    pStatus->UpdateWindow();
}

// ---- Window creation

BOOL CFOPCanvasCore::CreateCanvasPalette(CPalette& pal)
{
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(buffer.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = 256;
    for (int i = 0; i < 256; i++) {
        pLog->palPalEntry[i].peRed = BYTE((i & 7) * 255 / 7);
        pLog->palPalEntry[i].peGreen = BYTE(((i >> 3) & 7) * 255 / 7);
        pLog->palPalEntry[i].peBlue = BYTE(((i >> 6) & 3) * 255 / 3);
        pLog->palPalEntry[i].peFlags = 0;
    }
    pal.DeleteObject();
    return pal.CreatePalette(pLog);
}

int CFOPCanvasCore::OnFOPCreate(LPCREATESTRUCT lpCreateStruct)
{
    const HWND hWnd = m_pCanvasWnd ? m_pCanvasWnd->GetSafeHwnd() : nullptr;
    if (hWnd && ::IsWindow(hWnd)) {
        PAINTSTRUCT ps;
        HDC hdc = ::BeginPaint(hWnd, &ps);
        if (hdc && (::GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE) && CreateCanvasPalette(m_palBuffer)) {
            HPALETTE hOld = ::SelectPalette(hdc, static_cast<HPALETTE>(m_palBuffer.GetSafeHandle()), FALSE);
            ::RealizePalette(hdc);
            ::SelectPalette(hdc, hOld, FALSE);
        }
        ::EndPaint(hWnd, &ps);
    }
    m_DropTarget.Register(this);
    return 0;
}

// ---- Control windows

int CFOPCanvasCore::CreateCtrlWnd(CFOWndControlShape* pShape)
{
    if (!pShape)
        return FALSE;
    const int nResult = pShape->CreateWnd(m_pCanvasWnd);
    CWnd* pWnd = pShape->GetCtrlWnd();
    if (m_pCurrentModel && m_pCurrentModel->IsDesignMode() && pWnd && ::IsWindow(pWnd->GetSafeHwnd()))
        ::EnableWindow(pWnd->GetSafeHwnd(), FALSE);
    return nResult;
}

int CFOPCanvasCore::DestroyCtrlWnd(CFOWndControlShape* pShape)
{
    return pShape ? pShape->DestroyWnd() : FALSE;
}

void CFOPCanvasCore::FinishAllBox(UINT nFlags, CPoint pt)
{
    BOOL bTextFinished = FALSE;
    if (m_hEditWnd && ::IsWindow(m_hEditWnd)) {
        OnTextEditFinish(nFlags, pt);
        bTextFinished = TRUE;
    }
    if ((m_hComboWnd && ::IsWindow(m_hComboWnd)) || GetFocusControl()) {
        OnFinishComboBox(nFlags, pt);
        ResetToSelectMode();
    } else if (bTextFinished) {
        ResetToSelectMode();
    }
    if (GlueSpotMark != CPoint(-3421, -3421))
        EraseGlueSpot();
}

// ---- Lists

void CFOPCanvasCore::DoListBoundShape(CFODrawShape* pShape)
{
    m_listBoundShapes.RemoveAll();
    if (pShape)
        m_listBoundShapes.AddTail(pShape);
}

int CFOPCanvasCore::IsLinkInShapes(const CFOCanvasShapeList& list, CFOLinkShape* pLink)
{
    if (!pLink)
        return 0;
    CFODrawShape* pFrom = pLink->GetFromPort() ? pLink->GetFromPort()->GetParentComp() : nullptr;
    CFODrawShape* pTo = pLink->GetToPort() ? pLink->GetToPort()->GetParentComp() : nullptr;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        if (pShape && (pShape == pFrom || pShape == pTo))
            return 1;
    }
    return 0;
}

void CFOPCanvasCore::DoButtonMenuChangeEvent(CFODrawShape* pShape, const CString& strText)
{
    if (!pShape || strText.IsEmpty() || !FOIsKindOfClassName(pShape, "CFOMenuButtonShape"))
        return;
    CStringArray parts;
    FOStringToStringArray(strText, "#", parts);
    if (parts.GetSize() < 1 || parts[0].IsEmpty())
        return;
    const int n = int(std::atof(parts[0]));
    if (parts.GetSize() >= 2)
        DoEventAtRightClickUpMenu(pShape, n - 1, parts[1]);
}
