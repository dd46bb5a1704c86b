#pragma once
// Test doubles of the drawing-pipeline and fill tests: a renderer that
// records what the shapes hand it (and still paints), a shape that logs the
// steps of its drawing template and what the DC held while it painted, and
// the state of a DC's selected objects.

#include <gtest/gtest.h>

#include "framework/CDC.h"
#include "geometry/FOPGradient.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/FOPGdiObjectCache.h"
#include "render/tests/DibCanvas.h"
#include "shapes/core/CFODrawShape.h"

#include <string>
#include <vector>

// One call of a fill operation of the renderer.
struct FillCall
{
    std::string op;
    std::vector<POINT> pts;
    std::vector<int> counts;
    COLORREF crFill = 0, crPattern = 0;
    UINT nType = 0;
    CBrush* pBrush = nullptr;
    CPoint ptOffset;
    FOPPoint ptCorner;
    CRect rc;
};

class SpyProxy : public CFOPVisualProxy
{
    DECLARE_DYNCREATE(SpyProxy)
public:
    std::vector<FillCall> fills;
    std::vector<FOPGradient> gradients;
    std::vector<int> alphas;
    std::vector<std::string> events;
    CRect rcTabOrder;
    DWORD crTabOrder = 0;
    CString strTabOrder;
    BOOL bCircleResult = 7;

    // The installed renderer when it is a spy, else null.
    static SpyProxy* Get() { return dynamic_cast<SpyProxy*>(VxDraw()); }

    void PrepareTransX(const BYTE& nAlpha) override
    {
        alphas.push_back(nAlpha);
        CFOPVisualProxy::PrepareTransX(nAlpha);
    }
    void PrepareGradient(const FOPGradient& gradient) override
    {
        gradients.push_back(gradient);
        events.push_back("gradient");
        CFOPVisualProxy::PrepareGradient(gradient);
    }
    void FillPoly(CDC* pDC, POINT* p, int n, COLORREF f, COLORREF g, UINT t, CBrush* b) override
    {
        Record("FillPoly", p, n, f, g, t, b);
        CFOPVisualProxy::FillPoly(pDC, p, n, f, g, t, b);
    }
    void FillBezier(CDC* pDC, POINT* p, int n, COLORREF f, COLORREF g, UINT t, CBrush* b) override
    {
        Record("FillBezier", p, n, f, g, t, b);
    }
    void FillCloseBezier(CDC* pDC, POINT* p, int n, COLORREF f, COLORREF g, UINT t, CBrush* b) override
    {
        Record("FillCloseBezier", p, n, f, g, t, b);
    }
    void FillRect(CDC* pDC, FOPRect r, COLORREF f, COLORREF g, UINT t, CBrush* b) override
    {
        Record("FillRect", nullptr, 0, f, g, t, b).rc = CRect(r);
        CFOPVisualProxy::FillRect(pDC, r, f, g, t, b);
    }
    void FillRoundRect(CDC*, const FOPRect& r, const FOPPoint& c, COLORREF f, COLORREF g, UINT t,
                       CBrush* b) override
    {
        FillCall& call = Record("FillRoundRect", nullptr, 0, f, g, t, b);
        call.rc = CRect(r);
        call.ptCorner = c;
    }
    void FillEllipse(CDC*, const FOPRect& r, COLORREF f, COLORREF g, UINT t, CBrush* b) override
    {
        Record("FillEllipse", nullptr, 0, f, g, t, b).rc = CRect(r);
    }
    BOOL FillCircle(CDC*, const CRect& r, COLORREF f, COLORREF g, UINT t, CBrush* b) override
    {
        Record("FillCircle", nullptr, 0, f, g, t, b).rc = r;
        return bCircleResult;
    }
    BOOL FillPolyPolygon(CDC*, POINT* p, int* c, int n, const CRect& r, COLORREF f, COLORREF g, UINT t,
                         CBrush* b) override
    {
        FillCall& call = Record("FillPolyPolygon", p, Total(c, n), f, g, t, b);
        call.counts.assign(c, c + n);
        call.rc = r;
        return 5;
    }
    void FillShadowPoly(CDC*, POINT* p, int n, COLORREF f, COLORREF g, UINT t, CPoint o, CBrush* b) override
    {
        Record("FillShadowPoly", p, n, f, g, t, b).ptOffset = o;
    }
    void FillShadowBezier(CDC*, POINT* p, int n, COLORREF f, COLORREF g, UINT t, CPoint o, CBrush* b) override
    {
        Record("FillShadowBezier", p, n, f, g, t, b).ptOffset = o;
    }
    void FillShadowCloseBezier(CDC*, POINT* p, int n, COLORREF f, COLORREF g, UINT t, CPoint o,
                               CBrush* b) override
    {
        Record("FillShadowCloseBezier", p, n, f, g, t, b).ptOffset = o;
    }
    BOOL FillShadowPolyPolygon(CDC*, POINT* p, int* c, int n, const CRect& r, COLORREF f, COLORREF g, UINT t,
                               CPoint o, CBrush* b) override
    {
        FillCall& call = Record("FillShadowPolyPolygon", p, Total(c, n), f, g, t, b);
        call.counts.assign(c, c + n);
        call.rc = r;
        call.ptOffset = o;
        return 6;
    }
    void DoDrawTabOrder(CDC* pDC, const CRect& rc, const DWORD& cr, CString str) override
    {
        rcTabOrder = rc;
        crTabOrder = cr;
        strTabOrder = str;
        CFOPVisualProxy::DoDrawTabOrder(pDC, rc, cr, str);
    }

private:
    static int Total(const int* c, int n)
    {
        int t = 0;
        for (int i = 0; i < n; i++)
            t += c[i];
        return t;
    }
    FillCall& Record(const char* op, POINT* p, int n, COLORREF f, COLORREF g, UINT t, CBrush* b)
    {
        FillCall call;
        call.op = op;
        if (p)
            call.pts.assign(p, p + n);
        call.crFill = f;
        call.crPattern = g;
        call.nType = t;
        call.pBrush = b;
        fills.push_back(call);
        events.push_back(op);
        return fills.back();
    }
};

