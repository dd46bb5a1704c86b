// Layers: the record and its bytes, unique names and ids, insertion,
// removal, the active layer, look-ups, flags by name, the shapes of a
// layer, and what the model's drawing and hit testing make of layers.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "ModelArchiveSupport.h"
#include "ModelLinkFixtures.h"
#include "model/CFOPLayer.h"
#include "tests/DibSurface.h"

namespace {

CFOPLayer* Named(const char* name, unsigned id = 0)
{
    CFOPLayer* p = new CFOPLayer;
    p->SetObjectName(name);
    p->SetID(id);
    return p;
}

std::vector<CString> LayerNames(CFODataModel& model)
{
    std::vector<CString> v;
    for (unsigned short i = 0; i < model.GetLayerCount(); ++i)
        v.push_back(model.GetLayer(i)->GetObjectName());
    return v;
}

int ActiveCount(CFODataModel& model)
{
    int n = 0;
    for (unsigned short i = 0; i < model.GetLayerCount(); ++i)
        n += model.GetLayer(i)->IsActive() ? 1 : 0;
    return n;
}

} // namespace

TEST(LayerRecord, DefaultsCopiesAndEquality)
{
    CFOPLayer a;
    EXPECT_EQ(CString(""), a.GetObjectName());
    EXPECT_EQ(0u, a.GetID());
    EXPECT_TRUE(a.IsVisible());
    EXPECT_FALSE(a.IsLock());
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(a.IsPrintProtect());
    EXPECT_EQ(COLORREF(0), a.GetColor());

    a.SetObjectName("Walls");
    a.SetID(1001);
    a.SetColor(RGB(1, 2, 3));
    a.SetDeleteProtect(TRUE);
    CFOPLayer* copy = a.Copy();
    EXPECT_TRUE(*copy == a);
    EXPECT_EQ(RGB(1, 2, 3), copy->GetColor());
    EXPECT_TRUE(copy->IsDeleteProtect());
    delete copy;

    typedef void (*Change)(CFOPLayer&);
    struct Case
    {
        const char* what;
        Change change;
        bool equal;
    } cases[] = {
        {"print protection", [](CFOPLayer& l) { l.SetPrintProtect(TRUE); }, true},
        {"active flag", [](CFOPLayer& l) { l.SetActive(TRUE); }, true},
        {"name case", [](CFOPLayer& l) { l.SetObjectName("walls"); }, false},
        {"id", [](CFOPLayer& l) { l.SetID(1002); }, false},
        {"visible", [](CFOPLayer& l) { l.SetVisible(FALSE); }, false},
        {"locked", [](CFOPLayer& l) { l.LockComp(TRUE); }, false},
        {"resize", [](CFOPLayer& l) { l.SetResizeProtect(TRUE); }, false},
        {"select", [](CFOPLayer& l) { l.SetSelectProtect(TRUE); }, false},
        {"move", [](CFOPLayer& l) { l.SetMoveProtect(TRUE); }, false},
        {"rotate", [](CFOPLayer& l) { l.SetRotateProtect(TRUE); }, false},
        {"delete", [](CFOPLayer& l) { l.SetDeleteProtect(FALSE); }, false},
        {"copy", [](CFOPLayer& l) { l.SetCopyProtect(TRUE); }, false},
        {"colour", [](CFOPLayer& l) { l.SetColor(0); }, false},
    };
    for (const Case& k : cases) {
        CFOPLayer b(a);
        k.change(b);
        EXPECT_EQ(k.equal, bool(b == a)) << k.what;
        EXPECT_EQ(!k.equal, bool(b != a)) << k.what;
    }
}

