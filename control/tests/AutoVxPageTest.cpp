// The page object: its properties and settings reach the model of the
// control's canvas; a page without a model answers every member empty; files
// are refused to untrusted callers.
#include "AutoObjectSupport.h"

#include "control/MapvexIds.h"
#include "control/TVxCanvasRef.h"
#include "control/TVxComModel.h"

#include <objsafe.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace autoobj;

namespace {

std::string Narrow(const wchar_t* psz)
{
    std::string out;
    for (const wchar_t* p = psz; p && *p; ++p)
        out += char(*p);
    return out;
}

VARIANT VFloat(float f)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_R4;
    V_R4(&v) = f;
    return v;
}

enum : DISPID {
    kRoot = 1981, kParent = 1982, kObjType = 1983, kHeight = 2600, kWidth = 2601, kShapes = 2602,
    kSelection = 2606, kCanvasWidth = 1986, kCanvasHeight = 1987
};

class AutoVxPage : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        page = Page();
        ASSERT_FALSE(page.IsNothing());
    }
    FOPRect PageRect() const { return model->GetPagePosition(); }

    Obj page;
};

TEST_F(AutoVxPage, RootAndParentAreTheControlObjTypeIsZero)
{
    EXPECT_TRUE(page.Get(kRoot).Is(control));
    EXPECT_TRUE(page.Get(kParent).Is(control));
    EXPECT_EQ(0, page.Long(kObjType));
    for (DISPID id : {kRoot, kParent, kObjType, kShapes, kSelection})
        EXPECT_HRESULT_FAILED(page.Put(id, VLong(1))) << id;
    Obj shapes = page.Get(kShapes);
    ASSERT_FALSE(shapes.IsNothing());
    EXPECT_TRUE(shapes.Get(kParent).Is(page));
    EXPECT_TRUE(page.Get(kSelection).Get(kParent).Is(page));
}

TEST_F(AutoVxPage, WidthAndHeightMoveOneSideOfThePageRectangle)
{
    model->SetPagePositionNew(CRect(100, 50, 400, 300));
    EXPECT_EQ(300, page.Long(kWidth));
    EXPECT_EQ(250, page.Long(L"Height"));
    EXPECT_EQ(300, page.Long(kCanvasWidth));
    EXPECT_EQ(250, page.Long(kCanvasHeight));
    struct Case
    {
        DISPID id;
        long value;
        FOPRect want;
    } cases[] = {{kWidth, 500, FOPRect(100, 50, 600, 300)},
                 {kHeight, 100, FOPRect(100, 50, 600, 150)},
                 {kCanvasWidth, 200, FOPRect(100, 50, 300, 150)},
                 {kCanvasHeight, 400, FOPRect(100, 50, 300, 450)}};
    for (const Case& c : cases) {
        ASSERT_EQ(S_OK, page.Put(c.id, VLong(c.value))) << c.id;
        EXPECT_EQ(c.want, PageRect()) << c.id;
        EXPECT_EQ(c.value, page.Long(c.id)) << c.id;
    }
    // The canvas size of the model is the page rectangle's size.
    EXPECT_EQ(200, page.Long(L"GetCanvasSizeX"));
    EXPECT_EQ(400, page.Long(L"GetCanvasSizeY"));
}

