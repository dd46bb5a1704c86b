// The model's core: construction and destruction, the document defaults,
// the page geometry, the cached bounds of all shapes, the modified flag and
// the frame title, and the property objects it keeps.
#include "model/CFODataModel.h"
#include "shapes/core/FOPHandleTable.h"

#include "framework/CDocument.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOObserver.h"
#include "shapes/core/CFOPPropertyExtCache.h"

#include <cstring>
#include <ctime>

namespace {

// The logical height of a point size on the screen.
int ScreenPointsToLog(int nPoints)
{
    HDC hdc = ::GetDC(nullptr);
    const int nDpi = hdc ? ::GetDeviceCaps(hdc, LOGPIXELSY) : 96;
    if (hdc)
        ::ReleaseDC(nullptr, hdc);
    return MulDiv(nPoints, nDpi > 0 ? nDpi : 96, 72);
}

} // namespace

CFODataModel::CFODataModel(const FieldsOnly&)
    : m_nPickDistance(20), m_nHandleSize(8), m_nReserved(0), m_bSelectMode(TRUE), m_nShapeFlag(0),
      m_nCacheState(0), m_nLoadState(0), m_bOldLinkLayout(TRUE), m_pSizeFormShape(nullptr),
      m_bEnableSnapToControlHandle(TRUE), m_bEnableSnapToPort(TRUE), m_bEnableSnapDynGrid(TRUE),
      m_bEnableSnapToSpot(TRUE), m_bEnableSnapToIntersectPoint(TRUE), m_bEnableSnapToHelpLine(TRUE),
      m_bEnableSnapToPageBorder(TRUE), m_bEnableSnapAidLine(TRUE), m_bLockWithPages(FALSE), m_bBorderShow(TRUE),
      m_bEnableUniqueCaption(FALSE), m_bFormFreeSize(TRUE), m_bGridPrintable(FALSE), m_nTotalPrintPages(1),
      m_nCurrentPrintPage(0), m_bFormSelected(FALSE), m_rcPrintPosition(0, 0, 767, 1059), m_bFormMode(FALSE),
      m_strPrintFaceName("Times New Roman"), m_nPrintPointSize(10), m_nPrintHeight(ScreenPointsToLog(10)),
      m_crPrintFont(0), m_nPrintWeight(400), m_bPrintItalic(FALSE), m_bPrintUnderline(FALSE),
      m_bPrintStrikeout(FALSE), m_pPrintFont(nullptr), m_nPageWidthPages(1), m_nPageHeightPages(1),
      m_bLinePropShow(TRUE), m_bFontPropShow(TRUE), m_nMapMode(MM_ANISOTROPIC), m_bHlpLineVisible(TRUE),
      m_bOwnDrag(FALSE), m_nUIUnit(0), m_szPrinterPaper(0, 0), m_bEnableInsertPortWithin(TRUE),
      m_rcCurPhyMargin(0, 0, 0, 0), m_nLinkState(0), m_dPageWidth(1000.0), m_dPageHeight(1000.0),
      m_rcAllObjBound(0, 0, 0, 0), m_rcFormChange(0, 0, 0, 0), m_nFileVersion(gfxData.m_nCurModelVersion),
      m_bDisableDrag(FALSE), m_pActiveObserver(nullptr), m_rcPage(0, 0, 1000, 1000), m_Shapes(64, 64),
      m_bEnableRebuild(TRUE), m_bRectsDirty(TRUE)
{
    m_UIScale = FOPFraction(1, 1);
    m_rcDragLimit = FOPRect(0, 0, 0, 0);
    m_bModified = FALSE;
    // The library's current default style, as it is now.
    m_DefaultStyle = *gfxDefStyleData.GetCurDefStyle();
    memset(&m_PageSetup, 0, sizeof m_PageSetup);
}

