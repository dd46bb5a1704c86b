// The renderer's policy hooks: selection handles, default ports, unit,
// angle, dimension, currency and date texts, template bitmaps, the icons
// of additional buttons, the SVG extra text and the active view.
#include "render/CFOPVisualProxy.h"

#include "canvas/CFOPHandle.h"
#include "framework/CDC.h"
#include "framework/COleDateTime.h"
#include "geometry/FOPRect.h"
#include "model/CFOPTemplateObject.h"
#include "render/CFOBitmap.h"
#include "render/FOGlobalData.h"
#include "render/FOP_PortScale.h"
#include "resources/HandlesRes.h"

#include <cstdlib>

namespace {
// Made at load, shared by every date field.
const CString g_strDateMask("##/##/####");

// Handle kind of frame handle index 0 to 7 (clockwise from top-left).
const int kFrameKinds[8] = {1, 2, 3, 5, 8, 7, 6, 4};

BOOL LoadTemplate(const CString& strPath, CFOBitmap& bmp, CString* pText)
{
    if (strPath.IsEmpty())
        return FALSE;
    CFOPTemplateObject templ;
    if (templ.OpenTemplateDoc(strPath)) {
        if (templ.m_pBitmap)
            bmp.Backup(templ.m_pBitmap);
        if (pText)
            *pText = templ.m_strDescription;
    }
    return TRUE;
}
}

CString CFOPVisualProxy::GenerateDimText(int nValue)
{
    CString str;
    // The text's %u would turn a negative length into a huge one.
    if (nValue < 0) {
        str.Format(IDS_FO_DIM_PIXELS, 0u - unsigned(nValue));
        str.Insert(0, '-');
    } else {
        str.Format(IDS_FO_DIM_PIXELS, unsigned(nValue));
    }
    return str;
}

void CFOPVisualProxy::CorrectDateFormat(CString& strOut, const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid)
        return;
    CString strDay, strMonth;
    strDay.Format("%u", unsigned(date.GetDay()));
    if (strDay.GetLength() == 1)
        strDay.Insert(0, '0');
    strMonth.Format("%u", unsigned(date.GetMonth()));
    if (strMonth.GetLength() == 1)
        strMonth.Insert(0, '0');
    strOut.Empty();
    if (DATE(date) != 0.0)
        strOut.Format("%s/%s/%u", (LPCTSTR)strDay, (LPCTSTR)strMonth, unsigned(date.GetYear()));
}

void CFOPVisualProxy::GetDateFormatA(CString& strMask) { strMask = g_strDateMask; }

void CFOPVisualProxy::GetLinkSpaceToBorder(int& nSpace) { nSpace = 0; }

CString CFOPVisualProxy::ConvertNumberToCurrency(char chSymbol, const CString& strNumber)
{
    CString str = strNumber;
    const int nMinus = str.Find('-') >= 0 ? 1 : 0;
    int i = str.Find('.');
    if (i < 0)
        i = str.GetLength();
    while (i >= nMinus + 4) {
        i -= 3;
        str.Insert(i, ',');
    }
    // A zero symbol would cut the text short.
    if (chSymbol != '\0')
        str.Insert(nMinus, chSymbol);
    return str;
}

void CFOPVisualProxy::TakeUnitStr(const FieldUnit& unit, CString& strUnit)
{
    strUnit.Empty();
    if (unit >= FUNIT_INCH && unit <= FUNIT_PIXEL)
        strUnit.LoadString(IDS_FO_UNIT_SHORT_FIRST + unit);
}

void CFOPVisualProxy::TakeDetailUnitStr(const FieldUnit& unit, CString& strUnit)
{
    strUnit.Empty();
    if (unit >= FUNIT_INCH && unit <= FUNIT_PIXEL)
        strUnit.LoadString(IDS_FO_UNIT_LONG_FIRST + unit);
}

