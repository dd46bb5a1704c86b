// The mutation program: feeds every reader of outside input reproducible
// mutations of what the library's own writers make, counts what each
// reader takes and refuses, and stops loudly, naming the reader and the
// input, on a crash, an unexpected exception or a hang.
//
//   fuzz_readers [--table=NAME] [--readers=A,B*] [--skip=A,B*] [--count=N]
//                [--start=N] [--timeout=MS] [--warmup=N] [--max-growth=BYTES]
//                [--dump=DIR] [--file=PATH] [--list] [--hash] [--resources] [--repeat=N]
//
// --readers/--skip take names, a trailing '*' matching a prefix; --skip
// may be given more than once. --dump
// writes inputs start .. start + count - 1 of the chosen readers to DIR
// instead of running them; --hash prints a hash of each of those inputs
// instead; --file runs the chosen readers on one file.
// --max-growth fails a reader whose private bytes grew by more than BYTES
// per run after the warm-up. --repeat runs each input N times in a row
// (the inputs column then counts runs): a leak grows on every repeat, a
// cache once. --handled-faults=pass lets faults that a
// handler inside the reader or the platform catches go on. --resources
// adds, per reader, the growth after the warm-up of its GDI objects, USER
// objects, bytes in use in the process's heaps and the shape pool, and
// committed memory of its address space: a leak of the readers shows in
// these, memory the platform keeps outside the process's view in the
// private bytes only.
//
// Input N is the same bytes on every run: the library's clock is fixed
// (every new model seeds rand with it, shapes and ports take their ids
// from rand, and new values hold the local date), and rand is seeded
// before each reader's seeds are made and before each input is run.

#include "fuzz/FuzzMutator.h"
#include "fuzz/FuzzSupport.h"

#include "framework/CException.h"
#include "framework/CGdiObject.h"
#include "framework/CWnd.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/core/FOShapeAllocator.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>
#include <vector>

namespace {

struct Running
{
    const char* reader = "";
    volatile LONGLONG index = -1;
    volatile ULONGLONG started = 0;
    volatile LONG active = 0;
};
Running g_running;
DWORD g_timeoutMs = 20000;
std::string g_workFolder;
std::vector<std::string> g_workFiles;

// Safe to call from a crash handler: no heap, one write.
void Report(const char* what, const char* detail)
{
    char line[512];
    wsprintfA(line, "FAIL %s: reader %s input %d: %s\r\n", what, g_running.reader, int(g_running.index),
              detail ? detail : "");
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), line, lstrlenA(line), &written, nullptr);
    char hint[256];
    wsprintfA(hint, "  replay: fuzz_readers --readers=%s --start=%d --count=1 (add --dump=DIR to write it out)\r\n",
              g_running.reader, int(g_running.index));
    ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), hint, lstrlenA(hint), &written, nullptr);
}

[[noreturn]] void Die(const char* what, const char* detail, UINT code)
{
    std::fflush(stdout);
    Report(what, detail);
    ::TerminateProcess(::GetCurrentProcess(), code);
    ::ExitProcess(code);
}

bool IsFatal(DWORD code)
{
    switch (code)
    {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_STACK_OVERFLOW:
    case 0xC0000374: // heap corruption
    case 0xC0000409: // stack buffer overrun
        return true;
    default:
        return false;
    }
}

// Sees a fault before any handler can swallow it.
LONG CALLBACK OnException(EXCEPTION_POINTERS* info)
{
    const DWORD code = info->ExceptionRecord->ExceptionCode;
    if (!IsFatal(code))
        return EXCEPTION_CONTINUE_SEARCH;
    char detail[128];
    wsprintfA(detail, "exception 0x%08lX at %p", code, info->ExceptionRecord->ExceptionAddress);
    Die("crash", detail, 3);
}

LONG WINAPI OnUnhandled(EXCEPTION_POINTERS* info)
{
    char detail[128];
    wsprintfA(detail, "unhandled exception 0x%08lX", info->ExceptionRecord->ExceptionCode);
    Die("crash", detail, 3);
}

void OnAbort(int) { Die("crash", "abort", 3); }

DWORD WINAPI Watchdog(LPVOID)
{
    for (;;)
    {
        ::Sleep(100);
        if (g_running.active && ::GetTickCount64() - g_running.started > g_timeoutMs)
        {
            char detail[64];
            wsprintfA(detail, "no answer within %lu ms", g_timeoutMs);
            Die("hang", detail, 4);
        }
    }
}

