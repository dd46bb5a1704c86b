#pragma once
// A file version record: a version number and a revision, stored in that
// order (4-byte integer, 4-byte float).

#include "framework/Framework.h"

class CArchive;

class MVX_API FOVERSION
{
public:
    FOVERSION() = default;
    FOVERSION(const FOVERSION& source) = default;
    virtual ~FOVERSION() = default;
    virtual FOVERSION& operator=(const FOVERSION& source);
    // Equal revisions (as floats) and equal version numbers.
    bool operator==(const FOVERSION& other) const;
    bool operator!=(const FOVERSION& other) const { return !(*this == other); }
    virtual void Serialize(CArchive& ar);

    INT32 m_nVersion = 9;
    float m_fRevision = 0.02f;
};
