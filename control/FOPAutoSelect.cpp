#include "control/FOPAutoSelect.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/CMapvexCtrl.h"
#include "framework/COleDateTime.h"
#include "model/CFODataModel.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// A copy of the selection in list order.
void CopySelection(CFOPCanvasCore& c, CFOCanvasShapeList& out)
{
    CFOCanvasShapeList* sel = c.GetSelectShapes();
    for (POSITION pos = sel->GetHeadPosition(); pos;)
        out.AddTail(sel->GetNext(pos));
}

template <class Fn> void ChangeProp(const FOPAutoTarget& t, Fn fn)
{
    if (!t.HasView() || !t.HasModel() || t.pCanvas->GetSelectShapes()->IsEmpty())
        return;
    fn(*t.pModel, t.pCanvas->GetSelectShapes());
}

} // namespace

long FOPAutoSelect::GetTotalSelect(const FOPAutoTarget& t)
{
    return t.HasView() ? static_cast<long>(t.pCanvas->GetSelectShapes()->GetCount()) : 0;
}

void FOPAutoSelect::ClearSelectionHandles(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pCanvas->ClearSelectionHandles();
}

void FOPAutoSelect::RestoreSelectionHandles(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pCanvas->RestoreSelectionHandles();
}

// The control view takes the selection out and puts it back, redrawing both
// extents grown by 8; the script view renews the handles in place.
void FOPAutoSelect::UpdateSelection(const FOPAutoTarget& t)
{
    if (!t.HasView() || !t.HasModel() || t.pCanvas->GetSelectShapes()->IsEmpty())
        return;
    CFOPCanvasCore& c = *t.pCanvas;
    CFOCanvasShapeList copy(10);
    CopySelection(c, copy);
    CRect rcOld = t.pModel->GetMaxBoundsRect(copy, TRUE);
    CRect rcNew;
    if (t.pCtrl) {
        c.RemoveAllFromSelection(FALSE, TRUE, TRUE);
        for (POSITION pos = copy.GetHeadPosition(); pos;)
            c.AddToSelection(copy.GetNext(pos));
        rcNew = t.pModel->GetMaxBoundsRect(*c.GetSelectShapes(), TRUE);
        rcOld.UnionRect(&rcOld, &rcNew);
        rcOld.InflateRect(8, 8);
    } else {
        c.UpdateAllSelection();
        rcNew = t.pModel->GetMaxBoundsRect(*c.GetSelectShapes());
        rcOld.UnionRect(&rcOld, &rcNew);
    }
    c.InvalidateRectExtend(rcOld);
}

long FOPAutoSelect::HitTest(const FOPAutoTarget& t, long x, long y)
{
    if (t.pCtrl && t.HasView())
        t.pCtrl->FireEventByName("DoHitTest", x, y);
    if (!t.HasView() || !t.HasModel())
        return 0;
    CPoint pt(x, y);
    t.pCanvas->FODPtoLP(&pt, 1);
    return FOPAutoTarget::Handle(t.pModel->HitTest(pt));
}

long FOPAutoSelect::HitTestPort(const FOPAutoTarget& t, long x, long y)
{
    if (t.pCtrl && t.HasView())
        t.pCtrl->FireEventByName("DoHitTestPort", x, y);
    if (!t.HasView() || !t.HasModel())
        return 0;
    CPoint pt(x, y);
    t.pCanvas->FODPtoLP(&pt, 1);
    return FOPAutoTarget::Handle(t.pModel->HitTestPort(pt, 1, 30));
}

long FOPAutoSelect::GetCompsCount(const FOPAutoTarget& t)
{
    return t.HasModel() ? t.pModel->GetCompsCount() : 0;
}

void FOPAutoSelect::ChangeBoolProp(const FOPAutoTarget& t, BOOL bValue, long nPropID)
{
    ChangeProp(t, [&](CFODataModel& m, CFOCanvasShapeList* s) { m.ChangeShapesBoolProp(s, bValue, nPropID); });
}

