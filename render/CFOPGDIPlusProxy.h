#pragma once
// The anti-aliased renderer: draws outlines, fills, paths and curves with
// GDI+ while GDI+ drawing is on (a non-zero drawing mode and the library
// switch GDIPlusDrawingEnabled), and as the base renderer otherwise. It
// never starts GDI+; the application does, before installing it.

#include "render/CFOPVisualProxy.h"

namespace Gdiplus
{
class GpGraphics;
class GpPath;
class GpBrush;
}
class FOPComplexGeometry;

// Library switches, FALSE at load; the application sets them.
extern MVX_API BOOL GDIPlusDrawingEnabled;
extern MVX_API BOOL GDITextFallback;

class MVX_API CFOPGDIPlusProxy : public CFOPVisualProxy
{
    DECLARE_DYNCREATE(CFOPGDIPlusProxy)
public:
    CFOPGDIPlusProxy();
    virtual ~CFOPGDIPlusProxy();

    // [2] set-up
    void PrepareTransX(const BYTE& nAlpha) override;
    BOOL IsGDIPlus() override;
    void Create(const int& nMode) override;
    void AttachDC(CDC* pDC) override;
    int GetGDIPlus() override;

    // ---- Fills, outlines, text and bitmaps (CFOPGDIPlusProxy.cpp)
    // Each falls back to the base renderer's GDI drawing when GDI+ drawing
    // is off or GDI+ refuses (not started, bad arguments), so a shape is
    // never left undrawn. Fill types of 92 and up are the base's fills with
    // the outline drawn again anti-aliased.
    void FillCloseBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern, UINT nType,
                         CBrush* pBrush = nullptr) override;
    void FillPoly(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern, UINT nType,
                  CBrush* pBrush = nullptr) override;
    BOOL FillPolyPolygon(CDC* pDC, POINT* points, int* counts, int polyCount, const CRect& bounds, COLORREF crFill,
                         COLORREF crPattern, UINT nType, CBrush* pBrush = nullptr) override;
    void FillBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern, UINT nType,
                    CBrush* pBrush = nullptr) override;
    void FillCanShape(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern, UINT nType,
                      CBrush* pBrush = nullptr) override;
    // With an alpha of 0 only the outline is drawn.
    void FillRect(CDC* pDC, FOPRect rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                  CBrush* pBrush = nullptr) override;
    void FillRoundRect(CDC* pDC, const FOPRect& rect, const FOPPoint& corner, COLORREF crFill, COLORREF crPattern,
                       UINT nType, CBrush* pBrush = nullptr) override;
    void FillEllipse(CDC* pDC, const FOPRect& rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                     CBrush* pBrush = nullptr) override;
    BOOL FillCircle(CDC* pDC, const CRect& rect, COLORREF crFill, COLORREF crPattern, UINT nType,
                    CBrush* pBrush = nullptr) override;
    void FillShadowCloseBezier(CDC* pDC, POINT* points, int count, COLORREF crFill, COLORREF crPattern, UINT nType,
                               CPoint offset, CBrush* pBrush = nullptr) override;
    // The geometry's path, with the gradient over its kept rectangle.
    void DoFillComplexGeometry(CDC* pDC, const FOPComplexGeometry& geometry, COLORREF crFill, COLORREF crPattern,
                               UINT nBrushType, CBrush* pBrush) override;
    void DoDrawPolygon(CDC* pDC, POINT* points, int nCount) override;
    void DoDrawArrowPolygon(CDC* pDC, POINT* points, int nCount, const DWORD& crColor) override;
    // Outline with the selected pen, then (unless bNoFill) a solid fill in
    // the colour at the renderer's alpha over the inner half of it.
    void S_FillPolygon(CDC* pDC, POINT* points, int nCount, const COLORREF& crColor, const int& bNoFill) override;
    void S_Ellipse(CDC* pDC, const RECT* rect, const COLORREF& crColor, const int& bNoFill) override;
    void S_Rect(CDC* pDC, const RECT* rect, const COLORREF& crColor, const int& bNoFill) override;
    void S_RoundRect(CDC* pDC, const RECT* rect, CPoint ptCorner, const COLORREF& crColor,
                     const int& bNoFill) override;
    // Unlike GDI, the last point of the line is drawn.
    void DoDrawLine(CDC* pDC, const CPoint& pt1, const CPoint& pt2) override;
    void DoDrawBezierLine(CDC* pDC, POINT* points, int nCount) override;
    // Always counter-clockwise on the screen from start to end; equal
    // angles give the whole ellipse.
    void DoDrawArcLine(CDC* pDC, const CRect& rect, const CPoint& ptStart, const CPoint& ptEnd) override;
    void DoDrawPolyLine(CDC* pDC, POINT* points, int nCount) override;
    void DoDrawArrowLine(CDC* pDC, const CPoint& from, const CPoint& to) override;
    void DoDrawArrowAngleArcLine(CDC* pDC, const CPoint& pt1, const CPoint& ptCenter, const int& nRadius,
                                 const float& fStartAngle, const float& fSweepAngle, const DWORD& crColor,
                                 const int& bFilled) override;
    // The badge text goes out through GDI.
    void DoDrawTabOrder(CDC* pDC, const CRect& rect, const DWORD& crColor, CString strText) override;
    // GDI+ text unless GDI+ drawing is off and GDITextFallback is set; the
    // font's orientation turns it about the origin. nCount is not used.
    void DoDrawTextOut(CDC* pDC, const CPoint& pt, const CString& strText, const int& nCount) override;
    // Rotated bitmaps (nAngle in tenths of a degree) go through GDI+ about
    // the destination's centre, with the transparent colour keyed out.
    void DoDrawBitmap(CDC* pDC, CFOBitmap* pBitmap, CRect rcDest, const int& nSrcX, const int& nSrcY,
                      const int& nSrcWidth, const int& nSrcHeight, const int& bTransparent,
                      const COLORREF& crTransparent, const int& nAngle) override;
    // GDI+ text: DT_VCENTER, DT_CENTER and DT_RIGHT are honoured, the other
    // flags ignored; turned about the rectangle's centre by the font.
    void DrawTextA(CDC* pDC, const CString& strText, CRect rect, UINT nFormat) override;

    // Gradient brushes of the gradient given to PrepareGradient (two stops
    // at least, else NULL); the caller deletes them (GdipDeleteBrush).
    virtual Gdiplus::GpBrush* CreateLinearGradientBrush(float x, float y, float width, float height);
    virtual Gdiplus::GpBrush* CreatePathGradientBrush(float x, float y, float width, float height);

    // ---- Paths and curves (CFOPGDIPlusProxy_Paths.cpp)
    // PolyDraw types: 6 move-to, 2 line-to, 4 bezier-to (three points),
    // plus 1 to close the figure; other types are skipped. A figure still
    // open at the end is closed back to its start.
    BOOL ExtPolyDraw(CDC* pDC, const CRect& rcBounds, DWORD count, POINT* points, BYTE* types, DWORD crFill,
                     DWORD crPattern, UINT nBrushType, CBrush* pBrush) override;
    // Always GDI+; the last figure is closed only with bCloseLast.
    BOOL ExtPolyDrawLine(CDC* pDC, POINT* points, BYTE* types, int count, const int& bCloseLast) override;
    BOOL DrawPolyPolygonBezier(CDC* pDC, const CRect& rcBounds, DWORD nFigures, const DWORD* counts,
                               const fopPointExt* const* figures, const BYTE* const* flags, DWORD crFill,
                               DWORD crPattern, UINT nBrushType, CBrush* pBrush) override;
    BOOL FillNewPolyPolygon(CDC* pDC, const CRect& rcBounds, WORD nFigures, const FOPSimpleCompositePolygon& comp,
                            DWORD crFill, DWORD crPattern, UINT nBrushType, CBrush* pBrush) override;
    BOOL DrawNewPolyLineBezier(CDC* pDC, DWORD count, const fopPointExt* points, const BYTE* flags) override;
    BOOL FillNewPolygonBezier(CDC* pDC, const CRect& rcBounds, DWORD count, const fopPointExt* points,
                              const BYTE* flags, DWORD crFill, DWORD crPattern, UINT nBrushType,
                              CBrush* pBrush) override;
    // GDI+ path point types (0 start, 1 line, 3 bezier, 0x20, 0x80 close).
    void S_DrawCurve(CDC* pDC, POINT* points, BYTE* types, int nCount, const int& bClose) override;
    void S_DrawCloseCurve(CDC* pDC, POINT* points, BYTE* types, int count, const CRect& rcBounds, DWORD crFill,
                          DWORD crPattern, UINT nBrushType, CBrush* pBrush) override;
    // Cardinal splines (tension 0.5), always GDI+; two points or fewer are
    // joined by straight lines.
    void DoDrawExtCloseCurve(CDC* pDC, POINT* points, int nCount, const CRect& rcBounds, COLORREF crFill,
                             COLORREF crPattern, UINT nFillType, CBrush* pBrush) override;
    void DoDrawExtTrackCurve(CDC* pDC, POINT* points, int nCount) override;
    // The closed spline flattened; the result is new[]-allocated and the
    // caller deletes it with delete[] (NULL and 0 when nothing came out).
    void GenSplinePoints(POINT* points, int nCount, POINT*& pResult, int& nResultCount) override;

    // A new path of the geometry's segments (alternate fill mode), closed
    // when the geometry is; an arc of zero radius ends it. NULL when GDI+
    // refuses. The caller deletes it (GdipDeletePath).
    static Gdiplus::GpPath* BuildComplexGeometryPath(const FOPComplexGeometry& geometry);
    // Curve polygon points and flags (0 normal, 1 smooth, 2 control,
    // 3 symmetric) as PolyDraw points and types, each figure closed; types
    // receives one entry per point.
    static void BuildPolyDrawPoints(DWORD nFigures, const DWORD* counts, const fopPointExt* const* figures,
                                    const BYTE* const* flags, POINT* points, BYTE* types);

    // ---- Non-virtual: common frame
    // Non-zero mode and the library switch both on.
    BOOL IsGDIPlusOn() const { return m_nGDIPlusMode != 0 && GDIPlusDrawingEnabled; }
    // Source-over, high quality smoothing, half pixel offset, pixel units.
    static void PrepareGraphics(Gdiplus::GpGraphics* pGraphics);

    BYTE m_nAlpha = 255;
    int m_nGDIPlusMode = 0;
};
