// Shapes from point lists: polylines and their line-like kinds, freehand
// curves, polygons, beziers, paths and straight lines; and the creation
// steps every add-shape operation shares.
#include "model/CFODataModel.h"

#include "model/FOModelPropIds.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFOPPolygonButtonShape.h"
#include "shapes/core/FO_VALUE.h"
#include "shapes/hmi/CFOPWaterHighShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPipeShape.h"
#include "shapes/lines/FOLineKinds.h"

#include <vector>

namespace {

FO_VALUE CreateIntValue(int n)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = n;
    return v;
}

// The closing test: a last point on the first is dropped.
BOOL TakeClosing(CArray<CPoint, CPoint>* pPoints)
{
    const INT_PTR n = pPoints->GetSize();
    if (n < 2)
        return FALSE;
    const CPoint a = pPoints->GetAt(0), b = pPoints->GetAt(n - 1);
    if (!CFODrawHelper::CheckTwoPoints(FOPPoint(a.x, a.y), FOPPoint(b.x, b.y)))
        return FALSE;
    pPoints->RemoveAt(n - 1);
    return TRUE;
}

BOOL EndsMeet(const CArray<CPoint, CPoint>& points)
{
    const INT_PTR n = points.GetSize();
    if (n < 2)
        return FALSE;
    const CPoint a = points[0], b = points[n - 1];
    return CFODrawHelper::CheckTwoPoints(FOPPoint(a.x, a.y), FOPPoint(b.x, b.y));
}

// Cubic segments through every third point, smooth where two meet.
FOPSimpleCompositePolygon FreehandPolygon(const CArray<CPoint, CPoint>& points)
{
    FOPSimplePolygon poly(points, 0);
    const int n = poly.GetPointCount();
    for (int i = 3; i < n; i += 3) {
        poly.PointsToBezier(i - 3);
        poly.SetFlagAt(i - 1, FOP_POLY_CONTROL);
        poly.SetFlagAt(i - 2, FOP_POLY_CONTROL);
        if (i >= 6 && poly.IsControl(i - 4)) {
            poly.CalcTangent(i - 3, i - 4, i - 2);
            poly.SetFlagAt(i - 3, FOP_POLY_SMOOTH);
        }
    }
    FOPSimpleCompositePolygon comp(16, 16);
    comp.Insert(poly, 0xFFFF);
    return comp;
}

// A curve polygon read as cubic bezier groups.
FOPSimplePolygon BezierPolygon(const CArray<CPoint, CPoint>& points, int bClose)
{
    std::vector<POINT> buf(size_t(points.GetSize()));
    for (INT_PTR i = 0; i < points.GetSize(); i++) {
        buf[size_t(i)].x = points[i].x;
        buf[size_t(i)].y = points[i].y;
    }
    if (buf.empty())
        return FOPSimplePolygon();
    return FOPSimplePolygon(buf.data(), int(buf.size()), 1, bClose);
}

} // namespace

void CFODataModel::NameNewShape(CFODrawShape* pShape, UINT nType, int nArrows)
{
    pShape->UpdatePosition();
    pShape->SetObjectCaption(GetUniqueCaption(nType));
    pShape->SetObjectName(GetUniqueName(nType));
    if (nArrows >= 1 && pShape->PutPropValue(P_ID_ENDARROW, CreateIntValue(gfxData.m_nDefArrowType)) == 1)
        pShape->BuildLineEndObject(gfxData.m_nDefArrowType);
    if (nArrows >= 2 && pShape->PutPropValue(P_ID_STARTARROW, CreateIntValue(gfxData.m_nDefArrowType)) == 1)
        pShape->BuildLineStartObject(gfxData.m_nDefArrowType);
}

CFODrawShape* CFODataModel::InsertNewShape(CFODrawShape* pShape)
{
    DoInitCreateShape(pShape);
    // The add action of the undo history takes the shape from here.
    InsertShape(pShape);
    pShape->Release();
    SetModifiedFlag(TRUE);
    return pShape;
}

void CFODataModel::AddPolylineShape(UINT nType, CArray<CPoint, CPoint>* pPoints, int bArrow)
{
    AddPolylineShape2(nType, pPoints, bArrow);
}