void FOPAutoSelect::ChangeStringProp(const FOPAutoTarget& t, LPCTSTR pszValue, long nPropID)
{
    CString value(pszValue ? pszValue : "");
    ChangeProp(t, [&](CFODataModel& m, CFOCanvasShapeList* s) { m.ChangeShapesStringProp(s, value, nPropID); });
}

void FOPAutoSelect::ChangeIntProp(const FOPAutoTarget& t, long nValue, long nPropID)
{
    ChangeProp(t, [&](CFODataModel& m, CFOCanvasShapeList* s) { m.ChangeShapesIntProp(s, nValue, nPropID); });
}

void FOPAutoSelect::ChangeUINTProp(const FOPAutoTarget& t, long nValue, long nPropID)
{
    ChangeProp(t, [&](CFODataModel& m, CFOCanvasShapeList* s) {
        m.ChangeShapesUINTProp(s, static_cast<unsigned>(nValue), nPropID);
    });
}

void FOPAutoSelect::ChangeFloatProp(const FOPAutoTarget& t, float fValue, long nPropID)
{
    ChangeProp(t, [&](CFODataModel& m, CFOCanvasShapeList* s) { m.ChangeShapesFloatProp(s, fValue, nPropID); });
}

void FOPAutoSelect::ChangeDoubleProp(const FOPAutoTarget& t, double dValue, long nPropID)
{
    ChangeProp(t, [&](CFODataModel& m, CFOCanvasShapeList* s) { m.ChangeShapesDoubleProp(s, dValue, nPropID); });
}

void FOPAutoSelect::ChangeDateTimeProp(const FOPAutoTarget& t, double dtValue, long nPropID)
{
    COleDateTime value(dtValue);
    ChangeProp(t, [&](CFODataModel& m, CFOCanvasShapeList* s) { m.ChangeShapesDateTimeProp(s, value, nPropID); });
}

void FOPAutoSelect::ChangeColorProp(const FOPAutoTarget& t, long crValue, long nPropID)
{
    ChangeProp(t, [&](CFODataModel& m, CFOCanvasShapeList* s) {
        m.ChangeShapesColorProp(s, static_cast<unsigned long>(crValue), nPropID);
    });
}

void FOPAutoSelect::ChangeDWordProp(const FOPAutoTarget& t, long dwValue, long nPropID)
{
    ChangeProp(t, [&](CFODataModel& m, CFOCanvasShapeList* s) {
        m.ChangeShapesDWordProp(s, static_cast<unsigned long>(dwValue), nPropID);
    });
}

long FOPAutoSelect::GetCurrentSelectShape(const FOPAutoTarget& t)
{
    return t.HasView() ? FOPAutoTarget::Handle(t.pCanvas->GetCurrentSelectShape()) : 0;
}

// The model decides how captions and names compare: the control's model
// byte for byte, the library's trimmed and without regard to case.
long FOPAutoSelect::FindShapeByCaption(const FOPAutoTarget& t, LPCTSTR pszCaption)
{
    if (!t.HasModel())
        return 0;
    return FOPAutoTarget::Handle(t.pModel->FindShapeByCaption(CString(pszCaption ? pszCaption : "")));
}

long FOPAutoSelect::FindShapeByName(const FOPAutoTarget& t, LPCTSTR pszName)
{
    return t.HasModel() ? FOPAutoTarget::Handle(t.pModel->FindShapeByName(CString(pszName ? pszName : ""))) : 0;
}

void FOPAutoSelect::SetSelectionColor(const FOPAutoTarget& t, long crColor, BOOL bPrimary)
{
    if (!t.HasView())
        return;
    if (bPrimary)
        t.pCanvas->SetPrimarySelectionColor(static_cast<COLORREF>(crColor));
    else
        t.pCanvas->SetSecondarySelectionColor(static_cast<COLORREF>(crColor));
}

