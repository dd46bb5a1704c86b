// Text of the drawing shape: format flags, line breaking, sizes and
// margins, fitting a font to a box and a box to a text, and drawing the
// text turned with the shape.
//
// Lengths and positions count bytes of the system code page; a character
// step is two bytes at a lead byte. Every measurement goes through the
// device context's attribute handle.
#include "shapes/core/CFODrawShape.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CWnd.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/FOShapeTextFrame.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char kCR = 13;
constexpr char kLF = 10;

CSize MeasureBytes(CDC* pDC, const char* p, int n)
{
    SIZE s = {0, 0};
    if (pDC && pDC->m_hAttribDC && n >= 0)
        ::GetTextExtentPoint32A(pDC->m_hAttribDC, p, n, &s);
    return CSize(s.cx, s.cy);
}

BOOL ReadMetrics(CDC* pDC, TEXTMETRIC& tm)
{
    ZeroMemory(&tm, sizeof(tm));
    return pDC && pDC->m_hAttribDC && ::GetTextMetricsA(pDC->m_hAttribDC, &tm);
}

int CharStep(const CString& s, int i)
{
    return (i + 1 < s.GetLength() && ::IsDBCSLeadByte(BYTE(s[i]))) ? 2 : 1;
}

// Sets the window extent so that one logical unit is one device unit
// horizontally; the destructor sets it back.
class UnitScale
{
public:
    explicit UnitScale(CDC* pDC) : m_pDC(pDC)
    {
        if (!m_pDC)
            return;
        m_szWindow = m_pDC->GetWindowExt();
        const CSize view = m_pDC->GetViewportExt();
        int cx = view.cx;
        int cy = m_szWindow.cx ? int(double(view.cx) / double(m_szWindow.cx) * double(m_szWindow.cy)) : 0;
        if (cx == 0)
            cx = 1;
        if (cy == 0)
            cy = 1;
        m_pDC->SetWindowExt(cx, cy);
    }
    ~UnitScale()
    {
        if (m_pDC)
            m_pDC->SetWindowExt(m_szWindow.cx, m_szWindow.cy);
    }
    UnitScale(const UnitScale&) = delete;
    UnitScale& operator=(const UnitScale&) = delete;

private:
    CDC* m_pDC;
    CSize m_szWindow;
};

// A memory context compatible with the screen, deleted with the object.
class ScreenDC : public CDC
{
public:
    ScreenDC() { CreateCompatibleDC(nullptr); }
    ~ScreenDC() override { DeleteDC(); }
};

} // namespace

// Takes the first line off the text: its result is the position of the
// break it consumed (a CR LF pair counts at the LF), -1 when there was none.
// A text that ends in a break at position 2 or later leaves "0" behind, so
// that it counts as two lines.
static int SplitFirstLine(CString& strRest, CString& strLine)
{
    int nBreak = -1;
    for (int i = 0; i < strRest.GetLength(); ++i) {
        if (strRest[i] == kCR || strRest[i] == kLF) {
            nBreak = i;
            break;
        }
    }
    if (nBreak < 0) {
        strLine = strRest;
        strRest.Empty();
        return -1;
    }
    strLine = strRest.Left(nBreak);
    int nPos = nBreak;
    if (strRest[nBreak] == kCR && nBreak + 1 < strRest.GetLength() && strRest[nBreak + 1] == kLF)
        nPos = nBreak + 1;
    strRest = strRest.Mid(nPos + 1);
    if (strRest.IsEmpty() && nPos >= 2)
        strRest = "0";
    return nPos;
}

// ---- Text frame shared with the SVG and DXF writers

int FOShapeTextAngle(const CFODrawShape& shape)
{
    int a = shape.GetRotateAngle();
    if (a != 0) {
        FO_VALUE v;
        if (shape.GetPropValueExt(v, 1317) && !v.m_bValue)
            a = 0;
    }
    return a % 3600;
}

