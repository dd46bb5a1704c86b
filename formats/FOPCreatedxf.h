#pragma once
// The DXF writer: collects entities as group-code and value lines, each
// ended by CR LF. Points of the page (y down, origin top-left) become DXF
// points through the scale, with y turned about the page height.
//
// Least form for the shape base: the page, the scale and text entities.

#include "framework/CString.h"
#include "framework/CRect.h"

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

    const CString& GetOutput() const { return m_strOutput; }

    double m_dPageWidth;
    double m_dPageHeight;
    double m_dScaleX;
    double m_dScaleY;

private:
    void AddLine(const CString& strLine);
    CString m_strOutput;
};
