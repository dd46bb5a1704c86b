#include "control/FOPAutoMultiPoint.h"

#include "control/CMapvexCtrl.h"
#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFOPolygonShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/CFOPathShape.h"

#include <vector>

namespace {

// The control announces a new shape; the host does not.
void MultiPtAnnounce(const FOPAutoTarget& t, CFODrawShape* pShape)
{
    if (t.pCtrl)
        t.pCtrl->FireDoInitCreateShape(pShape);
}

// Inserts the announced shape as one undo step, gives back the creator's
// reference and marks the model modified; the handle while the model
// keeps the shape, else 0.
long MultiPtInsert(const FOPAutoTarget& t, CFODrawShape* pShape)
{
    const long hShape = FOPHandleTable::HandleOf(pShape);
    t.pModel->InsertShape(pShape);
    pShape->Release();
    t.pModel->SetModifiedFlag(TRUE);
    return FOPHandleTable::Lookup(hShape) ? hShape : 0;
}

// The bezier shapes keep their points as cubic groups on a path outline.
CFODrawShape* MultiPtBezier(const FOPAutoMultiPoint::PointBuffer& buffer, BOOL bClosed)
{
    std::vector<POINT> pts(size_t(buffer.GetSize()));
    for (INT_PTR i = 0; i < buffer.GetSize(); i++) {
        pts[size_t(i)].x = buffer[i].x;
        pts[size_t(i)].y = buffer[i].y;
    }
    CFOPathShape* p = new CFOPathShape;
    p->AddRef();
    p->Create2(bClosed ? FOP_KIND_PATH_CLOSED : FOP_KIND_PATH_OPEN,
               FOPSimplePolygon(pts.data(), int(pts.size()), 1, bClosed));
    p->RefreshAllSegs();
    return p;
}

CFODrawShape* MultiPtMake(const FOPAutoMultiPoint::PointBuffer& buffer, FOPAutoMultiPoint::Kind nKind)
{
    // Create takes the points by address; the buffer itself stays untouched.
    CArray<CPoint, CPoint> points;
    points.Copy(buffer);
    switch (nKind) {
    case FOPAutoMultiPoint::Polyline: {
        CFOLineShape* p = new CFOLineShape;
        p->AddRef();
        p->Create(&points);
        return p;
    }
    case FOPAutoMultiPoint::Polygon: {
        CFOPolygonShape* p = new CFOPolygonShape;
        p->AddRef();
        p->Create(&points);
        return p;
    }
    case FOPAutoMultiPoint::BezierLine:
        return MultiPtBezier(buffer, FALSE);
    case FOPAutoMultiPoint::CloseBezier:
        return MultiPtBezier(buffer, TRUE);
    case FOPAutoMultiPoint::ExtBezierLine: {
        CFOPathShape* p = new CFOPathShape;
        p->AddRef();
        p->Create(points, FALSE, CString(), 1);
        return p;
    }
    }
    return nullptr;
}

} // namespace

void FOPAutoMultiPoint::PreparePtAry(PointBuffer& buffer)
{
    buffer.RemoveAll();
}

void FOPAutoMultiPoint::AddPtToAry(PointBuffer& buffer, long xPoint, long yPoint)
{
    buffer.Add(CPoint(int(xPoint), int(yPoint)));
}

long FOPAutoMultiPoint::AddFromBuffer(const FOPAutoTarget& t, const PointBuffer& buffer, LPCTSTR strCaption,
                                      Kind nKind)
{
    if (buffer.GetSize() < 1 || !t.HasModel())
        return 0;
    CFODrawShape* pShape = MultiPtMake(buffer, nKind);
    if (!pShape)
        return 0;
    pShape->UpdatePosition();
    pShape->SetObjectCaption(CString(strCaption));
    pShape->SetObjectName(t.pModel->GetUniqueName(pShape->GetType()));
    MultiPtAnnounce(t, pShape);
    return MultiPtInsert(t, pShape);
}

long FOPAutoMultiPoint::AddSimplePathShape(const FOPAutoTarget& t, long xStart, long yStart, long xEnd, long yEnd,
                                           short nType)
{
    if (!t.HasModel())
        return 0;
    CRect rc(static_cast<int>(xStart), static_cast<int>(yStart), static_cast<int>(xEnd), static_cast<int>(yEnd));
    if (rc.IsRectEmpty() || (rc.right - rc.left <= 10 && rc.bottom - rc.top < 20))
        rc = CRect(int(xStart - 100), int(yStart - 75), int(xStart + 100), int(yStart + 75));
    CFODrawShape* pShape = t.pModel->DoCreatePathShapeByType(UINT(int(nType)), rc, CString(), nullptr);
    if (!pShape)
        return 0;
    t.pModel->DoInitCreateShape(pShape);
    MultiPtAnnounce(t, pShape);
    return MultiPtInsert(t, pShape);
}