TEST_F(AutoVxPage, PropertyPairsReadAndWriteOneModelValue)
{
    struct Case
    {
        const wchar_t* put;
        std::vector<const wchar_t*> reads; // properties and methods that answer the same value
        long value;
        std::function<long(CFODataModel*)> inModel;
    } cases[] = {
        {L"BackgroudColor", {L"BackgroudColor", L"PaperColor", L"GetBkColor"}, long(RGB(1, 2, 3)),
         [](CFODataModel* m) { return long(m->GetBkColor()); }},
        {L"PaperColor", {L"BackgroudColor", L"PaperColor", L"GetBkColor"}, long(RGB(4, 5, 6)),
         [](CFODataModel* m) { return long(m->GetBkColor()); }},
        {L"GridColor", {L"GridColor", L"GuidelineColor"}, long(RGB(7, 8, 9)),
         [](CFODataModel* m) { return long(m->GetGridColor()); }},
        {L"GuidelineColor", {L"GridColor", L"GuidelineColor"}, long(RGB(10, 11, 12)),
         [](CFODataModel* m) { return long(m->GetGridColor()); }},
        {L"PaperOutlineColor", {L"PaperOutlineColor", L"GetPageBkColor"}, long(RGB(13, 14, 15)),
         [](CFODataModel* m) { return long(m->GetPageBkColor()); }},
        {L"ShowPaperShadow", {L"ShowPaperShadow", L"IsBorderShow"}, 1,
         [](CFODataModel* m) { return long(m->IsBorderShow() ? 1 : 0); }},
        {L"ShowPaperShadow", {L"ShowPaperShadow", L"IsBorderShow"}, 0,
         [](CFODataModel* m) { return long(m->IsBorderShow() ? 1 : 0); }},
    };
    for (const Case& c : cases) {
        const bool bBool = std::wstring(c.put) == L"ShowPaperShadow";
        ASSERT_EQ(S_OK, page.Put(c.put, bBool ? VarBool(c.value != 0) : VLong(c.value)));
        EXPECT_EQ(c.value, c.inModel(model));
        for (const wchar_t* read : c.reads) {
            const long got = page.Long(read);
            EXPECT_EQ(c.value, bBool ? -got : got);
        }
    }
    // The method setters reach the same values.
    ASSERT_EQ(S_OK, page.Invoke(L"SetBkColor", {VLong(RGB(20, 21, 22))}));
    EXPECT_EQ(long(RGB(20, 21, 22)), page.Long(L"PaperColor"));
    ASSERT_EQ(S_OK, page.Invoke(L"SetPageBkColor", {VLong(RGB(23, 24, 25))}));
    EXPECT_EQ(long(RGB(23, 24, 25)), page.Long(L"PaperOutlineColor"));
}

