// The control's shape creation entries; the work is shared with the method
// host (FOPAutoCreate).
#include "control/CMapvexCtrl.h"

#include "control/FOPAutoCreate.h"

long CMapvexCtrl::AddRectShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddRectShape(GetAutoTarget(), xLeft, xTop, xRight, xBottom, lpszCaption);
}

long CMapvexCtrl::AddTextShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszText)
{
    return FOPAutoCreate::AddTextShape(GetAutoTarget(), xLeft, xTop, xRight, xBottom, lpszText);
}

long CMapvexCtrl::AddEllipseShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddEllipseShape(GetAutoTarget(), xLeft, xTop, xRight, xBottom, lpszCaption);
}

long CMapvexCtrl::AddRoundRectShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddRoundRectShape(GetAutoTarget(), xLeft, xTop, xRight, xBottom, lpszCaption);
}

long CMapvexCtrl::AddHyLinkShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddHyLinkShape(GetAutoTarget(), xLeft, yTop, xRight, yBottom, lpszCaption);
}

long CMapvexCtrl::AddBmpFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                                  LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddBmpFileShape(GetAutoTarget(), xLeft, yTop, xRight, yBottom, lpszFileName, lpszCaption);
}

long CMapvexCtrl::AddEmfFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                                  LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddEmfFileShape(GetAutoTarget(), xLeft, yTop, xRight, yBottom, lpszFileName, lpszCaption);
}

long CMapvexCtrl::AddWmfFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                                  LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddWmfFileShape(GetAutoTarget(), xLeft, yTop, xRight, yBottom, lpszFileName, lpszCaption);
}

long CMapvexCtrl::AddLineShape(long xStart, long yStart, long xEnd, long yEnd, BOOL bArrow)
{
    return FOPAutoCreate::AddLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, bArrow);
}

long CMapvexCtrl::AddExtLineShape(long xStart, long yStart, long xEnd, long yEnd, BOOL bArrow)
{
    return FOPAutoCreate::AddExtLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, bArrow);
}

long CMapvexCtrl::AddDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow)
{
    return FOPAutoCreate::AddDimLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long CMapvexCtrl::AddHorzDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow)
{
    return FOPAutoCreate::AddHorzDimLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long CMapvexCtrl::AddVertDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow)
{
    return FOPAutoCreate::AddVertDimLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long CMapvexCtrl::AddRadiusDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow)
{
    return FOPAutoCreate::AddRadiusDimLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long CMapvexCtrl::AddArcLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow)
{
    return FOPAutoCreate::AddArcLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long CMapvexCtrl::AddTabShape(long nLeft, long nTop, long nRight, long nBottom, long nRows, long nCols, BOOL bFixRows,
                              BOOL bFixCols, BOOL bShowGridLine)
{
    return FOPAutoCreate::AddTabShape(GetAutoTarget(), nLeft, nTop, nRight, nBottom, nRows, nCols, bFixRows, bFixCols,
                                      bShowGridLine);
}

long CMapvexCtrl::AddPieShape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart, long ptXEnd,
                              long ptYEnd)
{
    return FOPAutoCreate::AddPieShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, ptXStart, ptYStart, ptXEnd, ptYEnd);
}

long CMapvexCtrl::AddEllipseChordShape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart,
                                       long ptXEnd, long ptYEnd)
{
    return FOPAutoCreate::AddEllipseChordShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, ptXStart, ptYStart, ptXEnd,
                                               ptYEnd);
}

long CMapvexCtrl::AddArcLine2Shape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart,
                                   long ptXEnd, long ptYEnd, BOOL bArrow)
{
    return FOPAutoCreate::AddArcLine2Shape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, ptXStart, ptYStart, ptXEnd,
                                           ptYEnd, bArrow);
}

long CMapvexCtrl::AddCaptionShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight,
                                  BOOL bArrow)
{
    return FOPAutoCreate::AddCaptionShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, nHeight, bArrow);
}

long CMapvexCtrl::AddRectCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight)
{
    return FOPAutoCreate::AddRectCalloutShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, nHeight);
}

long CMapvexCtrl::AddRoundCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight)
{
    return FOPAutoCreate::AddRoundCalloutShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, nHeight);
}

long CMapvexCtrl::AddCloudCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight)
{
    return FOPAutoCreate::AddCloudCalloutShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, nHeight);
}

long CMapvexCtrl::AddEllipse2Shape(long, long, long, long, LPCTSTR)
{
    return 0;
}

long CMapvexCtrl::AddBoxShape(long, long, long, long, LPCTSTR)
{
    return 0;
}
