#pragma once
// Component categories through the platform's categories manager (made in
// process for each call and released again).

#include "framework/Framework.h"

#include <objbase.h>
#include <comcat.h>

// The platform's published categories of controls.
MVX_API extern const CATID AFX_CATID_SafeForScripting;     // "Controls that are safely scriptable"
MVX_API extern const CATID AFX_CATID_SafeForInitializing;  // "Controls safely initializable from persistent data"

// Registers the category for locale 1033 with the description cut to 127
// characters.
MVX_API HRESULT AfxOleRegisterCategory(REFCATID catid, LPCTSTR lpszDescription);
MVX_API HRESULT AfxOleAddClassToCategory(REFCLSID clsid, REFCATID catid);
MVX_API HRESULT AfxOleRemoveClassFromCategory(REFCLSID clsid, REFCATID catid);
