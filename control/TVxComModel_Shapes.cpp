// The page object: shapes looked up, created and linked through the model,
// and shapes passed by handle.
#include "control/TVxComModel.h"

#include "control/FOPAutoCreate.h"
#include "control/TVxGroupShape.h"
#include "control/TVxLinkShape.h"
#include "control/TVxPortShape.h"
#include "framework/CArray.h"
#include "model/CFODataModel.h"
#include "model/FOPortValue.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

CRect PageRect(long Left, long Top, long Right, long Bottom)
{
    return CRect(int(Left), int(Top), int(Right), int(Bottom));
}

} // namespace

LPDISPATCH TVxComModel::GetShapeOnPoint(long lX, long lY)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->HitTest(CPoint(int(lX), int(lY))) : nullptr);
}

// ---- Creation by type and from coordinates. A negative type names no
// shape; a file name is refused to untrusted callers.

LPDISPATCH TVxComModel::AddShapeByType(short nShapeType, long Left, long Top, long Right, long Bottom,
                                       LPCTSTR strFileName)
{
    CFODataModel* m = GetModel();
    const CString strFile(strFileName);
    if (!m || nShapeType < 0 || (!strFile.IsEmpty() && !FileAccessAllowed()))
        return nullptr;
    CRect rc = PageRect(Left, Top, Right, Bottom);
    return WrapShape(m->AddShapeByType(UINT(nShapeType), rc, strFile));
}

LPDISPATCH TVxComModel::DoCreateShapeByType(short nShapeType, long Left, long Top, long Right, long Bottom,
                                            LPCTSTR strFileName)
{
    CFODataModel* m = GetModel();
    const CString strFile(strFileName);
    if (!m || nShapeType < 0 || (!strFile.IsEmpty() && !FileAccessAllowed()))
        return nullptr;
    CRect rc = PageRect(Left, Top, Right, Bottom);
    // The shape is in no model: its creation reference stays with the
    // caller, who can hand it to AddShape or InsertShape.
    return WrapShape(m->DoCreateShapeByType(UINT(nShapeType), rc, strFile, nullptr));
}

LPDISPATCH TVxComModel::AddCompositeShapeByType(short nShapeType, long Left, long Top, long Right, long Bottom,
                                                LPCTSTR strFileName)
{
    CFODataModel* m = GetModel();
    const CString strFile(strFileName);
    if (!m || nShapeType < 0 || (!strFile.IsEmpty() && !FileAccessAllowed()))
        return nullptr;
    CRect rc = PageRect(Left, Top, Right, Bottom);
    CArray<FO_PORTVALUE, FO_PORTVALUE> ports;
    ports.Add(FO_PORTVALUE{0.5, 0.5});
    return WrapShape(m->AddCompositeShapeByType(UINT(nShapeType), rc, &ports, strFile, 0),
                     RUNTIME_CLASS(TVxGroupShape));
}

LPDISPATCH TVxComModel::AddCompositeShapeWithoutUndo(LPCTSTR strFileName, long Left, long Top, long Right,
                                                     long Bottom, BOOL bAutoSize)
{
    CFODataModel* m = GetModel();
    if (!m || !FileAccessAllowed())
        return nullptr;
    CRect rc = PageRect(Left, Top, Right, Bottom);
    return WrapShape(m->AddCompositeShapeWithoutUndo(CString(strFileName), rc, bAutoSize),
                     RUNTIME_CLASS(TVxGroupShape));
}

LPDISPATCH TVxComModel::AddPortShape(short nShapeType, long ptCenterX, long ptCenterY)
{
    CFODataModel* m = GetModel();
    if (!m || nShapeType < 0)
        return nullptr;
    // The model answers the shape the new port joined; a free port gives
    // Nothing.
    return WrapShape(m->AddPortShape(UINT(nShapeType), CPoint(int(ptCenterX), int(ptCenterY)), nullptr));
}

