// The port's model: defaults, properties and modes, link bookkeeping,
// following its parent, hit squares and its record.
#include "shapes/ports/tests/PortTestSupport.h"

#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/ports/CFODotPortShape.h"

#include <cstring>

TEST(CFOPortShape, NewPortDefaults)
{
    Hold<CFOPortShape> port;
    EXPECT_EQ(port->GetPortWidth(), 4);
    EXPECT_EQ(port->GetPortHeight(), 4);
    EXPECT_EQ(port->GetPortType(), 1);
    EXPECT_EQ(port->GetCenterAtSide(), PortCenter);
    EXPECT_EQ(port->GetPortConnectType(), 0);
    EXPECT_TRUE(port->CanAddMoreLink());
    EXPECT_EQ(port->GetPortIndex(), -1);
    EXPECT_DOUBLE_EQ(port->GetXScale(), -0.9);
    EXPECT_DOUBLE_EQ(port->GetYScale(), -0.9);
    EXPECT_EQ(port->GetType(), 90u);
    EXPECT_EQ(port->GetPointCount(), 1);
    EXPECT_EQ(port->GetParentComp(), nullptr);
}

TEST(CFOPortShape, CentreFlagFollowsTheScale)
{
    const struct
    {
        double x, y;
        BOOL bCentre;
    } cases[] = {{0.49, 0.51, TRUE}, {0.5, 0.52, FALSE}, {0.5, 0.5, TRUE}, {0.48, 0.5, FALSE}, {0.51, 0.49, TRUE}};
    Hold<CFOPortShape> port;
    for (const auto& c : cases) {
        port->SetScale(c.x, c.y);
        EXPECT_EQ(port->IsMakeSureCenter(), c.bCentre) << (&c - cases);
    }
}

TEST(CFOPortShape, LinkLimitAndModes)
{
    Hold<Node> a, b;
    CFOPortShape* p = a->CreateDefaultPort(1, 0.5);
    CFOPortShape* q = b->CreateDefaultPort(0, 0.5);
    p->PutPropIntValue(1930, 2);
    EXPECT_TRUE(p->CanAddMoreLink());
    Connect(p, q);
    EXPECT_TRUE(p->CanAddMoreLink());
    Connect(p, q);
    EXPECT_FALSE(p->CanAddMoreLink());
    EXPECT_TRUE(q->CanAddMoreLink());

    p->SetInputMode();
    EXPECT_TRUE(p->IsInput());
    EXPECT_FALSE(p->IsOutput());
    EXPECT_FALSE(p->IsInOut());
    p->SetOutputMode();
    EXPECT_TRUE(p->IsOutput());
    p->SetInOutMode();
    EXPECT_TRUE(p->IsInOut());

    // Without the property in its bag the connect type setter changes nothing.
    Hold<CFOPortShape> bare;
    bare->SetPortConnectType(2);
    EXPECT_EQ(bare->GetPortConnectType(), 0);
    EXPECT_EQ(bare->GetPortType(), 1);
    // The type lives in the fallback until the bag holds it.
    bare->SetPortType(5);
    EXPECT_EQ(bare->GetPortType(), 5);
    bare->PutPropIntValue(1202, 7);
    EXPECT_EQ(bare->GetPortType(), 7);
    bare->SetPortType(3);
    EXPECT_EQ(bare->GetPortType(), 3);
}

