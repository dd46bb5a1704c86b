#pragma once
// Text chores around user input and resource texts: trimming, number tests
// and conversions, word extraction, case-insensitive search and replacement.

#include "framework/CString.h"

class MVX_API FOPString
{
public:
    FOPString();
    FOPString(const char* text);
    FOPString(const CString& text);
    FOPString(const FOPString& other);
    FOPString(long value);
    virtual ~FOPString();

    FOPString& operator=(const FOPString& other);
    operator const CString&() const { return m_strText; }

    // Conversions through the C runtime; text that is no number gives 0.
    int GetInt() const;
    int toInt() const;
    long GetLongInt() const;
    double toDouble() const;
    static CString number(int value);
    static CString number(double value, int decimals);

    BOOL IsInt() const;
    BOOL IsNumber() const;
    static BOOL IsAlphaNumeric(const CString& text);
    static BOOL IsAllUpper(const CString& text);
    static BOOL IsAllLower(const CString& text);
    static BOOL HasNumbers(const CString& text);
    static BOOL IsWordChar(char c);

    void LTrim();
    void RTrim();
    void XTrim();
    static void TrimAll(CString& text);
    void BarToNull();
    static CString GetLastWord(const CString& text);
    static CString GetWordBeforeLast(const CString& text);

    int FindNoCase(const CString& what, int start) const;
    int FindAllCases(const CString& what, int start, int* pCase, int* pOther) const;
    int ReplaceNoCase(const CString& what, const CString& with);
    int ReplaceAllCases(const CString& what, const CString& with);
    int ReplaceEx(const CString& what, const CString& with, unsigned long flags);

    // The decimal character of the user's regional settings, read at load.
    static char cDecimalCharacter;

protected:
    CString m_strText;
};
