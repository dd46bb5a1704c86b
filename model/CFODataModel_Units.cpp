// The model's units: the user-interface unit and scale, and the
// conversions between user-interface values and the logical units of the
// model's mapping mode.
#include "model/CFODataModel.h"

#include "geometry/FOPPoint.h"
#include "geometry/FOPSize.h"
#include "model/CFOScaleUint.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFODrawShape.h"

namespace {

// The unit and size of one logical unit on the asked axis, optionally
// times the user-interface scale.
void AxisUnit(int nMapMode, const FOPFraction* pScale, BOOL bVertical, FieldUnit& unit, double& dSize)
{
    FieldUnit ux = FUNIT_INCH, uy = FUNIT_INCH;
    double sx = 0.0, sy = 0.0;
    CFOScaleUint::ConvertToMAPLog(nMapMode, CSize(1000, 1000), CSize(1000, 1000), ux, sx, uy, sy);
    if (pScale) {
        sx *= double(*pScale);
        sy *= double(*pScale);
    }
    unit = bVertical ? uy : ux;
    dSize = bVertical ? sy : sx;
}

void ToMapLog(int nMapMode, const FOPFraction* pScale, const FieldUnit& nUnit, double& dValue, BOOL bVertical)
{
    FieldUnit axis;
    double dSize;
    AxisUnit(nMapMode, pScale, bVertical, axis, dSize);
    if (dSize == 0.0)
        return;
    dValue = CFOScaleUint::ConvertFromTo(nUnit, axis, dValue) / dSize;
}

void FromMapLog(int nMapMode, const FOPFraction* pScale, const FieldUnit& nUnit, double& dValue, BOOL bVertical)
{
    FieldUnit axis;
    double dSize;
    AxisUnit(nMapMode, pScale, bVertical, axis, dSize);
    dValue = CFOScaleUint::ConvertFromTo(axis, nUnit, dValue * dSize);
}

long DivideByScale(long c, const FOPFraction& scale)
{
    FOPFraction f(c, 1);
    f /= scale;
    return long(f);
}

} // namespace

void CFODataModel::SetUIUnit(FieldUnit nUnit)
{
    if (m_nUIUnit != int(nUnit))
        m_nUIUnit = nUnit;
}

void CFODataModel::SetUIUnit(const FieldUnit& nUnit, const FOPFraction& scale)
{
    if (m_nUIUnit != int(nUnit) || !(m_UIScale == scale)) {
        m_nUIUnit = nUnit;
        m_UIScale = scale;
    }
}

void CFODataModel::SetUIScale(const FOPFraction& scale, const BOOL& bRescale)
{
    if (m_UIScale == scale)
        return;
    const FOPFraction old = m_UIScale;
    m_UIScale = scale;
    if (!bRescale)
        return;
    // Every shape keeps its size in user-interface units.
    const double dFactor = double(old) / double(scale);
    ScaleAllShapes(dFactor, dFactor);
}

void CFODataModel::ConvertToMapLog(const FieldUnit& nUnit, double& dValue, BOOL bVertical) const
{
    ToMapLog(m_nMapMode, &m_UIScale, nUnit, dValue, bVertical);
}

void CFODataModel::ConvertMapLogTo(const FieldUnit& nUnit, double& dValue, BOOL bVertical) const
{
    FromMapLog(m_nMapMode, &m_UIScale, nUnit, dValue, bVertical);
}

void CFODataModel::ConvertToMapLogWithoutUIScale(const FieldUnit& nUnit, double& dValue, BOOL bVertical) const
{
    ToMapLog(m_nMapMode, nullptr, nUnit, dValue, bVertical);
}

void CFODataModel::ConvertMapLogToWithoutUIScale(const FieldUnit& nUnit, double& dValue, BOOL bVertical) const
{
    FromMapLog(m_nMapMode, nullptr, nUnit, dValue, bVertical);
}

