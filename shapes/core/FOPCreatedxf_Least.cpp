// The DXF writer's page, scale and text entities.
#include "formats/FOPCreatedxf.h"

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
    AddLine("1");
    AddLine(strText);
    AddLine("50");
    s.Format("%.2f", dRotation);
    AddLine(s);
}
