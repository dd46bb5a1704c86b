#pragma once
// Process-wide caches that let shapes and windows share one GDI pen, brush
// or font per description.
//
// A client makes a new object, puts it into a CFOSmartPtr, stores the wanted
// description and asks the cache's singleton to find it; the holder it gets
// back refers to the shared object. The GDI object is made on the first
// GetPen / GetBrush / GetFont and dies with the object's last reference.
//
// Invariants: each list entry holds one reference to its object; for pens
// and brushes every entry's key is in the map, mapped to that entry's
// object; a cache holds at most one entry per key (pens, brushes) or per
// equal description (fonts), and at most 300 entries. Eviction only drops
// the cache's reference: clients that still hold an object keep using it.
//
// User-interface thread only; nothing is locked.

#include "framework/CGdiObject.h"
#include "framework/CList.h"
#include "framework/CMap.h"
#include "framework/CString.h"
#include "shapes/core/CFOSmartPtr.h"
#include "shapes/core/FOIUnknown.h"

class CDC;

// Cache keys are doubles; they hash as their unsigned 32-bit value.
template <> inline UINT HashKey<double>(double key)
{
    return UINT(DWORD(key)) >> 4;
}

class MVX_API FOPenInfo
{
public:
    // width + 100 * style + 1000 * colour, wrapping in 32 bits.
    double GetVal() const;

    int m_nPenStyle = 0;
    // -1 stands for 1.
    int m_nPenWidth = 1;
    COLORREF m_crPen = 0;
};

class MVX_API FOBrushInfo
{
public:
    // type + 100 * colour, wrapping in 32 bits.
    double GetVal() const;

    // 0 hollow, 1 and 2 solid, 3 to 41 pattern type - 3, 42 and up none.
    int m_nBrushType = 1;
    COLORREF m_crBrush = 0xFFFFFF;
};

class MVX_API FOFontInfo
{
public:
    // The library's default face, height, colour and weight; the point size
    // of that height on the screen.
    FOFontInfo();
    FOFontInfo(const FOFontInfo& src) = default;
    FOFontInfo& operator=(const FOFontInfo& src) = default;
    virtual ~FOFontInfo() {}

    // Also sets the height from the point size.
    void SetPointSize(const int& nPointSize);

    CString m_strFaceName;
    int m_nPointSize;
    // Logical units; 0 or less makes the font from the point size.
    int m_nHeight;
    // Part of the description and of equality; the font does not use it.
    COLORREF m_crFont;
    int m_nWeight;
    int m_bItalic = 0;
    int m_bUnderline = 0;
    int m_bStrikeout = 0;

protected:
    virtual int GetLogPoint(const int& nPointSize, CDC* pDC, int nFlag);
};

class MVX_API CFOPenObject : public FOIUnknown
{
    DECLARE_SERIAL(CFOPenObject)

public:
    CFOPenObject() {}
    virtual ~CFOPenObject();
    virtual void Serialize(CArchive& ar) {}

    // Style, colour and width.
    virtual BOOL operator==(const CFOPenObject& other) const;

    // Made on the first call and kept.
    CPen* GetPen();
    // A new pen of the description; the caller owns it.
    CPen* CreatePen();
    void GetPenInfo(FOPenInfo* pInfo) const { *pInfo = m_info; }
    // Does not drop a pen already made.
    void SetPenInfo(const FOPenInfo& info) { m_info = info; }
    double GetVal() const { return m_info.GetVal(); }

protected:
    CPen* m_pPen = nullptr;
    FOPenInfo m_info;
};

class MVX_API CFOBrushObject : public FOIUnknown
{
    DECLARE_SERIAL(CFOBrushObject)

public:
    CFOBrushObject() {}
    virtual ~CFOBrushObject();
    virtual void Serialize(CArchive& ar) {}

    // Colour and type.
    virtual BOOL operator==(const CFOBrushObject& other) const;

    CBrush* GetBrush();
    CBrush* CreateBrush();
    void GetBrushInfo(FOBrushInfo* pInfo) const { *pInfo = m_info; }
    void SetBrushInfo(const FOBrushInfo& info) { m_info = info; }
    double GetVal() const { return m_info.GetVal(); }
    // The library's 8 x 8 pattern bitmap number n; never null.
    CBitmap* GetPatternBitmap(int n);

protected:
    CBrush* m_pBrush = nullptr;
    FOBrushInfo m_info;
};

class MVX_API CFOFontObject : public FOIUnknown
{
    DECLARE_SERIAL(CFOFontObject)

public:
    CFOFontObject() {}
    virtual ~CFOFontObject();
    virtual void Serialize(CArchive& ar) {}

    virtual int GetLogPoint(const int& nPointSize, CDC* pDC, int nFlag);
    // Face (exact case), colour, height, weight, the three flags and the
    // point size.
    virtual BOOL operator==(const CFOFontObject& other) const;

    CFont* GetFont(CDC* pDC);
    // Face names longer than the platform's 31 characters are cut.
    CFont* CreateFont(CDC* pDC);
    void GetFontInfo(FOFontInfo* pInfo) const { *pInfo = m_info; }
    void SetFontInfo(const FOFontInfo& info) { m_info = info; }

protected:
    CFont* m_pFont = nullptr;
    FOFontInfo m_info;
};

class MVX_API CFOPenCache : public CList<CFOSmartPtr<CFOPenObject>>
{
public:
    CFOPenCache();
    virtual ~CFOPenCache();

    static CFOPenCache* GetInstance();
    static void DestroyInstance();

    // Points sp at the cached object of its description, or caches sp's own
    // object; returns sp.
    CFOSmartPtr<CFOPenObject>& FindPen(CFOSmartPtr<CFOPenObject>& sp);
    // Drops the entries nobody else holds.
    void RemoveData();
    // Empties the cache once it holds 20 entries or more.
    void RefreshData();

    static CFOPenCache* m_psPenCache;

protected:
    void RemoveEntry(POSITION pos);

    CMap<double, double, CFOPenObject*, CFOPenObject*> m_mapKeys;
};

class MVX_API CFOBrushCache : public CList<CFOSmartPtr<CFOBrushObject>>
{
public:
    CFOBrushCache();
    virtual ~CFOBrushCache();

    static CFOBrushCache* GetInstance();
    static void DestroyInstance();

    CFOSmartPtr<CFOBrushObject>& FindBrush(CFOSmartPtr<CFOBrushObject>& sp);
    void RemoveData();
    void RefreshData();

    static CFOBrushCache* m_psBrushCache;

protected:
    void RemoveEntry(POSITION pos);

    CMap<double, double, CFOBrushObject*, CFOBrushObject*> m_mapKeys;
};

class MVX_API CFOFontCache : public CList<CFOSmartPtr<CFOFontObject>>
{
public:
    CFOFontCache();
    virtual ~CFOFontCache();

    static CFOFontCache* GetInstance();
    static void DestroyInstance();

    // On a hit the cache's own holder, sp left as it was; otherwise sp, whose
    // object is now cached. pDC is not used.
    CFOSmartPtr<CFOFontObject>& FindFont(CFOSmartPtr<CFOFontObject>& sp, CDC* pDC);
    void RemoveData();
    void RefreshData();

    static CFOFontCache* m_psFontCache;
};
