// The port's model: creation, properties, links, following its parent and
// its record.
#include "shapes/ports/CFOPortShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArchive.h"
#include "framework/CArchiveMaking.h"
#include "framework/CException.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOBaseProperties.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"

#include <cmath>

IMPLEMENT_SERIAL(CFOPortShape, CFODrawShape, 1 | VERSIONABLE_SCHEMA)

namespace {

enum : int {
    kPortWidth = 1200,
    kPortHeight = 1201,
    kPortType = 1202,
    kPortSide = 1203,
    kConnectType = 1928,
    kConnectNumber = 1930
};

template <class Fn> void ForEachLink(CFOTypedShapeObList<CFODrawShape*>& list, Fn fn)
{
    // A link may leave the list while it is told.
    CFOTypedShapeObList<CFODrawShape*> held;
    held.AddTail(&list);
    for (POSITION pos = held.GetHeadPosition(); pos;) {
        if (CFODrawShape* p = held.GetNext(pos))
            fn(FOLinkOf(p));
    }
}

} // namespace

void CFOPortShape::InitPortMembers()
{
    m_pParentShape = nullptr;
    m_dXScale = -0.9;
    m_dYScale = -0.9;
    m_bMakeSureCenter = FALSE;
    m_nPortType = 1;
    m_nPortIndex = -1;
    m_bShown = FALSE;
    m_bPickingExcluded = FALSE;
    m_nSavedDC = 0;
}

CFOPortShape::CFOPortShape() : m_listLinks(10), m_listLayLinks(10)
{
    InitPortMembers();
    SetType(FO_COMP_PORT);
    // A port made to be read from an archive takes its points and property
    // objects from the record, which replaces both.
    const BOOL bToLoad = AfxIsMakingObjectToLoad(RUNTIME_CLASS(CFOPortShape));
    if (!bToLoad) {
        AllocMemory(1);
        if (gfxData.m_bPortFullProp) {
            RemoveProperty(5000);
            RemoveProperty(5014);
        } else {
            ClearAllProp();
        }
    }
    ShowShadowProp(FALSE);
    AllowTextWrap(FALSE);
    if (!bToLoad)
        SetWithLabelShow(FALSE);
}

CFOPortShape::CFOPortShape(const CFOPortShape& source)
    : CFODrawShape(source), m_listLinks(10), m_listLayLinks(10)
{
    InitPortMembers();
    *this = source;
}

CFOPortShape::~CFOPortShape()
{
    // Links that outlive the port must not keep pointing at it.
    ForEachLink(m_listLinks, [this](CFOLinkShape* pLink) { pLink->BreakFromPort(this); });
    RemoveAllLinkShapes();
    m_listLayLinks.RemoveAll();
}

CFOPortShape& CFOPortShape::operator=(const CFOPortShape& source)
{
    if (this == &source)
        return *this;
    CFODrawShape::operator=(source);
    m_dXScale = source.GetXScale();
    m_dYScale = source.GetYScale();
    m_nPortType = source.m_nPortType;
    m_bPickingExcluded = source.m_bPickingExcluded;
    RemoveAllLinkShapes();
    m_listLayLinks.RemoveAll();
    m_nPortIndex = -1;
    return *this;
}

CFODrawShape* CFOPortShape::Copy() const
{
    return new CFOPortShape(*this);
}

// ---- Creation and identity

void CFOPortShape::Create(const CPoint& pt, CFODrawShape* pParent)
{
    AllocMemory(1);
    CPoint pts[1] = {pt};
    SetPoints(pts, 1);
    SetParentComp(pParent);
    SetObjectName(CFODrawHelper::RandomString(24, 1));
    CFODrawShape::Create(FOPRect(GetMaxRect()), CString());
    UpdatePosition();
}

void CFOPortShape::Create(const FOPRect& rcPos, const CString&)
{
    Create(CPoint((rcPos.left + rcPos.right) / 2, (rcPos.top + rcPos.bottom) / 2), nullptr);
}

void CFOPortShape::BuildUniquePortName()
{
    SetObjectName(CFODrawHelper::RandomString(24, 1));
}

CFODrawShape* CFOPortShape::FindByID(const int& nId)
{
    if (GetShapeID() == nId)
        return this;
    for (POSITION pos = m_listLinks.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listLinks.GetNext(pos);
        if (p && p->GetShapeID() == nId)
            return p;
    }
    return nullptr;
}

