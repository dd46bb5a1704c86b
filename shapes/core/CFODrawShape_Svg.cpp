// Pieces of a shape's SVG that the writers assemble (arrow markers, the
// text group, images, text filters) and the cut lengths with which lines
// stop where their arrow heads begin.
#include "shapes/core/CFODrawShape.h"

#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOSvgFormat.h"
#include "shapes/hmi/FOHmiSvgText.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace {

const char* ArrowWord(UINT nType)
{
    static const char* const kWords[] = {"Arrow", "Square", "Round", "Dimond", "Stealth", "UpStealth", "LowStealth"};
    if (nType >= 1 && nType <= 7)
        return kWords[nType - 1];
    if (nType >= 8 && nType <= 39)
        return "Open";
    return "";
}

// The marker element around one drawing element; refX is 0 for start
// markers and the right edge of the view box for end markers.
CString MarkerElement(const CString& strId, const CString& strViewBox, const char* lpszRefX, const CString& strRefY,
                      float fWidth, float fHeight, const CString& strBody)
{
    return "<marker id=\"" + strId + "\" viewBox=\"0 0 " + strViewBox + "\" refX=\"" + lpszRefX + "\" refY=\"" +
           strRefY + "\"\n   markerUnits=\"strokeWidth\" markerWidth=\"" + FOSvgNumber(fWidth) +
           "\" markerHeight=\"" + FOSvgNumber(fHeight) + "\" orient=\"auto\">\n   " + strBody + "\n</marker>\n";
}

// A path element of "M x y L x y ... z" from coordinate texts.
CString PathBody(std::initializer_list<CString> coords)
{
    CString str("<path d=\"M");
    int i = 0;
    for (const CString& c : coords) {
        if (i > 0 && i % 2 == 0)
            str += " L";
        str += " " + c;
        i++;
    }
    return str + " z\" />";
}

CString Num(float f)
{
    return FOSvgNumber(f);
}

CString MarkerOf(const CString& strId, BOOL bEnd, UINT nType, int nSize)
{
    // The marker values are worked out in single precision.
    const float s = float(nSize);
    const float a = 0.5f / s;
    const float r3 = std::sqrt(3.0f);
    const float c = 2.0f / r3;
    const float h = 4.0f / r3;
    const char* refX = bEnd ? (nType <= 3 ? "2" : "3") : "0";
    switch (nType) {
    case 1:
        return MarkerElement(strId, "2 2", refX, "1", 2 * s, 2 * s, "<rect x=\"0\" y=\"0\" width=\"2\" height=\"2\"/>");
    case 2:
        return MarkerElement(strId, "2 2", refX, "1", 2 * s, 2 * s, "<circle cx=\"1\" cy=\"1\" r=\"1\"/>");
    case 3:
        return MarkerElement(strId, "2 1.6", refX, "0.8", 2 * s, 1.6f * s,
                             bEnd ? "<path d=\"M 0 0 L 2 0.8 L 0 1.6 z\" />" : "<path d=\"M 2 0 L 0 0.8 L 2 1.6 z\" />");
    case 4:
        return MarkerElement(strId, "3 2", refX, "1", 3 * s, 2 * s,
                             bEnd ? PathBody({"0", Num(1 + a), "1", "2", "3", "1", "1", "0", "0", Num(1 - a)})
                                  : PathBody({"3", Num(1 + a), "2", "2", "0", "1", "2", "0", "3", Num(1 - a)}));
    case 5:
        return MarkerElement(strId, "3 2", refX, "1", 3 * s, 2 * s,
                             bEnd ? PathBody({"1", Num(1 + a), "0", "2", "3", "1", "0", "0", "1", Num(1 - a)})
                                  : PathBody({"2", Num(1 + a), "3", "2", "0", "1", "3", "0", "2", Num(1 - a)}));
    case 6:
        return MarkerElement(strId, "3 2", refX, "1", 3 * s, 2 * s,
                             bEnd ? PathBody({"1", Num(1 - a), "1", Num(1 + a), "0", "2", "3", "1"})
                                  : PathBody({"2", Num(1 + a), "2", Num(1 - a), "3", "0", "0", "1"}));
    case 7:
        return MarkerElement(strId, "3 2", refX, "1", 3 * s, 2 * s,
                             bEnd ? PathBody({"1", Num(1 + a), "1", Num(1 - a), "0", "0", "3", "1"})
                                  : PathBody({"2", Num(1 - a), "2", Num(1 + a), "3", "2", "0", "1"}));
    default: {
        // The open head: a notched chevron; the end form mirrors x.
        const float tip = bEnd ? 2 - 3 * r3 * a : 3 * r3 * a;
        const char* edge = bEnd ? "0" : "2";
        const char* point = bEnd ? "2" : "0";
        return MarkerElement(strId, "2 " + Num(h), bEnd ? "2" : "0", Num(c), 2 * s, h * s,
                             PathBody({edge, Num(c + a), Num(tip), Num(c + a), edge, Num(h - 1.5f * a), edge, Num(h),
                                       point, Num(c), edge, "0", edge, Num(1.5f * a), Num(tip), Num(c - a), edge,
                                       Num(c - a)}));
    }
    }
}

