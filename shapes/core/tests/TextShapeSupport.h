#pragma once
// Test doubles of the text, label and text-export tests: a shape that
// measures in a fixed monospaced font and records its fills and bullets, a
// renderer that records the text runs and polylines instead of drawing them,
// and a memory device context with that font selected.

#include <gtest/gtest.h>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFOPVisualProxy.h"
#include "render/tests/DibCanvas.h"
#include "shapes/core/tests/DrawShapeTestSupport.h"

#include <string>
#include <vector>

// The font every text test measures with: monospaced, so that widths are
// multiples of one character width.
inline LOGFONT TestFontDesc(int nHeight = 16)
{
    LOGFONT lf;
    ZeroMemory(&lf, sizeof(lf));
    lf.lfHeight = -nHeight;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfQuality = NONANTIALIASED_QUALITY;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    lstrcpynA(lf.lfFaceName, "Courier New", LF_FACESIZE);
    return lf;
}

class TextShape : public CountedShape
{
public:
    struct Fill
    {
        std::vector<CPoint> pts;
        COLORREF crFill, crPattern;
        UINT nBrush;
    };
    struct Bullet
    {
        CRect rc;
        UINT nType;
    };
    std::vector<Fill> fills;
    std::vector<Bullet> bullets;
    // When set, GetTextSize answers it instead of measuring.
    bool bFixedSize = false;
    CSize szFixed;

    explicit TextShape(const CRect& rc = CRect(0, 0, 200, 40), const CString& strCaption = "AB")
    {
        LOGFONT lf = TestFontDesc();
        m_font.CreateFontIndirect(&lf);
        FOPSimplePolygon poly;
        poly.SetPointCount(4);
        poly[0] = FOPPoint(rc.left, rc.top);
        poly[1] = FOPPoint(rc.right, rc.top);
        poly[2] = FOPPoint(rc.right, rc.bottom);
        poly[3] = FOPPoint(rc.left, rc.bottom);
        Create(poly, strCaption);
    }
    CFont* GetVirFont() override { return &m_font; }
    void FillPoly(CDC*, LPPOINT pts, int n, COLORREF crFill, COLORREF crPattern, UINT nBrush) override
    {
        fills.push_back({std::vector<CPoint>(pts, pts + n), crFill, crPattern, nBrush});
    }
    void OnDrawBullet(CDC*, CRect& rc, UINT nType, CString) override { bullets.push_back({rc, nType}); }
    CSize GetTextSize(CDC* pDC, const CRect& rc, const CString& s, int& nFirst, BOOL bSelect) override
    {
        if (bFixedSize) {
            nFirst = szFixed.cy;
            return szFixed;
        }
        return CFODrawShape::GetTextSize(pDC, rc, s, nFirst, bSelect);
    }

    CPoint& Origin() { return m_ptTextOrigin; }
    FOPRect& TextRect() { return m_rcLabelPos; }
    int& ClipText() { return m_bClipText; }
    BOOL& LabelDirty() { return m_bLabelDirty; }
    BOOL& RectsDirty() { return m_bRectsDirty; }
    BOOL& LabelEditing() { return m_bLabelEditing; }
    BOOL& EditUseRect() { return m_bEditUseRect; }
    BOOL& EditUseHeight() { return m_bEditUseHeight; }
    BOOL FontPropShown() const { return m_bFontPropShow; }
    CPoint& LabelSize() { return m_ptLabel; }
    FOPRect& Position() { return m_rcPosition; }
    CFOMatrix* Matrix() { return m_pMatrix; }
    BOOL& CacheValid() { return m_bCacheValid; }
    BOOL& CacheLabelShow() { return m_bCacheLabelShow; }
    COLORREF& CacheBk() { return m_crCacheBkColor; }
    COLORREF& CachePattern() { return m_crCachePatternColor; }
    int& CacheBrush() { return m_nCacheBrushType; }
    CFOArea& LabelArea() { return m_areaLabel; }
    void SetTrackPoints(std::vector<CPoint> pts) { TrackSetPoints(pts.data(), int(pts.size())); }

private:
    CFont m_font;
};

// Records text runs and polylines; every other call draws as usual.
class RecordingProxy : public CFOPVisualProxy
{
public:
    struct Run
    {
        CRect rc;
        std::string text;
        int nStyle;
        COLORREF crEffect;
        COLORREF crText;
        int nEscapement;
    };
    struct Plain
    {
        CRect rc;
        std::string text;
        UINT nFormat;
        COLORREF crText;
    };
    std::vector<Run> runs;
    std::vector<Plain> plains;
    std::vector<std::vector<CPoint>> polylines;

    RecordingProxy() : m_previous(m_pVisProxy) { m_pVisProxy = this; }
    ~RecordingProxy() override { m_pVisProxy = m_previous; }

    void CoolExTextOut(CDC* pDC, CRect rect, UINT, CRect, LPCSTR lpszText, UINT nCount, int nStyle,
                       const COLORREF& crEffect) override
    {
        LOGFONT lf;
        ZeroMemory(&lf, sizeof(lf));
        ::GetObjectA(::GetCurrentObject(pDC->m_hDC, OBJ_FONT), sizeof(lf), &lf);
        runs.push_back({rect, std::string(lpszText, nCount), nStyle, crEffect, pDC->GetTextColor(),
                        int(lf.lfEscapement)});
    }
    void DrawTextA(CDC* pDC, const CString& strText, CRect rect, UINT nFormat) override
    {
        plains.push_back({rect, std::string(LPCSTR(strText)), nFormat, pDC->GetTextColor()});
    }
    void GDIPolyline(CDC*, POINT* points, int nCount) override
    {
        polylines.emplace_back(points, points + nCount);
    }

private:
    CFOPVisualProxy* m_previous;
};

// A DIB canvas with the test font selected, and the font's measures.
class TextCanvas
{
public:
    explicit TextCanvas(int w = 400, int h = 200) : m_canvas(w, h)
    {
        LOGFONT lf = TestFontDesc();
        m_font.CreateFontIndirect(&lf);
        m_pOld = dc()->SelectObject(&m_font);
        dc()->GetTextMetrics(&tm);
        cw = Width("W");
    }
    ~TextCanvas() { dc()->SelectObject(m_pOld); }
    CDC* dc() { return m_canvas.dc(); }
    DibCanvas& canvas() { return m_canvas; }
    int Width(const char* s) { return int(dc()->GetTextExtent(s, int(strlen(s))).cx); }
    int Height(const char* s) { return int(dc()->GetTextExtent(s, int(strlen(s))).cy); }
    TEXTMETRIC tm;
    int cw = 0;

private:
    DibCanvas m_canvas;
    CFont m_font;
    CFont* m_pOld;
};
