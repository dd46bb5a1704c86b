#pragma once
// The document model: the shapes of one drawing and every document-wide
// setting (form and grid in the form properties, snapping, printing, page
// setup), its observers, its spatial index and, through its second base,
// the undo history.

#include "framework/CGdiObject.h"
#include "framework/CMap.h"
#include "framework/CObList.h"
#include "geometry/FOPFraction.h"
#include "geometry/FOPRect.h"
#include "init/FOVERSION.h"
#include "model/CFOFormProperties.h"
#include "model/CFOCustomDataModel.h"
#include "model/CFOPHitHelper.h"
#include "model/CFOPShapeDefaultStyle.h"
#include "canvas/CFOPHelpLine.h"
#include "framework/CArray.h"
#include "model/FOModelHints.h"
#include "model/FOPortValue.h"
#include "shapes/chart/FOPChartStyle.h"
#include "render/FieldUnit.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOTypedShapeObList.h"

#include <commdlg.h>

#include "render/FOP_LineObject.h"
#include "shapes/core/FODrawShapeTypes.h"
#include "shapes/links/FOPPositionArray.h"

class CDocument;
class CFOObserver;
class CFODrawShape;
class CFOPortShape;
class CFOLinkShape;
class CFOUpRightLinkShape;
class CFOPNewGridShape;
class CFOPRichEditShape;
struct FOPGridColData;
class FOPSimpleCompositePolygon;
enum FOPShapeKind : int;
class CFOLineConnect;
class CFOCompositeShape;
class CDC;
class CBitmap;
class CFOToolBoxItem;
class CFOPChartShape;
class CFOPChartData;
class CFOBackShape;
class CFOPLayer;
class CArchive;
class CFile;
class CFileException;
class CFOMultiModelPropAction;
class CFOMultiShapePropAction;
class CFOPHelpLine;
class CFOPHelpLineSet;
class CPrintInfo;
class CWinApp;
class CStringArray;
class FOPSize;
class FOPPoint;
enum FO_CONTROL_HANDLE : int;

// A paper form of a printer: its name and its size in thousandths of a
// millimetre.
struct FO_PaperInfo
{
    CString m_strName;
    CSize m_szPaper;
};

enum PrinterColorMode { FO_PRINTER_MONOCHROME = 0, FO_PRINTER_COLOR = 1 };
class CFODrawPortsShape;

// How AlignShapesWithoutMain lines shapes up; other values align nothing in
// that direction.
enum FOPHorzAlign : int
{
    FOPHorzAlignNone = 0,
    FOPHorzAlignLeft = 1,
    FOPHorzAlignRight = 2,
    FOPHorzAlignCenter = 3
};
enum FOPVertAlign : int
{
    FOPVertAlignNone = 0,
    FOPVertAlignTop = 1,
    FOPVertAlignBottom = 2,
    FOPVertAlignCenter = 3
};

class MVX_API CFODataModel : public CObject, public CFOCustomDataModel
{
    DECLARE_SERIAL(CFODataModel)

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

    // The design-mode switch of the form properties; setting it also
    // switches every top-level shape.
    BOOL IsDesignMode() const;
    void SetDesignMode(const BOOL& bDesign);
    void EnableRebuild(const int& bRebuild)
    {
        m_bEnableRebuild = bRebuild;
        if (bRebuild)
            m_bVisibleBoundDirty = TRUE;
    }
    BOOL IsRebuild() const { return m_bEnableRebuild; }
    virtual void SetRectsDirty()
    {
        m_bRectsDirty = TRUE;
        m_bVisibleBoundDirty = TRUE;
    }
    // The spatial index: out with the old rectangles, in with the new.
    virtual void DoUnLogShapeInView(CFODrawShape* pShape);
    virtual void DoLogShapeInView(CFODrawShape* pShape);

    // Ports: the model's port switch, their hit square, the hooks told of
    // each port a shape adds or removes, and the links that move together
    // with their shapes (ports leave those alone).
    virtual BOOL IsPortShow() const { return m_bPortShow; }
    void ShowPort(const BOOL& bShow) { m_bPortShow = bShow; }
    virtual void DoAfterAddPort(CFOPortShape* pPort) {}
    virtual void DoAfterRemovePort(CFOPortShape* pPort) {}
    CPtrList* GetTempList() { return &m_listTemp; }
    // The page: its origin from m_rcPage, its size from the exact doubles,
    // rounded.
    virtual FOPRect GetPagePosition() const;
    int m_nPortHitSize = 8;
    // The spatial index over the shapes' rectangles.
    virtual CFOPHitHelper* GetHitTree() { return &m_HitHelper; }
    CFODrawShapeSet* GetShapes() { return &m_Shapes; }
    // The four header strings of composite-shape files, 1 to 4: the second
    // is the template name, the third its description. Others read empty
    // and are not set.
    CString GetCompFileString(int nIndex) const;
    void SetCompFileString(int nIndex, const CString& str);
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
    // Readies a new shape before it is inserted: model, a random id, fonts,
    // no ports while the model or the library keeps none, port defaults.
    virtual void DoInitCreateShape(CFODrawShape* pShape);
    // A positive shape id that no shape of the model carries (children and
    // ports included) and that is above every id handed out before; for
    // shapes coming from outside, such as pasted ones
    // (CFODataModel_ShapeIds.cpp).
    virtual long GenUniqueShapeID();
    // FALSE for picture, rich-text and composite shapes, which take no
    // shape effects.
    virtual int IsShapeEffect(CFODrawShape* pShape);
    // The sub-graph that shapes dropped over the rectangle would go into;
    // null when there is none or it holds one of them already.
    virtual CFOCompositeShape* GetContainSubGraphShape(CFOTypedShapeObList<CFODrawShape*>* pShapes,
                                                       const CRect& rect);
    // Grow the page by whole pages (300 units, or the printed page) until
    // the index extent fits; TRUE when the page count changed.
    virtual int DoResizeNormal();
    virtual int DoResizeForm();
protected:
    // Both with the unit of one page.
    int DoResizePages(const CSize& szUnit);

public:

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
    // Gives every child of a composite, at every depth, a unique name of its
    // type; anything else is left alone.
    void DoGenNameOfGroup(CFODrawShape* pGroup);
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
    // The last id GenUniqueShapeID handed out.
    long m_nLastShapeID = 0;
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
    // One of the 41 built-in path figures, types 399 to 439; NULL for other
    // types. Not attached to the model.
    virtual CFODrawShape* DoCreatePathShapeByType(UINT nType, CRect& rcCreate, CString strFile = CString(),
                                                  CFOToolBoxItem* pItem = nullptr);
    // Made by type and put into the list directly, without undo; the list
    // holds the only reference.
    virtual CFODrawShape* CreateShapeByTypeNew(UINT nType, CRect& rcCreate, CString strFile = CString());
    // Made by type and inserted as one undoable step; the caller releases
    // the reference it gets.
    virtual CFODrawShape* AddShapeByTypeNew(UINT nType, CRect& rcCreate, CString strFile = CString());
    // Made and inserted; the model holds it. 92365 makes the selected
    // toolbox item, 347 a group from the model's group template, centred on
    // the rectangle.
    virtual CFODrawShape* AddShapeByType(UINT nType, CRect& rcCreate, CString strFile = CString());
    // The group template that type 347 places; the template command sets it.
    const CString& GetCurrentTemplateFile() const { return m_strShapeTypeName; }
    void SetCurrentTemplateFile(const CString& strFile) { m_strShapeTypeName = strFile; }

    // Inserts a new shape as one undoable step: an add action (an add-port
    // action for a port) run through Do, into the sub-graph it is dropped
    // on while the library's automatic container option is on; marks the
    // document modified.
    virtual void InsertShape(CFODrawShape* pShape);
    // Runs the shape through AddShape and RemoveShape so that it ends
    // outside the document, giving up the one reference the caller held;
    // FALSE for null.
    virtual int AddEmptyShape(CFODrawShape* pShape);

    // ---- Services of later work, least forms in shapes/core/CFODataModel_Least.cpp
    // The toolbox item selected now; none in the base model.
    virtual CFOToolBoxItem* DoGetSelectToolboxItem() { return nullptr; }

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
    BOOL IsPointLimitWithPage() const { return m_bPointLimitWithPage; }
    void SetPointLimitWithPage(const BOOL& bLimit) { m_bPointLimitWithPage = bLimit; }
    FOPRect* GetDragLimitRect() { return &m_rcDragLimit; }
    void SetDragLimitRect(const FOPRect& rc) { m_rcDragLimit = rc; }
    virtual void SetModifiedFlag(const int& bModified) { m_bModified = bModified; }
    // The marker Serialize copies from a document while reading it.
    int GetLoadState() const { return m_nLoadState; }
    void SetLoadState(int nState) { m_nLoadState = nState; }

    // ---- Page background
    // The model's background, made with the model on first use and owned
    // by it; SetBackDrawComp deletes the old one and attaches the new one.
    CFOBackShape* GetBackDrawComp();
    void SetBackDrawComp(CFOBackShape* pBack);
    // Set by the canvas while it draws the picture that a drag moves over.
    BOOL m_bDragSnapshot = FALSE;
    // The canvas draws the background through the background's simple form.
    BOOL IsSimpleBack() const { return m_bSimpleBack; }
    void SetSimpleBack(const BOOL& bSimple) { m_bSimpleBack = bSimple; }
    BOOL m_bSimpleBack = FALSE;

    struct MVX_API BackParts
    {
        BackParts() = default;
        ~BackParts();
        CFOBackShape* pBack = nullptr;
        BackParts(const BackParts&) = delete;
        BackParts& operator=(const BackParts&) = delete;
    };
    BackParts m_BackParts;

protected:
    // The default rectangle of a type for a click at pt.
    static FOPRect DefaultCreateRect(UINT nType, const CPoint& pt);
    // Readies a created shape and appends it to the list and the index.
    void AppendCreatedShape(CFODrawShape* pShape);
    // Shapes of the tab-order list, in list order.
    void GetTabOrderShapes(CPtrList& list);

    FOPFraction m_UIScale = FOPFraction(1, 1);
    BOOL m_bPointLimitWithPage = FALSE;
    FOPRect m_rcDragLimit = FOPRect(0, 0, 0, 0);
    BOOL m_bModified = TRUE;
    BOOL m_bEnableUniqueName = TRUE;
    BOOL m_bUpdate = TRUE;

public:
    // ---- Core: initialisation, page geometry, bounds, modified flag, title
    // The document defaults: grid, form or page size, caption, margins; the
    // history is emptied.
    virtual void Create() { DoInitData(); }
    virtual void DoInitData();

