// The composite: construction, creation, the child list, queries, the
// ports that reach into the children and the propagation to them.
#include "shapes/composite/CFOCompositeShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/composite/FOCompositeKinds.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/special/CFOStaticShape.h"

#include <cstdlib>

IMPLEMENT_SERIAL(CFOCompositeShape, CFODrawPortsShape, 1 | VERSIONABLE_SCHEMA)

FO_COMPOSITE_SWITCHES gfxCompData;

using namespace FOComposite;

BOOL FOComposite::InDesignForm(const CFODataModel* pModel)
{
    const CFOFormProperties* pForm = pModel ? pModel->GetDefaultProperty() : nullptr;
    return pForm && pForm->IsDesignMode();
}

// ---- construction

void CFOCompositeShape::InitCompMembers()
{
    m_nTimerEventId = -1;
    m_nAnimateStep = 0;
    m_nTimerSpeed = 100;
    m_dSecondValue = 0.0;
    m_bReloadPending = FALSE;
    m_bChildHittable = TRUE;
    m_bValueChanging = FALSE;
    m_bHitLabelLocked = TRUE;
    m_bPointerInside = FALSE;
    m_bButtonHeld = FALSE;
    m_bButtonFeedback = TRUE;
    m_nCachedBoundWidth = 0;
    m_nCachedBoundHeight = 0;
    SetPolyObject(TRUE);
    AllowTextWrap(FALSE);
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = 0;
    PutAddiValue(FO_ADDI_LINK_BOUND, v, "Link Bound");
}

CFOCompositeShape::CFOCompositeShape() : m_listComp(10)
{
    InitCompMembers();
    SetType(FO_COMP_COMPOSITE);
    SetShowLabelAtFirst(TRUE);
}

CFOCompositeShape::CFOCompositeShape(const CFOCompositeShape& source) : CFODrawPortsShape(source), m_listComp(10)
{
    InitCompMembers();
    *this = source;
}

CFOCompositeShape::~CFOCompositeShape()
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (p)
            p->SetMainShape(nullptr);
    }
    m_listComp.RemoveAll();
    if (m_nTimerEventId != -1) {
        UnregisterTimerEvent(m_nTimerEventId);
        m_nTimerEventId = -1;
    }
}

CFODrawShape* CFOCompositeShape::Copy() const
{
    try {
        return new CFOCompositeShape(*this);
    } catch (...) {
        return nullptr;
    }
}

// ---- creation

void CFOCompositeShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    CRect rc(rcPos);
    AllocMemory(4);
    SetPointAt(0, CPoint(rc.left, rc.top));
    SetPointAt(1, CPoint(rc.right, rc.top));
    SetPointAt(2, CPoint(rc.right, rc.bottom));
    SetPointAt(3, CPoint(rc.left, rc.bottom));
    CFODrawPortsShape::Create(rcPos, strCaption);
    UpdatePosition();
    SetObjectCaption(strCaption);
    PutPropBoolValue(kPropMultiLine, TRUE);
    PositionShape(rc);
}

namespace {

// The rectangle's top-left corner with the size of the composite's snap
// rectangle after loading.
CRect AtOwnSize(const CRect& rc, const FOPRect& rcSnap)
{
    const CRect s(rcSnap);
    return CRect(rc.left, rc.top, rc.left + s.Width(), rc.top + s.Height());
}

} // namespace

void CFOCompositeShape::Create(UINT nResId, const CRect& rcPos, const CString& strCaption)
{
    CFOCompositeShape::Create(FOPRect(rcPos), strCaption);
    LoadFromResource(nResId, "CompsRes", FALSE);
    SetObjectCaption(strCaption);
    PositionShape(rcPos);
}

void CFOCompositeShape::CreateWithAuto(UINT nResId, const CRect& rcPos, const CString& strCaption)
{
    CFOCompositeShape::Create(FOPRect(rcPos), strCaption);
    LoadFromResource(nResId, "CompsRes", FALSE);
    SetObjectCaption(strCaption);
    PositionShape(AtOwnSize(rcPos, GetSnapRect()));
}

