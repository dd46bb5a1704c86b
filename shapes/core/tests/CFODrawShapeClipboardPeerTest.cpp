// The shape clipboard format between two processes: the test puts a shape
// on the clipboard and a second process (clipboard_peer.exe) reads it back,
// and the other way round, damaged records included.
#include <gtest/gtest.h>

#include "framework/AfxOle.h"
#include "framework/COleDataObject.h"
#include "framework/COleDataSource.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/tests/ShapeTestSupport.h"

#include <memory>
#include <string>

// A class only this program knows: the peer cannot make it.
class PeerUnknownShape : public CFODrawShape
{
    DECLARE_SERIAL(PeerUnknownShape)
};
IMPLEMENT_SERIAL(PeerUnknownShape, CFODrawShape, 1)

namespace {

std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

// Runs the peer with the arguments and serves the clipboard (rendering,
// calls into the source) until it ends; its exit code, -1 when it could not
// run or did not end within a minute.
int RunPeer(const std::string& args)
{
    std::string command("\"");
    command += ProgramFolder();
    command += "clipboard_peer.exe\" ";
    command += args;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return -1;
    ::CloseHandle(pi.hThread);
    const ULONGLONG until = ::GetTickCount64() + 60000;
    DWORD code = DWORD(-1);
    for (;;) {
        const ULONGLONG now = ::GetTickCount64();
        if (now >= until) {
            ::TerminateProcess(pi.hProcess, 99);
            break;
        }
        DWORD wait = ::MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, DWORD(until - now), QS_ALLINPUT);
        if (wait == WAIT_OBJECT_0) {
            ::GetExitCodeProcess(pi.hProcess, &code);
            break;
        }
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    ::CloseHandle(pi.hProcess);
    return int(code);
}

Bytes RecordOf(CFODrawShape& s)
{
    return StoredBytes([&](CArchive& ar) {
        ar.WriteClass(s.GetRuntimeClass());
        s.Serialize(ar);
    });
}

class ClipboardPeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        char name[64];
        wsprintfA(name, "clipboard-peer-%lu", ::GetCurrentProcessId());
        m_base = ProgramFolder() + name;
    }
    void TearDown() override
    {
        ::OleSetClipboard(nullptr);
        ::DeleteFileA((m_base + ".raw").c_str());
        ::DeleteFileA((m_base + ".shape").c_str());
    }

    // Puts the shape on the clipboard as the library does for a copy.
    static void PutOnClipboard(CFODrawShape& s)
    {
        auto* source = new COleDataSource;
        ASSERT_TRUE(s.PrepareDrag(*source));
        source->SetClipboard();
    }
    static CFODrawShape* ReadClipboard()
    {
        COleDataObject data;
        if (!data.AttachClipboard())
            return nullptr;
        return CFODrawShape::CreateFromOleData(&data);
    }

    std::string m_base;
};

} // namespace

TEST_F(ClipboardPeer, AnotherProcessReadsTheShapeByTheFormatsName)
{
    CFODrawShape s;
    POINT pts[3] = {{0, 0}, {40, 0}, {0, 30}};
    s.SetPoints(pts, 3);
    s.SetObjectName("Tri1");
    const Bytes record = RecordOf(s);

    // Served by the source itself, then by the clipboard's own copy after
    // the source let go.
    for (bool flushed : {false, true}) {
        SCOPED_TRACE(flushed ? "flushed" : "served by the source");
        PutOnClipboard(s);
        if (flushed) {
            ASSERT_EQ(::OleFlushClipboard(), S_OK);
        }
        ASSERT_EQ(RunPeer("read \"" + m_base + "\""), 0);
        const Bytes raw = ReadFileBytes(m_base + ".raw");
        ASSERT_GE(raw.size(), record.size());
        EXPECT_EQ(Bytes(raw.begin(), raw.begin() + long(record.size())), record);
        EXPECT_EQ(ReadFileBytes(m_base + ".shape"), record) << "the peer read the same shape";
    }
}

TEST_F(ClipboardPeer, AClassThePeerDoesNotKnowIsRefused)
{
    PeerUnknownShape s;
    POINT pts[2] = {{1, 2}, {30, 40}};
    s.SetPoints(pts, 2);
    PutOnClipboard(s);
    EXPECT_EQ(RunPeer("read \"" + m_base + "\""), 2);
    EXPECT_EQ(ReadFileBytes(m_base + ".raw").empty(), false);
    EXPECT_TRUE(ReadFileBytes(m_base + ".shape").empty());
}

TEST_F(ClipboardPeer, NothingOnTheClipboardIsToldApart)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_EQ(RunPeer("read \"" + m_base + "\""), 3);
}

TEST_F(ClipboardPeer, AShapeFromAnotherProcessIsReadHere)
{
    ASSERT_EQ(RunPeer("write FromPeer"), 0);
    std::unique_ptr<CFODrawShape> back(ReadClipboard());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetRuntimeClass(), RUNTIME_CLASS(CFODrawShape));
    EXPECT_EQ(back->GetObjectName(), "FromPeer");
    EXPECT_EQ(back->GetPointCount(), 4);
}

TEST_F(ClipboardPeer, ACutRecordFromAnotherProcessGivesNull)
{
    CFODrawShape probe;
    POINT pts[4] = {{10, 10}, {90, 10}, {90, 50}, {10, 50}};
    probe.SetPoints(pts, 4);
    probe.SetObjectName("Cut");
    const long whole = long(RecordOf(probe).size());
    for (long cut : {0L, 6L, whole / 2, whole - 1}) {
        SCOPED_TRACE(cut);
        ASSERT_EQ(RunPeer("write Cut " + std::to_string(cut)), 0);
        EXPECT_EQ(std::unique_ptr<CFODrawShape>(ReadClipboard()), nullptr);
    }
}
