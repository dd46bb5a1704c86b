#include "framework/CDocManager.h"

#include "framework/CDocTemplate.h"
#include "framework/CDocument.h"
#include "framework/CFileDialog.h"
#include "framework/CFrameWnd.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"
#include "resources/FrameworkRes.h"

IMPLEMENT_DYNAMIC(CDocManager, CObject)

CPtrList* CDocManager::pStaticList = nullptr;
BOOL CDocManager::bStaticInit = TRUE;

CDocManager::CDocManager() {}

CDocManager::~CDocManager()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) {
        CDocTemplate* tmpl = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        if (tmpl->m_bAutoDelete)
            delete tmpl;
    }
    m_templateList.RemoveAll();
}

void CDocManager::ForgetStatic(CDocTemplate* pTemplate)
{
    if (!pStaticList)
        return;
    if (POSITION pos = pStaticList->Find(pTemplate))
        pStaticList->RemoveAt(pos);
    if (pStaticList->IsEmpty()) {
        delete pStaticList;
        pStaticList = nullptr;
    }
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (!pTemplate) {
        // The static templates join this manager; later ones are ordinary.
        if (pStaticList) {
            POSITION pos = pStaticList->GetHeadPosition();
            while (pos) {
                CDocTemplate* tmpl = static_cast<CDocTemplate*>(pStaticList->GetNext(pos));
                if (!m_templateList.Find(tmpl)) {
                    tmpl->LoadTemplate();
                    m_templateList.AddTail(tmpl);
                }
            }
            delete pStaticList;
            pStaticList = nullptr;
        }
        bStaticInit = FALSE;
        return;
    }
    if (m_templateList.Find(pTemplate))
        return;
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const
{
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
}

int CDocManager::GetOpenDocumentCount()
{
    int count = 0;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos) {
        CDocTemplate* tmpl = GetNextDocTemplate(pos);
        POSITION docPos = tmpl->GetFirstDocPosition();
        while (docPos) {
            tmpl->GetNextDoc(docPos);
            ++count;
        }
    }
    return count;
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (!lpszFileName || !*lpszFileName)
        return nullptr;
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* openDoc = nullptr;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos) {
        CDocTemplate* tmpl = GetNextDocTemplate(pos);
        CDocument* match = nullptr;
        CDocTemplate::Confidence c = tmpl->MatchDocType(lpszFileName, match);
        if (c > bestMatch) {
            bestMatch = c;
            best = tmpl;
            openDoc = match;
        }
        if (c == CDocTemplate::yesAlreadyOpen)
            break;
    }
    if (bestMatch == CDocTemplate::yesAlreadyOpen && openDoc) {
        POSITION viewPos = openDoc->GetFirstViewPosition();
        if (viewPos) {
            CView* view = openDoc->GetNextView(viewPos);
            if (CFrameWnd* frame = view->GetParentFrame())
                frame->ActivateFrame();
        }
        return openDoc;
    }
    if (!best) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return nullptr;
    }
    return best->OpenDocumentFile(lpszFileName);
}

BOOL CDocManager::SaveAllModified()
{
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos)
        if (!GetNextDocTemplate(pos)->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate)
{
    // "Name (*.ext)|*.ext|" for each template asked about.
    CString filter;
    CString defExt;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos) {
        CDocTemplate* tmpl = GetNextDocTemplate(pos);
        if (pTemplate && tmpl != pTemplate)
            continue;
        CString name, ext;
        if (tmpl->GetDocString(name, CDocTemplate::filterName) && !name.IsEmpty() &&
            tmpl->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty()) {
            if (defExt.IsEmpty())
                defExt = ext;
            CString pattern = ext;
            if (pattern.GetAt(0) == '.')
                pattern = CString("*") + pattern;
            filter += name + "|" + pattern + "|";
        }
    }
    filter += "All Files (*.*)|*.*||";
    defExt.TrimLeft("*.");
    CFileDialog dlg(bOpenFileDialog, defExt.IsEmpty() ? nullptr : static_cast<LPCTSTR>(defExt), fileName,
                    lFlags | OFN_HIDEREADONLY | (bOpenFileDialog ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT),
                    filter);
    CString title;
    if (nIDSTitle && title.LoadString(nIDSTitle))
        dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    fileName = dlg.GetPathName();
    return TRUE;
}

void CDocManager::OnFileNew()
{
    if (m_templateList.IsEmpty()) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return;
    }
    CDocTemplate* tmpl = static_cast<CDocTemplate*>(m_templateList.GetHead());
    tmpl->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen()
{
    CString name;
    if (!DoPromptFileName(name, 0, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        return;
    OpenDocumentFile(name);
}

void CDocManager::OnIdle()
{
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos)
        GetNextDocTemplate(pos)->OnIdle();
}