void CFOCompositeShape::Create(const CString& strFile, const CRect& rcPos, const CString& strCaption)
{
    CFOCompositeShape::Create(FOPRect(rcPos), strCaption);
    LoadFromFile(strFile, FALSE);
    SetObjectCaption(strCaption);
    SetWithLabelShow(FALSE);
    PositionShape(AtOwnSize(rcPos, GetSnapRect()));
}

void CFOCompositeShape::CreateWithAuto(const CString& strFile, const CRect& rcPos, const CString& strCaption)
{
    CFOCompositeShape::Create(FOPRect(rcPos), strCaption);
    LoadFromFile(strFile, FALSE);
    SetObjectCaption(strCaption);
    SetWithLabelShow(FALSE);
    PositionShape(rcPos);
}

void CFOCompositeShape::CreateFromTemplate(const CString& strFile, const CRect& rcPos, const CString& strCaption)
{
    CFOCompositeShape::Create(FOPRect(rcPos), strCaption);
    LoadFromTemplateFile(strFile, FALSE);
    SetObjectCaption(strCaption);
    SetWithLabelShow(FALSE);
    PositionShape(AtOwnSize(rcPos, GetSnapRect()));
}

CFOStaticShape* CFOCompositeShape::AddText(const CString& strName, const CString& strCaption, const CRect& rc)
{
    CFOStaticShape* pLabel = new CFOStaticShape;
    pLabel->AddRef();
    CRect s(GetSnapRect());
    s.NormalizeRect();
    CRect r(rc);
    r.OffsetRect(s.left, s.top);
    pLabel->Create(FOPRect(r), CString());
    pLabel->PutPropBoolValue(kPropAutoResize, FALSE);
    pLabel->SetObjectCaption(strCaption);
    pLabel->PutPropIntValue(kPropTextHorz, 1);
    pLabel->PutPropIntValue(kPropTextVert, 1);
    pLabel->PutPropBoolValue(kPropMultiLine, TRUE);
    pLabel->SetObjectName(strName);
    pLabel->SetMainShape(this);
    pLabel->PutPropBoolValue(kPropLock, TRUE);
    pLabel->UpdateHardWay();
    if (m_pModel)
        m_pModel->DoInitCreateShape(pLabel);
    AddShape(pLabel);
    pLabel->Release();
    return pLabel;
}

// ---- the child list

void CFOCompositeShape::ModelAfterAdd(CFODrawShape*)
{
    // The data model's after-add hook does nothing in the base model.
}

void CFOCompositeShape::ModelAfterRemove(CFODrawShape* pShape)
{
    if (m_pModel)
        m_pModel->DoUnLogShapeInView(pShape);
}

void CFOCompositeShape::ModelChanged()
{
    if (m_pModel)
        m_pModel->SetRectsDirty();
}

// nWhere: 0 tail, 1 head, 2 before posAt, 3 after posAt. The full procedure
// gives the child the composite's model and canvas.
void CFOCompositeShape::LinkChild(CFODrawShape* pShape, POSITION posAt, int nWhere)
{
    switch (nWhere) {
    case 1:
        m_listComp.AddHead(pShape);
        break;
    case 2:
        m_listComp.InsertBefore(posAt, pShape);
        break;
    case 3:
        m_listComp.InsertAfter(posAt, pShape);
        break;
    default:
        m_listComp.AddTail(pShape);
        break;
    }
    pShape->SetMainShape(this);
    if (nWhere == 2 || nWhere == 3)
        return;
    pShape->SetModel(m_pModel);
    pShape->SetParentWnd(m_pParentWnd);
    pShape->DoEndPropChange();
    if (m_pModel)
        ModelAfterAdd(pShape);
}

void CFOCompositeShape::AddShape(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    LinkChild(pShape, nullptr, 0);
    ModelChanged();
    UpdatePosition();
    UpdateHardWay();
}

void CFOCompositeShape::AddShapeNoUpdate(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    LinkChild(pShape, nullptr, 0);
    ModelChanged();
}

void CFOCompositeShape::AddShapes(CFODrawShapeSet* pSet)
{
    if (pSet) {
        for (long i = 0; i < pSet->GetCount(); i++) {
            CFODrawShape* p = static_cast<CFODrawShape*>(pSet->GetAt(i));
            if (p)
                LinkChild(p, nullptr, 0);
        }
    }
    ModelChanged();
    UpdatePosition();
    UpdateHardWay();
}

