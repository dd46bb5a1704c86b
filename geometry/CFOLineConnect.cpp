// CFOLineConnect: a link segment owning the bridges found on it.
#include "geometry/CFOLineConnect.h"
#include "framework/CArchive.h"
#include "geometry/CFOLineBridge.h"

IMPLEMENT_SERIAL(CFOLineConnect, FOPLine, 1)

namespace {
// Block size, initial size and growth of the bridge list.
const int kBridgeBlock = 1024;
const int kBridgeStep = 32;
} // namespace

CFOLineConnect::CFOLineConnect() : m_Bridges(kBridgeBlock, kBridgeStep, kBridgeStep)
{
}

CFOLineConnect::CFOLineConnect(const FOPPoint& a, const FOPPoint& b)
    : FOPLine(a, b), m_Bridges(kBridgeBlock, kBridgeStep, kBridgeStep)
{
}

CFOLineConnect::CFOLineConnect(FOPPoint a, FOPPoint b, int nIndex)
    : FOPLine(a, b, nIndex), m_Bridges(kBridgeBlock, kBridgeStep, kBridgeStep)
{
}

CFOLineConnect::CFOLineConnect(const FOPLine& line)
    : FOPLine(line), m_Bridges(kBridgeBlock, kBridgeStep, kBridgeStep)
{
}

CFOLineConnect::CFOLineConnect(const CFOLineConnect& other)
    : FOPLine(other), m_Bridges(kBridgeBlock, kBridgeStep, kBridgeStep)
{
    CopyBridges(other);
}

CFOLineConnect& CFOLineConnect::operator=(const CFOLineConnect& other)
{
    FOPLine::operator=(other);
    return *this;
}

CFOLineConnect::~CFOLineConnect()
{
    ClearBridges();
}

void CFOLineConnect::CopyBridges(const CFOLineConnect& other)
{
    // Each connect deletes what it lists, so the copy gets records of its own.
    const int n = other.GetBridgeCount();
    for (int i = 0; i < n; ++i) {
        CFOLineBridge* b = other.GetBridge(i);
        AddBridge(b ? new CFOLineBridge(b->m_pLine, b->m_fPos) : nullptr);
    }
}

int CFOLineConnect::GetBridgeCount() const
{
    return int(m_Bridges.Count());
}

CFOLineBridge* CFOLineConnect::GetBridge(int i) const
{
    if (i < 0)
        return nullptr;
    return static_cast<CFOLineBridge*>(m_Bridges.GetAt(i));
}

void CFOLineConnect::AddBridge(CFOLineBridge* pBridge)
{
    m_Bridges.Insert(pBridge, FOP_CONTAINER_APPEND);
}

void CFOLineConnect::ClearBridges()
{
    const int n = GetBridgeCount();
    for (int i = 0; i < n; ++i)
        delete GetBridge(i);
    m_Bridges.Clear();
}
