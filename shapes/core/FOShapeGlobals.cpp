#include "shapes/core/FOShapeGlobals.h"

CFOShapeTextMap gfxDefBaseName;
CFOShapeTextMap gfxDefBaseTitle;
CFOShapeIndexMap gfxMaxShapeIndex;
CFOPropValueMap gfxDefValues;
FO_SHAPE_SWITCHES gfxShapeData;

FO_VALUE FOPGetDefValue(int nPropId)
{
    FO_VALUE value;
    if (!gfxDefValues.Lookup(nPropId, value))
        value.m_nValueType = -1;
    return value;
}

CString FOPGetBaseName(UINT nType)
{
    CString str;
    gfxDefBaseName.Lookup(nType, str);
    return str;
}

int FOPGetShapeMaxIndex(UINT nType)
{
    int n = 0;
    gfxMaxShapeIndex.Lookup(nType, n);
    return n;
}

void FOPUpdateShapeIndex(UINT nType, int n)
{
    if (n > FOPGetShapeMaxIndex(nType))
        gfxMaxShapeIndex.SetAt(nType, n);
}

void FOResetShapeIndex()
{
    gfxDefBaseName.RemoveAll();
    gfxDefBaseTitle.RemoveAll();
    gfxMaxShapeIndex.RemoveAll();
}
