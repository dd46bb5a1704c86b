// Control entries of this family: DISP_FUNCTION_ID / DISP_PROPERTY_EX_ID lines.
DISP_PROPERTY_EX_ID(CMapvexCtrl, "CanvasWidth", 1, GetCanvasWidth, SetCanvasWidth, VT_I4)
DISP_PROPERTY_EX_ID(CMapvexCtrl, "CanvasHeight", 2, GetCanvasHeight, SetCanvasHeight, VT_I4)
DISP_FUNCTION_ID(CMapvexCtrl, "GetHandle", 20102, GetHandle, VT_I4, VTS_NONE)
