// Least forms of editing-command services the merge uses: the command
// macro bracket, the choice of shapes with outlines, and the three merge
// commands. The editing commands complete them.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFOPortShape.h"

#include "geometry/FOPSimpleCompositePolygon.h"

void CFOPCanvasCore::BegActionExt(const UINT& nDescId, const UINT& nType, const int& nOption1, const int& nOption2,
                                  const int& nOption3)
{
    if (!m_pCurActionMacro) {
        m_pCurActionMacro = new CFODirectActionMacro(m_pCurrentModel);
        m_pCurActionMacro->SetActionType(nType);
        m_pCurActionMacro->m_nOption1 = nOption1;
        m_pCurActionMacro->m_nOption2 = nOption2;
        m_pCurActionMacro->m_nOption3 = nOption3;
        CString str;
        if (str.LoadString(nDescId))
            m_pCurActionMacro->SetActionDescription(str);
    }
    ++m_wUndoBreakLevel;
}

void CFOPCanvasCore::AddAction(CFOAction* pAction)
{
    if (!pAction)
        return;
    if (m_pCurActionMacro) {
        m_pCurActionMacro->AddAction(pAction);
        return;
    }
    if (!m_pCurrentModel || !m_pCurrentModel->Do(pAction, TRUE))
        delete pAction;
}

void CFOPCanvasCore::EndAction()
{
    if (m_wUndoBreakLevel > 0)
        --m_wUndoBreakLevel;
    if (m_wUndoBreakLevel > 0 || !m_pCurActionMacro)
        return;
    CFODirectActionMacro* pMacro = m_pCurActionMacro;
    m_pCurActionMacro = nullptr;
    if (pMacro->GetActionCount() == 0 || !m_pCurrentModel || !m_pCurrentModel->Do(pMacro, TRUE))
        delete pMacro;
}

void CFOPCanvasCore::DoConvertShapesTo(int nMode, CFOCanvasShapeList& out, const CFOCanvasShapeList& in)
{
    // Every shape that has an outline takes part as it is.
    for (POSITION pos = in.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = in.GetNext(pos);
        if (!pShape || dynamic_cast<CFOPortShape*>(pShape))
            continue;
        if (pShape->GetSimpleCompositePoly().Count() > 0)
            out.AddTail(pShape);
    }
}

void CFOPCanvasCore::OnFOPFoShapesMergeMerge()
{
    RestoreActionState(0);
    if (m_listSelectShapes.GetCount() > 1)
        MergeShapesTo(m_listSelectShapes, FOP_MERGE_UNION);
}

void CFOPCanvasCore::OnFOPFoShapesMergeSubstract()
{
    RestoreActionState(0);
    if (m_listSelectShapes.GetCount() > 1)
        MergeShapesTo(m_listSelectShapes, FOP_MERGE_SUBTRACT);
}

void CFOPCanvasCore::OnFOPFoShapesMergeIntersect()
{
    RestoreActionState(0);
    if (m_listSelectShapes.GetCount() > 1)
        MergeShapesTo(m_listSelectShapes, FOP_MERGE_INTERSECT);
}