FOShapeTextFrame::FOShapeTextFrame(CFODrawShape& shape, CDC* pDC, const CRect& rc, BOOL bFrame, bool bAlwaysTurn)
    : m_pDC(pDC), m_pOldFont(nullptr)
{
    m_rc = rc;
    m_rc.NormalizeRect();
    m_nSaved = m_pDC->SaveDC();
    m_nAngle = FOShapeTextAngle(shape);

    LOGFONT lf;
    ZeroMemory(&lf, sizeof(lf));
    HGDIOBJ hFont = m_pDC->m_hAttribDC ? ::GetCurrentObject(m_pDC->m_hAttribDC, OBJ_FONT) : nullptr;
    if (!hFont || ::GetObjectA(hFont, sizeof(lf), &lf) != int(sizeof(lf))) {
        ZeroMemory(&lf, sizeof(lf));
        lf.lfHeight = -12;
        lf.lfWeight = 700;
        lf.lfCharSet = ANSI_CHARSET;
        lf.lfOutPrecision = OUT_STROKE_PRECIS;
        lf.lfClipPrecision = CLIP_STROKE_PRECIS;
        lf.lfQuality = DRAFT_QUALITY;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        lstrcpynA(lf.lfFaceName, "Tahoma", LF_FACESIZE);
    }
    if (lf.lfEscapement != -m_nAngle || lf.lfOrientation != -m_nAngle) {
        lf.lfEscapement = lf.lfOrientation = -m_nAngle;
        if (m_fontTurned.CreateFontIndirect(&lf))
            m_pOldFont = m_pDC->SelectObject(&m_fontTurned);
    }

    const CPoint c((m_rc.left + m_rc.right) / 2, (m_rc.top + m_rc.bottom) / 2);
    m_bTurned = m_nAngle != 0 || bAlwaysTurn;
    if (m_bTurned) {
        m_mat.Move(-c.x, -c.y);
        m_mat.Rotate(-m_nAngle);
        m_mat.Move(c.x, c.y);
    }

    m_rcFrame = m_rc;
    if (m_bTurned) {
        CArray<CPoint, CPoint> pts;
        const LPPOINT lpOutline = shape.GetPoints();
        if (bFrame && lpOutline && shape.GetPointCount() > 0) {
            for (int i = 0; i < shape.GetPointCount(); ++i)
                pts.Add(lpOutline[i]);
        } else {
            pts.Add(m_rc.TopLeft());
            pts.Add(CPoint(m_rc.right, m_rc.top));
            pts.Add(m_rc.BottomRight());
            pts.Add(CPoint(m_rc.left, m_rc.bottom));
        }
        for (int i = 0; i < pts.GetSize(); ++i)
            m_mat.ChangeValue(pts[i]);
        m_rcFrame = CFODrawHelper::GetBoundRect(pts.GetData(), int(pts.GetSize()));
    }
    m_nMidY = (m_rcFrame.top + m_rcFrame.bottom) / 2;
}

FOShapeTextFrame::~FOShapeTextFrame()
{
    if (m_pOldFont)
        m_pDC->SelectObject(m_pOldFont);
    m_fontTurned.DeleteObject();
    m_pDC->RestoreDC(m_nSaved);
}

CPoint FOShapeTextFrame::Unrotate(int x, int y) const
{
    CPoint pt(x, y);
    if (m_bTurned)
        m_mat.ChangeValueBack(pt);
    return pt;
}

void FOShapeClipToOutline(CDC* pDC, const POINT* pPoints, int nCount)
{
    if (!pDC || !pPoints || nCount <= 0)
        return;
    CArray<CPoint, CPoint> pts;
    for (int i = 0; i < nCount; ++i)
        pts.Add(pPoints[i]);
    ::LPtoDP(pDC->m_hDC, pts.GetData(), int(pts.GetSize()));
    HRGN hRgn = ::CreatePolygonRgn(pts.GetData(), int(pts.GetSize()), WINDING);
    if (hRgn) {
        ::ExtSelectClipRgn(pDC->m_hDC, hRgn, RGN_AND);
        ::DeleteObject(hRgn);
    }
}

// ---- Format flags and line breaking

