#include "shapes/core/CFOCompList.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/table/FOTableKinds.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_SERIAL(CFOCompList, CObject, 1 | VERSIONABLE_SCHEMA)

BOOL FOIsKindOfClassName(const CObject* pObj, LPCSTR lpszClassName)
{
    if (!pObj || !lpszClassName)
        return FALSE;
    // Class names are plain identifiers: a byte compare, not the locale's
    // collation (which converts and weighs every character).
    for (const CRuntimeClass* p = pObj->GetRuntimeClass(); p; p = p->m_pBaseClass) {
        if (std::strcmp(p->m_lpszClassName, lpszClassName) == 0)
            return TRUE;
    }
    return FALSE;
}

CFOCompList::CFOCompList(int nBlockSize)
    : m_pNodeHead(nullptr), m_pNodeTail(nullptr), m_nCount(0), m_pNodeFree(nullptr), m_pBlocks(nullptr),
      m_nBlockSize(nBlockSize < 1 ? 1 : nBlockSize), m_bRectsDirty(FALSE), m_bPropsDirty(FALSE)
{
    m_rcAllBound.SetEmpty();
    m_rcAllSnap.SetEmpty();
    ResetProps();
}

CFOCompList::~CFOCompList()
{
    RemoveAll();
}

CFOCompList::CNodeItem* CFOCompList::NewNode(CNodeItem* pPrev, CNodeItem* pNext)
{
    if (!m_pNodeFree) {
        // One link to the next block, then the nodes.
        void** pBlock = static_cast<void**>(malloc(sizeof(void*) + sizeof(CNodeItem) * size_t(m_nBlockSize)));
        if (!pBlock)
            AfxThrowMemoryException();
        *pBlock = m_pBlocks;
        m_pBlocks = pBlock;
        CNodeItem* pNodes = reinterpret_cast<CNodeItem*>(pBlock + 1);
        // Last node first, so that nodes are handed out in address order.
        for (int i = m_nBlockSize - 1; i >= 0; i--) {
            pNodes[i].pNext = m_pNodeFree;
            m_pNodeFree = &pNodes[i];
        }
    }
    CNodeItem* pNode = m_pNodeFree;
    m_pNodeFree = pNode->pNext;
    pNode->pPrev = pPrev;
    pNode->pNext = pNext;
    pNode->data = nullptr;
    m_nCount++;
    return pNode;
}

void CFOCompList::FreeNode(CNodeItem* pNode)
{
    pNode->pNext = m_pNodeFree;
    m_pNodeFree = pNode;
    m_nCount--;
    if (m_nCount == 0)
        RemoveAll();
}

FOIUnknown*& CFOCompList::GetNext(POSITION& pos)
{
    CNodeItem* p = Node(pos);
    pos = reinterpret_cast<POSITION>(p->pNext);
    return p->data;
}

FOIUnknown* CFOCompList::GetNext(POSITION& pos) const
{
    CNodeItem* p = Node(pos);
    pos = reinterpret_cast<POSITION>(p->pNext);
    return p->data;
}

FOIUnknown*& CFOCompList::GetPrev(POSITION& pos)
{
    CNodeItem* p = Node(pos);
    pos = reinterpret_cast<POSITION>(p->pPrev);
    return p->data;
}

FOIUnknown* CFOCompList::GetPrev(POSITION& pos) const
{
    CNodeItem* p = Node(pos);
    pos = reinterpret_cast<POSITION>(p->pPrev);
    return p->data;
}

POSITION CFOCompList::AddHead(FOIUnknown* pObj)
{
    if (static_cast<CObject*>(pObj) == this)
        return nullptr;
    CNodeItem* pNode = NewNode(nullptr, m_pNodeHead);
    pNode->data = pObj;
    if (m_pNodeHead)
        m_pNodeHead->pPrev = pNode;
    else
        m_pNodeTail = pNode;
    m_pNodeHead = pNode;
    if (pObj)
        pObj->AddRef();
    MarkDirty();
    return reinterpret_cast<POSITION>(pNode);
}