void FOPAutoSelect::AddToSelection(const FOPAutoTarget& t, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    if (!t.HasView() || !s)
        return;
    CFOPCanvasCore& c = *t.pCanvas;
    if (!c.GetSelectShapes()->Find(s))
        c.AddToSelection(s);
    c.DoCorrectTabOrder();
    CFOCanvasShapeList one(10);
    one.AddTail(s);
    c.UpdateShapes(&one, CPoint(0, 0));
}

void FOPAutoSelect::SetWithLabelEditing(const FOPAutoTarget& t, long shape, BOOL bAllow)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->SetWithLabelEditing(bAllow);
}

BOOL FOPAutoSelect::GetWithLabelEditing(const FOPAutoTarget& t, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return s ? s->GetWithLabelEditing() : FALSE;
}

long FOPAutoSelect::GetSelection(const FOPAutoTarget& t, long nIndex)
{
    if (!t.HasView() || nIndex < 0)
        return 0;
    CFOCanvasShapeList* sel = t.pCanvas->GetSelectShapes();
    if (nIndex >= sel->GetCount())
        return 0;
    POSITION pos = sel->FindIndex(nIndex);
    return pos ? FOPAutoTarget::Handle(sel->GetAt(pos)) : 0;
}

long FOPAutoSelect::GetShapeAt(const FOPAutoTarget& t, long nIndex)
{
    if (!t.HasModel() || nIndex < 0 || nIndex >= t.pModel->GetCompsCount())
        return 0;
    return FOPAutoTarget::Handle(dynamic_cast<CFODrawShape*>(t.pModel->GetShapes()->GetAt(nIndex)));
}

void FOPAutoSelect::RemoveFromSelection(const FOPAutoTarget& t, long shape)
{
    if (!t.HasView())
        return;
    CFOPCanvasCore& c = *t.pCanvas;
    CFOCanvasShapeList copy(10);
    CopySelection(c, copy);
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape); s && c.GetSelectShapes()->Find(s))
        c.RemoveFromSelection(s);
    if (!copy.IsEmpty()) {
        c.DoCorrectTabOrder();
        c.UpdateShapes(&copy, CPoint(0, 0));
    }
}

BOOL FOPAutoSelect::IsShapeSelected(const FOPAutoTarget& t, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return t.HasView() && s && t.pCanvas->GetSelectShapes()->Find(s) != nullptr;
}

void FOPAutoSelect::SelectShape(const FOPAutoTarget& t, long shape)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape); s && t.HasView())
        t.pCanvas->SelectShape(s);
}

long FOPAutoSelect::GetBackShapeAt(const FOPAutoTarget& t, long nIndex)
{
    CFOBackShape* back = t.HasModel() ? t.pModel->GetBackDrawComp() : nullptr;
    if (!back || nIndex < 0 || nIndex >= back->GetCompCount())
        return 0;
    return FOPAutoTarget::Handle(dynamic_cast<CFODrawShape*>(back->GetCompList()->GetAt(nIndex)));
}

long FOPAutoSelect::FindShapeWithNameFromBack(const FOPAutoTarget& t, LPCTSTR pszName)
{
    CFOBackShape* back = t.HasModel() ? t.pModel->GetBackDrawComp() : nullptr;
    return back ? FOPAutoTarget::Handle(back->FindShapeWithName(CString(pszName ? pszName : ""))) : 0;
}

void FOPAutoSelect::EnterEditingBack(const FOPAutoTarget& t)
{
    if (t.HasModel())
        t.pModel->EnterEditingBack();
}

void FOPAutoSelect::EndEditingBack(const FOPAutoTarget& t)
{
    if (t.HasModel())
        t.pModel->EndEditingBack(TRUE);
}

BOOL FOPAutoSelect::FindShapeWithinDataModel(const FOPAutoTarget& t, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return t.HasModel() && s && t.pModel->FindShape(s) >= 0;
}

