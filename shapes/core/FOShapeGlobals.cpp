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

void FOInsertShapeText(const int& nType, CString strTitle, CString strBaseName)
{
    gfxDefBaseTitle.SetAt(UINT(nType), strTitle);
    gfxDefBaseName.SetAt(UINT(nType), strBaseName);
}

CString FOPGetBaseName(const int& nType)
{
    CString str;
    if (gfxDefBaseName.Lookup(UINT(nType), str) && !str.IsEmpty())
        return str;
    str.Format("U%dCustom", nType);
    gfxDefBaseName.SetAt(UINT(nType), str);
    return str;
}

CString FOPGetBaseTitle(const int& nType)
{
    CString str;
    gfxDefBaseTitle.Lookup(UINT(nType), str);
    return str;
}

int FOPGetShapeMaxIndex(int nType)
{
    int n = 0;
    gfxMaxShapeIndex.Lookup(UINT(nType), n);
    return n;
}

void FOPUpdateShapeIndex(const int& nType, int n)
{
    if (n > FOPGetShapeMaxIndex(nType))
        gfxMaxShapeIndex.SetAt(UINT(nType), n);
}

void FOResetShapeIndex()
{
    gfxDefBaseName.RemoveAll();
    gfxDefBaseTitle.RemoveAll();
    gfxMaxShapeIndex.RemoveAll();
}
