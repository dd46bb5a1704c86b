#pragma once
// The script method host: an automation object with the control's drawing,
// editing and query entries, over one script view and its model that the
// program creating it sets. It has no window and fires no events.

#include "framework/CArray.h"
#include "framework/CCmdTarget.h"
#include "framework/CRect.h"
#include "control/FOPAutoTarget.h"

class CFODataModel;
class CFODrawShape;
class CFOScriptView;
class CFOToolBoxPage;

class MVX_API CFOMethodHost : public CCmdTarget
{
    DECLARE_DYNCREATE(CFOMethodHost)
public:
    CFOMethodHost();
    ~CFOMethodHost() override;

    BOOL GetDispatchIID(IID* pIID) override;

    // The view and model the methods work on; the creator sets them before
    // any call and keeps them valid while the host is used.
    CFOScriptView* GetCanvasWnd() const { return m_pScriptView; }
    CFODataModel* GetCurModel() const { return m_pModel; }
    void SetCanvasWnd(CFOScriptView* pView) { m_pScriptView = pView; }
    void SetCurModel(CFODataModel* pModel) { m_pModel = pModel; }
    // Both, with no event source.
    FOPAutoTarget GetAutoTarget() const;

    // The toolbox page of the host: a new one is read from the file (kept
    // also when the reading fails); FALSE for an empty path, which keeps
    // the current page.
    BOOL LoadFromTRSFile(LPCTSTR lpszPath);
    // A new copy of the template of the page's first composite item whose
    // first key is the name; the caller owns it. Null when none matches or
    // no page is loaded.
    CFODrawShape* GetShapeFromCache(LPCTSTR lpszName);
    // The loaded page, or null.
    CFOToolBoxPage* GetToolBoxPage() const { return m_pToolBoxPage; }
    // The points the multi-point creation entries collect.
    CArray<CPoint, CPoint>& GetPointList() { return m_arPoints; }

    // ---- Object and property entries.
    long Test(LPCTSTR lpszText);
    void NewMethod(LPCTSTR lpszText);
    long GetCanvasWidth();
    long GetCanvasHeight();
    void UpdateControl(long shape);
    void SetApplicationName(LPCTSTR pszAppName);
    double ConvertToMapLog(double dConvertValue, short dUnit, BOOL bVert);

    // ---- Shape creation by coordinates: each returns the new shape's handle.
    long AddRectShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption);
    long AddTextShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszText);
    long AddEllipseShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption);
    long AddRoundRectShape(short xLeft, short xTop, short xRight, short xBottom, LPCTSTR lpszCaption);
    long AddHyLinkShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszCaption);
    long AddBmpFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                         LPCTSTR lpszCaption);
    long AddEmfFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                         LPCTSTR lpszCaption);
    long AddWmfFileShape(short xLeft, short yTop, short xRight, short yBottom, LPCTSTR lpszFileName,
                         LPCTSTR lpszCaption);
    long AddLineShape(long xStart, long yStart, long xEnd, long yEnd, BOOL bArrow);
    long AddDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow);
    long AddArcLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow);
    long AddTabShape(long nLeft, long nTop, long nRight, long nBottom, long nRows, long nCols, BOOL bFixRows,
                     BOOL bFixCols, BOOL bShowGridLine);
    long AddPieShape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart, long ptXEnd,
                     long ptYEnd);
    long AddEllipseChordShape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart,
                              long ptXEnd, long ptYEnd);
    long AddArcLine2Shape(long xStart, long yStart, long xEnd, long yEnd, long ptXStart, long ptYStart,
                          long ptXEnd, long ptYEnd, BOOL bArrow);
    long AddExtLineShape(long xStart, long yStart, long xEnd, long yEnd, BOOL bArrow);
    long AddHorzDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow);
    long AddVertDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow);
    long AddRadiusDimLineShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, BOOL bArrow);
    long AddCaptionShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight, BOOL bArrow);
    long AddRectCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight);
    long AddRoundCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight);
    long AddCloudCalloutShape(long xStart, long yStart, long xEnd, long yEnd, long nWidth, long nHeight);

protected:
    CFODataModel* m_pModel;
    CFOScriptView* m_pScriptView;
    CArray<CPoint, CPoint> m_arPoints;
    // Owned; deleted when replaced and with the host.
    CFOToolBoxPage* m_pToolBoxPage;

    DECLARE_DISPATCH_MAP()
};