long FOPAutoSelect::GetSelectedLinkCount(const FOPAutoTarget& t)
{
    if (!t.HasView())
        return 0;
    long n = 0;
    CFOCanvasShapeList* sel = t.pCanvas->GetSelectShapes();
    for (POSITION pos = sel->GetHeadPosition(); pos;)
        n += dynamic_cast<CFOLinkShape*>(sel->GetNext(pos)) != nullptr;
    return n;
}

long FOPAutoSelect::GetSelectedLinkAt(const FOPAutoTarget& t, long nIndex)
{
    if (!t.HasView() || nIndex < 0)
        return 0;
    CFOCanvasShapeList* sel = t.pCanvas->GetSelectShapes();
    for (POSITION pos = sel->GetHeadPosition(); pos;)
        if (CFOLinkShape* link = dynamic_cast<CFOLinkShape*>(sel->GetNext(pos)); link && nIndex-- == 0)
            return FOPAutoTarget::Handle(link);
    return 0;
}

long FOPAutoSelect::GetFocusShape(const FOPAutoTarget& t)
{
    return t.HasView() ? FOPAutoTarget::Handle(t.pCanvas->GetFocusShape()) : 0;
}

void FOPAutoSelect::SetFocusOnShape(const FOPAutoTarget& t, long shape)
{
    if (t.HasView())
        t.pCanvas->DoFocusNewShape(FOPAutoTarget::Shape(shape), static_cast<UINT>(-1));
}

long FOPAutoSelect::FindShapeWithKey(const FOPAutoTarget& t, LPCTSTR pszKey, int nKey)
{
    if (!t.HasModel())
        return 0;
    CString key(pszKey ? pszKey : "");
    switch (nKey) {
    case 1: return FOPAutoTarget::Handle(t.pModel->FindShapeWithKey1(key));
    case 2: return FOPAutoTarget::Handle(t.pModel->FindShapeWithKey2(key));
    default: return FOPAutoTarget::Handle(t.pModel->FindShapeWithKey3(key));
    }
}

long FOPAutoSelect::FindShapeWithKeyInComp(const FOPAutoTarget& t, long compshape, LPCTSTR pszKey, int nKey)
{
    CFOCompositeShape* comp = FOPHandleTable::Find<CFOCompositeShape>(compshape);
    if (!comp)
        return 0;
    CString key(pszKey ? pszKey : "");
    switch (nKey) {
    case 1: return FOPAutoTarget::Handle(comp->FindShapeWithKey1(key));
    case 2: return FOPAutoTarget::Handle(comp->FindShapeWithKey2(key));
    default: return FOPAutoTarget::Handle(comp->FindShapeWithKey3(key));
    }
}

void FOPAutoSelect::RemoveAllFromSelection(const FOPAutoTarget& t, BOOL bRedraw)
{
    if (t.HasView())
        t.pCanvas->RemoveAllFromSelection(bRedraw, TRUE, TRUE);
}

// The control: nothing for an invisible shape; the host: every selected
// shape leaves its selected look first.
void FOPAutoSelect::SelectNewShape(const FOPAutoTarget& t, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    if (!t.HasView() || !s)
        return;
    CFOPCanvasCore& c = *t.pCanvas;
    if (t.pCtrl && !s->IsVisible())
        return;
    CFOCanvasShapeList noted(10);
    CFOCanvasShapeList* sel = c.GetSelectShapes();
    for (POSITION pos = sel->GetHeadPosition(); pos;) {
        CFODrawShape* old = sel->GetNext(pos);
        if (!t.pCtrl)
            old->SetSelectedMode(0);
        noted.AddTail(old);
    }
    sel->RemoveAll();
    c.AddToSelection(s);
    noted.AddTail(s);
    c.DoCorrectTabOrder();
    c.UpdateShapes(&noted, CPoint(0, 0));
}

long FOPAutoSelect::FindShapeByID(const FOPAutoTarget& t, long nID)
{
    return t.HasModel() ? FOPAutoTarget::Handle(t.pModel->FindShapeByID(nID)) : 0;
}
