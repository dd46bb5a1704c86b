// The selection: shapes of the current model, each once, in ascending
// z-order, not owned. Every change keeps the selected look of the shapes,
// the main-object mark and the common frame of a multiple selection in step
// with the list; CheckSelectionChange reports changes of membership.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/table/FOTableKinds.h"
#include "render/FOGlobalData.h"

#include <algorithm>
#include <vector>

UINT FOPGetSelChangeMessage()
{
    static const UINT nMsg = ::RegisterWindowMessageA("FOP_WM_SELCHANGE");
    return nMsg;
}

namespace {

BOOL IsSelectable(CFODrawShape* pShape)
{
    return pShape->IsVisible() && !pShape->IsSelectProtect();
}

} // namespace

// ---- Adding and removing

void CFOPCanvasCore::ResetAllShapeSelectMode(const BOOL& bSelect)
{
    // Only while the shapes show their selected look at all.
    if (!gfxShapeData.m_nShowSelection)
        return;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = m_listSelectShapes.GetNext(pos))
            pShape->SetSelectedMode(bSelect);
}

namespace {

void SetMultiSelectFrame(CFOPCanvasCore& c, const CRect& rc)
{
    const long cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    c.m_ptRotateCenter = CPoint(cx, rc.top - c.GetOutLength());
    const CPoint pts[8] = {{rc.left, rc.top},     {cx, rc.top},     {rc.right, rc.top}, {rc.right, cy},
                           {rc.right, rc.bottom}, {cx, rc.bottom}, {rc.left, rc.bottom}, {rc.left, cy}};
    c.m_arMultiSelPoints.SetSize(8);
    for (int i = 0; i < 8; i++)
        c.m_arMultiSelPoints.SetAt(i, pts[i]);
}

// The frame of the whole selection from its snap area: the rotation point
// goes unless two or more shapes share one frame.
void RecomputeMultiSelectFrame(CFOPCanvasCore& c, const CRect& rcSnap)
{
    c.m_ptRotateCenter = CPoint(-1, -1);
    if (c.GetSelectShapes()->GetCount() > 1 && c.m_bMultiSelFrame)
        SetMultiSelectFrame(c, rcSnap);
}

void DropAddiShape(CFOPCanvasCore& c)
{
    if (c.m_pAddiShape)
        c.m_pAddiShape->SetFocusMode(FALSE);
    c.m_pAddiShape = nullptr;
}

void ResetTableCells(CFODrawShape* pShape)
{
    if (FOXNewTableShape* pNew = dynamic_cast<FOXNewTableShape*>(pShape))
        pNew->ResetAllSelection();
    else if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(pShape))
        pTable->ResetAllSelection();
}

} // namespace

void CFOPCanvasCore::AddToSelection(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    if (m_pCurrentModel && pShape->GetModel() != m_pCurrentModel)
        pShape->SetModel(m_pCurrentModel);
    ResetAllShapeSelectMode(FALSE);
    BOOL bForce = FALSE;
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        CFOCanvasShapeList keep;
        for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
            CFODrawShape* p = m_listSelectShapes.GetNext(pos);
            if (p && p != pShape && !pComp->SearchShapeWithIn(p))
                keep.AddTail(p);
        }
        m_listSelectShapes.RemoveAll();
        m_listSelectShapes.AddTail(&keep);
        DropAddiShape(*this);
        EnableRotateLine(FALSE);
        bForce = TRUE;
    }
    m_bHandlesDirty = TRUE;
    if ((bForce || IsSelectable(pShape)) && !m_listSelectShapes.Find(pShape))
        m_listSelectShapes.AddTail(pShape);
    DoSortSelected(&m_listSelectShapes);
    m_ptRotateCenter = CPoint(-1, -1);
    ClearAllAdditionalHandle();
    ResetAllShapeSelectMode(TRUE);
    if (m_listSelectShapes.GetCount() >= 2 && m_bMultiSelFrame)
        SetMultiSelectFrame(*this, GetTotalSelectSnapRect());
}

