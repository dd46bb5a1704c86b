#include "gis/CGeovoProjection.h"

CGeovoProjection::CGeovoProjection() : m_bDefined(FALSE)
{
}

BOOL CGeovoProjection::LoadDefault(long nDatabase)
{
    Reset();
    // Without a database engine there is no projection table to read.
    (void)nDatabase;
    return FALSE;
}

void CGeovoProjection::Reset()
{
    m_strName.Empty();
    m_bDefined = FALSE;
}
