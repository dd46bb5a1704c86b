// The composite's records: round trips of documents, shared-cache mode,
// composite shape files, templates and toolbox and drag data, golden bytes
// of the composite's own fields, and damaged input.
#include "CompositeTestSupport.h"

#include "framework/CFile.h"
#include "render/CFOBitmap.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/special/CFOStaticShape.h"

#include <cstring>
#include <string>

namespace {

// One line per shape, pre-order: depth, class, name, snap rectangle,
// ports; links also name the shapes their ends lie on.
void Describe(CFODrawShape* p, int nDepth, std::vector<std::string>& out)
{
    char buf[256];
    const CRect rc(p->GetSnapRect());
    int nPorts = 0;
    if (p->IsKindOf(RUNTIME_CLASS(CFODrawPortsShape)))
        nPorts = static_cast<CFODrawPortsShape*>(p)->GetPortCount();
    std::string ends;
    if (p->IsKindOf(RUNTIME_CLASS(CFOLinkShape))) {
        CFOLinkShape* l = static_cast<CFOLinkShape*>(p);
        ends = std::string(" ") + (l->FromNode() ? (LPCSTR)l->FromNode()->GetObjectName() : "-") + ">" +
               (l->GetEndShape() ? (LPCSTR)l->GetEndShape()->GetObjectName() : "-");
    }
    snprintf(buf, sizeof buf, "%d %s %s (%ld %ld %ld %ld) p%d%s", nDepth, p->GetRuntimeClass()->m_lpszClassName,
             (LPCSTR)p->GetObjectName(), long(rc.left), long(rc.top), long(rc.right), long(rc.bottom), nPorts,
             ends.c_str());
    out.push_back(buf);
    if (p->IsKindOf(RUNTIME_CLASS(CFOCompositeShape)))
        for (CFODrawShape* c : Children(static_cast<CFOCompositeShape*>(p)))
            Describe(c, nDepth + 1, out);
}

std::vector<std::string> Tree(CFODrawShape* p)
{
    std::vector<std::string> out;
    Describe(p, 0, out);
    return out;
}

std::vector<std::string> ChildTree(CFOCompositeShape* c)
{
    std::vector<std::string> out;
    for (CFODrawShape* p : Children(c))
        Describe(p, 1, out);
    return out;
}

// A (port) -L- B (port), a nested composite G with a text, and a box.
CFOCompositeShape* Sample()
{
    CFODrawPortsShape* a = NewNode(CRect(0, 0, 40, 40), 1, "A");
    CFODrawPortsShape* b = NewNode(CRect(100, 0, 140, 40), 1, "B");
    CFOLinkShape* l = Connect(a->GetPortAt(0), b->GetPortAt(0));
    l->SetObjectName("L");
    CFOCompositeShape* g = NewComposite({NewBox(CRect(0, 60, 30, 90), "inner")});
    g->SetObjectName("G");
    CFOCompositeShape* c = NewComposite({a, l, b, g});
    c->SetObjectName("top");
    c->SetTimerSpeedValue(321);
    return c;
}

std::string TempPath(const char* name)
{
    char dir[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, dir);
    return std::string(dir) + "\\" + name;
}

void WriteFile(const std::string& path, const Bytes& b)
{
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    if (!b.empty())
        f.Write(b.data(), UINT(b.size()));
    f.Close();
}

Bytes Int32(int n)
{
    Bytes b(4);
    memcpy(b.data(), &n, 4);
    return b;
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A string of up to 254 bytes in the archive's short form.
Bytes Str(const std::string& s)
{
    Bytes b;
    b.push_back(BYTE(s.size()));
    for (char ch : s)
        b.push_back(BYTE(ch));
    return b;
}

} // namespace

// Documents carry the link numbers; the links are attached again by the
// re-wiring that follows the load.
TEST(CompositeArchive, DocumentRoundTripKeepsTreeAndLinkNumbers)
{
    Hold<CFOCompositeShape> c(Sample());
    c->ResetChildLinkNames();
    const Bytes bytes = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(c.p); });
    CFOCompositeShape* back = nullptr;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { ar >> back; }));
    ASSERT_NE(nullptr, back);
    Hold<CFOCompositeShape> hold(back);
    FOPContainer prepared(16);
    CFOShapeList links;
    for (CFODrawShape* p : Children(back)) {
        p->AddToPrepare(&prepared);
        if (p->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
            links.AddTail(p);
    }
    back->RebuildFullLink(&prepared, &links);
    EXPECT_EQ(Tree(c), Tree(back));
    EXPECT_EQ(321, back->GetTimerSpeed());
    EXPECT_EQ(34u, back->GetType());
    for (CFODrawShape* p : Children(back))
        EXPECT_EQ(back, p->GetMainShape());
}