CFODataModel::CFODataModel() : CFODataModel(FieldsOnly())
{
    // The form properties: AddNewProperty keeps a copy and marks the
    // document modified.
    {
        CFOFormProperties form(FO_PROP_FORM);
        AddNewProperty(form);
    }

    m_pSizeFormShape = new CFODrawShape;
    m_pSizeFormShape->AllocMemory(4);
    POINT pts[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    m_pSizeFormShape->SetPoints(pts, 4);
    m_pSizeFormShape->AddRef();

    memset(&m_PageSetup, 0, sizeof m_PageSetup);
    CreateDefaultPrinter();
    m_PageSetup.rtMargin = {500, 500, 500, 500};

    Create();

    srand(unsigned(time(nullptr)));
    m_szPrinterPaper = CSize(12240, 15840);

    m_bUpdate = TRUE;
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    m_bEnableRebuild = TRUE;
    m_nCacheState = 0;
    m_pActiveObserver = nullptr;
    m_nFileVersion = gfxData.m_nCurModelVersion;

    m_HitHelper.Create(m_rcPage, &m_Shapes);
    m_nReserved = 0;
}

CFODataModel::~CFODataModel()
{
    FOPHandleTable::Forget(this);
    // The document's own shapes and history come back before anything goes.
    EndEditingBack(FALSE);
    ResetHistory();
    if (m_pSizeFormShape)
        m_pSizeFormShape->Release();
    m_pSizeFormShape = nullptr;
    m_bmpCache.DeleteObject();
    ClearAllProp();
    ClearAllHelpLines();
    ClearLayer();
    if (m_PageSetup.hDevNames)
        ::GlobalFree(m_PageSetup.hDevNames);
    if (m_PageSetup.hDevMode)
        ::GlobalFree(m_PageSetup.hDevMode);
    m_PageSetup.hDevNames = nullptr;
    m_PageSetup.hDevMode = nullptr;

    NotifyObserver(FOP_HINT_MODEL_CLOSING, nullptr);
    m_listObservers.RemoveAll();

    delete m_pPrintFont;
    m_pPrintFont = nullptr;

    FO_GLOBAL::FreeObjectCache();
    gfxExtCache.ClearLoad();

    m_listTemp.RemoveAll();
    m_pActiveObserver = nullptr;
    ReleaseContainer(m_PrepareList);
    ReleaseContainer(m_BackEditList);
}

void CFODataModel::DoInitData()
{
    CFOFormProperties* fp = GetDefaultProperty();
    SetPrintPosition(GetPrintPageSize());
    const CRect pp = GetPrintPosition();
    if (!fp)
        return;

    fp->SetGridX(0.125);
    OnModelPropertyChange(P_ID_FORM_GRIDX, fp);
    fp->SetGridY(0.125);
    OnModelPropertyChange(P_ID_FORM_GRIDY, fp);
    fp->SetGridColor(0x656565);
    OnModelPropertyChange(P_ID_FORM_GRIDCOLOR, fp);
    fp->SetGridLineType(1);
    OnModelPropertyChange(P_ID_FORM_GRIDLINETYPE, fp);

    if (m_bFormMode) {
        m_bFormFreeSize = TRUE;
        fp->SetBkColor(gfxData.m_clrBtnFace);
        fp->Set3DBorder(TRUE);
        fp->SetCloseButton(TRUE);
        fp->ShowTitleBar(TRUE);
        fp->ShowIcon(TRUE);
        fp->ShowMargin(TRUE);
        fp->SetPageBkColor(0xAE9990);
        SetPagePosition(500.0, 400.0);
    } else {
        m_bFormFreeSize = FALSE;
        const double dWidth = double(pp.right - pp.left) * double(m_nPageWidthPages);
        const double dHeight = double(pp.bottom - pp.top) * double(m_nPageHeightPages);
        fp->SetBkColor(0xFFFFFF);
        SetPagePosition(dWidth, dHeight);
    }

    fp->SetObjectCaption("Caption");
    fp->SetMarginXStart(14);
    fp->SetMarginYStart(14);
    fp->SetMarginXEnd(14);
    fp->SetMarginYEnd(14);

    ResetHistory();
}

// ---- Page geometry

FOPRect CFODataModel::GetPagePosition() const
{
    FOPRect rc = m_rcPage;
    rc.right = rc.left + CFODrawHelper::RoundValue(m_dPageWidth);
    rc.bottom = rc.top + CFODrawHelper::RoundValue(m_dPageHeight);
    return rc;
}

CSize CFODataModel::GetCanvasSize() const
{
    const FOPRect rc = GetPagePosition();
    return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

void CFODataModel::SetCanvasSize(const CSize& size)
{
    SetPagePosition(double(size.cx), double(size.cy));
}

void CFODataModel::GetPagePositionNew(double& dWidth, double& dHeight) const
{
    dWidth = m_dPageWidth;
    dHeight = m_dPageHeight;
}

void CFODataModel::SetPagePosition(const double& dWidth, const double& dHeight)
{
    m_dPageWidth = dWidth;
    m_dPageHeight = dHeight;
}

void CFODataModel::SetPagePositionNew(const CRect& rect)
{
    const FOPRect rcOld = m_rcPage;
    SetPagePosition(double(rect.Width()), double(rect.Height()));
    m_rcPage = FOPRect(rect);
    if (rcOld != m_rcPage)
        RebuildStore(m_rcPage);
}

void CFODataModel::SetPageOrigin(int x, int y)
{
    if (m_rcPage.left == x && m_rcPage.top == y)
        return;
    m_rcPage.left = x;
    m_rcPage.top = y;
    RebuildStore(m_rcPage);
}

void CFODataModel::SetPageSize(int cx, int cy)
{
    const long nRight = m_rcPage.left + cx;
    const long nBottom = m_rcPage.top + cy;
    if (m_rcPage.right == nRight && m_rcPage.bottom == nBottom)
        return;
    m_rcPage.right = nRight;
    m_rcPage.bottom = nBottom;
    RebuildStore(m_rcPage);
}

void CFODataModel::OffsetCanvas(const CPoint& ptOffset)
{
    if (ptOffset.x == 0 && ptOffset.y == 0)
        return;
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i)))
            pShape->OffsetAllPoints(ptOffset);
    m_rcPage.Move(ptOffset.x, ptOffset.y);
    RebuildStore(m_rcPage);
}