CFODrawShape* CFOPortShape::GetPinShape() const
{
    CFODrawShape* p = GetParentComp();
    return FOIsKindOfClassName(p, "CFOPinShape") ? p : nullptr;
}

CFODrawShape* CFOPortShape::GetPortBoundParent(CFOPortShape*) const
{
    return GetParentComp();
}

int CFOPortShape::PortAtSide()
{
    CFODrawPortsShape* pParent = dynamic_cast<CFODrawPortsShape*>(GetParentComp());
    return pParent ? pParent->PortAtSide(this) : 0;
}

void CFOPortShape::UpdatePortSides()
{
    switch (PortAtSide()) {
    case 1:
        SetCenterAtSide(PortLeft);
        break;
    case 2:
        SetCenterAtSide(PortTop);
        break;
    case 3:
        SetCenterAtSide(PortRight);
        break;
    case 4:
        SetCenterAtSide(PortBottom);
        break;
    default:
        SetCenterAtSide(PortCenter);
        break;
    }
}

// ---- Properties and modes

int CFOPortShape::GetPortWidth() const
{
    return ReadInt(kPortWidth, 4);
}

void CFOPortShape::SetPortWidth(const int& nWidth)
{
    PutPropIntValue(kPortWidth, nWidth);
}

int CFOPortShape::GetPortHeight() const
{
    return ReadInt(kPortHeight, 4);
}

void CFOPortShape::SetPortHeight(const int& nHeight)
{
    PutPropIntValue(kPortHeight, nHeight);
}

int CFOPortShape::GetPortType() const
{
    FO_VALUE v;
    if (GetPropValueExt(v, kPortType))
        return v.m_nValue;
    return m_nPortType;
}

void CFOPortShape::SetPortType(const int& nType)
{
    FO_VALUE v;
    if (GetPropValueExt(v, kPortType))
        PutPropIntValue(kPortType, nType);
    else
        m_nPortType = nType;
}

int CFOPortShape::GetCenterAtSide() const
{
    return ReadInt(kPortSide, 1);
}

void CFOPortShape::SetCenterAtSide(const int& nSide)
{
    PutPropIntValue(kPortSide, nSide);
}

void CFOPortShape::SetPortSide(const int& nSide)
{
    PutPropIntValue(kPortSide, nSide);
}

int CFOPortShape::GetPortConnectType() const
{
    return ReadInt(kConnectType, 0);
}

void CFOPortShape::SetPortConnectType(const int& nType)
{
    FO_VALUE v;
    if (GetPropValueExt(v, kConnectType))
        PutPropIntValue(kConnectType, nType);
}

void CFOPortShape::SetInputMode()
{
    PutPropIntValue(kConnectType, 1);
}

void CFOPortShape::SetOutputMode()
{
    PutPropIntValue(kConnectType, 2);
}

void CFOPortShape::SetInOutMode()
{
    PutPropIntValue(kConnectType, 0);
}

BOOL CFOPortShape::IsInput() const
{
    return GetPortConnectType() == 1;
}

BOOL CFOPortShape::IsOutput() const
{
    return GetPortConnectType() == 2;
}

BOOL CFOPortShape::IsInOut() const
{
    const int n = GetPortConnectType();
    return n != 1 && n != 2;
}

BOOL CFOPortShape::CanAddMoreLink() const
{
    const int nMax = ReadInt(kConnectNumber, -1);
    return nMax == -1 || GetLinkCount() < nMax;
}

void CFOPortShape::DoAddCustProp()
{
    CFODrawShape::DoAddCustProp();
    const int ids[][2] = {{kPortWidth, 4}, {kPortHeight, 4}, {kPortType, 1},
                          {kPortSide, 1},  {kConnectType, 0}, {kConnectNumber, -1}};
    for (const auto& e : ids) {
        FOP_CUST_PROP prop;
        prop.m_nId = e[0];
        prop.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_INT;
        prop.m_varValue.m_nValue = e[1];
        m_arCustProp.Add(prop);
    }
}

int CFOPortShape::DoGetInitPropValue(FO_VALUE& value, const int& nPropId) const
{
    // A port never takes initial values from the default style.
    const BOOL bStyle = gfxData.m_bEnableDefStyle;
    gfxData.m_bEnableDefStyle = FALSE;
    const int n = CFODrawShape::DoGetInitPropValue(value, nPropId);
    gfxData.m_bEnableDefStyle = bStyle;
    return n;
}

