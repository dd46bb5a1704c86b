#include "control/TVxComModel.h"

#include "control/FOPAutoTarget.h"
#include "control/MapvexIds.h"
#include "control/TVxComShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFOPortShape.h"

IMPLEMENT_DYNCREATE(TVxComModel, TVxComObject)

// Root, Parent and ObjType come from the base's map.
BEGIN_DISPATCH_MAP(TVxComModel, TVxComObject)
    DISP_PROPERTY_EX_ID(TVxComModel, "Height", 2600, GetHeight, SetHeight, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComModel, "Width", 2601, GetWidth, SetWidth, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComModel, "Shapes", 2602, GetShapes, SetNotSupportedProp, VT_DISPATCH)
    DISP_PROPERTY_EX_ID(TVxComModel, "BackgroudColor", 1990, GetBackgroundColor, SetBackgroundColor, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComModel, "PaperColor", 1991, GetPaperColor, SetPaperColor, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComModel, "GridColor", 1992, GetGridColor, SetGridColor, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComModel, "GuidelineColor", 1993, GetGuidelineColor, SetGuidelineColor, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComModel, "PaperOutlineColor", 1995, GetPaperOutlineColor, SetPaperOutlineColor, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComModel, "PaperShadowColor", 1994, GetPaperShadowColor, SetPaperShadowColor, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComModel, "ShowPaper", 2603, GetShowPaper, SetShowPaper, VT_BOOL)
    DISP_PROPERTY_EX_ID(TVxComModel, "ShowPaperShadow", 2604, GetShowPaperShadow, SetShowPaperShadow, VT_BOOL)
    DISP_PROPERTY_EX_ID(TVxComModel, "Selection", 2606, GetSelection, SetNotSupportedProp, VT_DISPATCH)
    DISP_PROPERTY_EX_ID(TVxComModel, "CanvasHeight", 1987, GetCanvasHeight, SetCanvasHeight, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComModel, "CanvasWidth", 1986, GetCanvasWidth, SetCanvasWidth, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComModel, "PaperShadowOffset", 2605, GetPaperShadowOffset, SetPaperShadowOffset, VT_I4)
    DISP_PROPERTY_EX_ID(TVxComModel, "Landscape", 1985, GetLandscape, SetLandscape, VT_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "GetShapeOnPoint", 2006, GetShapeOnPoint, VT_DISPATCH, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetCompsCount", 2942, GetCompsCount, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "IsEmpty", 2943, IsEmpty, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "FindShape", 2944, FindShape, VT_BOOL, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "SetRectsDirty", 2945, SetRectsDirty, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetModifiedFlag", 2946, SetModifiedFlag, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsModified", 2947, IsModified, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetAllObjBoundRectStartX", 2948, GetAllObjBoundRectStartX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetAllObjBoundRectStartY", 2949, GetAllObjBoundRectStartY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetAllObjBoundRectEndX", 2950, GetAllObjBoundRectEndX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetAllObjBoundRectEndY", 2951, GetAllObjBoundRectEndY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetAllVisibleObjBoundRectStartX", 2952, GetAllVisibleObjBoundRectStartX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetAllVisibleObjBoundRectStartY", 2953, GetAllVisibleObjBoundRectStartY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetAllVisibleObjBoundRectEndX", 2954, GetAllVisibleObjBoundRectEndX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetAllVisibleObjBoundRectEndY", 2955, GetAllVisibleObjBoundRectEndY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetUIUnit", 2956, GetUIUnit, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetUIUnit", 2957, SetUIUnit, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComModel, "GetPrinterPaperSizeX", 2958, GetPrinterPaperSizeX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrinterPaperSizeY", 2959, GetPrinterPaperSizeY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetUIScale", 2960, GetUIScale, VT_R8, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetUIScale", 2961, SetUIScale, VT_EMPTY, VTS_R8)
    DISP_FUNCTION_ID(TVxComModel, "SetCanvasSize", 2962, SetCanvasSize, VT_EMPTY, VTS_R8 VTS_R8)
    DISP_FUNCTION_ID(TVxComModel, "SetGridSize", 2963, SetGridSize, VT_EMPTY, VTS_R8 VTS_R8)
    DISP_FUNCTION_ID(TVxComModel, "ShowAllPorts", 2964, ShowAllPorts, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "AddShapeByType", 2965, AddShapeByType, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "AddCompositeShapeByType", 2966, AddCompositeShapeByType, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "AddCompositeShapeWithoutUndo", 2967, AddCompositeShapeWithoutUndo, VT_DISPATCH, VTS_BSTR VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "AddPortShape", 2968, AddPortShape, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "AddDimLineShape", 2969, AddDimLineShape, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "FindShapeByCaption", 2970, FindShapeByCaption, VT_DISPATCH, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "FindShapeByName", 2971, FindShapeByName, VT_DISPATCH, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "FindShapeByID", 2972, FindShapeByID, VT_DISPATCH, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetShapeAt", 2973, GetShapeAt, VT_DISPATCH, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "AddCalloutShape", 2974, AddCalloutShape, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "AddArcLineShape", 2975, AddArcLineShape, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "AddArcLine2Shape", 2976, AddArcLine2Shape, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "AddTabelShape", 2977, AddTabelShape, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL VTS_BOOL VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "AddNewTabelShape", 2978, AddNewTabelShape, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "AddNewGridShape", 2979, AddNewGridShape, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "AddNewRichShape", 2980, AddNewRichShape, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "CreateLink", 2981, CreateLink, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ToBeLinked", 2982, ToBeLinked, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "AddLinkShape", 2983, AddLinkShape, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I2)
    DISP_FUNCTION_ID(TVxComModel, "AddPolylineShape", 2984, AddPolylineShape, VT_DISPATCH, VTS_I2 VTS_VARIANT VTS_VARIANT VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "AddFreeLineShape", 2985, AddFreeLineShape, VT_DISPATCH, VTS_I2 VTS_VARIANT VTS_VARIANT VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "AddPolygonShape", 2986, AddPolygonShape, VT_DISPATCH, VTS_I2 VTS_VARIANT VTS_VARIANT)
    DISP_FUNCTION_ID(TVxComModel, "AddBezierShape", 2987, AddBezierShape, VT_DISPATCH, VTS_I2 VTS_VARIANT VTS_VARIANT VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "AddCloseBezierShape", 2988, AddCloseBezierShape, VT_DISPATCH, VTS_I2 VTS_VARIANT VTS_VARIANT)
    DISP_FUNCTION_ID(TVxComModel, "PickNearestPort", 2989, PickNearestPort, VT_DISPATCH, VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ReplaceShape", 2990, ReplaceShape, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "InsertShape", 2991, InsertShape, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "AddShape", 2992, AddShape, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "RemoveShape", 2993, RemoveShape, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ScaleAllShapes", 2994, ScaleAllShapes, VT_BOOL, VTS_R8 VTS_R8)
    DISP_FUNCTION_ID(TVxComModel, "FindCompWithCaption", 2995, FindCompWithCaption, VT_DISPATCH, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "FindCompWithName", 2996, FindCompWithName, VT_DISPATCH, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "FindShapeWithNameInAllDepth", 2997, FindShapeWithNameInAllDepth, VT_DISPATCH, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "FindShapeWithKey1", 2998, FindShapeWithKey1, VT_DISPATCH, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "FindShapeWithKey1InAllDepth", 2999, FindShapeWithKey1InAllDepth, VT_DISPATCH, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "FindShapeWithKey2", 3000, FindShapeWithKey2, VT_DISPATCH, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "FindShapeWithKey2InAllDepth", 3001, FindShapeWithKey2InAllDepth, VT_DISPATCH, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "FindShapeWithKey3", 3002, FindShapeWithKey3, VT_DISPATCH, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "FindShapeWithKey3InAllDepth", 3003, FindShapeWithKey3InAllDepth, VT_DISPATCH, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "ResetContent", 3004, ResetContent, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "OpenDocument", 3005, OpenDocument, VT_BOOL, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "SaveDocument", 3006, SaveDocument, VT_BOOL, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "ExportToSVG", 3007, ExportToSVG, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "ChangeModelBoolProp", 3008, ChangeModelBoolProp, VT_EMPTY, VTS_BOOL VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ChangeModelStringProp", 3009, ChangeModelStringProp, VT_EMPTY, VTS_BSTR VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ChangeModelIntProp", 3010, ChangeModelIntProp, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ChangeModelUINTProp", 3011, ChangeModelUINTProp, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ChangeModelFloatProp", 3012, ChangeModelFloatProp, VT_EMPTY, VTS_R4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ChangeModelDoubleProp", 3013, ChangeModelDoubleProp, VT_EMPTY, VTS_R8 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ChangeModelDateTimeProp", 3014, ChangeModelDateTimeProp, VT_EMPTY, VTS_DATE VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ChangeModelColorProp", 3015, ChangeModelColorProp, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ChangeModelDWordProp", 3016, ChangeModelDWordProp, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "AddBoolUserProperty", 3017, AddBoolUserProperty, VT_BOOL, VTS_I4 VTS_BOOL VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "AddStringUserProperty", 3018, AddStringUserProperty, VT_BOOL, VTS_I4 VTS_BSTR VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "AddIntUserProperty", 3019, AddIntUserProperty, VT_BOOL, VTS_I4 VTS_I4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "AddFloatUserProperty", 3020, AddFloatUserProperty, VT_BOOL, VTS_I4 VTS_R4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "AddDoubleUserProperty", 3021, AddDoubleUserProperty, VT_BOOL, VTS_I4 VTS_R8 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "AddDateUserProperty", 3022, AddDateUserProperty, VT_BOOL, VTS_I4 VTS_DATE VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "AddColorUserProperty", 3023, AddColorUserProperty, VT_BOOL, VTS_I4 VTS_I4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "AddDWordUserProperty", 3024, AddDWordUserProperty, VT_BOOL, VTS_I4 VTS_I4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "GetPropBoolValue", 3025, GetPropBoolValue, VT_BOOL, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPropStringValue", 3026, GetPropStringValue, VT_BSTR, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPropIntValue", 3027, GetPropIntValue, VT_I4, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPropFloatValue", 3028, GetPropFloatValue, VT_R4, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPropDoubleValue", 3029, GetPropDoubleValue, VT_R8, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPropDateValue", 3030, GetPropDateValue, VT_DATE, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPropColorValue", 3031, GetPropColorValue, VT_I4, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPropDWordValue", 3032, GetPropDWordValue, VT_I4, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "PutPropBoolValue", 3033, PutPropBoolValue, VT_BOOL, VTS_I4 VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "PutPropStringValue", 3034, PutPropStringValue, VT_BOOL, VTS_I4 VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "PutPropIntValue", 3035, PutPropIntValue, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "PutPropFloatValue", 3036, PutPropFloatValue, VT_BOOL, VTS_I4 VTS_R4)
    DISP_FUNCTION_ID(TVxComModel, "PutPropDoubleValue", 3037, PutPropDoubleValue, VT_BOOL, VTS_I4 VTS_R8)
    DISP_FUNCTION_ID(TVxComModel, "PutPropDateValue", 3038, PutPropDateValue, VT_BOOL, VTS_I4 VTS_DATE)
    DISP_FUNCTION_ID(TVxComModel, "PutPropColorValue", 3039, PutPropColorValue, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "PutPropDWordValue", 3040, PutPropDWordValue, VT_BOOL, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintPositionStartX", 3041, GetPrintPositionStartX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintPositionStartY", 3042, GetPrintPositionStartY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintPositionEndX", 3043, GetPrintPositionEndX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintPositionEndY", 3044, GetPrintPositionEndY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintPageSizeStartX", 3045, GetPrintPageSizeStartX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintPageSizeStartY", 3046, GetPrintPageSizeStartY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintPageSizeEndX", 3047, GetPrintPageSizeEndX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintPageSizeEndY", 3048, GetPrintPageSizeEndY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "UpdatePrinter", 3049, UpdatePrinter, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetDefaultPrinter2", 3050, GetDefaultPrinter2, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetDefaultPrinter2", 3051, SetDefaultPrinter2, VT_BOOL, VTS_BSTR)
    DISP_FUNCTION_ID(TVxComModel, "SetPrintPageSize", 3052, SetPrintPageSize, VT_BOOL, VTS_I2)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintDriverName", 3053, GetPrintDriverName, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintDeviceName", 3054, GetPrintDeviceName, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintOrientation", 3055, GetPrintOrientation, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPrintOrientation", 3056, SetPrintOrientation, VT_BOOL, VTS_I2)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintPaperLength", 3057, GetPrintPaperLength, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPaperName", 3058, GetPaperName, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrinterColorMode", 3059, GetPrinterColorMode, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPrinterGrayscaleMode", 3060, SetPrinterGrayscaleMode, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintPaperWidth", 3061, GetPrintPaperWidth, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPrintPaperWidth", 3062, SetPrintPaperWidth, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComModel, "AddUserPrinterPaperSize", 3063, AddUserPrinterPaperSize, VT_EMPTY, VTS_I2 VTS_I2)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintNumCopies", 3064, GetPrintNumCopies, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPrintNumCopies", 3065, SetPrintNumCopies, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComModel, "GetDuplexMode", 3066, GetDuplexMode, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPrintDuplexMode", 3067, SetPrintDuplexMode, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComModel, "IsPrinterOK", 3068, IsPrinterOK, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPrinterPageMargin", 3069, SetPrinterPageMargin, VT_EMPTY, VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ReCalPrintPosition", 3070, ReCalPrintPosition, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetUnit", 3071, GetUnit, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "ShowPort", 3072, ShowPort, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsPortShow", 3073, IsPortShow, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetCanvasSizeX", 3074, GetCanvasSizeX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetCanvasSizeY", 3075, GetCanvasSizeY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPagePositionStartX", 3076, GetPagePositionStartX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPagePositionStartY", 3077, GetPagePositionStartY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPagePositionEndX", 3078, GetPagePositionEndX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPagePositionEndY", 3079, GetPagePositionEndY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPageOrigin", 3080, SetPageOrigin, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "SetPageSize", 3081, SetPageSize, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "SetPagePosition", 3082, SetPagePosition, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPageWidthWithPrintPages", 3083, GetPageWidthWithPrintPages, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPageWidthWithPrintPages", 3084, SetPageWidthWithPrintPages, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPageHeightWithPrintPages", 3085, GetPageHeightWithPrintPages, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPageHeightWithPrintPages", 3086, SetPageHeightWithPrintPages, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "ChangePositionWithPages", 3087, ChangePositionWithPages, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "EnterEditingBack", 3088, EnterEditingBack, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "EndEditingBack", 3089, EndEditingBack, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "GetAllShapesCountInDepth", 3090, GetAllShapesCountInDepth, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "HasMargin", 3091, HasMargin, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "ShowMargin", 3092, ShowMargin, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "GetGridX", 3093, GetGridX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetGridX", 3094, SetGridX, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetGridY", 3095, GetGridY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetGridY", 3096, SetGridY, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "IsGridPrintable", 3097, IsGridPrintable, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetGridPrintable", 3098, SetGridPrintable, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintXScale", 3099, GetPrintXScale, VT_R4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPrintXScale", 3100, SetPrintXScale, VT_EMPTY, VTS_R4)
    DISP_FUNCTION_ID(TVxComModel, "GetPrintYScale", 3101, GetPrintYScale, VT_R4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPrintYScale", 3102, SetPrintYScale, VT_EMPTY, VTS_R4)
    DISP_FUNCTION_ID(TVxComModel, "IsEnableInsertPortWithin", 3103, IsEnableInsertPortWithin, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "EnableInsertPortWithin", 3104, EnableInsertPortWithin, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "GetGridLineType", 3105, GetGridLineType, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetGridLineType", 3106, SetGridLineType, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(TVxComModel, "IsGrid", 3107, IsGrid, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "ShowGrid", 3108, ShowGrid, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsSnapToGrid", 3109, IsSnapToGrid, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetSnapToGrid", 3110, SetSnapToGrid, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsEnableSnapDynGrid", 3111, IsEnableSnapDynGrid, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "EnableSnapDynGrid", 3112, EnableSnapDynGrid, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsEnableSnapAidLine", 3113, IsEnableSnapAidLine, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "EnableSnapAidLine", 3114, EnableSnapAidLine, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsEnableSnapToControlHandle", 3115, IsEnableSnapToControlHandle, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "EnableSnapToControlHandle", 3116, EnableSnapToControlHandle, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsEnableSnapToSpot", 3117, IsEnableSnapToSpot, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "EnableSnapToSpot", 3118, EnableSnapToSpot, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsEnableSnapToIntersectPoint", 3119, IsEnableSnapToIntersectPoint, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "EnableSnapToIntersectPoint", 3120, EnableSnapToIntersectPoint, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsEnableSnapToHelpLine", 3121, IsEnableSnapToHelpLine, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "EnableSnapToHelpLine", 3122, EnableSnapToHelpLine, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsEnableSnapToPageBorder", 3123, IsEnableSnapToPageBorder, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "EnableSnapToPageBoder", 3124, EnableSnapToPageBoder, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsAllowHoleLink", 3125, IsAllowHoleLink, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetAllowHoleLink", 3126, SetAllowHoleLink, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "GetMarginXStart", 3127, GetMarginXStart, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetMarginXStart", 3128, SetMarginXStart, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetMarginYStart", 3129, GetMarginYStart, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetMarginYStart", 3130, SetMarginYStart, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetMarginXEnd", 3131, GetMarginXEnd, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetMarginXEnd", 3132, SetMarginXEnd, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetMarginYEnd", 3133, GetMarginYEnd, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetMarginYEnd", 3134, SetMarginYEnd, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "EnableUniqueCaption", 3135, EnableUniqueCaption, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsEnableUniqueName", 3136, IsEnableUniqueName, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "IsEnableUnqueCaption", 3137, IsEnableUnqueCaption, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "EnableUniqueName", 3138, EnableUniqueName, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsDesignMode", 3139, IsDesignMode, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetDesignMode", 3140, SetDesignMode, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsLock", 3141, IsLock, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "LockComp", 3142, LockComp, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "GetBkColor", 3143, GetBkColor, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetBkColor", 3144, SetBkColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPageBkColor", 3145, GetPageBkColor, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPageBkColor", 3146, SetPageBkColor, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetPrinterMarginStartX", 3147, GetPrinterMarginStartX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrinterMarginStartY", 3148, GetPrinterMarginStartY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrinterMarginEndX", 3149, GetPrinterMarginEndX, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetPrinterMarginEndY", 3150, GetPrinterMarginEndY, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "IsMarginsMeasureInches", 3151, IsMarginsMeasureInches, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "ResetAppPrinter", 3152, ResetAppPrinter, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "OffsetCanvas", 3153, OffsetCanvas, VT_EMPTY, VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "IsLockWithPages", 3154, IsLockWithPages, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetLockWithPages", 3155, SetLockWithPages, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsPointLimitWithPage", 3156, IsPointLimitWithPage, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetPointLimitWithPage", 3157, SetPointLimitWithPage, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "IsBorderShow", 3158, IsBorderShow, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetBorderShow", 3159, SetBorderShow, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(TVxComModel, "ValidatePrinter", 3160, ValidatePrinter, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "ResetHistory", 3161, ResetHistory, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "CanUndo", 3162, CanUndo, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "CanRedo", 3163, CanRedo, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetUndoActionCount", 3164, GetUndoActionCount, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetMaxUndoActionCount", 3165, SetMaxUndoActionCount, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetMaxUndoActionCount", 3166, GetMaxUndoActionCount, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "GetRedoActionCount", 3167, GetRedoActionCount, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "SetMaxRedoActionCount", 3168, SetMaxRedoActionCount, VT_EMPTY, VTS_I4)
    DISP_FUNCTION_ID(TVxComModel, "GetMaxRedoActionCount", 3169, GetMaxRedoActionCount, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(TVxComModel, "DoCreateShapeByType", 3170, DoCreateShapeByType, VT_DISPATCH, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BSTR)
END_DISPATCH_MAP()

TVxComModel::TVxComModel() : m_pPageCtrl(nullptr) {}

TVxComModel* TVxComModel::Make(CMapvexCtrl* pCtrl, TVxCanvasRef* pRef, TVxComObject* pParent)
{
    auto* page = new TVxComModel;
    page->SetParentObject(pParent);
    page->SetCanvasRef(pRef);
    page->SetRootControl(pCtrl ? pCtrl : pParent ? pParent->GetRootControl() : nullptr);
    page->m_pPageCtrl = pCtrl;
    return page;
}

HRESULT TVxComModel::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxPage;
    return S_OK;
}

BOOL TVxComModel::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxPage;
    return TRUE;
}

LPDISPATCH TVxComModel::GetRoot()
{
    return GetOwnedRoot(m_pPageCtrl);
}

LPDISPATCH TVxComModel::GetParent()
{
    return GetOwnedParent(m_pPageCtrl);
}

LPDISPATCH TVxComModel::WrapShape(CFODrawShape* pShape, CRuntimeClass* pClass)
{
    return TVxComShape::MakeDispatch(pClass ? pClass : RUNTIME_CLASS(TVxComShape), this, this, pShape);
}

CFODrawShape* TVxComModel::ShapeOf(long nHandle)
{
    return FOPAutoTarget::Shape(nHandle);
}

CFOPortShape* TVxComModel::PortOf(long nHandle)
{
    return dynamic_cast<CFOPortShape*>(ShapeOf(nHandle));
}

BOOL TVxComModel::FileAccessAllowed() const
{
    // The control the page belongs to decides, also for a page a window made.
    FOPAutoTarget target;
    target.pCtrl = m_pPageCtrl ? m_pPageCtrl : GetRootControl();
    return target.FileAccessAllowed();
}

BSTR TVxComModel::PageText(const CString& str)
{
    return str.AllocSysString();
}
