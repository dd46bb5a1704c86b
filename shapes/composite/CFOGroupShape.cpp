// The group shape.
#include "shapes/composite/CFOGroupShape.h"

#include "framework/CArchive.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/composite/FOCompositeKinds.h"

using namespace FOComposite;

IMPLEMENT_SERIAL(CFOGroupShape, CFOCompositeShape, 1 | VERSIONABLE_SCHEMA)

namespace {

const int kPropLabelEditing = 1331;
// The record version from which the label position, timer speed and type
// are stored.
const int kGroupTailVersion = 61;

} // namespace

void CFOGroupShape::InitGroupMembers()
{
    SetPolyObject(TRUE);
    m_nShapeVersion = 2;
}

CFOGroupShape::CFOGroupShape()
{
    SetType(FO_COMP_GROUP);
    InitGroupMembers();
    SetShowLabelAtFirst(TRUE);
    SetWithLabelShow(TRUE);
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    v.m_bValue = TRUE;
    PutPropValue(kPropLabelEditing, v);
}

CFOGroupShape::CFOGroupShape(const CFOGroupShape& source) : CFOCompositeShape()
{
    InitGroupMembers();
    *this = source;
}

CFOGroupShape::~CFOGroupShape() {}

CFOGroupShape& CFOGroupShape::operator=(const CFOGroupShape& source)
{
    CFOCompositeShape::operator=(source);
    return *this;
}

CFODrawShape* CFOGroupShape::Copy() const
{
    try {
        return new CFOGroupShape(*this);
    } catch (...) {
        return nullptr;
    }
}

void CFOGroupShape::Serialize(CArchive& ar)
{
    CFODrawPortsShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << int(m_listComp.GetCount());
        for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
            ar.WriteObject(m_listComp.GetNext(pos));
        ar << m_dptExtAnchor.x << m_dptExtAnchor.y;
        ar << m_nTimerSpeed;
        ar << int(GetType());
        return;
    }
    ReleaseAllChildren();
    const int n = ReadArchiveCount(ar, 2);
    for (int i = 0; i < n; i++) {
        CFODrawShape* p = static_cast<CFODrawShape*>(ReadOwnedArchiveObject(ar, RUNTIME_CLASS(CFODrawShape)));
        if (!p)
            continue;
        m_listComp.AddTail(p);
        p->SetMainShape(this);
    }
    if (GetShapeVersion() < kGroupTailVersion) {
        const FOPRect h = GetVisioHandleRect();
        m_dptExtAnchor = FOPFloat(double((h.left + h.right) / 2), double(h.bottom + gfxData.m_nCompLabelSpace));
    } else {
        ar >> m_dptExtAnchor.x >> m_dptExtAnchor.y;
        ar >> m_nTimerSpeed;
        int nType = 0;
        ar >> nType;
        SetType(UINT(nType));
    }
    RecalcLabelPoint();
}

void CFOGroupShape::SetLayer(const UINT& nLayer)
{
    CFODrawPortsShape::SetLayer(nLayer);
    for (POSITION pos = m_listComp.GetTailPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetPrev(pos))
            p->SetLayer(nLayer);
}

void CFOGroupShape::AddToPrepare(FOPContainer* pContainer)
{
    if (!pContainer)
        return;
    CFODrawShape::AddToPrepare(pContainer);
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->AddToPrepare(pContainer);
}

void CFOGroupShape::DoSubMenuChange(const int&, const CString&) {}

void CFOGroupShape::SetIndexForLink(const int& nIndex)
{
    int& n = const_cast<int&>(nIndex);
    m_nIndexForLink = n;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        n++;
        p->SetIndexForLink(n);
    }
}

BOOL CFOGroupShape::OffsetPoint(int nIndex, CPoint ptOffset)
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->OffsetPoint(nIndex, ptOffset);
    return CFODrawPortsShape::OffsetPoint(nIndex, ptOffset);
}

void CFOGroupShape::OnDrawFlat(CDC* pDC)
{
    OnDraw3d(pDC);
}

void CFOGroupShape::OnDraw3d(CDC*) {}

void CFOGroupShape::GetPlusSpotLocation(CFOPHandleList& list)
{
    CFODrawShape::GetPlusSpotLocation(list);
}

FOPRect CFOGroupShape::GetTrackPosition()
{
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            rcAll = Grow(bFirst, rcAll, CRect(p->GetTrackPosition()));
    rcAll.NormalizeRect();
    return FOPRect(rcAll);
}

CRect CFOGroupShape::GetMaxRect()
{
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            rcAll = Grow(bFirst, rcAll, CRect(p->GetSnapRect()));
    return rcAll;
}

BOOL CFOGroupShape::HitLabelTextPos(const CPoint& pt)
{
    for (POSITION pos = m_listComp.GetTailPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetPrev(pos);
        if (p && p->IsVisible() && PtIn(CRect(p->GetSnapRect()), pt) && p->HitLabelTextPos(pt))
            return TRUE;
    }
    return FALSE;
}

