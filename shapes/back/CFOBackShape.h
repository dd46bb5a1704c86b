#pragma once
// The page background of a data model: the background layer of shapes that
// lie under the model's own shapes, stored inside the model's file, and the
// drawing of the page itself (paper, fill, frame, grid, margins, breaks and,
// in form mode, the look of a dialog).

#include "framework/CObject.h"
#include "framework/CString.h"
#include "geometry/FOPContainer.h"
#include "model/CFODataModelBase.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CArchive;
class CDC;
class CFile;
class CFileException;
class CPen;
class CFODataModel;
class CFODrawShape;
class CFODrawPortsShape;
class CFOCompositeShape;

class MVX_API CFOBackShape : public CObject
{
    DECLARE_SERIAL(CFOBackShape)
public:
    CFOBackShape();
    explicit CFOBackShape(CFODataModel* pModel);
    // A copy belongs to no model and holds copies of the shapes.
    CFOBackShape(const CFOBackShape& source);
    CFOBackShape& operator=(const CFOBackShape& source);
    virtual ~CFOBackShape();

    void Serialize(CArchive& ar) override;

    virtual long GetCompCount() const { return m_CompList.GetCount(); }
    // Both rings, undo first.
    virtual void ResetHistory();
    // Below 1 becomes 1; top and count are kept.
    virtual void SetMaxUndoActionCount(int nCount);
    virtual void SetMaxRedoActionCount(int nCount);
    // Reconnects the loaded links to the ports of the shapes by the indices
    // the links stored.
    virtual void RebuildFullLink(const FOPContainer& shapes, const CFOTypedShapeObList<CFODrawShape*>& links);

    // ---- Single-object files
    virtual CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    virtual BOOL SaveDocument(LPCTSTR lpszPathName);
    virtual BOOL OpenDocument(LPCTSTR lpszPathName);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    BOOL LoadFromFile(LPCTSTR lpszPathName, BOOL bAppend);
    BOOL LoadFromResource(UINT nID, LPCTSTR lpszType, BOOL bAppend);
    BOOL MakeObjectByResource(LPCTSTR lpszName, LPCTSTR lpszType, BOOL bAppend);

    // ---- The background layer. A null shape or empty input does nothing.
    virtual void AddShape(CFODrawShape* pShape);
    virtual void AddShapes(CFODrawShapeSet& shapes);
    virtual void AddShapes(CFOTypedShapeObList<CFODrawShape*>& list);
    virtual void AddShapeAtHeader(CFODrawShape* pShape);
    // The added shapes end up before the old ones, in reverse order.
    virtual void AddShapesAtHeader(CFODrawShapeSet& shapes);
    virtual void RemoveShape(CFODrawShape* pShape);
    virtual void RemoveShapes(CFOTypedShapeObList<CFODrawShape*>& list);
    virtual void RemoveAllShapes();
    virtual FOPRect GetTotalBoundRect();
    virtual void SetLayer(UINT nLayer);
    virtual void SetModel(CFODataModel* pModel);
    virtual void DoModelSwitch(const int& nMode);
    virtual void UpdateComps();
    // The first shape in list order whose rectangle holds the point and
    // that is a composite or is hit by its outline.
    virtual CFODrawShape* HitTestChild(const CPoint& point);
    virtual FOPRect GetBoundRect() const;
    virtual void DoUpdateFont(CDC* pDC);

    // ---- Drawing
    virtual void DrawTextNew(CDC* pDC, const CString& strText, RECT* pRect, UINT nFormat);
    virtual void OnDrawPageMargin(CDC* pDC, CRect& rcMargin, const CRect& rcClip);
    virtual void OnDrawBack(CDC* pDC, const CRect& rcClip);
    // Hook after the grid; nothing here.
    virtual void DoDrawAddi(CDC* pDC, const CRect& rcClip) {}
    // rcGrid gives the origin only; the grid covers rcClip on the page.
    virtual void OnDrawGrid(CDC* pDC, CRect& rcGrid, const CRect& rcClip);
    // The full pass: page, fill, decorations, grid, margins, shapes.
    virtual void OnDraw(CDC* pDC, const CRect& rcClip);
    // Over the canvas's picture: grid and printable-area outline.
    virtual void OnDrawOut(CDC* pDC, const CRect& rcClip);
    // The pass without fill, margins, outline and shapes.
    virtual void OnDrawSimple(CDC* pDC, const CRect& rcClip);
    virtual CFOBackShape* Copy() const;

protected:
    virtual void PrepareDC(CDC* pDC);
    virtual void ClearDC(CDC* pDC);
    virtual void DrawFormDialogButton(CDC* pDC, CRect& rcTitle);
    // rcForm in device units.
    virtual void DrawFormDragMark(CDC* pDC, CRect& rcForm);
    virtual void OnDrawForm(CDC* pDC, const CRect& rcClip);

public:
    CFODataModel* GetModel() const { return m_pModel; }
    BOOL IsEditing() const { return m_bEditing; }
    void SetEditing(const int& bEditing) { m_bEditing = bEditing; }
    CFODrawShapeSet* GetCompList() { return &m_CompList; }
    // As a pointer-sized value; 0 when empty.
    LONG_PTR GetFirstChildShape() const;
    // The shape after nIndex, wrapping to the first; 0 when empty.
    LONG_PTR GetNextChild(const long& nIndex) const;
    CFODrawShape* FindShapeWithName(const CString& strName);
    CFODrawShape* FindShapeWithCaption(const CString& strCaption);
    void OffsetCanvas(const CPoint& ptOffset);
    static CFODrawPortsShape* fopFindIn(const FOPContainer& shapes, const int& nIndex);
    static CFODrawPortsShape* fopFindInHelper(CFOCompositeShape* pComposite, const int& nIndex);

    // Clips rc in place to the page (grown by the paper surround when
    // bWithBorder) and to the visible area.
    void ClipToCanvas(CRect& rc, CDC* pDC, const int& bWithBorder);
    CFOActionRing* GetUndoRing() { return &m_UndoActions; }
    CFOActionRing* GetRedoRing() { return &m_RedoActions; }
    int GetVersion() const { return m_nVersion; }

protected:
    CPen* GetBorderPen();
    // The top inset of a form grid below the title bar.
    int FindTotalGrid();
    // The form frame and title bar on the page rectangle.
    void DrawFormFrame(CDC* pDC, CRect rcPage, const CRect& rcClip);
    void DrawPrintableOutline(CDC* pDC, const CRect& rcClip);
    CRect FormGridRect(const CRect& rcPage);
    void DrawBackShapes(CDC* pDC, const CRect& rcClip);

public:
    BOOL m_bPrinting;
    BOOL m_bSimpleDraw;
    HICON m_hFormIcon;

protected:
    CFODataModel* m_pModel;
    CFODrawShapeSet m_CompList;
    int m_nVersion;
    BOOL m_bEditing;
    CPen* m_pBorderPen;
    CFOActionRing m_UndoActions;
    CFOActionRing m_RedoActions;
    int m_nSavedDC;

private:
    void Init(CFODataModel* pModel, BOOL bIcon);
    void LoadFormIcon();
    void DestroyFormIcon();
    void EmptyRing(CFOActionRing& ring);
    static void ResizeRing(CFOActionRing& ring, int nCount);
};
