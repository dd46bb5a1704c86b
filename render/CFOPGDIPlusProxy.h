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