TEST(LayerRecord, StoredFieldsInTheirOrder)
{
    CFOPLayer a;
    a.SetObjectName("Base");
    a.SetID(1000);
    a.SetVisible(FALSE);
    a.LockComp(TRUE);
    a.SetRotateProtect(TRUE);
    a.SetPrintProtect(TRUE);
    a.SetCopyProtect(TRUE);
    a.SetColor(0x00112233);
    a.SetActive(TRUE);
    const Bytes bytes = StoredBytes([&](CArchive& ar) { a.Serialize(ar); });
    ModelBytes expected;
    PutString(expected, "Base");
    for (DWORD v : {1000u, 0u, 1u, 0u, 0u, 0u, 1u, 1u, 0u, 1u, 0x00112233u, 1u})
        PutInt(expected, v);
    EXPECT_EQ(expected, bytes);

    CFOPLayer b;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); }));
    EXPECT_TRUE(b == a);
    EXPECT_TRUE(b.IsPrintProtect());
    EXPECT_TRUE(b.IsActive());

    // A stored layer object comes back as a layer.
    const Bytes object = StoredBytes([&](CArchive& ar) { ar.WriteObject(&a); });
    CObject* pRead = nullptr;
    ASSERT_EQ(-1, LoadBytes(object, [&](CArchive& ar) { pRead = ar.ReadObject(RUNTIME_CLASS(CFOPLayer)); }));
    ASSERT_NE(nullptr, dynamic_cast<CFOPLayer*>(pRead));
    EXPECT_TRUE(*static_cast<CFOPLayer*>(pRead) == a);
    delete pRead;
}

TEST(LayerRecord, ACutRecordLeavesTheLayerAsItWas)
{
    CFOPLayer a;
    a.SetObjectName("Base");
    a.SetID(1000);
    Bytes bytes = StoredBytes([&](CArchive& ar) { a.Serialize(ar); });
    bytes.resize(bytes.size() - 6);
    CFOPLayer b;
    b.SetObjectName("Kept");
    b.SetID(7);
    EXPECT_NE(-1, LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); }));
    EXPECT_EQ(CString("Kept"), b.GetObjectName());
    EXPECT_EQ(7u, b.GetID());
}

TEST(ModelLayers, UniqueNamesAndIds)
{
    CFODataModel model;
    EXPECT_EQ(CString("Layer1"), model.GetUniqueLayerName());
    EXPECT_EQ(1000u, model.GetUniqueLayerID());
    model.InsertLayer(Named("Layer1", 1000), 65535);
    model.InsertLayer(Named("Layer3", 1001), 65535);
    EXPECT_EQ(CString("Layer2"), model.GetUniqueLayerName());
    EXPECT_EQ(1002u, model.GetUniqueLayerID());
    model.ClearLayer();
    model.InsertLayer(Named("layer1", 5), 65535);
    EXPECT_EQ(CString("Layer1"), model.GetUniqueLayerName()) << "names compare with case";
    EXPECT_EQ(1000u, model.GetUniqueLayerID());
    model.ClearLayer();
    for (const char* name : {"Layer1", "Layer2", "Layer3", "Layer4", "Layer5"})
        model.NewLayer(name, 65535);
    EXPECT_EQ(CString("Layer6"), model.GetUniqueLayerName());
    EXPECT_EQ(1005u, model.GetUniqueLayerID());
    model.ClearLayer();
    model.InsertLayer(Named("layer1", 5), 65535);
    CFOPLayer* p = model.NewLayer("Fresh", 0);
    EXPECT_EQ(1000u, p->GetID());
    EXPECT_EQ(CString("Fresh"), model.GetLayer((unsigned short)0)->GetObjectName());
    EXPECT_FALSE(p->IsActive()) << "a new layer does not become active";
}

TEST(ModelLayers, LookUpsByPositionIdAndName)
{
    CFODataModel model;
    CFOPLayer* a = Named("Layer1", 1000);
    CFOPLayer* b = Named("Roads", 1001);
    model.InsertLayer(a, 65535);
    model.InsertLayer(b, 65535);
    EXPECT_EQ(a, model.GetLayer("  LAYER1 "));
    EXPECT_EQ(nullptr, model.GetLayer("Layer 1"));
    EXPECT_FALSE(model.IsLayerVisible("LAYER1")) << "flags by name compare exactly";
    EXPECT_TRUE(model.IsLayerVisible("Layer1"));
    EXPECT_EQ(b, model.FindLayer(1001));
    EXPECT_EQ(nullptr, model.FindLayer(5));
    EXPECT_EQ(1u, model.GetLayerPos(b));
    CFOPLayer stranger;
    EXPECT_EQ(255, model.GetLayerPos(&stranger));
    EXPECT_EQ(255, model.GetLayerPos(nullptr));
    EXPECT_EQ(1001u, model.GetLayerID("roads"));
    EXPECT_EQ(255u, model.GetLayerID("Rivers"));
    EXPECT_EQ(nullptr, model.GetLayer((unsigned short)2));
    const CFODataModel& cmodel = model;
    EXPECT_EQ(b, cmodel.GetLayer((unsigned short)1));
    EXPECT_EQ(a, cmodel.GetLayer("layer1"));
    model.RenameLayer(b, "Streets");
    model.RenameLayer(nullptr, "Nothing");
    EXPECT_EQ(b, model.GetLayer("streets"));
}

