#include "control/TVxComShape.h"

#include "control/MapvexIds.h"
#include "control/TVxComShapeRange.h"
#include "control/TVxEFormShape.h"
#include "control/TVxGroupShape.h"
#include "control/TVxLinkShape.h"
#include "control/TVxPortShape.h"
#include "control/TVxPortsShape.h"
#include "control/TVxShapeRef.h"
#include "model/CFODataModel.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

IMPLEMENT_DYNCREATE(TVxComShape, TVxComObject)

BEGIN_DISPATCH_MAP(TVxComShape, TVxComObject)
    DISP_PROPERTY_EX_ID(TVxComShape, "ID", 2704, GetID, SetNotSupportedProp, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComShape, "Name", 2705, GetName, SetName, VT_BSTR)
    DISP_PROPERTY_EX_ID(TVxComShape, "Type", 2007, GetShapeType, SetNotSupportedProp, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComShape, "PortCount", 2706, GetPortCount, SetNotSupportedProp, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComShape, "Connections", 2707, GetConnections, SetNotSupportedProp, VT_DISPATCH)
    DISP_PROPERTY_EX_ID(TVxComShape, "Connection", 2708, GetConnection, SetNotSupportedProp, VT_DISPATCH)
    DISP_PROPERTY_EX_ID(TVxComShape, "Left", 2700, GetLeft, SetLeft, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComShape, "Top", 2701, GetTop, SetTop, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComShape, "Right", 2702, GetRight, SetRight, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComShape, "Bottom", 2703, GetBottom, SetBottom, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComShape, "Width", 2601, GetWidth, SetWidth, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComShape, "Height", 2600, GetShapeHeight, SetShapeHeight, VT_I4)
    DISP_FUNCTION_ID(TVxComShape, "Duplicate", 2710, Duplicate, VT_DISPATCH, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "IsDesignMode", 2055, IsDesignMode, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetDesignMode", 2056, SetDesignMode, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsDrawPortsShape", 2419, IsDrawPortsShape, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "IsPortShape", 2420, IsPortShape, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "IsCompositeShape", 2421, IsCompositeShape, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "IsLinkShape", 2422, IsLinkShape, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "IsEFormShape", 2423, IsEFormShape, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "ConvertToGroup", 2432, ConvertToGroup, VT_DISPATCH, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "ConvertToLink", 2433, ConvertToLink, VT_DISPATCH, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "ConvertToPortsShape", 2434, ConvertToPortsShape, VT_DISPATCH, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "ConvertToPortShape", 2435, ConvertToPortShape, VT_DISPATCH, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "ConvertToEFormShape", 2436, ConvertToEFormShape, VT_DISPATCH, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "ID", 2704, ID, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetShapeID", 2014, SetShapeID, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetItemData", 2113, GetItemData, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetItemData", 2114, SetItemData, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "IsMainObj", 2053, IsMainObj, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetMainObj", 2054, SetMainObj, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetOrdNumDirect", 2057, GetOrdNumDirect, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetOrdNum", 2058, SetOrdNum, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetTabOrder", 2049, GetTabOrder, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetTabOrder", 2050, SetTabOrder, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "IsNeedForDB", 2059, IsNeedForDB, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetNeedForDB", 2060, SetNeedForDB, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetDBVarName", 2153, GetDBVarName, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetDBVarName", 2154, SetDBVarName, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "ShapeToSVGString", 2197, ShapeToSVGString, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "Move", 2002, Move, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "Rotate", 2003, Rotate, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "RotateAroundPoint", 2004, RotateAroundPoint, VT_EMPTY, VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "PositionShape", 2709, PositionShape, VT_EMPTY, VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetBoundRectTop", 2021, GetBoundRectTop, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetBoundRectLeft", 2022, GetBoundRectLeft, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetBoundRectRight", 2023, GetBoundRectRight, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetBoundRectBottom", 2024, GetBoundRectBottom, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetInitRotate", 2120, GetInitRotate, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetInitRotate", 2121, SetInitRotate, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetRotateCenter", 2175, GetRotateCenter, VT_EMPTY, VTS_R8 VTS_R8)
    DISP_FUNCTION_ID(TVxComShape, "SetDimensions", 2177, SetDimensions, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "SetW", 2178, SetW, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "SetH", 2179, SetH, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComShape, "SetX", 2180, SetX, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "SetY", 2181, SetY, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "OffsetOrigin", 2182, OffsetOrigin, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "MoveTo", 2183, MoveTo, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "MoveCenterTo", 2184, MoveCenterTo, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "SetScale", 2185, SetScale, VT_EMPTY, VTS_R8 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "ScaleShape", 2186, ScaleShape, VT_EMPTY, VTS_R8 VTS_R8 VTS_R8 VTS_R8)
    DISP_FUNCTION_ID(TVxComShape, "ScaleFromCenter", 2187, ScaleFromCenter, VT_EMPTY, VTS_R8 VTS_R8)
    DISP_FUNCTION_ID(TVxComShape, "ScaleVisioShape", 2188, ScaleVisioShape, VT_EMPTY, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "RotateShape", 2189, RotateShape, VT_EMPTY, VTS_R8 VTS_R8 VTS_R8)
    DISP_FUNCTION_ID(TVxComShape, "RotateFromCenter", 2190, RotateFromCenter, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "SkewXShape", 2191, SkewXShape, VT_EMPTY, VTS_R8 VTS_R8 VTS_R8)
    DISP_FUNCTION_ID(TVxComShape, "SkewYShape", 2192, SkewYShape, VT_EMPTY, VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "MoveShape", 2194, MoveShape, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "Mirror", 2196, Mirror, VT_EMPTY, VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetRotateAngle", 2258, GetRotateAngle, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetTextHorzAlignment", 2025, GetTextHorzAlignment, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetTextHorzAlignment", 2026, SetTextHorzAlignment, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetTextVertAlignment", 2027, GetTextVertAlignment, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetTextVertAlignment", 2028, SetTextVertAlignment, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "IsMultiLine", 2029, IsMultiLine, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetMultiLine", 2030, SetMultiLine, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetObjectCaption", 2031, GetObjectCaption, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetObjectCaption", 2032, SetObjectCaption, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "GetCurrentEditText", 2033, GetCurrentEditText, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "SetCurrentEditText", 2034, SetCurrentEditText, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "GetToolTip", 2035, GetToolTip, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetToolTip", 2036, SetToolTip, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "GetFaceName", 2069, GetFaceName, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetFaceName", 2070, SetFaceName, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "GetPointSize", 2071, GetPointSize, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetPointSize", 2072, SetPointSize, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "SetHeight", 2073, SetHeight, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetFontColor", 2074, GetFontColor, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetFontColor", 2075, SetFontColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetWeight", 2076, GetWeight, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetWeight", 2077, SetWeight, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetItalic", 2078, GetItalic, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetItalic", 2079, SetItalic, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetUnderline", 2080, GetUnderline, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetUnderline", 2081, SetUnderline, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetStrikeout", 2082, GetStrikeout, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetStrikeout", 2083, SetStrikeout, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "AllowTextWrap", 2018, AllowTextWrap, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsAutoTextSize", 2256, IsAutoTextSize, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetAutoTextSize", 2257, SetAutoTextSize, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetLabelPosition", 2122, GetLabelPosition, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetLabelPosition", 2123, SetLabelPosition, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetWithLabelShow", 2259, GetWithLabelShow, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetWithLabelShow", 2260, SetWithLabelShow, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetWithLabelEditing", 2261, GetWithLabelEditing, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetWithLabelEditing", 2262, SetWithLabelEditing, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetWithLabelRotating", 2263, GetWithLabelRotating, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetWithLabelRotating", 2264, SetWithLabelRotating, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetShowLabelAtFirst", 2265, GetShowLabelAtFirst, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetShowLabelAtFirst", 2266, SetShowLabelAtFirst, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetBulletedColor", 2109, GetBulletedColor, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetBulletedColor", 2110, SetBulletedColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetBulletedType", 2111, GetBulletedType, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetBulletedType", 2112, SetBulletedType, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetLineWidth", 2061, GetLineWidth, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetLineWidth", 2062, SetLineWidth, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetLineColor", 2063, GetLineColor, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetLineColor", 2064, SetLineColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "IsNullPen", 2065, IsNullPen, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetNullPen", 2066, SetNullPen, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetPenStyle", 2067, GetPenStyle, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetPenStyle", 2068, SetPenStyle, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "SetBkColor", 2711, SetBkColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetBkColor", 2084, GetBkColor, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetTransparent", 2085, GetTransparent, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetTransparent", 2086, SetTransparent, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetBrushType", 2087, GetBrushType, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetBrushType", 2088, SetBrushType, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetBrushHatch", 2089, GetBrushHatch, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetBrushHatch", 2090, SetBrushHatch, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetPatternColor", 2091, GetPatternColor, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetPatternColor", 2092, SetPatternColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetShadowColor", 2093, GetShadowColor, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetShadowColor", 2094, SetShadowColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetShadowPatternColor", 2095, GetShadowPatternColor, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetShadowPatternColor", 2096, SetShadowPatternColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetShadowOffsetX", 2097, GetShadowOffsetX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetShadowOffsetX", 2098, SetShadowOffsetX, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetShadowOffsetY", 2099, GetShadowOffsetY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetShadowOffsetY", 2100, SetShadowOffsetY, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetTransparentValue", 2101, GetTransparentValue, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetTransparentValue", 2102, SetTransparentValue, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComShape, "GetShadowBrushType", 2103, GetShadowBrushType, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetShadowBrushType", 2104, SetShadowBrushType, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetShadowBrushHatch", 2105, GetShadowBrushHatch, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetShadowBrushHatch", 2106, SetShadowBrushHatch, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetShadow", 2107, GetShadow, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetShadow", 2108, SetShadow, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsFlat", 2051, IsFlat, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetFlat", 2052, SetFlat, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetStartArrowType", 2163, GetStartArrowType, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetStartArrowType", 2164, SetStartArrowType, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetEndArrowType", 2165, GetEndArrowType, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetEndArrowType", 2166, SetEndArrowType, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetStartArrowWidth", 2167, GetStartArrowWidth, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetStartArrowWidth", 2168, SetStartArrowWidth, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetEndArrowWidth", 2169, GetEndArrowWidth, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetEndArrowWidth", 2170, SetEndArrowWidth, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetStartArrowLength", 2171, GetStartArrowLength, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetStartArrowLength", 2172, SetStartArrowLength, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetEndArrowLength", 2173, GetEndArrowLength, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetEndArrowLength", 2174, SetEndArrowLength, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "IsVisible", 2045, IsVisible, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetVisible", 2046, SetVisible, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsTabOrderProtect", 2047, IsTabOrderProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetTabOrderProtect", 2048, SetTabOrderProtect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsLock", 2124, IsLock, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "LockComp", 2125, LockComp, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "SetResizeProtect", 2126, SetResizeProtect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsResizeProtect", 2127, IsResizeProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "IsSelectProtect", 2128, IsSelectProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetSelectProtect", 2129, SetSelectProtect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsMoveProtect", 2130, IsMoveProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetMoveProtect", 2131, SetMoveProtect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsRotateProtect", 2132, IsRotateProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetRotateProtect", 2133, SetRotateProtect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsPrintProtect", 2134, IsPrintProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetPrintProtect", 2135, SetPrintProtect, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "IsCopyProtect", 2136, IsCopyProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetCopyProtect", 2137, SetCopyProtect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsDeleteProtect", 2138, IsDeleteProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetDeleteProtect", 2139, SetDeleteProtect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsAspectRatio", 2140, IsAspectRatio, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetAspectRatio", 2141, SetAspectRatio, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsXPosProtect", 2155, IsXPosProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetXPosProtect", 2156, SetXPosProtect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsYPosProtect", 2157, IsYPosProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetYPosProtect", 2158, SetYPosProtect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsWidthProtect", 2159, IsWidthProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetWidthProtect", 2160, SetWidthProtect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsHeightProtect", 2161, IsHeightProtect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetHeightProtect", 2162, SetHeightProtect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "EnableAddToSelect", 2019, EnableAddToSelect, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsEnableAddToSelect", 2020, IsEnableAddToSelect, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "IsAllowExpandWithCenter", 2151, IsAllowExpandWithCenter, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "EnableEditExpandWithCenter", 2152, EnableEditExpandWithCenter, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsEditPointAllowed", 2116, IsEditPointAllowed, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetEditPointAllowed", 2117, SetEditPointAllowed, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "GetEventType", 2142, GetEventType, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetEventType", 2143, SetEventType, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetCursorType", 2144, GetCursorType, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetCursorType", 2145, SetCursorType, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetEventString", 2146, GetEventString, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetEventString", 2147, SetEventString, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "GetStateType", 2148, GetStateType, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetStateType", 2149, SetStateType, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "GetStateString", 2150, GetStateString, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetValueChangeScript", 2037, GetValueChangeScript, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetValueChangeScript", 2038, SetValueChangeScript, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "GetKeyId1", 2039, GetKeyId1, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetKeyId1", 2040, SetKeyId1, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "GetKeyId2", 2041, GetKeyId2, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetKeyId2", 2042, SetKeyId2, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "GetKeyId3", 2043, GetKeyId3, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetKeyId3", 2044, SetKeyId3, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "Invalidate", 2015, Invalidate, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "InvalRect", 2016, InvalRect, VT_EMPTY, VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "UpdateControl", 2017, UpdateControl, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "UpdateComp", 2176, UpdateComp, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "UpdateDataManager", 2253, UpdateDataManager, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetAnchorPosX", 2214, GetAnchorPosX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetAnchorPosY", 2215, GetAnchorPosY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetAnchorPos", 2216, SetAnchorPos, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "OffsetAnchorPoint", 2217, OffsetAnchorPoint, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetExtAnchorPosX", 2218, GetExtAnchorPosX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetExtAnchorPosY", 2219, GetExtAnchorPosY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetExtAnchorPos", 2220, SetExtAnchorPos, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "OffsetExtAnchorPoint", 2221, OffsetExtAnchorPoint, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetThirdAnchorPosX", 2222, GetThirdAnchorPosX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetThirdAnchorPosY", 2223, GetThirdAnchorPosY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetThirdAnchorPos", 2224, SetThirdAnchorPos, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "OffsetThirdAnchorPoint", 2225, OffsetThirdAnchorPoint, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetFourAnchorPosX", 2226, GetFourAnchorPosX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetFourAnchorPosY", 2227, GetFourAnchorPosY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetFourAnchorPos", 2228, SetFourAnchorPos, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "OffsetFourAnchorPoint", 2229, OffsetFourAnchorPoint, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetCenterAnchorPosX", 2230, GetCenterAnchorPosX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetCenterAnchorPosY", 2231, GetCenterAnchorPosY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetCenterAnchorPos", 2232, SetCenterAnchorPos, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "OffsetCenterAnchorPoint", 2233, OffsetCenterAnchorPoint, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetFiveAnchorPosX", 2234, GetFiveAnchorPosX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetFiveAnchorPosY", 2235, GetFiveAnchorPosY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetFiveAnchorPos", 2236, SetFiveAnchorPos, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "OffsetFiveAnchorPoint", 2238, OffsetFiveAnchorPoint, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetTextAnchorPosX", 2239, GetTextAnchorPosX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetTextAnchorPosY", 2240, GetTextAnchorPosY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetTextAnchorPos", 2243, SetTextAnchorPos, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "OffsetTextAnchorPoint", 2244, OffsetTextAnchorPoint, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetVisioHandleX", 2241, GetVisioHandleX, VT_I4, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetVisioHandleY", 2242, GetVisioHandleY, VT_I4, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetSpotCount", 2245, GetSpotCount, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetPointCount", 2246, GetPointCount, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetPointAtX", 2247, GetPointAtX, VT_I4, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetPointAtY", 2248, GetPointAtY, VT_I4, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "SetPointAt", 2249, SetPointAt, VT_EMPTY, VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "AddPoint", 2250, AddPoint, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "DeletePoint", 2251, DeletePoint, VT_BOOL, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "InsertPoint", 2237, InsertPoint, VT_BOOL, VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "ReadPoints", 2252, ReadPoints, VT_BOOL, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "SetPoints", 2276, SetPoints, VT_EMPTY, VTS_VARIANT VTS_VARIANT)
    DISP_FUNCTION_ID(TVxComShape, "AddPoints", 2277, AddPoints, VT_EMPTY, VTS_VARIANT VTS_VARIANT VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "ValidatePoints", 2115, ValidatePoints, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "IsPolyObject", 2118, IsPolyObject, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetPolyObject", 2119, SetPolyObject, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "IsShapeClosed", 2254, IsShapeClosed, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "GetClosedState", 2255, GetClosedState, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "OffsetPoint", 2193, OffsetPoint, VT_BOOL, VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "OffsetAllPoints", 2195, OffsetAllPoints, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetCurrentValue", 2267, GetCurrentValue, VT_R8, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetCurrentValue", 2268, SetCurrentValue, VT_EMPTY, VTS_R8)
    DISP_FUNCTION_ID(TVxComShape, "SetSimpleValue", 2269, SetSimpleValue, VT_EMPTY, VTS_R8)
    DISP_FUNCTION_ID(TVxComShape, "GetCurrentTextValue", 2270, GetCurrentTextValue, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetCurrentTextValue", 2271, SetCurrentTextValue, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "GetMinValue", 2272, GetMinValue, VT_R8, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetMinValue", 2273, SetMinValue, VT_EMPTY, VTS_R8)
    DISP_FUNCTION_ID(TVxComShape, "GetMaxValue", 2274, GetMaxValue, VT_R8, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShape, "SetMaxValue", 2275, SetMaxValue, VT_EMPTY, VTS_R8)
    DISP_FUNCTION_ID(TVxComShape, "AddBoolUserProperty", 2198, AddBoolUserProperty, VT_BOOL, VTS_I4 VTS_BOOL VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "AddStringUserProperty", 2199, AddStringUserProperty, VT_BOOL, VTS_I4 VTS_BSTR VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "AddIntUserProperty", 2200, AddIntUserProperty, VT_BOOL, VTS_I4 VTS_I4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "AddFloatUserProperty", 2201, AddFloatUserProperty, VT_BOOL, VTS_I4 VTS_R4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "AddDoubleUserProperty", 2202, AddDoubleUserProperty, VT_BOOL, VTS_I4 VTS_R8 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "AddDateUserProperty", 2203, AddDateUserProperty, VT_BOOL, VTS_I4 VTS_DATE VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "AddColorUserProperty", 2204, AddColorUserProperty, VT_BOOL, VTS_I4 VTS_I4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "AddDWordUserProperty", 2205, AddDWordUserProperty, VT_BOOL, VTS_I4 VTS_I4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "PutPropBoolValue", 2206, PutPropBoolValue, VT_BOOL, VTS_I4 VTS_BOOL)
    DISP_FUNCTION_ID(TVxComShape, "PutPropStringValue", 2207, PutPropStringValue, VT_BOOL, VTS_I4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComShape, "PutPropIntValue", 2208, PutPropIntValue, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "PutPropFloatValue", 2209, PutPropFloatValue, VT_BOOL, VTS_I4 VTS_R4)
    DISP_FUNCTION_ID(TVxComShape, "PutPropDoubleValue", 2210, PutPropDoubleValue, VT_BOOL, VTS_I4 VTS_R8)
    DISP_FUNCTION_ID(TVxComShape, "PutPropDateValue", 2211, PutPropDateValue, VT_BOOL, VTS_I4 VTS_DATE)
    DISP_FUNCTION_ID(TVxComShape, "PutPropColorValue", 2212, PutPropColorValue, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "PutPropDWordValue", 2213, PutPropDWordValue, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetPropBoolValue", 2424, GetPropBoolValue, VT_BOOL, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetPropStringValue", 2425, GetPropStringValue, VT_BSTR, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetPropIntValue", 2426, GetPropIntValue, VT_I4, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetPropFloatValue", 2427, GetPropFloatValue, VT_R4, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetPropDoubleValue", 2428, GetPropDoubleValue, VT_R8, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetPropDateValue", 2429, GetPropDateValue, VT_DATE, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetPropColorValue", 2430, GetPropColorValue, VT_I4, VTS_I4)
    DISP_FUNCTION_ID(TVxComShape, "GetPropDWordValue", 2431, GetPropDWordValue, VT_I4, VTS_I4)
END_DISPATCH_MAP()

TVxComShape::TVxComShape() : m_pShapeRef(nullptr) {}

TVxComShape::~TVxComShape()
{
    delete m_pShapeRef;
}

TVxComShape* TVxComShape::Make(CRuntimeClass* pClass, const TVxComObject* pCreator, TVxComObject* pParent,
                               CFODrawShape* pShape)
{
    TVxComShape* obj = pClass ? dynamic_cast<TVxComShape*>(pClass->CreateObject()) : nullptr;
    if (!obj)
        return nullptr;
    if (pCreator)
        pCreator->InitChild(obj, pParent);
    obj->SetShape(pShape);
    return obj;
}

LPDISPATCH TVxComShape::MakeDispatch(CRuntimeClass* pClass, const TVxComObject* pCreator, TVxComObject* pParent,
                                     CFODrawShape* pShape)
{
    if (!pShape)
        return nullptr;
    TVxComShape* obj = Make(pClass, pCreator, pParent, pShape);
    // The reference of its creation passes to the caller.
    return obj ? obj->GetIDispatch(FALSE) : nullptr;
}

void TVxComShape::SetShape(CFODrawShape* pShape)
{
    delete m_pShapeRef;
    m_pShapeRef = new TVxShapeRef(pShape);
}

CFODrawShape* TVxComShape::GetShape() const
{
    return m_pShapeRef ? m_pShapeRef->GetShape() : nullptr;
}

long TVxComShape::GetShapeHandle() const
{
    return m_pShapeRef ? m_pShapeRef->GetHandle() : 0;
}

HRESULT TVxComShape::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxShape;
    return S_OK;
}

BOOL TVxComShape::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxShape;
    return TRUE;
}

