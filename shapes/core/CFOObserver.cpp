#include "shapes/core/CFOObserver.h"

void CFOObserver::GetMargins(CRect& rcMargins)
{
    rcMargins.SetRect(0, 0, 0, 0);
}
