// The page object: page and canvas size, colours, collections and general
// members of the model.
#include "control/TVxComModel.h"

#include "control/TVxComSelection.h"
#include "control/TVxComShapes.h"
#include "model/CFODataModel.h"

#include <cmath>

namespace {

// A double as an int, truncated; NaN gives 0 and values out of range the
// nearest end.
int PageTruncated(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= 2147483647.0)
        return 2147483647;
    if (d <= -2147483648.0)
        return int(-2147483647 - 1);
    return int(d);
}

} // namespace

void TVxComModel::SetPageExtent(LONG RECT::*pFar, LONG RECT::*pNear, long nLength)
{
    CFODataModel* m = GetModel();
    if (!m)
        return;
    const FOPRect page = m->GetPagePosition();
    CRect rc(page.left, page.top, page.right, page.bottom);
    rc.*pFar = rc.*pNear + nLength;
    m->SetPagePositionNew(rc);
}

long TVxComModel::GetHeight()
{
    CFODataModel* m = GetModel();
    if (!m)
        return 0;
    const FOPRect rc = m->GetPagePosition();
    return long(rc.bottom - rc.top);
}

void TVxComModel::SetHeight(long nValue)
{
    SetPageExtent(&RECT::bottom, &RECT::top, nValue);
}

long TVxComModel::GetWidth()
{
    CFODataModel* m = GetModel();
    if (!m)
        return 0;
    const FOPRect rc = m->GetPagePosition();
    return long(rc.right - rc.left);
}

void TVxComModel::SetWidth(long nValue)
{
    SetPageExtent(&RECT::right, &RECT::left, nValue);
}

LPDISPATCH TVxComModel::GetShapes()
{
    return TVxComShapes::Make(this, this)->GetIDispatch(FALSE);
}

LPDISPATCH TVxComModel::GetSelection()
{
    return TVxComSelection::Make(this, this)->GetIDispatch(FALSE);
}

// BackgroundColor and PaperColor are the model's background colour,
// GridColor and GuidelineColor its grid colour.
long TVxComModel::GetBackgroundColor()
{
    return GetBkColor();
}

void TVxComModel::SetBackgroundColor(long nValue)
{
    SetBkColor(nValue);
}

long TVxComModel::GetPaperColor()
{
    return GetBkColor();
}

void TVxComModel::SetPaperColor(long nValue)
{
    SetBkColor(nValue);
}

long TVxComModel::GetGridColor()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetGridColor()) : 0;
}

void TVxComModel::SetGridColor(long nValue)
{
    if (CFODataModel* m = GetModel())
        m->SetGridColor(COLORREF(nValue));
}

long TVxComModel::GetGuidelineColor()
{
    return GetGridColor();
}

void TVxComModel::SetGuidelineColor(long nValue)
{
    SetGridColor(nValue);
}

long TVxComModel::GetPaperOutlineColor()
{
    return GetPageBkColor();
}

void TVxComModel::SetPaperOutlineColor(long nValue)
{
    SetPageBkColor(nValue);
}

// The paper's shadow colour and offset, the paper itself and landscape are
// not the model's: fixed answers, puts ignored.
long TVxComModel::GetPaperShadowColor()
{
    return 0;
}

void TVxComModel::SetPaperShadowColor(long) {}

BOOL TVxComModel::GetShowPaper()
{
    return TRUE;
}

void TVxComModel::SetShowPaper(BOOL) {}

long TVxComModel::GetPaperShadowOffset()
{
    return 0;
}

void TVxComModel::SetPaperShadowOffset(long) {}

BOOL TVxComModel::GetLandscape()
{
    return FALSE;
}

void TVxComModel::SetLandscape(BOOL) {}

BOOL TVxComModel::GetShowPaperShadow()
{
    return IsBorderShow();
}

void TVxComModel::SetShowPaperShadow(BOOL bValue)
{
    SetBorderShow(bValue);
}

