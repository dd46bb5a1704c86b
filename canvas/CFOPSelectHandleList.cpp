#include "canvas/CFOPSelectHandleList.h"

#include "framework/CDC.h"
#include "geometry/FOPRect.h"
#include "render/CFOPVisualProxy.h"

namespace {

const COLORREF kButtonFace = RGB(219, 219, 219);
const COLORREF kButtonMark = RGB(0, 128, 224);
const COLORREF kArrow = RGB(255, 255, 255);

} // namespace

CFOPSelectHandleItem::CFOPSelectHandleItem(const UINT& nType, CFODrawShape* pShape)
    : m_pShape(pShape), m_rcItem(0, 0, 12, 12), m_nType(nType)
{
}

BOOL CFOPSelectHandleItem::HitTest(CPoint pt)
{
    return m_rcItem.PtInRect(pt);
}

void CFOPSelectHandleItem::PrepareDC(CDC* pDC)
{
    if (!pDC)
        return;
    m_nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
}

void CFOPSelectHandleItem::ClearDC(CDC* pDC)
{
    if (!pDC || !m_nSavedDC)
        return;
    pDC->RestoreDC(m_nSavedDC);
    m_nSavedDC = 0;
}

void CFOPSelectHandleItem::OnDraw(CDC* pDC, const CPoint& ptCentre)
{
    const int cx = m_rcItem.Width(), cy = m_rcItem.Height();
    m_rcItem = CRect(ptCentre.x - cx / 2, ptCentre.y - cy / 2, ptCentre.x - cx / 2 + cx, ptCentre.y - cy / 2 + cy);
    if (!pDC)
        return;
    VxDraw()->PrepareTransparent(100);
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    CRect R = m_rcItem;
    R.InflateRect(2, 2);
    R.right++;
    R.bottom++;
    CRect Q = m_rcItem;
    switch (m_nType) {
    case 800:
    case 805:
        VxDraw()->FillRoundRect(pDC, FOPRect(R), FOPPoint(2, 2), kButtonFace, kButtonFace, 1);
        VxDraw()->FillRect(pDC, FOPRect(Q.left, R.top + 3, Q.right, R.top + 6), kButtonMark, kButtonMark, 1);
        VxDraw()->FillRect(pDC, FOPRect(Q.left, R.top + 10, Q.right, R.top + 13), kButtonMark, kButtonMark, 1);
        break;
    case 801:
    case 802:
    case 803:
    case 804: {
        VxDraw()->FillEllipse(pDC, FOPRect(R), kButtonFace, kButtonFace, 1);
        // The side the arrow points away from gives more room.
        Q.DeflateRect(m_nType == 803 ? 3 : 1, m_nType == 804 ? 3 : 1, m_nType == 801 ? 3 : 1,
                      m_nType == 802 ? 3 : 1);
        const CPoint c = Q.CenterPoint();
        POINT pts[4];
        if (m_nType == 801) {
            pts[0] = {Q.left, c.y}, pts[1] = {Q.right, Q.top}, pts[2] = {Q.right, Q.bottom};
        } else if (m_nType == 802) {
            pts[0] = {c.x, Q.top}, pts[1] = {Q.left, Q.bottom}, pts[2] = {Q.right, Q.bottom};
        } else if (m_nType == 803) {
            pts[0] = {Q.left, Q.top}, pts[1] = {Q.left, Q.bottom}, pts[2] = {Q.right, c.y};
        } else {
            pts[0] = {c.x, Q.bottom}, pts[1] = {Q.left, Q.top}, pts[2] = {Q.right, Q.top};
        }
        pts[3] = pts[0];
        VxDraw()->FillPoly(pDC, pts, 4, kArrow, kButtonMark, 1);
        break;
    }
    default:
        break;
    }
    pDC->SelectObject(pOldPen);
}

// ---- The list

CFOPSelectHandleList::CFOPSelectHandleList() : m_list(1024, 32, 32) {}

CFOPSelectHandleList::~CFOPSelectHandleList()
{
    Clear();
}

void CFOPSelectHandleList::AddHandle(CFOPSelectHandleItem* pItem, int bFront)
{
    if (!pItem)
        return;
    m_list.Insert(pItem, bFront ? 0L : FOP_CONTAINER_APPEND);
}

CFOPSelectHandleItem* CFOPSelectHandleList::RemoveHandle(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetHandleCount())
        return nullptr;
    return static_cast<CFOPSelectHandleItem*>(m_list.Remove(long(nIndex)));
}

void CFOPSelectHandleList::Clear()
{
    for (long i = 0; i < m_list.Count(); i++)
        delete static_cast<CFOPSelectHandleItem*>(m_list.GetAt(i));
    m_list.Clear();
}
