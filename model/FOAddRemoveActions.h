#pragma once
// Undoable additions and removals: one shape, a list of shapes, a port, a
// link with its port connections, shapes of the page background, children
// of a composite shape, a point of a shape's point list and a user anchor
// point. They come in pairs: the undo of an addition is the matching
// removal and the undo of a removal the matching addition, so a removed
// shape lives on inside the action that removed it and returns to the
// place that action recorded.
//
// Each action holds one reference on every shape it keeps (shape pointers
// and shape lists); composite shapes, shapes with ports and the ports of a
// link are not counted.

#include "framework/CMap.h"
#include "framework/CObArray.h"
#include "model/CFOBaseAction.h"
#include "model/FOActionIds.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFODrawShape;
class CFODrawShapeSet;
class CFOCompositeShape;
class CFODrawPortsShape;
class CFOPortShape;
class CFOLinkShape;

// A typed array of shape pointers (holds no references).
class MVX_API CFODrawShapeArray : public CObArray
{
public:
    CFODrawShapeArray() {}
    CFODrawShape* GetAt(int nIndex) const;
    int Add(CFODrawShape* pShape);
    void SetAt(int nIndex, CFODrawShape* pShape);
    void SetAtGrow(int nIndex, CFODrawShape* pShape);
    void InsertAt(int nIndex, CFODrawShape* pShape, int nCount = 1);
    void InsertAt(int nStartIndex, CFODrawShapeArray* pArray) { CObArray::InsertAt(nStartIndex, pArray); }
    int Append(const CFODrawShapeArray& src) { return CObArray::Append(src); }
    void Copy(const CFODrawShapeArray& src) { CObArray::Copy(src); }
};

// Positions of shapes in their container, by shape.
typedef CMap<CFODrawShape*, CFODrawShape*, int, int> CFOActionIndexMap;

// ---- One shape into or out of the model or a composite shape

class MVX_API CFOAddCompAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOAddCompAction)

public:
    CFOAddCompAction(CFODataModel* pModel, CFODrawShape* pShape);
    virtual ~CFOAddCompAction();

    UINT GetID() const override { return m_nID; }
    // Into the composite shape when one is set, else into the model; at
    // the recorded position when there is one, else at the end.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    // The shape and its links, brought up to date first.
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    virtual void SetCompShape(CFOCompositeShape* pComp) { m_pCompShape = pComp; }

    CFOCompositeShape* GetCompShape() const { return m_pCompShape; }
    void SetIndex(const int& nIndex) { m_nIndex = nIndex; }

protected:
    CFODrawShape* m_pShape;
    CFOCompositeShape* m_pCompShape;
    int m_nIndex;

private:
    static constexpr UINT m_nID = FO_ACTION_ADDCOMP;
    CFOAddCompAction(const CFOAddCompAction&) = delete;
    CFOAddCompAction& operator=(const CFOAddCompAction&) = delete;
};

class MVX_API CFORemoveCompAction : public CFOAction
{
    DECLARE_DYNAMIC(CFORemoveCompAction)

public:
    CFORemoveCompAction(CFODataModel* pModel, CFODrawShape* pShape);
    virtual ~CFORemoveCompAction();

    UINT GetID() const override { return m_nID; }
    // Records where the shape was, then takes it out; without a composite
    // shape the result is the model's.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    virtual void SetCompShape(CFOCompositeShape* pComp) { m_pCompShape = pComp; }

    CFOCompositeShape* GetCompShape() const { return m_pCompShape; }
    // The shape's 0-based position in the set, -1 when absent.
    int GetIndexWithin(CFODrawShape* pShape, CFODrawShapeSet* pSet) const;
    // Lists keep no positions: always -1.
    int GetIndexWithin(CFODrawShape* pShape, CFOTypedShapeObList<CFODrawShape*>* pList) const;

protected:
    CFODrawShape* m_pShape;
    int m_nIndex;
    CFOCompositeShape* m_pCompShape;

private:
    static constexpr UINT m_nID = FO_ACTION_REMOVECOMP;
    CFORemoveCompAction(const CFORemoveCompAction&) = delete;
    CFORemoveCompAction& operator=(const CFORemoveCompAction&) = delete;
};

