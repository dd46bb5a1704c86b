#pragma once
// The application object of a control module (an in-process server). Its
// DllMain hands over to AfxControlModuleMain, which runs InitInstance at
// load and ExitInstance at unload with the module's state managed.

#include "framework/CWinApp.h"

class MVX_API COleControlModule : public CWinApp
{
    DECLARE_DYNAMIC(COleControlModule)
public:
    explicit COleControlModule(LPCTSTR lpszAppName = nullptr) : CWinApp(lpszAppName) {}
    BOOL InitInstance() override;
    int ExitInstance() override;
};
