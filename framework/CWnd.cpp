#include "framework/CWnd.h"

#include "framework/CDC.h"
#include "framework/HandleMap.h"

namespace {

void ReleaseWnd(CWnd* p)
{
    p->m_hWnd = nullptr;
}

using WndMap = mvx::HandleMap<CWnd, ReleaseWnd>;

} // namespace

IMPLEMENT_DYNCREATE(CWnd, CObject)

CWnd::CWnd() : m_hWnd(nullptr) {}

CWnd::~CWnd()
{
    Detach();
}

HWND CWnd::GetSafeHwnd() const
{
    return mvx::IsNullThis(this) ? nullptr : m_hWnd;
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    WndMap* map = WndMap::ForThread();
    if (!map)
        return nullptr;
    return map->FromHandle(hWnd, [hWnd] {
        CWnd* p = new CWnd;
        p->m_hWnd = hWnd;
        return p;
    });
}

void PASCAL CWnd::DeleteTempMap()
{
    if (WndMap* map = WndMap::ForThread())
        map->DeleteTemp();
}

BOOL CWnd::Attach(HWND hWndNew)
{
    ASSERT(m_hWnd == nullptr);
    if (!hWndNew)
        return FALSE;
    m_hWnd = hWndNew;
    if (WndMap* map = WndMap::ForThread())
        map->SetPermanent(hWndNew, this);
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    if (h)
        if (WndMap* map = WndMap::ForThread())
            map->Remove(h, this);
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    HWND h = Detach();
    return ::DestroyWindow(h);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc());
}

CWnd* CWnd::GetParent() const
{
    return CWnd::FromHandle(::GetParent(m_hWnd));
}

void CWnd::GetWindowText(CString& rString) const
{
    int n = ::GetWindowTextLengthA(m_hWnd);
    n = ::GetWindowTextA(m_hWnd, rString.GetBuffer(n), n + 1);
    rString.ReleaseBuffer(n);
}
