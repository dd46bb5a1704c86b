#include "model/CFOCustomDataModel.h"

#include "framework/CFrameWnd.h"
#include "framework/CWinThread.h"
#include "model/CFODataModel.h"

CFODataModel* CFOCustomDataModel::GetDataModel()
{
    return dynamic_cast<CFODataModel*>(this);
}

void CFOCustomDataModel::OnStatusChange()
{
    if (CFODataModel* pModel = GetDataModel())
        pModel->UpdateTitle();
}

void CFOCustomDataModel::OnActionExecute(const CFOBaseAction* pAction)
{
    if (!pAction)
        return;
    CString strAction;
    pAction->Sprint(strAction);
    CString strStatus;
    strStatus.Format("%s", LPCSTR(strAction));
    CWinThread* pThread = AfxGetThread();
    if (CFrameWnd* pFrame = pThread ? dynamic_cast<CFrameWnd*>(pThread->m_pMainWnd) : nullptr)
        if (pFrame->GetSafeHwnd())
            pFrame->SetMessageText(strStatus);
    if (CFODataModel* pModel = GetDataModel())
        pModel->DoActionChange(pAction);
}