// ---- One port into or out of a shape with ports (or the model)

class MVX_API CFOAddPortAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOAddPortAction)

public:
    CFOAddPortAction(CFODataModel* pModel, CFOPortShape* pPort);
    virtual ~CFOAddPortAction();

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFOPortShape* pPort);
    virtual CFOPortShape* GetShape() { return m_pShape; }
    virtual void SetCompShape(CFODrawPortsShape* pOwner) { m_pCompShape = pOwner; }

    CFODrawPortsShape* GetCompShape() const { return m_pCompShape; }

protected:
    CFOPortShape* m_pShape;
    CFODrawPortsShape* m_pCompShape;

private:
    static constexpr UINT m_nID = FO_ACTION_ADDPORT;
    CFOAddPortAction(const CFOAddPortAction&) = delete;
    CFOAddPortAction& operator=(const CFOAddPortAction&) = delete;
};

class MVX_API CFORemovePortAction : public CFOAction
{
    DECLARE_DYNAMIC(CFORemovePortAction)

public:
    CFORemovePortAction(CFODataModel* pModel, CFOPortShape* pPort);
    virtual ~CFORemovePortAction();

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFOPortShape* pPort);
    virtual CFOPortShape* GetShape() { return m_pShape; }
    virtual void SetCompShape(CFODrawPortsShape* pOwner) { m_pCompShape = pOwner; }

    CFODrawPortsShape* GetCompShape() const { return m_pCompShape; }

protected:
    CFOPortShape* m_pShape;
    CFODrawPortsShape* m_pCompShape;

private:
    static constexpr UINT m_nID = FO_ACTION_REMOVEPORT;
    CFORemovePortAction(const CFORemovePortAction&) = delete;
    CFORemovePortAction& operator=(const CFORemovePortAction&) = delete;
};

// ---- Lists of shapes

// The list the list actions keep: a copy of the given list, one reference
// per shape, emptied by the destructor.
class MVX_API CFOShapeListAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOShapeListAction)

public:
    CFOShapeListAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list);
    virtual ~CFOShapeListAction();

    virtual CFOTypedShapeObList<CFODrawShape*>* GetShapeList() { return &m_listShapes; }
    // Null and a shape already listed are ignored.
    virtual void AddShape(CFODrawShape* pShape);
    virtual void AddShapes(CFODrawShapeSet* pSet);
    virtual void AddShapes(CFOTypedShapeObList<CFODrawShape*>* pList);
    virtual void RemoveShape(CFODrawShape* pShape);
    virtual void RemoveAllShapes();

protected:
    // The listed shapes, with their links when bLinks is set.
    CRect GetListArea(BOOL bLinks);

    CFOTypedShapeObList<CFODrawShape*> m_listShapes;
};

// A list action that records each shape's position in its container.
class MVX_API CFOIndexedShapeListAction : public CFOShapeListAction
{
    DECLARE_DYNAMIC(CFOIndexedShapeListAction)

public:
    CFOIndexedShapeListAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list);

    // TRUE, with the position, when one is recorded for the shape.
    BOOL GetIndex(CFODrawShape* pShape, int& nIndex) const;
    void SetIndex(CFODrawShape* pShape, int nIndex);
    void ClearAllIndex() { m_mapIndex.RemoveAll(); }
    int GetIndexCount() const { return m_mapIndex.GetCount(); }

protected:
    // Every recorded position into the other action.
    void CopyIndexTo(CFOIndexedShapeListAction* pOther) const;

    CFOActionIndexMap m_mapIndex;
};

class MVX_API CFOAddCompsAction : public CFOIndexedShapeListAction
{
    DECLARE_DYNAMIC(CFOAddCompsAction)

public:
    CFOAddCompsAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list);

    UINT GetID() const override { return m_nID; }
    // Without positions the whole list is appended; otherwise each shape,
    // in list order, goes to its position (the end when it has none or the
    // position is past the end).
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

