// The composite: copying, cloning from another composite or a template,
// re-wiring links among copies by number, and hit testing of children.
#include "shapes/composite/CFOCompositeShape.h"

#include "model/CFODataModel.h"
#include "geometry/FOPFraction.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/composite/FOCompositeKinds.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/special/CFOStaticShape.h"

using namespace FOComposite;

namespace {

CPoint CompCentre(const FOPRect& r)
{
    return CPoint(int((r.left + r.right) / 2), int((r.top + r.bottom) / 2));
}

// The shape's snap rectangle moved so that its centre lies on the point.
void MoveCentreOnto(CFODrawShape* pShape, const CPoint& c)
{
    const CPoint now = CompCentre(pShape->GetSnapRect());
    const CPoint d(c.x - now.x, c.y - now.y);
    if (d != CPoint(0, 0))
        pShape->OffsetAllPoints(d);
}

} // namespace

// ---- copying

CFOCompositeShape& CFOCompositeShape::operator=(const CFOCompositeShape& source)
{
    if (this == &source)
        return *this;
    CFODrawPortsShape::operator=(source);
    m_rcPosition = source.m_rcPosition;
    m_rcSnap = source.m_rcSnap;
    m_rcExtBound = source.m_rcExtBound;
    m_rcStandard = source.m_rcStandard;
    m_rcSimpleDraw = source.m_rcSimpleDraw;
    m_dptCenterAnchor = source.m_dptCenterAnchor;
    m_nTimerSpeed = source.m_nTimerSpeed;
    m_dSecondValue = source.m_dSecondValue;
    m_bHitLabelLocked = source.m_bHitLabelLocked;
    ReleaseAllChildren();
    for (POSITION pos = source.m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = source.m_listComp.GetNext(pos);
        if (!p)
            continue;
        CFODrawShape* pCopy = p->Copy();
        if (!pCopy)
            continue;
        pCopy->AddRef();
        LinkChild(pCopy, nullptr, 0);
        ModelChanged();
        pCopy->Release();
    }
    return *this;
}

// ---- cloning

void CFOCompositeShape::AdoptChildrenOf(CFOCompositeShape* pCopy)
{
    ReleaseAllChildren();
    FOPContainer prepared(1024);
    CFOShapeList links;
    for (POSITION pos = pCopy->m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = pCopy->m_listComp.GetNext(pos);
        if (!p)
            continue;
        m_listComp.AddTail(p);
        p->SetMainShape(this);
        p->SetModel(m_pModel);
        if (AsLink(p))
            links.AddTailNoBackup(p);
        if (CFODrawPortsShape* pPorts = AsPorts(p))
            pPorts->AddToLinks(&links);
        p->AddToPrepare(&prepared);
    }
    RebuildFullLink(&prepared, &links);
    prepared.Clear();
    // The copy lets its children go without detaching them from this one.
    pCopy->m_listComp.RemoveAll();
    UpdatePosition();
    TrackUpdatePoints();
}

CFOCompositeShape* CFOCompositeShape::CloneContext(CFOCompositeShape* pSource)
{
    if (!pSource || !m_pModel || !AsComposite(pSource))
        return nullptr;
    const FOPRect rcOwn = GetSnapRect();
    const CPoint c = CompCentre(rcOwn);
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->SetMainShape(nullptr);
    SetShowLabelAtFirst(FALSE);
    m_nRotateAngle = GetSaveRotateAngle();
    const int bNoReIndex = FALSE;
    pSource->ResetLinkNames(&pSource->m_listComp, bNoReIndex);
    CFOCompositeShape* pCopy = static_cast<CFOCompositeShape*>(pSource->Copy());
    if (!pCopy)
        return nullptr;
    pCopy->AddRef();
    MoveCentreOnto(pCopy, c);
    const int nAngle = m_nRotateAngle;
    if (nAngle != 0)
        RotateFromCenter(-nAngle);
    if (CRect(rcOwn).IsRectEmpty())
        pCopy->NewUpdate();
    AdoptChildrenOf(pCopy);
    if (nAngle != 0) {
        RotateFromCenter(nAngle);
        ResetRotateCenter();
        m_nRotateAngle = 0;
    }
    WriteString(kPropStateString, pSource->GetStateString());
    WriteString(kPropStateValue, pSource->GetStateType());
    pCopy->Release();
    return this;
}

