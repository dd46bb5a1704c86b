#pragma once
// Undoable changes of place: one shape moved by an offset, a list of shapes
// moved by one offset, a shape put into a rectangle, and one control point
// of a shape (an anchor point or a handle of its handle frame) dragged by
// an offset. The actions carry the arguments; the model's shape operations
// (the shape itself for the position action) make the change. Undo of a
// move or drag is the same move by the negated offset. Each action holds
// one reference on every shape it names.

#include "model/CFOBaseAction.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFODrawShape;
class CFODrawShapeSet;

enum : UINT
{
    FO_ACTION_MOVECOMP = 5,
    FO_ACTION_MOVECOMPS = 6,
    FO_ACTION_MOVEANCHOR = 36,
    FO_ACTION_MOVEEXTANCHOR = 37,
    FO_ACTION_MOVETHIRDANCHOR = 47,
    FO_ACTION_MOVEFOURANCHOR = 48,
    FO_ACTION_MOVEFIVEANCHOR = 49,
    FO_ACTION_POSITIONSHAPE = 52,
    FO_ACTION_MOVECENTERANCHOR = 68,
    FO_ACTION_MOVETEXTANCHOR = 69,
    FO_ACTION_MOVEVISIOHANDLE = 103,
    FO_ACTION_MOVEUSERANCHOR = 106
};

// The members every single-shape point drag shares; the class of each
// names the point it drags.
#define FO_POINT_DRAG_MEMBERS(class_name, action_id)                                                            \
    DECLARE_DYNAMIC(class_name)                                                                                 \
                                                                                                                \
public:                                                                                                         \
    virtual ~class_name();                                                                                      \
    UINT GetID() const override { return m_nID; }                                                               \
    /* Records the area before the drag, then returns the model's result. */                                   \
    BOOL Execute() override;                                                                                    \
    CFOBaseAction* GetUndoAction() const override;                                                              \
    CFOBaseAction* GetRedoAction() const override;                                                              \
    void Sprint(CString& strText) const override;                                                               \
    /* The shape and its links. */                                                                              \
    CRect GetMaxPosition() override;                                                                            \
    virtual void SetShape(CFODrawShape* pShape);                                                                \
    virtual CFODrawShape* GetShape() { return m_pShape; }                                                       \
    CPoint GetNewPoint() const { return m_ptNewPoint; }                                                         \
    void SetNewPoint(CPoint& ptOffset) { m_ptNewPoint = ptOffset; }                                             \
                                                                                                                \
protected:                                                                                                      \
    CFODrawShape* m_pShape;                                                                                     \
    CPoint m_ptNewPoint;                                                                                        \
                                                                                                                \
private:                                                                                                        \
    static constexpr UINT m_nID = action_id;                                                                    \
    class_name(const class_name&) = delete;                                                                     \
    class_name& operator=(const class_name&) = delete;

#define FO_DECLARE_ANCHOR_ACTION(class_name, action_id)                                                         \
    class MVX_API class_name : public CFOAction                                                                 \
    {                                                                                                           \
    public:                                                                                                     \
        class_name(CFODataModel* pModel, CFODrawShape* pShape, CPoint ptOffset);                                \
        FO_POINT_DRAG_MEMBERS(class_name, action_id)                                                            \
    };

FO_DECLARE_ANCHOR_ACTION(CFOMoveAnchorAction, FO_ACTION_MOVEANCHOR)
FO_DECLARE_ANCHOR_ACTION(CFOMoveExtAnchorAction, FO_ACTION_MOVEEXTANCHOR)
FO_DECLARE_ANCHOR_ACTION(CFOMoveThirdAnchorAction, FO_ACTION_MOVETHIRDANCHOR)
FO_DECLARE_ANCHOR_ACTION(CFOMoveFourAnchorAction, FO_ACTION_MOVEFOURANCHOR)
FO_DECLARE_ANCHOR_ACTION(CFOMoveFiveAnchorAction, FO_ACTION_MOVEFIVEANCHOR)
FO_DECLARE_ANCHOR_ACTION(CFOMoveCenterAnchorAction, FO_ACTION_MOVECENTERANCHOR)
FO_DECLARE_ANCHOR_ACTION(CFOMoveTextAnchorAction, FO_ACTION_MOVETEXTANCHOR)

