#pragma once
// The renderer through which shapes, canvas and widgets draw. Only the
// primitives the drawing helpers use so far are here; the renderer
// subsystem completes the class.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "framework/CString.h"

class CDC;
class CBrush;
class FOPSimplePolygon;

class MVX_API CFOPVisualProxy : public CObject
{
public:
    CFOPVisualProxy() {}
    virtual ~CFOPVisualProxy() {}

    // The current renderer, made on first use; never null.
    static CFOPVisualProxy* GetInstance();
    static void DestroyInstance();

    virtual void GDILine(CDC* pDC, const CPoint& from, const CPoint& to);
    void GDIRect(CDC* pDC, RECT* rect);
    void GDIEllipse(CDC* pDC, RECT* rect);
    void GDIPolygon(CDC* pDC, POINT* points, int count);
    // A null brush passes a null handle.
    void GDIFillRect(CDC* pDC, RECT* rect, CBrush* brush);
    // Records the curve polygon as the current path of pDC (alternate fill).
    virtual void GDIPath(const FOPSimplePolygon& poly, CDC* pDC);

    // Writes the whole string at the point with the DC's font, colour and
    // text alignment.
    virtual void DoDrawTextOutX(CDC* pDC, const int& x, const int& y, const CString& text);

    // Source-over blend with the source's per-pixel alpha and a constant
    // alpha; does nothing where the platform lacks AlphaBlend.
    static void DrawAlpha(CDC* dest, const CRect& destRect, CDC* src, const CRect& srcRect, unsigned char alpha);

    // Both draw the whole string with DrawText.
    void GDIText(CDC* pDC, const CString& text, RECT* rect, const UINT& format);
    void DrawTextA(CDC* pDC, const CString& text, CRect rect, UINT format);

    // Whether msimg32's GradientFill may draw on the DC: loaded, not a
    // right-to-left DC on the 9x platform, no reversed-axis pass.
    BOOL IsGradientOK(CDC* pDC);
    // Each gradient normalises the rectangle, draws nothing when it is
    // empty, fills solid for equal colours and otherwise uses GradientFill
    // or the drawing helper's band fill. vertical: cA at the top to cB at
    // the bottom; else cB at the left to cA at the right.
    void GradientFillXExt(CDC* pDC, const RECT* rect, COLORREF cA, COLORREF cB, int vertical);
    // Angle in degrees; c1 where the direction starts.
    void FillAngleGradient(CDC* pDC, const CRect& rect, COLORREF c1, COLORREF c2, int angle);
    void FillAngleGradientExt(CDC* pDC, CRect rect, COLORREF c1, COLORREF c2, int angle);
    // Types 1 to 4 put c1 at a corner (top left, top right, bottom right,
    // bottom left), 5 at the centre.
    void FillVertorGradientExt(CDC* pDC, const RECT* rect, COLORREF c1, COLORREF c2, UINT type);

    // Dash pattern of a user-defined pen style: 10, 5, 20 times the width.
    // The pattern has room for at least 3 entries.
    virtual void GenerateLineStyle(int width, int style, unsigned long* pattern, int& count);

    // Degrees reduced into [0, 360).
    static double fop_normalize_deg(double a);
    static double fop_deg2rad(double a);
    // atan2(y, x); for y = 0: 0 when x >= 0, -pi when x < 0.
    static double fop_angle(double x, double y);

protected:
    static CFOPVisualProxy* m_pVisProxy;
};

MVX_API CFOPVisualProxy* VxDraw();
