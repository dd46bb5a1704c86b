// Least bodies of the sub-graph (shapes/special/CFOPSubGraphShape.h) until
// the special shapes build it: a composite with an expanded state.
#include "shapes/special/CFOPSubGraphShape.h"

IMPLEMENT_SERIAL(CFOPSubGraphShape, CFOCompositeShape, 1 | VERSIONABLE_SCHEMA)

CFOPSubGraphShape::CFOPSubGraphShape() : m_bExpand(TRUE)
{
    SetType(FO_COMP_SUBGRAPH);
}

CFOPSubGraphShape::CFOPSubGraphShape(const CFOPSubGraphShape& source)
    : CFOCompositeShape(source), m_bExpand(source.m_bExpand)
{
}

CFOPSubGraphShape::~CFOPSubGraphShape() {}

CFOPSubGraphShape& CFOPSubGraphShape::operator=(const CFOPSubGraphShape& source)
{
    CFOCompositeShape::operator=(source);
    m_bExpand = source.m_bExpand;
    return *this;
}

CFODrawShape* CFOPSubGraphShape::Copy() const
{
    return new CFOPSubGraphShape(*this);
}
