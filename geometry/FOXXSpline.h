#pragma once
// FOXXSpline: the interpolating cubic spline through control points, open or
// closed. Tangents come from a tridiagonal (cyclic when closed) system
// weighted by the ratios of neighbouring chord lengths, relaxed over ten
// sweeps. Each segment is a cubic Hermite piece sampled at a quarter of its
// larger chord component (at least once).
//
// The caller fills m_aControlPts; Generate or GenerateClosed refill
// m_aFitPts. The work arrays live only during a computation, so afterwards
// only the control and fitted points hold data.

#include "framework/Framework.h"
#include "framework/CArray.h"
#include "framework/CRect.h"

class CDC;

class MVX_API FOXXSpline
{
public:
    FOXXSpline();
    ~FOXXSpline();

    void Generate();
    void GenerateClosed();

    // Relaxation solves of the current system; b receives the solution.
    void MatrixSolve(float* b);
    void MatrixSolveEX(float* b);

    // Points that the current coefficients give (open segments only); 0
    // once the coefficients are released.
    int GetFitPointCount();
    // Writes the open segments' points at points[count], advancing count.
    void GetFitPoint(POINT* points, int& count);
    // Draws all NP segments of the closed spline through the control points.
    void drawClosed(HDC dc);
    void FreeMemory();

    // Index of the first control point closer than 5 to point, else -1.
    int IsInsideControlPoint(POINT point);
    double Distance(POINT a, POINT b);
    // Whether point lies within the band of 5 units about the fitted points.
    bool FindObject(CPoint point);
    // Whether every control point lies in rect (right and bottom excluded).
    bool FindObject(CRect rect);
    void Draw(CDC* dc);
    void SelectDraw(CDC* dc);

    int NP;
    float* m_pMatSub;
    float* m_pMatDiag;
    float* m_pMatSup;
    float* k;
    float* Px;
    float* Py;
    CArray<float, float> Ax, Ay, Bx, By, Cx, Cy;
    CArray<CPoint, CPoint> m_aControlPts;
    CArray<CPoint, CPoint> m_aFitPts;

private:
    FOXXSpline(const FOXXSpline&) = delete;
    FOXXSpline& operator=(const FOXXSpline&) = delete;

    // Work arrays and coefficients; FALSE (nothing allocated) below 2 points.
    BOOL Allocate();
    void ComputeOpen();
    void ComputeClosed();
    void FillFitPoints();
};
