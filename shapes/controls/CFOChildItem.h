#pragma once
// Child items: the small buttons and arrows inside an in-shape control.
// They have no windows; their rectangles are in the canvas's logical
// coordinates, the control routes mouse and key input to them, draws them
// on the canvas's device context and owns them. A click is reported to the
// control through DoClickEvent.

#include "framework/CRect.h"
#include "framework/CString.h"
#include "framework/Framework.h"
#include "geometry/FOPRect.h"

class CDC;
class CWnd;
class CFODrawShape;
class CFOControlBase;

class MVX_API CFOChildItem
{
public:
    explicit CFOChildItem(CFOControlBase* pOwner);
    virtual ~CFOChildItem();
    CFOChildItem(const CFOChildItem&) = delete;
    CFOChildItem& operator=(const CFOChildItem&) = delete;

    virtual void SetRect(const FOPRect& rc);
    virtual FOPRect GetRect();
    // Right and bottom edges excluded.
    virtual BOOL HitTest(CPoint point);
    // Whether the owner's active child is this item.
    virtual BOOL HasFocus();
    virtual void SetText(const char* lpszText);
    virtual CString GetText();
    virtual void Refresh();
    virtual BOOL DoMouseMove(UINT nFlags, CPoint point);
    virtual BOOL DoLButtonDown(UINT nFlags, CPoint point);
    virtual BOOL DoLButtonUp(UINT nFlags, CPoint point);
    virtual BOOL DoLButtonDblClk(UINT nFlags, CPoint point);
    virtual BOOL DoMButtonDown(UINT nFlags, CPoint point);
    virtual BOOL DoMButtonUp(UINT nFlags, CPoint point);
    virtual BOOL DoMButtonDblClk(UINT nFlags, CPoint point);
    virtual BOOL DoRButtonDown(UINT nFlags, CPoint point);
    virtual BOOL DoRButtonUp(UINT nFlags, CPoint point);
    virtual BOOL DoRButtonDblClk(UINT nFlags, CPoint point);
    virtual BOOL DoMouseMoveOver(UINT nFlags, CPoint point);
    virtual void DoCancelMode();
    virtual BOOL DoKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL DoKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void DoSysColorChange();
    virtual void DoDraw(CDC* pDC, BOOL bDrawState);
    virtual BOOL DoKeyPressed(UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags);

    CWnd* GetWndPtr() const;
    CFODrawShape* GetDrawShape() const;
    BOOL IsTransparent() const { return m_bTransparent; }
    void SetTransparent(const BOOL& bTransparent) { m_bTransparent = bTransparent; }
    CFOControlBase* GetOwner() const { return m_pOwner; }

protected:
    CFOControlBase* m_pOwner;
    FOPRect m_rcItem;
    CString m_strText;
    int m_bCharPending;
    char m_chLeadByte;
    int m_bTransparent;
};

// A push button: pressed while the left button or the space bar is held
// over it; a release over it is a click.
class MVX_API CFOButtonItem : public CFOChildItem
{
public:
    explicit CFOButtonItem(CFOControlBase* pOwner);

    BOOL DoMouseMove(UINT nFlags, CPoint point) override;
    BOOL DoLButtonDown(UINT nFlags, CPoint point) override;
    BOOL DoLButtonUp(UINT nFlags, CPoint point) override;
    void DoCancelMode() override;
    BOOL DoKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL DoKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void DoDraw(CDC* pDC, BOOL bDrawState) override;

    BOOL IsPressed() const { return m_bPressed; }
    BOOL IsTracking() const { return m_bTracking; }
    BOOL IsRedrawOnChange() const { return m_bRedrawOnChange; }

protected:
    // The pressed look: drawing state on, the item has the focus and is
    // pressed.
    BOOL IsPressedLook(BOOL bDrawState);
    // The face: the work rectangle in the pressed gradient or the face
    // colour. crText picks the gradient.
    void DrawFace(CDC* pDC, BOOL bPressedLook, COLORREF crFace, COLORREF crText);
    virtual void GetFaceColors(COLORREF& crFace, COLORREF& crText);
    // The text centred on one line in the item rectangle.
    void DrawCaption(CDC* pDC);

