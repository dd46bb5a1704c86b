#include "render/CFODrawHelper.h"

#include <cmath>
#include <cstring>

#include "framework/CDC.h"
#include "framework/CObArray.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/FOPTextLines.h"

namespace {
const int kMaxEllipsisLines = 32;

bool IsBreak(char c) { return c == '\r' || c == '\n'; }
bool IsSeparator(char c) { return c == ' ' || IsBreak(c); }

// Byte length of the character at p, never past end.
int CharLen(const char* p, const char* end)
{
    return ::IsDBCSLeadByte(BYTE(*p)) && p + 1 < end ? 2 : 1;
}

HDC AttribDC(CDC* dc) { return dc->m_hAttribDC ? dc->m_hAttribDC : dc->m_hDC; }

// An empty run has no width but the font's height.
CSize Extent(HDC dc, const char* p, int n)
{
    SIZE s = {0, 0};
    if (n > 0)
        ::GetTextExtentPoint32A(dc, p, n, &s);
    else {
        TEXTMETRICA tm;
        if (::GetTextMetricsA(dc, &tm))
            s.cy = tm.tmHeight;
    }
    return CSize(s.cx, s.cy);
}

int LineHeight(HDC dc, TEXTMETRICA* out = nullptr)
{
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(dc, &tm);
    if (out)
        *out = tm;
    return tm.tmHeight + tm.tmExternalLeading;
}

enum LineEnd { kEndOfText, kAtBreak, kPastWidth };

// Takes words from lineStart until the measured line passes limit (only
// when wrapping), the text ends or a break follows. p is left after the
// last word and its trailing spaces; lastWord at the start of that word.
struct WordScan
{
    const char* p;
    const char* lastWord;
    int words;
    CSize size;
};

LineEnd ScanLine(HDC dc, const char* lineStart, const char* end, bool wrapping, int limit, WordScan& w)
{
    w.p = lineStart;
    w.lastWord = lineStart;
    w.words = 0;
    w.size = CSize(0, 0);
    for (;;) {
        const char* p = w.p;
        while (p < end && *p == ' ')
            p++;
        const char* word = p;
        while (p < end && !IsSeparator(*p))
            p += CharLen(p, end);
        while (p < end && *p == ' ')
            p++;
        w.lastWord = word;
        w.p = p;
        w.words++;
        w.size = Extent(dc, lineStart, int(p - lineStart));
        if (wrapping && w.size.cx > limit)
            return kPastWidth;
        if (p >= end)
            return kEndOfText;
        if (IsBreak(*p))
            return kAtBreak;
    }
}

// Position after the break at p; a carriage return and line feed are one.
const char* SkipBreak(const char* p, const char* end)
{
    if (*p == '\r' && p + 1 < end && p[1] == '\n')
        return p + 2;
    return p + 1;
}

bool IsMetafileDC(CDC* dc)
{
    const DWORD type = ::GetObjectType(dc->m_hDC);
    return type == OBJ_METADC || type == OBJ_ENHMETADC;
}
}

CSize CFODrawHelper::FGetTextExtent(CDC* dc, const CString& text, const int& count)
{
    if (!dc || !dc->m_hAttribDC)
        return CSize(20, 10);
    int n = text.GetLength();
    if (count > 0 && count < n)
        n = count;
    SIZE s = {0, 0};
    ::GetTextExtentPoint32A(dc->m_hAttribDC, text, n, &s);
    return CSize(s.cx, s.cy);
}

CSize CFODrawHelper::GetTextDimension(CDC* dc, const char* text, int wrap, int maxWidth)
{
    if (!dc || !text || !*text)
        return CSize(0, 0);
    const HDC hdc = AttribDC(dc);
    const bool wrapping = wrap != 0;
    const int limit = wrapping && maxWidth >= 1 ? maxWidth : 0;
    const char* end = text + std::strlen(text);
    int lines = 0;
    long widest = 0;
    const char* lineStart = text;
    WordScan w;
    for (;;) {
        const LineEnd how = ScanLine(hdc, lineStart, end, wrapping, limit, w);
        long width = w.size.cx;
        if (how == kAtBreak && width <= limit) {
            lines++;
            if (width > widest)
                widest = width;
            lineStart = SkipBreak(w.p, end);
            if (lineStart >= end) {
                lines++;
                break;
            }
            continue;
        }
        if (how != kPastWidth) {
            lines++;
            if (width > widest)
                widest = width;
            break;
        }
        if (w.words > 1) {
            width = Extent(hdc, lineStart, int(w.lastWord - lineStart)).cx;
            lineStart = w.lastWord;
        } else {
            // One word wider than the limit stands on its own line.
            lineStart = w.p < end && IsBreak(*w.p) ? SkipBreak(w.p, end) : w.p;
        }
        lines++;
        if (width > widest)
            widest = width;
        if (lineStart >= end)
            break;
    }
    return CSize(widest, lines * LineHeight(hdc));
}

