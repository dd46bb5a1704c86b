#pragma once
// What the reader tables share: archive bytes from a writer, an archive
// over an input, input files in the program's work folder and a small
// canvas to draw into.

#include "fuzz/FuzzReader.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CMemFile.h"
#include "geometry/FOPSimplePolygon.h"
#include "tests/TopDownDib.h"

#include <string>

template <class Store> FuzzBytes ArchiveBytes(Store store)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        ar.Close();
    }
    FuzzBytes bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

template <class T> FuzzBytes StoredBytes(T& object)
{
    return ArchiveBytes([&](CArchive& ar) { object.Serialize(ar); });
}

// Runs load on an archive over the input; its exceptions go to the guard.
template <class Load> FuzzOutcome LoadArchive(const FuzzBytes& input, Load load)
{
    FuzzBytes data(input);
    unsigned char none = 0;
    CMemFile file(data.empty() ? &none : data.data(), UINT(data.size()));
    CArchive ar(&file, CArchive::load);
    load(ar);
    ar.Close();
    return FuzzAccepted;
}

// An object of class T read from the input with its own Serialize.
template <class T> FuzzOutcome LoadSerial(const FuzzBytes& input)
{
    T object;
    return LoadArchive(input, [&](CArchive& ar) { object.Serialize(ar); });
}

inline FuzzOutcome Took(BOOL ok) { return ok ? FuzzAccepted : FuzzRefused; }

// The input written to <work folder>/input<ext>; the work folder is made
// by the program in its current folder (the build folder under ctest).
std::string FuzzInputFile(const FuzzBytes& input, const char* ext);
FuzzBytes FuzzReadFile(const std::string& path);

// A 32-bit DIB section of 64 x 64 pixels selected into a memory DC.
class FuzzCanvas
{
public:
    FuzzCanvas()
    {
        BITMAPINFO bi = TopDownDib32(64, 64);
        void* bits = nullptr;
        m_bmp = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_dc.Attach(::CreateCompatibleDC(nullptr));
        m_old = ::SelectObject(m_dc.m_hDC, m_bmp);
    }
    ~FuzzCanvas()
    {
        ::SelectObject(m_dc.m_hDC, m_old);
        m_dc.DeleteDC();
        ::DeleteObject(m_bmp);
    }
    CDC* DC() { return &m_dc; }

private:
    CDC m_dc;
    HBITMAP m_bmp;
    HGDIOBJ m_old;
};

// The four corners of the rectangle as an outline, clockwise from the
// top-left.
inline FOPSimplePolygon Frame(const CRect& rc)
{
    FOPSimplePolygon poly;
    poly.SetPointCount(4);
    poly[0] = FOPPoint(rc.left, rc.top);
    poly[1] = FOPPoint(rc.right, rc.top);
    poly[2] = FOPPoint(rc.right, rc.bottom);
    poly[3] = FOPPoint(rc.left, rc.bottom);
    return poly;
}
