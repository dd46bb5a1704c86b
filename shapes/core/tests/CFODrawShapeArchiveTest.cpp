// The drawing shape's record: golden bytes of the current form, every older
// form by version, global blocks, and damaged or hostile records.
#include <gtest/gtest.h>

#include "framework/CWnd.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFOCursorProperties.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOFlatProperties.h"
#include "shapes/core/CFONameProperties.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/core/CFOToolTipProperties.h"
#include "shapes/core/tests/ShapeTestSupport.h"

#include <cmath>
#include <cstring>

namespace {

// Reaches the members the record is made of.
class RecordShape : public CFODrawShape
{
public:
    RecordShape() { ClearAllProp(); }
    void SetLocal(std::initializer_list<FOPFloat> pts)
    {
        AllocMemory(int(pts.size()));
        int i = 0;
        for (const FOPFloat& f : pts)
            m_lpShapeFloatPoints[i++] = f;
    }
    void SetUserLocal(std::initializer_list<FOPFloat> pts)
    {
        AllocUserPointMemory(int(pts.size()));
        int i = 0;
        for (const FOPFloat& f : pts)
            m_lpUserAnchors[i++] = f;
    }
    FOPFloat Local(int i) const { return m_lpShapeFloatPoints[i]; }
    FOPFloat UserLocal(int i) const { return m_lpUserAnchors[i]; }
    CPoint Canvas(int i) const { return m_lpShapePoints[i]; }
    CPoint UserCanvas(int i) const { return m_lpUserPoints[i]; }
    FOPFloat& CentreLocal() { return m_dptCenterAnchor; }
    CPoint CentreCanvas() const { return m_ptCenterAnchor; }
    FOPRect& Snap() { return m_rcSnap; }
    FOPRect Position() const { return m_rcPosition; }
    CString& Caption() { return m_strObjectCaption; }
    CString& Condition() { return m_strValueCondition; }
    CString StateCaption() const { return m_strStateCaption; }
    BOOL StateVisible() const { return m_bStateVisible; }
    BOOL StateLock() const { return m_bStateLock; }
    BOOL Disabled() const { return m_bDisabled; }
    CArray<int, int>& PropIndex() { return m_arPropIndex; }
    BOOL FirstDraw() const { return m_bFirstDraw; }
    int ArchiveMark() const { return m_nArchiveMark; }
    BOOL ExtDirty() const { return m_bExtRectDirty; }
    void SetEdit(CObject* p) { m_pEditCtrl = p; }
    void AddAddi(FO_FIELD& f) { m_arAddi.Add(f); }
    void ClearTexts()
    {
        m_strObjectName.Empty();
        m_strKeyId1.Empty();
        m_strValueCondition.Empty();
        m_nIndexForLink = 0;
        m_bShowLabelAtFirst = FALSE;
    }
    void AddProp(CFOBaseProperties* p) { m_listProp.Insert(p, m_listProp.Count()); }
    CFOBaseProperties* PropAt(long i) { return static_cast<CFOBaseProperties*>(m_listProp.GetAt(i)); }
};

Bytes Store(CFODrawShape& s)
{
    return StoredBytes([&](CArchive& ar) { s.Serialize(ar); });
}

void PutD(Bytes& b, double d)
{
    PutBytes(b, &d, sizeof d);
}

void PutMatrix(Bytes& b, const double (&m)[6])
{
    for (double d : m)
        PutD(b, d);
}

// The fields behind the version and the property data of a record, as the
// given version writes them, for a shape with one outline point.
struct OldRecord
{
    int v;
    Bytes bytes;
};

Bytes Tail(int v, bool bStateFlag)
{
    Bytes b;
    const bool bDoubles = v >= 48;
    auto point = [&](double x, double y) {
        if (bDoubles) {
            PutD(b, x);
            PutD(b, y);
        } else {
            Put32(b, DWORD(LONG(x)));
            Put32(b, DWORD(LONG(y)));
        }
    };
    const double identity[6] = {1, 0, 0, 1, 0, 0};
    if (v < 18) {
        PutMatrix(b, identity);
    } else {
        PutClass(b, "CFOMatrix");
        PutMatrix(b, identity);
    }
    b.push_back(0); // no item data
    b.push_back(0);
    Put32(b, 1);
    point(10, 20);
    if (v < 16)
        for (int i = 0; i < 3; i++)
            Put32(b, 0xEEEEEEEE);
    Put32(b, 4); // index for link
    if (v < 16)
        for (int i = 0; i < 2; i++)
            Put32(b, 0xEEEEEEEE);
    if (v >= 2)
        Put32(b, 1);
    if (v < 16) {
        PutText(b, "dropped");
        Put32(b, 0xEEEEEEEE);
    }
    if (v >= 15)
        point(5, 6);
    if (v >= 33 && v <= 41) {
        Put32(b, bStateFlag ? 1 : 0);
        if (bStateFlag) {
            PutText(b, "state");
            Put32(b, 1);
            Put32(b, 1);
            Put32(b, 1);
        }
    }
    if (v >= 34) {
        Put32(b, 1);
        point(7, 8);
    }
    if (v >= 37)
        PutText(b, "Name");
    if (v >= 56) {
        PutText(b, "K1");
        PutText(b, "cond");
    }
    if (v >= 40)
        PutText(b, "Cap");
    if (v >= 43)
        for (DWORD d : {1u, 2u, 30u, 40u})
            Put32(b, d);
    if (v >= 55) {
        Put32(b, 1);
        PutText(b, "extra");
        Put32(b, 77);
        Put32(b, 2); // Int
        Put32(b, 9);
    }
    return b;
}

Bytes OldHead(int v)
{
    Bytes b;
    Put32(b, DWORD(v));
    if (v >= 26)
        Put32(b, 321);
    if (v < 18)
        Put32(b, 55);
    Put32(b, 6); // tab order
    Put32(b, 0); // no property data
    return b;
}

class ArchiveTest : public testing::Test
{
protected:
    void TearDown() override
    {
        CFOPPropertyCache::SetInstance(&gfxCache);
        CFOPPropertyExtCache::SetInstance(&gfxExtCache);
    }
};

} // namespace

