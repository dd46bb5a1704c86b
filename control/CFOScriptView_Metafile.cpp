// The script view's metafile output and input, and its tooltip relay.
#include "control/CFOScriptView.h"

#include "control/FOPMetafileSupport.h"
#include "render/FOGlobalData.h"

HENHMETAFILE CFOScriptView::GenMetafile(const char* lpszFileName)
{
    return FOPDrawShapesToMetafile(this, GetCurrentModel(), GetSafeHwnd(), lpszFileName, nullptr);
}

CFOEMFShape* CFOScriptView::LoadMetafile(HENHMETAFILE hMeta, const int& x, const int& y)
{
    return FOPInsertMetafileShape(GetCurrentModel(), hMeta, x, y, TRUE);
}

BOOL CFOScriptView::TipRelayEvent(MSG* pMsg)
{
    if (gfxData.m_bToolTip && pMsg && m_wndToolTips.GetSafeHwnd())
        m_wndToolTips.RelayEvent(pMsg);
    return TRUE;
}
