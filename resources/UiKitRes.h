#pragma once
// Resource ids of the bars and frames of the user-interface kit.

#define IDS_FOP_HIDE_FLOAT_WINDOW 29155
#define IDS_FOP_EXPAND_FLOAT_WINDOW 29157
#define IDS_FOP_COMBINE_WINDOW 29158
#define IDS_FOP_NEED_FOINIT 29405
#define IDB_FOP_BAR_GLYPHS 29165
#define IDS_FOP_STATUS_BAR 29197
#define IDS_FOP_ANONYMITY 29198