TEST_F(ArchiveTest, CurrentRecordGoldenBytes)
{
    RecordShape s;
    s.SetLocal({FOPFloat(1.5, -2.0), FOPFloat(10.0, 20.0)});
    s.SetMatrixData(new CFOMatrix);
    s.GetMatrixData()->Move(3, 4);
    s.SetShapeID(7);
    s.SetTabOrder(3);
    s.CentreLocal() = FOPFloat(0.25, 0.5);
    s.ClearTexts();
    s.Caption() = "Cap";
    s.Snap() = FOPRect(1, 2, 30, 40);
    FO_FIELD field;
    field.m_nId = 77;
    field.m_strName = "extra";
    field.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_INT;
    field.m_varValue.m_nValue = 9;
    s.AddAddi(field);

    Bytes want;
    for (DWORD d : {61u, 7u, 3u, 0u})
        Put32(want, d);
    PutClass(want, "CFOMatrix");
    PutMatrix(want, {1, 0, 0, 1, 3, 4});
    want.push_back(0);
    want.push_back(0);
    Put32(want, 2);
    for (double d : {1.5, -2.0, 10.0, 20.0})
        PutD(want, d);
    Put32(want, 0);  // index for link
    Put32(want, 0);  // label at first
    PutD(want, 0.25);
    PutD(want, 0.5);
    Put32(want, 0);  // user points
    PutText(want, "");
    PutText(want, "");
    PutText(want, "");
    PutText(want, "Cap");
    for (DWORD d : {1u, 2u, 30u, 40u})
        Put32(want, d);
    Put32(want, 1);
    PutText(want, "extra");
    Put32(want, 77);
    Put32(want, 2);
    Put32(want, 9);

    const Bytes got = Store(s);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); i++)
        ASSERT_EQ(got[i], want[i]) << "at " << i;
    EXPECT_EQ(s.GetShapeVersion(), 61);
    WriteFileBytes(Artifact("shape_record_golden.bin"), got);
}