private:
    static constexpr UINT m_nID = FO_ACTION_ADDCOMPS;
};

class MVX_API CFORemoveCompsAction : public CFOIndexedShapeListAction
{
    DECLARE_DYNAMIC(CFORemoveCompsAction)

public:
    CFORemoveCompsAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list);

    UINT GetID() const override { return m_nID; }
    // Records the positions, then the model's RemoveShapes; FALSE when it
    // removed nothing.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    // The position in the model of every listed shape that is there.
    void UpdateIndices(CFOTypedShapeObList<CFODrawShape*>* pList);

private:
    static constexpr UINT m_nID = FO_ACTION_REMOVECOMPS;
};

class MVX_API CFOAddShapesToBackAction : public CFOShapeListAction
{
    DECLARE_DYNAMIC(CFOAddShapesToBackAction)

public:
    CFOAddShapesToBackAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list);

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

private:
    static constexpr UINT m_nID = FO_ACTION_ADDSHAPESTOBACK;
};

class MVX_API CFORemoveShapesFromBackAction : public CFOShapeListAction
{
    DECLARE_DYNAMIC(CFORemoveShapesFromBackAction)

public:
    CFORemoveShapesFromBackAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list);

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

private:
    static constexpr UINT m_nID = FO_ACTION_REMOVESHAPESFROMBACK;
};

class MVX_API CFOAddShapesToCompositeAction : public CFOIndexedShapeListAction
{
    DECLARE_DYNAMIC(CFOAddShapesToCompositeAction)

public:
    CFOAddShapesToCompositeAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list);

    UINT GetID() const override { return m_nID; }
    // Each shape before the child now at its position (the end when there
    // is none); the whole list appended when no position is recorded.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetCompShape(CFOCompositeShape* pComp) { m_pCompShape = pComp; }
    CFOCompositeShape* GetCompShape() const { return m_pCompShape; }

protected:
    CFOCompositeShape* m_pCompShape;

private:
    static constexpr UINT m_nID = FO_ACTION_ADDSHAPESTOCOMPOSITE;
};

class MVX_API CFORemoveShapesFromCompositeAction : public CFOIndexedShapeListAction
{
    DECLARE_DYNAMIC(CFORemoveShapesFromCompositeAction)

public:
    CFORemoveShapesFromCompositeAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& list);

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetCompShape(CFOCompositeShape* pComp) { m_pCompShape = pComp; }
    CFOCompositeShape* GetCompShape() const { return m_pCompShape; }

protected:
    CFOCompositeShape* m_pCompShape;

private:
    static constexpr UINT m_nID = FO_ACTION_REMOVESHAPESFROMCOMPOSITE;
};

// ---- A link with its ports

class MVX_API CFOLinkShapeAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOLinkShapeAction)

public:
    CFOLinkShapeAction(CFODataModel* pModel, CFODrawShape* pLink);
    virtual ~CFOLinkShapeAction();

    virtual void SetShape(CFODrawShape* pLink);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    virtual void SetToPort(CFOPortShape* pPort) { m_pToPort = pPort; }
    virtual CFOPortShape* GetToPort() { return m_pToPort; }
    virtual void SetFromPort(CFOPortShape* pPort) { m_pFromPort = pPort; }
    virtual CFOPortShape* GetFromPort() { return m_pFromPort; }
    virtual void SetThirdPort(CFOPortShape* pPort) { m_pThirdPort = pPort; }
    virtual CFOPortShape* GetThirdPort() { return m_pThirdPort; }
    virtual void SetCompShape(CFOCompositeShape* pComp) { m_pCompShape = pComp; }
    virtual void SetLayLink(CFOLinkShape* pLink) { m_pLayLink = pLink; }

    CFOCompositeShape* GetCompShape() const { return m_pCompShape; }
    CFOLinkShape* GetLayLink() const { return m_pLayLink; }

