#include "geometry/CFOArea.h"

#include <cstdlib>

#include "geometry/FOPDocFile.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPSplineGeometry.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"

IMPLEMENT_SERIAL(CFOArea, CObject, 1)

CFOArea::CFOArea() : m_rcBound(0, 0, 0, 0), m_pBuffer(nullptr), m_pPolyPolygon(nullptr)
{
}

CFOArea::CFOArea(const CFOArea& other) : CObject(), m_rcBound(0, 0, 0, 0), m_pBuffer(nullptr), m_pPolyPolygon(nullptr)
{
    m_arAreas.Copy(other.m_arAreas);
    if (other.m_pPolyPolygon)
        m_pPolyPolygon = new FOPPolyPolygon(*other.m_pPolyPolygon);
    ValidateArea();
}

CFOArea& CFOArea::operator=(const CFOArea& other)
{
    if (this != &other) {
        Clear();
        m_arAreas.Copy(other.m_arAreas);
        if (other.m_pPolyPolygon)
            m_pPolyPolygon = new FOPPolyPolygon(*other.m_pPolyPolygon);
        ValidateArea();
    }
    return *this;
}

CFOArea::~CFOArea()
{
    delete m_pPolyPolygon;
    delete m_pBuffer;
}

void CFOArea::Serialize(CArchive&)
{
}

CFile* CFOArea::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    return FOPDocFile::Open(lpszFileName, nOpenFlags, pError);
}

BOOL CFOArea::SaveDocument(LPCTSTR lpszPathName)
{
    return FOPDocFile::Run(*this, lpszPathName, FALSE);
}

BOOL CFOArea::OpenDocument(LPCTSTR lpszPathName)
{
    return FOPDocFile::Run(*this, lpszPathName, TRUE);
}

void CFOArea::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    FOPDocFile::Release(pFile, bAbort);
}

void CFOArea::Clear()
{
    m_arAreas.RemoveAll();
    m_rcBound = FOPRect(0, 0, 0, 0);
    delete m_pPolyPolygon;
    m_pPolyPolygon = nullptr;
}

void CFOArea::ValidateArea()
{
    const int n = GetMultiPointCount();
    if (n == 0)
        return;
    CRect r = m_arAreas[0].GetBoundingRect();
    for (int i = 1; i < n; i++)
        r = CFODrawHelper::GetMaxRectExt(r, m_arAreas[i].GetBoundingRect());
    m_rcBound = r;
}

FOPRect CFOArea::GetBoundingRect()
{
    if (!AreaBuildSuspended)
        ValidateArea();
    return m_rcBound;
}

bool CFOArea::operator==(const CFOArea& other) const
{
    const int n = GetMultiPointCount();
    if (n != other.GetMultiPointCount())
        return false;
    for (int i = 0; i < n; i++)
        if (m_arAreas[i] != other.m_arAreas[i])
            return false;
    return m_pPolyPolygon == other.m_pPolyPolygon;
}

void CFOArea::CombineArea(const CFOArea& o)
{
    if (AreaBuildSuspended) {
        m_rcBound = CFODrawHelper::GetMaxRectExt(m_rcBound, const_cast<CFOArea&>(o).GetRectx());
        return;
    }
    for (int i = 0; i < o.GetMultiPointCount(); i++)
        m_arAreas.Add(o.m_arAreas[i]);
    if (o.m_pPolyPolygon) {
        if (m_pPolyPolygon) {
            for (int i = 0; i < o.m_pPolyPolygon->Count(); i++)
                m_pPolyPolygon->Insert(o.m_pPolyPolygon->GetObjectA(i), 65535);
        } else {
            m_pPolyPolygon = new FOPPolyPolygon(*o.m_pPolyPolygon);
        }
    }
    ValidateArea();
}

int CFOArea::PickInArea(POINT p, int nTolerance) const
{
    if (AreaBuildSuspended)
        return m_rcBound.left <= p.x && p.x < m_rcBound.right && m_rcBound.top <= p.y && p.y < m_rcBound.bottom;
    for (int i = 0; i < GetMultiPointCount(); i++) {
        const CFOSmallArea& a = m_arAreas[i];
        if (!a.IsPolyArea() && a.PickInArea(p, nTolerance))
            return 1;
    }
    if (m_pPolyPolygon)
        return CFODrawHelper::HitTestPolygonEx(*m_pPolyPolygon, FOPPoint(p)) ? 1 : 0;
    return 0;
}