void CFOPortShape::OnTextEditProperties()
{
    CFODrawShape::OnTextEditProperties();
}

// ---- Links

BOOL CFOPortShape::ContainsLink(CFOLinkShape* pLink) const
{
    return pLink && m_listLinks.Find(pLink) != nullptr;
}

void CFOPortShape::AddLinkShape(CFOLinkShape* pLink)
{
    if (pLink && !m_listLinks.Find(pLink))
        m_listLinks.AddTail(pLink);
}

void CFOPortShape::AddLayLinkShape(CFOLinkShape* pLink)
{
    if (pLink && !m_listLayLinks.Find(pLink))
        m_listLayLinks.AddTail(pLink);
}

void CFOPortShape::AddSourceLink(CFOLinkShape* pLink)
{
    if (!pLink)
        return;
    pLink->SetFromPort(this);
    AddLinkShape(pLink);
}

void CFOPortShape::AddDestinationLink(CFOLinkShape* pLink)
{
    if (!pLink)
        return;
    pLink->SetToPort(this);
    AddLinkShape(pLink);
}

void CFOPortShape::RemoveLinkShape(CFOLinkShape* pLink)
{
    if (!pLink)
        return;
    if (POSITION pos = m_listLinks.Find(pLink))
        m_listLinks.RemoveAt(pos);
}

void CFOPortShape::RemoveLayLinkShape(CFOLinkShape* pLink)
{
    if (!pLink)
        return;
    if (POSITION pos = m_listLayLinks.Find(pLink))
        m_listLayLinks.RemoveAt(pos);
}

void CFOPortShape::RemoveAllLinkShapes()
{
    m_listLinks.RemoveAll();
}

void CFOPortShape::BreakAllLinks()
{
    ForEachLink(m_listLinks, [this](CFOLinkShape* pLink) { pLink->BreakFromPort(this); });
    RemoveAllLinkShapes();
}

int CFOPortShape::GetAllFromLinks(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    int n = 0;
    for (POSITION pos = m_listLinks.GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = FOLinkOf(m_listLinks.GetNext(pos));
        if (pLink && pLink->IsFromPort(this)) {
            if (pList)
                pList->AddTail(pLink);
            n++;
        }
    }
    return n;
}

int CFOPortShape::GetAllToLinks(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    int n = 0;
    for (POSITION pos = m_listLinks.GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = FOLinkOf(m_listLinks.GetNext(pos));
        if (pLink && pLink->IsToPort(this)) {
            if (pList)
                pList->AddTail(pLink);
            n++;
        }
    }
    return n;
}

int CFOPortShape::DestinationLinksCount()
{
    return GetAllFromLinks(nullptr);
}

int CFOPortShape::SourceLinksCount()
{
    return GetAllToLinks(nullptr);
}

namespace {

template <class Get>
int CollectEnds(CFOTypedShapeObList<CFODrawShape*>& links, CFOTypedShapeObList<CFODrawShape*>* pList, Get get)
{
    int n = 0;
    for (POSITION pos = links.GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = FOLinkOf(links.GetNext(pos));
        if (!pLink)
            continue;
        if (CFODrawShape* pShape = get(pLink)) {
            if (pList)
                pList->AddTail(pShape);
            n++;
        }
    }
    return n;
}

} // namespace

int CFOPortShape::GetLinkShapes(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    return CollectEnds(m_listLinks, pList, [this](CFOLinkShape* l) { return l->GetLinkShape(this); });
}

int CFOPortShape::GetLinkToThisPortShapes(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    return CollectEnds(m_listLinks, pList, [this](CFOLinkShape* l) { return l->GetLinkToShape(this); });
}

int CFOPortShape::GetLinkFromThisPortShapes(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    return CollectEnds(m_listLinks, pList, [this](CFOLinkShape* l) { return l->GetLinkFromShape(this); });
}

int CFOPortShape::NumLinksBetween(CFOPortShape* pA, CFOPortShape* pB) const
{
    if (!pA || !pB)
        return 0;
    CFOTypedShapeObList<CFODrawShape*> from;
    pA->GetAllFromLinks(&from);
    int n = 0;
    for (POSITION pos = from.GetHeadPosition(); pos;) {
        if (FOLinkOf(from.GetNext(pos))->GetToPort() == pB)
            n++;
    }
    return n;
}

