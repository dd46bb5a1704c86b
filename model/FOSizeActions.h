#pragma once
// Undoable sizing and link-end changes: shapes made as wide or as high as
// a main shape (one resize action per shape), one resize handle or centre
// handle of a shape moved by an offset, and one end of a link moved onto a
// port or cut loose from it, with the links that lie on that end.
//
// The spot actions are undone by the negated offset; the link-end actions
// record the ports they found and their undo swaps old and new.

#include "framework/CRect.h"
#include "model/CFOBaseAction.h"
#include "model/FOActionMacros.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFODrawShape;
class CFODrawShapeSet;
class CFOLinkShape;
class CFOPortShape;
class CFOScaleExtendAction;

// Ids of these actions.
enum : UINT
{
    FO_ACTION_SIZE = 9,
    FO_ACTION_SIZESPOT = 18,
    FO_ACTION_SIZEPORT = 23,
    FO_ACTION_BREAKLINK = 46,
    FO_ACTION_SIZECENTERSPOT = 94
};

// ---- Same width, height or size as the main shape

class MVX_API CFOSizeAction : public CFOActionMacro
{
    DECLARE_DYNAMIC(CFOSizeAction)

public:
    enum SizementFlag
    {
        SizeNone = 0,
        SizeWidth = 1,
        SizeHeight = 2,
        SizeBoth = 3
    };

    explicit CFOSizeAction(CFODataModel* pModel);
    virtual ~CFOSizeAction();

    UINT GetID() const override { return m_nID; }
    // Nothing for no shapes; otherwise the resize actions run. Always TRUE.
    BOOL Execute() override;
    // Size type 0, the inverse resizes from the tail (undo) or the repeats
    // from the head (redo).
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    // The shapes and their links.
    CRect GetMaxPosition() override;

    // Set the main shape and the size type first: AddShapes reads both.
    virtual void SetMainShape(CFODrawShape* pShape) { m_pMainShape = pShape; }
    // One resize action per shape that is no link; every shape is listed.
    virtual void AddShapes(CFODrawShapeSet& shapes);
    virtual void AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes);

    CFODrawShape* GetMainShape() const { return m_pMainShape; }
    // The last resize action of the list for the shape, or null.
    CFOScaleExtendAction* FindScaleAction(CFODrawShape* pShape) const;
    void GetSizeType(SizementFlag& nType) const { nType = m_nSizeType; }
    void SetSizeType(SizementFlag nType) { m_nSizeType = nType; }
    CFOTypedShapeObList<CFODrawShape*>* GetShapeList() { return &m_listShapes; }

    SizementFlag m_nSizeType;

protected:
    void AddShapeScale(CFODrawShape* pShape);
    // Fills the copy from the lists walked from the tails (undo) or the heads.
    void CopyStepsInto(CFOSizeAction* pCopy, BOOL bUndo) const;

    CFOTypedShapeObList<CFODrawShape*> m_listShapes;
    CFODrawShape* m_pMainShape;

private:
    static constexpr UINT m_nID = FO_ACTION_SIZE;
};

// ---- One handle of a shape moved by an offset

// What the two spot actions keep; they differ in the model operation and
// the id.
class MVX_API CFOSpotActionBase : public CFOAction
{
    DECLARE_DYNAMIC(CFOSpotActionBase)

public:
    CFOSpotActionBase(CFODataModel* pModel, CFODrawShape* pShape, int nIndex, CPoint ptOffset);
    virtual ~CFOSpotActionBase();

    // The model's result for the move.
    BOOL Execute() override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    int GetOldIndex() const { return m_nOldIndex; }
    void SetOldIndex(int nIndex) { m_nOldIndex = nIndex; }
    int GetNewIndex() const { return m_nNewIndex; }
    void SetNewIndex(int nIndex) { m_nNewIndex = nIndex; }
    CPoint GetNewPoint() const { return m_ptNewPoint; }
    void SetNewPoint(CPoint& pt) { m_ptNewPoint = pt; }

protected:
    virtual BOOL MoveSpot() = 0;

    CFODrawShape* m_pShape;
    int m_nOldIndex;
    int m_nNewIndex;
    CPoint m_ptNewPoint;

private:
    CFOSpotActionBase(const CFOSpotActionBase&) = delete;
    CFOSpotActionBase& operator=(const CFOSpotActionBase&) = delete;
};

class MVX_API CFOSizeSpotAction : public CFOSpotActionBase
{
    DECLARE_DYNAMIC(CFOSizeSpotAction)

public:
    CFOSizeSpotAction(CFODataModel* pModel, CFODrawShape* pShape, int nIndex, CPoint ptOffset);

