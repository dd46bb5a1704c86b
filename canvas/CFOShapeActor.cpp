#include "canvas/CFOShapeActor.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/CFOPVisualProxy.h"
#include "shapes/core/CFODrawShape.h"

IMPLEMENT_SERIAL(CFOShapeActor, CObject, VERSIONABLE_SCHEMA | 1)

CFOShapeActor::CFOShapeActor(CFODrawShape* pShape) : m_pShape(nullptr)
{
    SetShape(pShape);
}

CFOShapeActor::~CFOShapeActor()
{
    SetShape(nullptr);
}

void CFOShapeActor::SetShape(CFODrawShape* pShape)
{
    if (pShape == m_pShape)
        return;
    if (pShape)
        pShape->AddRef();
    if (m_pShape)
        m_pShape->Release();
    m_pShape = pShape;
}

void CFOShapeActor::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pShape);
        return;
    }
    SetShape(static_cast<CFODrawShape*>(ar.ReadObject(RUNTIME_CLASS(CFODrawShape))));
}

void CFOShapeActor::OnDrawTrack(CDC* pDC)
{
    if (!m_pShape)
        return;
    FOPRect rc = m_pShape->GetBoundRect();
    rc.Justify();
    m_pShape->SetPrevRect(rc);
    m_pShape->OnDrawTrack(pDC);
}

void CFOShapeActor::OnDrawMoveTrack(CDC* pDC)
{
    if (!m_pShape)
        return;
    FOPRect rc = m_pShape->GetBoundRect();
    rc.Justify();
    m_pShape->SetPrevRect(rc);
    m_pShape->OnDrawMoveTrack(pDC);
}

namespace {

void RectOutline(CDC* pDC, const CRect& rc)
{
    POINT pts[5] = {{rc.left, rc.top}, {rc.left, rc.bottom}, {rc.right, rc.bottom}, {rc.right, rc.top},
                    {rc.left, rc.top}};
    VxDraw()->GDIPolyline(pDC, pts, 5);
}

} // namespace

void CFOShapeActor::OnDrawTrackForm(CDC* pDC)
{
    if (!m_pShape || !pDC)
        return;
    const FOPRect rcTrack = m_pShape->GetTrackPosition();
    const CRect rc(rcTrack.left, rcTrack.top, rcTrack.right, rcTrack.bottom);
    pDC->SaveDC();
    CPen* pPen = new CPen(PS_SOLID, 1, RGB(0, 0, 0));
    pDC->SelectObject(pPen);
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SetROP2(R2_NOTXORPEN);
    pDC->SetBkMode(TRANSPARENT);
    m_pShape->SetPrevRect(rcTrack);
    switch (m_pShape->GetType()) {
    case 0:
    case 100:
        RectOutline(pDC, rc);
        break;
    case 101:
        RectOutline(pDC, rc);
        RectOutline(pDC, CRect(rc.left + 14, rc.top + 14, rc.right - 14, rc.bottom - 14));
        break;
    case 102:
        RectOutline(pDC, rc);
        RectOutline(pDC, CRect(rc.left + 14, rc.top + 14 + 18, rc.right - 14, rc.bottom - 14));
        break;
    default:
        break;
    }
    // The pen leaves the DC before it is deleted.
    pDC->RestoreDC(-1);
    delete pPen;
}