    CSize GetCanvasSize() const;
    void SetCanvasSize(const CSize& size);
    void GetPagePositionNew(double& dWidth, double& dHeight) const;
    // The exact page size; nothing else changes.
    virtual void SetPagePosition(const double& dWidth, const double& dHeight);
    // The exact size and m_rcPage both; the index is rebuilt when the
    // rectangle changed.
    virtual void SetPagePositionNew(const CRect& rect);
    // Left and top of m_rcPage; the index is rebuilt when they changed.
    virtual void SetPageOrigin(int x, int y);
    // Right and bottom of m_rcPage from its origin; the doubles stay.
    virtual void SetPageSize(int cx, int cy);
    // Moves every shape, the page and the index by the offset.
    void OffsetCanvas(const CPoint& ptOffset);
    void ChangeFormPos(CRect& rect);
    void ChangeFormPosAndName(CRect& rect, CString& strCaption);

    // Union of the normalised bounds of the visible shapes, recomputed
    // while the rectangles are dirty.
    const FOPRect& GetAllObjBoundRect() const;
    virtual void RecalcRects();
    CSize GetMostFormSize();

    virtual CString GetDocTitle() const { return m_strDocTitle; }
    virtual void SetDocTitle(const CString& strTitle) { m_strDocTitle = strTitle; }
    // The stored title, with " *" while the history can undo; the frames
    // are refreshed only when the document's title changes.
    virtual void ModifyFrameTitle(CDocument* pDoc);
    FOVERSION GetModelVersion() const { return m_Version; }

    // ---- Document property objects (the form properties are id 5020) and
    // typed user properties
    // The first object of that property id, else null.
    virtual CFOBaseProperties* FindProperty(const int& nId) const;
    // The first object of exactly that name, else null.
    virtual CFOBaseProperties* FindProperty2(const CString& strName) const;
    // Stores a copy of the object and marks the document modified; FALSE,
    // changing nothing, when an object of its id is there already.
    virtual BOOL AddNewProperty(CFOBaseProperties& prop);
    // The same for an object the model takes over: it is deleted in either
    // case, and the modified flag is left alone.
    virtual BOOL AddNewPropertyPtr(CFOBaseProperties* pProp);
    // Deletes the last object of that id; FALSE when there is none.
    virtual BOOL RemoveProperty(const int& nId);
    // A user property of its type; FALSE when some object answers the id.
    BOOL AddBoolUserProperty(long nId, int bValue, const CString& strName);
    BOOL AddStringUserProperty(long nId, const char* lpszValue, const CString& strName);
    BOOL AddIntUserProperty(long nId, long nValue, const CString& strName);
    BOOL AddFloatUserProperty(long nId, float fValue, const CString& strName);
    BOOL AddDoubleUserProperty(long nId, double dValue, const CString& strName);
    // The double is an OLE date.
    BOOL AddDateUserProperty(long nId, double dValue, const CString& strName);
    BOOL AddColorUserProperty(long nId, unsigned long crValue, const CString& strName);
    BOOL AddDWordUserProperty(long nId, unsigned long dwValue, const CString& strName);
    // The value of the first object, in list order, that answers the id.
    virtual BOOL GetPropValueExt(FO_VALUE& value, const int& nId) const;
    // Each copies its own field of the answer, whatever its tag; the output
    // is left alone when nobody answers.
    virtual BOOL GetPropBoolValue(int& bValue, const int& nId) const;
    virtual BOOL GetPropStringValue(CString& strValue, const int& nId) const;
    virtual BOOL GetPropIntValue(int& nValue, const int& nId) const;
    virtual BOOL GetPropFloatValue(float& fValue, const int& nId) const;
    virtual BOOL GetPropDoubleValue(double& dValue, const int& nId) const;
    virtual BOOL GetPropDateValue(COleDateTime& dtValue, const int& nId) const;
    virtual BOOL GetPropColorValue(unsigned long& crValue, const int& nId) const;
    virtual BOOL GetPropDWordValue(long& nValue, const int& nId) const;
    // The ids every object answers for, and the display name of one.
    virtual void TakeModelValue(CArray<int, int>& arIds);
    virtual void TakePropertyItemName(int nId, CString& strName);

    // Direct writes, not undoable: the first object that takes the id keeps
    // the value and OnModelPropertyChange is told.
    virtual BOOL PutModelPropValue(const int& nId, const FO_VALUE& value);
    virtual BOOL PutPropBoolValue(const int& nId, const int& bValue);
    virtual BOOL PutPropStringValue(const int& nId, const char* const& lpszValue);
    virtual BOOL PutPropIntValue(const int& nId, const int& nValue);
    virtual BOOL PutPropFloatValue(const int& nId, const float& fValue);
    virtual BOOL PutPropDoubleValue(const int& nId, const double& dValue);
    virtual BOOL PutPropDateValue(const int& nId, const COleDateTime& dtValue);
    virtual BOOL PutPropColorValue(const int& nId, const unsigned long& crValue);
    virtual BOOL PutPropDWordValue(const int& nId, const int& nValue);
    // A shape property; switching tab-order protection keeps the tab orders
    // of the other shapes without gaps.
    virtual void PutShapePropValue(CFODrawShape* pShape, const int& nId, const FO_VALUE& value);
    virtual FO_VALUE GetShapePropValue(CFODrawShape* pShape, const int& nId);

