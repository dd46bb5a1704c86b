// The composite: its records (document, shared-cache, composite shape file,
// template, toolbox and drag data), and loading children from files and the
// module's resources.
#include "shapes/composite/CFOCompositeShape.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CMemFile.h"
#include "framework/CWaitCursor.h"
#include "framework/CWinApp.h"
#include "framework/Framework.h"
#include "model/CFODataModel.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/composite/FOCompositeKinds.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/CFOLinkShape.h"

using namespace FOComposite;

namespace {

// The smallest child record: a class tag and a shape record.
const ULONGLONG kMinChildBytes = 2;

// The index-suspend switch for the span of one record.
class IndexSuspend
{
public:
    IndexSuspend() : m_bOld(gfxData.m_bIndexSuspend) { gfxData.m_bIndexSuspend = TRUE; }
    ~IndexSuspend() { gfxData.m_bIndexSuspend = m_bOld; }

private:
    BOOL m_bOld;
    IndexSuspend(const IndexSuspend&) = delete;
    IndexSuspend& operator=(const IndexSuspend&) = delete;
};

void WriteChildren(CArchive& ar, const CFOShapeList& list)
{
    ar << int(list.GetCount());
    for (POSITION pos = list.GetHeadPosition(); pos;)
        ar.WriteObject(list.GetNext(pos));
}

} // namespace

void CFOCompositeShape::RecalcLabelPoint()
{
    FOPFloat f = m_dptExtAnchor;
    GetValidateMatrix()->XChangeValue(f);
    m_ptExtAnchor = CPoint(CFODrawHelper::RoundValue(f.x), CFODrawHelper::RoundValue(f.y));
}

// ---- the document record

void CFOCompositeShape::Serialize(CArchive& ar)
{
    if (gfxCompData.m_bShareMode) {
        SerializeShareMode(ar);
        return;
    }
    CFODrawPortsShape::Serialize(ar);
    if (ar.IsStoring()) {
        WriteChildren(ar, m_listComp);
        ar << m_dptExtAnchor.x << m_dptExtAnchor.y;
        ar << m_nTimerSpeed;
        ar << int(GetType());
        return;
    }
    const int v = GetShapeVersion();
    ReleaseAllChildren();
    const int n = ReadArchiveCount(ar, kMinChildBytes);
    for (int i = 0; i < n; i++) {
        CFODrawShape* p = static_cast<CFODrawShape*>(ReadOwnedArchiveObject(ar, RUNTIME_CLASS(CFODrawShape)));
        if (!p)
            continue;
        m_listComp.AddTail(p);
        p->SetMainShape(this);
    }
    if (v < 19) {
        LONG l = 0, t = 0, r = 0, b = 0, nDummy = 0;
        int bLocked = 0;
        ar >> l >> t >> r >> b >> nDummy >> bLocked >> nDummy;
        m_bHitLabelLocked = bLocked;
    }
    if (v >= 21 && v <= 41) {
        LONG x = 0, y = 0;
        ar >> x >> y;
        m_dptCenterAnchor = FOPFloat(double(x), double(y));
        m_ptCenterAnchor = CPoint(x, y);
    }
    if (v < 24) {
        const FOPRect h = GetVisioHandleRect();
        m_dptExtAnchor = FOPFloat(double((h.left + h.right) / 2), double(h.bottom + gfxData.m_nCompLabelSpace));
    } else if (v < 48) {
        LONG x = 0, y = 0;
        ar >> x >> y;
        m_dptExtAnchor = FOPFloat(double(x), double(y));
    } else {
        ar >> m_dptExtAnchor.x >> m_dptExtAnchor.y;
    }
    if (v >= 39)
        ar >> m_nTimerSpeed;
    if (v >= 44) {
        int nType = 0;
        ar >> nType;
        SetType(UINT(nType));
    }
    RecalcLabelPoint();
}

// ---- shared-cache record: the composite without its children