TEST(CFOPortShape, LinkBookkeeping)
{
    Hold<Node> a, b;
    CFOPortShape* p = a->CreateDefaultPort(1, 0.5);
    CFOPortShape* q = b->CreateDefaultPort(0, 0.5);
    CFOLinkShape* link = Connect(p, q);
    link->AddRef();
    EXPECT_EQ(link->GetRefCount(), 3u);
    p->AddLinkShape(link);
    EXPECT_EQ(p->GetLinkCount(), 1);
    EXPECT_EQ(link->GetRefCount(), 3u);
    EXPECT_TRUE(p->ContainsLink(link));
    EXPECT_EQ(p->DestinationLinksCount(), 1);
    EXPECT_EQ(p->SourceLinksCount(), 0);
    EXPECT_EQ(q->SourceLinksCount(), 1);
    EXPECT_TRUE(p->IsLinked(p, q));
    EXPECT_TRUE(q->IsLinked(p));
    EXPECT_EQ(q->GetLinkedLinkShape(p), link);
    EXPECT_EQ(p->GetLinkedLinkShape(q), nullptr);
    // Only links from a to b count.
    EXPECT_EQ(p->NumLinksBetween(p, q), 1);
    EXPECT_EQ(p->NumLinksBetween(q, p), 0);
    EXPECT_EQ(p->NumLinksBetween(nullptr, q), 0);
    EXPECT_EQ(p->FindByID(int(link->GetShapeID())), link);
    EXPECT_EQ(p->FindByID(int(p->GetShapeID())), p);

    CFOShapeList ends;
    EXPECT_EQ(p->GetLinkShapes(&ends), 1);
    EXPECT_EQ(p->GetLinkFromThisPortShapes(&ends), 1);
    EXPECT_EQ(p->GetLinkToThisPortShapes(&ends), 0);
    EXPECT_EQ(Items(ends), (std::vector<CFODrawShape*>{b.p, b.p}));

    EXPECT_TRUE(CFOPortShape::IsInSameNode(p, p));
    EXPECT_FALSE(CFOPortShape::IsInSameNode(p, q));
    EXPECT_TRUE(CFOPortShape::IsInSameNode(p, a->CreateDefaultPort(0, 0)));

    p->BreakAllLinks();
    EXPECT_EQ(p->GetLinkCount(), 0);
    EXPECT_EQ(link->GetFromPort(), nullptr);
    EXPECT_EQ(link->GetToPort(), q);
    p->AddLinkShape(nullptr);
    p->RemoveLinkShape(nullptr);
    link->Release();
}

TEST(CFOPortShape, FollowsItsParentAndMovesLinkEnds)
{
    Hold<Node> a(CRect(0, 0, 100, 50)), b(CRect(200, 0, 300, 50));
    CFOPortShape* p = a->CreatePortWithClass(nullptr, 0.5, 0.5);
    CFOPortShape* q = b->CreatePortWithClass(nullptr, 0, 0.5);
    CFOLinkShape* link = Connect(p, q);
    p->SetScale(0.25, 1.0);
    p->RepositionPoint(CRect(0, 0, 100, 50));
    EXPECT_EQ(p->GetLinkPoint(), CPoint(25, 50));
    EXPECT_EQ(link->GetPointAt(0), CPoint(25, 50));
    EXPECT_EQ(link->GetPointAt(1), q->GetLinkPoint());
    // Moving a port without a model updates no link.
    p->OffsetAllPoints(CPoint(5, 0));
    EXPECT_EQ(p->GetLinkPoint(), CPoint(30, 50));
    EXPECT_EQ(link->GetPointAt(0), CPoint(25, 50));
    p->SetLinkPoint(CPoint(40, 40), TRUE);
    EXPECT_EQ(link->GetPointAt(0), CPoint(40, 40));
}

TEST(CFOPortShape, HitSquares)
{
    Hold<CFOPortShape> port;
    port->Create(CPoint(100, 100), nullptr);
    port->SetPortWidth(8);
    const CPoint c = port->GetPortRect().CenterPoint();
    // Half side trunc(8 * 0.25 + 3) = 5; with an extra of 3, trunc(8 * 0.5 + 3).
    const struct
    {
        int dx, dy;
        BOOL bHit;
    } cases[] = {{5, 0, TRUE}, {6, 0, FALSE}, {0, -5, TRUE}, {-6, 0, FALSE}, {5, 5, TRUE}};
    for (const auto& h : cases)
        EXPECT_EQ(port->HitTest(CPoint(c.x + h.dx, c.y + h.dy)), h.bHit) << (&h - cases);
    EXPECT_TRUE(port->HitTest(CPoint(c.x + 7, c.y), 3));
    EXPECT_FALSE(port->HitTest(CPoint(c.x + 8, c.y), 3));

    CFODataModel model;
    port->SetModel(&model);
    EXPECT_TRUE(port->HitTest(CPoint(c.x + 4, c.y)));
    EXPECT_FALSE(port->HitTest(CPoint(c.x + 5, c.y)));
    port->SetModel(nullptr);
}

