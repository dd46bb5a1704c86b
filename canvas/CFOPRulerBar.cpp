// The ruler shape. Positions along the ruler are logical units of the
// drawing; tick levels are chosen by their spacing in device pixels so that
// no level is drawn denser than the minimum step or sparser than the
// maximum step, and the labels go on the finest level whose spacing still
// holds a label.
#include "canvas/CFOPRulerBar.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/CFOArea.h"
#include "model/CFODataModel.h"
#include "model/CFOScaleUint.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

IMPLEMENT_SERIAL(CFOPRulerBar, CFODrawShape, 0)

namespace {

const int kLayerId = 1718;
const int kUserLabelLayer = 1001;

// Value and unit of each of the seven levels, coarsest first.
struct TickRow
{
    FieldUnit unit;
    double value;
};

const TickRow kInchTicks[7] = {{FUNIT_INCH, 36}, {FUNIT_INCH, 12},   {FUNIT_INCH, 1},     {FUNIT_INCH, 0.5},
                               {FUNIT_INCH, 0.25}, {FUNIT_INCH, 0.125}, {FUNIT_INCH, 0.0625}};
const TickRow kFootTicks[7] = {{FUNIT_FOOT, 12}, {FUNIT_FOOT, 3},   {FUNIT_FOOT, 1},   {FUNIT_INCH, 6},
                               {FUNIT_INCH, 1},  {FUNIT_INCH, 0.5}, {FUNIT_INCH, 0.25}};
const TickRow kYardTicks[7] = {{FUNIT_YARD, 25}, {FUNIT_YARD, 10}, {FUNIT_YARD, 1},  {FUNIT_FOOT, 1},
                               {FUNIT_INCH, 6},  {FUNIT_INCH, 1},  {FUNIT_INCH, 0.5}};
const TickRow kMileTicks[7] = {{FUNIT_MILE, 1},  {FUNIT_MILE, 0.5}, {FUNIT_YARD, 50}, {FUNIT_YARD, 25},
                               {FUNIT_YARD, 10}, {FUNIT_YARD, 1},   {FUNIT_FOOT, 1}};

void FillTicks(FOPRulerTick* pTicks, const TickRow* rows)
{
    for (int i = 0; i < CFOPRulerBar::kTickLevels; i++)
        pTicks[i] = FOPRulerTick(rows[i].unit, rows[i].value);
}

// Levels of one unit, each a tenth of the one before.
void FillDecimal(FOPRulerTick* pTicks, FieldUnit unit, double dFirst)
{
    double v = dFirst;
    for (int i = 0; i < CFOPRulerBar::kTickLevels; i++, v /= 10.0)
        pTicks[i] = FOPRulerTick(unit, v);
}

} // namespace

CFOPRulerBar::CFOPRulerBar()
    : m_ptOrigin(0, 0), m_pVertFont(nullptr), m_nMaxStep(500), m_nMinStep(6), m_bEnableTrack(1), m_bEnableBorder(1),
      m_pArrows(nullptr), m_nArrowCount(0), m_nRulerUnit(FieldUnit(gfxData.m_nRulerType)),
      m_nRulerType(FOP_RULER_HORZ)
{
    ReleaseBrushObject();
    PutPropColorValue(1712, 0xFAFAFA);
    ReleaseTrackPenObject();
    PutPropIntValue(1701, 0);
    PutPropIntValue(1505, 8);
    PutPropStringValue(1504, gfxData.m_strDefaultFontFaceName);
    PutPropColorValue(1507, 0x787878);
    ShowFontProp(1);
    SetShowLabelAtFirst(1);
}

CFOPRulerBar::CFOPRulerBar(const CFOPRulerBar& source)
    : CFODrawShape(), m_ptOrigin(0, 0), m_pVertFont(nullptr), m_nMaxStep(500), m_nMinStep(6), m_bEnableTrack(1),
      m_bEnableBorder(1), m_pArrows(nullptr), m_nArrowCount(0), m_nRulerUnit(FieldUnit(gfxData.m_nRulerType)),
      m_nRulerType(FOP_RULER_HORZ)
{
    *this = source;
}

CFOPRulerBar::~CFOPRulerBar()
{
    FreeArrows();
    delete m_pVertFont;
    m_pVertFont = nullptr;
}

