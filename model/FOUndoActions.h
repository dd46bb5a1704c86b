#pragma once
// The undo actions the model builds itself: the direct macro that runs a
// list of actions as one step, adding and removing lists of shapes at
// their z-order positions, and adding and removing a link with its ports.
// Each action holds a reference on the shapes it names.

#include <vector>

#include "model/CFOBaseAction.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFODrawShape;
class CFOLinkShape;
class CFOPortShape;

enum
{
    FO_ACTION_ADDCOMPS = 2,
    FO_ACTION_REMOVECOMPS = 4,
    FO_ACTION_ADDLINK = 24,
    FO_ACTION_REMOVELINK = 25,
    FO_ACTION_DIRECTMACRO = 33
};

class MVX_API CFODirectActionMacro : public CFOAction
{
    DECLARE_DYNAMIC(CFODirectActionMacro)

public:
    explicit CFODirectActionMacro(CFODataModel* pModel);
    // Deletes the listed actions.
    virtual ~CFODirectActionMacro();

    // The macro owns what it is given; null and an action already listed
    // are ignored.
    virtual void AddAction(CFOAction* pAction);
    virtual void RemoveAllAction();
    // With the prepare flag, the actions run between the model's
    // PrepareList and EndList.
    void EnablePrepare() { m_bPrepare = TRUE; }
    int GetActionCount() const { return int(m_actions.size()); }
    void SetActionDescription(const CString& strText)
    {
        if (!strText.IsEmpty())
            m_strDescription = strText;
    }

    UINT GetID() const override { return FO_ACTION_DIRECTMACRO; }
    // FALSE for an empty macro; else every action runs, head to tail.
    BOOL Execute() override;
    // The undo actions from the tail, the redo actions from the head.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override { strText = m_strDescription; }

protected:
    std::vector<CFOBaseAction*> m_actions;
    BOOL m_bPrepare;
    CString m_strDescription;
};

// Adding or removing a list of shapes; a removal records
// each shape's position so that the addition that undoes it puts every
// shape back where it was.
class MVX_API CFOShapesAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOShapesAction)

public:
    CFOShapesAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list);
    CFOTypedShapeObList<CFODrawShape*>* GetShapeList() { return &m_listShapes; }

protected:
    // Positions by list order; -1 where none was recorded.
    std::vector<long> m_aIndex;
    CFOTypedShapeObList<CFODrawShape*> m_listShapes;
};

class MVX_API CFOAddCompsAction : public CFOShapesAction
{
    DECLARE_DYNAMIC(CFOAddCompsAction)

public:
    CFOAddCompsAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list);
    UINT GetID() const override { return FO_ACTION_ADDCOMPS; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override { strText = "Add Shapes"; }
    friend class CFORemoveCompsAction;
};

class MVX_API CFORemoveCompsAction : public CFOShapesAction
{
    DECLARE_DYNAMIC(CFORemoveCompsAction)

public:
    CFORemoveCompsAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list);
    UINT GetID() const override { return FO_ACTION_REMOVECOMPS; }
    // The result of the model's RemoveShapes.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override { strText = "Remove Shapes"; }
    friend class CFOAddCompsAction;
};

// A link with the ports and the lay-on link it connects to.
class MVX_API CFOLinkAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOLinkAction)

public:
    CFOLinkAction(CFODataModel* pModel, CFODrawShape* pLink);
    virtual ~CFOLinkAction();

    CFODrawShape* GetShape() const { return m_pShape; }
    void SetFromPort(CFOPortShape* pPort) { m_pFromPort = pPort; }
    CFOPortShape* GetFromPort() const { return m_pFromPort; }
    void SetToPort(CFOPortShape* pPort) { m_pToPort = pPort; }
    CFOPortShape* GetToPort() const { return m_pToPort; }
    void SetThirdPort(CFOPortShape* pPort) { m_pThirdPort = pPort; }
    CFOPortShape* GetThirdPort() const { return m_pThirdPort; }
    void SetLayLink(CFOLinkShape* pLink) { m_pLayLink = pLink; }
    CFOLinkShape* GetLayLink() const { return m_pLayLink; }

protected:
    void CopyEndsTo(CFOLinkAction* pOther) const;
    CFODrawShape* m_pShape;
    CFOPortShape* m_pFromPort;
    CFOPortShape* m_pToPort;
    CFOPortShape* m_pThirdPort;
    CFOLinkShape* m_pLayLink;

private:
    CFOLinkAction(const CFOLinkAction&) = delete;
    CFOLinkAction& operator=(const CFOLinkAction&) = delete;
};

class MVX_API CFOAddLinkAction : public CFOLinkAction
{
    DECLARE_DYNAMIC(CFOAddLinkAction)

public:
    CFOAddLinkAction(CFODataModel* pModel, CFODrawShape* pLink);
    UINT GetID() const override { return FO_ACTION_ADDLINK; }
    // Connects the link to its ports and puts it into the document.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override { strText = "Add Link Shape"; }
};

class MVX_API CFORemoveLinkAction : public CFOLinkAction
{
    DECLARE_DYNAMIC(CFORemoveLinkAction)

public:
    CFORemoveLinkAction(CFODataModel* pModel, CFODrawShape* pLink);
    UINT GetID() const override { return FO_ACTION_REMOVELINK; }
    // Disconnects the link and takes it out of the document.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override { strText = "Remove Link Shape"; }
};
