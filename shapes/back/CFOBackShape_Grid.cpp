// The grid in its four styles and the look of a form: frame, title bar,
// caption buttons and the resize frame of a selected form.
#include "shapes/back/CFOBackShape.h"

#include <cmath>
#include <vector>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

namespace {

const int kMinGridDevice = 6;
const int kMaxGridDevice = 520;
const int kBatch = 500;
const int kMajorEvery = 8;
const int kLineList = 1000;
const int kMajorList = 5000;
const int kTitleHeight = 19;
const COLORREF kNavy = 0x800000;

// The rounded positions first, first + step, ... below nEnd, in batches.
class PositionWalk
{
public:
    PositionWalk(double dFirst, double dStep, int nEnd) : m_dNext(dFirst), m_dStep(dStep), m_nEnd(nEnd) {}
    // Fills up to kBatch positions; 0 when the walk is done.
    int NextBatch(int* pOut)
    {
        int n = 0;
        while (n < kBatch) {
            const int v = CFODrawHelper::RoundValue(m_dNext);
            if (v >= m_nEnd)
                break;
            pOut[n++] = v;
            m_dNext += m_dStep;
        }
        return n;
    }

private:
    double m_dNext;
    double m_dStep;
    int m_nEnd;
};

double FirstAligned(int nEdge, double dOrigin, double dStep)
{
    return std::ceil((nEdge - dOrigin) / dStep) * dStep + dOrigin;
}

int FirstAlignedInt(int nEdge, int nOrigin, int nStep)
{
    return int(std::ceil(double(nEdge - nOrigin) / nStep)) * nStep + nOrigin;
}

// 2 for a major position, 1 for a minor one, 0 for no line.
int LineClass(int nCoord, int nStep)
{
    const int q = std::abs(nCoord) / nStep;
    if (q % kMajorEvery == 0)
        return 2;
    return q % 2 == 0 ? 1 : 0;
}

void DrawLinesAt(CDC* pDC, const int* pPos, int n, BOOL bVertical, const CRect& rc)
{
    CFOPVisualProxy* vx = VxDraw();
    for (int i = 0; i < n; i++) {
        if (bVertical)
            vx->GDILine(pDC, CPoint(pPos[i], rc.top), CPoint(pPos[i], rc.bottom));
        else
            vx->GDILine(pDC, CPoint(rc.left, pPos[i]), CPoint(rc.right, pPos[i]));
    }
}

} // namespace

// ---- Grid

