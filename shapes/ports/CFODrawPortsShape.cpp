// The shape with ports: the port set, default ports, lookup, keeping the
// ports in step with the shape, drawing and storing them.
#include "shapes/ports/CFODrawPortsShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CStdioFile.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/FOP_PortScale.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/links/CFOLinkShape.h"

#include <vector>

IMPLEMENT_SERIAL(CFODrawPortsShape, CFODrawShape, 1 | VERSIONABLE_SCHEMA)

namespace {

// The ports of a list as they stand, each held by a reference until the
// snapshot ends. A few live on the stack: a copied list cost an allocation
// per shape and paint.
class PortSnapshot
{
public:
    explicit PortSnapshot(const CFOPortList& list)
    {
        const int n = list.GetCount();
        if (n > int(kLocal)) {
            m_more.resize(size_t(n));
            m_pHeld = m_more.data();
        }
        for (POSITION pos = list.GetHeadPosition(); pos && m_nCount < n;) {
            FOIUnknown* p = static_cast<const CFOCompList&>(list).GetNext(pos);
            if (p)
                p->AddRef();
            m_pHeld[m_nCount++] = p;
        }
    }
    ~PortSnapshot()
    {
        for (int i = 0; i < m_nCount; i++)
            if (m_pHeld[i])
                m_pHeld[i]->Release();
    }
    PortSnapshot(const PortSnapshot&) = delete;
    PortSnapshot& operator=(const PortSnapshot&) = delete;

    int GetCount() const { return m_nCount; }
    CFOPortShape* GetAt(int i) const { return static_cast<CFOPortShape*>(m_pHeld[i]); }

private:
    static constexpr size_t kLocal = 8;
    FOIUnknown* m_local[kLocal];
    std::vector<FOIUnknown*> m_more;
    FOIUnknown** m_pHeld = m_local;
    int m_nCount = 0;
};

// Walks a port list; a port may leave the list while it is visited.
template <class Fn> void ForEachPort(CFOPortList& list, Fn fn)
{
    if (list.IsEmpty())
        return;
    const PortSnapshot held(list);
    for (int i = 0; i < held.GetCount(); i++) {
        if (CFOPortShape* p = held.GetAt(i))
            fn(p);
    }
}

template <class Fn> void ForEachPortReverse(CFOPortList& list, Fn fn)
{
    for (POSITION pos = list.GetTailPosition(); pos;) {
        if (CFOPortShape* p = list.GetPrev(pos))
            fn(p);
    }
}

CPoint PointOn(const FOPRect& r, double xs, double ys)
{
    return CPoint(CFODrawHelper::RoundValue(r.left + (r.right - r.left) * xs),
                  CFODrawHelper::RoundValue(r.top + (r.bottom - r.top) * ys));
}

} // namespace

void CFODrawPortsShape::InitPortsMembers()
{
    m_pTopCenterPort = m_pRightCenterPort = m_pLeftCenterPort = m_pBottomCenterPort = m_pCenterPort = nullptr;
    InitLayout();
    m_bExpanded = TRUE;
    m_bCollapsible = TRUE;
}

CFODrawPortsShape::CFODrawPortsShape() : m_listPorts(10)
{
    InitPortsMembers();
}

CFODrawPortsShape::CFODrawPortsShape(const CFODrawPortsShape& source) : CFODrawShape(source), m_listPorts(10)
{
    InitPortsMembers();
    *this = source;
}

CFODrawPortsShape::~CFODrawPortsShape()
{
    RemoveAllPorts();
    m_arPoints.RemoveAll();
    m_arStrings.RemoveAll();
}

CFODrawPortsShape& CFODrawPortsShape::operator=(const CFODrawPortsShape& source)
{
    if (this == &source)
        return *this;
    CFODrawShape::operator=(source);
    m_bExpanded = source.m_bExpanded;
    m_bCollapsible = source.m_bCollapsible;
    m_rcPosition = GetDrawRect();
    RemoveAllPorts();
    m_arPoints.RemoveAll();
    m_arStrings.RemoveAll();
    m_pTopCenterPort = m_pRightCenterPort = m_pLeftCenterPort = m_pBottomCenterPort = m_pCenterPort = nullptr;
    CFOPortList& ports = const_cast<CFODrawPortsShape&>(source).m_listPorts;
    for (POSITION pos = ports.GetHeadPosition(); pos;) {
        CFOPortShape* pPort = ports.GetNext(pos);
        if (!pPort)
            continue;
        CFOPortShape* pCopy = static_cast<CFOPortShape*>(pPort->Copy());
        pCopy->SetParentComp(this);
        m_listPorts.AddTail(pCopy);
    }
    return *this;
}

CFODrawShape* CFODrawPortsShape::Copy() const
{
    return new CFODrawPortsShape(*this);
}

void CFODrawPortsShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    CFODrawShape::Create(rcPos, strCaption);
}

void CFODrawPortsShape::InitLayout()
{
    for (int& n : m_nLayoutValues)
        n = 0;
    m_bLayoutFlag = TRUE;
    for (int& n : m_nLayoutLevel)
        n = -1;
}

// ---- The port set

void CFODrawPortsShape::GetAllPorts(CFOShapeList& list)
{
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;)
        list.AddTailNoBackup(m_listPorts.GetNext(pos));
}

void CFODrawPortsShape::AddNewPort(CFOPortShape* pPort)
{
    if (!pPort)
        return;
    m_listPorts.AddTail(pPort);
    pPort->SetParentComp(this);
    pPort->SetMainShape(this);
    pPort->SetModel(GetModel());
    if (CFODataModel* pModel = GetModel())
        pModel->DoAfterAddPort(pPort);
    UpdatePosition();
}

