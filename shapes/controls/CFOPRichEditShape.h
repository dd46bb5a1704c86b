#pragma once
// The rich-text shape (type 211). Least form for the data model's creation
// by type: a form shape over four points holding its RTF text. The control
// shapes complete it (the in-place editor, painting and the record).

#include "shapes/controls/CFOPEFormBaseShape.h"

class CFOPCanvasCore;

class MVX_API CFOPRichEditShape : public CFOPEFormBaseShape
{
    DECLARE_SERIAL(CFOPRichEditShape)

public:
    CFOPRichEditShape();
    CFOPRichEditShape(const CFOPRichEditShape& source);
    virtual ~CFOPRichEditShape();
    CFOPRichEditShape& operator=(const CFOPRichEditShape& source);

    CFODrawShape* Copy() const override;
    // Four points on the rectangle's corners, the canvas (may be null), then
    // the text as the rich text.
    using CFOPEFormBaseShape::Create;
    virtual void Create(CRect& rect, CFOPCanvasCore* pCanvas, CString strText);

    // ---- The character and paragraph format of the current text
    // selection. Least form (CFOPRichEditShape_Least.cpp): the selection is
    // the whole text; a face name, size or colour never set answers the
    // shape's own font.
    virtual void SetCurrentFontName(CString strFaceName);
    virtual CString GetCurrentFontName() const;
    // Point size; below 1 is ignored.
    virtual void SetCurrentFontSize(int nPointSize);
    virtual int GetCurrentFontSize() const;
    virtual void SetCurrentFontColor(COLORREF crColor);
    virtual COLORREF GetCurrentFontColor() const;
    // nMask 1 bold, 2 italic, 4 underline; 1 when every bit of the mask is on.
    virtual int GetEffect(const int& nMask) const;
    virtual void SetEffect(const int& nMask, BOOL bOn);
    // 1 left, 2 right, 3 centre; other values are ignored.
    virtual void SetAlignment(int nAlign);
    virtual int GetAlignment() const;

protected:
    CString m_strCurFontName;
    int m_nCurFontSize = 0;
    BOOL m_bCurFontColor = FALSE;
    COLORREF m_crCurFont = 0;
    DWORD m_dwCurEffects = 0;
    int m_nCurAlignment = 1;
};
