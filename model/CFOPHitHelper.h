#pragma once
// The data model's spatial index: a tree over the page in which every node
// halves its area across its longer side. A shape's rectangle is cut at the
// split lines it crosses; each fragment is stored at the node where it stops,
// either on that node's split line (zero extent across it) or at a node
// too small to split. A rectangle that would cover more than a few hundred
// of the smallest cells is not cut further: it stays whole at the node
// whose line it crosses, so shapes as large as the page cost one entry.
//
// Invariants: the fragments of one shape together cover exactly its index
// rectangle (CFOBaseShape::m_rcHitTree, inverted while the shape is not in the
// tree); a node has children only where something is stored below it.
// Removal replays the classification of the rectangle that was inserted, so
// a shape comes out under its old rectangle before it goes in under a new
// one; insertion does that itself for a shape still in the tree.

#include "framework/CObject.h"
#include "framework/CString.h"
#include "geometry/FOPRect.h"

class CDC;
class CFOBaseShape;
class CFODrawShapeSet;

// One stored fragment: the stretch of a shape's rectangle kept at one node. The
// shape is not owned.
struct MVX_API FOPHitTreeItem
{
    FOPHitTreeItem() : m_pShape(nullptr) {}
    FOPHitTreeItem(const FOPRect& rc, CFOBaseShape* pShape) : m_rect(rc), m_pShape(pShape) {}
    FOPRect m_rect;
    CFOBaseShape* m_pShape;
};

// The fragments kept at one node: a growable array in the nodes' own heap.
class MVX_API FOPHitTreeItems
{
public:
    FOPHitTreeItems() = default;
    ~FOPHitTreeItems();
    int GetSize() const { return m_nSize; }
    const FOPHitTreeItem& operator[](int i) const { return m_pData[i]; }
    FOPHitTreeItem& operator[](int i) { return m_pData[i]; }
    // Grows to exactly n when more room is needed; shrinking keeps the room.
    void SetSize(int n);
    int Add(const FOPHitTreeItem& item);
    void RemoveAll() { m_nSize = 0; }

private:
    FOPHitTreeItem* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMax = 0;
    FOPHitTreeItems(const FOPHitTreeItems&) = delete;
    FOPHitTreeItems& operator=(const FOPHitTreeItems&) = delete;
};

class MVX_API CFOPHitTreeNode : public CObject
{
    DECLARE_DYNAMIC(CFOPHitTreeNode)

public:
    explicit CFOPHitTreeNode(const FOPRect& rcBounds);
    // Destroys the children.
    virtual ~CFOPHitTreeNode();

    virtual void SetBounds(const FOPRect& rcBounds) { m_rcBounds = rcBounds; }
    virtual void OnDraw(CDC* pDC, const FOPRect& rc) {}
    virtual void DoHook1(int nValue) {}
    virtual void DoHook2(int nValue1, int nValue2) {}
    // This node when the point lies in the bounds (right and bottom
    // exclusive), else null.
    virtual CFOPHitTreeNode* HitTest(const FOPPoint& pt);

    // Nodes and their fragments live in a heap of their own: scattered among
    // the shapes by incremental inserts, the blocks of a released tree left
    // the shared heap so full of holes that the next rebuild crawled.
    static void* operator new(size_t nSize);
    static void operator delete(void* p);

    CSize m_szSpare;
    FOPRect m_rcBounds;
    FOPHitTreeItems m_arItems;
    CFOPHitTreeNode* m_pLow;
    CFOPHitTreeNode* m_pHigh;
    CFOPHitTreeNode* m_pSpare;
    CString m_strLabel;
    int m_nSpare1;
    int m_nSpare2;
    int m_nSpare3;

private:
    CFOPHitTreeNode(const CFOPHitTreeNode&) = delete;
    CFOPHitTreeNode& operator=(const CFOPHitTreeNode&) = delete;
};

class MVX_API CFOPHitHelper
{
public:
    struct XNode
    {
        DWORD m_dwType1;
        DWORD m_dwType2;
    };

    CFOPHitHelper();
    virtual ~CFOPHitHelper();

    void Destroy();
    // Rebuilds the tree for the rectangle from every shape of the set;
    // always 1.
    int Create(const FOPRect& rect, CFODrawShapeSet* pShapes);
    // Flags and inserts every shape of the set.
    void DoInit(CFODrawShapeSet* pShapes);
    // Only shapes whose in-model flag is set; the index rectangle becomes the
    // shape's visible snap rectangle, normalised.
    void insertLeaf(CFOBaseShape* pShape);
    void insertLeafs(CFODrawShapeSet* pShapes);
    void removeLeaf(CFOBaseShape* pShape);
    void removeLeafs(CFODrawShapeSet* pShapes);

    // Each empties the result first and reports in-model shapes only, each
    // once, in no particular order. Without a tree the result is left as it
    // was.
    // The shapes at the point (edges inclusive), or, for a radius of 1 or
    // more, those touching the square of that half size round it.
    void PointItems(CFODrawShapeSet* pResult, const FOPPoint& pt, int nRadius);
    // Index rectangle inside the rectangle, edges inclusive.
    void InRectItems(CFODrawShapeSet* pResult, const FOPRect& rc);
    // Index rectangle touching the rectangle, edges inclusive.
    void OutRectItems(CFODrawShapeSet* pResult, const FOPRect& rc);

    virtual void OnDraw(CDC* pDC, const FOPRect& rc);
    virtual BOOL OnMouseDown(int nFlags, FOPPoint pt) { return TRUE; }
    virtual void OnMouseUp(int nFlags, FOPPoint pt) {}
    virtual void OnCancelMode() {}
    virtual void OnMouseLeave() {}
    virtual BOOL OnGetToolTip(FOPPoint pt, CString& strTitle, CString& strText) { return TRUE; }

    int leafCount() const { return 0; }
    void AddGroup() {}
    // Leaves the tree as it is.
    void RemoveAll() {}

    XNode GetLayoutType() const { return m_LayoutType; }
    void SetLayoutType(const XNode& node) { m_LayoutType = node; }
    DWORD GetUserData() const { return m_dwUserData; }
    void SetUserData(DWORD dwData) { m_dwUserData = dwData; }

    // The largest right and bottom edges indexed so far (at least 100).
    int GetExtentX() const { return m_nExtentX; }
    int GetExtentY() const { return m_nExtentY; }
    FOPRect GetBounds() const { return m_rcBounds; }
    CFOPHitTreeNode* GetRoot() const { return m_pRoot; }
    int GetMinCellSize() const { return m_nMinCell; }

private:
    int m_nExtentX;
    int m_nExtentY;
    FOPRect m_rcBounds;
    XNode m_LayoutType;
    CFOPHitTreeNode* m_pRoot;
    int m_nMinCell;
    DWORD m_dwUserData;
    DWORD m_dwSpare1;
    DWORD m_dwSpare2;

    CFOPHitHelper(const CFOPHitHelper&) = delete;
    CFOPHitHelper& operator=(const CFOPHitHelper&) = delete;
};