    // Undoable changes: a multi-property action run through the history.
    // The document is marked modified in any case; the action is returned
    // when the history took it, else null (and it is gone).
    virtual CFOMultiModelPropAction* DoMultiModelPropAction(const FO_VALUE& value, const int& nId);
    virtual CFOMultiShapePropAction* DoMultiShapePropAction(CFOTypedShapeObList<CFODrawShape*>* pShapes,
                                                            const FO_VALUE& value, const int& nId);
    virtual CFOMultiShapePropAction* DoMultiShapePropAction(CFODrawShapeSet* pShapes, const FO_VALUE& value,
                                                            const int& nId);
    // New, empty actions bound to the model, for callers that fill them.
    virtual CFOMultiModelPropAction* GetModelPropAction();
    virtual CFOMultiShapePropAction* GetShapesPropAction();
    CFOMultiModelPropAction* ChangeModelBoolProp(const int& bValue, const int& nId);
    CFOMultiModelPropAction* ChangeModelStringProp(const CString& strValue, const int& nId);
    CFOMultiModelPropAction* ChangeModelIntProp(const int& nValue, const int& nId);
    CFOMultiModelPropAction* ChangeModelUINTProp(const unsigned& nValue, const int& nId);
    CFOMultiModelPropAction* ChangeModelFloatProp(const float& fValue, const int& nId);
    CFOMultiModelPropAction* ChangeModelDoubleProp(const double& dValue, const int& nId);
    CFOMultiModelPropAction* ChangeModelDateTimeProp(const COleDateTime& dtValue, const int& nId);
    CFOMultiModelPropAction* ChangeModelColorProp(const unsigned long& crValue, const int& nId);
    CFOMultiModelPropAction* ChangeModelDWordProp(const unsigned long& dwValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesBoolProp(CFOTypedShapeObList<CFODrawShape*>* pShapes, const int& bValue,
                                                  const int& nId);
    CFOMultiShapePropAction* ChangeShapesStringProp(CFOTypedShapeObList<CFODrawShape*>* pShapes,
                                                    const CString& strValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesIntProp(CFOTypedShapeObList<CFODrawShape*>* pShapes, const int& nValue,
                                                 const int& nId);
    CFOMultiShapePropAction* ChangeShapesUINTProp(CFOTypedShapeObList<CFODrawShape*>* pShapes,
                                                  const unsigned& nValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesFloatProp(CFOTypedShapeObList<CFODrawShape*>* pShapes, const float& fValue,
                                                   const int& nId);
    CFOMultiShapePropAction* ChangeShapesDoubleProp(CFOTypedShapeObList<CFODrawShape*>* pShapes,
                                                    const double& dValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesDateTimeProp(CFOTypedShapeObList<CFODrawShape*>* pShapes,
                                                      const COleDateTime& dtValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesColorProp(CFOTypedShapeObList<CFODrawShape*>* pShapes,
                                                   const unsigned long& crValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesDWordProp(CFOTypedShapeObList<CFODrawShape*>* pShapes,
                                                   const unsigned long& dwValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesBoolProp(CFODrawShapeSet* pShapes, const int& bValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesStringProp(CFODrawShapeSet* pShapes, const CString& strValue,
                                                    const int& nId);
    CFOMultiShapePropAction* ChangeShapesIntProp(CFODrawShapeSet* pShapes, const int& nValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesUINTProp(CFODrawShapeSet* pShapes, const unsigned& nValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesFloatProp(CFODrawShapeSet* pShapes, const float& fValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesDoubleProp(CFODrawShapeSet* pShapes, const double& dValue, const int& nId);
    CFOMultiShapePropAction* ChangeShapesDateTimeProp(CFODrawShapeSet* pShapes, const COleDateTime& dtValue,
                                                      const int& nId);
    CFOMultiShapePropAction* ChangeShapesColorProp(CFODrawShapeSet* pShapes, const unsigned long& crValue,
                                                   const int& nId);
    CFOMultiShapePropAction* ChangeShapesDWordProp(CFODrawShapeSet* pShapes, const unsigned long& dwValue,
                                                   const int& nId);
    CFOFormProperties* GetDefaultProperty() const;
    // Deletes every property object, the form properties too.
    void ClearAllProp();
    // Told of every form setting changed through the model; nothing here.
    virtual void OnModelPropertyChange(const int& nPropId, CFOBaseProperties* pProp) {}

    // ---- Emptying
    virtual void ResetContent();
    // As ResetContent, the shared caches left alone.
    virtual void ResetContent2();

    // ---- Printing and page-setup values the core keeps
    CRect GetPrintPosition() const { return m_rcPrintPosition; }
    PAGESETUPDLGA GetPageSetDlg() const { return m_PageSetup; }
    CRect GetCurPhyMargin() const { return m_rcCurPhyMargin; }
    CFODrawShape* GetSizeFormShape() const { return m_pSizeFormShape; }
    CFODrawShapeSet* GetFormObjects() { return &m_Shapes; }
    BOOL IsEmpty() const { return m_Shapes.GetCount() == 0; }
    CString GetExpressValue(const CString& strText) { return strText; }

    // ---- Plain settings: no notice, no modified flag
    BOOL IsEnableSnapToControlHandle() const { return m_bEnableSnapToControlHandle; }
    void EnableSnapToControlHandle(const BOOL& b) { m_bEnableSnapToControlHandle = b; }
    BOOL IsEnableSnapToPort() const { return m_bEnableSnapToPort; }
    void EnableSnapToPort(const BOOL& b) { m_bEnableSnapToPort = b; }
    BOOL IsEnableSnapDynGrid() const { return m_bEnableSnapDynGrid; }
    void EnableSnapDynGrid(const BOOL& b) { m_bEnableSnapDynGrid = b; }
    BOOL IsEnableSnapToSpot() const { return m_bEnableSnapToSpot; }
    void EnableSnapToSpot(const BOOL& b) { m_bEnableSnapToSpot = b; }
    BOOL IsEnableSnapToIntersectPoint() const { return m_bEnableSnapToIntersectPoint; }
    void EnableSnapToIntersectPoint(const BOOL& b) { m_bEnableSnapToIntersectPoint = b; }
    BOOL IsEnableSnapToHelpLine() const { return m_bEnableSnapToHelpLine; }
    void EnableSnapToHelpLine(const BOOL& b) { m_bEnableSnapToHelpLine = b; }
    BOOL IsEnableSnapToPageBorder() const { return m_bEnableSnapToPageBorder; }
    void EnableSnapToPageBoder(const BOOL& b) { m_bEnableSnapToPageBorder = b; }
    BOOL IsEnableSnapAidLine() const { return m_bEnableSnapAidLine; }
    void EnableSnapAidLine(const BOOL& b) { m_bEnableSnapAidLine = b; }
    virtual BOOL IsLockWithPages() const { return m_bLockWithPages; }
    virtual void SetLockWithPages(const BOOL& b) { m_bLockWithPages = b; }
    BOOL IsBorderShow() const { return m_bBorderShow; }
    void SetBorderShow(const BOOL& b) { m_bBorderShow = b; }
    BOOL IsEnableUnqueCaption() const { return m_bEnableUniqueCaption; }
    void EnableUniqueCaption(const BOOL& b) { m_bEnableUniqueCaption = b; }
    virtual BOOL IsFormFreeSize() const { return m_bFormFreeSize; }
    virtual void SetFormFreeSize(const BOOL& b) { m_bFormFreeSize = b; }
    BOOL IsGridPrintable() const { return m_bGridPrintable; }
    void SetGridPrintable(const BOOL& b) { m_bGridPrintable = b; }
    BOOL IsLinePropShow() const { return m_bLinePropShow; }
    void ShowLineProp(const BOOL& b) { m_bLinePropShow = b; }
    BOOL IsFontPropShow() const { return m_bFontPropShow; }
    void ShowFontProp(const BOOL& b) { m_bFontPropShow = b; }
    int GetMapMode() const { return m_nMapMode; }
    virtual void SetMapMode(const int& nMode) { m_nMapMode = nMode; }
    BOOL IsHlpLineVisible() const { return m_bHlpLineVisible; }
    void SetHlpLineVisible(const BOOL& b) { m_bHlpLineVisible = b; }
    BOOL IsOwnDrag() const { return m_bOwnDrag; }
    void SetOwnDrag(const BOOL& b) { m_bOwnDrag = b; }
    BOOL IsEnableInsertPortWithin() const { return m_bEnableInsertPortWithin; }
    void EnableInsertPortWithin(const BOOL& b) { m_bEnableInsertPortWithin = b; }
    BOOL IsDisableDrag() const { return m_bDisableDrag; }
    void DisableDrag(const BOOL& b) { m_bDisableDrag = b; }
    BOOL IsSelected() const { return m_bFormSelected; }
    void SelectForm(const BOOL& b) { m_bFormSelected = b; }
    int GetTotalPrintPages() const { return m_nTotalPrintPages; }
    virtual void SetTotalPrintPages(const int& n) { m_nTotalPrintPages = n; }
    int GetCurrentPrintPages() const { return m_nCurrentPrintPage; }
    virtual void SetCurrentPrintPages(const int& n) { m_nCurrentPrintPage = n; }
    virtual void SetPageWidthWithPrintPages(const int& n) { m_nPageWidthPages = n; }
    virtual void SetPageHeightWithPrintPages(const int& n) { m_nPageHeightPages = n; }
    CString GetHeaderLeftText() const { return m_strHeaderLeft; }
    void SetHeaderLeftText(const CString& s) { m_strHeaderLeft = s; }
    CString GetHeaderCenterText() const { return m_strHeaderCenter; }
    void SetHeaderCenterText(const CString& s) { m_strHeaderCenter = s; }
    CString GetHeaderRightText() const { return m_strHeaderRight; }
    void SetHeaderRightText(const CString& s) { m_strHeaderRight = s; }
    CString GetFooterLeftText() const { return m_strFooterLeft; }
    void SetFooterLeftText(const CString& s) { m_strFooterLeft = s; }
    CString GetFooterCenterText() const { return m_strFooterCenter; }
    void SetFooterCenterText(const CString& s) { m_strFooterCenter = s; }
    CString GetFooterRightText() const { return m_strFooterRight; }
    void SetFooterRightText(const CString& s) { m_strFooterRight = s; }
    CString GetPrintFaceName() const { return m_strPrintFaceName; }
    int GetPrintPointSize() const { return m_nPrintPointSize; }
    BOOL GetPrintUnderline() const { return m_bPrintUnderline; }
    void SetPrintUnderline(const BOOL& b) { m_bPrintUnderline = b; }
    void SetPrintStrikeout(const BOOL& b) { m_bPrintStrikeout = b; }
    virtual BOOL IsFormMode() const { return m_bFormMode; }
    FieldUnit GetUIUnit() const { return FieldUnit(m_nUIUnit); }

    // ---- Form settings, kept in the form properties; each setter calls
    // OnModelPropertyChange with the property id. No action, no modified
    // flag.
    BOOL Has3DBorder() const;
    void Set3DBorder(const BOOL& b);
    BOOL HasCloseButton() const;
    void SetCloseButton(const BOOL& b);
    BOOL HasMinButton() const;
    void SetMinButton(const BOOL& b);
    BOOL HasMaxButton() const;
    void SetMaxButton(const BOOL& b);
    BOOL HasHelpButton() const;
    void SetHelpButton(const BOOL& b);
    BOOL HasIcon() const;
    void ShowIcon(const BOOL& b);
    BOOL HasTitleBar() const;
    void ShowTitleBar(const BOOL& b);
    BOOL HasMargin() const;
    void ShowMargin(const BOOL& b);
    double GetGridX2() const;
    void SetGridX(const double& d);
    double GetGridY2() const;
    void SetGridY(const double& d);
    COLORREF GetGridColor() const;
    void SetGridColor(const COLORREF& cr);
    BOOL IsGrid() const;
    void ShowGrid(const BOOL& b);
    BOOL IsSnapToGrid() const;
    void SetSnapToGrid(const BOOL& b);
    int GetGridLineType() const;
    void SetGridLineType(const int& n);
    void SetMarginXStart(const int& n);
    void SetMarginYStart(const int& n);
    void SetMarginXEnd(const int& n);
    void SetMarginYEnd(const int& n);
    CString GetObjectName() const;
    void SetObjectName(const CString& s);
    CString GetObjectCaption() const;
    void SetObjectCaption(const CString& s);
    UINT GetType() const;
    void SetType(const UINT& n);
    BOOL IsLock() const;
    void LockComp(const BOOL& b);
    BOOL IsAllowHoleLink() const;
    void SetAllowHoleLink(const BOOL& b);
    CString GetFaceName() const;
    void SetFaceName(LPCTSTR lpszFaceName);
    int GetPointSize() const;
    void SetPointSize(const int& n, CDC* pDC);
    int GetHeight() const;
    void SetHeight(const int& n, CDC* pDC);
    COLORREF GetFontColor() const;
    void SetFontColor(const COLORREF& cr);
    int GetWeight() const;
    void SetWeight(const int& n);
    BOOL GetItalic() const;
    void SetItalic(const BOOL& b);
    BOOL GetUnderline() const;
    void SetUnderline(const BOOL& b);
    BOOL GetStrikeout() const;
    void SetStrikeout(const BOOL& b);
    COLORREF GetBkColor() const;
    void SetBkColor(const COLORREF& cr);
    COLORREF GetPageBkColor() const;
    void SetPageBkColor(const COLORREF& cr);
    int GetBrushType() const;
    void SetBrushType(const int& n);
    COLORREF GetPatternColor() const;
    void SetPatternColor(const COLORREF& cr);
    float GetPrintXScale() const;
    void SetPrintXScale(const float& f);
    float GetPrintYScale() const;
    void SetPrintYScale(const float& f);

public:
    // ---- Printer settings: the document's own printer and page setup,
    // kept in m_PageSetup (the model owns both handles). The page-setup
    // units are 4 (thousandths of an inch) or 8 (hundredths of a
    // millimetre).
    // Duplicates of the model's handles (the caller frees them) and the
    // plain fields; the model is marked modified when its printer had to be
    // repaired first.
    void GetPageSetupDlg(PAGESETUPDLGA& psd);
    // The plain fields, and duplicates of psd's handles in place of the
    // model's.
    void SetPageSetupDlg(const PAGESETUPDLGA& psd);
    // The model's own handles, not duplicates.
    virtual void GetPrintDlg(PRINTDLGA& pd);
    void GetPrintInformations(CPrintInfo* pInfo);
    // A moveable copy of the block; null for a null or unlockable one.
    static HGLOBAL DupPrinterMode(HGLOBAL h);
    static HGLOBAL DupPrinterNames(HGLOBAL h) { return DupPrinterMode(h); }
    // Copies of the application's printer in place of the model's.
    void ResetAppPrinter();
    // Hands copies of the model's printer to the application as its
    // selected printer.
    virtual void UpdatePrinter();
    // A fresh page setup on the application's default printer; FALSE when
    // there is none.
    virtual BOOL CreateDefaultPrinter();
    // 1 when the model's printer makes a context; 0 when it was repaired
    // (or created) first.
    virtual int ValidatePrinter();
    virtual BOOL IsPrinterOK() const;
    // A context on the model's printer, null without one; the caller
    // deletes it through the spooler.
    HDC CreatePrinterDC() const;
    // The model's printer's PRINTER_INFO_2 in a fixed block the caller
    // frees; null on any failure.
    HGLOBAL GetPrinterInfo();
    // The device name of the application's default printer, or "Failed".
    CString GetDefaultPrinter2();
    // Makes the named printer the system's default. It changes what every
    // program prints on, so only a user's explicit request may call it.
    BOOL SetDefaultPrinter2(char* pszName);
    virtual BOOL IsMarginsMeasureInches();

    // Fields of the device mode; without a printer the portrait, no-size,
    // one-copy, colour defaults.
    short GetPrintOrientation() const;
    short GetPrintPaperLength() const;
    short GetPrintPaperWidth() const;
    short GetPrintNumCopies() const;
    virtual BOOL GetDuplexMode() const;
    PrinterColorMode GetPrinterColorMode();
    CString GetPaperName() const;
    // New C strings (free them), null without a printer.
    char* GetPrintDriverName();
    char* GetPrintDeviceName();
    char* GetPrintOutputName();

    // Setters of the device mode: each writes the page setup back and
    // recomputes the print position.
    virtual BOOL SetPrintPageSize(short nPaper);
    BOOL SetPaperSize(char* pszFormName);
    virtual BOOL SetPrintOrientation(short nOrientation);
    virtual BOOL SetPrintPaperLength(short nLength);
    virtual BOOL SetPrintPaperWidth(short nWidth);
    // A user paper of width and length in tenths of a millimetre.
    virtual BOOL AddUserPrinterPaperSize(const short& nWidth, const short& nLength);
    virtual BOOL SetPrintDuplexMode(short nDuplex);
    // 1 to 32765 copies.
    virtual BOOL SetPrintNumCopies(short nCopies);
    BOOL SetPrinterCopies(short nCopies);
    BOOL SetPrinterColorMode(short nColor);
    BOOL SetPrinterGrayscaleMode(BOOL bColor);
    virtual void SetPrinterPageMargin(const CRect& rcMargin);

    // Paper forms of the printer; each answers 0.
    int GetAllPaperForms(CStringArray& arNames);
    int GetAllPaperForms2(CArray<FO_PaperInfo, FO_PaperInfo>& arForms);
    // The paper number of a form name; 65535 (-1) when it has none.
    short GetPaperSize(char* pszFormName);

    DWORD GetUnit() const;
    // The unprintable margins of the application's printer in the units
    // (device pixels for any other value); empty without a printer.
    static void FOGetPrinterMargins(CWinApp* pApp, CRect& rcMargins, DWORD dwUnits);
    void GetPrinterMinMargin(CRect& rc) const { rc = m_PageSetup.rtMinMargin; }
    virtual CRect GetPrinterMargin() { return m_PageSetup.rtMargin; }
    virtual CRect GetPrinterPhysicalMarginExt();
    virtual CRect GetPrinterPhysicalMargin(const BOOL& bWithMargins);
    static int FOPrinterUnitConvert(int nValue, DWORD dwFrom, DWORD dwTo);
    // Answers the old units.
    DWORD ChangePrinterUnit(DWORD dwUnits);
    static BOOL GetPrinterPaperSize(HGLOBAL hDevMode, DWORD& dwUnits, POINT& ptSize);
    void SetPrinterPaperSize(const CSize& size) { m_szPrinterPaper = size; }
    CSize GetPrinterPaperSize() const { return m_szPrinterPaper; }

    // ---- Page setup, print pages, form mode and header/footer fields
    // The printable area of one sheet in logical units.
    virtual CRect GetPrintPageSize();
    // The area scaled by the print scale, at the origin.
    virtual void SetPrintPosition(const CRect& rc);
    virtual void ReCalPrintPosition();
    // Whole print pages across and down the page (at least 1), stored.
    virtual int GetPageWidthWithPrintPages();
    virtual int GetPageHeightWithPrintPages();
    virtual void ChangePositionWithPages(const int& nAcross, const int& nDown);
    void DoUpdatePage();
    // Width and height in millimetres.
    virtual void SetPageSize(const float& fWidth, const float& fHeight);
    virtual void SetFormMode(const BOOL& bForm);

    void SetPrintFaceName(const char* pszFace);
    void SetPrintPointSize(const int& nPoints, CDC* pDC);
    void SetPrintHeight(const int& nHeight, CDC* pDC);
    int GetPrintHeight() const { return m_nPrintHeight; }
    int GetEightPointLength() const { return m_nEightPointLength; }
    void SetEightPointLength(int nLength) { m_nEightPointLength = nLength; }
    void SetPrintFontColor(const COLORREF& cr);
    COLORREF GetPrintFontColor() const { return m_crPrintFont; }
    void SetPrintWeight(const int& nWeight);
    int GetPrintWeight() const { return m_nPrintWeight; }
    BOOL GetPrintItalic() const { return m_bPrintItalic; }
    void SetPrintItalic(const BOOL& b) { m_bPrintItalic = b; }
    BOOL GetPrintStrikeout() const { return m_bPrintStrikeout; }
    // A new font owned by the caller.
    CFont* CreatePrintFont(CDC* pDC);
    // The model's own, made on first use.
    CFont* GetPrintFont(CDC* pDC);
    void ReleasePrintFontObject();

    // Each appends the qualifying top-level shapes in model order.
    virtual void GetPrintableShapes(CFOTypedShapeObList<CFODrawShape*>* pList);
    virtual void GetDeletingShapes(CFOTypedShapeObList<CFODrawShape*>* pList);
    virtual void GetTabOrderShapes(CFOTypedShapeObList<CFODrawShape*>* pList);

    // Forms on the model's printer: size and margins in tenths of a
    // millimetre. They are shared by every program: only an explicit
    // request of the user may call these.
    BOOL AddCustomPaper(const char* pszName, SIZE size, RECT rcMargins);
    BOOL DeleteCustomPaper(const char* pszName);

    // Header and footer fields.
    virtual CString ComputePageNumber();
    virtual CString ComputePageName();
    virtual CString ComputeTotalPages();
    virtual CString ComputeCurrentTime();
    virtual CString ComputeCurrentDateShort();
    virtual CString ComputeCurrentDateLong();
    virtual CString ComputeFileName();
    virtual CString ComputeFileExtension();
    virtual CString ComputeFileNameAndExt();
    // The text with its "&" codes replaced by their fields.
    virtual CString ComputeType(CString strText);

    // ---- Units, the UI scale and map-log conversions
    void SetUIUnit(FieldUnit nUnit);
    void SetUIUnit(const FieldUnit& nUnit, const FOPFraction& scale);
    // With bRescale every shape is scaled by old scale / new scale.
    void SetUIScale(const FOPFraction& scale, const BOOL& bRescale = FALSE);
    // A value in the unit to logical units of the mapping mode, and back.
    virtual void ConvertToMapLog(const FieldUnit& nUnit, double& dValue, BOOL bVertical) const;
    virtual void ConvertMapLogTo(const FieldUnit& nUnit, double& dValue, BOOL bVertical) const;
    virtual void ConvertToMapLogWithoutUIScale(const FieldUnit& nUnit, double& dValue, BOOL bVertical) const;
    virtual void ConvertMapLogToWithoutUIScale(const FieldUnit& nUnit, double& dValue, BOOL bVertical) const;
    void UIToLog(double& dValue, BOOL bVertical) const;
    void LogToUI(double& dValue, BOOL bVertical) const;
    virtual void MeasureShapeSize(CFODrawShape* pShape, double& dWidth, double& dHeight);
    virtual void MeasureShapePos(CFODrawShape* pShape, double& dX, double& dY, FO_CONTROL_HANDLE nHandle);
    virtual void MeasureCSize(const CSize& size, double& dWidth, double& dHeight);
    virtual void SizeUIToLog(CSize& szOut, const double& dWidth, const double& dHeight);
    virtual void RectUIToLog(CRect& rcOut, const double& dX, const double& dY, const double& dWidth,
                             const double& dHeight);
    virtual void TakeUnitStr(CString& strUnit);
    // Each coordinate divided by the UI scale.
    virtual void ScaleRect(FOPRect& rc);
    virtual void ScaleSize(FOPSize& size);
    virtual void ScalePoint(FOPPoint& pt);
    // The page size from a width and height in UI units.
    virtual void SetCanvasSize(const double& dWidth, const double& dHeight);
    // Grid spacing in UI units, stored as it is.
    virtual void SetGridSize(const double& dX, const double& dY);
    // Margins in UI units, stored in logical units.
    virtual void SetMarginSize(const double& dXStart, const double& dYStart, const double& dXEnd,
                               const double& dYEnd);
    // Points to logical units (unchanged in MM_ANISOTROPIC).
    int GetValueWithMapMode(int& nValue);
    // A point of another mapping mode in the model's; FALSE when nothing
    // had to change.
    BOOL FOConvertValue(const int& nFromMapMode, int& x, int& y) const;

    // ---- Help lines, grid, margins and page-border snapping
    virtual void AddNewHelpLine(CFOPHelpLine* pLine);
    virtual void RemoveHelpLine(CFOPHelpLine* pLine);
    virtual CFOPHelpLineSet* GetHelpLines() const { return const_cast<CFOPHelpLineSet*>(&m_HelpLines); }
    virtual int GetCountHelpLines() const { return int(m_HelpLines.GetCount()); }
    virtual void ClearAllHelpLines();
    virtual void OnDrawAllHelpLines(CDC* pDC, const CSize& szA, const CSize& szB);
    virtual CFOPHelpLine* HitTestHelpLine(const CPoint& pt, int nTolerance);
    // The grid spacing in logical units, rounded.
    int GetGridX() const;
    int GetGridY() const;
    int GetMarginXStart() const;
    int GetMarginYStart() const;
    int GetMarginXEnd() const;
    int GetMarginYEnd() const;
    // Each pulls the point onto the nearest line within reach; TRUE when
    // it moved.
    virtual BOOL SnapToHelpLines(CPoint& pt) const;
    virtual BOOL SnapPageBorder(CPoint& pt) const;

protected:
    // Owned, in insertion order.
    CFOPHelpLineSet m_HelpLines;


protected:
    // ---- Core fields
    int m_nReserved;
    CBitmap m_bmpCache;
    BOOL m_bSelectMode;
    int m_nShapeFlag;
    int m_nCacheState;
    CString m_strCompFile1, m_strCompFile2, m_strCompFile3, m_strCompFile4;
    int m_nLoadState;
    CString m_strShapeTypeName;
    BOOL m_bOldLinkLayout;
    // A plain shape of four points that tracks resizing of the form; one
    // reference held.
    CFODrawShape* m_pSizeFormShape;
    CString m_strFileName;
    BOOL m_bEnableSnapToControlHandle, m_bEnableSnapToPort, m_bEnableSnapDynGrid, m_bEnableSnapToSpot;
    BOOL m_bEnableSnapToIntersectPoint, m_bEnableSnapToHelpLine, m_bEnableSnapToPageBorder, m_bEnableSnapAidLine;
    BOOL m_bLockWithPages, m_bBorderShow, m_bEnableUniqueCaption, m_bFormFreeSize, m_bGridPrintable;
    int m_nTotalPrintPages;
    int m_nCurrentPrintPage;
    CString m_strDocTitle;
    BOOL m_bFormSelected;
    FOPRect m_rcPrintPosition;
    BOOL m_bFormMode;
    // Owned; the form properties among them under id 5020.
    CFOTypedShapeObList<CFOBaseProperties*> m_listProperties;
    PAGESETUPDLGA m_PageSetup;
    CString m_strHeaderLeft, m_strHeaderCenter, m_strHeaderRight;
    CString m_strFooterLeft, m_strFooterCenter, m_strFooterRight;
    CString m_strPrintFaceName;
    int m_nPrintPointSize;
    int m_nPrintHeight;
    // 8 points in logical units of the map mode.
    int m_nEightPointLength = 8;
    COLORREF m_crPrintFont;
    int m_nPrintWeight;
    BOOL m_bPrintItalic, m_bPrintUnderline, m_bPrintStrikeout;
    CFont* m_pPrintFont;
    int m_nPageWidthPages, m_nPageHeightPages;
    BOOL m_bLinePropShow, m_bFontPropShow;
    int m_nMapMode;
    FOVERSION m_Version;
    BOOL m_bHlpLineVisible;
    BOOL m_bOwnDrag;
    int m_nUIUnit;
    CSize m_szPrinterPaper;
    BOOL m_bEnableInsertPortWithin;
    CRect m_rcCurPhyMargin;
    int m_nLinkState;
    double m_dPageWidth, m_dPageHeight;
    mutable FOPRect m_rcAllObjBound;
    FOPRect m_rcFormChange;
    int m_nFileVersion;
    BOOL m_bDisableDrag;

protected:
    CPtrList m_listObservers;
    CFOObserver* m_pActiveObserver;
    FOPRect m_rcPage;
    // The top-level shapes in drawing order, one reference each.
    CFODrawShapeSet m_Shapes;
    CFOPHitHelper m_HitHelper;
    BOOL m_bEnableRebuild;
    BOOL m_bRectsDirty;
    BOOL m_bPortShow = TRUE;
    CPtrList m_listTemp;

public:
    // ---- Drawing, in-view lists, bounds and collections
    virtual void OnDrawShape(CDC* pDC, const CRect& rcView);
    virtual void OnDrawShapeNormal(CDC* pDC);
    virtual void OnPrintShape(CDC* pDC, const CRect& rcView);
    virtual void OnDrawPanShape(CDC* pDC, const CRect& rcView);
    virtual void OnDrawBack(CDC* pDC, const CRect& rcView);
    virtual void OnDrawTabOrder(CDC* pDC, const CRect& rcView);
    virtual void OnDrawAllShapeDBName(CDC* pDC, const CRect& rcView);
    // Fills the rectangle with the colour and shows the bitmap in it,
    // centred, shrunk to fit keeping its aspect when it does not.
    virtual void DisplayPreviewBmp(CDC* pDC, CRect rcPos, CBitmap* pBitmap, DWORD crBack);
    // Draws the page, background and visible shapes, into the bitmap, which
    // is made anew at the page's size.
    virtual void GetPreviewBitmap(CBitmap* pBitmap);
    virtual void DoUpdateFont(CDC* pDC);
    virtual void ShowAllPorts(int bShow);
    void NormalRect(CRect& rc);
    // Called before and after each shape that whole-list drawing draws.
    virtual void DoDrawPorts(CFODrawShape* pShape) {}

    virtual void DoGenInViewLinks(const FOPRect& rcView);
    virtual void DoGenInViewInvalid(const FOPRect& rcView, int nFlag = 0);
    virtual void FOPGenInViewLinks(CFODrawShape* pShape, const FOPRect& rcView);
    virtual void DoClearInViewLinks();
    virtual void CheckAllWithinView();
    CFODrawShapeSet* GetInViewShapes() { return &m_InViewShapes; }
    CFODrawShapeSet* GetInViewLinks() { return &m_InViewLinks; }
    // While on, the in-view list is kept and OnDrawShape draws nothing.
    BOOL m_bDrawInView = FALSE;
    // The logical area the canvas is about to draw.
    FOPRect m_rcInvalid = FOPRect(0, 0, 0, 0);
    // The visible logical area the view recorded when it last invalidated
    // everything.
    FOPRect m_rcVisibleBound = FOPRect(0, 0, 0, 0);

    virtual CRect GetMaxBoundsRect(const CFOTypedShapeObList<CFODrawShape*>& list, const int& bFlag = 0);
    virtual CRect GetMaxBoundsRect(const CFODrawShapeSet& set, const int& bFlag = 0);
    CRect GetTotalSnapRect(const CFOTypedShapeObList<CFODrawShape*>& list);
    CRect GetTotalSnapRect(const CFODrawShapeSet& set);
    virtual CRect GetMaxLinksRect();
    virtual int FindShapeWithIn(const CRect& rc);
    void GetAllShapes(CFOTypedShapeObList<CFODrawShape*>& list);
    void GetAllShapesInDepth(CFOTypedShapeObList<CFODrawShape*>& list, const int& bWithComposites);
    int GetAllShapesCountInDepth();
    int GetCompsCount() const { return int(m_Shapes.GetCount()); }
    virtual void GetAllUpdateShape(CFOTypedShapeObList<CFODrawShape*>& list);
    virtual void GetAllLinkedShape(const CFOTypedShapeObList<CFODrawShape*>& listIn,
                                   CFOTypedShapeObList<CFODrawShape*>& listOut);

    // ---- Hit testing, through the spatial index in drawing order
    // The pick distance: shapes are hit within a sixth of it and searched
    // within a third. The shape base reads it as m_nPickDistance.
    int& m_nPortRange = m_nPickDistance;
    // While 0 the port tests find nothing.
    int m_bKeepPorts = 1;
    // The bounds of every visible shape; recomputed after the rectangles were
    // marked dirty or a rebuild was asked for.
    virtual FOPRect GetAllVisibleObjBoundRect();
    virtual int DoAllowHitBorder(CFODrawShape* pShape);
    virtual CFODrawShape* HitTest(const CPoint& pt);
    virtual CFODrawShape* HitTestOnLink(const CPoint& pt, CFOLinkShape* pLink);
    virtual CFODrawShape* HitTestRunTime(const CPoint& pt);
    virtual CFODrawShape* HitTestComposite(const CPoint& pt);
    virtual CFODrawShape* HitTestSimple(const CPoint& pt);
    virtual CFODrawShape* HitTestOrder(const CPoint& pt);
    virtual CFOPortShape* HitTestPort(const CPoint& pt, int nFlag, int nRadius);
    virtual CFOPortShape* HitTestPortExt(const CPoint& pt, CFOTypedShapeObList<CFODrawShape*>& listOut, int nFlag);
    virtual CFODrawShape* HitTest2(const CFOTypedShapeObList<CFODrawShape*>& list, const CPoint& pt);
    CFOPortShape* PickNearestPort1(CFODrawShape* pShape, const CPoint& pt, CFOPortShape* pBest, float& fDist);
    CFOPortShape* PickNearestPortHelper(CFODrawShape* pShape, const CPoint& pt, CFOPortShape* pBest, float& fDist);
    CFODrawShape* ChangeTab(int nOrder, CFODrawShape* pShape);
    virtual CFODrawShape* ChangeMainShape(const CFOTypedShapeObList<CFODrawShape*>& list, CFODrawShape* pShape);
    void DoClearViewAll();

    // ---- Primitives that the undo actions run: no action, no notice
    virtual int AddShapes(const CFOTypedShapeObList<CFODrawShape*>& list);
    virtual int RemoveShapes(const CFOTypedShapeObList<CFODrawShape*>& list);
    virtual int RemoveShape(CFODrawShape* pShape);
    void ReplaceShape(CFODrawShape* pOld, CFODrawShape* pNew);
    virtual int MoveShape(CFODrawShape* pShape, CSize szOffset);
    virtual int SizeShape(CFODrawShape* pShape, CRect rcNew, double dXScale, double dYScale);
    virtual int RotateShape(CFODrawShape* pShape, double dCenterX, double dCenterY, int nAngle);
    // The page colours, and the page rectangle with or without a new
    // caption; the size-form shape follows the page corners.
    virtual int FormColorChange(CFODrawShape* pShape, unsigned long crBack, unsigned long crFont);
    virtual int FormNameSizeChange(CFODrawShape* pShape, CString strCaption, CRect rcNew);
    virtual int FormSizeChange(CRect rcNew);
    // Moves a shape not yet in the model as far inside the page as it can.
    virtual void SetWithinBoundaries(CFODrawShape* pShape);

    // ---- Z-order: positions in the shape list, the last drawn on top.
    // Shapes not in the list are left alone; the list keeps its one
    // reference throughout.
    virtual void SendObjectToBack(CFODrawShape* pShape);
    virtual void BringObjectToFront(CFODrawShape* pShape);
    virtual void MoveObjectForward(CFODrawShape* pShape);
    // From the bottom, the shape wraps round to the top.
    virtual void MoveObjectBackward(CFODrawShape* pShape);

    // ---- Obstacles of orthogonal link routing
    // Rebuilds the routing grid over the shapes touching the rectangle;
    // without any the grid is left as it was.
    void GetPositions(const FOPRect& rect, bool bFlag, CFODrawShape* pShape);
    // Marks one shape's obstacle (a sub-graph's children in its place).
    void GetPositions1(CFODrawShape* pShape, CFODrawShape* pOther);
    virtual FOPRect GetAvoidableRectangle(CFODrawShape* pShape);
    // Widens the rectangle by the exit of the first link of the first port.
    void AddAvoidableRectanglePorts(CFODrawShape* pShape, FOPRect& rect);
    FOPPositionArray* GetPositionArray() { return &m_Positions; }

    // ---- Scale, group and ungroup
    int ScaleAllShapes(const double& dXFactor, const double& dYFactor);
    // Offsets every shape of the set by the point; the factors are unused.
    int ScaleAllShapesWith(CFODrawShapeSet* pShapes, const FOPPoint& ptOffset, const double& dXFactor,
                           const double& dYFactor);
    // Negative components keep the old ones; 0 when the size is unchanged.
    // An axis of no old extent is not scaled.
    int ScaleCanvasAndScaleAllShapes(const CSize& szNew);
    int ScaleShapes(const CFOTypedShapeObList<CFODrawShape*>& list, const FOPPoint& ptRef, const FOPFraction& fx,
                    const FOPFraction& fy);
    // Each shape about its own control point; 0 for factors (1, 1).
    int ScaleShapes(const CFOTypedShapeObList<CFODrawShape*>& list, double dXFactor, double dYFactor,
                    FO_CONTROL_HANDLE nHandle);
    virtual int ScaleShape(CFODrawShape* pShape, double dXFactor, double dYFactor, FO_CONTROL_HANDLE nHandle);
    // About one point; a flip about the list's centre keeps that centre.
    virtual int ScaleShapeExt(const CFOTypedShapeObList<CFODrawShape*>& list, const double& dRefX,
                              const double& dRefY, double dXFactor, double dYFactor);
    // Moves the shapes into the group, in drawing order, and puts the group
    // at nPosition (appended when negative); 0 for an empty list. Duplicates
    // and the group itself are left out.
    virtual int Group(const CFOTypedShapeObList<CFODrawShape*>& list, CFOCompositeShape* pGroup, int nPosition);
    // Children go back at the positions of the map, the others on top.
    virtual int Ungroup(CFOCompositeShape* pGroup, CMap<CFODrawShape*, CFODrawShape*, int, int>* pOrderMap);

    // ---- Rotate, mirror, align and skew
    int RotateShapes(const CFOTypedShapeObList<CFODrawShape*>& list, int nAngle);
    // About one centre; about the reference list's centre that centre stays.
    virtual int RotateShapeExt(const CFOTypedShapeObList<CFODrawShape*>& list,
                               const CFOTypedShapeObList<CFODrawShape*>& listRef, double dCenterX, double dCenterY,
                               int nAngle);
    virtual int MirrorShapes(const CFOTypedShapeObList<CFODrawShape*>& list,
                             const CFOTypedShapeObList<CFODrawShape*>& listRef, const CPoint& pt1, const CPoint& pt2);
    virtual int MirrorShapes(const CFOTypedShapeObList<CFODrawShape*>& list, const CPoint& pt1, const CPoint& pt2);
    // About the list's own centre: left to right, and top to bottom.
    void MirrorShapesHorizontal(const CFOTypedShapeObList<CFODrawShape*>& list);
    void MirrorShapesVertical(const CFOTypedShapeObList<CFODrawShape*>& list);
    // With each other, or a single shape with the page; move-protected
    // shapes count for the reference but stay.
    void AlignShapesWithoutMain(const CFOTypedShapeObList<CFODrawShape*>& list, FOPHorzAlign nHorz,
                                FOPVertAlign nVert, int bUseBound);
    // Point-based shapes only.
    virtual int SkewXShapes(const CFOTypedShapeObList<CFODrawShape*>& list, int nAngle, double x, double y);
    virtual int SkewYShapes(const CFOTypedShapeObList<CFODrawShape*>& list, int nAngle, double x, double y);

    // ---- Anchored sizing, spots and moves; each sizing returns 1
    virtual int SizeShapeAnchor(CFODrawShape* pShape, CPoint ptOffset);
    virtual int SizeShapeExtAnchor(CFODrawShape* pShape, CPoint ptOffset);
    virtual int SizeShapeThirdAnchor(CFODrawShape* pShape, CPoint ptOffset);
    virtual int SizeShapeFourAnchor(CFODrawShape* pShape, CPoint ptOffset);
    virtual int SizeShapeFiveAnchor(CFODrawShape* pShape, CPoint ptOffset);
    virtual int SizeShapeUserAnchor(CFODrawShape* pShape, const int& nIndex, CPoint ptOffset);
    virtual int SizeShapeTextAnchor(CFODrawShape* pShape, CPoint ptOffset);
    // Neither the rotation centre nor the text anchor follows.
    virtual int SizeShapeCenterAnchor(CFODrawShape* pShape, CPoint ptOffset);
    virtual int ScaleVisioShape(CFODrawShape* pShape, CPoint pt, int nHandle);
    // Spot 0 of a link dropped on another link with both ends becomes a
    // branch of it.
    virtual int SizeShapeSpot(CFODrawShape* pShape, int nIndex, CPoint ptOffset);
    // As SizeShapeSpot, never laying a link on another.
    virtual int SizeShapeSpot2(CFODrawShape* pShape, int nIndex, CPoint ptOffset);
    // The centre handle of a segment of a turn-corner link.
    virtual int SizeShapeCenterSpot(CFODrawShape* pShape, int nIndex, CPoint ptOffset);
    // Corrects the offset so that the shapes stay on the page (and within
    // the drag limit); FALSE when they already stick to its top-left and
    // cannot come nearer.
    virtual int ValidMoveShape(CFOTypedShapeObList<CFODrawShape*>* pList, int& dx, int& dy);
    // The number moved; 0 for a zero offset.
    virtual int MoveShapes(const CFOTypedShapeObList<CFODrawShape*>& list, CSize szOffset);
    // TRUE when the link and the shapes of all its ends move together.
    int FindWithInTempList(CFOLinkShape* pLink);
    // The moving-together list: the shapes and the links of their composites.
    void DoAddTempLink(CFOTypedShapeObList<CFODrawShape*>* pList);

    // ---- Snapping and nearest points
    int DoSnap(CFODrawShapeSet& set, CPoint& pt, const CPoint& ptRef);
    virtual int CheckSnap(CFODrawShapeSet& set, const FOPPoint& pt, long& dx, long& dy);
    virtual int SnapToIntersectLines(CFODrawShapeSet& set, CPoint& pt, const CPoint& ptRef);
    int FOSnapInterestPoint(const CArray<FOP_LineObject, FOP_LineObject>& lines, const FOP_LineObject& line,
                            const CPoint& pt, CPoint& ptOut, const int& nDist);
    virtual int PickNearestPoint(const CFOTypedShapeObList<CFODrawShape*>& listMoving, CPoint& ptOut,
                                 const CPoint& pt, int bFlag);
    virtual int PickNearestRect(const CFOTypedShapeObList<CFODrawShape*>& listMoving, const FOPRect& rect, long& dx,
                                long& dy, int bFlag);
    virtual int PickNearestPointOnlyForMove(const CFOTypedShapeObList<CFODrawShape*>& listMoving, const FOPPoint& pt,
                                            const FOPPoint& ptMove, const FOPRect& rect, CPoint& ptOffset,
                                            CPoint& ptSnap, CPoint& ptGuideX, CPoint& ptGuideY, int& bGuideX,
                                            int& bGuideY, int bFlag);
    virtual CFODrawShape* GetNearestPtShape(const CPoint& pt, CFODrawShape* pExclude);
    virtual CFODrawShape* GetNearestPtShapeExt(const CPoint& pt, int& nIndex, CFODrawShape* pExclude);
    // The x (or y) of the line of b nearest to a line of a.
    int FOPCompareTwoRectX(const FOPRect& a, const FOPRect& b);
    int FOPCompareTwoRectY(const FOPRect& a, const FOPRect& b);
    void FOPCompareTwoRect(const FOPRect& a, const FOPRect& b, CPoint& ptA, CPoint& ptB);

    // ---- Port points and link sides
    virtual CPoint PortPoint(CFOPortShape* pPort, const CPoint& pt);
    virtual CFODrawPortsShape* GetLinkPortPt(CPoint& ptOut, const CPoint& pt, int bFlag);
    virtual int GetBestPortPt(CPoint& ptOut, const CPoint& pt, CFOTypedShapeObList<CFODrawShape*>& listOut);
    virtual int PickNearestPortOnlyForMove(const CFOTypedShapeObList<CFODrawShape*>& listMoving, const FOPPoint& pt,
                                           const FOPPoint& ptMove, const FOPRect& rect, CPoint& ptOffset,
                                           CPoint& ptSnap, CPoint& ptGuideX, CPoint& ptGuideY, int& bGuideX,
                                           int& bGuideY, int bFlag);
    virtual int MakeLinkAtSides(CFODrawPortsShape* pHolder, CFOTypedShapeObList<CFODrawShape*>& listLinks);
    // A composite dropped on a canvas, for applications that refresh it from
    // its stored form; nothing here.
    virtual void UpdaterSaveLoad(CFODrawShape* pShape, UINT nType) {}
    int DFOXCompare(CFODrawPortsShape* pHolder, CFOPortShape* pPort, int nSide,
                    CFOTypedShapeObList<CFODrawShape*>& listLinks);

    // ---- Link creation under the port rules (CFODataModel_Links.cpp)
    // A link of the type through the points (clamped to the page in
    // place), named, given arrow heads (0 none, 1 end, 2 both) and
    // inserted; a line ending on a link of a branching kind becomes a
    // branch of it. NULL for a type that is no link kind.
    virtual CFODrawShape* AddLinkShape2(UINT nType, CArray<CPoint, CPoint>* pPoints, CFOPortShape* pFrom,
                                        CFOPortShape* pTo, int nArrowMode);
    // The port rules first; TRUE when a link was made.
    virtual BOOL AddLinkShape(UINT nType, CArray<CPoint, CPoint>* pPoints, CFOPortShape* pFrom, CFOPortShape* pTo,
                              int nArrowMode);
    // Joins two different ports between their link points; NULL when a
    // port is missing, both are one, the pair is refused or the type is no
    // link kind.
    virtual CFODrawShape* CreateLink(UINT nType, CFOPortShape* pFrom, CFOPortShape* pTo);
    // Whether both ports survive the port rules; changes nothing.
    BOOL HMICorrectTwoPort(CFOPortShape* pFrom, CFOPortShape* pTo);
    // Closer than a sixth of the port range.
    BOOL CheckNearPoints(const FOPPoint& a, const FOPPoint& b);
    // Whether the pair may be linked at all; every pair here.
    virtual BOOL ToBeLinked(CFOPortShape* pFrom, CFOPortShape* pTo) { return TRUE; }
    // The layout style of the next link made, and the hit mode while one is
    // added (set by the canvas's link drawing).
    void SetNewLinkOldLayout(BOOL bOld) { m_bOldLinkLayout = bOld; }
    BOOL GetNewLinkOldLayout() const { return m_bOldLinkLayout; }
    void SetLinkingHitMode(int nMode) { m_nLinkState = nMode; }
    int GetLinkingHitMode() const { return m_nLinkState; }

protected:
    // Rules 1 to 6 (rule 4 only with bLinkOnLink); FALSE when the pair is
    // refused, the ports otherwise dropped to null as the rules say.
    BOOL ApplyPortRules(CFOPortShape*& pFrom, CFOPortShape*& pTo, BOOL bLinkOnLink);
    // The branch of a link of type nType that the points end on; null when
    // there is none.
    CFODrawShape* DoCreateBranchLink(UINT nType, const CArray<CPoint, CPoint>& points, CFOPortShape* pFrom,
                                     int nArrowMode);
    // Readies a new link and runs its add-link action with its ends through
    // the history; marks the model modified.
    void FinishNewLink(CFODrawShape* pLink, CFOPortShape* pFrom, CFOPortShape* pTo, CFOPortShape* pThird,
                       CFOLinkShape* pLay);

public:
    // ---- Move limits, shapes in an area, line jumps, links after reading
    // (CFODataModel_Limits.cpp)
    // Points into the page (and the drag limit on it) while limiting is on.
    virtual BOOL LimitMovePoint(CArray<CPoint, CPoint>* pPoints);
    virtual BOOL LimitMovePoint(POINT* pPoints, int nCount);
    // Fits the shapes into the rectangle, keeping their layout.
    virtual void LimitShapesArea(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc);
    virtual int GetShapesWithinBoundRect(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc);
    virtual int GetShapesWithinRect(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc, int bWithin,
                                    int bExt);
    virtual int GetShapesWithinEllipse(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc, int bWithin,
                                       int bExt);
    FOPRect GetViewShapesRect();
    // Line jumps: the links near a link in z-order and its position among
    // them, and the crossings of one of its segments.
    virtual void DoGetIntersectLinks(CFODrawShapeSet& set, int& nIndex, CFOLinkShape* pLink);
    virtual int DoIntersectTestLine(CFODrawShapeSet& set, const int& nIndex, CFOLineConnect* pSegment,
                                    CFOLinkShape* pLink);
    virtual void GenUpRightLinkList(CFODrawShapeSet& set, CFODrawShape* pComp, CFOUpRightLinkShape* pLink,
                                    const CRect& rc, int& nCount, int& nIndex);
    virtual int DoIntersectUpright_New(const CPoint& pt1, const CPoint& pt2, CArray<float, float>& list,
                                       const CRect& rc, CFOUpRightLinkShape* pLink);
    int DoIntersectUpright(CFOUpRightLinkShape* pLink, const CRect& rc);
    // Reconnects the set's links from the index ids they stored.
    virtual void RebuildFullLinkx(const CFODrawShapeSet& set);

    // ---- Shapes from point lists, rectangles, cells and two points, and
    // ports; each is named after the requested type and inserted as one
    // undoable step (CFODataModel_PointShapes.cpp, _CellShapes.cpp,
    // _FigureShapes.cpp, _PortShapes.cpp). The point lists are clamped to
    // the page in place.
    virtual void AddPolylineShape(UINT nType, CArray<CPoint, CPoint>* pPoints, int bArrow);
    virtual CFODrawShape* AddPolylineShape2(UINT nType, CArray<CPoint, CPoint>* pPoints, int bArrow);
    virtual CFODrawShape* AddFreeLineShape(UINT nType, CArray<CPoint, CPoint>* pPoints, int bArrow);
    virtual void AddPolygonShape(UINT nType, CArray<CPoint, CPoint>* pPoints);
    virtual CFODrawShape* AddPolygonShape2(UINT nType, CArray<CPoint, CPoint>* pPoints);
    virtual CFODrawShape* AddBezierShape(UINT nType, CArray<CPoint, CPoint>* pPoints, int bArrow);
    virtual void AddCloseBezierShape(UINT nType, CArray<CPoint, CPoint>* pPoints);
    virtual CFODrawShape* AddCloseBezierShape2(UINT nType, CArray<CPoint, CPoint>* pPoints);
    virtual CFODrawShape* AddPathShape(UINT nType, const FOPShapeKind& nKind, const FOPSimpleCompositePolygon& poly);
    virtual void AddLineShape(UINT nType, POINT* pPoints, int nCount, int bArrow);
    virtual CFODrawShape* AddLineShape2(UINT nType, POINT* pPoints, int nCount, int bArrow);
    // Index among the top-level shapes, or -1.
    int FindShapePosition(CFODrawShape* pShape);

    virtual CFOPNewGridShape* AddNewGridShape(UINT nType, const CRect& rc);
    virtual CFOPNewGridShape* AddNewGridShape(UINT nType, const CRect& rc, const CArray<FOPGridColData, FOPGridColData>& cols,
                                              int nRows);
    // NULL, after a message, in Windows CE mode.
    virtual CFOPRichEditShape* AddNewRichShape(UINT nType, CRect& rc);
    virtual CFODrawShape* AddTabelShape(UINT nType, const CRect& rc, const int& nRows, const int& nCols,
                                        const int& bFixRow, const int& bFixCol, const int& bShowGrid);
    virtual CFODrawShape* AddNewTabelShape(UINT nType, const CRect& rc, const int& nRows, const int& nCols);
    virtual CFODrawShape* AddXNewTableShape(UINT nType, const CRect& rc, const int& nRows, const int& nCols);

    virtual CFODrawShape* AddDimLineShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                          int bArrow);
    virtual CFODrawShape* AddHorzDimLineShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                              int bArrow);
    virtual CFODrawShape* AddVertDimLineShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                              int bArrow);
    virtual CFODrawShape* AddRadiusDimLineShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                                int bArrow);
    virtual CFODrawShape* AddArcLineShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                          int bArrow);
    virtual CFODrawShape* AddCalloutShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                          long nHeight, int bArrow);
    virtual CFODrawShape* AddCaptionShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                          long nHeight, int bArrow);
    virtual CFODrawShape* AddRoundCalloutShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                               long nHeight);
    virtual CFODrawShape* AddRectCalloutShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                              long nHeight);
    virtual CFODrawShape* AddCloudCalloutShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                               long nHeight);
    virtual CFODrawShape* AddArcLine2Shape(UINT nType, const CRect& rc, const CPoint& ptStart, const CPoint& ptEnd,
                                           int bArrow);
    virtual CFODrawShape* AddPieShape(UINT nType, const CRect& rc, const CPoint& ptStart, const CPoint& ptEnd);
    virtual CFODrawShape* AddRingShape(UINT nType, const CRect& rc, const CPoint& ptStart, const CPoint& ptEnd);
    virtual CFODrawShape* AddEllipseChordShape(UINT nType, const CRect& rc, const CPoint& ptStart,
                                               const CPoint& ptEnd);

    // A port at the point, attached to the shape with ports there (the
    // given one first) while ports may be placed within shapes; returns
    // that owner, or NULL for a free port and for type 364 (a CAD point).
    virtual CFODrawPortsShape* AddPortShape(UINT nType, CPoint pt, CFODrawPortsShape* pOwner);

protected:
    // The steps every creation shares: position, caption and name of the
    // type, arrow heads of the default type (nArrows 1 the end, 2 the end
    // and the start) ...
    void NameNewShape(CFODrawShape* pShape, UINT nType, int nArrows);
    // ... then readying, undoable insertion, the creation reference
    // released and the modified flag set.
    CFODrawShape* InsertNewShape(CFODrawShape* pShape);

public:
    // ---- Walks for the canvas and the control (CFODataModel_FormSearch.cpp)
    void UpdateAllClones();
    // The links that follow the moving shapes, appended to the list; their
    // bounds. Nothing while the shape flag is 0.
    virtual FOPRect DoNotifyMoving(const FOPRect& rc, CFOTypedShapeObList<CFODrawShape*>& list);
    virtual void SearchForAllEFormShapes(CFOTypedShapeObList<CFODrawShape*>& list);
    virtual void SearchForEFormShape(CFOCompositeShape* pComp, CFOTypedShapeObList<CFODrawShape*>& list);
    virtual void DoMouseMove(UINT nFlags, CPoint pt);
    virtual void DoMouseMoveWithComp(CFOCompositeShape* pComp, UINT nFlags, CPoint pt);
    CFODrawPortsShape* SearchInComposite(CFOCompositeShape* pComp, const CPoint& pt);
    // One of the 30 paper sizes in points; others are ignored.
    void SetPageSizeW(const int& nIndex);
    int GetShapeFlag() const { return m_nShapeFlag; }
    void SetShapeFlag(const int& nFlag) { m_nShapeFlag = nFlag; }

protected:
    // Nearest-first picks of shape centres and of points (30 kept). The
    // shape taken has lost the set's reference: the caller keeps another.
    CFODrawShape* FOPTakeNearestShape(const CPoint& pt, CFODrawShapeSet& set);
    void FOPSortNearestShapes(const CPoint& pt, CFODrawShapeSet& set);
    int FOPTakeNearestPoint(const CPoint& pt, CArray<CPoint, CPoint>& points, CPoint& ptOut);
    void FOPSortNearestPoints(const CPoint& pt, CArray<CPoint, CPoint>& points);
    // The routing grid of the page.
    FOPPositionArray m_Positions;

protected:
    virtual CFODrawShape* FODoHitComposite(CFOCompositeShape* pComp, const CPoint& pt, CRect rcHit);
    // The shapes whose index rectangles touch the area drawn.
    CFODrawShapeSet m_InViewShapes;
    // Links in composites that need line jumps in the area drawn.
    CFODrawShapeSet m_InViewLinks;
    FOPRect m_rcVisibleObjBound = FOPRect(0, 0, 0, 0);
    BOOL m_bVisibleBoundDirty = TRUE;

public:
    // ---- Copying, clearing and re-linking a whole document
    // A copy has the source's settings, copies of its shapes (linked among
    // themselves as the originals are), background, property objects, help
    // lines and layers; no observers, no history and no size-form shape.
    CFODataModel(const CFODataModel& source);
    CFODataModel& operator=(const CFODataModel& source);
    // Null when memory runs out.
    virtual CFODataModel* Copy() const;
    // Removes every shape that is not delete-protected and not part of
    // another as one undoable step.
    void ClearAll();
    // Reconnects every link of the document to its ports by the indices
    // the links stored.
    void RestoreAllConnections();

    // ---- Ports lookup, tab order and link rebuilding
    static CRect FOPGenHitRect(const CPoint& point, const int& r);
    // The first visible port whose square of a sixth of the port range
    // around its centre holds the point.
    virtual CFOPortShape* FindPort(const CPoint& point);
    // The port nearest to the point within range; among equal distances
    // the last one met. Null while ports and links are switched off.
    virtual CFOPortShape* PickNearestPort(CPoint point, int nRange);
    // Appends the ports of the shapes; the list is not emptied first.
    virtual void SearchAllPorts(CFOTypedShapeObList<CFODrawShape*>* pPorts,
                                const CFOTypedShapeObList<CFODrawShape*>& shapes);
    // Compared without regard to case; an empty name finds nothing.
    virtual CFOPortShape* FindPortName(const CFOTypedShapeObList<CFODrawShape*>& items, CString strName);
    // Reconnects the document's links to the port by exact port names.
    virtual void CheckForm(CFOPortShape* pPort);
    // New random names for every port of the shapes.
    virtual void DoChangeLinkPortName(const CFOTypedShapeObList<CFODrawShape*>& shapes);
    // Tab-order protected shapes are skipped; both wrap round.
    virtual CFODrawShape* GetNextTabOrderShape(const CFODrawShapeSet& shapes, const int& nCurrent, int nFlag = 0);
    virtual CFODrawShape* GetPrevTabOrderShape(const CFODrawShapeSet& shapes, const int& nCurrent);
    virtual CFODrawShape* FindShapeWithTabOrder(const CFOTypedShapeObList<CFODrawShape*>& shapes, const int& nOrder);
    // Disconnects every port of the shapes and returns the ports.
    virtual void ClearFullLink(const CFOTypedShapeObList<CFODrawShape*>& shapes,
                               CFOTypedShapeObList<CFODrawShape*>& ports);
    // Numbering before storing: link indices (composites number their
    // children after themselves), property indices, port indices and the
    // indices each link records of its ends.
    virtual void GenShapesIndexs(const CFODrawShapeSet& shapes);
    virtual void ResetAllPropIndex(const CFODrawShapeSet& shapes);
    virtual void ResetLinkNames(const CFODrawShapeSet& shapes, const int& bFull);
    virtual void ResetCacheShapes(const CFODrawShapeSet& shapes, const int& bFull);
    virtual void ResetSaveLoad();
    // Reconnecting after reading: the ends are found by the numbering of
    // GenShapesIndexs over the whole document, or by link index in the
    // given container. Unknown indices leave that end unconnected.
    virtual void RebuildLinkForModel(const CFODrawShapeSet& links);
    virtual void RebuildFullLink(const FOPContainer& prepared, const CFODrawShapeSet& links);

    // ---- Back editing, model switching and order numbers
    // Swaps the background's shapes and history in; the document's are
    // parked in the model meanwhile. Nothing when already on.
    virtual void EnterEditingBack();
    // Swaps them back; hint 1003 when bNotify. Nothing when off.
    virtual void EndEditingBack(const int& bNotify);
    virtual void DoModelSwitch(const int& nMode);
    // The working list of order-number changes: filled from the shape list
    // (PrepareList) or with every shape in depth (PrepareListExtend), one
    // reference per entry, and turned back into the shape list by EndList.
    void PrepareList();
    void PrepareListExtend();
    void EndList();
    virtual void RecalcShapesOrdNums();
    virtual void ExChangeShapeOrderNumber(const long& nFirst, const long& nSecond);
    virtual CFODrawShape* ChangeShapeOrderNumber(const long& nFrom, const long& nTo);

    // ---- Layers. Positions are 16-bit; 65535 appends.
    virtual CString GetUniqueLayerName() const;
    virtual UINT GetUniqueLayerID() const;
    // Makes the inserted layer the active one.
    virtual void InsertLayer(CFOPLayer* pLayer, unsigned short nPos);
    // Handed to the caller; null out of range.
    virtual CFOPLayer* RemoveLayer(unsigned short nPos);
    virtual void ClearLayer();
    virtual CFOPLayer* NewLayer(const CString& strName, unsigned short nPos);
    // Deletes the last layer with the layer's id and activates another.
    virtual void DeleteLayer(CFOPLayer* pLayer);
    // Copies of every layer, owned by the caller.
    void GetCopyingLayers(FOPContainer* pOut);
    virtual CFOPLayer* MoveLayer(unsigned short nFrom, unsigned short nTo);
    virtual void MoveLayer(CFOPLayer* pLayer, unsigned short nTo);
    // 255 for a null layer or one not in the list.
    unsigned short GetLayerPos(CFOPLayer* pLayer) const;
    virtual void RenameLayer(CFOPLayer* pLayer, const CString& strName);
    unsigned short GetLayerCount() const { return (unsigned short)m_Layers.Count(); }
    CFOPLayer* GetLayer(unsigned short nPos);
    const CFOPLayer* GetLayer(unsigned short nPos) const;
    // Trimmed and compared without regard to case.
    CFOPLayer* GetLayer(const CString& strName);
    const CFOPLayer* GetLayer(const CString& strName) const;
    CFOPLayer* FindLayer(const unsigned& nID);
    // The flagged layer, else the first; null without layers.
    CFOPLayer* GetActiveLayer();
    const CFOPLayer* GetActiveLayer() const;
    UINT GetActiveLayerID();
    // 255 when no layer has the name.
    UINT GetLayerID(const CString& strName) const;
    virtual BOOL ActiveLayer(const CString& strName);
    CFOPLayer* GetValidLayer();
    virtual void FindShapesWithLayerID(CFOTypedShapeObList<CFODrawShape*>* pList, const unsigned& nID);
    // By exact name, on every layer of that name.
    void SetLayerVisible(const CString& strName, BOOL bVisible);
    void SetLayerLocked(const CString& strName, BOOL bLocked);
    void SetLayerPrintable(const CString& strName, BOOL bPrintable);
    // The first layer of that name; FALSE when there is none.
    BOOL IsLayerVisible(const CString& strName);
    BOOL IsLayerLocked(const CString& strName);
    BOOL IsLayerPrintable(const CString& strName);
    void SetAllLayersVisible(BOOL bVisible);
    void SetAllLayersLocked(BOOL bLocked);
    void SetAllLayersPrintable(BOOL bPrintable);
    virtual void ResetAllShapeSelectMode();
    // Numbers the top-level shapes by position and appends them to pOut,
    // one reference each.
    void GetListShapes(FOPContainer* pOut);

protected:
    // Owned layers.
    FOPContainer m_Layers{1024, 16, 16};
    FOPContainer m_PrepareList{1024, 64, 64};
    // The document's shapes while the background is edited.
    FOPContainer m_BackEditList{1024, 64, 64};
    // Releases the references of the working lists and empties them.
    static void ReleaseContainer(FOPContainer& list);
    // Copies of the background layer that the source is editing, linked
    // among themselves, into this model's background.
    void CopyEditedBackLayer(CFODataModel& src);

public:
    // ---- Archives. Serialize is the document archive; the screen file and
    // the shape-set file work over a given set; the cached archive backs
    // OpenDocument2 and SaveDocument2. A load reads into staging first: a
    // damaged archive raises CArchiveException and leaves the model as it
    // was. Loads append shapes: callers load into an empty model.
    void Serialize(CArchive& ar) override;
    // The extra value is the caller's, stored beside the version.
    virtual void SerializeVxgShapes(CArchive& ar, CFODrawShapeSet* pShapes, int& nExtra);
    virtual void SerializeS2(CArchive& ar, int& nExtra);
    // Loading reads the head of a screen file only; storing writes nothing.
    virtual void SerializeSimple(CArchive& ar);
    void FOSerializeCaches(CArchive& ar);
    virtual void SerializePageSetup(CArchive& ar);
    virtual void SerializeSidShapes(CArchive& ar, CFODrawShapeSet* pShapes);
    virtual void SerializeSid(CArchive& ar);
    // Whether the shared property caches go into the document archive.
    virtual BOOL DoSavePropNow() { return TRUE; }
    // A mirror file open with the flags, or null (the reason in pError).
    CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    // Closes (or with bAbort aborts) and deletes the file.
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    // FALSE without a message when the file cannot be opened or the
    // transfer fails; a failed save leaves the old file as it was.
    virtual BOOL OpenDocument(LPCTSTR lpszPathName);
    virtual BOOL SaveDocument(LPCTSTR lpszPathName);
    virtual BOOL OpenDocument2(LPCTSTR lpszPathName);
    virtual BOOL SaveDocument2(LPCTSTR lpszPathName);
    CString GetFileName() const { return m_strFileName; }
    int GetFileVersion() const { return m_nFileVersion; }

protected:
    // The file work of OpenDocument and SaveDocument around another archive
    // body: pfnBody runs over the file's archive (on loading only when the
    // file is not empty); exceptions abort the file and give FALSE, and the
    // path is kept only after the transfer went through.
    typedef void (*FOArchiveBody)(CArchive& ar, void* pContext);
    BOOL TransferFileWith(LPCTSTR lpszPathName, BOOL bLoading, FOArchiveBody pfnBody, void* pContext);

public:

    // ---- For the archive
    // The layer at the position, for the archive's writing; null out of
    // range.
    CFOPLayer* GetLayerAt(unsigned short nPos) const { return static_cast<CFOPLayer*>(m_Layers.GetAt(nPos)); }

public:
    // ---- Whole-drawing DXF text: the page frame, each shape's outline as
    // LINE entities and its label's text entities. (width - 40) and
    // (height - 40) logical units map onto the writer's extents; strName
    // is the layer name every writer call gets (empty: labels only).
    CString generateDxf(int nWidth, int nHeight, CString& strName);

    // ---- Cache and preview bitmaps, 24-bit DIB sections of the screen.
    // The whole page at one pixel per logical unit.
    virtual void GetCacheBitmap(CBitmap& bmp);
    // The page scaled to cx by cy on crBack.
    virtual void GetBitmap(CBitmap& bmp, int cx, int cy, COLORREF crBack);
    // The shapes scaled into the box with their aspect kept, on crBack.
    virtual void GetBitmapOfShapes(CFODrawShapeSet* pShapes, CBitmap& bmp, int nMaxWidth, int nMaxHeight,
                                   COLORREF crBack);
    virtual void OnDrawPanWndObjects(CDC* pDC);
    // The model exports nothing; multi-page models export their pages.
    virtual void ExportToSVG(CString strPath) {}
    // The first shape, depth first, carrying the link index.
    CFODrawShape* fopFindIn(const FOPContainer& shapes, const int& nIndex);
    CFODrawShape* fopFindInHelper(CFOCompositeShape* pComp, const int& nIndex);

    // ---- Composites from toolbox items, composite files and resources,
    // and template files. The DoCreate forms and CreateShapeFromToolboxItem
    // insert nothing and return one reference for the caller.
    virtual CFODrawShape* CreateShapeFromToolboxItem(CFOToolBoxItem* pItem);
    virtual CFOCompositeShape* DoCreateOleCompositeShape(const CRect& rcPos, CFOToolBoxItem* pItem);
    // An empty group of the type, loaded from the file and then the
    // resource (type "CompsRes") when given.
    virtual CFOCompositeShape* DoCreateCompositeShapeByType(UINT nType, CRect& rcPos,
                                                            CArray<FO_PORTVALUE, FO_PORTVALUE>* pPorts,
                                                            CString strCompFile, UINT nResId,
                                                            CFOToolBoxItem* pItem);
    // Made as above with the ports, named and placed, inserted with undo.
    virtual CFODrawShape* AddCompositeShapeByType(UINT nType, CRect& rcPos,
                                                  CArray<FO_PORTVALUE, FO_PORTVALUE>* pPorts,
                                                  CString strCompFile, UINT nResId);
    virtual CFOCompositeShape* AddCompositeShape(const UINT& nResId, CRect& rcPos, const int& bAuto);
    virtual CFOCompositeShape* AddCompositeShape(const CString& strCompFile, CRect& rcPos, const int& bAuto);
    virtual CFOCompositeShape* AddCompositeShapeWithoutUndo(const UINT& nResId, CRect& rcPos, const int& bAuto);
    virtual CFOCompositeShape* AddCompositeShapeWithoutUndo(const CString& strCompFile, CRect& rcPos,
                                                            const int& bAuto);
    virtual CFOCompositeShape* AddCompShapeWithTemplateFile(const CString& strFile, CRect& rcPos,
                                                            const int& bAuto);

    // ---- Containers made in code: an empty composite of a group kind
    // (not inserted; the caller's reference), and a chart put straight
    // into the list without undo (NULL for no data or an empty rectangle).
    CFOCompositeShape* AddGroupShape(UINT nType, CRect rcPos);
    CFOPChartShape* AddChart(CFOPChartData* pData, const FOPRect& rcPos, const FOP_CHART_STYLE& nStyle);

    // ---- Called after the clone thread's refresh; nothing in the model.
    virtual void EndClone() {}

    // ---- The new layout: columns along the links, and sorting by text
    void GetAllNodesAndLinks(CFODrawShapeSet* pNodes, CFODrawShapeSet* pLinks);
    virtual void DoNewLayout(CFODrawShapeSet* pNodes, CFODrawShapeSet* pLinks);
    // Key 0 name, 1 caption, 2 to 4 key ids 1 to 3; other keys do nothing.
    virtual void DoSortShapeWith(FOPContainer* pShapes, int nKey);

protected:
    void SetNewLayoutLevel(CFODrawShapeSet* pNodes, int nIndex, CArray<CDWordArray*, CDWordArray*>& sources);
    int SetNewLayoutLocation(CFODrawShapeSet* pNodes, int nIndex, int x, int y, int dx,
                             CArray<CDWordArray*, CDWordArray*>& sources);
public:

private:
    // The fields of a load on their way into the model.
    struct ArchiveStage;
    void ReadDocumentFields(CArchive& ar, ArchiveStage& st);
    void ReadScreenFields(CArchive& ar, ArchiveStage& st, BOOL bWithProps);
    void CommitStage(ArchiveStage& st);
    void ReadPageSetup(CArchive& ar, PAGESETUPDLGA& ps);
    void WritePageSetup(CArchive& ar);
    void ReadShapes(CArchive& ar, CFODrawShapeSet& out);
    void ReadSidBody(CArchive& ar, CFODrawShapeSet& read);
    void AppendReadShapes(const CFODrawShapeSet& read, CFODrawShapeSet& links, BOOL bDetach);
    void ReadProperties(CArchive& ar, ArchiveStage& st);
    BOOL TransferFile(LPCTSTR lpszPathName, BOOL bLoading, BOOL bCached);

private:
    // The fields of a new model before any of them is set up.
    struct FieldsOnly
    {
    };
    explicit CFODataModel(const FieldsOnly&);
    // Puts the size-form shape's points on the page corners, clockwise
    // from the top-left.
    void FitSizeFormShape();
};
