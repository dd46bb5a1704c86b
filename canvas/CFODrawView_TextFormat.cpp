// The drawing view's text-format commands and the font accessors of a
// host's font bar. A change goes to the selected cells of the one selected
// newer table when it has some (directly, without undo); otherwise to the
// text selection of the selected rich-edit shapes and, as one undoable
// property change, to every selected shape. Also the snap and free-form
// switches, find and replace, and the template-file commands.
#include "canvas/CFODrawView.h"

#include "canvas/FOShapePropIds.h"
#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/table/FOTableKinds.h"

using namespace fopid;

namespace {

// The point sizes the bigger and smaller commands step through.
const int kFontSizeSteps[] = {8,  9,  10, 11, 12,  14,  16,  18,  20,  22,  24,  26, 28,
                              36, 48, 72, 80, 88, 96, 128, 168, 272, 405, 524, 624};
const int kFontSizeStepCount = int(sizeof(kFontSizeSteps) / sizeof(kFontSizeSteps[0]));

int StepFontSize(int nSize, BOOL bBigger)
{
    const int nMin = kFontSizeSteps[0];
    const int nMax = kFontSizeSteps[kFontSizeStepCount - 1];
    if (nSize < nMin)
        return nMin;
    if (nSize > nMax)
        return nMax;
    if (bBigger) {
        for (int i = 0; i < kFontSizeStepCount; ++i)
            if (kFontSizeSteps[i] > nSize)
                return kFontSizeSteps[i];
        return nMax;
    }
    for (int i = kFontSizeStepCount - 1; i >= 0; --i)
        if (kFontSizeSteps[i] < nSize)
            return kFontSizeSteps[i];
    return nMin;
}

CFOPRichEditShape* AsRichEdit(CFODrawShape* pShape)
{
    return dynamic_cast<CFOPRichEditShape*>(pShape);
}

BOOL IsTextFormatDesign(CFODataModel* pModel)
{
    return pModel && pModel->GetDefaultProperty() && pModel->GetDefaultProperty()->IsDesignMode();
}

// The rich-edit masks of bold, italic and underline, and the rich-edit
// paragraph alignments of left, middle and right.
const int kEffectMasks[3] = {1, 2, 4};
const int kRichAlignments[3] = {1, 3, 2};

// Applies fnCell to each selected cell of pTable and refreshes the table;
// FALSE when there is no such table.
template <class FnCell>
BOOL ApplyToCells(FOXNewTableShape* pTable, FOTablePtrList<CFOPNewTableCell>& cells, FnCell fnCell)
{
    if (!pTable)
        return FALSE;
    for (POSITION pos = cells.GetHeadPosition(); pos;)
        if (CFOPNewTableCell* pCell = cells.GetNext(pos))
            fnCell(pCell);
    pTable->UpdateControl();
    return TRUE;
}

// Applies fnRich to the selected rich-edit shapes, then fnShapes to the
// whole selection, with a prepared window DC.
template <class FnRich, class FnShapes>
void ApplyToSelection(CFODrawView* pView, FnRich fnRich, FnShapes fnShapes)
{
    CFOCanvasShapeList* pShapes = pView->GetSelectShapes();
    CFODataModel* pModel = pView->GetCurrentModel();
    if (pShapes->IsEmpty() || !pModel)
        return;
    CFOWndDC dc(pView, TRUE);
    for (POSITION pos = pShapes->GetHeadPosition(); pos;)
        if (CFOPRichEditShape* pRich = AsRichEdit(pShapes->GetNext(pos)))
            fnRich(pRich);
    fnShapes(pModel, pShapes, &dc);
}

} // namespace

