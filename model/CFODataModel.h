#pragma once
// The document model that owns the shapes. Only what the shape base asks
// of it is here: pick and handle sizes, the observer list whose first entry
// is the canvas of its view, design mode, the spatial-index hooks and the
// model's own default style. The data model completes the class.

#include "framework/CObList.h"
#include "geometry/FOPFraction.h"
#include "geometry/FOPRect.h"
#include "model/CFOCustomDataModel.h"
#include "model/CFOPHitHelper.h"
#include "model/CFOPShapeDefaultStyle.h"
#include "model/FOModelHints.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFOObserver;
class CFODrawShape;
class CFOPortShape;
class CFOToolBoxItem;
class CFOBackShape;
class CFOFormProperties;

class MVX_API CFODataModel : public CObject, public CFOCustomDataModel
{
public:
    CFODataModel();
    virtual ~CFODataModel();

    // Observers are not owned. Null or one already attached is ignored.
    virtual void AttachObserver(CFOObserver* pObserver);
    // Also clears the parent window of the top-level shapes shown by it.
    virtual void DetachObserver(CFOObserver* pObserver);
    // Calls every observer, head to tail, with the model as sender. An
    // observer may detach itself meanwhile, no other.
    virtual void NotifyObserver(long lHint, CObject* pObject);
    virtual int FindObserver(CFOObserver* pObserver);
    virtual void RemoveAllObserver();
    // Stored unchecked; it need not be attached.
    virtual void SetActiveObserver(CFOObserver* pObserver) { m_pActiveObserver = pObserver; }
    // The active observer, else the first attached one, which then becomes
    // the active one; null when there is none.
    CFOObserver* GetFirstObserver();
    // Hint 0 with the action.
    virtual void DoActionChange(const CFOBaseAction* pAction);
    // Refreshes the title of a document that shows one; nothing here.
    virtual void UpdateTitle() {}

    BOOL IsDesignMode() const { return m_bDesignMode; }
    void SetDesignMode(BOOL bDesign) { m_bDesignMode = bDesign; }
    void EnableRebuild(const int& bRebuild) { m_bRebuild = bRebuild; }
    BOOL IsRebuild() const { return m_bRebuild; }
    virtual void SetRectsDirty() { m_bRectsDirty = TRUE; }
    // The spatial index: out with the old rectangles, in with the new.
    virtual void DoUnLogShapeInView(CFODrawShape* pShape);
    virtual void DoLogShapeInView(CFODrawShape* pShape);

    // Ports: the model's port switch, their hit square, the hooks told of
    // each port a shape adds or removes, and the links that move together
    // with their shapes (ports leave those alone).
    BOOL IsPortShow() const { return m_bPortShow; }
    void SetPortShow(BOOL bShow) { m_bPortShow = bShow; }
    virtual void DoAfterAddPort(CFOPortShape* pPort) {}
    virtual void DoAfterRemovePort(CFOPortShape* pPort) {}
    BOOL FindWithInTempList(CFODrawShape* pLink) const { return m_listTemp.Find(pLink) != nullptr; }
    CPtrList* GetTempList() { return &m_listTemp; }
    // The page's rectangle in logical units.
    virtual FOPRect GetPagePosition() const { return m_rcPage; }
    void SetPagePosition(const FOPRect& rc) { m_rcPage = rc; }
    int m_nPortHitSize = 8;
    // The spatial index over the shapes' rectangles.
    virtual CFOPHitHelper* GetHitTree() { return &m_HitHelper; }
    CFODrawShapeSet* GetShapes() { return &m_Shapes; }
    // Rebuilds the index over the rectangle from the whole shape list.
    void RebuildStore(const FOPRect& rect) { m_HitHelper.Create(rect, &m_Shapes); }
    // Puts a shape of the model back into the index after it was added or
    // changed; shapes without the in-model flag are left out.
    void DoCheckShapeIn(CFODrawShape* pShape);

    // ---- The shape list, in drawing order
    // Direct additions, without an action. AddShape and InsertShapeAt mark
    // the document modified and give FALSE when an exception was raised on
    // the way (the list may then hold the shape already).
    virtual int AddShape(CFODrawShape* pShape);
    virtual int InsertShapeAt(CFODrawShape* pShape, const int& nIndex);
    // The shape takes the place of pAt, which moves one up; a null pAt
    // appends.
    virtual void InsertShapeAfter(CFODrawShape* pShape, CFODrawShape* pAt);
    virtual void AddChildAtHead(CFODrawShape* pShape);
    virtual void AddChildAtTail(CFODrawShape* pShape);
    virtual void DoAfterAdd(CFODrawShape* pShape) {}
    // Takes the shape out of the spatial index.
    virtual void DoAfterRemove(CFODrawShape* pShape);
    virtual void DoWhenRemoved(CFODrawShape* pShape) {}
    virtual void UpdateProgress(const int& nStep) {}

