#pragma once
// Shape creation by coordinates, shared by the control and the script
// method host: each entry makes one shape of a fixed class, names it from
// the target's model and inserts it as one undo step. The result is the
// new shape's handle, 0 without a model.
//
// The control's entries (pCtrl set) announce the shape with
// DoInitCreateShape before the insertion and give arrows the style 3; the
// host's give them the library's default arrow type and make the newer
// rounded rectangle.

#include "framework/Framework.h"
#include "framework/CRect.h"
#include "control/FOPAutoTarget.h"

class FOPAutoCreate
{
public:
    // ---- Over a rectangle, with the caller's caption (two-byte coordinates).
    static long AddRectShape(const FOPAutoTarget& target, short xLeft, short xTop, short xRight, short xBottom,
                             LPCTSTR lpszCaption);
    static long AddTextShape(const FOPAutoTarget& target, short xLeft, short xTop, short xRight, short xBottom,
                             LPCTSTR lpszText);
    static long AddEllipseShape(const FOPAutoTarget& target, short xLeft, short xTop, short xRight, short xBottom,
                                LPCTSTR lpszCaption);
    static long AddRoundRectShape(const FOPAutoTarget& target, short xLeft, short xTop, short xRight,
                                  short xBottom, LPCTSTR lpszCaption);
    static long AddHyLinkShape(const FOPAutoTarget& target, short xLeft, short yTop, short xRight, short yBottom,
                               LPCTSTR lpszCaption);
    // The picture file is loaded into the shape; a file that cannot be
    // read leaves a shape without a picture.
    static long AddBmpFileShape(const FOPAutoTarget& target, short xLeft, short yTop, short xRight,
                                short yBottom, LPCTSTR lpszFileName, LPCTSTR lpszCaption);
    static long AddEmfFileShape(const FOPAutoTarget& target, short xLeft, short yTop, short xRight,
                                short yBottom, LPCTSTR lpszFileName, LPCTSTR lpszCaption);
    static long AddWmfFileShape(const FOPAutoTarget& target, short xLeft, short yTop, short xRight,
                                short yBottom, LPCTSTR lpszFileName, LPCTSTR lpszCaption);

    // ---- From points, with the model's caption; the model is left modified.
    static long AddLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                             BOOL bArrow);
    static long AddExtLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                BOOL bArrow);
    static long AddDimLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                long nWidth, BOOL bArrow);
    static long AddHorzDimLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                    long nWidth, BOOL bArrow);
    static long AddVertDimLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                    long nWidth, BOOL bArrow);
    static long AddRadiusDimLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd,
                                      long yEnd, long nWidth, BOOL bArrow);
    static long AddArcLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                long nWidth, BOOL bArrow);
    // An empty or small rectangle becomes 200 by 150 around (nLeft, nTop).
    // Negative counts and more than 65536 cells make nothing.
    static long AddTabShape(const FOPAutoTarget& target, long nLeft, long nTop, long nRight, long nBottom,
                            long nRows, long nCols, BOOL bFixRows, BOOL bFixCols, BOOL bShowGridLine);
    static long AddPieShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                            long ptXStart, long ptYStart, long ptXEnd, long ptYEnd);
    static long AddEllipseChordShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                     long ptXStart, long ptYStart, long ptXEnd, long ptYEnd);
    static long AddArcLine2Shape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                 long ptXStart, long ptYStart, long ptXEnd, long ptYEnd, BOOL bArrow);
    static long AddCaptionShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                long nWidth, long nHeight, BOOL bArrow);
    static long AddRectCalloutShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                    long nWidth, long nHeight);
    static long AddRoundCalloutShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                     long nWidth, long nHeight);
    static long AddCloudCalloutShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                     long nWidth, long nHeight);

    // The table's rectangle after the adjustment for an empty or small one.
    static CRect TableRect(long nLeft, long nTop, long nRight, long nBottom);
    // Whether a script may ask for a table of that many rows and columns:
    // no negative counts and at most 65536 cells.
    static BOOL TableFits(long nRows, long nCols);
    // The style a line entry gives its arrows.
    static int ArrowStyle(const FOPAutoTarget& target);
};
