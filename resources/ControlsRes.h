#pragma once
// Resources of the in-shape controls.

#define IDI_FO_DATETIME_BUTTON 29189
#define IDS_FO_EDIT_PROMPT 29313
