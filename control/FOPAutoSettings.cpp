#include "control/FOPAutoSettings.h"

#include "canvas/CFODrawView.h"
#include "canvas/CFOPCanvasCore.h"
#include "control/CMapvexCtrl.h"
#include "framework/COleDataObject.h"
#include "framework/COleDateTime.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "model/FOModelHints.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

namespace {

CFOFormProperties* Form(const FOPAutoTarget& t)
{
    return t.HasModel() ? t.pModel->GetDefaultProperty() : nullptr;
}

void Redraw(const FOPAutoTarget& t)
{
    t.pModel->NotifyObserver(FOP_HINT_REDRAW_ALL, nullptr);
}

// Sets a form property through fn and tells the model which one changed.
template <class Fn> void SetForm(const FOPAutoTarget& t, int nPropId, Fn fn)
{
    if (CFOFormProperties* form = Form(t)) {
        fn(*form);
        t.pModel->OnModelPropertyChange(nPropId, form);
    }
}

// A one-shape list for the model's multi-shape property actions.
template <class Fn> void OnShape(const FOPAutoTarget& t, long shape, Fn fn)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    if (!t.HasModel() || !s)
        return;
    CFOTypedShapeObList<CFODrawShape*> list(10);
    list.AddTail(s);
    fn(*t.pModel, &list);
}

} // namespace

BOOL FOPAutoSettings::GetShowGrid(const FOPAutoTarget& t)
{
    CFOFormProperties* form = Form(t);
    return form && form->IsGrid();
}

void FOPAutoSettings::SetShowGrid(const FOPAutoTarget& t, BOOL bGrid)
{
    if (!t.HasModel())
        return;
    SetForm(t, 2012, [&](CFOFormProperties& f) { f.ShowGrid(bGrid); });
    Redraw(t);
    t.Echo("DoSetShowGrid");
}

BOOL FOPAutoSettings::GetDesignMode(const FOPAutoTarget& t)
{
    CFOFormProperties* form = Form(t);
    return form && form->IsDesignMode();
}

// The control ends an open text editor and redraws; the host closes every
// open box, resets the tool and repaints with the shapes' selected looks
// set for the mode.
void FOPAutoSettings::SetDesignMode(const FOPAutoTarget& t, BOOL bMode)
{
    if (!t.HasModel())
        return;
    CFOPCanvasCore* c = t.HasView() ? t.pCanvas : nullptr;
    if (!t.pCtrl && c) {
        c->FinishAllBox(0, CPoint(0, 0));
        c->RestoreActionState(0);
    }
    if (c && c->InPlaceEditShape)
        c->OnTextEditFinish(0, CPoint(0, 0));
    t.pModel->SetDesignMode(bMode);
    if (c)
        c->DoChangeHitShape(nullptr);
    if (t.pCtrl) {
        Redraw(t);
        t.Echo("DoSetDesignMode");
    } else if (c) {
        c->ResetAllShapeSelectMode(bMode ? TRUE : FALSE);
        c->FOPInvalidate(0, 0, 0);
    }
}

BOOL FOPAutoSettings::GetSnapToGrid(const FOPAutoTarget& t)
{
    CFOFormProperties* form = Form(t);
    return form && form->IsSnapToGrid();
}

void FOPAutoSettings::SetSnapToGrid(const FOPAutoTarget& t, BOOL bSnap)
{
    if (!t.HasModel())
        return;
    SetForm(t, 2013, [&](CFOFormProperties& f) { f.SetSnapToGrid(bSnap); });
    t.Echo("DoSetSnapToGrid");
}

BOOL FOPAutoSettings::IsPickNearest(const FOPAutoTarget& t)
{
    return t.HasView() && t.pCanvas->IsEnablePickNearest();
}

void FOPAutoSettings::SetGlueToHandle(const FOPAutoTarget& t, BOOL bGlue)
{
    if (!t.HasView())
        return;
    t.pCanvas->EnablePickNearest(bGlue);
    t.Echo("DoSetGlueToHandle");
}