FOXNewTableShape* CFODrawView::GetSelectedTableCells(CList<CFOPNewTableCell*, CFOPNewTableCell*>& cells)
{
    FOXNewTableShape* pTable = GetSelectNewTableShape();
    if (!pTable)
        return nullptr;
    pTable->GetSelectCells(cells);
    // The list may carry empty entries; a table with none selected is
    // treated as a plain shape.
    for (POSITION pos = cells.GetHeadPosition(); pos;)
        if (cells.GetNext(pos))
            return pTable;
    return nullptr;
}

void CFODrawView::FinishSelectionFontChange(CDC* pDC, BOOL bRichEditToo)
{
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = m_listSelectShapes.GetNext(pos);
        if (pShape && (bRichEditToo || !AsRichEdit(pShape)))
            pShape->AdjustTextBoxSize(pDC);
    }
    m_pCurrentModel->SetModifiedFlag(TRUE);
    UpdateShapes(&m_listSelectShapes, CPoint(0, 0));
}

// ---- Face name, point size and colour

void CFODrawView::SetFOPFontFaceName(const CString& strFaceName)
{
    if (strFaceName.IsEmpty())
        return;
    FOTablePtrList<CFOPNewTableCell> cells;
    if (ApplyToCells(GetSelectedTableCells(cells), cells,
                     [&](CFOPNewTableCell* pCell) { pCell->SetFaceName(strFaceName); }))
        return;
    ApplyToSelection(
        this, [&](CFOPRichEditShape* pRich) { pRich->SetCurrentFontName(strFaceName); },
        [&](CFODataModel* pModel, CFOCanvasShapeList* pShapes, CDC* pDC) {
            pModel->ChangeShapesStringProp(pShapes, strFaceName, P_ID_FONT_FACENAME);
            FinishSelectionFontChange(pDC, TRUE);
        });
}

CString CFODrawView::GetFOPFontFaceName()
{
    CFODrawShape* pShape = GetCurrentSelectShape();
    if (!pShape)
        return gfxData.m_strDefaultFontFaceName;
    if (CFOPRichEditShape* pRich = AsRichEdit(pShape))
        return pRich->GetCurrentFontName();
    return pShape->GetFaceName();
}

void CFODrawView::SetFOPFontPointSize(const int& nPointSize)
{
    if (nPointSize < 1)
        return;
    FOTablePtrList<CFOPNewTableCell> cells;
    if (ApplyToCells(GetSelectedTableCells(cells), cells,
                     [&](CFOPNewTableCell* pCell) { pCell->SetPointSize(nPointSize, nullptr); }))
        return;
    ApplyToSelection(
        this, [&](CFOPRichEditShape* pRich) { pRich->SetCurrentFontSize(nPointSize); },
        [&](CFODataModel* pModel, CFOCanvasShapeList* pShapes, CDC* pDC) {
            pModel->ChangeShapesIntProp(pShapes, nPointSize, P_ID_FONT_POINTSIZE);
            FinishSelectionFontChange(pDC, TRUE);
        });
}

int CFODrawView::GetFOPFontPointSize()
{
    FOTablePtrList<CFOPNewTableCell> cells;
    if (GetSelectedTableCells(cells)) {
        for (POSITION pos = cells.GetHeadPosition(); pos;)
            if (CFOPNewTableCell* pCell = cells.GetNext(pos))
                return pCell->GetPointSize();
    }
    CFODrawShape* pShape = GetCurrentSelectShape();
    if (!pShape)
        return FOGetPointFromLog(gfxData.m_nDefaultFontSize, nullptr, 0);
    if (CFOPRichEditShape* pRich = AsRichEdit(pShape))
        return pRich->GetCurrentFontSize();
    int nSize = 12;
    if (pShape->GetPropIntValue(nSize, P_ID_FONT_POINTSIZE) != 1)
        nSize = 12;
    return nSize;
}

