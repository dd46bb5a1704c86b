#include "framework/CTabCtrl.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
