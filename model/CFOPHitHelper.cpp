#include "model/CFOPHitHelper.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <deque>
#include <new>
#include <vector>

#include "framework/CDC.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOBaseShape.h"
#include "shapes/core/CFODrawShapeSet.h"

IMPLEMENT_DYNAMIC(CFOPHitTreeNode, CObject)

namespace {

typedef std::vector<FOPHitTreeItem> Batch;

enum Side
{
    kOnLine,
    kLow,
    kHigh,
    kBoth
};

// Where a node splits: across x (vertical line) or across y.
struct Split
{
    bool bVertical;
    long c;
};

Split SplitOf(const FOPRect& rc)
{
    Split s;
    s.bVertical = !(LONGLONG(rc.right) - rc.left < LONGLONG(rc.bottom) - rc.top);
    s.c = s.bVertical ? long((LONGLONG(rc.left) + rc.right) / 2) : long((LONGLONG(rc.top) + rc.bottom) / 2);
    return s;
}

FOPRect LowHalf(const FOPRect& rc, const Split& s)
{
    return s.bVertical ? FOPRect(rc.left, rc.top, s.c, rc.bottom) : FOPRect(rc.left, rc.top, rc.right, s.c);
}

FOPRect HighHalf(const FOPRect& rc, const Split& s)
{
    return s.bVertical ? FOPRect(s.c, rc.top, rc.right, rc.bottom) : FOPRect(rc.left, s.c, rc.right, rc.bottom);
}

Side Classify(const FOPRect& rc, const Split& s)
{
    const long lo = s.bVertical ? rc.left : rc.top;
    const long hi = s.bVertical ? rc.right : rc.bottom;
    if (lo == s.c && hi == s.c)
        return kOnLine;
    if (lo <= s.c && hi <= s.c)
        return kLow;
    if (lo >= s.c && hi >= s.c)
        return kHigh;
    return kBoth;
}

// A rectangle crossing a node's split line is cut into about as many
// fragments as the smallest cells below the node it covers, so a shape as
// large as the page would make millions. Above this many it is kept whole
// at the node whose line it crosses; queries test stored rectangles alone,
// so they find it there as they would find its fragments.
const double kMaxFragments = 256;

// The size of the cells of a node's subtree: its bounds halved across the
// longer side until both sides are below the minimum cell size.
struct Cells
{
    Cells(const FOPRect& rcNode, int nMinCell) : rcNode(rcNode)
    {
        const double m = std::max(nMinCell, 2);
        w = double(rcNode.right) - rcNode.left;
        h = double(rcNode.bottom) - rcNode.top;
        while (w >= m || h >= m) {
            if (w < h)
                h /= 2;
            else
                w /= 2;
        }
        w = std::max(w, 1.0);
        h = std::max(h, 1.0);
    }
    // Whether a rectangle crossing the node's line would make too many
    // fragments below it.
    BOOL KeepWhole(const FOPRect& rc) const
    {
        const double cw = std::max(0.0, double(std::min(rc.right, rcNode.right)) - std::max(rc.left, rcNode.left));
        const double ch = std::max(0.0, double(std::min(rc.bottom, rcNode.bottom)) - std::max(rc.top, rcNode.top));
        return (cw / w + 1) * (ch / h + 1) > kMaxFragments;
    }
    const FOPRect& rcNode;
    double w, h;
};

// Whether a node is too small to split. The sides are taken wide: a root
// may span the whole coordinate range.
BOOL IsCell(const FOPRect& rc, int nMinCell)
{
    return LONGLONG(rc.right) - rc.left < nMinCell && LONGLONG(rc.bottom) - rc.top < nMinCell;
}

void Cut(const FOPHitTreeItem& item, const Split& s, FOPHitTreeItem& low, FOPHitTreeItem& high)
{
    low = item;
    high = item;
    if (s.bVertical) {
        low.m_rect.right = s.c;
        high.m_rect.left = s.c;
    } else {
        low.m_rect.bottom = s.c;
        high.m_rect.top = s.c;
    }
}

// Shapes out of the tree carry an inverted rectangle. A rectangle of no
// width or height is a real one: such shapes lie on split lines.
BOOL IsOutOfTree(const FOPRect& rc)
{
    return rc.right < rc.left || rc.bottom < rc.top;
}

// The rectangle a shape goes in under: normalised, so that it can always be
// found and taken out again.
FOPRect IndexRectOf(const CFOBaseShape* pShape)
{
    FOPRect rc = pShape->GetVisibleSnapRect();
    if (rc.right < rc.left)
        std::swap(rc.left, rc.right);
    if (rc.bottom < rc.top)
        std::swap(rc.top, rc.bottom);
    return rc;
}

// Appends n entries to a node's array with one allocation.
void AppendItems(CFOPHitTreeNode* pNode, const FOPHitTreeItem* pItems, size_t n)
{
    if (n == 0)
        return;
    FOPHitTreeItems& items = pNode->m_arItems;
    const int nOld = items.GetSize();
    items.SetSize(nOld + int(n));
    for (size_t i = 0; i < n; ++i)
        items[nOld + int(i)] = pItems[i];
}

// The low and high batches of every depth of one insertion, reused from
// node to node (a deque: deeper levels never move the batches of those
// above). A rebuild then allocates for the tree it builds and little more;
// short-lived batches per node made it crawl once the heap was full of the
// holes that a released tree leaves between the shapes.
struct Scratch
{
    std::deque<Batch> low, high;
    // Used at one node at a time, before the descent.
    Batch here;
};

void InsertInto(CFOPHitTreeNode* pNode, const FOPHitTreeItem* pItems, size_t nItems, int nMinCell, Scratch& scratch,
                size_t nDepth)
{
    const FOPRect& rcNode = pNode->m_rcBounds;
    if (IsCell(rcNode, nMinCell)) {
        AppendItems(pNode, pItems, nItems);
        return;
    }
    const Split s = SplitOf(rcNode);
    if (scratch.low.size() <= nDepth) {
        scratch.low.resize(nDepth + 1);
        scratch.high.resize(nDepth + 1);
    }
    Batch& low = scratch.low[nDepth];
    Batch& high = scratch.high[nDepth];
    low.clear();
    high.clear();
    // Entries that stay here are gathered first, so that the node's array
    // grows once.
    Batch& here = scratch.here;
    here.clear();
    const Cells cells(rcNode, nMinCell);
    for (size_t i = 0; i < nItems; ++i) {
        const FOPHitTreeItem& item = pItems[i];
        switch (Classify(item.m_rect, s)) {
        case kOnLine:
            here.push_back(item);
            break;
        case kLow:
            low.push_back(item);
            break;
        case kHigh:
            high.push_back(item);
            break;
        case kBoth: {
            if (cells.KeepWhole(item.m_rect)) {
                here.push_back(item);
                break;
            }
            FOPHitTreeItem l, h;
            Cut(item, s, l, h);
            low.push_back(l);
            high.push_back(h);
            break;
        }
        }
    }
    AppendItems(pNode, here.data(), here.size());
    const int nNext = std::max(nMinCell, 2);
    if (!low.empty()) {
        if (!pNode->m_pLow)
            pNode->m_pLow = new CFOPHitTreeNode(LowHalf(rcNode, s));
        InsertInto(pNode->m_pLow, low.data(), low.size(), nNext, scratch, nDepth + 1);
    }
    if (!high.empty()) {
        if (!pNode->m_pHigh)
            pNode->m_pHigh = new CFOPHitTreeNode(HighHalf(rcNode, s));
        InsertInto(pNode->m_pHigh, high.data(), high.size(), nNext, scratch, nDepth + 1);
    }
}

void InsertInto(CFOPHitTreeNode* pNode, const Batch& batch, int nMinCell)
{
    Scratch scratch;
    InsertInto(pNode, batch.data(), batch.size(), nMinCell, scratch, 0);
}

void DeleteShapeItems(CFOPHitTreeNode* pNode, const CFOBaseShape* pShape)
{
    FOPHitTreeItems& items = pNode->m_arItems;
    int nKeep = 0;
    for (int i = 0; i < items.GetSize(); ++i)
        if (items[i].m_pShape != pShape)
            items[nKeep++] = items[i];
    if (nKeep != items.GetSize())
        items.SetSize(nKeep);
}

BOOL IsBare(const CFOPHitTreeNode* pNode)
{
    return pNode->m_arItems.GetSize() == 0 && !pNode->m_pLow && !pNode->m_pHigh;
}

void RemoveFrom(CFOPHitTreeNode* pNode, const Batch& batch, int nMinCell)
{
    Batch low, high;
    std::vector<const CFOBaseShape*> here;
    if (!pNode->m_pLow && !pNode->m_pHigh) {
        for (const FOPHitTreeItem& item : batch)
            here.push_back(item.m_pShape);
    } else {
        const Split s = SplitOf(pNode->m_rcBounds);
        for (const FOPHitTreeItem& item : batch) {
            switch (Classify(item.m_rect, s)) {
            case kOnLine:
                here.push_back(item.m_pShape);
                break;
            case kLow:
                if (pNode->m_pLow)
                    low.push_back(item);
                else
                    here.push_back(item.m_pShape);
                break;
            case kHigh:
                if (pNode->m_pHigh)
                    high.push_back(item);
                else
                    here.push_back(item.m_pShape);
                break;
            case kBoth: {
                if (Cells(pNode->m_rcBounds, nMinCell).KeepWhole(item.m_rect)) {
                    here.push_back(item.m_pShape);
                    break;
                }
                FOPHitTreeItem l, h;
                Cut(item, s, l, h);
                BOOL bHere = FALSE;
                if (pNode->m_pLow)
                    low.push_back(l);
                else
                    bHere = TRUE;
                if (pNode->m_pHigh)
                    high.push_back(h);
                else
                    bHere = TRUE;
                if (bHere)
                    here.push_back(item.m_pShape);
                break;
            }
            }
        }
    }
    for (const CFOBaseShape* pShape : here)
        DeleteShapeItems(pNode, pShape);
    if (!low.empty()) {
        RemoveFrom(pNode->m_pLow, low, nMinCell);
        if (IsBare(pNode->m_pLow)) {
            delete pNode->m_pLow;
            pNode->m_pLow = nullptr;
        }
    }
    if (!high.empty()) {
        RemoveFrom(pNode->m_pHigh, high, nMinCell);
        if (IsBare(pNode->m_pHigh)) {
            delete pNode->m_pHigh;
            pNode->m_pHigh = nullptr;
        }
    }
}

// The shapes a query met, each once: a shape carries the stamp of the last
// query that took it.
struct Found
{
    Found() : stamp(NextStamp()) { shapes.reserve(32); }
    void push_back(CFOBaseShape* pShape)
    {
        if (pShape->m_nHitStamp != stamp) {
            pShape->m_nHitStamp = stamp;
            shapes.push_back(pShape);
        }
    }
    static unsigned NextStamp()
    {
        // One counter for every index of the process: a shape may be met by
        // the queries of more than one.
        static std::atomic<unsigned> s_next{0};
        unsigned n = ++s_next;
        if (n == 0)
            n = ++s_next;
        return n;
    }
    unsigned stamp;
    std::vector<CFOBaseShape*> shapes;
};

BOOL ContainsPoint(const FOPRect& rc, const FOPPoint& pt)
{
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
}

// A fragment holding the point lies wholly on the point's side of every split
// line above it, so the walk only follows the sides the point touches.
void CollectAtPoint(const CFOPHitTreeNode* pNode, const FOPPoint& pt, Found& found)
{
    for (int i = 0; i < pNode->m_arItems.GetSize(); ++i) {
        const FOPHitTreeItem& item = pNode->m_arItems[i];
        if (item.m_pShape && ContainsPoint(item.m_rect, pt))
            found.push_back(item.m_pShape);
    }
    if (!pNode->m_pLow && !pNode->m_pHigh)
        return;
    const Split s = SplitOf(pNode->m_rcBounds);
    const long v = s.bVertical ? pt.x : pt.y;
    if (pNode->m_pLow && v <= s.c)
        CollectAtPoint(pNode->m_pLow, pt, found);
    if (pNode->m_pHigh && v >= s.c)
        CollectAtPoint(pNode->m_pHigh, pt, found);
}

// The test is on the shape's whole index rectangle; a fragment that passes it
// already lets its shape pass, which spares most look-ups of the shape.
template <class Test> void CollectInRect(const CFOPHitTreeNode* pNode, const FOPRect& rc, const Test& test, Found& found)
{
    for (int i = 0; i < pNode->m_arItems.GetSize(); ++i) {
        const FOPHitTreeItem& item = pNode->m_arItems[i];
        if (item.m_pShape && (test.fragment(item.m_rect) || test(item.m_pShape->m_rcHitTree)))
            found.push_back(item.m_pShape);
    }
    if (!pNode->m_pLow && !pNode->m_pHigh)
        return;
    const Split s = SplitOf(pNode->m_rcBounds);
    const Side side = Classify(rc, s);
    if (pNode->m_pLow && (side == kLow || side == kBoth))
        CollectInRect(pNode->m_pLow, rc, test, found);
    if (pNode->m_pHigh && (side == kHigh || side == kBoth))
        CollectInRect(pNode->m_pHigh, rc, test, found);
}

// Each shape once, in-model shapes only.
void Report(CFODrawShapeSet* pResult, Found& found)
{
    // Held across the emptying: a shape may be kept alive by the old result
    // alone.
    for (CFOBaseShape* pShape : found.shapes)
        pShape->AddRef();
    pResult->RemoveAll();
    for (CFOBaseShape* pShape : found.shapes)
        if (pShape->m_bInModel)
            pResult->AddTail(pShape);
    for (CFOBaseShape* pShape : found.shapes)
        pShape->Release();
}

} // namespace