BOOL CFODrawShape::IsTextWrap() const
{
    return IsShapeClosed() && m_bTextWrap;
}

UINT CFODrawShape::GetDrawFormatType()
{
    UINT nFormat = 0;
    const int nHorz = GetTextHorzAlignment();
    const UINT nHorzFlag = nHorz == 1 ? DT_CENTER : nHorz == 2 ? DT_RIGHT : 0;
    if (IsMultiLine()) {
        if (IsTextWrap())
            nFormat |= DT_WORDBREAK;
        return nFormat | nHorzFlag;
    }
    nFormat = DT_SINGLELINE | nHorzFlag;
    const int nVert = GetTextVertAlignment();
    if (nVert == 1)
        nFormat |= DT_VCENTER;
    else if (nVert == 2)
        nFormat |= DT_BOTTOM;
    return nFormat;
}

int CFODrawShape::CreateTextArray(CDC* pDC, CString strText, CRect rc, CStringArray& arLines)
{
    arLines.RemoveAll();
    const UINT nFormat = GetDrawFormatType();
    if (nFormat & DT_SINGLELINE) {
        arLines.Add(strText);
        return 1;
    }
    const int n = strText.GetLength();
    if (!(IsTextWrap() && n <= 120)) {
        CString strCopy = strText, strLine;
        int nCalls = 0, nResult = 0;
        while (!strCopy.IsEmpty() && nResult != -1 && nCalls < 2) {
            nResult = SplitFirstLine(strCopy, strLine);
            nCalls++;
        }
        if (nCalls < 2) {
            arLines.Add(strText);
            return 1;
        }
    }
    if (!pDC)
        return 0;

    UnitScale scale(pDC);
    const int W = rc.right - rc.left + 1;
    const BOOL bWrap = (nFormat & DT_WORDBREAK) != 0;
    TEXTMETRIC tm;
    ReadMetrics(pDC, tm);
    const int L = tm.tmHeight + tm.tmExternalLeading;
    const BOOL bHoldsLines = (rc.bottom - rc.top) - L / 3 > L;
    const char* p = strText;

    int s = 0;
    long nHeight = 0;
    while (s < n) {
        int c = 0, k = 0, pos = s, nBeforeC = 0, nBeforePos = s;
        CSize ext(0, 0);
        for (;;) {
            nBeforeC = c;
            nBeforePos = pos;
            while (pos < n && p[pos] == ' ') {
                pos++;
                c++;
            }
            while (pos < n && p[pos] != ' ' && p[pos] != kCR && p[pos] != kLF) {
                const int step = CharStep(strText, pos);
                pos += step;
                c += step;
            }
            ext = MeasureBytes(pDC, p + s, c);
            k++;
            while (pos < n && p[pos] == ' ') {
                pos++;
                c++;
            }
            if ((bWrap && ext.cx > W) || pos >= n || p[pos] == kCR || p[pos] == kLF)
                break;
        }
        nHeight += ext.cy;
        const int nLastHeight = ext.cy;
        if (ext.cx <= W && pos < n && p[pos] == kCR) {
            MeasureBytes(pDC, p + s, c);
            arLines.Add(strText.Mid(s, c));
            pos++;
            if (pos < n && p[pos] == kLF)
                pos++;
            s = pos;
            if (s >= n)
                arLines.Add(CString());
        } else if (ext.cx <= W && pos < n && p[pos] == kLF) {
            arLines.Add(strText.Mid(s, c));
            s = pos + 1;
            if (s >= n)
                arLines.Add(CString());
        } else if (ext.cx <= W && pos >= n) {
            arLines.Add(strText.Mid(s, c));
            s = n;
        } else if (k > 1 && bHoldsLines && bWrap) {
            arLines.Add(strText.Mid(s, nBeforeC));
            s = nBeforePos;
        } else {
            int cnt = 0;
            for (;;) {
                cnt += CharStep(strText, s + cnt);
                if (s + cnt >= n)
                    break;
                if (MeasureBytes(pDC, p + s, cnt + 1).cx > W)
                    break;
            }
            if (s + cnt > n)
                cnt = n - s;
            MeasureBytes(pDC, p + s, cnt);
            arLines.Add(strText.Mid(s, cnt));
            s += cnt;
        }
        if (m_bClipText && nHeight - 3 * nLastHeight >= rc.Height())
            break;
    }
    return int(arLines.GetSize());
}