// Installs a spy renderer for the length of a scope; a plain one is made
// again on the next use afterwards.
class SpyRenderer
{
public:
    SpyRenderer() { EXPECT_TRUE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(SpyProxy))); }
    ~SpyRenderer() { CFOPVisualProxy::DestroyInstance(); }
    SpyProxy* operator->() const { return SpyProxy::Get(); }
};

// What a DC held selected and set.
struct DcState
{
    LOGPEN pen = {};
    HGDIOBJ hPen = nullptr;
    LOGBRUSH brush = {};
    HGDIOBJ hBrush = nullptr;
    HGDIOBJ hFont = nullptr;
    int nBkMode = 0;
    COLORREF crBk = 0, crText = 0;
    SIZE szViewport = {}, szWindow = {};

    static DcState Of(CDC* pDC)
    {
        DcState s;
        HDC h = pDC->m_hDC;
        s.hPen = ::GetCurrentObject(h, OBJ_PEN);
        ::GetObject(s.hPen, sizeof s.pen, &s.pen);
        s.hBrush = ::GetCurrentObject(h, OBJ_BRUSH);
        ::GetObject(s.hBrush, sizeof s.brush, &s.brush);
        s.hFont = ::GetCurrentObject(h, OBJ_FONT);
        s.nBkMode = ::GetBkMode(h);
        s.crBk = ::GetBkColor(h);
        s.crText = ::GetTextColor(h);
        ::GetViewportExtEx(h, &s.szViewport);
        ::GetWindowExtEx(h, &s.szWindow);
        return s;
    }
};

// A rectangle shape whose template steps are logged; its painting step
// records the DC's state and, when asked, fills its snap rectangle with the
// DC's brush and pen.
class PaintShape : public CFODrawShape
{
public:
    std::vector<std::string> log;
    std::vector<DcState> painted;
    std::vector<CRect> textRects;
    BOOL bPaint = FALSE;

    explicit PaintShape(const CRect& rc = CRect(100, 80, 200, 130))
    {
        FOPSimplePolygon poly;
        poly.SetPointCount(4);
        poly[0] = FOPPoint(rc.left, rc.top);
        poly[1] = FOPPoint(rc.right, rc.top);
        poly[2] = FOPPoint(rc.right, rc.bottom);
        poly[3] = FOPPoint(rc.left, rc.bottom);
        Create(poly);
        // Creation sets a first value; its change is not what tests watch.
        m_bValueChanged = FALSE;
    }

