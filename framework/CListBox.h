#pragma once
// List box over a window made elsewhere: the members the library uses.

#include "framework/CWnd.h"

class CListBox : public CWnd
{
public:
    int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
    // LB_ERR for an index outside the list; the text is then empty.
    int GetText(int nIndex, CString& rString) const
    {
        const int len = static_cast<int>(SendMessage(LB_GETTEXTLEN, nIndex));
        if (len == LB_ERR) {
            rString.Empty();
            return LB_ERR;
        }
        const int got = static_cast<int>(SendMessage(LB_GETTEXT, nIndex, reinterpret_cast<LPARAM>(rString.GetBuffer(len))));
        rString.ReleaseBuffer(got == LB_ERR ? 0 : got);
        return got;
    }
    int AddString(LPCTSTR lpszItem) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem))); }
};
