#include "render/CFODrawHelper.h"

#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CObArray.h"
#include "framework/CObList.h"
#include "framework/CWinApp.h"
#include "framework/CListBox.h"
#include "framework/CWnd.h"
#include "geometry/FOPRect.h"
#include "render/CFOPVisualProxy.h"

#include <algorithm>
#include <cstdlib>
#include <mbstring.h>
#include <shellapi.h>
#include <vector>

namespace {

int LastSeparator(const CString& path)
{
    return std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
}

CString Join(const CString& folder, const CString& name)
{
    const int n = folder.GetLength();
    if (n && (folder[n - 1] == '\\' || folder[n - 1] == '/'))
        return folder + name;
    return folder + "\\" + name;
}

bool IsDots(const char* name)
{
    return strcmp(name, ".") == 0 || strcmp(name, "..") == 0;
}

// Calls visit for each entry that the pattern finds; false when the first
// search found nothing.
template <class Visit>
bool ForEachEntry(const CString& pattern, Visit visit)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern, &fd);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    do
        visit(fd);
    while (FindNextFileA(h, &fd));
    FindClose(h);
    return true;
}

bool IsFolder(const WIN32_FIND_DATAA& fd)
{
    return (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Folder links are not followed: their targets lie outside the tree.
bool IsLink(const WIN32_FIND_DATAA& fd)
{
    return (fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

MONITORINFO MonitorInfo()
{
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    return mi;
}

CRect SystemWorkArea()
{
    RECT rc = {0, 0, 0, 0};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
    return CRect(rc);
}

bool GetVersionInfo(OSVERSIONINFOA& info)
{
    info = {};
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return GetVersionExA(&info) != 0;
#pragma GCC diagnostic pop
}

bool IsFirst9xRelease(const OSVERSIONINFOA& info)
{
    return info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && info.dwMinorVersion == 0;
}

} // namespace

CString CFODrawHelper::XGetPath(const CString& path, int keepDrive)
{
    const int sep = LastSeparator(path);
    CString folder = sep >= 0 ? path.Left(sep + 1) : CString();
    if (!keepDrive) {
        const int colon = folder.Find(':');
        if (colon >= 0)
            folder = folder.Mid(colon + 1);
    }
    return folder;
}

CString CFODrawHelper::XGetFileName(const CString& path)
{
    const int sep = LastSeparator(path);
    return sep >= 0 ? path.Mid(sep + 1) : path;
}

CString CFODrawHelper::XGetExtension(const CString& path)
{
    const CString name = XGetFileName(path);
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFODrawHelper::XGetBaseFileName(const CString& path)
{
    const CString name = XGetFileName(path);
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFODrawHelper::FindExtension(const CString& path)
{
    const int dot = path.ReverseFind('.');
    return dot < 0 ? CString() : path.Mid(dot + 1);
}

void CFODrawHelper::SplitPath(CString path, CString& folder, CString& name)
{
    int sep = path.ReverseFind('\\');
    if (sep < 0)
        sep = path.ReverseFind('/');
    if (sep < 0) {
        folder.Empty();
        name = path;
        return;
    }
    folder = path.Left(sep);
    name = path.Mid(sep + 1);
}

FO_IMAGETYPE CFODrawHelper::FindType(const CString& extension)
{
    static const struct
    {
        const char* ext;
        FO_IMAGETYPE type;
    } kTypes[] = {
        {"bmp", FO_IMAGE_BMP}, {"dib", FO_IMAGE_BMP}, {"jpg", FO_IMAGE_JPG}, {"jpeg", FO_IMAGE_JPG},
        {"gif", FO_IMAGE_GIF}, {"png", FO_IMAGE_PNG}, {"mng", FO_IMAGE_MNG}, {"ico", FO_IMAGE_ICO},
        {"icon", FO_IMAGE_ICO}, {"tga", FO_IMAGE_TGA}, {"pcx", FO_IMAGE_PCX}, {"wmf", FO_IMAGE_WMF},
        {"emf", FO_IMAGE_EMF},
    };
    for (const auto& t : kTypes)
        if (extension == t.ext)
            return t.type;
    return FO_IMAGE_UNKNOWN;
}

CString CFODrawHelper::CalcUniqueId(CString& id)
{
    const int n = id.GetLength();
    if (n == 0)
        return id;
    const char c = id[n - 1];
    if (c == '9') {
        id.SetAt(n - 1, 'A');
    } else if (c == 'Z') {
        id.SetAt(n - 1, 'a');
    } else if (c == 'z') {
        id.SetAt(n - 1, '0');
        id += '0';
    } else {
        id.SetAt(n - 1, static_cast<char>(c + 1));
    }
    return id;
}

CString CFODrawHelper::RandomString(int, int)
{
    // Wraps like the 32-bit product it stands for.
    unsigned int product = static_cast<unsigned int>(rand());
    product *= static_cast<unsigned int>(rand());
    product *= static_cast<unsigned int>(rand());
    CString s;
    s.Format("%d", static_cast<int>(product));
    return s;
}

int CFODrawHelper::DirectoryExists(const CString& path)
{
    const DWORD attr = GetFileAttributesA(path);
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

int CFODrawHelper::FODirectoryExists(const CString& path)
{
    return DirectoryExists(path);
}

int CFODrawHelper::XFileExists(CString path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

int CFODrawHelper::FOMakeDirectory(const CString& path)
{
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    return CreateDirectoryA(path, &sa);
}

int CFODrawHelper::XFOPMakeDirectory(const CString& path)
{
    return DirectoryExists(path) ? FALSE : FOMakeDirectory(path);
}

int CFODrawHelper::FOMakePath(const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    CString rest = path;
    if (rest[rest.GetLength() - 1] != '\\')
        rest += '\\';
    CString prefix;
    int result = TRUE;
    bool first = true;
    for (int sep; (sep = rest.Find('\\')) >= 0; rest = rest.Mid(sep + 1)) {
        if (!first)
            prefix += '\\';
        prefix += rest.Left(sep);
        first = false;
        if (!prefix.IsEmpty() && prefix[prefix.GetLength() - 1] != ':')
            result = FOMakeDirectory(prefix);
    }
    return result;
}

int CFODrawHelper::XDeleteFile(const CString& path)
{
    try {
        CFile::Remove(path);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

int CFODrawHelper::RenameFile(const CString& from, const CString& to)
{
    if (strcmp(from, to) == 0 || !XFileExists(from) || XFileExists(to))
        return FALSE;
    try {
        CFile::Rename(from, to);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

int CFODrawHelper::EmptyDirectory(CString& folder)
{
    return ForEachEntry(Join(folder, "*.*"), [&](const WIN32_FIND_DATAA& fd) {
        if (IsDots(fd.cFileName))
            return;
        CString path = Join(folder, fd.cFileName);
        if (IsFolder(fd)) {
            if (!IsLink(fd))
                EmptyDirectory(path);
            RemoveDirectoryA(path);
        } else {
            DeleteFileA(path);
        }
    });
}

void CFODrawHelper::GetFileFolders(const CString& folder, CStringArray* result, int files)
{
    if (!result)
        return;
    CString base = folder;
    while (!base.IsEmpty() && base[base.GetLength() - 1] == '\\')
        base = base.Left(base.GetLength() - 1);
    ForEachEntry(base + "\\*", [&](const WIN32_FIND_DATAA& fd) {
        if (!IsDots(fd.cFileName) && IsFolder(fd) == !files)
            result->Add(base + "\\" + fd.cFileName);
    });
}

void CFODrawHelper::GetFilesByType(CStringList& result, CString pattern)
{
    result.RemoveAll();
    const CString folder = XGetPath(pattern, TRUE);
    ForEachEntry(pattern, [&](const WIN32_FIND_DATAA& fd) { result.AddTail(folder + fd.cFileName); });
}

bool CFODrawHelper::CopyDirAndFiles(CString from, CString to)
{
    static const char* const kSkipped[] = {"obj", "pch", "aps", "idb", "res", "ncb", "pdb", "ilk", "opt"};
    ForEachEntry(Join(from, "*.*"), [&](const WIN32_FIND_DATAA& fd) {
        if (IsDots(fd.cFileName))
            return;
        const CString src = Join(from, fd.cFileName);
        const CString dst = Join(to, fd.cFileName);
        if (IsFolder(fd)) {
            CreateDirectoryA(dst, nullptr);
            if (!IsLink(fd))
                CopyDirAndFiles(src, dst);
            return;
        }
        CString ext = XGetExtension(fd.cFileName);
        ext.MakeLower();
        for (const char* skip : kSkipped)
            if (ext == skip)
                return;
        CopyFileA(src, dst, FALSE);
    });
    return true;
}

void CFODrawHelper::SortStringArray(CStringArray& strings, int descending)
{
    const int n = static_cast<int>(strings.GetSize());
    std::vector<CString> items;
    items.reserve(n);
    for (int i = 0; i < n; ++i)
        items.push_back(strings[i]);
    std::sort(items.begin(), items.end(), [descending](const CString& a, const CString& b) {
        const int c = _mbscmp(reinterpret_cast<const unsigned char*>((LPCTSTR)a),
                              reinterpret_cast<const unsigned char*>((LPCTSTR)b));
        return descending ? c > 0 : c < 0;
    });
    for (int i = 0; i < n; ++i)
        strings[i] = items[i];
}

int CFODrawHelper::GetObjectIndex(const CObList& list, CObject* object)
{
    if (!object)
        return -1;
    int index = 1;
    for (POSITION pos = list.GetHeadPosition(); pos; ++index)
        if (list.GetNext(pos) == object)
            return index;
    return -1;
}

void CFODrawHelper::SaveList(CListBox& list, CString path, int, int recordSize)
{
    if (recordSize <= 0)
        recordSize = 30;
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        return;
    try {
        const int count = list.GetCount();
        for (int i = 0; i < count; ++i) {
            CString text;
            list.GetText(i, text);
            // A text longer than its record is cut at a character boundary;
            // it would otherwise run into the next record.
            int len = text.GetLength();
            if (len > recordSize) {
                const unsigned char* s = reinterpret_cast<const unsigned char*>((LPCTSTR)text);
                len = 0;
                for (int k = 0; k < recordSize;) {
                    const int step = _ismbblead(s[k]) && s[k + 1] ? 2 : 1;
                    if (k + step > recordSize)
                        break;
                    k += step;
                    len = k;
                }
            }
            file.Seek(static_cast<LONG>(i * recordSize), CFile::begin);
            file.Write((LPCTSTR)text, len);
        }
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
    }
}

void CFODrawHelper::LoadList(CListBox& list, CString path, int maxItems, int recordSize)
{
    if (maxItems <= 0)
        maxItems = 999;
    if (recordSize <= 0)
        recordSize = 30;
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return;
    std::vector<char> buf(recordSize + 1);
    try {
        for (int i = 0; i < maxItems; ++i) {
            const UINT got = file.Read(buf.data(), recordSize);
            buf[got] = 0;
            CString text(buf.data());
            text.TrimRight();
            if (text.IsEmpty())
                break;
            list.AddString(text);
        }
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
    }
}

unsigned long CFODrawHelper::Execute(const CString& file, const CString& parameters, const CString& folder, int wait)
{
    const char* dir = folder.IsEmpty() ? nullptr : (LPCTSTR)folder;
    char exe[MAX_PATH] = "";
    if (reinterpret_cast<INT_PTR>(FindExecutableA(file, dir, exe)) <= 32)
        return 0xFFFFFFFF;
    CString cmd = file;
    if (file.FindOneOf(" \t") >= 0)
        cmd = "\"" + file + "\"";
    if (!parameters.IsEmpty())
        cmd += " " + parameters;

    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    std::vector<char> line((LPCTSTR)cmd, (LPCTSTR)cmd + cmd.GetLength() + 1);
    if (!CreateProcessA(exe, line.data(), nullptr, nullptr, TRUE, 0, nullptr, dir, &si, &pi))
        return 0xFFFFFFFF;
    WaitForInputIdle(pi.hProcess, INFINITE);
    unsigned long result = pi.dwProcessId;
    if (wait)
        result = WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return result;
}

unsigned int CFODrawHelper::GetWheelMouseScrollLines()
{
    OSVERSIONINFOA info;
    if (GetVersionInfo(info) && !IsFirst9xRelease(info)) {
        UINT lines = 3;
        SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        return lines;
    }
    return ReadWheelScrollLines();
}

unsigned int CFODrawHelper::ReadWheelScrollLines()
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return 3;
    char value[129] = "";
    DWORD size = 128;
    const LONG rc = RegQueryValueExA(key, "WheelScrollLines", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? static_cast<unsigned int>(atoi(value)) : 3;
}

void CFODrawHelper::MessageBoxExt(CString text, unsigned int type)
{
    if (text.IsEmpty())
        return;
    // A keystroke still queued for the focus window must not close the box.
    HWND focus = GetFocus();
    if (focus && IsWindow(focus)) {
        MSG msg;
        while (PeekMessageA(&msg, focus, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
            ;
    }
    AfxMessageBox(text, type);
    if (focus && IsWindow(focus))
        SetFocus(focus);
}

void CFODrawHelper::DelayMinSeconds(double milliseconds)
{
    LARGE_INTEGER freq, now;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&now);
    const LONGLONG end = now.QuadPart + static_cast<int>(static_cast<LONGLONG>(freq.QuadPart * milliseconds * 0.001));
    while (now.QuadPart < end) {
        QueryPerformanceCounter(&now);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // The quit request belongs to the message loop: leave it there.
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

int CFODrawHelper::IsOutsideApplication(const CPoint& point)
{
    // The application object is the user-interface thread's object.
    CWinApp* app = AfxGetApp();
    if (!app || !app->m_pMainWnd)
        return FALSE;
    HWND main = app->m_pMainWnd->GetSafeHwnd();
    RECT rc;
    if (!main || !GetClientRect(main, &rc))
        return FALSE;
    MapWindowPoints(main, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return !PtInRect(&rc, point);
}

CRect CFODrawHelper::GetDesktopRect(HWND window)
{
    MONITORINFO mi = MonitorInfo();
    if (GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &mi))
        return CRect(mi.rcWork);
    return SystemWorkArea();
}

CRect CFODrawHelper::GetMonitorWorkRect(CPoint point)
{
    MONITORINFO mi = MonitorInfo();
    if (GetMonitorInfoA(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &mi))
        return CRect(mi.rcWork);
    return SystemWorkArea();
}

CRect CFODrawHelper::GetMonitorRectangle()
{
    MONITORINFO mi = MonitorInfo();
    POINT origin = {0, 0};
    if (GetMonitorInfoA(MonitorFromPoint(origin, MONITOR_DEFAULTTONEAREST), &mi))
        return CRect(mi.rcMonitor);
    return SystemWorkArea();
}

void CFODrawHelper::GetMonitorWorkArea(const int& full, RECT* result, const RECT* nearRect)
{
    if (!result)
        return;
    static const bool multi = [] {
        OSVERSIONINFOA info;
        if (!GetVersionInfo(info))
            return false;
        if (info.dwPlatformId == VER_PLATFORM_WIN32_NT && info.dwMajorVersion < 5)
            return false;
        return !(info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && info.dwMajorVersion == 4 &&
                 info.dwMinorVersion == 0);
    }();
    static const int monitors = multi ? GetSystemMetrics(SM_CMONITORS) : 1;

    if (monitors <= 1) {
        if (full)
            SetRect(result, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        else
            *result = SystemWorkArea();
        return;
    }
    if (nearRect) {
        MONITORINFO mi = MonitorInfo();
        if (GetMonitorInfoA(MonitorFromRect(nearRect, MONITOR_DEFAULTTONEAREST), &mi)) {
            *result = full ? mi.rcMonitor : mi.rcWork;
            return;
        }
    }
    const int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    SetRect(result, x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN));
    if (!full) {
        const CRect work = SystemWorkArea();
        result->left += work.left;
        result->top += work.top;
        result->right += work.right - GetSystemMetrics(SM_CXSCREEN);
        result->bottom += work.bottom - GetSystemMetrics(SM_CYSCREEN);
    }
}

int CFODrawHelper::LimitToWorkArea(CPoint& point, const CRect& area)
{
    if (area.IsRectEmpty())
        return FALSE;
    const CPoint old = point;
    point.x = std::min(std::max(point.x, area.left), area.right);
    point.y = std::min(std::max(point.y, area.top), area.bottom);
    return point != old;
}

namespace {

// Moves the centre so that the rectangle of the size around it stays in
// the area; a rectangle that covers the area stays where it is.
template <class Covers>
void KeepInside(LONG& x, LONG& y, LONG cx, LONG cy, LONG l, LONG t, LONG r, LONG b, Covers covers)
{
    const LONG left = x - cx / 2, top = y - cy / 2;
    const LONG right = left + cx, bottom = top + cy;
    if (covers(left, top, right, bottom))
        return;
    if (left < l)
        x += l - left;
    if (right > r)
        x -= right - r;
    if (top < t)
        y += t - top;
    if (bottom > b)
        y -= bottom - b;
}

} // namespace

void CFODrawHelper::SnapInsertPos(CPoint& point, const CSize& size, const CRect& area)
{
    if (area.IsRectEmpty())
        return;
    KeepInside(point.x, point.y, size.cx, size.cy, area.left, area.top, area.right, area.bottom,
               [&](LONG l, LONG t, LONG r, LONG b) {
                   const CRect rc(l, t, r, b);
                   return rc.PtInRect(area.TopLeft()) && rc.PtInRect(area.BottomRight());
               });
}

void CFODrawHelper::DoCheckInsertPos(FOPPoint& point, const FOPSize& size, const FOPRect& area)
{
    if (area.IsEmpty())
        return;
    KeepInside(point.x, point.y, size.cx, size.cy, area.left, area.top, area.right, area.bottom,
               [&](LONG l, LONG t, LONG r, LONG b) { return FOPRect(l, t, r, b).HitTest(area); });
}

int CFODrawHelper::BeShearDir(const int& handle)
{
    if (handle == 1 || handle == 5)
        return 1;
    if (handle == 3 || handle == 7)
        return 0;
    return -1;
}

void CFODrawHelper::GenerateLineStyle(int width, int style, unsigned long* pattern, int& count)
{
    static const unsigned long kBase[5][6] = {
        {10, 0}, {2, 4}, {1, 3}, {2, 4, 1, 4}, {2, 3, 1, 3, 1, 3},
    };
    static const int kCount[5] = {2, 2, 2, 4, 6};
    const int w = width < 4 ? 3 : width;
    if (style < 0 || style > 4) {
        VxDraw()->GenerateLineStyle(w, style, pattern, count);
        return;
    }
    if (!pattern)
        return;
    count = kCount[style];
    for (int i = 0; i < count; ++i) {
        const unsigned long v = kBase[style][i];
        pattern[i] = style == 0 || v == 1 ? v : v * w;
    }
}