namespace {

// The shared steps of adding a list or a set; Next gives the shapes in order.
template <class NEXT>
void AddShapes(CFOPCanvasCore& c, BOOL bHave, const int& bRemoveOld, NEXT next)
{
    CFOCanvasShapeList& sel = *c.GetSelectShapes();
    c.ResetAllShapeSelectMode(FALSE);
    if (bRemoveOld) {
        for (POSITION pos = sel.GetHeadPosition(); pos;)
            ResetTableCells(sel.GetNext(pos));
        sel.RemoveAll();
        c.EnableRotateLine(FALSE);
        DropAddiShape(c);
    }
    if (!bHave)
        return;
    c.m_bHandlesDirty = TRUE;
    CRect rcAdded(0, 0, 0, 0);
    while (CFODrawShape* pShape = next()) {
        if (!IsSelectable(pShape) || sel.Find(pShape))
            continue;
        sel.AddTail(pShape);
        rcAdded = CFODrawHelper::GetMaxRectExt(rcAdded, CRect(pShape->GetSnapRect()));
    }
    c.DoSortSelected(&sel);
    c.ResetAllShapeSelectMode(TRUE);
    c.m_ptRotateCenter = CPoint(-1, -1);
    if (sel.GetCount() >= 2 && c.m_bMultiSelFrame)
        SetMultiSelectFrame(c, rcAdded);
    c.ClearAllAdditionalHandle();
}

} // namespace

void CFOPCanvasCore::AddToSelection(CFOCanvasShapeList* pList, const int& bRemoveOld)
{
    POSITION pos = pList ? pList->GetHeadPosition() : nullptr;
    AddShapes(*this, pList != nullptr, bRemoveOld, [&]() -> CFODrawShape* {
        while (pos)
            if (CFODrawShape* p = pList->GetNext(pos))
                return p;
        return nullptr;
    });
}

void CFOPCanvasCore::AddToSelection(CFODrawShapeSet* pSet, const int& bRemoveOld)
{
    long i = 0;
    const long n = pSet ? pSet->GetCount() : 0;
    AddShapes(*this, pSet != nullptr, bRemoveOld, [&]() -> CFODrawShape* {
        while (i < n)
            if (CFODrawShape* p = static_cast<CFODrawShape*>(pSet->GetAt(i++)))
                return p;
        return nullptr;
    });
}

void CFOPCanvasCore::RemoveFromSelection(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    ResetTableCells(pShape);
    ResetAllShapeSelectMode(FALSE);
    if (POSITION pos = m_listSelectShapes.Find(pShape))
        m_listSelectShapes.RemoveAt(pos);
    m_ptRotateCenter = CPoint(-1, -1);
    DoSortSelected(&m_listSelectShapes);
    ResetAllShapeSelectMode(TRUE);
    m_arMultiSelPoints.RemoveAll();
    m_bHandlesDirty = TRUE;
    if (m_listSelectShapes.GetCount() >= 2 && m_bMultiSelFrame)
        SetMultiSelectFrame(*this, GetTotalSelectSnapRect());
    if (m_listSelectShapes.IsEmpty()) {
        HideMirrorLine();
        StopShearMode();
    }
}

void CFOPCanvasCore::RemoveAllFromSelection(const BOOL& bRedraw, BOOL bClearMarks, const BOOL& bResetCells)
{
    m_ptRotateCenter = CPoint(-1, -1);
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = m_listSelectShapes.GetNext(pos)) {
            if (bResetCells)
                ResetTableCells(pShape);
            pShape->SetSelectedMode(FALSE);
        }
    if (m_pAddiShape)
        m_pAddiShape->SetFocusMode(FALSE);
    m_listSelectShapes.RemoveAll();
    m_pAddiShape = nullptr;
    EnableRotateLine(FALSE);
    m_bHandlesDirty = TRUE;
    m_arMultiSelPoints.RemoveAll();
    m_arMultiSelPoints.FreeExtra();
    if (bClearMarks)
        m_listPathMarks.Clear();
}

void CFOPCanvasCore::ClearSelection()
{
    CFOCanvasShapeList old;
    old.AddTail(&m_listSelectShapes);
    RemoveAllFromSelection(FALSE, TRUE, TRUE);
    UpdateShapes(&old, CPoint(0, 0));
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
}

