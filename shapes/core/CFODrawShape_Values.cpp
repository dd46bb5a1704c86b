// The current value and its range, the value-change script that restyles
// the shape by value band, the named states, and blinking by flash timer.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArray.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FO_VALUE.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The minimum first, then the maximum: an inverted range gives the maximum.
double ClampToRange(double x, double dMin, double dMax)
{
    if (x < dMin)
        x = dMin;
    if (x > dMax)
        x = dMax;
    return x;
}

// Every part between separators, empty ones included; nothing is trimmed.
std::vector<CString> ValuesSplit(const CString& strText, TCHAR chSep)
{
    std::vector<CString> parts;
    int nStart = 0;
    const int nLen = strText.GetLength();
    for (int i = 0; i <= nLen; i++) {
        if (i == nLen || strText[i] == chSep) {
            parts.push_back(strText.Mid(nStart, i - nStart));
            nStart = i + 1;
        }
    }
    return parts;
}

// Six hexadecimal digits as red, green and blue; a field that does not
// read stays 0.
COLORREF ValuesColour(const CString& strText)
{
    unsigned int r = 0, g = 0, b = 0;
    std::sscanf(strText, "%02X%02X%02X", &r, &g, &b);
    return COLORREF(r + g * 256 + b * 65536);
}

int ValuesNumber(const CString& strText)
{
    return int(std::strtod(strText, nullptr));
}

FO_VALUE ValuesOf(int nKind, int nValue, COLORREF crValue = 0, const CString& strValue = CString())
{
    FO_VALUE v;
    v.m_nValueType = nKind;
    v.m_nValue = nValue;
    v.m_crValue = crValue;
    v.m_strValue = strValue;
    return v;
}

void ValuesReadStates(const CString& strText, CArray<FOP_STATE, FOP_STATE>* pList)
{
    if (strText.IsEmpty())
        return;
    for (const CString& entry : ValuesSplit(strText, '@')) {
        FOP_STATE st;
        const int nDollar = entry.Find('$');
        if (nDollar < 0) {
            st.m_strState = entry;
            st.m_strValue = entry;
        } else {
            st.m_strState = entry.Left(nDollar);
            st.m_strValue = entry.Mid(nDollar + 1);
            if (st.m_strState.IsEmpty())
                st.m_strState = st.m_strValue;
        }
        pList->Add(st);
    }
}

// The state text, after the renderer may have replaced it for the type.
CString ValuesStateText(const CFODrawShape& shape)
{
    CString strText = shape.GetStateString();
    const CString strIn = strText;
    VxDraw()->GetDefaultState(strText, strIn, int(shape.GetType()));
    return strText;
}
} // namespace

double CFODrawShape::GetCurrentValue() const
{
    return m_dCurrentValue;
}

void CFODrawShape::SetCurrentValue(const double& dValue)
{
    if (dValue == m_dCurrentValue)
        return;
    m_bUpdate = TRUE;
    m_dCurrentValue = ClampToRange(dValue, GetMinValue(), GetMaxValue());
    // Observers hear the value asked for, not the clamped one.
    NotifyValueChange(dValue);
}

void CFODrawShape::SetSimpleValue(const double& dValue)
{
    if (dValue == m_dCurrentValue)
        return;
    m_dCurrentValue = ClampToRange(dValue, GetMinValue(), GetMaxValue());
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->DoEventDragSlider(this, m_dCurrentValue);
}

void CFODrawShape::SetCurrentTextValue(const CString& strText)
{
    if (CFODrawHelper::IsTwoStringEq(strText, m_strCurrentTextValue))
        return;
    m_bUpdate = TRUE;
    m_strCurrentTextValue = strText;
}

void CFODrawShape::NotifyValueChange(const double& dValue)
{
    m_bValueChanged = TRUE;
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->DoCurrentValueChange(this, dValue);
    NotifyObserver(3301, this);
}

void CFODrawShape::GetValueStateListEx(CArray<FOP_STATE, FOP_STATE>* pList)
{
    pList->RemoveAll();
    ValuesReadStates(GetValueChangeScript(), pList);
}

void CFODrawShape::GetStateListEx(CArray<FOP_STATE, FOP_STATE>* pList)
{
    pList->RemoveAll();
    ValuesReadStates(ValuesStateText(*this), pList);
}


int CFODrawShape::GetStateCount()
{
    const CString strText = ValuesStateText(*this);
    return strText.IsEmpty() ? 0 : int(ValuesSplit(strText, '@').size());
}

