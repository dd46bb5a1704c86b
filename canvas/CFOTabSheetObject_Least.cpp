#include "canvas/CFOTabSheetObject.h"

#include "framework/CWnd.h"

CFOTabSheetObject::CFOTabSheetObject()
{
    m_siVert.cbSize = m_siHorz.cbSize = sizeof(SCROLLINFO);
}

CFOTabSheetObject::~CFOTabSheetObject()
{
    if (m_bAutoDelete && m_pWnd)
        delete m_pWnd;
}
