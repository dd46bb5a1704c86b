// The line-end object base: settings, cached pens and brushes, outline
// points, drawing through the renderer, SVG, the stored record and the
// single-object file.
#include "shapes/lines/CFOBaseEndObject.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CGdiObject.h"
#include "geometry/CFOArea.h"
#include "geometry/FOPDocFile.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/FOPGdiObjectCache.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/FOSvgFormat.h"

#include <cmath>
#include <cstring>

IMPLEMENT_SERIAL(CFOBaseEndObject, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// The shared object of the description, with one reference for the holder.
CFOPenObject* SharedPen(int nStyle, int nWidth, COLORREF crPen)
{
    FOPenInfo info;
    info.m_nPenStyle = nStyle;
    info.m_nPenWidth = nWidth;
    info.m_crPen = crPen;
    CFOSmartPtr<CFOPenObject> sp(new CFOPenObject);
    sp->SetPenInfo(info);
    CFOPenObject* pShared = CFOPenCache::GetInstance()->FindPen(sp).GetPointer();
    pShared->AddRef();
    return pShared;
}

CFOBrushObject* SharedBrush(int nType, COLORREF crBrush)
{
    FOBrushInfo info;
    info.m_nBrushType = nType;
    info.m_crBrush = crBrush;
    CFOSmartPtr<CFOBrushObject> sp(new CFOBrushObject);
    sp->SetBrushInfo(info);
    CFOBrushObject* pShared = CFOBrushCache::GetInstance()->FindBrush(sp).GetPointer();
    pShared->AddRef();
    return pShared;
}

template <class Obj> void Drop(Obj*& pObj)
{
    if (pObj) {
        pObj->Release();
        pObj = nullptr;
    }
}

// The stored point count is outside input: more than this is a damaged
// record, not a mark.
const int kMaxStoredPoints = 1 << 20;

} // namespace

CFOBaseEndObject::CFOBaseEndObject()
    : m_bSelected(FALSE), m_bFocus(FALSE), m_pTrackPen(nullptr), m_nArrowLength(16), m_nArrowWidth(8),
      m_pPoints(nullptr), m_nPointCount(0), m_pBrushObject(nullptr), m_nLineWidth(1), m_crLine(0),
      m_bNullPen(FALSE), m_nPenStyle(0), m_pPenObject(nullptr), m_crBack(0), m_bTransparent(FALSE),
      m_nBrushType(0), m_nBrushHatch(3), m_ptTip(0, 0), m_ptFrom(0, 0), m_crPattern(RGB(255, 255, 255)),
      m_nTransparentValue(255), m_nBandEnd(0), m_nBandEndKind(0)
{
}

CFOBaseEndObject::CFOBaseEndObject(const CFOBaseEndObject& source) : CFOBaseEndObject()
{
    *this = source;
}

CFOBaseEndObject::~CFOBaseEndObject()
{
    ReleaseTrackPenObject();
    ReleasePenObject();
    ReleaseBrushObject();
    delete[] m_pPoints;
}

CFOBaseEndObject& CFOBaseEndObject::operator=(const CFOBaseEndObject& source)
{
    if (this == &source)
        return *this;
    ReleasePenObject();
    ReleaseBrushObject();
    ReleaseTrackPenObject();
    m_nArrowLength = source.m_nArrowLength;
    m_nArrowWidth = source.m_nArrowWidth;
    m_nLineWidth = source.m_nLineWidth;
    m_crLine = source.m_crLine;
    m_bNullPen = source.m_bNullPen;
    m_nPenStyle = source.m_nPenStyle;
    m_crBack = source.m_crBack;
    m_bTransparent = source.m_bTransparent;
    m_nBrushType = source.m_nBrushType;
    m_nBrushHatch = source.m_nBrushHatch;
    m_crPattern = source.m_crPattern;
    m_nTransparentValue = source.m_nTransparentValue;
    m_ptTip = source.m_ptTip;
    m_ptFrom = source.m_ptFrom;
    AllocMemory(source.m_nPointCount);
    if (m_pPoints && source.m_pPoints)
        std::memcpy(m_pPoints, source.m_pPoints, sizeof(POINT) * size_t(m_nPointCount));
    m_bSelected = FALSE;
    m_bFocus = FALSE;
    return *this;
}