void CFODrawView::SetFOPFontTextColor(const COLORREF& crColor)
{
    FOTablePtrList<CFOPNewTableCell> cells;
    if (ApplyToCells(GetSelectedTableCells(cells), cells,
                     [&](CFOPNewTableCell* pCell) { pCell->SetFontColor(crColor); }))
        return;
    ApplyToSelection(
        this, [&](CFOPRichEditShape* pRich) { pRich->SetCurrentFontColor(crColor); },
        [&](CFODataModel* pModel, CFOCanvasShapeList* pShapes, CDC* pDC) {
            pModel->ChangeShapesColorProp(pShapes, crColor, P_ID_FONT_COLOR);
            FinishSelectionFontChange(pDC, TRUE);
        });
}

COLORREF CFODrawView::GetFOPFontTextColor()
{
    CFODrawShape* pShape = GetCurrentSelectShape();
    if (!pShape)
        return gfxData.m_crDefaultFontColor;
    if (CFOPRichEditShape* pRich = AsRichEdit(pShape))
        return pRich->GetCurrentFontColor();
    return pShape->GetFontColor();
}

// ---- Bold, italic, underline and horizontal alignment

void CFODrawView::FOPChangeFontProp(int nKind)
{
    if (nKind < 0 || nKind > 5)
        return;
    FOTablePtrList<CFOPNewTableCell> cells;
    if (ApplyToCells(GetSelectedTableCells(cells), cells, [&](CFOPNewTableCell* pCell) {
            switch (nKind) {
            case 0:
                pCell->SetWeight(pCell->GetWeight() >= 600 ? 500 : 700);
                break;
            // Italic and underline switch like bold does, cell by cell.
            case 1:
                pCell->ReleaseFontObject();
                pCell->SetItalic(pCell->GetItalic() ? FALSE : TRUE);
                break;
            case 2:
                pCell->ReleaseFontObject();
                pCell->SetUnderline(pCell->GetUnderline() ? FALSE : TRUE);
                break;
            default:
                pCell->SetTextHorzAlignment(UINT(nKind - 3));
                break;
            }
        }))
        return;
    CFODrawShape* pPrimary = GetCurrentSelectShape();
    if (!pPrimary || !m_pCurrentModel)
        return;
    CFOWndDC dc(this, TRUE);
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFOPRichEditShape* pRich = AsRichEdit(m_listSelectShapes.GetNext(pos));
        if (!pRich)
            continue;
        if (nKind < 3) {
            const int nMask = kEffectMasks[nKind];
            pRich->SetEffect(nMask, pRich->GetEffect(nMask) ? FALSE : TRUE);
        } else {
            pRich->SetAlignment(kRichAlignments[nKind - 3]);
        }
    }
    switch (nKind) {
    case 0: {
        int nWeight = gfxData.m_nDefaultFontWeight;
        if (pPrimary->GetPropIntValue(nWeight, P_ID_FONT_WEIGHT) != 1)
            nWeight = gfxData.m_nDefaultFontWeight;
        m_pCurrentModel->ChangeShapesIntProp(&m_listSelectShapes, nWeight >= 600 ? 500 : 700, P_ID_FONT_WEIGHT);
        break;
    }
    case 1:
    case 2: {
        const int nId = nKind == 1 ? P_ID_FONT_ITALIC : P_ID_FONT_UNDERLINE;
        int bOn = FALSE;
        if (pPrimary->GetPropBoolValue(bOn, nId) != 1)
            bOn = FALSE;
        m_pCurrentModel->ChangeShapesBoolProp(&m_listSelectShapes, bOn ? FALSE : TRUE, nId);
        break;
    }
    default:
        m_pCurrentModel->ChangeShapesUINTProp(&m_listSelectShapes, unsigned(nKind - 3), P_ID_TEXT_HORZ);
        break;
    }
    FinishSelectionFontChange(&dc, FALSE);
}