    virtual int FindShape(CFODrawShape* pShape);
    virtual CFODrawShape* FindShapeByID(const long& nId);
    // Trimmed and compared without regard to case; empty texts match
    // nothing.
    virtual CFODrawShape* FindShapeByName(const CString& strName);
    virtual CFODrawShape* FindShapeByCaption(const CString& strCaption);
    CFODrawShape* GetShapeAt(long nIndex);
    // The entry after nIndex, wrapping round to the first.
    CFODrawShape* GetNextChild(const long& nIndex) const;
    CFODrawShape* FindShapeAfter(CFODrawShape* pShape);

    // Queries of the spatial index, sorted into drawing order; each returns
    // the count.
    int ShapesAtPt(CFODrawShapeSet* pOut, const CPoint& pt, const int& nRadius);
    int ShapesInRect(CFODrawShapeSet* pOut, const CRect& rc);
    int ShapesOutRect(CFODrawShapeSet* pOut, const CRect& rc);

    // Order indexes from nIndex on become the list positions.
    void UpdateOrderIndexAfter(const int& nIndex);
    // By ascending order index; a set of more than 5000 shapes is left as it
    // is.
    void FOX_ZOrderSort(CFODrawShapeSet* pSet);
    void FOX_ZOrderSort(CFODrawShapeSet* pSet, int nFirst, int nLast);
    void FOX_ZOrderSortExt(CFOTypedShapeObList<CFODrawShape*>* pList);
    // With links ending on links: TRUE when a link drawn from pFrom to pTo
    // is to run the other way (pFrom takes links in only, pTo not).
    virtual int NeedExchange(CFOPortShape* pFrom, CFOPortShape* pTo);
    // The smallest positive tab order that no shape without tab-order
    // protection uses.
    virtual int GetUniqueTabOrder();

    virtual int IsModified() { return m_bModified; }
    BOOL m_bNeedRedraw = TRUE;
    BOOL m_bNeedRebuild = TRUE;

    int m_nPickDistance;
    int m_nHandleSize;
    // The model's own default style for new shapes.
    CFOPShapeDefaultStyle m_DefaultStyle;

    // ---- Creation by type, finding shapes, unique names and tab orders
    // A new shape of the type over the rectangle, attached to the model but
    // not in its list, holding one reference for the caller; NULL when the
    // type cannot be made. A rectangle of at most 3 by 2 is a click at its
    // top-left corner and gets the type's default size; another is widened
    // to at least 10 by 10 and written back. strFile is the picture file of
    // the image and metafile types.
    virtual CFODrawShape* DoCreateShapeByType(UINT nType, CRect& rcCreate, CString strFile = CString(),
                                              CFOToolBoxItem* pItem = nullptr);

    // Texts compare trimmed and without regard to case; the top-level
    // lookups walk the shape list, the in-depth ones also every composite,
    // the composite before its children.
    virtual int FindCompCaption(const CString& strCaption);
    virtual int FindCompName(const CString& strName);
    virtual CFODrawShape* FindCompWithCaption(const CString& strCaption);
    virtual CFODrawShape* FindCompWithName(const CString& strName);
    virtual CFODrawShape* FindShapeWithKey1(const CString& strKey);
    virtual CFODrawShape* FindShapeWithKey2(const CString& strKey);
    virtual CFODrawShape* FindShapeWithKey3(const CString& strKey);
    CFODrawShape* FindShapeWithNameInAllDepth(const CString& strName);
    virtual CFODrawShape* FindShapeWithKey1InAllDepth(const CString& strKey);
    virtual CFODrawShape* FindShapeWithKey2InAllDepth(const CString& strKey);
    virtual CFODrawShape* FindShapeWithKey3InAllDepth(const CString& strKey);

    // Names and captions of new shapes. The number of a unique name counts
    // the names made for the type in the whole process, across every
    // model: the count is process-wide state for the user-interface thread
    // alone and is never shared between threads.
    virtual CString CreateBaseName(UINT nType);
    virtual CString CreateBaseCaption(UINT nType);
    virtual CString GetUniqueName(UINT nType);
    virtual CString GetUniqueCaption(UINT nType);
    BOOL IsEnableUniqueName() const { return m_bEnableUniqueName; }
    void EnableUniqueName(const BOOL& bEnable) { m_bEnableUniqueName = bEnable; }

    // Tab orders of the top-level shapes that are not tab-order protected
    // (GetUniqueTabOrder above).
    virtual int GetMaxOrder();
    // Closes the gap a removed tab order leaves.
    virtual void RecalcOrder(int nOrder);
    void EnableUpdate(const int& bUpdate) { m_bUpdate = bUpdate; }
    BOOL IsUpdateEnabled() const { return m_bUpdate; }

