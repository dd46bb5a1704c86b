// The drag-tracking manager: life cycle of a drag, tracking drawing context
// and pen, geometry queries and the erase family.
#include "canvas/CFOShapeActorManager.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"
#include "render/FOPGdiObjectCache.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/ports/CFOPortShape.h"

IMPLEMENT_SERIAL(CFOShapeActorManager, CObject, VERSIONABLE_SCHEMA | 1)

CFOShapeActorManager::CFOShapeActorManager(CFOPCanvasCore* pCanvas)
    : m_nGuideMinX(2000), m_nGuideMaxX(2000), m_nGuideMinY(2000), m_nGuideMaxY(2000), m_bMoveShown(0),
      m_bDropShown(1), m_bAutoScrollStarted(0), m_nMainHandle(TopLeft), m_pCanvas(pCanvas), m_pActors(nullptr),
      m_bHasCompOrPath(0), m_nBackUpCount(0), m_nActorCount(0), m_nEffectiveCount(0), m_pBackUpActors(nullptr),
      m_polyDrag(16, 16), m_compDrag(16, 16), m_pTrackPen(nullptr), m_pCorners(new CPoint[8]), m_nTotal(0)
{
}

CFOShapeActorManager::~CFOShapeActorManager()
{
    ReleaseTrackPenObject2();
    RemoveAll();
    delete[] m_pCorners;
    m_arHistory.RemoveAll();
}

void CFOShapeActorManager::DeleteActors()
{
    for (int i = 0; i < m_nActorCount; i++)
        delete m_pActors[i];
    delete[] m_pActors;
    m_pActors = nullptr;
    m_nActorCount = 0;
}

void CFOShapeActorManager::DeleteBackUpActors()
{
    for (int i = 0; i < m_nBackUpCount; i++)
        delete m_pBackUpActors[i];
    delete[] m_pBackUpActors;
    m_pBackUpActors = nullptr;
    m_nBackUpCount = 0;
}

BOOL CFOShapeActorManager::AtLimit() const
{
    return m_nEffectiveCount >= gfxData.m_nTrackLimit;
}

namespace {

FOPRect Normalized(FOPRect rc)
{
    rc.Justify();
    return rc;
}

void UniteInto(FOPRect& into, const FOPRect& rc)
{
    into.left = std::min(into.left, rc.left);
    into.top = std::min(into.top, rc.top);
    into.right = std::max(into.right, rc.right);
    into.bottom = std::max(into.bottom, rc.bottom);
}

CFOCompositeShape* AsComposite(CFODrawShape* p)
{
    return p && p->IsKindOf(RUNTIME_CLASS(CFOCompositeShape)) ? static_cast<CFOCompositeShape*>(p) : nullptr;
}

} // namespace

void CFOShapeActorManager::SetShapes(CFOTypedShapeObList<CFODrawShape*>* pShapes, int nTotal)
{
    m_rcUnionSnap = FOPRect();
    m_rcUnionSimple = FOPRect();
    m_nTotal = nTotal;
    m_bAutoScrollStarted = 0;
    m_bPointShown = 0;
    m_bHasCompOrPath = 0;
    m_listDraw.RemoveAll();

    DeleteActors();
    const int nCount = pShapes ? int(pShapes->GetCount()) : 0;
    m_nActorCount = m_nEffectiveCount = nCount;
    if (nCount > 0) {
        m_pActors = new CFOShapeActor*[nCount];
        for (int i = 0; i < nCount; i++)
            m_pActors[i] = new CFOShapeActor;
    }

    int nNext = 0;
    BOOL bFirst = TRUE;
    for (POSITION pos = pShapes ? pShapes->GetHeadPosition() : nullptr; pos;) {
        CFODrawShape* pShape = pShapes->GetNext(pos);
        if (!pShape)
            continue;
        m_pActors[nNext++]->SetShape(pShape);
        pShape->TrackUpdatePoints();
        const FOPRect rcSnap = Normalized(pShape->GetSnapRect());
        const FOPRect rcSimple = pShape->GetSimpleDrawRect();
        if (bFirst) {
            m_rcUnionSnap = rcSnap;
            m_rcUnionSimple = rcSimple;
            bFirst = FALSE;
        }
        UniteInto(m_rcUnionSnap, rcSnap);
        UniteInto(m_rcUnionSimple, rcSimple);

        if (m_nActorCount < 2 && !gfxData.m_bSimpleCompositeTrackLine) {
            CFOCompositeShape* pComp = AsComposite(pShape);
            if (m_nActorCount == 1 && pComp) {
                int n = 1;
                pComp->GetQuickTotal(n);
                if (n >= gfxData.m_nTrackLimit) {
                    m_bHasCompOrPath = 1;
                    m_nEffectiveCount = gfxData.m_nTrackLimit;
                    m_nTotal = n;
                }
            }
        } else if (AsComposite(pShape)) {
            m_bHasCompOrPath = 1;
            if (m_nEffectiveCount < gfxData.m_nTrackLimit && m_nActorCount >= 2)
                m_nEffectiveCount = gfxData.m_nTrackLimit;
        } else if (pShape->IsKindOf(RUNTIME_CLASS(CFOPathShape))) {
            m_bHasCompOrPath = 1;
            if (m_nActorCount > 1)
                m_nEffectiveCount = gfxData.m_nTrackLimit;
        }
    }
}