TEST(CompositeArchive, DocumentTailGoldenBytes)
{
    Hold<CFOCompositeShape> c(NewComposite({}));
    Hold<CFODrawShape> child(NewBox(CRect(0, 0, 100, 60)));
    c->AddShape(child);
    c->SetTimerSpeedValue(0x1234);
    c->SetType(0x56);
    c->RemoveShape(child.p);
    const Bytes bytes = StoredBytes([&](CArchive& ar) { c->Serialize(ar); });
    // ... child count 0, label point (50, 76) 16 below the bottom centre
    // as doubles, timer speed, type.
    double x = 50.0, y = 76.0;
    Bytes tail = Int32(0);
    tail.insert(tail.end(), reinterpret_cast<BYTE*>(&x), reinterpret_cast<BYTE*>(&x) + 8);
    tail.insert(tail.end(), reinterpret_cast<BYTE*>(&y), reinterpret_cast<BYTE*>(&y) + 8);
    tail = tail + Int32(0x1234) + Int32(0x56);
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(tail, Bytes(bytes.end() - tail.size(), bytes.end()));
}

TEST(CompositeArchive, DocumentRefusesChildReadTwice)
{
    // The same child object written twice comes back as a back reference.
    Hold<CFOCompositeShape> c(NewComposite({}));
    Hold<CFODrawShape> a(NewBox(CRect(0, 0, 10, 10)));
    c->GetCompList()->AddTail(a.p);
    c->GetCompList()->AddTail(a.p);
    const Bytes bytes = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(c.p); });
    c->GetCompList()->RemoveAll();
    CFOCompositeShape* back = nullptr;
    EXPECT_NE(-1, LoadBytes(bytes, [&](CArchive& ar) { ar >> back; }));
}

TEST(CompositeArchive, ShareModeKeepsOwnRecordOnly)
{
    Hold<CFOCompositeShape> c(Sample());
    c->SetType(777);
    c->SetKeyId1("key");
    gfxCompData.m_bShareMode = TRUE;
    const Bytes bytes = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(c.p); });
    CFOCompositeShape* back = nullptr;
    const int cause = LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
    gfxCompData.m_bShareMode = FALSE;
    ASSERT_EQ(-1, cause);
    Hold<CFOCompositeShape> hold(back);
    EXPECT_EQ(0, back->GetCompCount());
    EXPECT_TRUE(back->IsReloadPending());
    EXPECT_EQ(777u, back->GetType());
    EXPECT_EQ(CString("top"), back->GetObjectName());
    EXPECT_EQ(CString("key"), back->GetKeyId1());
    EXPECT_EQ(CRect(c->GetSnapRect()), CRect(back->GetSnapRect()));

    // Its children come back from the template of its type.
    gfxData.m_mapCompTemplates.SetAt(777, c.p);
    CFODataModel* pNoModel = nullptr;
    (void)pNoModel;
    back->UpdateClone();
    EXPECT_EQ(0, back->GetCompCount()); // no model: nothing to clone into
    gfxData.ClearAllSaveLoad();
}

TEST(CompositeArchive, SidGoldenBytesOfEmptyComposite)
{
    Hold<CFOCompositeShape> c(NewComposite({}));
    c->SetStateString("s");
    c->SetKeyId1("k1");
    c->SetKeyId2("k2");
    c->SetKeyId3("");
    gfxCache.ClearAll();
    const Bytes bytes = StoredBytes([&](CArchive& ar) { c->SerializeSidData(ar); });
    const Bytes golden = Int32(0) + Str("s") + Str("k1") + Str("k2") + Str("") + Int32(0) + Int32(0);
    EXPECT_EQ(golden, bytes);
}

