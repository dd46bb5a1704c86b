#pragma once
// The form and grid settings of a document, kept in the model's property
// list under id 5020 and published under the ids 2001 to 2055.
//
// Record after the base (version 7): name, caption (text); type, design
// mode, lock (32-bit); back colour, page back colour; face name; point size;
// font colour; height, weight, italic, underline, strikeout; grid X, grid Y
// (double); grid colour; margins X start, Y start, X end, Y end, show grid,
// margin; close, min, max, help button, icon, title bar, 3-D border; brush
// type, pattern colour, allow hole link, snap to grid, grid line type; print
// X and Y scale (float). Below version 4 two ints stand for the grid
// doubles; version 5 lacks the seven window switches; below 5 the scales.
//
// The brush, font and grid pen are caches, dropped whenever a value they
// are made from changes.

#include "shapes/core/CFOBaseProperties.h"

class CBrush;
class CDC;
class CFont;
class CPen;
class CFOBrushObject;
class CFOFontObject;

// The kind id of the form properties.
constexpr int FO_PROP_FORM = 5020;

enum
{
    P_ID_FORM_3DBORDER = 2001,
    P_ID_FORM_CLOSEBUTTON = 2002,
    P_ID_FORM_MINBUTTON = 2003,
    P_ID_FORM_MAXBUTTON = 2004,
    P_ID_FORM_HELPBUTTON = 2005,
    P_ID_FORM_ICON = 2006,
    P_ID_FORM_TITLEBAR = 2007,
    P_ID_FORM_MARGIN = 2008,
    P_ID_FORM_GRIDX = 2009,
    P_ID_FORM_GRIDY = 2010,
    P_ID_FORM_GRIDCOLOR = 2011,
    P_ID_FORM_SHOWGRID = 2012,
    P_ID_FORM_SNAPTOGRID = 2013,
    P_ID_FORM_GRIDLINETYPE = 2014,
    P_ID_FORM_MARGINXSTART = 2015,
    P_ID_FORM_MARGINYSTART = 2016,
    P_ID_FORM_MARGINXEND = 2017,
    P_ID_FORM_MARGINYEND = 2018,
    P_ID_FORM_NAME = 2019,
    P_ID_FORM_CAPTION = 2020,
    P_ID_FORM_TYPE = 2021,
    P_ID_FORM_DESIGNMODE = 2022,
    P_ID_FORM_LOCK = 2023,
    P_ID_FORM_ALLOWHOLE = 2024,
    P_ID_FORM_FACENAME = 2033,
    P_ID_FORM_POINTSIZE = 2034,
    P_ID_FORM_HEIGHT = 2035,
    P_ID_FORM_FONTCOLOR = 2036,
    P_ID_FORM_WEIGHT = 2037,
    P_ID_FORM_ITALIC = 2038,
    P_ID_FORM_UNDERLINE = 2039,
    P_ID_FORM_STRIKEOUT = 2040,
    P_ID_FORM_BKCOLOR = 2050,
    P_ID_FORM_PAGEBKCOLOR = 2051,
    P_ID_FORM_BRUSHTYPE = 2052,
    P_ID_FORM_PATTERNCOLOR = 2053,
    P_ID_FORM_PRINTXSCALE = 2054,
    P_ID_FORM_PRINTYSCALE = 2055
};

class MVX_API CFOFormProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOFormProperties)

