#pragma once
// The print header and footer dialog (template 28028). Least form until the
// dialog is built: it shows no window and answers OK with the values it
// holds, so that a caller fills them before and reads them after. Its page
// setup button would set m_bPageSetupChanged.

#include "framework/CString.h"
#include "framework/CWnd.h"
#include "ui/dialogs/FOFontRecord.h"

class CFODataModel;

class MVX_API CFOPrintHeaderFooterDlg
{
public:
    explicit CFOPrintHeaderFooterDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
    virtual ~CFOPrintHeaderFooterDlg() {}
    virtual INT_PTR DoModal();
    void SetCurrentModel(CFODataModel* pModel) { m_pModel = pModel; }
    CFODataModel* GetCurrentModel() const { return m_pModel; }
    virtual void SetFontInfo(tagFO_FONT* pFont)
    {
        if (pFont)
            m_font = *pFont;
    }
    virtual void GetFontInfo(tagFO_FONT* pFont)
    {
        if (pFont)
            *pFont = m_font;
    }

    tagFO_FONT m_font;
    CString m_strHeaderLeft, m_strHeaderCenter, m_strHeaderRight;
    CString m_strFooterLeft, m_strFooterCenter, m_strFooterRight;
    int m_bPageSetupChanged = 0;

protected:
    CWnd* m_pParent;
    CFODataModel* m_pModel = nullptr;
};