CFOCompositeShape* CFOCompositeShape::CloneFrom(const int& nType)
{
    const FOPRect rcOwn = GetSnapRect();
    const CPoint c = CompCentre(rcOwn);
    ReleaseAllChildren();
    if (!m_pModel)
        return nullptr;
    CObject* pEntry = nullptr;
    if (!gfxData.m_mapCompTemplates.Lookup(UINT(nType), pEntry) || !pEntry)
        return nullptr;
    CFOCompositeShape* pTemplate = AsComposite(pEntry);
    if (!pTemplate)
        return nullptr;
    SetShowLabelAtFirst(FALSE);
    m_nRotateAngle = GetSaveRotateAngle();
    const int bNoReIndex = FALSE;
    pTemplate->ResetLinkNames(&pTemplate->m_listComp, bNoReIndex);
    const CRect rcT(pTemplate->GetSnapRect()), rcC(rcOwn);
    CFOCompositeShape* pCopy = static_cast<CFOCompositeShape*>(pTemplate->Copy());
    if (!pCopy)
        return nullptr;
    pCopy->AddRef();
    gfxData.m_bMatrixCorrect = TRUE;
    if ((rcT.Width() != rcC.Width() || rcT.Height() != rcC.Height()) && rcT.Width() != 0 && rcT.Height() != 0)
        pCopy->ScaleFromCenter(double(rcC.Width()) / double(rcT.Width()), double(rcC.Height()) / double(rcT.Height()));
    const int nAngle = m_nRotateAngle;
    if (nAngle != 0)
        RotateFromCenter(-nAngle);
    if (rcC.IsRectEmpty())
        pCopy->NewUpdate();
    gfxData.m_bMatrixCorrect = FALSE;
    MoveCentreOnto(pCopy, c);
    AdoptChildrenOf(pCopy);
    if (nAngle != 0) {
        RotateFromCenter(nAngle);
        ResetRotateCenter();
        m_nRotateAngle = 0;
    }
    pCopy->Release();
    if (!GetStateString().IsEmpty() && !GetStateType().IsEmpty())
        WriteString(kPropStateValue, GetStateType());
    return this;
}

void CFOCompositeShape::UpdateClone()
{
    if (!m_bReloadPending)
        return;
    const int nType = int(GetType());
    CloneFrom(nType);
    m_bReloadPending = FALSE;
}

FOPRect CFOCompositeShape::GetUnRotateRect()
{
    if (m_nRotateAngle == 0)
        return GetSnapRect();
    const CPoint c = CompCentre(GetSnapRect());
    CFOMatrix m(*GetValidateMatrix());
    m.Move(-c.x, -c.y);
    m.Rotate(-m_nRotateAngle);
    m.Move(c.x, c.y);
    const int n = GetPointCount();
    if (n <= 0)
        return GetSnapRect();
    CArray<CPoint, CPoint> pts;
    pts.SetSize(n);
    for (int i = 0; i < n; i++) {
        CPoint p(FOPPoint(m_lpShapeFloatPoints[i]));
        m.ChangeValue(p);
        pts[i] = p;
    }
    return FOPRect(CFODrawHelper::GetBoundRect(pts.GetData(), n));
}

void CFOCompositeShape::CorrectAllShapes(CFOShapeList*, const FOPRect& rcOld)
{
    const CRect u(GetUnRotateRect()), n(rcOld);
    if (u.IsRectEmpty())
        return;
    int wn = n.Width(), hn = n.Height(), wu = u.Width(), hu = u.Height();
    if (wn == 0)
        wn = wu = 1;
    if (hn == 0)
        hn = hu = 1;
    gfxData.m_bMatrixCorrect = TRUE;
    if (!(wn == wu && hn == hu && n.TopLeft() == u.TopLeft())) {
        for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
            CFODrawShape* p = m_listComp.GetNext(pos);
            if (!p)
                continue;
            CFOMatrix m;
            m.Move(-n.left, -n.top);
            m.Resize(double(FOPFraction(wu, wn)), double(FOPFraction(hu, hn)));
            m.Move(n.left, n.top);
            if (u.left != n.left || u.top != n.top)
                m.Move(u.left - n.left, u.top - n.top);
            if (p->IsPolyObject() && m_nRotateAngle != 0) {
                m.Move(-n.left, -n.top);
                m.Rotate(m_nRotateAngle);
                m.Move(n.left, n.top);
            }
            p->ApplyAbsMatrixData(m);
        }
    }
    m_nRotateAngle = 0;
    gfxData.m_bMatrixCorrect = FALSE;
}

// ---- link numbers

