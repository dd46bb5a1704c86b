#include "render/FOPMetafile.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CFile.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The 18-byte header of a Windows metafile.
#pragma pack(push, 2)
struct WmfHeader
{
    WORD type, headerSize, version;
    DWORD size;   // in 16-bit words
    WORD objects;
    DWORD maxRecord;
    WORD parameters;
};
#pragma pack(pop)
static_assert(sizeof(WmfHeader) == 18, "metafile header is 18 bytes");

// Archived metafiles above this size are taken for damage.
const LONG kMaxArchivedBytes = 0x10000000;

// The platform's player trusts every record size it meets, so the records
// are walked first: each at least 3 words and inside the metafile, the last
// the end-of-file record ending exactly at the header's size, and the
// header's largest record at least the largest one walked and not beyond
// the whole.
bool RecordsAreSound(const BYTE* data, DWORD bytes)
{
    WmfHeader mh;
    if (bytes < sizeof(mh))
        return false;
    std::memcpy(&mh, data, sizeof(mh));
    const DWORD words = bytes / 2;
    if (mh.headerSize != sizeof(WmfHeader) / 2 || mh.size != words || mh.maxRecord > words)
        return false;
    DWORD at = mh.headerSize, largest = 0;
    while (words - at >= 3)
    {
        DWORD size;
        WORD function;
        std::memcpy(&size, data + at * 2, sizeof(size));
        std::memcpy(&function, data + at * 2 + 4, sizeof(function));
        if (size < 3 || size > words - at)
            return false;
        if (size > largest)
            largest = size;
        at += size;
        if (function == 0)
            return size == 3 && at == words && largest <= mh.maxRecord;
    }
    return false;
}

} // namespace

FOPMetafile::FOPMetafile() : m_pBits(nullptr), m_nSize(0)
{
    std::memset(m_header, 0, sizeof(m_header));
}

FOPMetafile::FOPMetafile(const FOPMetafile& src) : FOPMetafile()
{
    *this = src;
}

FOPMetafile::FOPMetafile(HMETAFILE hMetafile) : FOPMetafile()
{
    HENHMETAFILE h = ConvertWMFtoEMF(hMetafile);
    if (h)
    {
        TakeEnhMetafile(h);
        ::DeleteEnhMetaFile(h);
    }
}

FOPMetafile::FOPMetafile(HENHMETAFILE hEnhMetafile) : FOPMetafile()
{
    TakeEnhMetafile(hEnhMetafile);
}

FOPMetafile::~FOPMetafile()
{
    std::free(m_pBits);
}

FOPMetafile& FOPMetafile::operator=(const FOPMetafile& src)
{
    if (this == &src)
        return *this;
    BYTE* bits = nullptr;
    if (src.m_pBits && src.m_nSize > 0)
    {
        bits = static_cast<BYTE*>(std::malloc(src.m_nSize));
        if (!bits)
            return *this;
        std::memcpy(bits, src.m_pBits, src.m_nSize);
    }
    std::free(m_pBits);
    m_pBits = bits;
    m_nSize = bits ? src.m_nSize : 0;
    std::memcpy(m_header, src.m_header, sizeof(m_header));
    return *this;
}

BOOL FOPMetafile::TakeEnhMetafile(HENHMETAFILE hEnh)
{
    if (!hEnh)
        return FALSE;
    BYTE header[sizeof(m_header)] = {};
    if (!::GetEnhMetaFileHeader(hEnh, sizeof(header), reinterpret_cast<ENHMETAHEADER*>(header)))
        return FALSE;
    const UINT size = ::GetEnhMetaFileBits(hEnh, 0, nullptr);
    if (!size)
        return FALSE;
    BYTE* bits = static_cast<BYTE*>(std::malloc(size));
    if (!bits)
        return FALSE;
    if (::GetEnhMetaFileBits(hEnh, size, bits) != size)
    {
        std::free(bits);
        return FALSE;
    }
    std::free(m_pBits);
    m_pBits = bits;
    m_nSize = LONG(size);
    std::memcpy(m_header, header, sizeof(m_header));
    return TRUE;
}

void FOPMetafile::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        const LONG size = m_pBits ? m_nSize : 0;
        ar << size;
        ar.Write(m_header, sizeof(m_header));
        if (size > 0)
            ar.Write(m_pBits, UINT(size));
        return;
    }
    LONG size = 0;
    ar >> size;
    BYTE header[sizeof(m_header)];
    if (ar.Read(header, sizeof(header)) != sizeof(header))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    if (size < 0 || size > kMaxArchivedBytes)
        AfxThrowArchiveException(CArchiveException::generic);
    // Read in pieces so that a damaged size cannot demand memory the
    // archive does not hold.
    std::vector<BYTE> bits;
    const UINT kChunk = 0x10000;
    while (bits.size() < size_t(size))
    {
        const UINT n = UINT(size - LONG(bits.size())) < kChunk ? UINT(size - LONG(bits.size())) : kChunk;
        const size_t at = bits.size();
        bits.resize(at + n);
        if (ar.Read(bits.data() + at, n) != n)
            AfxThrowArchiveException(CArchiveException::endOfFile);
    }
    BYTE* copy = nullptr;
    if (size > 0)
    {
        copy = static_cast<BYTE*>(std::malloc(size));
        if (!copy)
            AfxThrowArchiveException(CArchiveException::generic);
        std::memcpy(copy, bits.data(), size);
    }
    std::free(m_pBits);
    m_pBits = copy;
    m_nSize = size;
    std::memcpy(m_header, header, sizeof(m_header));
}

