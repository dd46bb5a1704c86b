#include "uikit/CFOPMenuTheme.h"

#include "framework/CWnd.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPItemImageManager.h"
#include "uikit/CFOPPopupMenu.h"

HHOOK CFOPMenuTheme::m_hPlugin = nullptr;
CList<CFOPPopupMenu*, CFOPPopupMenu*> CFOPMenuTheme::m_lstMenu1(10);
CFOPPopupMenu* CFOPMenuTheme::m_pDataNew1 = nullptr;
HMENU CFOPMenuTheme::m_Handle1 = nullptr;
CRect CFOPMenuTheme::m_rcRect(0, 0, 0, 0);
int CFOPMenuTheme::m_number4 = 0;
namespace
{
// Windows 95 or Windows NT 4.0: the popup windows paint themselves.
BOOL IsOldShell()
{
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!::GetVersionExA(&info))
        return FALSE;
#pragma GCC diagnostic pop
    return info.dwMajorVersion == 4 && info.dwMinorVersion == 0;
}
} // namespace

BOOL CFOPMenuTheme::m_bWithProp1 = IsOldShell();
BOOL CFOPMenuTheme::m_bWithProp3 = 1;
CSize CFOPMenuTheme::m_szSize1(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));

CFOPMenuTheme::CFOPMenuTheme(int nType) : m_nType(nType) {}

CFOPMenuTheme::~CFOPMenuTheme() = default;

int CFOPMenuTheme::InstallWnd(CWnd* pWnd)
{
    if (pWnd && !pWnd->m_hWnd)
        return FALSE;
    return CFOPMenuBaseWnd::InstallWnd(pWnd);
}

BOOL CFOPMenuTheme::InsertToolBarRes(UINT nID, BOOL bKeep)
{
    return FOPMenuImageStore().LoadToolBarImages(MAKEINTRESOURCE(nID), nID, bKeep, FALSE);
}

namespace
{
const char kPopupClass[] = "#32768";

BOOL IsPopupMenuWindow(HWND hWnd)
{
    char name[128] = {};
    return hWnd && ::GetClassNameA(hWnd, name, sizeof name) && lstrcmpA(name, kPopupClass) == 0;
}
} // namespace

LRESULT CALLBACK CFOPMenuTheme::Plugin(int nCode, WPARAM wParam, LPARAM lParam)
{
    static int nesting = 0;
    struct Nest
    {
        Nest() { ++nesting; }
        ~Nest() { --nesting; }
    } nest;
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    if (nesting == 1 && nCode == HCBT_CREATEWND)
    {
        const LRESULT result = ::CallNextHookEx(m_hPlugin, nCode, wParam, lParam);
        if (IsPopupMenuWindow(hWnd))
        {
            auto* popup = new CFOPPopupMenu;
            popup->InstallWnd(hWnd);
            m_lstMenu1.AddTail(popup);
            m_pDataNew1 = m_Handle1 ? nullptr : popup;
            if (m_number4)
            {
                popup->m_pState->rcButton = m_rcRect;
                m_number4 = 0;
            }
        }
        return result;
    }
    if (nesting == 1 && nCode == HCBT_DESTROYWND && !m_lstMenu1.IsEmpty() && IsPopupMenuWindow(hWnd))
    {
        for (POSITION pos = m_lstMenu1.GetHeadPosition(); pos;)
        {
            const POSITION at = pos;
            CFOPPopupMenu* popup = m_lstMenu1.GetNext(pos);
            if (popup->GetHWnd() != hWnd)
                continue;
            m_lstMenu1.RemoveAt(at);
            if (m_pDataNew1 == popup)
                m_pDataNew1 = nullptr;
            delete popup;
            break;
        }
    }
    return ::CallNextHookEx(m_hPlugin, nCode, wParam, lParam);
}

void CFOPMenuTheme::DetachWnd(HWND hWnd)
{
    if (!gfxData.m_bXPStyle || !hWnd)
        return;
    const LONG_PTR style = ::GetWindowLongPtrA(hWnd, GWL_STYLE);
    ::SetWindowLongPtrA(hWnd, GWL_STYLE, style & ~static_cast<LONG_PTR>(0xC40000));
    const LONG_PTR exStyle = ::GetWindowLongPtrA(hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrA(hWnd, GWL_EXSTYLE, (exStyle & ~static_cast<LONG_PTR>(0x20101)) | 0x20000);
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, 0x37);
}
