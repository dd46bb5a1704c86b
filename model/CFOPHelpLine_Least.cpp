// Least body of the help-line record until the canvas builds its own.
#include "model/CFOPHelpLine.h"

#include "framework/CArchive.h"
#include "framework/CException.h"

IMPLEMENT_SERIAL(CFOPHelpLine, CObject, VERSIONABLE_SCHEMA | 1)

void CFOPHelpLine::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << int(m_nKind) << LONG(m_ptPos.x) << LONG(m_ptPos.y);
        return;
    }
    int nKind = 0;
    LONG x = 0, y = 0;
    ar >> nKind >> x >> y;
    if (nKind < FOP_GUIDE_POINT || nKind > FOP_HORZ_LINE)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_nKind = FOP_LINEKIND(nKind);
    m_ptPos = CPoint(x, y);
}