void CFODrawPortsShape::AddPorts(const CFOPortList& ports)
{
    for (POSITION pos = ports.GetHeadPosition(); pos;) {
        CFOPortShape* pPort = ports.GetNext(pos);
        if (!pPort)
            continue;
        pPort->SetParentComp(this);
        pPort->SetModel(GetModel());
        pPort->SetMainShape(this);
        if (CFODataModel* pModel = GetModel())
            pModel->DoAfterAddPort(pPort);
        m_listPorts.AddTail(pPort);
    }
}

void CFODrawPortsShape::InsertNewPort(CFOPortShape* pPort)
{
    if (pPort)
        CreatePortWithClassAndPoint(pPort, pPort->GetPortCenter());
}

void CFODrawPortsShape::RemovePort(CFOPortShape* pPort)
{
    POSITION pos = pPort ? m_listPorts.Find(pPort) : nullptr;
    if (!pos)
        return;
    // Alive until it is out of the list and the hooks have run.
    pPort->AddRef();
    pPort->SetParentComp(nullptr);
    pPort->SetMainShape(nullptr);
    if (CFODataModel* pModel = GetModel())
        pModel->DoAfterRemovePort(pPort);
    m_listPorts.RemoveAt(pos);
    pPort->Release();
    UpdatePosition();
    UpdateHardWay();
}

void CFODrawPortsShape::RemovePorts(const CFOPortList& ports)
{
    for (POSITION p = ports.GetHeadPosition(); p;) {
        CFOPortShape* pPort = ports.GetNext(p);
        POSITION pos = pPort ? m_listPorts.Find(pPort) : nullptr;
        if (!pos)
            continue;
        pPort->AddRef();
        pPort->SetParentComp(nullptr);
        m_listPorts.RemoveAt(pos);
        if (CFODataModel* pModel = GetModel())
            pModel->DoAfterRemovePort(pPort);
        pPort->Release();
    }
}

void CFODrawPortsShape::RemoveAllPorts()
{
    // The cached side ports go with the list; a port that dies breaks its
    // own links.
    m_pCenterPort = m_pLeftCenterPort = m_pTopCenterPort = m_pRightCenterPort = m_pBottomCenterPort = nullptr;
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
        if (CFOPortShape* p = m_listPorts.GetNext(pos))
            p->SetParentComp(nullptr);
    }
    m_listPorts.RemoveAll();
}

void CFODrawPortsShape::RemoveAllLinks()
{
    ForEachPort(m_listPorts, [](CFOPortShape* p) { p->RemoveAllLinkShapes(); });
}

void CFODrawPortsShape::ClearAllAuto()
{
    CFOPortList keep;
    ForEachPort(m_listPorts, [&](CFOPortShape* p) {
        if (!p->IsPickingExcluded() || p->GetLinkCount() > 0) {
            keep.AddTail(p);
        } else {
            p->SetParentComp(nullptr);
            p->SetMainShape(nullptr);
        }
    });
    m_listPorts.RemoveAll();
    m_listPorts.AddTail(&keep);
}

void CFODrawPortsShape::HideAllPorts()
{
    ForEachPort(m_listPorts, [](CFOPortShape* p) { p->SetVisible(FALSE); });
}

void CFODrawPortsShape::ShowAlPorts(const int& bShow)
{
    CFOShapeList all;
    GetAllPorts(all);
    for (POSITION pos = all.GetHeadPosition(); pos;)
        static_cast<CFOPortShape*>(all.GetNext(pos))->SetShown(bShow);
}

void CFODrawPortsShape::CheckForm()
{
    CFOShapeList all;
    GetAllPorts(all);
    for (POSITION pos = all.GetHeadPosition(); pos;)
        static_cast<CFOPortShape*>(all.GetNext(pos))->CheckForm();
}

void CFODrawPortsShape::BuildUniquePortName()
{
    CFOShapeList all;
    GetAllPorts(all);
    for (POSITION pos = all.GetHeadPosition(); pos;)
        static_cast<CFOPortShape*>(all.GetNext(pos))->BuildUniquePortName();
}

void CFODrawPortsShape::BuildIndexForProp()
{
    CFODrawShape::BuildIndexForProp();
    ForEachPort(m_listPorts, [](CFOPortShape* p) { p->BuildIndexForProp(); });
}

void CFODrawPortsShape::CacheProperties()
{
    ForEachPort(m_listPorts, [](CFOPortShape* p) { p->CacheProperties(); });
    CFODrawShape::CacheProperties();
}

void CFODrawPortsShape::GenPortsIndexs()
{
    int n = 0;
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
        CFOPortShape* p = m_listPorts.GetNext(pos);
        if (p && (!p->IsPickingExcluded() || p->GetLinkCount() > 0))
            p->SetIndexForLink(n++);
    }
}

void CFODrawPortsShape::ExtGeometryUpdated(CFOArea*)
{
    CFOShapeList all;
    GetAllPorts(all);
    int n = 1;
    for (POSITION pos = all.GetHeadPosition(); pos;)
        static_cast<CFOPortShape*>(all.GetNext(pos))->SetPortIndex(n++);
}

void CFODrawPortsShape::SetParentWnd(CFOPCanvasCore* pCanvas)
{
    if (m_pParentWnd == pCanvas)
        return;
    CFODrawShape::SetParentWnd(pCanvas);
    ForEachPortReverse(m_listPorts, [pCanvas](CFOPortShape* p) { p->SetParentWnd(pCanvas); });
}

void CFODrawPortsShape::SetModel(CFODataModel* pModel)
{
    if (m_pModel == pModel)
        return;
    ForEachPortReverse(m_listPorts, [pModel](CFOPortShape* p) { p->SetModel(pModel); });
    CFODrawShape::SetModel(pModel);
}

