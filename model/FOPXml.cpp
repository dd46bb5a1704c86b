#include "model/FOPXml.h"

#include <string>
#include <vector>

namespace {

// One byte per character; the end-of-file value and the byte 0xFF both end
// the input. Letters, digits and blanks are those of the C locale.
bool XmlIsEnd(int c)
{
    return c == EOF || c == 0xFF;
}

bool XmlIsBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool XmlIsLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool XmlIsLetterOrDigit(int c)
{
    return XmlIsLetter(c) || (c >= '0' && c <= '9');
}

int XmlSkipBlanks(FILE* fp, int c)
{
    while (XmlIsBlank(c))
        c = std::getc(fp);
    return c;
}

// Appends letters and digits from c on; returns the first other character.
int XmlReadName(FILE* fp, int c, std::string& name)
{
    while (XmlIsLetterOrDigit(c)) {
        name += char(c);
        c = std::getc(fp);
    }
    return c;
}

CString XmlText(const std::string& s)
{
    return s.empty() ? CString() : CString(s.data(), int(s.size()));
}

} // namespace

CFOPXMLObj::CFOPXMLObj() : m_pNext(nullptr), m_pChild(nullptr), m_pLastChild(nullptr), m_pCursorHint(nullptr) {}

CFOPXMLObj::~CFOPXMLObj()
{
    // A long sibling chain or a deep tree must not exhaust the stack.
    std::vector<CFOPXMLObj*> pending;
    if (m_pChild)
        pending.push_back(m_pChild);
    if (m_pNext)
        pending.push_back(m_pNext);
    m_pChild = m_pNext = nullptr;
    while (!pending.empty()) {
        CFOPXMLObj* p = pending.back();
        pending.pop_back();
        if (p->m_pNext)
            pending.push_back(p->m_pNext);
        if (p->m_pChild)
            pending.push_back(p->m_pChild);
        p->m_pNext = p->m_pChild = nullptr;
        delete p;
    }
}

void CFOPXMLObj::AddChild(CFOPXMLObj* pChild)
{
    if (!pChild)
        return;
    if (!m_pChild)
        m_pChild = pChild;
    else
        m_pLastChild->m_pNext = pChild;
    m_pLastChild = pChild;
    while (m_pLastChild->m_pNext)
        m_pLastChild = m_pLastChild->m_pNext;
}

CString CFOPXMLObj::GetAttr(const CString& strName) const
{
    for (int i = 0; i < m_arAttrs.GetSize(); ++i)
        if (m_arAttrs[i].m_strName == strName)
            return m_arAttrs[i].m_strValue;
    return CString();
}

CFOPXMLObj* CFOPXMLObj::GetXMLObj(const CString& strParent, const CString& strChild) const
{
    const CFOPXMLObj* pParent = nullptr;
    if (m_strName == strParent)
        pParent = this;
    else
        for (const CFOPXMLObj* p = m_pChild; p && !pParent; p = p->m_pNext)
            if (p->m_strName == strParent)
                pParent = p;
    if (!pParent)
        return nullptr;
    for (CFOPXMLObj* p = pParent->m_pChild; p; p = p->m_pNext)
        if (p->m_strName == strChild)
            return p;
    return nullptr;
}

CString CFOPXMLObj::GetString(const CString& strParent, const CString& strChild) const
{
    const CFOPXMLObj* p = GetXMLObj(strParent, strChild);
    return p ? p->m_strText : CString();
}

int CFOPXMLObj::GetInteger(const CString& strParent, const CString& strChild) const
{
    const CString strText = GetString(strParent, strChild);
    int n = 0;
    if (std::sscanf(LPCSTR(strText), "%i", &n) != 1)
        return 0;
    return n;
}

double CFOPXMLObj::GetDouble(const CString& strParent, const CString& strChild) const
{
    const CString strText = GetString(strParent, strChild);
    double d = 0.0;
    if (std::sscanf(LPCSTR(strText), "%lf", &d) != 1)
        return 0.0;
    return d;
}

BOOL CFOPXMLObj::IsOwnChild(const CFOPXMLObj* pCursor) const
{
    if (pCursor && pCursor == m_pCursorHint)
        return TRUE;
    for (const CFOPXMLObj* p = m_pChild; p; p = p->m_pNext)
        if (p == pCursor)
            return TRUE;
    return FALSE;
}

BOOL CFOPXMLObj::GetChild(const CString& strName, CFOPXMLObj*& pCursor) const
{
    if (!pCursor) {
        pCursor = m_pChild;
        m_pCursorHint = pCursor;
        return pCursor != nullptr;
    }
    if (pCursor->m_strName != strName || !IsOwnChild(pCursor))
        return FALSE;
    pCursor = pCursor->m_pNext;
    m_pCursorHint = pCursor;
    return pCursor != nullptr;
}

BOOL CFOPXMLObj::Read(FILE* fp, int first)
{
    return fp ? ReadAt(fp, first, 0) : FALSE;
}

