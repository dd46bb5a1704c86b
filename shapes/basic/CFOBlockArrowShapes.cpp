#include "shapes/basic/CFOBlockArrowShapes.h"

#include "canvas/CFOPHandle.h"
#include "framework/CArchive.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "shapes/basic/FOBasicSupport.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/core/FOShapePoints.h"

#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CFORightArrowShape, CFODrawPortsShape, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFOTopArrowShape, CFODrawPortsShape, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFOUpDownArrowShape, CFODrawPortsShape, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFOQuadArrowShape, CFODrawPortsShape, VERSIONABLE_SCHEMA | 1)

void FOBlockArrowMoveAnchor(const FOBlockArrowAnchor& spec, const FOPFloat* pts, int nCount, const FOPFloat& ptAnchor,
                            const CFOMatrix* pMatrix, CPoint ptOffset, FOPFloat* ptsOut, FOPFloat& ptAnchorOut)
{
    for (int i = 0; i < nCount; i++)
        ptsOut[i] = pts[i];
    double dx = ptOffset.x, dy = ptOffset.y;
    if (pMatrix) {
        CPoint p = FOCanvasPoint(*pMatrix, ptAnchor);
        p += ptOffset;
        FOPFloat q = FOLocalPoint(*pMatrix, p);
        double xLo = 0, xHi = 0, yLo = 0, yHi = 0;
        spec.pfnLimits(pts, xLo, xHi, yLo, yHi);
        if (q.x <= xLo)
            q.x = xLo;
        if (q.x >= xHi)
            q.x = xHi;
        if (q.y <= yLo)
            q.y = yLo;
        if (q.y >= yHi)
            q.y = yHi;
        dx = std::trunc(q.x - ptAnchor.x);
        dy = std::trunc(q.y - ptAnchor.y);
        ptAnchorOut = q;
    } else {
        ptAnchorOut = FOPFloat(ptAnchor.x + dx, ptAnchor.y + dy);
    }
    for (int i = 0; i < spec.nMoves; i++) {
        const FOBlockArrowAnchor::Move& mv = spec.pMoves[i];
        if (mv.nIndex >= nCount)
            continue;
        FOPFloat& p = ptsOut[mv.nIndex];
        p.x = std::trunc(p.x + mv.nSx * dx);
        p.y = std::trunc(p.y + mv.nSy * dy);
    }
}

namespace {

double X(const FOPFloat* pts, int i)
{
    return CFODrawHelper::RoundValue(pts[i].x);
}

double Y(const FOPFloat* pts, int i)
{
    return CFODrawHelper::RoundValue(pts[i].y);
}

void RightLimits(const FOPFloat* pts, double& xLo, double& xHi, double& yLo, double& yHi)
{
    xLo = X(pts, 0), xHi = X(pts, 3);
    yLo = Y(pts, 2), yHi = double((long(Y(pts, 2)) + long(Y(pts, 4))) / 2);
}

void TopLimits(const FOPFloat* pts, double& xLo, double& xHi, double& yLo, double& yHi)
{
    xLo = X(pts, 0), xHi = X(pts, 1);
    yLo = Y(pts, 1), yHi = Y(pts, 4);
}

void UpDownLimits(const FOPFloat* pts, double& xLo, double& xHi, double& yLo, double& yHi)
{
    xLo = X(pts, 0), xHi = X(pts, 1);
    yLo = Y(pts, 1), yHi = double((long(Y(pts, 1)) + long(Y(pts, 6))) / 2);
}

const FOBlockArrowAnchor::Move kRightMoves[] = {{0, 0, 1}, {1, 1, 1}, {2, 1, 0}, {4, 1, 0}, {5, 1, -1}, {6, 0, -1}};
const FOBlockArrowAnchor::Move kTopMoves[] = {{0, 0, 1}, {2, 0, 1}, {3, -1, 1}, {4, -1, 0}, {5, 1, 0}, {6, 1, 1}};
const FOBlockArrowAnchor::Move kUpDownMoves[] = {{0, 0, 1},   {2, 0, 1},  {3, -1, 1}, {4, -1, -1},
                                                 {5, 0, -1},  {7, 0, -1}, {8, 1, -1}, {9, 1, 1}};

} // namespace

const FOBlockArrowAnchor& CFORightArrowShape::AnchorSpec()
{
    static const FOBlockArrowAnchor spec = {1, RightLimits, kRightMoves, 6};
    return spec;
}

const FOBlockArrowAnchor& CFOTopArrowShape::AnchorSpec()
{
    static const FOBlockArrowAnchor spec = {6, TopLimits, kTopMoves, 6};
    return spec;
}

const FOBlockArrowAnchor& CFOUpDownArrowShape::AnchorSpec()
{
    static const FOBlockArrowAnchor spec = {9, UpDownLimits, kUpDownMoves, 8};
    return spec;
}