    UINT GetID() const override { return m_nID; }
    // The same spot by the negated offset, and by the same offset.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;

protected:
    BOOL MoveSpot() override;

private:
    static constexpr UINT m_nID = FO_ACTION_SIZESPOT;
};

class MVX_API CFOSizeCenterSpotAction : public CFOSpotActionBase
{
    DECLARE_DYNAMIC(CFOSizeCenterSpotAction)

public:
    CFOSizeCenterSpotAction(CFODataModel* pModel, CFODrawShape* pShape, int nIndex, CPoint ptOffset);

    UINT GetID() const override { return m_nID; }
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;

protected:
    BOOL MoveSpot() override;

private:
    static constexpr UINT m_nID = FO_ACTION_SIZECENTERSPOT;
};

// ---- One end of a link onto a port or off it

// What the port and break-link actions share: the end is re-attached to
// m_pNewPort (null cuts it loose), the link's third port becomes
// m_pNewThirdPort, and the links of m_listLinks follow the end. Ports and
// links other than the action's link are not counted.
class MVX_API CFOLinkEndActionBase : public CFOAction
{
    DECLARE_DYNAMIC(CFOLinkEndActionBase)

public:
    CFOLinkEndActionBase(CFODataModel* pModel, CFODrawShape* pShape);
    virtual ~CFOLinkEndActionBase();

    void Sprint(CString& strText) const override;
    // The link and its links.
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    virtual void SetOldPort(CFOPortShape* pPort) { m_pOldPort = pPort; }
    virtual CFOPortShape* GetOldPort() { return m_pOldPort; }
    virtual void SetNewPort(CFOPortShape* pPort) { m_pNewPort = pPort; }
    virtual CFOPortShape* GetNewPort() { return m_pNewPort; }

    // The links that follow the changed end; the command fills it.
    CFOTypedShapeObList<CFODrawShape*> m_listLinks;
    CFOPortShape* m_pOldThirdPort;
    CFOPortShape* m_pNewThirdPort;
    CFOLinkShape* m_pOldLayOnLink;
    CFOLinkShape* m_pNewLayOnLink;

protected:
    // The new third port and lay-on link, recording the old ones.
    void ChangeThirdPort();
    // The start end (bFrom) or the "to" end onto m_pNewPort, recording the
    // old port, with the followers.
    void ChangeEnd(BOOL bFrom);
    // Ports, third-port values and followers into an action built from
    // this one: swapped for an undo, the same for a redo.
    void CopyEndsInto(CFOLinkEndActionBase* pOther, BOOL bSwap) const;

    CFODrawShape* m_pShape;
    CFOPortShape* m_pOldPort;
    CFOPortShape* m_pNewPort;

private:
    CFOLinkEndActionBase(const CFOLinkEndActionBase&) = delete;
    CFOLinkEndActionBase& operator=(const CFOLinkEndActionBase&) = delete;
};

// Moves the first (index 0) or last point of the link by an offset and
// attaches that end.
class MVX_API CFOSizePortAction : public CFOLinkEndActionBase
{
    DECLARE_DYNAMIC(CFOSizePortAction)

public:
    CFOSizePortAction(CFODataModel* pModel, CFODrawShape* pShape, int nIndex, CPoint ptOffset);

    UINT GetID() const override { return m_nID; }
    // The model's result for the point move; the port changes stay when it
    // fails.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;

    int GetOldIndex() const { return m_nOldIndex; }
    void SetOldIndex(int nIndex) { m_nOldIndex = nIndex; }
    int GetNewIndex() const { return m_nNewIndex; }
    void SetNewIndex(int nIndex) { m_nNewIndex = nIndex; }
    CPoint GetNewPoint() const { return m_ptNewPoint; }
    void SetNewPoint(CPoint& pt) { m_ptNewPoint = pt; }

protected:
    int m_nOldIndex;
    int m_nNewIndex;
    CPoint m_ptNewPoint;

private:
    static constexpr UINT m_nID = FO_ACTION_SIZEPORT;
};

// Attaches or detaches one end without moving a point.
class MVX_API CFOBreakLinkAction : public CFOLinkEndActionBase
{
    DECLARE_DYNAMIC(CFOBreakLinkAction)

public:
    CFOBreakLinkAction(CFODataModel* pModel, CFODrawShape* pShape, int bFromEnd);
    virtual ~CFOBreakLinkAction();

    UINT GetID() const override { return m_nID; }
    // Always TRUE.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;

    BOOL IsFromEnd() const { return m_bFromEnd; }

protected:
    BOOL m_bFromEnd;

private:
    static constexpr UINT m_nID = FO_ACTION_BREAKLINK;
};
