// The outline as polygons, conversion into a free path shape, thinning of
// nearly straight points, and the two readers that fill the outline from
// text: polygon text (a resource or a file) and point-list files.
#include "shapes/core/CFODrawShape.h"

#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CStdioFile.h"
#include "framework/Framework.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOBaseProperties.h"
#include "shapes/lines/CFOPathShape.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

// Polygon texts and point lists are outside input: an outline never takes
// more points than a curve polygon holds.
const int kMaxOutlinePoints = FOP_SIMPLEPOLY_MAX;

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// Reads the polygon text as the scanf conversions "%d %n" and "%u %u %n"
// do, over a buffer of known size: never past its end, and in time linear
// in the text.
class PolygonScanner
{
public:
    PolygonScanner(const char* pData, size_t nSize) : m_p(pData), m_end(pData + nSize) {}

    // An optionally signed decimal number, leading white space skipped;
    // digits beyond 32 bits wrap, as the 32-bit conversions store them.
    bool Number(unsigned int& nValue)
    {
        SkipBlanks();
        const char* p = m_p;
        bool bNegative = false;
        if (p < m_end && (*p == '+' || *p == '-'))
            bNegative = *p++ == '-';
        if (p >= m_end || *p < '0' || *p > '9')
            return false;
        unsigned int n = 0;
        while (p < m_end && *p >= '0' && *p <= '9')
            n = n * 10u + unsigned(*p++ - '0');
        nValue = bNegative ? 0u - n : n;
        m_p = p;
        return true;
    }

    void SkipBlanks()
    {
        while (m_p < m_end && IsBlank(*m_p))
            ++m_p;
    }

private:
    const char* m_p;
    const char* m_end;
};

// atoi of a line, held to the int range.
int LineNumber(const char* lpsz)
{
    const long long n = std::strtoll(lpsz, nullptr, 10);
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return int(n);
}

