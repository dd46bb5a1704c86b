#pragma once
// Guide lines dragged out of the rulers: a vertical or horizontal line, or
// a guide point, at a position in logical units. The model keeps them in a
// CFOPHelpLineSet, which owns its entries.

#include "framework/CObList.h"
#include "framework/CRect.h"

class CDC;

enum FOP_LINEKIND : int { FOP_GUIDE_POINT = 0, FOP_VERT_LINE = 1, FOP_HORZ_LINE = 2 };

class MVX_API CFOPHelpLine : public CObject
{
    DECLARE_SERIAL(CFOPHelpLine)
public:
    CFOPHelpLine();
    CFOPHelpLine(FOP_LINEKIND nKind, const CPoint& ptPos);
    ~CFOPHelpLine() override;

    FOP_LINEKIND GetKind() const { return m_nKind; }
    void SetKind(FOP_LINEKIND nKind) { m_nKind = nKind; }
    // A vertical line uses the x, a horizontal one the y.
    CPoint GetPos() const { return m_ptPos; }
    void SetPos(const CPoint& pt) { m_ptPos = pt; }

    // Draws the line from szFrom to szTo (logical units) across the view.
    virtual void Draw(CDC* pDC, const CSize& szFrom, const CSize& szTo);
    // TRUE when pt lies within nTolerance of the line or point.
    virtual BOOL IsHit(const CPoint& pt, int nTolerance) const;

    void Serialize(CArchive& ar) override;

protected:
    FOP_LINEKIND m_nKind;
    CPoint m_ptPos;
};

// Owns its entries: RemoveAll and RemoveAt leave them alone, the
// destructor deletes those still in the list.
class MVX_API CFOPHelpLineSet : public CObList
{
public:
    CFOPHelpLineSet() : CObList(16) {}
    ~CFOPHelpLineSet() override;
    // The entry at nIndex, null outside the list.
    CFOPHelpLine* GetLine(int nIndex) const;
};
