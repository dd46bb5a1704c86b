#pragma once
// An opacity from 0 (clear) to 255 (opaque). Record after the base: one byte.

#include "shapes/core/CFOBaseProperties.h"

class MVX_API CFOTransparentProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOTransparentProperties)

public:
    CFOTransparentProperties();
    explicit CFOTransparentProperties(int nId);
    CFOTransparentProperties(const CFOTransparentProperties& source);
    virtual ~CFOTransparentProperties();

    void Serialize(CArchive& ar) override;
    void DoBackUp(CFOBaseProperties* pProp) override;
    BOOL PutValue(const int& nPropId, const FO_VALUE& value) override;
    BOOL GetValue(FO_VALUE& value, const int& nPropId) override;
    void TakeItemName(const int& nPropId, CString& strName) override;
    void TakeItemValue(CArray<int, int>& arIds) override;
    CFOBaseProperties* Copy() override;
    BOOL IsEqual(CFOBaseProperties* pProp) override;

    virtual CFOTransparentProperties& operator=(const CFOTransparentProperties& source);
    virtual BOOL operator==(const CFOTransparentProperties& other) const;

    BYTE GetTransparentValue() const { return m_nTransparentValue; }
    void SetTransparentValue(BYTE nValue) { m_nTransparentValue = nValue; }

protected:
    BYTE m_nTransparentValue;
};
