// List helpers of FOPFloat over CArray<FOPFloat, FOPFloat>.
#include "geometry/FOPFloat.h"

#include "framework/CArray.h"

void FOPFloat::moveList(CArray<FOPFloat, FOPFloat>& list, const FOPFloat& d)
{
    FOPFloat* p = list.GetData();
    for (INT_PTR i = 0, n = list.GetSize(); i < n; ++i)
        p[i] += d;
}

void FOPFloat::rotateList(CArray<FOPFloat, FOPFloat>& list, double a)
{
    FOPFloat* p = list.GetData();
    for (INT_PTR i = 0, n = list.GetSize(); i < n; ++i)
        p[i].rotate(a);
}

void FOPFloat::rotateList(CArray<FOPFloat, FOPFloat>& list, double a, const FOPFloat& c)
{
    FOPFloat* p = list.GetData();
    for (INT_PTR i = 0, n = list.GetSize(); i < n; ++i)
        p[i].rotate(a, c);
}

void FOPFloat::scaleList(CArray<FOPFloat, FOPFloat>& list, double f, const FOPFloat& c)
{
    scaleList(list, FOPFloat(f, f), c);
}

void FOPFloat::scaleList(CArray<FOPFloat, FOPFloat>& list, const FOPFloat& f, const FOPFloat& c)
{
    FOPFloat* p = list.GetData();
    for (INT_PTR i = 0, n = list.GetSize(); i < n; ++i)
        p[i].scale(f, c);
}

namespace {
// Index of the first element that no later element beats; -1 for an empty list.
template <class Better>
INT_PTR FirstBest(const CArray<FOPFloat, FOPFloat>& list, Better better)
{
    INT_PTR n = list.GetSize();
    if (n < 1)
        return -1;
    const FOPFloat* p = list.GetData();
    INT_PTR best = 0;
    for (INT_PTR i = 1; i < n; ++i)
        if (better(p[i], p[best]))
            best = i;
    return best;
}

FOPFloat At(const CArray<FOPFloat, FOPFloat>& list, INT_PTR i)
{
    return i < 0 ? FOPFloat() : list.GetData()[i];
}
}

FOPFloat FOPFloat::getMinimumX(const CArray<FOPFloat, FOPFloat>& list)
{
    return At(list, FirstBest(list, [](const FOPFloat& a, const FOPFloat& b) { return a.x < b.x; }));
}

FOPFloat FOPFloat::getMaximumX(const CArray<FOPFloat, FOPFloat>& list)
{
    return At(list, FirstBest(list, [](const FOPFloat& a, const FOPFloat& b) { return a.x > b.x; }));
}

FOPFloat FOPFloat::getMinimumY(const CArray<FOPFloat, FOPFloat>& list)
{
    return At(list, FirstBest(list, [](const FOPFloat& a, const FOPFloat& b) { return a.y < b.y; }));
}

FOPFloat FOPFloat::getMaximumY(const CArray<FOPFloat, FOPFloat>& list)
{
    return At(list, FirstBest(list, [](const FOPFloat& a, const FOPFloat& b) { return a.y > b.y; }));
}

void FOPFloat::getXList(CArray<double, double>& out, const CArray<FOPFloat, FOPFloat>& list)
{
    for (INT_PTR i = 0, n = list.GetSize(); i < n; ++i)
        out.Add(list.GetData()[i].x);
}

void FOPFloat::getYList(CArray<double, double>& out, const CArray<FOPFloat, FOPFloat>& list)
{
    for (INT_PTR i = 0, n = list.GetSize(); i < n; ++i)
        out.Add(list.GetData()[i].y);
}

int FOPFloat::findFirstFuzzy(const CArray<FOPFloat, FOPFloat>& list, const FOPFloat& p, double tol)
{
    const FOPFloat* d = list.GetData();
    for (INT_PTR i = 0, n = list.GetSize(); i < n; ++i)
        if (p.equalsFuzzy(d[i], tol))
            return int(i);
    return -1;
}

bool FOPFloat::containsFuzzy(const CArray<FOPFloat, FOPFloat>& list, const FOPFloat& p, double tol)
{
    return findFirstFuzzy(list, p, tol) != -1;
}

int FOPFloat::getClosestIndex(const CArray<FOPFloat, FOPFloat>& list) const
{
    INT_PTR n = list.GetSize();
    if (n < 1)
        return -1;
    const FOPFloat* d = list.GetData();
    INT_PTR best = 0;
    double bestDist = getDistanceTo(d[0]);
    for (INT_PTR i = 1; i < n; ++i) {
        double dist = getDistanceTo(d[i]);
        if (dist < bestDist) {
            bestDist = dist;
            best = i;
        }
    }
    return int(best);
}

FOPFloat FOPFloat::getClosest(const CArray<FOPFloat, FOPFloat>& list) const
{
    int i = getClosestIndex(list);
    return i < 0 ? FOPFloat(-1.0, -1.0) : list.GetData()[i];
}

double FOPFloat::getClosestDistance(const CArray<FOPFloat, FOPFloat>& list, int n) const
{
    INT_PTR count = list.GetSize();
    if (n < count)
        count = n;
    double best = 1e300;
    const FOPFloat* d = list.GetData();
    for (INT_PTR i = 0; i < count; ++i) {
        double dist = getDistanceTo(d[i]);
        if (dist < best)
            best = dist;
    }
    return best;
}
