// FOXXSpline: chord-weighted interpolating cubic spline, open and closed.
#include "geometry/FOXXSpline.h"
#include "framework/CDC.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// One Hermite segment relative to its start point: chord A, start tangent B,
// end tangent C.
struct FOXXSplineCurve
{
    float Ax, Ay, Bx, By, Cx, Cy;
    int Ndiv;

    void PutCurve(float ax, float ay, float bx, float by, float cx, float cy)
    {
        Ax = ax;
        Ay = ay;
        Bx = bx;
        By = by;
        Cx = cx;
        Cy = cy;
        int m = std::max(std::abs(int(ax)), std::abs(int(ay)));
        Ndiv = int(0.25 * m);
    }
    int Divisions() const { return Ndiv > 0 ? Ndiv : 1; }
    int GetCount() const { return Divisions() + 1; }

    POINT At(float x, float y, int j) const
    {
        float t = float(j) / float(Divisions());
        float f = t * t * (3 - 2 * t);
        float g = t * (t - 1) * (t - 1);
        double h = double(t) * t * (t - 1);
        POINT p;
        p.x = long(x + Ax * f + Bx * g + Cx * h);
        p.y = long(y + Ay * f + By * g + Cy * h);
        return p;
    }
};

float Length(float x, float y)
{
    return float(std::sqrt(double(x) * x + double(y) * y));
}

} // namespace

FOXXSpline::FOXXSpline()
    : NP(0), m_pMatSub(nullptr), m_pMatDiag(nullptr), m_pMatSup(nullptr), k(nullptr), Px(nullptr), Py(nullptr)
{
}

FOXXSpline::~FOXXSpline()
{
    FreeMemory();
}

void FOXXSpline::FreeMemory()
{
    delete[] m_pMatSub;
    delete[] m_pMatDiag;
    delete[] m_pMatSup;
    delete[] k;
    delete[] Px;
    delete[] Py;
    m_pMatSub = m_pMatDiag = m_pMatSup = k = Px = Py = nullptr;
    Ax.RemoveAll();
    Ay.RemoveAll();
    Bx.RemoveAll();
    By.RemoveAll();
    Cx.RemoveAll();
    Cy.RemoveAll();
}

BOOL FOXXSpline::Allocate()
{
    FreeMemory();
    NP = m_aControlPts.GetSize();
    if (NP < 2)
        return FALSE;
    m_pMatSub = new float[NP]();
    m_pMatDiag = new float[NP]();
    m_pMatSup = new float[NP]();
    k = new float[NP]();
    Px = new float[NP];
    Py = new float[NP];
    for (int i = 0; i < NP; ++i) {
        Px[i] = float(m_aControlPts[i].x);
        Py[i] = float(m_aControlPts[i].y);
    }
    CArray<float, float>* coeffs[] = {&Ax, &Ay, &Bx, &By, &Cx, &Cy};
    for (CArray<float, float>* a : coeffs) {
        a->SetSize(NP);
        for (int i = 0; i < NP; ++i)
            (*a)[i] = 0;
    }
    return TRUE;
}

void FOXXSpline::ComputeOpen()
{
    for (int i = 0; i <= NP - 2; ++i) {
        Ax[i] = Px[i + 1] - Px[i];
        Ay[i] = Py[i + 1] - Py[i];
    }
    for (int i = 0; i <= NP - 3; ++i)
        k[i] = Length(Ax[i], Ay[i]) / Length(Ax[i + 1], Ay[i + 1]);
    k[NP - 2] = 1.0f;

    for (int i = 1; i <= NP - 2; ++i) {
        m_pMatSub[i] = 1.0f;
        m_pMatDiag[i] = 2.0f * k[i - 1] * (1.0f + k[i - 1]);
        m_pMatSup[i] = k[i - 1] * k[i - 1] * k[i];
    }
    m_pMatDiag[0] = 2.0f;
    m_pMatSup[0] = k[0];
    m_pMatSub[NP - 1] = 1.0f;
    m_pMatDiag[NP - 1] = 2.0f * k[NP - 2];

    for (int i = 1; i <= NP - 2; ++i) {
        Bx[i] = 3.0f * (Ax[i - 1] + k[i - 1] * k[i - 1] * Ax[i]);
        By[i] = 3.0f * (Ay[i - 1] + k[i - 1] * k[i - 1] * Ay[i]);
    }
    Bx[0] = 3.0f * Ax[0];
    By[0] = 3.0f * Ay[0];
    Bx[NP - 1] = 3.0f * Ax[NP - 2];
    By[NP - 1] = 3.0f * Ay[NP - 2];
    MatrixSolve(Bx.GetData());
    MatrixSolve(By.GetData());

    for (int i = 0; i <= NP - 2; ++i) {
        Cx[i] = k[i] * Bx[i + 1];
        Cy[i] = k[i] * By[i + 1];
    }
}

