#pragma once
// Base of every toolbar entry. A button is a plain object owned by its
// toolbar: it keeps its command, image, style and rectangle (toolbar client
// coordinates), paints itself through the bar's shared draw helper and
// tracks the mouse on the bar's behalf.

#include "framework/CFile.h"
#include "framework/CRect.h"
#include "framework/CObject.h"

#include <commctrl.h>

class CArchive;
class CDC;
class CFOPBtnDrawHelper;
class CFOPToolBar;

// Platform button styles and states, as the toolbar resources use them.
#ifndef TBBS_BUTTON
#define TBBS_BUTTON 0x00000000
#define TBBS_SEPARATOR 0x00000001
#define TBBS_CHECKBOX 0x00000002
#define TBBS_GROUP 0x00000004
#define TBBS_CHECKGROUP (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_DROPDOWN 0x00000008
#define TBBS_CHECKED 0x00010000
#define TBBS_PRESSED 0x00020000
#define TBBS_DISABLED 0x00040000
#define TBBS_HIDDEN 0x00080000
#define TBBS_INDETERMINATE 0x00100000
#define TBBS_WRAPPED 0x00200000
#endif

// Style and state bits of m_nStyle beyond the platform's TBBS_ ones.
#define FOPBS_BTN_HOT 0x01000000
#define FOPBS_BTN_DROPPRESSED 0x04000000
#define FOPBS_BTN_DROPTRACKING 0x08000000
#define FOPBS_BTN_ALWAYSENABLED 0x10000000
#define FOPBS_BTN_VCENTER 0x20000000

// Background of checked buttons.
#define FOP_CLR_CHECKED_BUTTON RGB(221, 221, 233)

class MVX_API CFOPToolBarButton
{
public:
    CFOPToolBarButton() = default;
    CFOPToolBarButton(const CFOPToolBarButton&) = default;
    CFOPToolBarButton& operator=(const CFOPToolBarButton&) = default;
    virtual ~CFOPToolBarButton() {}

    virtual void Serialize(CArchive&) {}
    // The button alone in a file; FALSE when the file does not open or the
    // archive fails.
    virtual BOOL SaveDocument(LPCTSTR lpszPathName);
    virtual BOOL OpenDocument(LPCTSTR lpszPathName);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    virtual void SetMode(BOOL) {}
    virtual void SetStyle(UINT nStyle) { m_nStyle = nStyle; }
    virtual UINT GetStyle() const { return m_nStyle; }
    virtual BOOL FindStyle(UINT nMask) const { return (m_nStyle & nMask) == nMask; }
    virtual void SetPos(int x, int y)
    {
        m_nStartX = x;
        m_nStartY = y;
    }
    virtual void Invalidate(BOOL bErase = TRUE);
    virtual void DoInit(CFOPToolBar* pToolBar, UINT* pInit);
    virtual BOOL CanDrag() { return TRUE; }
    virtual void MethodTemp14(CDC* pDC, CFOPBtnDrawHelper* pData);
    virtual BOOL MethodTemp13(CDC* pDC);
    virtual BOOL MethodTemp12(const CPoint& point);
    virtual void MethodTemp11(const CPoint& point);
    virtual void MethodTemp10();
    virtual UINT MethodTemp9(const CPoint& point);
    virtual void OnHide() {}
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const;
    virtual void SendMessageToButton(UINT nMsg, void* pData);
    virtual void MethodTemp15();
    virtual LRESULT SendNotifyMsg(UINT nCode, DWORD dw1, DWORD dw2);
    virtual void MethodTemp8(CFOPBtnDrawHelper* pData, BOOL bNoPushedLook, int& x, int& y, int& cx, int& cy,
                             int nImageWidth = -1);
    virtual void MethodTemp7(int x, int y, int cx, int cy, CFOPBtnDrawHelper* pData, int nSrcX, int nSrcY);
    virtual void MethodTemp6(CFOPBtnDrawHelper* pData, int x, int y, int cx, int cy, COLORREF cr);
    virtual void MethodTemp5(CFOPBtnDrawHelper* pData, int x, int y, int cx, int cy);
    virtual void MethodTemp4(CFOPBtnDrawHelper* pData, int x, int y, int cx, int cy);
    virtual void MethodTemp3(CFOPBtnDrawHelper* pData, int x, int y, int cx, int cy);
    virtual void MethodTemp2(CFOPBtnDrawHelper* pData);
    virtual void OnMethodTemp8(CDC* pDC, CFOPBtnDrawHelper* pData);

    BOOL IsHidden() const { return (m_nStyle & TBBS_HIDDEN) != 0; }
    CRect GetARect() const { return CRect(m_nStartX, m_nStartY, m_nStartX + m_nWidth, m_nStartY + m_nHeight); }
    void MethodTemp16(CRect& rect) const { rect = GetARect(); }
    int GetItemStartX() const { return m_nStartX; }
    int GetItemStartY() const { return m_nStartY; }
    int GetItemWidth() const { return m_nWidth; }
    int GetItemHeight() const { return m_nHeight; }
    void MethodTemp17(CFOPToolBar* pToolBar);
    // Builds the mask of the image area: 1 over face and highlight pixels.
    void MethodTemp1(CFOPBtnDrawHelper* pData, int x, int y, int cx, int cy);
    // An opened file, or null when it does not open.
    CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    // Copies leaving crTransparent pixels of the source untouched; -1 sizes
    // take the source size, other sizes stretch.
    void TransparentBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, CDC* pSrcDC, int nXSrc,
                        int nYSrc, COLORREF crTransparent, int nWidthDest = -1, int nHeightDest = -1);

    UINT m_nID = 0;
    UINT m_nImage = 0;
    UINT m_nStyle = 0;
    int m_nStartX = -1;
    int m_nStartY = -1;
    int m_nWidth = 32;
    int m_nHeight = 32;
    int m_nKind = 0;
    CFOPToolBar* m_pToolBar = nullptr;

protected:
    BOOL IsInside(const CPoint& point) const
    {
        return point.x >= m_nStartX && point.x <= m_nStartX + m_nWidth && point.y >= m_nStartY &&
               point.y <= m_nStartY + m_nHeight;
    }
};