LPDISPATCH TVxComModel::AddDimLineShape(short nShapeType, long ptStartX, long ptStartY, long ptEndX, long ptEndY,
                                        long nWidth, BOOL bArrow)
{
    CFODataModel* m = GetModel();
    if (!m || nShapeType < 0)
        return nullptr;
    return WrapShape(m->AddDimLineShape(UINT(nShapeType), CPoint(int(ptStartX), int(ptStartY)),
                                        CPoint(int(ptEndX), int(ptEndY)), nWidth, bArrow));
}

LPDISPATCH TVxComModel::AddCalloutShape(short nShapeType, long ptStartX, long ptStartY, long ptEndX, long ptEndY,
                                        long nWidth, long nHeight, BOOL bArrow)
{
    CFODataModel* m = GetModel();
    if (!m || nShapeType < 0)
        return nullptr;
    return WrapShape(m->AddCalloutShape(UINT(nShapeType), CPoint(int(ptStartX), int(ptStartY)),
                                        CPoint(int(ptEndX), int(ptEndY)), nWidth, nHeight, bArrow));
}

LPDISPATCH TVxComModel::AddArcLineShape(short nShapeType, long ptStartX, long ptStartY, long ptEndX, long ptEndY,
                                        long nWidth, BOOL bArrow)
{
    CFODataModel* m = GetModel();
    if (!m || nShapeType < 0)
        return nullptr;
    return WrapShape(m->AddArcLineShape(UINT(nShapeType), CPoint(int(ptStartX), int(ptStartY)),
                                        CPoint(int(ptEndX), int(ptEndY)), nWidth, bArrow));
}

LPDISPATCH TVxComModel::AddArcLine2Shape(short nShapeType, long Left, long Top, long Right, long Bottom,
                                         long ptStartX, long ptStartY, long ptEndX, long ptEndY)
{
    CFODataModel* m = GetModel();
    if (!m || nShapeType < 0)
        return nullptr;
    return WrapShape(m->AddArcLine2Shape(UINT(nShapeType), PageRect(Left, Top, Right, Bottom),
                                         CPoint(int(ptStartX), int(ptStartY)), CPoint(int(ptEndX), int(ptEndY)),
                                         0));
}

LPDISPATCH TVxComModel::AddTabelShape(short nShapeType, long Left, long Top, long Right, long Bottom, long nRows,
                                      long nCols, BOOL bFixRow, BOOL bFixCol, BOOL bShowGrid)
{
    CFODataModel* m = GetModel();
    if (!m || nShapeType < 0 || !FOPAutoCreate::TableFits(nRows, nCols))
        return nullptr;
    return WrapShape(m->AddTabelShape(UINT(nShapeType), PageRect(Left, Top, Right, Bottom), int(nRows), int(nCols),
                                      bFixRow, bFixCol, bShowGrid));
}

LPDISPATCH TVxComModel::AddNewTabelShape(short nShapeType, long Left, long Top, long Right, long Bottom, long nRows,
                                         long nCols)
{
    CFODataModel* m = GetModel();
    if (!m || nShapeType < 0 || !FOPAutoCreate::TableFits(nRows, nCols))
        return nullptr;
    return WrapShape(
        m->AddNewTabelShape(UINT(nShapeType), PageRect(Left, Top, Right, Bottom), int(nRows), int(nCols)));
}

LPDISPATCH TVxComModel::AddNewGridShape(short nShapeType, long Left, long Top, long Right, long Bottom)
{
    CFODataModel* m = GetModel();
    if (!m || nShapeType < 0)
        return nullptr;
    return WrapShape(m->AddNewGridShape(UINT(nShapeType), PageRect(Left, Top, Right, Bottom)));
}

LPDISPATCH TVxComModel::AddNewRichShape(short nShapeType, long Left, long Top, long Right, long Bottom)
{
    CFODataModel* m = GetModel();
    if (!m || nShapeType < 0)
        return nullptr;
    CRect rc = PageRect(Left, Top, Right, Bottom);
    return WrapShape(m->AddNewRichShape(UINT(nShapeType), rc));
}

// ---- Shapes from two arrays of x and y values.

