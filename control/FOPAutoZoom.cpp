#include "control/FOPAutoZoom.h"

#include "canvas/CFODrawView.h"
#include "canvas/CFOPCanvasCore.h"
#include "control/CMapvexCtrl.h"
#include "framework/CStatusBar.h"
#include "framework/CWinThread.h"
#include "init/FOUtilities.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPFrameWnd.h"

void FOPAutoZoom::Command(const FOPAutoTarget& t, void (CFOPCanvasCore::*pfnCommand)(), LPCTSTR pszEvent)
{
    t.RunCanvasCommand(pfnCommand, pszEvent);
}

long FOPAutoZoom::GetZoomPercent(const FOPAutoTarget& t)
{
    return t.HasView() ? t.pCanvas->GetZoomPercent() : 0;
}

void FOPAutoZoom::SetZoomPercent(const FOPAutoTarget& t, long nZoom)
{
    if (!t.HasView())
        return;
    t.pCanvas->SetZoomScale(static_cast<int>(nZoom), 1, TRUE);
    if (t.pCtrl)
        t.pCtrl->FireEventByName("DoZoomPercent", nZoom);
}

void FOPAutoZoom::ZoomToRect(const FOPAutoTarget& t, long xLeft, long yTop, long xRight, long yBottom)
{
    if (!t.HasView())
        return;
    t.pCanvas->ZoomToRect(CRect(xLeft, yTop, xRight, yBottom));
    if (t.pCtrl)
        t.pCtrl->FireEventByName("DoZoomToRect", xLeft, yTop, xRight, yBottom);
}

void FOPAutoZoom::UpdateScrollSize(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pView->UpdateScrollBarSize();
}

BOOL FOPAutoZoom::IsRulerVisible(const FOPAutoTarget& t)
{
    return t.HasView() && t.pCanvas->IsRulerVisible();
}

void FOPAutoZoom::ShowRulers(const FOPAutoTarget& t, BOOL bVisible)
{
    if (t.HasView())
        t.pCanvas->ShowRulers(bVisible);
}

// The rulers and the grid spacing share the model's interface unit.
void FOPAutoZoom::SetRulerUnit(const FOPAutoTarget& t, short nUnit)
{
    if (!t.HasView())
        return;
    t.pCanvas->ChangeRulerUnit(static_cast<FieldUnit>(nUnit));
    if (t.HasModel())
        t.pModel->SetUIUnit(static_cast<FieldUnit>(nUnit));
}

// The status bar, then the toolbars "Standard" and "Format" of the
// thread's main window when that is the kit's frame.
void FOPAutoZoom::HideAllToolBars(const FOPAutoTarget&)
{
    CFOPFrameWnd* frame = dynamic_cast<CFOPFrameWnd*>(AfxGetMainWnd());
    if (!frame)
        return;
    CControlBar* status = nullptr;
    CControlBar* standard = nullptr;
    CControlBar* format = nullptr;
    for (POSITION pos = frame->m_listControlBars.GetHeadPosition(); pos;) {
        CControlBar* bar = static_cast<CControlBar*>(frame->m_listControlBars.GetNext(pos));
        if (!bar || !bar->GetSafeHwnd())
            continue;
        CString title;
        bar->GetWindowText(title);
        if (!status && bar->IsKindOf(RUNTIME_CLASS(CStatusBar)))
            status = bar;
        else if (!standard && title == "Standard")
            standard = bar;
        else if (!format && title == "Format")
            format = bar;
    }
    for (CControlBar* bar : {status, standard, format})
        if (bar)
            frame->ShowControlBar(bar, FALSE, FALSE);
}

void FOPAutoZoom::HideCanvasBorder(const FOPAutoTarget& t)
{
    if (!t.HasView())
        return;
    FOSetCanvasExpand(FALSE);
    t.pCanvas->LockUpdate(TRUE);
    t.pView->UpdateScrollBarSize();
    CSize offset = t.pCanvas->GetCanvasOriginOffset();
    CPoint pt(offset.cx, offset.cy);
    t.pCanvas->FODPtoLP(&pt, 1);
    FOPMessageSend(FOPGetViewUpdateMessage(), reinterpret_cast<WPARAM>(t.pCtrl), 100);
    t.pCanvas->LockUpdate(FALSE);
}

void FOPAutoZoom::HideAllScrollBars(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pView->HideAllScrollBars();
}

void FOPAutoZoom::ShowScrollBar(const FOPAutoTarget& t, BOOL bHorz, BOOL bVert)
{
    if (t.HasView() && !bHorz && !bVert)
        t.pView->HideAllScrollBars();
}
