// The property-by-id entries through the method host: typed reads with
// their start values, user properties above 10000, the low two bytes of
// the unsigned read, model reads with a float id, and changes that leave
// no undo step.
#include "ScriptHostSupport.h"

#include "framework/CWinApp.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"

#include <string>
#include <vector>

namespace {

enum : DISPID {
    kGetBool = 388, kGetString = 389, kGetInt = 390, kGetUInt = 391, kGetDouble = 393, kGetModelColor = 483,
    kGetModelInt = 479, kAddInt = 47, kAddString = 46, kChangeIntNoUndo = 55, kUndo = 102, kCanUndo = 233
};

// Message boxes are answered at once and remembered.
class BoxApp : public CWinApp
{
public:
    BoxApp() : CWinApp("AutoPropsTests") {}
    std::vector<std::string> boxes;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        boxes.push_back(lpszPrompt ? lpszPrompt : "");
        return IDOK;
    }
};

class AutoProps : public ScriptHostFixture
{
protected:
    BoxApp app;
    CFODrawShape* shape = nullptr;
    long h = 0;
    void SetUp() override
    {
        ScriptHostFixture::SetUp();
        CFORectShape* rect = new CFORectShape;
        rect->Create(FOPRect(20, 20, 100, 60));
        model.AddShape(rect);
        shape = rect;
        h = FOPHandleTable::HandleOf(shape);
    }
    std::wstring CallString(DISPID id, std::initializer_list<VARIANT> args)
    {
        VARIANT r;
        EXPECT_EQ(InvokeId(disp, id, args, &r), S_OK);
        std::wstring s = V_VT(&r) == VT_BSTR && V_BSTR(&r) ? V_BSTR(&r) : L"";
        VariantClear(&r);
        return s;
    }
};

TEST_F(AutoProps, UserPropertiesStartAboveTenThousandAndAreNotReplaced)
{
    EXPECT_EQ(CallLong(disp, kAddInt, {VLong(h), VLong(10000), VLong(5)}), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0],
              "This custom property ID value cann't be less than 10000, please check it at first, then try again!");
    EXPECT_EQ(CallLong(disp, kAddInt, {VLong(h), VLong(10001), VLong(5)}), 1);
    EXPECT_EQ(CallLong(disp, kGetInt, {VLong(h), VLong(10001)}), 5);
    // The host refuses a used id without a message; the first value stays.
    EXPECT_EQ(CallLong(disp, kAddInt, {VLong(h), VLong(10001), VLong(6)}), 0);
    EXPECT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(CallLong(disp, kGetInt, {VLong(h), VLong(10001)}), 5);
    // No shape: refused without a message.
    EXPECT_EQ(CallLong(disp, kAddInt, {VLong(0), VLong(10002), VLong(5)}), 0);
    EXPECT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(model.PeekUndo(), nullptr);
}

TEST_F(AutoProps, MissingPropertiesReadAsTheStartValues)
{
    EXPECT_EQ(CallLong(disp, kGetBool, {VLong(h), VLong(19999)}), 1);
    EXPECT_EQ(CallLong(disp, kGetInt, {VLong(h), VLong(19999)}), 0);
    EXPECT_EQ(CallString(kGetString, {VLong(h), VLong(19999)}), L"");
    // No shape: the zero of the type.
    EXPECT_EQ(CallLong(disp, kGetBool, {VLong(0), VLong(19999)}), 0);
    // A user property of another type: only its own member carries the value.
    VARIANT text;
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = SysAllocString(L"pump");
    EXPECT_EQ(CallLong(disp, kAddString, {VLong(h), VLong(10010), text}), 1);
    VariantClear(&text);
    EXPECT_EQ(CallString(kGetString, {VLong(h), VLong(10010)}), L"pump");
    EXPECT_EQ(CallLong(disp, kGetInt, {VLong(h), VLong(10010)}), 0);
}

TEST_F(AutoProps, TheUnsignedReadKeepsTheLowTwoBytes)
{
    EXPECT_EQ(CallLong(disp, kAddInt, {VLong(h), VLong(10020), VLong(70000)}), 1);
    VARIANT r;
    ASSERT_EQ(InvokeId(disp, kGetUInt, {VLong(h), VLong(10020)}, &r), S_OK);
    EXPECT_EQ(V_VT(&r), VT_I2);
    EXPECT_EQ(V_I2(&r), 4464);
}

TEST_F(AutoProps, AModelColourIsReadByATruncatedFloatId)
{
    VARIANT id;
    V_VT(&id) = VT_R4;
    V_R4(&id) = 2011.9f;
    EXPECT_EQ(CallLong(disp, kGetModelColor, {id}), static_cast<long>(model.GetDefaultProperty()->GetGridColor()));
}

TEST_F(AutoProps, AChangeWithoutUndoLeavesNoStepToUndo)
{
    const int before = shape->GetLineWidth();
    Call(disp, kChangeIntNoUndo, {VLong(h), VLong(1701), VLong(before + 3)});
    EXPECT_EQ(shape->GetLineWidth(), before + 3);
    EXPECT_EQ(CallLong(disp, kCanUndo), 0);
    Call(disp, kUndo);
    EXPECT_EQ(shape->GetLineWidth(), before + 3);
    // A dead handle fails the call and changes nothing.
    EXPECT_EQ(InvokeId(disp, kChangeIntNoUndo, {VLong(0x7ffffff0), VLong(1701), VLong(1)}, nullptr), E_INVALIDARG);
    EXPECT_EQ(shape->GetLineWidth(), before + 3);
}

} // namespace
