// The component pop-up of the shape with the quick-action handles: the
// states the shape can take, the current ones checked, then the shape's
// quick-action commands. The chosen command goes to the menu's owner window,
// which routes it back to the canvas.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPSelectHandleList.h"
#include "framework/CMenu.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::ShowCompPopup(CPoint ptLogical, CFOPCanvasCore* pCanvas)
{
    CFODrawShape* pShape = m_pAddiShape;
    if (!pShape || !pCanvas)
        return;
    CArray<FOP_STATE, FOP_STATE> states;
    pShape->GetStateListEx(&states);
    if (states.GetSize() == 0 && m_listAddiHandles.GetHandleCount() <= 1)
        return;

    CMenu menu;
    if (menu.CreatePopupMenu()) {
        CPoint pt = ptLogical;
        pCanvas->FOLPtoDP(&pt, 1);
        if (CWnd* pWnd = pCanvas->CanvasWnd())
            ::ClientToScreen(pWnd->GetSafeHwnd(), &pt);

        CString strCurrent = pShape->GetStateType();
        VxDraw()->GetCurrentState(strCurrent, strCurrent);
        CStringArray current;
        FOStringToStringArray(strCurrent, "@", current);

        // States past the routed command ids would do nothing when chosen.
        const int nMaxStates = int(FOP_COMP_ROUTED_LAST_ID - FOP_COMP_STATE_FIRST_ID) + 1;
        const int nStates = int(states.GetSize()) < nMaxStates ? int(states.GetSize()) : nMaxStates;
        for (int i = 0; i < nStates; i++) {
            const CString& strName = states[i].m_strState;
            menu.AppendMenu(MF_STRING, FOP_COMP_STATE_FIRST_ID + UINT(i), strName);
            for (INT_PTR k = 0; k < current.GetSize(); k++)
                if (CFODrawHelper::IsTwoStringEq(current[k], strName)) {
                    menu.CheckMenuItem(UINT(i), MF_BYPOSITION | MF_CHECKED);
                    break;
                }
        }
        if (nStates > 0)
            menu.AppendMenu(MF_SEPARATOR);

        for (int i = 0; i < m_listAddiHandles.GetHandleCount(); i++) {
            const UINT nId = m_listAddiHandles.GetHandle(i)->GetType();
            if (nId <= 804)
                continue;
            CString strText;
            VxDraw()->DoGenAddiToolTips(strText, nId);
            menu.AppendMenu(MF_STRING, nId, strText);
            if (nId == 31031)
                menu.AppendMenu(MF_SEPARATOR);
        }

        CWnd* pOwner = gfxData.m_bCanvasContextMenu ? CanvasWnd() : GetMenuParentWnd(pCanvas);
        ShowMenuFor(&menu, pt, pOwner);
    }
    menu.DestroyMenu();
}