int SplitTextLines(CDC* dc, const char* text, int length, RECT* rect, UINT format, int* starts, int* lengths,
                   int maxLines)
{
    if (!dc || !text || !rect || !starts || !lengths || maxLines < 1)
        return 0;
    if (length == -1)
        length = int(std::strlen(text));
    if (length < 1)
        return 0;
    const HDC hdc = AttribDC(dc);
    TEXTMETRICA tm;
    const int lineHeight = LineHeight(hdc, &tm);
    const int usable = rect->right - rect->left + 1;
    const int span = rect->bottom - rect->top;
    int rows = lineHeight > 0 && span - lineHeight / 3 > lineHeight ? span / lineHeight : 0;
    const bool wordBreak = (format & DT_WORDBREAK) != 0;

    const char* end = text + length;
    const char* lineStart = text;
    long textBottom = rect->top;
    int n = 0;
    WordScan w;
    for (;;) {
        const LineEnd how = ScanLine(hdc, lineStart, end, true, usable, w);
        textBottom += w.size.cy + 1;
        starts[n] = int(lineStart - text);
        const char* next;
        if (how == kAtBreak) {
            lengths[n++] = int(w.p - lineStart);
            next = SkipBreak(w.p, end);
            if (next >= end && n < maxLines) {
                starts[n] = length;
                lengths[n++] = 0;
            }
        } else if (how == kEndOfText) {
            lengths[n++] = int(w.p - lineStart);
            break;
        } else if (wordBreak && w.words > 1 && rows > 0) {
            lengths[n++] = int(w.lastWord - lineStart);
            next = w.lastWord;
        } else {
            // Break inside the line: at least one character, then as many
            // as leave room for one more byte.
            const char* q = lineStart;
            do
                q += CharLen(q, end);
            while (q < end && Extent(hdc, lineStart, int(q - lineStart) + 1).cx <= usable);
            lengths[n++] = int(q - lineStart);
            next = q;
        }
        if (rows-- == 0 || n >= maxLines || !wordBreak || next >= end)
            break;
        lineStart = next;
    }

    if (textBottom < rect->bottom) {
        if (format & DT_VCENTER)
            rect->top += (rect->bottom - textBottom + tm.tmExternalLeading) / 2;
        else if (format & DT_BOTTOM)
            rect->top += rect->bottom - textBottom;
    }
    return n;
}