void CFODataModel::ChangeFormPos(CRect& rect)
{
    SetPagePositionNew(rect);
}

void CFODataModel::ChangeFormPosAndName(CRect& rect, CString& strCaption)
{
    SetPagePositionNew(rect);
    if (CFOFormProperties* fp = GetDefaultProperty())
        fp->SetObjectCaption(strCaption);
    SetModifiedFlag(TRUE);
}

// ---- Cached bounds

const FOPRect& CFODataModel::GetAllObjBoundRect() const
{
    if (m_bRectsDirty) {
        const_cast<CFODataModel*>(this)->RecalcRects();
        const_cast<CFODataModel*>(this)->m_bRectsDirty = FALSE;
    }
    return m_rcAllObjBound;
}

void CFODataModel::RecalcRects()
{
    m_rcAllObjBound = FOPRect(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i));
        if (!pShape || !pShape->IsVisible())
            continue;
        FOPRect rc = pShape->GetBoundRect();
        rc.Justify();
        if (bFirst)
            m_rcAllObjBound = rc;
        else
            m_rcAllObjBound.Union(rc);
        bFirst = FALSE;
    }
}

CSize CFODataModel::GetMostFormSize()
{
    const FOPRect& rc = GetAllObjBoundRect();
    return CSize(rc.right, rc.bottom);
}

// ---- Title

