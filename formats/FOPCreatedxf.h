#pragma once
// The DXF writer: collects entities as group-code and value lines, each
// ended by CR LF. Points of the page (y down, origin top-left) become DXF
// points through the scale, with y turned about the page height.
//
// Least form for the shape base: the page, the scale and text entities.

#include "framework/CString.h"
#include "framework/CRect.h"

class FOPLine;
class FOPRect;

class MVX_API FOPCreatedxf
{
public:
    FOPCreatedxf();

    // A TEXT entity at a page point; the height is scaled by the y scale.
    void drawText(const CString& strLayer, const CString& strText, const CPoint& pt, double dHeight,
                  double dRotation, int nColor, double dWidthFactor);
    // A TEXT entity at DXF coordinates; nothing without a layer name. The
    // entity's layer is always "0".
    void drawText(const CString& strLayer, const CString& strText, double x, double y, double dHeight,
                  double dRotation, int nColor, double dWidthFactor);

    // Head of the file (header, tables, blocks) and the opening of the
    // entities; the text is emptied first. Nothing without a layer name.
    void dxfBegin(const CString& strLayer);
    // End of the entities section and of the file.
    void dxfEnd(const CString& strLayer);
    // One LINE entity on layer "0", its points mapped by the scale.
    void drawLine(const CString& strLayer, const FOPLine& line, const int& nColor);
    // The rectangle as one closed POLYLINE with its vertices.
    void drawRectangle(const CString& strLayer, const FOPRect& rc, const int& nColor);

    const CString& GetOutput() const { return m_strOutput; }
    // Appends text that callers produced as entities of their own.
    void AppendOutput(const CString& str) { m_strOutput += str; }

    double m_dPageWidth;
    double m_dPageHeight;
    double m_dScaleX;
    double m_dScaleY;

private:
    void AddLine(const CString& strLine);
    void AddPair(const char* pszCode, const CString& strValue);
    void AddPoint(double x, double y, int nCode);
    void AddMapped(long x, long y, int nCode);
    CString m_strOutput;
};