// ---- Properties -----------------------------------------------------------

long TVxComShape::GetObjType()
{
    // A shape that is gone has no handle worth handing out.
    return GetShape() ? GetShapeHandle() : 0;
}

long TVxComShape::GetID()
{
    CFODrawShape* p = GetShape();
    return p ? p->GetShapeID() : 0;
}

BSTR TVxComShape::GetName()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetObjectName() : CString());
}

void TVxComShape::SetName(LPCTSTR lpszName)
{
    if (CFODrawShape* p = GetShape())
        p->SetObjectName(CString(lpszName));
}

long TVxComShape::GetShapeType()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetType()) : 0;
}

long TVxComShape::GetPortCount()
{
    auto* p = dynamic_cast<CFODrawPortsShape*>(GetShape());
    return p ? long(p->GetPortsCount()) : 0;
}

LPDISPATCH TVxComShape::GetConnections()
{
    auto* p = dynamic_cast<CFODrawPortsShape*>(GetShape());
    if (!p)
        return nullptr;
    CFOShapeList links;
    if (p->GetAllLinks(&links) <= 0 || links.GetCount() == 0)
        return nullptr;
    CArray<long, long> handles;
    for (POSITION pos = links.GetHeadPosition(); pos;)
        handles.Add(FOPHandleTable::HandleOf(links.GetNext(pos)));
    TVxComShapeRange* range = TVxComShapeRange::Make(this, this, handles);
    return range ? range->GetIDispatch(FALSE) : nullptr;
}

