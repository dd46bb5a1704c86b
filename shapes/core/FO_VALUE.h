#pragma once
// A tagged value: one field for each of eight kinds side by side and a tag
// that says which of them is meant; only the tagged field has meaning.
// Tags above 7 are carried along but hold nothing.

#include "framework/COleDateTime.h"
#include "framework/CString.h"

class CArchive;

class MVX_API FO_VALUE
{
public:
    enum
    {
        FO_TYPE_BOOL = 0,
        FO_TYPE_STRING = 1,
        FO_TYPE_INT = 2,
        FO_TYPE_FLOAT = 3,
        FO_TYPE_DOUBLE = 4,
        FO_TYPE_DWORD = 5,
        FO_TYPE_DATETIME = 6,
        FO_TYPE_COLOR = 7
    };

    // A Bool that reads TRUE; the date is the current local time.
    FO_VALUE();
    // A String holding the text.
    FO_VALUE(const CString& strValue);
    FO_VALUE(const FO_VALUE& other);
    virtual ~FO_VALUE() {}

    // Decided by this value's tag alone: the tagged fields compare exactly.
    virtual BOOL IsEqual(FO_VALUE* pOther);
    // Copies the tag and then only the field the tag names.
    virtual FO_VALUE& operator=(const FO_VALUE& other);

    BOOL operator==(const FO_VALUE& other) const;
    BOOL operator!=(const FO_VALUE& other) const { return !(*this == other); }

    // The stored form: the tag, then the tagged field (nothing after a tag
    // above 7). Reading keeps the other fields as they were.
    void SerializeNew(CArchive& ar);
    // The older form of every field and then the tag; only read from old
    // user-property records.
    void SerializeData(CArchive& ar);

    BOOL m_bValue;
    CString m_strValue;
    int m_nValue;
    float m_fValue;
    double m_dValue;
    DWORD m_dwValue;
    COleDateTime m_dtValue;
    COLORREF m_crValue;
    int m_nValueType;
    // Set by the shape's default look-up; not copied, compared or stored.
    BOOL m_bDefaultFound;
};

// One additional value of a shape.
struct MVX_API FO_FIELD
{
    int m_nId = 0;
    CString m_strName;
    FO_VALUE m_varValue;
};
