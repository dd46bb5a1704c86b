// The shape's text as SVG text elements, one per laid-out line, and the
// line layout that the SVG and DXF text writers share. The writers draw
// nothing: the device context only turns the font and measures.
#include "shapes/core/CFODrawShape.h"

#include "framework/CDC.h"
#include "render/FOGlobalData.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/FOShapeTextFrame.h"
#include "shapes/hmi/FOHmiSvgText.h"

#include <algorithm>

int FOShapeExportLayout(CFODrawShape& shape, CDC* pDC, const CString& strText, const CRect& rc, UINT nFormat,
                        COLORREF crText, BOOL bFrame, BOOL bClip,
                        CArray<FOShapeExportLine, const FOShapeExportLine&>& arOut)
{
    arOut.RemoveAll();
    FOShapeTextFrame fr(shape, pDC, rc, bFrame, true);
    const BOOL bSingle = (nFormat & DT_SINGLELINE) != 0;
    CRect L = bFrame ? fr.m_rcFrame : fr.m_rc;
    if (!bSingle)
        L.DeflateRect(1, 1);
    CRect rcWrap(L);
    if (!shape.IsTextWrap())
        rcWrap.InflateRect(20000, 20000);

    CStringArray arLines;
    shape.CreateTextArray(pDC, strText, rcWrap, arLines);
    auto measure = [&](const CString& s) {
        return CFODrawHelper::FGetTextExtent(pDC, s.IsEmpty() ? CString(" ") : s, 0);
    };
    int Ht = 0;
    for (int i = 0; i < arLines.GetSize(); ++i)
        Ht += measure(arLines[i]).cy;

    int y = L.top;
    if (bSingle) {
        if (nFormat & DT_VCENTER)
            y = L.top + (L.bottom - L.top - Ht) / 2;
        else if (nFormat & DT_BOTTOM)
            y = L.bottom - Ht;
    } else {
        int nVert = 1;
        shape.GetPropIntValue(nVert, 1502);
        if (nVert == 1)
            y = L.top + (L.bottom - L.top - Ht) / 2;
        else if (nVert == 2)
            y = L.bottom - Ht;
    }

    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(crText);
    if (bClip)
        FOShapeClipToOutline(pDC, shape.GetPoints(), shape.GetPointCount());
    const BOOL bInvert = CFODrawHelper::IsAxisInvert(*pDC);
    for (int i = 0; i < arLines.GetSize(); ++i) {
        const CSize ext = measure(arLines[i]);
        const int w = arLines[i].IsEmpty() ? 1 : int(ext.cx), h = ext.cy;
        int x = L.left;
        if (nFormat & DT_CENTER)
            x = L.left + (L.right - w - L.left) / 2;
        else if (nFormat & DT_RIGHT)
            x = L.right - w;
        CPoint pt = fr.Unrotate(x, y);
        if (bInvert) {
            if (bSingle)
                pt.y = bFrame ? 2 * fr.m_nMidY - pt.y : pt.y + h;
            else
                pt.y = 2 * fr.m_nMidY - pt.y;
        }
        arOut.Add(FOShapeExportLine{arLines[i], pt.x + w / 2, pt.y + h / 2, h});
        y += h;
    }
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    if (bClip)
        ::SelectClipRgn(pDC->m_hDC, nullptr);
    return fr.m_nAngle;
}

namespace {

// Two decimals only when the value has a fraction of at least a half
// hundredth (judged on the rounded hundredths with their sign).
int SvgPrecision(double v)
{
    const long long n = (long long)(v * 100 + 0.5);
    return n % 100 > 0 ? 2 : 0;
}

CString SvgQuoted(double v)
{
    CString s;
    s.Format("\"%.*f\"", SvgPrecision(v), v);
    return s;
}

} // namespace

CString CFODrawShape::SVGGenDrawText(CDC* pDC, const CString& strText, CRect rc, UINT nFormat, COLORREF crText,
                                     BOOL bFrame, BOOL bDraw, const CString& strId)
{
    if (!pDC || strText.IsEmpty() || !gfxShapeData.m_bDrawText || !bDraw)
        return CString();

    CString strDecor;
    BOOL bFlag = FALSE;
    if (GetPropBoolValue(bFlag, 1510) && bFlag)
        strDecor = "text-decoration=\"underline\" ";
    bFlag = FALSE;
    if (GetPropBoolValue(bFlag, 1511) && bFlag) {
        if (strDecor.IsEmpty())
            strDecor = "text-decoration=\"line-through\" ";
        else
            strDecor.Insert(strDecor.GetLength() - 2, ",line-through");
    }
    CString strIdAttr;
    if (!strId.IsEmpty())
        strIdAttr.Format("id=\"%s\" ", LPCSTR(strId));

    CArray<FOShapeExportLine, const FOShapeExportLine&> arLines;
    const int a = FOShapeExportLayout(*this, pDC, strText, rc, nFormat, crText, bFrame, m_bClipText, arLines);
    CString strSvg;
    for (int i = 0; i < arLines.GetSize(); ++i) {
        const FOShapeExportLine& line = arLines[i];
        const CString T = SVG_HtmlFilter(line.strText);
        CString strElem;
        if (a != 0) {
            CString strTransform;
            strTransform.Format("transform=\"rotate(%.2f %.*f %.*f)\"", a * 0.1, SvgPrecision(line.xc),
                                double(line.xc), SvgPrecision(line.yc), double(line.yc));
            strElem.Format("<text %sx= %s y= %s %s %s>%s</text>", LPCSTR(strIdAttr), LPCSTR(SvgQuoted(line.xc)),
                           LPCSTR(SvgQuoted(line.yc)), LPCSTR(strTransform), LPCSTR(strDecor), LPCSTR(T));
        } else {
            strElem.Format("<text %sx= %s y= %s %s>%s</text>", LPCSTR(strIdAttr), LPCSTR(SvgQuoted(line.xc)),
                           LPCSTR(SvgQuoted(line.yc + line.h / 4)), LPCSTR(strDecor), LPCSTR(T));
        }
        strSvg += SVGNewLineIndent(0);
        strSvg += strElem;
    }
    return strSvg;
}

void CFODrawShape::SVG_AddText(CString& strSvg)
{
    if (!GetWithLabelShow() || !m_bShowLabelAtFirst)
        return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    PrepareDC(&dc);
    BOOL bFrame = TRUE;
    const CRect rc = GetSVGTextPosition(&dc, bFrame);
    CString strId;
    strId.Format("%s_text", LPCSTR(GetKeyId1()));
    // The id stands in an attribute: its quotes become references too.
    strId = SVG_HtmlFilter(strId);
    strId.Replace("\"", "&quot;");
    const CString strText = SVGGenDrawText(&dc, GenEditingLabel(), rc, GetDrawFormatType(),
                                           ReadColor(1507, gfxData.m_crDefaultFontColor), bFrame, TRUE, strId);
    ClearDC(&dc);
    dc.DeleteDC();
    strSvg += SVGNewLineIndent(0);
    strSvg += SVG_AddTextHeader();
    strSvg += strText;
    strSvg += SVGNewLineIndent(0);
    strSvg += "</g>";
}
