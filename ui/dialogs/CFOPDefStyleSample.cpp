#include "ui/dialogs/CFOPDefStyleSample.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFOPShapeDefaultStyle.h"
#include "shapes/area/CFODiamondShape.h"
#include "shapes/lines/CFOLineShape.h"

IMPLEMENT_DYNAMIC(CFOPDefStyleSample, CWnd)

BEGIN_MESSAGE_MAP(CFOPDefStyleSample, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

// The diamond's rectangle: the client area less 25 at the bottom, inset by
// 15 at the left, top and right and 5 at the bottom.
CRect DiamondRect(const CRect& rcClient)
{
    CRect rc(rcClient);
    rc.bottom -= 25;
    rc.left += 15;
    rc.top += 15;
    rc.right -= 15;
    rc.bottom -= 5;
    return rc;
}

// The style's values common to both shapes.
void WriteStyle(CFODrawShape* pShape, const CFOPShapeDefaultStyle& style)
{
    pShape->SetFaceName(style.m_strFaceName);
    if (style.m_nPointSize >= 2)
        pShape->SetPointSize(style.m_nPointSize);
    if (style.m_nWeight <= 1000)
        pShape->SetWeight(style.m_nWeight);
    pShape->SetFontColor(style.m_crFontColor);
    pShape->SetItalic(style.m_bItalic);
    pShape->SetLineWidth(style.m_nLineWidth);
    pShape->SetLineColor(style.m_crLineColor);
    pShape->SetStartArrowType2(style.m_nStartArrow);
    pShape->SetEndArrowType2(style.m_nEndArrow);
    pShape->SetShadow(style.m_bShadow);
    pShape->SetShadowColor(style.m_crShadowColor);
    pShape->SetBkColor(style.m_crFillColor);
    pShape->SetPatternColor(style.m_crPatternColor);
    pShape->SetBrushType(style.m_nBrushType);
}

} // namespace

CFOPDefStyleSample::CFOPDefStyleSample()
    : m_pLine(nullptr), m_pDiamond(nullptr), m_crBack(RGB(255, 255, 255)), m_crText(0), m_bFirstLayout(TRUE)
{
}

CFOPDefStyleSample::~CFOPDefStyleSample()
{
    if (m_pLine)
        m_pLine->Release();
    if (m_pDiamond)
        m_pDiamond->Release();
}

BOOL CFOPDefStyleSample::Create(const CFOPShapeDefaultStyle& style, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CreateEx(0, lpszClass, nullptr, WS_CHILD | WS_VISIBLE, rect, pParentWnd, nID))
        return FALSE;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!m_pDiamond) {
        m_pDiamond = new CFODiamondShape;
        m_pDiamond->AddRef();
        m_pDiamond->Create(FOPRect(DiamondRect(rcClient)), "AaBb");
    }
    if (!m_pLine) {
        m_pLine = new CFOLineShape;
        m_pLine->AddRef();
        const POINT pts[2] = {{rcClient.left + 20, rcClient.bottom - 15}, {rcClient.right - 20, rcClient.bottom - 15}};
        m_pLine->Create(pts, 2);
    }
    UpdateShapes(style);
    return TRUE;
}

void CFOPDefStyleSample::UpdateShapes(const CFOPShapeDefaultStyle& style)
{
    if (!m_pDiamond || !m_pLine)
        return;
    WriteStyle(m_pDiamond, style);
    WriteStyle(m_pLine, style);
    m_pLine->SetLineColor(style.m_crLineShapeColor);
    m_pLine->SetLineWidth(style.m_nLineShapeWidth);
    // Drawing reads the cached values.
    m_pDiamond->CacheProperties();
    m_pLine->CacheProperties();
    m_crText = style.m_crFontColor;
}

void CFOPDefStyleSample::LayoutShapes(const CRect& rcClient)
{
    if (m_pDiamond)
        m_pDiamond->PositionShape(DiamondRect(rcClient));
    if (m_pLine) {
        const POINT pts[2] = {{rcClient.left + 20, rcClient.bottom - 15}, {rcClient.right - 20, rcClient.bottom - 15}};
        m_pLine->Create(pts, 2);
    }
}

void CFOPDefStyleSample::DrawSample(CDC* pDC, const CRect& rcClient)
{
    if (m_bFirstLayout) {
        LayoutShapes(rcClient);
        m_bFirstLayout = FALSE;
    }
    pDC->FillSolidRect(&rcClient, m_crBack);
    pDC->Draw3dRect(&rcClient, RGB(0, 0, 0), RGB(255, 255, 255));
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rcClient);
    if (m_pDiamond) {
        m_pDiamond->OnDraw(pDC);
        CRect rcText = m_pDiamond->GetSnapRect();
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(m_crText);
        pDC->DrawText("Aa", 2, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (m_pLine)
        m_pLine->OnDraw(pDC);
    pDC->RestoreDC(nSaved);
}

void CFOPDefStyleSample::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcClip;
    dc.GetClipBox(&rcClip);

    CDC memDC;
    CBitmap bitmap;
    if (memDC.CreateCompatibleDC(&dc) && bitmap.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height())) {
        CBitmap* pOld = memDC.SelectObject(&bitmap);
        DrawSample(&memDC, rcClient);
        dc.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), &memDC, rcClip.left, rcClip.top,
                  SRCCOPY);
        memDC.SelectObject(pOld);
        return;
    }
    DrawSample(&dc, rcClient);
}

BOOL CFOPDefStyleSample::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