BOOL CFOPortShape::IsLinked(CFOPortShape* pA, CFOPortShape* pB) const
{
    if (!pA || !pB)
        return FALSE;
    for (POSITION pos = m_listLinks.GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = FOLinkOf(m_listLinks.GetNext(pos));
        if (!pLink)
            continue;
        if ((pLink->GetFromPort() == pA && pLink->GetToPort() == pB) ||
            (pLink->GetFromPort() == pB && pLink->GetToPort() == pA))
            return TRUE;
    }
    return FALSE;
}

BOOL CFOPortShape::IsLinked(CFOPortShape* pPort) const
{
    return pPort ? IsLinked(const_cast<CFOPortShape*>(this), pPort) : FALSE;
}

CFOLinkShape* CFOPortShape::GetLinkedLinkShape(CFOPortShape* pPort) const
{
    if (!pPort)
        return nullptr;
    for (POSITION pos = m_listLinks.GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = FOLinkOf(m_listLinks.GetNext(pos));
        if (pLink && pLink->GetFromPort() == pPort && pLink->GetToPort() == this)
            return pLink;
    }
    return nullptr;
}

BOOL CFOPortShape::IsInSameNode(CFOPortShape* pA, CFOPortShape* pB)
{
    if (!pA || !pB)
        return FALSE;
    if (pA == pB)
        return TRUE;
    return pA->GetParentComp() && pA->GetParentComp() == pB->GetParentComp();
}

BOOL CFOPortShape::IsInSameNode(CFOPortShape* pPort) const
{
    return pPort ? IsInSameNode(const_cast<CFOPortShape*>(this), pPort) : FALSE;
}

void CFOPortShape::GetAllFromLayOnLinks(CFOLinkShape* pSkip, CFOTypedShapeObList<CFODrawShape*>* pList,
                                        CFOPortShape* pThird)
{
    if (!gfxShapeData.m_bLinkOnLink || !pList || !pThird || pThird == this)
        return;
    for (POSITION pos = m_listLinks.GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = FOLinkOf(m_listLinks.GetNext(pos));
        if (!pLink || pLink == pSkip)
            continue;
        if (pLink->GetFromPort() == this && pLink->GetThirdPort() == pThird && pLink->GetToPort() != pThird) {
            // Each link is followed once, so a ring of lay-on links ends.
            if (pList->AddTailNoBackup(pLink))
                GetAllFromLayOnLinks(pLink, pList, pLink->GetToPort());
        }
    }
}

void CFOPortShape::GetAllToLayOnLinks(CFOLinkShape*, CFOTypedShapeObList<CFODrawShape*>* pList, CFOPortShape* pThird)
{
    if (!gfxShapeData.m_bLinkOnLink || !pList)
        return;
    for (POSITION pos = m_listLayLinks.GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = FOLinkOf(m_listLayLinks.GetNext(pos));
        if (pLink && pLink->GetFromPort() == pThird && pLink->GetThirdPort() == this)
            pList->AddTailNoBackup(pLink);
    }
}

void CFOPortShape::CheckForm()
{
    CString strName = GetObjectName();
    strName.MakeLower();
    ForEachLink(m_listLinks, [&](CFOLinkShape* pLink) {
        CString strStart = pLink->GetStartPortName();
        strStart.MakeLower();
        if (!strStart.IsEmpty() && CFODrawHelper::IsTwoStringEq(strStart, strName)) {
            const CString strNew = CFODrawHelper::RandomString(24, 1);
            pLink->SetStartPortName(strNew);
            SetObjectName(strNew);
            pLink->SetFromPort(this);
        }
        CString strEnd = pLink->GetEndPortName();
        strEnd.MakeLower();
        if (!strEnd.IsEmpty() && CFODrawHelper::IsTwoStringEq(strEnd, strName)) {
            const CString strNew = CFODrawHelper::RandomString(24, 1);
            pLink->SetEndPortName(strNew);
            SetObjectName(strNew);
            pLink->SetToPort(this);
        }
    });
}

// ---- Geometry

CPoint CFOPortShape::GetLinkPoint() const
{
    return GetPointCount() > 0 ? GetPointAt(0) : CPoint(0, 0);
}