TEST(ModelLayers, TheLastInsertedIsTheOnlyActiveLayer)
{
    CFODataModel model;
    EXPECT_EQ(nullptr, model.GetActiveLayer());
    EXPECT_EQ(0u, model.GetActiveLayerID());
    CFOPLayer* a = Named("A", 1000);
    a->SetActive(TRUE);
    model.InsertLayer(a, 65535);
    model.InsertLayer(Named("B", 1001), 65535);
    CFOPLayer* c = Named("C", 1002);
    model.InsertLayer(c, 0);
    EXPECT_EQ(1, ActiveCount(model));
    EXPECT_EQ(c, model.GetActiveLayer());
    EXPECT_EQ(1002u, model.GetActiveLayerID());
    EXPECT_EQ(std::vector<CString>({"C", "A", "B"}), LayerNames(model));

    EXPECT_FALSE(model.ActiveLayer("Nope"));
    EXPECT_EQ(0, ActiveCount(model)) << "no layer is flagged after a failed activation";
    EXPECT_EQ(c, model.GetActiveLayer()) << "the first layer answers then";
    EXPECT_TRUE(model.ActiveLayer("b"));
    EXPECT_EQ(model.GetLayer("B"), model.GetActiveLayer());
    EXPECT_EQ(c, model.GetValidLayer());
}

TEST(ModelLayers, RemovingMovingAndDeleting)
{
    CFODataModel model;
    CFOPLayer* a = Named("A", 1000);
    CFOPLayer* b = Named("B", 1001);
    CFOPLayer* c = Named("C", 1002);
    for (CFOPLayer* p : {a, b, c})
        model.InsertLayer(p, 65535);
    EXPECT_EQ(nullptr, model.RemoveLayer(3));
    EXPECT_EQ(nullptr, model.MoveLayer(9, 0));
    EXPECT_EQ(c, model.MoveLayer(2, 0));
    EXPECT_EQ(std::vector<CString>({"C", "A", "B"}), LayerNames(model));
    model.MoveLayer(c, 65535);
    EXPECT_EQ(std::vector<CString>({"A", "B", "C"}), LayerNames(model));
    CFOPLayer stranger;
    model.MoveLayer(&stranger, 0);
    EXPECT_EQ(3, model.GetLayerCount());

    model.DeleteLayer(b);
    EXPECT_EQ(std::vector<CString>({"A", "C"}), LayerNames(model));
    EXPECT_EQ(a, model.GetActiveLayer()) << "after a removal the first layer is active";
    EXPECT_EQ(1, ActiveCount(model));

    CFOPLayer other;
    other.SetID(4242);
    model.DeleteLayer(&other);
    EXPECT_EQ(2, model.GetLayerCount());
    EXPECT_EQ(c, model.GetActiveLayer()) << "without a match the last layer is active";

    CFOPLayer* taken = model.RemoveLayer(0);
    EXPECT_EQ(a, taken) << "a removed layer is the caller's";
    delete taken;
    EXPECT_EQ(1, model.GetLayerCount());
}

TEST(ModelLayers, CopiesForADialogAreTheCallers)
{
    CFODataModel model;
    model.InsertLayer(Named("A", 1000), 65535);
    model.InsertLayer(Named("B", 1001), 65535);
    FOPContainer out(1024, 16, 16);
    model.GetCopyingLayers(&out);
    ASSERT_EQ(2, out.Count());
    for (long i = 0; i < out.Count(); ++i) {
        CFOPLayer* p = static_cast<CFOPLayer*>(out.GetAt(i));
        EXPECT_NE(model.GetLayer((unsigned short)i), p);
        EXPECT_TRUE(*p == *model.GetLayer((unsigned short)i));
        delete p;
    }
}

