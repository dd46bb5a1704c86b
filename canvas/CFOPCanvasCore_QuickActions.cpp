// Which quick-action items a shape gets, what each item or popup entry
// does, and where a clone of a single shape is placed.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "ui/dialogs/CFOPPropEditDlg.h"

#include <initializer_list>

namespace {

BOOL IsAnyOf(const CFODrawShape* pShape, std::initializer_list<const char*> names)
{
    for (const char* psz : names)
        if (FOIsKindOfClassName(pShape, psz))
            return TRUE;
    return FALSE;
}

// The sides of a clone.
enum CloneSide { CloneLeft, CloneTop, CloneRight, CloneBelow, CloneNone };

CloneSide SideOf(UINT nType)
{
    switch (nType) {
    case 801: case 31032: return CloneLeft;
    case 802: case 31033: return CloneTop;
    case 803: case 31030: return CloneRight;
    case 804: case 31031: return CloneBelow;
    default: return CloneNone;
    }
}

BOOL IsTableCommand(UINT nType)
{
    return (nType >= 31005 && nType <= 31014) || nType == 31020 || nType == 31024 || nType == 31025;
}

} // namespace

void CFOPCanvasCore::DoGenInitItems(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    auto add = [this](UINT nType, CFODrawShape* p) { AddNewAdditionalHandle(new CFOPSelectHandleItem(nType, p)); };
    auto addList = [&](std::initializer_list<UINT> types) {
        for (UINT n : types)
            add(n, pShape);
    };
    CFODrawShape* S = GetCurrentSelectShape();
    if (m_listSelectShapes.GetCount() == 1)
        add(805, S);
    if (S != m_pAddiShape)
        add(800, pShape);
    if (pShape->IsShapeClosed())
        addList({801, 802, 803, 804});
    else
        addList({31030, 31031, 31032, 31033});

    if (IsAnyOf(pShape, {"CFOPortShape"})) {
        addList({31004, 31016, 31017});
    } else if (IsAnyOf(pShape, {"CFOPNewSingleArrowShape", "CFOPNewDoubleArrowShape", "CFOPNewCurveLinkShape",
                                "CFOPNewLinearLinkShape", "CFOPCommShape", "CFOPNewReverseSingleArrowShape"})) {
        addList({31000, 31001, 31002, 31003, 31016, 31017});
    } else if (IsAnyOf(pShape, {"CFOPExtLineShape", "CFOPExtCornerLinkShape", "CFOPExtLinkShape"})) {
        addList({31000, 31001, 31002, 31003, 31015, 31016, 31017});
    } else if (IsMultiSpots(pShape) || (IsEditSpotMode() && pShape->IsEditPointAllowed()) ||
               IsAnyOf(pShape, {"CFOStaticShape"})) {
        addList({31000, 31001, 31002, 31003, 31016, 31017});
    } else if (IsAnyOf(pShape, {"CFOPTableShape", "FOXNewTableShape"})) {
        for (UINT n = 31005; n <= 31014; n++)
            add(n, pShape);
        addList({31020, 31017});
    } else {
        addList({31000, 31001, 31002, 31003, 31016, 31017});
    }
}

void CFOPCanvasCore::DoWhenClickAddi()
{
    const UINT nType = m_nAddiCmdId;
    const int nSelected = m_listSelectShapes.GetCount();
    const CloneSide side = SideOf(nType);
    if (side != CloneNone) {
        if (nSelected < 1 || !m_pCurrentModel)
            return;
        CPoint ptOffset(0, 0);
        if (nSelected == 1) {
            CFODrawShape* pShape = GetCurrentSelectShape();
            switch (side) {
            case CloneLeft: ptOffset = FindTheBestClone2(pShape, 1); break;
            case CloneTop: ptOffset = FindTheBestClone2(pShape, 0); break;
            case CloneRight: ptOffset = FindTheBestClone(pShape, 1); break;
            default: ptOffset = FindTheBestClone(pShape, 0); break;
            }
        } else {
            const CRect R = m_pCurrentModel->GetTotalSnapRect(m_listSelectShapes);
            switch (side) {
            case CloneLeft: ptOffset = CPoint(-R.Width(), 0); break;
            case CloneTop: ptOffset = CPoint(0, -R.Height()); break;
            case CloneRight: ptOffset = CPoint(R.Width(), 0); break;
            default: ptOffset = CPoint(0, R.Height()); break;
            }
        }
        DoCloneMoveShapesList(ptOffset);
        return;
    }
    if (nType == 31017) {
        CFODrawShape* pShape = nSelected == 1 ? GetCurrentSelectShape() : nullptr;
        if (!pShape)
            return;
        EndDrag(1);
        CFOPPropEditDlg dlg(CanvasWnd());
        dlg.SetShape(pShape);
        dlg.DoModal();
        if (m_pCurrentModel)
            m_pCurrentModel->SetModifiedFlag(1);
        return;
    }
    if (IsTableCommand(nType)) {
        DoTableQuickCommand(nType);
        return;
    }
    switch (nType) {
    case 31000: OnFOPFoLineProperties(); break;
    case 31001: OnFOPFoFillProperties(); break;
    case 31002: OnFOPFoTextProperties(); break;
    case 31003: OnFOProtProperties(); break;
    case 31004: OnFOPFopPortProp(); break;
    case 31016:
    case 30999: OnFOPFoKeyProperties(); break;
    default: OnFOPFoCustomProperties(); break;
    }
}

// ---- Free place of a clone

namespace {

// The first offset, in whole steps of the shape's size plus the clone gap,
// at which a copy of S touches no shape; nDir 1 goes right or down, -1 left
// or up. The search stops at the page's edge and after 30 steps.
FOPPoint FindFreeClonePlace(CFODataModel* pModel, const FOPRect& S, int bHorz, int nDir)
{
    const FOPRect page = pModel->GetPagePosition();
    const long step = (bHorz ? S.right - S.left : S.bottom - S.top) + gfxData.m_nCloneOffset;
    auto offset = [bHorz, nDir](long d) { return bHorz ? FOPPoint(nDir * d, 0) : FOPPoint(0, nDir * d); };
    auto pastPage = [&](long d) {
        if (nDir > 0)
            return bHorz ? S.left + d > page.right : S.top + d > page.bottom;
        return bHorz ? S.left - d < page.left : S.top - d < page.top;
    };
    long d = step;
    for (int nTries = 0; nTries < 30; nTries++) {
        CRect T(S);
        const FOPPoint o = offset(d);
        T.OffsetRect(o.x, o.y);
        if (!bHorz)
            T.DeflateRect(1, 1, 1, 1);
        CFODrawShapeSet found;
        if (pModel->ShapesOutRect(&found, T) == 0)
            return offset(d);
        d += step;
        if (pastPage(d))
            return offset(d - step);
    }
    return offset(d);
}

} // namespace

FOPPoint CFOPCanvasCore::FindTheBestClone(CFODrawShape* pShape, int bHorz)
{
    if (!pShape || !m_pCurrentModel)
        return FOPPoint(0, 0);
    return FindFreeClonePlace(m_pCurrentModel, pShape->GetSnapRect(), bHorz, 1);
}

FOPPoint CFOPCanvasCore::FindTheBestClone2(CFODrawShape* pShape, int bHorz)
{
    if (!pShape || !m_pCurrentModel)
        return FOPPoint(0, 0);
    return FindFreeClonePlace(m_pCurrentModel, pShape->GetSnapRect(), bHorz, -1);
}