CPoint CFOPortShape::GetLinkTrackPoint() const
{
    return GetTrackPointCount() > 0 ? TrackGetPointAt(0) : GetLinkPoint();
}

CPoint CFOPortShape::GetFromLinkPoint(CFOLinkShape*) const
{
    return GetLinkPoint();
}

CPoint CFOPortShape::GetToLinkPoint(CFOLinkShape*) const
{
    return GetLinkPoint();
}

CPoint CFOPortShape::GetFromLinkTrackPoint(CFOLinkShape*) const
{
    return GetLinkTrackPoint();
}

CPoint CFOPortShape::GetToLinkTrackPoint(CFOLinkShape*) const
{
    return GetLinkTrackPoint();
}

CRect CFOPortShape::GenPortRect(const CPoint& pt) const
{
    const int w2 = GetPortWidth() / 2, h2 = GetPortHeight() / 2;
    CRect rc(pt.x - w2, pt.y - h2, pt.x + w2 + 1, pt.y + h2 + 1);
    rc.NormalizeRect();
    return rc;
}

CRect CFOPortShape::GetPortRect() const
{
    return GenPortRect(GetLinkPoint());
}

FOPRect CFOPortShape::GetTrackPosition()
{
    return FOPRect(GenPortRect(GetLinkTrackPoint()));
}

void CFOPortShape::UpdatePosition()
{
    m_rcPosition = FOPRect(GetPortRect());
}

FOPRect CFOPortShape::GetBoundRect() const
{
    return CFODrawShape::GetBoundRect();
}

void CFOPortShape::UpdateLinkEnds()
{
    const CPoint pt = GetLinkPoint();
    ForEachLink(m_listLinks, [&](CFOLinkShape* pLink) { pLink->PortLocalPoint(this, pt); });
}

void CFOPortShape::UpdateTrackLinkEnds()
{
    const CPoint pt = GetLinkTrackPoint();
    ForEachLink(m_listLinks, [&](CFOLinkShape* pLink) { pLink->TrackPortLocalPoint(this, pt); });
}

void CFOPortShape::SetLinkPoint(const CPoint& pt, BOOL bUpdateLinks)
{
    if (GetPointCount() < 1)
        AllocMemory(1);
    CPoint ptLocal(pt);
    GetValidateMatrix()->ChangeValueBack(ptLocal);
    m_lpShapeFloatPoints[0] = FOPFloat(ptLocal.x, ptLocal.y);
    m_lpShapePoints[0] = pt;
    TrackUpdatePoints();
    UpdateHardWay();
    if (bUpdateLinks)
        ForEachLink(m_listLinks, [&](CFOLinkShape* pLink) { pLink->PortLocalPoint(this, pt); });
}

void CFOPortShape::SetLinkTrackPoint(const CPoint& pt, const CPoint&)
{
    if (GetTrackPointCount() < 1)
        TrackAllocMemory(1);
    TrackSetPointAt(0, pt);
    ForEachLink(m_listLinks, [&](CFOLinkShape* pLink) {
        pLink->TrackUpdatePoints();
        pLink->TrackPortLocalPoint(this, pt);
    });
}

namespace {

CPoint ScaledPoint(const CRect& rc, double sx, double sy)
{
    return CPoint(CFODrawHelper::RoundValue(rc.left + (rc.right - rc.left) * sx),
                  CFODrawHelper::RoundValue(rc.top + (rc.bottom - rc.top) * sy));
}

} // namespace

void CFOPortShape::RepositionPoint(const CRect& rc)
{
    SetLinkPoint(ScaledPoint(rc, m_dXScale, m_dYScale), TRUE);
}

void CFOPortShape::RepositionTrackPoint(const CRect& rc)
{
    const CPoint pt = ScaledPoint(rc, m_dXScale, m_dYScale);
    SetLinkTrackPoint(pt, pt);
}

void CFOPortShape::SetScale(double sx, double sy)
{
    m_dXScale = sx;
    m_dYScale = sy;
    m_bMakeSureCenter = sx >= 0.49 && sx <= 0.51 && sy >= 0.49 && sy <= 0.51;
}

int CFOPortShape::HitHalfSide(double dBase) const
{
    if (CFODataModel* pModel = GetModel())
        return pModel->m_nPortHitSize / 2;
    return int(GetPortWidth() * dBase);
}