TEST(ModelLayers, FlagsByName)
{
    CFODataModel model;
    model.InsertLayer(Named("A", 1000), 65535);
    model.InsertLayer(Named("A", 1001), 65535);
    model.InsertLayer(Named("B", 1002), 65535);
    model.SetLayerVisible("A", FALSE);
    model.SetLayerLocked("A", TRUE);
    model.SetLayerPrintable("A", FALSE);
    EXPECT_FALSE(model.GetLayer((unsigned short)1)->IsVisible()) << "every layer of the name";
    EXPECT_TRUE(model.GetLayer((unsigned short)1)->IsPrintProtect());
    EXPECT_FALSE(model.IsLayerVisible("A"));
    EXPECT_TRUE(model.IsLayerLocked("A"));
    EXPECT_FALSE(model.IsLayerPrintable("A"));
    EXPECT_TRUE(model.IsLayerVisible("B"));
    EXPECT_FALSE(model.IsLayerLocked("B"));
    EXPECT_TRUE(model.IsLayerPrintable("B"));
    EXPECT_FALSE(model.IsLayerPrintable("Z"));
    EXPECT_FALSE(model.IsLayerLocked("Z"));
    model.SetLayerVisible("a", TRUE);
    EXPECT_FALSE(model.IsLayerVisible("A"));
    model.SetAllLayersVisible(TRUE);
    model.SetAllLayersLocked(FALSE);
    model.SetAllLayersPrintable(TRUE);
    for (const char* name : {"A", "B"}) {
        EXPECT_TRUE(model.IsLayerVisible(name));
        EXPECT_FALSE(model.IsLayerLocked(name));
        EXPECT_TRUE(model.IsLayerPrintable(name));
    }
    model.SetAllLayersPrintable(FALSE);
    EXPECT_TRUE(model.GetLayer((unsigned short)2)->IsPrintProtect());
}

TEST(ModelLayers, ShapesOfALayerInDepth)
{
    CFODataModel model;
    CFODrawShape* top = new CFODrawShape;
    CFODrawShape* inner = new CFODrawShape;
    CFODrawShape* elsewhere = new CFODrawShape;
    CFOCompositeShape* comp = NewCompositeOf({inner});
    comp->SetLayer(3);
    inner->SetLayer(7);
    top->SetLayer(7);
    elsewhere->SetLayer(8);
    PutShapes(model, {top, comp, elsewhere});
    CFOTypedShapeObList<CFODrawShape*> list;
    list.AddTail(elsewhere);
    model.FindShapesWithLayerID(&list, 7);
    std::vector<CFODrawShape*> found;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        found.push_back(list.GetNext(pos));
    EXPECT_EQ(std::vector<CFODrawShape*>({top, inner}), found) << "the list is emptied first";
    model.FindShapesWithLayerID(&list, 99);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(ModelLayers, SelectionClearedAndShapesNumbered)
{
    CFODataModel model;
    CFODrawShape* a = new CFODrawShape;
    CFODrawShape* b = new CFODrawShape;
    PutShapes(model, {a, b});
    a->SetSelectedMode(TRUE);
    model.ResetAllShapeSelectMode();
    EXPECT_FALSE(a->IsShapeSelected());
    FOPContainer out(1024, 64, 64);
    model.GetListShapes(&out);
    ASSERT_EQ(2, out.Count());
    EXPECT_EQ(b, out.GetAt(1));
    EXPECT_EQ(1, b->GetOrdNumDirect());
    EXPECT_EQ(1, b->m_nOrderIndex);
    EXPECT_EQ(2u, b->GetRefCount());
    a->Release();
    b->Release();
}

// The model draws and hits shapes by their own switches: a hidden layer
// hides its shapes once they carry its state, as the canvas's layer
// commands make them.
TEST(ModelLayers, DrawingAndHittingFollowTheShapesOwnFlags)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 1000, 1000));
    CFOPLayer* roads = model.NewLayer("Roads", 65535);
    CFODrawPortsShape* road = NewPortsNode(CRect(100, 100, 200, 200));
    CFODrawPortsShape* house = NewPortsNode(CRect(300, 100, 400, 200));
    road->SetLayer(roads->GetID());
    PutShapes(model, {road, house});
    ASSERT_EQ(road, model.HitTestSimple(CPoint(150, 150)));

    model.SetLayerVisible("Roads", FALSE);
    EXPECT_EQ(road, model.HitTestSimple(CPoint(150, 150))) << "the layer's flag alone changes no shape";

    CFOTypedShapeObList<CFODrawShape*> onLayer;
    model.FindShapesWithLayerID(&onLayer, roads->GetID());
    for (POSITION pos = onLayer.GetHeadPosition(); pos;)
        onLayer.GetNext(pos)->SetVisible(model.IsLayerVisible("Roads"));
    model.SetRectsDirty();
    EXPECT_EQ(nullptr, model.HitTestSimple(CPoint(150, 150)));
    EXPECT_EQ(house, model.HitTestSimple(CPoint(350, 150)));
    const FOPRect rcAll = model.GetAllObjBoundRect();
    EXPECT_GE(rcAll.left, 300) << "hidden shapes leave the bounds";
}