LPDISPATCH TVxComShape::GetConnection()
{
    return MakeDispatch(RUNTIME_CLASS(TVxLinkShape), this, this, GetShape());
}

void TVxComShape::PositionSide(LONG RECT::*pSide, long nValue)
{
    CFODrawShape* p = GetShape();
    if (!p)
        return;
    FOPRect rc = p->GetSnapRect();
    rc.*pSide = nValue;
    p->PositionShape(CRect(rc.left, rc.top, rc.right, rc.bottom));
}

long TVxComShape::GetLeft()
{
    CFODrawShape* p = GetShape();
    return p ? p->GetSnapRect().left : 0;
}

void TVxComShape::SetLeft(long nValue)
{
    PositionSide(&RECT::left, nValue);
}

long TVxComShape::GetTop()
{
    CFODrawShape* p = GetShape();
    return p ? p->GetSnapRect().top : 0;
}

void TVxComShape::SetTop(long nValue)
{
    PositionSide(&RECT::top, nValue);
}

long TVxComShape::GetRight()
{
    CFODrawShape* p = GetShape();
    return p ? p->GetSnapRect().right : 0;
}

void TVxComShape::SetRight(long nValue)
{
    PositionSide(&RECT::right, nValue);
}

long TVxComShape::GetBottom()
{
    CFODrawShape* p = GetShape();
    return p ? p->GetSnapRect().bottom : 0;
}

