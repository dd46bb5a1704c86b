#include "control/TVxShapeRef.h"

#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

TVxShapeRef::TVxShapeRef(CFODrawShape* pShape) : m_nHandle(FOPHandleTable::HandleOf(pShape)) {}

CFODrawShape* TVxShapeRef::GetShape() const
{
    return FOPHandleTable::Find<CFODrawShape>(m_nHandle);
}