void CFOPCanvasCore::DoSortSelected(CFOCanvasShapeList* pList)
{
    m_listSelectShapes.SetRectsDirty();
    m_listSelectShapes.SetPropsDirty();
    if (!pList || pList->GetCount() < 2)
        return;
    // Shapes of equal z-order keep their order in the list.
    std::vector<CFODrawShape*> sorted;
    sorted.reserve(size_t(pList->GetCount()));
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (CFODrawShape* p = pList->GetNext(pos)) {
            p->AddRef();
            sorted.push_back(p);
        }
    std::stable_sort(sorted.begin(), sorted.end(), [](CFODrawShape* a, CFODrawShape* b) {
        return a->GetOrdNumDirect() < b->GetOrdNumDirect();
    });
    pList->RemoveAll();
    for (CFODrawShape* p : sorted) {
        pList->AddTail(p);
        p->Release();
    }
}

// ---- The notice of a change

void CFOPCanvasCore::CheckSelectionChange(const int& nFlag)
{
    const int n = m_listSelectShapes.GetCount();
    BOOL bChanged = FALSE;
    if (n != m_listLastSelectShapes.GetCount()) {
        m_listLastSelectShapes.RemoveAll();
        DoSelectionChanged(nFlag);
        m_listLastSelectShapes.AddTail(&m_listSelectShapes);
        bChanged = TRUE;
    } else if (n != 0) {
        for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
            if (!m_listLastSelectShapes.Find(m_listSelectShapes.GetNext(pos))) {
                m_listLastSelectShapes.RemoveAll();
                m_listLastSelectShapes.AddTail(&m_listSelectShapes);
                DoSelectionChanged(nFlag);
                bChanged = TRUE;
                break;
            }
    }
    if (!bChanged)
        return;
    CWnd* pTarget = nullptr;
    if (HasCanvasWindow()) {
        HWND hParent = ::GetParent(m_pCanvasWnd->GetSafeHwnd());
        if (hParent) {
            ::SendMessageA(hParent, FOPGetSelChangeMessage(), WPARAM(nFlag), LPARAM(this));
            return;
        }
    }
    pTarget = AfxGetMainWnd();
    if (pTarget && ::IsWindow(pTarget->GetSafeHwnd()))
        ::SendMessageA(pTarget->GetSafeHwnd(), FOPGetSelChangeMessage(), WPARAM(nFlag), LPARAM(this));
}

// ---- Main object

CFODrawShape* CFOPCanvasCore::DoGetAnchorShape()
{
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (p && p->IsMainObj())
            return p;
    }
    if (m_listSelectShapes.IsEmpty())
        return nullptr;
    CFODrawShape* pHead = m_listSelectShapes.GetHead();
    pHead->SetMainObj(TRUE);
    return pHead;
}

CFODrawShape* CFOPCanvasCore::DoCorrectTabOrder()
{
    if (m_listSelectShapes.IsEmpty())
        return nullptr;
    BOOL bFound = FALSE;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (!p || !p->IsMainObj())
            continue;
        if (bFound)
            p->SetMainObj(FALSE);
        bFound = TRUE;
    }
    if (bFound)
        return nullptr;
    CFODrawShape* pHead = m_listSelectShapes.GetHead();
    pHead->SetMainObj(TRUE);
    return pHead;
}

void CFOPCanvasCore::GetAllChildSelectedShapes(CFOCanvasShapeList* pList)
{
    if (!pList)
        return;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (!p)
            continue;
        pList->AddTail(p);
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(p))
            pComp->GetAllChildSelectedShapes(pList);
    }
}

// ---- Grips

void CFOPCanvasCore::ClearSelectionHandles()
{
    if (!m_bDisappearHandle)
        return;
    m_bShowSelectHandles = FALSE;
    if (!m_listSelectShapes.IsEmpty()) {
        m_bHandlesDirty = TRUE;
        InvalidateRectExtend(CRect(m_listSelectShapes.GetAllObjBoundRect()));
    }
}

void CFOPCanvasCore::RestoreSelectionHandles()
{
    if (!m_bDisappearHandle)
        return;
    m_bShowSelectHandles = TRUE;
    if (!m_listSelectShapes.IsEmpty()) {
        m_bHandlesDirty = TRUE;
        InvalidateRectExtend(CRect(m_listSelectShapes.GetAllObjBoundRect()));
    }
}

