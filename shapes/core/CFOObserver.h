#pragma once
// Observer interface: a subject calls UpdateObserver on each of its
// observers with itself, a hint number and an object telling what changed.
// Holds no data; only a base.

#include "framework/CObject.h"
#include "framework/CRect.h"

class MVX_API CFOObserver
{
public:
    virtual ~CFOObserver() {}
    // What the subject does with the result is the subject's own rule.
    virtual BOOL UpdateObserver(CObject* pSender, LONG lHint, CObject* pHint) = 0;
    // All four sides 0; observers that draw with margins override it.
    virtual void GetMargins(CRect& rcMargins);

protected:
    CFOObserver() {}
    CFOObserver(const CFOObserver&) {}
    CFOObserver& operator=(const CFOObserver&) { return *this; }
};
