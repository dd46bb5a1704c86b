#pragma once
// A doubly linked list of shared objects with nodes taken from blocks of
// its own. The list holds one reference on each element while it is linked
// in. It caches the union of its shapes' rectangles and the selection
// aggregates the canvas asks for; both caches are valid while their dirty
// flag is clear, and every link or unlink sets both flags. The list does not
// watch its elements: a caller that changes a shape inside it marks the
// list dirty itself.

#include "framework/CObject.h"
#include "geometry/FOPRect.h"

class FOIUnknown;
class FOPSimpleCompositePolygon;

class MVX_API CFOCompList : public CObject
{
    DECLARE_SERIAL(CFOCompList)

public:
    struct CNodeItem
    {
        CNodeItem* pNext;
        CNodeItem* pPrev;
        FOIUnknown* data;
    };

    // A block size below 1 counts as 1.
    explicit CFOCompList(int nBlockSize = 10);
    virtual ~CFOCompList();

    // Stores the count and each element as an object; loading appends.
    void Serialize(CArchive& ar) override;
    virtual void SetRectsDirty() { m_bRectsDirty = TRUE; }
    virtual void SetPropsDirty() { m_bPropsDirty = TRUE; }
    // A composite of path shapes, or a path shape, whose outline can be cut
    // apart (bBreak FALSE) or broken into lines (bBreak TRUE).
    virtual BOOL BeShapeCanDismantle(CObject* pObj, const BOOL& bBreak);
    virtual BOOL BeShapeCanDismantle(const FOPSimpleCompositePolygon& poly, const BOOL& bBreak);

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    POSITION GetHeadPosition() const { return reinterpret_cast<POSITION>(m_pNodeHead); }
    POSITION GetTailPosition() const { return reinterpret_cast<POSITION>(m_pNodeTail); }
    // The list must not be empty.
    FOIUnknown*& GetHead() { return m_pNodeHead->data; }
    FOIUnknown* GetHead() const { return m_pNodeHead->data; }
    FOIUnknown*& GetTail() { return m_pNodeTail->data; }
    FOIUnknown* GetTail() const { return m_pNodeTail->data; }
    // The element at the position; the position moves on (null past the end).
    FOIUnknown*& GetNext(POSITION& pos);
    FOIUnknown* GetNext(POSITION& pos) const;
    FOIUnknown*& GetPrev(POSITION& pos);
    FOIUnknown* GetPrev(POSITION& pos) const;
    FOIUnknown*& GetAt(POSITION pos) { return Node(pos)->data; }
    FOIUnknown* GetAt(POSITION pos) const { return Node(pos)->data; }

    POSITION AddHead(FOIUnknown* pObj);
    POSITION AddTail(FOIUnknown* pObj);
    // Null, and nothing added, when the element is in the list already.
    POSITION AddTailNoBackup(FOIUnknown* pObj);
    void AddHead(CFOCompList* pList);
    void AddTail(CFOCompList* pList);
    void AddTailNoBackup(CFOCompList* pList);
    // A null position adds at the head or tail.
    POSITION InsertBefore(POSITION pos, FOIUnknown* pObj);
    POSITION InsertAfter(POSITION pos, FOIUnknown* pObj);

    // Each releases the element before it returns; a caller that goes on
    // using it holds a reference of its own.
    FOIUnknown* RemoveHead();
    FOIUnknown* RemoveTail();
    void RemoveAt(POSITION pos);
    void RemoveAll();
    // Destroys every element outright, whatever its reference count.
    void RemoveAllExt();

    // Null for an index below 0 or at or beyond the count.
    POSITION FindIndex(int nIndex) const;
    // The first node holding the pointer, from the head or after pStart.
    POSITION Find(FOIUnknown* pObj, POSITION pStart = nullptr) const;
    void SetAt(POSITION pos, FOIUnknown* pObj);

    typedef int (*CompareFunc)(FOIUnknown* a, FOIUnknown* b);
    // Stable insertion sort of the elements; the nodes stay in place.
    void Sort(CompareFunc pfnCompare);
    // The same over at most nCount nodes from pos on.
    void Sort(POSITION pos, int nCount, CompareFunc pfnCompare);

    FOPRect GetAllObjBoundRect();
    FOPRect GetAllObjSnapRect();

    int IsAllCannotRotated();
    int IsAllCannotResized();
    int IsAllLocked();
    int IsAllCannotCopied();
    int IsAllCannotDeleted();
    int GetAllMoved();
    int GetAllRotated();
    int GetAllSized();
    int GetAllGroup();
    int GetAllSubGraph();
    int GetAllLinks();
    int GetAllCells();
    int CanBeDismantle();
    int CanBeBreak();
    int IsAllClosed();

protected:
    virtual void RecalcRects();
    virtual void RecalcProps();

    CNodeItem* NewNode(CNodeItem* pPrev, CNodeItem* pNext);
    void FreeNode(CNodeItem* pNode);
    static CNodeItem* Node(POSITION pos) { return reinterpret_cast<CNodeItem*>(pos); }
    void ResetProps();
    void MarkDirty()
    {
        SetRectsDirty();
        SetPropsDirty();
    }

    CNodeItem* m_pNodeHead;
    CNodeItem* m_pNodeTail;
    int m_nCount;
    CNodeItem* m_pNodeFree;
    // Each block starts with a link to the next one, then its nodes.
    void* m_pBlocks;
    int m_nBlockSize;

    FOPRect m_rcAllBound;
    FOPRect m_rcAllSnap;
    BOOL m_bRectsDirty;
    BOOL m_bPropsDirty;
    int m_bAllCannotRotated;
    int m_bAllCannotResized;
    int m_bAllLocked;
    int m_bAllCannotCopied;
    int m_bAllCannotDeleted;
    int m_nAllMoved;
    int m_nAllRotated;
    int m_nAllSized;
    int m_nAllGroup;
    int m_nAllSubGraph;
    int m_nAllLinks;
    int m_bAllCells;
    int m_bCanDismantle;
    int m_bCanBreak;
    int m_bAllClosed;

private:
    CFOCompList(const CFOCompList&) = delete;
    CFOCompList& operator=(const CFOCompList&) = delete;
};

// TRUE when the object's class, or one of its bases, has the name. Kind
// tests of classes that other layers define go through the name.
MVX_API BOOL FOIsKindOfClassName(const CObject* pObj, LPCSTR lpszClassName);
