#pragma once
// OLE start-up and the types shared by the data transfer classes.

#include "framework/Framework.h"

#include <ole2.h>

// What a drop does to the data: none, copy, move, link, and the scroll bit.
typedef DWORD DROPEFFECT;

// Initialises OLE for the calling thread (single-threaded apartment) once;
// further calls on the same thread answer TRUE without stacking another
// initialisation. FALSE when the thread is in another apartment already.
MVX_API BOOL AfxOleInit();
