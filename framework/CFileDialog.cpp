#include "framework/CFileDialog.h"

#include <cstring>

namespace {

// Last occurrence of ch in s, stepping over double-byte characters whose
// trail byte may equal ch; null when absent.
LPCSTR FindLast(LPCSTR s, char ch)
{
    LPCSTR last = nullptr;
    for (LPCSTR p = s; *p; p = ::CharNextA(p))
        if (*p == ch)
            last = p;
    return last;
}

LPCSTR FileNamePart(LPCSTR path)
{
    LPCSTR slash = FindLast(path, '\\');
    LPCSTR colon = FindLast(path, ':');
    LPCSTR start = slash;
    if (colon && (!start || colon > start))
        start = colon;
    return start ? start + 1 : path;
}

} // namespace

IMPLEMENT_DYNAMIC(CFileDialog, CWnd)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_pParentWnd(pParentWnd)
{
    std::memset(&m_ofn, 0, sizeof m_ofn);
    m_szFileName[0] = 0;
    m_szFileTitle[0] = 0;
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_ofn.hInstance = AfxGetResourceHandle();

    if (lpszDefExt) {
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName)
        lstrcpynA(m_szFileName, lpszFileName, MAX_PATH);

    if (lpszFilter) {
        // "A|*.a||" becomes "A\0*.a\0\0": every bar a NUL, with one more NUL
        // at the end in case the text lacks the closing bars.
        int len = static_cast<int>(std::strlen(lpszFilter));
        char* buf = m_strFilter.GetBuffer(len + 1);
        std::memcpy(buf, lpszFilter, static_cast<size_t>(len) + 1);
        for (int i = 0; i < len;) {
            if (::IsDBCSLeadByte(static_cast<BYTE>(buf[i])) && i + 1 < len) {
                i += 2;  // a trail byte may look like a bar
                continue;
            }
            if (buf[i] == '|')
                buf[i] = 0;
            ++i;
        }
        buf[len] = 0;
        m_strFilter.ReleaseBuffer(len + 1);
        m_ofn.lpstrFilter = m_strFilter;
    }
}

INT_PTR CFileDialog::DoModal()
{
    if (!m_ofn.hwndOwner) {
        HWND owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
        m_ofn.hwndOwner = owner ? owner : ::GetActiveWindow();
    }
    BOOL ok = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    if (ok)
        return IDOK;
    return ::CommDlgExtendedError() == 0 ? IDCANCEL : 0;
}

// With several files chosen this is the folder; GetNextPathName walks the files.
CString CFileDialog::GetPathName() const
{
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const
{
    return CString(FileNamePart(m_ofn.lpstrFile));
}

CString CFileDialog::GetFileExt() const
{
    LPCSTR name = FileNamePart(m_ofn.lpstrFile);
    LPCSTR dot = FindLast(name, '.');
    return CString(dot ? dot + 1 : "");
}

CString CFileDialog::GetFileTitle() const
{
    LPCSTR name = FileNamePart(m_ofn.lpstrFile);
    LPCSTR dot = FindLast(name, '.');
    return dot ? CString(name, static_cast<int>(dot - name)) : CString(name);
}

POSITION CFileDialog::GetStartPosition() const
{
    if (!m_ofn.lpstrFile || !m_ofn.lpstrFile[0])
        return nullptr;
    return reinterpret_cast<POSITION>(m_ofn.lpstrFile);
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    LPCSTR p = reinterpret_cast<LPCSTR>(pos);
    LPCSTR buf = m_ofn.lpstrFile;
    if (!p) {
        pos = nullptr;
        return CString();
    }
    if (p == buf) {
        // First call: a single choice is one full path.
        LPCSTR next = buf + std::strlen(buf) + 1;
        if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT) || !*next) {
            pos = nullptr;
            return CString(buf);
        }
        p = next;
    }
    CString path(buf);
    LPCSTR slash = FindLast(buf, '\\');
    if (!slash || slash[1] != 0)
        path += "\\";
    path += p;
    LPCSTR next = p + std::strlen(p) + 1;
    pos = *next ? reinterpret_cast<POSITION>(const_cast<char*>(next)) : nullptr;
    return path;
}
