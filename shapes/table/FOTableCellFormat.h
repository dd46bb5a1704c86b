#pragma once
// What a table cell of either generation shows and how: fill, font, text
// alignment, edit settings, picture file and the border frame. Both cell
// classes carry it; each keeps its own defaults for the alignment.

#include "framework/CString.h"
#include "shapes/table/CFOPCellRect.h"

class CDC;

class MVX_API FOTableCellFormat
{
public:
    explicit FOTableCellFormat(UINT nHorzAlign);
    virtual ~FOTableCellFormat() {}
    // Every attribute above.
    void AssignFormat(const FOTableCellFormat& source);

    // ---- Fill
    COLORREF GetBkColor() const { return m_crBkColor; }
    void SetBkColor(const COLORREF& cr) { m_crBkColor = cr; }
    COLORREF GetPatternColor() const { return m_crPatternColor; }
    void SetPatternColor(const COLORREF& cr) { m_crPatternColor = cr; }
    int GetBrushType() const { return m_nBrushType; }
    void SetBrushType(const int& nType) { m_nBrushType = nType; }
    BOOL GetTransparent() const { return m_bTransparent; }
    void SetTransparent(const BOOL& b) { m_bTransparent = b; }
    int GetBrushHatch() const { return m_nBrushHatch; }
    // 0 to 5; other values are ignored.
    void SetBrushHatch(const int& nHatch);

    // ---- Font
    CString GetFaceName() const { return m_strFaceName; }
    // A null name is ignored.
    void SetFaceName(const char* lpszFace);
    int GetPointSize() const { return m_nPointSize; }
    // 2 and above; the height follows.
    void SetPointSize(const int& nSize, CDC* pDC = nullptr);
    int GetHeight() const { return m_nHeight; }
    // The point size follows.
    void SetHeight(const int& nHeight, CDC* pDC = nullptr);
    int GetWeight() const { return m_nWeight; }
    // 0 to 1000; other values are ignored.
    void SetWeight(const int& nWeight);
    BOOL GetItalic() const { return m_bItalic; }
    void SetItalic(const BOOL& b) { m_bItalic = b; }
    BOOL GetUnderline() const { return m_bUnderline; }
    void SetUnderline(const BOOL& b) { m_bUnderline = b; }
    BOOL GetStrikeout() const { return m_bStrikeout; }
    void SetStrikeout(const BOOL& b) { m_bStrikeout = b; }
    COLORREF GetFontColor() const { return m_crFontColor; }
    void SetFontColor(const COLORREF& cr) { m_crFontColor = cr; }

    // ---- Text and editing
    UINT GetTextHorzAlignment() const { return m_nHorzAlign; }
    void SetTextHorzAlignment(const UINT& n) { m_nHorzAlign = n; }
    UINT GetTextVertAlignment() const { return m_nVertAlign; }
    void SetTextVertAlignment(const UINT& n) { m_nVertAlign = n; }
    BOOL IsMultiLine() const { return m_bMultiLine; }
    void SetMultiLine(const BOOL& b) { m_bMultiLine = b; }
    BOOL GetWithLabelEditing() const { return m_bWithLabelEditing; }
    void SetWithLabelEditing(const BOOL& b) { m_bWithLabelEditing = b; }
    // 0 "None", 1 "Normal", 2 "Shadow", 3 "Sun Rise", 4 "Sun Set".
    int GetTextEffect() const { return m_nTextEffect; }
    void SetTextEffect(const int& n) { m_nTextEffect = n; }

    // The picture's file; only the name is kept here.
    CString GetImageFile() const { return m_strImageFile; }
    void SetImageFile(const CString& strFile) { m_strImageFile = strFile; }

    // ---- Cell content that pasting cells carries over
    // The text of the cell's choice list.
    CString GetChoiceText() const { return m_strChoiceText; }
    void SetChoiceText(const CString& str) { m_strChoiceText = str; }
    // The kind of control the cell shows (0 plain text).
    int GetControlType() const { return m_nControlType; }
    void SetControlType(const int& nType) { m_nControlType = nType; }
    // The 32-bit word kept beside the cell's edit flag.
    DWORD GetCellData() const { return m_dwCellData; }
    void SetCellData(const DWORD& dw) { m_dwCellData = dw; }
    // The cell's second text, its number and its formula.
    CString GetExtraText() const { return m_strExtraText; }
    void SetExtraText(const CString& str) { m_strExtraText = str; }
    double GetValue() const { return m_dValue; }
    void SetValue(const double& d) { m_dValue = d; }
    CString GetFormula() const { return m_strFormula; }
    void SetFormula(const CString& str) { m_strFormula = str; }
    // The cached brush and fonts of the cell go (least form: the cell
    // caches none yet).
    void ReleaseBrushObject() {}
    void ReleaseFontObject() {}

    // The border frame; every index answers with it.
    CFOPCellRect* GetFrame(UINT nIndex = 0) { return &m_frame; }
    const CFOPCellRect* GetFrame(UINT nIndex = 0) const { return &m_frame; }

protected:
    CFOPCellRect m_frame;
    COLORREF m_crBkColor = 0xFFFFFF;
    COLORREF m_crPatternColor = 0;
    int m_nBrushType = 1;
    BOOL m_bTransparent = TRUE;
    int m_nBrushHatch = 3;
    CString m_strFaceName;
    int m_nPointSize = 0;
    int m_nHeight = 0;
    int m_nWeight = 500;
    BOOL m_bItalic = FALSE, m_bUnderline = FALSE, m_bStrikeout = FALSE;
    COLORREF m_crFontColor = 0;
    UINT m_nHorzAlign;
    UINT m_nVertAlign = 1;
    BOOL m_bMultiLine = TRUE;
    BOOL m_bWithLabelEditing = TRUE;
    int m_nTextEffect = 0;
    CString m_strImageFile;
    CString m_strChoiceText;
    int m_nControlType = 0;
    DWORD m_dwCellData = 0;
    CString m_strExtraText;
    double m_dValue = 0.0;
    CString m_strFormula;
};
