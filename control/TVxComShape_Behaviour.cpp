// The shape object: protection, behaviour and events.
#include "control/TVxComShape.h"

#include "shapes/core/CFODrawShape.h"

BOOL TVxComShape::IsVisible()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsVisible()) : FALSE;
}

void TVxComShape::SetVisible(BOOL bV)
{
    if (CFODrawShape* p = GetShape())
        p->SetVisible(bV);
}

BOOL TVxComShape::IsTabOrderProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsTabOrderProtect()) : FALSE;
}

void TVxComShape::SetTabOrderProtect(BOOL bD)
{
    if (CFODrawShape* p = GetShape())
        p->SetTabOrderProtect(bD);
}

BOOL TVxComShape::IsLock()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsLock()) : FALSE;
}

void TVxComShape::LockComp(BOOL bL)
{
    if (CFODrawShape* p = GetShape())
        p->LockComp(bL);
}

void TVxComShape::SetResizeProtect(BOOL bLock)
{
    if (CFODrawShape* p = GetShape())
        p->SetResizeProtect(bLock);
}

BOOL TVxComShape::IsResizeProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsResizeProtect()) : FALSE;
}

BOOL TVxComShape::IsSelectProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsSelectProtect()) : FALSE;
}

void TVxComShape::SetSelectProtect(BOOL bAllow)
{
    if (CFODrawShape* p = GetShape())
        p->SetSelectProtect(bAllow);
}

BOOL TVxComShape::IsMoveProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsMoveProtect()) : FALSE;
}

void TVxComShape::SetMoveProtect(BOOL bProt)
{
    if (CFODrawShape* p = GetShape())
        p->SetMoveProtect(bProt);
}

BOOL TVxComShape::IsRotateProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsRotateProtect()) : FALSE;
}

void TVxComShape::SetRotateProtect(BOOL bProt)
{
    if (CFODrawShape* p = GetShape())
        p->SetRotateProtect(bProt);
}

BOOL TVxComShape::IsPrintProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsPrintProtect()) : FALSE;
}

void TVxComShape::SetPrintProtect(long bProt)
{
    if (CFODrawShape* p = GetShape())
        p->SetPrintProtect(bProt != 0);
}

BOOL TVxComShape::IsCopyProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsCopyProtect()) : FALSE;
}

void TVxComShape::SetCopyProtect(BOOL bProt)
{
    if (CFODrawShape* p = GetShape())
        p->SetCopyProtect(bProt);
}

BOOL TVxComShape::IsDeleteProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsDeleteProtect()) : FALSE;
}

void TVxComShape::SetDeleteProtect(BOOL bProt)
{
    if (CFODrawShape* p = GetShape())
        p->SetDeleteProtect(bProt);
}

BOOL TVxComShape::IsAspectRatio()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsAspectRatio()) : FALSE;
}

void TVxComShape::SetAspectRatio(BOOL bProt)
{
    if (CFODrawShape* p = GetShape())
        p->SetAspectRatio(bProt);
}

BOOL TVxComShape::IsXPosProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsXPosProtect()) : FALSE;
}

void TVxComShape::SetXPosProtect(BOOL bValue)
{
    if (CFODrawShape* p = GetShape())
        p->SetXPosProtect(bValue);
}

BOOL TVxComShape::IsYPosProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsYPosProtect()) : FALSE;
}

void TVxComShape::SetYPosProtect(BOOL bValue)
{
    if (CFODrawShape* p = GetShape())
        p->SetYPosProtect(bValue);
}

BOOL TVxComShape::IsWidthProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsWidthProtect()) : FALSE;
}

void TVxComShape::SetWidthProtect(BOOL bValue)
{
    if (CFODrawShape* p = GetShape())
        p->SetWidthProtect(bValue);
}

BOOL TVxComShape::IsHeightProtect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsHeightProtect()) : FALSE;
}

void TVxComShape::SetHeightProtect(BOOL bValue)
{
    if (CFODrawShape* p = GetShape())
        p->SetHeightProtect(bValue);
}

void TVxComShape::EnableAddToSelect(BOOL bEnable)
{
    if (CFODrawShape* p = GetShape())
        p->EnableAddToSelect(bEnable);
}

BOOL TVxComShape::IsEnableAddToSelect()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsEnableAddToSelect()) : FALSE;
}

BOOL TVxComShape::IsAllowExpandWithCenter()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsAllowExpandWithCenter()) : FALSE;
}

void TVxComShape::EnableEditExpandWithCenter(BOOL bEnable)
{
    if (CFODrawShape* p = GetShape())
        p->EnableEditExpandWithCenter(bEnable);
}

BOOL TVxComShape::IsEditPointAllowed()
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->IsEditPointAllowed()) : FALSE;
}

void TVxComShape::SetEditPointAllowed(BOOL bAllow)
{
    if (CFODrawShape* p = GetShape())
        p->SetEditPointAllowed(bAllow);
}

long TVxComShape::GetEventType()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetEventType()) : 0;
}

void TVxComShape::SetEventType(long nEvent)
{
    if (CFODrawShape* p = GetShape())
        p->SetEventType(int(nEvent));
}

long TVxComShape::GetCursorType()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetCursorType()) : 0;
}

void TVxComShape::SetCursorType(long nType)
{
    if (CFODrawShape* p = GetShape())
        p->SetCursorType(int(nType));
}

BSTR TVxComShape::GetEventString()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetEventString() : CString());
}

void TVxComShape::SetEventString(LPCTSTR str)
{
    if (CFODrawShape* p = GetShape())
        PutPropText(p, 1902, str);
}

BSTR TVxComShape::GetStateType()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetStateType() : CString());
}

void TVxComShape::SetStateType(LPCTSTR strState)
{
    if (CFODrawShape* p = GetShape())
        PutPropText(p, 1925, strState);
}

BSTR TVxComShape::GetStateString()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetStateString() : CString());
}

BSTR TVxComShape::GetValueChangeScript()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetValueChangeScript() : CString());
}

void TVxComShape::SetValueChangeScript(LPCTSTR strValue)
{
    if (CFODrawShape* p = GetShape())
        PutPropText(p, 1904, strValue);
}

BSTR TVxComShape::GetKeyId1()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetKeyId1() : CString());
}

void TVxComShape::SetKeyId1(LPCTSTR str)
{
    if (CFODrawShape* p = GetShape())
        p->SetKeyId1(CString(str));
}

BSTR TVxComShape::GetKeyId2()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetKeyId2() : CString());
}

void TVxComShape::SetKeyId2(LPCTSTR str)
{
    if (CFODrawShape* p = GetShape())
        p->SetKeyId2(CString(str));
}

BSTR TVxComShape::GetKeyId3()
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? p->GetKeyId3() : CString());
}

void TVxComShape::SetKeyId3(LPCTSTR str)
{
    if (CFODrawShape* p = GetShape())
        p->SetKeyId3(CString(str));
}

void TVxComShape::Invalidate(BOOL bRedraw)
{
    if (CFODrawShape* p = GetShape())
        p->Invalidate(bRedraw);
}

void TVxComShape::InvalRect(long Left, long Top, long Right, long Bottom)
{
    if (CFODrawShape* p = GetShape())
        p->InvalRect(CRect(Left, Top, Right, Bottom));
}

void TVxComShape::UpdateControl()
{
    if (CFODrawShape* p = GetShape())
        p->UpdateControl();
}

void TVxComShape::UpdateComp()
{
    if (CFODrawShape* p = GetShape())
        p->UpdateComp();
}

void TVxComShape::UpdateDataManager()
{
    if (CFODrawShape* p = GetShape())
        p->UpdateDataManager();
}