void CFOCompositeShape::AddShapes(CFOShapeList* pList)
{
    if (pList) {
        for (POSITION pos = pList->GetHeadPosition(); pos;) {
            CFODrawShape* p = pList->GetNext(pos);
            if (p)
                LinkChild(p, nullptr, 0);
        }
    }
    ModelChanged();
    UpdatePosition();
    UpdateHardWay();
}

void CFOCompositeShape::AddShapeAtHeader(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    LinkChild(pShape, nullptr, 1);
    UpdatePosition();
    UpdateHardWay();
}

void CFOCompositeShape::AddShapesAtHeader(CFOShapeList* pList)
{
    if (pList) {
        for (POSITION pos = pList->GetHeadPosition(); pos;) {
            CFODrawShape* p = pList->GetNext(pos);
            if (!p)
                continue;
            m_listComp.AddHead(p);
            p->SetMainShape(this);
        }
    }
    UpdatePosition();
    UpdateHardWay();
}

void CFOCompositeShape::AddShapeBefore(CFODrawShape* pShape, CFODrawShape* pAnchor)
{
    if (!pShape)
        return;
    if (!pAnchor) {
        LinkChild(pShape, nullptr, 0);
    } else {
        POSITION pos = m_listComp.Find(pAnchor);
        LinkChild(pShape, pos, 2);
        ModelChanged();
    }
    UpdatePosition();
    UpdateHardWay();
}

void CFOCompositeShape::AddShapeAfter(CFODrawShape* pShape, CFODrawShape* pAnchor)
{
    if (!pShape)
        return;
    if (!pAnchor) {
        LinkChild(pShape, nullptr, 0);
    } else {
        POSITION pos = m_listComp.Find(pAnchor);
        LinkChild(pShape, pos, 3);
        ModelChanged();
    }
    UpdatePosition();
    UpdateHardWay();
}

void CFOCompositeShape::ReplaceShape(CFODrawShape* pOld, CFODrawShape* pNew, BOOL bKeepRect)
{
    if (!pOld || !pNew)
        return;
    const int nIndex = GetShapeIndex(pOld);
    if (nIndex < 0)
        return;
    const CRect rcOld(pOld->GetSnapRect());
    pOld->SetMainShape(nullptr);
    // The caller hands its own reference on the old child over as well.
    pOld->AddRef();
    m_listComp.RemoveAt(m_listComp.Find(pOld));
    ModelChanged();
    pOld->Release();
    pOld->Release();
    if (bKeepRect)
        pNew->PositionShape(rcOld);
    AddShapeBefore(pNew, GetShapeAt(nIndex));
}

void CFOCompositeShape::RemoveShape(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    POSITION pos = m_listComp.Find(pShape);
    if (!pos)
        return;
    // The list's reference goes last, after the model's notices.
    pShape->AddRef();
    pShape->SetMainShape(nullptr);
    m_listComp.RemoveAt(pos);
    if (m_pModel) {
        ModelAfterRemove(pShape);
        ModelChanged();
    }
    UpdatePosition();
    UpdateHardWay();
    pShape->Release();
}

BOOL CFOCompositeShape::RemoveShape(const int& nIndex)
{
    CFODrawShape* p = GetShapeAt(nIndex);
    if (!p)
        return FALSE;
    p->SetMainShape(nullptr);
    RemoveShape(p);
    return TRUE;
}

void CFOCompositeShape::RemoveShapes(CFOShapeList* pList)
{
    if (!pList || pList->IsEmpty() || m_listComp.IsEmpty())
        return;
    CFOShapeList held;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        POSITION at = p ? m_listComp.Find(p) : nullptr;
        if (!at)
            continue;
        held.AddTail(p);
        p->SetMainShape(nullptr);
        m_listComp.RemoveAt(at);
        if (m_pModel) {
            ModelAfterRemove(p);
            ModelChanged();
        }
    }
    UpdatePosition();
    UpdateHardWay();
}

void CFOCompositeShape::RemoveAllShapes()
{
    if (m_listComp.IsEmpty())
        return;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        p->SetMainShape(nullptr);
        if (m_pModel) {
            ModelAfterRemove(p);
            ModelChanged();
        }
    }
    m_listComp.RemoveAll();
    UpdatePosition();
    UpdateHardWay();
}

