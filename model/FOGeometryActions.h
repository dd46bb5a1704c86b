#pragma once
// Undoable geometry changes that are not told by an offset or a factor:
// mirroring about a free line, skewing about an origin, and snapshots of a
// shape's whole geometry (or of one sub-path of a path shape) taken before
// and after a change made by the caller. A fourth kind switches a link's
// layout style.
//
// A mirror is its own inverse and a skew is undone by the negated value;
// the snapshot actions restore the snapshot they were given, so their undo
// restores exactly the state from before the change, whatever moved since.

#include "framework/CRect.h"
#include "model/CFOBaseAction.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFODrawShape;
class CFOPNewPathShape;
class CFOSubPath;
class FOPObjGeoData;

// Ids of these actions.
enum : UINT
{
    FO_ACTION_SKEWX = 50,
    FO_ACTION_SKEWY = 51,
    FO_ACTION_MIRRORSHAPES = 58,
    FO_ACTION_GEO = 85,
    FO_ACTION_LINKAUTOLAYOUTSTATE = 99,
    FO_ACTION_MOVEVISIOGEO = 102,
    FO_ACTION_NEWGEO = 111
};

// ---- Mirror about the line through two points

class MVX_API CFOMirrorShapesAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOMirrorShapesAction)

public:
    // Both lists are copied, one reference per shape.
    CFOMirrorShapesAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& listShapes,
                          const CFOTypedShapeObList<CFODrawShape*>& listUpdate, const CPoint& ptStart,
                          const CPoint& ptEnd);
    virtual ~CFOMirrorShapesAction();

    UINT GetID() const override { return m_nID; }
    // 0 for no shapes or two equal points.
    BOOL Execute() override;
    // The same mirror again.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    // The reference shapes and their links.
    CRect GetMaxPosition() override;

    // The union of the reference shapes' snap rectangles; (0, 0, 0, 0) for
    // none.
    CRect GetTotalSnapRect() const;
    CFOTypedShapeObList<CFODrawShape*>* GetShapeList() { return &m_listShapes; }
    CFOTypedShapeObList<CFODrawShape*>* GetUpdateShapeList() { return &m_listUpdateShapes; }
    CPoint GetLineStart() const { return m_ptLineStart; }
    CPoint GetLineEnd() const { return m_ptLineEnd; }

protected:
    CFOTypedShapeObList<CFODrawShape*> m_listShapes;
    CFOTypedShapeObList<CFODrawShape*> m_listUpdateShapes;
    CPoint m_ptLineStart;
    CPoint m_ptLineEnd;

private:
    static constexpr UINT m_nID = FO_ACTION_MIRRORSHAPES;
    CFOMirrorShapesAction(const CFOMirrorShapesAction&) = delete;
    CFOMirrorShapesAction& operator=(const CFOMirrorShapesAction&) = delete;
};

// ---- Skew about an origin

// What both skew actions keep; they differ in the model operation, the id
// and the text.
class MVX_API CFOPSkewActionBase : public CFOAction
{
    DECLARE_DYNAMIC(CFOPSkewActionBase)

public:
    // Both lists are copied, one reference per shape.
    CFOPSkewActionBase(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& listShapes,
                       const CFOTypedShapeObList<CFODrawShape*>& listUpdate, const double& dOriginX,
                       const double& dOriginY, const int& nAngle);
    virtual ~CFOPSkewActionBase();

    // FALSE for no shapes, and the model's FALSE for a value of 0.
    BOOL Execute() override;
    void Sprint(CString& strText) const override;
    // The update shapes and their links.
    CRect GetMaxPosition() override;

    // The union of the update shapes' snap rectangles; empty for none.
    CRect GetTotalSnapRect() const;
    CFOTypedShapeObList<CFODrawShape*>* GetShapeList() { return &m_listShapes; }
    CFOTypedShapeObList<CFODrawShape*>* GetUpdateShapeList() { return &m_listUpdateShapes; }
    double GetOriginX() const { return m_dOriginX; }
    double GetOriginY() const { return m_dOriginY; }
    int GetAngle() const { return m_nAngle; }

protected:
    virtual BOOL SkewShapes() = 0;

    CFOTypedShapeObList<CFODrawShape*> m_listShapes;
    CFOTypedShapeObList<CFODrawShape*> m_listUpdateShapes;
    double m_dOriginX;
    double m_dOriginY;
    int m_nAngle;

private:
    CFOPSkewActionBase(const CFOPSkewActionBase&) = delete;
    CFOPSkewActionBase& operator=(const CFOPSkewActionBase&) = delete;
};

class MVX_API CFOPSkewXAction : public CFOPSkewActionBase
{
    DECLARE_DYNAMIC(CFOPSkewXAction)

public:
    CFOPSkewXAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& listShapes,
                    const CFOTypedShapeObList<CFODrawShape*>& listUpdate, const double& dOriginX,
                    const double& dOriginY, const int& nAngle);

    UINT GetID() const override { return m_nID; }
    // The negated value about the same origin, and the same value.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;

protected:
    BOOL SkewShapes() override;

private:
    static constexpr UINT m_nID = FO_ACTION_SKEWX;
};

