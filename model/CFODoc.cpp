#include "model/CFODoc.h"

#include "framework/CArchive.h"
#include "model/CFODataModel.h"

#include <new>

IMPLEMENT_DYNCREATE(CFODoc, COleDocument)

BEGIN_MESSAGE_MAP(CFODoc, COleDocument)
END_MESSAGE_MAP()

CFODoc::CFODoc() : m_pDataModel(new (std::nothrow) CFODataModel)
{
}

CFODoc::~CFODoc()
{
    delete m_pDataModel;
    m_pDataModel = nullptr;
}

BOOL CFODoc::OnNewDocument()
{
    return COleDocument::OnNewDocument() ? TRUE : FALSE;
}

BOOL CFODoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    return COleDocument::OnOpenDocument(lpszPathName) ? TRUE : FALSE;
}

BOOL CFODoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    if (!COleDocument::OnSaveDocument(lpszPathName))
        return FALSE;
    if (m_pDataModel)
        m_pDataModel->SetClean();
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CFODoc::Serialize(CArchive& ar)
{
    if (m_pDataModel)
        m_pDataModel->Serialize(ar);
}

void CFODoc::SetTitle(LPCTSTR lpszTitle)
{
    if (m_pDataModel)
        m_pDataModel->SetDocTitle(lpszTitle ? lpszTitle : "");
    COleDocument::SetTitle(lpszTitle);
}

void CFODoc::DeleteContents()
{
    if (m_pDataModel)
        m_pDataModel->ResetContent();
    COleDocument::DeleteContents();
}

void CFODoc::SetModifiedFlag(BOOL bModified)
{
    if (m_pDataModel)
        m_pDataModel->SetModifiedFlag(bModified);
}

BOOL CFODoc::IsModified()
{
    return m_pDataModel ? m_pDataModel->IsModified() : FALSE;
}
