#include "control/CFOMethodHost.h"

#include "control/CFOScriptView.h"
#include "control/MapvexIds.h"
#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "ui/windows/CFOToolBoxItem.h"
#include "ui/windows/CFOToolBoxPage.h"

IMPLEMENT_DYNCREATE(CFOMethodHost, CCmdTarget)

CFOMethodHost::CFOMethodHost() : m_pModel(nullptr), m_pScriptView(nullptr), m_pToolBoxPage(nullptr)
{
    EnableAutomation();
}

CFOMethodHost::~CFOMethodHost()
{
    delete m_pToolBoxPage;
    m_arPoints.RemoveAll();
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

BOOL CFOMethodHost::LoadFromTRSFile(LPCTSTR lpszPath)
{
    if (!lpszPath || !*lpszPath)
        return FALSE;
    delete m_pToolBoxPage;
    m_pToolBoxPage = new CFOToolBoxPage;
    return m_pToolBoxPage->OpenDocument(lpszPath);
}

CFODrawShape* CFOMethodHost::GetShapeFromCache(LPCTSTR lpszName)
{
    if (!m_pToolBoxPage || m_pToolBoxPage->GetItemCount() <= 0)
        return nullptr;
    const CString strName(lpszName);
    for (int i = 0; i < m_pToolBoxPage->GetItemCount(); i++) {
        CFOCompositeShape* pTemplate = m_pToolBoxPage->GetItem(i)->GetShape();
        if (pTemplate->GetCompCount() > 0 && CFODrawHelper::IsTwoStringEq(pTemplate->GetKeyId1(), strName))
            return pTemplate->Copy();
    }
    return nullptr;
}
