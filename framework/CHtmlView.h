#pragma once
// A view that shows web pages. There is no HTML engine behind it here:
// navigation is recorded (the address, the history for back and forward)
// and reported through the same notifications a browser would send, and
// nothing is rendered. Browser commands (ExecWB) have no document to act on.

#include "framework/CObArray.h"
#include "framework/CString.h"
#include "framework/CView.h"

#include <docobj.h>
#include <ocidl.h>

// OnCommandStateChange's commands.
#define CSC_NAVIGATEFORWARD 1
#define CSC_NAVIGATEBACK 2

class MVX_API CHtmlView : public CView
{
    DECLARE_DYNCREATE(CHtmlView)
public:
    CHtmlView();
    ~CHtmlView() override;

    void Navigate(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = nullptr,
                  LPCTSTR lpszHeaders = nullptr, LPVOID lpvPostData = nullptr, DWORD dwPostDataLen = 0);
    void Navigate2(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = nullptr,
                   LPCTSTR lpszHeaders = nullptr, LPVOID lpvPostData = nullptr, DWORD dwPostDataLen = 0);
    void GoBack();
    void GoForward();
    void GoHome();
    void Refresh() {}
    void Stop() {}
    BOOL LoadFromResource(LPCTSTR lpszResource);
    BOOL LoadFromResource(UINT nRes);

    CString GetLocationURL() const { return m_strURL; }
    CString GetLocationName() const { return m_strName; }
    BOOL GetBusy() const { return FALSE; }
    // No document is ever loaded: null.
    LPDISPATCH GetHtmlDocument() const { return nullptr; }
    // Browser commands are not supported without an engine.
    HRESULT ExecWB(OLECMDID cmdID, OLECMDEXECOPT cmdexecopt, VARIANT* pvaIn, VARIANT* pvaOut);

    // Notifications, in the order a browser sends them for one navigation.
    virtual void OnBeforeNavigate2(LPCTSTR lpszURL, DWORD nFlags, LPCTSTR lpszTargetFrameName,
                                   CByteArray& baPostedData, LPCTSTR lpszHeaders, BOOL* pbCancel);
    virtual void OnNavigateComplete2(LPCTSTR strURL);
    virtual void OnDocumentComplete(LPCTSTR lpszURL);
    virtual void OnTitleChange(LPCTSTR lpszText);
    virtual void OnCommandStateChange(long nCommand, BOOL bEnable);

    void OnDraw(CDC* pDC) override;

protected:
    CString m_strURL;
    CString m_strName;
    CStringArray m_back;
    CStringArray m_forward;

    // Arrives at lpszURL without touching the history.
    void Arrive(LPCTSTR lpszURL);
    void ReportHistory();
};
