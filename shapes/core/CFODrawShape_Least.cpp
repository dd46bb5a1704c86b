// Plain base bodies of the drawing shape's operations whose behaviour
// belongs to the geometry, drawing, text, tracking, event and export layers
// of the shape: each answers as a shape without that behaviour does.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArchive.h"
#include "framework/CGdiObject.h"
#include "render/CFODrawHelper.h"

void CFODrawShape::InitLayout()
{
}

BOOL CFODrawShape::DoubleHitTestWithDesignMode(const CPoint&)
{
    return 0;
}

BOOL CFODrawShape::HitTestBreakoutWithDesignMode(const CPoint&)
{
    return 0;
}

BOOL CFODrawShape::DoPreDraw(CDC*)
{
    return TRUE;
}

void CFODrawShape::Invalidate(BOOL, BOOL)
{
}

void CFODrawShape::InvalRect(const CRect&)
{
}

void CFODrawShape::GetCurrentEditText(CString& strText)
{
    strText = m_strEditText;
}

void CFODrawShape::SetCurrentEditText(const CString& strText)
{
    m_strEditText = strText;
}

BOOL CFODrawShape::GetBitmap(CBitmap&, int, int, COLORREF)
{
    return 0;
}

BOOL CFODrawShape::GetBitmapNew(CFOBitmap&)
{
    return 0;
}

BOOL CFODrawShape::GetStateBitmap(int, CBitmap&, int, int, COLORREF)
{
    return 0;
}

void CFODrawShape::InvertShapeFillColor()
{
}

BOOL CFODrawShape::IsPolyObject() const
{
    return m_bPolyObject;
}

void CFODrawShape::SetPolyObject(const BOOL& bPoly)
{
    m_bPolyObject = bPoly;
}

BOOL CFODrawShape::IsShapeSelected() const
{
    return m_bSelected;
}

void CFODrawShape::SetSelectedMode(const int& bSelected)
{
    m_bSelected = bSelected;
}

void CFODrawShape::SetFocusMode(const int& bFocus)
{
    m_bFocus = bFocus;
}

void CFODrawShape::DoSubMenuChange(const int&, const CString&)
{
}

void CFODrawShape::Highlit(int bHighlight)
{
    m_bHighlight = bHighlight;
}

void CFODrawShape::SetIndexForLink(const int& nIndex)
{
    m_nIndexForLink = nIndex;
}

CFOBaseEndObject* CFODrawShape::GetLineStartObject() const
{
    return m_pLineStartObject;
}

CFOBaseEndObject* CFODrawShape::GetLineEndObject() const
{
    return m_pLineEndObject;
}

void CFODrawShape::BuildLineEndObject(const int&)
{
}

void CFODrawShape::BuildLineStartObject(const int&)
{
}

FOPRect CFODrawShape::GetTrackLinePoints(CPoint&, CPoint&, CPoint&, CPoint&)
{
    return FOPRect();
}

void CFODrawShape::DoModelSwitch(const int&)
{
}

BOOL CFODrawShape::OpenDocumentFile(CDocTemplate*, const CString&, const CString&)
{
    return 0;
}

FOPObjGeoData* CFODrawShape::NewGeoData() const
{
    return nullptr;
}

void CFODrawShape::CopyGeoData(FOPObjGeoData&) const
{
}

void CFODrawShape::RestGeoData(const FOPObjGeoData&)
{
}

FOPObjGeoData* CFODrawShape::GetGeoData()
{
    return nullptr;
}

void CFODrawShape::SetGeoData(const FOPObjGeoData&)
{
}

void CFODrawShape::SetW(int)
{
}

void CFODrawShape::SetH(int)
{
}

void CFODrawShape::SetX(int)
{
}

void CFODrawShape::SetY(int)
{
}

void CFODrawShape::LimitMovePosition(CRect&)
{
}

void CFODrawShape::MoveCenterTo(int, int)
{
}

void CFODrawShape::ScaleVisioShape(const FOPRect&, CFOMatrix*, const CPoint&, int)
{
}

void CFODrawShape::ScaleVisioTrackShape(const FOPRect&, CFOMatrix*, const CPoint&, int)
{
}

int CFODrawShape::GetRotateAngleNew(const CPoint&, const CPoint&) const
{
    return 0;
}

void CFODrawShape::AddGeometryUpdated(CFOArea*, const CPoint&, const CSize&)
{
}

BOOL CFODrawShape::OffsetPoint(int, CPoint)
{
    return 0;
}

void CFODrawShape::RepositionPorts()
{
}

BOOL CFODrawShape::SnapToControlHandle(CPoint&, const CPoint&)
{
    return 0;
}

