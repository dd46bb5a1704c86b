// The control's event interface: every event of the type library is in the
// event map under its id with its parameter types, and the Fire members
// reach a sink connected through the control's connection point, shapes as
// handles and values by reference coming back.
#include <gtest/gtest.h>

#include "control/CMapvexCtrl.h"
#include "control/MapvexIds.h"
#include "control/tests/MapvexEventSink.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"

#include <oleauto.h>

#include <functional>
#include <set>
#include <string>

namespace {

ITypeInfo* EventsTypeInfo()
{
    wchar_t path[MAX_PATH];
    ::GetModuleFileNameW(::GetModuleHandleA("Mapvex.dll"), path, MAX_PATH);
    ITypeLib* lib = nullptr;
    if (FAILED(::LoadTypeLibEx(path, REGKIND_NONE, &lib)))
        return nullptr;
    ITypeInfo* info = nullptr;
    lib->GetTypeInfoOfGuid(DIID__DMapvexEvents, &info);
    lib->Release();
    return info;
}

// The VTS_ code of a type-library parameter type.
char VtsOf(const TYPEDESC& td)
{
    if (td.vt == VT_PTR)
        return static_cast<char>(td.lptdesc->vt | 0x40);
    if (td.vt == VT_BSTR)
        return VTS_BSTR[0];
    return static_cast<char>(td.vt);
}

std::string Narrow(BSTR s)
{
    return std::string(CString(s));
}

// Events declared that nothing in the module fires were taken out of the
// interface; their ids stay unused.
const std::set<DISPID> kDropped = {92, 93, 111, 117, 126, 128, 129, 130};

TEST(MapvexEvents, TypeLibraryAndEventMapAgreeOnEveryEvent)
{
    ITypeInfo* info = EventsTypeInfo();
    ASSERT_NE(info, nullptr);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    CMapvexCtrl* ctrl = new CMapvexCtrl;
    std::set<DISPID> ids;
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* func = nullptr;
        ASSERT_EQ(info->GetFuncDesc(i, &func), S_OK);
        BSTR name = nullptr;
        info->GetDocumentation(func->memid, &name, nullptr, nullptr, nullptr);
        const std::string sName = Narrow(name);
        SysFreeString(name);
        if (func->memid < 1 || func->memid > 130) {  // IDispatch's own members
            info->ReleaseFuncDesc(func);
            continue;
        }
        ids.insert(func->memid);
        EXPECT_EQ(func->elemdescFunc.tdesc.vt, VT_VOID) << sName;
        std::string vts;
        for (SHORT k = 0; k < func->cParams; ++k)
            vts += VtsOf(func->lprgelemdescParam[k].tdesc);
        DISPID id = 0;
        const AFX_EVENTMAP_ENTRY* entry = ctrl->FindEvent(sName.c_str(), &id);
        ASSERT_NE(entry, nullptr) << sName;
        EXPECT_EQ(id, func->memid) << sName;
        EXPECT_EQ(std::string(entry->lpszParams), vts) << sName;
        info->ReleaseFuncDesc(func);
    }
    info->ReleaseTypeAttr(attr);
    info->Release();
    EXPECT_EQ(ids.size(), 130u - kDropped.size());
    for (DISPID id = 1; id <= 130; ++id) {
        EXPECT_EQ(ids.count(id) == 0, kDropped.count(id) == 1) << id;
        EXPECT_EQ(ctrl->FindEvent(id) == nullptr, kDropped.count(id) == 1) << id;
    }
    ctrl->ExternalRelease();
}

class MapvexEventsFired : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_ctrl = new CMapvexCtrl;
        ASSERT_TRUE(m_sink.Connect(m_ctrl));
        m_shape = new CFORectShape;
        m_shape->AddRef();
        m_shape->Create(FOPRect(10, 10, 60, 40));
        m_port = new CFORectShape;
        m_port->AddRef();
        m_port->Create(FOPRect(0, 0, 4, 4));
    }
    void TearDown() override
    {
        m_sink.Disconnect();
        m_ctrl->ExternalRelease();
        m_shape->Release();
        m_port->Release();
    }
    std::string H(CFODrawShape* p) { return std::to_string(FOPHandleTable::HandleOf(p)); }

    CMapvexCtrl* m_ctrl = nullptr;
    MapvexEventSink m_sink;
    CFORectShape* m_shape = nullptr;
    CFORectShape* m_port = nullptr;
};

