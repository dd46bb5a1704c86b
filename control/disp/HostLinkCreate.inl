// Method host entries of this family: DISP_FUNCTION_ID lines.
DISP_FUNCTION_ID(CFOMethodHost, "AddLinkShapeNoUndo", 85, AddLinkShapeNoUndo, VT_I4, VTS_I4 VTS_I4 VTS_I2 VTS_I2)
DISP_FUNCTION_ID(CFOMethodHost, "LinkTwoField", 469, LinkTwoField, VT_I4, VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CFOMethodHost, "ConnectWithTwoPorts", 435, ConnectPortsEntry, VT_I4, VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CFOMethodHost, "ConnectTwoShapes", 397, ConnectShapesEntry, VT_I4, VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CFOMethodHost, "ConnectSelectShapes", 384, ConnectSelectionEntry, VT_EMPTY, VTS_NONE)
DISP_FUNCTION_ID(CFOMethodHost, "DoGenCreateLink", 385, GenCreateLinkEntry, VT_EMPTY, VTS_NONE)
DISP_FUNCTION_ID(CFOMethodHost, "MAddLinkShape", 41, MAddLinkShape, VT_EMPTY, VTS_I2 VTS_I4 VTS_I4 VTS_I2)
DISP_FUNCTION_ID(CFOMethodHost, "InitLinkTypeAndArrow", 506, InitLinkTypeAndArrow, VT_EMPTY, VTS_I2 VTS_I2)