// ---- Creating ports

CFOPortShape* CFODrawPortsShape::FinishNewPort(CFOPortShape* pPort, double xs, double ys, const FOPRect& rc,
                                               BOOL bAdd)
{
    if (!pPort)
        pPort = new CFOPortShape;
    pPort->Create(PointOn(rc, xs, ys), this);
    pPort->SetScale(xs, ys);
    if (bAdd) {
        pPort->AddRef();
        AddNewPort(pPort);
        pPort->Release();
    }
    pPort->SetParentComp(this);
    return pPort;
}

CFOPortShape* CFODrawPortsShape::CreatePortWithClass(CFOPortShape* pPort, double xs, double ys)
{
    return FinishNewPort(pPort, xs, ys, GetSimpleDrawRect(), TRUE);
}

namespace {

// The fractions of a point in a rectangle; a side without extent gives 0.
void Fractions(const FOPRect& r, const CPoint& pt, double& xs, double& ys)
{
    xs = r.right != r.left ? double(pt.x - r.left) / double(r.right - r.left) : 0.0;
    ys = r.bottom != r.top ? double(pt.y - r.top) / double(r.bottom - r.top) : 0.0;
}

} // namespace

CFOPortShape* CFODrawPortsShape::CreatePortWithClassAndPoint(CFOPortShape* pPort, const CPoint& pt)
{
    double xs, ys;
    Fractions(GetSimpleDrawRect(), pt, xs, ys);
    return CreatePortWithClass(pPort, xs, ys);
}

CFOPortShape* CFODrawPortsShape::CreatePort(const CPoint& pt)
{
    double xs, ys;
    Fractions(GetSimpleDrawRect(), pt, xs, ys);
    return CreateDefaultPort(xs, ys);
}

CFOPortShape* CFODrawPortsShape::CreateDefaultPort(double xs, double ys)
{
    if (!gfxData.m_bWithLinkIndex)
        return nullptr;
    FOPRect r = GetSimpleDrawRect();
    r.right++;
    r.bottom++;
    return FinishNewPort(nullptr, xs, ys, r, TRUE);
}

CFOPortShape* CFODrawPortsShape::GenDefaultPort(double xs, double ys)
{
    if (!gfxData.m_bWithLinkIndex)
        return nullptr;
    CFOPortShape* pPort = FinishNewPort(nullptr, xs, ys, GetSimpleDrawRect(), FALSE);
    m_listPorts.AddTail(pPort);
    pPort->SetMainShape(this);
    pPort->SetModel(GetModel());
    if (CFODataModel* pModel = GetModel())
        pModel->DoAfterAddPort(pPort);
    return pPort;
}

CFOPortShape* CFODrawPortsShape::CreateDefaultPortWithLock(double xs, double ys)
{
    CFOPortShape* p = CreateDefaultPort(xs, ys);
    if (p)
        p->LockComp(TRUE);
    return p;
}

CFOPortShape* CFODrawPortsShape::CreateDefaultPortExt(PortPositon nPos)
{
    static const struct
    {
        double xs, ys;
        int nSide;
    } kPositions[] = {{0.5, 0.5, PortCenter}, {0, 0, PortCenter},   {0.5, 0, PortTop},
                      {1, 0, PortCenter},     {1, 0.5, PortRight},  {1, 1, PortCenter},
                      {0.5, 1, PortBottom},   {0, 1, PortCenter},   {0, 0.5, PortLeft}};
    const unsigned n = unsigned(nPos);
    const auto& e = n < 9 ? kPositions[n] : kPositions[1];
    CFOPortShape* p = CreateDefaultPort(e.xs, e.ys);
    if (p)
        p->PutPropIntValue(1203, e.nSide);
    return p;
}

CFOPortShape* CFODrawPortsShape::CreateCenterPort()
{
    return CreateDefaultPort(0.5, 0.5);
}

CFOPortShape* CFODrawPortsShape::CreateLeftCenterPort()
{
    return CreateDefaultPort(0, 0.5);
}

CFOPortShape* CFODrawPortsShape::CreateTopCenterPort()
{
    return CreateDefaultPort(0.5, 0);
}

CFOPortShape* CFODrawPortsShape::CreateRightCenterPort()
{
    return CreateDefaultPort(1, 0.5);
}

CFOPortShape* CFODrawPortsShape::CreateBottomCenterPort()
{
    return CreateDefaultPort(0.5, 1);
}

void CFODrawPortsShape::BuildAllDefaultPorts()
{
    CArray<FOP_PortScale, FOP_PortScale> positions;
    VxDraw()->GenerateDefaultPorts(&positions, int(GetType()));
    for (int i = 0; i < positions.GetSize(); i++) {
        CFOPortShape* pPort = GenDefaultPort(positions[i].x, positions[i].y);
        if (pPort && gfxData.m_bDefPortsEdited) {
            pPort->SetPortType(gfxData.m_nDefPortType);
            pPort->SetPortHeight(gfxData.m_nDefPortHeight);
            pPort->SetPortConnectType(gfxData.m_nDefPortConnectType);
            pPort->SetPortWidth(gfxData.m_nDefPortWidth);
            pPort->SetPortSide(gfxData.m_nDefPortSide);
        }
    }
    if (positions.GetSize() > 0)
        UpdatePosition();
}

// ---- Finding ports

CFOPortShape* CFODrawPortsShape::GetPortAt(const int& nIndex)
{
    POSITION pos = m_listPorts.FindIndex(nIndex);
    return pos ? m_listPorts.GetAt(pos) : nullptr;
}

CFOPortShape* CFODrawPortsShape::GetPortByIndex(const int& nIndex)
{
    return CFODrawPortsShape::GetPortAt(nIndex);
}