void CFOCompositeShape::ResetLinkNames(CFOShapeList* pList, const int& bReIndex)
{
    if (bReIndex)
        gfxCache.ClearAll();
    if (!pList || pList->IsEmpty())
        return;
    if (m_pModel && !gfxCompData.m_bModelLinkRewire)
        return;
    if (bReIndex)
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            if (CFODrawShape* p = pList->GetNext(pos))
                p->BuildIndexForProp();
    int i = 0;
    CFOShapeList links;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (!p)
            continue;
        p->SetIndexForLink(i);
        if (CFODrawPortsShape* pPorts = AsPorts(p)) {
            pPorts->GenPortsIndexs();
            pPorts->AddToLinks(&links);
        }
        if (AsLink(p))
            links.AddTailNoBackup(p);
        i++;
    }
    for (POSITION pos = links.GetHeadPosition(); pos;)
        if (CFOLinkShape* pLink = AsLink(links.GetNext(pos)))
            pLink->ResetAllIndex();
}

void CFOCompositeShape::ResetChildLinkNames()
{
    gfxCache.ClearAll();
    BuildIndexForProp();
    if (m_listComp.IsEmpty())
        return;
    int i = 0;
    CFOShapeList links;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        p->SetIndexForLink(i);
        if (CFODrawPortsShape* pPorts = AsPorts(p)) {
            pPorts->GenPortsIndexs();
            pPorts->AddToLinks(&links);
        }
        if (AsLink(p))
            links.AddTailNoBackup(p);
        i++;
    }
    for (POSITION pos = links.GetHeadPosition(); pos;)
        if (CFOLinkShape* pLink = AsLink(links.GetNext(pos)))
            pLink->ResetAllIndex();
}

CFODrawPortsShape* CFOCompositeShape::fopFindInHelper(CFOCompositeShape* pComp, const int& nIndex)
{
    if (!pComp)
        return nullptr;
    if (pComp->GetIndexForLink() == nIndex)
        return pComp;
    for (POSITION pos = pComp->m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = pComp->m_listComp.GetNext(pos);
        if (CFOCompositeShape* pNested = AsComposite(p)) {
            if (CFODrawPortsShape* pFound = fopFindInHelper(pNested, nIndex))
                return pFound;
        } else if (CFODrawPortsShape* pPorts = AsPorts(p)) {
            if (pPorts->GetIndexForLink() == nIndex)
                return pPorts;
        }
    }
    return nullptr;
}

CFODrawPortsShape* CFOCompositeShape::fopFindIn(FOPContainer* pContainer, const int& nIndex)
{
    if (!pContainer)
        return nullptr;
    for (long i = 0; i < pContainer->Count(); i++) {
        CFODrawShape* p = static_cast<CFODrawShape*>(pContainer->GetAt(i));
        if (CFOCompositeShape* pComp = AsComposite(p)) {
            if (CFODrawPortsShape* pFound = fopFindInHelper(pComp, nIndex))
                return pFound;
        } else if (CFODrawPortsShape* pPorts = AsPorts(p)) {
            if (pPorts->GetIndexForLink() == nIndex)
                return pPorts;
        }
    }
    return nullptr;
}

void CFOCompositeShape::RebuildFullLink(FOPContainer* pContainer, CFOShapeList* pLinks)
{
    if (!pContainer || !pLinks || pLinks->IsEmpty())
        return;
    if (m_pModel && !gfxCompData.m_bModelLinkRewire)
        return;
    for (POSITION pos = pLinks->GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = AsLink(pLinks->GetNext(pos));
        if (!pLink)
            continue;
        int a = -1, b = -1, p = -1, q = -1, t = -1;
        pLink->GetIndexID(a, b, p, q, t);
        if (a >= 0) {
            if (CFODrawPortsShape* s = fopFindIn(pContainer, a)) {
                if (CFOPortShape* pPort = s->GetPortByIndex(p)) {
                    pLink->SetFromPort(pPort);
                    if (!pPort->GetLinksList()->Find(pLink))
                        pPort->AddLinkShape(pLink);
                }
            }
        }
        if (b >= 0) {
            if (CFODrawPortsShape* s = fopFindIn(pContainer, b)) {
                if (CFOPortShape* pPort = s->GetPortByIndex(q)) {
                    pLink->SetToPort(pPort);
                    if (!pPort->GetLinksList()->Find(pLink))
                        pPort->AddLinkShape(pLink);
                }
            }
        }
    }
}

// ---- hit testing

BOOL CFOCompositeShape::IsAllowHitChild()
{
    if (!gfxData.m_bAllowHitChildren || !m_bChildHittable)
        return FALSE;
    if (!GetStateString().IsEmpty())
        return FALSE;
    return ReadBool(kPropAllowHitChild, TRUE);
}