void CFODrawShape::DoCurrentValueChange(const double& dValue)
{
    m_bValueChanged = FALSE;
    CArray<FOP_STATE, FOP_STATE> entries;
    GetValueStateListEx(&entries);
    if (entries.GetSize() == 0)
        return;
    ResetHandleData();
    PutPropBoolValue(1547, FALSE);
    const double dMin = GetMinValue();
    const double dMax = GetMaxValue();
    for (int i = 0; i < entries.GetSize(); i++) {
        const std::vector<CString> range = ValuesSplit(entries[i].m_strState, ',');
        // A range without an upper bound matches nothing.
        if (range.size() < 2)
            continue;
        const double lo = std::strtod(range[0], nullptr);
        const double hi = std::strtod(range[1], nullptr);
        const BOOL bMatch = (lo <= dValue && dValue <= hi) || (lo == dMin && dValue < dMin) ||
                            (hi == dMax && dValue > dMax);
        if (!bMatch || entries[i].m_strValue.IsEmpty())
            continue;
        BOOL bApplied = FALSE;
        for (const CString& action : ValuesSplit(entries[i].m_strValue, '#')) {
            if (action.IsEmpty())
                continue;
            HandleValueChange(action);
            bApplied = TRUE;
        }
        if (bApplied)
            UpdateHardWay();
        return;
    }
}

void CFODrawShape::HandleValueChange(const CString& strAction)
{
    const std::vector<CString> f = ValuesSplit(strAction, ',');
    CString strKey = f[0];
    strKey.TrimLeft();
    strKey.TrimRight();
    const auto is = [&](LPCTSTR pszKey, size_t nFields) {
        return strKey.CompareNoCase(pszKey) == 0 && f.size() >= nFields;
    };
    if (is("C_C", 3)) {
        ReleaseBrushObject();
        PutPropValue(1712, ValuesOf(FO_VALUE::FO_TYPE_COLOR, 0, ValuesColour(f[2])));
    } else if (is("L_C", 3)) {
        PutPropValue(1702, ValuesOf(FO_VALUE::FO_TYPE_COLOR, 0, ValuesColour(f[2])));
    } else if (is("L_F", 3)) {
        PutPropValue(1507, ValuesOf(FO_VALUE::FO_TYPE_COLOR, 0, ValuesColour(f[2])));
    } else if (is("F_T", 3)) {
        ReleaseBrushObject();
        int nType = ValuesNumber(f[2]);
        if (gfxData.m_bSimpleFill && nType >= 3)
            nType = 1;
        PutPropValue(1715, ValuesOf(FO_VALUE::FO_TYPE_INT, nType));
    } else if (is("L_W", 3)) {
        ReleaseTrackPenObject();
        PutPropValue(1701, ValuesOf(FO_VALUE::FO_TYPE_INT, ValuesNumber(f[2])));
    } else if (is("C_P", 3)) {
        ReleaseBrushObject();
        PutPropValue(1713, ValuesOf(FO_VALUE::FO_TYPE_COLOR, 0, ValuesColour(f[2])));
    } else if (is("L_S", 2)) {
        if (!CFODrawHelper::IsTwoStringEq(f[1], GetStateType()))
            PutPropValue(1925, ValuesOf(FO_VALUE::FO_TYPE_STRING, 0, 0, f[1]));
    } else if (is("W_T", 3)) {
        if (f[2] != GetObjectCaption())
            SetObjectCaption(CFODrawHelper::IsTwoStringEq(f[2], "None") ? CString() : f[2]);
    } else if (is("R_F", 3)) {
        if (ValuesNumber(f[2]) == 1)
            PutPropBoolValue(1547, TRUE);
    }
}

void CFODrawShape::ResetHandleData()
{
    if (GetStateString().IsEmpty())
        return;
    if (m_bHandleDataSaved) {
        m_crHandleBkColor = GetBkColor();
        m_crHandleFontColor = GetFontColor();
        m_crHandleLineColor = GetLineColor();
        m_nHandleBrushType = GetBrushType();
        m_bHandleVisible = IsVisible();
        m_crHandlePatternColor = GetPatternColor();
        m_nHandleLineWidth = GetLineWidth();
        m_strHandleStateType = GetStateType();
        m_strHandleCaption = GetObjectCaption();
        m_crSaveBkColor = m_crHandleBkColor;
        m_crSaveFontColor = m_crHandleFontColor;
        m_crSaveLineColor = m_crHandleLineColor;
        m_nSaveBrushType = m_nHandleBrushType;
        m_bSaveVisible = m_bHandleVisible;
        m_crSavePatternColor = m_crHandlePatternColor;
        m_nSaveLineWidth = m_nHandleLineWidth;
        m_strSaveStateType = m_strHandleStateType;
        m_bHandleDataSaved = FALSE;
        return;
    }
    SetBkColor(m_crHandleBkColor);
    SetFontColor(m_crHandleFontColor);
    SetLineColor(m_crHandleLineColor);
    SetBrushType(m_nHandleBrushType);
    SetVisible(m_bHandleVisible);
    SetPatternColor(m_crHandlePatternColor);
    SetLineWidth(m_nHandleLineWidth);
    SetStateType(m_strHandleStateType);
    SetObjectCaption(m_strHandleCaption);
}

