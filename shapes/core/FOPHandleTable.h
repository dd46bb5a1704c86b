#pragma once
// Handles of library objects (shapes, ports, links, models) as they cross
// the automation interfaces: a nonzero 32-bit number per live object, never
// its address. A script can hand back any number; Find answers only for an
// object that is still alive and of the asked kind, so a stale or made-up
// handle is refused instead of followed.
//
// An object gets its handle on first use and keeps it while it lives; its
// destructor forgets it, after which the number is never given out again.
// Only the user-interface thread uses the table.

#include "framework/Framework.h"
#include "framework/CObject.h"

class MVX_API FOPHandleTable
{
public:
    // The handle of an object, made on first use; 0 for null.
    static long HandleOf(const CObject* pObject);
    // The live object of a handle, or null for 0, an unknown or a dead one.
    static CObject* Lookup(long nHandle);
    // The live object of a handle when it is a T, else null.
    template <class T> static T* Find(long nHandle)
    {
        return dynamic_cast<T*>(Lookup(nHandle));
    }
    // Called by the destructors of the objects that can have handles.
    static void Forget(const CObject* pObject);
    // Live handles, for tests.
    static int GetCount();
};
