#pragma once
// Fixtures of the area shape tests: a heap shape held by the test, archive
// bytes, outline points and a small drawing surface.

#include <gtest/gtest.h>

#include "framework/CArchive.h"
#include "tests/ArchiveTestBytes.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "shapes/core/CFODrawShape.h"
#include "tests/TopDownDib.h"

#include <cstdio>
#include <string>
#include <vector>

template <class T> struct Hold
{
    T* p;
    template <class... A> explicit Hold(A... a) : p(new T(a...)) { p->AddRef(); }
    ~Hold() { p->Release(); }
    T* operator->() const { return p; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

inline Bytes ShapeBytes(CFODrawShape& shape)
{
    return StoredBytes([&](CArchive& ar) { shape.Serialize(ar); });
}

// Loads the bytes into the shape; the archive exception's cause, or -1.
inline int LoadShape(CFODrawShape& shape, const Bytes& bytes)
{
    Bytes data(bytes);
    BYTE none = 0;
    CMemFile file(data.empty() ? &none : data.data(), UINT(data.size()));
    CArchive ar(&file, CArchive::load);
    try {
        shape.Serialize(ar);
        ar.Close();
    } catch (CArchiveException* e) {
        const int n = e->m_cause;
        e->Delete();
        return n;
    } catch (CException* e) {
        e->Delete();
        return 1000;
    }
    return -1;
}

inline std::vector<CPoint> Outline(const CFODrawShape& shape)
{
    std::vector<CPoint> v;
    const LPPOINT p = const_cast<CFODrawShape&>(shape).GetPoints();
    for (int i = 0; i < shape.GetPointCount(); i++)
        v.push_back(p[i]);
    return v;
}

inline std::string PointsText(const std::vector<CPoint>& pts)
{
    std::string s;
    char buf[48];
    for (const CPoint& p : pts) {
        snprintf(buf, sizeof buf, "(%ld,%ld)", long(p.x), long(p.y));
        s += buf;
    }
    return s;
}

// A 32-bit top-down DIB section selected into a memory DC, white.
class Surface
{
public:
    Surface(int w, int h) : m_w(w), m_h(h)
    {
        BITMAPINFO bi = TopDownDib32(w, h);
        m_bmp = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_dc.Attach(::CreateCompatibleDC(nullptr));
        m_old = ::SelectObject(m_dc.m_hDC, m_bmp);
        for (int i = 0; i < w * h; i++)
            m_bits[i] = 0xFFFFFF;
    }
    ~Surface()
    {
        ::SelectObject(m_dc.m_hDC, m_old);
        m_dc.DeleteDC();
        ::DeleteObject(m_bmp);
    }
    CDC* DC() { return &m_dc; }
    // 0x00RRGGBB of the pixel.
    DWORD At(int x, int y) const
    {
        ::GdiFlush();
        return m_bits[y * m_w + x] & 0xFFFFFF;
    }
    BOOL IsWhite(int x, int y) const { return At(x, y) == 0xFFFFFF; }
    int CountNonWhite() const
    {
        ::GdiFlush();
        int n = 0;
        for (int i = 0; i < m_w * m_h; i++)
            n += (m_bits[i] & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }

private:
    int m_w, m_h;
    DWORD* m_bits = nullptr;
    HBITMAP m_bmp;
    HGDIOBJ m_old;
    CDC m_dc;
};

// A main shape that reports itself as a sub-graph by its class record.
class SubGraphLike : public CFODrawShape
{
public:
    CRuntimeClass* GetRuntimeClass() const override
    {
        static CRuntimeClass cls = {"CFOPSubGraphShape", int(sizeof(SubGraphLike)), 0xFFFF, nullptr,
                                    RUNTIME_CLASS(CFODrawShape), nullptr};
        return &cls;
    }
};

// The anchor state of a shape, read through a subclass.
template <class T> class Exposed : public T
{
public:
    FOPFloat LocalAnchor() const { return this->m_dptAnchor; }
    CPoint Anchor() const { return this->m_ptAnchor; }
    CPoint TrackAnchor() const { return this->m_ptTrackAnchor; }
    std::vector<CPoint> TrackPoints() const
    {
        std::vector<CPoint> v;
        for (int i = 0; i < this->m_nTrackPointCount; i++)
            v.push_back(this->m_lpTrackPoints[i]);
        return v;
    }
    void PatchVersion(int n) { this->m_nShapeVersion = n; }
};

// The bytes with the 4-byte version at the front replaced.
inline Bytes WithVersion(Bytes bytes, int nVersion)
{
    for (int i = 0; i < 4; i++)
        bytes[size_t(i)] = BYTE(nVersion >> (8 * i));
    return bytes;
}