void FOXXSpline::ComputeClosed()
{
    for (int i = 0; i <= NP - 2; ++i) {
        Ax[i] = Px[i + 1] - Px[i];
        Ay[i] = Py[i + 1] - Py[i];
    }
    Ax[NP - 1] = Px[0] - Px[NP - 1];
    Ay[NP - 1] = Py[0] - Py[NP - 1];
    for (int i = 0; i <= NP - 2; ++i)
        k[i] = Length(Ax[i], Ay[i]) / Length(Ax[i + 1], Ay[i + 1]);
    k[NP - 1] = Length(Ax[NP - 1], Ay[NP - 1]) / Length(Ax[0], Ay[0]);

    for (int i = 1; i <= NP - 1; ++i) {
        m_pMatSub[i] = 1.0f;
        m_pMatDiag[i] = 2.0f * k[i - 1] * (1.0f + k[i - 1]);
        m_pMatSup[i] = k[i - 1] * k[i - 1] * k[i];
    }
    const float kl = k[NP - 1];
    m_pMatSub[0] = 1.0f;
    m_pMatDiag[0] = 2.0f * kl * (1.0f + kl);
    m_pMatSup[0] = kl * kl * k[0];

    for (int i = 1; i <= NP - 1; ++i) {
        Bx[i] = 3.0f * (Ax[i - 1] + k[i - 1] * k[i - 1] * Ax[i]);
        By[i] = 3.0f * (Ay[i - 1] + k[i - 1] * k[i - 1] * Ay[i]);
    }
    Bx[0] = 3.0f * (kl * kl * Ax[0] + Ax[NP - 1]);
    By[0] = 3.0f * (kl * kl * Ay[0] + Ay[NP - 1]);
    MatrixSolveEX(Bx.GetData());
    MatrixSolveEX(By.GetData());

    for (int i = 0; i <= NP - 2; ++i) {
        Cx[i] = k[i] * Bx[i + 1];
        Cy[i] = k[i] * By[i + 1];
    }
    Cx[NP - 1] = kl * Bx[0];
    Cy[NP - 1] = kl * By[0];
}

void FOXXSpline::FillFitPoints()
{
    m_aFitPts.RemoveAll();
    int n = GetFitPointCount();
    m_aFitPts.SetSize(n);
    int count = 0;
    GetFitPoint(reinterpret_cast<POINT*>(m_aFitPts.GetData()), count);
}

void FOXXSpline::Generate()
{
    if (!Allocate()) {
        m_aFitPts.RemoveAll();
        return;
    }
    ComputeOpen();
    FillFitPoints();
    FreeMemory();
}

void FOXXSpline::GenerateClosed()
{
    if (!Allocate()) {
        m_aFitPts.RemoveAll();
        return;
    }
    ComputeClosed();
    FillFitPoints();
    FreeMemory();
}

namespace {

// Ten Jacobi sweeps; wrap adds the corner terms of the cyclic system.
void Relax(int n, const float* sub, const float* diag, const float* sup, float* b, bool wrap)
{
    if (n < 2)
        return;
    std::vector<float> oldv(n), newv(n);
    for (int i = 0; i < n; ++i)
        oldv[i] = b[i] / diag[i];
    for (int sweep = 0; sweep < 10; ++sweep) {
        float first = b[0] - sup[0] * oldv[1];
        if (wrap)
            first -= sub[0] * oldv[n - 1];
        newv[0] = first / diag[0];
        for (int i = 1; i <= n - 2; ++i)
            newv[i] = (b[i] - sub[i] * oldv[i - 1] - sup[i] * oldv[i + 1]) / diag[i];
        float last = b[n - 1] - sub[n - 1] * oldv[n - 2];
        if (wrap)
            last -= sup[n - 1] * oldv[0];
        newv[n - 1] = last / diag[n - 1];
        oldv.swap(newv);
    }
    for (int i = 0; i < n; ++i)
        b[i] = oldv[i];
}

} // namespace

