// The page object: page position and size, grid, snapping, margins, the
// model's flags and colours, and its undo history.
#include "control/TVxComModel.h"

#include "model/CFODataModel.h"

long TVxComModel::GetUnit()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetUnit()) : 0;
}

void TVxComModel::ShowPort(BOOL bShow)
{
    if (CFODataModel* m = GetModel())
        m->ShowPort(bShow);
}

BOOL TVxComModel::IsPortShow()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsPortShow()) : FALSE;
}

long TVxComModel::GetCanvasSizeX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetCanvasSize().cx) : 0;
}

long TVxComModel::GetCanvasSizeY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetCanvasSize().cy) : 0;
}

long TVxComModel::GetPagePositionStartX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPagePosition().left) : 0;
}

long TVxComModel::GetPagePositionStartY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPagePosition().top) : 0;
}

long TVxComModel::GetPagePositionEndX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPagePosition().right) : 0;
}

long TVxComModel::GetPagePositionEndY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPagePosition().bottom) : 0;
}

void TVxComModel::SetPageOrigin(long x, long y)
{
    if (CFODataModel* m = GetModel())
        m->SetPageOrigin(x, y);
}

void TVxComModel::SetPageSize(long cx, long cy)
{
    if (CFODataModel* m = GetModel())
        m->SetPageSize(int(cx), int(cy));
}

long TVxComModel::GetPageWidthWithPrintPages()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPageWidthWithPrintPages()) : 0;
}

void TVxComModel::SetPageWidthWithPrintPages(long nNumber)
{
    if (CFODataModel* m = GetModel())
        m->SetPageWidthWithPrintPages(nNumber);
}

long TVxComModel::GetPageHeightWithPrintPages()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPageHeightWithPrintPages()) : 0;
}

void TVxComModel::SetPageHeightWithPrintPages(long nNumber)
{
    if (CFODataModel* m = GetModel())
        m->SetPageHeightWithPrintPages(nNumber);
}

void TVxComModel::ChangePositionWithPages(long nHorzPages, long nVertPages)
{
    if (CFODataModel* m = GetModel())
        m->ChangePositionWithPages(nHorzPages, nVertPages);
}

void TVxComModel::EnterEditingBack()
{
    if (CFODataModel* m = GetModel())
        m->EnterEditingBack();
}

void TVxComModel::EndEditingBack(BOOL bUpdate)
{
    if (CFODataModel* m = GetModel())
        m->EndEditingBack(bUpdate);
}

long TVxComModel::GetAllShapesCountInDepth()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetAllShapesCountInDepth()) : 0;
}

BOOL TVxComModel::HasMargin()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->HasMargin()) : FALSE;
}

void TVxComModel::ShowMargin(BOOL bHas)
{
    if (CFODataModel* m = GetModel())
        m->ShowMargin(bHas);
}

long TVxComModel::GetGridX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetGridX()) : 0;
}

long TVxComModel::GetGridY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetGridY()) : 0;
}

BOOL TVxComModel::IsGridPrintable()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsGridPrintable()) : FALSE;
}

void TVxComModel::SetGridPrintable(BOOL bEnable)
{
    if (CFODataModel* m = GetModel())
        m->SetGridPrintable(bEnable);
}

float TVxComModel::GetPrintXScale()
{
    CFODataModel* m = GetModel();
    return m ? float(m->GetPrintXScale()) : 0.0f;
}

void TVxComModel::SetPrintXScale(float fValue)
{
    if (CFODataModel* m = GetModel())
        m->SetPrintXScale(fValue);
}

float TVxComModel::GetPrintYScale()
{
    CFODataModel* m = GetModel();
    return m ? float(m->GetPrintYScale()) : 0.0f;
}

void TVxComModel::SetPrintYScale(float fValue)
{
    if (CFODataModel* m = GetModel())
        m->SetPrintYScale(fValue);
}

BOOL TVxComModel::IsEnableInsertPortWithin()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsEnableInsertPortWithin()) : FALSE;
}

void TVxComModel::EnableInsertPortWithin(BOOL bEnable)
{
    if (CFODataModel* m = GetModel())
        m->EnableInsertPortWithin(bEnable);
}