void CFODrawView::UpdateFOPChangeFontProp(int nKind, CCmdUI* pCmdUI)
{
    if (!pCmdUI || nKind < 0 || nKind > 5)
        return;
    if (!IsTextFormatDesign(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    CFODrawShape* pShape = GetCurrentSelectShape();
    BOOL bCheck = FALSE;
    if (!pShape) {
        if (nKind == 0)
            bCheck = gfxData.m_nDefaultFontWeight >= 600;
        else
            bCheck = nKind == 3;
    } else if (CFOPRichEditShape* pRich = AsRichEdit(pShape)) {
        if (nKind < 3)
            bCheck = pRich->GetEffect(kEffectMasks[nKind]) != 0;
        else
            bCheck = pRich->GetAlignment() == kRichAlignments[nKind - 3];
    } else {
        switch (nKind) {
        case 0:
            bCheck = pShape->GetWeight() >= 600;
            break;
        case 1:
            bCheck = pShape->GetItalic();
            break;
        case 2:
            bCheck = pShape->GetUnderline();
            break;
        default:
            bCheck = pShape->GetTextHorzAlignment() == nKind - 3;
            break;
        }
    }
    pCmdUI->SetCheck(bCheck ? 1 : 0);
}

void CFODrawView::OnFoFontStyleBold() { FOPChangeFontProp(0); }
void CFODrawView::OnFoFontStyleItalic() { FOPChangeFontProp(1); }
void CFODrawView::OnFoFontStyleUnderline() { FOPChangeFontProp(2); }
void CFODrawView::OnFoFontStyleLeft() { FOPChangeFontProp(3); }
void CFODrawView::OnFoFontStyleMiddle() { FOPChangeFontProp(4); }
void CFODrawView::OnFoFontStyleRight() { FOPChangeFontProp(5); }
void CFODrawView::OnUpdateFoFontStyleBold(CCmdUI* pCmdUI) { UpdateFOPChangeFontProp(0, pCmdUI); }
void CFODrawView::OnUpdateFoFontStyleItalic(CCmdUI* pCmdUI) { UpdateFOPChangeFontProp(1, pCmdUI); }
void CFODrawView::OnUpdateFoFontStyleUnderline(CCmdUI* pCmdUI) { UpdateFOPChangeFontProp(2, pCmdUI); }
void CFODrawView::OnUpdateFoFontStyleLeft(CCmdUI* pCmdUI) { UpdateFOPChangeFontProp(3, pCmdUI); }
void CFODrawView::OnUpdateFoFontStyleMiddle(CCmdUI* pCmdUI) { UpdateFOPChangeFontProp(4, pCmdUI); }
void CFODrawView::OnUpdateFoFontStyleRight(CCmdUI* pCmdUI) { UpdateFOPChangeFontProp(5, pCmdUI); }

// ---- Vertical alignment

void CFODrawView::FOPChangeVertAlignment(UINT nAlign)
{
    FOTablePtrList<CFOPNewTableCell> cells;
    if (ApplyToCells(GetSelectedTableCells(cells), cells,
                     [&](CFOPNewTableCell* pCell) { pCell->SetTextVertAlignment(nAlign); }))
        return;
    if (m_listSelectShapes.IsEmpty() || !m_pCurrentModel)
        return;
    m_pCurrentModel->ChangeShapesUINTProp(&m_listSelectShapes, unsigned(nAlign), P_ID_TEXT_VERT);
    m_pCurrentModel->SetModifiedFlag(TRUE);
    UpdateShapes(&m_listSelectShapes, CPoint(0, 0));
}

void CFODrawView::UpdateFOPVertAlignment(UINT nAlign, CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    const BOOL bDesign = IsTextFormatDesign(m_pCurrentModel);
    CFODrawShape* pShape = GetCurrentSelectShape();
    if (bDesign && pShape)
        pCmdUI->SetCheck(pShape->GetTextVertAlignment() == int(nAlign) ? 1 : 0);
    else
        pCmdUI->Enable(bDesign);
}

void CFODrawView::OnFoFontStyleTop() { FOPChangeVertAlignment(0); }
void CFODrawView::OnFoFontStyleCenter() { FOPChangeVertAlignment(1); }
void CFODrawView::OnFoFontStyleBottom() { FOPChangeVertAlignment(2); }
void CFODrawView::OnUpdateFoFontStyleTop(CCmdUI* pCmdUI) { UpdateFOPVertAlignment(0, pCmdUI); }
void CFODrawView::OnUpdateFoFontStyleCenter(CCmdUI* pCmdUI) { UpdateFOPVertAlignment(1, pCmdUI); }
void CFODrawView::OnUpdateFoFontStyleBottom(CCmdUI* pCmdUI) { UpdateFOPVertAlignment(2, pCmdUI); }

// ---- Bigger and smaller font

void CFODrawView::OnFoFontStyleBiger()
{
    if (m_listSelectShapes.IsEmpty())
        return;
    SetFOPFontPointSize(StepFontSize(GetFOPFontPointSize(), TRUE));
}

void CFODrawView::OnFoFontStyleSmall()
{
    if (m_listSelectShapes.IsEmpty())
        return;
    SetFOPFontPointSize(StepFontSize(GetFOPFontPointSize(), FALSE));
}

void CFODrawView::OnUpdateFoFontStyleBiger(CCmdUI* pCmdUI) { OnUpdateFoDrawFontwork(pCmdUI); }
void CFODrawView::OnUpdateFoFontStyleSmall(CCmdUI* pCmdUI) { OnUpdateFoDrawFontwork(pCmdUI); }

void CFODrawView::OnUpdateFoDrawFontwork(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(IsTextFormatDesign(m_pCurrentModel));
}

// ---- Table arrow, snap and free-form switches

void CFODrawView::OnFoDrawtableArrow() {}
void CFODrawView::OnUpdateFoDrawtableArrow(CCmdUI*) {}

void CFODrawView::OnFoGlueToAidLine() { OnFOPHostGlueAidLine(); }
void CFODrawView::OnUpdateFoGlueToAidLine(CCmdUI* pCmdUI) { OnFOPHostUpdateGlueAidLine(pCmdUI); }
void CFODrawView::OnFoGlueToNewsnapLine() { OnFOPHostGlueNewSnapLine(); }
void CFODrawView::OnUpdateFoGlueToNewsnapLine(CCmdUI* pCmdUI) { OnFOPHostUpdateGlueNewSnapLine(pCmdUI); }
void CFODrawView::OnFoFreeformDrawing() { OnFOPHostFreeform(); }
void CFODrawView::OnUpdateFoFreeformDrawing(CCmdUI* pCmdUI) { OnFOPHostUpdateFreeform(pCmdUI); }

// ---- Find and replace

void CFODrawView::OnFoEditFind() { OnFOPHostFind(); }
void CFODrawView::OnFoEditFindReplace() { OnFOPHostFindReplace(); }
void CFODrawView::OnUpdateFoEditFind(CCmdUI*) {}
void CFODrawView::OnUpdateFoEditFindReplace(CCmdUI*) {}

// ---- Template files

void CFODrawView::OnFoSaveasTemplate()
{
    DoSaveNewTemplateFile();
}

void CFODrawView::OnUpdateFoSaveasTemplate(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(!m_listSelectShapes.IsEmpty());
}

void CFODrawView::OnFoOpenTemplate()
{
    DoOpenTemplateFile();
}

void CFODrawView::OnUpdateFoOpenTemplate(CCmdUI*) {}

void CFODrawView::OnFoDrawSymbol()
{
    DoLoadTemplateFile();
}

void CFODrawView::OnUpdateFoDrawSymbol(CCmdUI* pCmdUI)
{
    if (!pCmdUI)
        return;
    if (!IsTextFormatDesign(m_pCurrentModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(CurrentDrawType == 347 && (ActionState == 144 || ActionState == 145) ? 1 : 0);
}
