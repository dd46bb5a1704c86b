#include "framework/CDlgTemplateBuilder.h"

#include <cstring>

CDlgTemplateBuilder::CDlgTemplateBuilder(LPCSTR lpszCaption, short cx, short cy, DWORD dwStyle, LPCSTR lpszFace,
                                         WORD nPointSize)
{
    DLGTEMPLATE t;
    std::memset(&t, 0, sizeof t);
    t.style = dwStyle | DS_SETFONT;
    t.cx = cx;
    t.cy = cy;
    Append(&t, sizeof t);
    AppendWord(0); // no menu
    AppendWord(0); // the dialog class
    AppendText(lpszCaption ? lpszCaption : "");
    AppendWord(nPointSize);
    AppendText(lpszFace ? lpszFace : "MS Shell Dlg");
}

void CDlgTemplateBuilder::AddControl(WORD nID, LPCSTR lpszClass, LPCSTR lpszText, DWORD dwStyle, short x, short y,
                                     short cx, short cy, DWORD dwExStyle)
{
    AlignDword();
    DLGITEMTEMPLATE item;
    std::memset(&item, 0, sizeof item);
    item.style = dwStyle | WS_CHILD;
    item.dwExtendedStyle = dwExStyle;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.id = nID;
    Append(&item, sizeof item);
    AppendText(lpszClass ? lpszClass : "STATIC");
    AppendText(lpszText ? lpszText : "");
    AppendWord(0); // no creation data
    reinterpret_cast<DLGTEMPLATE*>(m_bytes.data())->cdit++;
    AlignDword();
}

void CDlgTemplateBuilder::Append(const void* p, size_t n)
{
    const BYTE* b = static_cast<const BYTE*>(p);
    m_bytes.insert(m_bytes.end(), b, b + n);
}

void CDlgTemplateBuilder::AppendWord(WORD w)
{
    Append(&w, sizeof w);
}

void CDlgTemplateBuilder::AppendText(LPCSTR lpsz)
{
    // Templates carry wide text; the texts here are plain ANSI.
    const int n = ::MultiByteToWideChar(CP_ACP, 0, lpsz, -1, nullptr, 0);
    std::vector<WCHAR> w(n > 0 ? size_t(n) : 1, 0);
    if (n > 0)
        ::MultiByteToWideChar(CP_ACP, 0, lpsz, -1, w.data(), n);
    Append(w.data(), w.size() * sizeof(WCHAR));
}

void CDlgTemplateBuilder::AlignDword()
{
    while (m_bytes.size() % 4)
        m_bytes.push_back(0);
}
