#pragma once
// A small regular-expression interface over the script object
// "VBScript.RegExp", driven through late-bound automation. Global stays off
// between calls, so matches report the first occurrence only.
//
// Errors the object raises (an invalid pattern, for one) come out of the
// calls as the dispatch driver's exceptions (COleDispatchException* or
// COleException*); the caller catches them.

#include "framework/CString.h"

class COleDispatchDriver;

class MVX_API CFOPRegExp
{
public:
    CFOPRegExp();
    virtual ~CFOPRegExp();

    // Creates the object once; FALSE when it cannot be created. Sets Global
    // and IgnoreCase off.
    virtual BOOL DoInit();
    virtual CString GetData();
    virtual void SetData(const char* lpszPattern);
    virtual BOOL GetNoCase();
    virtual void SetNoCase(BOOL bNoCase);
    virtual BOOL CanNoCase() { return TRUE; }
    // The first match in the text: its character offset from 0, its length
    // and its value. FALSE with an empty pattern or no match.
    virtual BOOL GetMatch(const char* lpszText, int& nStart, int& nLength, CString& strMatch);
    virtual BOOL GetMatch(const char* lpszText, int& nStart, int& nLength);
    // Replaces the first match (every match with bAll) in strText; the
    // replacement may use the object's substitution syntax ($1, $&...).
    // TRUE when the text changed.
    virtual BOOL Replace(CString& strText, const char* lpszReplace, BOOL bAll);

    BOOL IsReady() const { return m_pDriver != nullptr; }

protected:
    COleDispatchDriver* m_pDriver = nullptr;

private:
    CFOPRegExp(const CFOPRegExp&) = delete;
    CFOPRegExp& operator=(const CFOPRegExp&) = delete;
};
