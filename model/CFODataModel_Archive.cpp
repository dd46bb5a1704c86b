// The model's document archive (Serialize), its page-setup record, the
// staging that every archive load goes through, and the files that wrap an
// archive around a path.
#include "model/CFODataModel_ArchiveStage.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CMirrorFile.h"
#include "framework/CWaitCursor.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/core/FOArchiveCount.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"

#include <cstring>
#include <utility>

IMPLEMENT_SERIAL(CFODataModel, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// The shape base's checked object reading.
struct ModelShapeReader : CFODrawShape
{
    using CFODrawShape::ReadOwnedArchiveObject;
};

// The fixed part of a device mode as the page-setup record keeps it.
const UINT kDevModeFixed = 148;

// Bytes the archive must deliver in full.
void ReadExactly(CArchive& ar, void* pBuf, UINT nBytes)
{
    if (nBytes && ar.Read(pBuf, nBytes) != nBytes)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void FreePageSetupHandles(PAGESETUPDLGA& ps)
{
    if (ps.hDevNames)
        ::GlobalFree(ps.hDevNames);
    if (ps.hDevMode)
        ::GlobalFree(ps.hDevMode);
    ps.hDevNames = nullptr;
    ps.hDevMode = nullptr;
}

// Empties the shared property cache when a load that read it ends, read
// through or not.
class CacheLoadScope
{
public:
    CacheLoadScope() = default;
    ~CacheLoadScope()
    {
        if (m_bActive)
            gfxCache.ClearAndClean();
    }
    void Arm() { m_bActive = TRUE; }

private:
    BOOL m_bActive = FALSE;
    CacheLoadScope(const CacheLoadScope&) = delete;
    CacheLoadScope& operator=(const CacheLoadScope&) = delete;
};

} // namespace

namespace FOModelArchive {

int ReadCount(CArchive& ar, UINT nMinBytesEach)
{
    int n = 0;
    ar >> n;
    if (n <= 0)
        return 0;
    if (ULONGLONG(n) * nMinBytesEach > FOArchiveBytesLeft(ar))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    return n;
}

CObject* ReadOwned(CArchive& ar, const CRuntimeClass* pClass)
{
    return ModelShapeReader::ReadOwnedArchiveObject(ar, pClass);
}

void WriteRect(CArchive& ar, const RECT& rc)
{
    ar << LONG(rc.left) << LONG(rc.top) << LONG(rc.right) << LONG(rc.bottom);
}

void ReadRect(CArchive& ar, RECT& rc)
{
    LONG l = 0, t = 0, r = 0, b = 0;
    ar >> l >> t >> r >> b;
    rc = {l, t, r, b};
}

void ReadRect(CArchive& ar, FOPRect& rc)
{
    RECT r;
    ReadRect(ar, r);
    rc = FOPRect(r.left, r.top, r.right, r.bottom);
}

void CheckVersion(int nVersion)
{
    if (nVersion < 0 || nVersion > gfxData.m_nCurModelVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
}

} // namespace FOModelArchive

using namespace FOModelArchive;

// ---- Staging

CFODataModel::ArchiveStage::ArchiveStage(const CFODataModel& m)
    : version(m.m_Version), nFileVersion(m.m_nFileVersion), bLinePropShow(m.m_bLinePropShow),
      bFontPropShow(m.m_bFontPropShow), strHeaderLeft(m.m_strHeaderLeft), strHeaderCenter(m.m_strHeaderCenter),
      strHeaderRight(m.m_strHeaderRight), strFooterLeft(m.m_strFooterLeft), strFooterCenter(m.m_strFooterCenter),
      strFooterRight(m.m_strFooterRight), bFormMode(m.m_bFormMode), bFormFreeSize(m.m_bFormFreeSize),
      rcPage(m.m_rcPage), nPageWidthPages(m.m_nPageWidthPages), nPageHeightPages(m.m_nPageHeightPages),
      strPrintFaceName(m.m_strPrintFaceName), nPrintPointSize(m.m_nPrintPointSize), crPrintFont(m.m_crPrintFont),
      nPrintHeight(m.m_nPrintHeight), nPrintWeight(m.m_nPrintWeight), bPrintItalic(m.m_bPrintItalic),
      bPrintUnderline(m.m_bPrintUnderline), bPrintStrikeout(m.m_bPrintStrikeout), bPortShow(m.m_bPortShow),
      bLockWithPages(m.m_bLockWithPages), bBorderShow(m.m_bBorderShow), shapes(1024, 1024),
      bHlpLineVisible(m.m_bHlpLineVisible), bGridPrintable(m.m_bGridPrintable), rcDragLimit(m.m_rcDragLimit),
      nUIUnit(m.m_nUIUnit), uiScale(m.m_UIScale), dPageWidth(m.m_dPageWidth), dPageHeight(m.m_dPageHeight),
      bDisableDrag(m.m_bDisableDrag), bKeepPorts(m.m_bKeepPorts), nShapeFlag(m.m_nShapeFlag),
      defaultStyle(m.m_DefaultStyle)
{
    memset(&pageSetup, 0, sizeof pageSetup);
}

CFODataModel::ArchiveStage::~ArchiveStage()
{
    props.RemoveAll();
    FreePageSetupHandles(pageSetup);
}

void CFODataModel::ReadProperties(CArchive& ar, ArchiveStage& st)
{
    st.bHasProps = TRUE;
    const int n = ReadCount(ar, kMinObjectBytes);
    for (int i = 0; i < n; i++) {
        CFOBaseProperties* p = static_cast<CFOBaseProperties*>(ReadOwned(ar, RUNTIME_CLASS(CFOBaseProperties)));
        if (!p)
            continue;
        // A property object comes with the reference of its creator; the
        // list takes one of its own.
        st.props.AddTail(p);
        p->Release();
    }
}

void CFODataModel::ReadShapes(CArchive& ar, CFODrawShapeSet& out)
{
    const int n = ReadCount(ar, kMinObjectBytes);
    for (int i = 0; i < n; i++) {
        CFODrawShape* p = static_cast<CFODrawShape*>(ReadOwned(ar, RUNTIME_CLASS(CFODrawShape)));
        if (!p)
            continue;
        p->AddRef();
        out.AddTail(p);
        p->Release();
    }
}

// The staged values become the model's. Shapes are not touched here: each
// archive places its own.
void CFODataModel::CommitStage(ArchiveStage& st)
{
    m_Version = st.version;
    m_nFileVersion = st.nFileVersion;
    m_bLinePropShow = st.bLinePropShow;
    m_bFontPropShow = st.bFontPropShow;
    m_strHeaderLeft = st.strHeaderLeft;
    m_strHeaderCenter = st.strHeaderCenter;
    m_strHeaderRight = st.strHeaderRight;
    m_strFooterLeft = st.strFooterLeft;
    m_strFooterCenter = st.strFooterCenter;
    m_strFooterRight = st.strFooterRight;
    m_bFormMode = st.bFormMode;
    m_bFormFreeSize = st.bFormFreeSize;
    m_rcPage = st.rcPage;
    m_nPageWidthPages = st.nPageWidthPages;
    m_nPageHeightPages = st.nPageHeightPages;
    m_strPrintFaceName = st.strPrintFaceName;
    m_nPrintPointSize = st.nPrintPointSize;
    m_crPrintFont = st.crPrintFont;
    m_nPrintHeight = st.nPrintHeight;
    m_nPrintWeight = st.nPrintWeight;
    m_bPrintItalic = st.bPrintItalic;
    m_bPrintUnderline = st.bPrintUnderline;
    m_bPrintStrikeout = st.bPrintStrikeout;
    m_bPortShow = st.bPortShow;
    m_bLockWithPages = st.bLockWithPages;
    m_bBorderShow = st.bBorderShow;
    m_bHlpLineVisible = st.bHlpLineVisible;
    m_bGridPrintable = st.bGridPrintable;
    m_rcDragLimit = st.rcDragLimit;
    m_nUIUnit = st.nUIUnit;
    m_UIScale = st.uiScale;
    m_dPageWidth = st.dPageWidth;
    m_dPageHeight = st.dPageHeight;
    m_bDisableDrag = st.bDisableDrag;
    m_bKeepPorts = st.bKeepPorts;
    m_nShapeFlag = st.nShapeFlag;
    m_DefaultStyle = st.defaultStyle;

    if (st.bHasProps) {
        ClearAllProp();
        for (POSITION pos = st.props.GetHeadPosition(); pos;)
            m_listProperties.AddTail(st.props.GetNext(pos));
        st.props.RemoveAll();
    }
    if (st.bHasOldForm) {
        if (CFOFormProperties* fp = GetDefaultProperty()) {
            fp->ShowMargin(st.nOldForm[0]);
            fp->SetDesignMode(st.nOldForm[1]);
            fp->ReleaseBrushObject();
            fp->SetBkColor(COLORREF(st.nOldForm[2]));
            OnModelPropertyChange(2050, fp);
            fp->SetPageBkColor(COLORREF(st.nOldForm[3]));
            OnModelPropertyChange(2051, fp);
            fp->ShowGrid(st.nOldForm[4]);
            OnModelPropertyChange(2012, fp);
            fp->SetBrushType(st.nOldForm[5]);
            OnModelPropertyChange(2052, fp);
            fp->ReleaseBrushObject();
            fp->SetPatternColor(COLORREF(st.nOldForm[6]));
            OnModelPropertyChange(2053, fp);
        }
    }
    if (st.bHasPageSetup) {
        FreePageSetupHandles(m_PageSetup);
        m_PageSetup = st.pageSetup;
        memset(&st.pageSetup, 0, sizeof st.pageSetup);
        SetPrintPosition(GetPrintPageSize());
    }
    if (st.bHasHelpLines) {
        ClearAllHelpLines();
        for (auto& p : st.helpLines)
            m_HelpLines.AddTail(p.release());
        st.helpLines.clear();
    }
    if (st.bHasLayers) {
        ClearLayer();
        for (auto& p : st.layers)
            InsertLayer(p.release(), 0xFFFF);
        st.layers.clear();
    }
    if (st.bHasBack) {
        delete m_BackParts.pBack;
        m_BackParts.pBack = st.pBack.release();
        if (m_BackParts.pBack)
            m_BackParts.pBack->SetModel(this);
    }
}

// ---- Page-setup record

void CFODataModel::WritePageSetup(CArchive& ar)
{
    const PAGESETUPDLGA& ps = m_PageSetup;
    const UINT nNames = ps.hDevNames ? UINT(::GlobalSize(ps.hDevNames)) : 0;
    ar << DWORD(nNames);
    if (nNames) {
        const void* p = ::GlobalLock(ps.hDevNames);
        try {
            ar.Write(p, nNames);
        } catch (...) {
            ::GlobalUnlock(ps.hDevNames);
            throw;
        }
        ::GlobalUnlock(ps.hDevNames);
    }
    const DEVMODEA* pMode = ps.hDevMode ? static_cast<const DEVMODEA*>(::GlobalLock(ps.hDevMode)) : nullptr;
    try {
        const WORD nSize = pMode ? pMode->dmSize : 0;
        const WORD nExtra = pMode ? pMode->dmDriverExtra : 0;
        // A block shorter than its header says would be read past its end.
        const SIZE_T nHave = pMode ? ::GlobalSize(ps.hDevMode) : 0;
        if (pMode && SIZE_T(nSize) + nExtra > nHave)
            AfxThrowArchiveException(CArchiveException::generic);
        ar << nSize << nExtra;
        if (nSize)
            ar.Write(pMode, UINT(nSize) + nExtra);
    } catch (...) {
        if (pMode)
            ::GlobalUnlock(ps.hDevMode);
        throw;
    }
    if (pMode)
        ::GlobalUnlock(ps.hDevMode);
    ar << DWORD(ps.Flags) << LONG(ps.ptPaperSize.x) << LONG(ps.ptPaperSize.y);
    WriteRect(ar, ps.rtMinMargin);
    WriteRect(ar, ps.rtMargin);
}

// Into ps, whose handles are the caller's to free.
void CFODataModel::ReadPageSetup(CArchive& ar, PAGESETUPDLGA& ps)
{
    const DWORD nNames = FOReadRecordCount(ar, 1);
    if (nNames) {
        ps.hDevNames = ::GlobalAlloc(GMEM_MOVEABLE, nNames);
        if (!ps.hDevNames)
            AfxThrowMemoryException();
        void* p = ::GlobalLock(ps.hDevNames);
        try {
            ReadExactly(ar, p, nNames);
        } catch (...) {
            ::GlobalUnlock(ps.hDevNames);
            throw;
        }
        ::GlobalUnlock(ps.hDevNames);
    }
    WORD nSize = 0, nExtra = 0;
    ar >> nSize >> nExtra;
    if (nSize) {
        ps.hDevMode = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(nExtra) + kDevModeFixed);
        if (!ps.hDevMode)
            AfxThrowMemoryException();
        BYTE* p = static_cast<BYTE*>(::GlobalLock(ps.hDevMode));
        try {
            ReadExactly(ar, p, nSize < kDevModeFixed ? nSize : kDevModeFixed);
            for (UINT nSkip = nSize > kDevModeFixed ? nSize - kDevModeFixed : 0; nSkip;) {
                BYTE skip[256];
                const UINT n = nSkip < sizeof skip ? nSkip : UINT(sizeof skip);
                ReadExactly(ar, skip, n);
                nSkip -= n;
            }
            ReadExactly(ar, p + kDevModeFixed, nExtra);
        } catch (...) {
            ::GlobalUnlock(ps.hDevMode);
            throw;
        }
        // The block holds the fixed part at its kept size and the driver
        // data right after it: the header says so.
        DEVMODEA* pMode = reinterpret_cast<DEVMODEA*>(p);
        pMode->dmSize = WORD(kDevModeFixed);
        pMode->dmDriverExtra = nExtra;
        ::GlobalUnlock(ps.hDevMode);
    }
    DWORD nFlags = 0;
    LONG cx = 0, cy = 0;
    ar >> nFlags >> cx >> cy;
    ps.Flags = nFlags;
    ps.ptPaperSize = {cx, cy};
    ReadRect(ar, ps.rtMinMargin);
    ReadRect(ar, ps.rtMargin);
}

void CFODataModel::SerializePageSetup(CArchive& ar)
{
    if (ar.IsStoring()) {
        WritePageSetup(ar);
        return;
    }
    PAGESETUPDLGA ps;
    memset(&ps, 0, sizeof ps);
    ps.lStructSize = m_PageSetup.lStructSize;
    try {
        ReadPageSetup(ar, ps);
    } catch (...) {
        FreePageSetupHandles(ps);
        throw;
    }
    FreePageSetupHandles(m_PageSetup);
    ps.hwndOwner = m_PageSetup.hwndOwner;
    m_PageSetup = ps;
    SetPrintPosition(GetPrintPageSize());
}

// ---- Document archive

void CFODataModel::ReadDocumentFields(CArchive& ar, ArchiveStage& st)
{
    st.version.Serialize(ar);
    const int v = st.version.m_nVersion;
    CheckVersion(v);
    int bCache = 0;
    ar >> bCache;
    st.bCache = bCache != 0;
    if (st.bCache) {
        gfxCache.Serialize(ar);
        if (!ar.m_pDocument)
            ar.m_pDocument = FOGetActiveDocument();
    }
    ar >> st.bLinePropShow >> st.bFontPropShow;
    ar >> st.strHeaderLeft >> st.strHeaderCenter >> st.strHeaderRight;
    ar >> st.strFooterLeft >> st.strFooterCenter >> st.strFooterRight;
    ar >> st.bFormMode >> st.bFormFreeSize;
    ReadRect(ar, st.rcPage);
    ar >> st.nPageWidthPages >> st.nPageHeightPages;
    ar >> st.strPrintFaceName >> st.nPrintPointSize;
    DWORD crFont = 0;
    ar >> crFont;
    st.crPrintFont = crFont;
    ar >> st.nPrintHeight >> st.nPrintWeight >> st.bPrintItalic >> st.bPrintUnderline >> st.bPrintStrikeout;
    ar >> st.bPortShow >> st.bLockWithPages >> st.bBorderShow;
    ReadProperties(ar, st);
    ReadShapes(ar, st.shapes);

    st.bHasPageSetup = TRUE;
    st.pageSetup.lStructSize = m_PageSetup.lStructSize;
    st.pageSetup.hwndOwner = m_PageSetup.hwndOwner;
    ReadPageSetup(ar, st.pageSetup);

    st.bHasHelpLines = TRUE;
    for (int i = 0, n = ReadCount(ar, kMinObjectBytes); i < n; i++)
        if (CObject* p = ReadOwned(ar, RUNTIME_CLASS(CFOPHelpLine)))
            st.helpLines.emplace_back(static_cast<CFOPHelpLine*>(p));
    ar >> st.bHlpLineVisible >> st.bGridPrintable;

    st.bHasLayers = TRUE;
    for (int i = 0, n = ReadCount(ar, kMinObjectBytes); i < n; i++) {
        if (st.layers.size() >= 0xFFFF)
            AfxThrowArchiveException(CArchiveException::badIndex);
        if (CObject* p = ReadOwned(ar, RUNTIME_CLASS(CFOPLayer)))
            st.layers.emplace_back(static_cast<CFOPLayer*>(p));
    }

    if (v >= 9) {
        st.bHasBack = TRUE;
        if (v <= 10) {
            // The background's own fields, read in place of the current one.
            st.pBack.reset(m_BackParts.pBack ? new CFOBackShape(*m_BackParts.pBack) : new CFOBackShape(this));
            st.pBack->SetModel(this);
            st.pBack->Serialize(ar);
        } else {
            st.pBack.reset(static_cast<CFOBackShape*>(ReadOwned(ar, RUNTIME_CLASS(CFOBackShape))));
        }
        ReadRect(ar, st.rcDragLimit);
        int nNum = 1, nDen = 1;
        ar >> st.nUIUnit >> nNum >> nDen;
        st.uiScale = FOPFraction(nNum, nDen);
    }
    if (v >= 10) {
        ar >> st.dPageWidth >> st.dPageHeight;
    } else {
        st.dPageWidth = double(st.rcPage.right);
        st.dPageHeight = double(st.rcPage.bottom);
    }
    if (v >= 13)
        ar >> st.bDisableDrag;
    if (v >= 17)
        ar >> st.bKeepPorts;
    if (v >= 19)
        ar >> st.nShapeFlag;
    if (v >= 18)
        st.defaultStyle.Serialize(ar);
}

void CFODataModel::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        EndEditingBack(TRUE);
        const BOOL bCache = DoSavePropNow();
        if (bCache) {
            gfxExtCache.m_bChanged = TRUE;
            gfxExtCache.ClearAll();
        }
        ResetLinkNames(m_Shapes, bCache);
        m_Version.m_nVersion = gfxData.m_nCurModelVersion;
        m_Version.Serialize(ar);
        ar << int(bCache ? 1 : 0);
        if (bCache) {
            if (CFOBackShape* pBack = m_BackParts.pBack)
                ResetAllPropIndex(*pBack->GetCompList());
            gfxCache.Serialize(ar);
            gfxCache.ClearAll();
        }
        ar << m_bLinePropShow << m_bFontPropShow;
        ar << m_strHeaderLeft << m_strHeaderCenter << m_strHeaderRight;
        ar << m_strFooterLeft << m_strFooterCenter << m_strFooterRight;
        ar << m_bFormMode << m_bFormFreeSize;
        WriteRect(ar, m_rcPage);
        ar << m_nPageWidthPages << m_nPageHeightPages;
        ar << m_strPrintFaceName << m_nPrintPointSize << DWORD(m_crPrintFont);
        ar << m_nPrintHeight << m_nPrintWeight << m_bPrintItalic << m_bPrintUnderline << m_bPrintStrikeout;
        ar << m_bPortShow << m_bLockWithPages << m_bBorderShow;
        ar << int(m_listProperties.GetCount());
        for (POSITION pos = m_listProperties.GetHeadPosition(); pos;)
            ar.WriteObject(m_listProperties.GetNext(pos));
        ar << int(m_Shapes.GetCount());
        for (long i = 0; i < m_Shapes.GetCount(); i++)
            ar.WriteObject(dynamic_cast<CObject*>(m_Shapes.GetAt(i)));
        SerializePageSetup(ar);
        ar << int(m_HelpLines.GetCount());
        for (INT_PTR i = 0; i < m_HelpLines.GetCount(); i++)
            ar.WriteObject(m_HelpLines.GetAt(i));
        ar << m_bHlpLineVisible << m_bGridPrintable;
        ar << int(GetLayerCount());
        for (unsigned short i = 0; i < GetLayerCount(); i++)
            ar.WriteObject(GetLayerAt(i));
        if (m_BackParts.pBack)
            m_BackParts.pBack->SetModel(this);
        ar.WriteObject(m_BackParts.pBack);
        WriteRect(ar, m_rcDragLimit);
        ar << m_nUIUnit << int(m_UIScale.GetNumerator()) << int(m_UIScale.GetDenominator());
        ar << m_dPageWidth << m_dPageHeight;
        ar << m_bDisableDrag << m_bKeepPorts << m_nShapeFlag;
        m_DefaultStyle.Serialize(ar);
        return;
    }

    CacheLoadScope cacheScope;
    ArchiveStage st(*this);
    try {
        ReadDocumentFields(ar, st);
    } catch (...) {
        if (st.bCache)
            cacheScope.Arm();
        throw;
    }
    if (st.bCache)
        cacheScope.Arm();

    CommitStage(st);
    m_nCacheState = m_bLockWithPages;
    CFODrawShapeSet links;
    AppendReadShapes(st.shapes, links, FALSE);
    st.shapes.RemoveAll();
    m_HitHelper.Create(m_rcPage, &m_Shapes);
    if (!links.IsEmpty())
        RebuildLinkForModel(links);
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    m_nLoadState = 1;
    SetRectsDirty();
    m_pActiveObserver = nullptr;
}

