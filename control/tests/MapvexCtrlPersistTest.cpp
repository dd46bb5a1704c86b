// CanvasWidth and CanvasHeight through the container's persistence
// formats, with their defaults for data that lacks them.
#include <gtest/gtest.h>

#include "ControlHostSupport.h"

#include <map>
#include <string>
#include <vector>

using ctltest::Query;

namespace {

class MapvexCtrlPersist : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ctltest::StartLibrary();
    }
    struct Made
    {
        IUnknown* unk = nullptr;
        CMapvexCtrl* ctrl = nullptr;
        Made() { unk = ctltest::CreateControl(&ctrl); }
        ~Made()
        {
            if (unk)
                unk->Release();
        }
        Made(const Made&) = delete;
        Made& operator=(const Made&) = delete;
    };
};

IStream* StreamOf(const std::vector<BYTE>& bytes)
{
    IStream* stm = nullptr;
    ::CreateStreamOnHGlobal(nullptr, TRUE, &stm);
    ULONG put = 0;
    if (!bytes.empty())
        stm->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &put);
    LARGE_INTEGER zero = {};
    stm->Seek(zero, STREAM_SEEK_SET, nullptr);
    return stm;
}

std::vector<BYTE> BytesOf(IStream* stm)
{
    STATSTG st = {};
    stm->Stat(&st, STATFLAG_NONAME);
    std::vector<BYTE> bytes(static_cast<size_t>(st.cbSize.QuadPart));
    LARGE_INTEGER zero = {};
    stm->Seek(zero, STREAM_SEEK_SET, nullptr);
    ULONG got = 0;
    if (!bytes.empty())
        stm->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &got);
    return bytes;
}

TEST_F(MapvexCtrlPersist, StreamKeepsVersionTenAndBothCanvasSizes)
{
    Made a;
    IPersistStreamInit* ps = Query<IPersistStreamInit>(a.unk, IID_IPersistStreamInit);
    ASSERT_NE(nullptr, ps);
    ASSERT_EQ(S_OK, ps->InitNew());
    EXPECT_EQ(3000, a.ctrl->GetCanvasWidth());
    EXPECT_EQ(1500, a.ctrl->GetCanvasHeight());
    a.ctrl->SetCanvasWidth(4321);
    a.ctrl->SetCanvasHeight(-17);
    EXPECT_EQ(S_OK, ps->IsDirty());
    IStream* stm = StreamOf({});
    ASSERT_EQ(S_OK, ps->Save(stm, TRUE));
    std::vector<BYTE> bytes = BytesOf(stm);
    stm->Release();
    ps->Release();

    // Version 10.0, the extent, the stock properties (none), then the two
    // sizes.
    const BYTE golden[] = {0x00, 0x00, 0x0A, 0x00,                          // version 10.0
                           0xEC, 0x09, 0x00, 0x00, 0xEC, 0x09, 0x00, 0x00,  // extent 2540 x 2540
                           0x00, 0x00, 0x00, 0x00,                          // no stock properties
                           0xE1, 0x10, 0x00, 0x00,                          // CanvasWidth 4321
                           0xEF, 0xFF, 0xFF, 0xFF};                         // CanvasHeight -17
    EXPECT_EQ(std::vector<BYTE>(golden, golden + sizeof golden), bytes);
    // Read back whole; data cut anywhere leaves the defaults.
    struct Case
    {
        size_t keep;
        long width, height;
    } cases[] = {{bytes.size(), 4321, -17}, {bytes.size() - 4, 3000, 1500}, {16, 3000, 1500}};
    for (const Case& c : cases) {
        Made b;
        b.ctrl->SetCanvasWidth(1);
        b.ctrl->SetCanvasHeight(2);
        IPersistStreamInit* bps = Query<IPersistStreamInit>(b.unk, IID_IPersistStreamInit);
        IStream* in = StreamOf(std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<long>(c.keep)));
        bps->Load(in);
        EXPECT_EQ(c.width, b.ctrl->GetCanvasWidth()) << c.keep;
        EXPECT_EQ(c.height, b.ctrl->GetCanvasHeight()) << c.keep;
        in->Release();
        bps->Release();
    }
}