void CFOCompositeShape::SerializeShareMode(CArchive& ar)
{
    if (ar.IsStoring()) {
        TakeCaptionFromEditor();
        m_nShapeVersion = gfxShapeData.m_nShapeVersion;
        ar << m_nShapeVersion << int(GetType());
        const int nProps = int(m_listProp.Count());
        ar << nProps;
        for (int i = 0; i < nProps; i++)
            ar << static_cast<CObject*>(m_listProp.GetAt(i));
        ar << static_cast<CObject*>(m_pMatrix);
        ar << m_pItemData;
        ar << m_nPointCount;
        for (int i = 0; i < m_nPointCount; i++)
            ar << m_lpShapeFloatPoints[i].x << m_lpShapeFloatPoints[i].y;
        ar << m_nIndexForLink;
        ar << m_strObjectName;
        ar << m_strKeyId1 << m_strValueCondition;
        ar << m_strObjectCaption;
        ar << LONG(m_rcSnap.left) << LONG(m_rcSnap.top) << LONG(m_rcSnap.right) << LONG(m_rcSnap.bottom);
        ar << int(m_listPorts.GetCount());
        for (POSITION pos = m_listPorts.GetHeadPosition(); pos;)
            ar.WriteObject(m_listPorts.GetNext(pos));
        const int nAddi = int(m_arAddi.GetSize());
        ar << nAddi;
        for (int i = 0; i < nAddi; i++) {
            ar << m_arAddi[i].m_strName << m_arAddi[i].m_nId;
            m_arAddi[i].m_varValue.SerializeNew(ar);
        }
        return;
    }
    int v = 0, nType = 0;
    ar >> v >> nType;
    m_nShapeVersion = v;
    SetType(UINT(nType));
    ReadPropObjects(ar, v);
    CObject* pMatrix = ReadOwnedArchiveObject(ar, RUNTIME_CLASS(CFOMatrix));
    delete m_pMatrix;
    m_pMatrix = static_cast<CFOMatrix*>(pMatrix);
    if (m_pMatrix)
        m_pMatrix->m_bChanged = TRUE;
    CObject* pItem = ReadOwnedArchiveObject(ar, nullptr);
    if (m_pItemData != pItem)
        delete m_pItemData;
    m_pItemData = pItem;
    const BOOL bDoubles = v >= 48;
    const int nPoints = ReadArchiveCount(ar, bDoubles ? 16 : 8);
    AllocMemory(nPoints);
    const CFOMatrix& m = *GetValidateMatrix();
    for (int i = 0; i < nPoints; i++) {
        if (bDoubles) {
            ar >> m_lpShapeFloatPoints[i].x >> m_lpShapeFloatPoints[i].y;
        } else {
            LONG x = 0, y = 0;
            ar >> x >> y;
            m_lpShapeFloatPoints[i] = FOPFloat(double(x), double(y));
        }
        FOPFloat f = m_lpShapeFloatPoints[i];
        m.XChangeValue(f);
        m_lpShapePoints[i] = CPoint(CFODrawHelper::RoundValue(f.x), CFODrawHelper::RoundValue(f.y));
    }
    ar >> m_nIndexForLink;
    ar >> m_strObjectName;
    if (v >= 56)
        ar >> m_strKeyId1 >> m_strValueCondition;
    ar >> m_strObjectCaption;
    LONG l = 0, t = 0, r = 0, b = 0;
    ar >> l >> t >> r >> b;
    m_rcSnap = FOPRect(l, t, r, b);
    RemoveAllPorts();
    const int nPorts = ReadArchiveCount(ar, kMinChildBytes);
    for (int i = 0; i < nPorts; i++) {
        CFOPortShape* p = static_cast<CFOPortShape*>(ReadOwnedArchiveObject(ar, RUNTIME_CLASS(CFOPortShape)));
        if (!p)
            continue;
        p->AddRef();
        if (gfxData.m_bWithLinkIndex) {
            m_listPorts.AddTail(p);
            p->SetParentComp(this);
            p->SetMainShape(this);
        }
        p->Release();
    }
    if (v >= 55)
        ReadAddiValues(ar);
    m_rcPosition = m_rcSnap;
    m_rcSave = m_rcSnap;
    const CRect rcSnap(m_rcSnap);
    const CPoint c = rcSnap.CenterPoint();
    m_dptCenterAnchor = FOPFloat(double(c.x), double(c.y));
    m_ptCenterAnchor = c;
    ReleaseDrawingObjects();
    m_dCurrentValue = -1.0;
    m_bHandleDataSaved = TRUE;
    m_bExtRectDirty = TRUE;
    ResetUpdateFlags();
    m_bReloadPending = TRUE;
    RecalcLabelPoint();
}

// ---- reading children: the common step of the records below