CFOPHandle* CFOPCanvasCore::GetHandle(int nIndex)
{
    if (nIndex < 0 || nIndex > 7)
        return nullptr;
    const CRect rc = GetTotalSelectSnapRect();
    const long cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    const struct
    {
        long x, y;
        int kind;
    } spots[8] = {{rc.left, rc.top, 1},     {cx, rc.top, 2},     {rc.right, rc.top, 3}, {rc.right, cy, 5},
                  {rc.right, rc.bottom, 8}, {cx, rc.bottom, 7}, {rc.left, rc.bottom, 6}, {rc.left, cy, 4}};
    return new CFOPHandle(FOPPoint(spots[nIndex].x, spots[nIndex].y), FOPHdlKind(spots[nIndex].kind));
}

// ---- Repaint of shape lists

namespace {

CRect ShapeRepaintRect(CFODrawShape* p, BOOL bDesign)
{
    return CRect(bDesign ? p->GetBoundRect() : p->GetSnapRect());
}

// The union of the repaint rectangles of the shapes; FALSE when there are none.
template <class NEXT>
BOOL UnionOfShapes(NEXT next, BOOL bDesign, CRect& R)
{
    BOOL bAny = FALSE;
    while (CFODrawShape* p = next()) {
        const CRect r = ShapeRepaintRect(p, bDesign);
        if (!bAny)
            R = r;
        else
            R.UnionRect(R, r);
        bAny = TRUE;
    }
    return bAny;
}

void ExtendTo(CRect& R, const CPoint& pt)
{
    FOPRect r(R);
    CFODrawHelper::Union(r, FOPPoint(pt.x, pt.y));
    R = CRect(r);
}

} // namespace

void CFOPCanvasCore::UpdateShapes(CFOCanvasShapeList* pList, CPoint ptOffset)
{
    if (!pList || pList->IsEmpty() || !m_pCurrentModel || IsLockUpdate())
        return;
    const BOOL bDesign = m_pCurrentModel->IsDesignMode();
    POSITION pos = pList->GetHeadPosition();
    CRect R;
    if (!UnionOfShapes(
            [&]() -> CFODrawShape* {
                while (pos)
                    if (CFODrawShape* p = pList->GetNext(pos))
                        return p;
                return nullptr;
            },
            bDesign, R))
        return;
    if (bDesign && ptOffset != CPoint(0, 0) && ptOffset != CPoint(-1, -1))
        ExtendTo(R, ptOffset);
    InvalidateRectExtend(R);
}

void CFOPCanvasCore::UpdateShapes(CFODrawShapeSet* pSet, CPoint ptOffset)
{
    if (!pSet || pSet->GetCount() == 0 || !m_pCurrentModel || IsLockUpdate())
        return;
    CFOCanvasShapeList list;
    for (long i = 0; i < pSet->GetCount(); i++)
        if (CFODrawShape* p = static_cast<CFODrawShape*>(pSet->GetAt(i)))
            list.AddTail(p);
    UpdateShapes(&list, ptOffset);
}

void CFOPCanvasCore::UpdateShapes2(CFOCanvasShapeList* pList, CPoint ptOffset)
{
    if (!pList || pList->IsEmpty() || !m_pCurrentModel || IsLockUpdate())
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (CFODrawShape* p = pList->GetNext(pos))
            InvalidateRectExtend(CRect(p->GetBoundRect()));
}

void CFOPCanvasCore::UpdateVisibleShapes(CFOCanvasShapeList* pList, CPoint ptOffset)
{
    if (!pList || pList->IsEmpty() || !m_pCurrentModel || IsLockUpdate())
        return;
    const BOOL bDesign = m_pCurrentModel->IsDesignMode();
    POSITION pos = pList->GetHeadPosition();
    CRect R;
    if (!UnionOfShapes(
            [&]() -> CFODrawShape* {
                while (pos)
                    if (CFODrawShape* p = pList->GetNext(pos))
                        return p;
                return nullptr;
            },
            bDesign, R))
        return;
    if (bDesign && pList->GetCount() > 1 && m_bMultiSelFrame)
        ExtendTo(R, CPoint((R.left + R.right) / 2, R.top - GetOutLength()));
    InvalidateRectExtend(R);
}