POSITION CFOCompList::AddTail(FOIUnknown* pObj)
{
    if (static_cast<CObject*>(pObj) == this)
        return nullptr;
    CNodeItem* pNode = NewNode(m_pNodeTail, nullptr);
    pNode->data = pObj;
    if (m_pNodeTail)
        m_pNodeTail->pNext = pNode;
    else
        m_pNodeHead = pNode;
    m_pNodeTail = pNode;
    if (pObj)
        pObj->AddRef();
    MarkDirty();
    return reinterpret_cast<POSITION>(pNode);
}

POSITION CFOCompList::AddTailNoBackup(FOIUnknown* pObj)
{
    if (Find(pObj))
        return nullptr;
    return AddTail(pObj);
}

void CFOCompList::AddHead(CFOCompList* pList)
{
    if (!pList || pList == this)
        return;
    POSITION pos = pList->GetTailPosition();
    while (pos)
        AddHead(pList->GetPrev(pos));
}

void CFOCompList::AddTail(CFOCompList* pList)
{
    if (!pList || pList == this)
        return;
    POSITION pos = pList->GetHeadPosition();
    while (pos)
        AddTail(pList->GetNext(pos));
}

void CFOCompList::AddTailNoBackup(CFOCompList* pList)
{
    if (!pList || pList == this)
        return;
    POSITION pos = pList->GetHeadPosition();
    while (pos)
        AddTailNoBackup(pList->GetNext(pos));
}

POSITION CFOCompList::InsertBefore(POSITION pos, FOIUnknown* pObj)
{
    if (!pos)
        return AddHead(pObj);
    CNodeItem* pOld = Node(pos);
    CNodeItem* pNode = NewNode(pOld->pPrev, pOld);
    pNode->data = pObj;
    if (pOld->pPrev)
        pOld->pPrev->pNext = pNode;
    else
        m_pNodeHead = pNode;
    pOld->pPrev = pNode;
    MarkDirty();
    if (pObj)
        pObj->AddRef();
    return reinterpret_cast<POSITION>(pNode);
}

POSITION CFOCompList::InsertAfter(POSITION pos, FOIUnknown* pObj)
{
    if (!pos)
        return AddTail(pObj);
    CNodeItem* pOld = Node(pos);
    CNodeItem* pNode = NewNode(pOld, pOld->pNext);
    pNode->data = pObj;
    if (pOld->pNext)
        pOld->pNext->pPrev = pNode;
    else
        m_pNodeTail = pNode;
    pOld->pNext = pNode;
    MarkDirty();
    if (pObj)
        pObj->AddRef();
    return reinterpret_cast<POSITION>(pNode);
}

FOIUnknown* CFOCompList::RemoveHead()
{
    if (!m_pNodeHead)
        return nullptr;
    CNodeItem* pOld = m_pNodeHead;
    FOIUnknown* pObj = pOld->data;
    m_pNodeHead = pOld->pNext;
    if (m_pNodeHead)
        m_pNodeHead->pPrev = nullptr;
    else
        m_pNodeTail = nullptr;
    FreeNode(pOld);
    MarkDirty();
    if (pObj)
        pObj->Release();
    return pObj;
}

FOIUnknown* CFOCompList::RemoveTail()
{
    if (!m_pNodeTail)
        return nullptr;
    CNodeItem* pOld = m_pNodeTail;
    FOIUnknown* pObj = pOld->data;
    m_pNodeTail = pOld->pPrev;
    if (m_pNodeTail)
        m_pNodeTail->pNext = nullptr;
    else
        m_pNodeHead = nullptr;
    FreeNode(pOld);
    MarkDirty();
    if (pObj)
        pObj->Release();
    return pObj;
}