#define FO_ARROW_COMMON_BODIES(Class, TypeId)                                                                        \
    Class::Class()                                                                                                   \
    {                                                                                                                \
        SetType(TypeId);                                                                                             \
        SetPolyObject(TRUE);                                                                                         \
    }                                                                                                                \
    Class::Class(const Class& source) : CFODrawPortsShape()                                                          \
    {                                                                                                                \
        SetPolyObject(TRUE);                                                                                         \
        CFODrawPortsShape::operator=(source);                                                                        \
    }                                                                                                                \
    Class::~Class() {}                                                                                               \
    FO_BASIC_FILE_BODIES(Class)                                                                                      \
    FO_BASIC_GROUP_GEOMETRY_BODY(Class)                                                                              \
    FO_BASIC_FILL_DRAW_BODIES(Class)

#define FO_ARROW_ANCHOR_BODIES(Class)                                                                                \
    void Class::Serialize(CArchive& ar)                                                                              \
    {                                                                                                                \
        CFODrawPortsShape::Serialize(ar);                                                                            \
        if (ar.IsStoring()) {                                                                                        \
            ar << m_dptAnchor.x << m_dptAnchor.y;                                                                    \
            return;                                                                                                  \
        }                                                                                                            \
        const int n = AnchorSpec().nAnchorPoint;                                                                     \
        FOPFloat ptOld;                                                                                              \
        if (n < m_nPointCount)                                                                                       \
            ptOld = FOPFloat(FORoundPoint(m_lpShapeFloatPoints[n]).x, FORoundPoint(m_lpShapeFloatPoints[n]).y);      \
        FOBasicReadAnchor(ar, GetShapeVersion(), m_dptAnchor, ptOld);                                                \
        m_ptAnchor = FOCanvasPoint(*GetValidateMatrix(), m_dptAnchor);                                               \
    }                                                                                                                \
    void Class::GetPlusSpotLocation(CFOPHandleList& list)                                                            \
    {                                                                                                                \
        CFODrawPortsShape::GetPlusSpotLocation(list);                                                                \
        list.AddHandle(new CFOPHandle(FOPPoint(m_ptAnchor), FOPHdlKind(14)), 0);                                     \
    }                                                                                                                \
    BOOL Class::OffsetAnchorPoint(CPoint ptOffset)                                                                   \
    {                                                                                                                \
        if (m_nPointCount <= AnchorSpec().nAnchorPoint)                                                              \
            return TRUE;                                                                                             \
        std::vector<FOPFloat> moved(static_cast<size_t>(m_nPointCount));                                                          \
        FOPFloat ptAnchor;                                                                                           \
        FOBlockArrowMoveAnchor(AnchorSpec(), m_lpShapeFloatPoints, m_nPointCount, m_dptAnchor, GetMatrixData(),      \
                               ptOffset, moved.data(), ptAnchor);                                                    \
        for (int i = 0; i < m_nPointCount; i++)                                                                      \
            m_lpShapeFloatPoints[i] = moved[size_t(i)];                                                              \
        m_dptAnchor = ptAnchor;                                                                                      \
        LayoutChildren(TRUE);                                                                                        \
        return TRUE;                                                                                                 \
    }                                                                                                                \
    BOOL Class::TrackOffsetAnchorPoint(CPoint ptOffset)                                                              \
    {                                                                                                                \
        if (m_nPointCount <= AnchorSpec().nAnchorPoint)                                                              \
            return TRUE;                                                                                             \
        const CFOMatrix m = *GetValidateMatrix();                                                                    \
        m_matTrack = m;                                                                                              \
        if (m_nTrackPointCount != m_nPointCount)                                                                     \
            TrackUpdatePoints();                                                                                     \
        std::vector<FOPFloat> moved(static_cast<size_t>(m_nPointCount));                                                          \
        FOPFloat ptAnchor;                                                                                           \
        FOBlockArrowMoveAnchor(AnchorSpec(), m_lpShapeFloatPoints, m_nPointCount, m_dptAnchor, &m, ptOffset,         \
                               moved.data(), ptAnchor);                                                              \
        m_ptTrackAnchor = FOCanvasPoint(m, ptAnchor);                                                                \
        const FOBlockArrowAnchor& spec = AnchorSpec();                                                               \
        for (int i = 0; i < spec.nMoves; i++) {                                                                      \
            const int k = spec.pMoves[i].nIndex;                                                                     \
            if (k < m_nPointCount)                                                                                   \
                m_lpTrackPoints[k] = FOCanvasPoint(m, moved[size_t(k)]);                                             \
        }                                                                                                            \
        return TRUE;                                                                                                 \
    }

FO_ARROW_COMMON_BODIES(CFORightArrowShape, FO_COMP_RIGHTARROW)
FO_ARROW_COMMON_BODIES(CFOTopArrowShape, FO_COMP_TOPARROW)
FO_ARROW_COMMON_BODIES(CFOUpDownArrowShape, FO_COMP_UPDOWNARROW)
FO_ARROW_COMMON_BODIES(CFOQuadArrowShape, FO_COMP_QUADARROW)
FO_ARROW_ANCHOR_BODIES(CFORightArrowShape)
FO_ARROW_ANCHOR_BODIES(CFOTopArrowShape)
FO_ARROW_ANCHOR_BODIES(CFOUpDownArrowShape)