TEST(CompositeArchive, SidFileRoundTripAndHeader)
{
    const std::string path = TempPath("composite_roundtrip.sid");
    Hold<CFOCompositeShape> c(Sample());
    c->SetKeyId1("key-one");
    ASSERT_TRUE(c->SaveToFile(path.c_str()));
    Hold<CFOCompositeShape> back(NewComposite({}));
    ASSERT_TRUE(back->LoadFromFile(path.c_str(), FALSE));
    EXPECT_EQ(ChildTree(c), ChildTree(back));
    EXPECT_EQ(CString("key-one"), back->GetKeyId1());
    EXPECT_EQ(CRect(c->GetSnapRect()), CRect(back->GetSnapRect()));
    Hold<CFOCompositeShape> same(NewComposite({}));
    ASSERT_TRUE(same->LoadToolBoxDataFile(path.c_str(), FALSE));
    EXPECT_EQ(ChildTree(back), ChildTree(same));
    // Appending twice doubles the children.
    ASSERT_TRUE(same->LoadFromFile(path.c_str(), TRUE));
    EXPECT_EQ(2 * c->GetCompCount(), same->GetCompCount());
    DeleteFileA(path.c_str());
}

TEST(CompositeArchive, SidLinksRewiredOnlyWithLinkIndex)
{
    const std::string path = TempPath("composite_links.sid");
    Hold<CFOCompositeShape> c(Sample());
    ASSERT_TRUE(c->SaveToFile(path.c_str()));
    gfxData.m_bWithLinkIndex = FALSE;
    Hold<CFOCompositeShape> off(NewComposite({}));
    const BOOL bOff = off->LoadFromFile(path.c_str(), FALSE);
    gfxData.m_bWithLinkIndex = TRUE;
    ASSERT_TRUE(bOff);
    Hold<CFOCompositeShape> on(NewComposite({}));
    ASSERT_TRUE(on->LoadFromFile(path.c_str(), FALSE));
    auto linkOf = [](CFOCompositeShape* p) -> CFOLinkShape* {
        for (CFODrawShape* s : Children(p))
            if (s->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
                return static_cast<CFOLinkShape*>(s);
        return nullptr;
    };
    ASSERT_TRUE(linkOf(on) && linkOf(off));
    EXPECT_EQ(static_cast<CFODrawPortsShape*>(on->FindShapeWithName("A"))->GetPortAt(0), linkOf(on)->GetFromPort());
    EXPECT_EQ(static_cast<CFODrawPortsShape*>(on->FindShapeWithName("B"))->GetPortAt(0), linkOf(on)->GetToPort());
    EXPECT_EQ(nullptr, linkOf(off)->GetFromPort());
    DeleteFileA(path.c_str());
}

TEST(CompositeArchive, SidMarkerOneHasNoHeader)
{
    const std::string path = TempPath("composite_marker.sid");
    WriteFile(path, Int32(1) + Int32(0) + Int32(0));
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 10, 10))}));
    c->SetKeyId1("kept");
    EXPECT_TRUE(c->LoadFromFile(path.c_str(), TRUE));
    EXPECT_EQ(CString("kept"), c->GetKeyId1());
    EXPECT_EQ(1, c->GetCompCount());
    DeleteFileA(path.c_str());
}

TEST(CompositeArchive, FileErrors)
{
    const std::string empty = TempPath("composite_empty.sid");
    WriteFile(empty, Bytes());
    const std::string bad = TempPath("composite_bad.sid");
    WriteFile(bad, Int32(0) + Str("s"));
    const std::string huge = TempPath("composite_huge.sid");
    WriteFile(huge, Int32(1) + Int32(0) + Int32(0x7FFFFFFF));
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 10, 10))}));
    // An empty file loads nothing and succeeds.
    EXPECT_TRUE(c->LoadFromFile(empty.c_str(), TRUE));
    EXPECT_EQ(1, c->GetCompCount());
    EXPECT_FALSE(c->LoadFromFile(TempPath("composite_missing.sid").c_str(), TRUE));
    EXPECT_FALSE(c->LoadFromFile("", TRUE));
    EXPECT_FALSE(c->LoadFromFile(bad.c_str(), TRUE));
    EXPECT_FALSE(c->LoadFromFile(huge.c_str(), TRUE));
    EXPECT_EQ(1, c->GetCompCount());
    // Without append the children go first, even when nothing loads.
    EXPECT_FALSE(c->LoadFromFile(TempPath("composite_missing.sid").c_str(), FALSE));
    EXPECT_EQ(0, c->GetCompCount());
    DeleteFileA(empty.c_str());
    DeleteFileA(bad.c_str());
    DeleteFileA(huge.c_str());
}