public:
    CFOFormProperties();
    explicit CFOFormProperties(int nId);
    // Copies every value; the caches are not shared.
    CFOFormProperties(const CFOFormProperties& source);
    virtual ~CFOFormProperties();

    void Serialize(CArchive& ar) override;
    void DoBackUp(CFOBaseProperties* pProp) override;
    // FALSE for an id this object does not publish. A print scale of 0 is
    // taken as 1.
    BOOL PutValue(const int& nPropId, const FO_VALUE& value) override;
    BOOL GetValue(FO_VALUE& value, const int& nPropId) override;
    void TakeItemName(const int& nPropId, CString& strName) override;
    void TakeItemValue(CArray<int, int>& arIds) override;
    CFOBaseProperties* Copy() override;
    // FALSE for null or another id.
    BOOL IsEqual(CFOBaseProperties* pProp) override;

    // New GDI objects for the settings; the caller owns them.
    virtual CBrush* CreateBrush(CDC* pDC);
    virtual CPen* CreateGridPen(CDC* pDC);
    virtual CFont* CreateFontA(CDC* pDC);
    // Copies every value and drops the caches.
    virtual CFOFormProperties& operator=(const CFOFormProperties& source);
    // Every published value equal.
    virtual BOOL operator==(const CFOFormProperties& other) const;

    // The cached drawing objects, made on first use; this object keeps them.
    CBrush* GetBrush(CDC* pDC);
    CFont* GetFont(CDC* pDC);
    CPen* GetGridPen(CDC* pDC);
    BOOL IsGridPenNull() const { return m_pGridPen == nullptr; }
    void ReleaseBrushObject();
    void ReleaseFontObject();
    void ReleaseGridPenObject();

    CString GetObjectName() const { return m_strObjectName; }
    void SetObjectName(const CString& str) { m_strObjectName = str; }
    CString GetObjectCaption() const { return m_strCaption; }
    void SetObjectCaption(const CString& str) { m_strCaption = str; }
    UINT GetType() const { return m_nType; }
    void SetType(const UINT& nType) { m_nType = nType; }
    BOOL IsDesignMode() const { return m_bDesignMode; }
    void SetDesignMode(const BOOL& b) { m_bDesignMode = b; }
    BOOL IsLock() const { return m_bLock; }
    void LockComp(const BOOL& b) { m_bLock = b; }

    COLORREF GetBkColor() const { return m_crBkColor; }
    void SetBkColor(const COLORREF& cr);
    COLORREF GetPageBkColor() const { return m_crPageBkColor; }
    void SetPageBkColor(const COLORREF& cr) { m_crPageBkColor = cr; }
    int GetBrushType() const { return m_nBrushType; }
    void SetBrushType(const int& nType);
    COLORREF GetPatternColor() const { return m_crPatternColor; }
    void SetPatternColor(const COLORREF& cr);

    CString GetFaceName() const { return m_strFaceName; }
    // A null name is ignored.
    void SetFaceName(LPCTSTR lpszFaceName);
    int GetPointSize() const { return m_nPointSize; }
    // Sizes below 2 are ignored; the height follows on pDC (the screen for
    // null).
    void SetPointSize(const int& nPointSize, CDC* pDC);
    int GetHeight() const { return m_nHeight; }
    // The point size follows on pDC (the screen for null).
    void SetHeight(const int& nHeight, CDC* pDC);
    COLORREF GetFontColor() const { return m_crFontColor; }
    void SetFontColor(const COLORREF& cr);
    int GetWeight() const { return m_nWeight; }
    // Only 0 to 1000.
    void SetWeight(const int& nWeight);
    BOOL GetItalic() const { return m_bItalic; }
    void SetItalic(const BOOL& b);
    BOOL GetUnderline() const { return m_bUnderline; }
    void SetUnderline(const BOOL& b);
    BOOL GetStrikeout() const { return m_bStrikeout; }
    void SetStrikeout(const BOOL& b);

    double GetGridX2() const { return m_dGridX; }
    void SetGridX(const double& d) { m_dGridX = d; }
    double GetGridY2() const { return m_dGridY; }
    void SetGridY(const double& d) { m_dGridY = d; }
    COLORREF GetGridColor() const { return m_crGridColor; }
    void SetGridColor(const COLORREF& cr);
    int GetGridLineType() const { return m_nGridLineType; }
    void SetGridLineType(const int& nType) { m_nGridLineType = nType; }
    BOOL IsGrid() const { return m_bShowGrid; }
    void ShowGrid(const BOOL& b) { m_bShowGrid = b; }
    BOOL IsSnapToGrid() const { return m_bSnapToGrid; }
    void SetSnapToGrid(const BOOL& b) { m_bSnapToGrid = b; }

    int GetMarginXStart() const { return m_nMarginXStart; }
    void SetMarginXStart(const int& n) { m_nMarginXStart = n; }
    int GetMarginYStart() const { return m_nMarginYStart; }
    void SetMarginYStart(const int& n) { m_nMarginYStart = n; }
    int GetMarginXEnd() const { return m_nMarginXEnd; }
    void SetMarginXEnd(const int& n) { m_nMarginXEnd = n; }
    int GetMarginYEnd() const { return m_nMarginYEnd; }
    void SetMarginYEnd(const int& n) { m_nMarginYEnd = n; }

    BOOL Has3DBorder() const { return m_b3DBorder; }
    void Set3DBorder(const BOOL& b) { m_b3DBorder = b; }
    BOOL HasCloseButton() const { return m_bCloseButton; }
    void SetCloseButton(const BOOL& b) { m_bCloseButton = b; }
    BOOL HasMinButton() const { return m_bMinButton; }
    void SetMinButton(const BOOL& b) { m_bMinButton = b; }
    BOOL HasMaxButton() const { return m_bMaxButton; }
    void SetMaxButton(const BOOL& b) { m_bMaxButton = b; }
    BOOL HasHelpButton() const { return m_bHelpButton; }
    void SetHelpButton(const BOOL& b) { m_bHelpButton = b; }
    BOOL HasIcon() const { return m_bIcon; }
    void ShowIcon(const BOOL& b) { m_bIcon = b; }
    BOOL HasTitleBar() const { return m_bTitleBar; }
    void ShowTitleBar(const BOOL& b) { m_bTitleBar = b; }
    BOOL HasMargin() const { return m_bMargin; }
    void ShowMargin(const BOOL& b) { m_bMargin = b; }
    BOOL IsAllowHoleLink() const { return m_bAllowHoleLink; }
    void SetAllowHoleLink(const BOOL& b) { m_bAllowHoleLink = b; }

    float GetPrintXScale() const { return m_fPrintXScale; }
    void SetPrintXScale(const float& f) { m_fPrintXScale = f; }
    float GetPrintYScale() const { return m_fPrintYScale; }
    void SetPrintYScale(const float& f) { m_fPrintYScale = f; }