TEST_F(ArchiveTest, RoundTripGivesTheSameRecordAndTransformedCanvasPoints)
{
    RecordShape s;
    s.SetLocal({FOPFloat(0.4, 0.6), FOPFloat(10.5, -3.5), FOPFloat(20.0, 7.25)});
    s.SetUserLocal({FOPFloat(2.5, 2.5)});
    s.SetMatrixData(new CFOMatrix);
    s.GetMatrixData()->Rotate(300);
    s.GetMatrixData()->Move(11, -5);
    s.SetShapeID(99);
    s.SetObjectName("Rect12");
    s.SetKeyId1("K");
    s.Condition() = "a>1";
    s.Caption() = "text";
    CFOFlatProperties* flat = new CFOFlatProperties;
    flat->SetFlat(TRUE);
    s.AddProp(flat);
    const Bytes first = Store(s);
    WriteFileBytes(Artifact("shape_record_full.bin"), first);

    RecordShape t;
    UINT consumed = 0;
    ASSERT_EQ(LoadBytes(first, [&](CArchive& ar) { t.Serialize(ar); }, &consumed), -1);
    EXPECT_EQ(consumed, first.size());
    EXPECT_EQ(Store(t), first);
    EXPECT_EQ(t.GetShapeID(), 99);
    EXPECT_EQ(t.GetObjectName(), "Rect12");
    EXPECT_EQ(t.GetKeyId1(), "K");
    EXPECT_EQ(t.Condition(), "a>1");
    EXPECT_EQ(t.Caption(), "text");
    ASSERT_EQ(t.GetPropList()->Count(), s.GetPropList()->Count());
    const CFOMatrix& m = *t.GetValidateMatrix();
    for (int i = 0; i < 3; i++) {
        CPoint p(CFODrawHelper::RoundValue(s.Local(i).x), CFODrawHelper::RoundValue(s.Local(i).y));
        m.ChangeValue(p);
        EXPECT_EQ(t.Canvas(i), p) << i;
        EXPECT_EQ(t.Local(i).x, s.Local(i).x);
    }
    CPoint u(3, 3);
    m.ChangeValue(u);
    EXPECT_EQ(t.UserCanvas(0), u);
    EXPECT_EQ(t.Position(), t.Snap());
    EXPECT_EQ(t.GetSaveRect(), t.Snap());
    EXPECT_TRUE(t.FirstDraw());
    EXPECT_EQ(t.ArchiveMark(), 1);
    EXPECT_TRUE(t.ExtDirty());
}

