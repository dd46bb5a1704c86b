// Path points and their groups.
#include "geometry/FOPathPoint.h"

#include <cmath>

#include "framework/CArchive.h"
#include "render/CFODrawHelper.h"

IMPLEMENT_SERIAL(FOPathPoint, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr unsigned int kSmoothBits = FOP_PATH_SMOOTH | FOP_PATH_SYMMETRIC;
constexpr unsigned int kEndBits = FOP_PATH_START | FOP_PATH_STOP;
// What Reverse keeps: everything but bit 4.
constexpr unsigned int kReverseKeep = 59;

bool IsKnownBit(unsigned int bit)
{
    return bit == FOP_PATH_START || bit == FOP_PATH_STOP || bit == FOP_PATH_CLOSE || bit == FOP_PATH_SMOOTH ||
           bit == FOP_PATH_SYMMETRIC;
}

// -1, 0 or 1 per coordinate of the unit vector of v.
CPoint RoundedDirection(const CPoint& v, double length)
{
    return CPoint(CFODrawHelper::RoundValue(v.x / length), CFODrawHelper::RoundValue(v.y / length));
}

} // namespace

FOPathPoint::FOPathPoint()
    : m_nReserved1(-1), m_nReserved2(-1), m_nReserved3(-1), m_ptPoint(0, 0), m_ptControl1(0, 0),
      m_ptControl2(0, 0), m_nProperties(0), m_nArcState(0), m_nActiveControl1(0), m_nActiveControl2(0),
      m_pGroup(nullptr)
{
}

FOPathPoint::FOPathPoint(const CPoint& p, unsigned int properties) : FOPathPoint()
{
    m_ptPoint = p;
    m_nProperties = properties;
}

FOPathPoint::FOPathPoint(const FOPathPoint& other) : CObject(), m_pGroup(nullptr)
{
    CopyFields(other);
}

FOPathPoint::~FOPathPoint()
{
    RemoveFromGroup();
}

void FOPathPoint::CopyFields(const FOPathPoint& other)
{
    m_nReserved1 = other.m_nReserved1;
    m_nReserved2 = other.m_nReserved2;
    m_nReserved3 = other.m_nReserved3;
    m_ptPoint = other.m_ptPoint;
    m_ptControl1 = other.m_ptControl1;
    m_ptControl2 = other.m_ptControl2;
    m_nProperties = other.m_nProperties;
    m_nArcState = other.m_nArcState;
    m_nActiveControl1 = other.m_nActiveControl1;
    m_nActiveControl2 = other.m_nActiveControl2;
}

FOPathPoint& FOPathPoint::operator=(const FOPathPoint& other)
{
    if (this == &other)
        return *this;
    CopyFields(other);
    RemoveFromGroup();
    if (m_nArcState != 0)
        m_nActiveControl2 = 0;
    return *this;
}

bool FOPathPoint::operator==(const FOPathPoint& other) const
{
    return m_ptPoint == other.m_ptPoint && m_ptControl1 == other.m_ptControl1 &&
           m_ptControl2 == other.m_ptControl2 && m_nProperties == other.m_nProperties &&
           m_nActiveControl1 == other.m_nActiveControl1 && m_nActiveControl2 == other.m_nActiveControl2 &&
           m_nArcState == other.m_nArcState;
}

void FOPathPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_ptPoint.x << m_ptPoint.y << m_ptControl1.x << m_ptControl1.y << m_ptControl2.x << m_ptControl2.y;
        ar << m_nProperties << m_nActiveControl1 << m_nActiveControl2 << m_nArcState;
        return;
    }
    CPoint p, c1, c2;
    unsigned int props;
    int active1, active2, arc;
    ar >> p.x >> p.y >> c1.x >> c1.y >> c2.x >> c2.y;
    ar >> props >> active1 >> active2 >> arc;
    m_ptPoint = p;
    m_ptControl1 = c1;
    m_ptControl2 = c2;
    m_nProperties = props;
    m_nActiveControl1 = active1;
    m_nActiveControl2 = active2;
    m_nArcState = arc;
    m_nReserved1 = -1;
}

void FOPathPoint::AssertValid() const
{
}

void FOPathPoint::Dump(CDumpContext& /*dc*/) const
{
}

FOPathPoint* FOPathPoint::Copy() const
{
    return new FOPathPoint(*this);
}

void FOPathPoint::SetControlPoint1(const CPoint& c)
{
    m_ptControl1 = c;
    m_nActiveControl1 = 1;
}

void FOPathPoint::SetControlPoint2(const CPoint& c)
{
    m_ptControl2 = c;
    m_nActiveControl2 = 1;
}

void FOPathPoint::SetArcPoint(const CPoint& c)
{
    m_ptControl1 = c;
    m_nActiveControl1 = 1;
    m_nArcState = 1;
}

void FOPathPoint::RemoveControlPoint1()
{
    m_nActiveControl1 = 0;
    m_nProperties &= ~kSmoothBits;
}

void FOPathPoint::RemoveControlPoint2()
{
    m_nActiveControl2 = 0;
    m_nProperties &= ~kSmoothBits;
}

int FOPathPoint::GetActiveControlState1() const
{
    return (m_nProperties & FOP_PATH_START) == 0 || (m_nProperties & FOP_PATH_CLOSE) != 0 ? m_nActiveControl1 : 0;
}

int FOPathPoint::GetActiveControlState2() const
{
    return (m_nProperties & FOP_PATH_STOP) == 0 || (m_nProperties & FOP_PATH_CLOSE) != 0 ? m_nActiveControl2 : 0;
}