void CFOCompList::RemoveAt(POSITION pos)
{
    CNodeItem* pOld = Node(pos);
    if (!pOld)
        return;
    FOIUnknown* pObj = pOld->data;
    if (pOld == m_pNodeHead)
        m_pNodeHead = pOld->pNext;
    else
        pOld->pPrev->pNext = pOld->pNext;
    if (pOld == m_pNodeTail)
        m_pNodeTail = pOld->pPrev;
    else
        pOld->pNext->pPrev = pOld->pPrev;
    MarkDirty();
    FreeNode(pOld);
    if (pObj)
        pObj->Release();
}

void CFOCompList::RemoveAll()
{
    // Unlink first: a released element may reach back into this list.
    CNodeItem* pNode = m_pNodeHead;
    void* pBlocks = m_pBlocks;
    m_pNodeHead = m_pNodeTail = nullptr;
    m_pNodeFree = nullptr;
    m_pBlocks = nullptr;
    m_nCount = 0;
    MarkDirty();
    for (; pNode; pNode = pNode->pNext) {
        if (pNode->data)
            pNode->data->Release();
    }
    while (pBlocks) {
        void* pNextBlock = *static_cast<void**>(pBlocks);
        free(pBlocks);
        pBlocks = pNextBlock;
    }
}

void CFOCompList::RemoveAllExt()
{
    CNodeItem* pNode = m_pNodeHead;
    void* pBlocks = m_pBlocks;
    m_pNodeHead = m_pNodeTail = nullptr;
    m_pNodeFree = nullptr;
    m_pBlocks = nullptr;
    m_nCount = 0;
    MarkDirty();
    for (; pNode; pNode = pNode->pNext)
        delete pNode->data;
    while (pBlocks) {
        void* pNextBlock = *static_cast<void**>(pBlocks);
        free(pBlocks);
        pBlocks = pNextBlock;
    }
}

POSITION CFOCompList::FindIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return nullptr;
    CNodeItem* p = m_pNodeHead;
    while (nIndex-- > 0)
        p = p->pNext;
    return reinterpret_cast<POSITION>(p);
}

POSITION CFOCompList::Find(FOIUnknown* pObj, POSITION pStart) const
{
    CNodeItem* p = pStart ? Node(pStart)->pNext : m_pNodeHead;
    for (; p; p = p->pNext) {
        if (p->data == pObj)
            return reinterpret_cast<POSITION>(p);
    }
    return nullptr;
}

void CFOCompList::SetAt(POSITION pos, FOIUnknown* pObj)
{
    CNodeItem* p = Node(pos);
    if (!p)
        return;
    FOIUnknown* pOld = p->data;
    p->data = pObj;
    if (pObj)
        pObj->AddRef();
    if (pOld)
        pOld->Release();
    MarkDirty();
}

void CFOCompList::Sort(CompareFunc pfnCompare)
{
    Sort(GetHeadPosition(), m_nCount, pfnCompare);
}

void CFOCompList::Sort(POSITION pos, int nCount, CompareFunc pfnCompare)
{
    if (!m_pNodeHead || !pos || !pfnCompare)
        return;
    CNodeItem* pStart = Node(pos);
    CNodeItem* pNode = pStart->pNext;
    for (int n = 1; pNode && n < nCount; n++, pNode = pNode->pNext) {
        FOIUnknown* e = pNode->data;
        CNodeItem* pAt = pNode;
        while (pAt != pStart && pfnCompare(pAt->pPrev->data, e) > 0) {
            pAt->data = pAt->pPrev->data;
            pAt = pAt->pPrev;
        }
        pAt->data = e;
    }
}

void CFOCompList::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(m_nCount));
        for (CNodeItem* p = m_pNodeHead; p; p = p->pNext)
            ar << static_cast<CObject*>(p->data);
        return;
    }
    DWORD n = ar.ReadCount();
    while (n-- > 0) {
        FOIUnknown* pObj = static_cast<FOIUnknown*>(ar.ReadObject(RUNTIME_CLASS(FOIUnknown)));
        AddTail(pObj);
    }
}

