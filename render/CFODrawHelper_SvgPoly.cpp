// Least form of the SVG point-list element that the renderer's SVG output
// writes; the export writers complete it.
#include "render/CFODrawHelper.h"

void CFODrawHelper::SVG_Poly(CString& out, POINT* points, int count, COLORREF crLine, COLORREF crFill, int lineWidth,
                             const int& /*flag*/)
{
    if (!points || count < 1)
        return;
    CString s;
    out += "<polyline points=\"";
    for (int i = 0; i < count; ++i) {
        s.Format(i ? " %ld,%ld" : "%ld,%ld", (long)points[i].x, (long)points[i].y);
        out += s;
    }
    s.Format("\" style=\"fill:rgb(%d,%d,%d);fill-opacity:1;stroke:rgb(%d,%d,%d);stroke-width:%d;"
             "stroke-linecap:butt;stroke-linejoin:miter\"/>",
             GetRValue(crFill), GetGValue(crFill), GetBValue(crFill), GetRValue(crLine), GetGValue(crLine),
             GetBValue(crLine), lineWidth);
    out += s;
}
