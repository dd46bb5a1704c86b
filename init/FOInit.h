#pragma once
// Starting the library. FOInit is called once per process after the
// application's own framework start-up and before any shape is made; it may
// be called again.

#include "render/FOGlobalData.h"

struct CRuntimeClass;

// Loads the default styles, sets the GUI type (1 keeps the current one),
// makes the shared bitmaps and objects, fills the property tips, installs
// the renderer class (null keeps the current renderer), loads the toolbox
// page icons and fills the shape type names and titles.
MVX_API void FOInit(CRuntimeClass* pVisualProxyClass, const FO_GUI_TYPE& nGUIType);

// Make the named, or the index-th named, default style current.
MVX_API void FOSetDefaultStyle(const CString& strName);
MVX_API void FOSetDefaultStyle2(const int& nIndex);