void CFOBaseEndObject::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nArrowLength << m_nArrowWidth;
        ar << int(m_ptTip.x) << int(m_ptTip.y) << int(m_ptFrom.x) << int(m_ptFrom.y);
        ar << DWORD(m_crBack) << m_bTransparent << m_nLineWidth << DWORD(m_crLine) << m_bNullPen << m_nPenStyle;
        ar << m_nBrushType << m_nBrushHatch << DWORD(m_crPattern);
        ar << m_nPointCount;
        for (int i = 0; i < m_nPointCount; i++)
            ar << int(m_pPoints[i].x) << int(m_pPoints[i].y);
        return;
    }
    int x = 0, y = 0;
    DWORD cr = 0;
    ar >> m_nArrowLength >> m_nArrowWidth;
    ar >> x >> y;
    m_ptTip = CPoint(x, y);
    ar >> x >> y;
    m_ptFrom = CPoint(x, y);
    ar >> cr;
    m_crBack = cr;
    ar >> m_bTransparent >> m_nLineWidth >> cr;
    m_crLine = cr;
    ar >> m_bNullPen >> m_nPenStyle >> m_nBrushType >> m_nBrushHatch >> cr;
    m_crPattern = cr;
    ReleasePenObject();
    ReleaseBrushObject();
    ReleaseTrackPenObject();
    int nCount = 0;
    ar >> nCount;
    if (nCount < 0 || nCount > kMaxStoredPoints) {
        AllocMemory(0);
        AfxThrowArchiveException(CArchiveException::badIndex);
    }
    AllocMemory(nCount);
    for (int i = 0; i < nCount; i++) {
        ar >> x >> y;
        m_pPoints[i].x = x;
        m_pPoints[i].y = y;
    }
}

// ---- Geometry

void CFOBaseEndObject::Create(CPoint& ptTip, CPoint& ptFrom)
{
    m_ptTip = ptTip;
    m_ptFrom = ptFrom;
    BuildLineEnd();
}

CFOBaseEndObject* CFOBaseEndObject::Copy() const
{
    return new CFOBaseEndObject(*this);
}

void CFOBaseEndObject::BuildArea(CFOArea* pArea)
{
    BuildLineEnd();
    if (m_nPointCount <= 0 || !m_pPoints || !pArea)
        return;
    const CRect rc = CFODrawHelper::GetBoundRect(m_pPoints, m_nPointCount);
    const CPoint c = rc.CenterPoint();
    const int nHalfL = m_nArrowLength / 2;
    const int nHalfW = m_nArrowWidth / 2;
    POINT corners[4] = {{c.x - nHalfL, c.y - nHalfW},
                        {c.x - nHalfL + m_nArrowLength, c.y - nHalfW},
                        {c.x - nHalfL + m_nArrowLength, c.y - nHalfW + m_nArrowWidth},
                        {c.x - nHalfL, c.y - nHalfW + m_nArrowWidth}};
    pArea->BuildPolygonArea(corners, 4);
}

void CFOBaseEndObject::AllocMemory(int nCount)
{
    delete[] m_pPoints;
    m_pPoints = nullptr;
    m_nPointCount = nCount > 0 ? nCount : 0;
    if (m_nPointCount > 0)
        m_pPoints = new POINT[size_t(m_nPointCount)]();
}

void CFOBaseEndObject::GetPoints(CArray<CPoint, CPoint>& arPoints) const
{
    arPoints.SetSize(m_nPointCount);
    for (int i = 0; i < m_nPointCount; i++)
        arPoints[i] = CPoint(m_pPoints[i]);
}

POINT* CFOBaseEndObject::GetPoints() const
{
    return m_pPoints;
}

void CFOBaseEndObject::SetPoints(const CArray<CPoint, CPoint>& arPoints)
{
    const int nCount = int(arPoints.GetSize());
    AllocMemory(nCount);
    for (int i = 0; i < m_nPointCount; i++) {
        m_pPoints[i].x = arPoints[i].x;
        m_pPoints[i].y = arPoints[i].y;
    }
}

