#pragma once
// "General": the text properties of a shape or table cell: caption and name,
// the flat, visible and lock flags, the font, a text effect, the alignments
// and the multi-line flag. The font travels as a tagFO_FONT. Least form of
// the font sample (CFOPropTextDlg_Least.cpp): no preview is drawn yet.

#include "framework/CButton.h"
#include "framework/CComboBox.h"
#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"
#include "framework/CString.h"
#include "ui/dialogs/FOFontRecord.h"
#include "ui/widgets/CFOFontNameCombo.h"
#include "ui/widgets/CFOImageButton.h"
#include "ui/widgets/FOPDropDownButtons.h"

class CFOPCanvasCore;

class MVX_API CFOPropTextDlg : public CDialog
{
    DECLARE_DYNAMIC(CFOPropTextDlg)

public:
    explicit CFOPropTextDlg(CWnd* pParent = nullptr);

    // Adapts the sample's point size to the canvas's display; not owned.
    CFOPCanvasCore* m_pCanvas;
    CString m_strCaption;
    BOOL m_bFlat;
    // 0 left, 1 centre, 2 right; -1 none.
    int m_nHorzAlign;
    // 0 top, 1 middle, 2 bottom; -1 none.
    int m_nVertAlign;
    BOOL m_bLock;
    CString m_strName;
    BOOL m_bVisible;
    CFOFontNameCombo m_wndFaceList;
    // 0 "None", 1 "Normal", 2 "Shadow", 3 "Sun Rise", 4 "Sun Set".
    int m_nTextEffect;
    CComboBox m_wndSizeList;
    // The loaded text effect.
    int m_nEntryTextEffect;
    // The values the caller loaded (the font ones by SetFontInfo).
    CString m_strLoadCaption;
    BOOL m_bLoadFlat;
    int m_nLoadHorzAlign;
    int m_nLoadVertAlign;
    BOOL m_bLoadLock;
    CString m_strLoadName;
    BOOL m_bLoadVisible;
    BOOL m_bLoadMultiline;
    COLORREF m_crLoadText;
    CString m_strLoadFaceName;
    int m_nLoadHeight;
    int m_nLoadPointSize;
    int m_nLoadWeight;
    BOOL m_bLoadItalic;
    BOOL m_bLoadUnderline;
    BOOL m_bLoadStrikeout;
    // 1 when OK found a value different from its loaded one.
    int m_nModified;
    CFOImageButton m_btnHelp;
    FOPDropDownColorPickerButton m_btnTextColor;
    BOOL m_bMultiline;
    COLORREF m_crText;
    CString m_strFaceName;
    int m_nHeight;
    int m_nPointSize;
    int m_nWeight;
    BOOL m_bItalic;
    BOOL m_bUnderline;
    BOOL m_bStrikeout;

    // Face name, height, point size, weight and the three flags, into the
    // font fields and their loaded values; the colour is not read.
    virtual void SetFontInfo(tagFO_FONT* pFont);
    // The same fields back; the colour is not written.
    virtual void GetFontInfo(tagFO_FONT* pFont);
    // The standard sizes into the size list.
    virtual void InitFontSize();

    void PreInitDialog() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnFoMultiline();
    afx_msg void OnFoBold();
    afx_msg void OnFoItalic();
    afx_msg void OnFoStrikeout();
    afx_msg void OnFoUnderline();
    afx_msg void OnSelchangeFaceList();
    afx_msg void OnSelchangeSizeList();
    afx_msg void OnEditchangeSizeList();
    afx_msg void OnTextColorChange();
    afx_msg BOOL OnNcActivate(BOOL bActive);
    DECLARE_MESSAGE_MAP()

    // A typed or listed size: digits only, 0 to 1000.
    void TakeSizeText(const CString& strSize);
    // The sample shows the font fields (least form: nothing to show).
    void UpdateSample();
    // The point size as the canvas shows it.
    int AdaptedPointSize() const;

    CDlgTemplateBuilder m_template;
};