void CFOGroupShape::PutGroupPropValue(const int& nPropId, const FO_VALUE& value)
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        if (p->IsKindOf(RUNTIME_CLASS(CFOGroupShape))) {
            static_cast<CFOGroupShape*>(p)->PutGroupPropValue(nPropId, value);
        } else {
            p->PutPropValue(nPropId, value);
            p->DoEndPropChange();
        }
    }
    PutPropValue(nPropId, value);
}

// ---- group setters

void CFOGroupShape::PutBool(int nId, BOOL b)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    v.m_bValue = b;
    PutGroupPropValue(nId, v);
}

void CFOGroupShape::PutInt(int nId, int n)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = n;
    PutGroupPropValue(nId, v);
}

void CFOGroupShape::PutColor(int nId, COLORREF cr)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_COLOR;
    v.m_crValue = cr;
    PutGroupPropValue(nId, v);
}

void CFOGroupShape::PutText(int nId, const CString& s)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_STRING;
    v.m_strValue = s;
    PutGroupPropValue(nId, v);
}

void CFOGroupShape::SetGroupBulletedColor(const COLORREF& cr) { PutColor(1512, cr); }
void CFOGroupShape::SetGroupBulletedType(const int& n) { PutInt(1513, n); }
void CFOGroupShape::SetGroupShadow(const BOOL& b) { PutBool(1711, b); }
void CFOGroupShape::SetGroupShadowColor(const COLORREF& cr) { PutColor(1705, cr); }
void CFOGroupShape::SetGroupShadowPatternColor(const COLORREF& cr) { PutColor(1706, cr); }
void CFOGroupShape::SetGroupShadowOffsetX(const int& n) { PutInt(1707, n); }
void CFOGroupShape::SetGroupShadowOffsetY(const int& n) { PutInt(1708, n); }
void CFOGroupShape::SetGroupShadowBrushType(const UINT& n) { PutInt(1709, int(n)); }
void CFOGroupShape::SetGroupShadowBrushHatch(const int& n) { PutInt(1710, n); }
void CFOGroupShape::SetGroupPatternColor(const COLORREF& cr) { PutColor(1713, cr); }
void CFOGroupShape::SetGroupBrushHatch(const int& n) { PutInt(1716, n); }
void CFOGroupShape::SetGroupNullPen(const BOOL& b) { PutBool(1704, b); }

void CFOGroupShape::SetGroupPenStyle(const int& n)
{
    ReleaseTrackPenObject();
    PutInt(1703, n);
}

void CFOGroupShape::SetGroupTransparent(const BOOL& b) { PutBool(1714, b); }
void CFOGroupShape::SetGroupTextVertAlignment(const UINT& n) { PutInt(1502, int(n)); }
void CFOGroupShape::SetGroupMultiLine(const BOOL& b) { PutBool(1503, b); }
void CFOGroupShape::SetGroupTextHorzAlignment(const UINT& n) { PutInt(1501, int(n)); }
void CFOGroupShape::SetGroupObjectName(const CString& s) { PutText(1000, s); }

void CFOGroupShape::SetGroupObjectCaption(const CString& s)
{
    if (gfxData.m_bRunMode) {
        m_strStateCaption = s;
        return;
    }
    PutText(1001, s);
}

void CFOGroupShape::SetGroupVisible(const BOOL& b) { PutBool(1309, b); }
void CFOGroupShape::SetGroupTabOrderProtect(const BOOL& b) { PutBool(1311, b); }
void CFOGroupShape::SetGroupFlat(const BOOL& b) { PutBool(1700, b); }
void CFOGroupShape::LockGroupShape(const BOOL& b) { PutBool(1310, b); }
void CFOGroupShape::SetGroupBkColor(const COLORREF& cr) { PutColor(1712, cr); }
void CFOGroupShape::SetGroupLineWidth(const int& n) { PutInt(1701, n); }
void CFOGroupShape::SetGroupLineColor(const COLORREF& cr) { PutColor(1702, cr); }
void CFOGroupShape::SetGroupFaceName(const char* lpszFace) { PutText(1504, lpszFace ? lpszFace : ""); }
void CFOGroupShape::SetGroupPointSize(const int& n, CDC*) { PutInt(1505, n); }
void CFOGroupShape::SetGroupHeight(const int& n, CDC*) { PutInt(1506, n); }
void CFOGroupShape::SetGroupFontColor(const COLORREF& cr) { PutColor(1507, cr); }
void CFOGroupShape::SetGroupWeight(const int& n) { PutInt(1508, n); }
void CFOGroupShape::SetGroupItalic(const BOOL& b) { PutBool(1509, b); }
void CFOGroupShape::SetGroupUnderline(const BOOL& b) { PutBool(1510, b); }
void CFOGroupShape::SetGroupStrikeout(const BOOL& b) { PutBool(1511, b); }
