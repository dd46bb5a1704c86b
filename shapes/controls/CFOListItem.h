#pragma once
// A row of the list control shape: an index that finds it and its ports,
// its text, and whether it is a separator line. Least form: the drawing,
// sub-items and storage come with the list shape.

#include "framework/CObject.h"
#include "framework/CString.h"
#include "framework/Framework.h"

class MVX_API CFOListItem : public CObject
{
    DECLARE_SERIAL(CFOListItem)

public:
    CFOListItem() = default;
    virtual CFOListItem* Copy() const;

    int GetIndex() const { return m_nIndex; }
    void SetIndex(int nIndex) { m_nIndex = nIndex; }
    const CString& GetText() const { return m_strText; }
    void SetText(const CString& strText) { m_strText = strText; }
    BOOL IsItemSeparate() const { return m_bSeparate; }
    void SetItemSeparate(BOOL bSeparate) { m_bSeparate = bSeparate; }

protected:
    int m_nIndex = 0;
    CString m_strText;
    BOOL m_bSeparate = FALSE;
};
