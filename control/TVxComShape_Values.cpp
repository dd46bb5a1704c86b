// The shape object: values.
#include "control/TVxComShape.h"

#include "shapes/core/CFODrawShape.h"

double TVxComShape::GetCurrentValue()
{
    CFODrawShape* p = GetShape();
    return p ? double(p->GetCurrentValue()) : 0.0;
}

void TVxComShape::SetCurrentValue(double nValue)
{
    if (CFODrawShape* p = GetShape())
        p->SetCurrentValue(nValue);
}

void TVxComShape::SetSimpleValue(double nValue)
{
    if (CFODrawShape* p = GetShape())
        p->SetSimpleValue(nValue);
}

BSTR TVxComShape::GetCurrentTextValue()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetCurrentTextValue() : CString());
}

void TVxComShape::SetCurrentTextValue(LPCTSTR strValue)
{
    if (CFODrawShape* p = GetShape())
        p->SetCurrentTextValue(CString(strValue));
}

double TVxComShape::GetMinValue()
{
    CFODrawShape* p = GetShape();
    return p ? double(p->GetMinValue()) : 0.0;
}

void TVxComShape::SetMinValue(double nMin)
{
    if (CFODrawShape* p = GetShape())
        p->SetMinValue(nMin);
}

double TVxComShape::GetMaxValue()
{
    CFODrawShape* p = GetShape();
    return p ? double(p->GetMaxValue()) : 0.0;
}

void TVxComShape::SetMaxValue(double nMax)
{
    if (CFODrawShape* p = GetShape())
        p->SetMaxValue(nMax);
}
