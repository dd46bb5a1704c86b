#include "framework/CHtmlView.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CHtmlView, CView)

CHtmlView::CHtmlView() = default;

CHtmlView::~CHtmlView() = default;

void CHtmlView::Navigate(LPCTSTR lpszURL, DWORD dwFlags, LPCTSTR lpszTargetFrameName, LPCTSTR lpszHeaders,
                         LPVOID lpvPostData, DWORD dwPostDataLen)
{
    if (!lpszURL)
        return;
    CByteArray post;
    if (lpvPostData && dwPostDataLen) {
        post.SetSize(static_cast<int>(dwPostDataLen));
        std::memcpy(post.GetData(), lpvPostData, dwPostDataLen);
    }
    BOOL cancel = FALSE;
    OnBeforeNavigate2(lpszURL, dwFlags, lpszTargetFrameName, post, lpszHeaders, &cancel);
    if (cancel)
        return;
    // A new page ends the forward history.
    if (!m_strURL.IsEmpty())
        m_back.Add(m_strURL);
    m_forward.RemoveAll();
    Arrive(lpszURL);
}

void CHtmlView::Navigate2(LPCTSTR lpszURL, DWORD dwFlags, LPCTSTR lpszTargetFrameName, LPCTSTR lpszHeaders,
                          LPVOID lpvPostData, DWORD dwPostDataLen)
{
    Navigate(lpszURL, dwFlags, lpszTargetFrameName, lpszHeaders, lpvPostData, dwPostDataLen);
}

void CHtmlView::GoBack()
{
    if (m_back.GetSize() == 0)
        return;
    CString url = m_back[m_back.GetSize() - 1];
    m_back.RemoveAt(m_back.GetSize() - 1);
    m_forward.Add(m_strURL);
    Arrive(url);
}

void CHtmlView::GoForward()
{
    if (m_forward.GetSize() == 0)
        return;
    CString url = m_forward[m_forward.GetSize() - 1];
    m_forward.RemoveAt(m_forward.GetSize() - 1);
    m_back.Add(m_strURL);
    Arrive(url);
}

void CHtmlView::GoHome()
{
    Navigate("about:blank");
}

BOOL CHtmlView::LoadFromResource(LPCTSTR lpszResource)
{
    HINSTANCE inst = AfxFindResourceHandle(lpszResource, MAKEINTRESOURCEA(23));
    if (!::FindResourceA(inst, lpszResource, MAKEINTRESOURCEA(23)))
        return FALSE;
    char module[MAX_PATH];
    if (!::GetModuleFileNameA(inst, module, MAX_PATH))
        return FALSE;
    CString url;
    if (IS_INTRESOURCE(lpszResource))
        url.Format("res://%s/%u", module, static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(lpszResource)));
    else
        url.Format("res://%s/%s", module, lpszResource);
    Navigate(url);
    return TRUE;
}

BOOL CHtmlView::LoadFromResource(UINT nRes)
{
    return LoadFromResource(MAKEINTRESOURCEA(nRes));
}

HRESULT CHtmlView::ExecWB(OLECMDID, OLECMDEXECOPT, VARIANT*, VARIANT*)
{
    return OLECMDERR_E_NOTSUPPORTED;
}

void CHtmlView::Arrive(LPCTSTR lpszURL)
{
    m_strURL = lpszURL;
    // The page's name is its last path part.
    int cut = m_strURL.ReverseFind('/');
    if (m_strURL.ReverseFind('\\') > cut)
        cut = m_strURL.ReverseFind('\\');
    m_strName = m_strURL.Mid(cut + 1);
    OnNavigateComplete2(m_strURL);
    OnTitleChange(m_strName);
    OnDocumentComplete(m_strURL);
    ReportHistory();
}

void CHtmlView::ReportHistory()
{
    OnCommandStateChange(CSC_NAVIGATEBACK, m_back.GetSize() > 0);
    OnCommandStateChange(CSC_NAVIGATEFORWARD, m_forward.GetSize() > 0);
}

void CHtmlView::OnBeforeNavigate2(LPCTSTR, DWORD, LPCTSTR, CByteArray&, LPCTSTR, BOOL*) {}
void CHtmlView::OnNavigateComplete2(LPCTSTR) {}
void CHtmlView::OnDocumentComplete(LPCTSTR) {}
void CHtmlView::OnTitleChange(LPCTSTR) {}
void CHtmlView::OnCommandStateChange(long, BOOL) {}
void CHtmlView::OnDraw(CDC*) {}