BOOL FOPMetafile::LoadMetafile(const CString& strPath)
{
    HENHMETAFILE h = ::GetEnhMetaFileA(strPath);
    if (!h)
    {
        FOP_PMFILEHEADER placeable;
        HMETAFILE wmf = GetMetafile(strPath, placeable);
        if (!wmf)
            return FALSE;
        h = ConvertWMFtoEMF(wmf, placeable);
        ::DeleteMetaFile(wmf);
        if (!h)
            return FALSE;
    }
    const BOOL ok = TakeEnhMetafile(h);
    ::DeleteEnhMetaFile(h);
    return ok;
}

BOOL FOPMetafile::Draw(CDC* pDC, const CRect& rect)
{
    if (!m_pBits || m_nSize <= 0 || !pDC || !pDC->GetSafeHdc())
        return FALSE;
    HENHMETAFILE h = ::SetEnhMetaFileBits(UINT(m_nSize), m_pBits);
    if (!h)
        return FALSE;
    const BOOL ok = ::PlayEnhMetaFile(pDC->GetSafeHdc(), h, &rect);
    ::DeleteEnhMetaFile(h);
    return ok;
}

RECTL FOPMetafile::Bounds() const
{
    RECTL r;
    std::memcpy(&r, m_header + offsetof(ENHMETAHEADER, rclBounds), sizeof(r));
    return r;
}

int FOPMetafile::GetWidth() const
{
    const RECTL r = Bounds();
    return std::abs(int(r.right - r.left));
}

int FOPMetafile::GetHeight() const
{
    const RECTL r = Bounds();
    return std::abs(int(r.bottom - r.top));
}

HMETAFILE FOPMetafile::GetMetafile(CString strPath, FOP_PMFILEHEADER& header)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite))
        return nullptr;
    HMETAFILE result = nullptr;
    try
    {
        const DWORD length = file.GetLength();
        WmfHeader mh;
        if (length >= sizeof(FOP_PMFILEHEADER) + sizeof(WmfHeader) &&
            file.Read(&header, sizeof(header)) == sizeof(header) &&
            file.Read(&mh, sizeof(mh)) == sizeof(mh))
        {
            // The metafile's own size must fit the file and hold its header.
            const DWORD bytes = mh.size * 2;
            const DWORD room = length - DWORD(sizeof(FOP_PMFILEHEADER));
            if (mh.headerSize == sizeof(WmfHeader) / 2 && mh.size <= room / 2 && bytes >= sizeof(WmfHeader))
            {
                std::vector<BYTE> data(bytes);
                file.Seek(sizeof(FOP_PMFILEHEADER), CFile::begin);
                if (file.Read(data.data(), bytes) == bytes && RecordsAreSound(data.data(), bytes))
                    result = ::SetMetaFileBitsEx(bytes, data.data());
            }
        }
        file.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        file.Abort();
    }
    return result;
}

HENHMETAFILE FOPMetafile::CreateMetafile() const
{
    if (!m_pBits || m_nSize <= 0)
        return nullptr;
    return ::SetEnhMetaFileBits(UINT(m_nSize), m_pBits);
}

namespace {

HENHMETAFILE ConvertWithPicture(HMETAFILE hMetafile, const METAFILEPICT& mfp)
{
    const UINT size = ::GetMetaFileBitsEx(hMetafile, 0, nullptr);
    if (!size)
        return nullptr;
    std::vector<BYTE> data(size);
    if (::GetMetaFileBitsEx(hMetafile, size, data.data()) != size)
        return nullptr;
    HWND desktop = ::GetDesktopWindow();
    HDC ref = ::GetDC(desktop);
    HENHMETAFILE h = ::SetWinMetaFileBits(size, data.data(), ref, &mfp);
    ::ReleaseDC(desktop, ref);
    return h;
}

} // namespace

HENHMETAFILE FOPMetafile::ConvertWMFtoEMF(HMETAFILE hMetafile, const FOP_PMFILEHEADER& placeable)
{
    if (!hMetafile)
        return nullptr;
    const int w = std::abs(placeable.right - placeable.left), h = std::abs(placeable.bottom - placeable.top);
    if (!placeable.inch || !w || !h)
        return ConvertWMFtoEMF(hMetafile);
    // Extents in hundredths of a millimetre.
    METAFILEPICT mfp = {MM_ANISOTROPIC, MulDiv(w, 2540, placeable.inch), MulDiv(h, 2540, placeable.inch), hMetafile};
    return ConvertWithPicture(hMetafile, mfp);
}

HENHMETAFILE FOPMetafile::ConvertWMFtoEMF(HMETAFILE hMetafile)
{
    if (!hMetafile)
        return nullptr;
    METAFILEPICT mfp = {MM_TEXT, 100, 100, hMetafile};
    return ConvertWithPicture(hMetafile, mfp);
}

BOOL FOPMetafile::RemoveData()
{
    std::free(m_pBits);
    m_pBits = nullptr;
    m_nSize = 0;
    std::memset(m_header, 0, sizeof(m_header));
    return TRUE;
}
