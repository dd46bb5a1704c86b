#pragma once
// The control module's renderer: the library's own, with its dimension
// texts in pixels, no template previews, the key and event setting buttons,
// and the two custom properties the GIS model keeps on every shape.

#include "render/CFOPVisualProxy.h"

class MVX_API CNewVisualProxy : public CFOPVisualProxy
{
    DECLARE_DYNCREATE(CNewVisualProxy)
public:
    CNewVisualProxy();
    ~CNewVisualProxy() override;

    // "<value> Pixel".
    CString GenerateDimText(int nValue) override;
    void GenerateDefaultPorts(CArray<FOP_PortScale, FOP_PortScale>* pPorts, const int& nShapeType) override;
    // Loads nothing: the bitmap stays as it is, and the answer is TRUE.
    BOOL GetBitmap(const CString& strPath, CFOBitmap& bmp, int nUnused1, int nUnused2, DWORD dwUnused) override;
    // 31056 and 31057 are the key and event setting buttons.
    void DoGenAddiToolTips(CString& strText, const UINT& nCmdId) override;
    // Types 1006 and 1101 draw the key and event setting icons.
    void DoDrawAddiWithType(CDC* pDC, const CRect& rect, const UINT& nType) override;
    // Adds the integer properties 2127 and 2128 (value 0, no text).
    void DoInitDefaultProp(CArray<FOP_CUST_PROP, FOP_CUST_PROP>& arProps) override;
};