CFOPRulerBar& CFOPRulerBar::operator=(const CFOPRulerBar& source)
{
    if (&source == this)
        return *this;
    CFODrawShape::operator=(source);
    m_nRulerType = source.m_nRulerType;
    m_nRulerUnit = source.m_nRulerUnit;
    m_bEnableTrack = source.m_bEnableTrack;
    m_bEnableBorder = source.m_bEnableBorder;
    SetArrows(source.m_pArrows, source.m_nArrowCount);
    return *this;
}

CFODrawShape* CFOPRulerBar::Copy() const
{
    return new CFOPRulerBar(*this);
}

void CFOPRulerBar::FreeArrows()
{
    delete[] m_pArrows;
    m_pArrows = nullptr;
    m_nArrowCount = 0;
}

void CFOPRulerBar::SetArrows(const FOPRulerArrow* pArrows, WORD nCount)
{
    if (pArrows == m_pArrows)
        return;
    FreeArrows();
    if (!pArrows || nCount == 0)
        return;
    m_pArrows = new FOPRulerArrow[nCount];
    std::memcpy(m_pArrows, pArrows, sizeof(FOPRulerArrow) * nCount);
    m_nArrowCount = nCount;
}

void CFOPRulerBar::Create(const FOPRulerType& nType, const CRect& rc)
{
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rc.left, rc.top);
    m_lpShapePoints[1] = CPoint(rc.right, rc.top);
    m_lpShapePoints[2] = CPoint(rc.right, rc.bottom);
    m_lpShapePoints[3] = CPoint(rc.left, rc.bottom);
    m_ptOrigin = CPoint(rc.left, rc.top);
    m_nRulerUnit = FieldUnit(gfxData.m_nRulerType);
    m_nRulerType = nType;
    CFODrawShape::Create(FOPRect(rc), CString());
}

int CFOPRulerBar::SetTotalBounds(const CRect& rc)
{
    if (GetSpotCount() != 4 || !m_lpShapePoints)
        return 0;
    m_lpShapePoints[0] = CPoint(rc.left, rc.top);
    m_lpShapePoints[1] = CPoint(rc.right, rc.top);
    m_lpShapePoints[2] = CPoint(rc.right, rc.bottom);
    m_lpShapePoints[3] = CPoint(rc.left, rc.bottom);
    // The cached rectangles follow the spots.
    UpdateComp();
    return 1;
}

CRect CFOPRulerBar::SetTotalBounds() const
{
    if (GetSpotCount() != 4 || !m_lpShapePoints)
        return CRect(0, 0, 0, 0);
    return CRect(m_lpShapePoints[0].x, m_lpShapePoints[0].y, m_lpShapePoints[2].x, m_lpShapePoints[2].y);
}

void CFOPRulerBar::GeometryUpdated(CFOArea* pArea)
{
    if (!m_lpShapePoints || GetSpotCount() <= 0 || !pArea)
        return;
    pArea->BuildPolygonArea(m_lpShapePoints, GetSpotCount());
    m_rcPosition = pArea->GetBoundingRect();
    m_rcPosition.right += 1;
    m_rcPosition.bottom += 1;
}

void CFOPRulerBar::OnLButtonDown(UINT, CPoint)
{
    if (GetShapeCursor())
        ::SetCursor(GetShapeCursor());
}

void CFOPRulerBar::OnLButtonUp(UINT, CPoint)
{
    if (GetShapeCursor())
        ::SetCursor(GetShapeCursor());
}

void CFOPRulerBar::OnMouseMove(UINT, CPoint)
{
    if (GetShapeCursor())
        ::SetCursor(GetShapeCursor());
}

int CFOPRulerBar::DoGetInitPropValue(FO_VALUE& value, const int& nPropId) const
{
    // Rulers keep the built-in look whatever default style is active.
    const BOOL bStyle = gfxData.m_bEnableDefStyle;
    gfxData.m_bEnableDefStyle = FALSE;
    const int nResult = CFODrawShape::DoGetInitPropValue(value, nPropId);
    gfxData.m_bEnableDefStyle = bStyle;
    return nResult;
}

