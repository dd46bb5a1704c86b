#pragma once
// Vector of three floats: the point type of the spline generator. Sums and
// products are formed in double precision and stored back as floats.

class FOXvec3
{
public:
    FOXvec3() : x(0.0f), y(0.0f), z(0.0f) {}
    FOXvec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    FOXvec3 operator+(const FOXvec3& o) const
    {
        return FOXvec3(float(double(x) + o.x), float(double(y) + o.y), float(double(z) + o.z));
    }
    FOXvec3 operator-(const FOXvec3& o) const
    {
        return FOXvec3(float(double(x) - o.x), float(double(y) - o.y), float(double(z) - o.z));
    }
    FOXvec3 operator*(float f) const
    {
        return FOXvec3(float(double(x) * f), float(double(y) * f), float(double(z) * f));
    }

    float x;
    float y;
    float z;
};
