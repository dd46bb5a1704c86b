// Paste into the selected cells of a table: the copied cells' texts and
// formats land on the cells at the same offsets from the first selected
// cell, as one snapshot step of the table. The cell records come from the
// clipboard, so every count and the copied range are outside input: a
// damaged record raises before the table is touched, and a range larger
// than the cells read takes only the cells there are.
#include "canvas/CFOPCanvasCore.h"

#include <algorithm>
#include <memory>

#include "framework/CArchive.h"
#include "framework/CFile.h"
#include "framework/COleDataObject.h"
#include "model/CFODataModel.h"
#include "model/FOTableActions.h"
#include "shapes/core/FOArchiveCount.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// The cells a record gave; deleted on every way out.
template <class Cell> struct PcOwnedCells
{
    std::vector<Cell*> v;
    PcOwnedCells() = default;
    PcOwnedCells(const PcOwnedCells&) = delete;
    PcOwnedCells& operator=(const PcOwnedCells&) = delete;
    ~PcOwnedCells()
    {
        for (Cell* p : v)
            delete p;
    }
};

// The clipboard data of the format as a file: null with bPresent FALSE when
// the format is not there, null with bPresent TRUE when it cannot be had.
CFile* PcClipboardFile(COleDataObject& data, WORD wFormat, BOOL& bPresent)
{
    bPresent = data.AttachClipboard() && data.IsDataAvailable(wFormat);
    return bPresent ? data.GetFileData(wFormat) : nullptr;
}

// Runs the reader on an archive over the file; the archive is closed (or
// aborted) whatever happens and exceptions go on to the caller.
template <class Load> void PcRead(CFOPCanvasCore& c, CFile* pFile, Load load)
{
    CArchive ar(pFile, CArchive::load, 4096);
    if (CDocument* pDoc = c.GetDocumentPt())
        ar.m_pDocument = pDoc;
    try {
        load(ar);
    } catch (...) {
        ar.Abort();
        throw;
    }
    ar.Close();
}

template <class Action, class Table> Action* PcNewAction(CFODataModel* pModel, Table* pTable)
{
    Action* pAction = new Action(pModel, pTable);
    CRect rc(pTable->GetBoundRect());
    rc.bottom += 22;
    pAction->SetSaveUpdateRect(rc);
    return pAction;
}

template <class Action, class Table> void PcRun(CFODataModel* pModel, Table* pTable, Action* pAction)
{
    delete pAction->m_pNewData;
    pAction->m_pNewData = pTable->GetTableKeyData();
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

// What both cell kinds take from a pasted cell.
void PcCopyCommon(FOTableCellFormat& to, const FOTableCellFormat& from)
{
    to.SetCellData(from.GetCellData());
    to.SetMultiLine(from.IsMultiLine());
    to.SetChoiceText(from.GetChoiceText());
    to.SetControlType(from.GetControlType());
}

} // namespace

void CFOPCanvasCore::LoadTableCellRecord(CArchive& ar, std::vector<CFOPTableCell*>& cells)
{
    // Every object record takes at least its 2-byte tag.
    const DWORD n = FOReadRecordCount(ar, 2);
    for (DWORD i = 0; i < n; i++) {
        CFOPTableCell* p = static_cast<CFOPTableCell*>(ar.ReadObject(RUNTIME_CLASS(CFOPTableCell)));
        // A null cell or one named twice is damage; a cell named twice
        // would be deleted twice.
        if (!p || std::find(cells.begin(), cells.end(), p) != cells.end())
            FOThrowRepeatedObject(ar);
        cells.push_back(p);
    }
}

void CFOPCanvasCore::LoadNewTableCellRecord(CArchive& ar, int nRange[4], std::vector<CFOPNewTableCell*>& cells)
{
    ar >> nRange[0] >> nRange[1] >> nRange[2] >> nRange[3];
    // Every cell takes at least one byte.
    const DWORD n = FOReadRecordCount(ar, 1);
    for (DWORD i = 0; i < n; i++) {
        std::unique_ptr<CFOPNewTableCell> p(new CFOPNewTableCell);
        p->Serialize(ar);
        cells.push_back(p.release());
    }
}