void CFOBackShape::OnDrawGrid(CDC* pDC, CRect& rcGrid, const CRect& rcClip)
{
    if (gfxData.m_bPlainDrawing || !m_pModel)
        return;
    CFOFormProperties* pForm = m_pModel->GetDefaultProperty();
    if (!pForm)
        return;
    CRect rc(rcClip);
    ClipToCanvas(rc, pDC, FALSE);
    if (rc.Width() <= 0 || rc.Height() <= 0)
        return;
    double gx = m_pModel->GetGridX2(), gy = m_pModel->GetGridY2();
    m_pModel->ConvertToMapLog(m_pModel->GetUIUnit(), gx, FALSE);
    m_pModel->ConvertToMapLog(m_pModel->GetUIUnit(), gy, TRUE);
    SIZE sz = {CFODrawHelper::RoundValue(gx), CFODrawHelper::RoundValue(gy)};
    pDC->LPtoDP(&sz);
    const int cx = std::abs(int(sz.cx)), cy = std::abs(int(sz.cy));
    if (cx < kMinGridDevice || cy < kMinGridDevice || cx > kMaxGridDevice || cy > kMaxGridDevice)
        return;
    if (gx <= 0 || gy <= 0)
        return;

    const int nSaved = pDC->SaveDC();
    const int ox = rcGrid.left, oy = rcGrid.top;
    CPen* pGridPen = pForm->GetGridPen(nullptr);
    CPen* pOldPen = pGridPen ? pDC->SelectObject(pGridPen) : nullptr;
    const COLORREF crGrid = pForm->GetGridColor();
    const int nStyle = pForm->GetGridLineType();
    CFOPVisualProxy* vx = VxDraw();

    if (nStyle == 0 || nStyle == 1) {
        int xs[kBatch], ys[kBatch];
        const double x0 = FirstAligned(rc.left, ox, gx), y0 = FirstAligned(rc.top, oy, gy);
        PositionWalk walkX(x0, gx, rc.right);
        for (int nx; (nx = walkX.NextBatch(xs)) > 0;) {
            PositionWalk walkY(y0, gy, rc.bottom);
            for (int ny; (ny = walkY.NextBatch(ys)) > 0;)
                for (int i = 0; i < nx; i++)
                    for (int j = 0; j < ny; j++) {
                        const int x = xs[i], y = ys[j];
                        if (nStyle == 0) {
                            vx->GDILine(pDC, CPoint(x - 1, y), CPoint(x + 1, y));
                            vx->GDILine(pDC, CPoint(x, y - 1), CPoint(x, y + 1));
                        } else {
                            pDC->SetPixelV(x, y, crGrid);
                        }
                    }
        }
    } else if (nStyle == 2 || nStyle == 3) {
        const int ix = int(gx), iy = int(gy);
        if (ix > 0 && iy > 0) {
            const int x0 = FirstAlignedInt(rc.left, ox, ix), y0 = FirstAlignedInt(rc.top, oy, iy);
            const int nList = nStyle == 2 ? kLineList : kMajorList;
            std::vector<int> majorX, majorY, minorX, minorY;
            for (long long x = x0; x < rc.right; x += ix) {
                const int c = LineClass(int(x), ix);
                if (c == 2 && int(majorX.size()) < nList)
                    majorX.push_back(int(x));
                else if (c == 1 && nStyle == 2 && int(minorX.size()) < nList)
                    minorX.push_back(int(x));
            }
            for (long long y = y0; y < rc.bottom; y += iy) {
                const int c = LineClass(int(y), iy);
                if (c == 2 && int(majorY.size()) < nList)
                    majorY.push_back(int(y));
                else if (c == 1 && nStyle == 2 && int(minorY.size()) < nList)
                    minorY.push_back(int(y));
            }
            if (nStyle == 3) {
                int xs[kBatch], ys[kBatch];
                PositionWalk walkX(x0, ix, rc.right);
                for (int nx; (nx = walkX.NextBatch(xs)) > 0;) {
                    PositionWalk walkY(y0, iy, rc.bottom);
                    for (int ny; (ny = walkY.NextBatch(ys)) > 0;)
                        for (int i = 0; i < nx; i++) {
                            if ((std::abs(xs[i]) / ix) % kMajorEvery == 0)
                                continue;
                            for (int j = 0; j < ny; j++)
                                if ((std::abs(ys[j]) / iy) % kMajorEvery != 0)
                                    pDC->SetPixelV(xs[i], ys[j], crGrid);
                        }
                }
            }
            CPen major;
            if (major.CreatePen(PS_SOLID, 0, CFODrawHelper::MakeLighter(crGrid, 0.7))) {
                CPen* pPrev = pDC->SelectObject(&major);
                DrawLinesAt(pDC, majorX.data(), int(majorX.size()), TRUE, rc);
                DrawLinesAt(pDC, majorY.data(), int(majorY.size()), FALSE, rc);
                pDC->SelectObject(pPrev);
            }
            CPen minor;
            if (nStyle == 2 && minor.CreatePen(PS_DOT, 0, CFODrawHelper::MakeLighter(crGrid, 0.8))) {
                CPen* pPrev = pDC->SelectObject(&minor);
                DrawLinesAt(pDC, minorX.data(), int(minorX.size()), TRUE, rc);
                DrawLinesAt(pDC, minorY.data(), int(minorY.size()), FALSE, rc);
                pDC->SelectObject(pPrev);
            }
        }
    }

    if (pOldPen)
        pDC->SelectObject(pOldPen);
    DoDrawAddi(pDC, rcClip);
    pDC->RestoreDC(nSaved);
}

int CFOBackShape::FindTotalGrid()
{
    const int nLower = 21;
    const int g = m_pModel ? int(m_pModel->GetGridY2()) : 0;
    if (g <= 1)
        return nLower;
    return (nLower + g - 1) / g * g;
}

CRect CFOBackShape::FormGridRect(const CRect& rcPage)
{
    CFOFormProperties* pForm = m_pModel ? m_pModel->GetDefaultProperty() : nullptr;
    if (!m_pModel || !m_pModel->IsFormMode() || !pForm)
        return rcPage;
    double gx = m_pModel->GetGridX2(), gy = m_pModel->GetGridY2();
    m_pModel->ConvertToMapLog(m_pModel->GetUIUnit(), gx, FALSE);
    m_pModel->ConvertToMapLog(m_pModel->GetUIUnit(), gy, TRUE);
    const int ix = int(gx), iy = int(gy);
    const int nTop = pForm->HasTitleBar() ? FindTotalGrid() : iy;
    return CRect(rcPage.left + ix, rcPage.top + nTop, rcPage.right - ix, rcPage.bottom - iy);
}

// ---- Form look