#undef FO_DECLARE_ANCHOR_ACTION

// One user anchor point, by index; undo and redo drag the same index.
class MVX_API CFOMoveUserAnchorAction : public CFOAction
{
public:
    CFOMoveUserAnchorAction(CFODataModel* pModel, CFODrawShape* pShape, const int& nIndex, CPoint ptOffset);
    FO_POINT_DRAG_MEMBERS(CFOMoveUserAnchorAction, FO_ACTION_MOVEUSERANCHOR)

public:
    int GetPtIndex() const { return m_nPtIndex; }
    void SetPtIndex(const int& nIndex) { m_nPtIndex = nIndex; }

protected:
    int m_nPtIndex;
};

// One handle of the shape's handle frame, 21 top-left round to 28 left
// centre.
class MVX_API CFOMoveVisioHandleAction : public CFOAction
{
public:
    CFOMoveVisioHandleAction(CFODataModel* pModel, CFODrawShape* pShape, CPoint ptOffset, int nHandle);
    FO_POINT_DRAG_MEMBERS(CFOMoveVisioHandleAction, FO_ACTION_MOVEVISIOHANDLE)

public:
    int GetVisioHandle() const { return m_nFrameHandle; }
    void SetVisioHanlde(int nHandle) { m_nFrameHandle = nHandle; }

protected:
    int m_nFrameHandle;
};

#undef FO_POINT_DRAG_MEMBERS

// One shape moved by an offset through the model.
class MVX_API CFOMoveCompAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOMoveCompAction)

public:
    CFOMoveCompAction(CFODataModel* pModel, CFODrawShape* pShape, CSize szOffset);
    virtual ~CFOMoveCompAction();

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    CSize GetCurrentSize() const { return m_szCurrent; }
    void SetCurrentSize(CSize sz) { m_szCurrent = sz; }

protected:
    CFODrawShape* m_pShape;
    CSize m_szCurrent;

private:
    static constexpr UINT m_nID = FO_ACTION_MOVECOMP;
    CFOMoveCompAction(const CFOMoveCompAction&) = delete;
    CFOMoveCompAction& operator=(const CFOMoveCompAction&) = delete;
};

// A list of shapes moved by one offset. The offset is cut so that the
// shapes stay on the page when the model limits moves to it; undo and redo
// use the offset actually moved.
class MVX_API CFOMoveCompsAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOMoveCompsAction)

public:
    typedef CFOTypedShapeObList<CFODrawShape*> CShapeList;

    CFOMoveCompsAction(CFODataModel* pModel, const CShapeList& listShapes, CSize szOffset);
    virtual ~CFOMoveCompsAction();

    UINT GetID() const override { return m_nID; }
    // The number of shapes moved: 0 (not logged) when the offset is or
    // becomes (0, 0).
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual CShapeList* GetShapeList() { return &m_listShapes; }
    // Null and a listed shape are ignored.
    virtual void AddShape(CFODrawShape* pShape);
    virtual void AddShapes(CFODrawShapeSet& shapes);
    virtual void AddShapes(CShapeList& shapes);
    virtual void RemoveShape(CFODrawShape* pShape);

protected:
    CShapeList m_listShapes;
    CSize m_szOffset;

private:
    static constexpr UINT m_nID = FO_ACTION_MOVECOMPS;
    CFOMoveCompsAction(const CFOMoveCompsAction&) = delete;
    CFOMoveCompsAction& operator=(const CFOMoveCompsAction&) = delete;
};

// A shape put into a rectangle by the shape itself; the model's modified
// flag is not touched.
class MVX_API CFOPositionShapeAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOPositionShapeAction)

public:
    CFOPositionShapeAction(CFODataModel* pModel, CFODrawShape* pShape, const CRect& rcNew);
    virtual ~CFOPositionShapeAction();

    UINT GetID() const override { return m_nID; }
    // Records the snap rectangle as the old one, then positions; TRUE.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }

protected:
    CFODrawShape* m_pShape;
    CRect m_rcNew;
    CRect m_rcOld;

private:
    static constexpr UINT m_nID = FO_ACTION_POSITIONSHAPE;
    CFOPositionShapeAction(const CFOPositionShapeAction&) = delete;
    CFOPositionShapeAction& operator=(const CFOPositionShapeAction&) = delete;
};
