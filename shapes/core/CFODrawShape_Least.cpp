// Plain base bodies of the drawing shape's operations whose behaviour
// belongs to the geometry, drawing, text, tracking, event and export layers
// of the shape: each answers as a shape without that behaviour does.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArchive.h"
#include "render/CFODrawHelper.h"

void CFODrawShape::GeometryLabel(CFOArea* pArea)
{
    CFOBaseShape::GeometryLabel(pArea);
}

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

BOOL CFODrawShape::IsTextWrap() const
{
    return m_bTextWrap;
}

void CFODrawShape::DoUpdateFont(CDC*)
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

void CFODrawShape::DoSubMenuChange(const int&, const CString&)
{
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

void CFODrawShape::DoModelSwitch(const int&)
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

int CFODrawShape::GetRotateAngleNew(const CPoint&, const CPoint&) const
{
    return 0;
}

void CFODrawShape::DrawLabel(CDC*)
{
}

void CFODrawShape::DrawTrackLabel(CDC*)
{
}

void CFODrawShape::AddGeometryUpdated(CFOArea*, const CPoint&, const CSize&)
{
}

void CFODrawShape::RepositionPorts()
{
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

void CFODrawShape::DrawTextA(CDC*, const CString&, CRect, UINT)
{
}

void CFODrawShape::DrawTextWithColor(CDC*, const CString&, CRect, UINT, COLORREF)
{
}

int CFODrawShape::GetPlusSpotCount() const
{
    return 0;
}

BOOL CFODrawShape::DoHitEditLabel(const CPoint&)
{
    return 0;
}

BOOL CFODrawShape::UpdateShapeCaption(const CString&)
{
    return 0;
}

CString CFODrawShape::GenEditingLabel()
{
    return GetObjectCaption();
}

void CFODrawShape::TrackOffsetPoints(int, int, CPoint)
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

void CFODrawShape::AdjustTextBoxSize(CDC*)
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

CRect CFODrawShape::GetTextBoxPosition()
{
    return CRect();
}

void CFODrawShape::OnDrawTextAndEdit(CDC*, const CRect&, BOOL)
{
}

int CFODrawShape::DoDrawText(CDC*, CString, CRect, UINT, RECT*, int)
{
    return 0;
}

CString CFODrawShape::SVGGenDrawText(CDC*, const CString&, CRect, UINT, COLORREF, BOOL, BOOL, const CString&)
{
    return CString();
}

CString CFODrawShape::DXFGenDrawText(CDC*, const CString&, CRect, UINT, COLORREF, BOOL, BOOL, const CString&)
{
    return CString();
}

CFont* CFODrawShape::GetVirFont()
{
    return nullptr;
}

void CFODrawShape::DrawEditBox(CDC*, const CRect&, const CString&, BOOL)
{
}

BOOL CFODrawShape::HitLabelTextPos(const CPoint&)
{
    return 0;
}

void CFODrawShape::UpdateLabelPosition()
{
}

CRect CFODrawShape::CalcLabelPosition(CDC*, int&) const
{
    return CRect();
}

UINT CFODrawShape::GenEditingLabelAlign()
{
    return 0;
}

UINT CFODrawShape::GenLabelAlign()
{
    return 0;
}

CPoint CFODrawShape::GenLabelCenter() const
{
    return CPoint();
}

CSize CFODrawShape::GetTextSize(CDC*, const CRect&, const CString&, BOOL)
{
    return CSize();
}

CRect CFODrawShape::GetDrawTextSpace(CDC*)
{
    return CRect();
}

int CFODrawShape::CreateTextArray(CDC*, CString, CRect, CStringArray&)
{
    return 0;
}

void CFODrawShape::OnDrawBullet(CDC*, CRect&, UINT, CString)
{
}

UINT CFODrawShape::GetDrawFormatType()
{
    return 0;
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
