// Method host entries of this family: DISP_FUNCTION_ID lines.
