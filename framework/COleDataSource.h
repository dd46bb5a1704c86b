#pragma once
// Data offered to the clipboard or to a drag: a cache of formats, each held
// as a medium by the source or rendered when a reader asks for it.
//
// The object is reference counted through its IDataObject. It starts with
// one reference, its creator's: a source on the stack serves a drag and is
// destroyed by its scope; SetClipboard hands that reference to the
// clipboard, which deletes the source when it lets go of it.

#include "framework/AfxOle.h"
#include "framework/CCmdTarget.h"

#include <vector>

class COleDropSource;

class MVX_API COleDataSource : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDataSource)
public:
    COleDataSource();
    ~COleDataSource() override;

    // The source takes the block; it is freed with the cache. A format
    // cached again replaces the earlier entry of the same medium.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = nullptr);
    // The source takes the medium (and its release object).
    void CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = nullptr);
    // Offers a format that OnRenderData makes when it is asked for.
    void DelayRenderData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    // Frees every cached medium and forgets every format.
    void Empty();

    // Puts the source on the clipboard, which owns it from then on, so the
    // source must come from new. Raises COleException when OLE refuses.
    void SetClipboard();

    // Waits until the press becomes a drag (lpRectStartDrag in screen
    // coordinates; null means a small square around the cursor, an all-zero
    // rectangle starts at once), then runs the platform's drag. Answers the
    // effect of the drop, DROPEFFECT_NONE when cancelled or never started.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = nullptr, COleDropSource* pDropSource = nullptr);

    // Renders a delayed format into lpStgMedium (empty, or one the reader
    // supplied). The default serves global memory through
    // OnRenderGlobalData.
    virtual BOOL OnRenderData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);
    // *phGlobal is null for a new block, or the reader's block to fill.
    virtual BOOL OnRenderGlobalData(LPFORMATETC lpFormatEtc, HGLOBAL* phGlobal);
    // Data a reader hands to the source; refused (FALSE) by default.
    virtual BOOL OnSetData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium, BOOL bRelease);

protected:
    struct CacheEntry
    {
        FORMATETC formatEtc;
        STGMEDIUM stgMedium;   // TYMED_NULL for a delayed format
    };
    CacheEntry* Lookup(const FORMATETC* lpFormatEtc);
    void AddEntry(const FORMATETC& formatEtc, const STGMEDIUM& stgMedium);

    // The platform interface: IUnknown and IDataObject.
    BEGIN_INTERFACE_PART(DataObject, IDataObject)
        HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pformatetcIn, STGMEDIUM* pmedium) override;
        HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* pformatetc, STGMEDIUM* pmedium) override;
        HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pformatetc) override;
        HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* pformatectIn, FORMATETC* pformatetcOut) override;
        HRESULT STDMETHODCALLTYPE SetData(FORMATETC* pformatetc, STGMEDIUM* pmedium, BOOL fRelease) override;
        HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppenumFormatEtc) override;
        HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* pformatetc, DWORD advf, IAdviseSink* pAdvSink, DWORD* pdwConnection) override;
        HRESULT STDMETHODCALLTYPE DUnadvise(DWORD dwConnection) override;
        HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** ppenumAdvise) override;
    END_INTERFACE_PART(DataObject)
    DECLARE_INTERFACE_MAP()

    std::vector<CacheEntry> m_cache;

private:
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;
};
