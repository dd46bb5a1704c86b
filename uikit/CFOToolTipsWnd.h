#pragma once
// The balloon tooltip of the canvas windows: it keeps no list of tools but
// asks its parent window object for the tip under the mouse whenever the
// mouse moves. Shows after the show delay, hides after the hide delay or at
// a click or key. The balloon shape, shadow and fading are not drawn yet:
// the tip is a plain framed box with the title on its first line.

#include "framework/CRect.h"
#include "framework/CString.h"
#include "framework/CWnd.h"

// One tooltip request. The mask says which of the fields after it the
// request sets (1 styles, 2 effect and granularity, 4 colours, 8 direction,
// 16 behaviour, 32 transparency); the text is a title and paragraphs
// separated by "@".
class MVX_API FOP_TIP_INFO
{
public:
    FOP_TIP_INFO() = default;
    FOP_TIP_INFO(const FOP_TIP_INFO&) = default;
    virtual ~FOP_TIP_INFO() {}
    FOP_TIP_INFO& operator=(const FOP_TIP_INFO&) = default;

    WORD wData1 = 0, wData2 = 0;
    RECT rectBounds = {0, 0, 0, 0};
    CString strText;
    UINT nMask = 0;
    UINT nStyles = 0;
    UINT nDirection = 0;
    UINT nEffect = 0;
    UINT nBehaviour = 0;
    BYTE nGranularity = 0;
    BYTE nTransparency = 0;
    COLORREF crBegin = RGB(247, 249, 253);
    COLORREF crEnd = RGB(247, 249, 253);
};

class MVX_API CFOToolTipsWnd : public CWnd
{
public:
    enum : UINT_PTR { TimerShow = 0x100, TimerHide = 0x101, TimerAppear = 0x102, TimerHiding = 0x103 };
    enum : UINT { StateHidden = 0, StateAppearing = 1, StateShown = 2, StateHiding = 3 };

    CFOToolTipsWnd();
    ~CFOToolTipsWnd() override;

    // A top-most tool window owned by the parent; FALSE when it cannot be
    // made.
    BOOL Create(CWnd* pParentWnd, BOOL bBalloon = TRUE);
    BOOL DestroyWindow() override;
    void SetParentWindow(CWnd* pWnd) { m_pParentWnd = pWnd; }
    CWnd* GetParentWindow() const { return m_pParentWnd; }
    // Indexes 0 to 8; others are ignored (0 read).
    void SetSize(UINT nIndex, DWORD dwValue);
    DWORD GetSize(UINT nIndex) const;
    void SetDefaultSizes(BOOL bBalloon);
    // Type 2 hide delay, 3 show delay, 4 and 5 unused delays.
    void SetDelayTime(DWORD dwType, DWORD dwTime);
    DWORD GetDelayTime(DWORD dwType) const;
    BOOL IsVisible() const { return m_hWnd && (::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0; }
    UINT GetState() const { return m_nState; }
    // The text of the tip on screen.
    const CString& GetShownText() const { return m_infoShown.strText; }

    // Mouse moves look the tool up; presses, the wheel and keys stop all.
    // Always FALSE.
    BOOL RelayEvent(MSG* pMsg);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void HideTooltip();
    void StopAll();
    void SetNewTooltip(HWND hTool, const FOP_TIP_INFO& info, BOOL bDelayed, BOOL bHelp);
    void SetAutoPopTimer();
    // 0 kills all four timers.
    void KillTimers(DWORD dwTimerId = 0);
    // The window whose parent window object gives a tip for the screen
    // point, or null.
    HWND GenToolTipShowing(POINT* pt, FOP_TIP_INFO& info);
    BOOL GenToolTipShowing(HWND hWnd, POINT* pt, FOP_TIP_INFO& info);
    HWND GetWndFromPoint(POINT* pt, BOOL bDisabled);
    BOOL IsCursorOverTooltip() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimerTick(UINT_PTR nIDEvent);
    void PreDisplay(POINT* pt);
    void Paint(HDC hdc);
    void DoHide();

    HWND m_hParentWnd = nullptr;
    CWnd* m_pParentWnd = nullptr;
    POINT m_ptLastMouse = {0, 0};
    HWND m_hShownTool = nullptr;
    BOOL m_bShownHelp = FALSE;
    FOP_TIP_INFO m_infoShown;
    BOOL m_bNextPending = FALSE;
    BOOL m_bNextDelayed = FALSE;
    HWND m_hNextTool = nullptr;
    BOOL m_bNextHelp = FALSE;
    FOP_TIP_INFO m_infoNext;
    UINT m_nState = StateHidden;
    DWORD m_dwHideDelay = 5000, m_dwShowDelay = 500, m_dwDelay4 = 0, m_dwDelay5 = 0;
    DWORD m_arSizes[9] = {};
};