CFOPortShape* CFODrawPortsShape::FindPort(double xs, double ys)
{
    CFOPortShape* pFound = nullptr;
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
        CFOPortShape* p = m_listPorts.GetNext(pos);
        if (p && p->GetXScale() == xs && p->GetYScale() == ys)
            pFound = p;
    }
    return pFound;
}

CFOPortShape* CFODrawPortsShape::FindPortByName(const CString& strName)
{
    if (strName.IsEmpty())
        return nullptr;
    CFOShapeList all;
    GetAllPorts(all);
    for (POSITION pos = all.GetHeadPosition(); pos;) {
        CFODrawShape* p = all.GetNext(pos);
        if (CFODrawHelper::IsTwoStringEq(p->GetObjectName(), strName))
            return static_cast<CFOPortShape*>(p);
    }
    return nullptr;
}

CFOPortShape* CFODrawPortsShape::FindPortByKey1(const CString& strKey)
{
    if (strKey.IsEmpty())
        return nullptr;
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
        CFOPortShape* p = m_listPorts.GetNext(pos);
        if (p && CFODrawHelper::IsTwoStringEq(p->GetKeyId1(), strKey))
            return p;
    }
    return nullptr;
}

CFOPortShape* CFODrawPortsShape::FindPortByID(const int& nId)
{
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
        CFOPortShape* p = m_listPorts.GetNext(pos);
        if (p && p->GetShapeID() == nId)
            return p;
    }
    return nullptr;
}

CFOPortShape* CFODrawPortsShape::FindDefaultPort(CFOPortShape*& pCache, int nWhich)
{
    if (pCache)
        return pCache;
    CFOShapeList all;
    GetAllPorts(all);
    if (all.IsEmpty())
        return nullptr;
    static const double kScales[][2] = {{0, 0}, {0, 0.5}, {0.5, 0}, {1, 0.5}, {0.5, 1}};
    for (POSITION pos = all.GetHeadPosition(); pos;) {
        CFOPortShape* p = static_cast<CFOPortShape*>(all.GetNext(pos));
        const BOOL bHit = nWhich == 0 ? p->IsCenterPort()
                                      : p->GetXScale() == kScales[nWhich][0] && p->GetYScale() == kScales[nWhich][1];
        if (bHit)
            return pCache = p;
    }
    const FOPRect s = GetSnapRect();
    const FOPPoint targets[] = {s.Center(), s.LeftCenter(), s.TopCenter(), s.RightCenter(), s.BottomCenter()};
    const CRect sq(FOPRect::CreateFromCenter(targets[nWhich], FOPSize(12, 12)));
    for (POSITION pos = all.GetHeadPosition(); pos;) {
        CFOPortShape* p = static_cast<CFOPortShape*>(all.GetNext(pos));
        if (sq.PtInRect(p->GetLinkPoint()))
            return pCache = p;
    }
    return nullptr;
}

CFOPortShape* CFODrawPortsShape::GetCenterPort()
{
    return FindDefaultPort(m_pCenterPort, 0);
}

CFOPortShape* CFODrawPortsShape::GetLeftCenterPort()
{
    return FindDefaultPort(m_pLeftCenterPort, 1);
}

CFOPortShape* CFODrawPortsShape::GetTopCenterPort()
{
    return FindDefaultPort(m_pTopCenterPort, 2);
}

CFOPortShape* CFODrawPortsShape::GetRightCenterPort()
{
    return FindDefaultPort(m_pRightCenterPort, 3);
}

CFOPortShape* CFODrawPortsShape::GetBottomCenterPort()
{
    return FindDefaultPort(m_pBottomCenterPort, 4);
}

// ---- In and out ports

namespace {

template <class Is> CFOPortShape* NthPort(CFOPortList& list, int n, Is is)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFOPortShape* p = list.GetNext(pos);
        if (p && is(p) && n-- == 0)
            return p;
    }
    return nullptr;
}

template <class Is> int CountPorts(CFOPortList& list, Is is)
{
    int n = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFOPortShape* p = list.GetNext(pos);
        if (p && is(p))
            n++;
    }
    return n;
}

} // namespace

CFOPortShape* CFODrawPortsShape::InPort(const int& nIndex)
{
    return nIndex < 0 ? nullptr : NthPort(m_listPorts, nIndex, [](CFOPortShape* p) { return p->IsInput(); });
}

CFOPortShape* CFODrawPortsShape::OutPort(const int& nIndex)
{
    return nIndex < 0 ? nullptr : NthPort(m_listPorts, nIndex, [](CFOPortShape* p) { return p->IsOutput(); });
}

CFOPortShape* CFODrawPortsShape::GetIn()
{
    return InPort(0);
}

CFOPortShape* CFODrawPortsShape::GetOut()
{
    return OutPort(0);
}

int CFODrawPortsShape::GetTotalIn()
{
    return CountPorts(m_listPorts, [](CFOPortShape* p) { return p->IsInput(); });
}

int CFODrawPortsShape::GetTotalOut()
{
    return CountPorts(m_listPorts, [](CFOPortShape* p) { return p->IsOutput(); });
}

double CFODrawPortsShape::InValue(const int& nIndex)
{
    CFOPortShape* p = InPort(nIndex);
    return p ? p->GetCurrentValue() : 0.0;
}

void CFODrawPortsShape::SetInVal(const double& dValue)
{
    SetInVal2(0, dValue);
}

void CFODrawPortsShape::SetInVal2(const int& nIndex, const double& dValue)
{
    if (CFOPortShape* p = InPort(nIndex))
        p->SetCurrentValue(dValue);
}

