// Least body of the path shape (shapes/lines/CFOPathShape.h) until the line
// shapes build their own.
#include "shapes/lines/CFOPathShape.h"

#include "canvas/CFOPMarkList.h"
#include "framework/CArchive.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/FOPObjGeoData.h"

#include <vector>

IMPLEMENT_DYNCREATE(CFOPathShape, CFODrawShape)

namespace {

const UINT kPathTypeId = 83;

// The snapshot of a path: the shape's points and anchors, and the outline
// they are made from.
class FOPPathGeoData : public FOPObjGeoData
{
public:
    FOPPathGeoData() {}
    FOPPathGeoData(const FOPPathGeoData& source)
        : FOPObjGeoData(source), m_nKind(source.m_nKind), m_nType(source.m_nType), m_poly(source.m_poly)
    {
    }
    FOPObjGeoData& operator=(const FOPObjGeoData& source) override
    {
        FOPObjGeoData::operator=(source);
        if (const FOPPathGeoData* p = dynamic_cast<const FOPPathGeoData*>(&source)) {
            m_nKind = p->m_nKind;
            m_nType = p->m_nType;
            m_poly = p->m_poly;
        }
        return *this;
    }
    FOPObjGeoData* Copy() const override { return new FOPPathGeoData(*this); }

    FOPShapeKind m_nKind = FOP_KIND_PATH_OPEN;
    UINT m_nType = kPathTypeId;
    FOPSimpleCompositePolygon m_poly;
};

// A straight run a -> b as a cubic with its control points at the thirds.
void AddCurveControls(std::vector<POINT>& pts, std::vector<unsigned char>& flags, const FOPPoint& a,
                      const FOPPoint& b)
{
    const double dx = double(b.x) - double(a.x), dy = double(b.y) - double(a.y);
    for (int k = 1; k <= 2; k++) {
        POINT p;
        p.x = CFODrawHelper::RoundValue(double(a.x) + dx * k / 3.0);
        p.y = CFODrawHelper::RoundValue(double(a.y) + dy * k / 3.0);
        pts.push_back(p);
        flags.push_back(FOP_POLY_CONTROL);
    }
}

FOPSimplePolygon ConvertSegments(const FOPSimplePolygon& poly, int nType)
{
    const int n = poly.GetPointCount();
    std::vector<POINT> pts;
    std::vector<unsigned char> flags;
    for (int i = 0; i < n; i++) {
        const BOOL bControl = poly.IsFlagSupport() && poly.IsControl(i);
        if (nType == 1 && bControl)
            continue;
        POINT p;
        p.x = poly[i].x;
        p.y = poly[i].y;
        pts.push_back(p);
        flags.push_back(nType == 1 || !poly.IsFlagSupport() ? BYTE(FOP_POLY_NORMAL) : poly.flagAt(i));
        const BOOL bNextControl = i + 1 < n && poly.IsFlagSupport() && poly.IsControl(i + 1);
        if (nType == 2 && i + 1 < n && !bControl && !bNextControl)
            AddCurveControls(pts, flags, poly[i], poly[i + 1]);
    }
    FOPSimplePolygon out;
    if (!pts.empty())
        out.SetPointAndFlag(pts.data(), flags.data(), int(pts.size()));
    return out;
}

} // namespace

CFOPathShape::CFOPathShape()
    : m_nShapeKind(FOP_KIND_PATH_OPEN), m_nBuiltStartArrow(-1), m_nBuiltEndArrow(-1)
{
    m_nType = kPathTypeId;
    // The outline is the point array: the free transforms take paths.
    SetPolyObject(TRUE);
}

CFOPathShape::CFOPathShape(const CFOPathShape& source)
    : CFODrawShape(source), m_nShapeKind(source.m_nShapeKind), m_compPoly(source.m_compPoly),
      m_nBuiltStartArrow(source.m_nBuiltStartArrow), m_nBuiltEndArrow(source.m_nBuiltEndArrow),
      m_nPresetIndex(source.m_nPresetIndex)
{
    m_nType = kPathTypeId;
    SetPolyObject(TRUE);
}

CFOPathShape::~CFOPathShape()
{
}

CFODrawShape* CFOPathShape::Copy() const
{
    return new CFOPathShape(*this);
}

void CFOPathShape::CreateNoUpdate(FOPShapeKind nKind, const FOPSimpleCompositePolygon& poly)
{
    m_nShapeKind = nKind;
    m_compPoly = poly;
}

BOOL CFOPathShape::IsClosedKind() const
{
    switch (int(m_nShapeKind)) {
    case 2:
    case 5:
    case 7:
    case 9:
    case 10:
        return TRUE;
    default:
        return FALSE;
    }
}

void CFOPathShape::ConvertAllSegments(int nType)
{
    if (nType != 1 && nType != 2)
        return;
    FOPSimpleCompositePolygon converted;
    for (int i = 0; i < m_compPoly.Count(); i++)
        converted.Insert(ConvertSegments(m_compPoly[i], nType), FOP_CONTAINER_APPEND);
    m_compPoly = converted;
}