void CFOPVisualProxy::GenerateDefaultPorts(CArray<FOP_PortScale, FOP_PortScale>* pPorts, const int& nShapeType)
{
    if (!pPorts)
        return;
    pPorts->RemoveAll();
    if (gfxData.m_bPortOption1 || gfxData.m_bPortOption2)
        return;
    const int t = nShapeType;
    const BOOL bCentre = t == 23 || t == 30 || t == 40 || t == 212 || t == 229 || t == 354 || (t >= 50 && t <= 80);
    if (bCentre) {
        FOP_PortScale port;
        port.x = 0.5;
        port.y = 0.5;
        pPorts->Add(port);
    }
}

void CFOPVisualProxy::TakeAngleStr(long nAngle, CString& strAngle) const
{
    // Through the unsigned magnitude so that the most negative value keeps
    // its digits.
    const unsigned long nMagnitude = nAngle < 0 ? 0ul - (unsigned long)nAngle : (unsigned long)nAngle;
    strAngle.Format("%lu", nMagnitude);
    if (nAngle < 0)
        strAngle.Insert(0, '-');
}

BOOL CFOPVisualProxy::GetBitmap(const CString& strPath, CFOBitmap& bmp, int, int, DWORD)
{
    return LoadTemplate(strPath, bmp, nullptr);
}

BOOL CFOPVisualProxy::GetTempBitmap(const CString& strPath, CFOBitmap& bmp, int, int, CString& strText, DWORD)
{
    return LoadTemplate(strPath, bmp, &strText);
}

CFOPHandle* CFOPVisualProxy::GetHandle(int nIndex, const CRect& rect) const
{
    if (nIndex < 0 || nIndex > 7)
        return nullptr;
    const long cx = rect.left + (rect.right - rect.left) / 2;
    const long cy = rect.top + (rect.bottom - rect.top) / 2;
    const FOPPoint pts[8] = {FOPPoint(rect.left, rect.top),    FOPPoint(cx, rect.top),
                             FOPPoint(rect.right, rect.top),   FOPPoint(rect.right, cy),
                             FOPPoint(rect.right, rect.bottom), FOPPoint(cx, rect.bottom),
                             FOPPoint(rect.left, rect.bottom), FOPPoint(rect.left, cy)};
    return new CFOPHandle(pts[nIndex], FOPHdlKind(kFrameKinds[nIndex]));
}

void CFOPVisualProxy::GetNormalSpotLocation(CFOPHandleList& list, const CRect& rect, const int&,
                                            const int& bNoWidth, const int& bNoHeight)
{
    static const int kCorners[] = {0, 2, 4, 6};
    static const int kAll[] = {0, 1, 2, 3, 4, 5, 6, 7};
    static const int kSides[] = {3, 7};
    static const int kTopBottom[] = {1, 5};
    if (bNoWidth && bNoHeight)
        return;
    const int* pIndices;
    int nCount;
    if (gfxData.m_bOnlyCornerHandles) {
        pIndices = kCorners;
        nCount = 4;
    } else if (!bNoWidth && !bNoHeight) {
        pIndices = kAll;
        nCount = 8;
    } else if (bNoHeight) {
        pIndices = kSides;
        nCount = 2;
    } else {
        pIndices = kTopBottom;
        nCount = 2;
    }
    for (int i = 0; i < nCount; i++)
        list.AddHandle(GetHandle(pIndices[i], rect), 0);
}

CFOPHandle* CFOPVisualProxy::FOP_VisioGetHandle(int nIndex, const FOPPoint* points, const int& bMirrored,
                                                int nAngle)
{
    CFOPHandle* pHandle = new CFOPHandle(points[nIndex], FOPHdlKind(21 + nIndex));
    int k = nIndex + 1;
    if (bMirrored) {
        if (k == 1)
            k = 3;
        else if (k == 3)
            k = 1;
        else if (k == 5)
            k = 7;
        else if (k == 7)
            k = 5;
    }
    const int s = (nAngle % 3600) / 450;
    int r = (k + s) % 8;
    // Negative angles turn the other way round: -1 is the eighth direction.
    if (r <= 0)
        r += 8;
    pHandle->m_nDirIndex = r - 1;
    return pHandle;
}

