// Mouse and keyboard handlers of the drawing shape, its cursor, the action
// event it fires for the canvas, and the shell operations through which an
// action reaches the outside world. The shell is reached only when the
// container has opted in (FOEnableShellActions).
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CWinApp.h"
#include "framework/CWnd.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFOCursorProperties.h"
#include "shapes/core/FODocumentHook.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/FOShellActions.h"
#include "shapes/lines/CFOBaseEndObject.h"

#include <shellapi.h>

#include <cstring>
#include <vector>

void CFODrawShape::DoClickEvent(const int& nClick)
{
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->DoClickEventOn(this, nClick);
}

void CFODrawShape::DoEventDown()
{
    CFOPCanvasCore* pCanvas = GetParentWnd();
    if (!pCanvas)
        return;
    int nType = 0;
    if (!GetPropIntValue(nType, 1900))
        nType = 0;
    pCanvas->DoEventAtAllGeometryDown(this, nType, GetEventString());
}

void CFODrawShape::DoEventUp()
{
    CFOPCanvasCore* pCanvas = GetParentWnd();
    if (!pCanvas)
        return;
    int nType = 0;
    if (!GetPropIntValue(nType, 1900))
        nType = 0;
    pCanvas->DoEventAtAllGeometryUp(this, nType, GetEventString());
}

// ---- Selection and focus, passed on to the line ends

BOOL CFODrawShape::IsShapeSelected() const
{
    return gfxShapeData.m_nShowSelection ? m_bSelected : FALSE;
}

void CFODrawShape::SetSelectedMode(const int& bSelected)
{
    m_bSelected = bSelected;
    if (CFOBaseEndObject* pStart = GetLineStartObject())
        pStart->SetSelectedMode(bSelected);
    if (CFOBaseEndObject* pEnd = GetLineEndObject())
        pEnd->SetSelectedMode(bSelected);
}

void CFODrawShape::SetFocusMode(const int& bFocus)
{
    m_bFocus = bFocus;
    if (CFOBaseEndObject* pStart = GetLineStartObject())
        pStart->SetFocusMode(bFocus);
    if (CFOBaseEndObject* pEnd = GetLineEndObject())
        pEnd->SetFocusMode(bFocus);
}

// ---- Handlers

void CFODrawShape::OnChar(UINT, UINT, UINT)
{
    if (m_hCursor)
        ::SetCursor(m_hCursor);
}

void CFODrawShape::OnLButtonDown(UINT, CPoint)
{
    if (m_hCursor)
        ::SetCursor(m_hCursor);
    DoEventDown();
}

void CFODrawShape::OnLButtonDblClk(UINT, CPoint)
{
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->DoEventDoubleClickOnShape(this);
}

void CFODrawShape::OnLButtonUp(UINT nFlags, CPoint point)
{
    OnChar(0, 0, nFlags);
}

void CFODrawShape::OnMButtonDown(UINT, CPoint)
{
}

void CFODrawShape::OnMButtonUp(UINT, CPoint)
{
}

void CFODrawShape::OnMButtonDblClk(UINT, CPoint)
{
}

void CFODrawShape::OnRButtonDown(UINT, CPoint)
{
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->DoEventRButtonClickOnShape(this);
}

void CFODrawShape::OnRButtonDblClk(UINT, CPoint)
{
}

void CFODrawShape::OnRButtonUp(UINT, CPoint)
{
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->DoEventRButtonUpOnShape(this);
}

void CFODrawShape::OnMouseLeave(UINT, CPoint)
{
}

void CFODrawShape::OnMouseMove(UINT nFlags, CPoint point)
{
    OnChar(0, 0, nFlags);
}

void CFODrawShape::OnKeyDown(UINT, UINT, UINT)
{
}

void CFODrawShape::OnKeyUp(UINT, UINT, UINT)
{
}

void CFODrawShape::OnAction(UINT, LONG)
{
}

void CFODrawShape::OnKillFocus(CWnd*)
{
}

void CFODrawShape::OnSetFocus(CWnd*)
{
}

void CFODrawShape::OnCancelMode()
{
}

void CFODrawShape::DoSubButtonClick()
{
}

void CFODrawShape::OnTimer(UINT)
{
}

// ---- Cursor

BOOL CFODrawShape::OnSetCursor(CWnd*, UINT, UINT)
{
    if (m_hCursor)
        ::SetCursor(m_hCursor);
    return TRUE;
}

void CFODrawShape::SetCursorType(const int& nType)
{
    if (CFOCursorProperties* pProp = GetDefaultCursorProperty()) {
        CFOCursorProperties* pCopy = static_cast<CFOCursorProperties*>(pProp->Copy());
        pCopy->SetCursorType(nType);
        ChangeProperty(pCopy);
    }
    SetCursorByType(nType);
}