void CFOCompositeShape::ReleaseAllChildren()
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (p)
            p->SetMainShape(nullptr);
    }
    m_listComp.RemoveAll();
}

CFODrawShape* CFOCompositeShape::GetFirstChild(POSITION& pos) const
{
    pos = m_listComp.GetHeadPosition();
    return GetNextChild(pos);
}

CFODrawShape* CFOCompositeShape::GetNextChild(POSITION& pos) const
{
    return pos ? m_listComp.GetNext(pos) : nullptr;
}

CFODrawShape* CFOCompositeShape::GetShapeAt(const int& nIndex) const
{
    POSITION pos = m_listComp.FindIndex(nIndex);
    return pos ? m_listComp.GetAt(pos) : nullptr;
}

int CFOCompositeShape::GetShapeIndex(CFODrawShape* pShape) const
{
    if (!pShape)
        return -1;
    int i = 0;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos; i++)
        if (m_listComp.GetNext(pos) == pShape)
            return i;
    return -1;
}

int CFOCompositeShape::IndexOf(CFODrawShape* pShape)
{
    return GetShapeIndex(pShape);
}

CFODrawShape* CFOCompositeShape::FindShapeAfter(CFODrawShape* pShape) const
{
    POSITION pos = pShape ? m_listComp.Find(pShape) : nullptr;
    if (!pos)
        return nullptr;
    m_listComp.GetNext(pos);
    return pos ? m_listComp.GetAt(pos) : nullptr;
}

namespace {

CRect Corners(CFODrawShape* pShape, const CRect& rc)
{
    pShape->SetPointAt(0, CPoint(rc.left, rc.top));
    pShape->SetPointAt(1, CPoint(rc.right, rc.top));
    pShape->SetPointAt(2, CPoint(rc.right, rc.bottom));
    pShape->SetPointAt(3, CPoint(rc.left, rc.bottom));
    return rc;
}

} // namespace

void CFOCompositeShape::NewUpdate()
{
    if (m_listComp.IsEmpty())
        return;
    CRect rcAll;
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        if (CFOCompositeShape* pComp = AsComposite(p))
            pComp->NewUpdate();
        const CRect rc(p->GetSnapRect());
        rcAll = bFirst ? rc : CFODrawHelper::GetMaxRectExt(rcAll, rc);
        bFirst = FALSE;
    }
    if (GetPointCount() < 4)
        AllocMemory(4);
    Corners(this, rcAll);
    UpdateDataManager();
    UpdateHardWay();
    TrackUpdatePoints();
}

void CFOCompositeShape::ResetCurrentShape(const int& bUpdate)
{
    if (m_listComp.IsEmpty())
        return;
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        if (bUpdate)
            p->UpdateComp();
        if (!p->IsVisible())
            continue;
        const CRect rc(p->GetSnapRect());
        rcAll = bFirst ? rc : CFODrawHelper::GetMaxRectExt(rcAll, rc);
        bFirst = FALSE;
    }
    if (GetPointCount() < 4)
        AllocMemory(4);
    Corners(this, rcAll);
    UpdateDataManager();
}

void CFOCompositeShape::CorrectAllChildPosition()
{
    CRect rcAll;
    BOOL bFirst = TRUE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        const CRect rc(p->GetSnapRect());
        rcAll = bFirst ? rc : CFODrawHelper::GetMaxRectExt(rcAll, rc);
        bFirst = FALSE;
    }
    if (bFirst)
        return;
    const CPoint c1 = CRect(GetSnapRect()).CenterPoint(), c2 = rcAll.CenterPoint();
    const CPoint d(c1.x - c2.x, c1.y - c2.y);
    if (d == CPoint(0, 0))
        return;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (p)
            p->OffsetAllPoints(d);
    }
}

// ---- queries

namespace {

enum { kByName, kByKey1, kByKey2, kByKey3, kByCaption };

CString FieldOf(CFODrawShape* p, int nWhich, BOOL bDepth)
{
    switch (nWhich) {
    case kByName:
        return p->GetObjectName();
    case kByKey1:
        return p->GetKeyId1();
    case kByKey2:
        return p->GetKeyId2();
    case kByKey3:
        return p->GetKeyId3();
    default:
        return bDepth ? p->GenEditingLabel() : p->GetObjectCaption();
    }
}

CFODrawShape* FindDirect(const CFOShapeList& list, const CString& strText, int nWhich)
{
    if (strText.IsEmpty())
        return nullptr;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        if (p && CFODrawHelper::IsTwoStringEq(FieldOf(p, nWhich, FALSE), strText))
            return p;
    }
    return nullptr;
}

} // namespace