void FOPAutoSettings::EnablePickNearest(const FOPAutoTarget& t, BOOL bEnable)
{
    if (t.HasView())
        t.pCanvas->EnablePickNearest(bEnable);
}

// Page breaks are drawn with the model's border (the page background
// reads that flag).
BOOL FOPAutoSettings::GetShowPageBreakLine(const FOPAutoTarget& t)
{
    return t.HasModel() && t.pModel->IsBorderShow();
}

void FOPAutoSettings::SetShowPageBreakLine(const FOPAutoTarget& t, BOOL bShow)
{
    if (!t.HasModel())
        return;
    t.pModel->SetBorderShow(bShow);
    if (CFOFormProperties* form = Form(t))
        t.pModel->OnModelPropertyChange(2008, form);
    if (t.HasView())
        t.pCanvas->DoChangeHitShape(nullptr);
    Redraw(t);
}

void FOPAutoSettings::SetModifiedFlag(const FOPAutoTarget& t, BOOL bFlag)
{
    if (!t.HasModel())
        return;
    t.pModel->SetModifiedFlag(bFlag);
    t.Echo("SetModifiedFlag");
}

BOOL FOPAutoSettings::IsModified(const FOPAutoTarget& t)
{
    return t.HasModel() && t.pModel->IsModified();
}

void FOPAutoSettings::SetPagePosition(const FOPAutoTarget& t, long xLeft, long yTop, long xRight, long yBottom)
{
    if (!t.HasModel() || !t.HasView())
        return;
    CFOPCanvasCore& c = *t.pCanvas;
    t.pModel->SetCanvasSize(double(xRight), double(yBottom));
    c.SetVirtualSize(xRight - xLeft, yBottom - yTop);
    c.SetVirtualOrigin(xLeft, yTop);
    t.pModel->SetLockWithPages(FALSE);
    t.pModel->UpdatePrinter();
    c.ComputePrintPosition();
    t.pView->UpdateScrollBarSize();
    c.UpdateRulerMap();
    c.FOPInvalidate(1, 0, 1);
}

void FOPAutoSettings::ChangePositionWithPages(const FOPAutoTarget& t, long nHorz, long nVert)
{
    if (!t.HasModel())
        return;
    t.pModel->ChangePositionWithPages(nHorz, nVert);
    if (t.HasView()) {
        t.pView->UpdateScrollBarSize();
        t.pView->Invalidate();
    }
}

void FOPAutoSettings::SetLockWithPages(const FOPAutoTarget& t, BOOL bLock)
{
    if (t.HasModel())
        t.pModel->SetLockWithPages(bLock);
}

long FOPAutoSettings::GetGridColor(const FOPAutoTarget& t)
{
    CFOFormProperties* form = Form(t);
    return form ? static_cast<long>(form->GetGridColor()) : 0;
}

void FOPAutoSettings::SetGridColor(const FOPAutoTarget& t, long crColor)
{
    SetForm(t, 2011, [&](CFOFormProperties& f) {
        f.ReleaseGridPenObject();
        f.SetGridColor(static_cast<COLORREF>(crColor));
    });
}

long FOPAutoSettings::GetGridX(const FOPAutoTarget& t)
{
    return t.HasModel() ? t.pModel->GetGridX() : 0;
}

void FOPAutoSettings::SetGridX(const FOPAutoTarget& t, long nValue)
{
    SetForm(t, 2009, [&](CFOFormProperties& f) { f.SetGridX(double(nValue)); });
}

long FOPAutoSettings::GetGridY(const FOPAutoTarget& t)
{
    return t.HasModel() ? t.pModel->GetGridY() : 0;
}

void FOPAutoSettings::SetGridY(const FOPAutoTarget& t, long nValue)
{
    SetForm(t, 2010, [&](CFOFormProperties& f) { f.SetGridY(double(nValue)); });
}

