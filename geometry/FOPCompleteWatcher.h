#pragma once
// Double-precision rings and ring sets of the polygon boolean engine.
//
// Points are kept with y negated (y grows upwards), so a ring that runs
// clockwise on the screen runs clockwise here too and is "correct": it
// encloses area. A ring of the other orientation is a hole. Rings and sets
// share their data between copies; every changing member first makes it its
// own (CorrectRef).

#include "framework/CObject.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPVectorData.h"

class FOPPolygon;
class FOPPolyPolygon;
class FOPSimplePolygon;
class FOPSimpleCompositePolygon;

// Tolerance of every comparison of the engine.
constexpr double FOP_BOOL_EPS = 1e-7;

// Operation codes of FOPPolyPolygon::DoOperation.
constexpr unsigned long FOP_BOOL_UNION = 0;
constexpr unsigned long FOP_BOOL_DIFFERENCE = 1;
constexpr unsigned long FOP_BOOL_INTERSECTION = 2;
constexpr unsigned long FOP_BOOL_XOR = 3;

// Point data of one ring.
class MVX_API FOPSmallData
{
public:
    enum
    {
        FLAG_PENDING = 1, // m_pOld waits for release
        FLAG_CLOSED = 2
    };

    FOPSmallData(int nSize, int nResize);
    // Deep copy with reference count 1.
    FOPSmallData(const FOPSmallData& other);
    virtual ~FOPSmallData();

    // Shallow: copies every field as it is.
    FOPSmallData& operator=(const FOPSmallData& other);

    void ClearAll();
    void Resize(int n, bool bDeleteOld);
    // Opens a gap of n zero points at min(pos, count).
    void ReAllocBuffer(int pos, int n);
    void Remove(int pos, int n);

    FOPVectorData* m_pPoints;
    FOPVectorData* m_pOld;
    unsigned long m_nFlags;
    int m_nSize;
    int m_nResize;
    int m_nCount;
    int m_nRefCount;
};

// One ring of points.
class MVX_API FOPSmallWatcher : public CObject
{
    DECLARE_SERIAL(FOPSmallWatcher)

public:
    FOPSmallWatcher(int nSize = 4, int nResize = 4);
    FOPSmallWatcher(const FOPSmallWatcher& other);
    // (x·fScale, −y·fScale, 0) per point; a repeated first point closes it.
    FOPSmallWatcher(const FOPSimplePolygon& p, double fScale);
    virtual ~FOPSmallWatcher();
    FOPSmallWatcher& operator=(const FOPSmallWatcher& other);

    BOOL IsClosed() const;
    void SetClosed(BOOL b);
    void CorrectRef();
    void AllocBuffer(int n);
    int GetSize() const;
    int GetPointCount() const;
    void SetPointCount(int n);
    void Remove(int pos, int n);

    const FOPVectorData& operator[](int i) const;
    // Writing past the end extends the ring.
    FOPVectorData& operator[](int i);

    bool operator==(const FOPSmallWatcher& other) const;
    bool operator!=(const FOPSmallWatcher& other) const { return !(*this == other); }

    double GetLength() const;
    int GetBestEdge() const;
    FOPVectorData GetNormal() const;
    BOOL IsCorrect(const FOPVectorData& n) const;
    BOOL IsCorrect() const;
    void DoFlip();
    void RemoveSame();

    // Even-odd rule with tolerance.
    BOOL IsInside(const FOPVectorData& pt, int bWithBorder) const;
    BOOL IsInside(const FOPSmallWatcher& other, int bWithBorder) const;

    // Truncated x and −y; a closed ring repeats its first point.
    FOPPolygon GetPolygon() const;
    FOPSimplePolygon GetSimplePolygon() const;

    static BOOL FindPointInLine(const FOPVectorData& pt, const FOPVectorData& start, const FOPVectorData& dir,
                                double* pT);
    // Bits of nFlags: 1 crossings and ends inside, 2 start of the first, 4
    // start of the second, 8 end of the first, 16 end of the second.
    static int DoSearchCut(const FOPVectorData& p1, const FOPVectorData& d1, const FOPVectorData& p2,
                           const FOPVectorData& d2, int nFlags, double* pT1, double* pT2);
    int DoSearchCut(int i, int j, int nFlags, double* pT1, double* pT2) const;
    int DoSearchCut(int i, const FOPSmallWatcher& other, int j, int nFlags, double* pT1, double* pT2) const;

    const FOPSmallData* GetData() const { return m_pData; }

protected:
    FOPSmallData* m_pData;
};

// Shared data of a ring set.
class MVX_API FOPCompleteData
{
public:
    FOPCompleteData(int nInit, int nResize);
    // Deep copy: new ring objects sharing the old rings' point data.
    FOPCompleteData(const FOPCompleteData& other);
    virtual ~FOPCompleteData();

    FOPCompleteData& operator=(const FOPCompleteData&) = delete;

    FOPContainer m_aRings;
    int m_nRefCount;
};

// An ordered set of rings.
class MVX_API FOPCompleteWatcher : public CObject
{
    DECLARE_SERIAL(FOPCompleteWatcher)

public:
    FOPCompleteWatcher(int nInit = 4, int nResize = 4);
    FOPCompleteWatcher(const FOPCompleteWatcher& other);
    explicit FOPCompleteWatcher(const FOPSmallWatcher& ring);
    FOPCompleteWatcher(const FOPSimplePolygon& p, double fScale);
    // One ring per polygon, in order (FOPCompleteWatcher_Composite.cpp).
    FOPCompleteWatcher(const FOPSimpleCompositePolygon& p, double fScale);
    virtual ~FOPCompleteWatcher();
    FOPCompleteWatcher& operator=(const FOPCompleteWatcher& other);

    void CorrectRef();
    int Count() const;
    // An index at or beyond the count appends a new empty ring.
    const FOPSmallWatcher& GetObjectA(int i) const;
    const FOPSmallWatcher& operator[](int i) const { return GetObjectA(i); }
    FOPSmallWatcher& operator[](int i);

    // Shares src's rings; pos 65535 appends.
    void Insert(const FOPCompleteWatcher& src, int pos = 0xFFFF);
    // The caller owns the returned ring object.
    FOPSmallWatcher* Remove(int i);
    FOPSmallWatcher* Replace(const FOPSmallWatcher& r, int i);
    void Clear();

    bool operator==(const FOPCompleteWatcher& other) const;
    bool operator!=(const FOPCompleteWatcher& other) const { return !(*this == other); }

    void RemoveSame();
    void DoFlips();
    // Orients every ring by how deep it is nested.
    void SetVectorData(const FOPVectorData& n);
    int RemoveContainedPolygons(int bAnyOrientation, int bWithBorder);
    // Cuts the rings where they meet and keeps the outline of the area
    // covered at least once (bKeepOverlaps 0) or at least twice (1).
    void DoMerge(int bSetOrientation, int bKeepOverlaps);

    FOPPolyPolygon GetPolyPolygon() const;
    FOPSimpleCompositePolygon GetSCompPolygon() const;

protected:
    FOPSmallWatcher* DoGetRing(int i) const;

    FOPCompleteData* m_pData;
};