FOPRect CFOCompList::GetAllObjBoundRect()
{
    if (m_bRectsDirty) {
        RecalcRects();
        m_bRectsDirty = FALSE;
    }
    return m_rcAllBound;
}

FOPRect CFOCompList::GetAllObjSnapRect()
{
    if (m_bRectsDirty) {
        RecalcRects();
        m_bRectsDirty = FALSE;
    }
    return m_rcAllSnap;
}

void CFOCompList::RecalcRects()
{
    m_rcAllBound.SetEmpty();
    m_rcAllSnap = m_rcAllBound;
    BOOL bFirst = TRUE;
    for (CNodeItem* p = m_pNodeHead; p; p = p->pNext) {
        // A loaded list may hold other shared objects; only shapes count.
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(p->data);
        if (!pShape)
            continue;
        if (bFirst) {
            m_rcAllBound = pShape->GetBoundRect();
            m_rcAllSnap = pShape->GetDrawRect();
            bFirst = FALSE;
        } else {
            m_rcAllBound.Union(pShape->GetBoundRect());
            m_rcAllSnap.Union(pShape->GetDrawRect());
        }
    }
}

void CFOCompList::ResetProps()
{
    m_bAllCannotRotated = TRUE;
    m_bAllCannotResized = TRUE;
    m_bAllLocked = TRUE;
    m_bAllCannotCopied = TRUE;
    m_bAllCannotDeleted = TRUE;
    m_nAllMoved = 0;
    m_nAllRotated = 0;
    m_nAllSized = 0;
    m_nAllGroup = 0;
    m_nAllSubGraph = 0;
    m_nAllLinks = 0;
    m_bAllCells = FALSE;
    m_bCanDismantle = FALSE;
    m_bCanBreak = FALSE;
    m_bAllClosed = TRUE;
}

void CFOCompList::RecalcProps()
{
    ResetProps();
    for (CNodeItem* p = m_pNodeHead; p; p = p->pNext) {
        // A loaded list may hold other shared objects; only shapes count.
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(p->data);
        if (!pShape)
            continue;
        const BOOL bRotateProtect = pShape->IsRotateProtect();
        const BOOL bResizeProtect = pShape->IsResizeProtect();
        if (!bRotateProtect && pShape->IsPolyObject())
            m_bAllCannotRotated = FALSE;
        if (!m_bCanDismantle && BeShapeCanDismantle(pShape, FALSE))
            m_bCanDismantle = TRUE;
        if (!m_bCanBreak && BeShapeCanDismantle(pShape, TRUE))
            m_bCanBreak = TRUE;
        if (pShape->GetClosedState() == 1)
            m_bAllClosed = FALSE;
        if (!bResizeProtect)
            m_bAllCannotResized = FALSE;
        if (m_bAllCannotDeleted && !pShape->IsDeleteProtect())
            m_bAllCannotDeleted = FALSE;
        if (m_bAllCannotCopied && !pShape->IsCopyProtect())
            m_bAllCannotCopied = FALSE;
        const BOOL bLocked = pShape->IsLock();
        if (!bRotateProtect && !bLocked)
            m_nAllRotated++;
        if (!bResizeProtect && !bLocked)
            m_nAllSized++;
        if (!bLocked)
            m_bAllLocked = FALSE;
        if (FOIsKindOfClassName(pShape, "CFOPSubGraphShape"))
            m_nAllSubGraph++;
        else if (FOIsKindOfClassName(pShape, "CFOCompositeShape"))
            m_nAllGroup++;
        if (FOIsKindOfClassName(pShape, "CFOLinkShape"))
            m_nAllLinks++;
        if (!pShape->IsMoveProtect() && !bLocked)
            m_nAllMoved++;
    }
    // A single table with a current or a selected cell offers its cells.
    if (GetCount() == 1) {
        CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(GetHead());
        if (FOXNewTableShape* pNew = dynamic_cast<FOXNewTableShape*>(pTable)) {
            FOTablePtrList<CFOPNewTableCell> cells;
            pNew->GetSelectCells(cells);
            m_bAllCells = pNew->GetCurrentCell() != nullptr || !cells.IsEmpty();
        } else if (pTable) {
            FOTablePtrList<CFOPTableCell> cells;
            pTable->GetSelectCells(cells);
            m_bAllCells = pTable->GetCurrentCell() != nullptr || !cells.IsEmpty();
        }
    }
}

