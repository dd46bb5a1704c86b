#include "control/CControlDocTemplate.h"

#include "framework/CCreateContext.h"
#include "framework/CDocument.h"
#include "framework/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CControlDocTemplate, CSingleDocTemplate)

CControlDocTemplate::CControlDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                         CRuntimeClass* pViewClass)
    : CSingleDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pViewClassCtl(pViewClass),
      m_pParentWnd(nullptr), m_pLastFrame(nullptr)
{
}

CControlDocTemplate::~CControlDocTemplate()
{
}

CFrameWnd* CControlDocTemplate::CreateDocViewFrame(CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    m_pLastFrame = nullptr;
    if (!OpenDocumentFile(nullptr, TRUE) || !m_pLastFrame || !m_pLastFrame->GetSafeHwnd())
        return nullptr;
    m_pLastFrame->ShowWindow(SW_SHOW);
    return m_pLastFrame;
}

CFrameWnd* CControlDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (!m_pFrameClass)
        return nullptr;
    CObject* obj = m_pFrameClass->CreateObject();
    if (!obj)
        return nullptr;
    if (!obj->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        delete obj;
        return nullptr;
    }
    auto* frame = static_cast<CFrameWnd*>(obj);
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClassCtl;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    context.m_pLastView = nullptr;
    context.m_pCurrentFrame = pOther;
    // A frame whose window fails deletes itself.
    if (!frame->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CFrameWnd::rectDefault, m_pParentWnd, nullptr, 0,
                       &context))
        return nullptr;
    m_pLastFrame = frame;
    return frame;
}

CDocument* CControlDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    SaveDocumentFile();
    m_strDocPath = lpszPathName ? lpszPathName : "";
    if (!bMakeVisible)
        return CSingleDocTemplate::OpenDocumentFile(m_strDocPath.IsEmpty() ? nullptr : lpszPathName, TRUE);
    if (!m_strDocPath.IsEmpty()) {
        DWORD attrs = ::GetFileAttributesA(m_strDocPath);
        if (attrs != INVALID_FILE_ATTRIBUTES && attrs != FILE_ATTRIBUTE_DIRECTORY)
            return CSingleDocTemplate::OpenDocumentFile(m_strDocPath, TRUE);
        // A folder can take no document: nothing is written there later.
        if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY))
            m_strDocPath.Empty();
    }
    return CSingleDocTemplate::OpenDocumentFile(nullptr, TRUE);
}

void CControlDocTemplate::SaveDocumentFile()
{
    if (!m_pOnlyDoc)
        return;
    if (!m_strDocPath.IsEmpty())
        m_pOnlyDoc->OnSaveDocument(m_strDocPath);
    else
        m_pOnlyDoc->SetModifiedFlag(FALSE);
}