void CFOPVisualProxy::GetVisioNormalSpotLocation(CFOPHandleList& list, const FOPPoint* points, const int&,
                                                 const int& bMirrored, const int& nAngle, const int& bNoWidth,
                                                 const int& bNoHeight, const int& bEdgeOnly1,
                                                 const int& bEdgeOnly2)
{
    static const int kCorners[] = {0, 2, 4, 6};
    static const int kAll[] = {0, 1, 2, 3, 4, 5, 6, 7};
    static const int kEdges[] = {1, 3, 5, 7};
    static const int kSides[] = {3, 7};
    static const int kTopBottom[] = {1, 5};
    if ((bNoWidth && bNoHeight) || !gfxData.m_bSizingHandles || !points)
        return;
    const int* pIndices;
    int nCount;
    if (gfxData.m_bOnlyCornerHandles) {
        pIndices = kCorners;
        nCount = 4;
    } else if (!bNoWidth && !bNoHeight) {
        if (bEdgeOnly1 || bEdgeOnly2) {
            pIndices = kEdges;
            nCount = 4;
        } else {
            pIndices = kAll;
            nCount = 8;
        }
    } else if (bNoHeight) {
        pIndices = kSides;
        nCount = 2;
    } else {
        pIndices = kTopBottom;
        nCount = 2;
    }
    for (int i = 0; i < nCount; i++)
        list.AddHandle(FOP_VisioGetHandle(pIndices[i], points, bMirrored, nAngle), 0);
}

FOPRect CFOPVisualProxy::GenScalePosition(const int&, const FOPRect& rect)
{
    FOPRect rc = rect;
    rc.left += 30;
    rc.top += 30;
    // A side without extent keeps its marker.
    if (rc.right != FOP_RECT_EMPTY)
        rc.right -= 30;
    if (rc.bottom != FOP_RECT_EMPTY)
        rc.bottom -= 30;
    return rc;
}

CString CFOPVisualProxy::ExtSVGOut(CFODrawShape*) { return CString("Mata = \"just a testing.\""); }

CView* CFOPVisualProxy::GetActView() { return FOGetActiveView(); }

double CFOPVisualProxy::ConvertTextToNumber(CString strText) { return std::strtod(strText, nullptr); }

void CFOPVisualProxy::DoDrawAddiWithType(CDC* pDC, const CRect& rect, const UINT& nType)
{
    struct Entry
    {
        UINT nType;
        WORD nIcon;
        int nSize;
    };
    static const Entry kIcons[] = {
        {800, 29203, 12},   {31000, 29203, 16}, {31001, 29201, 16}, {31002, 29204, 16}, {31003, 29200, 16},
        {31005, 29273, 16}, {31006, 29274, 16}, {31007, 29275, 16}, {31008, 29276, 16}, {31009, 29277, 16},
        {31010, 29278, 16}, {31011, 29279, 16}, {31012, 29270, 16}, {31013, 29201, 16}, {31014, 29204, 16},
        {31030, 29203, 12}, {31031, 29203, 12},
    };
    if (!pDC || !pDC->m_hDC)
        return;
    WORD nIcon = 29200;
    int nSize = 16;
    for (const Entry& e : kIcons) {
        if (e.nType == nType) {
            nIcon = e.nIcon;
            nSize = e.nSize;
            break;
        }
    }
    HICON hIcon = static_cast<HICON>(
        ::LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(nIcon), IMAGE_ICON, nSize, nSize, LR_DEFAULTCOLOR));
    if (!hIcon)
        return;
    ::DrawIconEx(pDC->m_hDC, rect.left, rect.top, hIcon, nSize, nSize, 0, nullptr, DI_NORMAL);
    ::DestroyIcon(hIcon);
}
