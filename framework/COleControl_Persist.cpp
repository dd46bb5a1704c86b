// Persistence of controls: the property exchanges over a stream, a property
// bag, a storage and the defaults, and the persistence interfaces.
//
// Stream layout (little-endian): what DoPropExchange exchanges, in its
// order, longs in 4 bytes and shorts in 2: by convention the version first,
// then the extent in HIMETRIC (two values), the stock property mask and the
// stock properties it names, then the control's own properties. A property bag
// holds the same by name ("_Version", "_ExtentX", "_ExtentY", ...). A
// storage keeps the stream layout in its stream "Contents".

#include "framework/COleControl.h"

#include <climits>
#include <string>

namespace {

const wchar_t kContents[] = L"Contents";

std::wstring WideText(LPCSTR text)
{
    int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring w(n > 0 ? n : 1, L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, &w[0], n);
    return w;
}

// The defaults alone (a reset, or a fresh control).
class CResetPropExchange : public CPropExchange
{
public:
    CResetPropExchange() { m_bLoading = TRUE; }
    BOOL ExchangeProp(LPCTSTR, VARTYPE vtProp, void* pvProp, const void* pvDefault) override
    {
        if (vtProp == VT_I4 && pvDefault)
            *static_cast<long*>(pvProp) = *static_cast<const long*>(pvDefault);
        else if (vtProp == VT_I2 && pvDefault)
            *static_cast<short*>(pvProp) = *static_cast<const short*>(pvDefault);
        return TRUE;
    }

protected:
    BOOL ReadVersion(DWORD&) override { return FALSE; }
    BOOL WriteVersion(DWORD) override { return FALSE; }
};

class CStreamPropExchange : public CPropExchange
{
public:
    CStreamPropExchange(IStream* pStm, BOOL bLoading) : m_pStm(pStm) { m_bLoading = bLoading; }
    BOOL ExchangeProp(LPCTSTR, VARTYPE vtProp, void* pvProp, const void* pvDefault) override
    {
        if (vtProp == VT_I2)
            return ExchangeShort(static_cast<short*>(pvProp), static_cast<const short*>(pvDefault));
        if (vtProp != VT_I4)
            return FALSE;
        long* value = static_cast<long*>(pvProp);
        if (!m_bLoading)
            return Write(&*value);
        int32_t stored = 0;
        if (Read(&stored)) {
            *value = stored;
            return TRUE;
        }
        if (pvDefault)
            *value = *static_cast<const long*>(pvDefault);
        return FALSE;
    }
    BOOL m_bFailed = FALSE;

protected:
    BOOL ReadVersion(DWORD& dwVersion) override
    {
        int32_t v = 0;
        if (!Read(&v))
            return FALSE;
        dwVersion = static_cast<DWORD>(v);
        return TRUE;
    }
    BOOL WriteVersion(DWORD dwVersion) override
    {
        long v = static_cast<long>(dwVersion);
        return Write(&v);
    }

    BOOL ExchangeShort(short* value, const short* def)
    {
        int16_t v = *value;
        if (!m_bLoading)
            return Bytes(&v, 2, FALSE);
        if (Bytes(&v, 2, TRUE)) {
            *value = v;
            return TRUE;
        }
        if (def)
            *value = *def;
        return FALSE;
    }
    BOOL Bytes(void* p, ULONG n, BOOL bRead)
    {
        ULONG done = 0;
        if (m_bFailed || FAILED(bRead ? m_pStm->Read(p, n, &done) : m_pStm->Write(p, n, &done)) || done != n) {
            m_bFailed = TRUE;
            return FALSE;
        }
        return TRUE;
    }
    BOOL Read(int32_t* v) { return Bytes(v, 4, TRUE); }
    BOOL Write(const long* v)
    {
        int32_t out = static_cast<int32_t>(*v);
        return Bytes(&out, 4, FALSE);
    }

