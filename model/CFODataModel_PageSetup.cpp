// Page setup: the printable area of a sheet as the print position, the
// page laid out in whole print pages, form and design mode, the font of
// printed headers and footers, the shape lists printing uses and the
// header and footer fields.
#include "model/CFODataModel.h"

#include "framework/CDC.h"
#include "framework/CWinApp.h"
#include "framework/PrintSpooler.h"
#include "model/CFOScaleUint.h"
#include "render/CFODrawHelper.h"
#include "resources/ModelRes.h"
#include "shapes/core/CFODrawShape.h"

#include <cstring>

namespace {

// The page background of a form.
const COLORREF kFormPageColor = 0xAE9990;
// The printable page when there is no printer: Letter at 96 dpi less the
// default margins.
const CRect kNoPrinterPage(0, 0, 767, 1059);

CString Resource(UINT nId, const char* pszFallback)
{
    CString str;
    if (!str.LoadString(nId))
        str = pszFallback;
    return str;
}

CFODrawShape* TopShape(CFODrawShapeSet& shapes, long i)
{
    return dynamic_cast<CFODrawShape*>(shapes.GetAt(i));
}

} // namespace

// ---- Print pages

CRect CFODataModel::GetPrintPageSize()
{
    CWinApp* pApp = AfxGetApp();
    const DWORD dwUnits = GetUnit();
    const POINT ptPaper = m_PageSetup.ptPaperSize;
    const RECT rcMargin = m_PageSetup.rtMargin;
    CRect rcPhys;
    FOGetPrinterMargins(pApp, rcPhys, dwUnits);

    int nWidth = ptPaper.x - (rcPhys.left + rcPhys.right) - (rcMargin.left + rcMargin.right);
    int nHeight = ptPaper.y - (rcPhys.top + rcPhys.bottom) - (rcMargin.top + rcMargin.bottom);
    CRect rcCombined(rcPhys.left + rcMargin.left, rcPhys.top + rcMargin.top, rcPhys.right + rcMargin.right,
                     rcPhys.bottom + rcMargin.bottom);
    // The margins are logical units whatever the sheet: they frame the page
    // on the screen.
    const int nFrom = dwUnits == 4 ? MM_HIENGLISH : MM_HIMETRIC;
    int l = rcCombined.left, t = rcCombined.top, r = rcCombined.right, b = rcCombined.bottom;
    FOConvertValue(nFrom, l, t);
    FOConvertValue(nFrom, r, b);
    rcCombined = CRect(l, t, r, b);
    if (nWidth >= 1 && nHeight >= 1) {
        FOConvertValue(nFrom, nWidth, nHeight);
        if (nWidth == 0 || nHeight == 0) {
            nWidth = kNoPrinterPage.right;
            nHeight = kNoPrinterPage.bottom;
        }
    } else {
        nWidth = kNoPrinterPage.right;
        nHeight = kNoPrinterPage.bottom;
    }

    CDC dc;
    if (pApp && pApp->CreatePrinterDC(dc)) {
        HDC hDC = dc.Detach();
        mvx::PrintSpooler& spooler = mvx::Spooler();
        const int dpiX = spooler.GetDeviceCaps(hDC, LOGPIXELSX), dpiY = spooler.GetDeviceCaps(hDC, LOGPIXELSY);
        m_szPrinterPaper = CSize(MulDiv(spooler.GetDeviceCaps(hDC, PHYSICALWIDTH), 1440, dpiX > 0 ? dpiX : 1),
                                 MulDiv(spooler.GetDeviceCaps(hDC, PHYSICALHEIGHT), 1440, dpiY > 0 ? dpiY : 1));
        spooler.DeleteDC(hDC);
    } else {
        m_szPrinterPaper = CSize(12240, 15840);
        nWidth = kNoPrinterPage.right;
        nHeight = kNoPrinterPage.bottom;
    }
    m_rcCurPhyMargin = rcCombined;
    return CRect(0, 0, nWidth, nHeight);
}

void CFODataModel::SetPrintPosition(const CRect& rc)
{
    const double dWidth = double(GetPrintXScale()) * double(rc.Width());
    const double dHeight = double(GetPrintYScale()) * double(rc.Height());
    m_rcPrintPosition = FOPRect(0, 0, long(dWidth), long(dHeight));
}

