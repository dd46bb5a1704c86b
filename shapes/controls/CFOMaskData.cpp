#include "shapes/controls/CFOMaskData.h"

#include <windows.h>

#include <mbstring.h>

IMPLEMENT_DYNCREATE(CFOMaskData, CObject)

int CFOMaskData::m_bDBCSEnabled = ::GetSystemMetrics(SM_DBCSENABLED) ? 1 : 0;

namespace {

const int kMaskNoLimit = 0x7FFFFFFF;

// Takes the next character of a text, a lead and a trail byte together;
// a lead byte at the very end has no character and ends the text.
BOOL MaskTakeChar(const char*& p, CString& strChar)
{
    if (!p || !*p)
        return FALSE;
    if (::IsDBCSLeadByte(BYTE(*p))) {
        if (!p[1])
            return FALSE;
        strChar = CString(p, 2);
        p += 2;
        return TRUE;
    }
    strChar = CString(*p);
    p++;
    return TRUE;
}

int MaskCharCount(const char* p)
{
    int n = 0;
    CString ch;
    while (MaskTakeChar(p, ch))
        n++;
    return n;
}

// The character as the multibyte classification functions take it; 0 for
// anything that is not one single- or double-byte character.
unsigned int MaskCharCode(const CString& strChar)
{
    const int n = strChar.GetLength();
    if (n == 1)
        return BYTE(strChar[0]);
    if (n == 2 && ::IsDBCSLeadByte(BYTE(strChar[0])))
        return (unsigned int)(BYTE(strChar[0])) << 8 | BYTE(strChar[1]);
    return 0;
}

CString MaskCodeChar(unsigned int nCode)
{
    if (nCode > 0xFF) {
        const char bytes[2] = {char(nCode >> 8), char(nCode & 0xFF)};
        return CString(bytes, 2);
    }
    return CString(char(nCode));
}

} // namespace

CFOMaskData::CFOMaskData() : m_strPrompt("_"), m_bFreeText(1), m_nMaxLength(kMaskNoLimit) {}

CFOMaskData::~CFOMaskData() = default;

BOOL CFOMaskData::IsFreeMode() const
{
    return m_arMask.GetSize() == 0 && m_bFreeText;
}

BOOL CFOMaskData::IsInputPos(int nPos) const
{
    return nPos >= 0 && nPos < int(m_arLiteral.GetSize()) && !m_arLiteral[nPos];
}

BOOL CFOMaskData::HoldsChar(int nPos) const
{
    return IsInputPos(nPos) && nPos < int(m_arData.GetSize()) && m_arData[nPos] != m_strPrompt;
}

// Masked edits write by position: a data array not cleared since the mask
// changed gets its missing or extra entries settled first.
void CFOMaskData::FitData()
{
    const int nCount = int(m_arMask.GetSize());
    const int nOld = int(m_arData.GetSize());
    m_arData.SetSize(nCount);
    for (int i = nOld; i < nCount; i++)
        m_arData[i] = m_arLiteral[i] ? m_arMask[i] : m_strPrompt;
}

void CFOMaskData::Empty()
{
    m_arMask.RemoveAll();
    m_arLiteral.RemoveAll();
}

void CFOMaskData::SetMask(const char* lpszMask)
{
    m_arMask.RemoveAll();
    m_arLiteral.RemoveAll();
    if (!lpszMask || !*lpszMask) {
        m_nMaxLength = kMaskNoLimit;
        return;
    }
    const int nChars = MaskCharCount(lpszMask);
    m_arMask.SetSize(nChars);
    m_arLiteral.SetSize(nChars);
    int nMade = 0;
    BOOL bEscape = FALSE;
    const char* p = lpszMask;
    CString ch;
    while (MaskTakeChar(p, ch)) {
        BOOL bLiteral;
        if (ch.GetLength() == 2) {
            bLiteral = TRUE;
        } else if (bEscape) {
            bLiteral = TRUE;
        } else if (ch[0] == '\\') {
            bEscape = TRUE;
            continue;
        } else {
            bLiteral = !IsMaskChar(ch[0]);
        }
        bEscape = FALSE;
        m_arMask[nMade] = ch;
        m_arLiteral[nMade] = BYTE(bLiteral ? 1 : 0);
        nMade++;
    }
    m_arMask.SetSize(nMade);
    m_arLiteral.SetSize(nMade);
}

