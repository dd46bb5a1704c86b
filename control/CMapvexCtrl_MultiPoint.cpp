#include "control/CMapvexCtrl.h"

#include "control/FOPAutoMultiPoint.h"

void CMapvexCtrl::MPreparePtAry()
{
    FOPAutoMultiPoint::PreparePtAry(m_arPoints);
}

void CMapvexCtrl::MAddPtToAry(long xPoint, long yPoint)
{
    FOPAutoMultiPoint::AddPtToAry(m_arPoints, xPoint, yPoint);
}

long CMapvexCtrl::MAddPolylineShape(LPCTSTR strCaption)
{
    return FOPAutoMultiPoint::AddFromBuffer(GetAutoTarget(), m_arPoints, strCaption, FOPAutoMultiPoint::Polyline);
}

long CMapvexCtrl::MAddPolygonShape(LPCTSTR strCaption)
{
    return FOPAutoMultiPoint::AddFromBuffer(GetAutoTarget(), m_arPoints, strCaption, FOPAutoMultiPoint::Polygon);
}

long CMapvexCtrl::MAddBezierLineShape(LPCTSTR strCaption)
{
    return FOPAutoMultiPoint::AddFromBuffer(GetAutoTarget(), m_arPoints, strCaption,
                                            FOPAutoMultiPoint::BezierLine);
}

long CMapvexCtrl::MAddCloseBezierLineShape(LPCTSTR strCaption)
{
    return FOPAutoMultiPoint::AddFromBuffer(GetAutoTarget(), m_arPoints, strCaption,
                                            FOPAutoMultiPoint::CloseBezier);
}

long CMapvexCtrl::MAddExtBezierLineShape(LPCTSTR strCaption)
{
    return FOPAutoMultiPoint::AddFromBuffer(GetAutoTarget(), m_arPoints, strCaption,
                                            FOPAutoMultiPoint::ExtBezierLine);
}

long CMapvexCtrl::AddSimplePathShape(long xStart, long yStart, long xEnd, long yEnd, short nType)
{
    return FOPAutoMultiPoint::AddSimplePathShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nType);
}
