#include "ModelTestSupport.h"

#include "model/CFODataModel.h"

BOOL RecordingObserver::UpdateObserver(CObject* pSender, LONG lHint, CObject* pObject)
{
    std::string text;
    if (const CFOBaseAction* pAction = dynamic_cast<const CFOBaseAction*>(pObject)) {
        CString s;
        pAction->Sprint(s);
        text = LPCSTR(s);
    }
    notices.push_back({pSender, long(lHint), pObject, text});
    if (pOrder)
        pOrder->push_back(this);
    if (pDetachFrom)
        pDetachFrom->DetachObserver(this);
    return TRUE;
}