namespace {
HANDLE NodeHeap()
{
    static HANDLE s_hHeap = ::HeapCreate(0, 0, 0);
    return s_hHeap;
}
} // namespace

void* CFOPHitTreeNode::operator new(size_t nSize)
{
    HANDLE hHeap = NodeHeap();
    void* p = hHeap ? ::HeapAlloc(hHeap, 0, nSize) : nullptr;
    if (!p)
        throw std::bad_alloc();
    return p;
}

void CFOPHitTreeNode::operator delete(void* p)
{
    if (p)
        ::HeapFree(NodeHeap(), 0, p);
}

FOPHitTreeItems::~FOPHitTreeItems()
{
    if (m_pData)
        ::HeapFree(NodeHeap(), 0, m_pData);
}

void FOPHitTreeItems::SetSize(int n)
{
    if (n < 0)
        n = 0;
    if (n > m_nMax) {
        void* p = m_pData ? ::HeapReAlloc(NodeHeap(), 0, m_pData, size_t(n) * sizeof(FOPHitTreeItem))
                          : ::HeapAlloc(NodeHeap(), 0, size_t(n) * sizeof(FOPHitTreeItem));
        if (!p)
            throw std::bad_alloc();
        m_pData = static_cast<FOPHitTreeItem*>(p);
        for (int i = m_nMax; i < n; ++i)
            new (m_pData + i) FOPHitTreeItem();
        m_nMax = n;
    }
    m_nSize = n;
}