void CFOPRulerBar::CalcRulerSteps(int& nCoarseLevels, int& nLabelLevel, FOPRulerTick* pTicks)
{
    if (!pTicks)
        return;
    switch (m_nRulerUnit) {
    case FUNIT_INCH:
        FillTicks(pTicks, kInchTicks);
        nCoarseLevels = nLabelLevel = 2;
        break;
    case FUNIT_FOOT:
        FillTicks(pTicks, kFootTicks);
        nCoarseLevels = nLabelLevel = 2;
        break;
    case FUNIT_MM:
    case FUNIT_CM:
    case FUNIT_M:
    case FUNIT_KM:
        FillDecimal(pTicks, m_nRulerUnit, 1000.0);
        nCoarseLevels = nLabelLevel = 3;
        break;
    case FUNIT_YARD:
        FillTicks(pTicks, kYardTicks);
        nCoarseLevels = nLabelLevel = 2;
        break;
    case FUNIT_MILE:
        FillTicks(pTicks, kMileTicks);
        nCoarseLevels = nLabelLevel = 2;
        break;
    case FUNIT_POINT:
    case FUNIT_PIXEL:
        FillDecimal(pTicks, m_nRulerUnit, 500.0);
        nCoarseLevels = nLabelLevel = 3;
        break;
    default: {
        // Halves of one unit; the counts stay as the caller set them.
        pTicks[0] = FOPRulerTick(m_nRulerUnit, 1.0);
        for (int i = 1; i < kTickLevels; i++)
            pTicks[i] = FOPRulerTick(pTicks[i - 1].m_nUnit, pTicks[i - 1].m_dValue / 2.0);
        break;
    }
    }
}

void CFOPRulerBar::PrepareDC(CDC* pDC)
{
    DoPreProp();
    pDC->SaveDC();
    if (gfxData.m_bNoPrepareDC)
        return;
    if (CPen* pPen = GetPen(pDC))
        pDC->SelectObject(pPen);
    pDC->SetBkMode(TRANSPARENT);
    if (CBrush* pBrush = GetBrush(pDC))
        pDC->SelectObject(pBrush);
    pDC->SetBkColor(m_crCacheBkColor);
    pDC->SetTextColor(m_crCachePatternColor);
    // Gradients and bitmap fills paint over an opaque ground.
    pDC->SetBkMode(m_nCacheBrushType < 42 ? TRANSPARENT : OPAQUE);

    if (!IsVertical()) {
        if (CFont* pFont = GetFont(pDC))
            pDC->SelectObject(pFont);
        pDC->SetTextColor(m_crCacheFontColor);
        return;
    }
    delete m_pVertFont;
    m_pVertFont = nullptr;
    LOGFONT lf = {};
    int nHeight = 0;
    if (!GetPropIntValue(nHeight, 1506))
        lf.lfHeight = -9;
    else
        lf.lfHeight = nHeight > 0 ? -nHeight : 0;
    int nWeight = 0;
    lf.lfWeight = GetPropIntValue(nWeight, 1508) ? nWeight : gfxData.m_nDefaultFontWeight;
    int bFlag = FALSE;
    lf.lfItalic = BYTE(GetPropBoolValue(bFlag, 1509) && bFlag);
    bFlag = FALSE;
    lf.lfUnderline = BYTE(GetPropBoolValue(bFlag, 1510) && bFlag);
    bFlag = FALSE;
    lf.lfStrikeOut = BYTE(GetPropBoolValue(bFlag, 1511) && bFlag);
    // Rotated by 90 degrees: the labels run upward.
    lf.lfEscapement = 900;
    lf.lfOrientation = 900;
    lf.lfPitchAndFamily = 1;
    const CString strFace = GetFaceName();
    lstrcpynA(lf.lfFaceName, strFace, LF_FACESIZE);
    m_pVertFont = new CFont;
    if (m_pVertFont->CreateFontIndirect(&lf))
        pDC->SelectObject(m_pVertFont);
    pDC->SetTextColor(m_crCacheFontColor);
}

void CFOPRulerBar::ClearDC(CDC* pDC)
{
    pDC->RestoreDC(-1);
    // The NT family keeps the shape's font object between passes.
    if (!gfxData.m_bWinNT)
        ReleaseFontObject();
    m_bCacheValid = FALSE;
    delete m_pVertFont;
    m_pVertFont = nullptr;
}

void CFOPRulerBar::OnDrawBorder(CDC* pDC, const FOPRect& rc)
{
    POINT pts[4] = {{rc.left, rc.top}, {rc.right, rc.top}, {rc.right, rc.bottom}, {rc.left, rc.bottom}};
    int nType = gfxData.m_nDefBrushType;
    GetPropIntValue(nType, 1715);
    VxDraw()->FillPoly(pDC, pts, 4, 0xFFFFFF, 0xE8E8E8, UINT(nType), GetBrush(pDC));

    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0xE1, 0xE1, 0xE1));
    CPen* pOld = pDC->SelectObject(&pen);
    // The edges toward the drawing: left and bottom, or top and right.
    POINT edge[3] = {{rc.left, rc.top}, {rc.left, rc.bottom}, {rc.right, rc.bottom}};
    if (IsVertical()) {
        edge[1] = POINT{rc.right, rc.top};
        edge[2] = POINT{rc.right, rc.bottom};
    }
    VxDraw()->GDIPolyline(pDC, edge, 3);
    pDC->SelectObject(pOld);
}

