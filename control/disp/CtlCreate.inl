// Control entries of this family: DISP_FUNCTION_ID / DISP_PROPERTY_EX_ID lines.
DISP_FUNCTION_ID(CMapvexCtrl, "AddRectShape", 3, AddRectShape, VT_I4, VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "AddTextShape", 4, AddTextShape, VT_I4, VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "AddEllipseShape", 5, AddEllipseShape, VT_I4, VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "AddRoundRectShape", 6, AddRoundRectShape, VT_I4, VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "AddHyLinkShape", 7, AddHyLinkShape, VT_I4, VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "AddBmpFileShape", 8, AddBmpFileShape, VT_I4,
                 VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "AddEmfFileShape", 9, AddEmfFileShape, VT_I4,
                 VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "AddWmfFileShape", 10, AddWmfFileShape, VT_I4,
                 VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "AddLineShape", 14, AddLineShape, VT_I4, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CMapvexCtrl, "AddDimLineShape", 15, AddDimLineShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CMapvexCtrl, "AddArcLineShape", 219, AddArcLineShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CMapvexCtrl, "AddTabShape", 220, AddTabShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL VTS_BOOL VTS_BOOL)
DISP_FUNCTION_ID(CMapvexCtrl, "AddPieShape", 222, AddPieShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CMapvexCtrl, "AddEllipseChordShape", 223, AddEllipseChordShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CMapvexCtrl, "AddArcLine2Shape", 224, AddArcLine2Shape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CMapvexCtrl, "AddExtLineShape", 233, AddExtLineShape, VT_I4, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CMapvexCtrl, "AddHorzDimLineShape", 234, AddHorzDimLineShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CMapvexCtrl, "AddVertDimLineShape", 235, AddVertDimLineShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CMapvexCtrl, "AddRadiusDimLineShape", 236, AddRadiusDimLineShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CMapvexCtrl, "AddCaptionShape", 237, AddCaptionShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CMapvexCtrl, "AddRectCalloutShape", 238, AddRectCalloutShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CMapvexCtrl, "AddRoundCalloutShape", 239, AddRoundCalloutShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CMapvexCtrl, "AddCloudCalloutShape", 240, AddCloudCalloutShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CMapvexCtrl, "AddEllipse2Shape", 410, AddEllipse2Shape, VT_I4, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BSTR)
DISP_FUNCTION_ID(CMapvexCtrl, "AddBoxShape", 506, AddBoxShape, VT_I4, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BSTR)
