#include "control/FOPAutoCreate.h"

#include "control/CMapvexCtrl.h"
#include "model/CFODataModel.h"
#include "model/FOModelPropIds.h"
#include "render/FOGlobalData.h"
#include "shapes/area/FOAreaKinds.h"
#include "shapes/area/FOAreaRectKinds.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/lines/FOLineKinds.h"
#include "shapes/special/CFOCaptionShape.h"
#include "shapes/special/CFOEMFShape.h"
#include "shapes/special/CFOHyLinkShape.h"
#include "shapes/special/CFOImageShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/special/CFOWMFShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// A new shape with the entry's reference on it.
template <class T> T* NewShape()
{
    T* pShape = new T;
    pShape->AddRef();
    return pShape;
}

FO_VALUE IntValue(int n)
{
    FO_VALUE value;
    value.m_nValueType = FO_VALUE::FO_TYPE_INT;
    value.m_nValue = n;
    return value;
}

// The control announces the shape before the model holds it.
void AnnounceShape(const FOPAutoTarget& target, CFODrawShape* pShape)
{
    if (target.pCtrl)
        target.pCtrl->FireDoInitCreateShape(pShape);
}

// Inserts the shape as one undo step and gives back the entry's reference;
// the handle while the model keeps the shape, else 0.
long InsertCreated(const FOPAutoTarget& target, CFODrawShape* pShape)
{
    AnnounceShape(target, pShape);
    const long hShape = FOPAutoTarget::Handle(pShape);
    target.pModel->InsertShape(pShape);
    pShape->Release();
    // Looked up directly: a shape gone with the insertion answers 0, not a
    // failed call.
    return FOPHandleTable::Lookup(hShape) ? hShape : 0;
}

// The rectangle family once the shape is created over its rectangle: the
// caller's caption and the model's name, then the insertion.
long FinishRectShape(const FOPAutoTarget& target, CFODrawShape* pShape, LPCTSTR lpszCaption)
{
    pShape->SetObjectCaption(CString(lpszCaption));
    pShape->SetObjectName(target.pModel->GetUniqueName(pShape->GetType()));
    return InsertCreated(target, pShape);
}

// The rectangle of two-byte coordinates, widened with their sign, as given.
FOPRect ShortRect(short l, short t, short r, short b)
{
    return FOPRect(long(l), long(t), long(r), long(b));
}

template <class T>
long AddOverRect(const FOPAutoTarget& target, short l, short t, short r, short b, LPCTSTR lpszCaption)
{
    if (!target.HasModel())
        return 0;
    T* pShape = NewShape<T>();
    pShape->Create(ShortRect(l, t, r, b), CString(lpszCaption));
    return FinishRectShape(target, pShape, lpszCaption);
}

// A picture shape over the rectangle; the file's result is not looked at.
template <class T, class Load>
long AddPictureOverRect(const FOPAutoTarget& target, short l, short t, short r, short b, LPCTSTR lpszCaption,
                        Load load)
{
    if (!target.HasModel())
        return 0;
    T* pShape = NewShape<T>();
    pShape->Create(ShortRect(l, t, r, b), CString(lpszCaption));
    load(pShape);
    return FinishRectShape(target, pShape, lpszCaption);
}

// The line family once the shape is created: its position, the model's
// caption and name.
void NameLineShape(const FOPAutoTarget& target, CFODrawShape* pShape)
{
    pShape->UpdatePosition();
    const CString strCaption = target.pModel->GetUniqueCaption(pShape->GetType());
    const CString strName = target.pModel->GetUniqueName(pShape->GetType());
    pShape->SetObjectCaption(strCaption);
    pShape->SetObjectName(strName);
}