void CFODataModel::UIToLog(double& dValue, BOOL bVertical) const
{
    ConvertToMapLog(GetUIUnit(), dValue, bVertical);
}

void CFODataModel::LogToUI(double& dValue, BOOL bVertical) const
{
    ConvertMapLogTo(GetUIUnit(), dValue, bVertical);
}

void CFODataModel::MeasureShapeSize(CFODrawShape* pShape, double& dWidth, double& dHeight)
{
    if (!pShape)
        return;
    const FOPRect rc = pShape->GetSnapRect();
    dWidth = double(rc.right - rc.left);
    dHeight = double(rc.bottom - rc.top);
    LogToUI(dWidth, FALSE);
    LogToUI(dHeight, TRUE);
}

void CFODataModel::MeasureShapePos(CFODrawShape* pShape, double& dX, double& dY, FO_CONTROL_HANDLE nHandle)
{
    if (!pShape)
        return;
    const FOPRect rc = pShape->GetSnapRect();
    const CPoint pt = CFODrawHelper::GetControlPoint(CRect(rc.left, rc.top, rc.right, rc.bottom), int(nHandle));
    dX = double(pt.x);
    dY = double(pt.y);
    LogToUI(dX, FALSE);
    LogToUI(dY, TRUE);
}

void CFODataModel::MeasureCSize(const CSize& size, double& dWidth, double& dHeight)
{
    dWidth = double(size.cx);
    dHeight = double(size.cy);
    LogToUI(dWidth, FALSE);
    LogToUI(dHeight, TRUE);
}

void CFODataModel::SizeUIToLog(CSize& szOut, const double& dWidth, const double& dHeight)
{
    double w = dWidth, h = dHeight;
    UIToLog(w, FALSE);
    UIToLog(h, TRUE);
    szOut = CSize(CFODrawHelper::RoundValue(w), CFODrawHelper::RoundValue(h));
}

void CFODataModel::RectUIToLog(CRect& rcOut, const double& dX, const double& dY, const double& dWidth,
                               const double& dHeight)
{
    double l = dX, t = dY, r = dX + dWidth, b = dY + dHeight;
    UIToLog(l, FALSE);
    UIToLog(t, TRUE);
    UIToLog(r, FALSE);
    UIToLog(b, TRUE);
    rcOut = CRect(CFODrawHelper::RoundValue(l), CFODrawHelper::RoundValue(t), CFODrawHelper::RoundValue(r),
                  CFODrawHelper::RoundValue(b));
}

void CFODataModel::TakeUnitStr(CString& strUnit)
{
    CFOScaleUint::TakeUnitStr(GetUIUnit(), strUnit);
}

void CFODataModel::ScaleRect(FOPRect& rc)
{
    rc.left = DivideByScale(rc.left, m_UIScale);
    rc.top = DivideByScale(rc.top, m_UIScale);
    rc.right = DivideByScale(rc.right, m_UIScale);
    rc.bottom = DivideByScale(rc.bottom, m_UIScale);
}

void CFODataModel::ScaleSize(FOPSize& size)
{
    size.cx = DivideByScale(size.cx, m_UIScale);
    size.cy = DivideByScale(size.cy, m_UIScale);
}

void CFODataModel::ScalePoint(FOPPoint& pt)
{
    pt.x = DivideByScale(pt.x, m_UIScale);
    pt.y = DivideByScale(pt.y, m_UIScale);
}

void CFODataModel::SetCanvasSize(const double& dWidth, const double& dHeight)
{
    double w = dWidth, h = dHeight;
    UIToLog(w, FALSE);
    UIToLog(h, TRUE);
    SetPagePosition(w, h);
}

void CFODataModel::SetGridSize(const double& dX, const double& dY)
{
    SetGridX(dX);
    SetGridY(dY);
}