void CFOBaseEndObject::SetPoints(POINT* pPoints, const int& nCount)
{
    AllocMemory(nCount);
    if (pPoints && m_pPoints)
        std::memcpy(m_pPoints, pPoints, sizeof(POINT) * size_t(m_nPointCount));
}

void CFOBaseEndObject::GetLineEndPoints(CPoint& ptTip, CPoint& ptFrom)
{
    ptTip = m_ptTip;
    ptFrom = m_ptFrom;
}

void CFOBaseEndObject::SetLineEndPoints(CPoint ptTip, CPoint ptFrom)
{
    m_ptTip = ptTip;
    m_ptFrom = ptFrom;
    BuildLineEnd();
}

void CFOBaseEndObject::BuildLineEnd()
{
}

CRect CFOBaseEndObject::GetBoundRect() const
{
    if (m_nPointCount < 2 || !m_pPoints)
        return CRect(0, 0, 0, 0);
    return CFODrawHelper::GetBoundRect(m_pPoints, m_nPointCount);
}

// ---- Drawing

void CFOBaseEndObject::DoDrawArrowLine(CDC* pDC, const CPoint& ptFrom, const CPoint& ptTo)
{
    VxDraw()->DoDrawArrowLine(pDC, ptFrom, ptTo);
}

void CFOBaseEndObject::DoDrawArrowAngleArcLine(CDC* pDC, const CPoint& ptStart, const CPoint& ptCenter,
                                               const int& nRadius, const float& fStartAngle,
                                               const float& fSweepAngle, const DWORD& crColor, const int& nFill)
{
    VxDraw()->DoDrawArrowAngleArcLine(pDC, ptStart, ptCenter, nRadius, fStartAngle, fSweepAngle, crColor, nFill);
}

void CFOBaseEndObject::DoDrawArrowPolygon(CDC* pDC, POINT* pPoints, int nCount, const DWORD&)
{
    CBrush brush;
    brush.CreateSolidBrush(m_crLine);
    CBrush* pOld = pDC->SelectObject(&brush);
    VxDraw()->DoDrawArrowPolygon(pDC, pPoints, nCount, m_crLine);
    if (pOld)
        pDC->SelectObject(pOld);
}

void CFOBaseEndObject::PrepareDC(CDC* pDC)
{
    TakePenColor(pDC);
    pDC->SaveDC();
    if (m_bTransparent)
        pDC->SetBkMode(TRANSPARENT);
    if (CBrush* pBrush = GetBrush(pDC))
        pDC->SelectObject(pBrush);
    pDC->SetBkColor(m_crBack);
}

void CFOBaseEndObject::OnDrawLine(CDC* pDC)
{
    PrepareDC(pDC);
    OnDraw(pDC);
    ClearDC(pDC);
}

void CFOBaseEndObject::OnDraw(CDC* pDC)
{
    TakePenColor(pDC);
    if (m_nPointCount >= 2 && m_pPoints)
        DoDrawArrowPolygon(pDC, m_pPoints, m_nPointCount, GetFillColor());
}

void CFOBaseEndObject::OnDrawTrack(CDC* pDC)
{
    if (m_nPointCount >= 2 && m_pPoints)
        TrackPolygon(pDC, m_pPoints, m_nPointCount);
}

void CFOBaseEndObject::ClearDC(CDC* pDC)
{
    pDC->RestoreDC(-1);
}

void CFOBaseEndObject::OnTextEditProperties()
{
}

BOOL CFOBaseEndObject::IsShapeSelected() const
{
    return gfxShapeData.m_nShowSelection ? m_bSelected : FALSE;
}

void CFOBaseEndObject::SetSelectedMode(const int& bSelected)
{
    m_bSelected = bSelected;
}

// ---- SVG

CString CFOBaseEndObject::SVG_Arrow()
{
    CString str = "\n<polygon points=\"";
    CString strPair;
    for (int i = 0; i < m_nPointCount; i++) {
        strPair.Format("%d %d ", int(m_pPoints[i].x), int(m_pPoints[i].y));
        str += strPair;
    }
    str += "\"";
    return str;
}

