// Shape ids for shapes that come from outside the model. Random ids can
// meet ids already in use; the counter moves past every id the model holds
// and falls back to the smallest free id once it reaches the top.
#include "model/CFODataModel.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

void CollectIds(CFODrawShape* pShape, std::vector<long>& ids, int nDepth)
{
    // Composites nest only as deep as the archive reads them; the bound
    // keeps a damaged cycle from recursing without end.
    if (!pShape || nDepth > 64)
        return;
    ids.push_back(pShape->GetShapeID());
    if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape))
        for (POSITION pos = pPorts->GetPortsList()->GetHeadPosition(); pos;)
            if (CFOPortShape* pPort = pPorts->GetPortsList()->GetNext(pos))
                ids.push_back(pPort->GetShapeID());
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape))
        for (POSITION pos = pComp->GetCompList()->GetHeadPosition(); pos;)
            CollectIds(pComp->GetCompList()->GetNext(pos), ids, nDepth + 1);
}

} // namespace

long CFODataModel::GenUniqueShapeID()
{
    std::vector<long> ids;
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        CollectIds(dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i)), ids, 0);
    long nTop = m_nLastShapeID > 0 ? m_nLastShapeID : 0;
    for (long n : ids)
        nTop = std::max(nTop, n);
    if (nTop < LONG_MAX) {
        m_nLastShapeID = nTop + 1;
        return m_nLastShapeID;
    }
    // The top is taken: the next free id after the last one handed out,
    // so that ids given to shapes not yet added do not come round again.
    std::sort(ids.begin(), ids.end());
    auto firstFreeFrom = [&ids](long nStart) {
        long nFree = nStart;
        for (auto it = std::lower_bound(ids.begin(), ids.end(), nStart); it != ids.end() && *it == nFree; ++it) {
            if (nFree == LONG_MAX)
                return 0L;
            ++nFree;
            while (it + 1 != ids.end() && *(it + 1) < nFree)
                ++it;
        }
        return nFree;
    };
    long nFree = firstFreeFrom(m_nLastShapeID > 0 && m_nLastShapeID < LONG_MAX ? m_nLastShapeID + 1 : 1);
    if (nFree == 0)
        nFree = firstFreeFrom(1);
    m_nLastShapeID = nFree;
    return nFree;
}
