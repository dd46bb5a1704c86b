// The drawing shape's record: the current form written by every store, and
// every older form read by number; the record held in a global block.
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "framework/CWnd.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFOCaptionProperties.h"
#include "shapes/core/CFOCursorProperties.h"
#include "shapes/core/CFONameProperties.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/core/CFOToolTipProperties.h"
#include "shapes/core/FOShapePoints.h"

#include <windows.h>

namespace {

// What is left of the input behind the archive's read position; counts read
// from a record are held against it before anything is allocated, so that a
// damaged count ends the load instead of exhausting memory.
ULONGLONG ArchiveBytesLeft(const CArchive& ar)
{
    const ULONGLONG nBuffered = ULONGLONG(ar.m_lpBufMax - ar.m_lpBufCur);
    CFile* pFile = ar.GetFile();
    if (!pFile)
        return nBuffered;
    const ULONGLONG nLength = pFile->GetLength();
    const ULONGLONG nPos = pFile->GetPosition();
    return nBuffered + (nLength > nPos ? nLength - nPos : 0);
}

int ReadCountOf(CArchive& ar, ULONGLONG nBytesEach)
{
    int n = 0;
    ar >> n;
    if (n < 0 || ULONGLONG(n) * nBytesEach > ArchiveBytesLeft(ar))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    return n;
}

void ReadLocalPoints(CArchive& ar, FOPFloat* pPoints, int n, BOOL bDoubles)
{
    for (int i = 0; i < n; i++) {
        if (bDoubles) {
            ar >> pPoints[i].x >> pPoints[i].y;
        } else {
            LONG x = 0, y = 0;
            ar >> x >> y;
            pPoints[i] = FOPFloat(double(x), double(y));
        }
    }
}

enum { kObjectNull, kObjectNew, kObjectSeen };

// What the object record ahead holds: nothing, a new object (a class record
// or a known class), or an object read before in the same archive.
int NextObjectKind(CArchive& ar)
{
    auto ensure = [&ar](UINT n) {
        const UINT nHave = UINT(ar.m_lpBufMax - ar.m_lpBufCur);
        if (nHave < n)
            ar.FillBuffer(n - nHave);
    };
    ensure(2);
    WORD wTag;
    memcpy(&wTag, ar.m_lpBufCur, 2);
    if (wTag == 0)
        return kObjectNull;
    if (wTag == 0x7FFF) {
        ensure(6);
        DWORD dwIndex;
        memcpy(&dwIndex, ar.m_lpBufCur + 2, 4);
        return (dwIndex & 0x80000000u) ? kObjectNew : kObjectSeen;
    }
    return (wTag == 0xFFFF || (wTag & 0x8000)) ? kObjectNew : kObjectSeen;
}

// An object the shape owns alone: one read before belongs to another owner.
CObject* ReadOwnedObject(CArchive& ar, const CRuntimeClass* pClass)
{
    if (NextObjectKind(ar) == kObjectSeen)
        AfxThrowArchiveException(CArchiveException::badIndex);
    return ar.ReadObject(pClass);
}

// Shapes can hold shapes as item data; a record nested deeper than any
// document has is damaged.
struct NestingGuard
{
    static inline int s_nDepth = 0;
    NestingGuard()
    {
        if (s_nDepth >= 64)
            AfxThrowArchiveException(CArchiveException::badSchema);
        s_nDepth++;
    }
    ~NestingGuard() { s_nDepth--; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

// A discarded object stays alive while the archive that read it may still
// hand it out again by its index; it goes when a load of another archive
// begins.
void DiscardReadObject(const CArchive& ar, FOIUnknown* pObj)
{
    static const CArchive* s_pArchive = nullptr;
    static CPtrArray s_arHeld;
    if (&ar != s_pArchive || !pObj) {
        for (int i = 0; i < s_arHeld.GetSize(); i++)
            static_cast<FOIUnknown*>(s_arHeld[i])->Release();
        s_arHeld.RemoveAll();
        s_pArchive = &ar;
    }
    if (pObj)
        s_arHeld.Add(pObj);
}

void Skip32(CArchive& ar, int n)
{
    for (int i = 0; i < n; i++) {
        DWORD dw;
        ar >> dw;
    }
}

} // namespace

void CFODrawShape::TakeCaptionFromEditor()
{
    CWnd* pEdit =
        m_pEditCtrl && m_pEditCtrl->IsKindOf(RUNTIME_CLASS(CWnd)) ? static_cast<CWnd*>(m_pEditCtrl) : nullptr;
    if (!pEdit || !::IsWindow(pEdit->m_hWnd))
        return;
    const int nLen = ::GetWindowTextLengthA(pEdit->m_hWnd);
    CString strText;
    if (nLen > 0) {
        ::GetWindowTextA(pEdit->m_hWnd, strText.GetBuffer(nLen + 1), nLen + 1);
        strText.ReleaseBuffer();
    }
    SetObjectCaption(strText);
}

void CFODrawShape::Serialize(CArchive& ar)
{
    CFOBaseShape::Serialize(ar);
    if (ar.IsStoring()) {
        TakeCaptionFromEditor();

        m_nShapeVersion = gfxShapeData.m_nShapeVersion;
        ar << m_nShapeVersion << LONG(m_nShapeID) << m_nTabOrder;
        const int nProps = int(m_listProp.Count());
        ar << nProps;
        for (int i = 0; i < nProps; i++)
            ar << static_cast<CObject*>(m_listProp.GetAt(i));
        ar << static_cast<CObject*>(m_pMatrix);
        ar << m_pItemData;
        ar << m_nPointCount;
        for (int i = 0; i < m_nPointCount; i++)
            ar << m_lpShapeFloatPoints[i].x << m_lpShapeFloatPoints[i].y;
        ar << m_nIndexForLink << m_bShowLabelAtFirst;
        ar << m_dptCenterAnchor.x << m_dptCenterAnchor.y;

        if (!m_bHandleDataSaved) {
            // The look the value states changed goes back before the rest is
            // written; none of it is part of the record.
            WriteColor(1712, m_crSaveBkColor);
            WriteColor(1507, m_crSaveFontColor);
            WriteColor(1702, m_crSaveLineColor);
            ReleasePenObject();
            SetBrushType(m_nSaveBrushType);
            SetVisible(m_bSaveVisible);
            WriteColor(1713, m_crSavePatternColor);
            ReleaseBrushObject();
            WriteInt(1701, m_nSaveLineWidth);
            ReleasePenObject();
            WriteString(1925, m_strSaveStateType);
            SetObjectCaption(m_strSaveCaption);
        }

        ar << m_nUserPointCount;
        for (int i = 0; i < m_nUserPointCount; i++)
            ar << m_lpUserAnchors[i].x << m_lpUserAnchors[i].y;
        ar << m_strObjectName << m_strKeyId1 << m_strValueCondition << m_strObjectCaption;
        ar << LONG(m_rcSnap.left) << LONG(m_rcSnap.top) << LONG(m_rcSnap.right) << LONG(m_rcSnap.bottom);
        const int nAddi = int(m_arAddi.GetSize());
        ar << nAddi;
        for (int i = 0; i < nAddi; i++) {
            ar << m_arAddi[i].m_strName << m_arAddi[i].m_nId;
            m_arAddi[i].m_varValue.SerializeNew(ar);
        }
        return;
    }

    const NestingGuard guard;
    int v = 0;
    ar >> v;
    m_nShapeVersion = v;
    if (v >= 26) {
        LONG nId = 0;
        ar >> nId;
        m_nShapeID = nId;
    }
    if (v < 18)
        ar >> m_nType;
    ar >> m_nTabOrder;

    ReadPropObjects(ar, v);

    delete m_pMatrix;
    m_pMatrix = nullptr;
    if (v < 18) {
        m_pMatrix = new CFOMatrix;
        m_pMatrix->Serialize(ar);
    } else {
        m_pMatrix = static_cast<CFOMatrix*>(ReadOwnedObject(ar, RUNTIME_CLASS(CFOMatrix)));
    }
    if (m_pMatrix)
        m_pMatrix->m_bChanged = 1;

    CObject* pItem = ReadOwnedObject(ar, nullptr);
    if (m_pItemData != pItem)
        delete m_pItemData;
    m_pItemData = pItem;

    const BOOL bDoubles = v >= 48;
    const int nPoints = ReadCountOf(ar, bDoubles ? 16 : 8);
    if (nPoints > 0)
        AllocMemory(nPoints);
    else
        AllocMemory(0);
    ReadLocalPoints(ar, m_lpShapeFloatPoints, nPoints, bDoubles);
    if (v < 16)
        Skip32(ar, 3);
    ar >> m_nIndexForLink;
    if (v < 16)
        Skip32(ar, 2);
    if (v >= 2)
        ar >> m_bShowLabelAtFirst;
    if (v < 16) {
        CString strDropped;
        ar >> strDropped;
        Skip32(ar, 1);
    }
    CFOMatrix* pM = GetValidateMatrix();
    if (v >= 15) {
        ReadLocalPoints(ar, &m_dptCenterAnchor, 1, bDoubles);
        m_ptCenterAnchor = FOCanvasPoint(*pM, m_dptCenterAnchor);
    }
    if (v >= 33 && v <= 41) {
        int bState = 0;
        ar >> bState;
        if (bState != 0)
            ar >> m_strStateCaption >> m_bStateVisible >> m_bStateLock >> m_bDisabled;
    }
    if (v >= 34) {
        const int nUser = ReadCountOf(ar, bDoubles ? 16 : 8);
        AllocUserPointMemory(nUser);
        ReadLocalPoints(ar, m_lpUserAnchors, nUser, bDoubles);
        for (int i = 0; i < nUser; i++)
            m_lpUserPoints[i] = FOCanvasPoint(*pM, m_lpUserAnchors[i]);
    }
    if (v >= 37)
        ar >> m_strObjectName;
    if (v >= 56)
        ar >> m_strKeyId1 >> m_strValueCondition;
    if (v >= 40)
        ar >> m_strObjectCaption;

    for (int i = 0; i < m_nPointCount; i++)
        m_lpShapePoints[i] = FOCanvasPoint(*pM, m_lpShapeFloatPoints[i]);
    if (v >= 43) {
        LONG l = 0, t = 0, r = 0, b = 0;
        ar >> l >> t >> r >> b;
        m_rcSnap = FOPRect(l, t, r, b);
    } else {
        m_rcSnap = FOPRect(CFODrawHelper::GetBoundRect(m_lpShapePoints, m_nPointCount));
    }
    m_rcPosition = m_rcSnap;
    m_rcSave = m_rcSnap;

    if (v >= 55)
        ReadAddiValues(ar);

    ReleaseDrawingObjects();
    m_bFirstDraw = TRUE;
    m_nArchiveMark = 1;
    m_bHandleDataSaved = TRUE;
    m_bExtRectDirty = TRUE;
}

void CFODrawShape::ReadPropObjects(CArchive& ar, int v)
{
    if (v >= 54) {
        ClearAllProp();
        // The smallest stored object is a known-class tag and a base record.
        const int n = ReadCountOf(ar, 2);
        for (int i = 0; i < n; i++) {
            // A new object comes with the one reference it was made with;
            // an object that an earlier shape of the archive already holds
            // is shared and gets a reference of its own.
            const BOOL bNew = NextObjectKind(ar) == kObjectNew;
            CFOBaseProperties* pProp =
                static_cast<CFOBaseProperties*>(ar.ReadObject(RUNTIME_CLASS(CFOBaseProperties)));
            if (!pProp)
                continue;
            if (pProp->IsKindOf(RUNTIME_CLASS(CFOToolTipProperties))) {
                if (bNew)
                    DiscardReadObject(ar, pProp);
                continue;
            }
            if (!bNew)
                pProp->AddRef();
            m_listProp.Insert(pProp, m_listProp.Count());
            if (pProp->m_bLoaded) {
                // The load list holds a reference of its own: it drops the
                // objects that only it still holds, and deletes the rest
                // when the cache goes.
                if (CFOPPropertyExtCache* pExt = CFOPPropertyExtCache::GetInstance()) {
                    pProp->AddRef();
                    pExt->GetLoadSet()->AddTail(pProp);
                }
                pProp->m_bLoaded = FALSE;
            }
            FO_VALUE value;
            if (pProp->IsKindOf(RUNTIME_CLASS(CFONameProperties))) {
                if (pProp->GetValue(value, 1000))
                    m_strObjectName = value.m_strValue;
            } else if (pProp->IsKindOf(RUNTIME_CLASS(CFOCaptionProperties))) {
                if (pProp->GetValue(value, 1001))
                    m_strObjectCaption = value.m_strValue;
            } else if (pProp->GetPropId() == 1002) {
                if (pProp->GetValue(value, 1002))
                    m_strKeyId1 = value.m_strValue;
            } else if (pProp->GetPropId() == 1544) {
                if (pProp->GetValue(value, 1544))
                    m_strValueCondition = value.m_strValue;
            }
        }
    } else {
        ClearAllProp();
        m_arPropIndex.RemoveAll();
        const int n = ReadCountOf(ar, 4);
        for (int i = 0; i < n; i++) {
            int nIndex = 0;
            ar >> nIndex;
            m_arPropIndex.Add(nIndex);
        }
        ReBuildProp();
    }
}

void CFODrawShape::ReadAddiValues(CArchive& ar)
{
    m_arAddi.RemoveAll();
    // A name, an id and a value tag at the least.
    const int nAddi = ReadCountOf(ar, 9);
    for (int i = 0; i < nAddi; i++) {
        FO_FIELD field;
        ar >> field.m_strName >> field.m_nId;
        field.m_varValue.SerializeNew(ar);
        m_arAddi.Add(field);
    }
}

int CFODrawShape::ReadArchiveCount(CArchive& ar, ULONGLONG nBytesEach)
{
    return ReadCountOf(ar, nBytesEach);
}

CObject* CFODrawShape::ReadOwnedArchiveObject(CArchive& ar, const CRuntimeClass* pClass)
{
    return ReadOwnedObject(ar, pClass);
}

BOOL CFODrawShape::WriteToBlob(UINT_PTR* pHandle)
{
    if (!pHandle)
        return FALSE;
    *pHandle = 0;
    CMemFile file(1024);
    try {
        CArchive ar(&file, CArchive::store, 4096);
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    const DWORD nLength = file.GetLength();
    BYTE* pBytes = file.Detach();
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nLength ? nLength : 1);
    if (!hBlock) {
        free(pBytes);
        return FALSE;
    }
    if (nLength) {
        void* pDest = ::GlobalLock(hBlock);
        memcpy(pDest, pBytes, nLength);
        ::GlobalUnlock(hBlock);
    }
    free(pBytes);
    *pHandle = UINT_PTR(hBlock);
    return TRUE;
}

BOOL CFODrawShape::ReadFromBlob(UINT_PTR hBlock)
{
    HGLOBAL h = reinterpret_cast<HGLOBAL>(hBlock);
    BYTE* pBytes = h ? static_cast<BYTE*>(::GlobalLock(h)) : nullptr;
    if (!pBytes)
        return FALSE;
    const SIZE_T nSize = ::GlobalSize(h);
    BOOL bOk = nSize <= 0xFFFFFFFFu;
    if (bOk) {
        CMemFile file(pBytes, UINT(nSize), 0);
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete, 4096);
        try {
            Serialize(ar);
            ar.Close();
        } catch (CException* e) {
            e->Delete();
            ar.Abort();
            bOk = FALSE;
        }
    }
    ::GlobalUnlock(h);
    return bOk;
}

void CFODrawShape::ResetSaveData()
{
    const CFOCursorProperties* pCursor = GetDefaultCursorProperty();
    SetCursorByType(pCursor ? pCursor->GetCursorType() : 0);
    m_dCurrentValue = -1.0;
    m_strCurrentTextValue.Empty();
    m_bFirstDraw = TRUE;
    m_bHandleDataSaved = TRUE;
    m_nRotateAngle = 0;
    m_nSaveState = 0;
    m_szSave = CSize(0, 0);
    m_bExtRectDirty = TRUE;
    // The cached pens, brushes and fonts go with the held objects.
    ReleaseDrawingObjects();
}
