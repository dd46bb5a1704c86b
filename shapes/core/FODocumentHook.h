#pragma once
// What a drawing shape needs of the application's document templates to
// bring an open document forward or open a new one: the framework's own
// templates and views unless a hook is installed in their place.

#include "framework/CString.h"

class CDocTemplate;
class CDocument;

class MVX_API CFODocumentHook
{
public:
    virtual ~CFODocumentHook() {}
    // The template's documents, in its order.
    virtual int GetDocumentCount(CDocTemplate* pTemplate) = 0;
    virtual CDocument* GetDocument(CDocTemplate* pTemplate, int nIndex) = 0;
    virtual CString GetTitle(CDocument* pDoc) = 0;
    virtual void SetTitle(CDocument* pDoc, const CString& strTitle) = 0;
    // Brings the parent window of the document's first view to the top and
    // gives that view the focus; FALSE when the document has no view.
    virtual BOOL ActivateFirstView(CDocument* pDoc) = 0;
    // The path opened, visible, through the template; null on failure.
    virtual CDocument* OpenDocumentFile(CDocTemplate* pTemplate, LPCSTR lpszPath) = 0;
};

// The hook stays the caller's; null goes back to the framework's templates.
MVX_API void FOSetDocumentHook(CFODocumentHook* pHook);
MVX_API CFODocumentHook* FOGetDocumentHook();
