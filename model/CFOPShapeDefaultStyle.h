#pragma once
// Default shape styles: a named set of appearance values that new shapes take
// as their initial property values while the library's default-style switch
// is on, and the library-wide set of named styles kept in "fostyle.xml"
// beside the running program.

#include "framework/CObList.h"
#include "framework/CObject.h"
#include "framework/CString.h"

class CFOPXMLObj;

class MVX_API CFOPShapeDefaultStyle : public CObject
{
    DECLARE_SERIAL(CFOPShapeDefaultStyle)

public:
    // "Basic Style" with the library's face name, weight, line colour and
    // pattern colour of the moment; the rest fixed.
    CFOPShapeDefaultStyle();
    CFOPShapeDefaultStyle(const CFOPShapeDefaultStyle& source);
    virtual ~CFOPShapeDefaultStyle() {}

    // Every field, the pen style too.
    CFOPShapeDefaultStyle& operator=(const CFOPShapeDefaultStyle& source);
    // Captions and face names compare exactly; the pen style does not count.
    bool operator==(const CFOPShapeDefaultStyle& other) const;
    bool operator!=(const CFOPShapeDefaultStyle& other) const { return !(*this == other); }

    // A new copy, owned by the caller.
    virtual CFOPShapeDefaultStyle* Copy() const;

    // 18 fields; the pen style is not stored and loading sets the point
    // size to 12 whatever the record holds.
    void Serialize(CArchive& ar) override;
    // Fills the element as "defaultstyle" with one child per value.
    void AsXML(CFOPXMLObj* pElement) const;
    // Reads the values of the "defaultstyle" element; the point size becomes
    // 12 and the weight keeps its value. TRUE.
    BOOL XMLAs(CFOPXMLObj* pElement);

    CString GetItemCaption() const { return m_strItemCaption; }
    void SetItemCaption(const CString& strCaption) { m_strItemCaption = strCaption; }
    COLORREF GetFontColor() const { return m_crFontColor; }
    void SetFontColor(const COLORREF& cr) { m_crFontColor = cr; }
    CString GetFaceName() const { return m_strFaceName; }
    // A null name is ignored.
    void SetFaceName(LPCTSTR lpszFaceName)
    {
        if (lpszFaceName)
            m_strFaceName = lpszFaceName;
    }
    int GetPointSize() const { return m_nPointSize; }
    // Sizes below 2 are ignored.
    void SetPointSize(const int& nSize)
    {
        if (nSize >= 2)
            m_nPointSize = nSize;
    }
    int GetWeight() const { return m_nWeight; }
    // Weights outside 0 .. 1000 are ignored.
    void SetWeight(const int& nWeight)
    {
        if (nWeight >= 0 && nWeight <= 1000)
            m_nWeight = nWeight;
    }
    BOOL GetItalic() const { return m_bItalic; }
    void SetItalic(const BOOL& bItalic) { m_bItalic = bItalic; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(const int& nWidth) { m_nLineWidth = nWidth; }
    COLORREF GetLineColor() const { return m_crLineColor; }
    void SetLineColor(const COLORREF& cr) { m_crLineColor = cr; }
    COLORREF GetBkColor() const { return m_crFillColor; }
    void SetBkColor(const COLORREF& cr) { m_crFillColor = cr; }
    int GetBrushType() const { return m_nBrushType; }
    void SetBrushType(const int& nType) { m_nBrushType = nType; }
    COLORREF GetPatternColor() const { return m_crPatternColor; }
    void SetPatternColor(const COLORREF& cr) { m_crPatternColor = cr; }
    BOOL GetShadow() const { return m_bShadow; }
    void SetShadow(const BOOL& bShadow) { m_bShadow = bShadow; }
    COLORREF GetShadowColor() const { return m_crShadowColor; }
    void SetShadowColor(const COLORREF& cr) { m_crShadowColor = cr; }
    COLORREF GetCanvasColor() const { return m_crCanvasColor; }
    void SetCanvasColor(const COLORREF& cr) { m_crCanvasColor = cr; }

    // The values, read directly by the shape base when it fills its initial
    // property values.
    CString m_strItemCaption;
    COLORREF m_crFontColor;
    CString m_strFaceName;
    int m_nPointSize;
    int m_nWeight;
    BOOL m_bItalic;
    int m_nLineWidth;
    int m_nPenStyle;
    COLORREF m_crLineColor;
    // The fill background colour.
    COLORREF m_crFillColor;
    int m_nBrushType;
    // The second fill colour.
    COLORREF m_crPatternColor;
    BOOL m_bShadow;
    COLORREF m_crShadowColor;
    COLORREF m_crCanvasColor;
    COLORREF m_crLineShapeColor;
    int m_nLineShapeWidth;
    int m_nStartArrow;
    int m_nEndArrow;
};

typedef CTypedPtrList<CObList, CFOPShapeDefaultStyle*> CFOPShapeDefaultStyleList;

// The library-wide style set: the named styles in order, the current style
// that new shapes and new models take, and the temporary style that the
// style dialogs fill. It owns the styles in its list.
class MVX_API CFODefStyleData : public CObject
{
    DECLARE_SERIAL(CFODefStyleData)

public:
    CFODefStyleData();
    // While default styles are on and the library-wide set was loaded, the
    // library-wide set is saved first; then the list is emptied.
    virtual ~CFODefStyleData();

