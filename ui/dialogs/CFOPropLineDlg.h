#pragma once
// The line dialog: colour, width and pen style of the line, the start and
// end arrow heads with their widths and lengths, and the no-fill flag.
// Every value has a working copy the controls edit and the copy the caller
// loaded; OK sets the changed flag when one differs. Least form until the
// dialog is built (CFOPropLineDlg_Least.cpp): it shows no window and answers OK.

#include "framework/CDialog.h"
#include "framework/CString.h"

class CFOPCanvasCore;

class MVX_API CFOPropLineDlg : public CDialog
{
public:
    explicit CFOPropLineDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;
    void OnOK() override;

    COLORREF m_crLine = 0;
    COLORREF m_crLoadLine = 0;
    int m_nLineWidth = 1;
    int m_nLoadLineWidth = 1;
    int m_nPenStyle = 0;
    int m_nLoadPenStyle = 0;
    int m_nStartArrow = 0;
    int m_nLoadStartArrow = 0;
    int m_nStartArrowWidth = 5;
    int m_nLoadStartArrowWidth = 5;
    int m_nStartArrowLength = 6;
    int m_nLoadStartArrowLength = 6;
    int m_nEndArrow = 0;
    int m_nLoadEndArrow = 0;
    int m_nEndArrowWidth = 5;
    int m_nLoadEndArrowWidth = 5;
    int m_nEndArrowLength = 6;
    int m_nLoadEndArrowLength = 6;
    BOOL m_bNoFill = TRUE;
    BOOL m_bLoadNoFill = TRUE;
    // FALSE disables the arrow controls.
    BOOL m_bLineLike = TRUE;
    // For the preview; not owned.
    CFOPCanvasCore* m_pCanvas = nullptr;
    // Set by OK when a value differs from its loaded copy; never cleared.
    BOOL m_bModified = FALSE;
};