CFODrawShape* CFOCompositeShape::FindShapeWithName(const CString& s) { return FindDirect(m_listComp, s, kByName); }
CFODrawShape* CFOCompositeShape::FindShapeWithKey1(const CString& s) { return FindDirect(m_listComp, s, kByKey1); }
CFODrawShape* CFOCompositeShape::FindShapeWithKey2(const CString& s) { return FindDirect(m_listComp, s, kByKey2); }
CFODrawShape* CFOCompositeShape::FindShapeWithKey3(const CString& s) { return FindDirect(m_listComp, s, kByKey3); }
CFODrawShape* CFOCompositeShape::FindShapeWithCaption(const CString& s)
{
    return FindDirect(m_listComp, s, kByCaption);
}

CFODrawShape* CFOCompositeShape::DoFindInDepth(const CString& strText, int nWhich)
{
    if (strText.IsEmpty())
        return nullptr;
    if (CFODrawHelper::IsTwoStringEq(FieldOf(this, nWhich, TRUE), strText))
        return this;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        if (CFOCompositeShape* pComp = AsComposite(p)) {
            if (CFODrawShape* pFound = pComp->DoFindInDepth(strText, nWhich))
                return pFound;
        } else if (CFODrawHelper::IsTwoStringEq(FieldOf(p, nWhich, TRUE), strText)) {
            return p;
        }
    }
    return nullptr;
}

CFODrawShape* CFOCompositeShape::FindShapeWithNameInAllDepth(const CString& s) { return DoFindInDepth(s, kByName); }
CFODrawShape* CFOCompositeShape::FindShapeWithKey1InAllDepth(const CString& s) { return DoFindInDepth(s, kByKey1); }
CFODrawShape* CFOCompositeShape::FindShapeWithKey2InAllDepth(const CString& s) { return DoFindInDepth(s, kByKey2); }
CFODrawShape* CFOCompositeShape::FindShapeWithKey3InAllDepth(const CString& s) { return DoFindInDepth(s, kByKey3); }
CFODrawShape* CFOCompositeShape::FindShapeWithCaptionInAllDepth(const CString& s)
{
    return DoFindInDepth(s, kByCaption);
}

CFODrawShape* CFOCompositeShape::FindByID(const int& nId)
{
    if (GetShapeID() == nId)
        return this;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        if (CFODrawPortsShape* pPorts = AsPorts(p)) {
            if (CFODrawShape* pFound = pPorts->FindByID(nId))
                return pFound;
        } else if (p->GetShapeID() == nId) {
            return p;
        }
    }
    return nullptr;
}

void CFOCompositeShape::FindShapesWithLayerID(CFOTypedShapeObList<CFODrawShape*>* pList, const UINT& nLayerId)
{
    if (!pList)
        return;
    CFODrawShape::FindShapesWithLayerID(pList, nLayerId);
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (p)
            p->FindShapesWithLayerID(pList, nLayerId);
    }
}

BOOL CFOCompositeShape::SearchShapeWithIn(CFODrawShape* pShape)
{
    if (!pShape)
        return FALSE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (p == pShape)
            return TRUE;
        if (CFOCompositeShape* pComp = AsComposite(p))
            if (pComp->SearchShapeWithIn(pShape))
                return TRUE;
    }
    return FALSE;
}

BOOL CFOCompositeShape::IsShapeWithin(CFODrawShape* pShape) const
{
    return const_cast<CFOCompositeShape*>(this)->SearchShapeWithIn(pShape);
}

void CFOCompositeShape::GetAllShapesInDepth(CFOShapeList& list, const int& bWithComposites)
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        if (CFOCompositeShape* pComp = AsComposite(p)) {
            // A nested composite appends itself after its own leaves.
            pComp->GetAllShapesInDepth(list, bWithComposites);
        } else {
            list.AddTail(p);
        }
    }
    if (bWithComposites)
        list.AddTail(this);
}

