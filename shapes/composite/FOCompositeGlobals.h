#pragma once
// Library-wide switches and the save and load map that composites read.
// They are set and cleared around one call on the user-interface thread and
// read by the code that call reaches.

#include "framework/CMap.h"
#include "framework/CString.h"

class CFODrawShape;

struct FO_COMPOSITE_SWITCHES
{
    // Documents are stored or loaded with their shared caches: composites
    // keep only their own record and come back from templates.
    BOOL m_bShareMode = FALSE;
    // Set while a record with children is read.
    BOOL m_bIndexSuspend = FALSE;
    // Set while shared caches are stored: no descent into children.
    BOOL m_bStoringSharedCaches = FALSE;
    // Set while children are rescaled after a frame change.
    BOOL m_bCorrectingShapes = FALSE;
    // Children of composites may be hit.
    BOOL m_bAllowHitChild = TRUE;
    // Only text labels of composites may be hit.
    BOOL m_bOnlyHitTopLabel = FALSE;
    // Hit tolerance (width) without a model.
    int m_nHitTolerance = 3;
    // Distance of a composite's label from its frame.
    int m_nCompLabelSpace = 16;
    // Labels stay upright below the frame.
    BOOL m_bFixRotateLabel = FALSE;
    // Geometry comes from the children's areas.
    BOOL m_bCompositeArea = FALSE;
    // Ports of composites are numbered 1, 2, 3 ... at each update.
    BOOL m_bPortNumbering = FALSE;
    // While 1, area-mode updates keep the label point.
    int m_nLabelPositionSwitch = 1;
    // Label colour of selected composites on screen.
    COLORREF m_crSpecifySelect = 0x0000FF;
    // Model defaults that composites use while the data model does not
    // answer them itself.
    int m_nModelHitMargin = 8;
    BOOL m_bModelLinkRewire = TRUE;
};
extern MVX_API FO_COMPOSITE_SWITCHES gfxCompData;

// Template composites by type id, which shared-mode composites and
// CloneFrom copy. The map holds one reference on each entry.
typedef CMap<int, int, CFODrawShape*, CFODrawShape*> CFOSaveLoadMap;
extern MVX_API CFOSaveLoadMap gfxSaveLoadMap;
// Puts (or with null removes) the template under the number.
MVX_API void FOSetSaveLoadTemplate(int nType, CFODrawShape* pShape);
MVX_API void FOClearSaveLoadMap();