int CFODrawHelper::DrawMultiLineTextWithEllipse(CDC* dc, const char* text, int length, const CRect& rect,
                                                UINT format, RECT* clip)
{
    if (!dc || !text)
        return 0;
    if (length == -1)
        length = int(std::strlen(text));
    int starts[kMaxEllipsisLines];
    int lengths[kMaxEllipsisLines];
    CRect box = rect;
    const int n = SplitTextLines(dc, text, length, &box, format, starts, lengths, kMaxEllipsisLines);
    if (n == 0)
        return 0;
    const HDC hdc = AttribDC(dc);
    TEXTMETRICA tm;
    int step = LineHeight(hdc, &tm);
    if (step >= 20)
        step--;
    const CRect clipRect = clip ? CRect(*clip) : rect;
    const char* end = text + length;
    int top = box.top;
    CString line;
    for (int i = 0; i < n; i++, top += step) {
        const char* s = text + starts[i];
        int len = lengths[i];
        const long width = Extent(hdc, s, len).cx;
        bool ownClip = false;
        int x = rect.left;
        if (len > 0 && CharLen(s, end) == len && width > rect.Width()) {
            if (width <= clipRect.Width())
                x = rect.left + width <= clipRect.right ? rect.left : clipRect.right - width;
            else {
                x = clipRect.left;
                ownClip = true;
            }
        } else if (format & DT_RIGHT) {
            x = rect.right - width;
            if (x < rect.left)
                x = rect.left;
        } else if (format & DT_CENTER) {
            x = rect.left + (rect.Width() - width) / 2;
            if (x < rect.left)
                x = rect.left;
        }

        const bool last = tm.tmAscent * 3 / 4 + step > rect.bottom - top || i == n - 1;
        line = CString(s, len);
        if (last && len >= 2 && starts[i] + len < length) {
            // Shorten by whole characters until the text and its dots fit,
            // then drop dots.
            int dots = 3;
            for (;;) {
                line = CString(s, len) + CString('.', dots);
                if (Extent(hdc, line, line.GetLength()).cx <= rect.Width())
                    break;
                int prev = 0;
                for (int k = 0; k < len; k += CharLen(s + k, end))
                    if (k > 0)
                        prev = k;
                if (len > 1 && prev > 0)
                    len = prev;
                else if (dots > 0)
                    dots--;
                else
                    break;
            }
        }

        if (ownClip && !(IsMetafileDC(dc) && !dc->IsPrinting())) {
            CRect saved;
            dc->GetClipBox(&saved);
            dc->IntersectClipRect(&clipRect);
            VxDraw()->DoDrawTextOutX(dc, x, top, line);
            dc->SelectClipRgn(nullptr);
            dc->IntersectClipRect(&saved);
        } else
            VxDraw()->DoDrawTextOutX(dc, x, top, line);
        if (last)
            break;
    }
    return 0;
}

int CFODrawHelper::DoDrawText(CDC* dc, CString text, CRect rect, UINT format, RECT* clip, int noFit)
{
    if (!dc)
        return FALSE;
    int saved = 0;
    if (clip) {
        saved = dc->SaveDC();
        dc->IntersectClipRect(clip);
    }
    BOOL notFit = FALSE;
    bool tooTall = false;
    CRect drawRect = rect;
    UINT fmt = format;
    int fontHeight = 1;

    if (!(format & DT_SINGLELINE) && !noFit) {
        fmt |= DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;
        CRect calc = rect;
        dc->DrawText(text, &calc, fmt | DT_CALCRECT);
        TEXTMETRICA tm = {};
        ::GetTextMetricsA(AttribDC(dc), &tm);
        fontHeight = tm.tmHeight > 0 ? tm.tmHeight : 1;
        int cut = 0, offset = 0;
        long textBottom;
        if (rect.Height() < calc.Height()) {
            tooTall = true;
            cut = rect.Height() % fontHeight;
            textBottom = rect.bottom - cut;
        } else
            textBottom = calc.bottom;
        if (calc.Height() < rect.Height()) {
            if (format & DT_VCENTER) {
                offset = (calc.top - rect.top - textBottom + rect.bottom) / 2;
                cut -= offset;
                if (cut < 0)
                    cut = 0;
            } else if (format & DT_BOTTOM) {
                cut = 0;
                offset = calc.top - rect.top - textBottom + rect.bottom;
            }
        }
        drawRect.top += offset;
        drawRect.bottom -= cut;
        if (drawRect.Height() / fontHeight < 2) {
            fmt = format | DT_SINGLELINE;
            drawRect = rect;
            tooTall = false;
        }
    }

    if (fmt & DT_SINGLELINE) {
        text.Replace('\n', ' ');
        if (!noFit && dc->GetTextExtent(text).cx > rect.Width()) {
            notFit = TRUE;
            fmt &= ~UINT(DT_CENTER | DT_RIGHT);
        }
    } else if (tooTall) {
        notFit = TRUE;
        // Keep the lines that fit; the dots follow the last of them.
        const int keep = drawRect.Height() / fontHeight;
        int pos = -1;
        for (int i = 0; i < keep; i++) {
            pos = text.Find('\n', pos + 1);
            if (pos < 0)
                break;
        }
        if (pos >= 0) {
            int cutAt = pos;
            if (cutAt > 0 && text[cutAt - 1] == '\r')
                cutAt--;
            text = text.Left(cutAt);
        }
        if (format & (DT_PATH_ELLIPSIS | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS))
            text += "...";
    }

    dc->DrawText(text, &drawRect, fmt);
    if (saved)
        dc->RestoreDC(saved);
    return notFit;
}

