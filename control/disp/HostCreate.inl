// Method host entries of this family: DISP_FUNCTION_ID lines.
DISP_FUNCTION_ID(CFOMethodHost, "AddRectShape", 86, AddRectShape, VT_I4, VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "AddTextShape", 87, AddTextShape, VT_I4, VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "AddEllipseShape", 88, AddEllipseShape, VT_I4, VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "AddRoundRectShape", 89, AddRoundRectShape, VT_I4, VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "AddHyLinkShape", 90, AddHyLinkShape, VT_I4, VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "AddBmpFileShape", 91, AddBmpFileShape, VT_I4,
                 VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "AddEmfFileShape", 92, AddEmfFileShape, VT_I4,
                 VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "AddWmfFileShape", 93, AddWmfFileShape, VT_I4,
                 VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_BSTR VTS_BSTR)
DISP_FUNCTION_ID(CFOMethodHost, "AddLineShape", 97, AddLineShape, VT_I4, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CFOMethodHost, "AddDimLineShape", 98, AddDimLineShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CFOMethodHost, "AddArcLineShape", 300, AddArcLineShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CFOMethodHost, "AddTabShape", 301, AddTabShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL VTS_BOOL VTS_BOOL)
DISP_FUNCTION_ID(CFOMethodHost, "AddPieShape", 303, AddPieShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CFOMethodHost, "AddEllipseChordShape", 304, AddEllipseChordShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CFOMethodHost, "AddArcLine2Shape", 305, AddArcLine2Shape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CFOMethodHost, "AddExtLineShape", 314, AddExtLineShape, VT_I4, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CFOMethodHost, "AddHorzDimLineShape", 315, AddHorzDimLineShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CFOMethodHost, "AddVertDimLineShape", 316, AddVertDimLineShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CFOMethodHost, "AddRadiusDimLineShape", 317, AddRadiusDimLineShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CFOMethodHost, "AddCaptionShape", 318, AddCaptionShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_BOOL)
DISP_FUNCTION_ID(CFOMethodHost, "AddRectCalloutShape", 319, AddRectCalloutShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CFOMethodHost, "AddRoundCalloutShape", 320, AddRoundCalloutShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CFOMethodHost, "AddCloudCalloutShape", 321, AddCloudCalloutShape, VT_I4,
                 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