void CFODataModel::ModifyFrameTitle(CDocument* pDoc)
{
    if (!pDoc)
        return;
    if (m_strDocTitle.IsEmpty() && !pDoc->GetTitle().IsEmpty())
        m_strDocTitle = pDoc->GetTitle();
    if (m_strDocTitle.IsEmpty())
        return;

    const char kMarker[] = " *";
    const BOOL bMark = IsDirty() && m_strDocTitle.Find('*') < 0;
    // 512 characters with the terminator; room is kept for the marker.
    char szText[512];
    const size_t nRoom = sizeof szText - 1 - (bMark ? sizeof kMarker - 1 : 0);
    size_t nLen = size_t(m_strDocTitle.GetLength());
    if (nLen > nRoom)
        nLen = nRoom;
    memcpy(szText, LPCSTR(m_strDocTitle), nLen);
    szText[nLen] = '\0';
    if (bMark)
        strcat(szText, kMarker);

    if (strcmp(LPCSTR(pDoc->GetTitle()), szText) != 0) {
        pDoc->SetTitle(szText);
        pDoc->UpdateFrameCounts();
    }
}

// ---- Property objects

CFOFormProperties* CFODataModel::GetDefaultProperty() const
{
    return dynamic_cast<CFOFormProperties*>(FindProperty(FO_PROP_FORM));
}

void CFODataModel::ClearAllProp()
{
    m_listProperties.RemoveAll();
}

BOOL CFODataModel::IsDesignMode() const
{
    CFOFormProperties* fp = GetDefaultProperty();
    return fp ? fp->IsDesignMode() : TRUE;
}


// ---- Emptying

void CFODataModel::ResetContent2()
{
    ResetHistory();
    m_Shapes.RemoveAll();
    ClearLayer();
    ClearAllHelpLines();
    ReleaseContainer(m_PrepareList);
    // The index must not keep the released shapes.
    RebuildStore(m_rcPage);
    SetRectsDirty();
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
}

void CFODataModel::ResetContent()
{
    ResetContent2();
    gfxExtCache.m_bChanged = TRUE;
    FO_GLOBAL::FreeObjectCache();
}

// ---- Form settings

// The form properties, or a fallback object with the defaults for a model
// whose property list was emptied.
#define FO_FORM_GET(expr, fallback)                                                                                \
    {                                                                                                              \
        const CFOFormProperties* fp = GetDefaultProperty();                                                        \
        return fp ? fp->expr : fallback;                                                                           \
    }
#define FO_FORM_SET(call, id)                                                                                      \
    {                                                                                                              \
        CFOFormProperties* fp = GetDefaultProperty();                                                              \
        if (!fp)                                                                                                   \
            return;                                                                                                \
        fp->call;                                                                                                  \
        OnModelPropertyChange(id, fp);                                                                             \
    }