int CFOCompositeShape::GetAllShapesCountInDepth()
{
    int n = 1 + CFODrawPortsShape::GetPortsCount();
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        if (CFOCompositeShape* pComp = AsComposite(p))
            n += pComp->GetAllShapesCountInDepth();
        else if (CFODrawPortsShape* pPorts = AsPorts(p))
            n += 1 + pPorts->GetPortsCount();
        else
            n += 1;
    }
    return n;
}

void CFOCompositeShape::GetAllChildSelectedShapes(CFOShapeList* pList)
{
    if (!pList)
        return;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        pList->AddTail(p);
        if (CFOCompositeShape* pComp = AsComposite(p))
            pComp->GetAllChildSelectedShapes(pList);
    }
}

void CFOCompositeShape::AddToLinksDepth(CFOShapeList& list)
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        list.AddTail(p);
        if (CFOCompositeShape* pComp = AsComposite(p))
            pComp->AddToLinksDepth(list);
    }
}

void CFOCompositeShape::AddToLinks(CFOShapeList* pList)
{
    if (!pList)
        return;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        if (p->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
            pList->AddTailNoBackup(p);
        else if (CFOCompositeShape* pComp = AsComposite(p))
            pComp->AddToLinks(pList);
    }
}

BOOL CFOCompositeShape::FindTextComp()
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (IsLabel(m_listComp.GetNext(pos)))
            return TRUE;
    return FALSE;
}

BOOL CFOCompositeShape::IsAllTextComp()
{
    if (m_listComp.IsEmpty())
        return FALSE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (!IsLabel(m_listComp.GetNext(pos)))
            return FALSE;
    return TRUE;
}

BOOL CFOCompositeShape::IsOnlyOneLabel()
{
    int n = 0;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (IsLabel(m_listComp.GetNext(pos)))
            n++;
    return n == 1;
}

CFOStaticShape* CFOCompositeShape::GetFirstEditLabel()
{
    if (!IsOnlyOneLabel())
        return nullptr;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (IsLabel(p))
            return static_cast<CFOStaticShape*>(p);
    }
    return nullptr;
}

// ---- ports of the composite and its children

void CFOCompositeShape::GetAllPorts(CFOShapeList& list)
{
    CFODrawPortsShape::GetAllPorts(list);
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (CFODrawPortsShape* pPorts = AsPorts(p))
            pPorts->GetAllPorts(list);
        else if (IsPort(p))
            list.AddTailNoBackup(p);
    }
}

int CFOCompositeShape::GetPortsCount() const
{
    CFOShapeList all;
    const_cast<CFOCompositeShape*>(this)->GetAllPorts(all);
    return all.GetCount();
}

void CFOCompositeShape::RemoveAllPorts()
{
    CFODrawPortsShape::RemoveAllPorts();
    CFOShapeList ports;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (CFODrawPortsShape* pPorts = AsPorts(p))
            pPorts->RemoveAllPorts();
        else if (IsPort(p))
            ports.AddTail(p);
    }
    if (!ports.IsEmpty())
        RemoveShapes(&ports);
}

void CFOCompositeShape::RemovePorts(const CFOPortList& ports)
{
    CFODrawPortsShape::RemovePorts(ports);
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawPortsShape* pPorts = AsPorts(m_listComp.GetNext(pos)))
            pPorts->RemovePorts(ports);
}

void CFOCompositeShape::RemoveAllLinks()
{
    CFODrawPortsShape::RemoveAllLinks();
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawPortsShape* pPorts = AsPorts(m_listComp.GetNext(pos)))
            pPorts->RemoveAllLinks();
}

CFOPortShape* CFOCompositeShape::FindPort(double xs, double ys)
{
    if (CFOPortShape* p = CFODrawPortsShape::FindPort(xs, ys))
        return p;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawPortsShape* pPorts = AsPorts(m_listComp.GetNext(pos)))
            if (CFOPortShape* p = pPorts->FindPort(xs, ys))
                return p;
    return nullptr;
}

CFOPortShape* CFOCompositeShape::HitTest(const CPoint& pt, const int& nExt)
{
    const int nNoExt = FALSE;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawPortsShape* pPorts = AsPorts(m_listComp.GetNext(pos)))
            if (CFOPortShape* p = pPorts->HitTest(pt, nNoExt))
                return p;
    return CFODrawPortsShape::HitTest(pt, nExt);
}

