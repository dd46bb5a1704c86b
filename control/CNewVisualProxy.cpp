#include "control/CNewVisualProxy.h"

#include "framework/CDC.h"
#include "resources/MapvexCtrlRes.h"
#include "shapes/core/FODrawShapeTypes.h"

IMPLEMENT_DYNCREATE(CNewVisualProxy, CFOPVisualProxy)

namespace {

const UINT kKeySettingCmd = 31056;
const UINT kEventSettingCmd = 31057;
const UINT kKeySettingType = 1006;
const UINT kEventSettingType = 1101;
// The GIS model's properties of map shapes.
const int kGisPropIds[] = {2127, 2128};

} // namespace

CNewVisualProxy::CNewVisualProxy()
{
}

CNewVisualProxy::~CNewVisualProxy()
{
}

CString CNewVisualProxy::GenerateDimText(int nValue)
{
    CString str;
    // Formatted unsigned, a negative length would read as a huge one.
    if (nValue < 0)
        str.Format("-%u Pixel", 0u - static_cast<unsigned>(nValue));
    else
        str.Format("%u Pixel", static_cast<unsigned>(nValue));
    return str;
}

void CNewVisualProxy::GenerateDefaultPorts(CArray<FOP_PortScale, FOP_PortScale>* pPorts, const int& nShapeType)
{
    CFOPVisualProxy::GenerateDefaultPorts(pPorts, nShapeType);
}

BOOL CNewVisualProxy::GetBitmap(const CString&, CFOBitmap&, int, int, DWORD)
{
    return TRUE;
}

void CNewVisualProxy::DoGenAddiToolTips(CString& strText, const UINT& nCmdId)
{
    if (nCmdId == kKeySettingCmd)
        strText = "Key Setting...";
    else if (nCmdId == kEventSettingCmd)
        strText = "Event Setting...";
    else
        CFOPVisualProxy::DoGenAddiToolTips(strText, nCmdId);
}

void CNewVisualProxy::DoDrawAddiWithType(CDC* pDC, const CRect& rect, const UINT& nType)
{
    WORD nIcon = 0;
    if (nType == kKeySettingType)
        nIcon = IDI_MAPVEX_KEYS;
    else if (nType == kEventSettingType)
        nIcon = IDI_MAPVEX_EVENTS;
    if (!nIcon) {
        CFOPVisualProxy::DoDrawAddiWithType(pDC, rect, nType);
        return;
    }
    if (!pDC || !pDC->m_hDC)
        return;
    HICON hIcon = static_cast<HICON>(
        ::LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(nIcon), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    if (!hIcon)
        return;
    ::DrawIconEx(pDC->m_hDC, rect.left, rect.top, hIcon, 16, 16, 0, nullptr, DI_NORMAL);
    ::DestroyIcon(hIcon);
}

void CNewVisualProxy::DoInitDefaultProp(CArray<FOP_CUST_PROP, FOP_CUST_PROP>& arProps)
{
    for (int nId : kGisPropIds) {
        FOP_CUST_PROP prop;
        prop.m_nId = nId;
        prop.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_INT;
        prop.m_varValue.m_nValue = 0;
        arProps.Add(prop);
    }
}