void CFODrawPortsShape::SetOutVal(const double& dValue)
{
    SetOutVal2(0, dValue);
}

void CFODrawPortsShape::SetOutVal2(const int& nIndex, const double& dValue)
{
    if (CFOPortShape* p = OutPort(nIndex))
        p->SetCurrentValue(dValue);
}

CString CFODrawPortsShape::InText(const int& nIndex)
{
    CFOPortShape* p = InPort(nIndex);
    return p ? p->GetInOutText() : CString();
}

void CFODrawPortsShape::SetInText(const CString& strText)
{
    SetInText2(0, strText);
}

void CFODrawPortsShape::SetInText2(const int& nIndex, const CString& strText)
{
    if (CFOPortShape* p = InPort(nIndex))
        p->SetInOutText(strText);
}

void CFODrawPortsShape::SetOutText(const CString& strText)
{
    SetOutText2(0, strText);
}

void CFODrawPortsShape::SetOutText2(const int& nIndex, const CString& strText)
{
    if (CFOPortShape* p = OutPort(nIndex))
        p->SetInOutText(strText);
}

// ---- Hit testing

BOOL CFODrawPortsShape::IsPortShow() const
{
    if (m_listPorts.IsEmpty() || !GetModel())
        return TRUE;
    return GetModel()->IsPortShow();
}

CFOPortShape* CFODrawPortsShape::HitTest(const CPoint& pt, const int& nExt)
{
    if (!IsPortShow())
        return nullptr;
    CFOPortShape* pFirstVisible = nullptr;
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
        CFOPortShape* p = m_listPorts.GetNext(pos);
        if (!p || !p->IsVisible())
            continue;
        if (!pFirstVisible)
            pFirstVisible = p;
        if (nExt == 0 ? p->HitTest(pt, 0) : p->HitTest(pt))
            return p;
    }
    if (nExt == 0)
        return nullptr;
    FOPRect r = GetSimpleDrawRect();
    const long dx = std::min<long>((r.right - r.left) / 2, 15), dy = std::min<long>((r.bottom - r.top) / 2, 15);
    r.left += dx;
    r.right -= dx;
    r.top += dy;
    r.bottom -= dy;
    return CFODrawHelper::FOPtInRect(pt, CRect(r)) ? pFirstVisible : nullptr;
}

CFOPortShape* CFODrawPortsShape::HitTestPort(const CPoint& pt, int nTolerance) const
{
    if (!IsPortShow())
        return nullptr;
    CFOPortShape* pFound = nullptr;
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
        CFOPortShape* p = m_listPorts.GetNext(pos);
        if (p && p->IsVisible() && p->HitTest(pt, nTolerance))
            pFound = p;
    }
    return pFound;
}

CFOPortShape* CFODrawPortsShape::HitTestPortExt(CPoint pt, const int& nExt)
{
    if (!gfxData.m_bWithLinkIndex)
        return nullptr;
    if (GetModel() && !GetModel()->IsPortShow())
        return nullptr;
    CRect rcBound(GetBoundRect());
    rcBound.InflateRect(12, 12);
    const CRect rcHit(FOPRect::CreateFromCenter(FOPPoint(pt.x, pt.y), FOPSize(15, 15)));
    if (!CFODrawHelper::Intersection(rcHit, rcBound))
        return nullptr;
    CFOPortShape* p = HitTest(pt, nExt);
    return p && p->IsVisible() ? p : nullptr;
}

// ---- Sides

int CFODrawPortsShape::PortAtSide(CFOPortShape* pPort)
{
    if (!pPort)
        return 0;
    const double xs = pPort->GetXScale(), ys = pPort->GetYScale();
    if (xs <= 0.1 && ys >= 0.05)
        return 1;
    if (xs >= 0.05 && ys <= 0.1)
        return 2;
    if (xs >= 0.9 && ys >= 0.05)
        return 3;
    if (xs >= 0.05 && ys >= 0.9)
        return 4;
    CRect r(GetSimpleDrawRect());
    if (r.Width() <= 20 || r.Height() <= 20)
        return 0;
    r.InflateRect(10, 10);
    const CPoint c = r.CenterPoint();
    const POINT tris[4][3] = {{{c.x, c.y}, {r.left, r.top}, {r.left, r.bottom}},
                              {{c.x, c.y}, {r.left, r.top}, {r.right, r.top}},
                              {{c.x, c.y}, {r.right, r.bottom}, {r.right, r.top}},
                              {{c.x, c.y}, {r.right, r.bottom}, {r.left, r.bottom}}};
    const CPoint pt = pPort->GetLinkPoint();
    for (int i = 0; i < 4; i++) {
        CFOArea area;
        area.BuildPolygonArea(const_cast<POINT*>(tris[i]), 3);
        if (area.PickInArea(pt, 1))
            return i + 1;
    }
    return 0;
}

