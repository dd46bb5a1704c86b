// The page object: the model's content and files. Members that name a
// file are refused to untrusted callers.
#include "control/TVxComModel.h"

#include "model/CFODataModel.h"

void TVxComModel::ResetContent()
{
    if (CFODataModel* m = GetModel())
        m->ResetContent();
}

BOOL TVxComModel::OpenDocument(LPCTSTR lpszPathName)
{
    CFODataModel* m = GetModel();
    if (!m || !FileAccessAllowed())
        return FALSE;
    return m->OpenDocument(lpszPathName ? lpszPathName : "") ? TRUE : FALSE;
}

BOOL TVxComModel::SaveDocument(LPCTSTR lpszPathName)
{
    CFODataModel* m = GetModel();
    if (!m || !FileAccessAllowed())
        return FALSE;
    return m->SaveDocument(lpszPathName ? lpszPathName : "") ? TRUE : FALSE;
}

void TVxComModel::ExportToSVG(LPCTSTR filename)
{
    CFODataModel* m = GetModel();
    if (m && FileAccessAllowed())
        m->ExportToSVG(CString(filename));
}