TEST_F(MapvexEventsFired, EachKindOfParameterReachesTheSink)
{
    const std::string s = H(m_shape), p = H(m_port);
    ASSERT_NE(s, "0");
    struct Case
    {
        std::function<void()> fire;
        std::string expected;
    } cases[] = {
        {[&] { m_ctrl->FireDoInitialUpdate(); }, "1()"},
        {[&] { m_ctrl->FireDoSizeCanvas(2, 640, 480); }, "2(i2:2,i4:640,i4:480)"},
        {[&] { m_ctrl->FireDoInitCreateShape(m_shape); }, "3(i4:" + s + ")"},
        {[&] { m_ctrl->FireDoWriteData("C:\\out.vxg"); }, "5(s:C:\\out.vxg)"},
        {[&] { m_ctrl->FireDoWriteData(nullptr); }, "5(s:)"},
        {[&] { m_ctrl->FireDoZoomToRect(-1, 2, 300, 400); }, "28(i4:-1,i4:2,i4:300,i4:400)"},
        {[&] { m_ctrl->FireSetModifiedFlag(); }, "66()"},
        {[&] { m_ctrl->FireDoLButtonDown(MK_LBUTTON, 15, 25); }, "70(i4:1,i4:15,i4:25)"},
        {[&] { m_ctrl->FireOnContextClickLink(m_port, 5, 6); }, "81(i4:" + p + ",i4:5,i4:6)"},
        {[&] { m_ctrl->FireOnClickOnShape(nullptr, 7, 8); }, "85(i4:0,i4:7,i4:8)"},
        {[&] { m_ctrl->FireAfterAddShape(m_port); }, "110(i4:" + p + ")"},
        {[&] { m_ctrl->FireActionDone(-5); }, "112(i2:-5)"},
        {[&] { m_ctrl->FireDocModified(); }, "121()"},
        {[&] { m_ctrl->FireAfterTextEnter(m_shape, "new text"); }, "122(i4:" + s + ",s:new text)"},
        {[&] { m_ctrl->FireButtonClicked(m_shape, 3); }, "123(i4:" + s + ",i2:3)"},
    };
    for (const Case& c : cases) {
        m_sink.m_calls.clear();
        c.fire();
        ASSERT_EQ(m_sink.m_calls.size(), 1u) << c.expected;
        EXPECT_EQ(m_sink.m_calls[0], c.expected);
    }
}

TEST_F(MapvexEventsFired, ValuesByReferenceComeBackAsTheContainerLeftThem)
{
    const std::string s = H(m_shape);
    // Unanswered, the value stays as fired; answered, it is the sink's.
    long enable = 1;
    m_ctrl->FireBeforeDeleteShape(m_shape, &enable);
    EXPECT_EQ(enable, 1);
    m_sink.m_answers[115] = 0;
    m_ctrl->FireBeforeDeleteShape(m_shape, &enable);
    EXPECT_EQ(enable, 0);
    long type = 91;
    m_sink.m_answers[124] = 17;
    m_ctrl->FireInitLinkShape(&type);
    EXPECT_EQ(type, 17);
    m_sink.m_answers[119] = 0;
    enable = 1;
    m_ctrl->FireBeforeLinkCreated(m_shape, m_port, &enable);
    EXPECT_EQ(enable, 0);
    EXPECT_EQ(m_sink.m_calls,
              (std::vector<std::string>{"115(i4:" + s + ",pi4:1)", "115(i4:" + s + ",pi4:1)", "124(pi4:91)",
                                        "119(i4:" + s + ",i4:" + H(m_port) + ",pi4:1)"}));
}

TEST_F(MapvexEventsFired, FrozenEventsAndDisconnectedSinksHearNothing)
{
    IOleControl* oc = nullptr;
    ASSERT_EQ(m_ctrl->ExternalQueryInterface(&IID_IOleControl, reinterpret_cast<void**>(&oc)), S_OK);
    oc->FreezeEvents(TRUE);
    long enable = 1;
    m_sink.m_answers[113] = 0;
    m_ctrl->FireBeforeDragShape(m_shape, &enable);
    EXPECT_EQ(enable, 1);  // nobody answered: the step goes on
    oc->FreezeEvents(FALSE);
    oc->Release();
    EXPECT_TRUE(m_sink.m_calls.empty());
    m_sink.Disconnect();
    m_ctrl->FireDoUndo();
    EXPECT_TRUE(m_sink.m_calls.empty());
    EXPECT_EQ(m_sink.m_refs, 1u);
}

} // namespace
