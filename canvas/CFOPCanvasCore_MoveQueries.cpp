// The tracking range of drags and help lines, the page tests of a move and
// the small selection queries.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>
#include <cstdlib>

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"

CSize CFOPCanvasCore::GetFOPScrollPosition()
{
    return CSize(100, 100);
}

void CFOPCanvasCore::GetMinMaxValue(CSize& szHorz, CSize& szVert)
{
    CSize s = GetFOPScrollPosition();
    FODPtoLP(&s);
    // The visible part of the canvas in logical units. (Only the client
    // origin, a rectangle of no extent, would cut help lines off in any
    // window wider than the margin.)
    CRect r = GetLogBounds();
    r.NormalizeRect();
    // The map scale factor is the reciprocal of the zoom.
    const long m = long(400 * m_dZoomXScale);
    const long ax = std::labs(s.cx), ay = std::labs(s.cy);
    szHorz = CSize(r.left - m - ax, r.right + m + ax);
    szVert = CSize(r.top - m - ay, r.bottom + m + ay);
}

CPoint CFOPCanvasCore::FindCloseGridPoint(CPoint ptLog)
{
    CFODataModel* pModel = m_pCurrentModel;
    const CFOFormProperties* pForm = pModel ? pModel->GetDefaultProperty() : nullptr;
    if (!pForm || !pForm->IsSnapToGrid())
        return ptLog;
    // The grid runs from the page's origin, its spacing in the model's unit.
    const CPoint o = GetVirtualOrigin();
    double gx = pModel->GetGridX2(), gy = pModel->GetGridY2();
    pModel->ConvertToMapLog(pModel->GetUIUnit(), gx, FALSE);
    pModel->ConvertToMapLog(pModel->GetUIUnit(), gy, TRUE);
    // Halves go away from zero, so the grid is the same on both sides.
    auto snap = [](long v, long origin, double g) {
        // A spacing too fine to count in ints (a damaged file) snaps nothing.
        const double q = g > 0.0 ? double(v - origin) / g : 0.0;
        if (!(g > 0.0) || std::fabs(q) > 1e9)
            return v;
        const int n = CFODrawHelper::RoundValue(q);
        const double r = n * g + origin;
        return std::fabs(r) > 2e9 ? v : long(CFODrawHelper::RoundValue(r));
    };
    return CPoint(snap(ptLog.x, o.x, gx), snap(ptLog.y, o.y, gy));
}

int CFOPCanvasCore::PointValidate(CPoint& topLeft, CFODrawShape* pShape)
{
    if (!pShape || !m_pCurrentModel)
        return 0;
    CRect rc(pShape->GetSnapRect());
    rc.NormalizeRect();
    const FOPRect page = m_pCurrentModel->GetPagePosition();
    const CSize sz = GetCanvasSize();
    const long px = page.left, py = page.top;
    return px <= topLeft.x && topLeft.x + rc.Width() <= px + sz.cx && py <= topLeft.y &&
                   topLeft.y + rc.Height() <= py + sz.cy
               ? 1
               : 0;
}

int CFOPCanvasCore::IsPointValidate(CFOCanvasShapeList& list, CPoint ptOffset)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        if (!p)
            continue;
        CRect rc(p->GetSnapRect());
        rc.NormalizeRect();
        CPoint pt = rc.TopLeft() + ptOffset;
        if (!PointValidate(pt, p))
            return 0;
    }
    return 1;
}

CFODrawShape* CFOPCanvasCore::GetNextSelected(POSITION& pos) const
{
    if (!pos)
        return nullptr;
    return m_listSelectShapes.GetNext(pos);
}

int CFOPCanvasCore::IsSelectPossible() const
{
    return const_cast<CFOPCanvasCore*>(this)->GetSelectableShapeCount() != 0 ? 1 : 0;
}

int CFOPCanvasCore::GetSelectLinkCount() const
{
    int n = 0;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (p && !dynamic_cast<CFOLinkShape*>(p))
            ++n;
    }
    return n;
}

int CFOPCanvasCore::GetShapesWithoutLink(const CFOCanvasShapeList& listIn, CFOCanvasShapeList& listOut)
{
    int n = 0;
    for (POSITION pos = listIn.GetHeadPosition(); pos;) {
        CFODrawShape* p = listIn.GetNext(pos);
        if (p && !dynamic_cast<CFOLinkShape*>(p)) {
            listOut.AddTail(p);
            ++n;
        }
    }
    return n;
}