void CFOPathShape::OnlyUpdate()
{
    std::vector<POINT> pts;
    for (int i = 0; i < m_compPoly.Count(); i++) {
        const FOPSimplePolygon& sub = m_compPoly[i];
        for (int j = 0; j < sub.GetPointCount(); j++) {
            POINT p;
            p.x = sub[j].x;
            p.y = sub[j].y;
            pts.push_back(p);
        }
    }
    const int n = int(pts.size());
    const CRect rc = n > 0 ? CFODrawHelper::GetBoundRect(pts.data(), n) : CRect();
    AllocMemory(n);
    for (int i = 0; i < n; i++)
        m_lpShapePoints[i] = pts[size_t(i)];
    CFODrawShape::Create(FOPRect(rc));
    LayoutChildren(TRUE);
}

BOOL CFOPathShape::IsShapeClosed() const
{
    return FALSE;
}

FOPObjGeoData* CFOPathShape::NewGeoData() const
{
    return new FOPPathGeoData;
}

void CFOPathShape::CopyGeoData(FOPObjGeoData& data) const
{
    CFODrawShape::CopyGeoData(data);
    if (FOPPathGeoData* p = dynamic_cast<FOPPathGeoData*>(&data)) {
        p->m_nKind = m_nShapeKind;
        p->m_nType = GetType();
        p->m_poly = m_compPoly;
    }
}

void CFOPathShape::RestGeoData(const FOPObjGeoData& data)
{
    CFODrawShape::RestGeoData(data);
    if (const FOPPathGeoData* p = dynamic_cast<const FOPPathGeoData*>(&data)) {
        m_nShapeKind = p->m_nKind;
        SetType(p->m_nType);
        m_compPoly = p->m_poly;
    }
}

void CFOPathShape::GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const
{
    if (m_compPoly.Count() == 0) {
        CFODrawShape::GetPathSimplePolygon(poly);
        return;
    }
    poly = m_compPoly;
}

void CFOPathShape::BuildLineStartObject(const int& nType)
{
    m_nBuiltStartArrow = nType;
}

void CFOPathShape::BuildLineEndObject(const int& nType)
{
    m_nBuiltEndArrow = nType;
}

void CFOPathShape::CreateDefault(int nIndex, const FOPRect& rc, const CString& strText)
{
    m_nPresetIndex = nIndex;
    FOPSimplePolygon poly;
    poly.MoveFirstTo(FOPPoint(rc.left, rc.top));
    poly.LineTo(FOPPoint(rc.right, rc.top));
    poly.LineTo(FOPPoint(rc.right, rc.bottom));
    poly.LineTo(FOPPoint(rc.left, rc.bottom));
    poly.Close();
    FOPSimpleCompositePolygon comp;
    comp.Insert(poly, FOP_CONTAINER_APPEND);
    CreateNoUpdate(FOP_KIND_PATH_CLOSED, comp);
    OnlyUpdate();
    SetObjectCaption(strText);
}

void CFOPathShape::Create(const CArray<CPoint, CPoint>& arPoints, const BOOL& bClosed, CString strCaption,
                          const int& nSpline)
{
    FOPSimplePolygon poly(arPoints, bClosed ? 1 : 0);
    FOPSimpleCompositePolygon comp;
    comp.Insert(poly, FOP_CONTAINER_APPEND);
    m_nShapeKind = bClosed ? FOP_KIND_PATH_CLOSED : (nSpline ? FOP_KIND_PATH_OPEN : FOP_KIND_LINE);
    m_compPoly = comp;
    if (nSpline)
        ConvertAllSegments(2);
    OnlyUpdate();
    SetObjectCaption(strCaption);
}

void CFOPathShape::Create(FOPShapeKind nKind, const FOPSimpleCompositePolygon& poly)
{
    CreateNoUpdate(nKind, poly);
    OnlyUpdate();
}

void CFOPathShape::Create2(FOPShapeKind nKind, const FOPSimplePolygon& poly)
{
    FOPSimpleCompositePolygon comp;
    comp.Insert(poly, FOP_CONTAINER_APPEND);
    CreateNoUpdate(nKind, comp);
    OnlyUpdate();
}

void CFOPathShape::RefreshAllSegs()
{
    OnlyUpdate();
}

// The marks name points by sub-polygon and index; the shape's points are
// the sub-polygons' points in a row.
void CFOPathShape::TrackOffsetPath(CFOPMarkList& marks, CPoint ptOffset)
{
    for (int m = 0; m < marks.GetCount(); m++) {
        const CFOPMark& mark = marks.GetAt(m);
        if (mark.m_nPoly < 0 || mark.m_nPoly >= m_compPoly.Count() || mark.m_nPoint < 0 ||
            mark.m_nPoint >= m_compPoly[mark.m_nPoly].GetPointCount())
            continue;
        int nIndex = mark.m_nPoint;
        for (int i = 0; i < mark.m_nPoly; i++)
            nIndex += m_compPoly[i].GetPointCount();
        if (nIndex < GetTrackPointCount() && nIndex < GetPointCount())
            TrackSetPointAt(nIndex, GetPointAt(nIndex) + ptOffset);
    }
}