// ---- Sizes and margins

CSize CFODrawShape::GetTextSize(CDC* pDC, const CRect& rc, const CString& strText, int& nFirstHeight,
                                BOOL bSelectFont)
{
    if (!pDC)
        return CSize(0, 0);
    std::optional<UnitScale> scale;
    CFont* pOldFont = nullptr;
    if (bSelectFont) {
        scale.emplace(pDC);
        if (CFont* pFont = GetVirFont())
            pOldFont = pDC->SelectObject(pFont);
    }

    CStringArray arLines;
    CreateTextArray(pDC, strText, rc, arLines);
    TEXTMETRIC tm;
    ReadMetrics(pDC, tm);
    nFirstHeight = tm.tmHeight;
    long cx = 0, cy = 0;
    for (int i = 0; i < arLines.GetSize(); ++i) {
        CSize ext(1, tm.tmHeight);
        if (!arLines[i].IsEmpty())
            ext = MeasureBytes(pDC, arLines[i], arLines[i].GetLength());
        cx = std::max<long>(cx, ext.cx);
        cy += ext.cy;
        if (i == 0)
            nFirstHeight = ext.cy;
    }
    CSize result(cx, cy);
    if (cx == 0 && cy == 0)
        result = CSize(tm.tmAveCharWidth, tm.tmHeight + tm.tmExternalLeading);

    if (pOldFont)
        pDC->SelectObject(pOldFont);
    return result;
}

CSize CFODrawShape::GetTrueTextSize(const CString& strText, int)
{
    if (strText.IsEmpty())
        return CSize(0, 0);
    ScreenDC dc;
    const int nShow = gfxShapeData.m_nShowSelection;
    gfxShapeData.m_nShowSelection = 0;
    // GetTextSize selects the shape's font itself.
    CRect rc(GetSnapRect());
    if (!IsTextWrap())
        rc.InflateRect(20000, 20000);
    int nFirst = 0;
    CSize size = GetTextSize(&dc, rc, strText, nFirst, TRUE);
    size.cx += 4;
    size.cy += 4;
    ReleaseFontObject();
    gfxShapeData.m_nShowSelection = nShow;
    return size;
}

CRect CFODrawShape::GetDrawTextSpace(CDC* pDC)
{
    TEXTMETRIC tm;
    if (!ReadMetrics(pDC, tm))
        return CRect(0, 0, 0, 0);
    const int m = GetBulletedType() > 0 ? tm.tmAveCharWidth * 4 : tm.tmAveCharWidth;
    const int e = tm.tmExternalLeading;
    return CRect(m / 2, e / 2, m - m / 2, e - e / 2);
}

// ---- Fitting fonts and boxes

CSize CFODrawShape::CalcRectSizeFromFont(CDC* pDC, BOOL bCompact, const LOGFONT* pLogFont)
{
    if (!pLogFont || !pDC)
        return CSize(0, 0);
    CFont font;
    font.CreateFontIndirect(pLogFont);
    CFont* pOld = pDC->SelectObject(&font);
    CSize ext(20, 20);
    if (pDC->m_hAttribDC)
        ext = MeasureBytes(pDC, "88", 2);
    int w = int(ext.cx * 1.25), h = int(ext.cy * 1.25);
    if (!bCompact) {
        w = int(w * 1.5);
        h = int(h * 1.5);
    }
    if (w <= ext.cx)
        w = ext.cx + 1;
    if (h <= ext.cy)
        h = ext.cy + 1;
    if (pOld)
        pDC->SelectObject(pOld);
    font.DeleteObject();
    return CSize(w, h);
}

