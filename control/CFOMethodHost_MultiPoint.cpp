#include "control/CFOMethodHost.h"

#include "control/FOPAutoMultiPoint.h"

void CFOMethodHost::MPreparePtAry()
{
    FOPAutoMultiPoint::PreparePtAry(m_arPoints);
}

void CFOMethodHost::MAddPtToAry(long xPoint, long yPoint)
{
    FOPAutoMultiPoint::AddPtToAry(m_arPoints, xPoint, yPoint);
}

long CFOMethodHost::MAddPolylineShape(LPCTSTR strCaption)
{
    return FOPAutoMultiPoint::AddFromBuffer(GetAutoTarget(), m_arPoints, strCaption, FOPAutoMultiPoint::Polyline);
}

long CFOMethodHost::MAddPolygonShape(LPCTSTR strCaption)
{
    return FOPAutoMultiPoint::AddFromBuffer(GetAutoTarget(), m_arPoints, strCaption, FOPAutoMultiPoint::Polygon);
}

long CFOMethodHost::MAddBezierLineShape(LPCTSTR strCaption)
{
    return FOPAutoMultiPoint::AddFromBuffer(GetAutoTarget(), m_arPoints, strCaption,
                                            FOPAutoMultiPoint::BezierLine);
}

long CFOMethodHost::MAddCloseBezierLineShape(LPCTSTR strCaption)
{
    return FOPAutoMultiPoint::AddFromBuffer(GetAutoTarget(), m_arPoints, strCaption,
                                            FOPAutoMultiPoint::CloseBezier);
}

long CFOMethodHost::MAddExtBezierLineShape(LPCTSTR strCaption)
{
    return FOPAutoMultiPoint::AddFromBuffer(GetAutoTarget(), m_arPoints, strCaption,
                                            FOPAutoMultiPoint::ExtBezierLine);
}

long CFOMethodHost::AddSimplePathShape(long xStart, long yStart, long xEnd, long yEnd, short nType)
{
    return FOPAutoMultiPoint::AddSimplePathShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nType);
}
