// The services the edit, view and arrange commands call, in their plainest
// sound form until the parts of the canvas that own them complete them in
// place: the smoothness of marked path points as one geometry step.
#include "canvas/CFOPCanvasCore.h"

#include <algorithm>
#include <vector>

#include "canvas/CFOPMarkList.h"
#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOAlignActions.h"
#include "model/FOGeometryActions.h"
#include "model/FOMoveActions.h"
#include "model/FOOrderActions.h"
#include "model/FOSizeActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

// Vertex flag of a path point and the smoothness the canvas reports.
fopPathSmoothType SmoothOfFlag(int nFlag)
{
    switch (nFlag) {
    case FOP_POLY_NORMAL: return fopPathSmoothAngular;
    case FOP_POLY_SMOOTH: return fopPathSmoothAsymmetric;
    case FOP_POLY_SYMMETRIC: return fopPathSmoothSymmetric;
    default: return fopPathSmoothNone;
    }
}

} // namespace

fopPathSmoothType CFOPCanvasCore::GetSmoothFlag()
{
    CFOPMark* pMark = m_listPathMarks.GetMarkCount() > 0 ? m_listPathMarks.GetMark(0) : nullptr;
    if (!pMark || !pMark->GetObj() || pMark->GetVectorIndex() < 0)
        return fopPathSmoothNone;
    return SmoothOfFlag(pMark->GetObj()->GetSmoothFlag(pMark->m_nPolyAll, pMark->m_nPointAll));
}

void CFOPCanvasCore::SetSmoothFlag(const fopPathSmoothType& nType)
{
    FOPSimplePolyFlags nFlag;
    switch (nType) {
    case fopPathSmoothAngular: nFlag = FOP_POLY_NORMAL; break;
    case fopPathSmoothAsymmetric: nFlag = FOP_POLY_SMOOTH; break;
    case fopPathSmoothSymmetric: nFlag = FOP_POLY_SYMMETRIC; break;
    default: return;
    }
    // The path of the first mark; marks of another path are left alone.
    CFOPMark* pFirst = m_listPathMarks.GetMarkCount() > 0 ? m_listPathMarks.GetMark(0) : nullptr;
    CFOPathShape* pPath = pFirst ? pFirst->GetObj() : nullptr;
    if (!pPath || !m_pCurrentModel)
        return;
    CFOGeoAction* pAction = new CFOGeoAction(m_pCurrentModel, pPath);
    for (int i = m_listPathMarks.GetMarkCount() - 1; i >= 0; i--) {
        CFOPMark* pMark = m_listPathMarks.GetMark(i);
        if (pMark && pMark->GetObj() == pPath && pMark->GetVectorIndex() >= 0)
            pPath->ReSetSmooth(pMark->m_nPolyAll, pMark->m_nPointAll, nFlag);
    }
    pAction->m_pNewGeoData = pPath->GetGeoData();
    if (!m_pCurrentModel->Do(pAction, TRUE))
        delete pAction;
}
