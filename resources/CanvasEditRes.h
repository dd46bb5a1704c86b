#pragma once
// Texts of the canvas's grouping, nudging and stacking-order commands: the
// undo steps and the command prompts (status-bar text, line break, tooltip).

// Undo steps of the stacking-order changes.
#define IDS_FO_ORDER_BEHIND 28460
#define IDS_FO_ORDER_INFRONT 28461
#define IDS_FO_ORDER_TO_BOTTOM 28468
#define IDS_FO_ORDER_BACKWARD 28469
#define IDS_FO_ORDER_TO_TOP 28470
#define IDS_FO_ORDER_FORWARD 28471
#define IDS_FO_ORDER_REVERSE 28472
// Undo steps of turning shapes into paths and closing them.
#define IDS_FO_CONVERT_PATH 28462
#define IDS_FO_CONVERT_POLYGON 28463
#define IDS_FO_COMBINE_SHAPES 28464
#define IDS_FO_DISMANTLE_SHAPES 28466
#define IDS_FO_CLOSE_SHAPE 28467

// Commands.
#define ID_FO_ACTION_GROUP 41028
#define ID_FO_ACTION_UNGROUP 41029
#define ID_FO_ACTION_UNGROUP_SUBGRAPH 41274
#define ID_FO_CMD_NUDGELEFT 41089
#define ID_FO_CMD_NUDGERIGHT 41090
#define ID_FO_CMD_NUDGETOP 41091
#define ID_FO_CMD_NUDGEBOTTOM 41092
#define ID_FO_INFRONT_SHAPE 41219
#define ID_FO_BEHIND_SHAPE 41220
#define ID_FO_REVERSE_ORDER 41224