// Arrows of a named line shape: none, the end one (1) or both (2), only
// when asked for.
void PutArrows(const FOPAutoTarget& target, CFODrawShape* pShape, int nArrows, BOOL bArrow)
{
    if (!bArrow || nArrows < 1)
        return;
    const int nStyle = FOPAutoCreate::ArrowStyle(target);
    if (pShape->PutPropValue(P_ID_ENDARROW, IntValue(nStyle)) == 1)
        pShape->BuildLineEndObject(nStyle);
    if (nArrows >= 2 && pShape->PutPropValue(P_ID_STARTARROW, IntValue(nStyle)) == 1)
        pShape->BuildLineStartObject(nStyle);
}

// The rest of the line family after naming: arrows, the insertion and the
// model marked modified.
long FinishLineShape(const FOPAutoTarget& target, CFODrawShape* pShape, int nArrows, BOOL bArrow)
{
    PutArrows(target, pShape, nArrows, bArrow);
    const long hShape = InsertCreated(target, pShape);
    target.pModel->SetModifiedFlag(TRUE);
    return hShape;
}

// A line through the two points.
template <class T>
long AddTwoPointLine(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd, BOOL bArrow)
{
    if (!target.HasModel())
        return 0;
    T* pShape = NewShape<T>();
    const POINT pts[2] = {{xStart, yStart}, {xEnd, yEnd}};
    pShape->Create(pts, 2);
    NameLineShape(target, pShape);
    return FinishLineShape(target, pShape, 1, bArrow);
}

// A shape from the start point, the end point and a width: the dimension
// lines and the arc line, with both arrows.
template <class T>
long AddWidthLine(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd, long nWidth,
                  BOOL bArrow)
{
    if (!target.HasModel())
        return 0;
    T* pShape = NewShape<T>();
    pShape->Create(CPoint(xStart, yStart), CPoint(xEnd, yEnd), nWidth);
    NameLineShape(target, pShape);
    return FinishLineShape(target, pShape, 2, bArrow);
}

// A cut of the ellipse in the rectangle between the two points.
template <class T>
long AddEllipseCut(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd, long ptXStart,
                   long ptYStart, long ptXEnd, long ptYEnd, int nArrows, BOOL bArrow)
{
    if (!target.HasModel())
        return 0;
    T* pShape = NewShape<T>();
    pShape->Create(CRect(xStart, yStart, xEnd, yEnd), CPoint(ptXStart, ptYStart), CPoint(ptXEnd, ptYEnd), 1);
    NameLineShape(target, pShape);
    return FinishLineShape(target, pShape, nArrows, bArrow);
}

// A callout from the start point to the end point with a box of the size.
template <class T>
long AddCallout(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd, long nWidth,
                long nHeight, int nArrows, BOOL bArrow)
{
    if (!target.HasModel())
        return 0;
    T* pShape = NewShape<T>();
    pShape->Create(CPoint(xStart, yStart), CPoint(xEnd, yEnd), nWidth, nHeight);
    NameLineShape(target, pShape);
    return FinishLineShape(target, pShape, nArrows, bArrow);
}

// The most cells a table made by a script may have: every cell is a shape
// of its own, and a script's numbers must not exhaust the container's
// memory.
const long long kMaxTableCells = 65536;

} // namespace

BOOL FOPAutoCreate::TableFits(long nRows, long nCols)
{
    return nRows >= 0 && nCols >= 0 && (long long)nRows * nCols <= kMaxTableCells;
}

int FOPAutoCreate::ArrowStyle(const FOPAutoTarget& target)
{
    return target.pCtrl ? 3 : gfxData.m_nDefArrowType;
}

CRect FOPAutoCreate::TableRect(long nLeft, long nTop, long nRight, long nBottom)
{
    const bool bEmpty = nRight <= nLeft || nBottom <= nTop;
    const bool bSmall = nRight - nLeft <= 10 && nBottom - nTop < 20;
    if (bEmpty || bSmall)
        return CRect(nLeft - 100, nTop - 75, nLeft + 100, nTop + 75);
    return CRect(nLeft, nTop, nRight, nBottom);
}

// ---- Over a rectangle

