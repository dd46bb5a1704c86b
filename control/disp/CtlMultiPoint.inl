// Control entries of this family: DISP_FUNCTION_ID / DISP_PROPERTY_EX_ID lines.
DISP_FUNCTION_ID(CMapvexCtrl, "MPreparePtAry", 434, MPreparePtAry, VT_EMPTY, VTS_NONE)
DISP_FUNCTION_ID(CMapvexCtrl, "MAddPtToAry", 435, MAddPtToAry, VT_EMPTY, VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CMapvexCtrl, "MAddPolylineShape", 436, MAddPolylineShape, VT_I4, VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "MAddPolygonShape", 437, MAddPolygonShape, VT_I4, VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "MAddBezierLineShape", 438, MAddBezierLineShape, VT_I4, VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "MAddCloseBezierLineShape", 439, MAddCloseBezierLineShape, VT_I4, VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "MAddExtBezierLineShape", 440, MAddExtBezierLineShape, VT_I4, VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "AddSimplePathShape", 416, AddSimplePathShape, VT_I4, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I2)
