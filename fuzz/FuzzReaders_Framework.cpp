// Readers of the framework: archive values and object records, the
// archived containers, text lines of stdio files and date text.

#include "fuzz/FuzzSupport.h"

#include "framework/CArray.h"
#include "framework/CList.h"
#include "framework/CMap.h"
#include "framework/CMapPtrToPtr.h"
#include "framework/CObArray.h"
#include "framework/CObList.h"
#include "framework/COleDateTime.h"
#include "framework/CStdioFile.h"
#include "framework/CToolBarResource.h"
#include "framework/COleClientItem.h"
#include "framework/COleControl.h"
#include "geometry/CFOMatrix.h"
#include "geometry/FOPLine.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPathPoint.h"
#include "geometry/FOPRect.h"

#include <algorithm>
#include <set>

namespace {

// ---- archive values

void ValueSeeds(std::vector<FuzzBytes>& out)
{
    const CString texts[] = {CString(), CString("line"), CString('x', 300), CString('y', 70000)};
    for (int i = 0; i < 4; ++i)
        out.push_back(ArchiveBytes([&](CArchive& ar) {
            ar << BYTE(i) << WORD(0x1234 * i) << int(-7 * i) << LONG(100000 * i) << DWORD(0xFFFF0000u >> i);
            ar << float(1.5f * i) << double(-2.25 * i) << texts[i];
            ar << COleDateTime(2000 + i, 1 + i, 2, 3, 4, 5);
            ar.WriteCount(DWORD(i == 3 ? 0x12345678 : 10 * i));
            ar << texts[(i + 1) % 4];
        }));
}

FuzzOutcome ValueRun(const FuzzBytes& input)
{
    return LoadArchive(input, [](CArchive& ar) {
        BYTE b; WORD w; int n; LONG l; DWORD d; float f; double x;
        CString s1, s2;
        COleDateTime dt;
        ar >> b >> w >> n >> l >> d >> f >> x >> s1 >> dt;
        ar.ReadCount();
        ar >> s2;
    });
}

// ---- object records: a count, then objects with back references

void ObjectSeeds(std::vector<FuzzBytes>& out)
{
    FOPathPoint point(CPoint(3, 4), 1);
    CFOMatrix matrix;
    FOPLine line;
    FOPPolygon polygon(FOPRect(0, 0, 10, 10));
    FOPPolyPolygon polys;
    polys.Insert(polygon);
    const CObject* sets[][5] = {{&point, nullptr, nullptr, nullptr, nullptr},
                                {&point, &matrix, &point, nullptr, &line},
                                {&polygon, &polys, &polygon, &matrix, &point},
                                {&line, &line, &polys, &polys, nullptr}};
    for (auto& set : sets)
        out.push_back(ArchiveBytes([&](CArchive& ar) {
            ar.WriteCount(5);
            for (const CObject* p : set)
                ar << p;
        }));
}

// Deletes every distinct object it was given, also on the way out of a throw.
struct OwnedObjects
{
    std::set<CObject*> objects;
    ~OwnedObjects()
    {
        for (CObject* p : objects)
            delete p;
    }
    void Take(CObject* p)
    {
        if (p)
            objects.insert(p);
    }
};

FuzzOutcome ObjectRun(const FuzzBytes& input)
{
    OwnedObjects owned;
    return LoadArchive(input, [&](CArchive& ar) {
        const DWORD n = ar.ReadCount();
        for (DWORD i = 0; i < n && i < 64; ++i)
            owned.Take(ar.ReadObject(nullptr));
    });
}

// ---- containers: a kind byte, then the container's own record

typedef CArray<int, int> IntArray;
typedef CArray<CString, const CString&> TextArray;
typedef CList<double, double> DoubleList;
typedef CMap<int, int, CString, LPCSTR> IntToText;

template <class C> void Fill(C& c, int n);
template <> void Fill(CStringArray& c, int n) { for (int i = 0; i < n; ++i) c.Add(CString('a' + i % 26, i)); }
template <> void Fill(CDWordArray& c, int n) { for (int i = 0; i < n; ++i) c.Add(DWORD(i * 77777)); }
template <> void Fill(CByteArray& c, int n) { for (int i = 0; i < n; ++i) c.Add(BYTE(i)); }
template <> void Fill(CWordArray& c, int n) { for (int i = 0; i < n; ++i) c.Add(WORD(i * 300)); }
template <> void Fill(CStringList& c, int n) { for (int i = 0; i < n; ++i) c.AddTail(CString('k', i + 1)); }
template <> void Fill(IntArray& c, int n) { for (int i = 0; i < n; ++i) c.Add(-i); }
template <> void Fill(TextArray& c, int n) { for (int i = 0; i < n; ++i) c.Add(CString('t', 2 * i)); }
template <> void Fill(DoubleList& c, int n) { for (int i = 0; i < n; ++i) c.AddTail(i / 3.0); }
template <> void Fill(IntToText& c, int n) { for (int i = 0; i < n; ++i) c.SetAt(i * 5, CString('v', i)); }
template <> void Fill(CMapStringToString& c, int n)
{
    for (int i = 0; i < n; ++i)
        c.SetAt(CString('k', i + 1), CString('v', i));
}

// Containers of objects own nothing: the reader frees what they hold.
void FreeHeld(CObArray& c, OwnedObjects& owned) { for (INT_PTR i = 0; i < c.GetSize(); ++i) owned.Take(c[i]); }
void FreeHeld(CObList& c, OwnedObjects& owned)
{
    for (POSITION pos = c.GetHeadPosition(); pos;)
        owned.Take(c.GetNext(pos));
}
void FreeHeld(CMapStringToOb& c, OwnedObjects& owned)
{
    CString key;
    CObject* value = nullptr;
    for (POSITION pos = c.GetStartPosition(); pos;)
    {
        c.GetNextAssoc(pos, key, value);
        owned.Take(value);
    }
}

template <class C> FuzzBytes ContainerSeed(BYTE kind, int n)
{
    C c;
    Fill(c, n);
    FuzzBytes b = StoredBytes(c);
    b.insert(b.begin(), kind);
    return b;
}

template <class C> FuzzBytes ObjectContainerSeed(BYTE kind, int n)
{
    C c;
    OwnedObjects owned;
    for (int i = 0; i < n; ++i)
    {
        CObject* p = i % 2 ? static_cast<CObject*>(new FOPathPoint(CPoint(i, -i), 0)) : new CFOMatrix;
        owned.Take(p);
        if constexpr (std::is_same_v<C, CObArray>)
            c.Add(p);
        else if constexpr (std::is_same_v<C, CObList>)
            c.AddTail(p);
        else
            c.SetAt(CString('o', i + 1), p);
    }
    FuzzBytes b = StoredBytes(c);
    b.insert(b.begin(), kind);
    return b;
}

template <class C> FuzzOutcome LoadContainer(const FuzzBytes& body) { return LoadSerial<C>(body); }

template <class C> FuzzOutcome LoadObjectContainer(const FuzzBytes& body)
{
    OwnedObjects owned;
    C c;
    struct Release
    {
        C& c;
        OwnedObjects& owned;
        ~Release() { FreeHeld(c, owned); }
    } release{c, owned};
    return LoadArchive(body, [&](CArchive& ar) { c.Serialize(ar); });
}

struct ContainerKind
{
    FuzzBytes (*seed)(BYTE kind, int n);
    FuzzOutcome (*load)(const FuzzBytes& body);
};

const ContainerKind kContainers[] = {
    {ContainerSeed<CStringArray>, LoadContainer<CStringArray>},
    {ContainerSeed<CDWordArray>, LoadContainer<CDWordArray>},
    {ContainerSeed<CByteArray>, LoadContainer<CByteArray>},
    {ContainerSeed<CWordArray>, LoadContainer<CWordArray>},
    {ContainerSeed<CStringList>, LoadContainer<CStringList>},
    {ContainerSeed<CMapStringToString>, LoadContainer<CMapStringToString>},
    {ContainerSeed<IntArray>, LoadContainer<IntArray>},
    {ContainerSeed<TextArray>, LoadContainer<TextArray>},
    {ContainerSeed<DoubleList>, LoadContainer<DoubleList>},
    {ContainerSeed<IntToText>, LoadContainer<IntToText>},
    {ObjectContainerSeed<CObArray>, LoadObjectContainer<CObArray>},
    {ObjectContainerSeed<CObList>, LoadObjectContainer<CObList>},
    {ObjectContainerSeed<CMapStringToOb>, LoadObjectContainer<CMapStringToOb>},
};
const size_t kContainerKinds = sizeof kContainers / sizeof kContainers[0];

void ContainerSeeds(std::vector<FuzzBytes>& out)
{
    for (size_t k = 0; k < kContainerKinds; ++k)
        for (int n : {0, 3, 40})
            out.push_back(kContainers[k].seed(BYTE(k), n));
}

FuzzOutcome ContainerRun(const FuzzBytes& input)
{
    if (input.empty())
        return FuzzRefused;
    return kContainers[input[0] % kContainerKinds].load(FuzzBytes(input.begin() + 1, input.end()));
}

// ---- text lines of a stdio file, text and binary mode

void TextLineSeeds(std::vector<FuzzBytes>& out)
{
    const char* texts[] = {"one line\n", "first\nsecond\r\nthird", "\n\n\n", ""};
    for (const char* t : texts)
    {
        const std::string path = FuzzInputFile(FuzzBytes(), ".txt");
        {
            CStdioFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
            f.WriteString(t);
            f.WriteString(CString('w', 600));
            f.Close();
        }
        out.push_back(FuzzReadFile(path));
    }
}

FuzzOutcome TextLineRun(const FuzzBytes& input)
{
    const std::string path = FuzzInputFile(input, ".txt");
    for (UINT mode : {UINT(CFile::typeText), UINT(CFile::typeBinary)})
    {
        CStdioFile f;
        if (!f.Open(path.c_str(), CFile::modeRead | mode))
            return FuzzRefused;
        CString line;
        char small[7];
        while (f.ReadString(line) && f.ReadString(small, sizeof small))
        {
        }
        f.Close();
    }
    return FuzzAccepted;
}

// ---- date text

void DateSeeds(std::vector<FuzzBytes>& out)
{
    const COleDateTime dates[] = {COleDateTime(2024, 2, 29, 23, 59, 58), COleDateTime(1899, 12, 30, 0, 0, 0),
                                  COleDateTime(100, 1, 1, 12, 0, 0), COleDateTime(9999, 12, 31, 1, 2, 3)};
    for (const COleDateTime& d : dates)
        for (const CString& s : {d.Format(), d.Format("%Y-%m-%d %H:%M:%S"), d.Format("%d %B %Y")})
            out.push_back(FuzzBytes((LPCSTR)s, (LPCSTR)s + s.GetLength()));
}

FuzzOutcome DateRun(const FuzzBytes& input)
{
    const std::string text(input.begin(), input.end());
    COleDateTime d;
    BOOL ok = d.ParseDateTime(text.c_str());
    ok = d.ParseDateTime(text.c_str(), VAR_DATEVALUEONLY) && ok;
    if (ok)
        d.Format();
    return Took(ok);
}

// ---- toolbar resources

void ToolBarSeeds(std::vector<FuzzBytes>& out)
{
    const std::vector<WORD> resources[] = {
        {1, 16, 15, 4, 0xE100, 0, 0xE101, 0xE103}, {1, 16, 16, 0}, {1, 24, 22, 1, 32801}, {1, 8, 8, 2, 0, 0}};
    for (const auto& words : resources) {
        FuzzBytes bytes;
        for (WORD w : words) {
            bytes.push_back(static_cast<unsigned char>(w & 0xFF));
            bytes.push_back(static_cast<unsigned char>(w >> 8));
        }
        out.push_back(bytes);
    }
}

FuzzOutcome ToolBarRun(const FuzzBytes& input)
{
    CToolBarResource res;
    return Took(res.Read(input.data(), static_cast<DWORD>(input.size())));
}

// ---- control state in a stream, and a stored client item

class CFuzzControl : public COleControl
{
public:
    void GetClassID(LPCLSID pclsid) override { *pclsid = CLSID_NULL; }
    void DoPropExchange(CPropExchange* pPX) override
    {
        ExchangeVersion(pPX, 0x00010000);
        COleControl::DoPropExchange(pPX);
        PX_Long(pPX, "A", m_a, 3);
        PX_Long(pPX, "B", m_b, -4);
    }
    long m_a = 0, m_b = 0;
    DECLARE_DISPATCH_MAP()
};

// The border style makes the stock property mask and a short part of the
// stream.
BEGIN_DISPATCH_MAP(CFuzzControl, COleControl)
    DISP_STOCKPROP_BORDERSTYLE()
END_DISPATCH_MAP()

IStream* MemoryStream(const FuzzBytes& bytes)
{
    IStream* stm = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stm)))
        return nullptr;
    ULONG put = 0;
    if (!bytes.empty())
        stm->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &put);
    LARGE_INTEGER zero = {};
    stm->Seek(zero, STREAM_SEEK_SET, nullptr);
    return stm;
}

