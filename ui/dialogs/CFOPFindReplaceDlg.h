#pragma once
// The find and the find-and-replace dialog of the canvas, and the search
// record every canvas of the process shares. Least form: one small dialog
// built in memory with the find text, the replace text, the three options
// and the four buttons; histories, the type list and the resource
// templates come with the dialogs themselves.

#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"
#include "framework/CList.h"

class CFOPCanvasCore;
class CFOPFindReplaceDlg;

typedef CList<CString, const CString&> CFOPFindHistory;

// The last options and texts of find and replace, one per process
// (CFOPCanvasCore::GetFindDlgData).
class MVX_API CFOPFindRepData
{
public:
    // bProbeRegExp: try whether the script regular-expression object can
    // be made (RegExpReady); FALSE leaves it unavailable.
    explicit CFOPFindRepData(BOOL bProbeRegExp = TRUE);
    // Tries once whether the object can be made; sets RegExpReady.
    void ProbeRegExp();

    CFOPFindReplaceDlg* FindDialog = nullptr;
    BOOL FindOnly = TRUE;
    CString FindString;
    CString ReplaceString;
    BOOL MatchCase = FALSE;
    BOOL SearchDown = TRUE;
    BOOL MatchFull = FALSE;
    BOOL ReplaceSelOnly = FALSE;
    BOOL UseRegExp = FALSE;
    BOOL RegExpReady = FALSE;
    BOOL RegExpProbed = FALSE;
    // 0 names no property: nothing matches until a dialog sets an id.
    int FindPropID = 0;
    CFOPFindHistory FindHistory{10};
    CFOPFindHistory ReplaceHistory{10};
    CFOPCanvasCore* FindCanvas = nullptr;
};

class MVX_API CFOPFindReplaceDlg : public CDialog
{
public:
    // Action codes of the buttons.
    enum
    {
        ActionClose = 0,
        ActionFindNext = 1,
        ActionMarkAll = 2,
        ActionReplace = 3,
        ActionReplaceAll = 4
    };
    // Control ids of the least template.
    enum
    {
        IdFindText = 1001,
        IdReplaceText = 1002,
        IdMatchCase = 1003,
        IdMatchFull = 1004,
        IdRegExp = 1005,
        IdSearchDown = 1006,
        IdSelOnly = 1007,
        IdFindNext = 1010,
        IdMarkAll = 1011,
        IdReplace = 1012,
        IdReplaceAll = 1013
    };

    CFOPFindReplaceDlg();

    // Before DoModal.
    void SetMatchCase(BOOL b) { m_bMatchCase = b; }
    void SetMatchFull(BOOL b) { m_bMatchFull = b; }
    void SetFindPropID(int nId) { m_nFindPropID = nId; }
    void SetSearchDown(BOOL b) { m_bSearchDown = b; }
    void EnableReplaceSelOnly(BOOL b = TRUE) { m_bEnableSelOnly = b; }
    void SetReplaceSelOnly(BOOL b) { m_bReplaceSelOnly = b; }
    void SetReplaceString(const CString& str) { m_strReplace = str; }
    void SetFindString(const CString& str) { m_strFind = str; }
    // Builds the template of the find (TRUE) or the replace dialog; the
    // canvas calls it before DoModal.
    void PrepareTemplate(UINT nIDTemplate);

    // Read by the canvas in FindReplaceEvent.
    BOOL IsTerminating() const { return m_nAction == ActionClose; }
    BOOL FindNext() const { return m_nAction == ActionFindNext; }
    BOOL MarkAll() const { return m_nAction == ActionMarkAll; }
    BOOL ReplaceCurrent() const { return m_nAction == ActionReplace; }
    BOOL SearchDown() const { return m_bSearchDown; }
    BOOL MatchCase() const { return m_bMatchCase; }
    BOOL MatchFull() const { return m_bMatchFull; }
    int FindPropID() const { return m_nFindPropID; }
    CString GetFindString() const { return m_strFind; }
    CString GetReplaceString() const { return m_strReplace; }
    BOOL ReplaceSelOnly() const { return m_bReplaceSelOnly; }
    int GetAction() const { return m_nAction; }

    // A button press: stores the action code, notes the texts in the
    // histories and asks the canvas to run it. Tests set the fields with
    // the setters above and call it without a window.
    int DoAction(int nAction);

    CFOPFindHistory* m_pFindHistory = nullptr;
    CFOPFindHistory* m_pReplaceHistory = nullptr;
    CFOPCanvasCore* m_pCanvas = nullptr;
    BOOL m_bFindOnly = TRUE;
    BOOL m_bUseRegExp = FALSE;
    BOOL m_bRegExpReady = FALSE;

    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The controls' values into the fields.
    void ReadControls();

    CDlgTemplateBuilder* m_pTemplate = nullptr;
    int m_nAction = ActionClose;
    BOOL m_bMatchCase = FALSE;
    BOOL m_bMatchFull = FALSE;
    BOOL m_bSearchDown = TRUE;
    BOOL m_bEnableSelOnly = FALSE;
    BOOL m_bReplaceSelOnly = FALSE;
    int m_nFindPropID = 0;
    CString m_strFind;
    CString m_strReplace;

public:
    ~CFOPFindReplaceDlg() override;
};
