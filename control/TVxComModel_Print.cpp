// The page object: the model's printer, paper and print layout.
#include "control/TVxComModel.h"

#include "model/CFODataModel.h"

#include <cstdlib>

long TVxComModel::GetPrintPositionStartX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrintPosition().left) : 0;
}

long TVxComModel::GetPrintPositionStartY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrintPosition().top) : 0;
}

long TVxComModel::GetPrintPositionEndX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrintPosition().right) : 0;
}

long TVxComModel::GetPrintPositionEndY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrintPosition().bottom) : 0;
}

long TVxComModel::GetPrintPageSizeStartX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrintPageSize().left) : 0;
}

long TVxComModel::GetPrintPageSizeStartY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrintPageSize().top) : 0;
}

long TVxComModel::GetPrintPageSizeEndX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrintPageSize().right) : 0;
}

long TVxComModel::GetPrintPageSizeEndY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrintPageSize().bottom) : 0;
}

void TVxComModel::UpdatePrinter()
{
    if (CFODataModel* m = GetModel())
        m->UpdatePrinter();
}

BSTR TVxComModel::GetDefaultPrinter2()
{
    CFODataModel* m = GetModel();
    return PageText(m ? CString(m->GetDefaultPrinter2()) : CString());
}

BOOL TVxComModel::SetPrintPageSize(short nMode)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->SetPrintPageSize(nMode)) : FALSE;
}

short TVxComModel::GetPrintOrientation()
{
    CFODataModel* m = GetModel();
    return m ? short(m->GetPrintOrientation()) : 0;
}

BOOL TVxComModel::SetPrintOrientation(short mode)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->SetPrintOrientation(mode)) : FALSE;
}

short TVxComModel::GetPrintPaperLength()
{
    CFODataModel* m = GetModel();
    return m ? short(m->GetPrintPaperLength()) : 0;
}

BSTR TVxComModel::GetPaperName()
{
    CFODataModel* m = GetModel();
    return PageText(m ? CString(m->GetPaperName()) : CString());
}

short TVxComModel::GetPrinterColorMode()
{
    CFODataModel* m = GetModel();
    return m ? short(m->GetPrinterColorMode()) : 0;
}

void TVxComModel::SetPrinterGrayscaleMode(BOOL bUseGray)
{
    if (CFODataModel* m = GetModel())
        m->SetPrinterGrayscaleMode(bUseGray);
}

long TVxComModel::GetPrintPaperWidth()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrintPaperWidth()) : 0;
}

void TVxComModel::SetPrintPaperWidth(short nPaperWidth)
{
    if (CFODataModel* m = GetModel())
        m->SetPrintPaperWidth(nPaperWidth);
}

void TVxComModel::AddUserPrinterPaperSize(short nPaperWidth, short nPaperHeight)
{
    if (CFODataModel* m = GetModel())
        m->AddUserPrinterPaperSize(nPaperWidth, nPaperHeight);
}

short TVxComModel::GetPrintNumCopies()
{
    CFODataModel* m = GetModel();
    return m ? short(m->GetPrintNumCopies()) : 0;
}

void TVxComModel::SetPrintNumCopies(short nNumCopies)
{
    if (CFODataModel* m = GetModel())
        m->SetPrintNumCopies(nNumCopies);
}

BOOL TVxComModel::GetDuplexMode()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->GetDuplexMode()) : FALSE;
}

void TVxComModel::SetPrintDuplexMode(short nMode)
{
    if (CFODataModel* m = GetModel())
        m->SetPrintDuplexMode(nMode);
}

BOOL TVxComModel::IsPrinterOK()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsPrinterOK()) : FALSE;
}

void TVxComModel::SetPrinterPageMargin(long Left, long Top, long Right, long Bottom)
{
    if (CFODataModel* m = GetModel())
        m->SetPrinterPageMargin(CRect(int(Left), int(Top), int(Right), int(Bottom)));
}

void TVxComModel::ReCalPrintPosition()
{
    if (CFODataModel* m = GetModel())
        m->ReCalPrintPosition();
}

long TVxComModel::GetPrinterMarginStartX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrinterMargin().left) : 0;
}

long TVxComModel::GetPrinterMarginStartY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrinterMargin().top) : 0;
}

long TVxComModel::GetPrinterMarginEndX()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrinterMargin().right) : 0;
}

long TVxComModel::GetPrinterMarginEndY()
{
    CFODataModel* m = GetModel();
    return m ? long(m->GetPrinterMargin().bottom) : 0;
}

BOOL TVxComModel::IsMarginsMeasureInches()
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->IsMarginsMeasureInches()) : FALSE;
}

void TVxComModel::ResetAppPrinter()
{
    if (CFODataModel* m = GetModel())
        m->ResetAppPrinter();
}

void TVxComModel::ValidatePrinter()
{
    if (CFODataModel* m = GetModel())
        m->ValidatePrinter();
}

BOOL TVxComModel::SetDefaultPrinter2(LPCTSTR)
{
    // The printer is left as it is.
    return FALSE;
}

namespace {

// The model's new C string as a BSTR, freed; empty for none.
BSTR PagePrinterText(char* psz)
{
    CString str(psz ? psz : "");
    free(psz);
    return str.AllocSysString();
}

} // namespace

BSTR TVxComModel::GetPrintDriverName()
{
    CFODataModel* m = GetModel();
    return PagePrinterText(m ? m->GetPrintDriverName() : nullptr);
}

BSTR TVxComModel::GetPrintDeviceName()
{
    CFODataModel* m = GetModel();
    return PagePrinterText(m ? m->GetPrintDeviceName() : nullptr);
}