BOOL CFODrawShape::SnapToSpots(CPoint&, const CPoint&)
{
    return 0;
}

BOOL CFODrawShape::SnapToPortCenter(CPoint&, const CPoint&)
{
    return 0;
}

BOOL CFODrawShape::GetAllPortsCenters(CArray<CPoint, CPoint>&)
{
    return TRUE;
}

void CFODrawShape::RelayoutAllPorts()
{
}

void CFODrawShape::ExportToSVG(CStdioFile*)
{
}

void CFODrawShape::ExportToSVG(CString&)
{
}

CRect CFODrawShape::GetSVGTextPosition(CDC*, BOOL&)
{
    return CRect();
}

void CFODrawShape::SVG_AddText(CString&)
{
}

void CFODrawShape::SVG_DrawText(CString&)
{
}

CString CFODrawShape::SVG_Path()
{
    return CString();
}

void CFODrawShape::SVG_Bezier(CString&, LPPOINT, int, COLORREF, COLORREF, int)
{
}

void CFODrawShape::SVG_Poly(CString&, LPPOINT, int, COLORREF, COLORREF, int)
{
}

void CFODrawShape::SVG_Line(CString&, const CPoint&, const CPoint&, COLORREF, int)
{
}

void CFODrawShape::SVG_Polyline(CString&, LPPOINT, int, COLORREF, int)
{
}

void CFODrawShape::SVG_Rect(CString&, const FOPRect&, COLORREF, COLORREF, int, int)
{
}

void CFODrawShape::SVG_Ellipse(CString&, const FOPRect&, COLORREF, COLORREF, int)
{
}

void CFODrawShape::SVG_Gen(CString&, int)
{
}

void CFODrawShape::SVG_GenFill(CString&, const CString&, const CString&)
{
}

CString CFODrawShape::ShapeToSVGString()
{
    return CString();
}

CString CFODrawShape::SVG_Fill(COLORREF, int)
{
    return CString();
}

CString CFODrawShape::GenHatchSVG(int, COLORREF, COLORREF, CString&)
{
    return CString();
}

CString CFODrawShape::GenArrowSVG(int, int, int, CString&)
{
    return CString();
}

void CFODrawShape::OnDrawTrackSimple(CDC*)
{
}

void CFODrawShape::PrepareTrackDC(CDC*)
{
}

void CFODrawShape::OnDrawTrack(CDC*)
{
}

void CFODrawShape::OnDrawTrackCustom(CDC*)
{
}

void CFODrawShape::ClearTrackDC(CDC*)
{
}

void CFODrawShape::PrepareShadowDC(CDC*)
{
}

void CFODrawShape::OnDrawShadow(CDC*)
{
}

void CFODrawShape::ClearShadowDC(CDC*)
{
}

void CFODrawShape::PrepareDC(CDC*)
{
}

void CFODrawShape::OnDrawFlat(CDC*)
{
}

void CFODrawShape::OnDraw3d(CDC*)
{
}

void CFODrawShape::OnDraw(CDC*)
{
}

void CFODrawShape::OnDrawTabOrder(CDC*)
{
}

void CFODrawShape::OnDrawPorts(CDC*, int)
{
}

void CFODrawShape::ClearDC(CDC*)
{
}

void CFODrawShape::OnDrawOnlyCenterTrack(CDC*)
{
}

void CFODrawShape::OnDrawMoveTrack(CDC*)
{
}

void CFODrawShape::FillShadowCloseBezier(CDC*, LPPOINT, int, COLORREF, COLORREF, int, CPoint, CBrush*)
{
}

void CFODrawShape::FillCloseBezier(CDC*, LPPOINT, int, COLORREF, COLORREF, int, CBrush*)
{
}

void CFODrawShape::FillShadowPoly(CDC*, LPPOINT, int, COLORREF, COLORREF, int, CPoint, CBrush*)
{
}

int CFODrawShape::FillShadowPolyPolygon(CDC*, LPPOINT, LPINT, int, const CRect&, COLORREF, COLORREF, int, CPoint, CBrush*)
{
    return 0;
}

void CFODrawShape::FillPoly(CDC*, LPPOINT, int, COLORREF, COLORREF, int, CBrush*)
{
}

void CFODrawShape::FillRect(CDC*, FOPRect, COLORREF, COLORREF, int, CBrush*)
{
}

void CFODrawShape::FillRoundRect(CDC*, const FOPRect&, const FOPPoint&, COLORREF, COLORREF, int, CBrush*)
{
}

void CFODrawShape::FillEllipse(CDC*, const FOPRect&, COLORREF, COLORREF, int, CBrush*)
{
}