    int m_bPressed;
    int m_bTracking;
    int m_bRedrawOnChange;
};

// The drop button of a date-time edit: an icon, and clicks reported to the
// control only.
class MVX_API CFODateTimeButtonItem : public CFOButtonItem
{
public:
    explicit CFODateTimeButtonItem(CFOControlBase* pOwner);
    ~CFODateTimeButtonItem() override;

    BOOL DoMouseMove(UINT nFlags, CPoint point) override;
    BOOL DoLButtonDown(UINT nFlags, CPoint point) override;
    BOOL DoLButtonUp(UINT nFlags, CPoint point) override;
    BOOL DoKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void DoDraw(CDC* pDC, BOOL bDrawState) override;

protected:
    void GetFaceColors(COLORREF& crFace, COLORREF& crText) override;

    HICON m_hIcon;
};

// The arrow button of a combo box.
class MVX_API CFOComboBoxItem : public CFOButtonItem
{
public:
    explicit CFOComboBoxItem(CFOControlBase* pOwner) : CFOButtonItem(pOwner) {}
    void DoDraw(CDC* pDC, BOOL bDrawState) override;

protected:
    void GetFaceColors(COLORREF& crFace, COLORREF& crText) override;
};

// A spin arrow: clicks at once on press, then repeats on mouse moves while
// held, first after 500 ms, then faster down to every 50 ms.
class MVX_API CFOArrowBase : public CFOButtonItem
{
public:
    explicit CFOArrowBase(CFOControlBase* pOwner);

    BOOL DoMouseMove(UINT nFlags, CPoint point) override;
    BOOL DoLButtonDown(UINT nFlags, CPoint point) override;
    BOOL DoLButtonUp(UINT nFlags, CPoint point) override;

    DWORD GetRepeatInterval() const { return m_dwInterval; }

protected:
    // Background and colours shared by the two arrows.
    void DrawArrowFace(CDC* pDC, const FOPRect& rcBack, BOOL bPressedLook, BOOL bGradient);

    DWORD m_dwLastClick;
    DWORD m_dwInterval;
};

class MVX_API CFOUpArrowItem : public CFOArrowBase
{
public:
    explicit CFOUpArrowItem(CFOControlBase* pOwner) : CFOArrowBase(pOwner) {}
    void DoDraw(CDC* pDC, BOOL bDrawState) override;
};

class MVX_API CFODownArrowItem : public CFOArrowBase
{
public:
    explicit CFODownArrowItem(CFOControlBase* pOwner) : CFOArrowBase(pOwner) {}
    void DoDraw(CDC* pDC, BOOL bDrawState) override;
};

// A push button with normal, focus and selected bitmaps, each a packed DIB
// in a movable global block.
class MVX_API CFOBitmapButtonItem : public CFOButtonItem
{
public:
    explicit CFOBitmapButtonItem(CFOControlBase* pOwner);
    ~CFOBitmapButtonItem() override;

    void DoDraw(CDC* pDC, BOOL bDrawState) override;
    // The largest width and height of the three bitmaps.
    virtual CSize GetBmpSize();

    BOOL LoadBitmaps(const char* lpszNormal, const char* lpszSelected = nullptr, const char* lpszFocus = nullptr);
    BOOL LoadBitmaps(UINT nNormal, UINT nSelected = 0, UINT nFocus = 0);
    void FreeAllResource();
    HANDLE LoadResourceBitmap(const char* lpszName);
    CSize GetBmpSize(HANDLE hDib);

protected:
    HANDLE m_hNormal;
    HANDLE m_hFocus;
    HANDLE m_hSelected;
};