TEST(CFOPortShape, AssignmentDropsLinksAndKeepsParent)
{
    Hold<Node> a, b, c;
    CFOPortShape* p = a->CreateDefaultPort(1, 0.5);
    CFOPortShape* q = b->CreateDefaultPort(0, 0.5);
    CFOPortShape* target = c->CreateDefaultPort(0.5, 0);
    Connect(p, q);
    p->SetPortIndex(4);
    p->SetPickingExcluded(TRUE);
    *target = *p;
    EXPECT_EQ(target->GetLinkCount(), 0);
    EXPECT_EQ(target->GetPortIndex(), -1);
    EXPECT_EQ(target->GetParentComp(), c.p);
    EXPECT_DOUBLE_EQ(target->GetXScale(), 1.0);
    EXPECT_TRUE(target->IsPickingExcluded());
    EXPECT_EQ(p->GetLinkCount(), 1);

    CFOPortShape* copy = static_cast<CFOPortShape*>(p->Copy());
    EXPECT_EQ(copy->GetLinkCount(), 0);
    EXPECT_EQ(copy->GetParentComp(), nullptr);
    delete copy;
}

TEST(CFOPortShape, CheckFormRenamesMatchingEnds)
{
    Hold<Node> a, b;
    CFOPortShape* p = a->CreateDefaultPort(1, 0.5);
    CFOPortShape* q = b->CreateDefaultPort(0, 0.5);
    CFOLinkShape* link = Connect(p, q);
    p->SetObjectName("Pin7");
    link->SetStartPortName("pin7");
    link->SetEndPortName("other");
    p->CheckForm();
    EXPECT_NE(p->GetObjectName(), "Pin7");
    EXPECT_FALSE(p->GetObjectName().IsEmpty());
    EXPECT_EQ(link->GetStartPortName(), p->GetObjectName());
    EXPECT_EQ(link->GetEndPortName(), "other");
    EXPECT_EQ(link->GetFromPort(), p);
}

TEST(CFOPortShape, CreateAtRectangleCentre)
{
    Hold<CFOPortShape> port;
    port->Create(FOPRect(10, 20, 31, 41), "unused");
    EXPECT_EQ(port->GetLinkPoint(), CPoint(20, 30));
    EXPECT_EQ(port->GetParentComp(), nullptr);
    EXPECT_EQ(port->GetPortRect(), CRect(18, 28, 23, 33));
}

namespace {

Bytes PortRecord(CFOPortShape* p)
{
    return StoredBytes([&](CArchive& ar) { p->Serialize(ar); });
}

int Int32At(const Bytes& b, size_t at)
{
    int v;
    memcpy(&v, b.data() + at, 4);
    return v;
}

} // namespace