void CFOPRulerBar::OnDrawArrows(CDC* pDC, long nMiddle)
{
    if (!m_pArrows)
        return;
    CFOPVisualProxy* pProxy = VxDraw();
    const BOOL bVert = IsVertical();
    // Points along the ruler (a) and across it (m).
    auto Line = [&](long a1, long m1, long a2, long m2) {
        if (bVert)
            pProxy->DoDrawLine(pDC, CPoint(m1, a1), CPoint(m2, a2));
        else
            pProxy->DoDrawLine(pDC, CPoint(a1, m1), CPoint(a2, m2));
    };
    for (int i = 0; i < m_nArrowCount; i++) {
        const long a = m_pArrows[i].nStart + 1;
        const long b = m_pArrows[i].nStart + m_pArrows[i].nLength - 1;
        const long c = (b - a) / 2 + a - 1;
        // A 12-unit gap in the shaft for a label.
        if (bVert) {
            Line(a, nMiddle, c - 7, nMiddle);
            Line(c + 5, nMiddle, b, nMiddle);
        } else {
            Line(a, nMiddle, c - 5, nMiddle);
            Line(c + 7, nMiddle, b, nMiddle);
        }
        Line(a + 1, nMiddle - 1, a + 1, nMiddle + 1);
        Line(a + 2, nMiddle - 2, a + 2, nMiddle + 2);
        Line(b - 1, nMiddle - 1, b - 1, nMiddle + 1);
        Line(b - 2, nMiddle - 2, b - 2, nMiddle + 2);
    }
}