long FOPAutoCreate::AddRectShape(const FOPAutoTarget& target, short xLeft, short xTop, short xRight,
                                 short xBottom, LPCTSTR lpszCaption)
{
    return AddOverRect<CFORectShape>(target, xLeft, xTop, xRight, xBottom, lpszCaption);
}

long FOPAutoCreate::AddTextShape(const FOPAutoTarget& target, short xLeft, short xTop, short xRight,
                                 short xBottom, LPCTSTR lpszText)
{
    return AddOverRect<CFOStaticShape>(target, xLeft, xTop, xRight, xBottom, lpszText);
}

long FOPAutoCreate::AddEllipseShape(const FOPAutoTarget& target, short xLeft, short xTop, short xRight,
                                    short xBottom, LPCTSTR lpszCaption)
{
    return AddOverRect<CFOEllipseShape>(target, xLeft, xTop, xRight, xBottom, lpszCaption);
}

long FOPAutoCreate::AddRoundRectShape(const FOPAutoTarget& target, short xLeft, short xTop, short xRight,
                                      short xBottom, LPCTSTR lpszCaption)
{
    if (target.pCtrl)
        return AddOverRect<CFORoundRectShape>(target, xLeft, xTop, xRight, xBottom, lpszCaption);
    return AddOverRect<CFOPNewRoundRectShape>(target, xLeft, xTop, xRight, xBottom, lpszCaption);
}

long FOPAutoCreate::AddHyLinkShape(const FOPAutoTarget& target, short xLeft, short yTop, short xRight,
                                   short yBottom, LPCTSTR lpszCaption)
{
    return AddOverRect<CFOHyLinkShape>(target, xLeft, yTop, xRight, yBottom, lpszCaption);
}

long FOPAutoCreate::AddBmpFileShape(const FOPAutoTarget& target, short xLeft, short yTop, short xRight,
                                    short yBottom, LPCTSTR lpszFileName, LPCTSTR lpszCaption)
{
    return AddPictureOverRect<CFOImageShape>(target, xLeft, yTop, xRight, yBottom, lpszCaption,
                                             [lpszFileName](CFOImageShape* pShape) {
                                                 pShape->LoadImageA(CString(lpszFileName), 0, 0xFFFFFF);
                                             });
}

long FOPAutoCreate::AddEmfFileShape(const FOPAutoTarget& target, short xLeft, short yTop, short xRight,
                                    short yBottom, LPCTSTR lpszFileName, LPCTSTR lpszCaption)
{
    return AddPictureOverRect<CFOEMFShape>(target, xLeft, yTop, xRight, yBottom, lpszCaption,
                                           [lpszFileName](CFOEMFShape* pShape) {
                                               pShape->LoadImageA(CString(lpszFileName));
                                           });
}

long FOPAutoCreate::AddWmfFileShape(const FOPAutoTarget& target, short xLeft, short yTop, short xRight,
                                    short yBottom, LPCTSTR lpszFileName, LPCTSTR lpszCaption)
{
    return AddPictureOverRect<CFOWMFShape>(target, xLeft, yTop, xRight, yBottom, lpszCaption,
                                           [lpszFileName](CFOWMFShape* pShape) {
                                               pShape->LoadImageA(CString(lpszFileName));
                                           });
}

// ---- From points

long FOPAutoCreate::AddLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                 BOOL bArrow)
{
    return AddTwoPointLine<CFOLineShape>(target, xStart, yStart, xEnd, yEnd, bArrow);
}

long FOPAutoCreate::AddExtLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                    BOOL bArrow)
{
    return AddTwoPointLine<CFOPExtLineShape>(target, xStart, yStart, xEnd, yEnd, bArrow);
}