TEST(CFOPortShape, RecordRoundTrip)
{
    Hold<CFOPortShape> port;
    port->Create(CPoint(30, 40), nullptr);
    port->SetShapeID(1234);
    port->SetScale(0.25, 0.75);
    port->SetObjectName("port-a");
    port->SetKeyId1("key");
    port->SetPickingExcluded(TRUE);
    port->PutPropIntValue(1200, 6);
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = 9;
    port->PutAddiValue(77, v, "extra");
    port->SetPortIndex(3);
    const Bytes bytes = PortRecord(port.p);
    // Version and shape id lead the record.
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(Int32At(bytes, 0), 61);
    EXPECT_EQ(Int32At(bytes, 4), 1234);

    Hold<CFOPortShape> back;
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back->Serialize(ar); }), -1);
    EXPECT_EQ(back->GetLinkPoint(), CPoint(30, 40));
    EXPECT_DOUBLE_EQ(back->GetXScale(), 0.25);
    EXPECT_DOUBLE_EQ(back->GetYScale(), 0.75);
    EXPECT_EQ(back->GetObjectName(), "port-a");
    EXPECT_EQ(back->GetKeyId1(), "key");
    EXPECT_TRUE(back->IsPickingExcluded());
    EXPECT_EQ(back->GetPortWidth(), 6);
    EXPECT_EQ(back->GetShapeID(), 1234);
    EXPECT_EQ(back->GetPortIndex(), -1);
    EXPECT_EQ(back->GetLinkCount(), 0);
    FO_VALUE got;
    EXPECT_TRUE(back->GetAddiValue(got, 77));
    EXPECT_EQ(got.m_nValue, 9);
    EXPECT_EQ(CRect(back->GetSnapRect()), CRect(port->GetSnapRect()));
    // The same record again: storing is stable.
    const Bytes again = PortRecord(back.p);
    ASSERT_EQ(again.size(), bytes.size());
    for (size_t i = 0; i < bytes.size(); i++)
        ASSERT_EQ(again[i], bytes[i]) << "offset " << i;
}

// A port the archive makes to read (it leaves out the points and property
// objects its record replaces) ends up as one made whole and then read:
// the same state, and the same record when stored again.
TEST(CFOPortShape, MadeByTheArchiveEqualsMadeWholeThenRead)
{
    const struct
    {
        const char* what;
        bool bDot;
        bool bLabel;
    } cases[] = {{"port", false, false}, {"port showing its label", false, true}, {"dot port", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto make = [&c]() -> CFOPortShape* {
            return static_cast<CFOPortShape*>(
                (c.bDot ? CRuntimeClass::FromName("CFODotPortShape") : RUNTIME_CLASS(CFOPortShape))->CreateObject());
        };
        CFOPortShape* pSource = make();
        pSource->AddRef();
        pSource->Create(CPoint(30, 40), nullptr);
        pSource->SetObjectName("p");
        if (c.bLabel)
            pSource->SetWithLabelShow(TRUE);
        const Bytes object = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(pSource); });
        const Bytes record = PortRecord(pSource);

        CObject* pRead = nullptr;
        ASSERT_EQ(LoadBytes(object, [&](CArchive& ar) { pRead = ar.ReadObject(RUNTIME_CLASS(CFOPortShape)); }), -1);
        ASSERT_NE(pRead, nullptr);
        auto* pMade = static_cast<CFOPortShape*>(pRead);
        pMade->AddRef();
        CFOPortShape* pWhole = make();
        pWhole->AddRef();
        ASSERT_EQ(LoadBytes(record, [&](CArchive& ar) { pWhole->Serialize(ar); }), -1);

        EXPECT_EQ(pMade->GetRuntimeClass(), pSource->GetRuntimeClass());
        for (CFOPortShape* p : {pMade, pWhole}) {
            EXPECT_EQ(p->GetPointCount(), 1);
            EXPECT_EQ(p->GetLinkPoint(), CPoint(30, 40));
            EXPECT_EQ(p->GetWithLabelShow(), c.bLabel ? TRUE : FALSE);
            EXPECT_EQ(p->GetType(), pSource->GetType());
            EXPECT_EQ(p->GetObjectName(), "p");
            EXPECT_EQ(p->GetPropList()->Count(), pSource->GetPropList()->Count());
        }
        const Bytes fromMade = PortRecord(pMade);
        EXPECT_EQ(fromMade, record);
        EXPECT_EQ(PortRecord(pWhole), record);
        pWhole->Release();
        pMade->Release();
        pSource->Release();
    }
}

