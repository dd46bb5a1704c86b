#pragma once
// The coordinate projection of the open GIS database.

#include "framework/Framework.h"
#include "framework/CString.h"

class MVX_API CGeovoProjection
{
public:
    CGeovoProjection();

    // Loads the database's default projection row; FALSE when there is none.
    BOOL LoadDefault(long nDatabase);
    // Back to no projection.
    void Reset();
    BOOL IsDefined() const { return m_bDefined; }

    CString m_strName;

private:
    BOOL m_bDefined;
};
