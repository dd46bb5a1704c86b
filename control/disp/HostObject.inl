// Method host entries of this family: DISP_FUNCTION_ID lines.
DISP_FUNCTION_ID(CFOMethodHost, "Test", 1, Test, VT_I4, VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "NewMethod", 2, NewMethod, VT_EMPTY, VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "GetCanvasWidth", 3, GetCanvasWidth, VT_I4, VTS_NONE)
DISP_FUNCTION_ID(CFOMethodHost, "GetCanvasHeight", 4, GetCanvasHeight, VT_I4, VTS_NONE)
DISP_FUNCTION_ID(CFOMethodHost, "UpdateControl", 17, UpdateControl, VT_EMPTY, VTS_I4)
DISP_FUNCTION_ID(CFOMethodHost, "SetApplicationName", 43, SetApplicationName, VT_EMPTY, VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "ConvertToMapLog", 520, ConvertToMapLog, VT_R8, VTS_R8 VTS_I2 VTS_BOOL)