void FOXXSpline::MatrixSolve(float* b)
{
    if (b != nullptr && m_pMatDiag != nullptr)
        Relax(NP, m_pMatSub, m_pMatDiag, m_pMatSup, b, false);
}

void FOXXSpline::MatrixSolveEX(float* b)
{
    if (b != nullptr && m_pMatDiag != nullptr)
        Relax(NP, m_pMatSub, m_pMatDiag, m_pMatSup, b, true);
}

int FOXXSpline::GetFitPointCount()
{
    if (NP <= 1 || Px == nullptr || Ax.GetSize() < NP)
        return 0;
    int n = 0;
    FOXXSplineCurve c;
    for (int i = 0; i <= NP - 2; ++i) {
        c.PutCurve(Ax[i], Ay[i], Bx[i], By[i], Cx[i], Cy[i]);
        n += c.GetCount();
    }
    return n;
}

void FOXXSpline::GetFitPoint(POINT* points, int& count)
{
    if (points == nullptr || NP <= 1 || Px == nullptr || Ax.GetSize() < NP)
        return;
    FOXXSplineCurve c;
    for (int i = 0; i <= NP - 2; ++i) {
        c.PutCurve(Ax[i], Ay[i], Bx[i], By[i], Cx[i], Cy[i]);
        points[count].x = long(Px[i]);
        points[count].y = long(Py[i]);
        ++count;
        for (int j = 1; j <= c.Divisions(); ++j)
            points[count++] = c.At(Px[i], Py[i], j);
    }
}

void FOXXSpline::drawClosed(HDC dc)
{
    // The coefficients are gone after a generation; draw from fresh ones.
    if (dc == nullptr || !Allocate())
        return;
    ComputeClosed();
    FOXXSplineCurve c;
    for (int i = 0; i < NP; ++i) {
        c.PutCurve(Ax[i], Ay[i], Bx[i], By[i], Cx[i], Cy[i]);
        ::MoveToEx(dc, long(Px[i]), long(Py[i]), nullptr);
        for (int j = 1; j <= c.Divisions(); ++j) {
            POINT p = c.At(Px[i], Py[i], j);
            ::LineTo(dc, p.x, p.y);
        }
    }
    FreeMemory();
}

double FOXXSpline::Distance(POINT a, POINT b)
{
    long dx = std::labs(b.x - a.x), dy = std::labs(b.y - a.y);
    return std::sqrt(double(dy * dy + dx * dx));
}

int FOXXSpline::IsInsideControlPoint(POINT point)
{
    for (int i = 0; i < m_aControlPts.GetSize(); ++i) {
        if (Distance(m_aControlPts[i], point) < 5.0)
            return i;
    }
    return -1;
}

bool FOXXSpline::FindObject(CPoint point)
{
    const int n = m_aFitPts.GetSize();
    if (n < 2)
        return false;
    std::vector<POINT> band(2 * size_t(n));
    for (int i = 0; i < n; ++i) {
        band[i].x = m_aFitPts[i].x - 5;
        band[i].y = m_aFitPts[i].y + 5;
        // Back along the curve, so that the band does not cross itself.
        band[2 * n - 1 - i].x = m_aFitPts[i].x + 5;
        band[2 * n - 1 - i].y = m_aFitPts[i].y - 5;
    }
    HRGN rgn = ::CreatePolygonRgn(band.data(), 2 * n, ALTERNATE);
    if (rgn == nullptr)
        return false;
    bool hit = ::PtInRegion(rgn, point.x, point.y) != FALSE;
    ::DeleteObject(rgn);
    return hit;
}

bool FOXXSpline::FindObject(CRect rect)
{
    for (int i = 0; i < m_aControlPts.GetSize(); ++i) {
        POINT p = m_aControlPts[i];
        if (!::PtInRect(&rect, p))
            return false;
    }
    return true;
}

void FOXXSpline::Draw(CDC* dc)
{
    if (dc != nullptr && m_aFitPts.GetSize() > 0)
        ::Polyline(dc->m_hDC, m_aFitPts.GetData(), m_aFitPts.GetSize());
}

void FOXXSpline::SelectDraw(CDC* dc)
{
    Draw(dc);
}
