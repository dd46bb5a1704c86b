#pragma once
// The frame in which a shape lays its text out: the normalised box, the
// shape's angle, the font turned by it, the matrix that turns the layout
// upright about the box's centre, and the frame box in that upright layout.
// Shared by the screen drawing and the SVG and DXF text writers; internal
// to the shape base.
//
// The constructor saves the device context's state and selects the turned
// font; the destructor puts the previous font back, deletes the turned one
// and restores the state.

#include "framework/CArray.h"
#include "framework/CGdiObject.h"
#include "framework/CRect.h"
#include "framework/CString.h"
#include "geometry/CFOMatrix.h"

class CDC;
class CFODrawShape;

class FOShapeTextFrame
{
public:
    // bAlwaysTurn builds the matrix and the turned frame box also for an
    // upright shape, as the writers do.
    FOShapeTextFrame(CFODrawShape& shape, CDC* pDC, const CRect& rc, BOOL bFrame, bool bAlwaysTurn);
    ~FOShapeTextFrame();
    FOShapeTextFrame(const FOShapeTextFrame&) = delete;
    FOShapeTextFrame& operator=(const FOShapeTextFrame&) = delete;

    // A point of the upright layout on the turned output, rounded.
    CPoint Unrotate(int x, int y) const;

    CRect m_rc;        // the box, normalised
    int m_nAngle;      // tenths of a degree, below 3600 in size
    bool m_bTurned;    // the matrix is in use
    CFOMatrix m_mat;   // turns the layout upright about the box's centre
    CRect m_rcFrame;   // frame box in the upright layout
    int m_nMidY;

private:
    CDC* m_pDC;
    int m_nSaved;
    CFont m_fontTurned;
    CFont* m_pOldFont;
};

// The shape's angle for its text: 0 when property 1317 is stored and false,
// else GetRotateAngle, remainder by 3600.
int FOShapeTextAngle(const CFODrawShape& shape);

// Intersects the clip region with the outline polygon (winding fill).
void FOShapeClipToOutline(CDC* pDC, const POINT* pPoints, int nCount);

// One line of a text as the SVG and DXF writers place it: its text, its
// centre on the output and its height.
struct FOShapeExportLine
{
    CString strText;
    int xc;
    int yc;
    int h;
};

// Lays the text out as the writers do (turned frame always, no margins,
// lines of CreateTextArray also for a single-line format) and returns the
// lines with their centres and the text angle. The context is left as it
// was found; the clip flag applies the outline clip region meanwhile.
int FOShapeExportLayout(CFODrawShape& shape, CDC* pDC, const CString& strText, const CRect& rc, UINT nFormat,
                        COLORREF crText, BOOL bFrame, BOOL bClip, CArray<FOShapeExportLine, const FOShapeExportLine&>& arLines);
