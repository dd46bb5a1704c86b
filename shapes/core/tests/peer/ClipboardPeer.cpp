// A second process for the clipboard tests of the shape base: it reads the
// shape format that the test process put on the clipboard, or puts a
// shape record of its own there.
//
//   clipboard_peer read OUT      writes OUT.raw (the format's bytes) and,
//                                when a shape could be read, OUT.shape
//                                (the shape's record as it stores it)
//   clipboard_peer write NAME [N] puts a drawing shape named NAME, its
//                                record cut to N bytes when N is given
//
// Exit codes: 0 done, 1 bad arguments or OLE unavailable, 2 the format's
// data held no shape, 3 the format is not on the clipboard, 4 a file or
// the clipboard could not be written.

#include "framework/AfxOle.h"
#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "framework/COleDataObject.h"
#include "framework/COleDataSource.h"
#include "shapes/core/CFODrawShape.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

typedef std::vector<BYTE> Bytes;

bool WriteFileBytes(const std::string& path, const void* p, size_t n)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(p, 1, n, f) == n;
    return std::fclose(f) == 0 && ok;
}

// The record the format carries: the class, then the shape's own record.
Bytes ShapeRecord(CFODrawShape& shape)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteClass(shape.GetRuntimeClass());
        shape.Serialize(ar);
        ar.Close();
    }
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

int Read(const std::string& out)
{
    COleDataObject data;
    if (!data.AttachClipboard())
        return 1;
    const CLIPFORMAT cf = CFODrawShape::GetClipboardFormat();
    if (!data.IsDataAvailable(cf))
        return 3;
    HGLOBAL raw = data.GetGlobalData(cf);
    if (!raw)
        return 3;
    const void* p = ::GlobalLock(raw);
    const bool written = p && WriteFileBytes(out + ".raw", p, ::GlobalSize(raw));
    ::GlobalUnlock(raw);
    ::GlobalFree(raw);
    if (!written)
        return 4;

    std::unique_ptr<CFODrawShape> shape(CFODrawShape::CreateFromOleData(&data));
    if (!shape)
        return 2;
    const Bytes record = ShapeRecord(*shape);
    return WriteFileBytes(out + ".shape", record.data(), record.size()) ? 0 : 4;
}

int Write(const char* name, long cut)
{
    CFODrawShape shape;
    POINT pts[4] = {{10, 10}, {90, 10}, {90, 50}, {10, 50}};
    shape.SetPoints(pts, 4);
    shape.SetObjectName(name);
    Bytes record = ShapeRecord(shape);
    if (cut >= 0 && size_t(cut) < record.size())
        record.resize(size_t(cut));

    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, record.empty() ? 1 : record.size());
    if (!h)
        return 4;
    if (!record.empty())
        std::memcpy(::GlobalLock(h), record.data(), record.size());
    ::GlobalUnlock(h);
    auto* source = new COleDataSource;
    source->CacheGlobalData(CFODrawShape::GetClipboardFormat(), h);
    try {
        source->SetClipboard();
    } catch (CException* e) {
        e->Delete();
        source->InternalRelease();
        return 4;
    }
    // The data stay on the clipboard after this process ends.
    return ::OleFlushClipboard() == S_OK ? 0 : 4;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || !AfxOleInit())
        return 1;
    const std::string mode = argv[1];
    if (mode == "read")
        return Read(argv[2]);
    if (mode == "write")
        return Write(argv[2], argc > 3 ? std::strtol(argv[3], nullptr, 10) : -1);
    return 1;
}
