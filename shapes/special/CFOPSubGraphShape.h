#pragma once
// The sub-graph: a composite whose children and ports are shown only while
// it is expanded. Least form for the newer sub-graph; the special shapes
// complete it (its record and its own drawing).

#include "shapes/composite/CFOCompositeShape.h"

// Shape type id of the sub-graph.
constexpr UINT FO_COMP_SUBGRAPH = 220;

class MVX_API CFOPSubGraphShape : public CFOCompositeShape
{
    DECLARE_SERIAL(CFOPSubGraphShape)

public:
    CFOPSubGraphShape();
    CFOPSubGraphShape(const CFOPSubGraphShape& source);
    virtual ~CFOPSubGraphShape();
    CFOPSubGraphShape& operator=(const CFOPSubGraphShape& source);

    CFODrawShape* Copy() const override;

    BOOL GetExpand() const { return m_bExpand; }
    void SetExpand(const BOOL& bExpand) { m_bExpand = bExpand; }
    // The innermost sub-graph, this one or one of its children, whose snap
    // rectangle holds the rectangle; null when none does.
    virtual CFOPSubGraphShape* GetWithInSubGraph(const CRect& rect);
    // The sub-graph, this one or one inside, whose expand button lies under
    // the logical point; null when none does. Least form: no sub-graph
    // draws a button yet, so none.
    virtual CFOPSubGraphShape* HitExpandClickButton(const CPoint& pt, UINT nFlags);
    // The logical point lies on this sub-graph's expand button (least form:
    // where HitExpandClickButton finds one).
    virtual BOOL HitTestExpandButtonNew(const CPoint& pt);

    // Shown expanded or collected: this sub-graph alone, or with every
    // sub-graph inside it.
    virtual void ExpandNew();
    virtual void CollectNew();
    virtual void ExpandAll();
    virtual void CollectAll();
    // Records the expanded state of this sub-graph and of every one inside.
    void SaveAllExpands();
    // Puts the recorded states back.
    void RestoreAllExpands();
    // The same for each child sub-graph: recorded before a collect, put
    // back after an expand.
    void SaveAllExpands2();
    void RestoreAllExpands2();

protected:
    BOOL m_bExpand;
    // The state SaveAllExpands recorded.
    BOOL m_bSavedExpand = TRUE;
};