void CFODataModel::SetMarginSize(const double& dXStart, const double& dYStart, const double& dXEnd,
                                 const double& dYEnd)
{
    double xs = dXStart, ys = dYStart, xe = dXEnd, ye = dYEnd;
    UIToLog(xs, FALSE);
    UIToLog(ys, TRUE);
    UIToLog(xe, FALSE);
    UIToLog(ye, TRUE);
    SetMarginXStart(CFODrawHelper::RoundValue(xs));
    SetMarginYStart(CFODrawHelper::RoundValue(ys));
    SetMarginXEnd(CFODrawHelper::RoundValue(xe));
    SetMarginYEnd(CFODrawHelper::RoundValue(ye));
}

int CFODataModel::GetValueWithMapMode(int& nValue)
{
    if (m_nMapMode == MM_ANISOTROPIC)
        return nValue;
    double d = double(nValue);
    ConvertToMapLogWithoutUIScale(FUNIT_POINT, d, FALSE);
    nValue = CFODrawHelper::RoundValue(d);
    return nValue;
}

BOOL CFODataModel::FOConvertValue(const int& nFromMapMode, int& x, int& y) const
{
    if (m_nMapMode == nFromMapMode || nFromMapMode == MM_ISOTROPIC || nFromMapMode == MM_ANISOTROPIC)
        return FALSE;

    static int s_nDpiX = 0, s_nDpiY = 0;
    if (!s_nDpiX) {
        HDC hScreen = ::GetDC(nullptr);
        HDC hMem = ::CreateCompatibleDC(hScreen);
        s_nDpiX = hMem ? ::GetDeviceCaps(hMem, LOGPIXELSX) : 0;
        s_nDpiY = hMem ? ::GetDeviceCaps(hMem, LOGPIXELSY) : 0;
        if (hMem)
            ::DeleteDC(hMem);
        if (hScreen)
            ::ReleaseDC(nullptr, hScreen);
        if (s_nDpiX == 0)
            s_nDpiX = 1;
        if (s_nDpiY == 0)
            s_nDpiY = 1;
    }
    const double dpiX = double(s_nDpiX), dpiY = double(s_nDpiY);

    double dx = double(x), dy = double(y);
    switch (nFromMapMode) {
    case MM_TEXT:
        dx = dx * 1440.0 / dpiX;
        dy = dy * 1440.0 / dpiY;
        break;
    case MM_LOMETRIC:
        dx = dx * 1440.0 * 0.003937007874015748;
        dy = dy * 1440.0 * 0.003937007874015748;
        break;
    case MM_HIMETRIC:
        dx = dx * 1440.0 * 0.0003937007874015748;
        dy = dy * 1440.0 * 0.0003937007874015748;
        break;
    case MM_LOENGLISH:
        dx = dx * 1440.0 * 0.01;
        dy = dy * 1440.0 * 0.01;
        break;
    case MM_HIENGLISH:
        dx = dx * 1440.0 * 0.001;
        dy = dy * 1440.0 * 0.001;
        break;
    default:
        break;
    }

    const double kPerTwip = 0.0006944444444444445;
    switch (m_nMapMode) {
    case MM_TEXT:
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
        dx = dx * dpiX * kPerTwip;
        dy = dy * dpiY * kPerTwip;
        break;
    case MM_LOMETRIC:
        dx = dx * 254.0 * kPerTwip;
        dy = dy * 254.0 * kPerTwip;
        break;
    case MM_HIMETRIC:
        dx = dx * 2540.0 * kPerTwip;
        dy = dy * 2540.0 * kPerTwip;
        break;
    case MM_LOENGLISH:
        dx = dx * 100.0 * kPerTwip;
        dy = dy * 100.0 * kPerTwip;
        break;
    case MM_HIENGLISH:
        dx = dx * 1000.0 * kPerTwip;
        dy = dy * 1000.0 * kPerTwip;
        break;
    default:
        break;
    }
    x = CFODrawHelper::RoundValue(dx);
    y = CFODrawHelper::RoundValue(dy);
    return TRUE;
}
