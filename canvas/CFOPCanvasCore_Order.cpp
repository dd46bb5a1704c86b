// Stacking order of the selection (to the bottom or top, one step, reversed,
// behind or in front of a picked shape), each change one bracket of
// position changes, and the flashing that draws the eye to shapes.
//
// Flashing runs from a timer of the canvas window, never from a loop that
// pumps messages: a command may delete a flashing shape, change the model
// or close the window while a flash is on. The flash holds a reference on
// each shape, checks at each step that the shape is still in the model,
// and gives every shape its look back however the flash ends.
#include "canvas/CFOPCanvasCore.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "model/FOModelPropIds.h"
#include "model/FOOrderActions.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasEditRes.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FO_VALUE.h"

namespace {

// The listed shapes that lie at the top level of the model, each once, in
// drawing order (the caller's list is sorted in place as well). Order
// numbers are made current first, so the sort never works from stale ones.
std::vector<std::pair<CFODrawShape*, long>> OrderedShapes(CFOPCanvasCore& canvas, CFODataModel* pModel,
                                                          CFOCanvasShapeList* pList, CFODrawShape* pLeaveOut)
{
    std::vector<std::pair<CFODrawShape*, long>> v;
    pModel->RecalcShapesOrdNums();
    canvas.DoSortSelected(pList);
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        // A part of a composite has no place in the model's order.
        if (!p || p == pLeaveOut || !pModel->FindShape(p))
            continue;
        if (std::find_if(v.begin(), v.end(), [p](const auto& e) { return e.first == p; }) != v.end())
            continue;
        v.emplace_back(p, long(pModel->FindShapePosition(p)));
    }
    return v;
}

// A bracket of position changes that opens only when the first change is
// added, so a change of nothing leaves no undo entry.
class OrderBracket
{
public:
    OrderBracket(CFOPCanvasCore& canvas, UINT nText, UINT nType, int bViewRect)
        : m_canvas(canvas), m_nText(nText), m_nType(nType), m_bViewRect(bViewRect)
    {
    }
    ~OrderBracket()
    {
        if (m_bOpen)
            m_canvas.EndAction();
    }
    void Change(CFODrawShape* pShape, long nOld, long nNew)
    {
        if (nOld == nNew)
            return;
        if (!m_bOpen) {
            m_canvas.BegActionExt(m_nText, m_nType, m_bViewRect, 0, 1);
            m_bOpen = TRUE;
        }
        CFOChangeOrdNum* pAction = new CFOChangeOrdNum(m_canvas.GetCurrentModel(), pShape);
        pAction->SetNewOrderType(nNew);
        pAction->SetOldOrderType(nOld);
        m_canvas.AddAction(pAction);
    }

private:
    CFOPCanvasCore& m_canvas;
    UINT m_nText, m_nType;
    int m_bViewRect;
    BOOL m_bOpen = FALSE;
};

BOOL IsDesign(CFOPCanvasCore& canvas)
{
    CFODataModel* pModel = canvas.GetCurrentModel();
    return pModel && pModel->IsDesignMode();
}

} // namespace

void CFOPCanvasCore::PutShapesToBottom(CFOCanvasShapeList* pList)
{
    if (!m_pCurrentModel || !pList || pList->IsEmpty())
        return;
    const auto v = OrderedShapes(*this, m_pCurrentModel, pList, nullptr);
    OrderBracket b(*this, IDS_FO_ORDER_TO_BOTTOM, 4013, 0);
    long nNext = 0;
    for (const auto& e : v)
        b.Change(e.first, e.second, nNext++);
}

void CFOPCanvasCore::MoveShapesToBottom(CFOCanvasShapeList* pList)
{
    if (!m_pCurrentModel || !pList || pList->IsEmpty())
        return;
    const auto v = OrderedShapes(*this, m_pCurrentModel, pList, nullptr);
    OrderBracket b(*this, IDS_FO_ORDER_BACKWARD, 4014, 1);
    long nFree = 0;
    for (const auto& e : v) {
        const long nWanted = e.second == 0 ? 0 : e.second - 1;
        const long nNew = std::max(nWanted, nFree);
        b.Change(e.first, e.second, nNew);
        nFree = nNew + 1;
    }
}

