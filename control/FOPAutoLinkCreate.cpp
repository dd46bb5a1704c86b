#include "control/FOPAutoLinkCreate.h"

#include "canvas/CFOPCanvasCore.h"
#include "canvas/FOShapePropIds.h"
#include "control/CFOScriptView.h"
#include "control/CMapvexCtrl.h"
#include "control/CMapvexView.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/controls/CFOListPortShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

constexpr UINT kLcLinkType = 91;
constexpr UINT kLcRectType = 30;
constexpr int kLcArrow = 3;

template <class T> CFOLinkShape* LcNew()
{
    return new T;
}

struct LcKind
{
    int nType;
    CFOLinkShape* (*pfnMake)();
};

// The link class of each type id; any other id makes a straight link.
const LcKind kLcKinds[] = {
    {92, LcNew<CFOUpRightLinkShape>},
    {93, LcNew<CFOCornerLinkShape>},
    {94, LcNew<CFOBezierLinkShape>},
    {208, LcNew<CFOTurnCornerLinkShape>},
    {209, LcNew<CFOPBreakCenterLinkShape>},
    {225, LcNew<CFOPNewSingleArrowLinkShape>},
    {226, LcNew<CFOPNewReverseSingleArrowLinkShape>},
    {227, LcNew<CFOPNewDoubleArrowLinkShape>},
    {228, LcNew<CFOPCommLinkShape>},
    {230, LcNew<CFOPExtLinkShape>},
    {231, LcNew<CFOPExtCornerLinkShape>},
    {233, LcNew<CFOPNewCurveLinkShape>},
    {234, LcNew<CFOPNewLinearLinkShape>},
    {235, LcNew<CFOPNewSimpleLinkShape>},
    {236, LcNew<CFOPRoundUpRightLinkShape>},
    {237, LcNew<CFORoundTurnCornerLinkShape>},
};

CFOLinkShape* LcMake(int nType, BOOL bScript)
{
    if (nType == 343 && bScript)
        return new CFONewUpRightLinkShape;
    for (const LcKind& k : kLcKinds)
        if (k.nType == nType)
            return k.pfnMake();
    return new CFOLinkShape;
}

void LcEndArrow(CFOLinkShape* pLink, int nArrow)
{
    if (pLink->PutPropIntValue(fopid::P_ID_ENDARROW, nArrow) == 1)
        pLink->BuildLineEndObject(nArrow);
}

// Steps 1 to 3 of every link: a reference held, the two link points.
void LcPlace(CFOLinkShape* pLink, CFOPortShape* pFrom, CFOPortShape* pTo)
{
    pLink->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(pFrom->GetFromLinkPoint(pLink));
    pts.Add(pTo->GetToLinkPoint(pLink));
    pLink->Create(&pts, nullptr, nullptr);
}

CFOLinkShape* LcFinishNoUndo(CFODataModel* pModel, CFOLinkShape* pLink, CFOPortShape* pFrom, CFOPortShape* pTo,
                             int nArrow)
{
    LcPlace(pLink, pFrom, pTo);
    pLink->SetFromPort(pFrom);
    pLink->SetToPort(pTo);
    pLink->ReleaseTrackPenObject();
    pLink->PutPropIntValue(fopid::P_ID_LINE_WIDTH, 4);
    pLink->PutPropBoolValue(fopid::P_ID_SHADOW, FALSE);
    pFrom->AddLinkShape(pLink);
    pTo->AddLinkShape(pLink);
    LcEndArrow(pLink, nArrow);
    pModel->AddChildAtTail(pLink);
    pLink->UpdateComp();
    pLink->RelayoutPoints();
    pLink->Release();
    return pLink;
}

// The add-link action of one link, for a macro or to run alone.
CFOAddLinkAction* LcUndoAction(CFODataModel* pModel, CFOLinkShape* pLink, CFOPortShape* pFrom, CFOPortShape* pTo,
                               int nArrow)
{
    LcPlace(pLink, pFrom, pTo);
    pLink->SetObjectCaption(pModel->GetUniqueCaption(kLcLinkType));
    pLink->SetObjectName(pModel->GetUniqueName(kLcLinkType));
    LcEndArrow(pLink, nArrow);
    CFOAddLinkAction* pAction = new CFOAddLinkAction(pModel, pLink);
    pAction->SetToPort(pTo);
    pAction->SetFromPort(pFrom);
    pLink->Release();
    return pAction;
}

// Straight links from port i to port i + 1 in one undo step; the last one.
CFOLinkShape* LcChain(CFODataModel* pModel, const CArray<CFOPortShape*, CFOPortShape*>& ports)
{
    if (ports.GetSize() < 2)
        return nullptr;
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
    CFOLinkShape* pLast = nullptr;
    for (INT_PTR i = 0; i + 1 < ports.GetSize(); i++) {
        pLast = new CFOLinkShape;
        pMacro->AddAction(LcUndoAction(pModel, pLast, ports[i], ports[i + 1], kLcArrow));
    }
    pModel->Do(pMacro, TRUE);
    return pLast;
}