void CFOShapeActorManager::SetBackUpShapes(CFOTypedShapeObList<CFODrawShape*>* pShapes)
{
    DeleteBackUpActors();
    const int nCount = pShapes ? int(pShapes->GetCount()) : 0;
    m_nBackUpCount = nCount;
    if (nCount <= 0)
        return;
    m_pBackUpActors = new CFOShapeActor*[nCount];
    for (int i = 0; i < nCount; i++)
        m_pBackUpActors[i] = new CFOShapeActor;
    int nNext = 0;
    for (POSITION pos = pShapes->GetHeadPosition(); pos;) {
        CFODrawShape* pShape = pShapes->GetNext(pos);
        if (!pShape)
            continue;
        m_pBackUpActors[nNext++]->SetShape(pShape);
        pShape->TrackUpdatePoints();
    }
}

void CFOShapeActorManager::UpdateShapes() const
{
    for (int i = 0; i < m_nActorCount; i++)
        if (CFODrawShape* p = m_pActors[i]->GetShape())
            p->TrackUpdatePoints();
}

void CFOShapeActorManager::RemoveAll()
{
    m_bPointShown = 0;
    m_listDraw.RemoveAll();
    DeleteActors();
    DeleteBackUpActors();
    m_nEffectiveCount = 0;
}

CRect CFOShapeActorManager::GetMaxRect() const
{
    CRect rc(0, 0, 0, 0);
    if (AtLimit()) {
        rc = CRect(m_rcMoved.left, m_rcMoved.top, m_rcMoved.right, m_rcMoved.bottom);
    } else {
        for (int i = 0; i < m_nActorCount; i++) {
            CFODrawShape* p = m_pActors[i]->GetShape();
            if (!p)
                continue;
            const FOPRect r = p->GetTrackPosition();
            CRect c(r.left, r.top, r.right, r.bottom);
            c.NormalizeRect();
            rc = UnionRect(rc, c);
        }
    }
    rc.NormalizeRect();
    return rc;
}

CRect CFOShapeActorManager::UnionRect(CRect a, CRect b)
{
    CFOPCanvasCore::StandardRect(a);
    CFOPCanvasCore::StandardRect(b);
    const auto absent = [](const CRect& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; };
    if (absent(a))
        return b;
    if (absent(b))
        return a;
    return CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
}

CPoint CFOShapeActorManager::GetControlPort(const CRect& rc, const FO_CONTROL_HANDLE& nHandle)
{
    const long cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    switch (nHandle) {
    case TopLeft:
        return CPoint(rc.left, rc.top);
    case TopCenter:
        return CPoint(cx, rc.top);
    case TopRight:
        return CPoint(rc.right, rc.top);
    case RightCenter:
        return CPoint(rc.right, cy);
    case BottomRight:
        return CPoint(rc.right, rc.bottom);
    case BottomCenter:
        return CPoint(cx, rc.bottom);
    case BottomLeft:
        return CPoint(rc.left, rc.bottom);
    case LeftCenter:
        return CPoint(rc.left, cy);
    default:
        return CPoint(cx, cy);
    }
}

CPoint CFOShapeActorManager::GetMainPoint() const
{
    const CRect rc(m_rcUnionSnap.left, m_rcUnionSnap.top, m_rcUnionSnap.right, m_rcUnionSnap.bottom);
    CFODrawShape* p = m_nActorCount == 1 ? m_pActors[0]->GetShape() : nullptr;
    if (p && p->IsKindOf(RUNTIME_CLASS(CFOPortShape)))
        return GetControlPort(rc, FOCenter);
    return GetControlPort(rc, m_nMainHandle);
}