void CFODrawPortsShape::GetSidePorts(CFOShapeList* pList, int nSide)
{
    if (!pList)
        return;
    CFOShapeList all;
    GetAllPorts(all);
    if (all.IsEmpty())
        return;
    if (nSide == 0) {
        CFOPortShape* p = GetCenterPort();
        if (p && !p->IsPickingExcluded())
            pList->AddTail(p);
        return;
    }
    if (nSide < 1 || nSide > 4)
        return;
    static const int kSideProp[] = {0, PortLeft, PortTop, PortRight, PortBottom};
    CRect r(GetSnapRect());
    r.InflateRect(8, 8);
    const CPoint c = r.CenterPoint();
    const POINT tris[4][3] = {{{c.x, c.y}, {r.left, r.top}, {r.left, r.bottom}},
                              {{c.x, c.y}, {r.left, r.top}, {r.right, r.top}},
                              {{c.x, c.y}, {r.right, r.bottom}, {r.right, r.top}},
                              {{c.x, c.y}, {r.right, r.bottom}, {r.left, r.bottom}}};
    CFOArea area;
    area.BuildPolygonArea(const_cast<POINT*>(tris[nSide - 1]), 3);
    for (POSITION pos = all.GetHeadPosition(); pos;) {
        CFOPortShape* p = static_cast<CFOPortShape*>(all.GetNext(pos));
        if (p->GetLinkCount() > 0)
            continue;
        int nProp = 1;
        p->GetPropIntValue(nProp, 1203);
        if (nProp == kSideProp[nSide]) {
            pList->AddTail(p);
            continue;
        }
        if (p->IsPickingExcluded())
            continue;
        const double xs = p->GetXScale(), ys = p->GetYScale();
        const BOOL bBand = (nSide == 1 && xs <= 0.1 && ys >= 0.05) || (nSide == 2 && xs >= 0.05 && ys <= 0.1) ||
                           (nSide == 3 && xs >= 0.9 && ys >= 0.05) || (nSide == 4 && xs >= 0.05 && ys >= 0.9);
        if (bBand || area.PickInArea(p->GetLinkPoint(), 1))
            pList->AddTail(p);
    }
}

void CFODrawPortsShape::UpdateAllPortSides()
{
    if (!gfxData.m_bUpdatePortSides)
        return;
    CFOShapeList all;
    GetAllPorts(all);
    for (POSITION pos = all.GetHeadPosition(); pos;)
        static_cast<CFOPortShape*>(all.GetNext(pos))->UpdatePortSides();
}

void CFODrawPortsShape::UpdatePartPortSides()
{
    CFOShapeList all;
    GetAllPorts(all);
    for (POSITION pos = all.GetHeadPosition(); pos;) {
        CFOPortShape* p = static_cast<CFOPortShape*>(all.GetNext(pos));
        FO_VALUE v;
        if (!p->GetPropValueExt(v, 1203) || v.m_nValue == PortCenter)
            p->UpdatePortSides();
    }
}

void CFODrawPortsShape::LayoutPorts() {}

void CFODrawPortsShape::AddToLinks(CFOShapeList*) {}

// ---- Geometry

FOPRect CFODrawPortsShape::GetPortsMaxBoundRect() const
{
    CRect rc;
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
        CFOPortShape* p = m_listPorts.GetNext(pos);
        if (!p)
            continue;
        rc = bFirst ? p->GetPortRect() : CFODrawHelper::GetMaxRectExt(rc, p->GetPortRect());
        bFirst = FALSE;
    }
    return bFirst ? FOPRect(0, 0, 0, 0) : FOPRect(rc);
}

CRect CFODrawPortsShape::CombineRect(CRect a, CRect b)
{
    a.NormalizeRect();
    b.NormalizeRect();
    if (a.left == 0 && a.top == 0 && a.right == 0 && a.bottom == 0)
        return b;
    if (b.left == 0 && b.top == 0 && b.right == 0 && b.bottom == 0)
        return a;
    return CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
}

BOOL CFODrawPortsShape::GetAllPortsCenters(CArray<CPoint, CPoint>& arCenters)
{
    CFOShapeList all;
    GetAllPorts(all);
    for (POSITION pos = all.GetHeadPosition(); pos;)
        arCenters.Add(static_cast<CFOPortShape*>(all.GetNext(pos))->GetLinkPoint());
    return 1;
}

int CFODrawPortsShape::GetAllPortsTrackCenters(CArray<CPoint, CPoint>& arCenters)
{
    CFOShapeList all;
    GetAllPorts(all);
    for (POSITION pos = all.GetHeadPosition(); pos;)
        arCenters.Add(static_cast<CFOPortShape*>(all.GetNext(pos))->GetLinkTrackPoint());
    return 1;
}

void CFODrawPortsShape::UpdatePosition()
{
    if (GetPointCount() <= 0) {
        m_rcPosition = FOPRect(0, 0, 0, 0);
        return;
    }
    CRect rc = CFODrawHelper::GetBoundRect(GetPoints(), GetPointCount());
    rc.right++;
    rc.bottom++;
    m_rcPosition = FOPRect(rc);
}

void CFODrawPortsShape::RepositionPorts()
{
    const CRect rc(GetSimpleDrawRect());
    ForEachPort(m_listPorts, [&rc](CFOPortShape* p) { p->RepositionPoint(rc); });
}

void CFODrawPortsShape::RepositionPortsNew(const CRect& rcOld, const CRect& rcNew)
{
    if (rcOld == rcNew || rcOld.Width() == 0 || rcOld.Height() == 0 || rcNew.Width() == 0 || rcNew.Height() == 0)
        return;
    ForEachPort(m_listPorts, [&](CFOPortShape* p) {
        const CPoint c = p->GetPortCenter();
        const double fx = double(c.x - rcOld.left) / double(rcOld.right - rcOld.left);
        const double fy = double(c.y - rcOld.top) / double(rcOld.bottom - rcOld.top);
        if (p->GetXScale() == -0.9 && p->GetYScale() == -0.9)
            p->SetScale(fx, fy);
        const CPoint n(CFODrawHelper::RoundValue(rcNew.left + (rcNew.right - rcNew.left) * fx),
                       CFODrawHelper::RoundValue(rcNew.top + (rcNew.bottom - rcNew.top) * fy));
        p->OffsetAllPoints(CPoint(n.x - c.x, n.y - c.y));
    });
    if (CFOMatrix* m = GetMatrixData())
        m->m_bChanged = TRUE;
}