    IStream* m_pStm;
};

class CBagPropExchange : public CPropExchange
{
public:
    CBagPropExchange(IPropertyBag* pBag, IErrorLog* pLog, BOOL bLoading) : m_pBag(pBag), m_pLog(pLog)
    {
        m_bLoading = bLoading;
    }
    BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp, const void* pvDefault) override
    {
        if (vtProp == VT_I2) {
            long wide = *static_cast<short*>(pvProp);
            if (!m_bLoading)
                return WriteValue(pszPropName, wide, VT_I2);
            long def = pvDefault ? *static_cast<const short*>(pvDefault) : 0;
            BOOL found = ReadLong(pszPropName, &wide, pvDefault ? &def : nullptr);
            if (wide < SHRT_MIN || wide > SHRT_MAX) {
                m_bFailed = TRUE;
                return FALSE;
            }
            if (found || pvDefault)
                *static_cast<short*>(pvProp) = static_cast<short>(wide);
            return found;
        }
        if (vtProp != VT_I4)
            return FALSE;
        long* value = static_cast<long*>(pvProp);
        return m_bLoading ? ReadLong(pszPropName, value, static_cast<const long*>(pvDefault))
                          : WriteLong(pszPropName, *value);
    }
    BOOL m_bFailed = FALSE;

protected:
    BOOL ReadVersion(DWORD& dwVersion) override
    {
        long v = 0;
        if (!ReadLong("_Version", &v, nullptr))
            return FALSE;
        dwVersion = static_cast<DWORD>(v);
        return TRUE;
    }
    BOOL WriteVersion(DWORD dwVersion) override { return WriteLong("_Version", static_cast<long>(dwVersion)); }

    BOOL ReadLong(LPCTSTR name, long* value, const long* def)
    {
        std::wstring wide = WideText(name);
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = VT_I4;
        HRESULT hr = m_pBag->Read(wide.c_str(), &v, m_pLog);
        if (SUCCEEDED(hr) && V_VT(&v) != VT_I4)
            hr = VariantChangeType(&v, &v, 0, VT_I4);
        if (SUCCEEDED(hr)) {
            *value = V_I4(&v);
            VariantClear(&v);
            return TRUE;
        }
        VariantClear(&v);
        // A value that is there but does not read as a number is bad data;
        // a missing one takes its default.
        if (hr != E_INVALIDARG)
            m_bFailed = m_bFailed || (hr == DISP_E_TYPEMISMATCH || hr == DISP_E_OVERFLOW);
        if (def)
            *value = *def;
        return FALSE;
    }
    BOOL WriteLong(LPCTSTR name, long value) { return WriteValue(name, value, VT_I4); }
    BOOL WriteValue(LPCTSTR name, long value, VARTYPE vt)
    {
        std::wstring wide = WideText(name);
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = vt;
        if (vt == VT_I2)
            V_I2(&v) = static_cast<SHORT>(value);
        else
            V_I4(&v) = value;
        if (FAILED(m_pBag->Write(wide.c_str(), &v))) {
            m_bFailed = TRUE;
            return FALSE;
        }
        return TRUE;
    }

    IPropertyBag* m_pBag;
    IErrorLog* m_pLog;
};

} // namespace

BOOL CPropExchange::ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL bConvert)
{
    if (!m_bLoading) {
        m_dwVersion = dwVersionDefault;
        dwVersionLoaded = dwVersionDefault;
        return WriteVersion(dwVersionDefault);
    }
    DWORD stored = 0;
    if (!ReadVersion(stored))
        stored = dwVersionDefault;
    m_dwVersion = stored;
    dwVersionLoaded = stored;
    // Newer data than the control knows: only with conversion allowed.
    return stored <= dwVersionDefault || bConvert;
}

BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, long& lValue)
{
    return pPX->ExchangeProp(pszPropName, VT_I4, &lValue, nullptr);
}

BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, long& lValue, long lDefault)
{
    return pPX->ExchangeProp(pszPropName, VT_I4, &lValue, &lDefault);
}

void COleControl::ExchangeVersion(CPropExchange* pPX, DWORD dwVersionDefault, BOOL bConvert)
{
    pPX->ExchangeVersion(m_dwVersionLoaded, dwVersionDefault, bConvert);
}

void COleControl::ExchangeExtent(CPropExchange* pPX)
{
    long cx = m_sizeExtent.cx;
    long cy = m_sizeExtent.cy;
    PX_Long(pPX, "_ExtentX", cx, 2540);
    PX_Long(pPX, "_ExtentY", cy, 2540);
    if (pPX->IsLoading() && cx >= 0 && cy >= 0) {
        m_sizeExtent.cx = cx;
        m_sizeExtent.cy = cy;
    }
}