void TVxComShape::SetBottom(long nValue)
{
    PositionSide(&RECT::bottom, nValue);
}

long TVxComShape::GetWidth()
{
    CFODrawShape* p = GetShape();
    if (!p)
        return 0;
    const FOPRect rc = p->GetSnapRect();
    return rc.right - rc.left;
}

void TVxComShape::SetWidth(long nValue)
{
    CFODrawShape* p = GetShape();
    if (!p)
        return;
    const FOPRect rc = p->GetSnapRect();
    p->PositionShape(CRect(rc.left, rc.top, rc.left + nValue, rc.bottom));
}

long TVxComShape::GetShapeHeight()
{
    CFODrawShape* p = GetShape();
    if (!p)
        return 0;
    const FOPRect rc = p->GetSnapRect();
    return rc.bottom - rc.top;
}

void TVxComShape::SetShapeHeight(long nValue)
{
    CFODrawShape* p = GetShape();
    if (!p)
        return;
    const FOPRect rc = p->GetSnapRect();
    p->PositionShape(CRect(rc.left, rc.top, rc.right, rc.top + nValue));
}

// ---- Kinds, conversions and copies -----------------------------------------

LPDISPATCH TVxComShape::Duplicate()
{
    CFODrawShape* p = GetShape();
    CFODataModel* model = GetModel();
    if (!p || !model)
        return nullptr;
    CFODrawShape* copy = p->Copy();
    if (!copy)
        return nullptr;
    copy->AddRef();
    model->AddShape(copy);
    LPDISPATCH result = MakeDispatch(GetRuntimeClass(), this, this, copy);
    copy->Release();
    return result;
}

