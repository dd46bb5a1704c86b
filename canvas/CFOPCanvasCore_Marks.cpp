// The marked segments of a path in point editing: their drawing and their
// hit test.
#include "canvas/CFOPCanvasCore.h"
#include "canvas/CanvasFeedback.h"

#include "framework/CArray.h"
#include "geometry/CFOArea.h"
#include "shapes/lines/CFOPathShape.h"

using namespace CanvasFeedback;

namespace {

const COLORREF kMarkedSegment = 0xFF8000;

// The points of the segment a mark starts, counting all points.
BOOL MarkSegment(const CFOPMark& mark, CArray<CPoint, CPoint>& pts)
{
    pts.RemoveAll();
    if (!mark.m_pShape || mark.m_nVectorIndex < 0)
        return FALSE;
    mark.m_pShape->GetSegmentPoint(pts, mark.m_nPolyAll, mark.m_nPointAll);
    return pts.GetSize() == 2 || pts.GetSize() == 4;
}

} // namespace

void CFOPCanvasCore::DoDrawPathMark(CDC* pDC)
{
    if (!pDC || !m_bEditSpotMode)
        return;
    const MappingCopy map(pDC);
    DevicePixels dp(pDC);
    CPen pen;
    pen.CreatePen(PS_SOLID, 3, kMarkedSegment);
    CPen* pOld = pDC->SelectObject(&pen);
    CArray<CPoint, CPoint> pts;
    for (int i = 0; i < m_listPathMarks.GetMarkCount(); i++) {
        if (!MarkSegment(*m_listPathMarks.GetMark(i), pts))
            continue;
        POINT dev[4];
        for (int k = 0; k < pts.GetSize(); k++)
            dev[k] = map(pts[k]);
        if (pts.GetSize() == 2)
            VxDraw()->DoDrawLine(pDC, dev[0], dev[1]);
        else
            VxDraw()->GDIPolyBezier(pDC, dev, 4);
    }
    pDC->SelectObject(pOld);
}

BOOL CFOPCanvasCore::DoHitPathMark(const CPoint& ptLogical, int& nMark)
{
    if (!m_bEditSpotMode)
        return FALSE;
    m_pMarkPathShape = m_listSelectShapes.GetCount() == 1 ? dynamic_cast<CFOPathShape*>(GetCurrentSelectShape())
                                                          : nullptr;
    if (!m_pMarkPathShape)
        return FALSE;
    // With every segment marked no single one is picked.
    CArray<CPoint, CPoint> starts;
    m_pMarkPathShape->GetSegmentStarts(starts);
    if (m_listPathMarks.GetMarkCount() == starts.GetSize())
        return FALSE;
    CArray<CPoint, CPoint> pts;
    for (int i = 0; i < m_listPathMarks.GetMarkCount(); i++) {
        const CFOPMark& mark = *m_listPathMarks.GetMark(i);
        if (!MarkSegment(mark, pts))
            continue;
        CFOArea area;
        area.BuildArea(pts.GetData(), int(pts.GetSize()),
                       pts.GetSize() == 2 ? CFOArea::OpenLines : CFOArea::OpenBeziers);
        if (area.PickInArea(ptLogical, 10)) {
            nMark = mark.m_nVectorIndex;
            return TRUE;
        }
    }
    return FALSE;
}