BOOL CFOCompList::BeShapeCanDismantle(CObject* pObj, const BOOL& bBreak)
{
    CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(pObj);
    if (!pShape)
        return FALSE;
    if (FOIsKindOfClassName(pShape, "CFOPathShape")) {
        FOPSimpleCompositePolygon poly;
        pShape->GetPathSimplePolygon(poly);
        return BeShapeCanDismantle(poly, bBreak);
    }
    // A composite of paths only, one of which can be cut.
    const CFOCompositeShape* pComp = dynamic_cast<const CFOCompositeShape*>(pShape);
    if (!pComp)
        return FALSE;
    BOOL bAny = FALSE;
    POSITION pos = nullptr;
    for (CFODrawShape* pChild = pComp->GetFirstChild(pos); pChild; pChild = pComp->GetNextChild(pos)) {
        if (!FOIsKindOfClassName(pChild, "CFOPathShape"))
            return FALSE;
        if (!bAny) {
            FOPSimpleCompositePolygon poly;
            pChild->GetPathSimplePolygon(poly);
            bAny = BeShapeCanDismantle(poly, bBreak);
        }
    }
    return bAny;
}

BOOL CFOCompList::BeShapeCanDismantle(const FOPSimpleCompositePolygon& poly, const BOOL& bBreak)
{
    const int nPolys = int(poly.Count());
    if (nPolys >= 2)
        return TRUE;
    if (!bBreak || nPolys != 1)
        return FALSE;
    const FOPSimplePolygon& first = poly[0];
    const int n = int(first.GetPointCount());
    if (n > 4)
        return TRUE;
    if (n < 3)
        return FALSE;
    return !first.IsControl(1);
}

#define FO_COMPLIST_PROP(name, member) \
    int CFOCompList::name() \
    { \
        if (m_bPropsDirty) { \
            RecalcProps(); \
            m_bPropsDirty = FALSE; \
        } \
        return member; \
    }

FO_COMPLIST_PROP(IsAllCannotRotated, m_bAllCannotRotated)
FO_COMPLIST_PROP(IsAllCannotResized, m_bAllCannotResized)
FO_COMPLIST_PROP(IsAllLocked, m_bAllLocked)
FO_COMPLIST_PROP(IsAllCannotCopied, m_bAllCannotCopied)
FO_COMPLIST_PROP(IsAllCannotDeleted, m_bAllCannotDeleted)
FO_COMPLIST_PROP(GetAllMoved, m_nAllMoved)
FO_COMPLIST_PROP(GetAllRotated, m_nAllRotated)
FO_COMPLIST_PROP(GetAllSized, m_nAllSized)
FO_COMPLIST_PROP(GetAllGroup, m_nAllGroup)
FO_COMPLIST_PROP(GetAllSubGraph, m_nAllSubGraph)
FO_COMPLIST_PROP(GetAllLinks, m_nAllLinks)
FO_COMPLIST_PROP(GetAllCells, m_bAllCells)
FO_COMPLIST_PROP(CanBeDismantle, m_bCanDismantle)
FO_COMPLIST_PROP(CanBeBreak, m_bCanBreak)
FO_COMPLIST_PROP(IsAllClosed, m_bAllClosed)
