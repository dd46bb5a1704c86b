#pragma once
// Asked by a constructor: whether CArchive::ReadObject is making this very
// object, of a class derived from pBaseClass, to fill it from its record,
// so that the constructor may leave out what the record replaces. TRUE once
// per object made (for the first constructor that asks with a matching
// base), on the thread that reads; FALSE for every other object.

#include "framework/CObject.h"

MVX_API BOOL AfxIsMakingObjectToLoad(const CRuntimeClass* pBaseClass);