LPDISPATCH TVxComModel::AddFromArrays(short nShapeType, const VARIANT& xArray, const VARIANT& yArray,
                                      CFODrawShape* (CFODataModel::*pfnAdd)(UINT, CArray<CPoint, CPoint>*, int),
                                      CFODrawShape* (CFODataModel::*pfnAddClosed)(UINT, CArray<CPoint, CPoint>*),
                                      BOOL bArrow)
{
    CFODataModel* m = GetModel();
    if (!m || nShapeType < 0)
        return nullptr;
    CArray<CPoint, CPoint> points;
    if (!VariantsToPoints(xArray, yArray, points) || points.GetSize() < 2)
        return nullptr;
    const UINT nType = UINT(nShapeType);
    return WrapShape(pfnAdd ? (m->*pfnAdd)(nType, &points, bArrow) : (m->*pfnAddClosed)(nType, &points));
}

LPDISPATCH TVxComModel::AddPolylineShape(short nShapeType, const VARIANT& xArray, const VARIANT& yArray, BOOL bArrow)
{
    return AddFromArrays(nShapeType, xArray, yArray, &CFODataModel::AddPolylineShape2, nullptr, bArrow);
}

LPDISPATCH TVxComModel::AddFreeLineShape(short nShapeType, const VARIANT& xArray, const VARIANT& yArray, BOOL bArrow)
{
    return AddFromArrays(nShapeType, xArray, yArray, &CFODataModel::AddFreeLineShape, nullptr, bArrow);
}

LPDISPATCH TVxComModel::AddPolygonShape(short nShapeType, const VARIANT& xArray, const VARIANT& yArray)
{
    return AddFromArrays(nShapeType, xArray, yArray, nullptr, &CFODataModel::AddPolygonShape2, FALSE);
}

LPDISPATCH TVxComModel::AddBezierShape(short nShapeType, const VARIANT& xArray, const VARIANT& yArray, BOOL bArrow)
{
    return AddFromArrays(nShapeType, xArray, yArray, &CFODataModel::AddBezierShape, nullptr, bArrow);
}

LPDISPATCH TVxComModel::AddCloseBezierShape(short nShapeType, const VARIANT& xArray, const VARIANT& yArray)
{
    return AddFromArrays(nShapeType, xArray, yArray, nullptr, &CFODataModel::AddCloseBezierShape2, FALSE);
}

// ---- Links and ports.

LPDISPATCH TVxComModel::AddLinkBetween(short nShapeType, const CPoint& ptStart, const CPoint* pptEnd, long pFrom,
                                       long pTo, int nArrow)
{
    CFODataModel* m = GetModel();
    if (!m || nShapeType < 0 || pFrom == 0 || pTo == 0)
        return nullptr;
    CFOPortShape* from = PortOf(pFrom);
    CFOPortShape* to = PortOf(pTo);
    if (!from || !to)
        return nullptr;
    CArray<CPoint, CPoint> points;
    // Without given points the link runs between the ports' own link points.
    points.Add(pptEnd ? ptStart : from->GetFromLinkPoint(nullptr));
    points.Add(pptEnd ? *pptEnd : to->GetToLinkPoint(nullptr));
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(m->AddLinkShape2(UINT(nShapeType), &points, from, to, nArrow));
    return WrapShape(pLink, RUNTIME_CLASS(TVxLinkShape));
}

LPDISPATCH TVxComModel::CreateLink(short nShapeType, long pFrom, long pTo)
{
    return AddLinkBetween(nShapeType, CPoint(0, 0), nullptr, pFrom, pTo, 0);
}

LPDISPATCH TVxComModel::AddLinkShape(short nShapeType, long ptStartX, long ptStartY, long ptEndX, long ptEndY,
                                     long pFrom, long pTo, short nArrowType)
{
    const CPoint ptEnd{int(ptEndX), int(ptEndY)};
    return AddLinkBetween(nShapeType, CPoint(int(ptStartX), int(ptStartY)), &ptEnd, pFrom, pTo, nArrowType);
}

BOOL TVxComModel::ToBeLinked(long pFrom, long pTo)
{
    CFODataModel* m = GetModel();
    CFOPortShape* from = PortOf(pFrom);
    CFOPortShape* to = PortOf(pTo);
    return m && from && to ? m->ToBeLinked(from, to) : FALSE;
}

