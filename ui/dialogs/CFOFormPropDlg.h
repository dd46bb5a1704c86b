#pragma once
// The form settings dialog (template 28070) and the page settings dialog
// (template 28044). Least forms until the dialogs are built: they show no
// window and answer OK with the values they hold, so that a caller fills
// them before and reads them after. OnOK sets the modified flag when any
// value differs from what was put in (taken by BeginEdit, which DoModal
// calls first).

#include "framework/CString.h"
#include "framework/CWnd.h"
#include "ui/dialogs/FOFontRecord.h"

class MVX_API CFOPagePropDlg
{
public:
    explicit CFOPagePropDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
    virtual ~CFOPagePropDlg() {}
    virtual INT_PTR DoModal();
    // Remembers the values as put in.
    virtual void BeginEdit();
    virtual void OnOK();

    CString m_strCaption;
    COLORREF m_crBkColor = RGB(255, 255, 255);
    COLORREF m_crPatternColor = RGB(0, 0, 0);
    int m_nBrushType = 1;
    COLORREF m_crPageBkColor = RGB(255, 255, 255);
    // Set by the caller when the canvas's y axis points up.
    int m_bAxisFlag = 0;
    int m_bModified = 0;

protected:
    struct PageValues
    {
        CString strCaption;
        COLORREF crBk, crPattern, crPageBk;
        int nBrush;
        bool operator==(const PageValues& o) const
        {
            return strCaption == o.strCaption && crBk == o.crBk && crPattern == o.crPattern &&
                   crPageBk == o.crPageBk && nBrush == o.nBrush;
        }
    };
    PageValues PageNow() const
    {
        return PageValues{m_strCaption, m_crBkColor, m_crPatternColor, m_crPageBkColor, m_nBrushType};
    }
    CWnd* m_pParent;
    PageValues m_pageIn{};
};

class MVX_API CFOFormPropDlg : public CFOPagePropDlg
{
public:
    explicit CFOFormPropDlg(CWnd* pParent = nullptr) : CFOPagePropDlg(pParent) {}
    void BeginEdit() override;
    void OnOK() override;
    virtual void SetFontInfo(tagFO_FONT* pFont);
    virtual void GetFontInfo(tagFO_FONT* pFont);

    tagFO_FONT m_font;
    int m_b3DBorder = 0;
    int m_bCloseButton = 1;
    int m_bMinButton = 1;
    int m_bMaxButton = 1;
    int m_bHelpButton = 0;
    int m_bIcon = 1;
    int m_bTitleBar = 1;

protected:
    tagFO_FONT m_fontIn;
    int m_nFlagsIn[7] = {};
    void FlagsNow(int* p) const;
};
