// The control's and the script view's data models: events of the control's
// model, exact and loose lookups, memory blocks with their length word
// checked, files with attached data, and the script model's own strings.
#include <gtest/gtest.h>

#include "control/CFOScriptDataModel.h"
#include "control/CMapvexCtrl.h"
#include "control/CMapvexDataModel.h"
#include "control/tests/MapvexEventSink.h"
#include "model/FOActionIds.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const UINT kRectType = 30;

std::string TempPath(const char* name)
{
    char dir[MAX_PATH];
    ::GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + "mvx_c3_" + name;
}

std::vector<BYTE> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::vector<BYTE>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<BYTE> BlockBytes(HGLOBAL h)
{
    const SIZE_T n = ::GlobalSize(h);
    const BYTE* p = static_cast<const BYTE*>(::GlobalLock(h));
    std::vector<BYTE> out(p, p + n);
    ::GlobalUnlock(h);
    return out;
}

HGLOBAL NewBlock(const std::vector<BYTE>& bytes)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_FIXED, bytes.size());
    if (h && !bytes.empty())
        memcpy(h, bytes.data(), bytes.size());
    return h;
}

CFODrawShape* AddRect(CFODataModel& model, const char* caption, const char* name, long x)
{
    CRect rc(x, 100, x + 80, 150);
    CFODrawShape* p = model.CreateShapeByTypeNew(kRectType, rc);
    p->SetObjectCaption(caption);
    p->SetObjectName(name);
    return p;
}

TEST(MapvexDataModel, ConstructionKeepsPointsOnThePageWithAnEmptyHistory)
{
    CMapvexDataModel model;
    EXPECT_TRUE(model.IsPointLimitWithPage());
    EXPECT_FALSE(model.CanUndo());
    EXPECT_EQ(model.GetControl(), nullptr);
    EXPECT_EQ(model.GetMemoryBlock(), nullptr);
    CFODataModel plain;
    EXPECT_FALSE(plain.IsPointLimitWithPage());

    AddRect(model, "a", "n", 100);
    CFODataModel* copy = model.Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<CMapvexDataModel*>(copy), nullptr);
    EXPECT_EQ(copy->GetShapes()->GetCount(), 1);
    EXPECT_EQ(static_cast<CMapvexDataModel*>(copy)->GetControl(), nullptr);
    delete copy;
    CFODataModel* script = CFOScriptDataModel().Copy();
    EXPECT_NE(dynamic_cast<CFOScriptDataModel*>(script), nullptr);
    delete script;
}

class MapvexModelEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_ctrl = new CMapvexCtrl;
        ASSERT_TRUE(m_sink.Connect(m_ctrl));
    }
    void TearDown() override
    {
        m_sink.Disconnect();
        m_ctrl->ExternalRelease();
    }
    CMapvexCtrl* m_ctrl = nullptr;
    MapvexEventSink m_sink;
};

TEST_F(MapvexModelEvents, NothingIsFiredBeforeTheControlIsStored)
{
    CMapvexDataModel model;
    CRect rc(10, 10, 90, 60);
    CFODrawShape* p = model.AddShapeByTypeNew(kRectType, rc);
    ASSERT_NE(p, nullptr);
    p->Release();
    model.SetModifiedFlag(FALSE);
    model.SetModifiedFlag(TRUE);
    EXPECT_TRUE(m_sink.m_calls.empty());
}

TEST_F(MapvexModelEvents, NewShapesActionsAndTheFirstModificationReachTheContainer)
{
    CMapvexDataModel model;
    model.SetModifiedFlag(FALSE);
    model.SetControl(m_ctrl);
    CRect rc(10, 10, 90, 60);
    CFODrawShape* p = model.AddShapeByTypeNew(kRectType, rc);
    ASSERT_NE(p, nullptr);
    const std::string h = std::to_string(FOPHandleTable::HandleOf(p));
    // Readied, inserted by an add action (the document turns modified on
    // the way), and the action reported after the observers heard of it.
    EXPECT_EQ(m_sink.CallsOf(3), std::vector<std::string>{"3(i4:" + h + ")"});
    EXPECT_EQ(m_sink.CallsOf(112), std::vector<std::string>{"112(i2:" + std::to_string(FO_ACTION_ADDCOMP) + ")"});
    EXPECT_EQ(m_sink.CallsOf(121).size(), 1u);
    EXPECT_EQ(m_sink.m_calls.back(), "112(i2:" + std::to_string(FO_ACTION_ADDCOMP) + ")");

    // Undo runs an action through the observers too.
    m_sink.m_calls.clear();
    model.Undo();
    EXPECT_EQ(m_sink.CallsOf(112).size(), 1u);
    p->Release();

    // Modified again while modified: no second DocModified.
    m_sink.m_calls.clear();
    model.SetModifiedFlag(TRUE);
    model.SetModifiedFlag(TRUE);
    EXPECT_TRUE(m_sink.m_calls.empty());
    model.SetModifiedFlag(FALSE);
    model.SetModifiedFlag(TRUE);
    EXPECT_EQ(m_sink.m_calls, std::vector<std::string>{"121()"});

    // The script model fires nothing, whatever happens to it.
    CFOScriptDataModel script;
    m_sink.m_calls.clear();
    CFODrawShape* q = script.AddShapeByTypeNew(kRectType, rc);
    ASSERT_NE(q, nullptr);
    q->Release();
    EXPECT_TRUE(m_sink.m_calls.empty());
}

