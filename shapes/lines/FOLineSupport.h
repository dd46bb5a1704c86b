#pragma once
// What the open line shapes share: the end-object switch and sizing, the
// orthogonal route of up-right mode, vertex moves that keep segments
// horizontal or vertical, the hit area with the end marks, and the drawing
// of a polyline stopped short at its marks.
//
// Up-right route invariants: the route starts at the first point and ends
// at the last one; every point in between is a corner of the rectangle
// spanned by the two (grown by kUpRightMargin where the route leaves it),
// and no corner appears twice.

#include "framework/CArray.h"
#include "geometry/CFOMatrix.h"
#include "geometry/FOPFloat.h"
#include "shapes/core/CFODrawShape.h"

#include <functional>

class CDC;
class CFOArea;
class CFOBaseEndObject;
class FOPSimpleCompositePolygon;

// Shape type ids of the line family.
constexpr UINT FO_COMP_LINE = 24;
constexpr UINT FO_COMP_FREELINE = 37;
constexpr UINT FO_COMP_PIPE = 267;

// Property ids the line family reads.
constexpr int P_ID_LINE_UPRIGHT_MODE = 1324;
constexpr int P_ID_CHECKBOX_STYLE = 1114;
constexpr int P_ID_PIPE_LINE_WIDTH = 1606;
// Value rotation: a press on the line starts a value drag, a new value turns
// the line; and the turn that spans the whole value range.
constexpr int P_ID_VALUE_ROTATE = 2180;
constexpr int P_ID_VALUE_ROTATE_RANGE = 2183;

// Margin of the route around the rectangle of its ends.
constexpr int kUpRightMargin = 50;

// Sizes and colours a new end object from its owner's line settings.
MVX_API void FOSizeLineEnd(CFOBaseEndObject* pObj, int nArrowWidth, int nArrowLength, const CFODrawShape& shape);

// TRUE when every point shares its x or its y with the one before it.
MVX_API BOOL FOIsZhiLine(const POINT* pts, int nCount);

// The handle position on a rectangle (0 to 7 clockwise from the top-left
// corner, any other value the centre).
MVX_API CPoint FOLineHandlePoint(const CRect& rc, int nHandle);

// The orthogonal route from S to E; pfnCorner gives the point of a handle
// on a rectangle.
MVX_API void FOUpRightRoute(const CPoint& ptStart, const CPoint& ptEnd,
                            const std::function<CPoint(const CRect&, int)>& pfnCorner, CArray<CPoint, CPoint>& arRoute);

// Where vertex i (0 <= i < n) goes when it is dragged by the offset, and,
// in up-right mode, where the vertex before it follows to. Canvas positions
// through the matrix from the exact points.
struct FOLineVertexMove
{
    CPoint ptVertex;
    CPoint ptPrev;
    BOOL bMovePrev = FALSE;
};
MVX_API FOLineVertexMove FOLineMoveVertex(const CFOMatrix& m, const FOPFloat* pExact, int nCount, int nIndex,
                                          CPoint ptOffset, BOOL bUpRight);

// Vertex i moved as FOLineMoveVertex says: the exact points and the point
// array both (every point again from its exact point), or the tracking
// points alone.
MVX_API void FOLineOffsetVertex(const CFOMatrix& m, FOPFloat* pExact, POINT* pPoints, int nCount, int nIndex,
                                CPoint ptOffset, BOOL bUpRight);
MVX_API void FOLineTrackVertex(const CFOMatrix& m, const FOPFloat* pExact, int nCount, POINT* pTrack, int nIndex,
                               CPoint ptOffset, BOOL bUpRight);

// The shape's points replaced by the orthogonal route between its first
// and last point, the corners from pfnCorner.
MVX_API void FOLineRouteShape(CFODrawShape& shape, const std::function<CPoint(const CRect&, int)>& pfnCorner);

// The area of a line: the simple draw rectangle inside a group that is not
// a sub-graph (when bGroupRect), else the polyline with its marks. The
// bounds to keep (right and bottom one past), or FALSE when there is no
// area to build.
MVX_API BOOL FOLineGeometry(CFODrawShape& shape, CFOArea* pArea, BOOL bGroupRect, FOPRect& rcBound);

// One open polygon of the points, appended to the emptied composite.
MVX_API void FOLinePathPolygon(const POINT* pts, int nCount, FOPSimpleCompositePolygon& poly);

// The open polyline's area joined with the end objects' areas, each placed
// at its end first (start at points 0 and 1, end at the last two).
MVX_API void FOBuildLineArea(CFODrawShape& shape, CFOArea* pArea);

// Places the end objects on the points as FOBuildLineArea does.
MVX_API void FOPlaceLineEnds(CFODrawShape& shape, const POINT* pts, int nCount);

// The polyline stopped short of each end mark by the mark's length, in
// transparent background mode, then the marks at the real ends. The 3-D
// form hands the shape's transparency to the renderer first.
MVX_API void FODrawLineBody(CFODrawShape& shape, CDC* pDC, BOOL b3d);

// The whole polyline and whole marks moved by the shadow offset; the
// shape's points are not touched.
MVX_API void FODrawLineShadow(CFODrawShape& shape, CDC* pDC);

// The solid pen a line strokes its shadow with, shared through the pen
// cache (the drawing shape's own shadow pen draws nothing: area shapes fill
// their shadows without an outline).
MVX_API CPen* FOLineShadowPen(int nWidth, COLORREF crShadow);

// The tracking polyline and the marks placed on it, as outlines.
MVX_API void FODrawLineTrack(CFODrawShape& shape, CDC* pDC);

// Stores the two end objects after a line record, or reads them back: a
// 4-byte value first for records older than version 19, then the start and
// the end object, which replace (and delete) the ones held. pfnRead reads
// one object reference that only this shape may own.
MVX_API void FOSerializeLineEnds(CArchive& ar, int nVersion, CFOBaseEndObject*& pStart, CFOBaseEndObject*& pEnd,
                                 CObject* (*pfnRead)(CArchive&));
