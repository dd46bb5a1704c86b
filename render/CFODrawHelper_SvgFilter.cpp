// Text placed between SVG element tags.
#include "render/CFODrawHelper.h"

CString CFODrawHelper::SVG_HtmlFilter(CString text)
{
    if (text.IsEmpty())
        return CString();
    // The ampersands go first so that the inserted ones stay as they are.
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    char* utf8 = nullptr;
    const int n = StringToUTF8(text, utf8, -1);
    CString result = utf8 && n > 0 ? CString(utf8, n) : CString();
    delete[] utf8;
    return result;
}
