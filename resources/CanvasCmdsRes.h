#pragma once
// Command ids, menu labels and host messages of the canvas's edit, view
// and arrange commands; the hosts route each command to its handler and
// update handler.

// Edit and view.
#define ID_FO_DESIGN 41122
#define ID_FO_EDIT_SPOT 41121
#define ID_FO_CUSTOM_PROPERTIES 41031
#define ID_FO_COMPS_SELECT 41030
#define ID_FO_GRID 41011
#define ID_FO_MARGIN 41096
#define ID_FO_TAB_ORDER 41034
#define ID_FO_FILE_EXPORT 41059

// Arrange.
#define ID_FO_ALIGN_LEFT 41012
#define ID_FO_ALIGN_RIGHT 41013
#define ID_FO_ALIGN_TOP 41014
#define ID_FO_ALIGN_BOTTOM 41015
#define ID_FO_ALIGN_CENTER 41016
#define ID_FO_ALIGN_VCENTER 41017
#define ID_FO_ALIGN_INVIEW_HOR 41018
#define ID_FO_ALIGN_INVIEW_VER 41019
#define ID_FO_SPACE_ACROSS 41020
#define ID_FO_SPACE_DOWN 41021
#define ID_FO_SIZE_WIDTH 41022
#define ID_FO_SIZE_HEIGHT 41023
#define ID_FO_SIZE_ALL 41033
#define ID_FO_FRONT 41024
#define ID_FO_BACK 41025
#define ID_FO_FORWARD 41026
#define ID_FO_BACKWARD 41027
#define ID_FO_FLIP_HORZ 41116
#define ID_FO_FLIP_VERT 41117
#define ID_FO_ROTATE_LEFT 41118
#define ID_FO_ROTATE_RIGHT 41119
#define ID_FO_ROTATE 41120
#define ID_FO_POLY_SMOOTH 41298
// Context-menu items only; they have no string.
#define ID_FO_POLY_SYMMETRIC 41352
#define ID_FO_POLY_ASYMMETRIC 41353
#define ID_FO_POLY_ANGULAR 41354
#define ID_FO_TABLE_CELL_ADDCOL_AFTER 41330

// Menu labels of the undo and redo commands.
#define IDS_FO_UNDO_LABEL 28195
#define IDS_FO_REDO_LABEL 28196

// Window messages of the hosts: back to plain selection, and the two
// colours the colour palette bar chose.
#define FOP_WM_RESET_SELECT 1234
#define FOP_WM_COLOR_CHANGE 1235