void CFODrawPortsShape::SizeShape(const FOPRect& rcNew, double dXFactor, double dYFactor)
{
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->SizeShape(rcNew, dXFactor, dYFactor); });
    m_rcPosition = rcNew;
}

void CFODrawPortsShape::CalcExtendBoundRect(FOPRect& rcBound) const
{
    CFODrawShape::CalcExtendBoundRect(rcBound);
}

void CFODrawPortsShape::GeometryUpdated(CFOArea* pArea)
{
    CFODrawShape::GeometryUpdated(pArea);
}

void CFODrawPortsShape::UpdateComp()
{
    CFODrawShape::UpdateComp();
    LayoutPorts();
}

void CFODrawPortsShape::UpdateHardWay()
{
    CFODrawShape::UpdateHardWay();
    LayoutPorts();
}

void CFODrawPortsShape::PositionShape(const CRect& rc)
{
    CFODrawShape::PositionShape(rc);
    LayoutPorts();
}

void CFODrawPortsShape::OffsetAllPoints(const CPoint& ptOffset)
{
    CPoint d(ptOffset);
    if (IsXPosProtect())
        d.x = 0;
    if (IsYPosProtect())
        d.y = 0;
    if (IsMoveProtect())
        d = CPoint(0, 0);
    CFODrawShape::OffsetAllPoints(d);
    ForEachPort(m_listPorts, [&d](CFOPortShape* p) { p->OffsetAllPoints(d); });
    LayoutPorts();
}

void CFODrawPortsShape::TrackOffsetAllPoints(CPoint ptOffset, CPoint ptRef)
{
    CFODrawShape::TrackOffsetAllPoints(ptOffset, ptRef);
    CPoint d(ptOffset);
    if (IsXPosProtect())
        d.x = 0;
    if (IsYPosProtect())
        d.y = 0;
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->TrackOffsetAllPoints(d, ptRef); });
}

BOOL CFODrawPortsShape::TrackOffsetPoint(int nIndex, CPoint ptOffset)
{
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->TrackOffsetPoint(nIndex, ptOffset); });
    return CFODrawShape::TrackOffsetPoint(nIndex, ptOffset);
}

void CFODrawPortsShape::TrackOffsetPoints(int dx, int dy, CPoint ptRef)
{
    TrackOffsetAllPoints(CPoint(dx, dy), ptRef);
}

BOOL CFODrawPortsShape::OffsetPoint(int nIndex, CPoint ptOffset)
{
    const CRect rcBefore(GetSimpleDrawRect());
    CFODrawShape::OffsetPoint(nIndex, ptOffset);
    RepositionPortsNew(rcBefore, CRect(GetSimpleDrawRect()));
    UpdateHardWay();
    return 1;
}

void CFODrawPortsShape::ScaleShape(double sx, double sy, double rx, double ry)
{
    if (IsWidthProtect())
        sx = 1.0;
    if (IsHeightProtect())
        sy = 1.0;
    CFODrawShape::ScaleShape(sx, sy, rx, ry);
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->ScaleShape(sx, sy, rx, ry); });
}

void CFODrawPortsShape::ScaleTrackShape(double sx, double sy, double rx, double ry)
{
    if (IsWidthProtect())
        sx = 1.0;
    if (IsHeightProtect())
        sy = 1.0;
    CFODrawShape::ScaleTrackShape(sx, sy, rx, ry);
}

void CFODrawPortsShape::DoResizeAndMove(const FOPPoint& ptRef, double dXScale, double dYScale,
                                        const FOPPoint& ptMove)
{
    if (IsWidthProtect())
        dXScale = 1.0;
    if (IsHeightProtect())
        dYScale = 1.0;
    CFODrawShape::DoResizeAndMove(ptRef, dXScale, dYScale, ptMove);
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->DoResizeAndMove(ptRef, dXScale, dYScale, ptMove); });
    LayoutPorts();
}

void CFODrawPortsShape::ScaleVisioShape(const FOPRect& rc, CFOMatrix* pMatrix, const CPoint& pt, int nHandle)
{
    if (IsLock())
        return;
    const CRect rcBefore(GetSnapRect());
    CFODrawShape::ScaleVisioShape(rc, pMatrix, pt, nHandle);
    RepositionPortsNew(rcBefore, CRect(GetSnapRect()));
}

void CFODrawPortsShape::ScaleVisioTrackShape(const FOPRect& rc, CFOMatrix* pMatrix, const CPoint& pt, int nHandle)
{
    CFODrawShape::ScaleVisioTrackShape(rc, pMatrix, pt, nHandle);
}

void CFODrawPortsShape::RotateShape(int nAngle, double cx, double cy)
{
    CFODrawShape::RotateShape(nAngle, cx, cy);
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->RotateShape(nAngle, cx, cy); });
}

void CFODrawPortsShape::RotateTrackShape(int nAngle, double cx, double cy)
{
    CFODrawShape::RotateTrackShape(nAngle, cx, cy);
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->RotateTrackShape(nAngle, cx, cy); });
}

void CFODrawPortsShape::SkewXShape(int nAngle, double cx, double cy)
{
    CFODrawShape::SkewXShape(nAngle, cx, cy);
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->SkewXShape(nAngle, cx, cy); });
    LayoutPorts();
}

void CFODrawPortsShape::SkewYShape(int nAngle, double cx, double cy)
{
    CFODrawShape::SkewYShape(nAngle, cx, cy);
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->SkewYShape(nAngle, cx, cy); });
    LayoutPorts();
}

void CFODrawPortsShape::SkewTrackXShape(int nAngle, double cx, double cy)
{
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->SkewTrackXShape(nAngle, cx, cy); });
    CFODrawShape::SkewTrackXShape(nAngle, cx, cy);
}

