#pragma once
// Grips of a selected shape and the owning list of grips. Shapes fill a
// list through their spot-location operations; the canvas keeps the lists
// while the selection lasts, draws them and hit-tests them.

#include "framework/Framework.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSize.h"

class CDC;
class CFODrawShape;

// What a grip does. 0 none; 1 to 8 the frame grips (top-left, top centre,
// top-right, left centre, right centre, bottom-left, bottom centre,
// bottom-right); 9 a vertex (also a segment centre); 14 to 18 the first to
// fifth control spot; 20 the rotation centre; 21 to 28 the frame grips of a
// rotated shape (top-left clockwise to left centre of the unrotated frame);
// 29 a user-defined grip.
enum FOPHdlKind : int {};

class MVX_API CFOPHandle
{
public:
    CFOPHandle() {}
    CFOPHandle(const FOPPoint& pos, FOPHdlKind kind) : m_ptPos(pos), m_eKind(kind) {}
    CFOPHandle(const CFOPHandle& other) = default;
    CFOPHandle& operator=(const CFOPHandle& other) = default;
    virtual ~CFOPHandle() {}

    // The square from the position to position + size, both edges included.
    virtual void Draw(CDC* pDC, const FOPSize& size, const int& nFlag);
    virtual BOOL IsHit(const FOPPoint& pt, const FOPSize& size) const;

    bool operator==(const CFOPHandle& other) const;
    bool operator!=(const CFOPHandle& other) const { return !(*this == other); }

    const FOPPoint& GetPos() const { return m_ptPos; }
    void SetPos(const FOPPoint& pos)
    {
        if (pos != m_ptPos)
            m_ptPos = pos;
    }
    FOPHdlKind GetKind() const { return m_eKind; }
    CFODrawShape* GetObj() const { return m_pObj; }
    void SetObj(CFODrawShape* pObj)
    {
        if (pObj != m_pObj)
            m_pObj = pObj;
    }
    int IsSelected() const { return m_bSelected; }
    void SetSelected(int bSelected)
    {
        if (bSelected != m_bSelected)
            m_bSelected = bSelected;
    }
    // The sub-polygon and the point within it that the grip refers to; a
    // path mark matches these two.
    int GetPolyNum() const { return m_nPolyNum; }
    void SetPolyNum(int n) { m_nPolyNum = n; }
    int GetPointNum() const { return m_nPointNum; }
    void SetPointNum(int nNum) { m_nPointNum = nNum; }
    int IsPlusHdl() const { return m_bPlusHdl; }
    void SetPlusHdl(int b) { m_bPlusHdl = b; }
    int IsLock() const { return m_bLock; }
    void SetLock(int bLock) { m_bLock = bLock; }
    BOOL IsCornerHdl() const { return m_eKind == 1 || m_eKind == 3 || m_eKind == 6 || m_eKind == 8; }
    BOOL IsVertexHdl() const { return m_eKind == 2 || m_eKind == 4 || m_eKind == 5 || m_eKind == 7; }
    const FOPRect& GetSpareRect() const { return m_rcSpare; }

    // A path point that is not a bezier control point, with the neighbours
    // that are control points: the previous one (or else the next one)
    // first, the next one second when both are.
    BOOL HasControlPoints() const { return m_bAnchor; }
    void SetAnchor(int bAnchor) { m_bAnchor = bAnchor; }
    // How many neighbours are control points, 0 to 2.
    int GetControlType() const { return m_nControlCount; }
    const FOPPoint& GetControlPoint(int i) const { return i ? m_ptControl2 : m_ptControl1; }
    // Marks the grip as a path point with nCount control neighbours.
    void SetControlPoints(int nCount, const FOPPoint& pt1, const FOPPoint& pt2)
    {
        m_bAnchor = 1;
        m_nControlCount = nCount < 0 ? 0 : (nCount > 2 ? 2 : nCount);
        m_ptControl1 = pt1;
        m_ptControl2 = pt2;
    }

    // For the frame grips of a rotated shape (kinds 21 to 28): the screen
    // direction the grip faces, in eighths of a turn (0 to 7); -1 for other
    // grips.
    int m_nDirIndex = -1;

private:
    FOPRect m_rcSpare = FOPRect(0, 0, 0, 0);
    FOPPoint m_ptPos = FOPPoint(0, 0);
    CFODrawShape* m_pObj = nullptr;
    int m_nPolyNum = 0;
    int m_nPointNum = 0;
    int m_bSelected = 0;
    int m_bPlusHdl = 0;
    int m_bLock = 0;
    FOPHdlKind m_eKind = FOPHdlKind(0);
    int m_bAnchor = 0;
    int m_nControlCount = 0;
    FOPPoint m_ptControl1 = FOPPoint(0, 0);
    FOPPoint m_ptControl2 = FOPPoint(0, 0);
};

// Owns its handles: whoever adds one gives it up to the list.
class MVX_API CFOPHandleList
{
public:
    CFOPHandleList();
    // The copy holds its own handles and the same handle size.
    CFOPHandleList(const CFOPHandleList& other);
    CFOPHandleList& operator=(const CFOPHandleList& other);
    virtual ~CFOPHandleList();

    int GetHandleCount() const { return int(m_list.Count()); }
    // Null for an index outside the list.
    CFOPHandle* GetHandle(int nIndex) const { return static_cast<CFOPHandle*>(m_list.GetAt(nIndex)); }
    // The first handle of the kind, front to back; null when none.
    CFOPHandle* GetHandle(FOPHdlKind eKind) const;
    // Hit tests use squares of this side, in logical units.
    int GetHandleSize() const { return m_nHandleSize; }
    void SetHandleSize(int nSize)
    {
        if (nSize != m_nHandleSize)
            m_nHandleSize = nSize;
    }

    // A null handle is ignored; bFront puts the handle first.
    void AddHandle(CFOPHandle* pHandle, int bFront);
    // Takes the handle out; the caller owns it. Null for a bad index.
    CFOPHandle* RemoveHandle(int nIndex);
    // Empties the list without deleting the handles.
    void RemoveAll() { m_list.Clear(); }
    void Clear();
    // 65535 for null or a handle the list does not hold.
    int GetHandleIndex(const CFOPHandle* pHandle) const;
    // Deletes its own handles and appends a copy of each of the other's;
    // the handle size stays.
    void CloneFrom(const CFOPHandleList& other);
    // The first handle hit at pt, walking forward or backward. With bSkip
    // the walk starts after pAfter (nothing is hit when pAfter is absent),
    // which cycles through handles lying on top of each other.
    CFOPHandle* HitTest(const FOPPoint& pt, int bForward, int bSkip, CFOPHandle* pAfter) const;

private:
    FOPContainer m_list;
    int m_nHandleSize = 4;
};
