// Composite curve polygons: merging, chaining their members into one
// outline, and the outlines of a text.
#include "render/CFODrawHelper.h"
#include "framework/CDC.h"
#include "framework/CString.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"

#include <cmath>

namespace {

// A chain never grows to this many points.
const int kChainLimit = 65521;

double Manhattan(const FOPPoint& a, const FOPPoint& b)
{
    return std::fabs(double(a.x) - b.x) + std::fabs(double(a.y) - b.y);
}

BYTE FlagOf(const FOPSimplePolygon& p, int i)
{
    return p.IsFlagSupport() ? p.flagAt(i) : BYTE(FOP_POLY_NORMAL);
}

void ClearEndFlags(FOPSimplePolygon& chain)
{
    const int n = chain.GetPointCount();
    if (n > 0) {
        chain.SetPolyFlags(0, FOP_POLY_NORMAL);
        chain.SetPolyFlags(n - 1, FOP_POLY_NORMAL);
    }
}

// Adds the member's points to one end of the chain; the point taken first
// lands at the joint and is dropped when the gap there is within tolerance.
void Join(FOPSimplePolygon& chain, const FOPSimplePolygon& member, bool atEnd, bool fromLast, double gap,
          long tolerance)
{
    const int n = member.GetPointCount();
    for (int k = 0; k < n; ++k) {
        if (k == 0 && gap <= double(tolerance))
            continue;
        const int i = fromLast ? n - 1 - k : k;
        const FOPSimplePolyFlags f = FOPSimplePolyFlags(FlagOf(member, i));
        // At the front, points taken later go further from the joint.
        chain.Insert(atEnd ? FOP_POLY_APPEND : 0, member[i], f);
    }
}

} // namespace

void CFODrawHelper::MergeCompositePoly(FOPSimpleCompositePolygon& target, const FOPSimpleCompositePolygon& source)
{
    // A shared copy keeps the members fixed when target is source.
    const FOPSimpleCompositePolygon members(source);
    for (int i = 0; i < members.Count(); ++i)
        target.Insert(members.GetObjectA(i), FOP_POLY_APPEND);
}

void CFODrawHelper::DoCombineToPoly(FOPSimpleCompositePolygon& polygon, long tolerance)
{
    if (polygon.Count() < 2)
        return;
    FOPSimplePolygon chain(polygon.GetObjectA(0));
    ClearEndFlags(chain);
    for (int m = 1; m < polygon.Count(); ++m) {
        const FOPSimplePolygon& member = polygon.GetObjectA(m);
        const int nChain = chain.GetPointCount(), nMember = member.GetPointCount();
        if (nChain + nMember >= kChainLimit)
            return;
        if (nChain == 0 || nMember == 0) {
            chain.Insert(FOP_POLY_APPEND, member);
        } else {
            const FOPPoint a0 = chain[0], a1 = chain[nChain - 1];
            const FOPPoint b0 = member[0], b1 = member[nMember - 1];
            const double d00 = Manhattan(b0, a0), d01 = Manhattan(b1, a0);
            const double d10 = Manhattan(b0, a1), d11 = Manhattan(b1, a1);
            if ((d10 <= d00 && d10 <= d01) || (d11 <= d00 && d11 <= d01)) {
                const bool reversed = d11 < d10;
                Join(chain, member, true, reversed, reversed ? d11 : d10, tolerance);
            } else {
                // The member's end nearer to the chain's start meets it.
                const bool fromLast = !(d00 < d01);
                Join(chain, member, false, fromLast, fromLast ? d01 : d00, tolerance);
            }
        }
        ClearEndFlags(chain);
    }
    polygon.Clear();
    polygon.Insert(chain, FOP_POLY_APPEND);
}

int CFODrawHelper::GetOutline(CDC* dc, const CString& text, FOPSimpleCompositePolygon& outline, const int& height,
                              const CString& faceName, const int& bold, const int& italic)
{
    if (dc == nullptr || dc->m_hDC == nullptr)
        return FALSE;
    HFONT font = ::CreateFontA(height, 0, 0, 0, bold ? 700 : 400, BYTE(italic & 0xFF), 0, 0, 0, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0x20, (LPCSTR)faceName);
    if (font == nullptr)
        return FALSE;
    HGDIOBJ old = ::SelectObject(dc->m_hDC, font);

    int all = TRUE;
    long x = 0, defaultAdvance = 20;
    bool haveAdvance = false;
    const unsigned char* s = reinterpret_cast<const unsigned char*>((LPCSTR)text);
    const int len = text.GetLength();
    FOPPolyPolygon glyph;
    for (int i = 0; i < len; ++i) {
        long code = s[i];
        // Only a lead byte of the code page starts a two-byte character, so
        // that single-byte code pages keep their accented letters.
        if (::IsDBCSLeadByte(s[i]) && i + 1 < len) {
            code = long(s[i]) * 256 + s[i + 1];
            ++i;
        }
        const int ok = GetGlyphOutlineA(dc, code, glyph);
        if (!ok)
            all = FALSE;
        if (ok && glyph.Count() > 0) {
            const FOPRect bound = glyph.GetBoundRect();
            const long advance = RoundValue(4.0 / 3.0 * double(bound.right - bound.left));
            glyph.Move(x, 0);
            outline.Insert(FOPSimpleCompositePolygon(glyph), FOP_POLY_APPEND);
            x += advance;
            if (!haveAdvance) {
                defaultAdvance = advance;
                haveAdvance = true;
            }
        } else {
            x += defaultAdvance;
        }
    }

    ::SelectObject(dc->m_hDC, old);
    ::DeleteObject(font);
    return all;
}