    // Stores nothing.
    void Serialize(CArchive& ar) override {}

    // The current and the temporary style are made on first use: they read
    // the library settings, which may not exist yet while the module's
    // statics are made.
    CFOPShapeDefaultStyle* GetCurDefStyle();
    CFOPShapeDefaultStyle& GetTempDefStyle();
    CFOPShapeDefaultStyleList* GetDefStyleList() { return &m_DefStyleList; }

    // Names compare without regard to case and surrounding blanks.
    void ClearAllDefStyle();
    CFOPShapeDefaultStyle* GetStyle(const CString& strName) const;
    BOOL FindDefStyleWith(const CString& strName) const;
    // A new default-valued style with that caption at the end of the list;
    // null for an empty or a used name.
    CFOPShapeDefaultStyle* AddNewDefStyle(const CString& strName);
    // Takes the style out of the list; the caller deletes it.
    void RemoveStyle(CFOPShapeDefaultStyle* pStyle);
    void UpdateCurDef(CFOPShapeDefaultStyle* pStyle);
    // Copies the style into the temporary style.
    void InitDef(CFOPShapeDefaultStyle* pStyle);
    // Makes the listed style of that name, or the index-th listed style with
    // a caption, current; no match changes nothing.
    void InitDef(const CString& strName);
    void InitDef(const int& nIndex);
    // The listed style whose caption is exactly the current style's becomes
    // current again.
    void UpdateCurDefStyle();
    // Compares the listed captions with the current style's; changes nothing.
    void UpdateAllDefStyle();

    // "fostyle.xml" in the running program's folder. A missing or damaged
    // file gives the built-in styles; a failed save leaves the old file.
    BOOL LoadData();
    void SaveData();
    // The same with the file named; LoadData and SaveData use the program's.
    BOOL LoadData(const CString& strPath);
    BOOL SaveData(const CString& strPath);
    // The program's style file, or "c:\temp\fostyle.xml" when the program's
    // path is not known.
    static CString GetStyleFilePath();

    // Fills the element as "styledata" version "2.01" with the listed styles.
    void AsXML(CFOPXMLObj* pElement) const;
    // Replaces the list with the "defaultstyle" children of the element.
    BOOL XMLAs(CFOPXMLObj* pElement);

private:
    // The built-in styles, those already listed skipped.
    void AddBuiltInStyles();

    CFOPShapeDefaultStyle* m_pCurDefStyle;
    CFOPShapeDefaultStyle* m_pTempDefStyle;
    CFOPShapeDefaultStyleList m_DefStyleList;
    // Set once the set was loaded from a file or from the built-in styles;
    // a set that never was is not written over the file.
    BOOL m_bLoaded;

    CFODefStyleData(const CFODefStyleData&) = delete;
    CFODefStyleData& operator=(const CFODefStyleData&) = delete;
};

extern MVX_API CFODefStyleData gfxDefStyleData;