TEST_F(ArchiveTest, OlderVersionsReadByNumber)
{
    struct Case
    {
        int v;
        bool bState;
        long nId;   // expected id
        UINT nType; // expected type
        const char* name;
        const char* cap;
        int nUser;
        FOPRect rc;
        int nAddi;
        bool bStateRead;
    };
    const FOPRect rcStored(1, 2, 30, 40), rcPoints(10, 20, 10, 20);
    const Case cases[] = {
        {1, false, 0, 0, "", "", 0, rcPoints, 0, false},
        {10, false, 0, 55, "", "", 0, rcPoints, 0, false},
        {17, false, 0, 55, "", "", 0, rcPoints, 0, false},
        {26, false, 321, 0, "", "", 0, rcPoints, 0, false},
        {33, true, 321, 0, "", "", 0, rcPoints, 0, true},
        {40, true, 321, 0, "Name", "Cap", 1, rcPoints, 0, true},
        {41, false, 321, 0, "Name", "Cap", 1, rcPoints, 0, false},
        {42, false, 321, 0, "Name", "Cap", 1, rcPoints, 0, false},
        {47, false, 321, 0, "Name", "Cap", 1, rcStored, 0, false},
        {48, false, 321, 0, "Name", "Cap", 1, rcStored, 0, false},
        {55, false, 321, 0, "Name", "Cap", 1, rcStored, 1, false},
        {60, false, 321, 0, "Name", "Cap", 1, rcStored, 1, false},
    };
    for (const Case& c : cases) {
        Bytes rec = OldHead(c.v);
        Append(rec, Tail(c.v, c.bState));
        RecordShape s;
        UINT consumed = 0;
        ASSERT_EQ(LoadBytes(rec, [&](CArchive& ar) { s.Serialize(ar); }, &consumed), -1) << c.v;
        EXPECT_EQ(consumed, rec.size()) << c.v;
        EXPECT_EQ(s.GetShapeVersion(), c.v);
        if (c.nId) {
            EXPECT_EQ(s.GetShapeID(), c.nId) << c.v;
        }
        if (c.nType) {
            EXPECT_EQ(s.GetType(), c.nType) << c.v;
        }
        EXPECT_EQ(s.GetTabOrder(), 6) << c.v;
        ASSERT_EQ(s.GetSpotCount(), 1) << c.v;
        EXPECT_EQ(s.Local(0).x, 10.0) << c.v;
        EXPECT_EQ(s.Local(0).y, 20.0) << c.v;
        EXPECT_EQ(s.Canvas(0), CPoint(10, 20)) << c.v;
        EXPECT_EQ(s.GetIndexForLink(), 4) << c.v;
        EXPECT_EQ(s.GetShowLabelAtFirst(), c.v >= 2 ? TRUE : FALSE) << c.v;
        if (c.v >= 15) {
            EXPECT_EQ(s.CentreLocal().x, 5.0) << c.v;
            EXPECT_EQ(s.CentreCanvas(), CPoint(5, 6)) << c.v;
        }
        EXPECT_EQ(s.GetUserPointCount(), c.nUser) << c.v;
        if (c.nUser) {
            EXPECT_EQ(s.UserCanvas(0), CPoint(7, 8)) << c.v;
        }
        EXPECT_EQ(s.GetObjectName(), c.name) << c.v;
        EXPECT_EQ(s.Caption(), c.cap) << c.v;
        EXPECT_EQ(s.Snap(), c.rc) << c.v;
        EXPECT_EQ(s.Position(), c.rc) << c.v;
        EXPECT_EQ(s.GetAddiCount(), c.nAddi) << c.v;
        if (c.bStateRead) {
            EXPECT_EQ(s.StateCaption(), "state") << c.v;
            EXPECT_TRUE(s.StateVisible() && s.StateLock() && s.Disabled()) << c.v;
        } else {
            EXPECT_NE(s.StateCaption(), "state") << c.v;
        }
        EXPECT_NE(s.GetMatrixData(), nullptr) << c.v;
    }
}

TEST_F(ArchiveTest, CacheIndicesOfOldRecordsAreRebuilt)
{
    CFOPPropertyCache cache;
    CFOPPropertyExtCache pool;
    CFOFlatProperties* flat = new CFOFlatProperties;
    flat->SetFlat(TRUE);
    CFONameProperties* name = new CFONameProperties;
    CFOCursorProperties* cursor = new CFOCursorProperties;
    cursor->SetCursorType(3);
    cache.FindAndAdd(flat);
    cache.FindAndAdd(name);
    cache.FindAndAdd(cursor);

    Bytes rec;
    Put32(rec, 53);
    Put32(rec, 1);
    Put32(rec, 0);
    Put32(rec, 2);
    Put32(rec, 0);
    Put32(rec, 2);
    Append(rec, Tail(53, false));
    {
        RecordShape s;
        ASSERT_EQ(LoadBytes(rec, [&](CArchive& ar) { s.Serialize(ar); }), -1);
        ASSERT_EQ(s.PropIndex().GetSize(), 2);
        EXPECT_EQ(s.PropIndex()[0], 0);
        EXPECT_EQ(s.PropIndex()[1], 2);
        ASSERT_EQ(s.GetPropList()->Count(), 2);
        EXPECT_TRUE(s.PropAt(0)->IsKindOf(RUNTIME_CLASS(CFOFlatProperties)));
        EXPECT_TRUE(s.PropAt(1)->IsKindOf(RUNTIME_CLASS(CFOCursorProperties)));
        EXPECT_EQ(s.GetCursorType(), 3);
    }
    pool.ClearAll();
    cache.ClearAndClean();
}