TEST(CFOPortShape, OlderRecordsGetTheDefaultSquare)
{
    // Version 18: id, old id list (empty), point, scales; no rectangle.
    Bytes b;
    auto put32 = [&b](int v) {
        for (int i = 0; i < 4; i++)
            b.push_back(BYTE(v >> (8 * i)));
    };
    auto putDouble = [&b](double d) {
        BYTE raw[8];
        memcpy(raw, &d, 8);
        b.insert(b.end(), raw, raw + 8);
    };
    put32(18);
    put32(5);
    put32(0);
    put32(50);
    put32(60);
    putDouble(1.0);
    putDouble(0.5);
    Hold<CFOPortShape> port;
    ASSERT_EQ(LoadBytes(b, [&](CArchive& ar) { port->Serialize(ar); }), -1);
    EXPECT_EQ(port->GetLinkPoint(), CPoint(50, 60));
    EXPECT_EQ(CRect(port->GetSnapRect()), CRect(46, 56, 54, 64));
    EXPECT_EQ(CRect(port->GetSaveRect()), CRect(46, 56, 54, 64));
    EXPECT_DOUBLE_EQ(port->GetXScale(), 1.0);

    // A truncated record is refused.
    Bytes cut(b.begin(), b.end() - 4);
    Hold<CFOPortShape> other;
    EXPECT_EQ(LoadBytes(cut, [&](CArchive& ar) { other->Serialize(ar); }), CArchiveException::endOfFile);
}

TEST(CFOPortShape, SingleObjectFile)
{
    char dir[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, dir);
    const CString path = CString(dir) + "\\port_single.fop";
    Hold<CFOPortShape> port;
    port->Create(CPoint(7, 8), nullptr);
    port->SetObjectName("filed");
    ASSERT_TRUE(port->SaveDocument(path));
    Hold<CFOPortShape> back;
    ASSERT_TRUE(back->OpenDocument(path));
    EXPECT_EQ(back->GetObjectName(), "filed");
    EXPECT_EQ(back->GetLinkPoint(), CPoint(7, 8));
    DeleteFileA(path);
    EXPECT_FALSE(back->OpenDocument(path));
    EXPECT_FALSE(back->SaveDocument("Z:\\no\\such\\folder\\x.fop"));
}

TEST(CFODotPortShape, OwnClassThroughItsRuntimeClass)
{
    CRuntimeClass* pClass = CRuntimeClass::FromName("CFODotPortShape");
    ASSERT_NE(pClass, nullptr);
    EXPECT_EQ(pClass->m_wSchema, 0u);
    Hold<Node> a;
    CFOPortShape* dot = static_cast<CFOPortShape*>(pClass->CreateObject());
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->GetType(), 345u);
    dot->Create(FOPRect(10, 20, 31, 41), "x");
    EXPECT_EQ(dot->GetLinkPoint(), CPoint(20, 30));
    CFODrawShape* copy = dot->Copy();
    EXPECT_STREQ(copy->GetRuntimeClass()->m_lpszClassName, "CFODotPortShape");
    delete copy;

    a->CreatePortWithClass(dot, 0.5, 0);
    dot->SetPortType(2);
    dot->SetPortWidth(6);
    const Bytes bytes = StoredBytes([&](CArchive& ar) { a->Serialize(ar); });
    Hold<Node> back;
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back->Serialize(ar); }), -1);
    ASSERT_EQ(back->GetPortCount(), 1);
    CFOPortShape* p = back->GetPortAt(0);
    EXPECT_STREQ(p->GetRuntimeClass()->m_lpszClassName, "CFODotPortShape");
    EXPECT_EQ(p->GetType(), 345u);
    EXPECT_EQ(p->GetLinkPoint(), dot->GetLinkPoint());
    EXPECT_EQ(p->GetPortWidth(), 6);
    EXPECT_EQ(p->GetParentComp(), back.p);
}