void CFOPCanvasCore::UpdateShapeWithLink(CFODrawShape* pShape)
{
    if (!pShape || !m_pCurrentModel || IsLockUpdate())
        return;
    CFOCanvasShapeList list;
    list.AddTail(pShape);
    CFOCanvasShapeList linked;
    m_pCurrentModel->GetAllLinkedShape(list, linked);
    for (POSITION pos = linked.GetHeadPosition(); pos;)
        if (CFODrawShape* p = linked.GetNext(pos))
            if (!list.Find(p))
                list.AddTail(p);
    UpdateVisibleShapes(&list, CPoint(0, 0));
}

void CFOPCanvasCore::UpdateAllData()
{
    if (!m_pCurrentModel || IsLockUpdate())
        return;
    CFOCanvasShapeList list;
    m_pCurrentModel->GetAllUpdateShape(list);
    UpdateVisibleShapes(&list, CPoint(0, 0));
}

void CFOPCanvasCore::DoFinishAction()
{
    StopMouseCapture();
    if (PressOnSelected) {
        CFOCanvasShapeList list;
        list.AddTail(&m_listSelectShapes);
        if (EditSpotShape) {
            if ((ActionState == 0 || ActionState == 114) && m_bMultiSelectionMode) {
                if (!m_listSelectShapes.Find(EditSpotShape))
                    AddToSelection(EditSpotShape);
            } else if (m_listSelectShapes.GetCount() != 1 || m_listSelectShapes.GetHead() != EditSpotShape) {
                RemoveAllFromSelection(FALSE, FALSE, FALSE);
                AddToSelection(EditSpotShape);
            }
            list.AddTail(EditSpotShape);
        }
        if (!PressSelection.IsEmpty()) {
            m_bHandlesDirty = TRUE;
            list.AddTail(&PressSelection);
            PressSelection.RemoveAll();
        }
        if (!list.IsEmpty()) {
            DoCorrectTabOrder();
            if (m_pCurrentModel)
                InvalidateRectExtend(m_pCurrentModel->GetMaxBoundsRect(list, 1));
        }
    }
    RestoreSelectionHandles();
    ResetToSelectMode();
    TextEditStarted = 0;
    m_nAddiCmdId = 6000;
    RestoreActionState(0);
    ReleasePressShapes();
    // The dragged shapes' references end with the drag, a cancelled one too.
    m_ShapeActorManager.RemoveAll();
}

// ---- Bulk selection, single selection, deletion and queries

namespace {

enum ReplaceMode
{
    REPLACE_SET,
    REPLACE_LIST,
    ADD_LIST
};

// The shared steps of the three bulk selections; next gives the candidate
// shapes in order. One old and one new area are invalidated, not each shape.
template <class NEXT> void BulkSelect(CFOPCanvasCore& c, ReplaceMode nMode, BOOL bRedraw, NEXT next)
{
    CFOCanvasShapeList& sel = *c.GetSelectShapes();
    CRect rcOld(0, 0, 0, 0), rcNew(0, 0, 0, 0), rcSnap(0, 0, 0, 0);
    for (POSITION pos = sel.GetHeadPosition(); pos;) {
        CFODrawShape* p = sel.GetNext(pos);
        if (!p)
            continue;
        rcOld = CFODrawHelper::GetMaxRectExt(rcOld, CRect(p->GetBoundRect()));
        if (nMode == ADD_LIST)
            continue;
        ResetTableCells(p);
        p->SetSelectedMode(FALSE);
    }
    if (nMode != ADD_LIST) {
        sel.RemoveAll();
        c.EnableRotateLine(FALSE);
    }
    c.m_bHandlesDirty = TRUE;
    sel.SetPropsDirty();
    while (CFODrawShape* p = next()) {
        if (!IsSelectable(p))
            continue;
        if (!sel.Find(p)) {
            sel.AddTail(p);
            p->SetSelectedMode(TRUE);
        }
        rcSnap = CFODrawHelper::GetMaxRectExt(rcSnap, CRect(p->GetSnapRect()));
        rcNew = CFODrawHelper::GetMaxRectExt(rcNew, CRect(p->GetBoundRect()));
    }
    // Shapes kept from before count for the frame of an added list.
    if (nMode == ADD_LIST)
        rcSnap = CRect(sel.GetAllObjSnapRect());
    c.DoCorrectTabOrder();
    c.DoSortSelected(&sel);
    RecomputeMultiSelectFrame(c, rcSnap);
    CFODataModel* pModel = c.GetCurrentModel();
    if (nMode == REPLACE_SET || bRedraw) {
        if (pModel && pModel->IsFormMode())
            c.UpdateFormBorders();
        c.InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcOld, rcNew));
    }
    if (nMode == REPLACE_SET) {
        c.ConstrainDrawing = 0;
        c.CurrentDrawType = 0;
        c.ResetToSelectMode();
        c.FOSetSystemCursor(IDC_ARROW);
    }
    c.CheckSelectionChange(FALSE);
}

} // namespace

