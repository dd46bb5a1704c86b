#pragma once
// A default shape style: the look new shapes take while the library's
// default-style switch is on. Only the settings the shape base reads are
// here; the data model completes the class (its file form and the style
// list of the default-style data).

#include "framework/CString.h"

class CArchive;

class MVX_API CFOPShapeDefaultStyle
{
public:
    // Library face name, weight, line colour and pattern colour of the
    // moment; the rest fixed.
    CFOPShapeDefaultStyle();

    bool operator==(const CFOPShapeDefaultStyle& other) const;
    bool operator!=(const CFOPShapeDefaultStyle& other) const { return !(*this == other); }
    // The style's archive record, 18 fields; a loaded style has point size
    // 12 whatever was stored.
    void Serialize(CArchive& ar);

    int m_nStartArrow;
    int m_nEndArrow;
    CString m_strFaceName;
    int m_nPointSize;
    COLORREF m_crFontColor;
    int m_nWeight;
    BOOL m_bItalic;
    int m_nLineWidth;
    COLORREF m_crLineColor;
    int m_nLineShapeWidth;
    COLORREF m_crLineShapeColor;
    BOOL m_bShadow;
    COLORREF m_crShadowColor;
    COLORREF m_crFillColor;
    COLORREF m_crPatternColor;
    int m_nBrushType;
};

// The library's default styles, made on first use: they read the library
// settings, which may not exist yet while the module's statics are made.
class MVX_API CFODefStyleData
{
public:
    CFODefStyleData() = default;
    ~CFODefStyleData();
    CFOPShapeDefaultStyle* GetCurDefStyle();
    CFOPShapeDefaultStyle& GetTempDefStyle();
    // Loads the default style file into the set; FALSE when there is none.
    BOOL LoadData();
    // Makes the named, or the index-th named, style current; no match
    // changes nothing.
    void InitDef(const CString& strName);
    void InitDef(const int& nIndex);

private:
    CFODefStyleData(const CFODefStyleData&) = delete;
    CFODefStyleData& operator=(const CFODefStyleData&) = delete;
    CFOPShapeDefaultStyle* m_pCurStyle = nullptr;
    CFOPShapeDefaultStyle* m_pTempStyle = nullptr;
};

extern MVX_API CFODefStyleData gfxDefStyleData;