TEST(CFODotPortShape, LeavingDirectionAtARoutePoint)
{
    Hold<Node> a, b(CRect(200, 0, 300, 100));
    CFODotPortShape* dot =
        static_cast<CFODotPortShape*>(CRuntimeClass::FromName("CFODotPortShape")->CreateObject());
    a->CreatePortWithClass(dot, 0.5, 0);
    CFOPortShape* q = b->CreatePortWithClass(nullptr, 0, 0.5);
    CFOLinkShape* link = Connect(dot, q);
    CPoint pts[4] = {CPoint(50, 0), CPoint(50, -20), CPoint(150, -20), CPoint(150, 50)};
    link->SetPoints(pts, 4);
    EXPECT_FLOAT_EQ(dot->GetFromLinkDirAt(link, link, 0), dot->GetFromLinkDir(link));
    EXPECT_FLOAT_EQ(dot->GetFromLinkDirAt(link, link, 0), 270.0f);
    // Segment 2 is vertical and the to-port lies to its right.
    EXPECT_FLOAT_EQ(dot->GetFromLinkDirAt(link, link, 2), 0.0f);
    // Segment 1 is horizontal and the to-port lies below it.
    EXPECT_FLOAT_EQ(dot->GetFromLinkDirAt(link, link, 1), 90.0f);
}

TEST(CFOPortShape, OldLayoutRecord)
{
    // Version 15: type, tab order, an empty id list, the matrix, no item
    // data, one point, skipped fields, link index, label flag, a dropped
    // text, the rotation centre, scales, the centre flag and the type.
    Bytes b;
    auto put32 = [&b](int v) {
        for (int i = 0; i < 4; i++)
            b.push_back(BYTE(v >> (8 * i)));
    };
    auto putDouble = [&b](double d) {
        BYTE raw[8];
        memcpy(raw, &d, 8);
        b.insert(b.end(), raw, raw + 8);
    };
    put32(15);
    put32(90);
    put32(4);
    put32(0);
    CFOMatrix m;
    m.Move(100.0, 0.0);
    const Bytes matrix = StoredBytes([&](CArchive& ar) { m.Serialize(ar); });
    b.insert(b.end(), matrix.begin(), matrix.end());
    b.push_back(0);
    b.push_back(0);
    put32(1);
    put32(7);
    put32(8);
    for (int i = 0; i < 3; i++)
        put32(0);
    put32(2);
    put32(0);
    put32(0);
    put32(1);
    b.push_back(0);
    put32(0);
    put32(7);
    put32(8);
    put32(0);
    put32(0);
    putDouble(0.5);
    putDouble(0.25);
    put32(0);
    put32(1);
    put32(PortDiamond);
    Hold<CFOPortShape> port;
    ASSERT_EQ(LoadBytes(b, [&](CArchive& ar) { port->Serialize(ar); }), -1);
    EXPECT_EQ(port->GetTabOrder(), 4);
    EXPECT_EQ(port->GetIndexForLink(), 2);
    EXPECT_TRUE(port->GetShowLabelAtFirst());
    // The stored point is local; the matrix moves it on the canvas.
    EXPECT_EQ(port->GetLinkPoint(), CPoint(107, 8));
    EXPECT_DOUBLE_EQ(port->GetXScale(), 0.5);
    EXPECT_DOUBLE_EQ(port->GetYScale(), 0.25);
    EXPECT_TRUE(port->IsMakeSureCenter());
    EXPECT_EQ(port->GetPortType(), PortDiamond);
    EXPECT_EQ(CRect(port->GetSnapRect()), CRect(103, 4, 111, 12));
    // Cut short anywhere, the record is refused.
    for (size_t n : {size_t(8), b.size() / 2, b.size() - 1}) {
        Hold<CFOPortShape> other;
        EXPECT_NE(LoadBytes(Bytes(b.begin(), b.begin() + n), [&](CArchive& ar) { other->Serialize(ar); }), -1) << n;
    }
}

