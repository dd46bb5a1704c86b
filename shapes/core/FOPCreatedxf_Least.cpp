// The DXF writer's page, scale and text entities.
#include "formats/FOPCreatedxf.h"

#include "geometry/FOPLine.h"
#include "geometry/FOPRect.h"

FOPCreatedxf::FOPCreatedxf() : m_dPageWidth(4000), m_dPageHeight(2700), m_dScaleX(1), m_dScaleY(1)
{
}

void FOPCreatedxf::AddLine(const CString& strLine)
{
    m_strOutput += strLine;
    m_strOutput += "\r\n";
}

void FOPCreatedxf::drawText(const CString& strLayer, const CString& strText, const CPoint& pt, double dHeight,
                            double dRotation, int nColor, double dWidthFactor)
{
    drawText(strLayer, strText, pt.x * m_dScaleX, m_dPageHeight - pt.y * m_dScaleY, dHeight * m_dScaleY, dRotation,
             nColor, dWidthFactor);
}

void FOPCreatedxf::drawText(const CString& strLayer, const CString& strText, double x, double y, double dHeight,
                            double dRotation, int nColor, double dWidthFactor)
{
    if (strLayer.IsEmpty())
        return;
    CString s;
    AddLine("0");
    AddLine("TEXT");
    AddLine("8");
    AddLine("0");
    AddLine("62");
    s.Format("%x", nColor);
    AddLine(s);
    AddLine("10");
    s.Format("%.2f", x);
    AddLine(s);
    AddLine("20");
    s.Format("%.2f", y);
    AddLine(s);
    AddLine("30");
    AddLine("0.0");
    AddLine("40");
    s.Format("%.2f", dHeight);
    AddLine(s);
    AddLine("41");
    s.Format("%.2f", dWidthFactor);
    AddLine(s);
    // A line break would end the value early and turn the rest of the
    // text into group codes.
    CString strValue = strText;
    strValue.Replace('\r', ' ');
    strValue.Replace('\n', ' ');
    AddLine("1");
    AddLine(strValue);
    AddLine("50");
    s.Format("%.2f", dRotation);
    AddLine(s);
}

void FOPCreatedxf::AddPair(const char* pszCode, const CString& strValue)
{
    AddLine(pszCode);
    AddLine(strValue);
}

void FOPCreatedxf::AddPoint(double x, double y, int nCode)
{
    CString s;
    s.Format("%d", nCode);
    AddLine(s);
    s.Format("%.2f", x);
    AddLine(s);
    s.Format("%d", nCode + 10);
    AddLine(s);
    s.Format("%.2f", y);
    AddLine(s);
    s.Format("%d", nCode + 20);
    AddLine(s);
    AddLine("0.0");
}

void FOPCreatedxf::AddMapped(long x, long y, int nCode)
{
    AddPoint(x * m_dScaleX, m_dPageHeight - y * m_dScaleY, nCode);
}

void FOPCreatedxf::dxfBegin(const CString& strLayer)
{
    if (strLayer.IsEmpty())
        return;
    m_strOutput.Empty();
    AddPair("999", "Mapvex drawing");
    AddPair("0", "SECTION");
    AddPair("2", "HEADER");
    AddPair("9", "$ACADVER");
    AddPair("1", "AC1006");
    AddPair("9", "$INSBASE");
    AddPoint(0, 0, 10);
    AddPair("9", "$EXTMIN");
    AddPoint(0, 0, 10);
    AddPair("9", "$EXTMAX");
    AddPoint(m_dPageWidth, m_dPageHeight, 10);
    AddPair("9", "$LIMMIN");
    AddPoint(0, 0, 10);
    AddPair("9", "$LIMMAX");
    AddPoint(m_dPageWidth, m_dPageHeight, 10);
    AddPair("0", "ENDSEC");

    AddPair("0", "SECTION");
    AddPair("2", "TABLES");
    AddPair("0", "TABLE");
    AddPair("2", "VPORT");
    AddPair("70", "1");
    AddPair("0", "VPORT");
    AddPair("2", "*ACTIVE");
    AddPair("70", "0");
    AddPair("10", "0.0");
    AddPair("20", "0.0");
    AddPair("11", "1.0");
    AddPair("21", "1.0");
    CString s;
    s.Format("%.2f", m_dPageWidth / 2);
    AddPair("12", s);
    s.Format("%.2f", m_dPageHeight / 2);
    AddPair("22", s);
    s.Format("%.2f", m_dPageHeight);
    AddPair("40", s);
    s.Format("%.2f", m_dPageHeight > 0 ? m_dPageWidth / m_dPageHeight : 1.0);
    AddPair("41", s);
    AddPair("0", "ENDTAB");
    AddPair("0", "TABLE");
    AddPair("2", "LTYPE");
    AddPair("70", "1");
    AddPair("0", "LTYPE");
    AddPair("2", "CONTINUOUS");
    AddPair("70", "0");
    AddPair("3", "Solid line");
    AddPair("72", "65");
    AddPair("73", "0");
    AddPair("40", "0.0");
    AddPair("0", "ENDTAB");
    AddPair("0", "ENDSEC");

    AddPair("0", "SECTION");
    AddPair("2", "BLOCKS");
    AddPair("0", "ENDSEC");

    AddPair("0", "SECTION");
    AddPair("2", "ENTITIES");
}

void FOPCreatedxf::dxfEnd(const CString& strLayer)
{
    if (strLayer.IsEmpty())
        return;
    AddPair("0", "ENDSEC");
    AddLine("0");
    m_strOutput += "EOF";
}

void FOPCreatedxf::drawLine(const CString& strLayer, const FOPLine& line, const int& nColor)
{
    if (strLayer.IsEmpty())
        return;
    CString s;
    AddPair("0", "LINE");
    AddPair("8", "0");
    s.Format("%x", nColor);
    AddPair("62", s);
    AddMapped(line.start.x, line.start.y, 10);
    AddMapped(line.end.x, line.end.y, 11);
}

void FOPCreatedxf::drawRectangle(const CString& strLayer, const FOPRect& rc, const int& nColor)
{
    if (strLayer.IsEmpty())
        return;
    CString s;
    AddPair("0", "POLYLINE");
    AddPair("8", "0");
    s.Format("%x", nColor);
    AddPair("62", s);
    AddPair("66", "1");
    AddPoint(0, 0, 10);
    AddPair("70", "1");
    const long xs[4] = {rc.left, rc.right, rc.right, rc.left};
    const long ys[4] = {rc.top, rc.top, rc.bottom, rc.bottom};
    for (int i = 0; i < 4; i++) {
        AddPair("0", "VERTEX");
        AddPair("8", "0");
        AddMapped(xs[i], ys[i], 10);
    }
    AddPair("0", "SEQEND");
    AddPair("8", "0");
}
