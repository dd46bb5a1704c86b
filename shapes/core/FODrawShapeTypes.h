#pragma once
// Small records and numberings shared by the drawing shape and its families.

#include "framework/CString.h"
#include "shapes/core/FO_VALUE.h"

// Control-handle positions of a rectangle, clockwise from the top-left;
// 8 and every other value mean the centre.
enum FO_CONTROL_HANDLE : int
{
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    RightCenter = 3,
    BottomRight = 4,
    BottomCenter = 5,
    BottomLeft = 6,
    LeftCenter = 7,
    FOCenter = 8
};

// One entry of a state list: the part before "$" and the part after it.
struct tagFOP_STATE
{
    CString m_strState;
    CString m_strValue;
};
typedef tagFOP_STATE FOP_STATE;

// A custom property that a shape family declares: its id (2000 and above,
// or an id below 2000 the built-in table does not list), its default value
// (the tag is the property's kind) and its display name.
struct FOP_CUST_PROP
{
    int m_nId = 0;
    FO_VALUE m_varValue;
    CString m_strName;
};
