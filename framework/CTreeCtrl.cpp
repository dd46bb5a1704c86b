#include "framework/CTreeCtrl.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
