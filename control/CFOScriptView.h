#pragma once
// The script view: a canvas host that a program pairs with the script data
// model and the script method host. It fires no events; its hooks call the
// canvas, so that a subclass can take them over.
// CFOScriptView_*.cpp hold the topics.

#include "canvas/CFODrawView.h"
#include "geometry/FOPContainer.h"

class CFOEMFShape;
class CFOPRichEditShape;
class CFOListPortShape;

class MVX_API CFOScriptView : public CFODrawView
{
    DECLARE_DYNCREATE(CFOScriptView)
public:
    CFOScriptView();
    // Empties the shape cache.
    ~CFOScriptView() override;

    // The shapes the method host's cache members keep, one reference for
    // each entry.
    FOPContainer* GetShapeCache() { return &m_shapeCache; }
    // ---- Shape cache (CFOScriptView_Cache.cpp)
    // Appends the first shape of the canvas's model whose first key is the
    // key, taking a reference; FALSE when there is none.
    BOOL AddToCache(const CString& strKey);
    int GetCacheShapeCount() const;
    // Null for an index outside the cache.
    CFODrawShape* GetCacheShapeAt(const int nIndex) const;
    // The first entry whose first key equals the key, ignoring case and
    // surrounding white space; null when none does.
    CFODrawShape* GetCacheShapeAt2(const CString& strKey) const;
    // Gives back every entry's reference and empties the cache.
    void ClearCacheShapes();
    // Type and arrow of the links the method host makes between two ports.
    int GetNewLinkType() const { return m_nNewLinkType; }
    int GetNewLinkArrow() const { return m_nNewLinkArrow; }
    void SetNewLinkTypeAndArrow(int nType, int nArrow)
    {
        m_nNewLinkType = nType;
        m_nNewLinkArrow = nArrow;
    }

    // ---- Mouse and context menu: the drawing view's handlers; the releases
    // and the double click take the focus first.
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    // For subclasses and host programs; nothing here.
    virtual void DoSelectionChanged() {}
    using CFOPCanvasCore::DoSelectionChanged;

    // ---- Printing doors for the control's printing members.
    void PrepareDC(CDC* pDC, CPrintInfo* pInfo) { OnPrepareDC(pDC, pInfo); }
    BOOL PreparePrinting(CPrintInfo* pInfo) { return OnPreparePrinting(pInfo); }
    void DoPrint(CDC* pDC, CPrintInfo* pInfo) { OnPrint(pDC, pInfo); }

    // ---- Metafiles (CFOScriptView_Metafile.cpp)
    // The whole drawing as an enhanced metafile, in a file or (null name)
    // in memory, without ports, grid, border and margin; null on failure.
    // The caller owns the handle.
    HENHMETAFILE GenMetafile(const char* lpszFileName);
    // A new metafile shape of 100 x 100 at (x, y), named, playing a copy of
    // the picture, inserted as one undo step; null for a handle that is not
    // a sound metafile or without a model, and then nothing is added.
    CFOEMFShape* LoadMetafile(HENHMETAFILE hMeta, const int& x, const int& y);
    // Passes the message to the canvas's tooltips while they are on; TRUE.
    BOOL TipRelayEvent(MSG* pMsg);

    // ---- Hooks (CFOScriptView_Hooks.cpp)
    // The canvas deletes a copy of the list.
    CFORemoveCompsAction* DoDeleteAction(CFOCanvasShapeList* pList) override;
    // The canvas's settings, then the simple straight link.
    void InitLinkShape() override;
    // In-place editing of a rich-edit shape: it becomes the focus shape and
    // the selection. Nothing when it already is the focus shape or for null.
    void StartRichTextShapeEdit(CFOPRichEditShape* pShape);

    // ---- Graph queries behind the automation entries: the index-th port
    // of a ports shape, link of a port and child of a composite as a handle
    // (0 out of range or for the wrong kind); the model's show-port switch
    // with a redraw.
    long GetPortsShapePortShapeAt(CFODrawShape* pShape, int nIndex);
    long GetPortLinkShapeAt(CFODrawShape* pPort, int nIndex);
    long GetCompositeShapeAt(CFODrawShape* pShape, int nIndex);
    void ShowPort(const BOOL& bShow);

    // ---- Link creation behind the automation entries: each returns the new
    // link or null; the no-undo ones put it straight into the model.
    CFOLinkShape* AddLinkShapeNoUndo(CFODrawPortsShape* pFrom, CFODrawPortsShape* pTo, const int& nLinkType,
                                     const int& nArrow);
    CFOLinkShape* AddLinkShape(CFOListPortShape* pFrom, CFOListPortShape* pTo);
    // The link of the canvas's link tool (nLinkType is not used), end arrow nArrow.
    CFOLinkShape* ConnectWithTwoPorts(CFOPortShape* pFrom, CFOPortShape* pTo, UINT nLinkType, int nArrow);
    CFOLinkShape* ConnectTwoShapes(CFODrawPortsShape* pFirst, CFODrawPortsShape* pSecond);
    void ConnectSelectShapes();
    void DoGenCreateLink();

protected:
    FOPContainer m_shapeCache;
    int m_nNewLinkType;
    int m_nNewLinkArrow;

    DECLARE_MESSAGE_MAP()
};
