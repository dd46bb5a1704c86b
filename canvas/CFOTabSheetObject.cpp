#include "canvas/CFOTabSheetObject.h"

#include "framework/CWnd.h"

CFOTabSheetObject::CFOTabSheetObject()
{
    m_siVert.cbSize = m_siHorz.cbSize = sizeof(SCROLLINFO);
}

CFOTabSheetObject::~CFOTabSheetObject()
{
    if (m_bAutoDelete)
        delete m_pWnd;
}
