// Glyph outlines of TrueType fonts as integer polygons: the native outline
// (quadratic B-splines and lines in 16.16 fixed point) becomes one polygon
// per contour with cubic pieces marked by point flags, y turned over so that
// the baseline lies at y = 0 in top-down coordinates.
#include "render/CFODrawHelper.h"
#include "framework/CDC.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

const BYTE kOnCurve = 0;
const BYTE kControl = 2;

FIXED ToFixed(double v)
{
    LONG raw = LONG(v * 65536);
    FIXED f;
    std::memcpy(&f, &raw, sizeof f);
    return f;
}

MAT2 Identity()
{
    MAT2 m;
    m.eM11 = ToFixed(1.0);
    m.eM12 = ToFixed(0.0);
    m.eM21 = ToFixed(0.0);
    m.eM22 = ToFixed(1.0);
    return m;
}

// Integer part, plus one when the fraction is a half or more.
long FixedToInt(const FIXED& f)
{
    return long(f.value) + (f.fract >= 0x8000 ? 1 : 0);
}

FOPPoint ToPoint(const POINTFX& p)
{
    return FOPPoint(FixedToInt(p.x), FixedToInt(p.y));
}

class ContourBuilder
{
public:
    ContourBuilder()
    {
        m_pts.reserve(512);
        m_flags.reserve(512);
    }
    void Start(const FOPPoint& p)
    {
        m_pts.clear();
        m_flags.clear();
        m_curve = false;
        Add(p, kOnCurve);
    }
    void Add(const FOPPoint& p, BYTE flag)
    {
        m_pts.push_back(p);
        m_flags.push_back(flag);
    }
    // The quadratic from the last point through b to e, raised to a cubic.
    void Quad(const FOPPoint& b, const FOPPoint& e)
    {
        m_curve = true;
        const FOPPoint a = m_pts.back();
        Add(FOPPoint((2 * a.x + 4 * b.x + 3) / 6, (2 * a.y + 4 * b.y + 3) / 6), kControl);
        Add(FOPPoint((2 * e.x + 4 * b.x + 3) / 6, (2 * e.y + 4 * b.y + 3) / 6), kControl);
        Add(e, kOnCurve);
    }
    void Finish(FOPPolyPolygon& out)
    {
        const FOPPoint first = m_pts.front();
        const FOPPoint& last = m_pts.back();
        if (last.x != first.x || last.y != first.y)
            Add(first, kOnCurve);
        for (FOPPoint& p : m_pts)
            p.y = -p.y;
        out.Insert(FOPPolygon(int(m_pts.size()), m_pts.data(), m_curve ? m_flags.data() : nullptr));
    }

private:
    std::vector<FOPPoint> m_pts;
    std::vector<BYTE> m_flags;
    bool m_curve = false;
};

// Walks the native outline in buf; records reaching past the buffer end the
// walk like a record of another type.
void ParseNativeOutline(const BYTE* buf, DWORD size, FOPPolyPolygon& outline)
{
    ContourBuilder contour;
    DWORD pos = 0;
    while (pos + sizeof(TTPOLYGONHEADER) <= size) {
        TTPOLYGONHEADER head;
        std::memcpy(&head, buf + pos, sizeof head);
        if (head.dwType != TT_POLYGON_TYPE || head.cb < sizeof head || head.cb > size - pos)
            break;
        contour.Start(ToPoint(head.pfxStart));
        const DWORD end = pos + head.cb;
        DWORD at = pos + sizeof head;
        const DWORD recordHead = offsetof(TTPOLYCURVE, apfx);
        while (at + recordHead <= end) {
            WORD type, count;
            std::memcpy(&type, buf + at + offsetof(TTPOLYCURVE, wType), sizeof type);
            std::memcpy(&count, buf + at + offsetof(TTPOLYCURVE, cpfx), sizeof count);
            const DWORD bytes = recordHead + DWORD(count) * sizeof(POINTFX);
            if (bytes > end - at)
                break;
            std::vector<FOPPoint> pts(count);
            for (WORD i = 0; i < count; ++i) {
                POINTFX fx;
                std::memcpy(&fx, buf + at + recordHead + i * sizeof(POINTFX), sizeof fx);
                pts[i] = ToPoint(fx);
            }
            if (type == TT_PRIM_LINE) {
                for (const FOPPoint& p : pts)
                    contour.Add(p, kOnCurve);
            } else if (type == TT_PRIM_QSPLINE) {
                if (count == 1)
                    contour.Add(pts[0], kOnCurve);
                for (int i = 0; i + 1 < int(count);) {
                    const FOPPoint& b = pts[i];
                    const FOPPoint& c = pts[i + 1];
                    if (i + 1 == int(count) - 1) {
                        contour.Quad(b, c);
                        i += 2;
                    } else {
                        contour.Quad(b, FOPPoint((b.x + c.x + 1) / 2, (b.y + c.y + 1) / 2));
                        i += 1;
                    }
                }
            }
            at += bytes;
        }
        contour.Finish(outline);
        pos = end;
    }
}

} // namespace

int CFODrawHelper::GetGlyphOutlineA(CDC* dc, long character, FOPPolyPolygon& outline)
{
    outline.Clear();
    if (dc == nullptr || dc->m_hDC == nullptr)
        return FALSE;
    const MAT2 mat = Identity();
    GLYPHMETRICS gm;
    const DWORD size = ::GetGlyphOutlineA(dc->m_hDC, UINT(character), GGO_NATIVE, &gm, 0, nullptr, &mat);
    if (size == GDI_ERROR)
        return FALSE;
    if (size == 0)
        return TRUE;
    std::vector<BYTE> buf(size);
    if (::GetGlyphOutlineA(dc->m_hDC, UINT(character), GGO_NATIVE, &gm, size, buf.data(), &mat) != size)
        return FALSE;
    ParseNativeOutline(buf.data(), size, outline);
    return TRUE;
}

int CFODrawHelper::GetGlyphBoundRect(HDC dc, long code, FOPRect& box)
{
    const bool isChar = (code & 0x10000000) != 0;
    const UINT value = UINT(code & 0x00FFFFFF);
    const UINT format = GGO_METRICS | (isChar ? 0 : GGO_GLYPH_INDEX);
    const MAT2 mat = Identity();
    GLYPHMETRICS gm = {};
    DWORD result;
    if (!isChar || value < 256)
        result = ::GetGlyphOutlineA(dc, value, format, &gm, 0, nullptr, &mat);
    else
        result = ::GetGlyphOutlineW(dc, value, format, &gm, 0, nullptr, &mat);
    // GDI_ERROR is a failure as much as 0 is.
    if (result == 0 || result == GDI_ERROR)
        return FALSE;
    box.left = gm.gmptGlyphOrigin.x;
    box.top = -gm.gmptGlyphOrigin.y;
    box.right = box.left + long(gm.gmBlackBoxX);
    box.bottom = box.top + long(gm.gmBlackBoxY);
    return TRUE;
}