short TVxComModel::GetGridLineType()
{
    CFODataModel* m = GetModel();
    return m ? short(m->GetGridLineType()) : 0;
}

void TVxComModel::SetGridLineType(short nType)
{
    if (CFODataModel* m = GetModel())
        m->SetGridLineType(nType);
}

BOOL TVxComModel::IsGrid()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsGrid()) : FALSE;
}

void TVxComModel::ShowGrid(BOOL bS)
{
    if (CFODataModel* m = GetModel())
        m->ShowGrid(bS);
}

BOOL TVxComModel::IsSnapToGrid()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsSnapToGrid()) : FALSE;
}

void TVxComModel::SetSnapToGrid(BOOL bSnap)
{
    if (CFODataModel* m = GetModel())
        m->SetSnapToGrid(bSnap);
}

BOOL TVxComModel::IsEnableSnapDynGrid()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsEnableSnapDynGrid()) : FALSE;
}

void TVxComModel::EnableSnapDynGrid(BOOL bEnable)
{
    if (CFODataModel* m = GetModel())
        m->EnableSnapDynGrid(bEnable);
}

BOOL TVxComModel::IsEnableSnapAidLine()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsEnableSnapAidLine()) : FALSE;
}

void TVxComModel::EnableSnapAidLine(BOOL bEnable)
{
    if (CFODataModel* m = GetModel())
        m->EnableSnapAidLine(bEnable);
}

BOOL TVxComModel::IsEnableSnapToControlHandle()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsEnableSnapToControlHandle()) : FALSE;
}

void TVxComModel::EnableSnapToControlHandle(BOOL bEnable)
{
    if (CFODataModel* m = GetModel())
        m->EnableSnapToControlHandle(bEnable);
}

BOOL TVxComModel::IsEnableSnapToSpot()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsEnableSnapToSpot()) : FALSE;
}

void TVxComModel::EnableSnapToSpot(BOOL bEnable)
{
    if (CFODataModel* m = GetModel())
        m->EnableSnapToSpot(bEnable);
}

BOOL TVxComModel::IsEnableSnapToIntersectPoint()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsEnableSnapToIntersectPoint()) : FALSE;
}

void TVxComModel::EnableSnapToIntersectPoint(BOOL bEnable)
{
    if (CFODataModel* m = GetModel())
        m->EnableSnapToIntersectPoint(bEnable);
}

BOOL TVxComModel::IsEnableSnapToHelpLine()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsEnableSnapToHelpLine()) : FALSE;
}

void TVxComModel::EnableSnapToHelpLine(BOOL bEnable)
{
    if (CFODataModel* m = GetModel())
        m->EnableSnapToHelpLine(bEnable);
}

BOOL TVxComModel::IsEnableSnapToPageBorder()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsEnableSnapToPageBorder()) : FALSE;
}

void TVxComModel::EnableSnapToPageBoder(BOOL bEnable)
{
    if (CFODataModel* m = GetModel())
        m->EnableSnapToPageBoder(bEnable);
}

BOOL TVxComModel::IsAllowHoleLink()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsAllowHoleLink()) : FALSE;
}

void TVxComModel::SetAllowHoleLink(BOOL bAllow)
{
    if (CFODataModel* m = GetModel())
        m->SetAllowHoleLink(bAllow);
}

long TVxComModel::GetMarginXStart()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetMarginXStart()) : 0;
}

void TVxComModel::SetMarginXStart(long x)
{
    if (CFODataModel* m = GetModel())
        m->SetMarginXStart(x);
}

long TVxComModel::GetMarginYStart()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetMarginYStart()) : 0;
}

void TVxComModel::SetMarginYStart(long y)
{
    if (CFODataModel* m = GetModel())
        m->SetMarginYStart(y);
}

long TVxComModel::GetMarginXEnd()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetMarginXEnd()) : 0;
}

void TVxComModel::SetMarginXEnd(long x)
{
    if (CFODataModel* m = GetModel())
        m->SetMarginXEnd(x);
}

long TVxComModel::GetMarginYEnd()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetMarginYEnd()) : 0;
}

void TVxComModel::SetMarginYEnd(long y)
{
    if (CFODataModel* m = GetModel())
        m->SetMarginYEnd(y);
}

