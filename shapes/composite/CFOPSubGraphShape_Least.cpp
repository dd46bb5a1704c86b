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

CFOPSubGraphShape* CFOPSubGraphShape::GetWithInSubGraph(const CRect& rect)
{
    POSITION pos = GetCompList()->GetHeadPosition();
    while (pos)
        if (CFOPSubGraphShape* pSub = dynamic_cast<CFOPSubGraphShape*>(GetCompList()->GetNext(pos)))
            if (CFOPSubGraphShape* pFound = pSub->GetWithInSubGraph(rect))
                return pFound;
    CRect rcSnap(GetSnapRect());
    rcSnap.NormalizeRect();
    CRect rc(rect);
    rc.NormalizeRect();
    return rc.left >= rcSnap.left && rc.right <= rcSnap.right && rc.top >= rcSnap.top && rc.bottom <= rcSnap.bottom
               ? this
               : nullptr;
}

// ---- Expanding and collecting: least bodies keep the expanded flags only

namespace {

template <class Fn> void ForEachChildSubGraph(CFOPSubGraphShape* pShape, Fn fn)
{
    for (POSITION pos = pShape->GetCompList()->GetHeadPosition(); pos;)
        if (CFOPSubGraphShape* pSub = dynamic_cast<CFOPSubGraphShape*>(pShape->GetCompList()->GetNext(pos)))
            fn(pSub);
}

} // namespace

void CFOPSubGraphShape::ExpandNew()
{
    m_bExpand = TRUE;
}

void CFOPSubGraphShape::CollectNew()
{
    m_bExpand = FALSE;
}

void CFOPSubGraphShape::ExpandAll()
{
    m_bExpand = TRUE;
    ForEachChildSubGraph(this, [](CFOPSubGraphShape* p) { p->ExpandAll(); });
}

void CFOPSubGraphShape::CollectAll()
{
    m_bExpand = FALSE;
    ForEachChildSubGraph(this, [](CFOPSubGraphShape* p) { p->CollectAll(); });
}

void CFOPSubGraphShape::SaveAllExpands()
{
    m_bSavedExpand = m_bExpand;
    ForEachChildSubGraph(this, [](CFOPSubGraphShape* p) { p->SaveAllExpands(); });
}

void CFOPSubGraphShape::RestoreAllExpands()
{
    m_bExpand = m_bSavedExpand;
    ForEachChildSubGraph(this, [](CFOPSubGraphShape* p) { p->RestoreAllExpands(); });
}

void CFOPSubGraphShape::SaveAllExpands2()
{
    ForEachChildSubGraph(this, [](CFOPSubGraphShape* p) { p->SaveAllExpands(); });
}

void CFOPSubGraphShape::RestoreAllExpands2()
{
    if (!m_bExpand)
        return;
    ForEachChildSubGraph(this, [](CFOPSubGraphShape* p) { p->RestoreAllExpands(); });
}

CFOPSubGraphShape* CFOPSubGraphShape::HitExpandClickButton(const CPoint& pt, UINT nFlags)
{
    return nullptr;
}
