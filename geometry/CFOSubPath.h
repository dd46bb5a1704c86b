#pragma once
// One sub-path of an editable path: an ordered run of path points that the
// sub-path owns.

#include "framework/CObject.h"
#include "geometry/FOPContainer.h"

class CArchive;
class FOPathPoint;

class MVX_API CFOSubPath : public CObject
{
    DECLARE_SERIAL(CFOSubPath)

public:
    CFOSubPath();
    CFOSubPath(const CFOSubPath& other);
    // Frees every point.
    virtual ~CFOSubPath();

    // Copies of the other's points replace this one's.
    CFOSubPath& operator=(const CFOSubPath& other);

    // The count, then each point as an object reference. A damaged record
    // raises the archive's error and leaves the sub-path as it was.
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;
    virtual CFOSubPath* Copy() const;

    // Null outside 0 .. count - 1.
    FOPathPoint* GetPointAt(const int& i) const;
    FOPathPoint* GetFirst() const { return GetPointAt(0); }
    FOPathPoint* GetLast() const { return GetPointAt(GetPointCount() - 1); }
    int GetPointCount() const { return int(m_aPoints.Count()); }
    // Appends p; the sub-path owns it from now on.
    void Insert(FOPathPoint* p);
    // Takes the point out and frees it; nothing outside the range.
    void RemoveAt(const int& i);

protected:
    void FreePoints();

    FOPContainer m_aPoints;
};