LOGFONT CFODrawShape::CalcFontSizeFromRect(CDC* pDC, BOOL bCompact, const LOGFONT* pLogFont, const CRect* pRect)
{
    LOGFONT lf;
    ZeroMemory(&lf, sizeof(lf));
    if (pLogFont)
        lf = *pLogFont;
    if (!pLogFont || !pRect || (pRect->left == 0 && pRect->top == 0 && pRect->right == 0 && pRect->bottom == 0)) {
        lf.lfHeight = lf.lfWidth = 0;
        return lf;
    }
    const int W = pRect->Width(), H = pRect->Height();
    CSize S = CalcRectSizeFromFont(pDC, bCompact, &lf);
    // Doubling stops once the size no longer grows (a zero height never
    // does) or the font reaches the largest height GDI makes.
    while (S.cx < W && S.cy < H && labs(lf.lfHeight) < 16384) {
        lf.lfHeight *= 2;
        lf.lfWidth *= 2;
        const CSize next = CalcRectSizeFromFont(pDC, bCompact, &lf);
        if (next == S)
            break;
        S = next;
    }
    while (S.cx > W || S.cy > H) {
        lf.lfHeight = std::min<LONG>(LONG(0.9 * lf.lfHeight), lf.lfHeight - 1);
        lf.lfWidth = std::min<LONG>(LONG(0.9 * lf.lfWidth), lf.lfWidth - 1);
        S = CalcRectSizeFromFont(pDC, bCompact, &lf);
        if (lf.lfHeight < 1 || lf.lfWidth < 1)
            break;
    }
    return lf;
}

int CFODrawShape::DoCalcAutoFontSize(const CString& strText, const CRect& rc)
{
    ScreenDC dc;
    int h = MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72);
    BOOL bGrowing = TRUE;
    const int W = rc.Width(), H = rc.Height();
    const CString strFace = GetFaceName();
    while (h >= 3) {
        if (h > H) {
            h = H;
            bGrowing = FALSE;
            continue;
        }
        HFONT hFont = CFODrawHelper::GenFontHandle(dc.m_hDC, nullptr, strFace, -h, 0, 0);
        HGDIOBJ hOld = hFont ? ::SelectObject(dc.m_hDC, hFont) : nullptr;
        const CSize ext = CFODrawHelper::GetTextDimension(&dc, strText, 0, 0);
        if (hOld)
            ::SelectObject(dc.m_hDC, hOld);
        if (hFont)
            ::DeleteObject(hFont);
        if (ext.cx == 0 || ext.cy == 0)
            return -10;
        const BOOL bFits = ext.cy < H && ext.cx < W;
        if (bGrowing) {
            if (bFits) {
                h += 2;
            } else {
                bGrowing = FALSE;
                h -= 1;
            }
        } else {
            if (bFits)
                break;
            h -= 1;
        }
    }
    return -h;
}

void CFODrawShape::AdjustTextBoxSize(CDC* pDC)
{
    if (!GetWithLabelShow() || !IsAutoTextSize())
        return;
    if (GetRotateAngle() != 0) {
        FO_VALUE v;
        if (!GetPropValueExt(v, 1317) || v.m_bValue)
            return;
    }
    CRect rc(GetSnapRect());
    std::optional<ScreenDC> own;
    if (!pDC) {
        own.emplace();
        pDC = &*own;
    }
    const int lw = GetLineWidth();
    const CRect space = GetDrawTextSpace(pDC);
    const int mw = space.left + space.right, mh = space.top + space.bottom;

    CString strText;
    CWnd* pEdit = dynamic_cast<CWnd*>(m_pEditCtrl);
    if (pEdit && pEdit->m_hWnd && ::IsWindow(pEdit->m_hWnd))
        pEdit->GetWindowText(strText);
    else
        strText = GenEditingLabel();

    CRect rcMeasure(rc);
    if (!IsTextWrap())
        rcMeasure.InflateRect(20000, 20000);
    int fh = 0;
    CSize ext = GetTextSize(pDC, rcMeasure, strText, fh, TRUE);
    const int cx = std::min<int>(ext.cx, 500), cy = std::min<int>(ext.cy, 500);
    fh = std::min(fh, 500);

    int W = cx + mw + lw, H = cy + mh + lw;
    if (rc.Height() < H)
        rc.bottom = rc.top + H;
    if (cy == fh)
        H = rc.Height();
    const BOOL bCenter = IsAllowExpandWithCenter();
    if (bCenter) {
        if (W > rc.Width()) {
            rc.left = (rc.left + rc.right) / 2 - W / 2;
            rc.right = rc.left + W;
        }
        if (H > rc.Height()) {
            rc.top = (rc.top + rc.bottom) / 2 - H / 2;
            rc.bottom = rc.top + H;
        }
        rc.top = (rc.top + rc.bottom) / 2 - fh / 2 - 1;
        rc.bottom = rc.top + fh + 2;
    } else {
        const int s = GetSnapLen();
        if (W < 3 * s)
            W = 3 * s;
        if (H < 2 * s)
            H = 3 * s;
        if (W > rc.Width())
            rc.right = rc.left + W;
        if (H > rc.Height())
            rc.bottom = rc.top + H + s;
        if (rc.Height() < fh + 2)
            rc.bottom = rc.top + fh + 2;
    }
    own.reset();
    PositionShape(rc);
}