void CFOCompositeShape::ReadChildren(CArchive& ar, int nCount, BOOL bMainShape, BOOL bModel)
{
    FOPContainer prepared(1024);
    CFOShapeList links;
    const BOOL bLinks = gfxData.m_bWithLinkIndex;
    for (int i = 0; i < nCount; i++) {
        CFODrawShape* p = static_cast<CFODrawShape*>(ReadOwnedArchiveObject(ar, RUNTIME_CLASS(CFODrawShape)));
        if (!p)
            continue;
        p->AddRef();
        if (p->IsKindOf(RUNTIME_CLASS(CFOPortShape))) {
            CFOPortShape* pPort = static_cast<CFOPortShape*>(p);
            m_listPorts.AddTail(pPort);
            pPort->SetParentComp(this);
            if (bModel)
                pPort->SetModel(m_pModel);
        } else {
            m_listComp.AddTail(p);
        }
        if (bMainShape)
            p->SetMainShape(this);
        if (bLinks) {
            if (p->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
                links.AddTailNoBackup(p);
            if (p->IsKindOf(RUNTIME_CLASS(CFODrawPortsShape)))
                static_cast<CFODrawPortsShape*>(p)->AddToLinks(&links);
            p->AddToPrepare(&prepared);
        }
        p->Release();
    }
    if (bLinks)
        RebuildFullLink(&prepared, &links);
}

void CFOCompositeShape::EndSidRead(CArchive&, BOOL bHeader, const CString* pHeader, BOOL bLabel)
{
    gfxCache.ClearAndClean();
    if (bHeader) {
        if (!pHeader[0].IsEmpty())
            WriteString(kPropStateString, pHeader[0]);
        if (!pHeader[1].IsEmpty())
            SetKeyId1(pHeader[1]);
        if (!pHeader[2].IsEmpty())
            SetKeyId2(pHeader[2]);
        if (!pHeader[3].IsEmpty())
            SetKeyId3(pHeader[3]);
    }
    UpdatePosition();
    UpdateHardWay();
    if (bLabel)
        RecalcLabelPoint();
}

// ---- composite shape file

void CFOCompositeShape::SerializeSidData(CArchive& ar)
{
    if (ar.IsStoring()) {
        const int bReIndex = TRUE;
        ResetLinkNames(&m_listComp, bReIndex);
        ar << int(0);
        ar << GetStateString() << GetKeyId1() << GetKeyId2() << GetKeyId3();
        gfxCache.Serialize(ar);
        gfxCache.ClearAll();
        WriteChildren(ar, m_listComp);
        return;
    }
    const IndexSuspend suspend;
    int nMarker = 0;
    ar >> nMarker;
    CString header[4];
    if (nMarker == 0)
        ar >> header[0] >> header[1] >> header[2] >> header[3];
    gfxCache.Serialize(ar);
    const int n = ReadArchiveCount(ar, kMinChildBytes);
    ReadChildren(ar, n, TRUE, TRUE);
    EndSidRead(ar, nMarker == 0, header, TRUE);
}

void CFOCompositeShape::SerializeTemplateData(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    const IndexSuspend suspend;
    {
        CFOBitmap preview;
        preview.Serialize(ar);
    }
    int nMarker = 0;
    ar >> nMarker;
    CString header[4];
    if (nMarker == 0)
        ar >> header[0] >> header[1] >> header[2] >> header[3];
    gfxCache.Serialize(ar);
    const int n = ReadArchiveCount(ar, kMinChildBytes);
    ReadChildren(ar, n, TRUE, TRUE);
    EndSidRead(ar, nMarker == 0, header, FALSE);
}

void CFOCompositeShape::SerializeSubShapes(CArchive& ar, const int& nFlag)
{
    if (ar.IsStoring()) {
        const int bNoReIndex = FALSE;
        ResetLinkNames(&m_listComp, bNoReIndex);
        ar << int(1) << nFlag;
        CFODrawPortsShape::Serialize(ar);
        WriteChildren(ar, m_listComp);
        return;
    }
    const IndexSuspend suspend;
    int nMarker = 0;
    ar >> nMarker;
    if (nMarker != 0) {
        int nIgnored = 0;
        ar >> nIgnored;
        CFODrawPortsShape::Serialize(ar);
    }
    const int n = ReadArchiveCount(ar, kMinChildBytes);
    ReadChildren(ar, n, TRUE, FALSE);
}

void CFOCompositeShape::SerializeOleDragData(CArchive& ar)
{
    if (ar.IsStoring()) {
        ResetChildLinkNames();
        gfxCache.Serialize(ar);
        gfxCache.ClearAll();
        CFODrawPortsShape::Serialize(ar);
        WriteChildren(ar, m_listComp);
        ar << int(GetType());
        return;
    }
    const IndexSuspend suspend;
    gfxCache.Serialize(ar);
    CFODrawPortsShape::Serialize(ar);
    const int n = ReadArchiveCount(ar, kMinChildBytes);
    ReadChildren(ar, n, FALSE, TRUE);
    int nType = 0;
    ar >> nType;
    SetType(UINT(nType));
    gfxCache.ClearAndClean();
    RecalcLabelPoint();
}

// ---- files and resources

BOOL CFOCompositeShape::LoadFile(LPCSTR lpszPath, int bAppend, BOOL bTemplate)
{
    if (!bAppend)
        ReleaseAllChildren();
    if (!lpszPath || !*lpszPath)
        return FALSE;
    CFileException fe;
    CFile* pFile = GetFile(lpszPath, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (!pFile)
        return FALSE;
    CWaitCursor wait;
    try {
        {
            CArchive ar(pFile, CArchive::load | CArchive::bNoFlushOnDelete, 4096);
            if (pFile->GetLength() != 0) {
                if (bTemplate)
                    SerializeTemplateData(ar);
                else
                    SerializeSidData(ar);
            }
            ar.Close();
        }
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        e->Delete();
        gfxCache.ClearAndClean();
        ReleaseFile(pFile, TRUE);
        return FALSE;
    }
    RebuildShapes();
    return TRUE;
}

BOOL CFOCompositeShape::LoadFromFile(LPCSTR lpszPath, int bAppend)
{
    return LoadFile(lpszPath, bAppend, FALSE);
}

BOOL CFOCompositeShape::LoadToolBoxDataFile(LPCSTR lpszPath, int bAppend)
{
    return LoadFile(lpszPath, bAppend, FALSE);
}

BOOL CFOCompositeShape::LoadFromTemplateFile(LPCSTR lpszPath, int bAppend)
{
    return LoadFile(lpszPath, bAppend, TRUE);
}

BOOL CFOCompositeShape::SaveToFile(LPCSTR lpszPath)
{
    if (!lpszPath || !*lpszPath)
        return FALSE;
    CFileException fe;
    CFile* pFile = GetFile(lpszPath, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (!pFile)
        return FALSE;
    try {
        {
            CArchive ar(pFile, CArchive::store | CArchive::bNoFlushOnDelete, 4096);
            SerializeSidData(ar);
            ar.Close();
        }
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        e->Delete();
        ReleaseFile(pFile, TRUE);
        return FALSE;
    }
    return TRUE;
}

BOOL CFOCompositeShape::MakeObjectByResource(LPCSTR lpszName, LPCSTR lpszType, int bAppend)
{
    if (!bAppend)
        ReleaseAllChildren();
    // Composite records come only from the composite resources of the
    // library's and the application's own modules.
    if (!lpszName || !lpszType || IS_INTRESOURCE(lpszType) || lstrcmpiA(lpszType, "CompsRes") != 0)
        return FALSE;
    HINSTANCE hInst = AfxFindResourceHandle(lpszName, lpszType);
    HRSRC hRes = hInst ? ::FindResourceA(hInst, lpszName, lpszType) : nullptr;
    if (!hRes) {
        hInst = AfxGetInstanceHandle();
        hRes = ::FindResourceA(hInst, lpszName, lpszType);
    }
    if (!hRes)
        return FALSE;
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    BYTE* pData = hData ? static_cast<BYTE*>(::LockResource(hData)) : nullptr;
    const DWORD nSize = ::SizeofResource(hInst, hRes);
    if (!pData)
        return FALSE;
    // Without a grow step: a growing memory file starts empty and would
    // not see the resource's bytes.
    CMemFile file(pData, UINT(nSize));
    try {
        {
            CArchive ar(&file, CArchive::load, 4096);
            SerializeSidData(ar);
        }
        RebuildShapes();
        file.Detach();
    } catch (CException*) {
        file.Detach();
        gfxCache.ClearAndClean();
        throw;
    }
    return TRUE;
}

BOOL CFOCompositeShape::LoadFromResource(UINT nId, LPCSTR lpszType, int bAppend)
{
    const BOOL bOk = MakeObjectByResource(MAKEINTRESOURCEA(nId), lpszType, bAppend);
    RebuildShapes();
    return bOk;
}

void CFOCompositeShape::RebuildShapes()
{
    CFOShapeList work;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        work.AddTail(m_listComp.GetNext(pos));
    m_listComp.RemoveAll();
    for (POSITION pos = work.GetHeadPosition(); pos;) {
        CFODrawShape* p = work.GetNext(pos);
        if (!p)
            continue;
        if (p->IsKindOf(RUNTIME_CLASS(CFOPortShape))) {
            AddNewPort(static_cast<CFOPortShape*>(p));
        } else {
            m_listComp.AddTail(p);
            p->SetMainShape(this);
            if (m_pModel)
                ModelAfterAdd(p);
        }
    }
    UpdatePosition();
}

void CFOCompositeShape::ResetSaveData()
{
    CFODrawPortsShape::ResetSaveData();
    if (!GetStateString().IsEmpty() && !GetStateType().IsEmpty())
        WriteString(kPropStateValue, GetStateType());
}

void CFOCompositeShape::UpdateSaveLoading()
{
    ValidatePoints();
}
