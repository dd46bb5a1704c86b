#pragma once
// Undoable alignment and equal spacing: one move action per shape, whose
// offsets the macro works out from the shapes' snap rectangles when it
// executes and then runs. The undo and redo copies carry type 0, so they
// recompute nothing and run the recorded moves (negated for undo).

#include "framework/CArray.h"
#include "framework/CRect.h"
#include "model/FOActionMacros.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFODrawShape;
class CFODrawShapeSet;
class CFOMoveCompAction;

// Ids of these actions.
enum : UINT
{
    FO_ACTION_ALIGN = 8,
    FO_ACTION_SPACING = 10
};

class MVX_API CFOAlignAction : public CFOActionMacro
{
    DECLARE_DYNAMIC(CFOAlignAction)

public:
    enum AlignFlag
    {
        AlignNone = 0,
        AlignTop = 1,
        AlignMiddle = 2,
        AlignBottom = 3,
        AlignLeft = 4,
        AlignCenter = 5,
        AlignRight = 6
    };

    explicit CFOAlignAction(CFODataModel* pModel);
    virtual ~CFOAlignAction();

    UINT GetID() const override { return m_nID; }
    // Sets the offsets of the shapes that are no links from the main
    // shape's edges or centre, then runs the moves; TRUE, and nothing for no
    // shapes.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    // The shapes and their links.
    CRect GetMaxPosition() override;

    // Not counted.
    virtual void SetMainShape(CFODrawShape* pShape) { m_pMainShape = pShape; }
    // Null and a shape already listed are ignored; otherwise the shape and
    // a move by (0, 0).
    virtual void AddShape(CFODrawShape* pShape);
    // A move per shape, unchecked, then every shape is listed.
    virtual void AddShapes(CFODrawShapeSet& shapes);
    virtual void AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes);

    CFODrawShape* GetMainShape() const { return m_pMainShape; }
    // The last move action of the list for the shape, or null.
    CFOMoveCompAction* FindMoveAction(CFODrawShape* pShape) const;
    void GetAlignType(AlignFlag& nType) const { nType = m_nAlignType; }
    void SetAlignType(AlignFlag nType) { m_nAlignType = nType; }
    CFOTypedShapeObList<CFODrawShape*>* GetShapeList() { return &m_listShapes; }

protected:
    void CopyStepsInto(CFOAlignAction* pCopy, BOOL bUndo) const;

    AlignFlag m_nAlignType;
    CFOTypedShapeObList<CFODrawShape*> m_listShapes;
    CFODrawShape* m_pMainShape;

private:
    static constexpr UINT m_nID = FO_ACTION_ALIGN;
};

class MVX_API CFOSpacingAction : public CFOActionMacro
{
    DECLARE_DYNAMIC(CFOSpacingAction)

public:
    enum SpacingFlag
    {
        SpacingNone = 0,
        SpacingAcross = 1,
        SpacingDown = 2
    };

    explicit CFOSpacingAction(CFODataModel* pModel);
    virtual ~CFOSpacingAction();

    UINT GetID() const override { return m_nID; }
    // With three or more shapes, sets the offsets that make the gaps
    // between neighbours equal, then runs the moves; always TRUE.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void AddShape(CFODrawShape* pShape);
    virtual void AddShapes(CFODrawShapeSet& shapes);
    virtual void AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes);

    CFOMoveCompAction* FindMoveAction(CFODrawShape* pShape) const;
    // The first listed shape marked as main object, or null.
    CFODrawShape* GetMainShape() const;
    void GetSpacingType(SpacingFlag& nType) const { nType = m_nSpacingType; }
    void SetSpacingType(SpacingFlag nType) { m_nSpacingType = nType; }
    CFOTypedShapeObList<CFODrawShape*>* GetShapeList() { return &m_listShapes; }

    // Stable bubble sorts by horizontal and by vertical centre.
    void OrderHorShapes(CArray<CFODrawShape*, CFODrawShape*>& arShapes);
    void OrderVerShapes(CArray<CFODrawShape*, CFODrawShape*>& arShapes);

protected:
    void CopyStepsInto(CFOSpacingAction* pCopy, BOOL bUndo) const;
    // Equal gaps along x (bAcross) or y.
    void SpaceShapes(BOOL bAcross);

    SpacingFlag m_nSpacingType;
    CFOTypedShapeObList<CFODrawShape*> m_listShapes;

private:
    static constexpr UINT m_nID = FO_ACTION_SPACING;
};
