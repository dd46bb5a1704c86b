// The model's archives over shape sets: the screen file (SerializeVxgShapes,
// SerializeS2, SerializeSimple), the cached archive (FOSerializeCaches) and
// the shape-set file of composite files and templates (SerializeSidShapes,
// SerializeSid).
#include "model/CFODataModel_ArchiveStage.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArchive.h"
#include "framework/CException.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"

using namespace FOModelArchive;

namespace {

// A library-wide switch on for the span of a scope, back as it was after.
class SwitchOn
{
public:
    explicit SwitchOn(BOOL& bSwitch, BOOL bOn = TRUE) : m_bSwitch(bSwitch), m_bOld(bSwitch) { m_bSwitch = bOn; }
    ~SwitchOn() { m_bSwitch = m_bOld; }

private:
    BOOL& m_bSwitch;
    BOOL m_bOld;
    SwitchOn(const SwitchOn&) = delete;
    SwitchOn& operator=(const SwitchOn&) = delete;
};

// Empties the shared property cache when the load ends, read through or
// not.
class CacheLoadEnd
{
public:
    ~CacheLoadEnd() { gfxCache.ClearAndClean(); }
};

void WriteShapes(CArchive& ar, const CFODrawShapeSet& set)
{
    ar << int(set.GetCount());
    for (long i = 0; i < set.GetCount(); i++)
        ar.WriteObject(dynamic_cast<CObject*>(set.GetAt(i)));
}

// Links among the shapes, the inner links of shapes with ports included.
void CollectLinks(CFODrawShape* p, CFODrawShapeSet& links)
{
    if (p->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
        links.AddTailNoBackup(p);
    if (p->IsKindOf(RUNTIME_CLASS(CFODrawPortsShape))) {
        CFOShapeList inner;
        static_cast<CFODrawPortsShape*>(p)->AddToLinks(&inner);
        for (POSITION pos = inner.GetHeadPosition(); pos;)
            links.AddTailNoBackup(inner.GetNext(pos));
    }
}

CFODrawShape* StagedShape(const CFODrawShapeSet& set, long i)
{
    return static_cast<CFODrawShape*>(set.GetAt(i));
}

} // namespace

// Shapes just read go to the end of the model's list, attached to the model
// and its first observer, optionally out of any composite; the links among
// them are collected for rebuilding.
void CFODataModel::AppendReadShapes(const CFODrawShapeSet& read, CFODrawShapeSet& links, BOOL bDetach)
{
    CFOPCanvasCore* pCanvas = dynamic_cast<CFOPCanvasCore*>(GetFirstObserver());
    const long nFirst = m_Shapes.GetCount();
    for (long i = 0; i < read.GetCount(); i++) {
        CFODrawShape* p = StagedShape(read, i);
        p->SetModel(this);
        p->SetParentWnd(pCanvas);
        if (bDetach)
            p->SetMainShape(nullptr);
        m_Shapes.AddTail(p);
        p->m_nOrderIndex = int(nFirst + i);
        p->m_bInModel = 1;
        if (gfxData.m_bWithLinkIndex)
            CollectLinks(p, links);
    }
}

// ---- Screen file

void CFODataModel::ReadScreenFields(CArchive& ar, ArchiveStage& st, BOOL bWithProps)
{
    const int v = st.nFileVersion;
    if (bWithProps && v >= 3)
        ReadProperties(ar, st);
    ReadShapes(ar, st.shapes);
    ReadRect(ar, st.rcPage);
    ar >> st.nPageWidthPages >> st.nPageHeightPages >> st.bLockWithPages >> st.bBorderShow;
    ReadRect(ar, st.rcDragLimit);
    if (v < 3) {
        st.bHasOldForm = TRUE;
        for (int& n : st.nOldForm)
            ar >> n;
    }
    if (v >= 2) {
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

void CFODataModel::SerializeVxgShapes(CArchive& ar, CFODrawShapeSet* pShapes, int& nExtra)
{
    if (!pShapes)
        AfxThrowArchiveException(CArchiveException::generic);
    if (ar.IsStoring()) {
        gfxExtCache.m_bChanged = TRUE;
        gfxExtCache.ClearAll();
        ResetLinkNames(*pShapes, TRUE);
        m_nFileVersion = gfxData.m_nCurModelVersion;
        ar << m_nFileVersion << nExtra;
        gfxCache.Serialize(ar);
        gfxCache.ClearAll();
        ar << int(m_listProperties.GetCount());
        for (POSITION pos = m_listProperties.GetHeadPosition(); pos;)
            ar.WriteObject(m_listProperties.GetNext(pos));
        WriteShapes(ar, *pShapes);
        WriteRect(ar, m_rcPage);
        ar << m_nPageWidthPages << m_nPageHeightPages << m_bLockWithPages << m_bBorderShow;
        WriteRect(ar, m_rcDragLimit);
        ar << m_dPageWidth << m_dPageHeight << m_bDisableDrag << m_bKeepPorts << m_nShapeFlag;
        m_DefaultStyle.Serialize(ar);
        return;
    }

    SwitchOn suspend(gfxData.m_bIndexSuspend);
    CacheLoadEnd cacheEnd;
    ArchiveStage st(*this);
    int nStoredExtra = 0;
    ar >> st.nFileVersion >> nStoredExtra;
    CheckVersion(st.nFileVersion);
    gfxCache.Serialize(ar);
    ReadScreenFields(ar, st, TRUE);

    CommitStage(st);
    nExtra = nStoredExtra;
    CFOPCanvasCore* pCanvas = dynamic_cast<CFOPCanvasCore*>(GetFirstObserver());
    CFODrawShapeSet links;
    FOPContainer prepared(1024, 64, 64);
    // Into the model's own list, the shapes take their places there.
    const BOOL bOwnList = pShapes == &m_Shapes;
    const long nFirst = pShapes->GetCount();
    for (long i = 0; i < st.shapes.GetCount(); i++) {
        CFODrawShape* p = StagedShape(st.shapes, i);
        p->SetModel(this);
        p->SetParentWnd(pCanvas);
        pShapes->AddTail(p);
        if (bOwnList) {
            p->m_nOrderIndex = int(nFirst + i);
            p->m_bInModel = 1;
        }
        if (gfxData.m_bWithLinkIndex) {
            CollectLinks(p, links);
            p->AddToPrepare(&prepared);
        }
    }
    st.shapes.RemoveAll();
    m_HitHelper.Create(m_rcPage, pShapes);
    RebuildFullLink(prepared, links);
    m_nLoadState = 1;
    m_pActiveObserver = nullptr;
}

void CFODataModel::SerializeS2(CArchive& ar, int& nExtra)
{
    if (ar.IsStoring()) {
        EndEditingBack(TRUE);
        gfxExtCache.m_bChanged = TRUE;
        gfxExtCache.ClearAll();
        ResetLinkNames(m_Shapes, TRUE);
        m_nFileVersion = gfxData.m_nCurModelVersion;
        ar << m_nFileVersion << nExtra;
        if (CFOBackShape* pBack = m_BackParts.pBack)
            ResetAllPropIndex(*pBack->GetCompList());
        gfxCache.Serialize(ar);
        gfxCache.ClearAll();
        ar << int(m_listProperties.GetCount());
        for (POSITION pos = m_listProperties.GetHeadPosition(); pos;)
            ar.WriteObject(m_listProperties.GetNext(pos));
        WriteShapes(ar, m_Shapes);
        WriteRect(ar, m_rcPage);
        ar << m_nPageWidthPages << m_nPageHeightPages << m_bLockWithPages << m_bBorderShow;
        WriteRect(ar, m_rcDragLimit);
        ar << m_dPageWidth << m_dPageHeight << m_bDisableDrag << m_bKeepPorts << m_nShapeFlag;
        m_DefaultStyle.Serialize(ar);
        return;
    }

    CacheLoadEnd cacheEnd;
    ArchiveStage st(*this);
    int nStoredExtra = 0;
    ar >> st.nFileVersion >> nStoredExtra;
    CheckVersion(st.nFileVersion);
    gfxCache.Serialize(ar);
    if (!ar.m_pDocument)
        ar.m_pDocument = FOGetActiveDocument();
    ReadScreenFields(ar, st, TRUE);

    CommitStage(st);
    nExtra = nStoredExtra;
    CFODrawShapeSet links;
    AppendReadShapes(st.shapes, links, FALSE);
    st.shapes.RemoveAll();
    m_HitHelper.Create(m_rcPage, &m_Shapes);
    if (!links.IsEmpty())
        RebuildLinkForModel(links);
    m_nLoadState = 1;
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    SetRectsDirty();
    m_pActiveObserver = nullptr;
}

void CFODataModel::SerializeSimple(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    CacheLoadEnd cacheEnd;
    ArchiveStage st(*this);
    int nExtra = 0;
    ar >> st.nFileVersion >> nExtra;
    CheckVersion(st.nFileVersion);
    gfxCache.Serialize(ar);
    if (st.nFileVersion >= 3)
        ReadProperties(ar, st);
    CommitStage(st);
}

// ---- Cached archive

void CFODataModel::FOSerializeCaches(CArchive& ar)
{
    if (ar.IsStoring()) {
        EndEditingBack(TRUE);
        gfxExtCache.m_bChanged = TRUE;
        gfxExtCache.ClearAll();
        {
            SwitchOn pass(gfxCompData.m_bShareMode);
            ResetCacheShapes(m_Shapes, TRUE);
        }
        ar << m_nFileVersion;
        if (CFOBackShape* pBack = m_BackParts.pBack)
            ResetAllPropIndex(*pBack->GetCompList());
        gfxCache.Serialize(ar);
        gfxCache.ClearAll();
        WriteRect(ar, m_rcPage);
        ar << m_nPageWidthPages << m_nPageHeightPages << m_bPortShow << m_bLockWithPages << m_bBorderShow;
        ar << int(m_listProperties.GetCount());
        for (POSITION pos = m_listProperties.GetHeadPosition(); pos;)
            ar.WriteObject(m_listProperties.GetNext(pos));
        if (gfxCompData.m_bCompositeCache) {
            // One composite per type id, among the templates some shape uses.
            CMap<UINT, UINT, CObject*, CObject*> used(17);
            for (POSITION pos = gfxData.m_mapCompTemplates.GetStartPosition(); pos;) {
                UINT nType = 0;
                CObject* pObj = nullptr;
                gfxData.m_mapCompTemplates.GetNextAssoc(pos, nType, pObj);
                CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pObj);
                if (pComp && pComp->m_nCompCacheCount > 0)
                    used.SetAt(pComp->GetType(), pComp);
            }
            ar << int(used.GetCount());
            for (POSITION pos = used.GetStartPosition(); pos;) {
                UINT nType = 0;
                CObject* pObj = nullptr;
                used.GetNextAssoc(pos, nType, pObj);
                ar.WriteObject(pObj);
            }
        }
        {
            SwitchOn pass(gfxCompData.m_bShareMode);
            WriteShapes(ar, m_Shapes);
        }
        SerializePageSetup(ar);
        ar << m_bHlpLineVisible << m_bGridPrintable;
        ar << int(GetLayerCount());
        for (unsigned short i = 0; i < GetLayerCount(); i++)
            ar.WriteObject(GetLayerAt(i));
        if (m_BackParts.pBack)
            m_BackParts.pBack->SetModel(this);
        ar.WriteObject(m_BackParts.pBack);
        WriteRect(ar, m_rcDragLimit);
        ar << m_nUIUnit << int(m_UIScale.GetNumerator()) << int(m_UIScale.GetDenominator());
        ar << m_dPageWidth << m_dPageHeight << m_bDisableDrag;
        return;
    }

    SwitchOn passOff(gfxCompData.m_bShareMode, FALSE);
    CacheLoadEnd cacheEnd;
    ArchiveStage st(*this);
    ar >> st.nFileVersion;
    gfxCache.Serialize(ar);
    if (!ar.m_pDocument)
        ar.m_pDocument = FOGetActiveDocument();
    ReadRect(ar, st.rcPage);
    ar >> st.nPageWidthPages >> st.nPageHeightPages >> st.bPortShow >> st.bLockWithPages >> st.bBorderShow;
    ReadProperties(ar, st);
    std::vector<CFOCompositeShape*> templates;
    struct TemplateRefs
    {
        std::vector<CFOCompositeShape*>& list;
        ~TemplateRefs()
        {
            for (CFOCompositeShape* p : list)
                p->Release();
        }
    } templateRefs{templates};
    if (gfxCompData.m_bCompositeCache) {
        for (int i = 0, n = ReadCount(ar, kMinObjectBytes); i < n; i++) {
            CObject* pObj = ReadOwned(ar, RUNTIME_CLASS(CFOCompositeShape));
            if (CFOCompositeShape* pComp = static_cast<CFOCompositeShape*>(pObj)) {
                pComp->AddRef();
                templates.push_back(pComp);
            }
        }
    }
    {
        SwitchOn pass(gfxCompData.m_bShareMode);
        ReadShapes(ar, st.shapes);
    }
    st.bHasPageSetup = TRUE;
    st.pageSetup.lStructSize = m_PageSetup.lStructSize;
    st.pageSetup.hwndOwner = m_PageSetup.hwndOwner;
    ReadPageSetup(ar, st.pageSetup);
    st.bHasHelpLines = TRUE;
    ar >> st.bHlpLineVisible >> st.bGridPrintable;
    st.bHasLayers = TRUE;
    for (int i = 0, n = ReadCount(ar, kMinObjectBytes); i < n; i++) {
        if (st.layers.size() >= 0xFFFF)
            AfxThrowArchiveException(CArchiveException::badIndex);
        if (CObject* p = ReadOwned(ar, RUNTIME_CLASS(CFOPLayer)))
            st.layers.emplace_back(static_cast<CFOPLayer*>(p));
    }
    st.bHasBack = TRUE;
    st.pBack.reset(static_cast<CFOBackShape*>(ReadOwned(ar, RUNTIME_CLASS(CFOBackShape))));
    ReadRect(ar, st.rcDragLimit);
    int nNum = 1, nDen = 1;
    ar >> st.nUIUnit >> nNum >> nDen;
    st.uiScale = FOPFraction(nNum, nDen);
    ar >> st.dPageWidth >> st.dPageHeight >> st.bDisableDrag;

    CommitStage(st);
    m_nCacheState = m_bLockWithPages;
    for (CFOCompositeShape* pComp : templates) {
        // The map keeps the reference taken here; one it held before is
        // left to whoever put it there.
        pComp->AddRef();
        gfxData.m_mapCompTemplates.SetAt(pComp->GetType(), pComp);
        pComp->m_nOrderIndex = -1;
    }
    CFODrawShapeSet links;
    AppendReadShapes(st.shapes, links, TRUE);
    st.shapes.RemoveAll();
    m_HitHelper.Create(m_rcPage, &m_Shapes);
    if (!links.IsEmpty()) {
        SwitchOn pass(gfxCompData.m_bShareMode);
        RebuildLinkForModel(links);
    }
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    m_nLoadState = 1;
    SetRectsDirty();
    m_pActiveObserver = nullptr;
}

// ---- Shape-set file

// The head of a composite file (a zero head names four files), the shared
// caches and the shapes; the file names are taken only once all is read.
void CFODataModel::ReadSidBody(CArchive& ar, CFODrawShapeSet& read)
{
    int nHead = 0;
    CString strFile[4];
    ar >> nHead;
    if (nHead == 0)
        ar >> strFile[0] >> strFile[1] >> strFile[2] >> strFile[3];
    gfxCache.Serialize(ar);
    ReadShapes(ar, read);
    if (nHead == 0) {
        m_strCompFile1 = strFile[0];
        m_strCompFile2 = strFile[1];
        m_strCompFile3 = strFile[2];
        m_strCompFile4 = strFile[3];
    }
}

void CFODataModel::SerializeSidShapes(CArchive& ar, CFODrawShapeSet* pShapes)
{
    if (!pShapes)
        AfxThrowArchiveException(CArchiveException::generic);
    if (ar.IsStoring()) {
        ResetLinkNames(*pShapes, TRUE);
        ar << int(0) << m_strCompFile1 << m_strCompFile2 << m_strCompFile3 << m_strCompFile4;
        gfxCache.Serialize(ar);
        gfxCache.ClearAll();
        WriteShapes(ar, *pShapes);
        return;
    }

    SwitchOn suspend(gfxData.m_bIndexSuspend);
    CacheLoadEnd cacheEnd;
    CFODrawShapeSet read(1024, 1024);
    ReadSidBody(ar, read);
    if (read.IsEmpty())
        return;
    CFODrawShapeSet links;
    FOPContainer prepared(1024, 64, 64);
    for (long i = 0; i < read.GetCount(); i++) {
        CFODrawShape* p = StagedShape(read, i);
        pShapes->AddTail(p);
        if (gfxData.m_bWithLinkIndex) {
            CollectLinks(p, links);
            p->AddToPrepare(&prepared);
        }
    }
    RebuildFullLink(prepared, links);
    m_nLoadState = 1;
}

void CFODataModel::SerializeSid(CArchive& ar)
{
    if (ar.IsStoring()) {
        gfxExtCache.m_bChanged = TRUE;
        gfxExtCache.ClearAll();
        EndEditingBack(TRUE);
        SerializeSidShapes(ar, &m_Shapes);
        return;
    }

    SwitchOn suspend(gfxData.m_bIndexSuspend);
    CacheLoadEnd cacheEnd;
    if (!ar.m_pDocument)
        ar.m_pDocument = FOGetActiveDocument();
    CFODrawShapeSet read(1024, 1024);
    ReadSidBody(ar, read);
    if (read.IsEmpty())
        return;
    CFODrawShapeSet links;
    AppendReadShapes(read, links, FALSE);
    m_HitHelper.Create(m_rcPage, &m_Shapes);
    if (!links.IsEmpty())
        RebuildLinkForModel(links);
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    SetRectsDirty();
    m_pActiveObserver = nullptr;
    m_nLoadState = 1;
}

CString CFODataModel::GetCompFileString(int nIndex) const
{
    switch (nIndex) {
    case 1:
        return m_strCompFile1;
    case 2:
        return m_strCompFile2;
    case 3:
        return m_strCompFile3;
    case 4:
        return m_strCompFile4;
    default:
        return CString();
    }
}

void CFODataModel::SetCompFileString(int nIndex, const CString& str)
{
    CString* pTarget[] = {&m_strCompFile1, &m_strCompFile2, &m_strCompFile3, &m_strCompFile4};
    if (nIndex >= 1 && nIndex <= 4)
        *pTarget[nIndex - 1] = str;
}