int CFODrawHelper::DrawRotateText(CDC* dc, const char* text, int length, CRect rect, UINT format,
                                  long orientation, RECT* clip)
{
    if (!dc || !text)
        return 0;
    if (length == -1)
        length = int(std::strlen(text));
    const CSize ext = Extent(AttribDC(dc), text, length);
    const double tw = ext.cx, th = ext.cy;
    double a = orientation * 0.1;
    while (a < 0)
        a += 360;
    while (a >= 360)
        a -= 360;

    const int saved = dc->SaveDC();
    dc->IntersectClipRect(clip ? clip : static_cast<RECT*>(&rect));

    const double L = rect.left, T = rect.top, R = rect.right, W = rect.Width(), H = rect.Height();
    const double toRad = 3.141592653589793 / 180.0;
    double r, X, Y;
    bool fromStart;  // vertical alignment from the start point rather than the top
    if (a <= 90) {
        r = a * toRad;
        X = L;
        Y = T + tw * std::sin(r) + th / 2;
        fromStart = true;
    } else if (a < 180) {
        r = (a - 90) * toRad;
        X = L + tw * std::sin(r);
        if (X > R)
            X = R - th;
        Y = T + tw * std::cos(r) + th;
        fromStart = true;
    } else if (a <= 270) {
        r = (a - 180) * toRad;
        X = L + tw * std::cos(r) + th;
        Y = T;
        fromStart = false;
    } else {
        r = (a - 270) * toRad;
        X = L + th * std::sin(r);
        Y = T;
        fromStart = false;
    }
    const double S = tw * std::sin(r), C = tw * std::cos(r);
    if (format & DT_RIGHT)
        X = X + W - C - th;
    else if (format & DT_CENTER)
        X = X + (W - C) / 2 - th / 2;
    const double base = fromStart ? Y : T;
    if (format & DT_BOTTOM)
        Y = base + H - S - th;
    else if (format & DT_VCENTER)
        Y = base + (H - S) / 2 - th / 2;

    VxDraw()->DoDrawTextOutX(dc, int(X), int(Y), CString(text));
    dc->RestoreDC(saved);
    return 0;
}

void CFODrawHelper::GetTextRotatePos(long cx, long cy, long& x, long& y, int angle)
{
    const long dx = x - cx, dy = y - cy;
    if (angle >= 0 && angle % 900 == 0) {
        switch (angle % 3600) {
        case 900: x = cx + dy; y = cy - dx; break;
        case 1800: x = cx - dx; y = cy - dy; break;
        case 2700: x = cx - dy; y = cy + dx; break;
        default: break;
        }
        return;
    }
    const double r = angle * 0.001745329251994;
    x = cx + long(dx * std::cos(r) + dy * std::sin(r));
    y = cy - long(dx * std::sin(r) - dy * std::cos(r));
}

int CFODrawHelper::CreateTextArray(CString text, CStringArray& lines)
{
    const char* s = text;
    const char* end = s + text.GetLength();
    if (s == end)
        return 0;
    int added = 0;
    const char* lineStart = s;
    for (const char* p = s; p < end;) {
        if (IsBreak(*p)) {
            lines.Add(CString(lineStart, int(p - lineStart)));
            added++;
            p = SkipBreak(p, end);
            lineStart = p;
            if (p >= end) {
                lines.Add(CString());
                return added + 1;
            }
        } else
            p += CharLen(p, end);
    }
    lines.Add(CString(lineStart, int(end - lineStart)));
    return added + 1;
}

namespace {
// text (length bytes, or up to the zero for -1) in code page from, as a
// zero-ended UTF-16 buffer; null when nothing but the zero would convert.
wchar_t* ToWide(UINT from, const char* text, int length)
{
    if (!text || length == 0 || length < -1)
        return nullptr;
    const int n = ::MultiByteToWideChar(from, 0, text, length, nullptr, 0);
    // A given length yields no zero of its own; one character is still text.
    const int total = length == -1 ? n : n + 1;
    if (n <= 0 || total < 2)
        return nullptr;
    wchar_t* w = new wchar_t[total]();
    ::MultiByteToWideChar(from, 0, text, length, w, n);
    return w;
}
}

