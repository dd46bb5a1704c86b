#include "shapes/basic/FOBasicSupport.h"

#include "model/CFODataModel.h"

#include <cstring>

BOOL FOBasicIsDesignMode(const CFODrawShape* pShape)
{
    const CFODataModel* pModel = pShape->GetModel();
    return !pModel || pModel->IsDesignMode();
}

BOOL FOBasicInPlainGroup(const CFODrawShape* pShape)
{
    const CFODrawShape* pMain = pShape->GetMainShape();
    if (!pMain)
        return FALSE;
    for (const CRuntimeClass* p = pMain->GetRuntimeClass(); p; p = p->m_pBaseClass)
        if (p->m_lpszClassName && strcmp(p->m_lpszClassName, "CFOPSubGraphShape") == 0)
            return FALSE;
    return TRUE;
}

void FOBasicReadAnchor(CArchive& ar, int nVersion, FOPFloat& ptAnchor, const FOPFloat& ptFallback)
{
    if (nVersion >= 48) {
        double x = 0.0, y = 0.0;
        ar >> x >> y;
        ptAnchor = FOPFloat(x, y);
    } else if (nVersion >= 13) {
        int x = 0, y = 0;
        ar >> x >> y;
        ptAnchor = FOPFloat(x, y);
    } else {
        ptAnchor = ptFallback;
    }
}