void CFOPCanvasCore::SelectMultiShpaes(CFODrawShapeSet* pSet)
{
    long i = 0;
    const long n = pSet ? pSet->GetCount() : 0;
    BulkSelect(*this, REPLACE_SET, TRUE, [&]() -> CFODrawShape* {
        while (i < n)
            if (CFODrawShape* p = static_cast<CFODrawShape*>(pSet->GetAt(i++)))
                return p;
        return nullptr;
    });
}

void CFOPCanvasCore::SelectMultiShpaes2(CFOCanvasShapeList& list, BOOL bRedraw)
{
    POSITION pos = list.GetHeadPosition();
    BulkSelect(*this, REPLACE_LIST, bRedraw, [&]() -> CFODrawShape* {
        while (pos)
            if (CFODrawShape* p = list.GetNext(pos))
                return p;
        return nullptr;
    });
}

void CFOPCanvasCore::SelectMultiShpaes3(CFOCanvasShapeList& list, BOOL bRedraw)
{
    POSITION pos = list.GetHeadPosition();
    BulkSelect(*this, ADD_LIST, bRedraw, [&]() -> CFODrawShape* {
        while (pos)
            if (CFODrawShape* p = list.GetNext(pos))
                return p;
        return nullptr;
    });
}

void CFOPCanvasCore::SelectAll()
{
    if (m_pCurrentModel)
        SelectMultiShpaes(m_pCurrentModel->GetShapes());
}

void CFOPCanvasCore::UpdateAllSelection()
{
    m_bHandlesDirty = TRUE;
    m_listSelectShapes.SetRectsDirty();
    m_listSelectShapes.SetPropsDirty();
    RecomputeMultiSelectFrame(*this, CRect(m_listSelectShapes.GetAllObjSnapRect()));
}

void CFOPCanvasCore::SelectShape(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    if (!pShape->IsVisible()) {
        CheckSelectionChange(FALSE);
        return;
    }
    CFOCanvasShapeList repaint;
    repaint.AddTail(&m_listSelectShapes);
    if (m_listSelectShapes.GetCount() != 1 || m_listSelectShapes.GetHead() != pShape) {
        RemoveAllFromSelection(FALSE, TRUE, TRUE);
        AddToSelection(pShape);
    }
    pShape->SetMainObj(TRUE);
    if (!repaint.Find(pShape))
        repaint.AddTail(pShape);
    UpdateShapes(&repaint, CPoint(0, 0));
    CheckSelectionChange(FALSE);
}

void CFOPCanvasCore::DeleteSelectShapes()
{
    if (!m_pCurrentModel)
        return;
    CFOCanvasShapeList list(10);
    // The model decides which of them may go; it looks at the selection.
    CFOCanvasShapeList candidates;
    m_pCurrentModel->GetDeletingShapes(&candidates);
    for (POSITION pos = candidates.GetHeadPosition(); pos;) {
        CFODrawShape* p = candidates.GetNext(pos);
        if (p && m_listSelectShapes.Find(p))
            list.AddTail(p);
    }
    ClearAllAdditionalHandle();
    DoDeleteAction(&list);
}

void CFOPCanvasCore::DeleteShape(CFODrawShape* pShape)
{
    if (!pShape || !m_pCurrentModel)
        return;
    CFOCanvasShapeList repaint;
    repaint.AddTail(&m_listSelectShapes);
    RemoveAllFromSelection(FALSE, TRUE, TRUE);
    // The repaint needs the shape's area after the model let it go.
    pShape->AddRef();
    if (!repaint.Find(pShape))
        repaint.AddTail(pShape);
    m_pCurrentModel->RemoveShape(pShape);
    UpdateShapes(&repaint, CPoint(0, 0));
    repaint.RemoveAll();
    pShape->Release();
    CheckSelectionChange(FALSE);
}

