#pragma once
// The rectangle with ports and base of the rectangle family: a four-point
// outline with a centre port, flat, 3-D and shadow drawing, a hot-spot mode
// (an invisible click area while the document is not in design mode) and a
// value drag that sets the current value from the pointer and may turn the
// shape like a knob.

#include "shapes/ports/CFODrawPortsShape.h"

// Shape type id of the rectangle.
constexpr UINT FO_COMP_RECTANGLE = 30;

class MVX_API CFORectShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFORectShape)

public:
    CFORectShape();
    CFORectShape(const CFORectShape& source);
    virtual ~CFORectShape();

    void Serialize(CArchive& ar) override;
    BOOL SaveDocument(LPCSTR lpszPathName) override;
    BOOL OpenDocument(LPCSTR lpszPathName) override;
    using CFODrawPortsShape::Create;
    // Four points clockwise from (left, top), taken as given.
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    void GeometryUpdated(CFOArea* pArea) override;
    CFODrawShape* Copy() const override;
    void RotateShape(int nAngle, double cx, double cy) override;
    void RotateTrackShape(int nAngle, double cx, double cy) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnCancelMode() override;
    void DoAddCustProp() override;
    void OnTextEditProperties() override;
    void OnDrawTrackCustom(CDC* pDC) override;
    void OnDrawShadow(CDC* pDC) override;
    void OnDrawFlat(CDC* pDC) override;
    void OnDraw3d(CDC* pDC) override;
    void PrepareDC(CDC* pDC) override;
    void ClearDC(CDC* pDC) override;
    CFODrawShape* DoConvertToPathObj(CDC* pDC, const int& bCurve) override;
    void SetSimpleValue(const double& dValue) override;

    // TRUE while a value drag is under way.
    BOOL IsValuePressed() const { return m_bPressed; }

protected:
    // Re-reads the hot-spot property while the cache is TRUE; the answer.
    BOOL ReadHotSpot();
    // The value at the point, clamped and stepped, into SetSimpleValue.
    void UpdateValueAt(const CPoint& point);
    // The polygon hit area and bounds of the outline.
    void PolygonGeometry(CFOArea* pArea);

    // TRUE: hot spot, or not known yet.
    BOOL m_bHotSpotCache;
    BOOL m_bPressed;
};
