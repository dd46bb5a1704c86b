// The method host's object and property entries; the twins' work is shared
// with the control (FOPAutoObject).
#include "control/CFOMethodHost.h"

#include "control/FOPAutoObject.h"
#include "framework/CWinApp.h"

long CFOMethodHost::Test(LPCTSTR)
{
    return 1;
}

void CFOMethodHost::NewMethod(LPCTSTR lpszText)
{
    AfxMessageBox(lpszText ? lpszText : _T(""), MB_OK);
}

long CFOMethodHost::GetCanvasWidth()
{
    return FOPAutoObject::GetCanvasWidth(GetAutoTarget());
}

long CFOMethodHost::GetCanvasHeight()
{
    return FOPAutoObject::GetCanvasHeight(GetAutoTarget());
}

void CFOMethodHost::UpdateControl(long shape)
{
    FOPAutoObject::UpdateControl(shape);
}

void CFOMethodHost::SetApplicationName(LPCTSTR)
{
    // The host keeps no application name.
}

double CFOMethodHost::ConvertToMapLog(double dConvertValue, short dUnit, BOOL bVert)
{
    return FOPAutoObject::ConvertToMapLog(GetAutoTarget(), dConvertValue, dUnit, bVert);
}
