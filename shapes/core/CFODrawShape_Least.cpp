// Plain base bodies of the drawing shape's operations whose behaviour
// belongs to the geometry, drawing, text, tracking, event and export layers
// of the shape: each answers as a shape without that behaviour does.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArchive.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "render/FOPGdiObjectCache.h"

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

void CFODrawShape::GetCurrentEditText(CString& strText)
{
    strText = m_strEditText;
}

void CFODrawShape::SetCurrentEditText(const CString& strText)
{
    m_strEditText = strText;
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

void CFODrawShape::OnDrawOnlyCenterTrack(CDC*)
{
}

void CFODrawShape::OnDrawMoveTrack(CDC*)
{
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

void CFODrawShape::OnDrawTextAndEdit(CDC*, const CRect&, BOOL)
{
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

CPen* CFODrawShape::GetTrackPen(CDC*)
{
    if (!m_pTrackPenObject) {
        FOPenInfo info;
        info.m_nPenStyle = PS_SOLID;
        info.m_nPenWidth = GetLineWidth();
        info.m_crPen = gfxData.m_crSelectColor;
        CFOSmartPtr<CFOPenObject> sp(new CFOPenObject);
        sp->SetPenInfo(info);
        CFOPenCache::GetInstance()->FindPen(sp);
        m_pTrackPenObject = sp.GetPointer();
        m_pTrackPenObject->AddRef();
    }
    return m_pTrackPenObject->GetPen();
}

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArchive.h"
#include "framework/CGdiObject.h"
#include "render/CFODrawHelper.h"
