#include "control/FOPAutoTarget.h"

#include "control/CMapvexCtrl.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

void FOPAutoTarget::Echo(LPCTSTR pszEvent) const
{
    if (pCtrl)
        pCtrl->FireEventByName(pszEvent);
}

CFODrawShape* FOPAutoTarget::Shape(long nHandle)
{
    return FOPHandleTable::Find<CFODrawShape>(nHandle);
}

long FOPAutoTarget::Handle(const CObject* pObject)
{
    return FOPHandleTable::HandleOf(pObject);
}
