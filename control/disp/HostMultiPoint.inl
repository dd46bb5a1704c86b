// Method host entries of this family: DISP_FUNCTION_ID lines.
DISP_FUNCTION_ID(CFOMethodHost, "MPreparePtAry", 34, MPreparePtAry, VT_EMPTY, VTS_NONE)
DISP_FUNCTION_ID(CFOMethodHost, "MAddPtToAry", 35, MAddPtToAry, VT_EMPTY, VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CFOMethodHost, "MAddPolylineShape", 36, MAddPolylineShape, VT_I4, VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "MAddPolygonShape", 37, MAddPolygonShape, VT_I4, VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "MAddBezierLineShape", 38, MAddBezierLineShape, VT_I4, VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "MAddCloseBezierLineShape", 39, MAddCloseBezierLineShape, VT_I4, VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "MAddExtBezierLineShape", 40, MAddExtBezierLineShape, VT_I4, VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "AddSimplePathShape", 491, AddSimplePathShape, VT_I4, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I2)
