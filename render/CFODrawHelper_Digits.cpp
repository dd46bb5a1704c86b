#include "render/CFODrawHelper.h"

#include <cstdio>
#include <cstring>

#include "framework/CArray.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "render/CFOPVisualProxy.h"

// A digit cell is laid out on a 12 by 15 grid.
static float GetTwelfthPart(float a, float b) { return a * b * 0.083333336f; }
static float GetFifteenthPart(float a, float b) { return a * b * 0.06666667f; }

static bool IsValueInArray(int value, const CArray<int, int>& values)
{
    for (int i = 0; i < values.GetSize(); ++i)
        if (values[i] == value)
            return true;
    return false;
}

namespace {

struct GridPoint { float x, y; };
struct Segment
{
    int count;
    GridPoint points[6];
    int lit[11];   // symbols lighting it, -2 ends the list
};

const Segment kSegments[7] = {
    {4, {{2.8f, 1.0f}, {10.0f, 1.0f}, {8.8f, 2.0f}, {3.8f, 2.0f}}, {0, 2, 3, 5, 6, 7, 8, 9, -2}},
    {4, {{10.0f, 1.4f}, {9.3f, 6.8f}, {8.4f, 6.4f}, {9.0f, 2.2f}}, {0, 1, 2, 3, 4, 7, 8, 9, -2}},
    {4, {{9.2f, 7.2f}, {8.7f, 12.7f}, {7.6f, 11.9f}, {8.2f, 7.7f}}, {0, 1, 3, 4, 5, 6, 7, 8, 9, -2}},
    {4, {{7.4f, 12.1f}, {8.4f, 13.0f}, {1.3f, 13.0f}, {2.2f, 12.1f}}, {0, 2, 3, 5, 6, 8, 9, -2}},
    {4, {{2.2f, 11.8f}, {1.0f, 12.7f}, {1.7f, 7.2f}, {2.8f, 7.7f}}, {0, 2, 6, 8, -2}},
    {4, {{3.0f, 6.4f}, {1.8f, 6.8f}, {2.6f, 1.3f}, {3.6f, 2.2f}}, {0, 4, 5, 6, 7, 8, 9, -2}},
    {6, {{2.0f, 7.0f}, {3.1f, 6.5f}, {8.3f, 6.5f}, {9.0f, 7.0f}, {8.2f, 7.5f}, {2.9f, 7.5f}}, {2, 3, 4, 5, 6, 8, 9, -1, -2}},
};
const int kSegmentD = 3;

// One cell; symbol -1 is the minus sign.
void DrawSegmentDigit(CDC* dc, int symbol, const FOPPoint& at, bool point, float height, const COLORREF& colour)
{
    const float width = height * 0.7692307829856873f;
    POINT polys[7][7];
    for (int s = 0; s < 7; ++s) {
        const Segment& seg = kSegments[s];
        for (int i = 0; i < seg.count; ++i) {
            polys[s][i].x = long(at.x + GetTwelfthPart(seg.points[i].x, width));
            polys[s][i].y = long(at.y + GetFifteenthPart(seg.points[i].y, height));
        }
        polys[s][seg.count] = polys[s][0];
    }
    CFOPVisualProxy* proxy = VxDraw();
    for (int s = 0; s < 7; ++s)
        proxy->DoDrawPolygon(dc, polys[s], kSegments[s].count + 1);

    HBRUSH brush = ::CreateSolidBrush(colour);
    HGDIOBJ old = ::SelectObject(dc->m_hDC, brush);
    for (int s = 0; s < 7; ++s) {
        CArray<int, int> lit;
        for (const int* v = kSegments[s].lit; *v != -2; ++v)
            lit.Add(*v);
        if (IsValueInArray(symbol, lit))
            proxy->DoDrawPolygon(dc, polys[s], kSegments[s].count + 1);
    }
    if (point) {
        CRect r = CFODrawHelper::GetBoundRect(polys[kSegmentD], kSegments[kSegmentD].count + 1);
        r.OffsetRect(int(1.1 * r.Width()), 0);
        const int cx = (r.left + r.right) / 2, s = r.bottom - r.top;
        RECT dot = {cx - s, r.top - s, cx + s, r.bottom};
        proxy->S_Ellipse(dc, &dot, colour, 0);
    }
    ::SelectObject(dc->m_hDC, old);
    ::DeleteObject(brush);
}

}

void CFODrawHelper::DisplayNumber(CDC* dc, float value, FOPRect rect, const COLORREF& colour)
{
    if (!dc || !dc->m_hDC)
        return;
    HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    HGDIOBJ old = ::SelectObject(dc->m_hDC, pen);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    const int len = int(std::strlen(text));
    const int n = len ? len : 1;
    const float h = float(rect.bottom - rect.top);
    const float unit = h * n;
    float x = 0;
    for (int i = 0; i < len; ++i) {
        const char c = text[i];
        if (c == '.') {
            x += unit / (3 * n);
            continue;
        }
        const int symbol = c == '-' ? -1 : (c >= '0' && c <= '9') ? c - '0' : 0;
        DrawSegmentDigit(dc, symbol, FOPPoint(long(rect.left + x), rect.top), text[i + 1] == '.', h, colour);
        x += 2 * unit / (3 * n);
    }
    ::SelectObject(dc->m_hDC, old);
    ::DeleteObject(pen);
}
