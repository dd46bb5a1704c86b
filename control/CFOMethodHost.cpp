#include "control/CFOMethodHost.h"

#include "control/CFOScriptView.h"
#include "control/MapvexIds.h"

IMPLEMENT_DYNCREATE(CFOMethodHost, CCmdTarget)

CFOMethodHost::CFOMethodHost() : m_pModel(nullptr), m_pScriptView(nullptr)
{
    EnableAutomation();
}

CFOMethodHost::~CFOMethodHost()
{
}

BOOL CFOMethodHost::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IFOMethodHost;
    return TRUE;
}

FOPAutoTarget CFOMethodHost::GetAutoTarget() const
{
    FOPAutoTarget target;
    target.pView = m_pScriptView;
    target.pCanvas = m_pScriptView;
    target.pModel = m_pModel;
    return target;
}
