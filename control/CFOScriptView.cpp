#include "control/CFOScriptView.h"

IMPLEMENT_DYNCREATE(CFOScriptView, CFODrawView)

CFOScriptView::CFOScriptView()
{
}

CFOScriptView::~CFOScriptView()
{
}
