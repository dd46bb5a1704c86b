// The canvas's runtime class, message plug-ins, pan window, drawing cursor,
// OLE support and warnings.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOViewDropSource.h"
#include "canvas/FOPMsgHandleTool.h"
#include "framework/AfxOle.h"
#include "framework/CWinApp.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "ui/windows/CFOPanWnd.h"

#include <new>

IMPLEMENT_DYNAMIC(FOPMsgHandleTool, CObject)

CRuntimeClass CFOPCanvasCore::classCFOPCanvasCore = {"CFOPCanvasCore", sizeof(CFOPCanvasCore), 0xFFFF, nullptr,
                                                     RUNTIME_CLASS(CObject), nullptr};

CRuntimeClass* CFOPCanvasCore::GetRuntimeClass() const
{
    return &classCFOPCanvasCore;
}

// ---- Message plug-ins

void CFOPCanvasCore::AddPlugin(FOPMsgHandleTool* pTool)
{
    if (!pTool)
        return;
    DetachPlugin(pTool->GetId());
    m_listPlugins.AddTail(pTool);
}

void CFOPCanvasCore::DetachPlugin(int nId)
{
    for (POSITION pos = m_listPlugins.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        FOPMsgHandleTool* pTool = static_cast<FOPMsgHandleTool*>(m_listPlugins.GetNext(pos));
        if (pTool && pTool->GetId() == nId) {
            m_listPlugins.RemoveAt(at);
            delete pTool;
            return;
        }
    }
}

namespace {

// Every plug-in is asked, also after one took the message. A plug-in may
// detach itself or others while it runs, so the pass walks a copy and asks
// only those still listed.
template <class Ask> BOOL PluginPass(CObList& list, Ask ask)
{
    if (list.IsEmpty())
        return FALSE;
    CPtrArray snapshot;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        snapshot.Add(list.GetNext(pos));
    BOOL bTaken = FALSE;
    for (int i = 0; i < snapshot.GetSize(); i++) {
        CObject* p = static_cast<CObject*>(snapshot[i]);
        if (p && list.Find(p) && ask(static_cast<FOPMsgHandleTool*>(p)))
            bTaken = TRUE;
    }
    return bTaken;
}

} // namespace

BOOL CFOPCanvasCore::PluginKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnKeyUp(nChar, nRepCnt, nFlags); });
}

BOOL CFOPCanvasCore::PluginRButtonDown(UINT nFlags, CPoint pt)
{
    FODPtoLP(&pt, 1);
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnRButtonDown(nFlags, pt); });
}

BOOL CFOPCanvasCore::PluginRButtonDblClk(UINT nFlags, CPoint pt)
{
    FODPtoLP(&pt, 1);
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnRButtonDblClk(nFlags, pt); });
}

BOOL CFOPCanvasCore::PluginLButtonDown(UINT nFlags, CPoint pt)
{
    FODPtoLP(&pt, 1);
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnLButtonDown(nFlags, pt); });
}

BOOL CFOPCanvasCore::PluginLButtonUp(UINT nFlags, CPoint pt)
{
    FODPtoLP(&pt, 1);
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnLButtonUp(nFlags, pt); });
}

BOOL CFOPCanvasCore::PluginLButtonDblClk(UINT nFlags, CPoint pt)
{
    FODPtoLP(&pt, 1);
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnLButtonDblClk(nFlags, pt); });
}

BOOL CFOPCanvasCore::PluginMButtonDown(UINT nFlags, CPoint pt)
{
    FODPtoLP(&pt, 1);
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnMButtonDown(nFlags, pt); });
}

BOOL CFOPCanvasCore::PluginMButtonUp(UINT nFlags, CPoint pt)
{
    FODPtoLP(&pt, 1);
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnMButtonUp(nFlags, pt); });
}

BOOL CFOPCanvasCore::PluginMButtonDblClk(UINT nFlags, CPoint pt)
{
    FODPtoLP(&pt, 1);
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnMButtonDblClk(nFlags, pt); });
}

BOOL CFOPCanvasCore::PluginMouseMove(UINT nFlags, CPoint pt)
{
    FODPtoLP(&pt, 1);
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnMouseMove(nFlags, pt); });
}

BOOL CFOPCanvasCore::PluginKillFocus(CWnd* pNewWnd)
{
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnKillFocus(pNewWnd); });
}

BOOL CFOPCanvasCore::PluginSetFocus(CWnd* pOldWnd)
{
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnSetFocus(pOldWnd); });
}

BOOL CFOPCanvasCore::PluginTimer(UINT_PTR nIDEvent)
{
    return PluginPass(m_listPlugins, [&](FOPMsgHandleTool* p) { return p->OnTimer(nIDEvent); });
}

// ---- Pan window

BOOL CFOPCanvasCore::ShowPanWnd(const int& x, const int& y, const int& cx, const int& cy)
{
    if (m_pPanWnd && ::IsWindow(m_pPanWnd->GetSafeHwnd())) {
        m_pPanWnd->MoveWindow(x, y, cx, cy, TRUE);
        m_pPanWnd->InitUpdate();
    } else {
        delete m_pPanWnd;
        m_pPanWnd = new (std::nothrow) CFOPanWnd(this);
        if (!m_pPanWnd)
            return FALSE;
        if (!m_pPanWnd->Create(CRect(x, y, x + cx, y + cy), m_pCanvasWnd)) {
            delete m_pPanWnd;
            m_pPanWnd = nullptr;
            return FALSE;
        }
        m_pPanWnd->ShowWindow(SW_SHOWNOACTIVATE);
    }
    m_pPanWnd->UpdateWindow();
    return TRUE;
}

BOOL CFOPCanvasCore::HidePanWnd()
{
    // Let go first: the window tells the canvas when it goes.
    CFOPanWnd* pPan = m_pPanWnd;
    m_pPanWnd = nullptr;
    if (pPan) {
        if (::IsWindow(pPan->GetSafeHwnd())) {
            pPan->ShowWindow(SW_HIDE);
            pPan->DestroyWindow();
        }
        delete pPan;
    }
    return TRUE;
}

// ---- Drawing cursor, OLE, warnings

void CFOPCanvasCore::SetCurrentDrawingCursor(const UINT& nCursorId)
{
    m_nDrawingCursorId = nCursorId;
    FOSetCursor(nCursorId);
    RestoreActionState(0);
    if (CFODrawShape* pPending = m_pPendingShape) {
        m_pPendingShape = nullptr;
        CFOCanvasShapeList list;
        list.AddTail(pPending);
        UpdateVisibleShapes(&list, CPoint(0, 0));
        pPending->Release();
    }
}

BOOL CFOPCanvasCore::IsOleSupport()
{
    return AfxOleIsInitialized();
}

CFOViewDropSource* CFOPCanvasCore::CreateDropSource()
{
    return new (std::nothrow) CFOViewDropSource;
}

void CFOPCanvasCore::ShowWarningText(const CString& strText)
{
    if (strText.IsEmpty())
        return;
    const HWND hFocus = ::GetFocus();
    // Keys pressed before the warning must not reach the window after it.
    MSG msg;
    if (hFocus)
        while (::PeekMessageA(&msg, hFocus, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        }
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
    if (hFocus && ::IsWindow(hFocus))
        ::SetFocus(hFocus);
}
