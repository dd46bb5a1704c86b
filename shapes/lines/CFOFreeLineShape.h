#pragma once
// The free line: an open polyline of any number of points with the line's
// end marks, up-right mode and orthogonal route, drawn the same in the flat
// and 3-D styles, without the line's value mode, SVG or midpoint snapping.
// Like the line it adds no data members and owns its two end objects.

#include "shapes/core/CFODrawShape.h"

class CFile;
class CFileException;

class MVX_API CFOFreeLineShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOFreeLineShape)

public:
    CFOFreeLineShape();
    CFOFreeLineShape(const CFOFreeLineShape& source);
    virtual ~CFOFreeLineShape();
    CFOFreeLineShape& operator=(const CFOFreeLineShape& source);

    // ---- Own operations (those of the line)
    virtual void SetLineStartObject(CFOBaseEndObject* pObj);
    virtual void SetLineEndObject(CFOBaseEndObject* pObj);
    virtual void RemoveLineEndObject();
    virtual void RemoveLineStartObject();
    virtual BOOL IsUpRightMode() const;
    virtual void SetUpRightMode(BOOL bUpRight);
    virtual BOOL IsZhiLine();
    virtual void CreateUpRightModeLine();
    virtual CPoint GetCurrentPoint(const CRect& rc, FO_CONTROL_HANDLE nHandle);

    // ---- Overrides
    void Serialize(CArchive& ar) override;
    BOOL SaveDocument(LPCSTR lpszPathName) override;
    BOOL OpenDocument(LPCSTR lpszPathName) override;
    using CFODrawShape::Create;
    // Three sides of the rectangle, clockwise from the top-left corner.
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    void GeometryUpdated(CFOArea* pArea) override;
    CFODrawShape* Copy() const override;
    CFOBaseEndObject* GetLineStartObject() const override;
    CFOBaseEndObject* GetLineEndObject() const override;
    void BuildLineEndObject(const int& nType) override;
    void BuildLineStartObject(const int& nType) override;
    BOOL OffsetPoint(int nIndex, CPoint ptOffset) override;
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
    BOOL GetRotateSpotLocation(CPoint& pt) override;
    BOOL TrackOffsetPoint(int nIndex, CPoint ptOffset) override;
    void GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const override;
    CFODrawShape* DoConvertToPathObj(CDC* pDC, const int& bCurve) override;
    BOOL IsShapeClosed() const override;

    // ---- Other members
    // As the line's; a list of only horizontal and vertical segments turns
    // up-right mode on. Always TRUE.
    BOOL Create(CArray<CPoint, CPoint>* pPoints);
    BOOL Create(const POINT* pPoints, int nCount);
    CFile* GetFile(LPCSTR lpszPathName, UINT nOpenFlags, CFileException* pError);

protected:
    void CreateFromPoints(const POINT* pPoints, int nCount);
    // The flat and 3-D styles' one drawing.
    void DrawBody(CDC* pDC);
};