// Version, extent, stock mask, [border style as a short], A, B.
void ControlStreamSeeds(std::vector<FuzzBytes>& out)
{
    const long values[][4] = {{0x10000, 2540, 2540, 7}, {0x10000, 0, 0, -1}, {0x20000, 100, 50, 0x7fffffff}};
    int n = 0;
    for (const auto& v : values) {
        FuzzBytes b;
        auto put = [&](long x, int bytes) {
            for (int k = 0; k < bytes; ++k)
                b.push_back(static_cast<unsigned char>((x >> (8 * k)) & 0xff));
        };
        put(v[0], 4);
        put(v[1], 4);
        put(v[2], 4);
        const bool border = n++ != 1;
        put(border ? 0x20 : 0, 4);
        if (border)
            put(n & 1, 2);
        put(v[3], 4);
        put(v[3] / 2, 4);
        out.push_back(b);
    }
}

FuzzOutcome ControlStreamRun(const FuzzBytes& input)
{
    CFuzzControl* ctl = new CFuzzControl;
    auto* ps = static_cast<IPersistStreamInit*>(ctl->GetInterface(&IID_IPersistStreamInit));
    IStream* stm = MemoryStream(input);
    HRESULT hr = stm ? ps->Load(stm) : E_OUTOFMEMORY;
    if (stm)
        stm->Release();
    ctl->ExternalRelease();
    return SUCCEEDED(hr) ? FuzzAccepted : FuzzRefused;
}