BOOL CFODataModel::Has3DBorder() const FO_FORM_GET(Has3DBorder(), FALSE)
void CFODataModel::Set3DBorder(const BOOL& b) FO_FORM_SET(Set3DBorder(b), P_ID_FORM_3DBORDER)
BOOL CFODataModel::HasCloseButton() const FO_FORM_GET(HasCloseButton(), FALSE)
void CFODataModel::SetCloseButton(const BOOL& b) FO_FORM_SET(SetCloseButton(b), P_ID_FORM_CLOSEBUTTON)
BOOL CFODataModel::HasMinButton() const FO_FORM_GET(HasMinButton(), FALSE)
void CFODataModel::SetMinButton(const BOOL& b) FO_FORM_SET(SetMinButton(b), P_ID_FORM_MINBUTTON)
BOOL CFODataModel::HasMaxButton() const FO_FORM_GET(HasMaxButton(), FALSE)
void CFODataModel::SetMaxButton(const BOOL& b) FO_FORM_SET(SetMaxButton(b), P_ID_FORM_MAXBUTTON)
BOOL CFODataModel::HasHelpButton() const FO_FORM_GET(HasHelpButton(), FALSE)
void CFODataModel::SetHelpButton(const BOOL& b) FO_FORM_SET(SetHelpButton(b), P_ID_FORM_HELPBUTTON)
BOOL CFODataModel::HasIcon() const FO_FORM_GET(HasIcon(), FALSE)
void CFODataModel::ShowIcon(const BOOL& b) FO_FORM_SET(ShowIcon(b), P_ID_FORM_ICON)
BOOL CFODataModel::HasTitleBar() const FO_FORM_GET(HasTitleBar(), FALSE)
void CFODataModel::ShowTitleBar(const BOOL& b) FO_FORM_SET(ShowTitleBar(b), P_ID_FORM_TITLEBAR)
BOOL CFODataModel::HasMargin() const FO_FORM_GET(HasMargin(), TRUE)
void CFODataModel::ShowMargin(const BOOL& b) FO_FORM_SET(ShowMargin(b), P_ID_FORM_MARGIN)
double CFODataModel::GetGridX2() const FO_FORM_GET(GetGridX2(), 0.1)
void CFODataModel::SetGridX(const double& d) FO_FORM_SET(SetGridX(d), P_ID_FORM_GRIDX)
double CFODataModel::GetGridY2() const FO_FORM_GET(GetGridY2(), 0.1)
void CFODataModel::SetGridY(const double& d) FO_FORM_SET(SetGridY(d), P_ID_FORM_GRIDY)
COLORREF CFODataModel::GetGridColor() const FO_FORM_GET(GetGridColor(), 0x4F4F4F)
void CFODataModel::SetGridColor(const COLORREF& cr) FO_FORM_SET(SetGridColor(cr), P_ID_FORM_GRIDCOLOR)
BOOL CFODataModel::IsGrid() const FO_FORM_GET(IsGrid(), TRUE)
void CFODataModel::ShowGrid(const BOOL& b) FO_FORM_SET(ShowGrid(b), P_ID_FORM_SHOWGRID)
BOOL CFODataModel::IsSnapToGrid() const FO_FORM_GET(IsSnapToGrid(), TRUE)
void CFODataModel::SetSnapToGrid(const BOOL& b) FO_FORM_SET(SetSnapToGrid(b), P_ID_FORM_SNAPTOGRID)
int CFODataModel::GetGridLineType() const FO_FORM_GET(GetGridLineType(), 1)
void CFODataModel::SetGridLineType(const int& n) FO_FORM_SET(SetGridLineType(n), P_ID_FORM_GRIDLINETYPE)
void CFODataModel::SetMarginXStart(const int& n) FO_FORM_SET(SetMarginXStart(n), P_ID_FORM_MARGINXSTART)
void CFODataModel::SetMarginYStart(const int& n) FO_FORM_SET(SetMarginYStart(n), P_ID_FORM_MARGINYSTART)
void CFODataModel::SetMarginXEnd(const int& n) FO_FORM_SET(SetMarginXEnd(n), P_ID_FORM_MARGINXEND)
void CFODataModel::SetMarginYEnd(const int& n) FO_FORM_SET(SetMarginYEnd(n), P_ID_FORM_MARGINYEND)
CString CFODataModel::GetObjectName() const FO_FORM_GET(GetObjectName(), CString())
void CFODataModel::SetObjectName(const CString& s) FO_FORM_SET(SetObjectName(s), P_ID_FORM_NAME)
CString CFODataModel::GetObjectCaption() const FO_FORM_GET(GetObjectCaption(), CString())
void CFODataModel::SetObjectCaption(const CString& s) FO_FORM_SET(SetObjectCaption(s), P_ID_FORM_CAPTION)
UINT CFODataModel::GetType() const FO_FORM_GET(GetType(), 102u)
void CFODataModel::SetType(const UINT& n) FO_FORM_SET(SetType(n), P_ID_FORM_TYPE)
BOOL CFODataModel::IsLock() const FO_FORM_GET(IsLock(), FALSE)
void CFODataModel::LockComp(const BOOL& b) FO_FORM_SET(LockComp(b), P_ID_FORM_LOCK)
BOOL CFODataModel::IsAllowHoleLink() const FO_FORM_GET(IsAllowHoleLink(), TRUE)
void CFODataModel::SetAllowHoleLink(const BOOL& b) FO_FORM_SET(SetAllowHoleLink(b), P_ID_FORM_ALLOWHOLE)
CString CFODataModel::GetFaceName() const FO_FORM_GET(GetFaceName(), CString())
void CFODataModel::SetFaceName(LPCTSTR lpsz) FO_FORM_SET(SetFaceName(lpsz), P_ID_FORM_FACENAME)
int CFODataModel::GetPointSize() const FO_FORM_GET(GetPointSize(), 10)
void CFODataModel::SetPointSize(const int& n, CDC* pDC) FO_FORM_SET(SetPointSize(n, pDC), P_ID_FORM_POINTSIZE)
int CFODataModel::GetHeight() const FO_FORM_GET(GetHeight(), 0)
void CFODataModel::SetHeight(const int& n, CDC* pDC) FO_FORM_SET(SetHeight(n, pDC), P_ID_FORM_HEIGHT)
COLORREF CFODataModel::GetFontColor() const FO_FORM_GET(GetFontColor(), 0)
void CFODataModel::SetFontColor(const COLORREF& cr) FO_FORM_SET(SetFontColor(cr), P_ID_FORM_FONTCOLOR)
int CFODataModel::GetWeight() const FO_FORM_GET(GetWeight(), 400)
void CFODataModel::SetWeight(const int& n) FO_FORM_SET(SetWeight(n), P_ID_FORM_WEIGHT)
BOOL CFODataModel::GetItalic() const FO_FORM_GET(GetItalic(), FALSE)
void CFODataModel::SetItalic(const BOOL& b) FO_FORM_SET(SetItalic(b), P_ID_FORM_ITALIC)
BOOL CFODataModel::GetUnderline() const FO_FORM_GET(GetUnderline(), FALSE)
void CFODataModel::SetUnderline(const BOOL& b) FO_FORM_SET(SetUnderline(b), P_ID_FORM_UNDERLINE)
BOOL CFODataModel::GetStrikeout() const FO_FORM_GET(GetStrikeout(), FALSE)
void CFODataModel::SetStrikeout(const BOOL& b) FO_FORM_SET(SetStrikeout(b), P_ID_FORM_STRIKEOUT)
COLORREF CFODataModel::GetBkColor() const FO_FORM_GET(GetBkColor(), 0xFFFFFF)
void CFODataModel::SetBkColor(const COLORREF& cr) FO_FORM_SET(SetBkColor(cr), P_ID_FORM_BKCOLOR)
COLORREF CFODataModel::GetPageBkColor() const FO_FORM_GET(GetPageBkColor(), 0xF9F9F9)
void CFODataModel::SetPageBkColor(const COLORREF& cr) FO_FORM_SET(SetPageBkColor(cr), P_ID_FORM_PAGEBKCOLOR)
int CFODataModel::GetBrushType() const FO_FORM_GET(GetBrushType(), 1)
void CFODataModel::SetBrushType(const int& n) FO_FORM_SET(SetBrushType(n), P_ID_FORM_BRUSHTYPE)
COLORREF CFODataModel::GetPatternColor() const FO_FORM_GET(GetPatternColor(), 0)
void CFODataModel::SetPatternColor(const COLORREF& cr) FO_FORM_SET(SetPatternColor(cr), P_ID_FORM_PATTERNCOLOR)
float CFODataModel::GetPrintXScale() const FO_FORM_GET(GetPrintXScale(), 1.0f)
void CFODataModel::SetPrintXScale(const float& f) FO_FORM_SET(SetPrintXScale(f), P_ID_FORM_PRINTXSCALE)
float CFODataModel::GetPrintYScale() const FO_FORM_GET(GetPrintYScale(), 1.0f)
void CFODataModel::SetPrintYScale(const float& f) FO_FORM_SET(SetPrintYScale(f), P_ID_FORM_PRINTYSCALE)

#undef FO_FORM_GET
#undef FO_FORM_SET
