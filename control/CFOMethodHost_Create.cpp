// The method host's shape creation entries; the work is shared with the
// control (FOPAutoCreate).
#include "control/CFOMethodHost.h"

#include "control/FOPAutoCreate.h"

long CFOMethodHost::AddRectShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddRectShape(GetAutoTarget(), xLeft, xTop, xRight, xBottom, lpszCaption);
}

long CFOMethodHost::AddTextShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszText)
{
    return FOPAutoCreate::AddTextShape(GetAutoTarget(), xLeft, xTop, xRight, xBottom, lpszText);
}

long CFOMethodHost::AddEllipseShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddEllipseShape(GetAutoTarget(), xLeft, xTop, xRight, xBottom, lpszCaption);
}

long CFOMethodHost::AddRoundRectShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddRoundRectShape(GetAutoTarget(), xLeft, xTop, xRight, xBottom, lpszCaption);
}

long CFOMethodHost::AddHyLinkShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddHyLinkShape(GetAutoTarget(), xLeft, yTop, xRight, yBottom, lpszCaption);
}

long CFOMethodHost::AddBmpFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                                    LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddBmpFileShape(GetAutoTarget(), xLeft, yTop, xRight, yBottom, lpszFileName, lpszCaption);
}

long CFOMethodHost::AddEmfFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                                    LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddEmfFileShape(GetAutoTarget(), xLeft, yTop, xRight, yBottom, lpszFileName, lpszCaption);
}

long CFOMethodHost::AddWmfFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                                    LPCTSTR lpszCaption)
{
    return FOPAutoCreate::AddWmfFileShape(GetAutoTarget(), xLeft, yTop, xRight, yBottom, lpszFileName, lpszCaption);
}

long CFOMethodHost::AddLineShape(long xStart, long yStart, long xEnd, long yEnd, BOOL bArrow)
{
    return FOPAutoCreate::AddLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, bArrow);
}

long CFOMethodHost::AddExtLineShape(long xStart, long yStart, long xEnd, long yEnd, BOOL bArrow)
{
    return FOPAutoCreate::AddExtLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, bArrow);
}

long CFOMethodHost::AddDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow)
{
    return FOPAutoCreate::AddDimLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long CFOMethodHost::AddHorzDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow)
{
    return FOPAutoCreate::AddHorzDimLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long CFOMethodHost::AddVertDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow)
{
    return FOPAutoCreate::AddVertDimLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long CFOMethodHost::AddRadiusDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow)
{
    return FOPAutoCreate::AddRadiusDimLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long CFOMethodHost::AddArcLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow)
{
    return FOPAutoCreate::AddArcLineShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long CFOMethodHost::AddTabShape(long nLeft, long nTop, long nRight, long nBottom, long nRows, long nCols, BOOL bFixRows,
                                BOOL bFixCols, BOOL bShowGridLine)
{
    return FOPAutoCreate::AddTabShape(GetAutoTarget(), nLeft, nTop, nRight, nBottom, nRows, nCols, bFixRows, bFixCols,
                                      bShowGridLine);
}

long CFOMethodHost::AddPieShape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart,
                                long ptXEnd, long ptYEnd)
{
    return FOPAutoCreate::AddPieShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, ptXStart, ptYStart, ptXEnd, ptYEnd);
}

long CFOMethodHost::AddEllipseChordShape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart,
                                         long ptXEnd, long ptYEnd)
{
    return FOPAutoCreate::AddEllipseChordShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, ptXStart, ptYStart, ptXEnd,
                                               ptYEnd);
}

long CFOMethodHost::AddArcLine2Shape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart,
                                     long ptXEnd, long ptYEnd, BOOL bArrow)
{
    return FOPAutoCreate::AddArcLine2Shape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, ptXStart, ptYStart, ptXEnd,
                                           ptYEnd, bArrow);
}

long CFOMethodHost::AddCaptionShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight,
                                    BOOL bArrow)
{
    return FOPAutoCreate::AddCaptionShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, nHeight, bArrow);
}

long CFOMethodHost::AddRectCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight)
{
    return FOPAutoCreate::AddRectCalloutShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, nHeight);
}

long CFOMethodHost::AddRoundCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight)
{
    return FOPAutoCreate::AddRoundCalloutShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, nHeight);
}

long CFOMethodHost::AddCloudCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight)
{
    return FOPAutoCreate::AddCloudCalloutShape(GetAutoTarget(), xStart, yStart, xEnd, yEnd, nWidth, nHeight);
}
