#pragma once
// The input-mask engine of the mask and date edit controls: a mask text
// turned into a row of positions, each an input position with a rule or a
// fixed literal, and the current content of every position.
//
// Mask characters: # digit, & any character, ? letter, A letter or digit,
// L letter made lower case, U letter made upper case; \ makes the next
// character a literal; everything else (double-byte characters included) is
// a literal. With no mask and free text set, the object holds a plain text
// of at most the maximum length, one entry per character.
//
// In masked mode the mask, literal and data arrays have one entry per
// position; the data array follows the mask once ClearData has run.

#include "framework/CObArray.h"
#include "framework/CObject.h"
#include "framework/CString.h"

class MVX_API CFOMaskData : public CObject
{
    DECLARE_DYNCREATE(CFOMaskData)

public:
    CFOMaskData();
    ~CFOMaskData() override;

    virtual void Empty();
    virtual void SetMask(const char* lpszMask);
    virtual void GetData(CString& strOut, int nStart, int nEnd, BOOL bTrim) const;
    virtual int SetData(const char* lpszText, int nPos, BOOL bInsert);
    virtual void GetShowText(CString& strOut, int nStart, int nEnd) const;
    virtual int SetShowText(const char* lpszText, int nPos, BOOL bInsert);
    virtual BOOL IsCharValid(int nPos, CString& strChar) const;
    virtual int GetNextIndex(int nPos) const;
    virtual int GetPrevIndex(int nPos) const;
    virtual int FindNeeded(int nPos) const;
    virtual BOOL PushChar(int nPos, const CString& strChar, int& nNext);
    virtual void PullChar(int nEnd, int nStart);
    virtual BOOL IsValidText() const;
    virtual BOOL IsEmptyMask() const;
    virtual int GetTextLength() const;
    virtual int GetEditPos(int nPos) const;
    virtual int GetCharPos(int nEditPos) const;
    virtual void ClearData();
    virtual int SetMaxLength() const;
    virtual void SetMaxLength(int nLength);
    virtual BOOL IsMaskChar(char c) const;
    virtual BOOL IsBestPos(int nPos) const;

    BOOL SetBackChar(const CString& strPrompt, BOOL bUpdate);

    // Set from the system's double-byte metric when the module loads.
    static int m_bDBCSEnabled;

public:
    CStringArray m_arMask;
    CByteArray m_arLiteral;
    CStringArray m_arData;
    CString m_strPrompt;
    int m_bFreeText;
    int m_nMaxLength;

private:
    BOOL IsFreeMode() const;
    BOOL IsInputPos(int nPos) const;
    BOOL HoldsChar(int nPos) const;
    void FitData();
};