void CFOPRulerBar::OnDraw(CDC* pDC)
{
    if (!pDC || !m_pModel)
        return;
    CFOPVisualProxy* pProxy = VxDraw();
    const int nProxyMode = pProxy->GetGDIPlus();
    if (nProxyMode)
        pProxy->Create(0);

    const BOOL bVert = IsVertical();
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    CSize szLabel(4 * tm.tmAveCharWidth, tm.tmHeight);
    pDC->LPtoDP(&szLabel);
    const long nLabelWidth = std::labs(bVert ? szLabel.cy : szLabel.cx);

    CRect rcSnap(GetSnapRect());
    CRect rcClip;
    pDC->GetClipBox(&rcClip);
    rcClip.NormalizeRect();
    CRect rcVisible;
    if (!rcVisible.IntersectRect(rcSnap, rcClip)) {
        if (nProxyMode)
            pProxy->Create(nProxyMode);
        return;
    }
    if (bVert)
        rcSnap.right -= 1;
    else
        rcSnap.bottom -= 1;

    PrepareDC(pDC);
    OnDrawBorder(pDC, FOPRect(rcVisible));

    FOPRulerTick ticks[kTickLevels];
    int nCoarseLevels = 0, nLabelLevel = 0;
    CalcRulerSteps(nCoarseLevels, nLabelLevel, ticks);

    long nTickLength = bVert ? rcSnap.Width() : rcSnap.Height();
    const double dVisibleStart = bVert ? rcVisible.top : rcVisible.left;
    const double dOrigin = bVert ? m_ptOrigin.y : m_ptOrigin.x;
    double dSpacing[kTickLevels];
    double dFirstIndex[kTickLevels];
    for (int i = 0; i < kTickLevels; i++) {
        double v = ticks[i].m_dValue;
        m_pModel->ConvertToMapLog(ticks[i].m_nUnit, v, bVert);
        dSpacing[i] = v;
        dFirstIndex[i] = v > 0 && std::isfinite(v) ? std::ceil(dVisibleStart / v) : 0.0;
    }
    // The anchor of a tick: its place along the ruler, the origin across it.
    auto Anchor = [&](double dPos) {
        const long p = CFODrawHelper::RoundValue(dPos);
        return bVert ? CPoint(m_ptOrigin.x, p) : CPoint(p, m_ptOrigin.y);
    };

    int nLastFit = -1;
    for (int i = 0; i < kTickLevels; i++) {
        // A level without a usable spacing would never leave the ruler.
        if (!(dSpacing[i] > 0) || !std::isfinite(dSpacing[i])) {
            if (nLabelLevel == i)
                nLabelLevel = nLastFit;
            continue;
        }
        const long nLogStep = long(dSpacing[i]);
        CPoint pts[2] = {CPoint(0, 0), CPoint(nLogStep, nLogStep)};
        pDC->LPtoDP(pts, 2);
        const long nDevStep = std::labs(bVert ? pts[1].y - pts[0].y : pts[1].x - pts[0].x);
        const BOOL bCoarse = nDevStep > m_nMaxStep && i < nCoarseLevels;
        const BOOL bFine = nDevStep < m_nMinStep && i > 0;
        if (bCoarse || bFine) {
            if (nLabelLevel == i)
                nLabelLevel = bFine ? nLastFit : i + 1;
            continue;
        }
        const double dFirst = dOrigin + dFirstIndex[i] * dSpacing[i];
        for (long j = 0;; j++) {
            const CPoint a = Anchor(dFirst + j * dSpacing[i]);
            if (!rcVisible.PtInRect(a))
                break;
            if (bVert)
                pProxy->DoDrawLine(pDC, CPoint(rcSnap.right, a.y), CPoint(rcSnap.right - nTickLength, a.y));
            else
                pProxy->DoDrawLine(pDC, CPoint(a.x, rcSnap.bottom), CPoint(a.x, rcSnap.bottom - nTickLength));
        }
        nTickLength = nTickLength * 2 / 3;
        if (nLabelWidth <= nDevStep)
            nLastFit = i;
        else if (nLabelLevel == i)
            nLabelLevel = nLastFit;
    }

    if (nLabelLevel >= 0 && nLabelLevel < kTickLevels && dSpacing[nLabelLevel] > 0) {
        const int L = nLabelLevel;
        const double dValueStep = CFOScaleUint::ConvertToLogPointExt(ticks[L].m_nUnit, ticks[L].m_dValue, bVert);
        int nLayer = 0;
        const BOOL bUser = GetPropIntValue(nLayer, kLayerId) && nLayer == kUserLabelLayer;
        CPoint ptEdge = rcSnap.TopLeft();
        pDC->LPtoDP(&ptEdge, 1);
        const double dFirst = dOrigin + dFirstIndex[L] * dSpacing[L];
        double dValue = dFirstIndex[L] * dValueStep;
        for (long j = 0;; j++, dValue += dValueStep) {
            CPoint a = Anchor(dFirst + j * dSpacing[L]);
            if (!rcVisible.PtInRect(a))
                break;
            const double dUnits =
                CFOScaleUint::ConvertLogPointTo(m_nRulerUnit, CFODrawHelper::RoundValue(dValue), bVert);
            CString strText;
            strText.Format(bUser ? "U%d" : "%d", CFODrawHelper::RoundValue(dUnits));
            pDC->LPtoDP(&a, 1);

            const COLORREF crOldText = pDC->GetTextColor();
            const int nOldBk = pDC->GetBkMode();
            const int nOldMap = pDC->GetMapMode();
            const CSize szOldViewExt = pDC->GetViewportExt();
            const CSize szOldWinExt = pDC->GetWindowExt();
            const CPoint ptOldViewOrg = pDC->GetViewportOrg();
            const CPoint ptOldWinOrg = pDC->GetWindowOrg();
            pDC->SetMapMode(MM_TEXT);
            pDC->SetWindowOrg(0, 0);
            pDC->SetViewportOrg(0, 0);
            pDC->SetBkMode(TRANSPARENT);
            pDC->SetTextColor(gfxData.m_clrRulerBar);
            if (bVert) {
                const CSize szText = pDC->GetTextExtent(strText);
                pProxy->DoDrawTextOutX(pDC, ptEdge.x, a.y + 3 + szText.cx, strText);
            } else {
                pProxy->DoDrawTextOutX(pDC, a.x + 4, ptEdge.y, strText);
            }
            pDC->SetTextColor(crOldText);
            pDC->SetBkMode(nOldBk);
            pDC->SetMapMode(nOldMap);
            pDC->SetViewportExt(szOldViewExt);
            pDC->SetWindowExt(szOldWinExt);
            pDC->SetViewportOrg(ptOldViewOrg);
            pDC->SetWindowOrg(ptOldWinOrg);
        }
    }

    if (m_pArrows && m_nArrowCount)
        OnDrawArrows(pDC, bVert ? (rcSnap.left + rcSnap.right) / 2 : (rcSnap.top + rcSnap.bottom) / 2);
    ClearDC(pDC);
    if (nProxyMode)
        pProxy->Create(nProxyMode);
}
