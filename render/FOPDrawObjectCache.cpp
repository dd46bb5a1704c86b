#include "render/FOPDrawObjectCache.h"

#include <cstring>
#include <list>
#include <memory>
#include <unordered_map>

#include "render/FOGlobalData.h"

// Named, not anonymous: the cache's Impl holds these.
namespace fop_draw_cache {

struct FontKey
{
    LOGFONT lf;
    bool operator==(const FontKey& o) const
    {
        // The face name counts up to its end, not the bytes after it.
        return std::memcmp(&lf, &o.lf, offsetof(LOGFONT, lfFaceName)) == 0 &&
               std::strncmp(lf.lfFaceName, o.lf.lfFaceName, LF_FACESIZE) == 0;
    }
};

struct FontKeyHash
{
    size_t operator()(const FontKey& k) const
    {
        size_t h = 1469598103934665603ull & size_t(-1);
        auto mix = [&h](unsigned char c) { h = (h ^ c) * (sizeof(size_t) > 4 ? 1099511628211ull : 16777619u); };
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&k.lf);
        for (size_t i = 0; i < offsetof(LOGFONT, lfFaceName); ++i)
            mix(p[i]);
        for (size_t i = 0; i < LF_FACESIZE && k.lf.lfFaceName[i]; ++i)
            mix(static_cast<unsigned char>(k.lf.lfFaceName[i]));
        return h;
    }
};

// Solid brushes by colour, pattern brushes by number.
struct BrushKey
{
    int nKind;
    DWORD dwValue;
    bool operator==(const BrushKey& o) const { return nKind == o.nKind && dwValue == o.dwValue; }
};

struct BrushKeyHash
{
    size_t operator()(const BrushKey& k) const { return std::hash<unsigned long long>()((ULONGLONG(k.nKind) << 32) | k.dwValue); }
};

struct PenKey
{
    int nStyle, nWidth;
    COLORREF cr;
    bool operator==(const PenKey& o) const { return nStyle == o.nStyle && nWidth == o.nWidth && cr == o.cr; }
};

struct PenKeyHash
{
    size_t operator()(const PenKey& k) const
    {
        return std::hash<unsigned long long>()((ULONGLONG(k.cr) << 32) ^ (ULONGLONG(DWORD(k.nStyle)) << 16) ^
                                               DWORD(k.nWidth));
    }
};

// One kind of object: a recency list of entries with a map from key and a
// map from object to entry.
template <class Key, class Hash, class Obj> class BoundedCache
{
public:
    explicit BoundedCache(size_t nMax) : m_nMax(nMax) {}

    template <class Make> Obj* Acquire(const Key& key, Make make)
    {
        auto it = m_byKey.find(key);
        if (it != m_byKey.end()) {
            m_entries.splice(m_entries.begin(), m_entries, it->second);
            ++it->second->nPins;
            return it->second->pObj.get();
        }
        if (m_entries.size() >= m_nMax && !DropOldestUnpinned())
            return nullptr;
        std::unique_ptr<Obj> pObj(new Obj);
        if (!make(*pObj) || !pObj->m_hObject)
            return nullptr;
        m_entries.push_front(Entry{key, std::move(pObj), 1});
        m_byKey[key] = m_entries.begin();
        m_byObj[m_entries.front().pObj.get()] = m_entries.begin();
        return m_entries.front().pObj.get();
    }

    bool Release(const CGdiObject* pObj)
    {
        auto it = m_byObj.find(pObj);
        if (it == m_byObj.end())
            return false;
        if (it->second->nPins > 0)
            --it->second->nPins;
        return true;
    }

    void RemoveUnused()
    {
        for (auto it = m_entries.begin(); it != m_entries.end();)
            it = it->nPins == 0 ? Erase(it) : std::next(it);
    }

    int GetCount() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        Key key;
        std::unique_ptr<Obj> pObj;
        int nPins;
    };
    using Iter = typename std::list<Entry>::iterator;

    Iter Erase(Iter it)
    {
        m_byObj.erase(it->pObj.get());
        m_byKey.erase(it->key);
        return m_entries.erase(it);
    }

    bool DropOldestUnpinned()
    {
        for (auto it = m_entries.end(); it != m_entries.begin();) {
            --it;
            if (it->nPins == 0) {
                Erase(it);
                return true;
            }
        }
        return false;
    }

    size_t m_nMax;
    std::list<Entry> m_entries;
    std::unordered_map<Key, Iter, Hash> m_byKey;
    std::unordered_map<const CGdiObject*, Iter> m_byObj;
};

} // namespace fop_draw_cache

