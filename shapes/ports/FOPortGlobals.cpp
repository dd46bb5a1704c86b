// The library-wide pen, font and setters that the port shapes use.
#include "render/FOGlobalData.h"

CPen* FO_GLOBAL::GetBluePen()
{
    if (!m_penBlue.m_hObject)
        m_penBlue.CreatePen(PS_SOLID, 1, m_crPortPen);
    return &m_penBlue;
}

CFont* FO_GLOBAL::GetSmallFont()
{
    if (!m_fontSmall.m_hObject) {
        LOGFONTA lf = {};
        lf.lfHeight = m_nDefaultFontSize < 1 ? -8 : 8;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = DEFAULT_CHARSET;
        lstrcpynA(lf.lfFaceName, "MS Sans Serif", LF_FACESIZE);
        m_fontSmall.CreateFontIndirect(&lf);
    }
    return &m_fontSmall;
}

void FOEnablePortFullProp(const int& bEnable)
{
    gfxData.m_bPortFullProp = bEnable;
}

void FOEnableSimpleCompositeTrackLine(const int& bEnable)
{
    gfxData.m_bSimpleCompositeTrackLine = bEnable;
}