void CFOMaskData::ClearData()
{
    if (IsFreeMode()) {
        m_arData.RemoveAll();
        return;
    }
    const int nCount = int(m_arMask.GetSize());
    m_arData.SetSize(nCount);
    for (int i = 0; i < nCount; i++)
        m_arData[i] = m_arLiteral[i] ? m_arMask[i] : m_strPrompt;
}

BOOL CFOMaskData::IsBestPos(int nPos) const
{
    if (IsFreeMode() || nPos < 0 || nPos >= int(m_arLiteral.GetSize()))
        return FALSE;
    return m_arLiteral[nPos] != 0;
}

BOOL CFOMaskData::IsMaskChar(char c) const
{
    return c == '#' || c == '&' || c == '?' || c == 'A' || c == 'L' || c == 'U';
}

BOOL CFOMaskData::IsCharValid(int nPos, CString& strChar) const
{
    if (IsFreeMode())
        return TRUE;
    if (!IsInputPos(nPos))
        return FALSE;
    if (strChar == " ") {
        strChar = m_strPrompt;
        return TRUE;
    }
    if (strChar == m_strPrompt)
        return TRUE;
    const unsigned int nCode = MaskCharCode(strChar);
    if (!nCode)
        return FALSE;
    const CString& strRule = m_arMask[nPos];
    switch (strRule.GetLength() == 1 ? strRule[0] : 0) {
    case '#':
        return _ismbcdigit(nCode) != 0;
    case '&':
        return TRUE;
    case '?':
        return _ismbcalpha(nCode) != 0;
    case 'A':
        return _ismbcalpha(nCode) || _ismbcdigit(nCode);
    case 'L':
        if (!_ismbcalpha(nCode))
            return FALSE;
        strChar = MaskCodeChar(_mbctolower(nCode));
        return TRUE;
    case 'U':
        if (!_ismbcalpha(nCode))
            return FALSE;
        strChar = MaskCodeChar(_mbctoupper(nCode));
        return TRUE;
    default:
        return FALSE;
    }
}

int CFOMaskData::GetNextIndex(int nPos) const
{
    if (IsFreeMode()) {
        if (m_nMaxLength <= 0 || nPos >= m_nMaxLength)
            return nPos;
        return nPos + 1 < m_nMaxLength ? (nPos < 0 ? 0 : nPos + 1) : -1;
    }
    const int nCount = int(m_arMask.GetSize());
    if (nCount == 0 || nPos >= nCount)
        return nPos;
    for (int i = nPos < 0 ? 0 : nPos + 1; i < nCount; i++)
        if (!m_arLiteral[i])
            return i;
    return -1;
}

int CFOMaskData::GetPrevIndex(int nPos) const
{
    if (IsFreeMode()) {
        const int nLimit = int(m_arData.GetSize()) + 1;
        const int nFrom = nPos > nLimit ? nLimit : nPos;
        return nFrom > 0 ? nFrom - 1 : -1;
    }
    const int nCount = int(m_arMask.GetSize());
    if (nCount == 0)
        return nPos;
    if (nPos <= 0)
        return -1;
    int i = (nPos > nCount ? nCount : nPos) - 1;
    while (i >= 0 && m_arLiteral[i])
        i--;
    return i < 0 ? -1 : i;
}

int CFOMaskData::FindNeeded(int nPos) const
{
    if (IsFreeMode()) {
        const int nLength = int(m_arData.GetSize());
        if (nPos < 0)
            return 0;
        return nPos < nLength ? nPos : nLength;
    }
    const int nCount = int(m_arMask.GetSize());
    if (nCount == 0)
        return GetNextIndex(-1);
    if (nPos < 0)
        nPos = 0;
    if (nPos >= nCount && nPos != 0) {
        // The caret never goes past the end of the positions.
        if (HoldsChar(nCount - 1))
            return nCount;
        nPos = nCount - 1;
    }
    const int nInput = IsInputPos(nPos) ? nPos : GetNextIndex(nPos);
    if (HoldsChar(nInput))
        return nPos;
    for (int i = IsInputPos(nPos) ? nPos : GetPrevIndex(nPos); i > 0; i = GetPrevIndex(i))
        if (HoldsChar(i))
            return i + 1;
    if (HoldsChar(0))
        return 1;
    return GetNextIndex(-1);
}

