#pragma once
// The description of one shape property id: "NAME: description : type".

#include "framework/CArray.h"
#include "framework/CString.h"

struct FOP_PROP_DESC
{
    int m_nPropId = 0;
    CString m_strDesc;
};