void LcAddCenterPort(CArray<CFOPortShape*, CFOPortShape*>& ports, CFODrawShape* pShape)
{
    if (CFODrawPortsShape* p = dynamic_cast<CFODrawPortsShape*>(pShape))
        if (CFOPortShape* port = p->GetCenterPort())
            ports.Add(port);
}

template <class T> T* LcAs(long h)
{
    return dynamic_cast<T*>(FOPAutoTarget::Shape(h));
}

CFOScriptView* LcScriptView(const FOPAutoTarget& t)
{
    return t.pCtrl ? nullptr : dynamic_cast<CFOScriptView*>(t.pView);
}

} // namespace

// ---- View operations ------------------------------------------------------------

CFOLinkShape* FOPAutoLinkCreate::NoUndoLink(CFOPCanvasCore* pCanvas, BOOL bScript, CFODrawPortsShape* pFrom,
                                            CFODrawPortsShape* pTo, int nLinkType, int nArrow)
{
    CFODataModel* pModel = pCanvas ? pCanvas->GetCurrentModel() : nullptr;
    CFOPortShape* from = pFrom ? pFrom->GetCenterPort() : nullptr;
    CFOPortShape* to = pTo ? pTo->GetCenterPort() : nullptr;
    if (!pModel || !from || !to)
        return nullptr;
    return LcFinishNoUndo(pModel, LcMake(nLinkType, bScript), from, to, nArrow);
}

CFOLinkShape* FOPAutoLinkCreate::FieldLink(CFOPCanvasCore* pCanvas, CFOListPortShape* pFrom, CFOListPortShape* pTo)
{
    CFODataModel* pModel = pCanvas ? pCanvas->GetCurrentModel() : nullptr;
    if (!pModel || !pFrom || !pTo)
        return nullptr;
    return LcFinishNoUndo(pModel, new CFOPExtCornerLinkShape, pFrom, pTo, kLcArrow);
}

CFOLinkShape* FOPAutoLinkCreate::PortsLink(CFOPCanvasCore* pCanvas, CFOLinkShape* pLink, CFOPortShape* pFrom,
                                           CFOPortShape* pTo, int nArrow)
{
    CFODataModel* pModel = pCanvas ? pCanvas->GetCurrentModel() : nullptr;
    if (!pModel || !pFrom || !pTo) {
        if (pLink && pLink->GetRefCount() == 0)
            delete pLink;
        return nullptr;
    }
    if (!pLink)
        pLink = new CFOLinkShape;
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
    pMacro->AddAction(LcUndoAction(pModel, pLink, pFrom, pTo, nArrow));
    pModel->Do(pMacro, TRUE);
    return pLink;
}

CFOLinkShape* FOPAutoLinkCreate::ShapesLink(CFOPCanvasCore* pCanvas, CFODrawPortsShape* pFirst,
                                            CFODrawPortsShape* pSecond)
{
    CFODataModel* pModel = pCanvas ? pCanvas->GetCurrentModel() : nullptr;
    if (!pModel || !pFirst || !pSecond || pFirst->IsShapeLinked(pSecond))
        return nullptr;
    CArray<CFOPortShape*, CFOPortShape*> ports;
    LcAddCenterPort(ports, pFirst);
    LcAddCenterPort(ports, pSecond);
    return LcChain(pModel, ports);
}

void FOPAutoLinkCreate::SelectionLinks(CFOPCanvasCore* pCanvas)
{
    CFODataModel* pModel = pCanvas ? pCanvas->GetCurrentModel() : nullptr;
    CFOCanvasShapeList* selected = pCanvas ? pCanvas->GetSelectShapes() : nullptr;
    if (!pModel || !selected || selected->GetCount() < 2)
        return;
    CArray<CFOPortShape*, CFOPortShape*> ports;
    for (POSITION pos = selected->GetHeadPosition(); pos;)
        LcAddCenterPort(ports, selected->GetNext(pos));
    LcChain(pModel, ports);
}