void CFOPCanvasCore::PutShapesToTop(CFOCanvasShapeList* pList)
{
    if (!m_pCurrentModel || !pList || pList->IsEmpty())
        return;
    const auto v = OrderedShapes(*this, m_pCurrentModel, pList, nullptr);
    OrderBracket b(*this, IDS_FO_ORDER_TO_TOP, 4015, 1);
    long nNext = m_pCurrentModel->GetCompsCount() - 1;
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        b.Change(it->first, it->second, nNext--);
}

void CFOPCanvasCore::MoveShapesToTop(CFOCanvasShapeList* pList)
{
    if (!m_pCurrentModel || !pList || pList->IsEmpty())
        return;
    const auto v = OrderedShapes(*this, m_pCurrentModel, pList, nullptr);
    OrderBracket b(*this, IDS_FO_ORDER_FORWARD, 4016, 1);
    long nFree = m_pCurrentModel->GetCompsCount() - 1;
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        const long nNew = std::min(it->second + 1, nFree);
        b.Change(it->first, it->second, nNew);
        nFree = nNew - 1;
    }
}

void CFOPCanvasCore::ReverseOrderOfShapes(CFOCanvasShapeList* pList)
{
    if (!m_pCurrentModel || !pList || pList->IsEmpty())
        return;
    const auto v = OrderedShapes(*this, m_pCurrentModel, pList, nullptr);
    OrderBracket b(*this, IDS_FO_ORDER_REVERSE, 4017, 1);
    for (size_t i = 0, j = v.size() ? v.size() - 1 : 0; i < j; ++i, --j) {
        const long oa = v[i].second, ob = v[j].second;
        b.Change(v[i].first, oa, ob);
        // The first move has shifted the upper shape down by one.
        b.Change(v[j].first, std::max(ob - 1, 0L), oa);
    }
}

void CFOPCanvasCore::PutShapesBehindShape(CFOCanvasShapeList& list, CFODrawShape* pTarget)
{
    if (!m_pCurrentModel || !pTarget || list.IsEmpty())
        return;
    CFOCanvasShapeList copy;
    copy.AddTail(&list);
    const auto v = OrderedShapes(*this, m_pCurrentModel, &copy, pTarget);
    const long n = m_pCurrentModel->GetCompsCount();
    const long t = m_pCurrentModel->FindShapePosition(pTarget);
    if (t < 0 || t == n - 1 || v.empty())
        return;
    std::vector<std::pair<CFODrawShape*, long>> above;
    long h = t;
    for (const auto& e : v)
        if (e.second >= t) {
            above.push_back(e);
            h = std::max(h, e.second);
        }
    if (above.empty() || h - t == 0)
        return;
    OrderBracket b(*this, IDS_FO_ORDER_BEHIND, 4011, 1);
    long nFree = 0;
    for (const auto& e : above) {
        const long nWanted = e.second == 0 ? 0 : e.second - (h - t);
        const long nNew = std::max(nWanted, nFree);
        b.Change(e.first, e.second, nNew);
        nFree = nNew + 1;
    }
}

void CFOPCanvasCore::PutShapesInfrontShape(CFOCanvasShapeList& list, CFODrawShape* pTarget)
{
    if (!m_pCurrentModel || !pTarget || list.IsEmpty())
        return;
    CFOCanvasShapeList copy;
    copy.AddTail(&list);
    const auto v = OrderedShapes(*this, m_pCurrentModel, &copy, pTarget);
    const long n = m_pCurrentModel->GetCompsCount();
    const long t = m_pCurrentModel->FindShapePosition(pTarget);
    if (t <= 0 || v.empty())
        return;
    std::vector<std::pair<CFODrawShape*, long>> below;
    long l = t;
    for (const auto& e : v)
        if (e.second <= t) {
            below.push_back(e);
            l = std::min(l, e.second);
        }
    if (below.empty() || t - l == 0)
        return;
    OrderBracket b(*this, IDS_FO_ORDER_INFRONT, 4012, 1);
    long nFree = n - 1;
    for (auto it = below.rbegin(); it != below.rend(); ++it) {
        const long nNew = std::min(it->second + (t - l), nFree);
        b.Change(it->first, it->second, nNew);
        nFree = nNew - 1;
    }
}

