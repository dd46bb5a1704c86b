#pragma once
// Undoable layer operations: adding and removing a layer (each carries a
// copy of the whole layer record), moving a shape to another layer, moving
// a layer within the order and renaming it (both find their layer by id
// each time they run). No action keeps a pointer to a layer of the model.

#include "model/CFOBaseAction.h"
#include "model/CFOPLayer.h"

class CFODrawShape;

enum : UINT
{
    FO_ACTION_ADDLAYER = 80,
    FO_ACTION_REMOVELAYER = 81,
    FO_ACTION_CHANGELAYER = 82,
    FO_ACTION_MOVELAYER = 83,
    FO_ACTION_RENAMELAYER = 84
};

// Appends a copy of the record to the model's layers and makes it active.
class MVX_API CFOPAddLayerAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOPAddLayerAction)

public:
    CFOPAddLayerAction(CFODataModel* pModel, const CFOPLayer& layer);

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

protected:
    CFOPLayer m_layer;

private:
    static constexpr UINT m_nID = FO_ACTION_ADDLAYER;
};

// Deletes the model's layer with the record's id; its shapes stay. The
// undo appends the record again, at the end.
class MVX_API CFOPRemoveLayerAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOPRemoveLayerAction)

public:
    CFOPRemoveLayerAction(CFODataModel* pModel, const CFOPLayer& layer);

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

protected:
    CFOPLayer m_layer;

private:
    static constexpr UINT m_nID = FO_ACTION_REMOVELAYER;
};

// Gives a shape another layer id. Holds one reference on the shape.
class MVX_API CFOPChangeLayerAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOPChangeLayerAction)

public:
    CFOPChangeLayerAction(CFODataModel* pModel, CFODrawShape* pShape, UINT nLayer);
    virtual ~CFOPChangeLayerAction();

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }

protected:
    CFODrawShape* m_pShape;
    UINT m_nNewLayer;
    UINT m_nOldLayer;

private:
    static constexpr UINT m_nID = FO_ACTION_CHANGELAYER;
    CFOPChangeLayerAction(const CFOPChangeLayerAction&) = delete;
    CFOPChangeLayerAction& operator=(const CFOPChangeLayerAction&) = delete;
};

// Moves the layer of an id to a position of the layer list (at or beyond
// the end appends it); nothing when no layer has the id.
class MVX_API CFOPMoveLayerAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOPMoveLayerAction)

public:
    CFOPMoveLayerAction(CFODataModel* pModel, UINT nLayerId, int nNewPos);

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

protected:
    UINT m_nLayerId;
    int m_nNewPos;
    // Until a run finds the layer: the new position, so that an undo of a
    // move that found nothing leaves the order alone.
    int m_nOldPos;

private:
    static constexpr UINT m_nID = FO_ACTION_MOVELAYER;
};

// Renames the layer of an id; nothing when no layer has the id.
class MVX_API CFOPRenameLayerAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOPRenameLayerAction)

public:
    CFOPRenameLayerAction(CFODataModel* pModel, UINT nLayerId, CString strNewName);

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

protected:
    UINT m_nLayerId;
    CString m_strNewName;
    CString m_strOldName;

private:
    static constexpr UINT m_nID = FO_ACTION_RENAMELAYER;
};
