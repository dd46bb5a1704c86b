// The shape object: line, fill, shadow and arrows.
#include "control/TVxComShape.h"

#include "shapes/core/CFODrawShape.h"

long TVxComShape::GetLineWidth()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetLineWidth()) : 0;
}

void TVxComShape::SetLineWidth(long nWidth)
{
    if (CFODrawShape* p = GetShape())
        p->SetLineWidth(int(nWidth));
}

long TVxComShape::GetLineColor()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetLineColor()) : 0;
}

void TVxComShape::SetLineColor(long crColor)
{
    if (CFODrawShape* p = GetShape())
        p->SetLineColor(COLORREF(crColor));
}

BOOL TVxComShape::IsNullPen()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsNullPen()) : FALSE;
}

void TVxComShape::SetNullPen(BOOL bNull)
{
    if (CFODrawShape* p = GetShape())
        p->SetNullPen(bNull);
}

long TVxComShape::GetPenStyle()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetPenStyle()) : 0;
}

void TVxComShape::SetPenStyle(long nPenStyle)
{
    if (CFODrawShape* p = GetShape())
        p->SetPenStyle(int(nPenStyle));
}

void TVxComShape::SetBkColor(long crColor)
{
    if (CFODrawShape* p = GetShape())
        p->SetBkColor(COLORREF(crColor));
}

long TVxComShape::GetBkColor()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetBkColor()) : 0;
}

BOOL TVxComShape::GetTransparent()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->GetTransparent()) : FALSE;
}

void TVxComShape::SetTransparent(BOOL bTransparent)
{
    if (CFODrawShape* p = GetShape())
        p->SetTransparent(bTransparent);
}

long TVxComShape::GetBrushType()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetBrushType()) : 0;
}

void TVxComShape::SetBrushType(long nType)
{
    if (CFODrawShape* p = GetShape())
        p->SetBrushType(int(nType));
}

long TVxComShape::GetBrushHatch()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetBrushHatch()) : 0;
}

void TVxComShape::SetBrushHatch(long nHatch)
{
    if (CFODrawShape* p = GetShape())
        p->SetBrushHatch(int(nHatch));
}

long TVxComShape::GetPatternColor()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetPatternColor()) : 0;
}

void TVxComShape::SetPatternColor(long cr)
{
    if (CFODrawShape* p = GetShape())
        p->SetPatternColor(COLORREF(cr));
}

long TVxComShape::GetShadowColor()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetShadowColor()) : 0;
}

void TVxComShape::SetShadowColor(long crColor)
{
    if (CFODrawShape* p = GetShape())
        p->SetShadowColor(COLORREF(crColor));
}

long TVxComShape::GetShadowPatternColor()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetShadowPatternColor()) : 0;
}

void TVxComShape::SetShadowPatternColor(long crColor)
{
    if (CFODrawShape* p = GetShape())
        p->SetShadowPatternColor(COLORREF(crColor));
}

long TVxComShape::GetShadowOffsetX()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetShadowOffsetX()) : 0;
}

void TVxComShape::SetShadowOffsetX(long offset)
{
    if (CFODrawShape* p = GetShape())
        p->SetShadowOffsetX(int(offset));
}

long TVxComShape::GetShadowOffsetY()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetShadowOffsetY()) : 0;
}

void TVxComShape::SetShadowOffsetY(long offset)
{
    if (CFODrawShape* p = GetShape())
        p->SetShadowOffsetY(int(offset));
}

short TVxComShape::GetTransparentValue()
{
    CFODrawShape* p = GetShape();
    return p ? short(p->GetTransparentValue()) : 0;
}

void TVxComShape::SetTransparentValue(short nTrans)
{
    if (CFODrawShape* p = GetShape())
        p->SetTransparentValue(BYTE(nTrans));
}

long TVxComShape::GetShadowBrushType()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetShadowBrushType()) : 0;
}

void TVxComShape::SetShadowBrushType(long nType)
{
    if (CFODrawShape* p = GetShape())
        p->SetShadowBrushType(int(nType));
}

long TVxComShape::GetShadowBrushHatch()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetShadowBrushHatch()) : 0;
}

void TVxComShape::SetShadowBrushHatch(long nHatch)
{
    if (CFODrawShape* p = GetShape())
        p->SetShadowBrushHatch(int(nHatch));
}

BOOL TVxComShape::GetShadow()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->GetShadow()) : FALSE;
}

void TVxComShape::SetShadow(BOOL bHas)
{
    if (CFODrawShape* p = GetShape())
        p->SetShadow(bHas);
}

BOOL TVxComShape::IsFlat()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsFlat()) : FALSE;
}

void TVxComShape::SetFlat(BOOL bF)
{
    if (CFODrawShape* p = GetShape())
        p->SetFlat(bF);
}

long TVxComShape::GetStartArrowType()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetStartArrowType()) : 0;
}

void TVxComShape::SetStartArrowType(long nType)
{
    if (CFODrawShape* p = GetShape())
        p->SetStartArrowType2(int(nType));
}

long TVxComShape::GetEndArrowType()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetEndArrowType()) : 0;
}

void TVxComShape::SetEndArrowType(long nType)
{
    if (CFODrawShape* p = GetShape())
        p->SetEndArrowType2(int(nType));
}

long TVxComShape::GetStartArrowWidth()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetStartArrowWidth()) : 0;
}

void TVxComShape::SetStartArrowWidth(long nWidth)
{
    if (CFODrawShape* p = GetShape())
        p->SetStartArrowWidth(int(nWidth));
}

long TVxComShape::GetEndArrowWidth()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetEndArrowWidth()) : 0;
}

void TVxComShape::SetEndArrowWidth(long nWidth)
{
    if (CFODrawShape* p = GetShape())
        p->SetEndArrowWidth(int(nWidth));
}

long TVxComShape::GetStartArrowLength()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetStartArrowLength()) : 0;
}

void TVxComShape::SetStartArrowLength(long nLength)
{
    if (CFODrawShape* p = GetShape())
        p->SetStartArrowLength(int(nLength));
}

long TVxComShape::GetEndArrowLength()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetEndArrowLength()) : 0;
}

void TVxComShape::SetEndArrowLength(long nLength)
{
    if (CFODrawShape* p = GetShape())
        p->SetEndArrowLength(int(nLength));
}