#define FO_ARROW_FINISH_CREATE(rcPos, strCaption)                                                                    \
    SetObjectCaption(strCaption);                                                                                    \
    CFODrawPortsShape::Create(rcPos, strCaption);                                                                    \
    BuildAllDefaultPorts()

void CFORightArrowShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const long L = rcPos.left, T = rcPos.top, R = rcPos.right, B = rcPos.bottom, W = R - L, H = B - T;
    AllocMemory(7);
    LPPOINT p = m_lpShapePoints;
    p[0] = CPoint(L, T + H / 4), p[1] = CPoint(R - W / 4, T + H / 4), p[2] = CPoint(R - W / 4, T);
    p[3] = CPoint(R, T + H / 2), p[4] = CPoint(R - W / 4, B), p[5] = CPoint(R - W / 4, B - H / 4);
    p[6] = CPoint(L, B - H / 4);
    m_ptAnchor = p[1];
    m_dptAnchor = FOPFloat(p[1].x, p[1].y);
    FO_ARROW_FINISH_CREATE(rcPos, strCaption);
}

void CFOTopArrowShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const long L = rcPos.left, T = rcPos.top, R = rcPos.right, B = rcPos.bottom, W = R - L, H = B - T;
    AllocMemory(7);
    LPPOINT p = m_lpShapePoints;
    p[0] = CPoint(L, T + H / 4), p[1] = CPoint(R - W / 2, T), p[2] = CPoint(R, T + H / 4);
    p[3] = CPoint(R - W / 4, T + H / 4), p[4] = CPoint(R - W / 4, B), p[5] = CPoint(R - (3 * W) / 4, B);
    p[6] = CPoint(R - (3 * W) / 4, T + H / 4);
    m_ptAnchor = p[6];
    m_dptAnchor = FOPFloat(p[6].x, p[6].y);
    FO_ARROW_FINISH_CREATE(rcPos, strCaption);
}

void CFOUpDownArrowShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const long L = rcPos.left, T = rcPos.top, R = rcPos.right, B = rcPos.bottom, W = R - L, H = B - T;
    AllocMemory(10);
    LPPOINT p = m_lpShapePoints;
    p[0] = CPoint(L, T + H / 5), p[1] = CPoint(L + W / 2, T), p[2] = CPoint(R, T + H / 5);
    p[3] = CPoint(R - W / 4, T + H / 5), p[4] = CPoint(R - W / 4, B - H / 5), p[5] = CPoint(R, B - H / 5);
    p[6] = CPoint(L + W / 2, B), p[7] = CPoint(L, B - H / 5), p[8] = CPoint(L + W / 4, B - H / 5);
    p[9] = CPoint(L + W / 4, T + H / 5);
    m_ptAnchor = p[9];
    m_dptAnchor = FOPFloat(p[9].x, p[9].y);
    FO_ARROW_FINISH_CREATE(rcPos, strCaption);
}

void CFOQuadArrowShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const long L = rcPos.left, T = rcPos.top, R = rcPos.right, B = rcPos.bottom, W = R - L, H = B - T;
    AllocMemory(24);
    LPPOINT p = m_lpShapePoints;
    p[0] = CPoint(L, T + H / 2), p[1] = CPoint(L + W / 6, T + H / 3), p[2] = CPoint(L + W / 6, T + (5 * H) / 12);
    p[3] = CPoint(L + (5 * W) / 12, T + (5 * H) / 12), p[4] = CPoint(L + (5 * W) / 12, T + H / 6);
    p[5] = CPoint(L + W / 3, T + H / 6), p[6] = CPoint(L + W / 2, T), p[7] = CPoint(R - W / 3, T + H / 6);
    p[8] = CPoint(L + (7 * W) / 12, T + H / 6), p[9] = CPoint(L + (7 * W) / 12, T + (5 * H) / 12);
    p[10] = CPoint(R - W / 6, T + (5 * H) / 12), p[11] = CPoint(R - W / 6, T + H / 3);
    p[12] = CPoint(R, T + H / 2), p[13] = CPoint(R - W / 6, B - H / 3), p[14] = CPoint(R - W / 6, T + (7 * H) / 12);
    p[15] = CPoint(L + (7 * W) / 12, T + (7 * H) / 12), p[16] = CPoint(L + (7 * W) / 12, B - H / 6);
    p[17] = CPoint(R - W / 3, B - H / 6), p[18] = CPoint(L + W / 2, B), p[19] = CPoint(L + W / 3, B - H / 6);
    p[20] = CPoint(L + (5 * W) / 12, B - H / 6), p[21] = CPoint(L + (5 * W) / 12, T + (7 * H) / 12);
    p[22] = CPoint(L + W / 6, T + (7 * H) / 12), p[23] = CPoint(L + W / 6, B - H / 3);
    FO_ARROW_FINISH_CREATE(rcPos, strCaption);
}

void CFOQuadArrowShape::Serialize(CArchive& ar)
{
    CFODrawPortsShape::Serialize(ar);
}
