// The property manager of the selected shape, the deletion of the selected
// table columns, and their update handlers.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "model/FOTableActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/dialogs/CFOPPropSettingDlg.h"

int CFOPCanvasCore::HasSelection()
{
    return m_listSelectShapes.GetCount() <= 0 ? 1 : 0;
}

INT_PTR CFOPCanvasCore::RunPropSettingDialog(CFOPPropSettingDlg& dlg)
{
    return dlg.DoModal();
}

void CFOPCanvasCore::OnFOPFoPropManager()
{
    if (m_listSelectShapes.GetCount() != 1)
        return;
    CFODrawShape* pShape = GetCurrentSelectShape();
    if (!pShape || pShape != m_listSelectShapes.GetHead())
        return;
    CFOPPropSettingDlg dlg(CanvasWnd());
    dlg.SetShape(pShape);
    RunPropSettingDialog(dlg);
    EndDrag(1);
    if (m_pCurrentModel)
        m_pCurrentModel->SetModifiedFlag(1);
}

void CFOPCanvasCore::OnUpdateFOPFoPropManager(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pCurrentModel && m_pCurrentModel->IsDesignMode() && m_listSelectShapes.GetCount() == 1);
}

void CFOPCanvasCore::OnFOPFoTableCellDelCol()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    if (CFOPTableShape* pTable = GetSelectTableShape()) {
        CFOPTableKeyDataAction* pAction = new CFOPTableKeyDataAction(pModel, pTable);
        pAction->SetResetSelectState(1);
        CRect rc = pTable->GetBoundRect();
        rc.bottom += 22;
        pAction->SetSaveUpdateRect(rc);
        FOTablePtrList<CFOPTableCell> cells;
        pTable->GetSelectCells(cells);
        if (!cells.IsEmpty()) {
            CArray<int, int> ar;
            pTable->GetTotalSelectColumns(cells, ar);
            // A table keeps at least one column.
            if (ar.GetSize() < pTable->GetColCount())
                for (int i = ar.GetSize() - 1; i >= 0; --i)
                    pTable->DeleteColumn(ar[i], TRUE);
        }
        pAction->m_pNewData = pTable->GetTableKeyData();
        if (!pModel->Do(pAction, TRUE))
            delete pAction;
        return;
    }
    if (FOXNewTableShape* pNew = GetSelectNewTableShape()) {
        CFOPSdrTableGeoAction* pAction = new CFOPSdrTableGeoAction(pModel, pNew);
        pAction->SetResetSelectState(1);
        CRect rc = pNew->GetBoundRect();
        rc.bottom += 22;
        pAction->SetSaveUpdateRect(rc);
        pNew->onDelete(2010);
        pNew->UpdateHardWay();
        pNew->UpdateControl();
        pAction->m_pNewData = pNew->GetTableKeyData();
        if (!pModel->Do(pAction, TRUE))
            delete pAction;
    }
}

void CFOPCanvasCore::OnUpdateFoTableCellFill(CCmdUI* pCmdUI)
{
    // Cell selections change without the list knowing.
    m_listSelectShapes.SetPropsDirty();
    pCmdUI->Enable(m_pCurrentModel && m_pCurrentModel->IsDesignMode() && m_listSelectShapes.GetAllCells() > 0);
}