int CFOArea::XPickInArea(FOPFloat p, int nTolerance) const
{
    return PickInArea(FOPPoint(p), nTolerance);
}

void CFOArea::AppendPiece(const POINT& a, const POINT& b)
{
    m_arAreas.Add(CFOSmallArea(FOPPoint(a), FOPPoint(b)));
}

void CFOArea::FlattenInto(POINT* pts, int n)
{
    m_pBuffer = new CArray<CPoint, CPoint>;
    CFODrawHelper::ConvertBezierPolygon(*m_pBuffer, pts, n);
}

void CFOArea::BuildArea(POINT* pts, int n, AreaFlag f)
{
    Clear();
    if (n < 0 || (n > 0 && !pts))
        n = 0;
    if (AreaBuildSuspended) {
        m_rcBound = CFODrawHelper::GetBoundRect(pts, n);
        return;
    }
    if ((f == OpenBeziers || f == ClosedBeziers) && n < 4)
        f = f == OpenBeziers ? OpenLines : ClosedPolygon;
    switch (f) {
    case OpenLines:
        for (int i = 0; i + 1 < n; i++)
            AppendPiece(pts[i], pts[i + 1]);
        break;
    case ClosedPolygon:
        if (n < 3)
            for (int i = 0; i + 1 < n; i++)
                AppendPiece(pts[i], pts[i + 1]);
        m_arAreas.Add(CFOSmallArea(pts, n));
        break;
    case OpenBeziers:
    case ClosedBeziers: {
        FlattenInto(pts, n);
        CArray<CPoint, CPoint>& buf = *m_pBuffer;
        if (f == OpenBeziers) {
            for (int i = 0; i + 1 < buf.GetSize(); i++)
                AppendPiece(buf[i], buf[i + 1]);
        } else {
            m_arAreas.Add(CFOSmallArea(buf));
        }
        delete m_pBuffer;
        m_pBuffer = nullptr;
        break;
    }
    default:
        return;
    }
    ValidateArea();
}

void CFOArea::BuildPolygonArea(POINT* pts, int n)
{
    BuildArea(pts, n, ClosedPolygon);
}

void CFOArea::XBuildPolygonArea(FOPFloat* pts, int n)
{
    CArray<CPoint, CPoint> tmp;
    if (pts && n > 0) {
        tmp.SetSize(n);
        for (int i = 0; i < n; i++)
            tmp[i] = CPoint(CFODrawHelper::RoundValue(pts[i].x), CFODrawHelper::RoundValue(pts[i].y));
    }
    BuildPolygonArea(tmp.GetData(), int(tmp.GetSize()));
}