// A property bag of the test's own.
class Bag : public IPropertyBag
{
public:
    ~Bag()
    {
        for (auto& kv : m_values)
            VariantClear(&kv.second);
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IPropertyBag) {
            *ppv = this;
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE Read(LPCOLESTR name, VARIANT* v, IErrorLog*) override
    {
        auto it = m_values.find(name);
        if (it == m_values.end())
            return E_INVALIDARG;
        VARTYPE want = V_VT(v);
        VariantInit(v);
        if (want == VT_EMPTY)
            return VariantCopy(v, &it->second);
        return VariantChangeType(v, &it->second, 0, want);
    }
    HRESULT STDMETHODCALLTYPE Write(LPCOLESTR name, VARIANT* v) override
    {
        VARIANT& slot = m_values[name];
        VariantClear(&slot);
        return VariantCopy(&slot, v);
    }
    long LongOf(const wchar_t* name)
    {
        auto it = m_values.find(name);
        return it != m_values.end() && V_VT(&it->second) == VT_I4 ? V_I4(&it->second) : -999;
    }
    std::map<std::wstring, VARIANT> m_values;
};

TEST_F(MapvexCtrlPersist, PropertyBagKeepsTheSizesByNameWithDefaults)
{
    Made a;
    IPersistPropertyBag* pb = Query<IPersistPropertyBag>(a.unk, IID_IPersistPropertyBag);
    ASSERT_NE(nullptr, pb);
    ASSERT_EQ(S_OK, pb->InitNew());
    a.ctrl->SetCanvasWidth(800);
    a.ctrl->SetCanvasHeight(600);
    Bag bag;
    ASSERT_EQ(S_OK, pb->Save(&bag, TRUE, TRUE));
    pb->Release();
    EXPECT_EQ(0xA0000, bag.LongOf(L"_Version"));
    EXPECT_EQ(800, bag.LongOf(L"CanvasWidth"));
    EXPECT_EQ(600, bag.LongOf(L"CanvasHeight"));

    struct Case
    {
        const wchar_t* drop;  // a name taken out of the bag, or null
        long width, height;
    } cases[] = {{nullptr, 800, 600}, {L"CanvasWidth", 3000, 600}, {L"CanvasHeight", 800, 1500},
                 {L"_Version", 800, 600}};
    for (const Case& c : cases) {
        Bag in;
        for (auto& kv : bag.m_values)
            if (!c.drop || kv.first != c.drop)
                in.Write(kv.first.c_str(), &kv.second);
        Made b;
        b.ctrl->SetCanvasWidth(5);
        b.ctrl->SetCanvasHeight(6);
        IPersistPropertyBag* bpb = Query<IPersistPropertyBag>(b.unk, IID_IPersistPropertyBag);
        EXPECT_EQ(S_OK, bpb->Load(&in, nullptr));
        EXPECT_EQ(c.width, b.ctrl->GetCanvasWidth());
        EXPECT_EQ(c.height, b.ctrl->GetCanvasHeight());
        bpb->Release();
    }
    // An empty bag gives both defaults.
    Bag empty;
    Made d;
    d.ctrl->SetCanvasWidth(5);
    IPersistPropertyBag* dpb = Query<IPersistPropertyBag>(d.unk, IID_IPersistPropertyBag);
    EXPECT_EQ(S_OK, dpb->Load(&empty, nullptr));
    EXPECT_EQ(3000, d.ctrl->GetCanvasWidth());
    EXPECT_EQ(1500, d.ctrl->GetCanvasHeight());
    dpb->Release();
}

TEST_F(MapvexCtrlPersist, ResetStateGivesTheDefaults)
{
    Made a;
    a.ctrl->SetCanvasWidth(11);
    a.ctrl->SetCanvasHeight(12);
    a.ctrl->OnResetState();
    EXPECT_EQ(3000, a.ctrl->GetCanvasWidth());
    EXPECT_EQ(1500, a.ctrl->GetCanvasHeight());
}

} // namespace
