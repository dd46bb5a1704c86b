#pragma once
// The script view: a canvas host that a program pairs with the script data
// model and the script method host. It fires no events.

#include "canvas/CFODrawView.h"

class MVX_API CFOScriptView : public CFODrawView
{
    DECLARE_DYNCREATE(CFOScriptView)
public:
    CFOScriptView();
    ~CFOScriptView() override;
};
