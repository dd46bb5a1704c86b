#pragma once
// The caption: a text box with a tail that runs from a side of the box to
// the point it annotates, optionally ending there in an arrow head.
//
// Two shape points: point 0 is the tail point, point 1 the box centre. The
// box is kept as half sizes around the centre; its right-edge middle and
// bottom-edge middle are the anchor and ext anchor, which resize it. The
// course of the tail is recomputed from the tail point and the box by the
// tail rule of FOPCaptionParam whenever it is needed; only the tail
// polygon's first point is kept, always equal to point 0.

#include "geometry/FOPSimplePolygon.h"
#include "shapes/core/CFODrawShape.h"

class CFile;
class CFileException;

// How a tail is laid between the tail point and the box.
class MVX_API FOPCaptionParam
{
public:
    FOPCaptionParam() {}
    FOPCaptionParam(const FOPCaptionParam& source) = default;
    FOPCaptionParam& operator=(const FOPCaptionParam& source) = default;
    virtual ~FOPCaptionParam() {}

    // The point outside the box where the tail leaves it, and its side.
    void DoCalcAttachPoint(FOPPoint& ptEscape, FOPEscDir& nSide, const FOPPoint& ptTail, const FOPRect& rcBox) const;

    // 0 straight tail with the box moved, 1 straight tail to the escape
    // point, 2 tail with one bend.
    int m_nTailType = 2;
    // Sides tried: 0 horizontal first, 1 vertical, 2 the nearer of both.
    int m_nEscapeMode = 0;
    BOOL m_bBendAtMiddle = TRUE;
    BOOL m_bEscapeByRatio = TRUE;
    int m_nBoxGap = 0;
    // 1/10000 of the side.
    int m_nEscapeRatio = 5000;
    int m_nEscapeOffset = 0;
    int m_nBendLength = 0;
};

// Shape type id of the caption.
constexpr UINT FO_COMP_CAPTION = 84;

class MVX_API CFOCaptionShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOCaptionShape)