int FOPHitTreeItems::Add(const FOPHitTreeItem& item)
{
    if (m_nSize == m_nMax) {
        const int nKeep = m_nSize;
        SetSize(m_nMax < 4 ? 4 : m_nMax + m_nMax / 2);
        m_nSize = nKeep;
    }
    m_pData[m_nSize] = item;
    return m_nSize++;
}

CFOPHitTreeNode::CFOPHitTreeNode(const FOPRect& rcBounds)
    : m_szSpare(-1, -1), m_rcBounds(rcBounds), m_pLow(nullptr), m_pHigh(nullptr), m_pSpare(nullptr), m_nSpare1(0),
      m_nSpare2(0), m_nSpare3(0)
{
}

CFOPHitTreeNode::~CFOPHitTreeNode()
{
    delete m_pLow;
    delete m_pHigh;
    delete m_pSpare;
}

CFOPHitTreeNode* CFOPHitTreeNode::HitTest(const FOPPoint& pt)
{
    return pt.x >= m_rcBounds.left && pt.x < m_rcBounds.right && pt.y >= m_rcBounds.top && pt.y < m_rcBounds.bottom
               ? this
               : nullptr;
}

CFOPHitHelper::CFOPHitHelper()
    : m_nExtentX(100), m_nExtentY(100), m_rcBounds(0, 0, 500, 500), m_LayoutType{0, 0}, m_pRoot(nullptr),
      m_nMinCell(0), m_dwUserData(0), m_dwSpare1(0), m_dwSpare2(0)
{
}

