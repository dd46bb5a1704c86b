// The shape object: text and font.
#include "control/TVxComShape.h"

#include "shapes/core/CFODrawShape.h"

long TVxComShape::GetTextHorzAlignment()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetTextHorzAlignment()) : 0;
}

void TVxComShape::SetTextHorzAlignment(long nT)
{
    if (CFODrawShape* p = GetShape())
        p->SetTextHorzAlignment(int(nT));
}

long TVxComShape::GetTextVertAlignment()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetTextVertAlignment()) : 0;
}

void TVxComShape::SetTextVertAlignment(long nT)
{
    if (CFODrawShape* p = GetShape())
        p->SetTextVertAlignment(int(nT));
}

BOOL TVxComShape::IsMultiLine()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsMultiLine()) : FALSE;
}

void TVxComShape::SetMultiLine(BOOL bMulti)
{
    if (CFODrawShape* p = GetShape())
        p->SetMultiLine(bMulti);
}

BSTR TVxComShape::GetObjectCaption()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetObjectCaption() : CString());
}

void TVxComShape::SetObjectCaption(LPCTSTR str)
{
    if (CFODrawShape* p = GetShape())
        p->SetObjectCaption(CString(str));
}

void TVxComShape::GetCurrentEditText(LPCTSTR)
{
    if (CFODrawShape* p = GetShape()) {
        CString text;
        p->GetCurrentEditText(text);
    }
}

void TVxComShape::SetCurrentEditText(LPCTSTR str)
{
    if (CFODrawShape* p = GetShape())
        p->SetCurrentEditText(CString(str));
}

BSTR TVxComShape::GetToolTip()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetToolTip() : CString());
}

void TVxComShape::SetToolTip(LPCTSTR strValue)
{
    if (CFODrawShape* p = GetShape())
        PutPropText(p, 1903, strValue);
}

BSTR TVxComShape::GetFaceName()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetFaceName() : CString());
}

void TVxComShape::SetFaceName(LPCTSTR lpszFaceName)
{
    if (CFODrawShape* p = GetShape())
        p->SetFaceName(lpszFaceName);
}

long TVxComShape::GetPointSize()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetPointSize()) : 0;
}

void TVxComShape::SetPointSize(long nPointSize, long)
{
    if (CFODrawShape* p = GetShape())
        p->SetPointSize(int(nPointSize), nullptr);
}

void TVxComShape::SetHeight(long nHeight, long)
{
    if (CFODrawShape* p = GetShape())
        p->SetHeight(int(nHeight));
}

long TVxComShape::GetFontColor()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetFontColor()) : 0;
}

void TVxComShape::SetFontColor(long crColor)
{
    if (CFODrawShape* p = GetShape())
        p->SetFontColor(COLORREF(crColor));
}

long TVxComShape::GetWeight()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetWeight()) : 0;
}

void TVxComShape::SetWeight(long nWeight)
{
    if (CFODrawShape* p = GetShape())
        p->SetWeight(int(nWeight));
}

BOOL TVxComShape::GetItalic()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->GetItalic()) : FALSE;
}

void TVxComShape::SetItalic(BOOL bItalic)
{
    if (CFODrawShape* p = GetShape())
        p->SetItalic(bItalic);
}

BOOL TVxComShape::GetUnderline()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->GetUnderline()) : FALSE;
}

void TVxComShape::SetUnderline(BOOL bUnderline)
{
    if (CFODrawShape* p = GetShape())
        p->SetUnderline(bUnderline);
}

BOOL TVxComShape::GetStrikeout()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->GetStrikeout()) : FALSE;
}

void TVxComShape::SetStrikeout(BOOL bStrikeout)
{
    if (CFODrawShape* p = GetShape())
        p->SetStrikeout(bStrikeout);
}

void TVxComShape::AllowTextWrap(BOOL bAllow)
{
    if (CFODrawShape* p = GetShape())
        p->AllowTextWrap(bAllow);
}

BOOL TVxComShape::IsAutoTextSize()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsAutoTextSize()) : FALSE;
}

void TVxComShape::SetAutoTextSize(BOOL bAuto)
{
    if (CFODrawShape* p = GetShape())
        p->SetAutoTextSize(bAuto);
}

long TVxComShape::GetLabelPosition()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetLabelPosition()) : 0;
}

void TVxComShape::SetLabelPosition(long nLabelPos)
{
    if (CFODrawShape* p = GetShape())
        p->SetLabelPosition(int(nLabelPos));
}

BOOL TVxComShape::GetWithLabelShow()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->GetWithLabelShow()) : FALSE;
}

void TVxComShape::SetWithLabelShow(BOOL bShow)
{
    if (CFODrawShape* p = GetShape())
        p->SetWithLabelShow(bShow);
}

BOOL TVxComShape::GetWithLabelEditing()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->GetWithLabelEditing()) : FALSE;
}

void TVxComShape::SetWithLabelEditing(BOOL bEdit)
{
    if (CFODrawShape* p = GetShape())
        p->SetWithLabelEditing(bEdit);
}

BOOL TVxComShape::GetWithLabelRotating()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->GetWithLabelRotating()) : FALSE;
}

void TVxComShape::SetWithLabelRotating(BOOL bRotate)
{
    if (CFODrawShape* p = GetShape())
        p->SetWithLabelRotating(bRotate);
}

BOOL TVxComShape::GetShowLabelAtFirst()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->GetShowLabelAtFirst()) : FALSE;
}

void TVxComShape::SetShowLabelAtFirst(BOOL bShow)
{
    if (CFODrawShape* p = GetShape())
        p->SetShowLabelAtFirst(bShow);
}

long TVxComShape::GetBulletedColor()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetBulletedColor()) : 0;
}

void TVxComShape::SetBulletedColor(long crColor)
{
    if (CFODrawShape* p = GetShape())
        p->SetBulletedColor(COLORREF(crColor));
}

long TVxComShape::GetBulletedType()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetBulletedType()) : 0;
}

void TVxComShape::SetBulletedType(long nType)
{
    if (CFODrawShape* p = GetShape())
        p->SetBulletedType(int(nType));
}
