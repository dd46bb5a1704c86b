#pragma once
// Class tests by name, for classes that live in modules built later or
// elsewhere (the kit's toolbar, the OLE control).

#include "framework/CObject.h"

#include <cstring>

inline BOOL FOPIsKindOfName(const CObject* p, const char* name)
{
    for (CRuntimeClass* c = p ? p->GetRuntimeClass() : nullptr; c; c = c->m_pBaseClass)
        if (std::strcmp(c->m_lpszClassName, name) == 0)
            return TRUE;
    return FALSE;
}