BOOL CFOPortShape::HitTest(const CPoint& pt)
{
    const int h = GetModel() ? GetModel()->m_nPortHitSize / 2 : int(GetPortWidth() * 0.25 + 3.0);
    const CPoint c = GetPortRect().CenterPoint();
    return CFODrawHelper::FOPtInRect(pt, CRect(c.x - h, c.y - h, c.x + h, c.y + h));
}

BOOL CFOPortShape::HitTest(const CPoint& pt, const int& nExtra)
{
    const int h = GetModel() ? GetModel()->m_nPortHitSize / 2 : int(GetPortWidth() * 0.5 + nExtra);
    const CPoint c = GetPortRect().CenterPoint();
    return CFODrawHelper::FOPtInRect(pt, CRect(c.x - h, c.y - h, c.x + h, c.y + h));
}

CPoint CFOPortShape::PickNearest(const CPoint&)
{
    const CFODrawShape* pShape = GetParentComp() ? GetParentComp() : this;
    const CRect rc(pShape->GetSnapRect());
    if (rc.Width() < 10 && rc.Height() < 10)
        return rc.CenterPoint();
    return GetPortCenter();
}

void CFOPortShape::GenPortArea(CFOArea* pArea)
{
    if (!pArea || GetPointCount() != 1)
        return;
    const CRect rc = GenPortRect(GetLinkPoint());
    POINT pts[4] = {{rc.left, rc.top}, {rc.right, rc.top}, {rc.right, rc.bottom}, {rc.left, rc.bottom}};
    pArea->BuildPolygonArea(pts, 4);
}

void CFOPortShape::GeometryUpdated(CFOArea* pArea)
{
    if (!pArea || GetPointCount() != 1)
        return;
    GenPortArea(pArea);
    CRect rc(pArea->GetBoundingRect());
    rc.right++;
    rc.bottom++;
    const CPoint c = rc.CenterPoint();
    const int h = int(rc.Width() * 0.5 + 3.0);
    CRect sq(c.x - h, c.y - h, c.x + h, c.y + h);
    sq.NormalizeRect();
    m_rcPosition = FOPRect(sq);
}

void CFOPortShape::ExtUpdateComp()
{
    m_areaLabel.Clear();
    GeometryLabel(&m_areaLabel);
    m_areaExt.Clear();
    ExtGeometryUpdated(&m_areaExt);
    m_rcExtBound = FOPRect(CFODrawHelper::GetMaxRectExt(CRect(m_areaLabel.GetBoundingRect()),
                                                        CRect(m_areaExt.GetBoundingRect())));
    UpdateShapeIndex();
}

// ---- Moving and transforming

void CFOPortShape::OffsetAllPoints(const CPoint& ptOffset)
{
    CPoint d(ptOffset);
    if (IsXPosProtect())
        d.x = 0;
    if (IsYPosProtect())
        d.y = 0;
    CFODrawShape::OffsetAllPoints(d);
    // Links that move with their shapes are left alone; without a model no
    // link is told.
    CFODataModel* pModel = GetModel();
    if (!pModel)
        return;
    const CPoint pt = GetLinkPoint();
    ForEachLink(m_listLinks, [&](CFOLinkShape* pLink) {
        if (!pModel->FindWithInTempList(pLink))
            pLink->PortLocalPoint(this, pt);
    });
}

BOOL CFOPortShape::OffsetPoint(int nIndex, CPoint ptOffset)
{
    CFODrawShape::OffsetPoint(nIndex, ptOffset);
    UpdateLinkEnds();
    return TRUE;
}

void CFOPortShape::RotateShape(int nAngle, double cx, double cy)
{
    CFODrawShape::RotateShape(nAngle, cx, cy);
    UpdateLinkEnds();
}

void CFOPortShape::ScaleShape(double sx, double sy, double rx, double ry)
{
    CFODrawShape::ScaleShape(sx, sy, rx, ry);
    UpdateLinkEnds();
}

void CFOPortShape::ApplyAbsMatrixData(const CFOMatrix& m)
{
    CFODrawShape::ApplyAbsMatrixData(m);
    UpdateLinkEnds();
}

void CFOPortShape::DoResizeAndMove(const FOPPoint& ptRef, double dXScale, double dYScale, const FOPPoint& ptMove)
{
    CFODrawShape::DoResizeAndMove(ptRef, dXScale, dYScale, ptMove);
    UpdateLinkEnds();
}