TEST(MapvexDataModel, LookupsAreExactInTheControlModelAndLooseInTheScriptModel)
{
    CMapvexDataModel ctl;
    CFOScriptDataModel script;
    CFODrawShape* c1 = AddRect(ctl, "Pump", "Tank1", 10);
    CFODrawShape* c2 = AddRect(ctl, "Pump", "Tank2", 200);
    CFODrawShape* s1 = AddRect(script, "Pump", "Tank1", 10);
    struct Case
    {
        const char* text;
        bool byCaption;
        CFODrawShape* ctlFinds;
        CFODrawShape* scriptFinds;
    } cases[] = {
        {"Pump", true, c1, s1},       {" pump ", true, nullptr, s1},  {"PUMP", true, nullptr, s1},
        {"Tank2", false, c2, nullptr}, {"tank1", false, nullptr, s1}, {"Tank1", false, c1, s1},
        {"", true, nullptr, nullptr},  {"Pum", true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        CFODrawShape* a = c.byCaption ? ctl.FindShapeByCaption(c.text) : ctl.FindShapeByName(c.text);
        CFODrawShape* b = c.byCaption ? script.FindShapeByCaption(c.text) : script.FindShapeByName(c.text);
        EXPECT_EQ(a, c.ctlFinds) << "'" << c.text << "'";
        EXPECT_EQ(b, c.scriptFinds) << "'" << c.text << "'";
    }
    EXPECT_EQ(ctl.GetShapeAt(-1), nullptr);
    EXPECT_EQ(ctl.GetShapeAt(2), nullptr);
    EXPECT_EQ(ctl.GetShapeAt(1), c2);
}

TEST(MapvexDataModel, MemoryBlockIsTheLengthWordAndTheModelsArchive)
{
    CMapvexDataModel model;
    AddRect(model, "first", "a", 10);
    AddRect(model, "second", "b", 300);
    long n = -1;
    HGLOBAL h = model.SaveToMemory(&n);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(model.GetMemoryBlock(), h);
    const std::vector<BYTE> block = BlockBytes(h);
    ASSERT_GT(n, 0);
    ASSERT_EQ(block.size(), size_t(n) + 4);
    // The header: N as four little-endian bytes.
    const std::vector<BYTE> header = {BYTE(n), BYTE(n >> 8), BYTE(n >> 16), BYTE(n >> 24)};
    EXPECT_EQ(std::vector<BYTE>(block.begin(), block.begin() + 4), header);
    // The rest is the same archive a document file holds.
    const std::string path = TempPath("block.vxg");
    ASSERT_TRUE(model.SaveDocument(path.c_str()));
    EXPECT_EQ(std::vector<BYTE>(block.begin() + 4, block.end()), ReadFileBytes(path));
    remove(path.c_str());
    ::GlobalFree(h);
}

TEST(MapvexDataModel, LoadingFromMemoryRestoresTheModelAndFreesTheBlock)
{
    CMapvexDataModel source;
    AddRect(source, "first", "a", 10);
    AddRect(source, "second", "b", 300);
    long n = -1;
    HGLOBAL h = source.SaveToMemory(&n);
    ASSERT_NE(h, nullptr);

    CMapvexDataModel target;
    long m = -1;
    ASSERT_TRUE(target.LoadFromMemory(h, &m));
    EXPECT_EQ(m, n);
    ASSERT_EQ(target.GetShapes()->GetCount(), 2);
    EXPECT_EQ(target.GetShapeAt(1)->GetObjectCaption(), CString("second"));
    // Another model's block leaves the note alone; the model's own block,
    // loaded back, clears it.
    EXPECT_EQ(source.GetMemoryBlock(), h);
    CMapvexDataModel empty;
    long k = -1;
    HGLOBAL h2 = empty.SaveToMemory(&k);
    ASSERT_NE(h2, nullptr);
    EXPECT_EQ(empty.GetMemoryBlock(), h2);
    EXPECT_TRUE(empty.LoadFromMemory(h2, &k));
    EXPECT_EQ(empty.GetMemoryBlock(), nullptr);
}

// A block whose length word does not fit it is refused and the model stays
// as it was.
TEST(MapvexDataModel, BlocksWhoseLengthDoesNotFitAreRefused)
{
    CMapvexDataModel source;
    AddRect(source, "only", "a", 10);
    long n = 0;
    HGLOBAL good = source.SaveToMemory(&n);
    ASSERT_NE(good, nullptr);
    const std::vector<BYTE> bytes = BlockBytes(good);
    ::GlobalFree(good);
    const DWORD N = DWORD(n);
    auto withLength = [&](DWORD len, size_t keep) {
        std::vector<BYTE> b(bytes.begin(), bytes.begin() + std::min(keep, bytes.size()));
        for (int i = 0; i < 4 && i < int(b.size()); ++i)
            b[i] = BYTE(len >> (8 * i));
        return b;
    };
    struct Case
    {
        const char* what;
        std::vector<BYTE> block;
    } cases[] = {
        {"empty block", {}},
        {"shorter than the length word", {0x10, 0x00}},
        {"zero length", withLength(0, 4)},
        {"truncated: the block ends before N bytes", withLength(N, bytes.size() - 10)},
        {"length past the end by one", withLength(N + 1, bytes.size())},
        {"length far larger than the block", withLength(0x7FFFFFF0, bytes.size())},
        {"length with the top bit set", withLength(0xFFFFFFFF, bytes.size())},
        {"length fits but the archive is cut", withLength(N / 2, N / 2 + 4)},
    };
    for (const Case& c : cases) {
        CMapvexDataModel model;
        AddRect(model, "kept", "k", 50);
        model.SetModifiedFlag(FALSE);
        HGLOBAL h = NewBlock(c.block);
        ASSERT_NE(h, nullptr) << c.what;
        long out = -1;
        EXPECT_FALSE(model.LoadFromMemory(h, &out)) << c.what;
        EXPECT_EQ(out, -1) << c.what;
        ASSERT_EQ(model.GetShapes()->GetCount(), 1) << c.what;
        EXPECT_EQ(model.GetShapeAt(0)->GetObjectCaption(), CString("kept")) << c.what;
        EXPECT_FALSE(model.IsModified()) << c.what;
    }
    CMapvexDataModel model;
    long out = -1;
    EXPECT_FALSE(model.LoadFromMemory(nullptr, &out));
    EXPECT_EQ(out, -1);
    // The good block, rebuilt from its bytes, loads.
    HGLOBAL h = NewBlock(bytes);
    EXPECT_TRUE(model.LoadFromMemory(h, &out));
    EXPECT_EQ(out, n);
    EXPECT_EQ(model.GetShapes()->GetCount(), 1);
}

TEST(MapvexDataModel, FilesCarryTheContainersBytesAfterTheModel)
{
    const std::string path = TempPath("withdata.vxg");
    CMapvexDataModel source;
    AddRect(source, "shape", "s", 10);
    const BYTE data[] = {1, 2, 3, 250, 0};
    ASSERT_TRUE(source.SaveWithData(path.c_str(), data, long(sizeof data)));
    EXPECT_FALSE(source.SaveWithData(path.c_str(), data, -1));
    EXPECT_FALSE(source.SaveWithData(path.c_str(), nullptr, 3));
    EXPECT_EQ(source.GetFileName(), CString(path.c_str()));

    // The file is the document archive, then the count and the bytes.
    const std::string plain = TempPath("plain.vxg");
    ASSERT_TRUE(source.SaveDocument(plain.c_str()));
    std::vector<BYTE> expected = ReadFileBytes(plain);
    const BYTE tail[] = {5, 0, 0, 0, 1, 2, 3, 250, 0};
    expected.insert(expected.end(), std::begin(tail), std::end(tail));
    EXPECT_EQ(ReadFileBytes(path), expected);

    {
        CMapvexDataModel target;
        HGLOBAL old = ::GlobalAlloc(GMEM_MOVEABLE, 16);
        HGLOBAL got = nullptr;
        EXPECT_EQ(target.LoadWithData(path.c_str(), old, &got), 5);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(BlockBytes(got), std::vector<BYTE>(std::begin(data), std::end(data)));
        ::GlobalFree(got);
        EXPECT_EQ(target.GetShapes()->GetCount(), 1);
        EXPECT_EQ(target.GetFileName(), CString(path.c_str()));
    }
    struct Case
    {
        const char* what;
        std::vector<BYTE> file;  // empty: no such file
        bool exists;
    } cases[] = {
        {"no file", {}, false},
        {"empty file", {}, true},
        {"a document without attached data", ReadFileBytes(plain), true},
        {"a count larger than the file",
         [&] {
             std::vector<BYTE> b = ReadFileBytes(plain);
             const BYTE big[] = {0xFF, 0xFF, 0xFF, 0x7F, 1};
             b.insert(b.end(), std::begin(big), std::end(big));
             return b;
         }(),
         true},
        {"bytes cut short", std::vector<BYTE>(expected.begin(), expected.end() - 2), true},
    };
    for (const Case& c : cases) {
        const std::string p = TempPath("case.vxg");
        remove(p.c_str());
        if (c.exists)
            WriteFileBytes(p, c.file);
        CMapvexDataModel target;
        HGLOBAL got = reinterpret_cast<HGLOBAL>(1);
        EXPECT_EQ(target.LoadWithData(p.c_str(), nullptr, &got), 0) << c.what;
        EXPECT_EQ(got, nullptr) << c.what;
        remove(p.c_str());
    }
    // Zero and negative counts come back as read, with no block.
    for (long count : {0L, -7L}) {
        std::vector<BYTE> b = ReadFileBytes(plain);
        for (int i = 0; i < 4; ++i)
            b.push_back(BYTE(DWORD(count) >> (8 * i)));
        WriteFileBytes(path, b);
        CMapvexDataModel target;
        HGLOBAL got = nullptr;
        EXPECT_EQ(target.LoadWithData(path.c_str(), nullptr, &got), count);
        EXPECT_EQ(got, nullptr);
        EXPECT_EQ(target.GetShapes()->GetCount(), 1);
    }
    remove(path.c_str());
    remove(plain.c_str());
}

TEST(MapvexDataModel, OpeningAnEmptyFileLeavesTheModelAsItWas)
{
    const std::string path = TempPath("empty.vxg");
    WriteFileBytes(path, {});
    for (int kind = 0; kind < 2; ++kind) {
        CFODataModel* model = kind ? static_cast<CFODataModel*>(new CFOScriptDataModel) : new CMapvexDataModel;
        AddRect(*model, "kept", "k", 10);
        EXPECT_TRUE(model->OpenDocument(path.c_str())) << kind;
        EXPECT_EQ(model->GetShapes()->GetCount(), 1) << kind;
        EXPECT_FALSE(model->OpenDocument(TempPath("missing.vxg").c_str())) << kind;
        delete model;
    }
    remove(path.c_str());
}

class StringsModel : public CFOScriptDataModel
{
public:
    using CFOScriptDataModel::m_strExtra;
};

TEST(MapvexDataModel, ScriptModelFilesCarryItsSixStrings)
{
    const std::string scriptPath = TempPath("script.vxg"), ctlPath = TempPath("ctl.vxg"),
                      plainPath = TempPath("base.vxg");
    StringsModel script;
    CFODataModel plain;
    ASSERT_TRUE(script.SaveDocument(scriptPath.c_str()));
    ASSERT_TRUE(plain.SaveDocument(plainPath.c_str()));
    // Six empty strings: six length bytes of 0 after the base archive.
    std::vector<BYTE> expected = ReadFileBytes(plainPath);
    expected.insert(expected.end(), 6, 0);
    EXPECT_EQ(ReadFileBytes(scriptPath), expected);
    CMapvexDataModel ctl;
    ASSERT_TRUE(ctl.SaveDocument(ctlPath.c_str()));
    EXPECT_EQ(ReadFileBytes(scriptPath).size(), ReadFileBytes(ctlPath).size() + 6);

    for (int i = 0; i < 6; ++i)
        script.m_strExtra[i] = CString("value ") + char('A' + i);
    AddRect(script, "s", "n", 10);
    ASSERT_TRUE(script.SaveDocument(scriptPath.c_str()));
    StringsModel back;
    ASSERT_TRUE(back.OpenDocument(scriptPath.c_str()));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(back.m_strExtra[i], script.m_strExtra[i]) << i;
    EXPECT_EQ(back.GetShapes()->GetCount(), 1);
    StringsModel copy(script);
    EXPECT_EQ(copy.m_strExtra[5], CString("value F"));
    StringsModel assigned;
    assigned = script;
    EXPECT_EQ(assigned.m_strExtra[0], CString("value A"));

    // A plain document has no strings: the load fails and the strings stay.
    StringsModel partial;
    partial.m_strExtra[0] = "mine";
    EXPECT_FALSE(partial.OpenDocument(plainPath.c_str()));
    EXPECT_EQ(partial.m_strExtra[0], CString("mine"));
    for (const std::string& p : {scriptPath, ctlPath, plainPath})
        remove(p.c_str());
}

} // namespace
