#pragma once
// Undo texts of the canvas's background, sub-graph and distribution
// commands.

#define IDS_FO_NONE 28180
#define IDS_FO_TO_BACKGROUND 28480
#define IDS_FO_DISTRIBUTION 28494
#define IDS_FO_MAKE_SUBGRAPH 28513