BOOL CFOMaskData::PushChar(int nPos, const CString& strChar, int& nNext)
{
    if (IsFreeMode()) {
        const int nLength = int(m_arData.GetSize());
        if (nLength >= m_nMaxLength || nPos < 0 || nPos > nLength)
            return FALSE;
        m_arData.InsertAt(nPos, strChar);
        nNext = nPos + 1;
        return TRUE;
    }
    const int nCount = int(m_arMask.GetSize());
    if (nPos < 0 || nPos > nCount)
        return FALSE;
    // A character goes into an input position, never over a literal.
    const int nAt = IsInputPos(nPos) ? nPos : GetNextIndex(nPos);
    int nLast = nCount - 1;
    while (nLast >= 0 && m_arLiteral[nLast])
        nLast--;
    if (nLast < 0 || nAt < 0 || nAt >= nCount)
        return FALSE;
    FitData();
    if (m_arData[nLast] != m_strPrompt)
        return FALSE;
    // Every input character from the insertion point on moves one input
    // position right; the last one is free, so nothing falls off.
    for (int i = nLast; i > nAt;) {
        const int nPrev = GetPrevIndex(i);
        if (nPrev < nAt)
            break;
        m_arData[i] = m_arData[nPrev];
        i = nPrev;
    }
    m_arData[nAt] = strChar;
    const int nAfter = GetNextIndex(nAt);
    nNext = nAfter >= 0 ? nAfter : nAt + 1;
    return TRUE;
}

void CFOMaskData::PullChar(int nEnd, int nStart)
{
    if (IsFreeMode()) {
        const int nLength = int(m_arData.GetSize());
        const int nFrom = nStart < 0 ? 0 : nStart;
        const int nTo = nEnd > nLength ? nLength : nEnd;
        if (nFrom < nTo)
            m_arData.RemoveAt(nFrom, nTo - nFrom);
        return;
    }
    const int nCount = int(m_arMask.GetSize());
    if (nEnd < 0 || nEnd > nCount)
        return;
    int nDest = nStart < 0 ? 0 : nStart;
    if (!IsInputPos(nDest))
        nDest = GetNextIndex(nDest);
    if (nDest < 0 || nDest > nEnd)
        return;
    FitData();
    int nSrc = nEnd == nCount ? -1 : (IsInputPos(nEnd) ? nEnd : GetNextIndex(nEnd));
    while (nSrc >= 0 && nDest >= 0) {
        m_arData[nDest] = m_arData[nSrc];
        nDest = GetNextIndex(nDest);
        nSrc = GetNextIndex(nSrc);
    }
    while (nDest >= 0 && nDest < nCount) {
        m_arData[nDest] = m_strPrompt;
        nDest = GetNextIndex(nDest);
    }
}

int CFOMaskData::SetData(const char* lpszText, int nPos, BOOL bInsert)
{
    if (IsFreeMode())
        return SetShowText(lpszText, nPos, bInsert);
    if (nPos == -1) {
        ClearData();
        nPos = 0;
    }
    const int nCount = int(m_arMask.GetSize());
    if (nCount == 0 || nPos < 0 || nPos >= nCount)
        return -1;
    if (m_arLiteral[nPos]) {
        nPos = GetNextIndex(nPos);
        if (nPos < 0)
            return -1;
    }
    FitData();
    const char* p = lpszText;
    CString ch;
    while (MaskTakeChar(p, ch)) {
        if (nPos < nCount && m_arLiteral[nPos]) {
            const int nNext = GetNextIndex(nPos);
            nPos = nNext < 0 ? nCount : nNext;
        }
        if (nPos >= nCount || !IsCharValid(nPos, ch))
            break;
        if (bInsert) {
            int nNext = 0;
            if (!PushChar(nPos, ch, nNext))
                break;
        } else {
            m_arData[nPos] = ch;
        }
        nPos++;
    }
    return nPos;
}

