#pragma once
// Guide lines dragged out of the rulers: a vertical or horizontal line, or a
// guide point drawn as a small cross, at a position in logical units. The
// model keeps them in a CFOPHelpLineSet and deletes them itself.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "geometry/FOPContainer.h"

class CArchive;
class CDC;

enum FOP_LINEKIND : int { FOP_GUIDE_POINT = 0, FOP_VERT_LINE = 1, FOP_HORZ_LINE = 2 };

class MVX_API CFOPHelpLine : public CObject
{
    DECLARE_SERIAL(CFOPHelpLine)

public:
    // Kind and position come from the archive.
    CFOPHelpLine();
    explicit CFOPHelpLine(FOP_LINEKIND nKind);
    CFOPHelpLine(FOP_LINEKIND nKind, const CPoint& ptPos);
    CFOPHelpLine(const CFOPHelpLine& source);
    CFOPHelpLine& operator=(const CFOPHelpLine& source);
    ~CFOPHelpLine() override;

    bool operator==(const CFOPHelpLine& other) const
    {
        return m_ptPos == other.m_ptPos && m_nKind == other.m_nKind && m_bLock == other.m_bLock;
    }
    bool operator!=(const CFOPHelpLine& other) const { return !(*this == other); }

    virtual CFOPHelpLine* Copy() const;
    // Over a white base, then in the caller's pen: the x range's cx..cy for
    // a horizontal line, the y range's for a vertical one; never on paper.
    virtual void Draw(CDC* pDC, const CSize& szXRange, const CSize& szYRange);

    // x, y, kind, lock: four 32-bit ints.
    void Serialize(CArchive& ar) override;

    FOP_LINEKIND GetKind() const { return m_nKind; }
    void SetKind(FOP_LINEKIND nKind) { m_nKind = nKind; }
    // A vertical line uses the x, a horizontal one the y.
    CPoint GetPos() const { return m_ptPos; }
    void SetPos(const CPoint& pt) { m_ptPos = pt; }
    BOOL IsLock() const { return m_bLock; }
    void Lock() { m_bLock = TRUE; }
    void UnLock() { m_bLock = FALSE; }

    BOOL IsHit(const CPoint& pt, int nTolerance) const;
    // The rectangle to repaint for the guide; ptOrigin and szView give the
    // extent of the full lines.
    CRect GetBoundRect(const CPoint& ptOrigin, const CSize& szView) const;
    // Drawn at the same place: the same fixed coordinate for lines, the same
    // point for guide points.
    BOOL IsVisibleEqual(const CFOPHelpLine& other) const;

protected:
    CPoint m_ptPos;
    BOOL m_bLock;
    FOP_LINEKIND m_nKind;
};

// Help line pointers in order; the set owns none of them.
class MVX_API CFOPHelpLineSet : public FOPContainer
{
public:
    CFOPHelpLineSet(int nInitSize = 16, int nReSize = 16) : FOPContainer(1024, nInitSize, nReSize) {}

    long GetCount() const { return Count(); }
    BOOL IsEmpty() const { return Count() == 0; }
    CFOPHelpLine* GetAt(long nIndex) const { return static_cast<CFOPHelpLine*>(FOPContainer::GetAt(nIndex)); }
    CFOPHelpLine* GetHead() const { return IsEmpty() ? nullptr : GetAt(0); }
    CFOPHelpLine* GetTail() const { return IsEmpty() ? nullptr : GetAt(Count() - 1); }
    void AddHead(CObject* pLine) { Insert(pLine, 0L); }
    void AddTail(CObject* pLine) { Insert(pLine, Count()); }
    // Each line of the other set in turn at the front, so they end up
    // reversed before the existing ones.
    void AddHead(const CFOPHelpLineSet& other);
    void AddTail(const CFOPHelpLineSet& other);
    CFOPHelpLine* RemoveHead() { return IsEmpty() ? nullptr : static_cast<CFOPHelpLine*>(Remove(0L)); }
    CFOPHelpLine* RemoveTail() { return IsEmpty() ? nullptr : static_cast<CFOPHelpLine*>(Remove(Count() - 1)); }
    CFOPHelpLine* RemoveAt(long nIndex) { return static_cast<CFOPHelpLine*>(Remove(nIndex)); }
    void RemoveAll() { Clear(); }
};