int FOPathPoint::GetArcState() const
{
    return (m_nProperties & FOP_PATH_START) == 0 || (m_nProperties & FOP_PATH_CLOSE) != 0 ? m_nArcState : 0;
}

void FOPathPoint::CheckSmoothBits()
{
    if (GetActiveControlState1() == 0 || GetActiveControlState2() == 0)
        m_nProperties &= ~kSmoothBits;
}

void FOPathPoint::SetProperties(unsigned int bits)
{
    m_nProperties = bits;
    if ((bits & kEndBits) == 0)
        m_nProperties &= ~FOP_PATH_CLOSE;
    CheckSmoothBits();
}

void FOPathPoint::SetProperty(unsigned int bit)
{
    if (!IsKnownBit(bit))
        return;
    if (bit == FOP_PATH_SMOOTH)
        m_nProperties &= ~FOP_PATH_SYMMETRIC;
    else if (bit == FOP_PATH_SYMMETRIC)
        m_nProperties &= ~FOP_PATH_SMOOTH;
    m_nProperties |= bit;
    CheckSmoothBits();
}

void FOPathPoint::UnSetProperty(unsigned int bit)
{
    if (!IsKnownBit(bit))
        return;
    const unsigned int p = m_nProperties;
    if (bit == FOP_PATH_START && (p & FOP_PATH_START) && !(p & FOP_PATH_STOP)) {
        m_nProperties &= ~(FOP_PATH_CLOSE | FOP_PATH_START);
    } else if (bit == FOP_PATH_STOP && (p & FOP_PATH_STOP) && !(p & FOP_PATH_START)) {
        m_nProperties &= ~(FOP_PATH_CLOSE | FOP_PATH_STOP);
    } else if (bit == FOP_PATH_CLOSE) {
        if (p & kEndBits)
            m_nProperties &= ~kSmoothBits;
        m_nProperties &= ~FOP_PATH_CLOSE;
    } else {
        m_nProperties &= ~bit;
    }
}

CRect FOPathPoint::GetBoundRect(int pointOnly) const
{
    CRect r(m_ptPoint.x, m_ptPoint.y, m_ptPoint.x + 1, m_ptPoint.y + 1);
    if (pointOnly != 0)
        return r;
    if (GetActiveControlState1())
        r = CFODrawHelper::GetMaxRectExt(r, CRect(m_ptPoint.x, m_ptPoint.y, m_ptControl1.x, m_ptControl1.y));
    if (GetActiveControlState2())
        r = CFODrawHelper::GetMaxRectExt(r, CRect(m_ptPoint.x, m_ptPoint.y, m_ptControl2.x, m_ptControl2.y));
    return r;
}

void FOPathPoint::Reverse()
{
    const CPoint c = m_ptControl1;
    m_ptControl1 = m_ptControl2;
    m_ptControl2 = c;
    const int a = m_nActiveControl1;
    m_nActiveControl1 = m_nActiveControl2;
    m_nActiveControl2 = a;
    m_nProperties &= kReverseKeep;
}

int FOPathPoint::GetSmooth(FOPathPoint* prev, FOPathPoint* next) const
{
    CPoint t1, t2;
    if (GetActiveControlState1()) {
        if (GetArcState())
            return 0;
        t1 = m_ptPoint - m_ptControl1;
    } else {
        if (prev == nullptr)
            return 0;
        t1 = m_ptPoint - (prev->GetActiveControlState2() ? prev->m_ptControl2 : prev->m_ptPoint);
    }
    if (GetActiveControlState2()) {
        t2 = m_ptControl2 - m_ptPoint;
    } else {
        if (next == nullptr)
            return 0;
        t2 = (next->GetActiveControlState1() ? next->m_ptControl1 : next->m_ptPoint) - m_ptPoint;
    }
    // Squares in doubles: whole-unit differences beyond 46340 overflow 32 bits.
    const double l1 = std::sqrt(double(t1.x) * t1.x + double(t1.y) * t1.y);
    const double l2 = std::sqrt(double(t2.x) * t2.x + double(t2.y) * t2.y);
    if (l1 < 1e-11 || l2 < 1e-11)
        return 1;
    const CPoint d1 = RoundedDirection(t1, l1), d2 = RoundedDirection(t2, l2);
    const long dot = d1.x * d2.x + d1.y * d2.y;
    return std::fabs(double(dot) - 1.0) < 1e-11 ? 1 : 0;
}

void FOPathPoint::AddToGroup(CFOPathPointGroup* g)
{
    if (g == nullptr || g == m_pGroup)
        return;
    RemoveFromGroup();
    m_pGroup = g;
}

void FOPathPoint::RemoveFromGroup()
{
    // Cleared first: the group's remove calls back here.
    CFOPathPointGroup* g = m_pGroup;
    m_pGroup = nullptr;
    if (g != nullptr)
        g->remove(this);
}

CFOPathPointGroup::~CFOPathPointGroup()
{
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        FOPathPoint* p = static_cast<FOPathPoint*>(GetNext(pos));
        if (p->m_pGroup == this)
            p->m_pGroup = nullptr;
    }
}

void CFOPathPointGroup::add(FOPathPoint* p)
{
    if (p == nullptr || Find(p) != nullptr)
        return;
    AddTail(p);
    p->AddToGroup(this);
}

void CFOPathPointGroup::remove(FOPathPoint* p)
{
    POSITION pos = Find(p);
    if (pos == nullptr)
        return;
    RemoveAt(pos);
    if (p->m_pGroup == this)
        p->m_pGroup = nullptr;
    if (GetCount() != 1)
        return;
    FOPathPoint* last = static_cast<FOPathPoint*>(RemoveHead());
    if (last->m_pGroup == this)
        last->m_pGroup = nullptr;
    delete this;
}
