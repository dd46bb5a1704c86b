// Help lines, the grid spacing and margins in logical units, and the
// pull of dragged points onto help lines and onto the page border.
//
// Help lines exist only while the library-wide help-line option is on;
// while it is off every operation here does nothing and finds nothing.
#include "model/CFODataModel.h"

#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

#include <climits>
#include <cstdlib>

namespace {

BOOL HelpLinesOn()
{
    return gfxData.m_bHelpLine;
}

// Keeps offset when |offset| is within reach and closer than best.
void Closer(long nOffset, long nReach, long& nBest)
{
    if (std::labs(nOffset) <= nReach && std::labs(nOffset) < std::labs(nBest))
        nBest = nOffset;
}

} // namespace

void CFODataModel::AddNewHelpLine(CFOPHelpLine* pLine)
{
    if (!HelpLinesOn() || !pLine)
        return;
    m_HelpLines.AddTail(pLine);
    SetModifiedFlag(TRUE);
}

void CFODataModel::RemoveHelpLine(CFOPHelpLine* pLine)
{
    if (!HelpLinesOn() || !pLine)
        return;
    const long nIndex = m_HelpLines.GetPos(pLine);
    if (nIndex < 0)
        return;
    m_HelpLines.RemoveAt(nIndex);
    delete pLine;
    SetModifiedFlag(TRUE);
}

void CFODataModel::ClearAllHelpLines()
{
    for (long i = 0; i < m_HelpLines.GetCount(); i++)
        delete m_HelpLines.GetAt(i);
    m_HelpLines.RemoveAll();
}

void CFODataModel::OnDrawAllHelpLines(CDC* pDC, const CSize& szA, const CSize& szB)
{
    if (!HelpLinesOn() || !m_bHlpLineVisible)
        return;
    for (long i = 0; i < m_HelpLines.GetCount(); i++)
        m_HelpLines.GetAt(i)->Draw(pDC, szA, szB);
}

CFOPHelpLine* CFODataModel::HitTestHelpLine(const CPoint& pt, int nTolerance)
{
    if (!HelpLinesOn())
        return nullptr;
    for (long i = 0; i < m_HelpLines.GetCount(); i++) {
        CFOPHelpLine* pLine = m_HelpLines.GetAt(i);
        if (pLine->IsHit(pt, nTolerance))
            return pLine;
    }
    return nullptr;
}

int CFODataModel::GetGridX() const
{
    double d = GetGridX2();
    ConvertToMapLog(GetUIUnit(), d, FALSE);
    return CFODrawHelper::RoundValue(d);
}

int CFODataModel::GetGridY() const
{
    double d = GetGridY2();
    ConvertToMapLog(GetUIUnit(), d, TRUE);
    return CFODrawHelper::RoundValue(d);
}

int CFODataModel::GetMarginXStart() const
{
    const CFOFormProperties* fp = GetDefaultProperty();
    return fp ? fp->GetMarginXStart() : 0;
}

int CFODataModel::GetMarginYStart() const
{
    const CFOFormProperties* fp = GetDefaultProperty();
    return fp ? fp->GetMarginYStart() : 0;
}

int CFODataModel::GetMarginXEnd() const
{
    const CFOFormProperties* fp = GetDefaultProperty();
    return fp ? fp->GetMarginXEnd() : 0;
}

int CFODataModel::GetMarginYEnd() const
{
    const CFOFormProperties* fp = GetDefaultProperty();
    return fp ? fp->GetMarginYEnd() : 0;
}

BOOL CFODataModel::SnapToHelpLines(CPoint& pt) const
{
    if (!HelpLinesOn() || !m_bEnableSnapToHelpLine || !m_bHlpLineVisible)
        return FALSE;
    const long d = m_nPortRange / 3;
    long dx = d, dy = d;
    if (IsGrid()) {
        const long gx = CFODrawHelper::RoundValue(GetGridX() / 2.0) - 1;
        const long gy = CFODrawHelper::RoundValue(GetGridY() / 2.0) - 1;
        if (gx > d)
            dx = gx;
        if (gy > d)
            dy = gy;
    }

    long bestX = LONG_MAX, bestY = LONG_MAX;
    for (long i = 0; i < m_HelpLines.GetCount(); i++) {
        const CFOPHelpLine* pLine = m_HelpLines.GetAt(i);
        const CPoint p = pLine->GetPos();
        const long ox = p.x - pt.x, oy = p.y - pt.y;
        switch (pLine->GetKind()) {
        case FOP_VERT_LINE:
            Closer(ox, dx, bestX);
            break;
        case FOP_HORZ_LINE:
            Closer(oy, dy, bestY);
            break;
        default:
            if (std::labs(ox) <= dx && std::labs(oy) <= dy && std::labs(ox) < std::labs(bestX) &&
                std::labs(oy) < std::labs(bestY)) {
                bestX = ox;
                bestY = oy;
            }
            break;
        }
    }
    BOOL bMoved = FALSE;
    if (bestX != LONG_MAX) {
        pt.x += bestX;
        bMoved = TRUE;
    }
    if (bestY != LONG_MAX) {
        pt.y += bestY;
        bMoved = TRUE;
    }
    return bMoved;
}

BOOL CFODataModel::SnapPageBorder(CPoint& pt) const
{
    if (!m_bEnableSnapToPageBorder || !HasMargin())
        return FALSE;
    const FOPRect rcPage = GetPagePosition();
    const long W = rcPage.right - rcPage.left, H = rcPage.bottom - rcPage.top;
    long xs, xe, ys, ye;
    if (IsFormMode()) {
        xs = GetMarginXStart();
        xe = GetMarginXEnd();
        ys = GetMarginYStart();
        ye = GetMarginYEnd();
    } else {
        xs = xe = CFODrawHelper::RoundValue(GetGridX() / 2.0);
        ys = ye = CFODrawHelper::RoundValue(GetGridY() / 2.0);
    }
    const long d = m_nPortRange / 3;

    long bestX = LONG_MAX, bestY = LONG_MAX;
    for (long x : {xs, W - xe, 0L, W})
        Closer(x - pt.x, d, bestX);
    for (long y : {ys, H - ye, 0L, H})
        Closer(y - pt.y, d, bestY);

    BOOL bMoved = FALSE;
    if (bestX != LONG_MAX) {
        pt.x += bestX;
        bMoved = TRUE;
    }
    if (bestY != LONG_MAX) {
        pt.y += bestY;
        bMoved = TRUE;
    }
    return bMoved;
}