TEST(ModelLayers, ClearedWithTheContent)
{
    CFODataModel model;
    model.NewLayer("A", 65535);
    model.GetHelpLines()->AddTail(new CFOPHelpLine(FOP_HORZ_LINE, CPoint(0, 40)));
    model.ResetContent();
    EXPECT_EQ(0, model.GetLayerCount());
    EXPECT_EQ(0, model.GetCountHelpLines());
}

namespace {

// Fills its rectangle in its colour.
class PaintShape : public CFODrawShape
{
public:
    explicit PaintShape(const CRect& rc, COLORREF cr) : m_cr(cr)
    {
        CFODrawShape::Create(LinkFixtureRect(rc));
        UpdateComp();
    }
    void OnDraw(CDC* pDC) override
    {
        const CRect rc(GetSnapRect());
        HBRUSH hbr = ::CreateSolidBrush(m_cr);
        ::FillRect(pDC->m_hDC, &rc, hbr);
        ::DeleteObject(hbr);
    }

private:
    COLORREF m_cr;
};

// Gives the shapes of the layer its visible and print state.
void MirrorLayer(CFODataModel& model, CFOPLayer* pLayer)
{
    CFOTypedShapeObList<CFODrawShape*> list;
    model.FindShapesWithLayerID(&list, pLayer->GetID());
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        p->SetVisible(pLayer->IsVisible());
        p->SetPrintProtect(pLayer->IsPrintProtect());
    }
    model.SetRectsDirty();
}

} // namespace

TEST(ModelLayers, DrawingAndPrintingFollowTheShapesOwnFlags)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 64, 64));
    CFOPLayer* hidden = model.NewLayer("Hidden", 65535);
    CFOPLayer* draft = model.NewLayer("Draft", 65535);
    PaintShape* red = new PaintShape(CRect(4, 4, 20, 20), RGB(255, 0, 0));
    PaintShape* blue = new PaintShape(CRect(30, 4, 50, 20), RGB(0, 0, 255));
    PaintShape* green = new PaintShape(CRect(4, 30, 20, 50), RGB(0, 255, 0));
    red->SetLayer(hidden->GetID());
    blue->SetLayer(draft->GetID());
    PutShapes(model, {red, blue, green});

    model.SetLayerVisible("Hidden", FALSE);
    model.SetLayerPrintable("Draft", FALSE);
    {
        DibSurface dib;
        model.OnDrawShapeNormal(&dib.dc);
        EXPECT_EQ(RGB(255, 0, 0), dib.At(10, 10)) << "the layer's flag alone hides nothing";
    }
    MirrorLayer(model, hidden);
    MirrorLayer(model, draft);
    {
        DibSurface dib;
        model.OnDrawShapeNormal(&dib.dc);
        EXPECT_EQ(RGB(255, 255, 255), dib.At(10, 10));
        EXPECT_EQ(RGB(0, 0, 255), dib.At(40, 10)) << "shown on screen although not printed";
        EXPECT_EQ(RGB(0, 255, 0), dib.At(10, 40));
    }
    {
        DibSurface dib;
        dib.dc.m_bPrinting = TRUE;
        model.OnPrintShape(&dib.dc, CRect(0, 0, 64, 64));
        EXPECT_EQ(RGB(255, 255, 255), dib.At(10, 10));
        EXPECT_EQ(RGB(255, 255, 255), dib.At(40, 10)) << "the draft layer is not printed";
        EXPECT_EQ(RGB(0, 255, 0), dib.At(10, 40));
    }
}