CFODrawShape* CFODataModel::AddPolylineShape2(UINT nType, CArray<CPoint, CPoint>* pPoints, int bArrow)
{
    if (!pPoints)
        return nullptr;
    LimitMovePoint(pPoints);
    const int nEnd = bArrow ? 1 : 0;
    CFODrawShape* pShape = nullptr;
    int nArrows = nEnd;
    switch (nType) {
    case 360: {
        const BOOL bClosed = TakeClosing(pPoints);
        CFOPNewPathShape* p = new CFOPNewPathShape;
        p->AddRef();
        p->Create(*pPoints, bClosed, CString());
        pShape = p;
        nArrows = 0;
        break;
    }
    case 204: {
        const BOOL bClosed = TakeClosing(pPoints);
        CFOPExtLineShape* p = new CFOPExtLineShape;
        p->AddRef();
        p->Create(pPoints);
        p->SetClosed(bClosed);
        pShape = p;
        break;
    }
    case 83:
    case 26: {
        const BOOL bClosed = TakeClosing(pPoints);
        CFOPathShape* p = new CFOPathShape;
        p->AddRef();
        p->Create(*pPoints, bClosed, CString(), 0);
        pShape = p;
        if (nType == 26)
            nArrows = 0;
        break;
    }
    case 353:
    case 269:
    case 267:
    case 285:
    case 293: {
        CFOLineShape* p = nType == 353   ? static_cast<CFOLineShape*>(new CFOPNewPolyLineShape)
                          : nType == 269 ? static_cast<CFOLineShape*>(new CFOPLiquidLineShape)
                          : nType == 267 ? static_cast<CFOLineShape*>(new CFOPipeShape)
                          : nType == 285 ? static_cast<CFOLineShape*>(new CFOPMovePathShape)
                                         : static_cast<CFOLineShape*>(new CFOPNewPipeShape);
        p->AddRef();
        p->Create(pPoints);
        pShape = p;
        break;
    }
    default:
        return nullptr;
    }
    NameNewShape(pShape, nType, nArrows);
    // The newer path takes arrow style 3 as its end, without a line end.
    if (nType == 360 && bArrow)
        pShape->PutPropValue(P_ID_ENDARROW, CreateIntValue(3));
    return InsertNewShape(pShape);
}

CFODrawShape* CFODataModel::AddFreeLineShape(UINT nType, CArray<CPoint, CPoint>* pPoints, int bArrow)
{
    if (!pPoints)
        return nullptr;
    LimitMovePoint(pPoints);
    CFOPathShape* p = new CFOPathShape;
    p->AddRef();
    p->Create(FOP_KIND_FREE_OPEN, FreehandPolygon(*pPoints));
    NameNewShape(p, nType, bArrow ? 1 : 0);
    p->ConvertAllSegments(2);
    p->RefreshAllSegs();
    p->OnlyUpdate();
    p->SetType(83);
    return InsertNewShape(p);
}