void CFODataModel::ReCalPrintPosition()
{
    CWinApp* pApp = AfxGetApp();
    CDC dc;
    const BOOL bPrinter = pApp && pApp->CreatePrinterDC(dc);
    if (bPrinter)
        mvx::Spooler().DeleteDC(dc.Detach());
    // A document keeps its own printer, paper and margins while no printer
    // is at hand; only a record without a printer is made afresh, and only
    // a record without margins gets the default ones.
    if (!bPrinter && !m_PageSetup.hDevNames) {
        const RECT rcMargin = m_PageSetup.rtMargin;
        if (m_PageSetup.hDevMode && m_PageSetup.hDevMode != INVALID_HANDLE_VALUE)
            ::GlobalFree(m_PageSetup.hDevMode);
        memset(&m_PageSetup, 0, sizeof m_PageSetup);
        CreateDefaultPrinter();
        const BOOL bNoMargins = !rcMargin.left && !rcMargin.top && !rcMargin.right && !rcMargin.bottom;
        m_PageSetup.rtMargin = bNoMargins ? RECT{500, 500, 500, 500} : rcMargin;
    }
    SetPrintPosition(GetPrintPageSize());
    if (!IsFormMode() && m_bLockWithPages)
        DoUpdatePage();
}

int CFODataModel::GetPageWidthWithPrintPages()
{
    const long nPrint = m_rcPrintPosition.right - m_rcPrintPosition.left;
    if (nPrint > 0) {
        const FOPRect rcPage = GetPagePosition();
        const long n = (rcPage.right - rcPage.left) / nPrint;
        m_nPageWidthPages = n > 1 ? int(n) : 1;
    }
    return m_nPageWidthPages;
}

int CFODataModel::GetPageHeightWithPrintPages()
{
    const long nPrint = m_rcPrintPosition.bottom - m_rcPrintPosition.top;
    if (nPrint > 0) {
        const FOPRect rcPage = GetPagePosition();
        const long n = (rcPage.bottom - rcPage.top) / nPrint;
        m_nPageHeightPages = n > 1 ? int(n) : 1;
    }
    return m_nPageHeightPages;
}

void CFODataModel::ChangePositionWithPages(const int& nAcross, const int& nDown)
{
    ReCalPrintPosition();
    m_bLockWithPages = TRUE;
    m_nPageWidthPages = nAcross > 1 ? nAcross : 1;
    m_nPageHeightPages = nDown > 1 ? nDown : 1;
    DoUpdatePage();
}

void CFODataModel::DoUpdatePage()
{
    const long nPrintW = m_rcPrintPosition.right - m_rcPrintPosition.left;
    const long nPrintH = m_rcPrintPosition.bottom - m_rcPrintPosition.top;
    SetPagePositionNew(CRect(m_rcPage.left, m_rcPage.top, m_rcPage.left + nPrintW * m_nPageWidthPages,
                             m_rcPage.top + nPrintH * m_nPageHeightPages));
}

void CFODataModel::SetPageSize(const float& fWidth, const float& fHeight)
{
    const int cx = CFOScaleUint::ConvertToLogPoint(FUNIT_MM, double(fWidth), FALSE);
    const int cy = CFOScaleUint::ConvertToLogPoint(FUNIT_MM, double(fHeight), FALSE);
    SetPagePosition(double(cx), double(cy));
}

// ---- Form and design mode

void CFODataModel::SetFormMode(const BOOL& bForm)
{
    m_bFormMode = bForm;
    if (GetDefaultProperty()) {
        Set3DBorder(FALSE);
        SetCloseButton(FALSE);
        ShowTitleBar(FALSE);
        ShowIcon(FALSE);
        if (bForm)
            ShowGrid(FALSE);
        ShowMargin(FALSE);
        SetPageBkColor(kFormPageColor);
    }
    if (!bForm)
        ReCalPrintPosition();
}

void CFODataModel::SetDesignMode(const BOOL& bDesign)
{
    CFOFormProperties* fp = GetDefaultProperty();
    if (fp)
        fp->SetDesignMode(bDesign);
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = TopShape(m_Shapes, i))
            pShape->DoModelSwitch(bDesign);
}

// ---- Print font

void CFODataModel::SetPrintFaceName(const char* pszFace)
{
    if (!pszFace)
        return;
    ReleasePrintFontObject();
    m_strPrintFaceName = pszFace;
}

void CFODataModel::SetPrintPointSize(const int& nPoints, CDC* pDC)
{
    if (nPoints < 2)
        return;
    ReleasePrintFontObject();
    m_nPrintPointSize = nPoints;
    m_nPrintHeight = CFODrawHelper::GetLogPoint(nPoints, pDC, TRUE);
}

void CFODataModel::SetPrintHeight(const int& nHeight, CDC* pDC)
{
    ReleasePrintFontObject();
    m_nPrintHeight = nHeight;
    m_nPrintPointSize = CFODrawHelper::GetPointFromLog(nHeight, pDC, TRUE);
}

void CFODataModel::SetPrintFontColor(const COLORREF& cr)
{
    ReleasePrintFontObject();
    m_crPrintFont = cr;
}

void CFODataModel::SetPrintWeight(const int& nWeight)
{
    if (nWeight < 0 || nWeight > 1000)
        return;
    ReleasePrintFontObject();
    m_nPrintWeight = nWeight;
}

