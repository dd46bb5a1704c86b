#pragma once
// Undoable grouping: shapes put into a group shape that takes their place,
// a group dissolved into its children, and macros of several of either.
// The undo of an ungrouping groups the same children into the same group
// shape object again, so shape identity survives any number of undos and
// redos.

#include "framework/CMap.h"
#include "framework/CRect.h"
#include "model/CFOBaseAction.h"
#include "model/FOActionMacros.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFODrawShape;
class CFODrawShapeSet;
class CFOCompositeShape;

// Ids of these actions.
enum : UINT
{
    FO_ACTION_GROUP = 21,
    FO_ACTION_UNGROUP = 22,
    FO_ACTION_MULTIUNGROUP = 34,
    FO_ACTION_MULTIGROUP = 35
};

// Positions of shapes in the model's list, by shape.
typedef CMap<CFODrawShape*, CFODrawShape*, int, int> CFOGroupOrderMap;

// What the group and ungroup actions keep. The group shape is counted, the
// composite it lies in is not.
class MVX_API CFOGroupActionBase : public CFOAction
{
    DECLARE_DYNAMIC(CFOGroupActionBase)

public:
    explicit CFOGroupActionBase(CFODataModel* pModel);
    virtual ~CFOGroupActionBase();

    // The group and its links.
    CRect GetMaxPosition() override;

    CFOCompositeShape* GetGroupShape() const { return m_pGroupShape; }
    void SetGroupShape(CFOCompositeShape* pShape);
    CFOCompositeShape* GetCompShape() const { return m_pCompShape; }
    void SetOrder(CFODrawShape* pShape, int nOrder) { m_mapOrders.SetAt(pShape, nOrder); }
    // TRUE and the position when the shape has one.
    BOOL GetOrder(CFODrawShape* pShape, int& nOrder) const;
    void RmeoveAllOrders() { m_mapOrders.RemoveAll(); }
    // Each listed shape's position in the model's list, where it has one.
    void UpdateIndices(const CFOTypedShapeObList<CFODrawShape*>& list);
    CFOTypedShapeObList<CFODrawShape*>* GetBackCompList() { return &m_listBackComps; }

protected:
    void CopyOrdersInto(CFOGroupActionBase* pOther) const;

    CFOGroupOrderMap m_mapOrders;
    CFOTypedShapeObList<CFODrawShape*> m_listShapes;
    CFOTypedShapeObList<CFODrawShape*> m_listBackComps;
    CFOCompositeShape* m_pGroupShape;
    CFOCompositeShape* m_pCompShape;

private:
    CFOGroupActionBase(const CFOGroupActionBase&) = delete;
    CFOGroupActionBase& operator=(const CFOGroupActionBase&) = delete;
};

class MVX_API CFOGroupAction : public CFOGroupActionBase
{
    DECLARE_DYNAMIC(CFOGroupAction)

public:
    explicit CFOGroupAction(CFODataModel* pModel);

    UINT GetID() const override { return m_nID; }
    // Makes a group shape when none is set, records the shapes' positions
    // and groups them; always TRUE.
    BOOL Execute() override;
    // The ungrouping of the same group, and the same grouping.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    // The shapes to group and their links.
    CRect GetMaxPosition() override;

    virtual CFOTypedShapeObList<CFODrawShape*>* GetShapeList() { return &m_listShapes; }
    // Null and a shape already listed are ignored.
    virtual void AddShape(CFODrawShape* pShape);
    virtual void AddShapes(CFODrawShapeSet* pSet);
    virtual void AddShapes(CFOTypedShapeObList<CFODrawShape*>* pList);
    virtual void RemoveAllShapes() { m_listShapes.RemoveAll(); }
    // Moves the shapes, in stacking order, out of the model (or the
    // composite) into the group, which goes where they were; FALSE for an
    // empty list.
    virtual BOOL Group(const CFOTypedShapeObList<CFODrawShape*>& list, CFOCompositeShape* pGroup);
    virtual void SetCompShape(CFOCompositeShape* pShape) { m_pCompShape = pShape; }

private:
    static constexpr UINT m_nID = FO_ACTION_GROUP;
};

class MVX_API CFOUnGroupAction : public CFOGroupActionBase
{
    DECLARE_DYNAMIC(CFOUnGroupAction)

public:
    explicit CFOUnGroupAction(CFODataModel* pModel);

    UINT GetID() const override { return m_nID; }
    // Records the children and dissolves the group; always TRUE.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    virtual void AddShapes(CFODrawShapeSet& shapes);
    virtual void AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes);
    virtual void AddShape(CFODrawShape* pShape);
    virtual void SetCompShape(CFOCompositeShape* pShape) { m_pCompShape = pShape; }
    // Takes the group out and puts its children where it was, at the front
    // in child order; TRUE, and no change for a group without children.
    virtual BOOL Ungroup(CFOCompositeShape* pGroup);

private:
    static constexpr UINT m_nID = FO_ACTION_UNGROUP;
};

// Several ungroupings as one step.
class MVX_API CFOMultiUnGroupAction : public CFOActionMacro
{
    DECLARE_DYNAMIC(CFOMultiUnGroupAction)

public:
    explicit CFOMultiUnGroupAction(CFODataModel* pModel);

    UINT GetID() const override { return m_nID; }
    // Always TRUE, also when empty.
    BOOL Execute() override;
    // A group macro of the listed actions' undo actions; an ungroup macro
    // of their redo actions.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    // The macro owns the action; null is ignored.
    virtual void AddAction(CFOUnGroupAction* pAction);
    // Appends the children each listed action set free, last action first.
    virtual void GetShapesList(CFOTypedShapeObList<CFODrawShape*>* pList);

private:
    static constexpr UINT m_nID = FO_ACTION_MULTIUNGROUP;
};

// Several groupings as one step.
class MVX_API CFOMultiGroupAction : public CFOActionMacro
{
    DECLARE_DYNAMIC(CFOMultiGroupAction)

public:
    explicit CFOMultiGroupAction(CFODataModel* pModel);

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    virtual void AddAction(CFOGroupAction* pAction);
    // Appends each listed action's group shape, last action first.
    virtual void GetShapesList(CFOTypedShapeObList<CFODrawShape*>* pList);

private:
    static constexpr UINT m_nID = FO_ACTION_MULTIGROUP;
};
