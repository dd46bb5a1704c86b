#pragma once
// CFOLineConnect: one straight segment of a link with the bridges (crossings
// by other links' segments) found on it. The segment owns its bridges; only
// the line is stored.

#include "geometry/FOPContainer.h"
#include "geometry/FOPLine.h"

class CFOLineBridge;

class MVX_API CFOLineConnect : public FOPLine
{
    DECLARE_SERIAL(CFOLineConnect)

public:
    CFOLineConnect();
    CFOLineConnect(const FOPPoint& a, const FOPPoint& b);
    CFOLineConnect(FOPPoint a, FOPPoint b, int nIndex);
    explicit CFOLineConnect(const FOPLine& line);
    // The copy gets bridge records of its own with the same crossed lines
    // and positions.
    CFOLineConnect(const CFOLineConnect& other);
    // Takes start, end and index only; both bridge lists stay as they were.
    CFOLineConnect& operator=(const CFOLineConnect& other);
    virtual ~CFOLineConnect();

    int GetBridgeCount() const;
    // Null for a position outside the list.
    CFOLineBridge* GetBridge(int i) const;
    // Takes ownership of pBridge and appends it.
    void AddBridge(CFOLineBridge* pBridge);
    // Deletes every bridge (null entries skipped) and empties the list.
    void ClearBridges();

    // CFOLineBridge pointers, owned.
    FOPContainer m_Bridges;

protected:
    void CopyBridges(const CFOLineConnect& other);
};
