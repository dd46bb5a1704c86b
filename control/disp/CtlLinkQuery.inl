// Control entries of this family: DISP_FUNCTION_ID / DISP_PROPERTY_EX_ID lines.