// Text for a double-quoted attribute value: the text filter leaves quotes
// as they are, which would end the value early.
CString AttributeText(const CString& strText)
{
    const CString strFiltered = CFODrawHelper::SVG_HtmlFilter(strText);
    if (strFiltered.Find('"') < 0)
        return strFiltered;
    // Byte by byte: the filtered text is UTF-8, not the code page.
    std::string str;
    for (const char* p = strFiltered; *p; ++p) {
        if (*p == '"')
            str += "&quot;";
        else
            str += *p;
    }
    return CString(str.c_str());
}

// The end segment's direction, scaled to the length and rounded.
CPoint CutStep(const POINT& from, const POINT& to, int nLength)
{
    const FOPPoint d(to.x - from.x, to.y - from.y);
    const double dLength = d.ManhattanLength();
    if (nLength == 0 || dLength == 0.0)
        return CPoint(0, 0);
    return CPoint(CFODrawHelper::RoundValue(d.x / dLength * nLength),
                  CFODrawHelper::RoundValue(d.y / dLength * nLength));
}

} // namespace

CString CFODrawShape::SVG_Arrow(int nEnd, UINT nType, int nSize, CString* pstrDefs)
{
    CString strId;
    strId.Format("_%s%s%d_", nEnd ? "End-" : "Start-", ArrowWord(nType), nSize);
    CString strRef;
    strRef.Format("url(#%s)", (LPCSTR)strId);
    // A size below 1 has no marker: its values divide by the size.
    if (pstrDefs && (nEnd == 0 || nEnd == 1) && nType >= 1 && nType <= 39 && nSize > 0)
        *pstrDefs += MarkerOf(strId, nEnd == 1, nType, nSize);
    return strRef;
}

CString CFODrawShape::SVG_Fill(COLORREF crFill, int nPercent)
{
    CString strColor;
    strColor.Format("\"rgb(%d,%d,%d)\"", GetRValue(crFill) * nPercent / 100, GetGValue(crFill) * nPercent / 100,
                    GetBValue(crFill) * nPercent / 100);
    return "fill=" + strColor + " fill-opacity=\"" + FOSvgNumber(1.0) + "\" fill-rule=\"evenodd\"";
}

CString CFODrawShape::SVG_AddTextHeader()
{
    CString strStyle;
    if (ReadInt(1508, gfxData.m_nDefaultFontWeight) >= 700)
        strStyle += "font-weight=\"bold\" ";
    if (ReadBool(1509, FALSE))
        strStyle += "font-style=\"Italic\" ";

    CString strFace = "\"" + AttributeText(GetFaceName()) + "\"";
    if (strFace == "\"Wingdings 2\"" || strFace == "\"Wingdings 3\"")
        strFace.Remove(' ');

    CString strSize;
    strSize.Format("\"%.2fpt\"", double(ReadInt(1505, 12)));

    const CString strFill = SVG_Fill(ReadColor(1507, gfxData.m_crDefaultFontColor), 100);
    // A double-byte caption needs a face that has its glyphs.
    if (!FOIsSingleByteText(GetObjectCaption()))
        strFace = "\"SimHei\" ";

    CString str;
    str.Format("<g %s%s%s stroke=\"none\" font-family=%s font-size=%s %stext-anchor=%s %s>", "", "", (LPCSTR)strFill,
               (LPCSTR)strFace, (LPCSTR)strSize, (LPCSTR)strStyle, "\"middle\"", "xml:space=\"preserve\"");
    return str;
}

CString CFODrawShape::SVG_Image(CString strRef, FOPRect rc)
{
    const CString strHref = AttributeText(strRef);
    CString strImage;
    strImage.Format("<image x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" preserveAspectRatio=\"none meet\" ",
                    int(rc.left), int(rc.top), int(rc.right - rc.left), int(rc.bottom - rc.top));
    CString strLink;
    strLink.Format("xlink:href=\"%s\"> </image>\n", (LPCSTR)strHref);
    return SVGNewLineIndent(0) + strImage + strLink;
}

CString CFODrawShape::SVG_HtmlFilter(CString strText)
{
    return CFODrawHelper::SVG_HtmlFilter(strText);
}

CString CFODrawShape::SVG_NameStrFilter(CString strText)
{
    strText.Replace('_', '.');
    strText.Replace('\\', '.');
    strText.Replace('/', '.');
    strText.Replace(' ', '.');
    return strText;
}

void CFODrawShape::GetStartArrowCutLength(FOPPoint& pt, const int& nLength)
{
    if (m_nPointCount < 2)
        return;
    pt += CutStep(GetPointAt(0), GetPointAt(1), nLength);
}

void CFODrawShape::GetEndArrowCutLength(FOPPoint& pt, const int& nLength)
{
    if (m_nPointCount < 2)
        return;
    pt -= CutStep(GetPointAt(m_nPointCount - 2), GetPointAt(m_nPointCount - 1), nLength);
}

void CFODrawShape::FOPDimGetStartArrowCutLength(FOPPoint& pt, const CPoint& ptOther, const int& nLength)
{
    pt += CutStep(pt, ptOther, nLength);
}

void CFODrawShape::FOPDimGetEndArrowCutLength(FOPPoint& pt, const CPoint& ptOther, const int& nLength)
{
    pt -= CutStep(ptOther, pt, nLength);
}
