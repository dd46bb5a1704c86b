// The shape object: identity and structure.
#include "control/TVxComShape.h"

#include "shapes/core/CFODrawShape.h"

long TVxComShape::ID()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetShapeID()) : 0;
}

void TVxComShape::SetShapeID(long lID)
{
    if (CFODrawShape* p = GetShape())
        p->SetShapeID(lID);
}

long TVxComShape::GetItemData()
{
    CFODrawShape* p = GetShape();
    return p ? long(ItemValueOf(p)) : 0;
}

void TVxComShape::SetItemData(long pData)
{
    if (CFODrawShape* p = GetShape())
        SetItemValue(p, pData);
}

BOOL TVxComShape::IsMainObj()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsMainObj()) : FALSE;
}

void TVxComShape::SetMainObj(BOOL bM)
{
    if (CFODrawShape* p = GetShape())
        p->SetMainObj(bM);
}

long TVxComShape::GetOrdNumDirect()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetOrdNumDirect()) : 0;
}

void TVxComShape::SetOrdNum(long nNum)
{
    if (CFODrawShape* p = GetShape())
        p->SetOrdNum(nNum);
}

long TVxComShape::GetTabOrder()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetTabOrder()) : 0;
}

void TVxComShape::SetTabOrder(long nT)
{
    if (CFODrawShape* p = GetShape())
        p->SetTabOrder(nT);
}

BOOL TVxComShape::IsNeedForDB()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsNeedForDB()) : FALSE;
}

void TVxComShape::SetNeedForDB(BOOL bNeed)
{
    if (CFODrawShape* p = GetShape())
        p->SetNeedForDB(bNeed);
}

BSTR TVxComShape::GetDBVarName()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetDBVarName() : CString());
}

void TVxComShape::SetDBVarName(LPCTSTR strDB)
{
    if (CFODrawShape* p = GetShape())
        PutPropText(p, 1110, strDB);
}

BSTR TVxComShape::ShapeToSVGString()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->ShapeToSVGString() : CString());
}
