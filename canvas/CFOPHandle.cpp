#include "canvas/CFOPHandle.h"

#include "render/CFOPVisualProxy.h"

void CFOPHandle::Draw(CDC* pDC, const FOPSize& size, const int& nFlag)
{
    if (!pDC)
        return;
    RECT rc = {m_ptPos.x, m_ptPos.y, m_ptPos.x + size.cx, m_ptPos.y + size.cy};
    VxDraw()->GDIRect(pDC, &rc);
}

BOOL CFOPHandle::IsHit(const FOPPoint& pt, const FOPSize& size) const
{
    const FOPRect rc(m_ptPos.x, m_ptPos.y, m_ptPos.x + size.cx, m_ptPos.y + size.cy);
    return rc.HitTest(pt);
}

bool CFOPHandle::operator==(const CFOPHandle& o) const
{
    return m_rcSpare == o.m_rcSpare && m_ptPos == o.m_ptPos && m_pObj == o.m_pObj && m_nPolyNum == o.m_nPolyNum &&
           m_nPointNum == o.m_nPointNum && m_bSelected == o.m_bSelected && m_bPlusHdl == o.m_bPlusHdl &&
           m_bLock == o.m_bLock && m_eKind == o.m_eKind && m_bAnchor == o.m_bAnchor &&
           m_nControlCount == o.m_nControlCount && m_ptControl1 == o.m_ptControl1 && m_ptControl2 == o.m_ptControl2 &&
           m_nDirIndex == o.m_nDirIndex;
}

// ---- The list

CFOPHandleList::CFOPHandleList() : m_list(1024, 32, 32) {}

CFOPHandleList::CFOPHandleList(const CFOPHandleList& other) : m_list(1024, 32, 32), m_nHandleSize(other.m_nHandleSize)
{
    CloneFrom(other);
}

CFOPHandleList& CFOPHandleList::operator=(const CFOPHandleList& other)
{
    if (&other != this) {
        CloneFrom(other);
        m_nHandleSize = other.m_nHandleSize;
    }
    return *this;
}

CFOPHandleList::~CFOPHandleList()
{
    Clear();
}

CFOPHandle* CFOPHandleList::GetHandle(FOPHdlKind eKind) const
{
    for (long i = 0; i < m_list.Count(); i++) {
        CFOPHandle* p = static_cast<CFOPHandle*>(m_list.GetAt(i));
        if (p->GetKind() == eKind)
            return p;
    }
    return nullptr;
}

void CFOPHandleList::AddHandle(CFOPHandle* pHandle, int bFront)
{
    if (!pHandle)
        return;
    m_list.Insert(pHandle, bFront ? 0L : FOP_CONTAINER_APPEND);
}

CFOPHandle* CFOPHandleList::RemoveHandle(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetHandleCount())
        return nullptr;
    return static_cast<CFOPHandle*>(m_list.Remove(long(nIndex)));
}

void CFOPHandleList::Clear()
{
    for (long i = 0; i < m_list.Count(); i++)
        delete static_cast<CFOPHandle*>(m_list.GetAt(i));
    m_list.Clear();
}

int CFOPHandleList::GetHandleIndex(const CFOPHandle* pHandle) const
{
    if (!pHandle)
        return 65535;
    for (long i = 0; i < m_list.Count(); i++)
        if (m_list.GetAt(i) == pHandle)
            return int(i);
    return 65535;
}

void CFOPHandleList::CloneFrom(const CFOPHandleList& other)
{
    if (&other == this)
        return;
    Clear();
    for (int i = 0; i < other.GetHandleCount(); i++)
        m_list.Insert(new CFOPHandle(*other.GetHandle(i)), FOP_CONTAINER_APPEND);
}

CFOPHandle* CFOPHandleList::HitTest(const FOPPoint& pt, int bForward, int bSkip, CFOPHandle* pAfter) const
{
    const int n = GetHandleCount();
    const FOPSize size(m_nHandleSize, m_nHandleSize);
    BOOL bSkipping = bSkip != 0;
    for (int k = 0; k < n; k++) {
        CFOPHandle* p = GetHandle(bForward ? k : n - 1 - k);
        if (bSkipping) {
            if (p == pAfter)
                bSkipping = FALSE;
            continue;
        }
        if (p->IsHit(pt, size))
            return p;
    }
    return nullptr;
}
