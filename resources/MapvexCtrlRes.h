#pragma once
// Resource ids of the control module's own resources (MapvexCtrl.rc).

#define IDS_MAPVEX 6
#define IDB_MAPVEX 18