CFOPortShape* CFOCompositeShape::HitTestPort(const CPoint& pt, int nTolerance) const
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (CFODrawPortsShape* pPorts = AsPorts(p))
            if (p->IsVisible())
                if (CFOPortShape* pHit = pPorts->HitTestPort(pt, nTolerance))
                    return pHit;
    }
    return CFODrawPortsShape::HitTestPort(pt, nTolerance);
}

CFOPortShape* CFOCompositeShape::GetPortByIndex(const int& nIndex)
{
    return GetPortAt(nIndex);
}

namespace {

CFOPortShape* FindPortIn(CFOShapeList* pList, const CString& strText, BOOL bKey)
{
    if (!pList || strText.IsEmpty())
        return nullptr;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (!IsPort(p))
            continue;
        if (CFODrawHelper::IsTwoStringEq(bKey ? p->GetKeyId1() : p->GetObjectName(), strText))
            return static_cast<CFOPortShape*>(p);
    }
    return nullptr;
}

} // namespace

CFOPortShape* CFOCompositeShape::FindPortName(CFOShapeList* pList, const CString& strName)
{
    return FindPortIn(pList, strName, FALSE);
}

CFOPortShape* CFOCompositeShape::FindPortByKey1(CFOShapeList* pList, const CString& strKey)
{
    return FindPortIn(pList, strKey, TRUE);
}

CFOPortShape* CFOCompositeShape::FindPortById(CFOShapeList* pList, const int& nId)
{
    if (!pList)
        return nullptr;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (IsPort(p) && p->GetShapeID() == nId)
            return static_cast<CFOPortShape*>(p);
    }
    return nullptr;
}

void CFOCompositeShape::SearchAllPorts(CFOShapeList* pOut, CFOShapeList* pShapes)
{
    if (!pOut || !pShapes)
        return;
    for (POSITION pos = pShapes->GetHeadPosition(); pos;)
        if (CFODrawPortsShape* pPorts = AsPorts(pShapes->GetNext(pos)))
            pPorts->GetAllPorts(*pOut);
}

void CFOCompositeShape::GenPortsIndexs()
{
    CFODrawPortsShape::GenPortsIndexs();
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawPortsShape* pPorts = AsPorts(m_listComp.GetNext(pos)))
            pPorts->GenPortsIndexs();
}

// ---- propagation to the children

void CFOCompositeShape::SetParentWnd(CFOPCanvasCore* pCanvas)
{
    if (m_pParentWnd == pCanvas)
        return;
    if (!pCanvas && m_nTimerEventId != -1) {
        UnregisterTimerEvent(m_nTimerEventId);
        m_nTimerEventId = -1;
    }
    CFODrawPortsShape::SetParentWnd(pCanvas);
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->SetParentWnd(pCanvas);
}

void CFOCompositeShape::SetModel(CFODataModel* pModel)
{
    if (m_pModel != pModel)
        CFODrawPortsShape::SetModel(pModel);
    for (POSITION pos = m_listComp.GetTailPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetPrev(pos))
            p->SetModel(pModel);
}

void CFOCompositeShape::SetLayer(const UINT& nLayer)
{
    CFODrawPortsShape::SetLayer(nLayer);
    for (POSITION pos = m_listComp.GetTailPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetPrev(pos))
            p->SetLayer(nLayer);
}

void CFOCompositeShape::DoModelSwitch(const int& nMode)
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->DoModelSwitch(nMode);
}

void CFOCompositeShape::SetSelectedMode(const int& bSelected)
{
    CFODrawPortsShape::SetSelectedMode(bSelected);
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->SetSelectedMode(bSelected);
}

void CFOCompositeShape::SetFocusMode(const int& bFocus)
{
    CFODrawPortsShape::SetFocusMode(bFocus);
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->SetFocusMode(bFocus);
}

void CFOCompositeShape::SetMatrixData(CFOMatrix* pMatrix)
{
    CFODrawPortsShape::SetMatrixData(pMatrix);
}

void CFOCompositeShape::BuildIndexForProp()
{
    CFODrawPortsShape::BuildIndexForProp();
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->BuildIndexForProp();
}

void CFOCompositeShape::BuildIndexForPropSimple()
{
    CFODrawPortsShape::BuildIndexForProp();
}