int CFOPCanvasCore::GetSelectableShapeCount()
{
    if (!m_pCurrentModel)
        return 0;
    CFODrawShapeSet* pSet = m_pCurrentModel->GetShapes();
    int n = 0;
    for (long i = 0; i < pSet->GetCount(); i++)
        if (CFODrawShape* p = static_cast<CFODrawShape*>(pSet->GetAt(i)))
            n += p->IsSelectProtect() ? 0 : 1;
    return n;
}

BOOL CFOPCanvasCore::IsAllSelected()
{
    const int n = GetSelectableShapeCount();
    return n != 0 && n == m_listSelectShapes.GetCount();
}

namespace {

template <class TEST> BOOL EverySelected(CFOCanvasShapeList& sel, TEST test)
{
    for (POSITION pos = sel.GetHeadPosition(); pos;)
        if (CFODrawShape* p = sel.GetNext(pos))
            if (!test(p))
                return FALSE;
    return TRUE;
}

} // namespace

BOOL CFOPCanvasCore::IsAllSelectShapeVisible()
{
    return EverySelected(m_listSelectShapes, [](CFODrawShape* p) { return p->IsVisible(); });
}

BOOL CFOPCanvasCore::IsAllSelectShapeTabOrderProtect()
{
    return EverySelected(m_listSelectShapes, [](CFODrawShape* p) { return p->IsTabOrderProtect(); });
}

BOOL CFOPCanvasCore::IsAllSelectShapeFlat()
{
    return EverySelected(m_listSelectShapes, [](CFODrawShape* p) { return p->IsFlat(); });
}

void CFOPCanvasCore::DoDrawShapesToImage(CDC* pDC)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pDC || !pModel || pDC->IsPrinting())
        return;
    // Through the model, so that every observer hears of both changes.
    const BOOL bMargin = pModel->HasMargin();
    const BOOL bGrid = pModel->IsGrid();
    pModel->ShowMargin(FALSE);
    pModel->ShowGrid(FALSE);
    const FOPRect rcPage = pModel->GetPagePosition();
    pModel->m_rcInvalid = rcPage;
    pModel->DoGenInViewLinks(rcPage);
    CRect rcBack(rcPage);
    DoDrawBackGround(pDC, rcBack);
    if (GetCanvasAxisDirection() == -1)
        gfxData.m_bMirroredAxis = TRUE;
    pModel->OnDrawShapeNormal(pDC);
    pModel->ShowMargin(bMargin);
    pModel->ShowGrid(bGrid);
    gfxData.m_bMirroredAxis = FALSE;
}

void CFOPCanvasCore::OnFOPEditSelectAll()
{
    if (!m_pCurrentModel)
        return;
    if (m_pCurrentModel->IsDesignMode()) {
        if (m_pEditShape && m_hEditWnd && ::IsWindow(m_hEditWnd)) {
            ::SendMessageA(m_hEditWnd, EM_SETSEL, 0, -1);
            ::SendMessageA(m_hEditWnd, EM_SCROLLCARET, 0, 0);
            return;
        }
        CWinApp* pApp = AfxGetApp();
        if (pApp)
            pApp->BeginWaitCursor();
        SelectAll();
        if (pApp)
            pApp->EndWaitCursor();
        return;
    }
    CFODrawShape* pFocus = GetFocusShape();
    if (!dynamic_cast<CFOEditBoxShape*>(pFocus))
        return;
    CFONewDrawEdit* pEdit = pFocus->GetCurrentControl();
    HWND hCtrl = pEdit ? pEdit->GetSafeHwnd() : m_hComboWnd;
    if (hCtrl && ::IsWindow(hCtrl)) {
        ::SendMessageA(hCtrl, EM_SETSEL, 0, -1);
        ::SendMessageA(hCtrl, EM_SCROLLCARET, 0, 0);
    }
}

void CFOPCanvasCore::OnFOPUpdateEditSelectAll(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(m_pCurrentModel && m_pCurrentModel->GetCompsCount() > 0 && m_pCurrentModel->IsDesignMode());
}