long FOPAutoSettings::GetBkColor(const FOPAutoTarget& t)
{
    CFOFormProperties* form = Form(t);
    return form ? static_cast<long>(form->GetBkColor()) : 0;
}

void FOPAutoSettings::SetBkColor(const FOPAutoTarget& t, long crColor)
{
    SetForm(t, 2050, [&](CFOFormProperties& f) {
        f.ReleaseBrushObject();
        f.SetBkColor(static_cast<COLORREF>(crColor));
    });
}

long FOPAutoSettings::GetPageBkColor(const FOPAutoTarget& t)
{
    CFOFormProperties* form = Form(t);
    return form ? static_cast<long>(form->GetPageBkColor()) : 0;
}

void FOPAutoSettings::SetPageBkColor(const FOPAutoTarget& t, long crColor)
{
    SetForm(t, 2051, [&](CFOFormProperties& f) { f.SetPageBkColor(static_cast<COLORREF>(crColor)); });
}

long FOPAutoSettings::GetBrushType(const FOPAutoTarget& t)
{
    CFOFormProperties* form = Form(t);
    return form ? form->GetBrushType() : 0;
}

void FOPAutoSettings::SetBrushType(const FOPAutoTarget& t, short nType)
{
    SetForm(t, 2052, [&](CFOFormProperties& f) { f.SetBrushType(nType); });
}

long FOPAutoSettings::GetPatternColor(const FOPAutoTarget& t)
{
    CFOFormProperties* form = Form(t);
    return form ? static_cast<long>(form->GetPatternColor()) : 0;
}

void FOPAutoSettings::SetPatternColor(const FOPAutoTarget& t, long crColor)
{
    SetForm(t, 2053, [&](CFOFormProperties& f) {
        f.ReleaseBrushObject();
        f.SetPatternColor(static_cast<COLORREF>(crColor));
    });
}

BOOL FOPAutoSettings::IsFormMode(const FOPAutoTarget& t)
{
    return t.HasModel() && t.pModel->IsFormMode();
}

void FOPAutoSettings::SetFormMode(const FOPAutoTarget& t, BOOL bForm)
{
    if (t.HasModel())
        t.pModel->SetFormMode(bForm);
}

// Shapes of the canvas's own format or text, else an enhanced metafile,
// and only in design mode.
BOOL FOPAutoSettings::CanPaste(const FOPAutoTarget& t)
{
    if (!t.HasView())
        return FALSE;
    const BOOL bDesign = GetDesignMode(t);
    COleDataObject data;
    BOOL bCan = FALSE;
    if (data.AttachClipboard()) {
        const BOOL bText = data.IsDataAvailable(CF_TEXT) || data.IsDataAvailable(CF_OEMTEXT);
        bCan = data.IsDataAvailable(t.pCanvas->GetVxClipboardFormat()) || bText ||
               data.IsDataAvailable(CF_ENHMETAFILE);
    }
    data.Release();
    return bDesign ? bCan : FALSE;
}

long FOPAutoSettings::GetGridStyle(const FOPAutoTarget& t)
{
    CFOFormProperties* form = Form(t);
    return form ? form->GetGridLineType() : 0;
}

void FOPAutoSettings::SetGridLineType(const FOPAutoTarget& t, short nType)
{
    SetForm(t, 2014, [&](CFOFormProperties& f) { f.SetGridLineType(nType); });
}

void FOPAutoSettings::ChangeModelBoolProp(const FOPAutoTarget& t, BOOL bValue, long nPropID)
{
    if (t.HasModel())
        t.pModel->ChangeModelBoolProp(bValue, nPropID);
}

void FOPAutoSettings::ChangeModelStringProp(const FOPAutoTarget& t, LPCTSTR pszValue, long nPropID)
{
    if (t.HasModel())
        t.pModel->ChangeModelStringProp(CString(pszValue ? pszValue : ""), nPropID);
}