void FOPAutoLinkCreate::DemoLink(CFOPCanvasCore* pCanvas, BOOL bScript)
{
    CFODataModel* pModel = pCanvas ? pCanvas->GetCurrentModel() : nullptr;
    if (!pModel)
        return;
    CFOPortShape* ports[2] = {};
    const CRect places[2] = {CRect(100, 100, 200, 200), CRect(400, 100, 500, 200)};
    for (int i = 0; i < 2; i++) {
        CFORectShape* rect = new CFORectShape;
        rect->AddRef();
        rect->Create(FOPRect(places[i]), CString());
        rect->RemoveAllPorts();
        ports[i] = rect->CreateDefaultPort(0.5, 0.5);
        rect->SetObjectCaption(pModel->GetUniqueCaption(kLcRectType));
        rect->SetObjectName(pModel->GetUniqueName(kLcRectType));
        if (bScript)
            pModel->DoInitCreateShape(rect);
        pModel->InsertShape(rect);
        rect->Release();
    }
    if (ports[0] && ports[1])
        pModel->Do(LcUndoAction(pModel, new CFOLinkShape, ports[0], ports[1], kLcArrow), TRUE);
}

// ---- Entries --------------------------------------------------------------------

long FOPAutoLinkCreate::AddLinkShapeNoUndo(const FOPAutoTarget& t, long FromNode, long ToNode, short LinkType,
                                           short arrowtype)
{
    CFODrawPortsShape* from = LcAs<CFODrawPortsShape>(FromNode);
    CFODrawPortsShape* to = LcAs<CFODrawPortsShape>(ToNode);
    if (!t.HasView() || !from || !to)
        return 0;
    const int nType = LinkType, nArrow = arrowtype;
    if (CFOScriptView* view = LcScriptView(t))
        return FOPAutoTarget::Handle(view->AddLinkShapeNoUndo(from, to, nType, nArrow));
    if (CMapvexView* view = dynamic_cast<CMapvexView*>(t.pView))
        return FOPAutoTarget::Handle(view->AddLinkShapeNoUndo(from, to, nType, nArrow));
    return 0;
}

long FOPAutoLinkCreate::LinkTwoField(const FOPAutoTarget& t, long FromPort, long ToPort)
{
    CFOListPortShape* from = LcAs<CFOListPortShape>(FromPort);
    CFOListPortShape* to = LcAs<CFOListPortShape>(ToPort);
    if (!t.HasView() || !from || !to)
        return 0;
    if (CFOScriptView* view = LcScriptView(t))
        return FOPAutoTarget::Handle(view->AddLinkShape(from, to));
    if (CMapvexView* view = dynamic_cast<CMapvexView*>(t.pView))
        return FOPAutoTarget::Handle(view->AddLinkShape(from, to));
    return 0;
}

long FOPAutoLinkCreate::ConnectWithTwoPorts(const FOPAutoTarget& t, long portFirst, long portSecond)
{
    CFOPortShape* from = LcAs<CFOPortShape>(portFirst);
    CFOPortShape* to = LcAs<CFOPortShape>(portSecond);
    if (!t.HasView() || !from || !to)
        return 0;
    if (CFOScriptView* view = LcScriptView(t))
        return FOPAutoTarget::Handle(
            view->ConnectWithTwoPorts(from, to, static_cast<UINT>(view->GetNewLinkType()), view->GetNewLinkArrow()));
    if (CMapvexView* view = dynamic_cast<CMapvexView*>(t.pView))
        return FOPAutoTarget::Handle(view->ConnectWithTwoPorts(from, to));
    return 0;
}

long FOPAutoLinkCreate::ConnectTwoShapes(const FOPAutoTarget& t, long shapefirst, long shapesecond)
{
    CFODrawPortsShape* first = LcAs<CFODrawPortsShape>(shapefirst);
    CFODrawPortsShape* second = LcAs<CFODrawPortsShape>(shapesecond);
    if (!t.HasView() || !first || !second)
        return 0;
    return FOPAutoTarget::Handle(ShapesLink(t.pCanvas, first, second));
}

void FOPAutoLinkCreate::ConnectSelectShapes(const FOPAutoTarget& t)
{
    if (t.HasView())
        SelectionLinks(t.pCanvas);
}

void FOPAutoLinkCreate::DoGenCreateLink(const FOPAutoTarget& t)
{
    if (t.HasView())
        DemoLink(t.pCanvas, LcScriptView(t) != nullptr);
}

void FOPAutoLinkCreate::MAddLinkShape(const FOPAutoTarget& t, CArray<CPoint, CPoint>& points, short nLinkType,
                                      long FromPort, long ToPort, short arrowtype)
{
    if (!t.HasModel() || points.GetSize() < 1)
        return;
    CFOPortShape* from = LcAs<CFOPortShape>(FromPort);
    CFOPortShape* to = LcAs<CFOPortShape>(ToPort);
    t.pModel->AddLinkShape(static_cast<UINT>(static_cast<int>(nLinkType)), &points, from, to,
                           static_cast<int>(arrowtype));
}

void FOPAutoLinkCreate::InitLinkTypeAndArrow(const FOPAutoTarget& t, short nLinkType, short nArrowType)
{
    if (CFOScriptView* view = LcScriptView(t))
        view->SetNewLinkTypeAndArrow(nLinkType, nArrowType);
}