void CFOBaseEndObject::SVG_Gen(CString& strOut)
{
    CString strColor;
    strColor.Format("rgb(%d,%d,%d)", GetRValue(m_crLine), GetGValue(m_crLine), GetBValue(m_crLine));
    CString strStroke;
    strStroke.Format("stroke=\"%s\" stroke-opacity=\"%s\" stroke-width=\"%s\" %sstroke-linecap=\"%s\" "
                     "stroke-linejoin=\"%s\" stroke-miterlimit=\"%d\"",
                     (LPCSTR)strColor, (LPCSTR)FOSvgNumber(1.0), (LPCSTR)FOSvgNumber(m_nLineWidth), "", "butt",
                     "miter", 10);
    CString strFill;
    strFill.Format("fill=\"rgb(%d,%d,%d)\" fill-opacity=\"%s\" fill-rule=\"%s\"", GetRValue(m_crLine),
                   GetGValue(m_crLine), GetBValue(m_crLine), (LPCSTR)FOSvgNumber(1.0), "evenodd");
    strOut += SVG_Arrow();
    strOut += " " + strStroke + " " + strFill + "/>";
}

// ---- Settings that change the cached pen or brush

void CFOBaseEndObject::SetLineWidth(const int& nWidth)
{
    ReleasePenObject();
    m_nLineWidth = nWidth;
}

void CFOBaseEndObject::SetLineColor(const DWORD& crLine)
{
    ReleasePenObject();
    ReleaseBrushObject();
    m_crLine = crLine;
}

void CFOBaseEndObject::SetNullPen(const BOOL& bNull)
{
    ReleasePenObject();
    m_bNullPen = bNull;
}

void CFOBaseEndObject::SetPenStyle(const int& nStyle)
{
    ReleasePenObject();
    m_nPenStyle = nStyle;
}

void CFOBaseEndObject::SetBkColor(const DWORD& crBack)
{
    ReleaseBrushObject();
    m_crBack = crBack;
}

void CFOBaseEndObject::SetTransparent(const BOOL& bTransparent)
{
    ReleaseBrushObject();
    m_bTransparent = bTransparent;
}

void CFOBaseEndObject::SetBrushType(const int& nType)
{
    ReleaseBrushObject();
    if (nType >= 0 && nType <= 3)
        m_nBrushType = nType;
}

void CFOBaseEndObject::SetBrushHatch(const int& nHatch)
{
    ReleaseBrushObject();
    if (nHatch >= 0 && nHatch <= 5)
        m_nBrushHatch = nHatch;
}

void CFOBaseEndObject::SetPatternColor(const DWORD& crPattern)
{
    ReleaseBrushObject();
    m_crPattern = crPattern;
}

// ---- Pens and brushes

CBrush* CFOBaseEndObject::CreateBrush(CDC*)
{
    CBrush* pBrush = new CBrush;
    if (m_nBrushType == 1) {
        LOGBRUSH lb = {BS_NULL, m_crLine, ULONG_PTR(m_nBrushHatch)};
        pBrush->CreateBrushIndirect(&lb);
    } else if (m_nBrushType == 2 || m_nBrushType == 3) {
        pBrush->CreateHatchBrush(m_nBrushHatch, m_crPattern);
    } else {
        pBrush->CreateSolidBrush(m_crLine);
    }
    return pBrush;
}

CBrush* CFOBaseEndObject::GetBrush(CDC*)
{
    // The cache's type 0 is hollow, 1 solid.
    if (!m_pBrushObject)
        m_pBrushObject = m_nBrushType == 1 ? SharedBrush(0, m_crLine) : SharedBrush(1, m_crLine);
    return m_pBrushObject->GetBrush();
}

void CFOBaseEndObject::ReleaseBrushObject()
{
    Drop(m_pBrushObject);
}

