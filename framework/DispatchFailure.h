#pragma once
// A member reached through IDispatch that cannot report a failure in its
// own result (a getter answering 0, a VOID entry) notes one here: the
// running Invoke then answers the first such code instead of S_OK and
// drops the result. Outside an Invoke the note is kept until the next
// Invoke starts, which forgets it.

#include "framework/Framework.h"

#include <windows.h>

MVX_API void AfxDispatchFailure(HRESULT hr);
