#pragma once
// The renderer through which shapes, canvas and widgets draw. Only the
// primitives the drawing helpers use so far are here; the renderer
// subsystem completes the class.

#include "framework/CObject.h"
#include "framework/CRect.h"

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

    // Source-over blend with the source's per-pixel alpha and a constant
    // alpha; does nothing where the platform lacks AlphaBlend.
    static void DrawAlpha(CDC* dest, const CRect& destRect, CDC* src, const CRect& srcRect, unsigned char alpha);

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
