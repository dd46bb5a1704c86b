#pragma once
// Test doubles of the drawing-shape tests: a canvas that records what shapes
// tell it, and a shape that counts its live instances and opens its
// protected state to the tests.

#include "canvas/CFOPCanvasCore.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOPPropertyExtCache.h"

#include <vector>

class RecordingCanvas : public CFOPCanvasCore
{
public:
    struct Notice
    {
        CFODrawShape* pShape;
        int nId;
        CFOBaseProperties* pProp;
    };
    std::vector<Notice> notices;
    std::vector<int> addiIds;
    std::vector<int> stopped;
    FO_VALUE lastAddiValue;

    void OnShapePropertyChange(CFODrawShape* pShape, const int* pId, CFOBaseProperties* pProp) override
    {
        notices.push_back({pShape, *pId, pProp});
    }
    void OnShapeAddiPropertyChange(CFODrawShape*, const int& nId, FO_FIELD* pField) override
    {
        addiIds.push_back(nId);
        lastAddiValue = pField->m_varValue;
    }
    void UnregisterTimerEvent(int nTimerId) override { stopped.push_back(nTimerId); }
};

class CountedShape : public CFODrawShape
{
public:
    static inline int live = 0;
    static inline std::vector<CString> stateChanges;
    CountedShape() { ++live; }
    CountedShape(const CountedShape& o) : CFODrawShape(o) { ++live; }
    ~CountedShape() override { --live; }
    CountedShape& operator=(const CountedShape& o)
    {
        CFODrawShape::operator=(o);
        return *this;
    }
    CFODrawShape* Copy() const override { return new CountedShape(*this); }

    void DoStateChange(const CString& strState) override
    {
        // What the bag held when the change was announced.
        stateChanges.push_back(strState + "|" + GetStateType());
    }

    BOOL RectsDirty() const { return m_bRectsDirty; }
    void ClearRectsDirty() { m_bRectsDirty = FALSE; }
    void StartFlash(int nId) { m_nFlashTimerId = nId; }
    CObject* PropAt(long i) { return static_cast<CObject*>(m_listProp.GetAt(i)); }
    CArray<int, int>& PropIndex() { return m_arPropIndex; }
    BOOL Selected() const { return m_bSelected; }
    CFOBrushObject*& BrushSlot() { return m_pBrushObject; }
    CFOPenObject*& PenSlot() { return m_pPenObject; }
    CFOPenObject*& TrackPenSlot() { return m_pTrackPenObject; }
    CFOFontObject*& FontSlot() { return m_pFontObject; }
    CFOBrushObject*& ShadowBrushSlot() { return m_pShadowBrushObject; }
    COLORREF CacheBk() const { return m_crCacheBkColor; }
    COLORREF CacheLine() const { return m_crCacheLineColor; }
    COLORREF CacheFont() const { return m_crCacheFontColor; }
    BOOL CacheValid() const { return m_bCacheValid; }
    int NameIndex() const { return m_nNameIndex; }
    void SetNameIndex(int n) { m_nNameIndex = n; }
    BOOL& StateVisible() { return m_bStateVisible; }
    BOOL& StateLock() { return m_bStateLock; }
};

// An open shape: its line defaults come from the style's line-shape values.
class OpenShape : public CountedShape
{
public:
    BOOL IsShapeClosed() const override { return FALSE; }
};

// Drops the pooled objects no shape holds any more.
inline void CleanPool()
{
    CFOPPropertyExtCache* pool = CFOPPropertyExtCache::GetInstance();
    pool->m_bChanged = TRUE;
    pool->ClearAll();
}
