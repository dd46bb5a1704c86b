#include "control/FOPAutoTarget.h"

#include "control/CMapvexCtrl.h"
#include "framework/DispatchFailure.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

void FOPAutoTarget::Echo(LPCTSTR pszEvent) const
{
    if (pCtrl)
        pCtrl->FireEventByName(pszEvent);
}

void FOPAutoTarget::RunCanvasCommand(void (CFOPCanvasCore::*pfnCommand)(), LPCTSTR pszEvent) const
{
    if (!HasView())
        return;
    (pCanvas->*pfnCommand)();
    if (pszEvent)
        Echo(pszEvent);
}

BOOL FOPAutoTarget::FileAccessAllowed() const
{
    if (pCtrl && pCtrl->IsUntrustedCaller()) {
        AfxDispatchFailure(E_ACCESSDENIED);
        return FALSE;
    }
    return TRUE;
}

CFODrawShape* FOPAutoTarget::Shape(long nHandle)
{
    CFODrawShape* pShape = FOPHandleTable::Find<CFODrawShape>(nHandle);
    // 0 stands for no shape; any other number must name a live one.
    if (!pShape && nHandle != 0)
        AfxDispatchFailure(E_INVALIDARG);
    return pShape;
}

long FOPAutoTarget::Handle(const CObject* pObject)
{
    return FOPHandleTable::HandleOf(pObject);
}
