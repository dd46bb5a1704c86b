// Least bodies of the line-end object: the settings, the record and plain
// drawing of the outline that a kind computes.
#include "shapes/lines/CFOBaseEndObject.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CGdiObject.h"
#include "geometry/CFOArea.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "shapes/core/FOSvgFormat.h"

IMPLEMENT_SERIAL(CFOBaseEndObject, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
// The kinds by arrow style, found by their runtime class: a kind that is not
// in the library is not made.
const char* const kEndKinds[40] = {
    nullptr,
    "CFONormalArrowObject", "CFOEmptyArrowObject", "CFOSolidArrowObject", "CFOEmptyTriArrowObject",
    "CFOSolidTriArrowObject", "CFOEmptyRTriArrowObject", "CFOSolidRTriArrowObject", "CFOEmptyRectArrowObject",
    "CFOSolidRectArrowObject", "CFOEmptyRoundArrowObject", "CFOSolidRoundArrowObject", "CFOEmptyFlagArrowObject",
    "CFOSolidFlagArrowObject", "CFOCrossArrowObject", "CFOXArrowObject", "CFOBiCrossArrowObject",
    "CFOTriCrossArrowObject", "CFOAntennaArrowObject", "CFOXAntennaArrowObject", "CFOAntennaRoundArrowObject",
    "CFOTRoundArrowObject", "CFORoundCrossArrowObject", "CFORoundBiCrossArrowObject", "CFORounTriCrossArrowObject",
    "CFORoundFlagArrowObject", "CFOSRoundCrossObject", "CFOSRoundBiCrossArrowObject", "CFOSRoundTriCrossObject",
    "CFOSRoundFlagArrowObject", "CFOBiTriArrowObject", "CFOSBiTriArrowObject", "CFONormalCrossArrowObject",
    "CFOBiNormalCrossArrowObject", "CFORounTriArrowObject", "CFOSRoundTriArrowObject", "CFORoundRTriArrowObject",
    "CFOSRoundRTriArrowObject", "CFOEArrowObject", "CFOTArrowObject",
};
} // namespace

CFOBaseEndObject* FOCreateEndObject(int nStyle)
{
    if (nStyle < 1 || nStyle > 39)
        return nullptr;
    CRuntimeClass* pClass = CRuntimeClass::FromName(kEndKinds[nStyle]);
    if (!pClass || !pClass->IsDerivedFrom(RUNTIME_CLASS(CFOBaseEndObject)))
        return nullptr;
    return static_cast<CFOBaseEndObject*>(pClass->CreateObject());
}

CFOBaseEndObject::CFOBaseEndObject(const CFOBaseEndObject& source) : CObject()
{
    *this = source;
}

CFOBaseEndObject& CFOBaseEndObject::operator=(const CFOBaseEndObject& source)
{
    if (this == &source)
        return *this;
    m_nArrowLength = source.m_nArrowLength;
    m_nArrowWidth = source.m_nArrowWidth;
    m_nLineWidth = source.m_nLineWidth;
    m_crLine = source.m_crLine;
    m_crBack = source.m_crBack;
    m_ptTip = source.m_ptTip;
    m_ptFrom = source.m_ptFrom;
    m_nTransparentValue = source.m_nTransparentValue;
    AllocMemory(source.m_nPointCount);
    for (int i = 0; i < m_nPointCount; i++)
        m_pPoints[i] = source.m_pPoints[i];
    m_bSelected = FALSE;
    m_bFocus = FALSE;
    return *this;
}

CFOBaseEndObject::~CFOBaseEndObject()
{
    delete[] m_pPoints;
}

CFOBaseEndObject* CFOBaseEndObject::Copy() const
{
    return new CFOBaseEndObject(*this);
}