int CFOShapeActorManager::IsAllPorts()
{
    if (m_nActorCount <= 0)
        return 0;
    for (int i = 0; i < m_nActorCount; i++) {
        CFODrawShape* p = m_pActors[i]->GetShape();
        if (!p || !p->IsKindOf(RUNTIME_CLASS(CFOPortShape)))
            return 0;
    }
    return 1;
}

// ---- Tracking drawing context and pens

void CFOShapeActorManager::PrepareTrackDC(CDC* pDC)
{
    pDC->SaveDC();
    pDC->SelectObject(GetTrackPen2(pDC));
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SetROP2(R2_NOTXORPEN);
    pDC->SetBkMode(TRANSPARENT);
}

void CFOShapeActorManager::ClearTrackDC(CDC* pDC)
{
    // The pen goes back out of the DC before its object is let go.
    pDC->RestoreDC(-1);
    ReleaseTrackPenObject2();
}

CPen* CFOShapeActorManager::CreateTrackPen2(CDC*)
{
    return new CPen(PS_DOT, 0, RGB(1, 127, 255));
}

CPen* CFOShapeActorManager::GetTrackPen2(CDC*)
{
    if (!m_pTrackPen) {
        FOPenInfo info;
        info.m_nPenStyle = PS_SOLID;
        info.m_nPenWidth = 1;
        info.m_crPen = RGB(1, 127, 255);
        CFOSmartPtr<CFOPenObject> sp(new CFOPenObject);
        sp->SetPenInfo(info);
        CFOPenCache::GetInstance()->FindPen(sp);
        m_pTrackPen = sp.GetPointer();
        m_pTrackPen->AddRef();
    }
    return m_pTrackPen->GetPen();
}

void CFOShapeActorManager::ReleaseTrackPenObject2()
{
    if (m_pTrackPen) {
        m_pTrackPen->Release();
        m_pTrackPen = nullptr;
    }
}

// ---- Erase family

void CFOShapeActorManager::OnDrawClearRubberLine(CDC* pDC)
{
    if (m_bPointShown && pDC)
        OnDrawPointRubberLine(pDC, CPoint(0, 0), CPoint(0, 0));
    else
        OnDrawRubberLine(pDC);
    m_bPointShown = 0;
    m_listDraw.RemoveAll();
}

void CFOShapeActorManager::OnDrawClearVisioRubberLine(CDC* pDC)
{
    OnDrawVisioPointRubberLine(pDC, CPoint(0, 0), CPoint(0, 0));
    m_listDraw.RemoveAll();
}

void CFOShapeActorManager::OnDrawClearMoveRubberLine(CDC* pDC)
{
    OnDrawMovingRubberLine(pDC);
    m_listDraw.RemoveAll();
    EmptyHistory();
}

void CFOShapeActorManager::OnDrawClearDropMoveRubberLine(CDC* pDC)
{
    OnDrawDropMovingRubberLine(pDC);
    m_listDraw.RemoveAll();
    EmptyHistory();
}

void CFOShapeActorManager::OnDrawClearSizeRubberLine(CDC* pDC)
{
    OnDrawSizingRubberLine(pDC);
    m_listDraw.RemoveAll();
    EmptyHistory();
}

void CFOShapeActorManager::OnDrawClearMirrorRubberLine(CDC* pDC)
{
    OnDrawMirrorRubberLine(pDC);
    m_listDraw.RemoveAll();
}

void CFOShapeActorManager::OnDrawClearRotateRubberLine(CDC* pDC)
{
    OnDrawRotateRubberLine(pDC);
    m_listDraw.RemoveAll();
    EmptyHistory();
}

void CFOShapeActorManager::OnDrawClearRotateCenterRubberLine(CDC* pDC)
{
    OnDrawPointRubberLine(pDC, CPoint(0, 0), CPoint(0, 0));
    m_listDraw.RemoveAll();
}

void CFOShapeActorManager::OnDrawClearShearRubberLine(CDC* pDC)
{
    OnDrawShearRubberLine(pDC);
    m_listDraw.RemoveAll();
}

void CFOShapeActorManager::OnDrawClearFormRubberLine(CDC* pDC)
{
    OnDrawFormRubberLine(pDC);
    m_listDraw.RemoveAll();
}