// A put changes the page rectangle as Width and Height do.
long TVxComModel::GetCanvasHeight()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetCanvasSize().cy) : 0;
}

void TVxComModel::SetCanvasHeight(long nValue)
{
    SetHeight(nValue);
}

long TVxComModel::GetCanvasWidth()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetCanvasSize().cx) : 0;
}

void TVxComModel::SetCanvasWidth(long nValue)
{
    SetWidth(nValue);
}

BOOL TVxComModel::IsEmpty()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->GetShapes()->GetCount() == 0) : FALSE;
}

BOOL TVxComModel::FindShape(long pShape)
{
    CFODataModel* m = GetModel();
    CFODrawShape* p = ShapeOf(pShape);
    return m && p ? BOOL(m->FindShape(p) != 0) : FALSE;
}

double TVxComModel::GetUIScale()
{
    CFODataModel* m = GetModel();
    return m ? double(*m->GetUIScale()) : 0.0;
}

void TVxComModel::SetUIScale(double aScale)
{
    CFODataModel* m = GetModel();
    // The shapes are rescaled by the old scale over the new one: a scale
    // that is not a positive number would collapse or lose them.
    if (!m || !(aScale > 0.0) || !std::isfinite(aScale))
        return;
    m->SetUIScale(FOPFraction(aScale), TRUE);
}

void TVxComModel::SetCanvasSize(double dWidth, double dHeight)
{
    if (CFODataModel* m = GetModel())
        m->SetCanvasSize(CSize(PageTruncated(dWidth), PageTruncated(dHeight)));
}

long TVxComModel::GetCompsCount()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetCompsCount()) : 0;
}

void TVxComModel::SetRectsDirty()
{
    if (CFODataModel* m = GetModel())
        m->SetRectsDirty();
}

void TVxComModel::SetModifiedFlag(BOOL bModified)
{
    if (CFODataModel* m = GetModel())
        m->SetModifiedFlag(bModified);
}

BOOL TVxComModel::IsModified()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsModified()) : FALSE;
}

long TVxComModel::GetAllObjBoundRectStartX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetAllObjBoundRect().left) : 0;
}

long TVxComModel::GetAllObjBoundRectStartY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetAllObjBoundRect().top) : 0;
}

long TVxComModel::GetAllObjBoundRectEndX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetAllObjBoundRect().right) : 0;
}

long TVxComModel::GetAllObjBoundRectEndY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetAllObjBoundRect().bottom) : 0;
}

long TVxComModel::GetAllVisibleObjBoundRectStartX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetAllVisibleObjBoundRect().left) : 0;
}

long TVxComModel::GetAllVisibleObjBoundRectStartY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetAllVisibleObjBoundRect().top) : 0;
}

long TVxComModel::GetAllVisibleObjBoundRectEndX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetAllVisibleObjBoundRect().right) : 0;
}

long TVxComModel::GetAllVisibleObjBoundRectEndY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetAllVisibleObjBoundRect().bottom) : 0;
}

short TVxComModel::GetUIUnit()
{
    CFODataModel* m = GetModel();
    return m ? short(m->GetUIUnit()) : 0;
}

void TVxComModel::SetUIUnit(short eUnit)
{
    CFODataModel* m = GetModel();
    // Only the units the library knows.
    if (m && eUnit >= short(FUNIT_NONE) && eUnit <= short(FUNIT_PIXEL))
        m->SetUIUnit(FieldUnit(eUnit));
}

long TVxComModel::GetPrinterPaperSizeX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrinterPaperSize().cx) : 0;
}

long TVxComModel::GetPrinterPaperSizeY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrinterPaperSize().cy) : 0;
}

void TVxComModel::SetGridSize(double dWidth, double dHeight)
{
    if (CFODataModel* m = GetModel())
        m->SetGridSize(dWidth, dHeight);
}

void TVxComModel::ShowAllPorts(BOOL bShow)
{
    if (CFODataModel* m = GetModel())
        m->ShowAllPorts(bShow);
}