long FOPAutoCreate::AddDimLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                    long nWidth, BOOL bArrow)
{
    return AddWidthLine<CFODimLineShape>(target, xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long FOPAutoCreate::AddHorzDimLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd,
                                        long yEnd, long nWidth, BOOL bArrow)
{
    return AddWidthLine<CFOPHorzDimLineShape>(target, xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long FOPAutoCreate::AddVertDimLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd,
                                        long yEnd, long nWidth, BOOL bArrow)
{
    return AddWidthLine<CFOPVertDimLineShape>(target, xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long FOPAutoCreate::AddRadiusDimLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd,
                                          long yEnd, long nWidth, BOOL bArrow)
{
    return AddWidthLine<CFOPRadiusDimLineShape>(target, xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long FOPAutoCreate::AddArcLineShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                    long nWidth, BOOL bArrow)
{
    return AddWidthLine<CFOPArcShape>(target, xStart, yStart, xEnd, yEnd, nWidth, bArrow);
}

long FOPAutoCreate::AddTabShape(const FOPAutoTarget& target, long nLeft, long nTop, long nRight, long nBottom,
                                long nRows, long nCols, BOOL bFixRows, BOOL bFixCols, BOOL bShowGridLine)
{
    if (!target.HasModel() || !TableFits(nRows, nCols))
        return 0;
    const CRect rc = TableRect(nLeft, nTop, nRight, nBottom);
    CFOGridShape* pShape = NewShape<CFOGridShape>();
    const CArray<float, float> arWidths;
    pShape->Create(rc, int(nRows), int(nCols), arWidths, CString());
    NameLineShape(target, pShape);
    pShape->ShowGridLine(bShowGridLine);
    pShape->ShowFixRowHeader(bFixRows);
    pShape->ShowFixColHeader(bFixCols);
    return FinishLineShape(target, pShape, 0, FALSE);
}

long FOPAutoCreate::AddPieShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                long ptXStart, long ptYStart, long ptXEnd, long ptYEnd)
{
    return AddEllipseCut<CFOPPieShape>(target, xStart, yStart, xEnd, yEnd, ptXStart, ptYStart, ptXEnd, ptYEnd, 0,
                                       FALSE);
}

long FOPAutoCreate::AddEllipseChordShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd,
                                         long yEnd, long ptXStart, long ptYStart, long ptXEnd, long ptYEnd)
{
    return AddEllipseCut<CFOPChordShape>(target, xStart, yStart, xEnd, yEnd, ptXStart, ptYStart, ptXEnd, ptYEnd,
                                         0, FALSE);
}

long FOPAutoCreate::AddArcLine2Shape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                     long ptXStart, long ptYStart, long ptXEnd, long ptYEnd, BOOL bArrow)
{
    return AddEllipseCut<CFOPArcShape2>(target, xStart, yStart, xEnd, yEnd, ptXStart, ptYStart, ptXEnd, ptYEnd, 2,
                                        bArrow);
}

long FOPAutoCreate::AddCaptionShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd, long yEnd,
                                    long nWidth, long nHeight, BOOL bArrow)
{
    return AddCallout<CFOCaptionShape>(target, xStart, yStart, xEnd, yEnd, nWidth, nHeight, 2, bArrow);
}

long FOPAutoCreate::AddRectCalloutShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd,
                                        long yEnd, long nWidth, long nHeight)
{
    return AddCallout<CFOPRectCalloutShape>(target, xStart, yStart, xEnd, yEnd, nWidth, nHeight, 0, FALSE);
}

long FOPAutoCreate::AddRoundCalloutShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd,
                                         long yEnd, long nWidth, long nHeight)
{
    return AddCallout<CFOPRoundCalloutShape>(target, xStart, yStart, xEnd, yEnd, nWidth, nHeight, 0, FALSE);
}

long FOPAutoCreate::AddCloudCalloutShape(const FOPAutoTarget& target, long xStart, long yStart, long xEnd,
                                         long yEnd, long nWidth, long nHeight)
{
    return AddCallout<CFOPCloudCalloutShape>(target, xStart, yStart, xEnd, yEnd, nWidth, nHeight, 0, FALSE);
}