BOOL CFOPXMLObj::ReadAt(FILE* fp, int first, int nDepth)
{
    if (nDepth > MaxReadDepth)
        return FALSE;
    int c = first ? first : std::getc(fp);
    c = XmlSkipBlanks(fp, c);
    if (c != '<')
        return FALSE;

    std::string name;
    c = XmlReadName(fp, std::getc(fp), name);
    m_strName = XmlText(name);
    if (XmlIsBlank(c)) {
        ReadAttr(fp);
        c = std::getc(fp);
    }
    if (c == '/')
        return std::getc(fp) == '>';
    if (c != '>')
        return FALSE;

    std::string text;
    for (;;) {
        c = XmlSkipBlanks(fp, std::getc(fp));
        while (c != '<' && !XmlIsEnd(c)) {
            text += char(c);
            c = std::getc(fp);
        }
        if (XmlIsEnd(c)) {
            // Input ended inside the element.
            m_strText += XmlText(text);
            return FALSE;
        }
        c = std::getc(fp);
        if (c == '/')
            break;
        std::ungetc(c, fp);
        CFOPXMLObj* pChild = new CFOPXMLObj;
        AddChild(pChild);
        if (!pChild->ReadAt(fp, '<', nDepth + 1)) {
            m_strText += XmlText(text);
            return FALSE;
        }
    }
    m_strText += XmlText(text);

    std::string closing;
    c = XmlReadName(fp, std::getc(fp), closing);
    const BOOL bResult = closing == name;
    while (c != '>' && !XmlIsEnd(c))
        c = std::getc(fp);
    return bResult;
}

BOOL CFOPXMLObj::ReadAttr(FILE* fp)
{
    if (!fp)
        return FALSE;
    BOOL bFailed = FALSE;
    int c = std::getc(fp);
    while (c != '>' && c != '/' && !XmlIsEnd(c)) {
        c = XmlSkipBlanks(fp, c);
        // Blanks before the end of the tag end the attributes too.
        if (c == '>' || c == '/' || XmlIsEnd(c))
            break;
        if (XmlIsLetter(c)) {
            // Everything before '=' belongs to the name, blanks included.
            std::string name(1, char(c));
            while ((c = std::getc(fp)) != '=' && !XmlIsEnd(c))
                name += char(c);
            if (XmlIsEnd(c))
                break;
            c = std::getc(fp);
            if (c == '"') {
                std::string value;
                while ((c = std::getc(fp)) != '"' && !XmlIsEnd(c))
                    value += char(c);
                if (XmlIsEnd(c))
                    break;
                AddAttr(XmlText(name), XmlText(value));
            } else {
                bFailed = TRUE;
                if (XmlIsEnd(c) || c == '>' || c == '/')
                    break;
            }
        }
        c = std::getc(fp);
    }
    if (c != EOF)
        std::ungetc(c, fp);
    return XmlIsEnd(c) || bFailed ? FALSE : TRUE;
}

BOOL CFOPXMLObj::Write(FILE* fp) const
{
    if (!fp)
        return FALSE;
    // The siblings follow each other, separated by a line feed, and one line
    // feed more comes after the last for every sibling before it.
    int nTrailing = 0;
    for (const CFOPXMLObj* p = this; p; p = p->m_pNext) {
        std::fputc('<', fp);
        std::fputs(LPCSTR(p->m_strName), fp);
        for (int i = 0; i < p->m_arAttrs.GetSize(); ++i) {
            std::fputc(' ', fp);
            std::fputs(LPCSTR(p->m_arAttrs[i].m_strName), fp);
            std::fputs("=\"", fp);
            std::fputs(LPCSTR(p->m_arAttrs[i].m_strValue), fp);
            std::fputc('"', fp);
        }
        std::fputc('>', fp);
        if (p->m_strText.IsEmpty()) {
            if (p->m_pChild)
                p->m_pChild->Write(fp);
        } else {
            std::fwrite(LPCSTR(p->m_strText), 1, size_t(p->m_strText.GetLength()), fp);
        }
        std::fputs("</", fp);
        std::fputs(LPCSTR(p->m_strName), fp);
        std::fputs(">\n", fp);
        if (p->m_pNext) {
            std::fputc('\n', fp);
            ++nTrailing;
        }
    }
    for (int i = 0; i < nTrailing; ++i)
        std::fputc('\n', fp);
    return std::ferror(fp) ? FALSE : TRUE;
}

BOOL CFOPXMLFile::Read(const CString& strPath)
{
    FILE* fp = std::fopen(LPCSTR(strPath), "r");
    if (!fp)
        return FALSE;
    const BOOL bResult = CFOPXMLObj::Read(fp, 0);
    std::fclose(fp);
    return bResult;
}

BOOL CFOPXMLFile::Write(const CString& strPath) const
{
    FILE* fp = std::fopen(LPCSTR(strPath), "w");
    if (!fp)
        return FALSE;
    BOOL bResult = CFOPXMLObj::Write(fp);
    if (std::fclose(fp) != 0)
        bResult = FALSE;
    return bResult;
}
