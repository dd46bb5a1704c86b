#pragma once
// The mark a line carries at one end (an arrow head, a bar, a dot ...).
// Least form: the selection and focus flags that the owning shape passes
// on, the sizes and colours the owner sets, the two line points, the
// outline with its record, and plain drawing of that outline; the kinds
// and the rest of the class complete it.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "framework/CString.h"

class CArchive;
class CDC;
class CFOArea;

class MVX_API CFOBaseEndObject : public CObject
{
    DECLARE_SERIAL(CFOBaseEndObject)

public:
    CFOBaseEndObject() {}
    CFOBaseEndObject(const CFOBaseEndObject& source);
    CFOBaseEndObject& operator=(const CFOBaseEndObject& source);
    virtual ~CFOBaseEndObject();

    virtual void Serialize(CArchive& ar);
    virtual CFOBaseEndObject* Copy() const;
    // Adds the mark's rectangle to the area after rebuilding the outline.
    virtual void BuildArea(CFOArea* pArea);
    virtual void AllocMemory(int nCount);
    virtual POINT* GetPoints() const { return m_pPoints; }
    virtual void GetLineEndPoints(CPoint& ptTip, CPoint& ptFrom);
    // The mark sits at ptTip; ptFrom gives its direction.
    virtual void SetLineEndPoints(CPoint ptTip, CPoint ptFrom);
    virtual void BuildLineEnd() {}
    virtual void SVG_Gen(CString& strOut);
    virtual void PrepareDC(CDC* pDC);
    virtual void OnDrawLine(CDC* pDC);
    virtual void OnDraw(CDC* pDC);
    virtual void OnDrawTrack(CDC* pDC);
    virtual void ClearDC(CDC* pDC);

    virtual void SetSelectedMode(const int& bSelected) { m_bSelected = bSelected; }
    void SetFocusMode(const int& bFocus) { m_bFocus = bFocus; }
    BOOL IsShapeSelected() const { return m_bSelected; }
    BOOL IsFocusMode() const { return m_bFocus; }
    int GetArrowLength() const { return m_nArrowLength; }
    void SetArrowLength(const int& nLength) { m_nArrowLength = nLength; }
    int GetArrowWidth() const { return m_nArrowWidth; }
    void SetArrowWidth(const int& nWidth) { m_nArrowWidth = nWidth; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(const int& nWidth) { m_nLineWidth = nWidth; }
    COLORREF GetLineColor() const { return m_crLine; }
    void SetLineColor(const COLORREF& crColor) { m_crLine = crColor; }
    COLORREF GetBkColor() const { return m_crBack; }
    void SetBkColor(const COLORREF& crColor) { m_crBack = crColor; }
    void SetTransparentValue(const BYTE& nValue) { m_nTransparentValue = nValue; }
    int GetSpotCount() const { return m_nPointCount; }

protected:
    BOOL m_bSelected = FALSE;
    BOOL m_bFocus = FALSE;
    int m_nArrowLength = 16;
    int m_nArrowWidth = 8;
    POINT* m_pPoints = nullptr;
    int m_nPointCount = 0;
    int m_nLineWidth = 1;
    COLORREF m_crLine = 0;
    COLORREF m_crBack = 0;
    CPoint m_ptTip;
    CPoint m_ptFrom;
    BYTE m_nTransparentValue = 255;
};

// A new end object of the arrow style with its kind's default size and no
// points; null for a style outside 1 to 39 or when it cannot be made.
MVX_API CFOBaseEndObject* FOCreateEndObject(int nStyle);
