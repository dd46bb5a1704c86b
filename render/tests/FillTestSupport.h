#pragma once
// Scoped switches of the library settings that the fill and gradient tests
// turn: the renderer's msimg32 path and the simple-drawing mode.

#include "render/FOGlobalData.h"

// Keeps the renderer off msimg32 for one scope (reversed-axis pass).
class NoMsimg32
{
public:
    NoMsimg32() : m_old(gfxData.m_bReverseAxisDraw) { gfxData.m_bReverseAxisDraw = TRUE; }
    ~NoMsimg32() { gfxData.m_bReverseAxisDraw = m_old; }

private:
    BOOL m_old;
};

class SimpleDraw
{
public:
    SimpleDraw() : m_old(gfxData.m_bSimpleDraw) { gfxData.m_bSimpleDraw = TRUE; }
    ~SimpleDraw() { gfxData.m_bSimpleDraw = m_old; }

private:
    BOOL m_old;
};

inline int ChannelGap(COLORREF a, COLORREF b)
{
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    int g = d(GetRValue(a), GetRValue(b));
    g = d(GetGValue(a), GetGValue(b)) > g ? d(GetGValue(a), GetGValue(b)) : g;
    return d(GetBValue(a), GetBValue(b)) > g ? d(GetBValue(a), GetBValue(b)) : g;
}
