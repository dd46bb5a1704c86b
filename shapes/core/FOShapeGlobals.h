#pragma once
// The library's maps keyed by shape type id and the default value of each
// property id.
//
// The library initialisation (FOInit) fills the names and titles.

#include "framework/CMap.h"
#include "framework/CString.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FO_VALUE.h"

typedef CMap<UINT, UINT, CString, const CString&> CFOShapeTextMap;
typedef CMap<UINT, UINT, int, int> CFOShapeIndexMap;
typedef CMap<int, int, FO_VALUE, const FO_VALUE&> CFOPropValueMap;

// Base names (the prefix of default object names) and titles by type id.
extern MVX_API CFOShapeTextMap gfxDefBaseName;
extern MVX_API CFOShapeTextMap gfxDefBaseTitle;
// The largest name index handed out so far, by type id.
extern MVX_API CFOShapeIndexMap gfxMaxShapeIndex;
// The library's default value of each property id that has one.
extern MVX_API CFOPropValueMap gfxDefValues;

// The default value of the property id; a value with tag -1 when the
// library has none.
MVX_API FO_VALUE FOPGetDefValue(int nPropId);
// Sets the title and base name of a shape type, adding or replacing them.
MVX_API void FOInsertShapeText(const int& nType, CString strTitle, CString strBaseName);
// The base name of a shape type; a type without one gets "U<type>Custom",
// which is stored.
MVX_API CString FOPGetBaseName(const int& nType);
// The title of a shape type; empty when it has none.
MVX_API CString FOPGetBaseTitle(const int& nType);
// 0 for a type never recorded.
MVX_API int FOPGetShapeMaxIndex(int nType);
// Raises the type's largest index to n when n is larger.
MVX_API void FOPUpdateShapeIndex(const int& nType, int n);
// Empties the maps of base names, titles and largest indices.
MVX_API void FOResetShapeIndex();

// Library-wide switches of the shape base, read when they are needed.
struct FO_SHAPE_SWITCHES
{
    // The version every shape record is written with; gfxData holds it.
    int& m_nShapeVersion = gfxData.m_nCurShapeVersion;
    // While set, outline points are read through the matrix, not the cache.
    BOOL m_bLinkOnLink = FALSE;
    // Raised around batch changes of child shapes: no geometry updates.
    BOOL m_bSuspendGeoUpdate = FALSE;
    // Set while shapes are read from clipboard, drag or template data.
    BOOL m_bShapeLoading = FALSE;
    // Base names of shape types compare lower-cased: gfxData's
    // automatic-animation switch.
    BOOL& m_bLowerBaseName = gfxData.m_bAutoAnimation;
    // Poly objects show frame handles; their bounds include them.
    BOOL m_bFrameHandles = TRUE;
    // Shapes draw and export their texts.
    BOOL m_bDrawText = TRUE;
    // While 0 every shape reports itself unselected.
    int m_nShowSelection = 1;
    // Outlined shapes draw no text, and their in-place editor box is a plain
    // fill of the shape's colour.
    BOOL m_bHideOutlinedText = FALSE;
    // A rotated shape is turned back upright while its label is edited.
    BOOL m_bEditUnturned = FALSE;
};
extern MVX_API FO_SHAPE_SWITCHES gfxShapeData;

// Store the value into gfxShapeData.m_bLinkOnLink.
MVX_API void FOEnableLinkOnLink(const int& bEnable);
