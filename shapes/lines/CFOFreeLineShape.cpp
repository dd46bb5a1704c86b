#include "shapes/lines/CFOFreeLineShape.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "geometry/CFOArea.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/FOGlobalData.h"
#include "shapes/core/DrawShapeMapping.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/FOLineSupport.h"
#include "shapes/special/CFOPSubGraphShape.h"

using namespace DrawShapeMapping;

IMPLEMENT_SERIAL(CFOFreeLineShape, CFODrawShape, VERSIONABLE_SCHEMA | 1)

CFOFreeLineShape::CFOFreeLineShape()
{
    SetPolyObject(TRUE);
    SetEditPointAllowed(TRUE);
    ShowShadowProp(TRUE);
    ShowFillProp(TRUE);
    m_pLineStartObject = nullptr;
    m_pLineEndObject = nullptr;
    SetType(FO_COMP_FREELINE);
    AllowTextWrap(FALSE);
}

CFOFreeLineShape::CFOFreeLineShape(const CFOFreeLineShape& source) : CFODrawShape()
{
    m_pLineStartObject = nullptr;
    m_pLineEndObject = nullptr;
    AllowTextWrap(FALSE);
    SetPolyObject(TRUE);
    *this = source;
}

CFOFreeLineShape::~CFOFreeLineShape()
{
    delete m_pLineStartObject;
    m_pLineStartObject = nullptr;
    delete m_pLineEndObject;
    m_pLineEndObject = nullptr;
}

CFOFreeLineShape& CFOFreeLineShape::operator=(const CFOFreeLineShape& source)
{
    if (this == &source)
        return *this;
    CFODrawShape::operator=(source);
    delete m_pLineStartObject;
    m_pLineStartObject = nullptr;
    delete m_pLineEndObject;
    m_pLineEndObject = nullptr;
    BuildLineStartObject(source.GetStartArrowType());
    BuildLineEndObject(source.GetEndArrowType());
    DoEndPropChange();
    return *this;
}

CFODrawShape* CFOFreeLineShape::Copy() const
{
    return new CFOFreeLineShape(*this);
}

// ---- Record and own file

void CFOFreeLineShape::Serialize(CArchive& ar)
{
    CFODrawShape::Serialize(ar);
    FOSerializeLineEnds(ar, GetShapeVersion(), m_pLineStartObject, m_pLineEndObject, [](CArchive& a) {
        return ReadOwnedArchiveObject(a, RUNTIME_CLASS(CFOBaseEndObject));
    });
}

CFile* CFOFreeLineShape::GetFile(LPCSTR lpszPathName, UINT nOpenFlags, CFileException* pError)
{
    return FOIUnknown::GetFile(lpszPathName, nOpenFlags, pError);
}

BOOL CFOFreeLineShape::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL CFOFreeLineShape::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}

// ---- Creation

void CFOFreeLineShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rcPos.left, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, rcPos.top);
    m_lpShapePoints[2] = CPoint(rcPos.right, rcPos.bottom);
    m_lpShapePoints[3] = CPoint(rcPos.left, rcPos.bottom);
    UpdateDataManager();
    if (IsUpRightMode())
        CreateUpRightModeLine();
    CFODrawShape::Create(FOPRect(GetMaxRect()), strCaption);
}

void CFOFreeLineShape::CreateFromPoints(const POINT* pPoints, int nCount)
{
    const int n = pPoints && nCount > 0 ? nCount : 0;
    AllocMemory(n);
    for (int i = 0; i < n; i++)
        m_lpShapePoints[i] = pPoints[i];
    UpdateDataManager();
    if (IsUpRightMode())
        CreateUpRightModeLine();
    else if (IsZhiLine())
        SetUpRightMode(TRUE);
    CFODrawShape::Create(FOPRect(GetMaxRect()), CString());
}

BOOL CFOFreeLineShape::Create(CArray<CPoint, CPoint>* pPoints)
{
    if (!pPoints)
        CreateFromPoints(nullptr, 0);
    else
        CreateFromPoints(pPoints->GetData(), int(pPoints->GetSize()));
    return TRUE;
}

BOOL CFOFreeLineShape::Create(const POINT* pPoints, int nCount)
{
    CreateFromPoints(pPoints, nCount);
    return TRUE;
}

// ---- End objects

CFOBaseEndObject* CFOFreeLineShape::GetLineStartObject() const
{
    return m_pLineStartObject;
}

CFOBaseEndObject* CFOFreeLineShape::GetLineEndObject() const
{
    return m_pLineEndObject;
}

void CFOFreeLineShape::SetLineStartObject(CFOBaseEndObject* pObj)
{
    if (m_pLineStartObject != pObj)
        delete m_pLineStartObject;
    m_pLineStartObject = pObj;
    if (!pObj)
        SetStartArrowType2(0);
}

