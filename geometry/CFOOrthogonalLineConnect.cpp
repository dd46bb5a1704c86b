// CFOOrthogonalLineConnect: a link segment restricted to one axis.
#include "geometry/CFOOrthogonalLineConnect.h"
#include "framework/CArchive.h"

IMPLEMENT_SERIAL(CFOOrthogonalLineConnect, CFOLineConnect, 1)

CFOOrthogonalLineConnect::CFOOrthogonalLineConnect() : m_nOrientation(0)
{
}

CFOOrthogonalLineConnect::CFOOrthogonalLineConnect(const FOPPoint& a, const FOPPoint& b)
    : CFOLineConnect(a, b), m_nOrientation(0)
{
}

CFOOrthogonalLineConnect::CFOOrthogonalLineConnect(FOPPoint a, FOPPoint b, int nIndex)
    : CFOLineConnect(a, b, nIndex), m_nOrientation(0)
{
}

CFOOrthogonalLineConnect::CFOOrthogonalLineConnect(const CFOLineConnect& c) : CFOLineConnect(c), m_nOrientation(0)
{
}

CFOOrthogonalLineConnect::CFOOrthogonalLineConnect(const CFOOrthogonalLineConnect& other)
    : CFOLineConnect(other), m_nOrientation(other.m_nOrientation)
{
}

CFOOrthogonalLineConnect& CFOOrthogonalLineConnect::operator=(const CFOOrthogonalLineConnect& other)
{
    CFOLineConnect::operator=(other);
    m_nOrientation = other.m_nOrientation;
    return *this;
}

CFOOrthogonalLineConnect::~CFOOrthogonalLineConnect()
{
}

FOPSize CFOOrthogonalLineConnect::GetOriOffset(const FOPSize& s) const
{
    return m_nOrientation ? FOPSize(s.cx, 0) : FOPSize(0, s.cy);
}

void CFOOrthogonalLineConnect::Move(FOPSize& s)
{
    s = GetOriOffset(s);
    Move(FOPPoint(s.cx, s.cy));
}
