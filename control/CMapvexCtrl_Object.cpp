// The control's object and property entries; the work is shared with the
// method host (FOPAutoObject).
#include "control/CMapvexCtrl.h"

#include "control/FOPAutoObject.h"

void CMapvexCtrl::SetApplicationName(LPCTSTR pszAppName)
{
    m_strAppName = pszAppName;
}

void CMapvexCtrl::UpdateAllWindows()
{
    FOPAutoObject::UpdateAllWindows(GetAutoTarget());
}

void CMapvexCtrl::UpdateControl(long shape)
{
    FOPAutoObject::UpdateControl(shape);
}

long CMapvexCtrl::GetCanvasWidth2()
{
    return FOPAutoObject::GetCanvasWidth(GetAutoTarget());
}

long CMapvexCtrl::GetCanvasHeight2()
{
    return FOPAutoObject::GetCanvasHeight(GetAutoTarget());
}

double CMapvexCtrl::ConvertToMapLog(double dConvertValue, short dUnit, BOOL bVert)
{
    return FOPAutoObject::ConvertToMapLog(GetAutoTarget(), dConvertValue, dUnit, bVert);
}

void CMapvexCtrl::SetCanvasSize(long szWidthPt, long szHeightPt)
{
    FOPAutoObject::SetCanvasSize(GetAutoTarget(), szWidthPt, szHeightPt);
}
