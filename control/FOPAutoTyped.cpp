#include "control/FOPAutoTyped.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/CFOScriptView.h"
#include "control/CMapvexCtrl.h"
#include "model/CFODataModel.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOTypedShapeObList.h"
#include "shapes/core/FOPHandleTable.h"

namespace {

// The rectangle of two-byte coordinates, widened with their sign.
CRect TypedShortRect(short l, short t, short r, short b)
{
    return CRect(int(l), int(t), int(r), int(b));
}

// The type id as the model takes it: widened with its sign.
UINT TypedTypeId(short nType)
{
    return UINT(int(nType));
}

// The script view behind the method host's target, or null.
CFOScriptView* TypedScriptView(const FOPAutoTarget& t)
{
    return t.pCtrl ? nullptr : dynamic_cast<CFOScriptView*>(t.pView);
}

// Makes the entry's composite, loads its children, names and places it and
// inserts it as one undo step; its handle.
template <class Load>
long TypedAddComposite(const FOPAutoTarget& t, short l, short tp, short r, short b, LPCTSTR lpszCaption,
                       Load load)
{
    if (!t.HasModel())
        return 0;
    const CRect rcGiven = TypedShortRect(l, tp, r, b);
    CFOCompositeShape* pComp = t.pCtrl ? new CFOCompositeShape : new CFOGroupShape;
    pComp->AddRef();
    const CString strCaption(lpszCaption);
    static_cast<CFODrawShape*>(pComp)->Create(FOPRect(rcGiven), strCaption);
    load(pComp);
    pComp->SetObjectCaption(strCaption);
    pComp->SetObjectName(t.pModel->GetUniqueName(pComp->GetType()));
    // The loaded size is that of the children's snap rectangle: the bounds
    // of a freshly loaded composite still take in the creation rectangle.
    pComp->PositionShape(FOPAutoTyped::CompositePlace(rcGiven, CRect(pComp->GetSnapRect())));
    if (t.pCtrl)
        t.pCtrl->FireDoInitCreateShape(pComp);
    const long hComp = FOPAutoTarget::Handle(pComp);
    t.pModel->InsertShape(pComp);
    pComp->Release();
    // 0 when the model did not keep it.
    return FOPHandleTable::Find<CFODrawShape>(hComp) ? hComp : 0;
}

} // namespace

long FOPAutoTyped::AddShapeByType(const FOPAutoTarget& t, short nType, short xLeft, short yTop, short xRight,
                                  short yBottom, LPCTSTR lpszFileName)
{
    if (!t.HasModel() || (lpszFileName && *lpszFileName && !t.FileAccessAllowed()))
        return 0;
    CRect rc = TypedShortRect(xLeft, yTop, xRight, yBottom);
    CFODrawShape* pShape = t.pModel->AddShapeByTypeNew(TypedTypeId(nType), rc, CString(lpszFileName));
    if (!pShape)
        return 0;
    if (t.pCtrl)
        t.pCtrl->FireDoInitCreateShape(pShape);
    const long hShape = FOPAutoTarget::Handle(pShape);
    pShape->Release();
    return FOPHandleTable::Find<CFODrawShape>(hShape) ? hShape : 0;
}

long FOPAutoTyped::CreateShape(const FOPAutoTarget& t, short nType, short xLeft, short yTop, short xRight,
                               short yBottom, LPCTSTR lpszFileName)
{
    if (!t.HasModel() || (lpszFileName && *lpszFileName && !t.FileAccessAllowed()))
        return 0;
    CRect rc = TypedShortRect(xLeft, yTop, xRight, yBottom);
    CFODrawShape* pShape = t.pModel->CreateShapeByTypeNew(TypedTypeId(nType), rc, CString(lpszFileName));
    if (!pShape)
        return 0;
    if (t.pCtrl) {
        pShape->SetParentWnd(t.pCanvas);
        t.pCtrl->FireDoInitCreateShape(pShape);
    }
    return FOPAutoTarget::Handle(pShape);
}

CRect FOPAutoTyped::CompositePlace(const CRect& rcGiven, const CRect& rcLoaded)
{
    const long x0 = rcGiven.left, y0 = rcGiven.top;
    CRect rc = rcGiven;
    rc.NormalizeRect();
    const bool bEmpty = rc.Width() <= 0 || rc.Height() <= 0;
    const bool bSmall = bEmpty || (rc.Width() <= 10 && rc.Height() < 20);
    if (!bSmall)
        return rc;
    // Halves truncate toward zero: an odd size loses one unit.
    const long w = (long(rcLoaded.right) - long(rcLoaded.left)) / 2;
    const long h = (long(rcLoaded.bottom) - long(rcLoaded.top)) / 2;
    return CRect(int(x0 - w), int(y0 - h), int(x0 + w), int(y0 + h));
}