// ---- Commands

void CFOPCanvasCore::OnFOPUpdateFoInfrontShape(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    const BOOL bOn = IsDesign(*this) && !m_listSelectShapes.IsEmpty();
    pCmdUI->Enable(bOn);
    if (bOn)
        pCmdUI->SetCheck(ActionState == 136);
}

void CFOPCanvasCore::OnFOPUpdateFoBehindShape(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    const BOOL bOn = IsDesign(*this) && !m_listSelectShapes.IsEmpty();
    pCmdUI->Enable(bOn);
    if (bOn)
        pCmdUI->SetCheck(ActionState == 137);
}

void CFOPCanvasCore::OnFOPFoReverseOrder()
{
    RestoreActionState(0);
    if (m_listSelectShapes.GetCount() > 1)
        ReverseOrderOfShapes(&m_listSelectShapes);
}

void CFOPCanvasCore::OnFOPUpdateFoReverseOrder(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(IsDesign(*this) && m_listSelectShapes.GetCount() > 1);
}

// ---- Flashing

namespace {

// Properties a flash changes: line width, line colour, background colour
// and pattern colour.
constexpr int kLineWidthId = P_ID_LINE_WIDTH, kLineColorId = 1702, kBkColorId = 1712, kPatternColorId = 1713;

} // namespace

struct CFOPCanvasCore::FlashState
{
    // The look of a shape that a flash changes; a property the shape lacks
    // reads as the library's default.
    struct Look
    {
        int nWidth;
        COLORREF crLine, crBk, crPattern;

        static Look Of(const CFODrawShape* p)
        {
            Look k;
            k.nWidth = ReadInt(p, kLineWidthId, gfxData.m_nDefaultLineWidth);
            k.crLine = ReadColor(p, kLineColorId, gfxData.m_crDefaultLineColor);
            k.crBk = ReadColor(p, kBkColorId, RGB(255, 255, 255));
            k.crPattern = ReadColor(p, kPatternColorId, gfxData.m_crDefaultPatternColor);
            return k;
        }
        void ApplyTo(CFODrawShape* p) const
        {
            FO_VALUE v;
            v.m_nValueType = FO_VALUE::FO_TYPE_INT;
            v.m_nValue = nWidth;
            p->PutPropValue(kLineWidthId, v);
            p->ReleasePenObject();
            v.m_nValueType = FO_VALUE::FO_TYPE_COLOR;
            v.m_crValue = crLine;
            p->PutPropValue(kLineColorId, v);
            p->ReleasePenObject();
            v.m_crValue = crBk;
            p->PutPropValue(kBkColorId, v);
            v.m_crValue = crPattern;
            p->PutPropValue(kPatternColorId, v);
            p->ReleaseBrushObject();
        }
        BOOL operator==(const Look& o) const
        {
            return nWidth == o.nWidth && crLine == o.crLine && crBk == o.crBk && crPattern == o.crPattern;
        }
        static int ReadInt(const CFODrawShape* p, int nId, int nDefault)
        {
            FO_VALUE v;
            return p->GetPropValue(v, nId) ? v.m_nValue : nDefault;
        }
        static COLORREF ReadColor(const CFODrawShape* p, int nId, COLORREF crDefault)
        {
            FO_VALUE v;
            return p->GetPropValue(v, nId) ? v.m_crValue : crDefault;
        }
    };
    struct Entry
    {
        CFODrawShape* pShape;
        Look normal;
        Look lit;
    };
    std::vector<Entry> entries;
    CFODataModel* pModel = nullptr;
    HWND hWnd = nullptr;
    BOOL bWithColor = FALSE;
    // Half periods still to show, the lit one on screen included.
    int nHalvesLeft = 0;
    BOOL bLit = FALSE;
};