CFOPHitHelper::~CFOPHitHelper()
{
    Destroy();
}

void CFOPHitHelper::Destroy()
{
    delete m_pRoot;
    m_pRoot = nullptr;
}

int CFOPHitHelper::Create(const FOPRect& rect, CFODrawShapeSet* pShapes)
{
    FOPRect rcRoot = rect;
    if (m_rcBounds.right - m_rcBounds.left < 10000 && m_rcBounds.bottom - m_rcBounds.top < 10000) {
        rcRoot = FOPRect(CFODrawHelper::GetMaxRectExt(CRect(m_rcBounds), CRect(rect)));
        m_rcBounds = rcRoot;
    }
    const int nGrow = std::max(gfxData.m_nCanvasExpand, 100);
    const double dWidth = double(rcRoot.right) - rcRoot.left + 2.0 * nGrow;
    const double dHeight = double(rcRoot.bottom) - rcRoot.top + 2.0 * nGrow;
    int nCell = std::min(CFODrawHelper::RoundValue(0.02 * dWidth), CFODrawHelper::RoundValue(0.02 * dHeight));
    nCell = std::min(nCell, gfxData.m_nHitGridCell);
    m_nMinCell = std::max(nCell, 2);
    Destroy();
    m_pRoot = new CFOPHitTreeNode(rcRoot);
    DoInit(pShapes);
    return 1;
}

