#pragma once
// The object hooked on each system popup menu window ("#32768") while it
// lives: it paints the window off-screen and draws the themed border.

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "uikit/CFOPMenuBaseWnd.h"

class CFOPMenuTheme;

struct FOPPopupMenuState
{
    int nValid;
    HMENU hMenu;
    CFOPMenuTheme* pTheme;
    int bPainted;
    CRect rcButton;
};

class MVX_API CFOPPopupMenu : public CFOPMenuBaseWnd
{
public:
    CFOPPopupMenu();
    ~CFOPPopupMenu() override;

    void MethodTempx5(HMENU hMenu);
    void MethodTempx2(CFOPMenuTheme* pTheme) { m_pState->pTheme = pTheme; }
    HWND GetHWnd() const { return GetHookedWnd(); }
    HMENU GetHMenu() const { return m_pState->hMenu; }
    // The border, and the segment where the menu touches its button.
    void MethodTempx4(CDC* pDC);
    // Writes every item back so that the system measures and draws it anew.
    void MethodTempx1();
    void MethodTempx3() {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    FOPPopupMenuState* m_pState;

    static BOOL m_bWithProp1;
    static BOOL m_bWithProp2;
    static BOOL m_bWithProp3;
    static int m_iRefCount;
};

// An off-screen copy of a rectangle of another context, copied back when
// it ends.
class MVX_API CFOPMemDC : public CDC
{
    DECLARE_DYNAMIC(CFOPMemDC)
public:
    // A fill colour of -1 leaves the bitmap as made; an empty rectangle
    // takes the target's clip box.
    CFOPMemDC(CDC* pDC, const CRect& rect, COLORREF crFill);
    ~CFOPMemDC() override;

    CDC* m_pTarget;
    CRect m_rect;
    CBitmap m_bitmap;
    HBITMAP m_hOldBitmap;
    int m_bValid;
};

// Border of themed popup menus.
#define FOP_CLR_POPUP_BORDER RGB(148, 168, 194)