void CFODrawPortsShape::SkewTrackYShape(int nAngle, double cx, double cy)
{
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->SkewTrackYShape(nAngle, cx, cy); });
    CFODrawShape::SkewTrackYShape(nAngle, cx, cy);
}

void CFODrawPortsShape::Mirror(const CPoint& pt1, const CPoint& pt2)
{
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->Mirror(pt1, pt2); });
    CFODrawShape::Mirror(pt1, pt2);
}

void CFODrawPortsShape::MirrorTrack(const CPoint& pt1, const CPoint& pt2)
{
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->MirrorTrack(pt1, pt2); });
    CFODrawShape::MirrorTrack(pt1, pt2);
}

void CFODrawPortsShape::ApplyAbsMatrixData(const CFOMatrix& m)
{
    ForEachPort(m_listPorts, [&](CFOPortShape* p) { p->ApplyAbsMatrixData(m); });
    CFODrawShape::ApplyAbsMatrixData(m);
}

void CFODrawPortsShape::TrackUpdatePoints()
{
    CFODrawShape::TrackUpdatePoints();
    ForEachPort(m_listPorts, [](CFOPortShape* p) { p->TrackUpdatePoints(); });
}

// ---- Drawing and export

void CFODrawPortsShape::OnTextEditProperties()
{
    CFODrawShape::OnTextEditProperties();
}

void CFODrawPortsShape::PrepareDC(CDC* pDC)
{
    CFODrawShape::PrepareDC(pDC);
}

void CFODrawPortsShape::ClearDC(CDC* pDC)
{
    CFODrawShape::ClearDC(pDC);
}

void CFODrawPortsShape::OnDraw(CDC* pDC)
{
    CFODrawShape::OnDraw(pDC);
    OnDrawPorts(pDC, TRUE);
}

void CFODrawPortsShape::OnDrawPorts(CDC* pDC, int bShow)
{
    if (!pDC || m_listPorts.IsEmpty())
        return;
    CFODataModel* pModel = GetModel();
    if (pModel && !pModel->IsPortShow())
        return;
    if (gfxData.m_bCADDrawing || gfxData.m_bAutoAnimation || gfxData.m_bRunMode) {
        CFOPCanvasCore* pCanvas = GetParentWnd();
        if (pCanvas && pCanvas->IsButtonPressed() && VxDraw()->IsGDIPlus())
            return;
    }
    if (!IsPortShow() || pDC->IsPrinting() || !IsVisible() || !bShow)
        return;
    CFont* pOldFont = nullptr;
    int nOldMode = 0;
    const BOOL bLabels = (gfxData.m_bShowPortPinName || gfxData.m_bIndexNumber) && !gfxData.m_bCachedBitmap;
    if (bLabels) {
        pOldFont = pDC->SelectObject(&gfxData.m_fontSmall);
        nOldMode = pDC->SetBkMode(TRANSPARENT);
    }
    ForEachPort(m_listPorts, [&](CFOPortShape* p) {
        p->SetUpdate(FALSE);
        if (p->IsPickingExcluded() || !p->IsVisible() || p->IsCenterPort())
            return;
        if (!p->GetParentComp())
            p->SetParentComp(this);
        p->OnDraw(pDC);
    });
    if (bLabels) {
        pDC->SelectObject(pOldFont);
        pDC->SetBkMode(nOldMode);
    }
}

void CFODrawPortsShape::OnDrawTrackCustom(CDC* pDC)
{
    CFODrawShape::OnDrawTrackCustom(pDC);
    OnDrawTrackPorts(pDC);
}

void CFODrawPortsShape::OnDrawTrackPorts(CDC* pDC)
{
    if (!gfxData.m_bTrackPortDrawing || gfxData.m_bSimpleCompositeTrackLine)
        return;
    ForEachPort(m_listPorts, [pDC](CFOPortShape* p) { p->OnDrawTrackCustom2(pDC); });
}

void CFODrawPortsShape::OnDrawShadow(CDC* pDC)
{
    FillShadowPoly(pDC, GetPoints(), GetPointCount());
}

void CFODrawPortsShape::ExportToSVG(CStdioFile* pFile)
{
    if (!pFile)
        return;
    if (!IsSVGExport())
        return;
    DoPreProp();
    CString strSvg;
    CFODrawShape::ExportToSVG(strSvg);
    pFile->WriteString(strSvg);
    ForEachPort(m_listPorts, [&](CFOPortShape* p) {
        FO_VALUE v;
        if (p->GetPropValueExt(v, 1309) && !v.m_bValue)
            return;
        if (gfxData.m_bRunMode && !p->IsVisible())
            return;
        p->ExportToSVG(pFile);
    });
}

// ---- The record

void CFODrawPortsShape::Serialize(CArchive& ar)
{
    CFODrawShape::Serialize(ar);
    if (ar.IsStoring()) {
        CFOPortList store;
        for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
            CFOPortShape* p = m_listPorts.GetNext(pos);
            if (p && (!p->IsPickingExcluded() || p->GetLinkCount() > 0))
                store.AddTail(p);
        }
        ar << int(store.GetCount());
        for (POSITION pos = store.GetHeadPosition(); pos;)
            ar.WriteObject(store.GetNext(pos));
        return;
    }
    RemoveAllPorts();
    int n = 0;
    ar >> n;
    for (int i = 0; i < n; i++) {
        CFOPortShape* p = static_cast<CFOPortShape*>(ReadOwnedArchiveObject(ar, RUNTIME_CLASS(CFOPortShape)));
        if (!p)
            continue;
        m_listPorts.AddTail(p);
        p->SetParentComp(this);
        p->SetMainShape(this);
    }
}

BOOL CFODrawPortsShape::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL CFODrawPortsShape::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}