// An empty item, and one whose storage is only a compound file's header
// (the storage bytes of a real object carry times, which seeds must not).
void ClientItemSeeds(std::vector<FuzzBytes>& out)
{
    out.push_back(ArchiveBytes([](CArchive& ar) { ar << WORD(1) << WORD(2) << DWORD(1) << DWORD(0); }));
    std::vector<unsigned char> raw(1024, 0);
    const unsigned char magic[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(magic, magic + 8, raw.begin());
    raw[0x1A] = 0x3E;  // minor version, major version 3, little-endian, 512-byte sectors
    raw[0x1C] = 0x03;
    raw[0x1C + 2] = 0xFE;
    raw[0x1C + 3] = 0xFF;
    raw[0x1E] = 0x09;
    out.push_back(ArchiveBytes([&](CArchive& ar) {
        ar << WORD(1) << WORD(2) << DWORD(2) << DWORD(raw.size());
        ar.Write(raw.data(), static_cast<UINT>(raw.size()));
    }));
}

FuzzOutcome ClientItemRun(const FuzzBytes& input)
{
    COleClientItem item;
    try {
        return LoadArchive(input, [&](CArchive& ar) { item.Serialize(ar); });
    } catch (COleException* e) {
        // The stored class is not there to load the object: refused.
        e->Delete();
        return FuzzRefused;
    }
}

const FuzzReader kReaders[] = {
    {"archive_values", ValueSeeds, ValueRun, nullptr},
    {"archive_objects", ObjectSeeds, ObjectRun, nullptr},
    {"containers", ContainerSeeds, ContainerRun, nullptr},
    {"stdio_text_lines", TextLineSeeds, TextLineRun, "\n|\r\n|\r|\x1a|\xff"},
    {"date_text", DateSeeds, DateRun, " |:|/|-|.|AM|PM|0|99999|-1|2147483648"},
    {"toolbar_resource", ToolBarSeeds, ToolBarRun, nullptr},
    {"control_stream", ControlStreamSeeds, ControlStreamRun, nullptr},
    {"client_item", ClientItemSeeds, ClientItemRun, nullptr},
};

} // namespace

FuzzReaderTable FrameworkFuzzReaders() { return {kReaders, sizeof kReaders / sizeof kReaders[0]}; }