void CFOBackShape::DrawFormFrame(CDC* pDC, CRect rcPage, const CRect& rcClip)
{
    CFOFormProperties* pForm = m_pModel->GetDefaultProperty();
    CFOPVisualProxy* vx = VxDraw();
    if (pForm->Has3DBorder()) {
        vx->GDI3dRect(pDC, &rcPage, gfxData.m_clrBtnFace, 0);
        rcPage.DeflateRect(1, 1);
        vx->GDI3dRect(pDC, &rcPage, 0xFFFFFF, gfxData.m_clrBtnDkShadow);
        rcPage.DeflateRect(1, 1);
        vx->GDI3dRect(pDC, &rcPage, gfxData.m_clrBtnFace, gfxData.m_clrBtnFace);
    } else if (m_pModel->IsFormFreeSize() || !m_bPrinting) {
        vx->GDI3dRect(pDC, &rcPage, 0, 0);
    }
    if (!pForm->HasTitleBar())
        return;
    CRect rcTitle(rcPage.left + 1, rcPage.top + 1, rcPage.right - 1, rcPage.top + kTitleHeight);
    const CRect rcReach(rcTitle.left, rcTitle.top, rcTitle.right, rcTitle.bottom + 2);
    if (!FOPRect(rcReach).IsIntersection(FOPRect(rcClip)))
        return;
    CFODrawHelper::FillRectFast(pDC, FOPRect(rcTitle), gfxData.m_clrInactiveCaption);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CRect rcText(rcTitle);
    if (pForm->HasIcon()) {
        if (m_hFormIcon)
            ::DrawIconEx(pDC->m_hDC, rcTitle.left + 2, rcTitle.top + 2, m_hFormIcon, 16, 16, 0, nullptr, DI_NORMAL);
        rcText.OffsetRect(20, 0);
    }
    DrawTextNew(pDC, pForm->GetObjectCaption(), &rcText, DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(nOldMode);
    CPen sep;
    if (sep.CreatePen(PS_SOLID, 0, gfxData.m_clrBtnFace)) {
        CPen* pOld = pDC->SelectObject(&sep);
        vx->GDILine(pDC, CPoint(rcTitle.left, rcTitle.bottom + 1), CPoint(rcTitle.right, rcTitle.bottom + 1));
        pDC->SelectObject(pOld);
    }
    DrawFormDialogButton(pDC, rcTitle);
}

void CFOBackShape::DrawTextNew(CDC* pDC, const CString& strText, RECT* pRect, UINT nFormat)
{
    CFOFormProperties* pForm = m_pModel ? m_pModel->GetDefaultProperty() : nullptr;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pForm ? pForm->GetFontColor() : 0);
    VxDraw()->DrawTextA(pDC, strText, CRect(*pRect), nFormat);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

void CFOBackShape::DrawFormDialogButton(CDC* pDC, CRect& rcTitle)
{
    CFOFormProperties* pForm = m_pModel ? m_pModel->GetDefaultProperty() : nullptr;
    if (!pForm)
        return;
    CRect r(rcTitle.right - 18, rcTitle.top + 2, rcTitle.right - 2, rcTitle.top + 16);
    auto draw = [&](UINT nState) { pDC->DrawFrameControl(&r, DFC_CAPTION, nState); };
    const BOOL bClose = pForm->HasCloseButton(), bMax = pForm->HasMaxButton();
    const BOOL bMin = pForm->HasMinButton(), bHelp = pForm->HasHelpButton();
    if (bMax || bMin) {
        draw(DFCS_CAPTIONCLOSE);
        r.OffsetRect(-18, 0);
        draw(bMax ? DFCS_CAPTIONMAX : DFCS_CAPTIONMAX | DFCS_INACTIVE);
        r.OffsetRect(-16, 0);
        draw(bMin ? DFCS_CAPTIONMIN : DFCS_CAPTIONMIN | DFCS_INACTIVE);
    } else if (bClose) {
        draw(DFCS_CAPTIONCLOSE);
        if (bHelp) {
            r.OffsetRect(-18, 0);
            draw(DFCS_CAPTIONHELP);
        }
    }
}

void CFOBackShape::DrawFormDragMark(CDC* pDC, CRect& rcForm)
{
    CFOFormProperties* pForm = m_pModel ? m_pModel->GetDefaultProperty() : nullptr;
    if (!pForm || !pForm->IsDesignMode())
        return;
    CFOPVisualProxy* vx = VxDraw();
    CRect rc(rcForm);
    rc.InflateRect(6, 6);
    const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    CRect band(rc);
    for (int i = 0; i < 6; i++) {
        vx->GDI3dRect(pDC, &band, kNavy, kNavy);
        band.DeflateRect(1, 1);
    }
    const int mx = (L + R) / 2, my = (T + B) / 2;
    CBrush white;
    if (white.CreateSolidBrush(0xFFFFFF)) {
        const CRect gaps[] = {{L, T, mx, T + 6},         {mx, T, R, T + 6},         {L, B - 6, mx - 3, B},
                              {mx + 3, B - 6, R - 6, B}, {L, T + 6, L + 6, my},     {L, my, L + 6, B - 6},
                              {R - 6, T + 6, R, my - 3}, {R - 6, my + 3, R, B - 6}};
        for (CRect g : gaps)
            vx->GDIFillRect(pDC, &g, &white);
    }
    if (R - L - 4 >= 6)
        for (int x = L + 4; x <= R - 6; x += 4) {
            pDC->SetPixelV(x + 2, T + 2, kNavy);
            pDC->SetPixelV(x, T + 4, kNavy);
            pDC->SetPixelV(x + 2, B - 2, kNavy);
            pDC->SetPixelV(x, B - 4, kNavy);
        }
    if (B - T - 4 >= 6)
        for (int y = T + 4; y <= B - 6; y += 4) {
            pDC->SetPixelV(L + 2, y + 2, kNavy);
            pDC->SetPixelV(L + 4, y, kNavy);
            pDC->SetPixelV(R - 2, y + 2, kNavy);
            pDC->SetPixelV(R - 4, y, kNavy);
        }
}