void FOPAutoSettings::ChangeModelIntProp(const FOPAutoTarget& t, long nValue, long nPropID)
{
    if (t.HasModel())
        t.pModel->ChangeModelIntProp(nValue, nPropID);
}

void FOPAutoSettings::ChangeModelUINTProp(const FOPAutoTarget& t, long nValue, long nPropID)
{
    if (t.HasModel())
        t.pModel->ChangeModelUINTProp(static_cast<unsigned>(nValue), nPropID);
}

void FOPAutoSettings::ChangeModelFloatProp(const FOPAutoTarget& t, float fValue, long nPropID)
{
    if (t.HasModel())
        t.pModel->ChangeModelFloatProp(fValue, nPropID);
}

void FOPAutoSettings::ChangeModelDoubleProp(const FOPAutoTarget& t, double dValue, long nPropID)
{
    if (t.HasModel())
        t.pModel->ChangeModelDoubleProp(dValue, nPropID);
}

void FOPAutoSettings::ChangeModelDateTimeProp(const FOPAutoTarget& t, double dtValue, long nPropID)
{
    if (t.HasModel())
        t.pModel->ChangeModelDateTimeProp(COleDateTime(dtValue), nPropID);
}

void FOPAutoSettings::ChangeModelColorProp(const FOPAutoTarget& t, long crValue, long nPropID)
{
    if (t.HasModel())
        t.pModel->ChangeModelColorProp(static_cast<unsigned long>(crValue), nPropID);
}

void FOPAutoSettings::ChangeModelDWordProp(const FOPAutoTarget& t, long dwValue, short nPropID)
{
    if (t.HasModel())
        t.pModel->ChangeModelDWordProp(static_cast<unsigned long>(dwValue), nPropID);
}

void FOPAutoSettings::ChangeShapeBoolProp(const FOPAutoTarget& t, long shape, BOOL bValue, long nPropID)
{
    OnShape(t, shape, [&](CFODataModel& m, auto* list) { m.ChangeShapesBoolProp(list, bValue, nPropID); });
}

void FOPAutoSettings::ChangeShapeStringProp(const FOPAutoTarget& t, long shape, LPCTSTR pszValue, long nPropID)
{
    CString value(pszValue ? pszValue : "");
    OnShape(t, shape, [&](CFODataModel& m, auto* list) { m.ChangeShapesStringProp(list, value, nPropID); });
}

void FOPAutoSettings::ChangeShapeIntProp(const FOPAutoTarget& t, long shape, long nValue, long nPropID)
{
    OnShape(t, shape, [&](CFODataModel& m, auto* list) { m.ChangeShapesIntProp(list, nValue, nPropID); });
}

void FOPAutoSettings::ChangeShapeUINTProp(const FOPAutoTarget& t, long shape, long nValue, long nPropID)
{
    OnShape(t, shape, [&](CFODataModel& m, auto* list) {
        m.ChangeShapesUINTProp(list, static_cast<unsigned>(nValue), nPropID);
    });
}

void FOPAutoSettings::ChangeShapeFloatProp(const FOPAutoTarget& t, long shape, float fValue, long nPropID)
{
    OnShape(t, shape, [&](CFODataModel& m, auto* list) { m.ChangeShapesFloatProp(list, fValue, nPropID); });
}

void FOPAutoSettings::ChangeShapeDoubleProp(const FOPAutoTarget& t, long shape, double dValue, long nPropID)
{
    OnShape(t, shape, [&](CFODataModel& m, auto* list) { m.ChangeShapesDoubleProp(list, dValue, nPropID); });
}

void FOPAutoSettings::ChangeShapeDateTimeProp(const FOPAutoTarget& t, long shape, double dtValue, long nPropID)
{
    COleDateTime value(dtValue);
    OnShape(t, shape, [&](CFODataModel& m, auto* list) { m.ChangeShapesDateTimeProp(list, value, nPropID); });
}

