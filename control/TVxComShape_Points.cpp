// The shape object: anchors and points.
#include "control/TVxComShape.h"

#include "shapes/core/CFODrawShape.h"

long TVxComShape::GetAnchorPosX()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetAnchorPos().x) : 0;
}

long TVxComShape::GetAnchorPosY()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetAnchorPos().y) : 0;
}

void TVxComShape::SetAnchorPos(long rPntX, long rPntY)
{
    if (CFODrawShape* p = GetShape())
        p->SetAnchorPos(CPoint(rPntX, rPntY));
}

BOOL TVxComShape::OffsetAnchorPoint(long ptOffsetX, long ptOffsetY)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->OffsetAnchorPoint(CPoint(ptOffsetX, ptOffsetY))) : FALSE;
}

long TVxComShape::GetExtAnchorPosX()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetExtAnchorPos().x) : 0;
}

long TVxComShape::GetExtAnchorPosY()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetExtAnchorPos().y) : 0;
}

void TVxComShape::SetExtAnchorPos(long rPntX, long rPntY)
{
    if (CFODrawShape* p = GetShape())
        p->SetExtAnchorPos(CPoint(rPntX, rPntY));
}

BOOL TVxComShape::OffsetExtAnchorPoint(long ptOffsetX, long ptOffsetY)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->OffsetExtAnchorPoint(CPoint(ptOffsetX, ptOffsetY))) : FALSE;
}

long TVxComShape::GetThirdAnchorPosX()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetThirdAnchorPos().x) : 0;
}

long TVxComShape::GetThirdAnchorPosY()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetThirdAnchorPos().y) : 0;
}

void TVxComShape::SetThirdAnchorPos(long rPntX, long rPntY)
{
    if (CFODrawShape* p = GetShape())
        p->SetThirdAnchorPos(CPoint(rPntX, rPntY));
}

void TVxComShape::OffsetThirdAnchorPoint(long ptOffsetX, long ptOffsetY)
{
    if (CFODrawShape* p = GetShape())
        p->OffsetThirdAnchorPoint(CPoint(ptOffsetX, ptOffsetY));
}

long TVxComShape::GetFourAnchorPosX()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetFourAnchorPos().x) : 0;
}

long TVxComShape::GetFourAnchorPosY()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetFourAnchorPos().y) : 0;
}

void TVxComShape::SetFourAnchorPos(long rPntX, long rPntY)
{
    if (CFODrawShape* p = GetShape())
        p->SetFourAnchorPos(CPoint(rPntX, rPntY));
}

BOOL TVxComShape::OffsetFourAnchorPoint(long ptOffsetX, long ptOffsetY)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->OffsetFourAnchorPoint(CPoint(ptOffsetX, ptOffsetY))) : FALSE;
}

long TVxComShape::GetCenterAnchorPosX()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetCenterAnchorPos().x) : 0;
}

long TVxComShape::GetCenterAnchorPosY()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetCenterAnchorPos().y) : 0;
}

void TVxComShape::SetCenterAnchorPos(long rPntX, long rPntY)
{
    if (CFODrawShape* p = GetShape())
        p->SetCenterAnchorPos(CPoint(rPntX, rPntY));
}

BOOL TVxComShape::OffsetCenterAnchorPoint(long ptOffsetX, long ptOffsetY)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->OffsetCenterAnchorPoint(CPoint(ptOffsetX, ptOffsetY))) : FALSE;
}

long TVxComShape::GetFiveAnchorPosX()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetFiveAnchorPos().x) : 0;
}

long TVxComShape::GetFiveAnchorPosY()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetFiveAnchorPos().y) : 0;
}

void TVxComShape::SetFiveAnchorPos(long rPntX, long rPntY)
{
    if (CFODrawShape* p = GetShape())
        p->SetFiveAnchorPos(CPoint(rPntX, rPntY));
}

BOOL TVxComShape::OffsetFiveAnchorPoint(long ptOffsetX, long ptOffsetY)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->OffsetFiveAnchorPoint(CPoint(ptOffsetX, ptOffsetY))) : FALSE;
}