CPen* CFOBaseEndObject::CreatePen(CDC*)
{
    const int nWidth = m_nLineWidth == -1 ? 1 : m_nLineWidth;
    CPen* pPen = new CPen;
    if (m_bNullPen) {
        pPen->CreatePen(PS_NULL, nWidth, m_crLine);
        return pPen;
    }
    unsigned long dashes[16] = {};
    int nDashes = 0;
    CFODrawHelper::GenerateLineStyle(nWidth, m_nPenStyle, dashes, nDashes);
    if (nDashes < 0 || nDashes > 16)
        nDashes = 0;
    LOGBRUSH lb = {BS_SOLID, m_crLine, 0};
    const int nStyle = PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER;
    // A user style needs at least one entry.
    if (nDashes > 0)
        pPen->CreatePen(nStyle | PS_USERSTYLE, nWidth, &lb, nDashes, reinterpret_cast<DWORD*>(dashes));
    else
        pPen->CreatePen(nStyle, nWidth, &lb);
    return pPen;
}

CPen* CFOBaseEndObject::GetPen(CDC*)
{
    if (!m_pPenObject)
        m_pPenObject = SharedPen(m_bNullPen ? PS_NULL : m_nPenStyle, m_nLineWidth, m_crLine);
    return m_pPenObject->GetPen();
}

void CFOBaseEndObject::ReleasePenObject()
{
    Drop(m_pPenObject);
}

CPen* CFOBaseEndObject::GetTrackPen(CDC*)
{
    if (!m_pTrackPen)
        m_pTrackPen = SharedPen(0, m_nLineWidth, gfxData.m_crSelectColor);
    return m_pTrackPen->GetPen();
}

void CFOBaseEndObject::ReleaseTrackPenObject()
{
    Drop(m_pTrackPen);
}

// ---- Files

CFile* CFOBaseEndObject::GetFile(LPCTSTR lpszPathName, UINT nOpenFlags, CFileException* pError)
{
    return FOPDocFile::Open(lpszPathName, nOpenFlags, pError);
}

void CFOBaseEndObject::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    FOPDocFile::Release(pFile, bAbort);
}

BOOL CFOBaseEndObject::SaveDocument(LPCTSTR lpszPathName)
{
    return FOPDocFile::Run(*this, lpszPathName, FALSE);
}

BOOL CFOBaseEndObject::OpenDocument(LPCTSTR lpszPathName)
{
    return FOPDocFile::Run(*this, lpszPathName, TRUE);
}

// ---- What the kinds share

int CFOBaseEndObject::MoreNear(float fValue)
{
    const float fAbs = fValue < 0.0f ? -fValue : fValue;
    // Beyond the int range (or not a number) the coordinate saturates.
    if (!(fAbs < 2147483520.0f))
        return fValue < 0.0f ? -2147483647 : 2147483647;
    int n = int(fAbs);
    if (fAbs - float(n) >= 0.5f)
        n++;
    return fValue < 0.0f ? -n : n;
}

void CFOBaseEndObject::GetDirection(double& dCos, double& dSin) const
{
    const double dAngle = std::atan2(double(m_ptTip.y - m_ptFrom.y), double(m_ptTip.x - m_ptFrom.x));
    dCos = std::cos(dAngle);
    dSin = std::sin(dAngle);
}

CPoint CFOBaseEndObject::OffsetPoint(const CPoint& ptBase, double dCos, double dSin, double s, double t) const
{
    const double a = s * m_nArrowLength;
    const double b = t * m_nArrowWidth;
    const double x = ptBase.x + a * dCos - b * dSin;
    const double y = ptBase.y + a * dSin + b * dCos;
    return CPoint(MoreNear(float(x)), MoreNear(float(y)));
}

void CFOBaseEndObject::BuildFromOffsets(const FOEndOffset* pOffsets, int nCount)
{
    double c = 1.0, s = 0.0;
    GetDirection(c, s);
    AllocMemory(nCount);
    for (int nPass = 0; nPass < 2; nPass++) {
        for (int i = 0; i < nCount; i++) {
            const int nBase = pOffsets[i].nBase;
            const bool bFromTip = nBase < 0 || nBase >= nCount;
            if (bFromTip != (nPass == 0))
                continue;
            const CPoint ptBase = bFromTip ? m_ptTip : CPoint(m_pPoints[nBase]);
            const CPoint pt = OffsetPoint(ptBase, c, s, pOffsets[i].s, pOffsets[i].t);
            m_pPoints[i].x = pt.x;
            m_pPoints[i].y = pt.y;
        }
    }
}