void CFOArea::BuildRect(FOPRect& r)
{
    const POINT pts[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    m_arAreas.Add(CFOSmallArea(const_cast<POINT*>(pts), 4));
    m_rcBound = r;
}

void CFOArea::BuildComplexArea(POINT* pts, BYTE* types, int n, const int& bClose)
{
    Clear();
    if (n < 0 || (n > 0 && (!pts || !types)))
        n = 0;
    if (AreaBuildSuspended) {
        m_rcBound = CFODrawHelper::GetBoundRect(pts, n);
        return;
    }
    m_arOutline.RemoveAll();
    CPoint cur(0, 0), figStart(0, 0);
    bool open = false;
    auto closeFigure = [&]() {
        if (!open)
            return;
        AppendPiece(cur, figStart);
        m_arOutline.Add(cur);
        m_arOutline.Add(figStart);
        cur = figStart;
        open = false;
    };
    for (int i = 0; i < n; i++) {
        switch (types[i]) {
        case 6:
            cur = pts[i];
            figStart = pts[i];
            open = true;
            break;
        case 2:
        case 3:
            AppendPiece(cur, pts[i]);
            m_arOutline.Add(cur);
            m_arOutline.Add(pts[i]);
            cur = pts[i];
            if (types[i] == 3)
                closeFigure();
            break;
        case 4:
        case 5: {
            // A bezier needs its two further points; a cut-off one is dropped.
            if (i + 2 >= n) {
                i = n;
                break;
            }
            const BYTE t = types[i];
            AddBezierLine2(FOPPoint(cur), FOPPoint(pts[i]), FOPPoint(pts[i + 1]), FOPPoint(pts[i + 2]));
            i += 2;
            cur = pts[i];
            if (t == 5)
                closeFigure();
            break;
        }
        default:
            break;
        }
    }
    if (bClose) {
        if (open && n > 1)
            AppendPiece(cur, figStart);
        m_arAreas.Add(CFOSmallArea(m_arOutline));
    }
    ValidateArea();
}

void CFOArea::AddBezierLine2(const FOPPoint& p0, const FOPPoint& c1, const FOPPoint& c2, const FOPPoint& p3)
{
    POINT pts[4] = {p0, c1, c2, p3};
    FlattenInto(pts, 4);
    CArray<CPoint, CPoint>& buf = *m_pBuffer;
    for (int i = 0; i + 1 < buf.GetSize(); i++)
        AppendPiece(buf[i], buf[i + 1]);
    for (int i = 0; i < buf.GetSize(); i++)
        m_arOutline.Add(buf[i]);
    delete m_pBuffer;
    m_pBuffer = nullptr;
}

void CFOArea::AddBezierLine2(const CPoint& p0, const CPoint& c1, const CPoint& c2, const CPoint& p3)
{
    POINT pts[4] = {p0, c1, c2, p3};
    FlattenInto(pts, 4);
    CArray<CPoint, CPoint>& buf = *m_pBuffer;
    for (int i = 0; i + 1 < buf.GetSize(); i++)
        AppendPiece(buf[i], buf[i + 1]);
    delete m_pBuffer;
    m_pBuffer = nullptr;
}

void CFOArea::AddLine(const FOPPoint& a, const FOPPoint& b)
{
    POINT pts[2] = {a, b};
    CFOArea tmp;
    tmp.BuildArea(pts, 2, OpenLines);
    CombineArea(tmp);
}

void CFOArea::AddLines(POINT* pts, int n)
{
    CFOArea tmp;
    tmp.BuildArea(pts, n, OpenLines);
    CombineArea(tmp);
}

void CFOArea::AddPolygon(POINT* pts, int n)
{
    CFOArea tmp;
    tmp.BuildPolygonArea(pts, n);
    CombineArea(tmp);
}

void CFOArea::AddRect(const FOPRect& r)
{
    POINT pts[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    AddPolygon(pts, 4);
}

void CFOArea::AddRects(const FOPRect* rs, int n)
{
    for (int i = 0; rs && i < n; i++)
        AddRect(rs[i]);
}

void CFOArea::AddEllipse(const FOPRect& r)
{
    AddExtPolygon(FOPSimplePolygon(r, r.GetWidth() / 2, r.GetHeight() / 2), 1);
}

void CFOArea::AddArc(const FOPPoint& c, long rx, long ry, int nStart, int nEnd)
{
    AddExtPolygon(FOPSimplePolygon(c, rx, ry, nStart, nEnd, 0), 0);
}

void CFOArea::AddArc(const FOPRect& r, int nStart, int nEnd)
{
    const FOPPoint c((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    AddExtPolygon(FOPSimplePolygon(c, -((r.right - r.left) / 2), (r.bottom - r.top) / 2, nStart, nEnd, 0), 0);
}

void CFOArea::AddPie(const FOPRect& r, int nStart, int nEnd)
{
    const FOPPoint c((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    AddExtPolygon(FOPSimplePolygon(c, -((r.right - r.left) / 2), (r.bottom - r.top) / 2, nStart, nEnd, 1), 1);
}

void CFOArea::AddBezier(const FOPPoint& p0, const FOPPoint& c1, const FOPPoint& c2, const FOPPoint& p3, int bClose)
{
    POINT pts[4] = {p0, c1, c2, p3};
    unsigned char flags[4] = {FOP_POLY_SMOOTH, FOP_POLY_CONTROL, FOP_POLY_CONTROL, FOP_POLY_NORMAL};
    AddExtPolygon(FOPSimplePolygon(pts, flags, 4, 0), bClose);
}

void CFOArea::AddBeziers(POINT* pts, int n, int bClose)
{
    if (!pts || n <= 0)
        return;
    CArray<BYTE, BYTE> flags;
    flags.SetSize(n);
    FOPSetBezierChainFlags(flags.GetData(), n);
    AddExtPolygon(FOPSimplePolygon(pts, flags.GetData(), n, 0), bClose);
}

void CFOArea::AddExtPolygon(const FOPSimplePolygon& poly, int bClose)
{
    if (poly.GetPointCount() == 0)
        return;
    FOPPolygon flat = FOPCreatePolygon(poly, nullptr, 0);
    POINT* pts = flat.DoGetPointAry();
    const int n = flat.GetSize();
    CFOArea tmp;
    if (!bClose)
        tmp.BuildArea(pts, n, OpenLines);
    else if (n == 3 && pts[2].x == pts[0].x && pts[2].y == pts[0].y)
        tmp.BuildArea(pts, 2, OpenLines);
    else
        tmp.BuildPolygonArea(pts, n);
    CombineArea(tmp);
}

FOPPoint CFOArea::GetRoundPoint(FOPPoint a, FOPPoint b, int bHorz, int bGreater, CPoint& ptLast) const
{
    FOPPoint r = a;
    for (int i = 0; i < GetMultiPointCount(); i++) {
        const CFOSmallArea& s = m_arAreas[i];
        const int m = s.GetPointCount();
        if (m < 2)
            continue;
        const FOPPoint* pts = s.GetPoints();
        for (int k = 1; k <= m; k++) {
            const CPoint e0 = pts[k - 1], e1 = pts[k == m ? 0 : k];
            if (!CFODrawHelper::LinesIntersect(a, b, e0, e1))
                continue;
            ptLast = CFODrawHelper::IntersectionPoint(a, b, e0, e1);
            const bool further = bHorz ? (bGreater ? ptLast.x > r.x : ptLast.x < r.x)
                                       : (bGreater ? ptLast.y > r.y : ptLast.y < r.y);
            if (further)
                r = ptLast;
        }
    }
    if (b.x < a.x && r.x - 1 >= b.x)
        r.x -= 1;
    if (b.y < a.y && r.y - 1 >= b.y)
        r.y -= 1;
    return r;
}

FOPPoint CFOArea::GetNearestPoint(POINT* pa, POINT* pb, const int& nGap) const
{
    const FOPPoint a(*pa), b(*pb);
    if (!FOIsAroundCenterLinkEnabled() || a == b)
        return a;
    const int bHorz = labs(a.x - b.x) > labs(a.y - b.y);
    const int bGreater = bHorz ? b.x > a.x : b.y > a.y;
    CPoint scratch(0, 0);
    const FOPPoint r = GetRoundPoint(a, b, bHorz, bGreater, scratch);
    if (nGap == 0)
        return r;
    const int len = CFODrawHelper::RoundValue(CFODrawHelper::Distance(a, b));
    const long dx = MulDiv(nGap, labs(b.x - a.x), len), dy = MulDiv(nGap, labs(b.y - a.y), len);
    // Moves v by d toward the limit, never past it.
    auto toward = [](long v, long d, long limit, bool up) {
        const long w = up ? v + d : v - d;
        return up ? (w > limit ? limit : w) : (w < limit ? limit : w);
    };
    if (a.x == b.x)
        return FOPPoint(r.x, toward(r.y, nGap, b.y, bGreater));
    if (a.y == b.y)
        return FOPPoint(toward(r.x, nGap, b.x, bGreater), r.y);
    return FOPPoint(toward(r.x, dx, b.x, b.x > a.x), toward(r.y, dy, b.y, b.y > a.y));
}

void CFOArea::AddSpline(const FOPSplineGeometry& spline, int bClose)
{
    AddExtPolygon(FOPSimplePolygon(spline), bClose);
}

void CFOArea::AddComplexGeometry(const FOPComplexGeometry& geometry, int bClose)
{
    AddExtPolygon(FOPSimplePolygon(geometry), bClose);
}

void CFOArea::AddExtPolyPolygon(const FOPSimpleCompositePolygon& comp, int bClose)
{
    for (int i = 0; i < comp.Count(); i++)
        AddExtPolygon(comp.GetObjectA(i), bClose);
}