TEST(CFOPortShape, LinksOutlivingTheirPortLetGoOfIt)
{
    Hold<CFOLinkShape> link;
    {
        Hold<Node> a, b;
        CFOPortShape* p = a->CreateDefaultPort(1, 0.5);
        CFOPortShape* q = b->CreateDefaultPort(0, 0.5);
        p->AddSourceLink(link.p);
        q->AddDestinationLink(link.p);
        EXPECT_EQ(link->FromNode(), a.p);
    }
    EXPECT_EQ(link->GetFromPort(), nullptr);
    EXPECT_EQ(link->GetToPort(), nullptr);
    EXPECT_EQ(link->GetRefCount(), 1u);
}

TEST(CFOPortShape, LayOnLinksEndOnRings)
{
    gfxShapeData.m_bLinkOnLink = TRUE;
    {
        Hold<Node> n;
        CFOPortShape* p = n->CreateDefaultPort(0, 0.5);
        CFOPortShape* t = n->CreateDefaultPort(0.5, 0);
        CFOPortShape* u = n->CreateDefaultPort(1, 0.5);
        // Two links from p, each lying on the port the other ends at.
        CFOLinkShape* l1 = Connect(p, u);
        CFOLinkShape* l2 = Connect(p, t);
        l1->SetThirdPort(t, nullptr);
        l2->SetThirdPort(u, nullptr);
        u->AddLayLinkShape(l2);
        CFOShapeList found;
        p->GetAllFromLayOnLinks(nullptr, &found, t);
        EXPECT_EQ(Items(found), (std::vector<CFODrawShape*>{l1, l2}));
        CFOShapeList none;
        p->GetAllFromLayOnLinks(nullptr, &none, p);
        EXPECT_TRUE(none.IsEmpty());
        CFOShapeList lying;
        u->GetAllToLayOnLinks(nullptr, &lying, p);
        EXPECT_EQ(Items(lying), (std::vector<CFODrawShape*>{l2}));
        u->RemoveLayLinkShape(l2);
        l1->SetThirdPort(nullptr, nullptr);
        l2->SetThirdPort(nullptr, nullptr);
    }
    gfxShapeData.m_bLinkOnLink = FALSE;
    Hold<Node> n;
    CFOPortShape* p = n->CreateDefaultPort(0, 0.5);
    CFOShapeList off;
    p->GetAllFromLayOnLinks(nullptr, &off, n->CreateDefaultPort(1, 0.5));
    EXPECT_TRUE(off.IsEmpty());
}

TEST(CFOPortShape, GoldenRecord)
{
    Hold<CFOPortShape> port;
    port->Create(CPoint(30, 40), nullptr);
    port->SetShapeID(7);
    port->SetObjectName("p");
    port->SetScale(0.5, 1.0);
    // The port's own fields only: no property objects; its geometry built.
    port->ClearAllProp();
    port->UpdateHardWay();
    Bytes expected;
    auto put32 = [&expected](int v) {
        for (int i = 0; i < 4; i++)
            expected.push_back(BYTE(v >> (8 * i)));
    };
    auto putDouble = [&expected](double d) {
        BYTE raw[8];
        memcpy(raw, &d, 8);
        expected.insert(expected.end(), raw, raw + 8);
    };
    put32(61);  // version
    put32(7);   // shape id
    put32(0);   // no property objects
    put32(30);  // link point
    put32(40);
    putDouble(0.5);
    putDouble(1.0);
    for (int v : {28, 38, 33, 43})  // the port rectangle as the snap rectangle
        put32(v);
    expected.push_back(1);  // name "p", then empty key and condition
    expected.push_back('p');
    expected.push_back(0);
    expected.push_back(0);
    put32(0);  // not made for a link
    put32(0);  // no additional values
    const Bytes got = PortRecord(port.p);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); i++)
        EXPECT_EQ(got[i], expected[i]) << "offset " << i;
}
