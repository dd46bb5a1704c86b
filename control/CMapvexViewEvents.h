#pragma once
// The control view's road to the control's events (view sources only).
// Shapes go out as their handles; without a bound control nothing is
// fired.

#include "control/CMapvexCtrl.h"
#include "shapes/core/FOPHandleTable.h"

namespace mvxview {

inline long Handle(const CObject* pObject)
{
    return FOPHandleTable::HandleOf(pObject);
}

template <class... Args> inline void Fire(CMapvexCtrl* pCtrl, LPCTSTR lpszEvent, Args... args)
{
    if (pCtrl)
        pCtrl->FireEventByName(lpszEvent, args...);
}

} // namespace mvxview