int CFODrawHelper::UTF8ToString(const char* utf8, char*& out, int length)
{
    wchar_t* w = ToWide(CP_UTF8, utf8, length);
    if (!w)
        return 0;
    const int size = ::WideCharToMultiByte(CP_ACP, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (size > 1) {
        out = new char[size]();
        ::WideCharToMultiByte(CP_ACP, 0, w, -1, out, size, nullptr, nullptr);
        delete[] w;
        return size - 1;
    }
    delete[] w;
    return size > 0 ? size : 0;
}

int CFODrawHelper::StringToUTF8(const char* text, char*& out, int length)
{
    wchar_t* w = ToWide(CP_ACP, text, length);
    if (!w)
        return 0;
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    delete[] w;
    if (size >= 2) {
        const int bufferSize = length == -1 ? size : size + 1;
        out = new char[bufferSize]();
        wchar_t* again = ToWide(CP_ACP, text, length);
        ::WideCharToMultiByte(CP_UTF8, 0, again, -1, out, size, nullptr, nullptr);
        delete[] again;
        return bufferSize - 1;
    }
    if (size == 1) {
        out = new char[1]();
        return 1;
    }
    return 0;
}

HFONT CFODrawHelper::GenFontHandle(HDC dc, LOGFONT* logFont, const char* faceName, int size, int style, int angle)
{
    if (logFont)
        return ::CreateFontIndirectA(logFont);
    LOGFONTA lf = {};
    lf.lfHeight = size >= 0 ? -::MulDiv(size, ::GetDeviceCaps(dc, LOGPIXELSY), 72) : size;
    lf.lfEscapement = angle * 10;
    lf.lfOrientation = angle * 10;
    lf.lfWeight = (style & 1) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = BYTE((style & 2) != 0);
    lf.lfUnderline = BYTE((style & 4) != 0);
    lf.lfStrikeOut = BYTE((style & 8) != 0);
    lf.lfCharSet = 0;
    lf.lfOutPrecision = OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    lf.lfPitchAndFamily = 0;
    if (faceName)
        FOP_STRNCPY_S(lf.lfFaceName, faceName, 30);
    lf.lfFaceName[30] = 0;
    return ::CreateFontIndirectA(&lf);
}

namespace {
HFONT MakeAutoFont(int height, const char* face)
{
    return ::CreateFontA(height, 0, 0, 0, 600, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

// Text extent in a font of the given height; the DC is left as it was.
SIZE MeasureInFont(HDC dc, int height, const char* face, const char* text, int n)
{
    SIZE s = {0, 0};
    HFONT font = MakeAutoFont(height, face);
    const int saved = ::SaveDC(dc);
    ::SelectObject(dc, font);
    ::GetTextExtentPoint32A(dc, text, n, &s);
    ::RestoreDC(dc, saved);
    ::DeleteObject(font);
    return s;
}
}

HFONT CFODrawHelper::CreateAutoSizeFont(HDC dc, const CRect& rect, const char* text)
{
    char face[61] = {};
    ::GetTextFaceA(dc, 60, face);
    const int n = text ? int(std::strlen(text)) : 0;
    const int w = rect.Width();
    int height;
    if (n == 0) {
        // Nothing to fit across: as tall as the rectangle.
        height = rect.Height();
    } else {
        const int h = w / n;
        SIZE s = MeasureInFont(dc, h + h / 2, face, text, n);
        height = s.cx > 0 ? int(double(s.cy) / s.cx * w) : h;
        s = MeasureInFont(dc, height, face, text, n);
        const long first = s.cx;
        if (w > s.cx) {
            while (s.cx < w && height < 500)
                s = MeasureInFont(dc, ++height, face, text, n);
        } else if (w < s.cx) {
            while (s.cx > w && height > 1)
                s = MeasureInFont(dc, --height, face, text, n);
        }
        // Height 0 would ask for the default size.
        if (first != w && height > 1)
            height--;
    }
    if (height > rect.Height())
        height = rect.Height() < 2 ? 2 : rect.Height();
    if (height < 1)
        height = 1;
    return MakeAutoFont(height, face);
}