TEST(CompositeArchive, TemplateFileSkipsPreview)
{
    const std::string sid = TempPath("composite_tmpl.sid");
    Hold<CFOCompositeShape> c(Sample());
    ASSERT_TRUE(c->SaveToFile(sid.c_str()));
    Bytes body;
    {
        CFile f(sid.c_str(), CFile::modeRead);
        body.resize(size_t(f.GetLength()));
        f.Read(body.data(), UINT(body.size()));
    }
    const Bytes preview = StoredBytes([](CArchive& ar) {
        CFOBitmap bmp;
        bmp.Serialize(ar);
    });
    const std::string tmpl = TempPath("composite_tmpl.tpl");
    WriteFile(tmpl, preview + body);
    Hold<CFOCompositeShape> back(NewComposite({}));
    ASSERT_TRUE(back->LoadFromTemplateFile(tmpl.c_str(), FALSE));
    EXPECT_EQ(ChildTree(c), ChildTree(back));
    Hold<CFOCompositeShape> viaCreate(new CFOCompositeShape);
    viaCreate->CreateFromTemplate(CString(tmpl.c_str()), CRect(500, 500, 510, 510), "cap");
    EXPECT_EQ(c->GetCompCount(), viaCreate->GetCompCount());
    EXPECT_EQ(CString("cap"), viaCreate->GetObjectCaption());
    EXPECT_FALSE(viaCreate->GetWithLabelShow());
    // Own size, at the rectangle's top-left corner.
    EXPECT_EQ(CPoint(500, 500), CRect(viaCreate->GetSnapRect()).TopLeft());
    EXPECT_EQ(CRect(c->GetSnapRect()).Size(), CRect(viaCreate->GetSnapRect()).Size());
    DeleteFileA(sid.c_str());
    DeleteFileA(tmpl.c_str());
}

TEST(CompositeArchive, CreateFromFileFitsOrKeepsSize)
{
    const std::string sid = TempPath("composite_create.sid");
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 100, 50), "x")}));
    ASSERT_TRUE(c->SaveToFile(sid.c_str()));
    Hold<CFOCompositeShape> own(new CFOCompositeShape);
    own->Create(CString(sid.c_str()), CRect(10, 10, 20, 20), "c");
    EXPECT_EQ(CRect(10, 10, 110, 60), CRect(own->GetSnapRect()));
    Hold<CFOCompositeShape> fit(new CFOCompositeShape);
    fit->CreateWithAuto(CString(sid.c_str()), CRect(10, 10, 60, 110), "c");
    EXPECT_EQ(CRect(10, 10, 60, 110), CRect(fit->GetSnapRect()));
    EXPECT_EQ(CRect(10, 10, 60, 110), CRect(fit->GetShapeAt(0)->GetSnapRect()));
    DeleteFileA(sid.c_str());
}

TEST(CompositeArchive, ResourcesOnlyOfTheCompositeType)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 10, 10))}));
    EXPECT_FALSE(c->MakeObjectByResource(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(10), TRUE));
    EXPECT_FALSE(c->MakeObjectByResource(MAKEINTRESOURCEA(1), "RCDATA", TRUE));
    EXPECT_FALSE(c->LoadFromResource(65000, "CompsRes", TRUE));
    EXPECT_EQ(1, c->GetCompCount());
}

TEST(CompositeArchive, SubShapesAndDragRecordsRoundTrip)
{
    Hold<CFOCompositeShape> c(Sample());
    const int nFlag = 5;
    const Bytes sub = StoredBytes([&](CArchive& ar) { c->SerializeSubShapes(ar, nFlag); });
    Hold<CFOCompositeShape> back(new CFOCompositeShape);
    ASSERT_EQ(-1, LoadBytes(sub, [&](CArchive& ar) { back->SerializeSubShapes(ar, nFlag); }));
    EXPECT_EQ(ChildTree(c), ChildTree(back));
    EXPECT_EQ(CString("top"), back->GetObjectName());

    const Bytes drag = StoredBytes([&](CArchive& ar) { c->SerializeOleDragData(ar); });
    Hold<CFOCompositeShape> dropped(new CFOCompositeShape);
    ASSERT_EQ(-1, LoadBytes(drag, [&](CArchive& ar) { dropped->SerializeOleDragData(ar); }));
    EXPECT_EQ(ChildTree(c), ChildTree(dropped));
    // Dropped children get no main shape.
    for (CFODrawShape* p : Children(dropped))
        EXPECT_EQ(nullptr, p->GetMainShape());
}

