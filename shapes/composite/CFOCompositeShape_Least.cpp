// Least bodies of the composite's values, states, animation and transforms
// until those operations are built: states and values are taken as the
// drawing shape takes them, and transforms move the children with the
// composite's own points.
#include "shapes/composite/CFOCompositeShape.h"

#include "render/CFODrawHelper.h"

CFODrawShape* CFOCompositeShape::DoConvertToPathObjNew(CDC* pDC, const int& bCurve)
{
    CFOCompositeShape* pGroup = new CFOCompositeShape;
    pGroup->Create(FOPRect(100, 100, 200, 200), CString());
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listComp.GetNext(pos);
        if (!p)
            continue;
        CFODrawShape* pPath = p->IsKindOf(RUNTIME_CLASS(CFOCompositeShape))
                                  ? static_cast<CFOCompositeShape*>(p)->DoConvertToPathObjNew(pDC, bCurve)
                                  : p->DoConvertToPathObj(pDC, bCurve);
        if (pPath)
            pGroup->AddShape(pPath);
    }
    pGroup->UpdatePosition();
    return pGroup;
}

void CFOCompositeShape::OffsetAllPointsDrag(const CPoint& ptOffset)
{
    OffsetAllPoints(ptOffset);
}