LONGLONG PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX pmc = {};
    pmc.cb = sizeof pmc;
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc),
                                sizeof pmc))
        return 0;
    // Wine leaves PrivateUsage 0 and reports the private commit as the
    // page-file usage, which is the same figure on Windows.
    return LONGLONG(pmc.PrivateUsage ? pmc.PrivateUsage : pmc.PagefileUsage);
}

// The process's GDI objects. Where the platform does not count them
// (GetGuiResources answers 0), the handle table is probed: a handle given
// by its index alone names whatever object holds that slot.
LONG GdiObjects()
{
    if (DWORD n = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS))
        return LONG(n);
    LONG n = 0;
    for (ULONG_PTR i = 1; i < 0x10000; ++i)
        n += ::GetObjectType(reinterpret_cast<HGDIOBJ>(i)) != 0;
    return n;
}

BOOL CALLBACK CountWindow(HWND hWnd, LPARAM lParam)
{
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hWnd, &pid);
    if (pid == ::GetCurrentProcessId())
    {
        ++*reinterpret_cast<LONG*>(lParam);
        ::EnumChildWindows(hWnd, CountWindow, lParam);
    }
    return TRUE;
}

// The process's USER objects; where the platform does not count them, its
// windows.
LONG UserObjects()
{
    if (DWORD n = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS))
        return LONG(n);
    LONG n = 0;
    ::EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&n));
    return n;
}

// Bytes of busy blocks in every heap of the process.
LONGLONG HeapBytesInUse()
{
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(::GetProcessHeaps(DWORD(heaps.size()), heaps.data()));
    LONGLONG total = 0;
    for (HANDLE h : heaps)
    {
        if (!::HeapLock(h))
            continue;
        PROCESS_HEAP_ENTRY e = {};
        while (::HeapWalk(h, &e))
            if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                total += LONGLONG(e.cbData);
        ::HeapUnlock(h);
    }
    return total;
}

// Committed memory the process can see in its own address space (heaps,
// stacks, mapped views, the readers' buffers); what the platform allocates
// outside that view counts in the private bytes only.
LONGLONG CommittedBytes()
{
    LONGLONG total = 0;
    MEMORY_BASIC_INFORMATION mbi;
    const char* p = nullptr;
    while (::VirtualQuery(p, &mbi, sizeof mbi) == sizeof mbi)
    {
        if (mbi.State == MEM_COMMIT)
            total += LONGLONG(mbi.RegionSize);
        const char* next = static_cast<const char*>(mbi.BaseAddress) + mbi.RegionSize;
        if (next <= p)
            break;
        p = next;
    }
    return total;
}

struct Resources
{
    LONG gdi = 0, user = 0;
    LONGLONG heap = 0, committed = 0;
    static Resources Now()
    {
        return {GdiObjects(), UserObjects(), HeapBytesInUse() + LONGLONG(mvx::ShapeBytesInUse()), CommittedBytes()};
    }
};

// What an idle pass does between messages: the temporary wrappers that
// readers made for handles go.
void IdleCleanUp()
{
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CWnd::DeleteTempMap();
}

// The moment the library's C runtime clock answers.
const __time64_t kFixedTime = 1577836800; // 2020-01-01 00:00:00 UTC

__time64_t __cdecl FixedTime64(__time64_t* out)
{
    if (out)
        *out = kFixedTime;
    return kFixedTime;
}

__time32_t __cdecl FixedTime32(__time32_t* out)
{
    if (out)
        *out = __time32_t(kFixedTime);
    return __time32_t(kFixedTime);
}

void WINAPI FixedLocalTime(LPSYSTEMTIME st)
{
    // The same moment, a Wednesday.
    *st = SYSTEMTIME{2020, 1, 3, 1, 0, 0, 0, 0};
}

// Points the module's imports of the named function at another one.
void RedirectImport(HMODULE module, const char* function, const void* replacement)
{
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress)
        return;
    for (auto* imp = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name; ++imp)
    {
        if (!imp->OriginalFirstThunk)
            continue;
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + imp->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots)
        {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0)
                continue;
            DWORD old = 0;
            if (!::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old))
                Die("setup", "cannot fix the clock", 6);
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            ::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
        }
    }
}