bool ReadPolygonText(LPCSTR lpszName, LPCSTR lpszType, std::string& strText)
{
    if (!lpszName)
        return false;
    // Without a type only a file can be meant.
    HINSTANCE hInst = lpszType ? AfxFindResourceHandle(lpszName, lpszType) : nullptr;
    HRSRC hRes = hInst ? ::FindResourceA(hInst, lpszName, lpszType) : nullptr;
    if (hRes) {
        HGLOBAL hData = ::LoadResource(hInst, hRes);
        const void* pData = hData ? ::LockResource(hData) : nullptr;
        const DWORD nSize = ::SizeofResource(hInst, hRes);
        if (pData) {
            strText.assign(static_cast<const char*>(pData), nSize);
            return true;
        }
    }
    // A resource id names no file.
    if (IS_INTRESOURCE(lpszName))
        return false;
    CFile file;
    if (!file.Open(lpszName, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    try {
        const DWORD nLength = file.GetLength();
        strText.assign(size_t(nLength), '\0');
        const UINT nRead = nLength ? file.Read(&strText[0], UINT(nLength)) : 0;
        file.Close();
        return nRead == nLength;
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return false;
    } catch (const std::bad_alloc&) {
        // A file too large to hold is no polygon text.
        file.Abort();
        return false;
    }
}

double Length(const POINT& a, const POINT& b)
{
    const double dx = double(b.x) - double(a.x), dy = double(b.y) - double(a.y);
    return std::sqrt(dx * dx + dy * dy);
}

// Every sub-polygon with points ends on its first point.
void CloseAll(FOPSimpleCompositePolygon& poly)
{
    for (int i = 0; i < poly.Count(); i++) {
        const FOPSimplePolygon& sub = poly.GetObjectA(i);
        const int n = sub.GetPointCount();
        if (n > 0 && sub[n - 1] != sub[0]) {
            const FOPPoint ptFirst = sub[0];
            poly[i].Insert(n, ptFirst);
        }
    }
}

} // namespace

BOOL CFODrawShape::LoadPolygon(LPCSTR lpszName, LPCSTR lpszType)
{
    std::string strText;
    if (!ReadPolygonText(lpszName, lpszType, strText))
        return FALSE;
    PolygonScanner scan(strText.data(), strText.size());
    unsigned int nRaw = 0;
    if (!scan.Number(nRaw))
        return FALSE;
    const int nCount = int(nRaw);
    if (nCount > kMaxOutlinePoints)
        return FALSE;
    scan.SkipBlanks();
    AllocMemory(nCount);
    for (int i = 0; i < nCount; i++) {
        unsigned int x = 0, y = 0;
        if (!scan.Number(x))
            return FALSE;
        m_lpShapePoints[i].x = LONG(int(x));
        if (!scan.Number(y))
            return FALSE;
        m_lpShapePoints[i].y = LONG(int(y));
        scan.SkipBlanks();
    }
    TrackUpdatePoints();
    UpdateDataManager();
    LayoutChildren(FALSE);
    return TRUE;
}

BOOL CFODrawShape::ReadPoints(const CString& strFile)
{
    CStdioFile file;
    if (!file.Open(strFile, CFile::modeRead | CFile::typeText))
        return FALSE;
    try {
        CString strLine;
        const int nCount = file.ReadString(strLine) ? LineNumber(strLine) : 0;
        if (nCount > kMaxOutlinePoints) {
            file.Close();
            return FALSE;
        }
        AllocMemory(nCount);
        // Lines past the outline's last point have no point to fill.
        int nIndex = 0;
        while (file.ReadString(strLine)) {
            const int nComma = strLine.Find(',');
            if (nComma < 0)
                continue;
            if (nIndex < m_nPointCount) {
                m_lpShapePoints[nIndex].x = LineNumber(strLine);
                m_lpShapePoints[nIndex].y = LineNumber(LPCSTR(strLine) + nComma + 1);
            }
            nIndex++;
        }
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return FALSE;
    }
    TrackUpdatePoints();
    UpdateDataManager();
    LayoutChildren(FALSE);
    return TRUE;
}

FOPPolygon CFODrawShape::ConvertToPolygon()
{
    if (m_nPointCount <= 0)
        return FOPPolygon();
    std::vector<FOPPoint> pts(static_cast<size_t>(m_nPointCount));
    for (int i = 0; i < m_nPointCount; i++)
        pts[size_t(i)] = FOPPoint(m_lpShapePoints[i]);
    return FOPPolygon(m_nPointCount, pts.data(), nullptr);
}

void CFODrawShape::GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const
{
    poly.Clear();
    if (m_nPointCount < 2) {
        poly.Insert(FOPSimplePolygon(GetSnapRect(), 0, 0), FOP_CONTAINER_APPEND);
        return;
    }
    FOPSimplePolygon outline(m_nPointCount + 1, 16);
    for (int i = 0; i < m_nPointCount; i++)
        outline.Insert(i, FOPPoint(m_lpShapePoints[i]));
    const POINT& ptFirst = m_lpShapePoints[0];
    const POINT& ptLast = m_lpShapePoints[m_nPointCount - 1];
    if (ptLast.x != ptFirst.x || ptLast.y != ptFirst.y)
        outline.Insert(m_nPointCount, FOPPoint(ptFirst));
    poly.Insert(outline, FOP_CONTAINER_APPEND);
}

CFODrawShape* CFODrawShape::DoConvertToPathObj(CDC* pDC, const int& bCurve)
{
    FOPSimpleCompositePolygon poly;
    GetPathSimplePolygon(poly);
    return ConvertToPathShape(pDC, poly, IsShapeClosed(), bCurve);
}

BOOL CFODrawShape::IsShapeClosed() const
{
    return TRUE;
}

UINT CFODrawShape::GetClosedState() const
{
    if (m_nPointCount < 3)
        return 0;
    return IsShapeClosed() ? 2 : 1;
}

FOPSimpleCompositePolygon CFODrawShape::GetSimpleCompositePoly() const
{
    FOPSimpleCompositePolygon poly;
    GetPathSimplePolygon(poly);
    return poly;
}

CFODrawShape* CFODrawShape::ConvertToPathShape(CDC* pDC, const FOPSimpleCompositePolygon& poly, int bClosed,
                                               int bCurve)
{
    FOPShapeKind nKind = bClosed ? FOP_KIND_PATH_CLOSED : FOP_KIND_PATH_OPEN;
    FOPSimpleCompositePolygon work(poly);
    if (bClosed)
        CloseAll(work);
    if (!bCurve && pDC) {
        FOPSimpleCompositePolygon flat;
        for (int i = 0; i < work.Count(); i++)
            flat.Insert(FOPSimplePolygon(FOPCreatePolygon(work.GetObjectA(i), pDC, 0)), FOP_CONTAINER_APPEND);
        work = flat;
        nKind = bClosed ? FOP_KIND_FLAT_CLOSED : FOP_KIND_FLAT_OPEN;
    }

    CFOPathShape* pPath = new CFOPathShape;
    pPath->CreateNoUpdate(nKind, work);
    if (bCurve)
        pPath->ConvertAllSegments(2);
    pPath->OnlyUpdate();

    // Source and path share the property objects from here on.
    pPath->ClearAllProp();
    for (long i = 0; i < m_listProp.Count(); i++) {
        CFOBaseProperties* pProp = static_cast<CFOBaseProperties*>(m_listProp.GetAt(i));
        pProp->AddRef();
        pPath->m_listProp.Insert(pProp, FOP_CONTAINER_APPEND);
    }

    // What would hide the path's outline or keep it from being edited.
    FO_VALUE v;
    if (pPath->GetPropValue(v, 1712) && v.m_crValue == 0) {
        pPath->ReleaseBrushObject();
        FO_VALUE white;
        white.m_nValueType = FO_VALUE::FO_TYPE_COLOR;
        white.m_crValue = 0xFFFFFF;
        pPath->PutPropValue(1712, white);
    }
    if (pPath->GetPropValue(v, 1704) && v.m_bValue) {
        FO_VALUE drawn;
        drawn.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
        drawn.m_bValue = FALSE;
        pPath->PutPropValue(1704, drawn);
    }
    const int nWidth = pPath->GetPropValue(v, 1701) ? v.m_nValue : gfxData.m_nDefaultLineWidth;
    if (nWidth == 0) {
        pPath->ReleaseTrackPenObject();
        FO_VALUE one;
        one.m_nValueType = FO_VALUE::FO_TYPE_INT;
        one.m_nValue = 1;
        pPath->PutPropValue(1701, one);
    }
    if (pPath->GetPropValue(v, 1303) && v.m_bValue) {
        FO_VALUE rotatable;
        rotatable.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
        rotatable.m_bValue = FALSE;
        pPath->PutPropValue(1303, rotatable);
    }

    pPath->m_bMainObj = m_bMainObj;
    pPath->BuildLineStartObject(pPath->GetStartArrowType());
    pPath->BuildLineEndObject(pPath->GetEndArrowType());
    pPath->m_nType = 83;
    return pPath;
}

BOOL CFODrawShape::DoSimplify(int nStart)
{
    if (nStart < 0)
        return FALSE;
    BOOL bRemoved = FALSE;
    int i = nStart;
    while (i + 2 < m_nPointCount) {
        const POINT a = m_lpShapePoints[i], b = m_lpShapePoints[i + 1], c = m_lpShapePoints[i + 2];
        const double ab = Length(a, b), bc = Length(b, c), ac = Length(a, c);
        if (1.01 * ac > ab + bc) {
            if (!DeletePoint(i + 1))
                break;
            bRemoved = TRUE;
        } else {
            i++;
        }
    }
    return bRemoved;
}
