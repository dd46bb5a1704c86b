// Least bodies of closing a sub-path of the newer path shape
// (shapes/lines/CFOPNewPathShape.h) until the line shapes build them.
#include "shapes/lines/CFOPNewPathShape.h"

#include "geometry/CFOSubPath.h"
#include "geometry/FOPathPoint.h"

int CFOPNewPathShape::IsSubPathClosed(const int& nSubPath) const
{
    const CFOSubPath* pSub = SubPath(nSubPath);
    const FOPathPoint* pLast = pSub ? pSub->GetLast() : nullptr;
    return pLast && (pLast->properties() & FOP_PATH_CLOSE) ? int(FOP_PATH_CLOSE) : 0;
}

void CFOPNewPathShape::ClostSubPath(const FOPathPointIndex& index)
{
    CFOSubPath* pSub = SubPath(index.first);
    if (!pSub || index.second < 0 || index.second >= pSub->GetPointCount() || IsSubPathClosed(index.first))
        return;
    FOPathPoint* pFirst = pSub->GetFirst();
    FOPathPoint* pLast = pSub->GetLast();
    // One bit at a time: the point's rules treat each bit on its own.
    pFirst->UnSetProperty(FOP_PATH_START);
    pFirst->SetProperty(FOP_PATH_START);
    pLast->UnSetProperty(FOP_PATH_STOP);
    pLast->SetProperty(FOP_PATH_STOP);
    pLast->SetProperty(FOP_PATH_CLOSE);
    pFirst->SetProperty(FOP_PATH_CLOSE);
    ApplySubPaths();
}