long TVxComShape::GetTextAnchorPosX()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetTextAnchorPos().x) : 0;
}

long TVxComShape::GetTextAnchorPosY()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetTextAnchorPos().y) : 0;
}

void TVxComShape::SetTextAnchorPos(long rPntX, long rPntY)
{
    if (CFODrawShape* p = GetShape())
        p->SetTextAnchorPos(CPoint(rPntX, rPntY));
}

BOOL TVxComShape::OffsetTextAnchorPoint(long ptOffsetX, long ptOffsetY)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->OffsetTextAnchorPoint(CPoint(ptOffsetX, ptOffsetY))) : FALSE;
}

long TVxComShape::GetVisioHandleX(long rcSaveT, long rcSaveL, long rcSaveR, long rcSaveB, long handle)
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetVisioHandle(FOPRect(rcSaveT, rcSaveL, rcSaveR, rcSaveB), int(handle)).x) : 0;
}

long TVxComShape::GetVisioHandleY(long rcSaveT, long rcSaveL, long rcSaveR, long rcSaveB, long handle)
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetVisioHandle(FOPRect(rcSaveT, rcSaveL, rcSaveR, rcSaveB), int(handle)).y) : 0;
}

long TVxComShape::GetSpotCount()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetSpotCount()) : 0;
}

long TVxComShape::GetPointCount()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetSpotCount()) : 0;
}

long TVxComShape::GetPointAtX(long nIndex)
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetPointAt(int(nIndex)).x) : 0;
}

long TVxComShape::GetPointAtY(long nIndex)
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetPointAt(int(nIndex)).y) : 0;
}

void TVxComShape::SetPointAt(long nIndex, long pointX, long pointY)
{
    if (CFODrawShape* p = GetShape())
        p->SetPointAt(int(nIndex), CPoint(pointX, pointY));
}

BOOL TVxComShape::AddPoint(long pointX, long pointY)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->AddPoint(CPoint(pointX, pointY))) : FALSE;
}

BOOL TVxComShape::DeletePoint(long nIndex)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->DeletePoint(int(nIndex))) : FALSE;
}

BOOL TVxComShape::InsertPoint(long nIndex, long pointX, long pointY)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->InsertPoint(int(nIndex), CPoint(pointX, pointY))) : FALSE;
}

BOOL TVxComShape::ReadPoints(LPCTSTR filename)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->ReadPoints(CString(filename))) : FALSE;
}

void TVxComShape::SetPoints(const VARIANT& xArray, const VARIANT& yArray)
{
    if (CFODrawShape* p = GetShape())
        SetPointsFrom(p, xArray, yArray);
}

void TVxComShape::AddPoints(const VARIANT& xArray, const VARIANT& yArray, long)
{
    if (CFODrawShape* p = GetShape())
        AddPointsFrom(p, xArray, yArray);
}

void TVxComShape::ValidatePoints()
{
    if (CFODrawShape* p = GetShape())
        p->ValidatePoints();
}

BOOL TVxComShape::IsPolyObject()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsPolyObject()) : FALSE;
}

void TVxComShape::SetPolyObject(BOOL bWas)
{
    if (CFODrawShape* p = GetShape())
        p->SetPolyObject(bWas);
}

BOOL TVxComShape::IsShapeClosed()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsShapeClosed()) : FALSE;
}

long TVxComShape::GetClosedState()
{
    CFODrawShape* p = GetShape();
    return p ? long(long(p->GetClosedState())) : 0;
}

BOOL TVxComShape::OffsetPoint(long nIndex, long ptOffsetX, long ptOffsetY)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->OffsetPoint(int(nIndex), CPoint(ptOffsetX, ptOffsetY))) : FALSE;
}

void TVxComShape::OffsetAllPoints(long nxOffset, long nyOffset)
{
    if (CFODrawShape* p = GetShape())
        p->OffsetAllPoints(int(nxOffset), int(nyOffset));
}
