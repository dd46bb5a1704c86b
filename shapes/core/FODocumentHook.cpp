#include "shapes/core/FODocumentHook.h"

#include "framework/CDocTemplate.h"
#include "framework/CDocument.h"
#include "framework/CView.h"

namespace
{

// The application's own document templates and views.
class CFOFrameworkDocuments : public CFODocumentHook
{
public:
    int GetDocumentCount(CDocTemplate* pTemplate) override
    {
        int n = 0;
        for (POSITION pos = pTemplate->GetFirstDocPosition(); pos;) {
            pTemplate->GetNextDoc(pos);
            ++n;
        }
        return n;
    }
    CDocument* GetDocument(CDocTemplate* pTemplate, int nIndex) override
    {
        for (POSITION pos = pTemplate->GetFirstDocPosition(); pos;) {
            CDocument* pDoc = pTemplate->GetNextDoc(pos);
            if (nIndex-- == 0)
                return pDoc;
        }
        return nullptr;
    }
    CString GetTitle(CDocument* pDoc) override { return pDoc->GetTitle(); }
    void SetTitle(CDocument* pDoc, const CString& strTitle) override { pDoc->SetTitle(strTitle); }
    BOOL ActivateFirstView(CDocument* pDoc) override
    {
        POSITION pos = pDoc->GetFirstViewPosition();
        CView* pView = pos ? pDoc->GetNextView(pos) : nullptr;
        if (!pView || !pView->m_hWnd)
            return FALSE;
        if (HWND hParent = ::GetParent(pView->m_hWnd))
            ::BringWindowToTop(hParent);
        ::SetFocus(pView->m_hWnd);
        return TRUE;
    }
    CDocument* OpenDocumentFile(CDocTemplate* pTemplate, LPCSTR lpszPath) override
    {
        return pTemplate->OpenDocumentFile(lpszPath, TRUE);
    }
};

CFOFrameworkDocuments g_frameworkDocuments;
CFODocumentHook* g_pDocumentHook = nullptr;

} // namespace

void FOSetDocumentHook(CFODocumentHook* pHook)
{
    g_pDocumentHook = pHook;
}

CFODocumentHook* FOGetDocumentHook()
{
    return g_pDocumentHook ? g_pDocumentHook : &g_frameworkDocuments;
}