void CFOPortShape::RotateTrackShape(int nAngle, double cx, double cy)
{
    CFODrawShape::RotateTrackShape(nAngle, cx, cy);
    UpdateTrackLinkEnds();
}

void CFOPortShape::ScaleTrackShape(double sx, double sy, double rx, double ry)
{
    CFODrawShape::ScaleTrackShape(sx, sy, rx, ry);
    UpdateTrackLinkEnds();
}

void CFOPortShape::TrackOffsetAllPoints(CPoint ptOffset, CPoint ptRef)
{
    CFODrawShape::TrackOffsetAllPoints(ptOffset, ptRef);
    CFODataModel* pModel = GetModel();
    if (!pModel)
        return;
    const CPoint pt = GetLinkTrackPoint();
    ForEachLink(m_listLinks, [&](CFOLinkShape* pLink) {
        if (!pModel->FindWithInTempList(pLink))
            pLink->TrackPortLocalPoint(this, pt);
    });
}

BOOL CFOPortShape::TrackOffsetPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex >= GetTrackPointCount())
        return FALSE;
    m_matTrack = *GetValidateMatrix();
    FOPFloat f = m_lpShapeFloatPoints[nIndex < GetPointCount() ? nIndex : 0];
    m_matTrack.XChangeValue(f);
    const CPoint pt(CFODrawHelper::RoundValue(f.x) + ptOffset.x, CFODrawHelper::RoundValue(f.y) + ptOffset.y);
    TrackSetPointAt(nIndex, pt);
    ForEachLink(m_listLinks, [&](CFOLinkShape* pLink) { pLink->TrackPortLocalPoint(this, pt); });
    return TRUE;
}

void CFOPortShape::TrackUpdatePoints()
{
    TrackSetPoints(GetPoints(), GetPointCount());
}

// A port has no handles of its own and no rotation handle.
void CFOPortShape::GetNormalSpotLocation(CFOPHandleList&) {}
void CFOPortShape::GetVisioNormalSpotLocation(CFOPHandleList&) {}
void CFOPortShape::GetPointSpotLocation(CFOPHandleList&) {}

BOOL CFOPortShape::GetRotateSpotLocation(CPoint&)
{
    return FALSE;
}

// ---- Values and drawing state

void CFOPortShape::SetCurrentValue(const double& dValue)
{
    if (dValue == m_dCurrentValue)
        return;
    SetUpdate(TRUE);
    m_dCurrentValue = dValue;
    NotifyValueChange(dValue);
}

void CFOPortShape::SetSimpleValue(const double& dValue)
{
    if (dValue == m_dCurrentValue)
        return;
    m_dCurrentValue = dValue;
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->DoEventDragSlider(this, dValue);
}

void CFOPortShape::ClearDC(CDC* pDC)
{
    if (!gfxData.m_bPortFullProp)
        return;
    CFODrawShape::ClearDC(pDC);
    ClearDCState(pDC);
}

// ---- The record