public:
    CFOCaptionShape();
    CFOCaptionShape(const CFOCaptionShape& source);
    virtual ~CFOCaptionShape();
    // The caption parameters are not copied: every caption uses the defaults.
    CFOCaptionShape& operator=(const CFOCaptionShape& source);

    void Serialize(CArchive& ar) override;
    BOOL SaveDocument(LPCSTR lpszPathName) override;
    BOOL OpenDocument(LPCSTR lpszPathName) override;
    using CFODrawShape::Create;
    // Tail at the top-left corner, box centre at the bottom-right, box 100
    // by 50.
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    FOPRect GetBoundRect() const override;
    void GeometryUpdated(CFOArea* pArea) override;
    CFODrawShape* Copy() const override;
    void ValidatePoints() override;
    CFOBaseEndObject* GetLineEndObject() const override;
    void BuildLineEndObject(const int& nType) override;
    void ScaleShape(CSize& size, FO_CONTROL_HANDLE nHandle) override;
    void ScaleShape(double sx, double sy, double rx, double ry) override;
    void ScaleTrackShape(double sx, double sy, double rx, double ry) override;
    void RotateShape(int nAngle, double cx, double cy) override;
    void RotateTrackShape(int nAngle, double cx, double cy) override;
    void DoResizeAndMove(const FOPPoint& ptRef, double dXScale, double dYScale, const FOPPoint& ptMove) override;
    BOOL OffsetPoint(int nIndex, CPoint ptOffset) override;
    void OffsetAllPoints(int dx, int dy) override;
    void OffsetAllPoints(const CPoint& ptOffset) override;
    BOOL SnapToControlHandle(CPoint& ptResult, const CPoint& pt) override;
    void Mirror(const CPoint& pt1, const CPoint& pt2) override;
    void MirrorTrack(const CPoint& pt1, const CPoint& pt2) override;
    void SVG_Gen(CString& strSvg, int nLevel) override;
    void SVG_GenFill(CString& strSvg, const CString& strFill, const CString& strStroke) override;
    void DoEndPropChange() override;
    void OnDrawTrackCustom(CDC* pDC) override;
    void PrepareShadowDC(CDC* pDC) override;
    void OnDrawShadow(CDC* pDC) override;
    void PrepareDC(CDC* pDC) override;
    void OnDrawFlat(CDC* pDC) override;
    void OnDraw3d(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    void ClearDC(CDC* pDC) override;
    void DoDrawVisioOrderLine(CDC* pDC) override;
    void GetNormalSpotLocation(CFOPHandleList& list) override;
    void GetVisioNormalSpotLocation(CFOPHandleList& list) override;
    void GetPlusSpotLocation(CFOPHandleList& list) override;
    BOOL GetRotateSpotLocation(CPoint& pt) override;
    BOOL OffsetAnchorPoint(CPoint ptOffset) override;
    BOOL TrackOffsetAnchorPoint(CPoint ptOffset) override;
    BOOL OffsetExtAnchorPoint(CPoint ptOffset) override;
    BOOL TrackOffsetExtAnchorPoint(CPoint ptOffset) override;
    BOOL TrackOffsetPoint(int nIndex, CPoint ptOffset) override;
    void TrackOffsetAllPoints(CPoint ptOffset, CPoint ptRef) override;
    void TrackUpdatePoints() override;
    void GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const override;
    CFODrawShape* DoConvertToPathObj(CDC* pDC, const int& bCurve) override;
    BOOL IsShapeClosed() const override;
    int GetRotateAngle() const override;
    CRect CalcLabelPosition(CDC* pDC, int& nAlign) const override;
    CPoint GenLabelCenter() const override;
    // Deletes the held arrow and keeps the new one; null also records end
    // arrow style 0.
    virtual void SetLineEndObject(CFOBaseEndObject* pObj);
    // Deletes the held arrow, if any, and records end arrow style 0.
    virtual void RemoveLineEndObject();

    // Box centre, tail point and half sizes. Always TRUE.
    BOOL Create(const CPoint& ptCenter, const CPoint& ptTail, long nHalfWidth, long nHalfHeight);
    // The three tail points for the parameters, from the tail point in the
    // polygon's first point and the box; rule 0 moves the box. Another tail
    // type leaves both as they are.
    void DoCalcType(const FOPCaptionParam& param, FOPSimplePolygon& poly, FOPRect& rc) const;
    FOPSimplePolygon* GetXPolyObject() { return &m_TailPoly; }
    // Half sizes from the anchor and ext anchor.
    void UpdateSaveData();
    CFile* GetFile(LPCSTR lpszPathName, UINT nOpenFlags, CFileException* pError);

    double GetHalfWidth() const { return m_dHalfWidth; }
    double GetHalfHeight() const { return m_dHalfHeight; }
    double GetTrackHalfWidth() const { return m_dTrackHalfWidth; }
    double GetTrackHalfHeight() const { return m_dTrackHalfHeight; }
    // The tail (three points) and box as drawn, or as tracked.
    void GetTailAndBox(FOPSimplePolygon& tail, FOPRect& rcBox, BOOL bTrack) const;

protected:
    void DoCalcType1(const FOPCaptionParam& param, FOPSimplePolygon& poly, FOPRect& rc) const;
    void DoCalcType2(const FOPCaptionParam& param, FOPSimplePolygon& poly, FOPRect& rc) const;
    void DoCalcType3(const FOPCaptionParam& param, FOPSimplePolygon& poly, FOPRect& rc) const;
    // After a whole-shape transform: the tail follows point 0, the box its
    // centre at the size it had before, the anchors the box.
    void FollowTransform(double dHalfWidth, double dHalfHeight);
    // Draws the tail as a polyline, or as a line when its last two points
    // meet.
    void DrawTail(CDC* pDC, POINT* pts);
    // The exact anchor moved by the offset in canvas space.
    FOPFloat OffsetExact(const FOPFloat& pt, const CPoint& ptOffset) const;

    double m_dHalfWidth;
    double m_dTrackHalfWidth;
    double m_dHalfHeight;
    double m_dTrackHalfHeight;
    FOPCaptionParam m_CaptionParam;
    FOPSimplePolygon m_TailPoly;
    FOPSimplePolygon m_TrackTailPoly;
};