int CFOMaskData::SetShowText(const char* lpszText, int nPos, BOOL bInsert)
{
    if (nPos == -1) {
        ClearData();
        nPos = 0;
    }
    const BOOL bFree = IsFreeMode();
    const int nCount = int(m_arMask.GetSize());
    // A start past the current text would leave entries that are no
    // character at all.
    if (nPos < 0 || nPos > (bFree ? int(m_arData.GetSize()) : nCount))
        return -1;
    if (bFree && !bInsert) {
        // A free text is cut to its longest length: a long text from a
        // document makes no entries past it.
        const long long nWanted = (long long)nPos + MaskCharCount(lpszText);
        m_arData.SetSize(int(nWanted < m_nMaxLength ? nWanted : (long long)m_nMaxLength));
    }
    if (!bFree)
        FitData();
    const char* p = lpszText;
    CString ch;
    while ((bFree || nPos < nCount) && MaskTakeChar(p, ch)) {
        if (!bFree && m_arLiteral[nPos]) {
            if (ch != m_arMask[nPos])
                return -1;
        } else if (!IsCharValid(nPos, ch)) {
            return -1;
        }
        if (!bInsert) {
            if (nPos < int(m_arData.GetSize()))
                m_arData[nPos] = ch;
        } else if (bFree || !m_arLiteral[nPos]) {
            int nNext = 0;
            if (!PushChar(nPos, ch, nNext))
                return -1;
        }
        nPos++;
    }
    if (!bFree)
        m_arData.SetSize(nCount);
    else if (int(m_arData.GetSize()) > m_nMaxLength)
        m_arData.SetSize(m_nMaxLength);
    return nPos;
}

void CFOMaskData::GetShowText(CString& strOut, int nStart, int nEnd) const
{
    strOut.Empty();
    const int nLength = int(m_arData.GetSize());
    const int nLast = (nEnd < 0 || nEnd >= nLength) ? nLength - 1 : nEnd;
    for (int i = nStart < 0 ? 0 : nStart; i <= nLast; i++)
        strOut += m_arData[i];
}

void CFOMaskData::GetData(CString& strOut, int nStart, int nEnd, BOOL bTrim) const
{
    if (IsFreeMode()) {
        GetShowText(strOut, nStart, nEnd);
        return;
    }
    strOut.Empty();
    const int nLength = int(m_arData.GetSize());
    const int nLast = (nEnd < 0 || nEnd >= nLength) ? nLength - 1 : nEnd;
    for (int i = nStart < 0 ? 0 : nStart; i <= nLast; i++) {
        if (!IsInputPos(i))
            continue;
        if (m_arData[i] == m_strPrompt)
            strOut += ' ';
        else
            strOut += m_arData[i];
    }
    if (bTrim)
        strOut.TrimRight();
}

BOOL CFOMaskData::IsValidText() const
{
    if (IsFreeMode())
        return int(m_arData.GetSize()) <= m_nMaxLength;
    const int nCount = int(m_arMask.GetSize());
    if (int(m_arData.GetSize()) != nCount)
        return FALSE;
    for (int i = 0; i < nCount; i++) {
        if (m_arLiteral[i]) {
            if (m_arData[i] != m_arMask[i])
                return FALSE;
            continue;
        }
        CString ch = m_arData[i];
        if (!IsCharValid(i, ch))
            return FALSE;
    }
    return TRUE;
}

BOOL CFOMaskData::IsEmptyMask() const
{
    return m_arMask.GetSize() == 0;
}

int CFOMaskData::GetTextLength() const
{
    return int(m_arData.GetSize());
}

int CFOMaskData::GetEditPos(int nPos) const
{
    if (!m_bDBCSEnabled || nPos == -1)
        return nPos;
    const int nLength = int(m_arData.GetSize());
    const int nTo = nPos > nLength ? nLength : nPos;
    int nBytes = 0;
    for (int i = 0; i < nTo; i++)
        nBytes += m_arData[i].GetLength();
    return nBytes;
}

int CFOMaskData::GetCharPos(int nEditPos) const
{
    if (!m_bDBCSEnabled || nEditPos == -1)
        return nEditPos;
    const int nLength = int(m_arData.GetSize());
    int nBytes = 0;
    int i = 0;
    while (i < nLength && nBytes < nEditPos)
        nBytes += m_arData[i++].GetLength();
    return i;
}

int CFOMaskData::SetMaxLength() const
{
    return m_nMaxLength;
}

void CFOMaskData::SetMaxLength(int nLength)
{
    m_nMaxLength = nLength < 0 ? 0 : nLength;
}

BOOL CFOMaskData::SetBackChar(const CString& strPrompt, BOOL bUpdate)
{
    const int nBytes = strPrompt.GetLength();
    if (nBytes > 2 || (nBytes == 2 && !::IsDBCSLeadByte(BYTE(strPrompt[0]))))
        return FALSE;
    const CString strNew = nBytes ? strPrompt : CString("_");
    if (bUpdate) {
        const int nCount = int(m_arData.GetSize());
        for (int i = 0; i < nCount; i++)
            if (IsInputPos(i) && m_arData[i] == m_strPrompt)
                m_arData[i] = strNew;
    }
    m_strPrompt = strNew;
    return TRUE;
}