void CFOPHitHelper::DoInit(CFODrawShapeSet* pShapes)
{
    if (!pShapes)
        return;
    for (long i = 0; i < pShapes->GetCount(); ++i)
        if (CFOBaseShape* pShape = dynamic_cast<CFOBaseShape*>(pShapes->GetAt(i)))
            pShape->m_bInModel = 1;
    insertLeafs(pShapes);
}

void CFOPHitHelper::insertLeafs(CFODrawShapeSet* pShapes)
{
    if (!pShapes)
        return;
    // A shape still held under its old rectangle comes out first: its old
    // fragments could not be found again once the rectangle is replaced. A
    // shape listed twice goes in once.
    Batch stale, batch;
    batch.reserve(size_t(pShapes->GetCount()));
    Found met;
    for (long i = 0; i < pShapes->GetCount(); ++i) {
        CFOBaseShape* pShape = dynamic_cast<CFOBaseShape*>(pShapes->GetAt(i));
        if (!pShape || !pShape->m_bInModel || pShape->m_nHitStamp == met.stamp)
            continue;
        met.push_back(pShape);
        if (!IsOutOfTree(pShape->m_rcHitTree))
            stale.push_back(FOPHitTreeItem(pShape->m_rcHitTree, pShape));
        const FOPRect rc = IndexRectOf(pShape);
        pShape->m_rcHitTree = rc;
        m_nExtentX = std::max<int>(m_nExtentX, rc.right);
        m_nExtentY = std::max<int>(m_nExtentY, rc.bottom);
        batch.push_back(FOPHitTreeItem(rc, pShape));
    }
    if (m_pRoot && !stale.empty())
        RemoveFrom(m_pRoot, stale, m_nMinCell);
    if (m_pRoot && !batch.empty())
        InsertInto(m_pRoot, batch, m_nMinCell);
}

