#pragma once
// Ids of the test control module, shared by the module, its resources and
// the tests that drive it.

#define IDS_TESTCTL_TYPENAME 1
#define IDS_TESTCTL_PAGENAME 2
#define IDB_TESTCTL 3
#define IDS_TESTCTL_PAGECAPTION 4
#define IDD_TESTCTL_PAGE 100
#define IDC_TESTCTL_VALUE 101

#define TESTCTL_PROGID "MvxTest.TestCtrl.1"
#define TESTCTL_PAGE_PROGID "MvxTest.TestPage.1"

// Type library {5B0E4C21-7A3D-4F6E-9C81-2D4A6B8E1F01} 1.0, control class
// ...02, dispatch interface ...03, event interface ...04, property page ...05.
#define TESTCTL_GUID(last) {0x5b0e4c21, 0x7a3d, 0x4f6e, {0x9c, 0x81, 0x2d, 0x4a, 0x6b, 0x8e, 0x1f, last}}
#define TESTCTL_TLID_TEXT "{5B0E4C21-7A3D-4F6E-9C81-2D4A6B8E1F01}"
#define TESTCTL_CLSID_TEXT "{5B0E4C21-7A3D-4F6E-9C81-2D4A6B8E1F02}"
#define TESTCTL_PAGE_CLSID_TEXT "{5B0E4C21-7A3D-4F6E-9C81-2D4A6B8E1F05}"