namespace {

using FlashLook = CFOPCanvasCore::FlashState::Look;

// Canvases with a running flash, by window: the timer finds its canvas
// here, so a canvas that has gone never receives a step.
std::vector<std::pair<HWND, CFOPCanvasCore*>>& FlashingCanvases()
{
    static std::vector<std::pair<HWND, CFOPCanvasCore*>> v;
    return v;
}

BOOL IsFlashingOn(HWND hWnd, const CFOPCanvasCore* pCanvas)
{
    for (const auto& e : FlashingCanvases())
        if (e.first == hWnd && (!pCanvas || e.second == pCanvas))
            return TRUE;
    return FALSE;
}

void CALLBACK FlashTimerProc(HWND hWnd, UINT, UINT_PTR nId, DWORD)
{
    if (nId != CFOPCanvasCore::FOP_FLASH_TIMER)
        return;
    // Every canvas that flashes on the window takes its step; a step may
    // end a flash, so the list is taken first and checked again.
    std::vector<CFOPCanvasCore*> steps;
    for (const auto& e : FlashingCanvases())
        if (e.first == hWnd)
            steps.push_back(e.second);
    for (CFOPCanvasCore* pCanvas : steps)
        if (IsFlashingOn(hWnd, pCanvas))
            pCanvas->OnFlashTimer();
    // No canvas flashes on this window any more.
    if (!IsFlashingOn(hWnd, nullptr))
        ::KillTimer(hWnd, nId);
}

// Still part of the model: at its top level or inside a shape that is.
BOOL InModel(CFODataModel* pModel, CFODrawShape* pShape)
{
    for (int nDepth = 0; pShape && nDepth < 64; ++nDepth, pShape = pShape->GetMainShape())
        if (pModel->FindShape(pShape))
            return TRUE;
    return FALSE;
}

// The normal look back, unless something else changed the shape while it
// was lit: that change is kept.
void RestoreLook(CFOPCanvasCore::FlashState::Entry& e, BOOL bLit)
{
    if (!bLit || FlashLook::Of(e.pShape) == e.lit)
        e.normal.ApplyTo(e.pShape);
}

// The flash of the listed shapes, each once, and held until the flash lets
// go of it: lit in the complement of its colours, or in the one colour
// given (bWithColor), with a line 2 units wider.
CFOPCanvasCore::FlashState* NewFlash(const CFOCanvasShapeList& list, int nCount, BOOL bWithColor, COLORREF crColor)
{
    CFOPCanvasCore::FlashState* pState = new CFOPCanvasCore::FlashState;
    pState->bWithColor = bWithColor;
    pState->nHalvesLeft = 2 * nCount;
    auto& entries = pState->entries;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        if (!p || std::any_of(entries.begin(), entries.end(), [p](const auto& e) { return e.pShape == p; }))
            continue;
        CFOPCanvasCore::FlashState::Entry e{p, FlashLook::Of(p), FlashLook::Of(p)};
        if (bWithColor) {
            e.lit.crLine = e.lit.crBk = e.lit.crPattern = crColor;
        } else {
            // Every digit of the four-byte colour values inverted.
            e.lit.crLine = ~e.normal.crLine;
            e.lit.crBk = ~e.normal.crBk;
            e.lit.crPattern = ~e.normal.crPattern;
        }
        e.lit.nWidth = e.normal.nWidth + 2;
        p->AddRef();
        entries.push_back(e);
    }
    return pState;
}

} // namespace

void CFOPCanvasCore::FlashShapes(const CFOCanvasShapeList& list, int nCount)
{
    StartFlash(list, nCount, FALSE, 0);
}