protected:
    // Ports, lay-on link and composite shape into the other action.
    void CopyEndsTo(CFOLinkShapeAction* pOther) const;
    CRect GetLinkArea(BOOL bUpdate);

    CFOPortShape* m_pToPort;
    CFOPortShape* m_pFromPort;
    CFOPortShape* m_pThirdPort;
    CFODrawShape* m_pShape;
    CFOLinkShape* m_pLayLink;
    CFOCompositeShape* m_pCompShape;

private:
    CFOLinkShapeAction(const CFOLinkShapeAction&) = delete;
    CFOLinkShapeAction& operator=(const CFOLinkShapeAction&) = delete;
};

class MVX_API CFOAddLinkAction : public CFOLinkShapeAction
{
    DECLARE_DYNAMIC(CFOAddLinkAction)

public:
    CFOAddLinkAction(CFODataModel* pModel, CFODrawShape* pLink);

    UINT GetID() const override { return m_nID; }
    // Attaches the ends, finds the composite shape both ends lie in and
    // puts the link into it, or into the model.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

private:
    static constexpr UINT m_nID = FO_ACTION_ADDLINK;
};

class MVX_API CFORemoveLinkAction : public CFOLinkShapeAction
{
    DECLARE_DYNAMIC(CFORemoveLinkAction)

public:
    CFORemoveLinkAction(CFODataModel* pModel, CFODrawShape* pLink);

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

private:
    static constexpr UINT m_nID = FO_ACTION_REMOVELINK;
};

// ---- A point of a shape

class MVX_API CFOPointEditAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOPointEditAction)

public:
    CFOPointEditAction(CFODataModel* pModel, CFODrawShape* pShape);
    virtual ~CFOPointEditAction();

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    // The shape and its links.
    CRect GetMaxPosition() override;

    int GetSpotIndex() const { return m_nSpotIndex; }
    void SetSpotIndex(const int& nIndex) { m_nSpotIndex = nIndex; }
    CPoint GetSpotPoint() const { return m_ptSpot; }
    void SetSpotPoint(const CPoint& pt) { m_ptSpot = pt; }

protected:
    CFODrawShape* m_pShape;
    int m_nSpotIndex;
    CPoint m_ptSpot;

private:
    CFOPointEditAction(const CFOPointEditAction&) = delete;
    CFOPointEditAction& operator=(const CFOPointEditAction&) = delete;
};

#define FO_DECLARE_POINT_ACTION(class_name, id)                                                                     \
    class MVX_API class_name : public CFOPointEditAction                                                            \
    {                                                                                                               \
        DECLARE_DYNAMIC(class_name)                                                                                 \
                                                                                                                    \
    public:                                                                                                         \
        class_name(CFODataModel* pModel, CFODrawShape* pShape);                                                     \
        UINT GetID() const override { return m_nID; }                                                               \
        BOOL Execute() override;                                                                                    \
        CFOBaseAction* GetUndoAction() const override;                                                              \
        CFOBaseAction* GetRedoAction() const override;                                                              \
        void Sprint(CString& strText) const override;                                                               \
                                                                                                                    \
    private:                                                                                                        \
        static constexpr UINT m_nID = id;                                                                           \
    };

// Inserts m_ptSpot at m_nSpotIndex into the point list; its removal stores
// the point it deletes.
FO_DECLARE_POINT_ACTION(CFOAddSpotAction, FO_ACTION_ADDSPOT)
FO_DECLARE_POINT_ACTION(CFORemoveSpotAction, FO_ACTION_REMOVESPOT)
// The same on the user anchor points.
FO_DECLARE_POINT_ACTION(CFOAddUserPointAction, FO_ACTION_ADDUSERPOINT)
FO_DECLARE_POINT_ACTION(CFORemoveUserPointAction, FO_ACTION_REMOVEUSERPOINT)

#undef FO_DECLARE_POINT_ACTION