void FOPAutoSettings::ChangeShapeColorProp(const FOPAutoTarget& t, long shape, long crValue, long nPropID)
{
    OnShape(t, shape, [&](CFODataModel& m, auto* list) {
        m.ChangeShapesColorProp(list, static_cast<unsigned long>(crValue), nPropID);
    });
}

void FOPAutoSettings::ChangeShapeDWordProp(const FOPAutoTarget& t, long shape, long dwValue, long nPropID)
{
    OnShape(t, shape, [&](CFODataModel& m, auto* list) {
        m.ChangeShapesDWordProp(list, static_cast<unsigned long>(dwValue), nPropID);
    });
}

void FOPAutoSettings::AddUserData(const FOPAutoTarget&, long shape, long nData)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->SetUserData(nData);
}

long FOPAutoSettings::GetUserData(const FOPAutoTarget&, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return s ? s->GetUserData() : 0;
}

BOOL FOPAutoSettings::IsEditSpots(const FOPAutoTarget& t)
{
    return t.HasView() && t.pCanvas->IsEditSpotMode();
}

void FOPAutoSettings::EnableDisappearHandle(const FOPAutoTarget& t, BOOL bEnable)
{
    if (t.HasView())
        t.pCanvas->EnableDisappearHandle(bEnable);
}

BOOL FOPAutoSettings::IsAngleSnapEnabled(const FOPAutoTarget& t)
{
    return t.HasView() && t.pCanvas->IsAngleSnapEnabled();
}

void FOPAutoSettings::EnableAngleSnap(const FOPAutoTarget& t, BOOL bEnable)
{
    if (t.HasView())
        t.pCanvas->EnableAngleSnap(bEnable);
}

void FOPAutoSettings::SetSnapAngle(const FOPAutoTarget& t, long nAngle)
{
    if (t.HasView())
        t.pCanvas->SetSnapAngle(static_cast<int>(nAngle));
}

long FOPAutoSettings::GetSnapAngle(const FOPAutoTarget& t)
{
    return t.HasView() ? t.pCanvas->GetSnapAngle() : 0;
}

void FOPAutoSettings::SetHlpLineVisible(const FOPAutoTarget& t, BOOL bVisible)
{
    if (!t.HasModel())
        return;
    t.pModel->SetHlpLineVisible(bVisible);
    Redraw(t);
}

void FOPAutoSettings::DoRemoveHlpLine(const FOPAutoTarget& t)
{
    if (t.HasView() && t.HasModel())
        t.pCanvas->OnFOPFoDeleteHelpline();
}

BOOL FOPAutoSettings::IsHlpLineVisible(const FOPAutoTarget& t)
{
    return t.HasModel() && t.pModel->IsHlpLineVisible();
}

BOOL FOPAutoSettings::GetFlag(const FOPAutoTarget& t, Flag nFlag)
{
    if (!t.HasModel())
        return FALSE;
    const CFODataModel& m = *t.pModel;
    switch (nFlag) {
    case SnapToHelpLine: return m.IsEnableSnapToHelpLine();
    case SnapToControlHandle: return m.IsEnableSnapToControlHandle();
    case SnapToSpot: return m.IsEnableSnapToSpot();
    case SnapToIntersectPoint: return m.IsEnableSnapToIntersectPoint();
    case SnapDynGrid: return m.IsEnableSnapDynGrid();
    case SnapAidLine: return m.IsEnableSnapAidLine();
    }
    return FALSE;
}

void FOPAutoSettings::SetFlag(const FOPAutoTarget& t, Flag nFlag, BOOL bValue)
{
    if (!t.HasModel())
        return;
    CFODataModel& m = *t.pModel;
    switch (nFlag) {
    case SnapToHelpLine: m.EnableSnapToHelpLine(bValue); break;
    case SnapToControlHandle: m.EnableSnapToControlHandle(bValue); break;
    case SnapToSpot: m.EnableSnapToSpot(bValue); break;
    case SnapToIntersectPoint: m.EnableSnapToIntersectPoint(bValue); break;
    case SnapDynGrid: m.EnableSnapDynGrid(bValue); break;
    case SnapAidLine: m.EnableSnapAidLine(bValue); break;
    }
}