BOOL TVxComShape::IsDesignMode()
{
    return TRUE;
}

void TVxComShape::SetDesignMode(BOOL) {}

BOOL TVxComShape::IsDrawPortsShape()
{
    return dynamic_cast<CFODrawPortsShape*>(GetShape()) != nullptr;
}

BOOL TVxComShape::IsPortShape()
{
    return dynamic_cast<CFOPortShape*>(GetShape()) != nullptr;
}

BOOL TVxComShape::IsCompositeShape()
{
    return dynamic_cast<CFOCompositeShape*>(GetShape()) != nullptr;
}

BOOL TVxComShape::IsLinkShape()
{
    return dynamic_cast<CFOLinkShape*>(GetShape()) != nullptr;
}

BOOL TVxComShape::IsEFormShape()
{
    return dynamic_cast<CFOPEFormBaseShape*>(GetShape()) != nullptr;
}

LPDISPATCH TVxComShape::ConvertTo(CRuntimeClass* pObjectClass, const CRuntimeClass* pKind)
{
    CFODrawShape* p = GetShape();
    if (!p || !p->IsKindOf(pKind))
        return nullptr;
    return MakeDispatch(pObjectClass, this, nullptr, p);
}

LPDISPATCH TVxComShape::ConvertToGroup()
{
    return ConvertTo(RUNTIME_CLASS(TVxGroupShape), RUNTIME_CLASS(CFOCompositeShape));
}

