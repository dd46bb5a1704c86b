#pragma once
// Selection handles and the owning handle list.

#include "framework/CObArray.h"
#include "geometry/FOPPoint.h"

class CFODrawShape;

// What a handle does: 1 to 8 the frame handles (top-left, top centre,
// top-right, left centre, right centre, bottom-left, bottom centre,
// bottom-right), 21 to 28 the plus handles drawn as boxes.
enum FOPHdlKind : int {};

class CFOPHandle
{
public:
    CFOPHandle() {}
    CFOPHandle(const FOPPoint& pos, FOPHdlKind kind) : m_ptPos(pos), m_eKind(kind) {}
    virtual ~CFOPHandle() {}

    const FOPPoint& GetPos() const { return m_ptPos; }
    void SetPos(const FOPPoint& pos) { m_ptPos = pos; }
    FOPHdlKind GetKind() const { return m_eKind; }
    CFODrawShape* GetObj() const { return m_pObj; }
    void SetObj(CFODrawShape* pObj) { m_pObj = pObj; }
    int IsSelected() const { return m_bSelected; }
    void SetSelected(int bSelected) { m_bSelected = bSelected; }
    // The point (or user point) the handle stands for.
    int GetPointNum() const { return m_nPointNum; }
    void SetPointNum(int nNum) { m_nPointNum = nNum; }
    BOOL IsCornerHdl() const { return m_eKind == 1 || m_eKind == 3 || m_eKind == 6 || m_eKind == 8; }
    BOOL IsVertexHdl() const { return m_eKind == 2 || m_eKind == 4 || m_eKind == 5 || m_eKind == 7; }
    int IsLock() const { return m_bLock; }
    void SetLock(int bLock) { m_bLock = bLock; }

    // The two numbers a path mark matches (polygon and point).
    int GetPolyNum() const { return m_nPolyNum; }
    void SetPolyNum(int n) { m_nPolyNum = n; }
    // Control points shown beside a marked handle: type 1 one, 2 two.
    BOOL HasControlPoints() const { return m_bControl; }
    int GetControlType() const { return m_nControlType; }
    const FOPPoint& GetControlPoint(int i) const { return m_ptControl[i ? 1 : 0]; }
    void SetControlPoints(int nType, const FOPPoint& pt1, const FOPPoint& pt2)
    {
        m_bControl = nType == 1 || nType == 2;
        m_nControlType = nType;
        m_ptControl[0] = pt1;
        m_ptControl[1] = pt2;
    }

    // For the frame handles of a rotated shape: the screen direction the
    // handle faces, in eighths of a turn (0 to 7); -1 for other handles.
    int m_nDirIndex = -1;

private:
    FOPPoint m_ptPos;
    CFODrawShape* m_pObj = nullptr;
    int m_nPointNum = 0;
    int m_bSelected = 0;
    int m_bLock = 0;
    FOPHdlKind m_eKind = FOPHdlKind(0);
    int m_nPolyNum = 0;
    BOOL m_bControl = FALSE;
    int m_nControlType = 0;
    FOPPoint m_ptControl[2];
};

// Owns its handles: whoever adds one gives it up to the list.
class CFOPHandleList
{
public:
    CFOPHandleList() {}
    virtual ~CFOPHandleList() { Clear(); }

    // A null handle is ignored; bFront puts the handle first.
    void AddHandle(CFOPHandle* pHandle, int bFront)
    {
        if (!pHandle)
            return;
        if (bFront)
            m_arHandles.InsertAt(0, pHandle);
        else
            m_arHandles.Add(pHandle);
    }
    // Deletes its own handles and appends a copy of each of the other's.
    void CloneFrom(const CFOPHandleList& other)
    {
        if (&other == this)
            return;
        Clear();
        for (int i = 0; i < other.GetHandleCount(); i++)
            m_arHandles.Add(new CFOPHandle(*other.GetHandle(i)));
    }
    int GetHandleCount() const { return int(m_arHandles.GetSize()); }
    CFOPHandle* GetHandle(int nIndex) const { return static_cast<CFOPHandle*>(m_arHandles[nIndex]); }
    // Empties the list without deleting the handles.
    void RemoveAll() { m_arHandles.RemoveAll(); }
    void Clear()
    {
        for (int i = 0; i < m_arHandles.GetSize(); i++)
            delete static_cast<CFOPHandle*>(m_arHandles[i]);
        m_arHandles.RemoveAll();
    }

private:
    CFOPHandleList(const CFOPHandleList&) = delete;
    CFOPHandleList& operator=(const CFOPHandleList&) = delete;
    CPtrArray m_arHandles;
};