// ---- Shell

void CFODrawShape::ExecuteFile(const CString& strFile)
{
    if (strFile.IsEmpty() || !FOIsShellTargetAllowed(strFile))
        return;
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_INVOKEIDLIST;
    CWinApp* pApp = AfxGetApp();
    info.hwnd = pApp && pApp->m_pMainWnd ? pApp->m_pMainWnd->GetSafeHwnd() : nullptr;
    info.lpFile = strFile;
    info.nShow = SW_SHOW;
    ::ShellExecuteExA(&info);
}

LONG CFODrawShape::GetRegKey(HKEY hKey, LPCSTR lpszSubKey, LPSTR lpszOut)
{
    HKEY hSub = nullptr;
    const LONG nResult = ::RegOpenKeyExA(hKey, lpszSubKey, 0, KEY_QUERY_VALUE, &hSub);
    if (nResult != ERROR_SUCCESS)
        return nResult;
    char szValue[MAX_PATH] = {};
    LONG nSize = MAX_PATH;
    if (::RegQueryValueA(hSub, nullptr, szValue, &nSize) == ERROR_SUCCESS) {
        szValue[MAX_PATH - 1] = 0;
        lstrcpynA(lpszOut, szValue, MAX_PATH);
    } else {
        lpszOut[0] = 0;
    }
    ::RegCloseKey(hSub);
    return ERROR_SUCCESS;
}

BOOL CFODrawShape::GotoURL(LPCSTR lpszLink, int nShowCmd)
{
    const CString strLink = lpszLink ? lpszLink : "";
    if (strLink.IsEmpty() || !FOIsShellTargetAllowed(strLink))
        return FALSE;
    // A quote would end the link's argument and let the rest become
    // arguments of their own.
    if (strLink.Find('"') >= 0)
        return FALSE;
    char szKey[MAX_PATH] = {};
    if (strLink.Left(7).CompareNoCase("mailto:") != 0 && GetRegKey(HKEY_CLASSES_ROOT, ".htm", szKey) == ERROR_SUCCESS) {
        CString strCommand = CString(szKey) + "\\shell\\open\\command";
        if (GetRegKey(HKEY_CLASSES_ROOT, strCommand, szKey) != ERROR_SUCCESS)
            return FALSE;
        strCommand = szKey;
        int nPos = strCommand.Find("\"%1\"");
        if (nPos < 0)
            nPos = strCommand.Find("%1");
        if (nPos >= 0)
            strCommand = strCommand.Left(nPos);
        if (strCommand.Find("iexplore") >= 0) {
            strCommand += "-new";
            for (;;) {
                CString strLower = strCommand;
                strLower.MakeLower();
                const int n = strLower.Find("-nohome");
                if (n < 0)
                    break;
                strCommand = strCommand.Left(n) + strCommand.Mid(n + 7);
            }
        }
        // The link goes to the browser as one quoted argument.
        strCommand += " \"" + strLink + "\"";
        std::vector<char> buf(strCommand.GetLength() + 1);
        memcpy(buf.data(), (LPCSTR)strCommand, buf.size());
        STARTUPINFOA si = {};
        si.cb = sizeof(si);
        si.dwFlags = STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK;
        si.wShowWindow = SW_SHOW;
        PROCESS_INFORMATION pi = {};
        if (!::CreateProcessA(nullptr, buf.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi))
            return FALSE;
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
        return TRUE;
    }
    const HINSTANCE h = ::ShellExecuteA(nullptr, "open", strLink, nullptr, nullptr, nShowCmd);
    return INT_PTR(h) > 32;
}

BOOL CFODrawShape::OpenDocumentFile(CDocTemplate* pTemplate, const CString& strPath, const CString& strTitle)
{
    CFODocumentHook* pHook = FOGetDocumentHook();
    if (!pTemplate || !pHook)
        return FALSE;
    if (!strTitle.IsEmpty()) {
        CDocument* pFound = nullptr;
        const int n = pHook->GetDocumentCount(pTemplate);
        for (int i = 0; i < n; i++) {
            CDocument* pDoc = pHook->GetDocument(pTemplate, i);
            if (pDoc && CFODrawHelper::IsTwoStringEq(pHook->GetTitle(pDoc), strTitle))
                pFound = pDoc;
        }
        if (pFound)
            return pHook->ActivateFirstView(pFound);
    }
    // A path from a document or script opens only as far as the container
    // allows.
    if (!FOIsShellTargetAllowed(strPath))
        return FALSE;
    CDocument* pNew = pHook->OpenDocumentFile(pTemplate, strPath);
    if (!pNew)
        return FALSE;
    if (!strTitle.IsEmpty())
        pHook->SetTitle(pNew, strTitle);
    return TRUE;
}
