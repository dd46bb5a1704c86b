#include "framework/CListCtrl.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