TEST(CompositeArchive, RebuildShapesMovesPortChildrenToPorts)
{
    CFOPortShape* port = new CFOPortShape;
    port->Create(CPoint(5, 5), nullptr);
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 10, 10)), port}));
    EXPECT_EQ(2, c->GetCompCount());
    c->RebuildShapes();
    EXPECT_EQ(1, c->GetCompCount());
    ASSERT_EQ(1, c->GetPortCount());
    EXPECT_EQ(port, c->GetPortAt(0));
    EXPECT_EQ(c.p, port->GetParentComp());
}

// Children read after the shared property table keep the objects they
// share with it once the table is emptied.
TEST(CompositeArchive, SharedPropertiesOutliveTheTable)
{
    CFODrawShape* a = NewBox(CRect(0, 0, 10, 10), "a");
    a->SetBkColor(RGB(1, 2, 3));
    Hold<CFOCompositeShape> c(NewComposite({a}));
    const BOOL bOld = gfxData.m_bShareProperties;
    gfxData.m_bShareProperties = TRUE;
    const Bytes drag = StoredBytes([&](CArchive& ar) { c->SerializeOleDragData(ar); });
    gfxData.m_bShareProperties = bOld;
    Hold<CFOCompositeShape> back(new CFOCompositeShape);
    ASSERT_EQ(-1, LoadBytes(drag, [&](CArchive& ar) { back->SerializeOleDragData(ar); }));
    EXPECT_EQ(0, gfxCache.GetPropSet()->GetCount());
    ASSERT_EQ(1, back->GetCompCount());
    CFODrawShape* a2 = back->GetShapeAt(0);
    ASSERT_GT(a2->GetPropList()->Count(), 0);
    for (long i = 0; i < a2->GetPropList()->Count(); i++)
        EXPECT_GE(static_cast<FOIUnknown*>(a2->GetPropList()->GetAt(i))->GetRefCount(), 1u) << i;
    EXPECT_EQ(RGB(1, 2, 3), a2->GetBkColor());
    back->RemoveAllShapes();
    // The load list lets go of what no shape uses any more.
    if (CFOPPropertyExtCache* pExt = CFOPPropertyExtCache::GetInstance())
        pExt->ClearLoad();
}

// The test program carries the record of Sample() with the key
// "from-resource" as composite resource 1201 (tests/CompositeTest.rc).
TEST(CompositeArchive, LoadsCompositeResourcesOfTheResourceModule)
{
    const HINSTANCE hWas = AfxGetResourceHandle();
    AfxSetResourceHandle(::GetModuleHandleA(nullptr));
    Hold<CFOCompositeShape> want(Sample());
    {
        Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 10, 10))}));
        ASSERT_TRUE(c->LoadFromResource(1201, "CompsRes", FALSE));
        EXPECT_EQ(ChildTree(want), ChildTree(c));
        EXPECT_EQ(CString("from-resource"), c->GetKeyId1());
        // Appending keeps what was there.
        ASSERT_TRUE(c->LoadFromResource(1201, "compsres", TRUE));
        EXPECT_EQ(2 * want->GetCompCount(), c->GetCompCount());
        // Another id, or another type, loads nothing.
        EXPECT_FALSE(c->LoadFromResource(1202, "CompsRes", TRUE));
        EXPECT_FALSE(c->MakeObjectByResource(MAKEINTRESOURCEA(1201), "RCDATA", TRUE));
    }
    {
        // Created from the resource over a rectangle, or at its own size.
        Hold<CFOCompositeShape> c(new CFOCompositeShape);
        c->Create(1201, CRect(300, 200, 370, 240), "res");
        ASSERT_EQ(want->GetCompCount(), c->GetCompCount());
        for (int i = 0; i < want->GetCompCount(); ++i)
            EXPECT_EQ(want->GetShapeAt(i)->GetObjectName(), c->GetShapeAt(i)->GetObjectName());
        EXPECT_EQ(CRect(300, 200, 370, 240), CRect(c->GetSnapRect()));
        EXPECT_EQ(CString("res"), c->GetObjectCaption());
        Hold<CFOCompositeShape> own(new CFOCompositeShape);
        own->CreateWithAuto(1201, CRect(300, 200, 310, 210), "res");
        const CRect rcWant(want->GetSnapRect());
        EXPECT_EQ(CRect(300, 200, 300 + rcWant.Width(), 200 + rcWant.Height()), CRect(own->GetSnapRect()));
    }
    AfxSetResourceHandle(hWas);
}
