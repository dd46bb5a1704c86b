#pragma once
// A canvas whose property dialogs are answered by the test: each answer
// edits the dialog it is given and says how the dialog closed. Dialogs of
// another class than the answer expects are cancelled.

#include <functional>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/CDialog.h"
#include "model/FOPropActions.h"
#include "ui/dialogs/CFOPortDlg.h"

class PropDialogCanvas : public RecordingCanvas
{
public:
    int nDialogs = 0;
    int nPortDialogs = 0;
    // The canvas's update lock while the last dialog ran.
    BOOL bLockedInDialog = FALSE;
    std::function<INT_PTR(CDialog*)> answer;
    std::function<INT_PTR(CFOPortDlg&)> portAnswer;

    INT_PTR DoModalPropDialog(CDialog* pDlg) override
    {
        ++nDialogs;
        bLockedInDialog = IsLockUpdate();
        return answer ? answer(pDlg) : IDCANCEL;
    }
    INT_PTR DoModalPortDialog(CFOPortDlg* pDlg) override
    {
        ++nPortDialogs;
        return portAnswer ? portAnswer(*pDlg) : IDCANCEL;
    }

    // The dialog of class D gets edit; the least forms then close through
    // their own DoModal (OK, with the changed flag of their values).
    template <class D> void Edit(std::function<void(D&)> edit)
    {
        answer = [edit](CDialog* p) -> INT_PTR {
            D* d = dynamic_cast<D*>(p);
            if (!d)
                return IDCANCEL;
            edit(*d);
            return d->DoModal();
        };
    }
    // For the dialogs with windows: edit, then OK without showing them.
    template <class D> void EditAndOk(std::function<void(D&)> edit)
    {
        answer = [edit](CDialog* p) -> INT_PTR {
            D* d = dynamic_cast<D*>(p);
            if (!d)
                return IDCANCEL;
            edit(*d);
            return IDOK;
        };
    }
};

inline int PropInt(CFODrawShape* p, int nId)
{
    int n = -12345;
    p->GetPropIntValue(n, nId);
    return n;
}

inline BOOL PropBool(CFODrawShape* p, int nId)
{
    int b = -1;
    p->GetPropBoolValue(b, nId);
    return b;
}

inline COLORREF PropColor(CFODrawShape* p, int nId)
{
    unsigned long cr = 0xFFFFFFFF;
    p->GetPropColorValue(cr, nId);
    return cr;
}

inline std::string PropString(CFODrawShape* p, int nId)
{
    CString s;
    p->GetPropStringValue(s, nId);
    return LPCSTR(s);
}

inline std::string UndoText(CFODataModel& model)
{
    CFOBaseAction* p = model.PeekUndo();
    if (!p)
        return "";
    CString s;
    p->Sprint(s);
    return LPCSTR(s);
}