TEST_F(AutoVxPage, PropertiesTheModelHasNotKeepTheirFixedAnswers)
{
    struct Case
    {
        const wchar_t* name;
        VARIANT put;
        long want;
    } cases[] = {{L"ShowPaper", VarBool(false), -1},
                 {L"Landscape", VarBool(true), 0},
                 {L"PaperShadowColor", VLong(RGB(255, 0, 0)), 0},
                 {L"PaperShadowOffset", VLong(25), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(S_OK, page.Put(c.name, c.put));
        EXPECT_EQ(c.want, page.Long(c.name));
    }
}

// Flags: the setter, the getter and the model's own reading.
TEST_F(AutoVxPage, FlagSettersAndGettersReachTheModel)
{
    struct Case
    {
        const wchar_t* set;
        const wchar_t* get;
        std::function<BOOL(CFODataModel*)> inModel;
    } cases[] = {
        {L"ShowGrid", L"IsGrid", [](CFODataModel* m) { return m->IsGrid(); }},
        {L"SetSnapToGrid", L"IsSnapToGrid", [](CFODataModel* m) { return m->IsSnapToGrid(); }},
        {L"EnableSnapDynGrid", L"IsEnableSnapDynGrid", [](CFODataModel* m) { return m->IsEnableSnapDynGrid(); }},
        {L"EnableSnapAidLine", L"IsEnableSnapAidLine", [](CFODataModel* m) { return m->IsEnableSnapAidLine(); }},
        {L"EnableSnapToControlHandle", L"IsEnableSnapToControlHandle",
         [](CFODataModel* m) { return m->IsEnableSnapToControlHandle(); }},
        {L"EnableSnapToSpot", L"IsEnableSnapToSpot", [](CFODataModel* m) { return m->IsEnableSnapToSpot(); }},
        {L"EnableSnapToIntersectPoint", L"IsEnableSnapToIntersectPoint",
         [](CFODataModel* m) { return m->IsEnableSnapToIntersectPoint(); }},
        {L"EnableSnapToHelpLine", L"IsEnableSnapToHelpLine",
         [](CFODataModel* m) { return m->IsEnableSnapToHelpLine(); }},
        {L"EnableSnapToPageBoder", L"IsEnableSnapToPageBorder",
         [](CFODataModel* m) { return m->IsEnableSnapToPageBorder(); }},
        {L"SetAllowHoleLink", L"IsAllowHoleLink", [](CFODataModel* m) { return m->IsAllowHoleLink(); }},
        {L"LockComp", L"IsLock", [](CFODataModel* m) { return m->IsLock(); }},
        {L"SetBorderShow", L"IsBorderShow", [](CFODataModel* m) { return m->IsBorderShow(); }},
        {L"ShowPort", L"IsPortShow", [](CFODataModel* m) { return m->IsPortShow(); }},
        {L"SetGridPrintable", L"IsGridPrintable", [](CFODataModel* m) { return m->IsGridPrintable(); }},
        {L"EnableInsertPortWithin", L"IsEnableInsertPortWithin",
         [](CFODataModel* m) { return m->IsEnableInsertPortWithin(); }},
        {L"EnableUniqueCaption", L"IsEnableUnqueCaption", [](CFODataModel* m) { return m->IsEnableUnqueCaption(); }},
        {L"EnableUniqueName", L"IsEnableUniqueName", [](CFODataModel* m) { return m->IsEnableUniqueName(); }},
        {L"SetLockWithPages", L"IsLockWithPages", [](CFODataModel* m) { return m->IsLockWithPages(); }},
        {L"SetPointLimitWithPage", L"IsPointLimitWithPage",
         [](CFODataModel* m) { return m->IsPointLimitWithPage(); }},
        {L"ShowMargin", L"HasMargin", [](CFODataModel* m) { return m->HasMargin(); }},
        {L"SetModifiedFlag", L"IsModified", [](CFODataModel* m) { return BOOL(m->IsModified()); }},
        {L"SetDesignMode", L"IsDesignMode", [](CFODataModel* m) { return m->IsDesignMode(); }},
    };
    for (const Case& c : cases) {
        for (bool b : {true, false, true}) {
            ASSERT_EQ(S_OK, page.Invoke(c.set, {VarBool(b)})) << Narrow(c.set);
            EXPECT_EQ(b, c.inModel(model) != FALSE) << Narrow(c.set) << " " << b;
            EXPECT_EQ(b ? -1 : 0, page.Long(c.get)) << Narrow(c.get) << " " << b;
        }
    }
}

TEST_F(AutoVxPage, NumberSettersAndGettersReachTheModel)
{
    struct Case
    {
        const wchar_t* set;
        const wchar_t* get;
        long value;
        std::function<long(CFODataModel*)> inModel;
    } cases[] = {
        {L"SetMarginXStart", L"GetMarginXStart", 11, [](CFODataModel* m) { return long(m->GetMarginXStart()); }},
        {L"SetMarginYStart", L"GetMarginYStart", 12, [](CFODataModel* m) { return long(m->GetMarginYStart()); }},
        {L"SetMarginXEnd", L"GetMarginXEnd", 13, [](CFODataModel* m) { return long(m->GetMarginXEnd()); }},
        {L"SetMarginYEnd", L"GetMarginYEnd", 14, [](CFODataModel* m) { return long(m->GetMarginYEnd()); }},
        {L"SetMaxUndoActionCount", L"GetMaxUndoActionCount", 7,
         [](CFODataModel* m) { return long(m->GetMaxUndoActionCount()); }},
        {L"SetMaxRedoActionCount", L"GetMaxRedoActionCount", 9,
         [](CFODataModel* m) { return long(m->GetMaxRedoActionCount()); }},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(S_OK, page.Invoke(c.set, {VLong(c.value)})) << Narrow(c.set);
        EXPECT_EQ(c.value, c.inModel(model)) << Narrow(c.set);
        EXPECT_EQ(c.value, page.Long(c.get)) << Narrow(c.get);
    }
    // The grid is stored in user-interface units and read in logical ones;
    // the page count follows the page and print sizes. The page answers
    // what the model answers.
    ASSERT_EQ(S_OK, page.Invoke(L"SetGridX", {VLong(17)}));
    EXPECT_DOUBLE_EQ(17.0, model->GetGridX2());
    EXPECT_EQ(long(model->GetGridX()), page.Long(L"GetGridX"));
    ASSERT_EQ(S_OK, page.Invoke(L"SetGridY", {VLong(23)}));
    EXPECT_DOUBLE_EQ(23.0, model->GetGridY2());
    EXPECT_EQ(long(model->GetGridY()), page.Long(L"GetGridY"));
    ASSERT_EQ(S_OK, page.Invoke(L"SetGridSize", {VDouble(30.0), VDouble(40.0)}));
    EXPECT_DOUBLE_EQ(30.0, model->GetGridX2());
    EXPECT_DOUBLE_EQ(40.0, model->GetGridY2());
    ASSERT_EQ(S_OK, page.Invoke(L"SetPageWidthWithPrintPages", {VLong(3)}));
    EXPECT_EQ(long(model->GetPageWidthWithPrintPages()), page.Long(L"GetPageWidthWithPrintPages"));
    ASSERT_EQ(S_OK, page.Invoke(L"SetPageHeightWithPrintPages", {VLong(4)}));
    EXPECT_EQ(long(model->GetPageHeightWithPrintPages()), page.Long(L"GetPageHeightWithPrintPages"));
    ASSERT_EQ(S_OK, page.Invoke(L"SetGridLineType", {VShort(2)}));
    EXPECT_EQ(2, model->GetGridLineType());
    EXPECT_EQ(2, page.Long(L"GetGridLineType"));
    ASSERT_EQ(S_OK, page.Invoke(L"SetPrintXScale", {VFloat(1.5f)}));
    EXPECT_FLOAT_EQ(1.5f, model->GetPrintXScale());
    EXPECT_DOUBLE_EQ(1.5, page.Double(L"GetPrintXScale"));
    ASSERT_EQ(S_OK, page.Invoke(L"SetPrintYScale", {VFloat(0.5f)}));
    EXPECT_DOUBLE_EQ(0.5, page.Double(L"GetPrintYScale"));
}

TEST_F(AutoVxPage, PagePositionOriginSizeAndOffset)
{
    model->SetPagePositionNew(CRect(0, 0, 400, 300));
    ASSERT_EQ(S_OK, page.Invoke(L"SetPageOrigin", {VLong(10), VLong(20)}));
    ASSERT_EQ(S_OK, page.Invoke(L"SetPageSize", {VLong(300), VLong(200)}));
    const wchar_t* sides[] = {L"GetPagePositionStartX", L"GetPagePositionStartY", L"GetPagePositionEndX",
                              L"GetPagePositionEndY"};
    const FOPRect rc = PageRect();
    const long want[] = {rc.left, rc.top, rc.right, rc.bottom};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(want[i], page.Long(sides[i])) << Narrow(sides[i]);
    EXPECT_EQ(10, rc.left);
    EXPECT_EQ(20, rc.top);
    // The size through SetPagePosition and SetCanvasSize (truncated).
    ASSERT_EQ(S_OK, page.Invoke(L"SetPagePosition", {VLong(640), VLong(480)}));
    EXPECT_EQ(640, page.Long(L"Width"));
    EXPECT_EQ(480, page.Long(L"Height"));
    ASSERT_EQ(S_OK, page.Invoke(L"SetCanvasSize", {VDouble(700.9), VDouble(500.2)}));
    EXPECT_EQ(700, page.Long(L"GetCanvasSizeX"));
    EXPECT_EQ(500, page.Long(L"GetCanvasSizeY"));
    // Out-of-range sizes are clamped, not taken as undefined numbers.
    ASSERT_EQ(S_OK, page.Invoke(L"SetCanvasSize", {VDouble(1e300), VDouble(-1e300)}));
    // Offsetting the canvas moves the shapes along.
    CFODrawShape* r = AddRect(50, 50, 100, 100);
    ASSERT_EQ(S_OK, page.Invoke(L"OffsetCanvas", {VLong(5), VLong(7)}));
    EXPECT_EQ(FOPRect(55, 57, 105, 107), r->GetSnapRect());
}

TEST_F(AutoVxPage, UnitsAndScale)
{
    ASSERT_EQ(S_OK, page.Invoke(L"SetUIUnit", {VShort(short(FUNIT_MM))}));
    EXPECT_EQ(long(FUNIT_MM), page.Long(L"GetUIUnit"));
    // A unit the library does not know is ignored.
    ASSERT_EQ(S_OK, page.Invoke(L"SetUIUnit", {VShort(77)}));
    EXPECT_EQ(long(FUNIT_MM), page.Long(L"GetUIUnit"));
    CFODrawShape* r = AddRect(0, 0, 100, 100);
    const double dScale = page.Double(L"GetUIScale");
    ASSERT_GT(dScale, 0.0);
    // No scale that would collapse or lose the shapes.
    for (double bad : {0.0, -2.0}) {
        ASSERT_EQ(S_OK, page.Invoke(L"SetUIScale", {VDouble(bad)}));
        EXPECT_DOUBLE_EQ(dScale, page.Double(L"GetUIScale")) << bad;
        EXPECT_EQ(FOPRect(0, 0, 100, 100), r->GetSnapRect()) << bad;
    }
    ASSERT_EQ(S_OK, page.Invoke(L"SetUIScale", {VDouble(dScale * 2.0)}));
    EXPECT_DOUBLE_EQ(dScale * 2.0, page.Double(L"GetUIScale"));
    // The shapes keep their size in user-interface units.
    EXPECT_EQ(50, r->GetSnapRect().right - r->GetSnapRect().left);
}

TEST_F(AutoVxPage, ModelAndUserPropertiesById)
{
    const long id = 20001;
    EXPECT_EQ(-1, page.Long(L"AddIntUserProperty", {VLong(id), VLong(42), VarStr("answer")}));
    EXPECT_EQ(42, page.Long(L"GetPropIntValue", {VLong(id)}));
    EXPECT_EQ(-1, page.Long(L"PutPropIntValue", {VLong(id), VLong(43)}));
    EXPECT_EQ(43, page.Long(L"GetPropIntValue", {VLong(id)}));
    EXPECT_EQ(-1, page.Long(L"AddStringUserProperty", {VLong(id + 1), VarStr("pump"), VarStr("kind")}));
    EXPECT_EQ("pump", page.Text(L"GetPropStringValue", {VLong(id + 1)}));
    EXPECT_EQ(-1, page.Long(L"AddDoubleUserProperty", {VLong(id + 2), VDouble(2.5), VarStr("ratio")}));
    EXPECT_DOUBLE_EQ(2.5, page.Double(L"GetPropDoubleValue", {VLong(id + 2)}));
    EXPECT_EQ(-1, page.Long(L"AddColorUserProperty", {VLong(id + 3), VLong(RGB(9, 8, 7)), VarStr("tint")}));
    EXPECT_EQ(long(RGB(9, 8, 7)), page.Long(L"GetPropColorValue", {VLong(id + 3)}));
    EXPECT_EQ(-1, page.Long(L"AddBoolUserProperty", {VLong(id + 4), VarBool(true), VarStr("on")}));
    EXPECT_EQ(-1, page.Long(L"GetPropBoolValue", {VLong(id + 4)}));
    // A property the model has not got reads as the empty value; a date
    // comes back as a date.
    const long none = 987654;
    for (const wchar_t* get : {L"GetPropBoolValue", L"GetPropIntValue", L"GetPropColorValue", L"GetPropDWordValue"})
        EXPECT_EQ(0, page.Long(get, {VLong(none)})) << Narrow(get);
    EXPECT_EQ("", page.Text(L"GetPropStringValue", {VLong(none)}));
    EXPECT_EQ(0.0, page.Double(L"GetPropFloatValue", {VLong(none)}));
    EXPECT_EQ(0.0, page.Double(L"GetPropDoubleValue", {VLong(none)}));
    VARIANT r;
    VariantInit(&r);
    ASSERT_EQ(S_OK, page.Invoke(L"GetPropDateValue", {VLong(none)}, &r));
    EXPECT_EQ(VT_DATE, V_VT(&r));
    EXPECT_EQ(0.0, V_DATE(&r));
    // A change of a model property is one undo step.
    const long nUndo = page.Long(L"GetUndoActionCount");
    ASSERT_EQ(S_OK, page.Invoke(L"ChangeModelIntProp", {VLong(55), VLong(id)}));
    EXPECT_EQ(55, page.Long(L"GetPropIntValue", {VLong(id)}));
    EXPECT_EQ(nUndo + 1, page.Long(L"GetUndoActionCount"));
    EXPECT_EQ(-1, page.Long(L"CanUndo"));
    ASSERT_EQ(S_OK, page.Invoke(L"ResetHistory", {}));
    EXPECT_EQ(0, page.Long(L"GetUndoActionCount"));
    EXPECT_EQ(0, page.Long(L"CanUndo"));
    EXPECT_EQ(0, page.Long(L"CanRedo"));
}

TEST_F(AutoVxPage, PrinterMembersAnswerTheModelAndLeaveTheDefaultPrinter)
{
    const std::string printer = page.Text(L"GetDefaultPrinter2");
    EXPECT_EQ(std::string(model->GetDefaultPrinter2()), printer);
    EXPECT_EQ(0, page.Long(L"SetDefaultPrinter2", {VarStr("No Such Printer")}));
    EXPECT_EQ(printer, page.Text(L"GetDefaultPrinter2"));
    EXPECT_EQ(long(model->GetPrintOrientation()), page.Long(L"GetPrintOrientation"));
    EXPECT_EQ(long(model->GetPrintNumCopies()), page.Long(L"GetPrintNumCopies"));
    EXPECT_EQ(std::string(model->GetPaperName()), page.Text(L"GetPaperName"));
    EXPECT_NE("<fail>", page.Text(L"GetPrintDriverName"));
    EXPECT_NE("<fail>", page.Text(L"GetPrintDeviceName"));
    const CRect rcPrint = model->GetPrintPosition();
    EXPECT_EQ(long(rcPrint.left), page.Long(L"GetPrintPositionStartX"));
    EXPECT_EQ(long(rcPrint.bottom), page.Long(L"GetPrintPositionEndY"));
    const CRect rcMargin = model->GetPrinterMargin();
    EXPECT_EQ(long(rcMargin.right), page.Long(L"GetPrinterMarginEndX"));
    EXPECT_EQ(long(model->GetPrinterPaperSize().cx), page.Long(L"GetPrinterPaperSizeX"));
}

TEST_F(AutoVxPage, DocumentsSaveAndOpenAndUntrustedCallersAreRefused)
{
    char dir[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, dir);
    const std::string path = std::string(dir) + "\\auto_page_doc.vxg";
    ::DeleteFileA(path.c_str());
    AddRect(10, 10, 60, 60);
    AddRect(100, 10, 160, 60);
    EXPECT_EQ(-1, page.Long(L"SaveDocument", {VarStr(path.c_str())}));
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(path.c_str()));
    ASSERT_EQ(S_OK, page.Invoke(L"ResetContent", {}));
    EXPECT_EQ(-1, page.Long(L"IsEmpty"));
    EXPECT_EQ(-1, page.Long(L"OpenDocument", {VarStr(path.c_str())}));
    EXPECT_EQ(2, page.Long(L"GetCompsCount"));
    EXPECT_EQ(0, page.Long(L"OpenDocument", {VarStr("no_such_dir\\no_such_file.vxg")}));

    IObjectSafety* safety = ctltest::Query<IObjectSafety>(box.unk, IID_IObjectSafety);
    ASSERT_NE(safety, nullptr);
    ASSERT_EQ(S_OK, safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                                      INTERFACESAFE_FOR_UNTRUSTED_CALLER));
    const std::string refused = std::string(dir) + "\\auto_page_refused.vxg";
    ::DeleteFileA(refused.c_str());
    VARIANT r;
    VariantInit(&r);
    EXPECT_EQ(E_ACCESSDENIED, page.Invoke(L"SaveDocument", {VarStr(refused.c_str())}, &r));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(refused.c_str()));
    EXPECT_EQ(E_ACCESSDENIED, page.Invoke(L"OpenDocument", {VarStr(path.c_str())}, &r));
    EXPECT_EQ(E_ACCESSDENIED, page.Invoke(L"ExportToSVG", {VarStr(refused.c_str())}, &r));
    EXPECT_EQ(E_ACCESSDENIED, page.Invoke(L"AddCompositeShapeWithoutUndo",
                                          {VarStr(path.c_str()), VLong(0), VLong(0), VLong(50), VLong(50),
                                           VarBool(false)},
                                          &r));
    EXPECT_EQ(E_ACCESSDENIED, page.Invoke(L"AddShapeByType",
                                          {VShort(30), VLong(0), VLong(0), VLong(50), VLong(50),
                                           VarStr(path.c_str())},
                                          &r));
    EXPECT_EQ(2, model->GetCompsCount());
    // Members that name no file still run.
    Obj made = page.Get(L"AddShapeByType", {VShort(30), VLong(0), VLong(0), VLong(50), VLong(50), VarStr("")});
    EXPECT_FALSE(made.IsNothing());
    safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER, 0);
    safety->Release();
    ::DeleteFileA(path.c_str());
}

