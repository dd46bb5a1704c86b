#pragma once
// Three-dimensional vectors of doubles and the axis-aligned boxes built from
// them, as the polygon boolean engine keeps its points, bounds and normals.

#include "framework/Framework.h"

class FOPPoint;

// Largest coordinate of the library's vectors: the empty-box marker and the
// quotient of a division by zero.
#define FOP_VECTOR_MAX (1.7e308)

class MVX_API FOPVectorData
{
public:
    FOPVectorData() : x(0.0), y(0.0), z(0.0) {}
    FOPVectorData(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    FOPVectorData(const FOPPoint& p, double az);

    double X() const { return x; }
    double& X() { return x; }
    double Y() const { return y; }
    double& Y() { return y; }
    double Z() const { return z; }
    double& Z() { return z; }
    // 0 is x, 1 is y, anything else z.
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // Lengths skip the square root when the squared sum is 0 or 1.
    double GetLength() const;
    double GetXYLength() const;
    double GetXZLength() const;
    double GetYZLength() const;
    FOPVectorData& Normalize();

    FOPVectorData& Min(const FOPVectorData& o);
    FOPVectorData& Max(const FOPVectorData& o);
    FOPVectorData& Abs();
    FOPVectorData& CalcInBetween(const FOPVectorData& a, const FOPVectorData& b, double t);

    FOPVectorData& operator+=(const FOPVectorData& o) { x += o.x; y += o.y; z += o.z; return *this; }
    FOPVectorData& operator-=(const FOPVectorData& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    FOPVectorData operator+(const FOPVectorData& o) const { return FOPVectorData(x + o.x, y + o.y, z + o.z); }
    FOPVectorData operator-(const FOPVectorData& o) const { return FOPVectorData(x - o.x, y - o.y, z - o.z); }
    FOPVectorData operator-() const { return FOPVectorData(-x, -y, -z); }

    // Cross product.
    FOPVectorData& operator|=(const FOPVectorData& o);
    FOPVectorData operator|(const FOPVectorData& o) const { FOPVectorData r(*this); return r |= o; }
    // Dot product.
    double ScaleValue(const FOPVectorData& o) const { return z * o.z + y * o.y + x * o.x; }

    FOPVectorData& operator*=(const FOPVectorData& o) { x *= o.x; y *= o.y; z *= o.z; return *this; }
    FOPVectorData operator*(const FOPVectorData& o) const { FOPVectorData r(*this); return r *= o; }
    // A component divided by 0 becomes FOP_VECTOR_MAX.
    FOPVectorData& operator/=(const FOPVectorData& o);
    FOPVectorData operator/(const FOPVectorData& o) const { FOPVectorData r(*this); return r /= o; }

    FOPVectorData& operator*=(double f) { x *= f; y *= f; z *= f; return *this; }
    FOPVectorData operator*(double f) const { FOPVectorData r(*this); return r *= f; }
    // Nothing changes when f == 0.
    FOPVectorData& operator/=(double f);
    FOPVectorData operator/(double f) const { FOPVectorData r(*this); return r /= f; }

    bool operator==(const FOPVectorData& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const FOPVectorData& o) const { return !(*this == o); }

    double x;
    double y;
    double z;
};

// Axis-aligned box. Empty while min holds FOP_VECTOR_MAX and max its
// negation; bounds are inclusive.
class MVX_API FOPValData
{
public:
    FOPValData() { Reset(); }
    // From a corner (or, with centered, the centre) and the size.
    FOPValData(const FOPVectorData& a, const FOPVectorData& size, int centered);

    void Reset();
    FOPVectorData& GetMinVec() { return min; }
    const FOPVectorData& GetMinVec() const { return min; }
    FOPVectorData& GetMaxVec() { return max; }
    const FOPVectorData& GetMaxVec() const { return max; }

    BOOL IsValid() const;
    // An invalid box adds nothing.
    void Union(const FOPValData& b);
    void Union(const FOPVectorData& p);
    FOPVectorData GetSize() const { return max - min; }
    double GetWidth() const { return max.x - min.x; }
    double GetHeight() const { return max.y - min.y; }
    double GetDepth() const { return max.z - min.z; }
    BOOL IsInside(const FOPVectorData& p) const;

    FOPVectorData min;
    FOPVectorData max;
};
