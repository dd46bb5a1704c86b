#pragma once
// The mark a line carries at one end (an arrow head, a bar, a dot ...).
// Least form: the selection and focus flags that the owning shape passes
// on, and the arrow length; the line shapes complete the class.

#include "framework/CObject.h"

class CFOBaseEndObject : public CObject
{
public:
    CFOBaseEndObject() {}
    virtual ~CFOBaseEndObject() {}

    virtual void SetSelectedMode(const int& bSelected) { m_bSelected = bSelected; }
    void SetFocusMode(const int& bFocus) { m_bFocus = bFocus; }
    BOOL IsShapeSelected() const { return m_bSelected; }
    BOOL IsFocusMode() const { return m_bFocus; }
    int GetArrowLength() const { return m_nArrowLength; }
    void SetArrowLength(const int& nLength) { m_nArrowLength = nLength; }

protected:
    BOOL m_bSelected = FALSE;
    BOOL m_bFocus = FALSE;
    int m_nArrowLength = 16;
};
