#pragma once
// Process-wide factories that turn the GDI state a caller set up (the
// selected pen, a fill type with two colours, the selected font) into GDI+
// objects for the anti-aliased renderer.
//
// Ownership: a pen from CFOPGDIPlusPenCache and a brush from
// CFOPGDIPlusBrushCache are new objects that the caller deletes
// (GdipDeletePen, GdipDeleteBrush) when its drawing call ends. A font from
// CFOPGDIPlusFontCache belongs to the cache; it stays valid until it is
// evicted (after kMaxFonts other fonts were made) or the cache is emptied.
//
// None of them starts GDI+: they make objects only while the application
// has it started, and return NULL when GDI+ refuses (not started, bad
// arguments), so that the caller leaves out the outline, fill or text or
// draws it with GDI. Every GDI+ object must be freed before GDI+ shuts
// down: call DestroyInstance (or DeleteAll) of each factory first.
//
// Colours meet the renderer's alpha byte as (A << 24) | (R << 16) | (G << 8) | B.
// User-interface thread only; nothing is locked.

#include "framework/CObList.h"
#include "framework/CString.h"

class CDC;
class CPen;
class CFont;

namespace Gdiplus
{
class GpPen;
class GpBrush;
class GpFont;
}

// GDI+ colour of a Windows colour with an alpha byte.
inline DWORD FOPToARGB(COLORREF colour, BYTE alpha)
{
    return (DWORD(alpha) << 24) | (DWORD(GetRValue(colour)) << 16) | (DWORD(GetGValue(colour)) << 8) |
           DWORD(GetBValue(colour));
}

struct GDIPlusPenKey
{
    DWORD m_crColor = 0xFF000000;
    // Never 0: a GDI width of 0 is 1.
    float m_fWidth = 1.0f;
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
    int m_nStyle = 0;
    Gdiplus::GpPen* m_pPen = nullptr;
};

struct GDIPlusBrushKey
{
    // 0 none, 1 fill colour, 2 pattern colour, 3 to 41 hatches, 42 to 61
    // gradients, 62 to 91 fill bitmaps; 92 and up are GDI fills.
    int m_nType = 0;
    DWORD m_crFill = 0xFFFFFFFF;
    DWORD m_crPattern = 0xFF000000;
    Gdiplus::GpBrush* m_pBrush = nullptr;
};

struct GDIPlusFontKey
{
    // The LOGFONT height unchanged (negative for character heights).
    float m_fSize = 0.0f;
    CString m_strFace;
    // 1 bold, 2 italic, 4 underline.
    int m_nStyle = 0;
    // The description the font is made from.
    LOGFONTA m_logFont = {};
    Gdiplus::GpFont* m_pFont = nullptr;
};

class MVX_API CFOPGDIPlusPenCache : public CTypedPtrList<CPtrList, GDIPlusPenKey*>
{
public:
    CFOPGDIPlusPenCache();
    ~CFOPGDIPlusPenCache();

    static CFOPGDIPlusPenCache* GetInstance();
    // Frees every entry and the singleton; nothing without one.
    static void DestroyInstance();

    // A new GDI+ pen for the GDI pen (plain or extended), or NULL for no
    // pen, an unreadable one, styles from 5 on (null, inside-frame) or a
    // refusal of GDI+. The caller deletes it.
    Gdiplus::GpPen* GetPen(CPen* pPen, const BYTE& nAlpha);
    // A new pen of the key's colour, width and dash style, or NULL.
    Gdiplus::GpPen* CreatePen(const GDIPlusPenKey& key);
    // The dash style of user style entries given in pen widths; 0 (solid)
    // for anything but the library's four patterns.
    int ClassifyDashPattern(const float* entries, int count);

    void DeleteAll();

    static CFOPGDIPlusPenCache* s_pInstance;
};

class MVX_API CFOPGDIPlusBrushCache : public CTypedPtrList<CPtrList, GDIPlusBrushKey*>
{
public:
    CFOPGDIPlusBrushCache();
    ~CFOPGDIPlusBrushCache();

    static CFOPGDIPlusBrushCache* GetInstance();
    static void DestroyInstance();

    // A new brush for the fill type, or NULL: type 0, the gradient types
    // 42 to 61 (they need a rectangle, see CreateGradientBrush), types of 92
    // and up, or a refusal of GDI+. The caller deletes it.
    Gdiplus::GpBrush* GetBrush(int nType, COLORREF crFill, COLORREF crPattern, const BYTE& nFillAlpha,
                               const BYTE& nPatternAlpha);
    Gdiplus::GpBrush* CreateBrush(const GDIPlusBrushKey& key);
    // A new gradient brush of type 42 to 61 over the rectangle, NULL for
    // any other type or an empty rectangle. The first colour takes the
    // second alpha and the second colour the first. The caller deletes it.
    static Gdiplus::GpBrush* CreateGradientBrush(int nType, COLORREF crFirst, COLORREF crSecond, int left, int top,
                                                 int right, int bottom, const BYTE& nFirstAlpha,
                                                 const BYTE& nSecondAlpha);

    void DeleteAll();

    static CFOPGDIPlusBrushCache* s_pInstance;
};

class MVX_API CFOPGDIPlusFontCache : public CTypedPtrList<CPtrList, GDIPlusFontKey*>
{
public:
    // Fonts kept at most; the least recently made goes first.
    enum { kMaxFonts = 8 };

    CFOPGDIPlusFontCache();
    ~CFOPGDIPlusFontCache();

    static CFOPGDIPlusFontCache* GetInstance();
    static void DestroyInstance();

    // The GDI+ font of the GDI font, made on the DC on a miss, or NULL for
    // no font or a refusal of GDI+. The cache owns it.
    Gdiplus::GpFont* GetFont(CFont* pFont, CDC* pDC);
    // The cached font of the same size, style and face (case-sensitive).
    Gdiplus::GpFont* FindFont(const GDIPlusFontKey& key, CDC* pDC);
    // Makes the key's font and keeps it; evicts the oldest beyond kMaxFonts.
    Gdiplus::GpFont* CreateFont(const GDIPlusFontKey& key, CDC* pDC);

    // Frees every cached font; the control calls it before GDI+ shuts down.
    void DeleteAll();

    static CFOPGDIPlusFontCache* s_pInstance;
};
