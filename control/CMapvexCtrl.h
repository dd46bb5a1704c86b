#pragma once
// The ActiveX control: a document, frame and view inside its own window,
// with its dispatch interface _DMapvex over the active view, its canvas and
// the canvas's current model, and its event interface _DMapvexEvents.
//
// Dispatch entries are declared here family by family; the work of each
// family is written once over FOPAutoTarget and shared with the script
// method host's twin entries.

#include "control/CActiveXDocControl.h"
#include "control/FOPAutoTarget.h"

class CMapvexView;
class CFOPCanvasCore;
class CFODataModel;

class MVX_API CMapvexCtrl : public CActiveXDocControl
{
    DECLARE_DYNCREATE(CMapvexCtrl)
    DECLARE_OLECREATE_EX(CMapvexCtrl)
    DECLARE_OLETYPELIB(CMapvexCtrl)
public:
    CMapvexCtrl();
    ~CMapvexCtrl() override;

    void GetClassID(LPCLSID pclsid) override;

    // The active view of the hosted frame, its canvas and the canvas's
    // current model; null before the window exists.
    CMapvexView* GetActiveView() const;
    CFOPCanvasCore* GetActiveCanvas() const;
    CFODataModel* GetActiveModel() const;
    // All three, with the control as the event source.
    FOPAutoTarget GetAutoTarget() const;

    // ---- Object and property entries.
    long GetCanvasWidth() { return m_nCanvasWidth; }
    void SetCanvasWidth(long nWidth);
    long GetCanvasHeight() { return m_nCanvasHeight; }
    void SetCanvasHeight(long nHeight);
    long GetHandle();
    void SetApplicationName(LPCTSTR pszAppName);
    void UpdateAllWindows();
    void UpdateControl(long shape);
    long GetCanvasWidth2();
    long GetCanvasHeight2();
    double ConvertToMapLog(double dConvertValue, short dUnit, BOOL bVert);
    void SetCanvasSize(long szWidthPt, long szHeightPt);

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
    // Inert: nothing is made, 0.
    long AddEllipse2Shape(long xLeft, long yTop, long xRight, long yBottom, LPCTSTR lpszCaption);
    long AddBoxShape(long xPos, long yPos, long szWidth, long szHeight, LPCTSTR strCaption);

protected:
    long m_nCanvasWidth;
    long m_nCanvasHeight;
    // ---- Object and property entries: the application name that
    // SetApplicationName replaces; nothing else reads it.
    CString m_strAppName;

    DECLARE_DISPATCH_MAP()
    DECLARE_EVENT_MAP()
};
