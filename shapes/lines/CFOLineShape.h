#pragma once
// The straight line and open polyline: two or more points joined by
// straight segments, an optional mark (arrow head) at each end, an up-right
// mode in which every segment is horizontal or vertical, and a value mode
// in which dragging the line sets the shape's value and may turn it.
//
// The line adds no data members: its state is the drawing shape's points,
// end objects and property bag. It owns its two end objects, never shares
// or clones them, and rebuilds them from the arrow properties after every
// property change and every assignment.

#include "shapes/core/CFODrawShape.h"

class CFile;
class CFileException;

class MVX_API CFOLineShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOLineShape)

public:
    CFOLineShape();
    CFOLineShape(const CFOLineShape& source);
    virtual ~CFOLineShape();
    CFOLineShape& operator=(const CFOLineShape& source);

    // ---- Own operations
    // Deletes the held start object and keeps the new one; a null object
    // also records arrow style 0.
    virtual void SetLineStartObject(CFOBaseEndObject* pObj);
    virtual void SetLineEndObject(CFOBaseEndObject* pObj);
    // Deletes the held object and records style 0; nothing without one.
    virtual void RemoveLineEndObject();
    virtual void RemoveLineStartObject();
    virtual BOOL IsUpRightMode() const;
    // Does not re-route the points.
    virtual void SetUpRightMode(BOOL bUpRight);
    virtual BOOL IsZhiLine();
    // Replaces the points by an orthogonal route from the first to the last.
    virtual void CreateUpRightModeLine();
    virtual CPoint GetCurrentPoint(const CRect& rc, FO_CONTROL_HANDLE nHandle);

    // ---- Overrides
    void Serialize(CArchive& ar) override;
    BOOL SaveDocument(LPCSTR lpszPathName) override;
    BOOL OpenDocument(LPCSTR lpszPathName) override;
    using CFODrawShape::Create;
    // Point 0 is (left, top), point 1 (right, bottom), unnormalised.
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    void GeometryUpdated(CFOArea* pArea) override;
    CFODrawShape* Copy() const override;
    void DoSubMenuChange(const int& nIndex, const CString& strCaption) override;
    CFOBaseEndObject* GetLineStartObject() const override;
    CFOBaseEndObject* GetLineEndObject() const override;
    void BuildLineEndObject(const int& nType) override;
    void BuildLineStartObject(const int& nType) override;
    BOOL OffsetPoint(int nIndex, CPoint ptOffset) override;
    // The nearest segment midpoint within the snap length.
    BOOL SnapToControlHandle(CPoint& ptResult, const CPoint& pt) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnCancelMode() override;
    void SVG_Gen(CString& strSvg, int nFill) override;
    // A line has no fill: nothing.
    void SVG_GenFill(CString& strSvg, const CString& strFill, const CString& strStroke) override;
    // The polyline element's start with its points; the caller ends it.
    CString ShapeToSVGString() override;
    void DoAddCustProp() override;
    void DoEndPropChange() override;
    void OnDrawTrackCustom(CDC* pDC) override;
    void PrepareShadowDC(CDC* pDC) override;
    void OnDrawShadow(CDC* pDC) override;
    void PrepareDC(CDC* pDC) override;
    void OnDrawFlat(CDC* pDC) override;
    void OnDraw3d(CDC* pDC) override;
    void ClearDC(CDC* pDC) override;
    void DoDrawVisioOrderLine(CDC* pDC) override;
    // One point handle at every point.
    void GetNormalSpotLocation(CFOPHandleList& list) override;
    void GetVisioNormalSpotLocation(CFOPHandleList& list) override;
    BOOL GetRotateSpotLocation(CPoint& pt) override;
    BOOL TrackOffsetPoint(int nIndex, CPoint ptOffset) override;
    void GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const override;
    CFODrawShape* DoConvertToPathObj(CDC* pDC, const int& bCurve) override;
    BOOL IsShapeClosed() const override;
    int GetRotateAngle() const override;
    void SetSimpleValue(const double& dValue) override;

    // ---- Other members
    // The points as given; routed when up-right mode is on. Always TRUE.
    BOOL Create(CArray<CPoint, CPoint>* pPoints);
    BOOL Create(const POINT* pPoints, int nCount);
    int GetLineStyle() const;
    void SetLineStyle(const int& nStyle);
    // The file opened with the flags, or null (deleted) when that fails.
    CFile* GetFile(LPCSTR lpszPathName, UINT nOpenFlags, CFileException* pError);
    // The summed length of the segments, rounded.
    int GetTotalLength();

protected:
    // The value at the point, clamped to the range and stepped.
    double ValueAtPoint(const CPoint& point);
    // Takes the value at the point when its whole part is new.
    void ApplyValueAt(const CPoint& point);
    // The points of the array or list taken as the line's, then routed.
    void CreateFromPoints(const POINT* pPoints, int nCount);
};