using namespace fop_draw_cache;

namespace {
FOPDrawObjectCache* s_pInstance = nullptr;
BOOL s_bEnabled = TRUE;
} // namespace

struct FOPDrawObjectCache::Impl
{
    BoundedCache<FontKey, FontKeyHash, CFont> fonts{kMaxFonts};
    BoundedCache<BrushKey, BrushKeyHash, CBrush> brushes{kMaxBrushes};
    BoundedCache<PenKey, PenKeyHash, CPen> pens{kMaxPens};
};

FOPDrawObjectCache::FOPDrawObjectCache() : m_pImpl(new Impl), m_dwThread(::GetCurrentThreadId()) {}

FOPDrawObjectCache::~FOPDrawObjectCache()
{
    delete m_pImpl;
}

FOPDrawObjectCache* FOPDrawObjectCache::GetInstance()
{
    if (!s_pInstance)
        s_pInstance = new FOPDrawObjectCache;
    return s_pInstance;
}

void FOPDrawObjectCache::DestroyInstance()
{
    if (!s_pInstance)
        return;
    s_pInstance->RemoveUnused();
    if (s_pInstance->GetFontCount() + s_pInstance->GetBrushCount() + s_pInstance->GetPenCount() > 0)
        return;
    delete s_pInstance;
    s_pInstance = nullptr;
}

void FOPDrawObjectCache::SetEnabled(BOOL bEnabled)
{
    s_bEnabled = bEnabled;
}

BOOL FOPDrawObjectCache::IsEnabled()
{
    return s_bEnabled;
}

BOOL FOPDrawObjectCache::IsOwnThread()
{
    return s_bEnabled && ::GetCurrentThreadId() == m_dwThread;
}

CFont* FOPDrawObjectCache::AcquireFont(const LOGFONT& lf)
{
    if (!IsOwnThread())
        return nullptr;
    FontKey key;
    std::memset(&key, 0, sizeof key);
    std::memcpy(&key.lf, &lf, offsetof(LOGFONT, lfFaceName));
    for (int i = 0; i < LF_FACESIZE - 1 && lf.lfFaceName[i]; ++i)
        key.lf.lfFaceName[i] = lf.lfFaceName[i];
    return m_pImpl->fonts.Acquire(key, [&](CFont& f) { return f.CreateFontIndirect(&key.lf); });
}

CBrush* FOPDrawObjectCache::AcquireSolidBrush(COLORREF cr)
{
    if (!IsOwnThread())
        return nullptr;
    return m_pImpl->brushes.Acquire(BrushKey{0, cr}, [&](CBrush& b) { return b.CreateSolidBrush(cr); });
}

CBrush* FOPDrawObjectCache::AcquirePatternBrush(int nPattern)
{
    if (!IsOwnThread())
        return nullptr;
    return m_pImpl->brushes.Acquire(BrushKey{1, DWORD(nPattern)},
                                    [&](CBrush& b) { return b.CreatePatternBrush(gfxData.GetPatternBitmap(nPattern)); });
}

CPen* FOPDrawObjectCache::AcquirePen(int nStyle, int nWidth, COLORREF cr)
{
    if (!IsOwnThread())
        return nullptr;
    return m_pImpl->pens.Acquire(PenKey{nStyle, nWidth, cr}, [&](CPen& p) { return p.CreatePen(nStyle, nWidth, cr); });
}

BOOL FOPDrawObjectCache::Release(const CGdiObject* pObject)
{
    // Other threads never get cached objects; their lookups would race.
    if (!pObject || !s_pInstance || ::GetCurrentThreadId() != s_pInstance->m_dwThread)
        return FALSE;
    Impl* p = s_pInstance->m_pImpl;
    return p->fonts.Release(pObject) || p->brushes.Release(pObject) || p->pens.Release(pObject);
}

void FOPDrawObjectCache::RemoveUnused()
{
    m_pImpl->fonts.RemoveUnused();
    m_pImpl->brushes.RemoveUnused();
    m_pImpl->pens.RemoveUnused();
}

int FOPDrawObjectCache::GetFontCount() const
{
    return m_pImpl->fonts.GetCount();
}

int FOPDrawObjectCache::GetBrushCount() const
{
    return m_pImpl->brushes.GetCount();
}

int FOPDrawObjectCache::GetPenCount() const
{
    return m_pImpl->pens.GetCount();
}