// The library reads the clock through these imports (values made with
// the local time, models seeding rand with the C runtime's); `time` is
// 64-bit on 64-bit Windows.
void FixLibraryClock()
{
    HMODULE lib = ::GetModuleHandleA("Mapvex.dll");
    if (!lib)
        Die("setup", "the library is not loaded", 6);
    for (HMODULE module : {lib, ::GetModuleHandleA(nullptr)})
    {
        RedirectImport(module, "_time64", reinterpret_cast<const void*>(&FixedTime64));
        RedirectImport(module, "_time32", reinterpret_cast<const void*>(&FixedTime32));
#ifdef _WIN64
        RedirectImport(module, "time", reinterpret_cast<const void*>(&FixedTime64));
#else
        RedirectImport(module, "time", reinterpret_cast<const void*>(&FixedTime32));
#endif
        RedirectImport(module, "GetLocalTime", reinterpret_cast<const void*>(&FixedLocalTime));
    }
}

// rand as it stands before a reader's seeds are made (index -1) and before
// its input N runs.
void FixRandom(const FuzzReader& reader, LONGLONG index)
{
    unsigned h = 2166136261u;
    for (const char* p = reader.name; *p; ++p)
        h = (h ^ (unsigned char)*p) * 16777619u;
    std::srand(h ^ unsigned(index + 1) * 2654435761u);
}

// FNV-1a over the bytes.
uint64_t HashBytes(const FuzzBytes& b)
{
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : b)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

FuzzOutcome Guarded(const FuzzReader& reader, const FuzzBytes& input)
{
    struct Idle
    {
        ~Idle() { IdleCleanUp(); }
    } idle;
    try
    {
        return reader.run(input);
    }
    catch (CArchiveException* e)
    {
        e->Delete();
    }
    catch (CFileException* e)
    {
        e->Delete();
    }
    catch (CException* e)
    {
        std::string what = std::string("unexpected ") + e->GetRuntimeClass()->m_lpszClassName;
        e->Delete();
        Die("exception", what.c_str(), 2);
    }
    catch (std::exception& e)
    {
        Die("exception", e.what(), 2);
    }
    catch (...)
    {
        Die("exception", "unknown exception", 2);
    }
    return FuzzRefused;
}

// After a reader's seeds when none of its inputs runs: what the end of a
// run clears, so that nothing of it reaches the next reader's seeds.
void EndSeedsOnly()
{
    gfxExtCache.ClearLoad();
    IdleCleanUp();
}

bool Matches(const std::string& list, const char* name)
{
    size_t from = 0;
    while (from <= list.size())
    {
        size_t to = list.find(',', from);
        if (to == std::string::npos)
            to = list.size();
        std::string item = list.substr(from, to - from);
        if (!item.empty() && item.back() == '*')
        {
            item.pop_back();
            if (std::strncmp(name, item.c_str(), item.size()) == 0)
                return true;
        }
        else if (item == name)
            return true;
        from = to + 1;
    }
    return false;
}

bool ReadWholeFile(const char* path, FuzzBytes& out)
{
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return true;
}

bool WriteWholeFile(const std::string& path, const FuzzBytes& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

void RemoveWorkFolder()
{
    for (const std::string& f : g_workFiles)
        ::DeleteFileA(f.c_str());
    if (!g_workFolder.empty())
        ::RemoveDirectoryA(g_workFolder.c_str());
}

struct Options
{
    std::string table, readers, skip, dump, file;
    LONGLONG count = 2000, start = 0, warmup = -1, repeat = 1;
    double maxGrowth = -1;
    bool list = false;
    bool hash = false;
    bool handledFaults = false;
    bool resources = false;
};

bool Parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        const size_t eq = a.find('=');
        const std::string key = a.substr(0, eq), value = eq == std::string::npos ? "" : a.substr(eq + 1);
        if (key == "--table")
            o.table = value;
        else if (key == "--readers")
            o.readers = value;
        else if (key == "--skip")
            o.skip += (o.skip.empty() ? "" : ",") + value;
        else if (key == "--count")
            o.count = std::atoll(value.c_str());
        else if (key == "--start")
            o.start = std::atoll(value.c_str());
        else if (key == "--repeat")
            o.repeat = std::atoll(value.c_str());
        else if (key == "--warmup")
            o.warmup = std::atoll(value.c_str());
        else if (key == "--timeout")
            g_timeoutMs = DWORD(std::atol(value.c_str()));
        else if (key == "--max-growth")
            o.maxGrowth = std::atof(value.c_str());
        else if (key == "--dump")
            o.dump = value;
        else if (key == "--file")
            o.file = value;
        else if (key == "--handled-faults")
            o.handledFaults = value != "report";
        else if (key == "--list")
            o.list = true;
        else if (key == "--hash")
            o.hash = true;
        else if (key == "--resources")
            o.resources = true;
        else
        {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return false;
        }
    }
    return o.count >= 0 && o.start >= 0 && o.repeat >= 1;
}

} // namespace

