#pragma once
// One tab of a tabbed window's tab strip: its label, whether it is the
// selected tab, the page window it shows, the menu of that page, the tab
// page model the page shows (not owned), its look, and the page's scroll
// state while the page is hidden. The strip sets the width from the
// label's text width plus its separator.

#include <windows.h>

#include "framework/CObject.h"
#include "framework/CString.h"

class CFOTabPageModel;
class CWnd;

class MVX_API CFOTabSheetObject : public CObject
{
public:
    CFOTabSheetObject();
    // Deletes the page window object when the tab owns it.
    ~CFOTabSheetObject() override;

    CString GetTabLabel() const { return m_strLabel; }
    void SetTabLabel(const CString& strLabel) { m_strLabel = strLabel; }
    BOOL IsSelected() const { return m_bSelected; }
    void SetSelected(BOOL bSelected) { m_bSelected = bSelected; }
    CWnd* GetWnd() const { return m_pWnd; }
    void SetWnd(CWnd* pWnd) { m_pWnd = pWnd; }
    HMENU GetMenuHandle() const { return m_hMenu; }
    void SetMenuHandle(HMENU hMenu) { m_hMenu = hMenu; }
    CFOTabPageModel* GetTabModel() const { return m_pModel; }
    void SetTabModel(CFOTabPageModel* pModel) { m_pModel = pModel; }

    // Fill choices, width in pixels and colours, for the tab strip.
    BOOL m_bState1 = TRUE;
    BOOL m_bState2 = TRUE;
    int m_nWidth = 60;
    COLORREF m_crInactive = 0;
    COLORREF m_crActive = 0;
    int m_nImage = 0;
    // The tab owns its page window.
    BOOL m_bAutoDelete = FALSE;

    // The page's scroll bars while it is hidden.
    SCROLLINFO m_siVert = {};
    SCROLLINFO m_siHorz = {};
    int m_nVertPos = 0;
    int m_nHorzPos = 0;

protected:
    CString m_strLabel;
    BOOL m_bSelected = FALSE;
    CWnd* m_pWnd = nullptr;
    HMENU m_hMenu = nullptr;
    CFOTabPageModel* m_pModel = nullptr;

private:
    CFOTabSheetObject(const CFOTabSheetObject&) = delete;
    CFOTabSheetObject& operator=(const CFOTabSheetObject&) = delete;
};
