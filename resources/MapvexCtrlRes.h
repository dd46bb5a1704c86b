#pragma once
// Resource ids of the control module's own resources (MapvexCtrl.rc).

#define IDS_MAPVEX 6
#define IDD_PROPPAGE_MAPVEX 7
#define IDR_GISVIETYPE 8
#define IDB_MAPVEX 18
#define IDS_MAPVEX_PPG_CAPTION 23
#define IDI_MAPVEX_KEYS 106
#define IDI_MAPVEX_EVENTS 118