TEST_F(ArchiveTest, ToolTipObjectsAreDroppedAndNamesTaken)
{
    RecordShape s;
    CFONameProperties* name = new CFONameProperties;
    name->SetObjectName("Ellipse3");
    CFOToolTipProperties* tip = new CFOToolTipProperties;
    tip->SetToolTip("tip");
    s.AddProp(tip);
    s.AddProp(name);
    const Bytes rec = Store(s);

    RecordShape t;
    t.SetObjectName("other");
    ASSERT_EQ(LoadBytes(rec, [&](CArchive& ar) { t.Serialize(ar); }), -1);
    ASSERT_EQ(t.GetPropList()->Count(), 1);
    EXPECT_TRUE(t.PropAt(0)->IsKindOf(RUNTIME_CLASS(CFONameProperties)));
    EXPECT_EQ(t.PropAt(0)->GetRefCount(), 1u);
}

// Two shapes in one archive that share a property object: the second
// record names it by index and the reader gives it a reference of its own.
TEST_F(ArchiveTest, SharedObjectsInOneArchiveAreCountedOncePerShape)
{
    RecordShape a, b;
    CFOFlatProperties* flat = new CFOFlatProperties;
    a.AddProp(flat);
    flat->AddRef();
    b.AddProp(flat);
    const Bytes rec = StoredBytes([&](CArchive& ar) {
        a.Serialize(ar);
        b.Serialize(ar);
    });
    RecordShape* x = new RecordShape;
    RecordShape* y = new RecordShape;
    ASSERT_EQ(LoadBytes(rec, [&](CArchive& ar) {
                  x->Serialize(ar);
                  y->Serialize(ar);
              }),
              -1);
    ASSERT_EQ(x->PropAt(0), y->PropAt(0));
    EXPECT_EQ(x->PropAt(0)->GetRefCount(), 2u);
    delete x;
    EXPECT_EQ(y->PropAt(0)->GetRefCount(), 1u);
    delete y;
}