std::string FuzzInputFile(const FuzzBytes& input, const char* ext)
{
    const std::string path = g_workFolder + "\\input" + ext;
    bool known = false;
    for (const std::string& f : g_workFiles)
        known = known || f == path;
    if (!known)
        g_workFiles.push_back(path);
    if (!WriteWholeFile(path, input))
        Die("setup", "cannot write the input file", 6);
    return path;
}

FuzzBytes FuzzReadFile(const std::string& path)
{
    FuzzBytes b;
    ReadWholeFile(path.c_str(), b);
    return b;
}

int main(int argc, char** argv)
{
    Options o;
    if (!Parse(argc, argv, o))
        return 64;

    struct Table { const char* name; FuzzReaderTable readers; };
    const Table tables[] = {{"framework", FrameworkFuzzReaders()},
                            {"geometry", GeometryFuzzReaders()},
                            {"render", RenderFuzzReaders()},
                            {"shapes", ShapeFuzzReaders()},
                            {"ports", PortFuzzReaders()},
                            {"composite", CompositeFuzzReaders()},
                            {"composite_scripts", CompositeScriptFuzzReaders()},
                            {"basic", BasicFuzzReaders()},
                            {"model", ModelFuzzReaders()},
                            {"back", BackFuzzReaders()},
                            {"line_ends", LineEndFuzzReaders()},
                            {"lines", LineFuzzReaders()},
                            {"model_archive", ModelArchiveFuzzReaders()},
                            {"xml", XmlFuzzReaders()},
                            {"page", PageFuzzReaders()},
                            {"special", SpecialFuzzReaders()},
                            {"model_links", LinkFuzzReaders()},
                            {"model_template", TemplateFuzzReaders()},
                            {"mask", MaskFuzzReaders()},
                            {"canvas_files", CanvasFileFuzzReaders()},
                            {"clipboard", ClipboardFuzzReaders()},
                            {"drop", DropFuzzReaders()},
                            {"paste", PasteFuzzReaders()},
                            {"control", ControlFuzzReaders()},
                            {"page_sets", PageSetFuzzReaders()},
    };
    std::vector<const FuzzReader*> chosen;
    for (const Table& t : tables)
    {
        if (!o.table.empty() && !Matches(o.table, t.name))
            continue;
        for (size_t i = 0; i < t.readers.count; ++i)
        {
            const FuzzReader& r = t.readers.readers[i];
            if ((o.readers.empty() || Matches(o.readers, r.name)) && !Matches(o.skip, r.name))
                chosen.push_back(&r);
        }
    }
    FixLibraryClock();
    if (o.list)
    {
        // Each reader with its seeds' sizes.
        g_workFolder = "fuzz-work-list";
        ::CreateDirectoryA(g_workFolder.c_str(), nullptr);
        std::atexit(RemoveWorkFolder);
        for (const FuzzReader* r : chosen)
        {
            std::vector<FuzzBytes> seeds;
            FixRandom(*r, -1);
            r->seeds(seeds);
            std::printf("%-28s", r->name);
            for (const FuzzBytes& b : seeds)
                std::printf(" %u", unsigned(b.size()));
            std::printf("\n");
            EndSeedsOnly();
        }
        return 0;
    }
    if (chosen.empty())
    {
        std::fprintf(stderr, "no reader chosen\n");
        return 64;
    }

    if (!o.handledFaults)
        ::AddVectoredExceptionHandler(1, OnException);
    ::SetUnhandledExceptionFilter(OnUnhandled);
    std::signal(SIGABRT, OnAbort);
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);

    char folder[64];
    wsprintfA(folder, "fuzz-work-%lu", ::GetCurrentProcessId());
    g_workFolder = folder;
    ::CreateDirectoryA(folder, nullptr);
    std::atexit(RemoveWorkFolder);
    ::CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr);

    FuzzBytes fileInput;
    if (!o.file.empty() && !ReadWholeFile(o.file.c_str(), fileInput))
    {
        std::fprintf(stderr, "cannot read %s\n", o.file.c_str());
        return 66;
    }

    if (!o.hash)
    {
        std::printf("%-28s %9s %9s %9s %14s %10s %8s", "reader", "inputs", "accepted", "refused", "growth bytes",
                    "per input", "seconds");
        if (o.resources)
            std::printf(" %6s %6s %12s %10s %12s %10s", "gdi", "user", "heap bytes", "per input", "committed",
                        "per input");
        std::printf("\n");
    }
    bool ok = true;
    for (const FuzzReader* r : chosen)
    {
        g_running.reader = r->name;
        g_running.index = -1;
        std::vector<FuzzBytes> seeds;
        FixRandom(*r, -1);
        if (o.file.empty())
            r->seeds(seeds);
        else
            seeds.push_back(fileInput);
        if (seeds.empty())
            Die("setup", "the writers made no seed", 6);
        const LONGLONG count = o.file.empty() ? o.count : 1;

        if (o.hash)
        {
            for (LONGLONG i = o.start; i < o.start + count; ++i)
            {
                const FuzzBytes input = MakeFuzzInput(*r, seeds, uint64_t(i));
                std::printf("%s %lld %u %016llx\n", r->name, i, unsigned(input.size()),
                            (unsigned long long)HashBytes(input));
            }
            EndSeedsOnly();
            continue;
        }
        if (!o.dump.empty())
        {
            ::CreateDirectoryA(o.dump.c_str(), nullptr);
            for (LONGLONG i = o.start; i < o.start + count; ++i)
            {
                char name[64];
                wsprintfA(name, "\\%s-%d.bin", r->name, int(i));
                if (!WriteWholeFile(o.dump + name, MakeFuzzInput(*r, seeds, uint64_t(i))))
                {
                    std::fprintf(stderr, "cannot write %s%s\n", o.dump.c_str(), name);
                    return 73;
                }
            }
            continue;
        }

        // Runs: each input repeat times in a row.
        const LONGLONG runs = count * o.repeat;
        const LONGLONG warmup = o.warmup >= 0 ? o.warmup : std::min<LONGLONG>(runs / 10, 500);
        LONGLONG accepted = 0, refused = 0, before = PrivateBytes();
        Resources held;
        if (o.resources)
            held = Resources::Now();
        const ULONGLONG t0 = ::GetTickCount64();
        FuzzBytes input;
        for (LONGLONG k = 0; k < runs; ++k)
        {
            const LONGLONG i = o.start + k / o.repeat;
            if (k % o.repeat == 0)
                input = o.file.empty() ? MakeFuzzInput(*r, seeds, uint64_t(i)) : fileInput;
            g_running.index = i;
            FixRandom(*r, i);
            g_running.started = ::GetTickCount64();
            g_running.active = 1;
            const FuzzOutcome outcome = Guarded(*r, input);
            g_running.active = 0;
            // User properties read from shape records wait in the load list
            // until a model goes; no shape of a run outlives it.
            gfxExtCache.ClearLoad();
            (outcome == FuzzAccepted ? accepted : refused)++;
            if (k + 1 == warmup)
            {
                before = PrivateBytes();
                if (o.resources)
                    held = Resources::Now();
            }
        }
        const LONGLONG growth = PrivateBytes() - before;
        const LONGLONG measured = runs - warmup;
        const double perInput = measured > 0 ? double(growth) / double(measured) : 0.0;
        std::printf("%-28s %9lld %9lld %9lld %14lld %10.1f %8.1f", r->name, runs, accepted, refused, growth,
                    perInput, double(::GetTickCount64() - t0) / 1000.0);
        if (o.resources)
        {
            const Resources now = Resources::Now();
            const LONGLONG heap = now.heap - held.heap;
            const LONGLONG committed = now.committed - held.committed;
            std::printf(" %6ld %6ld %12lld %10.1f %12lld %10.1f", now.gdi - held.gdi, now.user - held.user, heap,
                        measured > 0 ? double(heap) / double(measured) : 0.0, committed,
                        measured > 0 ? double(committed) / double(measured) : 0.0);
        }
        std::printf("\n");
        std::fflush(stdout);
        if (o.maxGrowth >= 0 && perInput > o.maxGrowth)
        {
            std::fprintf(stderr, "FAIL growth: reader %s grew by %.1f bytes per input (limit %.1f)\n", r->name,
                         perInput, o.maxGrowth);
            ok = false;
        }
    }
    return ok ? 0 : 5;
}
