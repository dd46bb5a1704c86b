#pragma once
// Undoable changes of the stacking order: one shape to the front or back or
// one step forward or backward, a macro of such changes over a list, and
// the layout-order changes that move or exchange the shapes at two
// positions of the model's shape list.
//
// The inverse of a stacking change is the opposite change (to the back for
// to the front), not a return to the former position; the layout-order
// changes undo by swapping their two positions.

#include "framework/CRect.h"
#include "model/CFOBaseAction.h"
#include "model/FOActionMacros.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFODrawShape;
class CFODrawShapeSet;

// Ids of these actions.
enum : UINT
{
    FO_ACTION_ORDERSINGLE = 13,
    FO_ACTION_ORDER = 14,
    FO_ACTION_CHANGEORDNUM = 86,
    FO_ACTION_EXCHANGEORDNUM = 87
};

class MVX_API CFOOrderSingleAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOOrderSingleAction)

public:
    enum OrderFlag
    {
        OrderNone = 0,
        OrderToFront = 1,
        OrderToBack = 2,
        OrderForward = 3,
        OrderBackward = 4
    };

    CFOOrderSingleAction(CFODataModel* pModel, CFODrawShape* pShape);
    virtual ~CFOOrderSingleAction();

    UINT GetID() const override { return m_nID; }
    // Makes the change and turns the order type into its inverse; always
    // TRUE.
    BOOL Execute() override;
    // The current type (the inverse once executed), and the type done.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    void GetOrderType(OrderFlag& nType) const { nType = m_nOrderType; }
    void SetOrderType(OrderFlag nType) { m_nOrderType = nType; }
    OrderFlag GetDoneType() const { return m_nDoneType; }

    // The type that takes a change of the type back; 0 outside 1 to 4.
    static OrderFlag InverseOf(OrderFlag nType);

protected:
    CFODrawShape* m_pShape;
    OrderFlag m_nOrderType;
    OrderFlag m_nDoneType;

private:
    static constexpr UINT m_nID = FO_ACTION_ORDERSINGLE;
    CFOOrderSingleAction(const CFOOrderSingleAction&) = delete;
    CFOOrderSingleAction& operator=(const CFOOrderSingleAction&) = delete;
};

class MVX_API CFOOrderAction : public CFOActionMacro
{
    DECLARE_DYNAMIC(CFOOrderAction)

public:
    explicit CFOOrderAction(CFODataModel* pModel);
    virtual ~CFOOrderAction();

    UINT GetID() const override { return m_nID; }
    // Undo walks the actions and shapes from their tails, redo from their
    // heads.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    // Null and a shape already listed are ignored.
    virtual void AddShape(CFODrawShape* pShape, CFOOrderSingleAction::OrderFlag& nType);
    // One order action per shape, unchecked.
    virtual void AddShapes(CFODrawShapeSet& shapes, CFOOrderSingleAction::OrderFlag& nType);
    virtual void AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes, CFOOrderSingleAction::OrderFlag& nType);

    CFOTypedShapeObList<CFODrawShape*>* GetShapeList() { return &m_listShapes; }

protected:
    void CopyStepsInto(CFOOrderAction* pCopy, BOOL bUndo) const;

    CFOTypedShapeObList<CFODrawShape*> m_listShapes;

private:
    static constexpr UINT m_nID = FO_ACTION_ORDER;
};

// What both layout-order actions keep: the positions, not the shape,
// decide what moves.
class MVX_API CFOOrdNumActionBase : public CFOAction
{
    DECLARE_DYNAMIC(CFOOrdNumActionBase)

public:
    CFOOrdNumActionBase(CFODataModel* pModel, CFODrawShape* pShape);
    virtual ~CFOOrdNumActionBase();

    // Numbers the shapes by position, then moves or exchanges; always TRUE.
    BOOL Execute() override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    void GetNewOrderType(long& nOrder) const { nOrder = m_nNewOrder; }
    void SetNewOrderType(const long& nOrder) { m_nNewOrder = nOrder; }
    void GetOldOrderType(long& nOrder) const { nOrder = m_nOldOrder; }
    void SetOldOrderType(const long& nOrder) { m_nOldOrder = nOrder; }

protected:
    virtual void ChangeOrder() = 0;
    // A new action of the same class on the same model and shape.
    virtual CFOOrdNumActionBase* NewSame() const = 0;
    CFOBaseAction* MakeCopy(BOOL bSwap) const;

    CFODrawShape* m_pShape;
    long m_nNewOrder;
    long m_nOldOrder;

private:
    CFOOrdNumActionBase(const CFOOrdNumActionBase&) = delete;
    CFOOrdNumActionBase& operator=(const CFOOrdNumActionBase&) = delete;
};

// Moves the shape at the old position to the new one.
class MVX_API CFOChangeOrdNum : public CFOOrdNumActionBase
{
    DECLARE_DYNAMIC(CFOChangeOrdNum)

public:
    CFOChangeOrdNum(CFODataModel* pModel, CFODrawShape* pShape);

    UINT GetID() const override { return m_nID; }
    CFOBaseAction* GetUndoAction() const override { return MakeCopy(TRUE); }
    CFOBaseAction* GetRedoAction() const override { return MakeCopy(FALSE); }

protected:
    void ChangeOrder() override;
    CFOOrdNumActionBase* NewSame() const override;

private:
    static constexpr UINT m_nID = FO_ACTION_CHANGEORDNUM;
};

// Exchanges the shapes at the two positions.
class MVX_API CFOExChangeOrdNum : public CFOOrdNumActionBase
{
    DECLARE_DYNAMIC(CFOExChangeOrdNum)

public:
    CFOExChangeOrdNum(CFODataModel* pModel, CFODrawShape* pShape);

    UINT GetID() const override { return m_nID; }
    CFOBaseAction* GetUndoAction() const override { return MakeCopy(TRUE); }
    CFOBaseAction* GetRedoAction() const override { return MakeCopy(FALSE); }

protected:
    void ChangeOrder() override;
    CFOOrdNumActionBase* NewSame() const override;

private:
    static constexpr UINT m_nID = FO_ACTION_EXCHANGEORDNUM;
};