protected:
    CString m_strObjectName;
    CString m_strCaption;
    UINT m_nType;
    BOOL m_bDesignMode;
    BOOL m_bLock;
    COLORREF m_crBkColor;
    CFOBrushObject* m_pBrushObject;
    CString m_strFaceName;
    int m_nPointSize;
    int m_nHeight;
    COLORREF m_crFontColor;
    int m_nWeight;
    BOOL m_bItalic;
    BOOL m_bUnderline;
    BOOL m_bStrikeout;
    CFOFontObject* m_pFontObject;
    CFont* m_pFont;
    double m_dGridX;
    double m_dGridY;
    COLORREF m_crGridColor;
    int m_nMarginXStart;
    int m_nMarginYStart;
    int m_nMarginXEnd;
    int m_nMarginYEnd;
    BOOL m_bShowGrid;
    BOOL m_bSnapToGrid;
    BOOL m_bCloseButton;
    BOOL m_bMinButton;
    BOOL m_bMaxButton;
    BOOL m_bHelpButton;
    BOOL m_bIcon;
    BOOL m_bTitleBar;
    BOOL m_b3DBorder;
    BOOL m_bMargin;
    COLORREF m_crPageBkColor;
    int m_nBrushType;
    COLORREF m_crPatternColor;
    BOOL m_bAllowHoleLink;
    CPen* m_pGridPen;
    int m_nGridLineType;
    float m_fPrintXScale;
    float m_fPrintYScale;
};