// ---- Boxes in the upright frame

CRect CFODrawShape::GetTextBoxPosition()
{
    const double dAngle = GetSimpleRotateAngle();
    const CRect rcSnap(GetSnapRect());
    if (dAngle == 0 || m_nPointCount < 3 || !m_lpShapeFloatPoints)
        return rcSnap;
    CFOMatrix m;
    if (m_pMatrix)
        m = *m_pMatrix;
    const int cx = (rcSnap.left + rcSnap.right) / 2, cy = (rcSnap.top + rcSnap.bottom) / 2;
    m.Move(-cx, -cy);
    m.Rotate(-dAngle);
    m.Move(cx, cy);
    CPoint pts[4];
    const int n = std::min(m_nPointCount, 4);
    for (int i = 0; i < n; ++i) {
        double x = m_lpShapeFloatPoints[i].x, y = m_lpShapeFloatPoints[i].y;
        m.ChangeValue2(x, y);
        pts[i] = CPoint(CFODrawHelper::RoundValue(x), CFODrawHelper::RoundValue(y));
    }
    return CRect(pts[0], pts[2]);
}

CRect CFODrawShape::GetTextBoundBox() const
{
    const double dAngle = GetSimpleRotateAngle();
    const CRect rcSnap(GetSnapRect());
    if (dAngle == 0)
        return rcSnap;
    CFOMatrix m;
    const int cx = (rcSnap.left + rcSnap.right) / 2, cy = (rcSnap.top + rcSnap.bottom) / 2;
    m.Move(-cx, -cy);
    m.Rotate(-dAngle);
    m.Move(cx, cy);
    CPoint tl = rcSnap.TopLeft(), br = rcSnap.BottomRight();
    m.ChangeValue(tl);
    m.ChangeValue(br);
    return CRect(tl, br);
}

void CFODrawShape::DoUpdateFont(CDC*)
{
    if (GetPointSize() > 0) {
        if (m_pMatrix)
            m_pMatrix->m_bChanged = 1;
        UpdateHardWay();
    }
}

int CFODrawShape::GetUnDigitalPos(const CString& strText)
{
    for (int i = strText.GetLength() - 1; i >= 0; --i) {
        if (strText[i] < '0' || strText[i] > '9')
            return i;
    }
    return strText.GetLength() - 1;
}

// ---- Drawing

void CFODrawShape::DrawTextA(CDC* pDC, const CString& strText, CRect rc, UINT nFormat)
{
    COLORREF crText = gfxData.m_crDefaultFontColor;
    if (m_bDisabled) {
        crText = gfxData.m_clrBtnShadow;
    } else {
        unsigned long cr = 0;
        if (GetPropColorValue(cr, 1507))
            crText = COLORREF(cr);
    }
    DrawTextWithColor(pDC, strText, rc, nFormat, crText);
}