LPDISPATCH TVxComModel::PickNearestPort(long ptHitX, long ptHitY, long nRadius)
{
    CFODataModel* m = GetModel();
    CFOPortShape* pPort = m ? m->PickNearestPort(CPoint(int(ptHitX), int(ptHitY)), int(nRadius)) : nullptr;
    return WrapShape(pPort, RUNTIME_CLASS(TVxPortShape));
}

// ---- Shapes by handle. A shape the model lists already is not listed a
// second time, and only a listed shape is replaced.

void TVxComModel::ReplaceShape(long pReplaced, long pNew)
{
    CFODataModel* m = GetModel();
    CFODrawShape* pOld = ShapeOf(pReplaced);
    CFODrawShape* p = ShapeOf(pNew);
    if (!m || !pOld || !p || pOld == p || !m->FindShape(pOld) || m->FindShape(p))
        return;
    m->ReplaceShape(pOld, p);
}

void TVxComModel::InsertShape(long pShape)
{
    CFODataModel* m = GetModel();
    CFODrawShape* p = ShapeOf(pShape);
    if (m && p && !m->FindShape(p))
        m->InsertShape(p);
}

void TVxComModel::AddShape(long pShape)
{
    CFODataModel* m = GetModel();
    CFODrawShape* p = ShapeOf(pShape);
    if (m && p && !m->FindShape(p))
        m->AddShape(p);
}

void TVxComModel::RemoveShape(long pShape)
{
    CFODataModel* m = GetModel();
    CFODrawShape* p = ShapeOf(pShape);
    if (m && p)
        m->RemoveShape(p);
}

// ---- Lookups.

LPDISPATCH TVxComModel::FindShapeByCaption(LPCTSTR str)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindShapeByCaption(CString(str)) : nullptr);
}

LPDISPATCH TVxComModel::FindShapeByName(LPCTSTR str)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindShapeByName(CString(str)) : nullptr);
}

LPDISPATCH TVxComModel::FindShapeByID(long nId)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindShapeByID(nId) : nullptr);
}

LPDISPATCH TVxComModel::GetShapeAt(long index)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->GetShapeAt(index) : nullptr);
}

BOOL TVxComModel::ScaleAllShapes(double dXScale, double dYScale)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->ScaleAllShapes(dXScale, dYScale)) : FALSE;
}

LPDISPATCH TVxComModel::FindCompWithCaption(LPCTSTR str)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindCompWithCaption(CString(str)) : nullptr);
}

LPDISPATCH TVxComModel::FindCompWithName(LPCTSTR strName)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindCompWithName(CString(strName)) : nullptr);
}

LPDISPATCH TVxComModel::FindShapeWithNameInAllDepth(LPCTSTR strName)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindShapeWithNameInAllDepth(CString(strName)) : nullptr);
}

LPDISPATCH TVxComModel::FindShapeWithKey1(LPCTSTR strKey)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindShapeWithKey1(CString(strKey)) : nullptr);
}

LPDISPATCH TVxComModel::FindShapeWithKey1InAllDepth(LPCTSTR strKey)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindShapeWithKey1InAllDepth(CString(strKey)) : nullptr);
}

LPDISPATCH TVxComModel::FindShapeWithKey2(LPCTSTR strKey)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindShapeWithKey2(CString(strKey)) : nullptr);
}

LPDISPATCH TVxComModel::FindShapeWithKey2InAllDepth(LPCTSTR strKey)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindShapeWithKey2InAllDepth(CString(strKey)) : nullptr);
}

LPDISPATCH TVxComModel::FindShapeWithKey3(LPCTSTR strKey)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindShapeWithKey3(CString(strKey)) : nullptr);
}

LPDISPATCH TVxComModel::FindShapeWithKey3InAllDepth(LPCTSTR strKey)
{
    CFODataModel* m = GetModel();
    return WrapShape(m ? m->FindShapeWithKey3InAllDepth(CString(strKey)) : nullptr);
}