// ---- Files

CFile* CFODataModel::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    CMirrorFile* pFile = new CMirrorFile;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

void CFODataModel::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (!pFile)
        return;
    if (bAbort) {
        pFile->Abort();
    } else {
        try {
            pFile->Close();
        } catch (...) {
            pFile->Abort();
            delete pFile;
            throw;
        }
    }
    delete pFile;
}

// The path is kept only after a transfer went through.
BOOL CFODataModel::TransferFile(LPCTSTR lpszPathName, BOOL bLoading, BOOL bCached)
{
    struct Body
    {
        static void Run(CArchive& ar, void* pContext)
        {
            auto* p = static_cast<std::pair<CFODataModel*, BOOL>*>(pContext);
            if (p->second)
                p->first->FOSerializeCaches(ar);
            else
                p->first->Serialize(ar);
        }
    };
    std::pair<CFODataModel*, BOOL> context(this, bCached);
    return TransferFileWith(lpszPathName, bLoading, &Body::Run, &context);
}

BOOL CFODataModel::TransferFileWith(LPCTSTR lpszPathName, BOOL bLoading, FOArchiveBody pfnBody, void* pContext)
{
    CFileException fe;
    const UINT nFlags = bLoading ? CFile::modeRead | CFile::shareDenyWrite
                                 : CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive;
    CFile* pFile = GetFile(lpszPathName, nFlags, &fe);
    if (!pFile)
        return FALSE;
    CWaitCursor wait;
    try {
        CArchive ar(pFile, (bLoading ? CArchive::load : CArchive::store) | CArchive::bNoFlushOnDelete, 4096);
        try {
            if (!bLoading || pFile->GetLength() != 0)
                pfnBody(ar, pContext);
            ar.Close();
        } catch (...) {
            ar.Abort();
            throw;
        }
    } catch (CException* e) {
        e->Delete();
        ReleaseFile(pFile, TRUE);
        return FALSE;
    }
    // Closing puts a saved file in the target's place; it may fail too, and
    // then releases the file itself.
    try {
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    m_strFileName = lpszPathName;
    return TRUE;
}

BOOL CFODataModel::OpenDocument(LPCTSTR lpszPathName)
{
    return TransferFile(lpszPathName, TRUE, FALSE);
}

BOOL CFODataModel::SaveDocument(LPCTSTR lpszPathName)
{
    return TransferFile(lpszPathName, FALSE, FALSE);
}

BOOL CFODataModel::OpenDocument2(LPCTSTR lpszPathName)
{
    return TransferFile(lpszPathName, TRUE, TRUE);
}

BOOL CFODataModel::SaveDocument2(LPCTSTR lpszPathName)
{
    return TransferFile(lpszPathName, FALSE, TRUE);
}
