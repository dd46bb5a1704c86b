#pragma once
// Helpers of the action tests: an observer that keeps what it is told (the
// id and text, never the action, which lives only during the notice), and
// a shape that counts its deletions.

#include <string>
#include <vector>

#include "model/CFOBaseAction.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/CFOObserver.h"

namespace action_test {

class IdObserver : public CFOObserver
{
public:
    std::vector<UINT> ids;
    std::vector<std::string> texts;
    BOOL UpdateObserver(CObject*, LONG lHint, CObject* pObject) override
    {
        if (const CFOBaseAction* pAction = lHint == 0 ? dynamic_cast<const CFOBaseAction*>(pObject) : nullptr) {
            ids.push_back(pAction->GetID());
            CString s;
            pAction->Sprint(s);
            texts.push_back(LPCSTR(s));
        }
        return TRUE;
    }
};

class CountedRect : public CFORectShape
{
public:
    static inline int nLive = 0;
    CountedRect() { ++nLive; }
    ~CountedRect() override { --nLive; }
};

} // namespace action_test
