#pragma once
// Base definitions of the application-framework layer: platform headers,
// the module's export macro and the diagnostic macros.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <tchar.h>

// Classes and functions of the module carry MVX_API; the module itself is
// compiled with MVX_BUILD, its users import.
#if defined(MVX_BUILD)
#define MVX_API __declspec(dllexport)
#else
#define MVX_API __declspec(dllimport)
#endif

// A place in a list or a map, or in a multiple selection; null past the end.
struct MvxPositionTag;
typedef MvxPositionTag* POSITION;

MVX_API void AfxTrace(LPCSTR format, ...);
MVX_API BOOL AfxAssertFailedLine(LPCSTR file, int line);

#ifdef _DEBUG
#define ASSERT(f) ((void)((f) || AfxAssertFailedLine(__FILE__, __LINE__)))
#define VERIFY(f) ASSERT(f)
#define TRACE AfxTrace
#else
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define TRACE(...) ((void)0)
#endif
#define ASSERT_VALID(p) ((void)0)

// Module handles: the module this code is linked into, and where its
// resources are looked up (the same module unless changed).
MVX_API HINSTANCE AfxGetInstanceHandle();
MVX_API HINSTANCE AfxGetResourceHandle();
MVX_API void AfxSetResourceHandle(HINSTANCE inst);
MVX_API HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);