void CFODrawShape::SaveCurrentData()
{
    if (GetStateString().IsEmpty() || m_bHandleDataSaved)
        return;
    m_crSaveBkColor = GetBkColor();
    m_crSaveFontColor = GetFontColor();
    m_crSaveLineColor = GetLineColor();
    m_nSaveBrushType = GetBrushType();
    m_bSaveVisible = IsVisible();
    m_crSavePatternColor = GetPatternColor();
    m_nSaveLineWidth = GetLineWidth();
    m_strSaveStateType = GetStateType();
    m_strSaveCaption = GetObjectCaption();
}

void CFODrawShape::DoClickSelItem(const CString& strItem)
{
    CFOPCanvasCore* pCanvas = GetParentWnd();
    if (!pCanvas)
        return;
    pCanvas->DoClickOnTextItem(this, strItem);
    int nType = 0;
    if (!GetPropIntValue(nType, 1900))
        nType = 0;
    pCanvas->DoEventAtAllGeometryUp(this, nType, GetEventString());
}

void CFODrawShape::DoStateChange(const CString& strState)
{
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->DoStateChange(this, strState);
}

void CFODrawShape::StartFlashTimer()
{
    if (!m_pModel || m_nFlashState != 0)
        return;
    if (m_pModel->IsDesignMode()) {
        if (m_nFlashTimerId != -1)
            UnregisterTimerEvent(m_nFlashTimerId);
        m_nFlashTimerId = -1;
        m_nFlashState = 0;
        UpdateControl();
        return;
    }
    if (m_nFlashTimerId < 1) {
        m_nFlashTimerId = RegisterTimerEvent(this, gfxData.m_nFlashInterval);
    } else {
        UnregisterTimerEvent(m_nFlashTimerId);
        m_nFlashTimerId = -1;
        m_nFlashState = 0;
    }
}

void CFODrawShape::OnFlashTimer(UINT nIDEvent)
{
    if (int(nIDEvent) != m_nFlashTimerId)
        return;
    if (m_nFlashState < m_nFlashCount) {
        m_nFlashState++;
    } else {
        m_nFlashState = 0;
        UnregisterTimerEvent(m_nFlashTimerId);
        m_nFlashTimerId = -1;
    }
    UpdateControl();
}

int CFODrawShape::RegisterTimerEvent(CFODrawShape* pShape, int nElapse)
{
    CFOPCanvasCore* pCanvas = GetParentWnd();
    return pCanvas ? pCanvas->RegisterTimerEvent(pShape, nElapse) : 0;
}

void CFODrawShape::UnregisterTimerEvent(int nTimerId)
{
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->UnregisterTimerEvent(nTimerId);
}

void CFODrawShape::UpdateControl()
{
    CFOPCanvasCore* pCanvas = GetParentWnd();
    if (!pCanvas) {
        if (m_pWnd && ::IsWindow(m_pWnd->GetSafeHwnd())) {
            const CRect rc(GetBoundRect());
            ::InvalidateRect(m_pWnd->GetSafeHwnd(), &rc, TRUE);
        }
        return;
    }
    FOPRect r = (m_pModel && !m_pModel->IsDesignMode()) ? GetSnapRect() : GetBoundRect();
    const int w = GetLineWidth();
    CRect rc(r.left - w, r.top - w, r.right + w, r.bottom + w);
    const BOOL bLock = pCanvas->IsLockUpdate();
    pCanvas->LockUpdate(FALSE);
    pCanvas->InvalidateRectExtend(rc);
    pCanvas->LockUpdate(bLock);
}

double CFODrawShape::GetValueAtPoint(FOPFloat pt)
{
    const double cx = m_szSave.cx, cy = m_szSave.cy;
    int nStart = 0, nSweep = 0;
    if (!GetPropIntValue(nStart, 2182))
        nStart = 0;
    if (!GetPropIntValue(nSweep, 2183))
        nSweep = 0;
    const double s = nStart * 0.1, w = nSweep * 0.1;
    double a = CFODrawHelper::GetAngle(float(pt.x - cx), float(pt.y - cy));
    if (a < s && w > 0)
        a += 360.0;
    if (a > s && w < 0)
        a -= 360.0;
    const double dMin = GetMinValue(), dMax = GetMaxValue();
    // No sweep: every position stands for the minimum.
    double v = w != 0 ? dMin + (a - s) / w * (dMax - dMin) : dMin;
    if (v <= dMin)
        v = dMin;
    if (v >= dMax)
        v = pt.x >= cx ? dMax : dMin;
    int bStep = FALSE;
    if (GetPropBoolValue(bStep, 1531) && bStep && v > dMax - 0.6)
        v = dMax;
    return v;
}