void CFODataModel::AddPolygonShape(UINT nType, CArray<CPoint, CPoint>* pPoints)
{
    if (nType != 38) {
        AddPolygonShape2(nType, pPoints);
        return;
    }
    if (!pPoints)
        return;
    LimitMovePoint(pPoints);
    CFOPathShape* p = new CFOPathShape;
    p->AddRef();
    p->Create(FOP_KIND_FREE_CLOSED, FreehandPolygon(*pPoints));
    NameNewShape(p, 38, 0);
    p->ConvertAllSegments(2);
    p->RefreshAllSegs();
    p->OnlyUpdate();
    p->SetType(83);
    InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddPolygonShape2(UINT nType, CArray<CPoint, CPoint>* pPoints)
{
    if (!pPoints)
        return nullptr;
    LimitMovePoint(pPoints);
    CFODrawShape* pShape = nullptr;
    if (nType == 360) {
        CFOPNewPathShape* p = new CFOPNewPathShape;
        p->AddRef();
        p->Create(*pPoints, TRUE, CString());
        pShape = p;
    } else if (nType == 284) {
        CFOPWaterHighShape* p = new CFOPWaterHighShape;
        p->AddRef();
        p->Create(pPoints);
        pShape = p;
    } else if (nType == 287) {
        CFOPPolygonButtonShape* p = new CFOPPolygonButtonShape;
        p->AddRef();
        p->Create(pPoints);
        pShape = p;
    } else {
        CFOPathShape* p = new CFOPathShape;
        p->AddRef();
        p->Create(*pPoints, TRUE, CString(), 0);
        pShape = p;
    }
    NameNewShape(pShape, nType, 0);
    return InsertNewShape(pShape);
}

CFODrawShape* CFODataModel::AddBezierShape(UINT nType, CArray<CPoint, CPoint>* pPoints, int bArrow)
{
    if (!pPoints)
        return nullptr;
    LimitMovePoint(pPoints);
    CFOPathShape* p = nullptr;
    int nArrows = 0;
    if (nType == 273) {
        if (pPoints->GetSize() > 0 && !EndsMeet(*pPoints))
            pPoints->Add(pPoints->GetAt(0));
        p = new CFOPathShape;
        p->AddRef();
        p->Create(*pPoints, TRUE, CString(), 1);
    } else if (nType == 232) {
        const BOOL bClosed = EndsMeet(*pPoints);
        p = new CFOPathShape;
        p->AddRef();
        p->Create(*pPoints, bClosed, CString(), 1);
        nArrows = !bClosed && bArrow ? 1 : 0;
    } else if (nType == 28) {
        const BOOL bClosed = EndsMeet(*pPoints);
        p = new CFOPathShape;
        p->AddRef();
        p->Create2(bClosed ? FOP_KIND_PATH_CLOSED : FOP_KIND_PATH_OPEN, BezierPolygon(*pPoints, bClosed));
        p->RefreshAllSegs();
        p->OnlyUpdate();
        nArrows = bArrow ? 1 : 0;
    } else {
        SetModifiedFlag(TRUE);
        return nullptr;
    }
    NameNewShape(p, nType, nArrows);
    DoInitCreateShape(p);
    InsertShape(p);
    p->Release();
    return p;
}

void CFODataModel::AddCloseBezierShape(UINT nType, CArray<CPoint, CPoint>* pPoints)
{
    if (pPoints)
        LimitMovePoint(pPoints);
    AddCloseBezierShape2(nType, pPoints);
}

CFODrawShape* CFODataModel::AddCloseBezierShape2(UINT nType, CArray<CPoint, CPoint>* pPoints)
{
    if (!pPoints)
        return nullptr;
    LimitMovePoint(pPoints);
    CFOPathShape* p = new CFOPathShape;
    p->AddRef();
    p->Create2(FOP_KIND_PATH_CLOSED, BezierPolygon(*pPoints, 1));
    NameNewShape(p, nType, 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddPathShape(UINT nType, const FOPShapeKind& nKind, const FOPSimpleCompositePolygon& poly)
{
    CFOPathShape* p = new CFOPathShape;
    p->AddRef();
    p->Create(nKind, poly);
    NameNewShape(p, nType, 0);
    return InsertNewShape(p);
}

void CFODataModel::AddLineShape(UINT nType, POINT* pPoints, int nCount, int bArrow)
{
    AddLineShape2(nType, pPoints, nCount, bArrow);
}

CFODrawShape* CFODataModel::AddLineShape2(UINT nType, POINT* pPoints, int nCount, int bArrow)
{
    LimitMovePoint(pPoints, nCount);
    CFOLineShape* p = nullptr;
    if (nType == 204)
        p = new CFOPExtLineShape;
    else if (nType == 353)
        p = new CFOPNewPolyLineShape;
    else if (nType == 24)
        p = new CFOLineShape;
    else
        return nullptr;
    p->AddRef();
    p->Create(pPoints, pPoints ? nCount : 0);
    NameNewShape(p, nType, bArrow ? 1 : 0);
    return InsertNewShape(p);
}

int CFODataModel::FindShapePosition(CFODrawShape* pShape)
{
    if (!pShape || m_Shapes.GetCount() == 0)
        return -1;
    return int(m_Shapes.FindIndex(pShape));
}