void CFOPortShape::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        m_nShapeVersion = gfxShapeData.m_nShapeVersion;
        ar << m_nShapeVersion << LONG(m_nShapeID);
        const int nProps = int(m_listProp.Count());
        ar << nProps;
        for (int i = 0; i < nProps; i++)
            ar << static_cast<CObject*>(m_listProp.GetAt(i));
        const CPoint pt = GetLinkPoint();
        ar << LONG(pt.x) << LONG(pt.y);
        ar << m_dXScale << m_dYScale;
        // The rectangle as it stands, brought up to date first.
        const FOPRect rcSnap = GetSnapRect();
        ar << LONG(rcSnap.left) << LONG(rcSnap.top) << LONG(rcSnap.right) << LONG(rcSnap.bottom);
        ar << m_strObjectName << m_strKeyId1 << m_strValueCondition;
        ar << int(m_bPickingExcluded);
        const int nAddi = int(m_arAddi.GetSize());
        ar << nAddi;
        for (int i = 0; i < nAddi; i++) {
            ar << m_arAddi[i].m_strName << m_arAddi[i].m_nId;
            m_arAddi[i].m_varValue.SerializeNew(ar);
        }
        return;
    }

    int v = 0;
    ar >> v;
    m_nShapeVersion = v;
    if (v >= 18) {
        LONG nId = 0;
        ar >> nId;
        m_nShapeID = nId;
    }
    if (v < 17) {
        SerializeOldRecord(ar, v);
        return;
    }
    ReadPropObjects(ar, v);

    delete m_pMatrix;
    m_pMatrix = nullptr;
    AllocMemory(1);
    LONG x = 0, y = 0;
    ar >> x >> y;
    m_lpShapePoints[0] = CPoint(x, y);
    m_lpShapeFloatPoints[0] = FOPFloat(x, y);
    m_pMatrix = new CFOMatrix;
    m_pMatrix->m_bChanged = TRUE;
    ar >> m_dXScale >> m_dYScale;
    if (v >= 19) {
        LONG l = 0, t = 0, r = 0, b = 0;
        ar >> l >> t >> r >> b;
        m_rcSnap = FOPRect(l, t, r, b);
    } else {
        m_rcSnap = FOPRect::CreateFromCenter(FOPPoint(x, y), FOPSize(8, 8));
    }
    m_rcPosition = m_rcSnap;
    m_rcSave = m_rcSnap;
    if (v >= 20)
        ar >> m_strObjectName;
    if (v >= 56)
        ar >> m_strKeyId1 >> m_strValueCondition;
    if (v >= 60) {
        int bExcluded = 0;
        ar >> bExcluded;
        m_bPickingExcluded = bExcluded;
    }
    if (v >= 55)
        ReadAddiValues(ar);
    TrackUpdatePoints();
    m_nPortIndex = -1;
    m_bFirstDraw = TRUE;
    m_nArchiveMark = 1;
}

void CFOPortShape::SerializeOldRecord(CArchive& ar, int v)
{
    auto skip = [&ar](int n) {
        for (int i = 0; i < n; i++) {
            DWORD dw;
            ar >> dw;
        }
    };
    ClearAllProp();
    ar >> m_nType;
    ar >> m_nTabOrder;
    m_arPropIndex.RemoveAll();
    const int nIds = ReadArchiveCount(ar, 4);
    for (int i = 0; i < nIds; i++) {
        int nIndex = 0;
        ar >> nIndex;
        m_arPropIndex.Add(nIndex);
    }
    ReBuildProp();
    delete m_pMatrix;
    m_pMatrix = nullptr;
    m_pMatrix = new CFOMatrix;
    m_pMatrix->Serialize(ar);
    m_pMatrix->m_bChanged = TRUE;
    SetItemData(ReadOwnedArchiveObject(ar, nullptr));
    const int nPoints = ReadArchiveCount(ar, 8);
    AllocMemory(nPoints);
    for (int i = 0; i < nPoints; i++) {
        LONG x = 0, y = 0;
        ar >> x >> y;
        m_lpShapeFloatPoints[i] = FOPFloat(x, y);
        CPoint pt(x, y);
        m_pMatrix->ChangeValue(pt);
        m_lpShapePoints[i] = pt;
    }
    if (v < 16)
        skip(3);
    int nLinkIndex = 0;
    ar >> nLinkIndex;
    SetIndexForLink(nLinkIndex);
    skip(1);
    if (v < 16)
        skip(1);
    if (v >= 2) {
        int bFirst = 0;
        ar >> bFirst;
        SetShowLabelAtFirst(bFirst);
    }
    if (v < 16) {
        CString strDropped;
        ar >> strDropped;
        skip(1);
    }
    if (v >= 15) {
        LONG x = 0, y = 0;
        ar >> x >> y;
        m_dptCenterAnchor = FOPFloat(x, y);
        CPoint pt(x, y);
        GetValidateMatrix()->ChangeValue(pt);
        m_ptCenterAnchor = pt;
    }
    m_bFirstDraw = TRUE;
    m_nArchiveMark = 1;
    skip(2);
    ar >> m_dXScale >> m_dYScale;
    if (v >= 6)
        skip(1);
    if (v >= 7) {
        int bCenter = 0;
        ar >> bCenter;
        m_bMakeSureCenter = bCenter;
    }
    if (v >= 14)
        ar >> m_nPortType;
    const CPoint pt = GetLinkPoint();
    m_rcSnap = FOPRect::CreateFromCenter(FOPPoint(pt.x, pt.y), FOPSize(8, 8));
    m_rcPosition = m_rcSnap;
    m_rcSave = m_rcSnap;
    TrackUpdatePoints();
}

BOOL CFOPortShape::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL CFOPortShape::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}