void FOPAutoSettings::ToggleFlag(const FOPAutoTarget& t, Flag nFlag)
{
    SetFlag(t, nFlag, !GetFlag(t, nFlag));
}

BOOL FOPAutoSettings::IsCenterDrawAllowed(const FOPAutoTarget& t)
{
    return t.HasView() && t.pCanvas->IsCreate1stPointAsCenter();
}

void FOPAutoSettings::EnableCenterDraw(const FOPAutoTarget& t, BOOL bEnable)
{
    if (t.HasView())
        t.pCanvas->EnableCreate1stPointAsCenter(bEnable);
}

void FOPAutoSettings::FlashShape(const FOPAutoTarget& t, long shape, short nTimes)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    if (!t.HasView() || !s)
        return;
    CFOCanvasShapeList list(10);
    list.AddTail(s);
    t.pCanvas->FlashShapes(list, nTimes);
}

void FOPAutoSettings::ChangeRulerUnit(const FOPAutoTarget& t, short nUnit)
{
    if (!t.HasView())
        return;
    t.pCanvas->ChangeRulerUnit(static_cast<FieldUnit>(nUnit));
    if (t.HasModel())
        t.pModel->SetUIUnit(static_cast<FieldUnit>(nUnit));
}

long FOPAutoSettings::GetBackgroundShapeCount(const FOPAutoTarget& t)
{
    CFOBackShape* back = t.HasModel() ? t.pModel->GetBackDrawComp() : nullptr;
    return back ? back->GetCompCount() : 0;
}

void FOPAutoSettings::AddShapeToBack(const FOPAutoTarget& t, long shape)
{
    CFOBackShape* back = t.HasModel() ? t.pModel->GetBackDrawComp() : nullptr;
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape); back && s)
        back->AddShape(s);
}

void FOPAutoSettings::RemoveAllShapesFromBack(const FOPAutoTarget& t)
{
    if (CFOBackShape* back = t.HasModel() ? t.pModel->GetBackDrawComp() : nullptr)
        back->RemoveAllShapes();
}

void FOPAutoSettings::EnableUniqueCaption(const FOPAutoTarget& t, BOOL bEnable)
{
    if (t.HasModel())
        t.pModel->EnableUniqueCaption(bEnable);
}

void FOPAutoSettings::EnableUniqueName(const FOPAutoTarget& t, BOOL bEnable)
{
    if (t.HasModel())
        t.pModel->EnableUniqueName(bEnable);
}

void FOPAutoSettings::SetPointLimitWithPage(const FOPAutoTarget& t, BOOL bWithin)
{
    if (t.HasModel())
        t.pModel->SetPointLimitWithPage(bWithin);
}

void FOPAutoSettings::SetAllowHoleLink(const FOPAutoTarget& t, BOOL bEnable)
{
    SetForm(t, 2024, [&](CFOFormProperties& f) { f.SetAllowHoleLink(bEnable); });
}

double FOPAutoSettings::GetGaugeCurrentValue(const FOPAutoTarget& t, long shape)
{
    if (t.pCtrl)
        return 0.0;
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return s ? s->GetCurrentValue() : 0.0;
}

void FOPAutoSettings::SetGaugeCurrentValue(const FOPAutoTarget& t, long shape, double dValue)
{
    if (t.pCtrl)
        return;
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->SetCurrentValue(dValue);
}

void FOPAutoSettings::LockUpdate(const FOPAutoTarget& t, BOOL bLock)
{
    if (t.HasView())
        t.pCanvas->LockUpdate(bLock);
}

BOOL FOPAutoSettings::IsLockUpdate(const FOPAutoTarget& t)
{
    return t.HasView() && t.pCanvas->IsLockUpdate();
}