// The empty answer of a result: 0, FALSE, 0.0, an empty string or Nothing.
bool PageIsEmptyResult(const VARIANT& r)
{
    switch (V_VT(&r)) {
    case VT_EMPTY:
        return true;
    case VT_DISPATCH:
        return V_DISPATCH(&r) == nullptr;
    case VT_BSTR:
        return SysStringLen(V_BSTR(&r)) == 0;
    default: {
        VARIANT d;
        VariantInit(&d);
        return SUCCEEDED(VariantChangeType(&d, const_cast<VARIANT*>(&r), 0, VT_R8)) && V_R8(&d) == 0.0;
    }
    }
}

// Every member of the interface, called on a page whose canvas has no
// model, with zero or empty arguments.
TEST(AutoVxPageAlone, WithoutAModelEveryMemberAnswersEmpty)
{
    ASSERT_TRUE(AfxOleInit());
    ctltest::StartLibrary();
    TVxCanvasRef holder;
    TVxComModel* pPage = TVxComModel::Make(nullptr, &holder, nullptr);
    Obj page(pPage->GetIDispatch(FALSE));
    ITypeInfo* info = nullptr;
    ASSERT_EQ(S_OK, page.get()->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info));
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(S_OK, info->GetTypeAttr(&attr));
    // Members the type library declares beyond Root, Parent and ObjType.
    EXPECT_GE(attr->cVars + attr->cFuncs, 246u);
    int nCalled = 0;
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* func = nullptr;
        ASSERT_EQ(S_OK, info->GetFuncDesc(i, &func));
        BSTR name = nullptr;
        info->GetDocumentation(func->memid, &name, nullptr, nullptr, nullptr);
        const std::string text = Narrow(name);
        SysFreeString(name);
        if (func->memid >= 2000) {
            std::vector<VARIANT> args(func->cParams);
            for (SHORT p = 0; p < func->cParams; ++p) {
                VariantInit(&args[p]);
                const VARTYPE vt = func->lprgelemdescParam[p].tdesc.vt;
                if (vt == VT_BSTR)
                    args[p] = VarStr("x");
                else if (vt != VT_VARIANT) {
                    V_VT(&args[p]) = VT_I4;
                    V_I4(&args[p]) = 0;
                }
            }
            std::reverse(args.begin(), args.end());
            DISPPARAMS params = {args.empty() ? nullptr : args.data(), nullptr, UINT(args.size()), 0};
            VARIANT r;
            VariantInit(&r);
            EXPECT_EQ(S_OK, page.get()->Invoke(func->memid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                               &r, nullptr, nullptr))
                << text;
            EXPECT_TRUE(PageIsEmptyResult(r)) << text;
            VariantClear(&r);
            for (VARIANT& a : args)
                VariantClear(&a);
            ++nCalled;
        }
        info->ReleaseFuncDesc(func);
    }
    EXPECT_GE(nCalled, 228);
    info->ReleaseTypeAttr(attr);
    info->Release();
    // The properties: fixed answers, or empty ones.
    EXPECT_EQ(-1, page.Long(L"ShowPaper"));
    for (const wchar_t* name : {L"Width", L"Height", L"CanvasWidth", L"CanvasHeight", L"BackgroudColor",
                                L"GridColor", L"PaperOutlineColor", L"ShowPaperShadow", L"Landscape"}) {
        EXPECT_EQ(0, page.Long(name)) << Narrow(name);
        EXPECT_EQ(S_OK, page.Put(name, VLong(5))) << Narrow(name);
    }
    EXPECT_TRUE(page.Get(L"Root").IsNothing());
    EXPECT_TRUE(page.Get(L"Parent").IsNothing());
    // The collections exist but hold nothing.
    EXPECT_EQ(0, page.Get(L"Shapes").Long(L"Count"));
    EXPECT_TRUE(page.Get(L"Selection").Get(L"ShapeRange").IsNothing());
}

} // namespace