BOOL PX_Short(CPropExchange* pPX, LPCTSTR pszPropName, short& sValue)
{
    return pPX->ExchangeProp(pszPropName, VT_I2, &sValue, nullptr);
}

BOOL PX_Short(CPropExchange* pPX, LPCTSTR pszPropName, short& sValue, short sDefault)
{
    return pPX->ExchangeProp(pszPropName, VT_I2, &sValue, &sDefault);
}

void COleControl::ExchangeStockProps(CPropExchange* pPX)
{
    // The mask names the stock properties that follow; loading goes by the
    // stored one, so data saved without the border style still reads.
    const DWORD own = GetStockPropMask();
    long mask = static_cast<long>(own);
    PX_Long(pPX, "_StockProps", mask, static_cast<long>(own));
    const DWORD stored = static_cast<DWORD>(mask);
    if (own & STOCKPROP_BORDERSTYLE) {
        short border = m_sBorderStyle;
        if (stored & STOCKPROP_BORDERSTYLE)
            PX_Short(pPX, "BorderStyle", border, 0);
        else
            border = 0;
        if (border != 0 && border != 1)
            border = 0;  // a stored style the control does not know
        if (pPX->IsLoading() && border != m_sBorderStyle)
            SetBorderStyle(border);
    } else if (pPX->IsLoading() && (stored & STOCKPROP_BORDERSTYLE)) {
        // Skipped: the value is there but this control does not keep it.
        short ignored = 0;
        PX_Short(pPX, "BorderStyle", ignored, 0);
    }
}

void COleControl::DoPropExchange(CPropExchange* pPX)
{
    ExchangeExtent(pPX);
    ExchangeStockProps(pPX);
}

void COleControl::OnResetState()
{
    CResetPropExchange px;
    DoPropExchange(&px);
    InvalidateControl();
}

HRESULT COleControl::SaveState(IStream* pStm)
{
    if (!pStm)
        return E_POINTER;
    CStreamPropExchange px(pStm, FALSE);
    DoPropExchange(&px);
    return px.m_bFailed ? STG_E_WRITEFAULT : S_OK;
}

HRESULT COleControl::LoadState(IStream* pStm)
{
    if (!pStm)
        return E_POINTER;
    CStreamPropExchange px(pStm, TRUE);
    DoPropExchange(&px);
    if (px.m_bFailed) {
        // Cut or damaged data leaves a control with its defaults, not half
        // of what was stored.
        OnResetState();
        return STG_E_READFAULT;
    }
    m_bInitialized = TRUE;
    SetModifiedFlag(FALSE);
    InvalidateControl();
    return S_OK;
}

// IPersistStreamInit ----------------------------------------------------------

HRESULT COleControl::XPersistStreamInit::GetClassID(CLSID* pClassID)
{
    METHOD_PROLOGUE(COleControl, PersistStreamInit)
    if (!pClassID)
        return E_POINTER;
    pThis->GetClassID(pClassID);
    return S_OK;
}

HRESULT COleControl::XPersistStreamInit::IsDirty()
{
    METHOD_PROLOGUE(COleControl, PersistStreamInit)
    return pThis->m_bModified ? S_OK : S_FALSE;
}

HRESULT COleControl::XPersistStreamInit::Load(LPSTREAM pStm)
{
    METHOD_PROLOGUE(COleControl, PersistStreamInit)
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    return pThis->LoadState(pStm);
}

HRESULT COleControl::XPersistStreamInit::Save(LPSTREAM pStm, BOOL fClearDirty)
{
    METHOD_PROLOGUE(COleControl, PersistStreamInit)
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    HRESULT hr = pThis->SaveState(pStm);
    if (SUCCEEDED(hr) && fClearDirty)
        pThis->SetModifiedFlag(FALSE);
    return hr;
}

HRESULT COleControl::XPersistStreamInit::GetSizeMax(ULARGE_INTEGER* pcbSize)
{
    METHOD_PROLOGUE(COleControl, PersistStreamInit)
    if (!pcbSize)
        return E_POINTER;
    // Measured by saving into memory.
    IStream* stm = nullptr;
    if (FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, &stm)))
        return E_OUTOFMEMORY;
    HRESULT hr = pThis->SaveState(stm);
    STATSTG st = {};
    if (SUCCEEDED(hr))
        hr = stm->Stat(&st, STATFLAG_NONAME);
    stm->Release();
    if (SUCCEEDED(hr))
        *pcbSize = st.cbSize;
    return hr;
}

