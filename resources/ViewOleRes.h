#pragma once
// Resources of the drawing view's OLE items.

#define IDS_FO_OLE_LOAD_FAILED 28590
