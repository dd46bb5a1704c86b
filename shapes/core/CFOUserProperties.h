#pragma once
// A user property: one typed value under an id of the application's choice.
// The kind id is that property id (a negative id answers for none) and the
// name is its display name.
//
// Record: the base record (version 7), then the value in its current form.
// Records of version 0 and 1 carry the value in the older form.

#include "shapes/core/CFOBaseProperties.h"

class MVX_API CFOUserProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOUserProperties)

public:
    explicit CFOUserProperties(int nId = -1);
    CFOUserProperties(const CFOUserProperties& source);
    virtual ~CFOUserProperties();

    void Serialize(CArchive& ar) override;
    // The assignment below.
    void DoBackUp(CFOBaseProperties* pProp) override;
    // Takes the value with its tag when nPropId is this object's id.
    BOOL PutValue(const int& nPropId, const FO_VALUE& value) override;
    BOOL GetValue(FO_VALUE& value, const int& nPropId) override;
    // Appends the kind id, also a negative one.
    void TakeItemValue(CArray<int, int>& arIds) override;
    CFOBaseProperties* Copy() override;
    // Another user property of the same kind id with an equal value.
    BOOL IsEqual(CFOBaseProperties* pProp) override;

    // Copies the value only; id, version and name stay.
    virtual CFOUserProperties& operator=(const CFOUserProperties& source);
    // The values compare by this value's tag; ids and names do not count.
    virtual BOOL operator==(const CFOUserProperties& other) const;

    FO_VALUE GetVarValue() const { return m_varValue; }
    void SetVarValue(const FO_VALUE& value) { m_varValue = value; }

protected:
    FO_VALUE m_varValue;
};