void TVxComModel::EnableUniqueCaption(BOOL bEnable)
{
    if (CFODataModel* m = GetModel())
        m->EnableUniqueCaption(bEnable);
}

BOOL TVxComModel::IsEnableUniqueName()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsEnableUniqueName()) : FALSE;
}

BOOL TVxComModel::IsEnableUnqueCaption()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsEnableUnqueCaption()) : FALSE;
}

void TVxComModel::EnableUniqueName(BOOL bUniqueName)
{
    if (CFODataModel* m = GetModel())
        m->EnableUniqueName(bUniqueName);
}

BOOL TVxComModel::IsDesignMode()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsDesignMode()) : FALSE;
}

void TVxComModel::SetDesignMode(BOOL bDesign)
{
    if (CFODataModel* m = GetModel())
        m->SetDesignMode(bDesign);
}

BOOL TVxComModel::IsLock()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsLock()) : FALSE;
}

void TVxComModel::LockComp(BOOL bL)
{
    if (CFODataModel* m = GetModel())
        m->LockComp(bL);
}

long TVxComModel::GetBkColor()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetBkColor()) : 0;
}

void TVxComModel::SetBkColor(long crBkColor)
{
    if (CFODataModel* m = GetModel())
        m->SetBkColor(COLORREF(crBkColor));
}

long TVxComModel::GetPageBkColor()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPageBkColor()) : 0;
}

void TVxComModel::SetPageBkColor(long crBkColor)
{
    if (CFODataModel* m = GetModel())
        m->SetPageBkColor(COLORREF(crBkColor));
}

void TVxComModel::OffsetCanvas(long ptOffsetX, long ptOffsetY)
{
    if (CFODataModel* m = GetModel())
        m->OffsetCanvas(CPoint(int(ptOffsetX), int(ptOffsetY)));
}

BOOL TVxComModel::IsLockWithPages()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsLockWithPages()) : FALSE;
}

void TVxComModel::SetLockWithPages(BOOL bLock)
{
    if (CFODataModel* m = GetModel())
        m->SetLockWithPages(bLock);
}

BOOL TVxComModel::IsPointLimitWithPage()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsPointLimitWithPage()) : FALSE;
}

void TVxComModel::SetPointLimitWithPage(BOOL bLimit)
{
    if (CFODataModel* m = GetModel())
        m->SetPointLimitWithPage(bLimit);
}

BOOL TVxComModel::IsBorderShow()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsBorderShow()) : FALSE;
}

void TVxComModel::SetBorderShow(BOOL bShow)
{
    if (CFODataModel* m = GetModel())
        m->SetBorderShow(bShow);
}

void TVxComModel::ResetHistory()
{
    if (CFODataModel* m = GetModel())
        m->ResetHistory();
}

BOOL TVxComModel::CanUndo()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->CanUndo()) : FALSE;
}

BOOL TVxComModel::CanRedo()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->CanRedo()) : FALSE;
}

long TVxComModel::GetUndoActionCount()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetUndoActionCount()) : 0;
}

void TVxComModel::SetMaxUndoActionCount(long nHistorySize)
{
    if (CFODataModel* m = GetModel())
        m->SetMaxUndoActionCount(nHistorySize);
}

long TVxComModel::GetMaxUndoActionCount()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetMaxUndoActionCount()) : 0;
}

long TVxComModel::GetRedoActionCount()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetRedoActionCount()) : 0;
}

void TVxComModel::SetMaxRedoActionCount(long nHistorySize)
{
    if (CFODataModel* m = GetModel())
        m->SetMaxRedoActionCount(nHistorySize);
}

long TVxComModel::GetMaxRedoActionCount()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetMaxRedoActionCount()) : 0;
}

void TVxComModel::SetPagePosition(long dWidth, long dHeight)
{
    if (CFODataModel* m = GetModel())
        m->SetPagePosition(double(dWidth), double(dHeight));
}

void TVxComModel::SetGridX(long x)
{
    if (CFODataModel* m = GetModel())
        m->SetGridX(double(x));
}

void TVxComModel::SetGridY(long y)
{
    if (CFODataModel* m = GetModel())
        m->SetGridY(double(y));
}