TEST_F(ArchiveTest, OpenEditorTextIsStoredAsTheCaption)
{
    HWND hEdit = ::CreateWindowExA(0, "EDIT", "abc", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                                   ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(hEdit, nullptr);
    CWnd wnd;
    wnd.m_hWnd = hEdit;
    RecordShape s;
    s.Caption() = "old";
    s.SetEdit(&wnd);
    Store(s);
    EXPECT_EQ(s.GetObjectCaption(), "abc");
    // A window that is gone leaves the caption alone.
    ::DestroyWindow(hEdit);
    s.Caption() = "kept";
    Store(s);
    EXPECT_EQ(s.Caption(), "kept");
    s.SetEdit(nullptr);
    wnd.m_hWnd = nullptr;
}

TEST_F(ArchiveTest, BlocksCarryTheRecord)
{
    RecordShape s;
    s.SetLocal({FOPFloat(1, 2), FOPFloat(3, 4)});
    s.SetMatrixData(new CFOMatrix);
    s.SetShapeID(5);
    UINT_PTR h = 0;
    ASSERT_TRUE(s.WriteToBlob(&h));
    ASSERT_NE(h, 0u);
    const Bytes rec = Store(s);
    EXPECT_EQ(::GlobalSize(HGLOBAL(h)), rec.size());
    EXPECT_EQ(::GlobalFlags(HGLOBAL(h)) & GMEM_LOCKCOUNT, 0u);
    RecordShape t;
    EXPECT_TRUE(t.ReadFromBlob(h));
    EXPECT_EQ(Store(t), rec);
    EXPECT_EQ(::GlobalFlags(HGLOBAL(h)) & GMEM_LOCKCOUNT, 0u);
    ::GlobalFree(HGLOBAL(h));

    // A block that ends early: FALSE, and the block is unlocked again.
    HGLOBAL hShort = ::GlobalAlloc(GMEM_MOVEABLE, rec.size() - 3);
    memcpy(::GlobalLock(hShort), rec.data(), rec.size() - 3);
    ::GlobalUnlock(hShort);
    RecordShape u;
    EXPECT_FALSE(u.ReadFromBlob(UINT_PTR(hShort)));
    EXPECT_EQ(::GlobalFlags(hShort) & GMEM_LOCKCOUNT, 0u);
    ::GlobalFree(hShort);
    EXPECT_FALSE(u.ReadFromBlob(0));
}

TEST_F(ArchiveTest, DamagedRecordsRaiseAndNeverOverrun)
{
    RecordShape s;
    s.SetLocal({FOPFloat(1, 2), FOPFloat(3, 4), FOPFloat(5, 6)});
    s.SetUserLocal({FOPFloat(1, 1)});
    s.AddProp(new CFOFlatProperties);
    s.Caption() = "cut";
    FO_FIELD field;
    field.m_nId = 3;
    field.m_strName = "n";
    field.m_varValue = FO_VALUE(CString("x"));
    s.AddAddi(field);
    const Bytes good = Store(s);
    for (size_t n = 0; n < good.size(); n++) {
        Bytes cut(good.begin(), good.begin() + long(n));
        RecordShape t;
        EXPECT_EQ(LoadBytes(cut, [&](CArchive& ar) { t.Serialize(ar); }), CArchiveException::endOfFile) << n;
    }

    // Counts far beyond the input fail before anything is allocated.
    struct Patch
    {
        size_t at;
        DWORD value;
    };
    Bytes head = OldHead(61);
    const size_t nPropCount = 12;
    const Patch patches[] = {{nPropCount, 0x7FFFFFFF}, {nPropCount, 0x80000000u}};
    for (const Patch& p : patches) {
        Bytes bad = head;
        memcpy(&bad[p.at], &p.value, 4);
        RecordShape t;
        EXPECT_EQ(LoadBytes(bad, [&](CArchive& ar) { t.Serialize(ar); }), CArchiveException::endOfFile);
    }
    Bytes hugePoints = OldHead(61);
    Bytes tail = Tail(61, false);
    // Matrix class record (2 + 2 + 2 + 9) and its six doubles, then item data.
    const size_t nPointCount = 15 + 48 + 2;
    const DWORD huge = 0x10000000;
    memcpy(&tail[nPointCount], &huge, 4);
    Append(hugePoints, tail);
    RecordShape t;
    EXPECT_EQ(LoadBytes(hugePoints, [&](CArchive& ar) { t.Serialize(ar); }), CArchiveException::endOfFile);

    // A matrix that names the one an earlier shape of the archive owns.
    RecordShape first;
    first.SetMatrixData(new CFOMatrix);
    Bytes twice = Store(first);
    Append(twice, OldHead(61));
    twice.push_back(2); // the first shape's matrix: class 1, object 2
    twice.push_back(0);
    EXPECT_EQ(LoadBytes(twice,
                        [&](CArchive& ar) {
                            RecordShape a, b;
                            a.Serialize(ar);
                            b.Serialize(ar);
                        }),
              CArchiveException::badIndex);

    // Shapes nested in item data without end.
    Bytes nested;
    for (int i = 0; i < 100; i++) {
        Append(nested, OldHead(61));
        nested.push_back(0);
        nested.push_back(0);
        if (i == 0) {
            PutClass(nested, "CFODrawShape");
        } else {
            nested.push_back(0x01); // a new object of class 1
            nested.push_back(0x80);
        }
    }
    RecordShape deep;
    EXPECT_EQ(LoadBytes(nested, [&](CArchive& ar) { deep.Serialize(ar); }), CArchiveException::badSchema);

    // A class that is no property object where property objects are due.
    Bytes wrongClass = OldHead(61);
    wrongClass[12] = 1;
    PutClass(wrongClass, "CFOMatrix");
    PutMatrix(wrongClass, {1, 0, 0, 1, 0, 0});
    RecordShape w;
    EXPECT_EQ(LoadBytes(wrongClass, [&](CArchive& ar) { w.Serialize(ar); }), CArchiveException::badClass);
}

TEST_F(ArchiveTest, ResetSaveDataReturnsTheLoadedState)
{
    RecordShape s;
    CFOCursorProperties* cursor = new CFOCursorProperties;
    cursor->SetCursorType(2);
    s.AddProp(cursor);
    s.SetCurrentValue(5.0);
    s.ResetSaveData();
    EXPECT_EQ(s.GetCurrentValue(), -1.0);
    EXPECT_EQ(s.GetCurrentTextValue(), "");
    EXPECT_TRUE(s.FirstDraw());
    EXPECT_TRUE(s.ExtDirty());
}