void CFOCompositeShape::ResetAllPropIndex()
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->BuildIndexForProp();
}

void CFOCompositeShape::CacheProperties()
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->CacheProperties();
    CFODrawPortsShape::CacheProperties();
}

void CFOCompositeShape::AddToPrepare(FOPContainer* pContainer)
{
    if (!pContainer)
        return;
    CFODrawPortsShape::AddToPrepare(pContainer);
    if (gfxCompData.m_bStoringSharedCaches)
        return;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->AddToPrepare(pContainer);
}

void CFOCompositeShape::SetIndexForLink(const int& nIndex)
{
    int& n = const_cast<int&>(nIndex);
    m_nIndexForLink = n;
    if (gfxCompData.m_bStoringSharedCaches)
        return;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        n++;
        p->SetIndexForLink(n);
    }
}

void CFOCompositeShape::DoSubMenuChange(const int&, const CString& strCaption)
{
    SetStateType(strCaption);
}

// ---- flags

BOOL CFOCompositeShape::IsModified() const { return ReadBool(kPropModified, FALSE); }

void CFOCompositeShape::SetModified()
{
    if (ReadBool(kPropModified, FALSE))
        return;
    WriteBool(kPropModified, TRUE);
    const int r1 = rand(), r2 = rand();
    SetType(UINT((1000.0 * r1) * 0.0005 + (1000.0 * r2) * 0.0005));
}

BOOL CFOCompositeShape::IsCenterLabel() const { return ReadBool(kPropCenterLabel, FALSE); }
void CFOCompositeShape::SetCenterLabel(const BOOL& bCenter) { PutPropBoolValue(kPropCenterLabel, bCenter); }
BOOL CFOCompositeShape::IsAllowLabelSelect() const { return ReadBool(kPropAllowLabelSelect, TRUE); }
void CFOCompositeShape::AllowLabelSelect(const BOOL& bAllow) { WriteBool(kPropAllowLabelSelect, bAllow); }
BOOL CFOCompositeShape::IsHitLabelVisible() const { return ReadBool(kPropHitLabelVisible, TRUE); }
void CFOCompositeShape::SetHitLabelVisible(const BOOL& bVisible) { WriteBool(kPropHitLabelVisible, bVisible); }
void CFOCompositeShape::SetAllowHitChild(const BOOL& bAllow) { WriteBool(kPropAllowHitChild, bAllow); }

void CFOCompositeShape::ResetReloadState()
{
    m_bReloadPending = TRUE;
    ResetUpdateFlags();
}

// ---- point and port picking

void CFOCompositeShape::PickNearestPoint(CFODrawShapeSet& set, const CPoint& pt, const int& nMargin)
{
    CRect rc(GetSnapRect());
    rc.InflateRect(nMargin, nMargin);
    if (!(pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom))
        return;
    CFODrawShape::PickNearestPoint(set, pt, nMargin);
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (p && p->IsVisible())
            p->PickNearestPoint(set, pt, nMargin);
    }
}

void CFOCompositeShape::PickNearestPort(CFODrawShapeSet& set, CPoint pt, int nMargin)
{
    const int nHalf = int(GetSnapLen() * 0.5);
    const CRect rcHit(pt.x - nHalf, pt.y - nHalf, pt.x + nHalf, pt.y + nHalf);
    CRect rc(GetBoundRect());
    rc.InflateRect(nMargin, nMargin);
    CRect rcMeet;
    if (!rcMeet.IntersectRect(&rcHit, &rc))
        return;
    CFODrawShape::PickNearestPort(set, pt, nMargin);
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (p && p->IsVisible())
            p->PickNearestPort(set, pt, nMargin);
    }
}

void CFOCompositeShape::GetNearestPtShape(CFODrawShapeSet& set, const CPoint& pt, CFODrawShape* pExclude)
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (p && p->IsVisible())
            p->GetNearestPtShape(set, pt, pExclude);
    }
}

void CFOCompositeShape::GetNearestPtShapeExt(CFODrawShapeSet& set, const CPoint& pt, int& nIndex,
                                             CFODrawShape* pExclude)
{
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (p && p->IsVisible())
            p->GetNearestPtShapeExt(set, pt, nIndex, pExclude);
    }
}