CFont* CFODataModel::CreatePrintFont(CDC* pDC)
{
    LOGFONT lf;
    memset(&lf, 0, sizeof lf);
    const int nHeight = m_nPrintHeight < 1 ? CFODrawHelper::GetLogPoint(m_nPrintPointSize, pDC, TRUE) : m_nPrintHeight;
    lf.lfHeight = -nHeight;
    lf.lfWeight = m_nPrintWeight;
    lf.lfItalic = BYTE(m_bPrintItalic);
    lf.lfUnderline = BYTE(m_bPrintUnderline);
    lf.lfStrikeOut = BYTE(m_bPrintStrikeout);
    lf.lfCharSet = DEFAULT_CHARSET;
    strncpy(lf.lfFaceName, LPCSTR(m_strPrintFaceName), LF_FACESIZE - 1);
    CFont* pFont = new CFont;
    if (!pFont->CreateFontIndirect(&lf)) {
        delete pFont;
        return nullptr;
    }
    return pFont;
}

CFont* CFODataModel::GetPrintFont(CDC* pDC)
{
    if (!m_pPrintFont)
        m_pPrintFont = CreatePrintFont(pDC);
    return m_pPrintFont;
}

void CFODataModel::ReleasePrintFontObject()
{
    delete m_pPrintFont;
    m_pPrintFont = nullptr;
}

// ---- Shape lists

void CFODataModel::GetPrintableShapes(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    if (!pList)
        return;
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = TopShape(m_Shapes, i))
            if (!pShape->IsPrintProtect())
                pList->AddTail(pShape);
}

void CFODataModel::GetDeletingShapes(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    if (!pList)
        return;
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = TopShape(m_Shapes, i))
            if (!pShape->IsDeleteProtect() && !pShape->GetMainShape())
                pList->AddTail(pShape);
}

void CFODataModel::GetTabOrderShapes(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    if (!pList)
        return;
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = TopShape(m_Shapes, i))
            if (!pShape->IsTabOrderProtect())
                pList->AddTail(pShape);
}

// ---- Header and footer fields

CString CFODataModel::ComputePageNumber()
{
    CString str;
    str.Format("%u", unsigned(m_nCurrentPrintPage));
    return str;
}

CString CFODataModel::ComputePageName()
{
    CString str;
    str.Format(" %u", unsigned(m_nCurrentPrintPage));
    return Resource(IDS_FO_FIELD_PAGE, "Page") + str;
}

CString CFODataModel::ComputeTotalPages()
{
    CString str;
    str.Format(" %u", unsigned(m_nTotalPrintPages));
    return Resource(IDS_FO_FIELD_TOTAL, "Total") + str;
}

CString CFODataModel::ComputeCurrentTime()
{
    SYSTEMTIME st;
    ::GetLocalTime(&st);
    CString str;
    str.Format("%u:%u:%u", unsigned(st.wHour), unsigned(st.wMinute), unsigned(st.wSecond));
    return str;
}

CString CFODataModel::ComputeCurrentDateShort()
{
    SYSTEMTIME st;
    ::GetLocalTime(&st);
    CString str;
    str.Format("%u/%u/%u", unsigned(st.wYear), unsigned(st.wMonth), unsigned(st.wDay));
    return str;
}

CString CFODataModel::ComputeCurrentDateLong()
{
    return ComputeCurrentDateShort();
}

CString CFODataModel::ComputeFileName()
{
    return Resource(IDS_FO_FIELD_FILE, "File");
}

CString CFODataModel::ComputeFileExtension()
{
    return Resource(IDS_FO_FIELD_FILEEXT, "File Extension");
}

CString CFODataModel::ComputeFileNameAndExt()
{
    return Resource(IDS_FO_FIELD_FILENAMEEXT, "File and Ext");
}

CString CFODataModel::ComputeType(CString strText)
{
    CString strResult;
    const int nLen = strText.GetLength();
    for (int i = 0; i < nLen; i++) {
        const char ch = strText[i];
        if (ch != '&') {
            strResult += ch;
            continue;
        }
        // A lone "&" at the end stays as it is.
        if (i + 1 >= nLen) {
            strResult += ch;
            break;
        }
        const char code = strText[++i];
        switch (code) {
        case 'p': strResult += ComputePageNumber(); break;
        case 'n': strResult += ComputePageName(); break;
        case 'P': strResult += ComputeTotalPages(); break;
        case 't': strResult += ComputeCurrentTime(); break;
        case 'd': strResult += ComputeCurrentDateShort(); break;
        case 'D': strResult += ComputeCurrentDateLong(); break;
        case 'f': strResult += ComputeFileName(); break;
        case 'e': strResult += ComputeFileExtension(); break;
        default: strResult += code; break;
        }
    }
    return strResult;
}