void CFOPCanvasCore::PasteTableCells(CFOPTableShape* pTable)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pTable)
        return;
    PcOwnedCells<CFOPTableCell> source;
    {
        COleDataObject data;
        BOOL bPresent = FALSE;
        std::unique_ptr<CFile> pFile(PcClipboardFile(data, GetVxClipboardTable(), bPresent));
        if (bPresent && !pFile)
            return;
        if (pFile)
            PcRead(*this, pFile.get(), [&](CArchive& ar) { LoadTableCellRecord(ar, source.v); });
    }
    CFOPTableKeyDataAction* pAction = PcNewAction<CFOPTableKeyDataAction>(pModel, pTable);
    FOTablePtrList<CFOPTableCell> targets;
    pTable->GetSelectCells(targets);
    if (!targets.IsEmpty() && !source.v.empty()) {
        // In 64 bits: the copied cells' positions are the record's.
        const long long r0 = targets.GetHead()->FirstRow(), c0 = targets.GetHead()->FirstColumn();
        const long long s0r = source.v.front()->FirstRow(), s0c = source.v.front()->FirstColumn();
        for (POSITION pos = targets.GetHeadPosition(); pos;) {
            CFOPTableCell* d = targets.GetNext(pos);
            const long long r = s0r + d->FirstRow() - r0, c = s0c + d->FirstColumn() - c0;
            auto it = std::find_if(source.v.begin(), source.v.end(), [r, c](const CFOPTableCell* s) {
                return s->FirstRow() == r && s->FirstColumn() == c;
            });
            if (it == source.v.end())
                continue;
            const CFOPTableCell* s = *it;
            d->SetObjectCaption(s->GetObjectCaption());
            d->ReleaseBrushObject();
            d->SetBkColor(s->GetBkColor());
            d->SetBrushType(s->GetBrushType());
            d->SetBrushHatch(s->GetBrushHatch());
            d->SetPatternColor(s->GetPatternColor());
            d->SetTextHorzAlignment(s->GetTextHorzAlignment());
            d->SetTextVertAlignment(s->GetTextVertAlignment());
            d->ReleaseFontObject();
            d->SetFaceName(s->GetFaceName());
            d->SetPointSize(s->GetPointSize());
            d->SetFontColor(s->GetFontColor());
            d->SetWeight(s->GetWeight());
            d->SetItalic(s->GetItalic());
            d->SetUnderline(s->GetUnderline());
            d->SetStrikeout(s->GetStrikeout());
            PcCopyCommon(*d, *s);
        }
    }
    PcRun(pModel, pTable, pAction);
}

BOOL CFOPCanvasCore::PasteNewTableCells(FOXNewTableShape* pTable)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pTable)
        return FALSE;
    PcOwnedCells<CFOPNewTableCell> source;
    int nRange[4] = {0, 0, 0, 0};
    {
        COleDataObject data;
        BOOL bPresent = FALSE;
        std::unique_ptr<CFile> pFile(PcClipboardFile(data, GetVxClipboardSdrTable(), bPresent));
        // Data that cannot be had ends the command.
        if (bPresent && !pFile)
            return TRUE;
        if (pFile)
            PcRead(*this, pFile.get(), [&](CArchive& ar) { LoadNewTableCellRecord(ar, nRange, source.v); });
    }
    if (source.v.empty())
        return FALSE;
    CFOPSdrTableGeoAction* pAction = PcNewAction<CFOPSdrTableGeoAction>(pModel, pTable);
    FOPCellPos first, last;
    pTable->getSelectedFOPCells(first, last, 0);
    // In 64 bits: the range is the record's and may be anything.
    const long long nRows = std::min<long long>((long long)nRange[2] - nRange[0] + 1, pTable->GetRows() - first.mnRow);
    const long long nCols = std::min<long long>((long long)nRange[3] - nRange[1] + 1, pTable->GetColumns() - first.mnCol);
    size_t k = 0;
    for (long long r = 0; r < nRows && k < source.v.size(); r++) {
        for (long long c = 0; c < nCols && k < source.v.size(); c++) {
            const CFOPNewTableCell* s = source.v[k++];
            FOPCell* d = pTable->cell(first.mnRow + int(r), first.mnCol + int(c));
            if (!d || d->isMerged())
                continue;
            d->SetObjectCaption(s->GetObjectCaption());
            PcCopyCommon(*d, *s);
            d->SetImageFile(s->GetImageFile());
            d->SetExtraText(s->GetExtraText());
            d->SetValue(s->GetValue());
            d->SetFormula(s->GetFormula());
            d->SetWithLabelEditing(s->GetWithLabelEditing());
        }
    }
    PcRun(pModel, pTable, pAction);
    return TRUE;
}
