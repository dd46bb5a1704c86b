#pragma once
// Resource ids of the library start-up: the about box and its controls.

#define IDD_FO_ABOUT 29350
#define IDC_FO_ABOUT_PRODUCT 29283
#define IDC_FO_ABOUT_WEB 29285
#define IDC_FO_ABOUT_TEXT 28380
#define IDC_FO_ABOUT_PICTURE 29217
#define IDB_FO_ABOUT_PICTURE 28591
