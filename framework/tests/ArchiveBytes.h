#pragma once
// Test helpers for archive forms: the bytes an archive stores, loading given
// bytes, and a small serialisable object.
#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "framework/CObject.h"
#include "tests/ArchiveTestBytes.h"

#include <vector>

class ArchivedItem : public CObject
{
    DECLARE_SERIAL(ArchivedItem)
public:
    ArchivedItem() = default;
    explicit ArchivedItem(int v) : value(v) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    int value = 0;
};