long FOPAutoTyped::AddCompositeShapeByFile(const FOPAutoTarget& t, short xLeft, short xTop, short xRight,
                                           short xBottom, LPCTSTR lpszFileName, LPCTSTR lpszCaption)
{
    if (!t.FileAccessAllowed())
        return 0;
    const CString strFile(lpszFileName);
    return TypedAddComposite(t, xLeft, xTop, xRight, xBottom, lpszCaption,
                             [&](CFOCompositeShape* p) { p->LoadFromFile(strFile, FALSE); });
}

long FOPAutoTyped::AddCompositeShapeByID(const FOPAutoTarget& t, short xLeft, short yTop, short xRight,
                                         short yBottom, short nResId, LPCTSTR lpszCaption)
{
    // The resource id is the low 16 bits of the number.
    const UINT nId = UINT(USHORT(nResId));
    return TypedAddComposite(t, xLeft, yTop, xRight, yBottom, lpszCaption,
                             [&](CFOCompositeShape* p) { p->LoadFromResource(nId, "CompsRes", FALSE); });
}

long FOPAutoTyped::CloneShape(const FOPAutoTarget& t, long shape)
{
    CFODrawShape* pShape = FOPAutoTarget::Shape(shape);
    if (!pShape)
        return 0;
    return FOPAutoTarget::Handle(pShape->Copy());
}

long FOPAutoTyped::AddShapeWithoutUndo(const FOPAutoTarget& t, long shape)
{
    CFODrawShape* pShape = FOPAutoTarget::Shape(shape);
    if (!pShape || !t.HasModel())
        return 0;
    // A shape the model already lists is not listed twice.
    if (t.pModel->GetShapes()->FindIndex(pShape) < 0)
        t.pModel->AddChildAtTail(pShape);
    return shape;
}

void FOPAutoTyped::RemoveShape(const FOPAutoTarget& t, long shape)
{
    CFODrawShape* pShape = FOPAutoTarget::Shape(shape);
    if (!pShape || !t.HasView())
        return;
    CFOCanvasShapeList list(10);
    list.AddTail(pShape);
    t.pCanvas->DoDeleteAction(&list);
}

void FOPAutoTyped::RemoveShapeFromBack(const FOPAutoTarget& t, long shape)
{
    CFODrawShape* pShape = FOPAutoTarget::Shape(shape);
    if (!pShape || !t.HasModel())
        return;
    if (CFOBackShape* pBack = t.pModel->GetBackDrawComp())
        pBack->RemoveShape(pShape);
}

void FOPAutoTyped::RemoveShapeWithoutUndo(const FOPAutoTarget& t, long shape)
{
    CFODrawShape* pShape = FOPAutoTarget::Shape(shape);
    if (!pShape || !t.HasModel())
        return;
    t.pModel->RemoveShape(pShape);
}

void FOPAutoTyped::AddShapePort(const FOPAutoTarget& t, double dScaleX, double dScaleY)
{
    if (t.HasView())
        t.pCanvas->AddShapePort(dScaleX, dScaleY);
}

void FOPAutoTyped::AddListField(const FOPAutoTarget& t, long listshape, short index, BOOL bshowleftport,
                                BOOL bshowrightport, LPCTSTR strfield)
{
    // Only list shapes take fields; other shapes are left alone.
    CFOListCtrlShape* pList = dynamic_cast<CFOListCtrlShape*>(FOPAutoTarget::Shape(listshape));
    if (!pList)
        return;
    pList->AddNewItem(int(index), bshowleftport, bshowrightport, CString(strfield));
}

long FOPAutoTyped::AddImageNode(const FOPAutoTarget&, short, short, LPDISPATCH)
{
    return 0;
}

void FOPAutoTyped::DoMakeSubgraph(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pCanvas->OnFOPFoMakeSubgraph();
}

void FOPAutoTyped::UnGroupSubgraph(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pCanvas->OnFOPFoActionUnGroupSubGraph();
}

BOOL FOPAutoTyped::AddToCache(const FOPAutoTarget& t, LPCTSTR key)
{
    CFOScriptView* pView = TypedScriptView(t);
    return pView ? pView->AddToCache(CString(key)) : FALSE;
}

long FOPAutoTyped::GetCacheShapeCount(const FOPAutoTarget& t)
{
    CFOScriptView* pView = TypedScriptView(t);
    return pView ? pView->GetCacheShapeCount() : 0;
}

long FOPAutoTyped::GetCacheShapeAt2(const FOPAutoTarget& t, LPCTSTR key)
{
    CFOScriptView* pView = TypedScriptView(t);
    return pView ? FOPAutoTarget::Handle(pView->GetCacheShapeAt2(CString(key))) : 0;
}

long FOPAutoTyped::GetCacheShapeAt(const FOPAutoTarget& t, short index)
{
    CFOScriptView* pView = TypedScriptView(t);
    return pView ? FOPAutoTarget::Handle(pView->GetCacheShapeAt(int(index))) : 0;
}

void FOPAutoTyped::ClearCacheShapes(const FOPAutoTarget& t)
{
    if (CFOScriptView* pView = TypedScriptView(t))
        pView->ClearCacheShapes();
}