int CFODrawShape::FillCircle(CDC*, const CRect&, COLORREF, COLORREF, int, CBrush*)
{
    return 0;
}

int CFODrawShape::FillPolyPolygon(CDC*, LPPOINT, LPINT, int, const CRect&, COLORREF, COLORREF, int, CBrush*)
{
    return 0;
}

void CFODrawShape::FillShadowBezier(CDC*, LPPOINT, int, COLORREF, COLORREF, int, CPoint, CBrush*)
{
}

void CFODrawShape::FillBezier(CDC*, LPPOINT, int, COLORREF, COLORREF, int, CBrush*)
{
}

void CFODrawShape::FillGradientWithType(CDC* pDC, CRect rect, COLORREF crStart, COLORREF crEnd, int nType)
{
    CFODrawHelper::FillGradientWithType(pDC, rect, crStart, crEnd, nType, nullptr);
}

void CFODrawShape::UpdateEditBoxFont(CFOPCanvasCore*, CFont*)
{
}

void CFODrawShape::DrawBoundingRect(CDC*, const CRect&, int, const CSize&)
{
}

void CFODrawShape::DrawDotBorder(CDC*)
{
}

void CFODrawShape::DrawMainShapeBorder(CDC*, CArray<CPoint, CPoint>*, int, int)
{
}

void CFODrawShape::DrawSecondShapeBorder(CDC*, CArray<CPoint, CPoint>*, int, int)
{
}

void CFODrawShape::DoDrawVisioOrderLine(CDC*)
{
}

void CFODrawShape::DoDrawHighLightLine(CDC*)
{
}

void CFODrawShape::DoDrawSimpleVisioOrderLine(CDC*)
{
}

int CFODrawShape::GetPlusSpotCount() const
{
    return 0;
}

BOOL CFODrawShape::UpdateShapeCaption(const CString&)
{
    return 0;
}

void CFODrawShape::TrackOffsetPoints(int, int, CPoint)
{
}

BOOL CFODrawShape::TrackOffsetPoint(int, CPoint)
{
    return 0;
}

void CFODrawShape::TrackUpdatePoints()
{
}

FOPRect CFODrawShape::GetTrackPosition()
{
    return FOPRect();
}

void CFODrawShape::StandardPosition(CRect, FO_CONTROL_HANDLE, int, int, CPoint)
{
}

void CFODrawShape::OnChange(CRect&, CRect&, CPoint)
{
}

BOOL CFODrawShape::LoadPolygon(LPCSTR, LPCSTR)
{
    return 0;
}

BOOL CFODrawShape::ReadPoints(const CString&)
{
    return 0;
}

FOPSimplePolygon CFODrawShape::ConvertToPolygon()
{
    return FOPSimplePolygon();
}

void CFODrawShape::GetPathSimplePolygon(FOPSimpleCompositePolygon&) const
{
}

CFODrawShape* CFODrawShape::DoConvertToPathObj(CDC*, const int&)
{
    return nullptr;
}

BOOL CFODrawShape::IsShapeClosed() const
{
    return TRUE;
}

UINT CFODrawShape::GetClosedState() const
{
    return 0;
}

void CFODrawShape::WhenEndEdit(CFOPCanvasCore*)
{
    m_bLabelEditing = FALSE;
    delete m_pEditFont;
    m_pEditFont = nullptr;
}

void CFODrawShape::DoStartShowEdit(CFOPCanvasCore*, const CPoint&)
{
}

void CFODrawShape::SetEditBoxText(const CString&)
{
}

void CFODrawShape::DoUpdateEdit(CFOPCanvasCore*)
{
}

void CFODrawShape::UpdateMainArea()
{
}

void CFODrawShape::OnDrawTextAndEdit(CDC*, const CRect&, BOOL)
{
}

CFont* CFODrawShape::GetVirFont()
{
    return nullptr;
}

void CFODrawShape::DrawEditBox(CDC*, const CRect&, const CString&, BOOL)
{
}

UINT CFODrawShape::GenEditingLabelAlign()
{
    return 0;
}

CRect CFODrawShape::GetMaxRect()
{
    return CRect();
}

CFont* CFODrawShape::CreateFontA(CDC*)
{
    return nullptr;
}

int CFODrawShape::DoAnimate()
{
    return 0;
}

FOPRect CFODrawShape::GetVisioHandleRect() const
{
    if (m_nPointCount <= 0)
        return FOPRect(0, 0, 0, 0);
    return FOPRect(CFODrawHelper::GetBoundRect(m_lpShapeFloatPoints, m_nPointCount));
}