CFODrawShape* CFOCompositeShape::HitTestChild(const CPoint& pt)
{
    if (!IsAllowHitChild())
        return this;
    if (InDesignForm(m_pModel))
        return this;
    if (m_listComp.IsEmpty())
        return nullptr;
    const int nSnap = GetSnapLen();
    const int nHalf = int(nSnap * 0.5);
    const CRect rcHit(pt.x - nHalf, pt.y - nHalf, pt.x + nHalf, pt.y + nHalf);
    const int m = m_pModel ? 2 * gfxCompData.m_nModelHitMargin : 2 * gfxData.m_szHitTolerance.cx;
    CFOShapeList candidates;
    for (POSITION pos = m_listComp.GetTailPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetPrev(pos);
        if (!p || !p->IsVisible())
            continue;
        CRect rc(p->GetSnapRect());
        rc.InflateRect(m, m);
        if (CFODrawHelper::Intersection(rc, rcHit))
            candidates.AddTail(p);
    }
    for (POSITION pos = candidates.GetHeadPosition(); pos;) {
        CFODrawShape* p = candidates.GetNext(pos);
        if (!p->IsVisible() || p->IsSelectProtect())
            continue;
        if (gfxData.m_bOnlyAllowHitTopLabel) {
            if (p->IsKindOf(RUNTIME_CLASS(CFOStaticShape)) && p->HitOnIt(pt, nSnap))
                return p;
            continue;
        }
        if (CFOCompositeShape* pComp = AsComposite(p)) {
            if (CFODrawShape* pHit = FODoHitComposite2(pComp, pt, rcHit, nSnap))
                return pHit;
        } else if (CFOPortShape* pPort = AsPort(p)) {
            if (pPort->HitTest(pt, 0))
                return pPort;
        } else if (p->HitOnIt(pt, nSnap)) {
            return p;
        }
    }
    return nullptr;
}

CFODrawShape* CFOCompositeShape::FODoHitComposite2(CFOCompositeShape* pComp, const CPoint& pt, const CRect&,
                                                   int nSnapLen)
{
    if (!pComp || pComp->m_listComp.IsEmpty())
        return nullptr;
    const CRect rcUnused;
    for (POSITION pos = pComp->m_listComp.GetTailPosition(); pos;) {
        CFODrawShape* p = pComp->m_listComp.GetPrev(pos);
        if (!p || !p->IsVisible())
            continue;
        if (CFOCompositeShape* pNested = AsComposite(p)) {
            if (CFODrawShape* pHit = FODoHitComposite2(pNested, pt, rcUnused, nSnapLen))
                return pHit;
            continue;
        }
        if (p->IsSelectProtect())
            continue;
        if (CFOPortShape* pPort = AsPort(p)) {
            if (pPort->HitTest(pt, 0))
                return pPort;
        } else if (PtIn(CRect(p->GetSnapRect()), pt) && p->HitOnIt(pt, nSnapLen)) {
            return p;
        }
    }
    if (PtIn(CRect(pComp->GetSnapRect()), pt) && pComp->HitOnIt(pt, nSnapLen))
        return pComp;
    return nullptr;
}

// nMode: 0 label, 1 edit box, 2 control box.
template <class T> T* CFOCompositeShape::HitBox(const CPoint& pt, LPCSTR lpszClass, int nMode)
{
    if (m_listComp.IsEmpty() || !IsAllowLabelSelect())
        return nullptr;
    const int nSnap = GetSnapLen();
    for (POSITION pos = m_listComp.GetTailPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetPrev(pos);
        if (!p || !p->IsVisible() || !PtIn(CRect(p->GetSnapRect()), pt) || !p->HitOnIt(pt, nSnap))
            continue;
        if (!FOIsKindOfClassName(p, lpszClass))
            continue;
        T* pFound = static_cast<T*>(p);
        if (nMode == 0) {
            p->SetMainShape(this);
        } else if (nMode == 1) {
            static_cast<CFOPEFormBaseShape*>(p)->SetParentShape(this);
            p->SetMainShape(this);
        }
        return pFound;
    }
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFOCompositeShape* pComp = AsComposite(m_listComp.GetNext(pos));
        if (!pComp || (nMode == 0 && !pComp->IsVisible()))
            continue;
        if (T* pFound = pComp->HitBox<T>(pt, lpszClass, nMode))
            return pFound;
    }
    return nullptr;
}

CFOStaticShape* CFOCompositeShape::HitTestLabel(const CPoint& pt)
{
    return HitBox<CFOStaticShape>(pt, "CFOStaticShape", 0);
}

CFOPEFormBaseShape* CFOCompositeShape::HitTestEditBox(const CPoint& pt)
{
    return HitBox<CFOPEFormBaseShape>(pt, "CFOPEFormBaseShape", 1);
}

CFOPEFormBaseShape* CFOCompositeShape::HitTestCtrlBox(const CPoint& pt)
{
    return HitBox<CFOPEFormBaseShape>(pt, "CFOPEFormBaseShape", 2);
}