void CFOFreeLineShape::SetLineEndObject(CFOBaseEndObject* pObj)
{
    if (m_pLineEndObject != pObj)
        delete m_pLineEndObject;
    m_pLineEndObject = pObj;
    if (!pObj)
        SetEndArrowType2(0);
}

void CFOFreeLineShape::RemoveLineStartObject()
{
    if (!m_pLineStartObject)
        return;
    delete m_pLineStartObject;
    m_pLineStartObject = nullptr;
    SetStartArrowType2(0);
}

void CFOFreeLineShape::RemoveLineEndObject()
{
    if (!m_pLineEndObject)
        return;
    delete m_pLineEndObject;
    m_pLineEndObject = nullptr;
    SetEndArrowType2(0);
}

void CFOFreeLineShape::BuildLineStartObject(const int& nType)
{
    const int n = nType;
    RemoveLineStartObject();
    PutPropIntValue(1400, n);
    if (n >= 1 && n <= 39)
        SetLineStartObject(FONewLineEndObject(n));
}

void CFOFreeLineShape::BuildLineEndObject(const int& nType)
{
    const int n = nType;
    RemoveLineEndObject();
    PutPropIntValue(1401, n);
    if (n >= 1 && n <= 39)
        SetLineEndObject(FONewLineEndObject(n));
}

// ---- Properties

BOOL CFOFreeLineShape::IsUpRightMode() const
{
    return ReadBool(P_ID_LINE_UPRIGHT_MODE, FALSE);
}

void CFOFreeLineShape::SetUpRightMode(BOOL bUpRight)
{
    PutPropBoolValue(P_ID_LINE_UPRIGHT_MODE, bUpRight);
}

void CFOFreeLineShape::DoAddCustProp()
{
    CFODrawShape::DoAddCustProp();
    FOP_CUST_PROP rec;
    rec.m_nId = P_ID_LINE_UPRIGHT_MODE;
    rec.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    rec.m_varValue.m_bValue = FALSE;
    m_arCustProp.Add(rec);
}

void CFOFreeLineShape::DoEndPropChange()
{
    CFODrawShape::DoEndPropChange();
    if (GetPenStyle() == 0)
        SetNullPen(GetLineWidth() == 0);
    BuildLineStartObject(GetStartArrowType());
    FOSizeLineEnd(m_pLineStartObject, GetStartArrowWidth(), GetStartArrowLength(), *this);
    BuildLineEndObject(GetEndArrowType());
    FOSizeLineEnd(m_pLineEndObject, GetEndArrowWidth(), GetEndArrowLength(), *this);
}

BOOL CFOFreeLineShape::IsShapeClosed() const
{
    return FALSE;
}

// ---- Editing

BOOL CFOFreeLineShape::IsZhiLine()
{
    return FOIsZhiLine(m_lpShapePoints, m_nPointCount);
}

CPoint CFOFreeLineShape::GetCurrentPoint(const CRect& rc, FO_CONTROL_HANDLE nHandle)
{
    return FOLineHandlePoint(rc, int(nHandle));
}

void CFOFreeLineShape::CreateUpRightModeLine()
{
    if (!m_lpShapePoints || m_nPointCount <= 0)
        return;
    CArray<CPoint, CPoint> arRoute;
    FOUpRightRoute(m_lpShapePoints[0], m_lpShapePoints[m_nPointCount - 1],
                   [this](const CRect& rc, int nHandle) { return GetCurrentPoint(rc, FO_CONTROL_HANDLE(nHandle)); },
                   arRoute);
    const int n = int(arRoute.GetSize());
    AllocMemory(n);
    for (int i = 0; i < n; i++)
        m_lpShapePoints[i] = arRoute[i];
    UpdateDataManager();
}

BOOL CFOFreeLineShape::OffsetPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex >= m_nPointCount)
        return FALSE;
    const CRect rcOld(GetSnapRect());
    const CFOMatrix& m = *GetValidateMatrix();
    const FOLineVertexMove mv = FOLineMoveVertex(m, m_lpShapeFloatPoints, m_nPointCount, nIndex, ptOffset,
                                                 IsUpRightMode());
    if (mv.bMovePrev) {
        m_lpShapePoints[nIndex - 1] = mv.ptPrev;
        m_lpShapeFloatPoints[nIndex - 1] = FOPFloat(ToLocal(m, mv.ptPrev));
    }
    m_lpShapeFloatPoints[nIndex] = FOPFloat(ToLocal(m, mv.ptVertex));
    for (int i = 0; i < m_nPointCount; i++)
        m_lpShapePoints[i] = ToCanvas(m, m_lpShapeFloatPoints[i]);
    UpdateHardWay();
    RepositionPortsNew(rcOld, CRect(GetSnapRect()));
    return TRUE;
}

