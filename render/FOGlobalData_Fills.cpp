#include "render/FOGlobalData.h"

void FO_GLOBAL::InitBitmap()
{
    if (m_bFillBitmapsLoaded)
        return;
    m_bFillBitmapsLoaded = TRUE;
    // Numbers 0 to 23 are resources 28000 to 28023, 24 to 29 are 28079 to 28084.
    for (int i = 0; i < kFillBitmapCount; ++i)
        m_bmpFill[i].LoadBitmap(UINT(i < 24 ? 28000 + i : 28079 + i - 24));
    m_brBtnFace.DeleteObject();
    m_brBtnFace.CreateSolidBrush(m_clrBtnFace);
    m_hbrBtnShadow = ::GetSysColorBrush(COLOR_BTNSHADOW);
    m_hbrBtnHilite = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
}
