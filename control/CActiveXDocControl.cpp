#include "control/CActiveXDocControl.h"

#include "framework/CDocTemplate.h"
#include "framework/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CActiveXDocControl, COleControl)

CActiveXDocControl::CActiveXDocControl() : m_pDocTemplate(nullptr), m_pFrameWnd(nullptr)
{
}

CActiveXDocControl::~CActiveXDocControl()
{
    delete m_pDocTemplate;
}

void CActiveXDocControl::SetDocTemplate(CDocTemplate* pDocTemplate)
{
    if (pDocTemplate != m_pDocTemplate)
        delete m_pDocTemplate;
    m_pDocTemplate = pDocTemplate;
}
