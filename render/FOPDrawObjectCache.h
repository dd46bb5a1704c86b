#pragma once
// Bounded caches of the GDI fonts, brushes and pens that painting makes
// over and over, keyed by their logical description: one description gives
// one object until the cache drops it, so a repaint selects objects instead
// of creating and deleting them.
//
// Invariants: each kind holds at most its capacity of entries; an entry is
// pinned while a caller holds it (Acquire ... Release) and is never dropped
// while pinned; the least recently acquired unpinned entry goes first. When
// every entry is pinned, or when asked from another thread than the first
// one that used the cache, Acquire answers null and the caller makes its
// own object as it would without a cache.
//
// DestroyInstance at unload deletes the objects; one still pinned keeps
// its entry (and the cache) alive for its holder.

#include <windows.h>

#include "framework/CGdiObject.h"

class MVX_API FOPDrawObjectCache
{
public:
    enum
    {
        kMaxFonts = 64,
        kMaxBrushes = 256,
        kMaxPens = 128
    };

    static FOPDrawObjectCache* GetInstance();
    static void DestroyInstance();

    // Pinned objects; null when the cache cannot give one (see above) or
    // the platform cannot make it.
    CFont* AcquireFont(const LOGFONT& lf);
    CBrush* AcquireSolidBrush(COLORREF cr);
    // The library's 8 x 8 pattern number nPattern (0 to 38).
    CBrush* AcquirePatternBrush(int nPattern);
    CPen* AcquirePen(int nStyle, int nWidth, COLORREF cr);

    // Unpins an object the cache gave; FALSE (and nothing done) for any
    // other object, which the caller still owns.
    static BOOL Release(const CGdiObject* pObject);

    // Drops every unpinned entry.
    void RemoveUnused();

    int GetFontCount() const;
    int GetBrushCount() const;
    int GetPenCount() const;

    // Off: every Acquire answers null (painting makes its own objects).
    static void SetEnabled(BOOL bEnabled);
    static BOOL IsEnabled();

private:
    FOPDrawObjectCache();
    ~FOPDrawObjectCache();
    FOPDrawObjectCache(const FOPDrawObjectCache&) = delete;
    FOPDrawObjectCache& operator=(const FOPDrawObjectCache&) = delete;

    BOOL IsOwnThread();

    struct Impl;
    Impl* m_pImpl;
    DWORD m_dwThread;
};
