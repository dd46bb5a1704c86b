#pragma once
// The font record the text dialogs exchange with their callers; each dialog
// reads and writes only the fields it shows.

#include "framework/CString.h"

struct tagFO_FONT
{
    CString m_strFaceName;
    // The absolute logical height in pixels.
    int m_nHeight = 0;
    int m_nPointSize = 0;
    // 400 normal, 700 bold.
    int m_nWeight = FW_NORMAL;
    int m_bItalic = 0;
    int m_bUnderline = 0;
    int m_bStrikeout = 0;
    COLORREF m_crColor = 0;
};