    // Settings that creation reads: the UI scale that default sizes are
    // divided by, keeping click-made shapes on the page (or on its part
    // within the drag limit), and the modified flag.
    FOPFraction* GetUIScale() { return &m_UIScale; }
    void SetUIScale(const FOPFraction& scale) { m_UIScale = scale; }
    BOOL IsPointLimitWithPage() const { return m_bPointLimitWithPage; }
    void SetPointLimitWithPage(const BOOL& bLimit) { m_bPointLimitWithPage = bLimit; }
    FOPRect* GetDragLimitRect() { return &m_rcDragLimit; }
    void SetDragLimitRect(const FOPRect& rc) { m_rcDragLimit = rc; }
    virtual void SetModifiedFlag(const int& bModified) { m_bModified = bModified; }

    // ---- Page background and the page settings it draws by
    // The model's background, made with the model on first use and owned
    // by it; SetBackDrawComp deletes the old one and attaches the new one.
    CFOBackShape* GetBackDrawComp();
    void SetBackDrawComp(CFOBackShape* pBack);
    // Attaches the background when it has no model, then draws it.
    virtual void OnDrawBack(CDC* pDC, const CRect& rcClip);
    // The form properties; made on first use.
    virtual CFOFormProperties* GetDefaultProperty();
    // Indices of the set's shapes and of the links among them.
    virtual void ResetLinkNames(CFODrawShapeSet& shapes, int bReIndex);
    BOOL IsFormMode() const { return m_bFormMode; }
    BOOL IsFormFreeSize() const { return m_bFormFreeSize; }
    BOOL IsSelected() const { return m_bFormSelected; }
    BOOL IsBorderShow() const { return m_bBorderShow; }
    BOOL IsGridPrintable() const { return m_bGridPrintable; }
    BOOL IsFontPropShow() const { return m_bFontPropShow; }
    BOOL IsLockWithPages() const { return m_bLockWithPages; }
    int GetUIUnit() const { return m_nUIUnit; }
    // Unit 8 is points; any other unit is taken as logical units here.
    virtual void ConvertToMapLog(int nUnit, double& dValue, BOOL bVertical) const;
    double GetGridX2() const { return m_dGridX2; }
    double GetGridY2() const { return m_dGridY2; }
    int GetGridY() const { return int(m_dGridY2); }
    FOPRect GetPrintPosition() const { return m_rcPrintPage; }
    int GetPageWidthWithPrintPages() const { return m_nPagesAcross; }
    int GetPageHeightWithPrintPages() const { return m_nPagesDown; }
    CRect GetCurPhyMargin() const { return m_rcPhyMargin; }
    int m_nHitSize = 8;
    BOOL m_bFormMode = FALSE;
    BOOL m_bFormFreeSize = FALSE;
    BOOL m_bFormSelected = FALSE;
    BOOL m_bBorderShow = TRUE;
    BOOL m_bGridPrintable = FALSE;
    BOOL m_bFontPropShow = TRUE;
    BOOL m_bLockWithPages = FALSE;
    int m_nUIUnit = 0;
    double m_dGridX2 = 10.0;
    double m_dGridY2 = 10.0;
    FOPRect m_rcPrintPage = FOPRect(0, 0, 800, 1100);
    int m_nPagesAcross = 1;
    int m_nPagesDown = 1;
    CRect m_rcPhyMargin = CRect(20, 20, 20, 20);
    // Logical units; the canvas stores it before it draws.
    FOPRect m_rcVisible = FOPRect(0, 0, 0, 0);
    BOOL m_bDragSnapshot = FALSE;

    struct MVX_API BackParts
    {
        BackParts() = default;
        ~BackParts();
        CFOBackShape* pBack = nullptr;
        CFOFormProperties* pForm = nullptr;
        BackParts(const BackParts&) = delete;
        BackParts& operator=(const BackParts&) = delete;
    };
    BackParts m_BackParts;

protected:
    // The default rectangle of a type for a click at pt.
    static FOPRect DefaultCreateRect(UINT nType, const CPoint& pt);
    // Shapes of the tab-order list, in list order.
    void GetTabOrderShapes(CPtrList& list);

    FOPFraction m_UIScale = FOPFraction(1, 1);
    BOOL m_bPointLimitWithPage = FALSE;
    FOPRect m_rcDragLimit = FOPRect(0, 0, 0, 0);
    BOOL m_bModified = TRUE;
    BOOL m_bEnableUniqueName = TRUE;
    BOOL m_bUpdate = TRUE;

public:

protected:
    CPtrList m_listObservers;
    CFOObserver* m_pActiveObserver;
    FOPRect m_rcPage;
    // The top-level shapes in drawing order, one reference each.
    CFODrawShapeSet m_Shapes;
    CFOPHitHelper m_HitHelper;
    BOOL m_bDesignMode;
    BOOL m_bRebuild;
    BOOL m_bRectsDirty;
    BOOL m_bPortShow = TRUE;
    CPtrList m_listTemp;

private:
    CFODataModel(const CFODataModel&) = delete;
    CFODataModel& operator=(const CFODataModel&) = delete;
};
