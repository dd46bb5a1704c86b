#pragma once
// Help lines of a page: a guide point, a vertical line (at x) or a
// horizontal line (at y), stored as objects; and the list that owns them.

#include "framework/CObArray.h"
#include "framework/CObject.h"
#include "framework/CRect.h"

enum FOP_LINEKIND { FOP_GUIDE_POINT = 0, FOP_VERT_LINE = 1, FOP_HORZ_LINE = 2 };

class MVX_API CFOPHelpLine : public CObject
{
    DECLARE_SERIAL(CFOPHelpLine)

public:
    CFOPHelpLine() = default;
    CFOPHelpLine(FOP_LINEKIND nKind, const CPoint& pt) : m_nKind(nKind), m_ptPos(pt) {}
    virtual ~CFOPHelpLine() = default;

    // The kind and the position, each a 32-bit word.
    void Serialize(CArchive& ar) override;

    FOP_LINEKIND GetKind() const { return m_nKind; }
    void SetKind(FOP_LINEKIND nKind) { m_nKind = nKind; }
    CPoint GetPos() const { return m_ptPos; }
    void SetPos(const CPoint& pt) { m_ptPos = pt; }

protected:
    FOP_LINEKIND m_nKind = FOP_GUIDE_POINT;
    CPoint m_ptPos = CPoint(0, 0);
};

// Entries by index; RemoveAll does not delete them.
class MVX_API CFOPHelpLineSet : public CObArray
{
public:
    INT_PTR GetCount() const { return GetSize(); }
    void AddTail(CObject* pLine) { Add(pLine); }
};
