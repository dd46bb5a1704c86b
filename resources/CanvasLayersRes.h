#pragma once
// Texts of the canvas's free transform and layer commands: the undo steps,
// the conversion question and the command ids.

// Undo steps.
#define IDS_FO_SHEAR_SHAPE 28474
#define IDS_FO_DISTORT_SHAPE 28473
#define IDS_FO_BEND_SHAPE 29237
#define IDS_FO_LAYER_PROPERTIES 28476
#define IDS_FO_REMOVE_LAYER 28452
#define IDS_FO_CHANGE_SHAPES_LAYER 28453

// Asked before shear and bend convert a selection to path shapes.
#define IDS_FO_NEED_PATH_SHAPES 28478

// Commands.
#define ID_FO_MIRROR_FREE 41192
#define ID_FO_SHEAR_FREE 41223
#define ID_FO_BEND_FREE 41271
#define ID_FO_LAYER_PROP 41198
#define ID_FO_LAYER_SETTING 41199
