#pragma once
// Whether shapes may start the shell from the action texts a document
// carries (links, files, documents). A document or script from outside can
// hold such texts, so the container must opt in: off by default.

#include "framework/CString.h"

enum
{
    FO_SHELL_ACTIONS_OFF = 0,
    // Links and documents open; targets the shell would run as programs
    // are refused.
    FO_SHELL_ACTIONS_SAFE = 1,
    FO_SHELL_ACTIONS_ALL = 2
};

MVX_API void FOEnableShellActions(const int& nMode);
MVX_API int FOGetShellActions();
// A path or link whose extension the shell runs as a program or script.
// A path the shell would run as a program or script, or a link for a
// handler other than the web and mail ones.
MVX_API BOOL FOIsExecutableTarget(const CString& strTarget);
// Whether the target may be started under the present mode.
MVX_API BOOL FOIsShellTargetAllowed(const CString& strTarget);
