#pragma once
// CFOLineBridge: one crossing on a link segment: the segment of the other
// link that crosses it and the distance from the owning segment's start to
// the crossing point. Stores nothing.

#include "framework/CObject.h"

class CArchive;
class CFOLineConnect;

class MVX_API CFOLineBridge : public CObject
{
    DECLARE_SERIAL(CFOLineBridge)

public:
    // The library always passes both; the defaults only make it creatable.
    CFOLineBridge() : m_pLine(nullptr), m_fPos(0.0f) {}
    CFOLineBridge(CFOLineConnect* pLine, float fPos) : m_pLine(pLine), m_fPos(fPos) {}
    virtual ~CFOLineBridge() {}

    virtual void Serialize(CArchive& ar);

    // The crossed segment, not owned.
    CFOLineConnect* m_pLine;
    float m_fPos;

private:
    CFOLineBridge(const CFOLineBridge&) = delete;
    CFOLineBridge& operator=(const CFOLineBridge&) = delete;
};
