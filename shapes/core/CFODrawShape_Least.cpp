// Plain base bodies of the drawing shape's operations whose behaviour
// belongs to the geometry, drawing, text, tracking, event and export layers
// of the shape: each answers as a shape without that behaviour does.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArchive.h"
#include "framework/CGdiObject.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "render/FOPGdiObjectCache.h"

void CFODrawShape::InitLayout()
{
}

BOOL CFODrawShape::DoubleHitTestWithDesignMode(const CPoint&)
{
    return 0;
}

BOOL CFODrawShape::HitTestBreakoutWithDesignMode(const CPoint&)
{
    return 0;
}

BOOL CFODrawShape::IsPolyObject() const
{
    return m_bPolyObject;
}

void CFODrawShape::SetPolyObject(const BOOL& bPoly)
{
    m_bPolyObject = bPoly;
}

void CFODrawShape::DoSubMenuChange(const int&, const CString&)
{
}

void CFODrawShape::SetIndexForLink(const int& nIndex)
{
    m_nIndexForLink = nIndex;
}

CFOBaseEndObject* CFODrawShape::GetLineStartObject() const
{
    return m_pLineStartObject;
}

CFOBaseEndObject* CFODrawShape::GetLineEndObject() const
{
    return m_pLineEndObject;
}

void CFODrawShape::BuildLineEndObject(const int&)
{
}

void CFODrawShape::BuildLineStartObject(const int&)
{
}

void CFODrawShape::DoModelSwitch(const int&)
{
}

void CFODrawShape::SetW(int)
{
}

void CFODrawShape::SetH(int)
{
}

void CFODrawShape::SetX(int)
{
}

void CFODrawShape::SetY(int)
{
}

void CFODrawShape::LimitMovePosition(CRect&)
{
}

void CFODrawShape::MoveCenterTo(int x, int y)
{
    // Least form: the centre of the snap rectangle is moved to the point.
    const FOPRect rc = GetSnapRect();
    const int dx = x - (rc.left + rc.right) / 2, dy = y - (rc.top + rc.bottom) / 2;
    if (dx || dy)
        OffsetAllPoints(dx, dy);
    TrackUpdatePoints();
}

void CFODrawShape::RepositionPorts()
{
}

void CFODrawShape::RelayoutAllPorts()
{
}

void CFODrawShape::ExportToSVG(CStdioFile*)
{
}

void CFODrawShape::ExportToSVG(CString&)
{
}

CRect CFODrawShape::GetSVGTextPosition(CDC*, BOOL&)
{
    return CRect();
}

void CFODrawShape::SVG_DrawText(CString&)
{
}

CString CFODrawShape::SVG_Path()
{
    return CString();
}

void CFODrawShape::SVG_Bezier(CString&, LPPOINT, int, COLORREF, COLORREF, int)
{
}

void CFODrawShape::SVG_Poly(CString&, LPPOINT, int, COLORREF, COLORREF, int)
{
}

void CFODrawShape::SVG_Line(CString&, const CPoint&, const CPoint&, COLORREF, int)
{
}

void CFODrawShape::SVG_Polyline(CString&, LPPOINT, int, COLORREF, int)
{
}

void CFODrawShape::SVG_Rect(CString&, const FOPRect&, COLORREF, COLORREF, int, int)
{
}

void CFODrawShape::SVG_Ellipse(CString&, const FOPRect&, COLORREF, COLORREF, int)
{
}

void CFODrawShape::SVG_Gen(CString&, int)
{
}

void CFODrawShape::SVG_GenFill(CString&, const CString&, const CString&)
{
}

CString CFODrawShape::ShapeToSVGString()
{
    return CString();
}

CString CFODrawShape::GenHatchSVG(int, COLORREF, COLORREF, CString&)
{
    return CString();
}

CString CFODrawShape::GenArrowSVG(int, int, int, CString&)
{
    return CString();
}

int CFODrawShape::GetPlusSpotCount() const
{
    return 0;
}

void CFODrawShape::TrackOffsetPoints(int, int, CPoint)
{
}

int CFODrawShape::DoAnimate()
{
    return 0;
}

FOPRect CFODrawShape::GetVisioHandleRect() const
{
    if (m_nPointCount <= 0)
        return FOPRect(0, 0, 0, 0);
    return FOPRect(CFODrawHelper::GetBoundRect(m_lpShapeFloatPoints, m_nPointCount));
}