HRESULT COleControl::XPersistStreamInit::InitNew()
{
    METHOD_PROLOGUE(COleControl, PersistStreamInit)
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    pThis->OnResetState();
    pThis->m_bInitialized = TRUE;
    pThis->SetModifiedFlag(FALSE);
    return S_OK;
}

// IPersistPropertyBag ---------------------------------------------------------

HRESULT COleControl::XPersistPropertyBag::GetClassID(CLSID* pClassID)
{
    METHOD_PROLOGUE(COleControl, PersistPropertyBag)
    return pThis->m_xPersistStreamInit.GetClassID(pClassID);
}

HRESULT COleControl::XPersistPropertyBag::InitNew()
{
    METHOD_PROLOGUE(COleControl, PersistPropertyBag)
    return pThis->m_xPersistStreamInit.InitNew();
}

HRESULT COleControl::XPersistPropertyBag::Load(IPropertyBag* pPropBag, IErrorLog* pErrorLog)
{
    METHOD_PROLOGUE(COleControl, PersistPropertyBag)
    if (!pPropBag)
        return E_POINTER;
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    CBagPropExchange px(pPropBag, pErrorLog, TRUE);
    pThis->DoPropExchange(&px);
    if (px.m_bFailed) {
        pThis->OnResetState();
        return E_FAIL;
    }
    pThis->m_bInitialized = TRUE;
    pThis->SetModifiedFlag(FALSE);
    pThis->InvalidateControl();
    return S_OK;
}

HRESULT COleControl::XPersistPropertyBag::Save(IPropertyBag* pPropBag, BOOL fClearDirty, BOOL)
{
    METHOD_PROLOGUE(COleControl, PersistPropertyBag)
    if (!pPropBag)
        return E_POINTER;
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    CBagPropExchange px(pPropBag, nullptr, FALSE);
    pThis->DoPropExchange(&px);
    if (px.m_bFailed)
        return E_FAIL;
    if (fClearDirty)
        pThis->SetModifiedFlag(FALSE);
    return S_OK;
}

// IPersistStorage -------------------------------------------------------------

HRESULT COleControl::XPersistStorage::GetClassID(CLSID* pClassID)
{
    METHOD_PROLOGUE(COleControl, PersistStorage)
    return pThis->m_xPersistStreamInit.GetClassID(pClassID);
}

HRESULT COleControl::XPersistStorage::IsDirty()
{
    METHOD_PROLOGUE(COleControl, PersistStorage)
    return pThis->m_bModified ? S_OK : S_FALSE;
}

HRESULT COleControl::XPersistStorage::InitNew(IStorage*)
{
    METHOD_PROLOGUE(COleControl, PersistStorage)
    return pThis->m_xPersistStreamInit.InitNew();
}

HRESULT COleControl::XPersistStorage::Load(IStorage* pStg)
{
    METHOD_PROLOGUE(COleControl, PersistStorage)
    if (!pStg)
        return E_POINTER;
    IStream* stm = nullptr;
    HRESULT hr = pStg->OpenStream(kContents, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stm);
    if (FAILED(hr))
        return hr;
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    hr = pThis->LoadState(stm);
    stm->Release();
    return hr;
}

HRESULT COleControl::XPersistStorage::Save(IStorage* pStg, BOOL)
{
    METHOD_PROLOGUE(COleControl, PersistStorage)
    if (!pStg)
        return E_POINTER;
    IStream* stm = nullptr;
    HRESULT hr = pStg->CreateStream(kContents, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stm);
    if (FAILED(hr))
        return hr;
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    hr = pThis->SaveState(stm);
    stm->Release();
    return hr;
}

HRESULT COleControl::XPersistStorage::SaveCompleted(IStorage*)
{
    METHOD_PROLOGUE(COleControl, PersistStorage)
    pThis->SetModifiedFlag(FALSE);
    return S_OK;
}

HRESULT COleControl::XPersistStorage::HandsOffStorage()
{
    return S_OK;
}
