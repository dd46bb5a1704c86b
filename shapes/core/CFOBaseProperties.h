#pragma once
// Base of the property objects: one group of a shape's settings, read and
// written as typed values by property id. Property objects are shared
// through the property caches and so reference counted; unlike the
// persistent root, every constructor starts the count at 1 (the creator's
// reference; hand it to a holder with FOAdopt).
//
// The record every property object begins with, version 7:
//   id (32-bit), version (32-bit), name (archive text).
// Records below version 7 carry no name.

#include "framework/CArray.h"
#include "framework/CString.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/core/FO_VALUE.h"

// Kind ids of the library's property objects.
enum
{
    FO_PROP_CAPTION = 5000,
    FO_PROP_FILL = 5001,
    FO_PROP_IMAGE = 5003,
    FO_PROP_FONTWORK = 5004,
    FO_PROP_FONT = 5008,
    FO_PROP_EVENT = 5009,
    FO_PROP_SHADOW = 5011,
    FO_PROP_LINE = 5012,
    FO_PROP_FLAT = 5013,
    FO_PROP_NAME = 5014,
    FO_PROP_TRANSPARENT = 5015,
    FO_PROP_TOOLTIP = 5016,
    FO_PROP_CURSOR = 5017
};

// The record version that property objects write.
constexpr int FO_PROP_RECORD_VERSION = 7;

class MVX_API CFOBaseProperties : public FOIUnknown
{
    DECLARE_SERIAL(CFOBaseProperties)

public:
    CFOBaseProperties();
    explicit CFOBaseProperties(int nId);
    CFOBaseProperties(const CFOBaseProperties& source);
    virtual ~CFOBaseProperties();

    void Serialize(CArchive& ar) override;
    BOOL SaveDocument(LPCSTR lpszPathName) override;
    BOOL OpenDocument(LPCSTR lpszPathName) override;
    // The root's mirror file; the caller owns it.
    CFile* GetFile(LPCSTR lpszPath, UINT nOpenFlags, CFileException* pError)
    {
        return FOIUnknown::GetFile(lpszPath, nOpenFlags, pError);
    }

    // Base: copies id and name. Concrete classes copy every setting.
    virtual void DoBackUp(CFOBaseProperties* pProp);
    // TRUE when nPropId is one of this object's ids and the value was
    // taken (base: FALSE).
    virtual BOOL PutValue(const int& nPropId, const FO_VALUE& value);
    // TRUE when nPropId is one of this object's ids; value then carries
    // the tag and field (base: FALSE, value untouched).
    virtual BOOL GetValue(FO_VALUE& value, const int& nPropId);
    // Base: the object's own name for any id. Concrete classes give the
    // display text of the id (empty for a foreign id) and take it as name.
    virtual void TakeItemName(const int& nPropId, CString& strName);
    // Appends the ids this object answers for (base: none).
    virtual void TakeItemValue(CArray<int, int>& arIds);
    // A new object of the same class with a count of 1; the caller owns it.
    virtual CFOBaseProperties* Copy();
    // Copies id, version and name.
    virtual CFOBaseProperties& operator=(const CFOBaseProperties& source);
    // Base: equal ids.
    virtual BOOL IsEqual(CFOBaseProperties* pProp);

    int GetPropId() const { return m_nPropId; }
    void SetPropId(int nId) { m_nPropId = nId; }
    int GetPropVersion() const { return m_nPropVersion; }
    CString GetPropName() const { return m_strPropName; }
    void SetPropName(const CString& strName) { m_strPropName = strName; }

protected:
    int m_nPropId;
    int m_nPropVersion;
    CString m_strPropName;

public:
    // Set once a user property has read itself from an archive; not part
    // of the copy or the record.
    BOOL m_bLoaded;
};

// The base slots that every concrete property object overrides.
#define FO_PROPERTY_OVERRIDES \
    void Serialize(CArchive& ar) override; \
    void DoBackUp(CFOBaseProperties* pProp) override; \
    BOOL PutValue(const int& nPropId, const FO_VALUE& value) override; \
    BOOL GetValue(FO_VALUE& value, const int& nPropId) override; \
    void TakeItemName(const int& nPropId, CString& strName) override; \
    void TakeItemValue(CArray<int, int>& arIds) override; \
    CFOBaseProperties* Copy() override; \
    BOOL IsEqual(CFOBaseProperties* pProp) override;