LPDISPATCH TVxComShape::ConvertToLink()
{
    return ConvertTo(RUNTIME_CLASS(TVxLinkShape), RUNTIME_CLASS(CFOLinkShape));
}

LPDISPATCH TVxComShape::ConvertToPortsShape()
{
    return ConvertTo(RUNTIME_CLASS(TVxPortsShape), RUNTIME_CLASS(CFODrawPortsShape));
}

LPDISPATCH TVxComShape::ConvertToPortShape()
{
    return ConvertTo(RUNTIME_CLASS(TVxPortShape), RUNTIME_CLASS(CFOPortShape));
}

LPDISPATCH TVxComShape::ConvertToEFormShape()
{
    return ConvertTo(RUNTIME_CLASS(TVxEFormShape), RUNTIME_CLASS(CFOPEFormBaseShape));
}

// ---- Helpers of the members ------------------------------------------------

BSTR TVxComShape::TextOf(const CString& str)
{
    return str.AllocSysString();
}

namespace {

// The number a client stores with a shape. The shape owns (and deletes) its
// item data, so the number is kept in an object of its own and never taken
// for an address.
class TVxItemValue : public CObject
{
public:
    explicit TVxItemValue(long nValue) : m_nValue(nValue) {}
    long m_nValue;
};

} // namespace

