#pragma once
// Editable path points: an on-curve point with an optional incoming control
// (control point 1) and outgoing control (control point 2). Under the arc
// state control point 1 is the middle point of an arc instead. Points may be
// tied into a group of points that move together.
//
// A point and its group point at each other: the group's list holds the
// point and the point holds the group. Leave a group through RemoveFromGroup
// or the group's remove, join one through the group's add; AddToGroup alone
// sets only the point's side.

#include "framework/CObList.h"
#include "framework/CObject.h"
#include "framework/CRect.h"

class CArchive;
class CFOPathPointGroup;

// Property bits of a path point.
constexpr unsigned int FOP_PATH_START = 1;      // starts its sub-path
constexpr unsigned int FOP_PATH_STOP = 2;       // ends its sub-path
constexpr unsigned int FOP_PATH_CLOSE = 8;      // the sub-path is closed (with START or STOP)
constexpr unsigned int FOP_PATH_SMOOTH = 16;    // controls on one line through the point
constexpr unsigned int FOP_PATH_SYMMETRIC = 32; // controls mirrored through the point

class MVX_API FOPathPoint : public CObject
{
    DECLARE_SERIAL(FOPathPoint)

public:
    FOPathPoint();
    FOPathPoint(const CPoint& p, unsigned int properties);
    // Every field but the group.
    FOPathPoint(const FOPathPoint& other);
    // Leaves the group it belongs to, so that no group lists a freed point.
    virtual ~FOPathPoint();

    // Every field but the group; the point leaves its own group. Under the
    // arc state control point 2 becomes inactive.
    FOPathPoint& operator=(const FOPathPoint& other);
    // Points, properties, arc state and active control states.
    bool operator==(const FOPathPoint& other) const;
    bool operator!=(const FOPathPoint& other) const { return !(*this == other); }

    // Point, control 1, control 2, properties, active states 1 and 2, arc
    // state; no version of its own. Loading changes nothing unless the
    // whole record was read.
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;
    virtual FOPathPoint* Copy() const;

    const CPoint& GetPoint() const { return m_ptPoint; }
    const CPoint& GetControlPoint1() const { return m_ptControl1; }
    const CPoint& GetControlPoint2() const { return m_ptControl2; }
    unsigned int properties() const { return m_nProperties; }
    CFOPathPointGroup* GetGroup() const { return m_pGroup; }

    void SetPoint(const CPoint& p) { m_ptPoint = p; }
    void SetControlPoint1(const CPoint& c);
    void SetControlPoint2(const CPoint& c);
    // Control point 1 as the middle point of an arc.
    void SetArcPoint(const CPoint& c);
    void SetArcState(const int& s) { m_nArcState = s; }
    // Also drop smooth and symmetric, which need both controls.
    void RemoveControlPoint1();
    void RemoveControlPoint2();

    // The first point of an open sub-path has no incoming control and the
    // last no outgoing one, whatever was set.
    int GetActiveControlState1() const;
    int GetActiveControlState2() const;
    int GetArcState() const;

    void SetProperties(unsigned int bits);
    void SetProperty(unsigned int bit);
    void UnSetProperty(unsigned int bit);

    // The point's unit cell, widened by each active control unless pointOnly.
    CRect GetBoundRect(int pointOnly) const;
    // Swaps the controls; keeps start, stop, close, smooth and symmetric.
    void Reverse();
    // 1 when the directions into and out of the point agree to a 45-degree
    // step (coincident neighbours count as smooth).
    int GetSmooth(FOPathPoint* prev, FOPathPoint* next) const;

    void AddToGroup(CFOPathPointGroup* g);
    void RemoveFromGroup();

protected:
    friend class CFOPathPointGroup;

    void CopyFields(const FOPathPoint& other);
    // Clears smooth and symmetric unless both controls are active.
    void CheckSmoothBits();

    int m_nReserved1;
    int m_nReserved2;
    int m_nReserved3;
    CPoint m_ptPoint;
    CPoint m_ptControl1;
    CPoint m_ptControl2;
    unsigned int m_nProperties;
    int m_nArcState;
    int m_nActiveControl1;
    int m_nActiveControl2;
    CFOPathPointGroup* m_pGroup;   // not owned
};

// Points that move together; the points are not owned. A group lives on the
// heap and deletes itself when a removal leaves one member.
class MVX_API CFOPathPointGroup : public CObList
{
public:
    CFOPathPointGroup() {}
    // Members still listed forget the group.
    ~CFOPathPointGroup() override;

    void add(FOPathPoint* p);
    void remove(FOPathPoint* p);
};
