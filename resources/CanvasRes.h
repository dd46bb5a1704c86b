#pragma once
// Texts of the canvas: the status-bar texts and their indicator panes.

#define IDS_FO_STATUS_CROSS 28485
// The default title of a top-most view window.
#define IDS_FO_TOPMOST_TITLE 29168
#define IDS_FO_STATUS_POS 29169
#define IDS_FO_STATUS_SIZE 29170
#define IDS_FO_STATUS_ANGLE 29171

// Status-bar indicators: mouse position, shape position, shape size.
#define ID_FO_INDICATOR_MOUSEPOS 41130
#define ID_FO_INDICATOR_POSITION 41000
#define ID_FO_INDICATOR_SIZE 41001

// The name a tooltip shows for a shape without one.
#define IDS_FO_TIP_NONAME 29415
// Filter of the image tool's file dialog.
#define IDS_FO_IMAGE_FILTER 28167

// The canvas's menus: context, ruler, polygon and table-cell pop-ups among
// the fourteen pop-ups other windows share.
#define IDR_FO_CANVAS_MENU 28046

// The undo step of a merge of shapes.
#define IDS_FO_MERGE_SHAPES 28465
// Find and replace messages.
#define IDS_FO_FIND_CANNOT 28616
#define IDS_FO_FIND_FINISHED 28617
#define IDS_FO_REPLACE_COUNT 28618
#define IDS_FO_FIND_NONE 28625
// The advanced link command.
#define ID_FO_DRAW_ADVLINK 41360
// The page commands of the page views.
#define ID_FO_PAGE_INSERT 41067
#define ID_FO_PAGE_REMOVE 41068
#define ID_FO_PAGE_CAPTION 41069
// Undo steps and messages of moving and deleting shapes.
#define IDS_FO_REMOVE_SHAPE 28145
#define IDS_FO_MOVE_SHAPES 28514
#define IDS_FO_LAST_COMP 29240
#define IDS_FO_PORT_LINKED 29411
// Undo steps of placing shapes, joining lines and moving link points.
#define IDS_FO_POSITION_SHAPE 28475
#define IDS_FO_CONNECT_LINES 28495
#define IDS_FO_CREATE_AUTOLINK 28511