CPoint CFOBaseEndObject::SegmentPoint(int nIndex) const
{
    if (nIndex == FO_END_TIP || nIndex < 0 || nIndex >= m_nPointCount || !m_pPoints)
        return m_ptTip;
    return CPoint(m_pPoints[nIndex]);
}

void CFOBaseEndObject::DrawSegments(CDC* pDC, const FOEndSegment* pSegments, int nCount)
{
    for (int i = 0; i < nCount; i++)
        DoDrawArrowLine(pDC, SegmentPoint(pSegments[i].nFrom), SegmentPoint(pSegments[i].nTo));
}

void CFOBaseEndObject::TrackSegments(CDC* pDC, const FOEndSegment* pSegments, int nCount)
{
    for (int i = 0; i < nCount; i++)
        VxDraw()->GDILine(pDC, SegmentPoint(pSegments[i].nFrom), SegmentPoint(pSegments[i].nTo));
}

void CFOBaseEndObject::DrawCircle(CDC* pDC, const CPoint& ptCenter, int nRadius, const CPoint& ptStart,
                                  DWORD crColor, int nFill)
{
    DoDrawArrowAngleArcLine(pDC, ptStart, ptCenter, nRadius, 0.0f, 360.0f, crColor, nFill);
}

void CFOBaseEndObject::TrackCircle(CDC* pDC, const CPoint& ptCenter, int nRadius)
{
    CGdiObject* pOld = pDC->SelectStockObject(NULL_BRUSH);
    RECT rc = {ptCenter.x - nRadius, ptCenter.y - nRadius, ptCenter.x + nRadius, ptCenter.y + nRadius};
    VxDraw()->GDIEllipse(pDC, &rc);
    if (pOld)
        pDC->SelectObject(pOld);
}

void CFOBaseEndObject::TrackPolygon(CDC* pDC, POINT* pPoints, int nCount)
{
    CGdiObject* pOld = pDC->SelectStockObject(NULL_BRUSH);
    VxDraw()->GDIPolygon(pDC, pPoints, nCount);
    if (pOld)
        pDC->SelectObject(pOld);
}

COLORREF CFOBaseEndObject::GetFillColor() const
{
    return (m_nBrushType == 2 || m_nBrushType == 3) ? m_crPattern : m_crLine;
}

BOOL CFOBaseEndObject::ReadPenColor(CDC* pDC, COLORREF& crPen)
{
    if (!pDC || !pDC->GetSafeHdc())
        return FALSE;
    HGDIOBJ hPen = ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_PEN);
    if (!hPen)
        return FALSE;
    if (::GetObjectType(hPen) == OBJ_EXTPEN) {
        // The style entries follow the fixed part; room for a few.
        BYTE buffer[sizeof(EXTLOGPEN) + 32 * sizeof(DWORD)] = {};
        if (!::GetObjectA(hPen, sizeof buffer, buffer))
            return FALSE;
        crPen = reinterpret_cast<EXTLOGPEN*>(buffer)->elpColor;
        return TRUE;
    }
    LOGPEN lp = {};
    if (!::GetObjectA(hPen, sizeof lp, &lp))
        return FALSE;
    crPen = lp.lopnColor;
    return TRUE;
}

void CFOBaseEndObject::TakePenColor(CDC* pDC)
{
    COLORREF crPen = 0;
    if (!ReadPenColor(pDC, crPen))
        return;
    const COLORREF crFillBefore = GetFillColor();
    // The cached pen and brush are described in the line colour: kept for
    // another colour they would no longer match the settings.
    const bool bLineChanged = crPen != m_crLine;
    if (bLineChanged)
        ReleasePenObject();
    m_crLine = crPen;
    m_crPattern = crPen;
    if (bLineChanged || GetFillColor() != crFillBefore)
        ReleaseBrushObject();
}