void CFODrawShape::DrawTextWithColor(CDC* pDC, const CString& strText, CRect rc, UINT nFormat, COLORREF crText)
{
    if (!pDC)
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(crText);
    const int nArt = GetFontArtType();
    if (nArt == 0) {
        VxDraw()->DrawTextA(pDC, strText, rc, nFormat);
    } else {
        const COLORREF crArt = m_bCacheValid ? m_crCacheShadowColor : GetShadowColor();
        VxDraw()->CoolExTextOut(pDC, rc, ETO_CLIPPED, CRect(0, 0, 0, 0), strText, UINT(strText.GetLength()), nArt,
                                crArt);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
}

void CFODrawShape::OnDrawBullet(CDC*, CRect&, UINT, CString)
{
}

// The text rectangle of a layout of Wt by Ht in box L, by the vertical
// alignment property and the horizontal format flags.
static CRect AlignedTextRect(const CRect& L, int Wt, int Ht, int nVert, UINT nFormat)
{
    CRect r(L);
    if (nVert < 0 || nVert > 2)
        return r;
    if (nVert == 0) {
        r.bottom = L.top + Ht;
    } else if (nVert == 1) {
        r.top = L.top + (L.bottom - L.top - Ht) / 2;
        r.bottom = r.top + Ht;
    } else {
        r.top = L.bottom - Ht;
    }
    if (nFormat & DT_CENTER) {
        r.left = L.left + (L.right - Wt - L.left) / 2;
        r.right = r.left + Wt;
    } else if (nFormat & DT_RIGHT) {
        r.left = L.right - Wt;
    } else {
        r.right = L.left + Wt;
    }
    return r;
}

static int AlignedX(const CRect& L, int w, UINT nFormat)
{
    if (nFormat & DT_CENTER)
        return L.left + (L.right - w - L.left) / 2;
    if (nFormat & DT_RIGHT)
        return L.right - w;
    return L.left;
}

void CFODrawShape::DoDrawText(CDC* pDC, const CString& strText, const CRect& rc, UINT nFormat,
                              const COLORREF& crText, const BOOL& bFrame, const BOOL& bDraw)
{
    if (!pDC || strText.IsEmpty() || !gfxShapeData.m_bDrawText)
        return;
    m_ptTextOrigin = CPoint(-1, -1);
    const int nArt = GetFontArtType();
    const COLORREF crArt = m_bCacheValid ? m_crCacheShadowColor : GetShadowColor();
    const int nLineWidth = m_bCacheValid ? m_nCacheLineWidth : GetLineWidth();
    const int nVert = ReadInt(1502, 1);
    const UINT nBullet = UINT(GetBulletedType());

    CRect rcText;
    {
        FOShapeTextFrame fr(*this, pDC, rc, bFrame, false);
        const int a = fr.m_nAngle;
        CRect L = bFrame ? fr.m_rcFrame : fr.m_rc;
        L.left += std::max(nLineWidth / 2, 1);
        L.top += std::max(nLineWidth / 2, 1);
        L.right -= std::max(nLineWidth - nLineWidth / 2, 1);
        L.bottom -= std::max(nLineWidth - nLineWidth / 2, 1);
        const CRect space = GetDrawTextSpace(pDC);
        L.left += space.left;
        L.top += space.top;
        L.right -= space.right;
        L.bottom -= space.bottom;
        CRect rcWrap(L);
        if (!IsTextWrap())
            rcWrap.InflateRect(20000, 20000);

        auto drawLine = [&](const CString& strLine, int x, int y, int w, int h) {
            m_ptTextOrigin = CPoint(x, y);
            VxDraw()->CoolExTextOut(pDC, CRect(x, y, x + w, y + h), ETO_CLIPPED, CRect(0, 0, 0, 0), strLine,
                                    UINT(strLine.GetLength()), nArt, crArt);
        };
        auto drawBullet = [&](int x, int y, int h) {
            CRect rcBullet(x - space.left, y + h / 6, x - h / 10, 0);
            rcBullet.bottom = rcBullet.top + (2 * h) / 3;
            OnDrawBullet(pDC, rcBullet, nBullet, CString());
        };

        if (nFormat & DT_SINGLELINE) {
            const CSize ext = CFODrawHelper::FGetTextExtent(pDC, strText, 0);
            const int Wt = std::max<int>(ext.cx, 0), Ht = ext.cy;
            int y = L.top;
            if (nFormat & DT_VCENTER)
                y = L.top + (L.bottom - L.top - Ht) / 2;
            else if (nFormat & DT_BOTTOM)
                y = L.bottom - Ht;
            const int nOldMode = pDC->SetBkMode(TRANSPARENT);
            const COLORREF crOld = pDC->SetTextColor(crText);
            const BOOL bInvert = CFODrawHelper::IsAxisInvert(*pDC);
            int x = AlignedX(L, Wt, nFormat);
            if (a != 0) {
                const CPoint pt = fr.Unrotate(x, y);
                x = pt.x;
                y = pt.y;
            }
            if (bDraw) {
                if (bInvert)
                    y = bFrame ? 2 * fr.m_nMidY - y : y + Ht;
                drawLine(strText, x, y, Wt, Ht);
                if (a == 0)
                    drawBullet(x, y, Ht);
            }
            rcText = AlignedTextRect(L, Wt, Ht, nVert, nFormat);
            pDC->SetTextColor(crOld);
            pDC->SetBkMode(nOldMode);
        } else {
            CStringArray arLines;
            const int n = CreateTextArray(pDC, strText, rcWrap, arLines);
            int Wt = 0, Ht = 0;
            if (n <= 1) {
                const CSize ext = MeasureBytes(pDC, strText, strText.GetLength());
                Wt = ext.cx;
                Ht = ext.cy;
            } else {
                for (int i = 0; i < n; ++i) {
                    const CSize ext = arLines[i].IsEmpty() ? MeasureBytes(pDC, " ", 1)
                                                           : MeasureBytes(pDC, arLines[i], arLines[i].GetLength());
                    Wt = std::max<int>(Wt, ext.cx);
                    Ht += ext.cy;
                }
            }
            int y = L.top;
            if (!(m_bClipText && strText.GetLength() > 100)) {
                if (nVert == 1)
                    y = L.top + (L.bottom - L.top - Ht) / 2;
                else if (nVert == 2)
                    y = L.bottom - Ht;
            }
            const int nOldMode = pDC->SetBkMode(TRANSPARENT);
            const COLORREF crOld = pDC->SetTextColor(crText);
            const BOOL bInvert = CFODrawHelper::IsAxisInvert(*pDC);
            if (m_bClipText && n > 1)
                FOShapeClipToOutline(pDC, m_lpShapePoints, m_nPointCount);
            for (int i = 0; i < n; ++i) {
                const CString& strLine = arLines[i];
                CSize ext = strLine.IsEmpty() ? MeasureBytes(pDC, " ", 1)
                                              : MeasureBytes(pDC, strLine, strLine.GetLength());
                if (strLine.IsEmpty())
                    ext.cx = 1;
                const int w = ext.cx, h = ext.cy;
                CPoint pt = fr.Unrotate(AlignedX(L, w, nFormat), y);
                if (bDraw) {
                    if (bInvert)
                        pt.y = 2 * fr.m_nMidY - pt.y;
                    drawLine(strLine, pt.x, pt.y, w, h);
                    if (a == 0)
                        drawBullet(pt.x, pt.y, h);
                }
                y += h;
                if (n == 1)
                    break;
            }
            pDC->SetTextColor(crOld);
            pDC->SetBkMode(nOldMode);
            if (n == 1) {
                rcText = fr.m_rcFrame;
            } else {
                rcText = AlignedTextRect(L, Wt, Ht, nVert, nFormat);
                if (m_bClipText)
                    ::SelectClipRgn(pDC->m_hDC, nullptr);
            }
        }
    }
    if (FOPRect(rcText) != m_rcLabelPos) {
        m_rcLabelPos = FOPRect(rcText);
        if (m_pMatrix)
            m_pMatrix->m_bChanged = 1;
    }
}
