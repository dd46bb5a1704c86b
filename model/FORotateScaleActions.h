#pragma once
// Undoable rotations and resizes. A macro holds one single-shape action per
// shape (each shape turned about its own rotation centre, or resized about
// a handle of its own snap rectangle); the single-shape actions also serve
// alone; the list actions turn or resize a list of shapes as one block
// about one common point. Undo uses the inverse value: the negated angle,
// the reciprocal factors about the mirrored handle of a flip.

#include "model/FOActionMacros.h"
#include "shapes/core/CFOTypedShapeObList.h"
#include "shapes/core/FODrawShapeTypes.h"

class CFODrawShape;
class CFODrawShapeSet;

enum : UINT
{
    FO_ACTION_SCALE = 7,
    FO_ACTION_SCALEEXTEND = 26,
    FO_ACTION_ROTATEEXTEND = 27,
    FO_ACTION_ROTATE = 28,
    FO_ACTION_NEWSCALE = 56,
    FO_ACTION_NEWROTATE = 57
};

// One shape turned by an angle (tenths of a degree) about a point.
class MVX_API CFORotateExtendAction : public CFOAction
{
    DECLARE_DYNAMIC(CFORotateExtendAction)

public:
    CFORotateExtendAction(CFODataModel* pModel, CFODrawShape* pShape, int nAngle);
    virtual ~CFORotateExtendAction();

    UINT GetID() const override { return m_nID; }
    // The model's result: FALSE for an angle of 0.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    void GetRotatePoint(double& dX, double& dY) const
    {
        dX = m_dRotateX;
        dY = m_dRotateY;
    }
    void SetRotatePoint(double dX, double dY)
    {
        m_dRotateX = dX;
        m_dRotateY = dY;
    }

protected:
    CFODrawShape* m_pShape;
    int m_nAngle;
    double m_dRotateX;
    double m_dRotateY;

private:
    static constexpr UINT m_nID = FO_ACTION_ROTATEEXTEND;
    CFORotateExtendAction(const CFORotateExtendAction&) = delete;
    CFORotateExtendAction& operator=(const CFORotateExtendAction&) = delete;
};

// One shape resized by two factors about the point a handle names on its
// snap rectangle.
class MVX_API CFOScaleExtendAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOScaleExtendAction)

public:
    CFOScaleExtendAction(CFODataModel* pModel, CFODrawShape* pShape, double dScaleX, double dScaleY,
                         FO_CONTROL_HANDLE nHandle);
    virtual ~CFOScaleExtendAction();

    UINT GetID() const override { return m_nID; }
    // The model's result: FALSE for factors (1, 1).
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }

protected:
    CFODrawShape* m_pShape;
    double m_dScaleX;
    double m_dScaleY;
    FO_CONTROL_HANDLE m_nHandle;

private:
    static constexpr UINT m_nID = FO_ACTION_SCALEEXTEND;
    CFOScaleExtendAction(const CFOScaleExtendAction&) = delete;
    CFOScaleExtendAction& operator=(const CFOScaleExtendAction&) = delete;
};

// Several shapes, each turned about its own rotation centre. Links are
// listed but get no sub-action.
class MVX_API CFORotateAction : public CFOActionMacro
{
    DECLARE_DYNAMIC(CFORotateAction)

public:
    typedef CFOTypedShapeObList<CFODrawShape*> CShapeList;

    explicit CFORotateAction(CFODataModel* pModel);
    virtual ~CFORotateAction();

    virtual void AddShapes(CShapeList& shapes, int nAngle);

    UINT GetID() const override { return m_nID; }
    // TRUE, also with no shape listed.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    CShapeList* GetShapeList() { return &m_listShapes; }

protected:
    CShapeList m_listShapes;

private:
    static constexpr UINT m_nID = FO_ACTION_ROTATE;
};

// Several shapes, each resized about a handle of its own snap rectangle.
class MVX_API CFOScaleAction : public CFOActionMacro
{
    DECLARE_DYNAMIC(CFOScaleAction)

public:
    typedef CFOTypedShapeObList<CFODrawShape*> CShapeList;

    explicit CFOScaleAction(CFODataModel* pModel);
    virtual ~CFOScaleAction();

    virtual void AddShapes(CFODrawShapeSet& shapes, double dScaleX, double dScaleY, FO_CONTROL_HANDLE nHandle);
    virtual void AddShapes(CShapeList& shapes, double dScaleX, double dScaleY, FO_CONTROL_HANDLE nHandle);

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    CShapeList* GetShapeList() { return &m_listShapes; }

protected:
    CShapeList m_listShapes;

private:
    static constexpr UINT m_nID = FO_ACTION_SCALE;
};

// A list of shapes turned as one block about one centre; the reference
// shapes give the area and the centre that stays in place.
class MVX_API CFONewRotateAction : public CFOAction
{
    DECLARE_DYNAMIC(CFONewRotateAction)

public:
    typedef CFOTypedShapeObList<CFODrawShape*> CShapeList;

    CFONewRotateAction(CFODataModel* pModel, const CShapeList& listShapes, const CShapeList& listUpdateShapes,
                       const double& dCenterX, const double& dCenterY, const int& nAngle);
    virtual ~CFONewRotateAction();

    UINT GetID() const override { return m_nID; }
    // 0 (not logged) for an empty list or an angle of 0.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    // The reference shapes and their links.
    CRect GetMaxPosition() override;

    // The union of the reference shapes' snap rectangles.
    CRect GetTotalSnapRect();

protected:
    CShapeList m_listShapes;
    CShapeList m_listUpdateShapes;
    double m_dCenterX;
    double m_dCenterY;
    int m_nAngle;

private:
    static constexpr UINT m_nID = FO_ACTION_NEWROTATE;
};

// A list of shapes resized as one block about the point a handle names on
// their total snap rectangle at the moment the action runs.
class MVX_API CFONewScaleAction : public CFOAction
{
    DECLARE_DYNAMIC(CFONewScaleAction)

public:
    typedef CFOTypedShapeObList<CFODrawShape*> CShapeList;

    CFONewScaleAction(CFODataModel* pModel, const CShapeList& listShapes, double dScaleX, double dScaleY,
                      const CRect& rcTotal, FO_CONTROL_HANDLE nHandle);
    virtual ~CFONewScaleAction();

    UINT GetID() const override { return m_nID; }
    // 0 (not logged) for an empty list or factors (1, 1).
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    // The union of the listed shapes' snap rectangles.
    CRect GetTotalSnapRect();

protected:
    CShapeList m_listShapes;
    double m_dScaleX;
    double m_dScaleY;
    FO_CONTROL_HANDLE m_nHandle;
    CRect m_rcTotal;

private:
    static constexpr UINT m_nID = FO_ACTION_NEWSCALE;
};
