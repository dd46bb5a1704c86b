// Ports placed on the drawing: attached to the shape with ports at the
// point while ports may be placed within shapes, free otherwise; and the
// CAD point.
#include "model/CFODataModel.h"

#include "canvas/CFOPCanvasCore.h"

#include "model/FOAddRemoveActions.h"
#include "model/FOModelPropIds.h"
#include "render/FOGlobalData.h"
#include "shapes/area/FOAreaKinds.h"
#include "shapes/core/FO_VALUE.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// The port side property of a side code: 0 none, 1 left, 2 top, 3 right,
// 4 bottom; -1 for a code outside them.
int PortSideOfCode(int nCode)
{
    static const int kSides[] = {1, 5, 2, 3, 4};
    return nCode >= 0 && nCode <= 4 ? kSides[nCode] : -1;
}

} // namespace

CFODrawPortsShape* CFODataModel::AddPortShape(UINT nType, CPoint pt, CFODrawPortsShape* pOwner)
{
    if (nType == 364) {
        CFOCADPointShape* p = new CFOCADPointShape;
        p->AddRef();
        p->Create(FOPPoint(pt.x, pt.y), CString());
        p->UpdatePosition();
        p->SetObjectCaption(GetUniqueCaption(364));
        InsertNewShape(p);
        return nullptr;
    }

    CFODrawPortsShape* pFound = nullptr;
    if (m_bEnableInsertPortWithin && gfxData.m_bAutoContainer) {
        const int d = m_nPortRange / 3;
        if (pOwner) {
            const FOPRect r = pOwner->GetSimpleDrawRect();
            CRect rc(r.left, r.top, r.right, r.bottom);
            rc.InflateRect(3 * d + 1, 3 * d + 1);
            if (rc.PtInRect(pt))
                pFound = pOwner;
        }
        if (!pFound) {
            CFODrawShapeSet set;
            if (ShapesAtPt(&set, pt, d) == 0 && ShapesAtPt(&set, pt, 2 * d) == 0)
                ShapesAtPt(&set, pt, 4 * d);
            if (set.GetCount() > 0)
                pFound = dynamic_cast<CFODrawPortsShape*>(set.GetAt(0));
            set.RemoveAll();
        }
    }

    CFOPortShape* pPort = new CFOPortShape;
    pPort->AddRef();
    pPort->Create(pt, nullptr);
    pPort->SetScale(0.2, 0.8);
    pPort->UpdatePosition();
    pPort->SetObjectCaption(GetUniqueCaption(nType));
    DoInitCreateShape(pPort);

    if (m_bEnableInsertPortWithin && pFound) {
        pPort->SetModel(this);
        pPort->SetParentWnd(dynamic_cast<CFOPCanvasCore*>(GetFirstObserver()));
        CFOAddPortAction* pAction = new CFOAddPortAction(this, pPort);
        pPort->SetMainShape(pFound);
        pAction->SetCompShape(pFound);
        pPort->SetParentComp(pFound);
        int nSide = pPort->PortAtSide();
        if (nSide == 0)
            nSide = pFound->PortAtSide(pPort);
        const int nProp = PortSideOfCode(nSide);
        if (nProp >= 0) {
            FO_VALUE v;
            v.m_nValueType = FO_VALUE::FO_TYPE_INT;
            v.m_nValue = nProp;
            pPort->PutPropValue(P_ID_PORTSIDE, v);
        }
        // Executed, the action puts the port among the owner's ports; undo
        // takes it out again.
        if (!Do(pAction, TRUE))
            delete pAction;
    } else {
        if (!m_bEnableInsertPortWithin)
            pFound = nullptr;
        InsertShape(pPort);
    }
    pPort->Release();
    SetModifiedFlag(TRUE);
    return pFound;
}