void CFOBaseEndObject::AllocMemory(int nCount)
{
    delete[] m_pPoints;
    m_pPoints = nullptr;
    m_nPointCount = nCount > 0 ? nCount : 0;
    if (m_nPointCount > 0)
        m_pPoints = new POINT[size_t(m_nPointCount) * 2]();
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

void CFOBaseEndObject::BuildArea(CFOArea* pArea)
{
    BuildLineEnd();
    if (!pArea || m_nPointCount <= 0)
        return;
    const CRect rc = CFODrawHelper::GetBoundRect(m_pPoints, m_nPointCount);
    const CPoint c = rc.CenterPoint();
    POINT corners[4] = {{c.x - m_nArrowLength / 2, c.y - m_nArrowWidth / 2},
                        {c.x + m_nArrowLength / 2, c.y - m_nArrowWidth / 2},
                        {c.x + m_nArrowLength / 2, c.y + m_nArrowWidth / 2},
                        {c.x - m_nArrowLength / 2, c.y + m_nArrowWidth / 2}};
    pArea->BuildPolygonArea(corners, 4);
}

void CFOBaseEndObject::Serialize(CArchive& ar)
{
    // Items the least form does not keep are stored with their defaults.
    if (ar.IsStoring()) {
        ar << m_nArrowLength << m_nArrowWidth << int(m_ptTip.x) << int(m_ptTip.y) << int(m_ptFrom.x)
           << int(m_ptFrom.y) << DWORD(m_crBack) << int(0) << m_nLineWidth << DWORD(m_crLine) << int(0) << int(0)
           << int(0) << int(3) << DWORD(0xFFFFFF) << m_nPointCount;
        for (int i = 0; i < m_nPointCount; i++)
            ar << int(m_pPoints[i].x) << int(m_pPoints[i].y);
        return;
    }
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, nUnused = 0, n = 0;
    DWORD crBack = 0, crLine = 0, crUnused = 0;
    ar >> m_nArrowLength >> m_nArrowWidth >> x1 >> y1 >> x2 >> y2 >> crBack >> nUnused >> m_nLineWidth >> crLine
        >> nUnused >> nUnused >> nUnused >> nUnused >> crUnused >> n;
    m_ptTip = CPoint(x1, y1);
    m_ptFrom = CPoint(x2, y2);
    m_crBack = crBack;
    m_crLine = crLine;
    // A mark has a handful of points; a count beyond what the input can
    // hold is damage.
    if (n < 0 || ULONGLONG(n) * 8 > ar.GetFile()->GetLength())
        AfxThrowArchiveException(CArchiveException::badIndex);
    AllocMemory(n);
    for (int i = 0; i < n; i++) {
        int x = 0, y = 0;
        ar >> x >> y;
        m_pPoints[i].x = x;
        m_pPoints[i].y = y;
    }
}

void CFOBaseEndObject::SVG_Gen(CString& strOut)
{
    strOut += "\n<polygon points=\"";
    for (int i = 0; i < m_nPointCount; i++) {
        CString strPair;
        strPair.Format("%d %d ", int(m_pPoints[i].x), int(m_pPoints[i].y));
        strOut += strPair;
    }
    CString strAttr;
    strAttr.Format("\" stroke=\"rgb(%d,%d,%d)\" stroke-width=\"%s\" fill=\"rgb(%d,%d,%d)\"/>", GetRValue(m_crLine),
                   GetGValue(m_crLine), GetBValue(m_crLine), (LPCSTR)FOSvgNumber(m_nLineWidth), GetRValue(m_crLine),
                   GetGValue(m_crLine), GetBValue(m_crLine));
    strOut += strAttr;
}

void CFOBaseEndObject::PrepareDC(CDC* pDC)
{
    pDC->SaveDC();
}

void CFOBaseEndObject::OnDrawLine(CDC* pDC)
{
    PrepareDC(pDC);
    OnDraw(pDC);
    ClearDC(pDC);
}

void CFOBaseEndObject::OnDraw(CDC* pDC)
{
    if (m_nPointCount < 2)
        return;
    VxDraw()->DoDrawArrowPolygon(pDC, m_pPoints, m_nPointCount, m_crLine);
}

void CFOBaseEndObject::OnDrawTrack(CDC* pDC)
{
    if (m_nPointCount < 2)
        return;
    CGdiObject* pOld = pDC->SelectStockObject(NULL_BRUSH);
    VxDraw()->GDIPolygon(pDC, m_pPoints, m_nPointCount);
    if (pOld)
        pDC->SelectObject(pOld);
}

void CFOBaseEndObject::ClearDC(CDC* pDC)
{
    pDC->RestoreDC(-1);
}