long TVxComShape::ItemValueOf(CFODrawShape* pShape)
{
    const auto* value = dynamic_cast<const TVxItemValue*>(pShape->GetItemData());
    return value ? value->m_nValue : 0;
}

void TVxComShape::SetItemValue(CFODrawShape* pShape, long nValue)
{
    pShape->SetItemData(new TVxItemValue(nValue));
}

void TVxComShape::PutPropText(CFODrawShape* pShape, int nPropId, LPCTSTR lpszValue)
{
    pShape->PutPropValue(nPropId, FO_VALUE(CString(lpszValue)));
}

void TVxComShape::SetPointsFrom(CFODrawShape* pShape, const VARIANT& xArray, const VARIANT& yArray)
{
    CArray<CPoint, CPoint> points;
    if (VariantsToPoints(xArray, yArray, points))
        pShape->SetPoints(points);
}

void TVxComShape::AddPointsFrom(CFODrawShape* pShape, const VARIANT& xArray, const VARIANT& yArray)
{
    CArray<CPoint, CPoint> points;
    if (VariantsToPoints(xArray, yArray, points))
        pShape->AddPoints(points);
}

BOOL TVxComShape::PropBool(CFODrawShape* pShape, long nPropId)
{
    int value = FALSE;
    return pShape->GetPropBoolValue(value, int(nPropId)) ? value : FALSE;
}

