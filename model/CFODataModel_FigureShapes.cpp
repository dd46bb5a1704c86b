// Shapes defined by two points and a size or by a rectangle and two points:
// dimension lines, the caption and the callouts, arc lines and the arc,
// pie, ring and chord cut from an ellipse.
#include "model/CFODataModel.h"

#include "shapes/area/FOAreaKinds.h"
#include "shapes/lines/FOLineKinds.h"
#include "shapes/special/CFOCaptionShape.h"

namespace {

// Normalised; an empty or narrow short one becomes 20 by 20 from its
// top-left corner.
CRect EllipseCreateRect(const CRect& rc)
{
    CRect r(rc);
    r.NormalizeRect();
    if (r.IsRectEmpty() || (r.Width() <= 10 && r.Height() < 20))
        r = CRect(r.left, r.top, r.left + 20, r.top + 20);
    return r;
}

template <class T> T* NewDimLine(const CPoint& ptStart, const CPoint& ptEnd, long nWidth)
{
    T* p = new T;
    p->AddRef();
    p->Create(ptStart, ptEnd, nWidth);
    return p;
}

template <class T> T* NewCallout(const CPoint& ptStart, const CPoint& ptEnd, long nWidth, long nHeight)
{
    T* p = new T;
    p->AddRef();
    p->Create(ptStart, ptEnd, nWidth, nHeight);
    return p;
}

template <class T> T* NewEllipseCut(const CRect& rc, const CPoint& ptStart, const CPoint& ptEnd)
{
    T* p = new T;
    p->AddRef();
    p->Create(EllipseCreateRect(rc), ptStart, ptEnd, 1);
    return p;
}

} // namespace

CFODrawShape* CFODataModel::AddDimLineShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                            int bArrow)
{
    switch (nType) {
    case 41: {
        CFODimLineShape* p = NewDimLine<CFODimLineShape>(ptStart, ptEnd, nWidth);
        NameNewShape(p, nType, bArrow ? 2 : 0);
        return InsertNewShape(p);
    }
    case 201:
        return AddHorzDimLineShape(nType, ptStart, ptEnd, nWidth, bArrow);
    case 202:
        return AddVertDimLineShape(nType, ptStart, ptEnd, nWidth, bArrow);
    case 203:
        return AddRadiusDimLineShape(nType, ptStart, ptEnd, nWidth, bArrow);
    default:
        return nullptr;
    }
}

CFODrawShape* CFODataModel::AddHorzDimLineShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                                int bArrow)
{
    CFODrawShape* p = NewDimLine<CFOPHorzDimLineShape>(ptStart, ptEnd, nWidth);
    NameNewShape(p, nType, bArrow ? 2 : 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddVertDimLineShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                                int bArrow)
{
    CFODrawShape* p = NewDimLine<CFOPVertDimLineShape>(ptStart, ptEnd, nWidth);
    NameNewShape(p, nType, bArrow ? 2 : 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddRadiusDimLineShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd,
                                                  long nWidth, int bArrow)
{
    CFODrawShape* p = NewDimLine<CFOPRadiusDimLineShape>(ptStart, ptEnd, nWidth);
    NameNewShape(p, nType, bArrow ? 2 : 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddArcLineShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                            int bArrow)
{
    if (nWidth == 0)
        return nullptr;
    CFODrawShape* p = NewDimLine<CFOPArcShape>(ptStart, ptEnd, nWidth);
    NameNewShape(p, nType, bArrow ? 2 : 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddCalloutShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                            long nHeight, int bArrow)
{
    switch (nType) {
    case 84:
        return AddCaptionShape(nType, ptStart, ptEnd, nWidth, nHeight, bArrow);
    case 85:
        return AddRoundCalloutShape(nType, ptStart, ptEnd, nWidth, nHeight);
    case 86:
        return AddRectCalloutShape(nType, ptStart, ptEnd, nWidth, nHeight);
    case 87:
        return AddCloudCalloutShape(nType, ptStart, ptEnd, nWidth, nHeight);
    default:
        return nullptr;
    }
}

CFODrawShape* CFODataModel::AddCaptionShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                            long nHeight, int bArrow)
{
    CFOCaptionShape* p = new CFOCaptionShape;
    p->AddRef();
    p->Create(ptStart, ptEnd, nWidth, nHeight);
    NameNewShape(p, nType, bArrow ? 1 : 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddRoundCalloutShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                                 long nHeight)
{
    CFODrawShape* p = NewCallout<CFOPRoundCalloutShape>(ptStart, ptEnd, nWidth, nHeight);
    NameNewShape(p, nType, 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddRectCalloutShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                                long nHeight)
{
    CFODrawShape* p = NewCallout<CFOPRectCalloutShape>(ptStart, ptEnd, nWidth, nHeight);
    NameNewShape(p, nType, 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddCloudCalloutShape(UINT nType, const CPoint& ptStart, const CPoint& ptEnd, long nWidth,
                                                 long nHeight)
{
    CFODrawShape* p = NewCallout<CFOPCloudCalloutShape>(ptStart, ptEnd, nWidth, nHeight);
    NameNewShape(p, nType, 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddArcLine2Shape(UINT nType, const CRect& rc, const CPoint& ptStart, const CPoint& ptEnd,
                                             int bArrow)
{
    CFODrawShape* p = NewEllipseCut<CFOPArcShape2>(rc, ptStart, ptEnd);
    NameNewShape(p, nType, bArrow ? 2 : 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddPieShape(UINT nType, const CRect& rc, const CPoint& ptStart, const CPoint& ptEnd)
{
    CFODrawShape* p = NewEllipseCut<CFOPPieShape>(rc, ptStart, ptEnd);
    NameNewShape(p, nType, 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddRingShape(UINT nType, const CRect& rc, const CPoint& ptStart, const CPoint& ptEnd)
{
    CFODrawShape* p = NewEllipseCut<CFOPRingShape>(rc, ptStart, ptEnd);
    NameNewShape(p, nType, 0);
    return InsertNewShape(p);
}

CFODrawShape* CFODataModel::AddEllipseChordShape(UINT nType, const CRect& rc, const CPoint& ptStart,
                                                 const CPoint& ptEnd)
{
    CFODrawShape* p = NewEllipseCut<CFOPChordShape>(rc, ptStart, ptEnd);
    NameNewShape(p, nType, 0);
    return InsertNewShape(p);
}
