#pragma once
// An enhanced metafile kept as its bytes and its header, so that it can be
// copied, archived and played into any device context. Windows metafiles,
// placeable ones from files too, become enhanced metafiles on the way in.

#include "framework/Framework.h"
#include "framework/CRect.h"
#include "framework/CString.h"

class CArchive;
class CDC;

#pragma pack(push, 2)
// The 22-byte header that opens a placeable Windows metafile file.
struct FOP_PMFILEHEADER
{
    DWORD key;
    WORD hmf;
    short left, top, right, bottom;
    WORD inch;
    DWORD reserved;
    WORD checksum;
};
#pragma pack(pop)
static_assert(sizeof(FOP_PMFILEHEADER) == 22, "placeable header is 22 bytes");

class MVX_API FOPMetafile
{
public:
    FOPMetafile();
    FOPMetafile(const FOPMetafile& src);
    explicit FOPMetafile(HMETAFILE hMetafile);
    explicit FOPMetafile(HENHMETAFILE hEnhMetafile);
    virtual ~FOPMetafile();
    // Size, the 100 header bytes, then the metafile bytes. A damaged record
    // raises CArchiveException and leaves the holder as it was.
    virtual void Serialize(CArchive& ar);

    FOPMetafile& operator=(const FOPMetafile& src);

    // An enhanced metafile file, or else a placeable Windows metafile file.
    BOOL LoadMetafile(const CString& strPath);
    BOOL Draw(CDC* pDC, const CRect& rect);
    int GetWidth() const;
    int GetHeight() const;
    // A placeable Windows metafile file; null when it cannot be read. The
    // caller owns the handle.
    static HMETAFILE GetMetafile(CString strPath, FOP_PMFILEHEADER& header);
    // An enhanced metafile file, read and walked here before the platform
    // sees it; null when it cannot be read or is not sound. The caller owns
    // the handle.
    static HENHMETAFILE ReadEnhMetafile(const CString& strPath);
    // New handles that the caller owns; null when empty or on failure.
    HENHMETAFILE CreateMetafile() const;
    static HENHMETAFILE ConvertWMFtoEMF(HMETAFILE hMetafile);
    // The same for a metafile read from a placeable file: the placeable
    // bounding box and units give the picture its size.
    static HENHMETAFILE ConvertWMFtoEMF(HMETAFILE hMetafile, const FOP_PMFILEHEADER& placeable);
    BOOL RemoveData();
    // Whether the bytes are an enhanced metafile whose records lie inside it
    // and keep their counts, offsets and object indices inside themselves:
    // the platform's player trusts them.
    static BOOL IsSoundEnhMetafile(const BYTE* pBits, UINT nSize);
    static BOOL IsSoundEnhMetafile(HENHMETAFILE hEnh);
    // A Windows metafile record of the given size whose counts and bitmap
    // keep inside it and whose object indices are below objects.
    static bool IsSoundWindowsRecord(const BYTE* pRecord, DWORD nWords, WORD nObjects);
    // PlayEnhMetaFile for metafiles from outside: stops, answering FALSE,
    // before an ellipse, round rectangle, arc, chord, pie or angle arc whose box
    // is more than kMaxPlayedExtent device units wide or high in hDC, and
    // before text whose font cell is more than kMaxPlayedTextSize.
    static BOOL PlayBounded(HDC hDC, HENHMETAFILE hEnh, const RECT* pRect);
    // The platform's player takes time in proportion to such a box and
    // minutes over a hundred million units; no surface the renderer draws
    // on (bitmaps of at most 8192 pixels a side, pages at printer
    // resolution) comes near this side.
    static constexpr double kMaxPlayedExtent = 65536.0;
    // Glyphs are drawn whole, in time and memory in proportion to their
    // area: a letter of this size is 3.4 inches high at 1200 dots an inch.
    static constexpr double kMaxPlayedTextSize = 4096.0;

    const BYTE* GetBits() const { return m_pBits; }
    LONG GetSize() const { return m_nSize; }
    const BYTE* GetHeaderBytes() const { return m_header; }

protected:
    // Takes the header and bytes of an enhanced metafile; FALSE leaves the
    // holder as it was.
    BOOL TakeEnhMetafile(HENHMETAFILE hEnh);
    RECTL Bounds() const;

    BYTE m_header[100];
    BYTE* m_pBits;
    LONG m_nSize;
};