    BOOL DoPreDraw(CDC* pDC) override
    {
        log.push_back("DoPreDraw");
        return CFODrawShape::DoPreDraw(pDC);
    }
    void PrepareShadowDC(CDC* pDC) override
    {
        log.push_back("PrepareShadowDC");
        CFODrawShape::PrepareShadowDC(pDC);
    }
    void OnDrawShadow(CDC* pDC) override
    {
        log.push_back("OnDrawShadow");
        painted.push_back(DcState::Of(pDC));
    }
    void ClearShadowDC(CDC* pDC) override
    {
        log.push_back("ClearShadowDC");
        CFODrawShape::ClearShadowDC(pDC);
    }
    void PrepareDC(CDC* pDC) override
    {
        log.push_back("PrepareDC");
        CFODrawShape::PrepareDC(pDC);
    }
    void OnDrawFlat(CDC* pDC) override { Paint(pDC, "OnDrawFlat"); }
    void OnDraw3d(CDC* pDC) override { Paint(pDC, "OnDraw3d"); }
    void OnDrawTextAndEdit(CDC*, const CRect& rc, BOOL) override
    {
        log.push_back("Text");
        textRects.push_back(rc);
    }
    void ClearDC(CDC* pDC) override
    {
        log.push_back("ClearDC");
        CFODrawShape::ClearDC(pDC);
    }
    void DoCurrentValueChange(const double& dValue) override
    {
        log.push_back("ValueChange " + std::to_string(int(dValue)));
    }

    // The painting steps of the template alone, in order.
    std::vector<std::string> Steps() const
    {
        std::vector<std::string> v;
        for (const std::string& s : log)
            if (s != "DoPreDraw")
                v.push_back(s);
        return v;
    }

    void SetFocus(BOOL b) { m_bFocus = b; }
    void SetSelected(BOOL b) { m_bSelected = b; }
    void SetDisabledMember(BOOL b) { m_bDisabled = b; }
    void SetFlash(int nTimer, int nState)
    {
        m_nFlashTimerId = nTimer;
        m_nFlashState = nState;
    }
    void SetEditing(BOOL b) { m_bLabelEditing = b; }
    void MarkValueChanged(double d)
    {
        m_dCurrentValue = d;
        m_bValueChanged = TRUE;
    }
    BOOL ValueChanged() const { return m_bValueChanged; }
    BOOL& FirstDraw() { return m_bFirstDraw; }
    CFont* DrawFont() const { return m_pDrawFont; }
    BOOL CacheValid() const { return m_bCacheValid; }
    int CacheBrushType() const { return m_nCacheBrushType; }
    COLORREF CacheBk() const { return m_crCacheBkColor; }
    COLORREF CachePattern() const { return m_crCachePatternColor; }
    int PenSlots() const { return int(m_arPenCache.GetSize()); }
    int BrushSlots() const { return int(m_arBrushCache.GetSize()); }
    CFOPenObject* PenObject() const { return m_pPenObject; }
    CFOBrushObject* BrushObject() const { return m_pBrushObject; }
    CFOBrushObject* ShadowBrushObject() const { return m_pShadowBrushObject; }
    CFOPenObject* ShadowPenObject() const { return m_pShadowPenObject; }
    int StopCount() const { return int(m_arColorStops.GetSize()); }
    void SetWindow(CWnd* pWnd) { m_pWnd = pWnd; }
    void SetCanvas(CFOPCanvasCore* p) { m_pParentWnd = p; }
    void FillCache() { DoPreProp(); }

private:
    void Paint(CDC* pDC, const char* step)
    {
        log.push_back(step);
        painted.push_back(DcState::Of(pDC));
        if (bPaint) {
            const CRect rc(GetSnapRect());
            pDC->Rectangle(&rc);
        }
    }
};

// A switch of the library settings set for the length of a scope.
class SwitchScope
{
public:
    SwitchScope(BOOL& bSwitch, BOOL bValue) : m_bSwitch(bSwitch), m_bSaved(bSwitch) { bSwitch = bValue; }
    ~SwitchScope() { m_bSwitch = m_bSaved; }

private:
    BOOL& m_bSwitch;
    BOOL m_bSaved;
};

// Pixel colours of the whole canvas, for comparing against expectations.
inline int CountIn(const DibCanvas& canvas, COLORREF cr, const CRect& rc)
{
    return canvas.Count(cr, RECT(rc));
}