class MVX_API CFOPSkewYAction : public CFOPSkewActionBase
{
    DECLARE_DYNAMIC(CFOPSkewYAction)

public:
    CFOPSkewYAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& listShapes,
                    const CFOTypedShapeObList<CFODrawShape*>& listUpdate, const double& dOriginX,
                    const double& dOriginY, const int& nAngle);

    UINT GetID() const override { return m_nID; }
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;

protected:
    BOOL SkewShapes() override;

private:
    static constexpr UINT m_nID = FO_ACTION_SKEWY;
};

// ---- Whole-geometry snapshots

// The creator builds the action on the unchanged shape (which takes the
// "before" snapshot and area), changes the shape, stores GetGeoData of the
// changed shape in m_pNewGeoData and hands the action over.
class MVX_API CFOGeoAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOGeoAction)

public:
    CFOGeoAction(CFODataModel* pModel, CFODrawShape* pShape);
    virtual ~CFOGeoAction();

    UINT GetID() const override { return m_nID; }
    // Applies m_pNewGeoData when set, joins or re-lays a link, and re-places
    // the rotation centre, text anchor and ports; always TRUE.
    BOOL Execute() override;
    // A new action on the shape as it is now, applying the "before" (undo)
    // or the "after" (redo) snapshot.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    int GetVectorHandle() const { return m_nVectorHandle; }
    void SetVectorHandle(const int& nHandle) { m_nVectorHandle = nHandle; }

    // Owned; the creator writes the one to apply.
    FOPObjGeoData* m_pNewGeoData;
    FOPObjGeoData* m_pOldGeoData;

protected:
    // A link whose first point was dropped on another link joins it there;
    // dropped elsewhere it lets go of its start and third port.
    void JoinStartPoint();

    CFODrawShape* m_pShape;
    int m_nVectorHandle;

private:
    static constexpr UINT m_nID = FO_ACTION_GEO;
    CFOGeoAction(const CFOGeoAction&) = delete;
    CFOGeoAction& operator=(const CFOGeoAction&) = delete;
};

// The same snapshots for a drag of a handle of the shape's handle frame,
// without the care for links.
class MVX_API CFOMoveVisioGeoAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOMoveVisioGeoAction)

public:
    CFOMoveVisioGeoAction(CFODataModel* pModel, CFODrawShape* pShape);
    virtual ~CFOMoveVisioGeoAction();

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }

    FOPObjGeoData* m_pNewGeoData;
    FOPObjGeoData* m_pOldGeoData;

protected:
    CFODrawShape* m_pShape;

private:
    static constexpr UINT m_nID = FO_ACTION_MOVEVISIOGEO;
    CFOMoveVisioGeoAction(const CFOMoveVisioGeoAction&) = delete;
    CFOMoveVisioGeoAction& operator=(const CFOMoveVisioGeoAction&) = delete;
};

// Snapshots of one sub-path of a path shape: the constructor copies the
// sub-path at the index, the creator stores a copy of the changed one in
// m_pNewSubPath.
class MVX_API CFONewGeoAction : public CFOAction
{
    DECLARE_DYNAMIC(CFONewGeoAction)

public:
    CFONewGeoAction(CFODataModel* pModel, CFOPNewPathShape* pShape, const int& nIndex);
    virtual ~CFONewGeoAction();

    UINT GetID() const override { return m_nID; }
    // Gives the shape a copy of m_pNewSubPath when set; always TRUE.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    virtual void SetShape(CFOPNewPathShape* pShape);
    virtual CFOPNewPathShape* GetShape() { return m_pShape; }
    int GetIndex() const { return m_nIndex; }
    void SetIndex(const int& nIndex) { m_nIndex = nIndex; }

    // Owned; the creator writes the one to apply.
    CFOSubPath* m_pNewSubPath;
    CFOSubPath* m_pOldSubPath;

protected:
    CFOPNewPathShape* m_pShape;
    int m_nIndex;

private:
    static constexpr UINT m_nID = FO_ACTION_NEWGEO;
    CFONewGeoAction(const CFONewGeoAction&) = delete;
    CFONewGeoAction& operator=(const CFONewGeoAction&) = delete;
};

// ---- A link's layout style

class MVX_API CFOPLinkAutoLayoutStateAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOPLinkAutoLayoutStateAction)

public:
    CFOPLinkAutoLayoutStateAction(CFODataModel* pModel, CFODrawShape* pShape);
    virtual ~CFOPLinkAutoLayoutStateAction();

    UINT GetID() const override { return m_nID; }
    // Keeps a link's flag and sets the new state; nothing for other shapes.
    // Always TRUE.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    void SetNewState(const int& nState) { m_nNewState = nState; }
    int GetNewState() const { return m_nNewState; }
    int GetOldState() const { return m_nOldState; }

protected:
    int m_nNewState;
    int m_nOldState;
    CFODrawShape* m_pShape;

private:
    static constexpr UINT m_nID = FO_ACTION_LINKAUTOLAYOUTSTATE;
    CFOPLinkAutoLayoutStateAction(const CFOPLinkAutoLayoutStateAction&) = delete;
    CFOPLinkAutoLayoutStateAction& operator=(const CFOPLinkAutoLayoutStateAction&) = delete;
};
