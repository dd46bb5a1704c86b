#include "shapes/core/FOShellActions.h"

#include <initializer_list>

namespace
{
int g_nShellActions = FO_SHELL_ACTIONS_OFF;
} // namespace

void FOEnableShellActions(const int& nMode)
{
    g_nShellActions = nMode < FO_SHELL_ACTIONS_OFF || nMode > FO_SHELL_ACTIONS_ALL ? FO_SHELL_ACTIONS_OFF : nMode;
}

int FOGetShellActions()
{
    return g_nShellActions;
}

BOOL FOIsExecutableTarget(const CString& strTarget)
{
    static const char* const kRun[] = {"exe", "com", "bat", "cmd", "pif", "scr", "cpl", "msi", "msp", "msc",
                                       "vbs", "vbe", "js",  "jse", "wsf", "wsh", "ps1", "hta", "lnk", "reg",
                                       "jar", "inf", "url", "application", "appref-ms", "sct", "shb", "shs"};
    CString s = strTarget;
    // The shell ignores trailing blanks and dots, so they hide nothing.
    s.TrimRight(" .\t\r\n");
    s.TrimLeft();
    // A link of a scheme other than file: goes to its handler, not to a
    // program of its own; drive letters are no scheme.
    const int nColon = s.Find(':');
    BOOL bScheme = nColon > 1;
    for (int i = 0; bScheme && i < nColon; i++) {
        const char c = s[i];
        bScheme = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (i > 0 && (c == '+' || c == '-' || c == '.'));
    }
    if (bScheme) {
        const CString strScheme = s.Left(nColon);
        if (strScheme.CompareNoCase("file") != 0) {
            // Only the web and mail handlers; any other handler may run code.
            for (const char* pszWeb : {"http", "https", "ftp", "mailto"})
                if (strScheme.CompareNoCase(pszWeb) == 0)
                    return FALSE;
            return TRUE;
        }
    }
    const int nBack = s.ReverseFind('\\'), nFwd = s.ReverseFind('/');
    const int nSlash = nBack > nFwd ? nBack : nFwd;
    const int nDot = s.ReverseFind('.');
    // No extension: the shell looks for a program of that name.
    if (nDot <= nSlash)
        return TRUE;
    const CString strExt = s.Mid(nDot + 1);
    for (const char* pszRun : kRun)
        if (strExt.CompareNoCase(pszRun) == 0)
            return TRUE;
    return FALSE;
}

BOOL FOIsShellTargetAllowed(const CString& strTarget)
{
    if (g_nShellActions == FO_SHELL_ACTIONS_ALL)
        return TRUE;
    return g_nShellActions == FO_SHELL_ACTIONS_SAFE && !FOIsExecutableTarget(strTarget);
}
