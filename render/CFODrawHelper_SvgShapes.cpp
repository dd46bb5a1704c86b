// The SVG rectangle, ellipse and line elements of the drawing helpers.
#include "render/CFODrawHelper.h"

namespace {

CString StrokeAndFill(COLORREF crLine, COLORREF crFill, int lineWidth, int bTransparent)
{
    CString s;
    s.Format(" style=\"stroke:rgb(%d,%d,%d);stroke-width:%d;stroke-linecap:butt;stroke-linejoin:miter;",
             GetRValue(crLine), GetGValue(crLine), GetBValue(crLine), lineWidth);
    CString f;
    if (bTransparent)
        f = "fill:none\"";
    else
        f.Format("fill:rgb(%d,%d,%d);fill-opacity:1\"", GetRValue(crFill), GetGValue(crFill), GetBValue(crFill));
    return s + f;
}

} // namespace

void CFODrawHelper::SVG_Rect(CString& out, const CRect& rc, COLORREF crLine, COLORREF crFill, int lineWidth,
                             const int& bTransparent)
{
    CString s;
    s.Format("<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"", int(rc.left), int(rc.top), int(rc.Width()),
             int(rc.Height()));
    out += s + StrokeAndFill(crLine, crFill, lineWidth, bTransparent) + "/>";
}

void CFODrawHelper::SVG_Ellipse(CString& out, const CRect& rc, COLORREF crLine, COLORREF crFill, int lineWidth,
                                const int& bTransparent)
{
    CString s;
    s.Format("<ellipse cx=\"%d\" cy=\"%d\" rx=\"%d\" ry=\"%d\"", int(rc.left + rc.Width() / 2),
             int(rc.top + rc.Height() / 2), int(rc.Width() / 2), int(rc.Height() / 2));
    out += s + StrokeAndFill(crLine, crFill, lineWidth, bTransparent) + "/>";
}

void CFODrawHelper::SVG_Line(CString& out, const CPoint& from, const CPoint& to, COLORREF crLine, int lineWidth)
{
    CString s;
    s.Format("<line x1=\"%d\" x2=\"%d\" y1=\"%d\" y2=\"%d\"", int(from.x), int(to.x), int(from.y), int(to.y));
    out += s + StrokeAndFill(crLine, 0, lineWidth, TRUE) + "/>";
}