CString TVxComShape::PropString(CFODrawShape* pShape, long nPropId)
{
    CString value;
    return pShape->GetPropStringValue(value, int(nPropId)) ? value : CString();
}

long TVxComShape::PropInt(CFODrawShape* pShape, long nPropId)
{
    int value = 0;
    return pShape->GetPropIntValue(value, int(nPropId)) ? value : 0;
}

float TVxComShape::PropFloat(CFODrawShape* pShape, long nPropId)
{
    float value = 0.0f;
    return pShape->GetPropFloatValue(value, int(nPropId)) ? value : 0.0f;
}

double TVxComShape::PropDouble(CFODrawShape* pShape, long nPropId)
{
    double value = 0.0;
    return pShape->GetPropDoubleValue(value, int(nPropId)) ? value : 0.0;
}

DATE TVxComShape::PropDate(CFODrawShape* pShape, long nPropId)
{
    COleDateTime value;
    return pShape->GetPropDateValue(value, int(nPropId)) ? DATE(value) : 0.0;
}

long TVxComShape::PropColor(CFODrawShape* pShape, long nPropId)
{
    unsigned long value = 0;
    return pShape->GetPropColorValue(value, int(nPropId)) ? long(value) : 0;
}

long TVxComShape::PropDWord(CFODrawShape* pShape, long nPropId)
{
    long value = 0;
    return pShape->GetPropDWordValue(value, int(nPropId)) ? value : 0;
}