BOOL CFOFreeLineShape::TrackOffsetPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex >= m_nTrackPointCount || nIndex >= m_nPointCount)
        return FALSE;
    const CFOMatrix m = *GetValidateMatrix();
    const FOLineVertexMove mv = FOLineMoveVertex(m, m_lpShapeFloatPoints, m_nPointCount, nIndex, ptOffset,
                                                 IsUpRightMode());
    if (mv.bMovePrev)
        m_lpTrackPoints[nIndex - 1] = mv.ptPrev;
    m_lpTrackPoints[nIndex] = mv.ptVertex;
    return TRUE;
}

BOOL CFOFreeLineShape::GetRotateSpotLocation(CPoint& pt)
{
    return CFODrawShape::GetRotateSpotLocation(pt);
}

void CFOFreeLineShape::GeometryUpdated(CFOArea* pArea)
{
    const CFODrawShape* pMain = GetMainShape();
    if (pMain && !pMain->IsKindOf(RUNTIME_CLASS(CFOPSubGraphShape))) {
        if (!pArea)
            return;
        FOPRect rc = GetSimpleDrawRect();
        pArea->BuildRect(rc);
        rc.right += 1;
        rc.bottom += 1;
        m_rcPosition = rc;
        CalcExtendBoundRect(m_rcPosition);
        m_bRectsDirty = TRUE;
        return;
    }
    if (!pArea || !m_lpShapePoints || m_nPointCount <= 0)
        return;
    FOBuildLineArea(*this, pArea);
    FOPRect rc = pArea->GetBoundingRect();
    rc.right += 1;
    rc.bottom += 1;
    m_rcPosition = rc;
    CalcExtendBoundRect(m_rcPosition);
    m_bRectsDirty = TRUE;
}

void CFOFreeLineShape::GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const
{
    poly.Clear();
    FOPSimplePolygon line(16, 16);
    for (int i = 0; i < m_nPointCount; i++)
        line.Insert(i, FOPPoint(m_lpShapePoints[i].x, m_lpShapePoints[i].y));
    poly.Insert(line, 65535);
}

CFODrawShape* CFOFreeLineShape::DoConvertToPathObj(CDC* pDC, const int& bCurve)
{
    FOPSimpleCompositePolygon poly(16, 16);
    GetPathSimplePolygon(poly);
    return ConvertToPathShape(pDC, poly, 0, bCurve);
}

// ---- Drawing

void CFOFreeLineShape::PrepareDC(CDC* pDC)
{
    CFODrawShape::PrepareDC(pDC);
}

void CFOFreeLineShape::ClearDC(CDC* pDC)
{
    CFODrawShape::ClearDC(pDC);
}

void CFOFreeLineShape::PrepareShadowDC(CDC* pDC)
{
    DoPreProp();
    pDC->SaveDC();
    if (gfxData.m_bNoPrepareDC || !IsShadowPropShow())
        return;
    if (CBrush* pBrush = GetShadowBrush(pDC))
        pDC->SelectObject(pBrush);
    // A line strokes its shadow: a pen of the shadow colour, not a null pen.
    if (CPen* pPen = FOLineShadowPen(GetLineWidth(), m_crCacheShadowColor))
        pDC->SelectObject(pPen);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetBkColor(GetShadowColor());
    pDC->SetTextColor(GetShadowPatternColor());
}

void CFOFreeLineShape::DrawBody(CDC* pDC)
{
    FODrawLineBody(*this, pDC, FALSE);
}

void CFOFreeLineShape::OnDrawFlat(CDC* pDC)
{
    DrawBody(pDC);
}

void CFOFreeLineShape::OnDraw3d(CDC* pDC)
{
    DrawBody(pDC);
}

void CFOFreeLineShape::OnDrawShadow(CDC* pDC)
{
    FODrawLineShadow(*this, pDC);
}

void CFOFreeLineShape::OnDrawTrackCustom(CDC* pDC)
{
    FODrawLineTrack(*this, pDC);
}

void CFOFreeLineShape::DoDrawVisioOrderLine(CDC* pDC)
{
    if (!m_lpShapePoints || m_nPointCount <= 0)
        return;
    CArray<CPoint, CPoint> arPoints;
    arPoints.SetSize(m_nPointCount);
    for (int i = 0; i < m_nPointCount; i++)
        arPoints[i] = m_lpShapePoints[i];
    pDC->LPtoDP(arPoints.GetData(), m_nPointCount);
    if (IsMainObj())
        DrawMainShapeBorder(pDC, &arPoints, 0, 0);
    else
        DrawSecondShapeBorder(pDC, &arPoints, 0, 0);
}
