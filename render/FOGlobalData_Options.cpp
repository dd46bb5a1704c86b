#include "render/FOGlobalData.h"

namespace {
int g_bAroundCenterLink = 0;
}

void FOEnableAroundCenterLink(const int& bEnable)
{
    g_bAroundCenterLink = bEnable;
}

int FOIsAroundCenterLinkEnabled()
{
    return g_bAroundCenterLink;
}

int FOStringToStringArray(CString text, CString delimiter, CStringArray& out)
{
    out.RemoveAll();
    const int nDelim = delimiter.GetLength();
    // An empty delimiter would never advance; the whole text is one item.
    if (nDelim == 0) {
        out.Add(text);
        return 1;
    }
    int nStart = 0;
    for (int nFound; (nFound = text.Find(delimiter, nStart)) >= 0; nStart = nFound + nDelim)
        out.Add(text.Mid(nStart, nFound - nStart));
    out.Add(text.Mid(nStart));
    return int(out.GetSize());
}
