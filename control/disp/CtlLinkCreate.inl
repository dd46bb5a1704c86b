// Control entries of this family: DISP_FUNCTION_ID / DISP_PROPERTY_EX_ID lines.
DISP_FUNCTION_ID(CMapvexCtrl, "AddLinkShapeNoUndo", 485, AddLinkShapeNoUndo, VT_I4, VTS_I4 VTS_I4 VTS_I2 VTS_I2)
DISP_FUNCTION_ID(CMapvexCtrl, "LinkTwoField", 391, LinkTwoField, VT_I4, VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CMapvexCtrl, "ConnectWithTwoPorts", 352, ConnectPortsEntry, VT_I4, VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CMapvexCtrl, "ConnectTwoShapes", 316, ConnectShapesEntry, VT_I4, VTS_I4 VTS_I4)
DISP_FUNCTION_ID(CMapvexCtrl, "ConnectSelectShapes", 303, ConnectSelectionEntry, VT_EMPTY, VTS_NONE)
DISP_FUNCTION_ID(CMapvexCtrl, "DoGenCreateLink", 304, GenCreateLinkEntry, VT_EMPTY, VTS_NONE)
DISP_FUNCTION_ID(CMapvexCtrl, "MAddLinkShape", 441, MAddLinkShape, VT_EMPTY, VTS_I2 VTS_I4 VTS_I4 VTS_I2)
DISP_FUNCTION_ID(CMapvexCtrl, "InitLinkTypeAndArrow", 528, InitLinkTypeAndArrow, VT_EMPTY, VTS_I2 VTS_I2)