void CFOPCanvasCore::FlashShapesWithColor(const CFOCanvasShapeList& list, int nCount, COLORREF crColor)
{
    StartFlash(list, nCount, TRUE, crColor);
}

void CFOPCanvasCore::StartFlash(const CFOCanvasShapeList& list, int nCount, BOOL bWithColor, COLORREF crColor)
{
    StopFlashing();
    if (list.IsEmpty() || nCount < 1)
        return;
    HWND hWnd = m_pCanvasWnd ? m_pCanvasWnd->GetSafeHwnd() : nullptr;
    if (!m_pCurrentModel || !hWnd || !::IsWindow(hWnd))
        return;
    FlashState* pState = NewFlash(list, nCount, bWithColor, crColor);
    pState->pModel = m_pCurrentModel;
    pState->hWnd = hWnd;
    m_pFlash = pState;
    FlashingCanvases().emplace_back(hWnd, this);
    ::SetTimer(hWnd, FOP_FLASH_TIMER, FOP_FLASH_HALF_PERIOD, &FlashTimerProc);
    OnFlashTimer();
}

void CFOPCanvasCore::OnFlashTimer()
{
    FlashState* pState = m_pFlash;
    if (!pState)
        return;
    // Another model on the canvas, or no window to show the flash on.
    HWND hWnd = m_pCanvasWnd ? m_pCanvasWnd->GetSafeHwnd() : nullptr;
    if (m_pCurrentModel != pState->pModel || hWnd != pState->hWnd || !::IsWindow(hWnd)) {
        StopFlashing();
        return;
    }
    CFOCanvasShapeList listShown;
    for (size_t i = 0; i < pState->entries.size();) {
        FlashState::Entry& e = pState->entries[i];
        if (!InModel(pState->pModel, e.pShape)) {
            // Deleted while flashing: it leaves the flash as it was.
            RestoreLook(e, pState->bLit);
            e.pShape->Release();
            pState->entries.erase(pState->entries.begin() + i);
            continue;
        }
        if (pState->bLit)
            RestoreLook(e, TRUE);
        else
            e.lit.ApplyTo(e.pShape);
        listShown.AddTail(e.pShape);
        ++i;
    }
    pState->bLit = !pState->bLit;
    --pState->nHalvesLeft;

    // Flashing in a colour shows even while updates are locked.
    const BOOL bLock = pState->bWithColor ? LockUpdate(FALSE) : IsLockUpdate();
    UpdateVisibleShapes(&listShown, CPoint(0, 0));
    if (!IsLockUpdate())
        ::UpdateWindow(hWnd);
    if (pState->bWithColor)
        LockUpdate(bLock);
    listShown.RemoveAll();

    if (pState->entries.empty() || pState->nHalvesLeft <= 0)
        StopFlashing();
}

void CFOPCanvasCore::StopFlashing(BOOL bRedraw)
{
    FlashState* pState = m_pFlash;
    if (!pState)
        return;
    m_pFlash = nullptr;
    auto& v = FlashingCanvases();
    v.erase(std::remove_if(v.begin(), v.end(), [this](const auto& e) { return e.second == this; }), v.end());
    // The window's timer stays while another canvas flashes on it.
    if (::IsWindow(pState->hWnd) && !IsFlashingOn(pState->hWnd, nullptr))
        ::KillTimer(pState->hWnd, FOP_FLASH_TIMER);
    // Shapes of another model, or of one that is going, are not repainted.
    const BOOL bShow = bRedraw && pState->bLit && m_pCurrentModel == pState->pModel;
    CFOCanvasShapeList listShown;
    for (FlashState::Entry& e : pState->entries) {
        RestoreLook(e, pState->bLit);
        if (bShow && InModel(pState->pModel, e.pShape))
            listShown.AddTail(e.pShape);
    }
    if (!listShown.IsEmpty())
        UpdateVisibleShapes(&listShown, CPoint(0, 0));
    listShown.RemoveAll();
    for (FlashState::Entry& e : pState->entries)
        e.pShape->Release();
    delete pState;
}