void CFOPHitHelper::insertLeaf(CFOBaseShape* pShape)
{
    if (!pShape || !pShape->m_bInModel)
        return;
    if (m_pRoot && !IsOutOfTree(pShape->m_rcHitTree))
        RemoveFrom(m_pRoot, Batch(1, FOPHitTreeItem(pShape->m_rcHitTree, pShape)), m_nMinCell);
    const FOPRect rc = IndexRectOf(pShape);
    pShape->m_rcHitTree = rc;
    m_nExtentX = std::max<int>(m_nExtentX, rc.right);
    m_nExtentY = std::max<int>(m_nExtentY, rc.bottom);
    if (m_pRoot)
        InsertInto(m_pRoot, Batch(1, FOPHitTreeItem(rc, pShape)), m_nMinCell);
}

void CFOPHitHelper::removeLeafs(CFODrawShapeSet* pShapes)
{
    if (!pShapes)
        return;
    Batch batch;
    for (long i = 0; i < pShapes->GetCount(); ++i) {
        CFOBaseShape* pShape = dynamic_cast<CFOBaseShape*>(pShapes->GetAt(i));
        if (!pShape || IsOutOfTree(pShape->m_rcHitTree))
            continue;
        batch.push_back(FOPHitTreeItem(pShape->m_rcHitTree, pShape));
        pShape->m_rcHitTree = FOPRect();
    }
    if (m_pRoot && !batch.empty())
        RemoveFrom(m_pRoot, batch, m_nMinCell);
}

void CFOPHitHelper::removeLeaf(CFOBaseShape* pShape)
{
    if (!pShape || IsOutOfTree(pShape->m_rcHitTree))
        return;
    const Batch batch(1, FOPHitTreeItem(pShape->m_rcHitTree, pShape));
    pShape->m_rcHitTree = FOPRect();
    if (m_pRoot)
        RemoveFrom(m_pRoot, batch, m_nMinCell);
}

void CFOPHitHelper::PointItems(CFODrawShapeSet* pResult, const FOPPoint& pt, int nRadius)
{
    if (!m_pRoot || !pResult)
        return;
    if (nRadius >= 1) {
        // Clamped: a point near the edge of the coordinate range.
        auto clamp = [](LONGLONG v) { return long(std::clamp<LONGLONG>(v, LONG_MIN, LONG_MAX)); };
        OutRectItems(pResult, FOPRect(clamp(LONGLONG(pt.x) - nRadius), clamp(LONGLONG(pt.y) - nRadius),
                                      clamp(LONGLONG(pt.x) + nRadius), clamp(LONGLONG(pt.y) + nRadius)));
        return;
    }
    Found found;
    CollectAtPoint(m_pRoot, pt, found);
    Report(pResult, found);
}

void CFOPHitHelper::InRectItems(CFODrawShapeSet* pResult, const FOPRect& rc)
{
    if (!m_pRoot || !pResult)
        return;
    Found found;
    struct Inside
    {
        const FOPRect& rc;
        // A fragment inside does not make the whole shape inside.
        bool fragment(const FOPRect&) const { return false; }
        bool operator()(const FOPRect& r) const
        {
            return r.left >= rc.left && r.left <= rc.right && r.top >= rc.top && r.top <= rc.bottom &&
                   r.right >= rc.left && r.right <= rc.right && r.bottom >= rc.top && r.bottom <= rc.bottom;
        }
    };
    CollectInRect(m_pRoot, rc, Inside{rc}, found);
    Report(pResult, found);
}

void CFOPHitHelper::OutRectItems(CFODrawShapeSet* pResult, const FOPRect& rc)
{
    if (!m_pRoot || !pResult)
        return;
    Found found;
    struct Touching
    {
        const FOPRect& rc;
        bool fragment(const FOPRect& r) const { return (*this)(r); }
        bool operator()(const FOPRect& r) const
        {
            return r.left <= rc.right && rc.left <= r.right && r.top <= rc.bottom && rc.top <= r.bottom;
        }
    };
    CollectInRect(m_pRoot, rc, Touching{rc}, found);
    Report(pResult, found);
}

void CFOPHitHelper::OnDraw(CDC* pDC, const FOPRect& rc)
{
    if (!pDC)
        return;
    pDC->Rectangle(&rc);
    if (m_pRoot)
        m_pRoot->OnDraw(pDC, rc);
}
