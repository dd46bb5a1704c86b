// Construction, copying and destruction of the drawing shape, its links to
// model and canvas, its observers and its id.
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CArchive.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/FOPDrawObjectCache.h"
#include "render/FOPGdiObjectCache.h"
#include "shapes/core/CFOBaseProperties.h"

#include <initializer_list>
#include <mbstring.h>
#include <stdlib.h>

IMPLEMENT_SERIAL(CFODrawShape, CFOBaseShape, VERSIONABLE_SCHEMA | 1)

UINT CFODrawShape::m_cFormat = 0;

namespace {
const FOPRect kNoRect(0, 0, 0, 0);

// A zeroed point array of nCount (at least one) points: the shape's own
// inline array when it is large enough, else the heap.
template <class T, size_t N> T* TakePoints(T (&inl)[N], int nCount)
{
    if (nCount <= int(N)) {
        for (T& t : inl)
            t = T();
        return inl;
    }
    return new T[nCount]();
}

template <class T, size_t N> void DropPoints(T*& p, T (&inl)[N])
{
    if (p != inl)
        delete[] p;
    p = nullptr;
}

// Shared by every new shape until one changes it.
const CString& DefaultStateCaption()
{
    static const CString s_str("Label");
    return s_str;
}
}

void CFODrawShape::InitMembers()
{
    m_nDragFlag = 0;
    m_rcEditBox = FOPRect();
    m_nReserved1 = 0;
    m_bLabelEditing = FALSE;
    m_nReserved2 = 0;
    m_bEditUseRect = FALSE;
    m_bEditUseHeight = FALSE;
    m_ptLabel = CPoint(0, 0);
    m_nTextEditState = 0;
    m_pWnd = nullptr;
    m_rcInvalid = kNoRect;
    m_bStateVisible = TRUE;
    m_bDisabled = FALSE;
    m_bStateLock = TRUE;
    m_nSaveState = 0;
    m_strStateCaption = DefaultStateCaption();
    m_nRotateAngle = 0;
    m_szSave = CSize(0, 0);
    m_szText = CSize(-1, -1);
    m_bSelected = FALSE;
    m_bFocus = FALSE;
    m_bValueChanged = FALSE;
    m_nSpare1 = 0;
    m_nFamilyState = 0;
    m_nNameIndex = 0;
    m_nSpare2 = -1;
    m_nSpare3 = -1;
    m_bFirstDraw = FALSE;
    m_nArchiveMark = 0;
    m_nSpare4 = 1;
    // The drawing-value cache is filled before it is read (DoPreProp).
    m_nCacheLineWidth = 0;
    m_crCacheLineColor = 0;
    m_crCacheBkColor = 0;
    m_crCachePatternColor = 0;
    m_nCacheBrushType = 0;
    m_crCacheShadowColor = 0;
    m_crCacheShadowPatternColor = 0;
    m_crCacheFontColor = 0;
    m_bCacheLabelShow = FALSE;
    m_bCacheValid = FALSE;
    m_bCacheNullPen = FALSE;
    m_bCacheDisabled = FALSE;
    m_nLinkState1 = -1;
    m_nLinkState2 = -1;
    m_nSpare5 = 0;
    m_nSpare6 = 0;
    for (int& n : m_nSpareInts)
        n = 0;
    m_pLineStartObject = nullptr;
    m_pLineEndObject = nullptr;
    m_nFlashTimerId = -1;
    m_nFlashCount = gfxData.m_nFlashCount;
    m_crFlash1 = RGB(255, 255, 255);
    m_nFlashStep = 0;
    m_crFlash2 = RGB(255, 255, 255);
    m_bFlashOn = TRUE;
    m_nFlashState = 0;
    m_bShowText = TRUE;
    m_bSpare7 = TRUE;
    m_pCurrentControl = nullptr;
    m_pEditCtrl = nullptr;
    m_pEditFont = nullptr;
    m_pMainShape = nullptr;
    m_pCloneSource = nullptr;
    m_bClipText = 0;
    m_rcLabelPos = kNoRect;
    m_bShowLabelAtFirst = FALSE;
    m_nShapeID = 0;
    m_pItemData = nullptr;
    m_lpShapePoints = nullptr;
    m_lpUserAnchors = nullptr;
    m_lpUserPoints = nullptr;
    m_nUserPointCount = 0;
    m_nPointCount = 0;
    m_lpTrackPoints = nullptr;
    m_lpShapeFloatPoints = nullptr;
    m_nTrackPointCount = 0;
    m_pFontObject = nullptr;
    m_pPenObject = nullptr;
    m_pBrushObject = nullptr;
    m_pTrackPenObject = nullptr;
    m_pNewTrackPen = nullptr;
    m_pMainPen = nullptr;
    m_pSecondPen = nullptr;
    m_pShadowPenObject = nullptr;
    m_pShadowBrushObject = nullptr;
    m_pDrawFont = nullptr;
    m_crSaveBkColor = 0;
    m_crSaveFontColor = 0;
    m_crSaveLineColor = 0;
    m_nSaveBrushType = 1;
    m_bSaveVisible = TRUE;
    m_crSavePatternColor = 0;
    m_nSaveLineWidth = 1;
    m_bPolyObject = FALSE;
    m_bEditPointAllowed = FALSE;
    m_pParentWnd = nullptr;
    m_hCursor = nullptr;
    m_bFillPropShow = TRUE;
    m_bLinePropShow = TRUE;
    m_bFontPropShow = TRUE;
    m_bShadowPropShow = TRUE;
    m_pMatrix = nullptr;
    m_nShapeVersion = 0;
    m_ptAnchor = m_ptTrackAnchor = CPoint(0, 0);
    m_ptExtAnchor = m_ptTrackExtAnchor = CPoint(0, 0);
    m_ptThirdAnchor = m_ptTrackThirdAnchor = CPoint(0, 0);
    m_ptFourAnchor = m_ptTrackFourAnchor = CPoint(0, 0);
    m_ptFiveAnchor = m_ptTrackFiveAnchor = CPoint(0, 0);
    m_ptCenterAnchor = m_ptTrackCenterAnchor = CPoint(0, 0);
    m_ptTextAnchor = m_ptTrackTextAnchor = CPoint(0, 0);
    m_nOutLength = 14;
    m_rcSave = kNoRect;
    m_nOrdNum = 0;
    m_pModel = nullptr;
    m_nIndexForLink = -1;
    m_nType = 0;
    m_nTabOrder = 0;
    m_bMainObj = FALSE;
    m_bTextWrap = TRUE;
    m_bEnableAddToSelect = TRUE;
    m_bCustPropInit = FALSE;
    m_dCurrentValue = -1.0;
    m_crHandleBkColor = 0;
    m_crHandleFontColor = 0;
    m_crHandleLineColor = 0;
    m_nHandleBrushType = 1;
    m_bHandleDataSaved = TRUE;
    m_bHandleVisible = TRUE;
    m_crHandlePatternColor = 0;
    m_nHandleLineWidth = 1;
    m_bHighlight = FALSE;
    m_bUpdate = FALSE;
}

CFODrawShape::CFODrawShape() : m_listProp(1024, 16, 16), m_listObservers(10)
{
    InitMembers();
}

CFODrawShape::CFODrawShape(const CFODrawShape& source)
    : CFOBaseShape(), m_listProp(1024, 16, 16), m_listObservers(10)
{
    InitMembers();
    m_rcPosition = kNoRect;
    m_rcSnap = kNoRect;
    m_bEditPointAllowed = source.m_bEditPointAllowed;
    m_bHandleDataSaved = source.m_bHandleDataSaved;
    *this = source;
}

CFODrawShape::~CFODrawShape()
{
    FOPHandleTable::Forget(this);
    WhenEndEdit(nullptr);
    // The flash timer lives on the canvas's window: stop it while the canvas
    // is still known.
    if (m_nFlashTimerId != -1 && m_pParentWnd)
        m_pParentWnd->UnregisterTimerEvent(m_nFlashTimerId);
    m_nFlashTimerId = -1;
    m_pParentWnd = nullptr;
    m_pEditCtrl = nullptr;
    m_pMainShape = nullptr;
    m_pWnd = nullptr;
    m_pModel = nullptr;
    m_listObservers.RemoveAll();
    VxDraw()->DoDisconnectData(this);
    m_pItemData = nullptr;
    FreePointArrays();
    delete m_pMatrix;
    m_pMatrix = nullptr;
    if (m_hCursor)
        ::DestroyCursor(m_hCursor);
    m_hCursor = nullptr;
    ReleaseDrawingObjects();
    // The fixed pens of selection and tracking live as long as the shape.
    for (CFOPenObject** pp : {&m_pNewTrackPen, &m_pMainPen, &m_pSecondPen}) {
        if (*pp)
            (*pp)->Release();
        *pp = nullptr;
    }
    delete m_pEditFont;
    m_pEditFont = nullptr;
    m_arAddi.RemoveAll();
    ClearAllProp();
    m_arPropIndex.RemoveAll();
    m_arColorStops.RemoveAll();
}

CFODrawShape& CFODrawShape::operator=(const CFODrawShape& source)
{
    if (this == &source)
        return *this;

    m_areaShape = source.m_areaShape;
    m_areaExt = source.m_areaExt;

    m_nFlashTimerId = -1;
    m_crFlash1 = RGB(255, 255, 255);
    m_crFlash2 = RGB(255, 255, 255);
    m_nFlashStep = 0;
    m_bFlashOn = TRUE;
    m_nFlashCount = source.m_nFlashCount;

    VxDraw()->DoDisconnectData(this);
    m_pItemData = nullptr;

    AllocMemory(source.m_nPointCount);
    AllocUserPointMemory(source.m_nUserPointCount);
    for (int i = 0; i < m_nPointCount; i++) {
        m_lpShapePoints[i] = source.m_lpShapePoints[i];
        m_lpShapeFloatPoints[i] = source.m_lpShapeFloatPoints[i];
    }
    for (int i = 0; i < m_nUserPointCount; i++) {
        m_lpUserPoints[i] = source.m_lpUserPoints[i];
        m_lpUserAnchors[i] = source.m_lpUserAnchors[i];
    }

    m_szText = CSize(-1, -1);

    delete m_pMatrix;
    m_pMatrix = nullptr;
    if (source.m_pMatrix) {
        m_pMatrix = new CFOMatrix(*source.m_pMatrix);
        m_pMatrix->m_bChanged = TRUE;
    }

    ClearAllProp();

    m_arAddi.RemoveAll();
    for (int i = 0; i < source.m_arAddi.GetSize(); i++) {
        FO_FIELD field;
        field.m_nId = source.m_arAddi[i].m_nId;
        field.m_strName = source.m_arAddi[i].m_strName;
        field.m_varValue = source.m_arAddi[i].m_varValue;
        m_arAddi.Add(field);
    }

    // Shared until one side changes a property.
    for (long i = 0; i < source.m_listProp.Count(); i++) {
        CFOBaseProperties* pProp = static_cast<CFOBaseProperties*>(source.m_listProp.GetAt(i));
        pProp->AddRef();
        m_listProp.Insert(pProp, m_listProp.Count());
    }

    m_arColorStops.RemoveAll();
    for (int i = 0; i < source.m_arColorStops.GetSize(); i++)
        m_arColorStops.Add(source.m_arColorStops[i]);

    m_listObservers.RemoveAll();

    m_nType = source.m_nType;
    m_bMainObj = source.m_bMainObj;
    m_bEditPointAllowed = source.m_bEditPointAllowed;
    m_bFillPropShow = source.m_bFillPropShow;
    m_bLinePropShow = source.m_bLinePropShow;
    m_bFontPropShow = source.m_bFontPropShow;
    m_bShadowPropShow = source.m_bShadowPropShow;
    m_nShapeVersion = source.m_nShapeVersion;
    m_nShapeID = source.m_nShapeID;

    const int nStartArrow = source.ReadInt(1400, gfxData.m_nDefStartArrow);
    const int nEndArrow = source.ReadInt(1401, gfxData.m_nDefEndArrow);

    m_ptAnchor = source.m_ptAnchor;
    m_dptAnchor = source.m_dptAnchor;
    m_ptExtAnchor = source.m_ptExtAnchor;
    m_dptExtAnchor = source.m_dptExtAnchor;
    m_ptThirdAnchor = source.m_ptThirdAnchor;
    m_dptThirdAnchor = source.m_dptThirdAnchor;
    m_ptFourAnchor = source.m_ptFourAnchor;
    m_dptFourAnchor = source.m_dptFourAnchor;
    m_ptFiveAnchor = source.m_ptFiveAnchor;
    m_dptFiveAnchor = source.m_dptFiveAnchor;
    m_ptCenterAnchor = source.m_ptCenterAnchor;
    m_dptCenterAnchor = source.m_dptCenterAnchor;
    m_ptTextAnchor = source.m_ptTextAnchor;
    m_dptTextAnchor = source.m_dptTextAnchor;
    m_bFirstDraw = source.m_bFirstDraw;
    m_strStateCaption = source.m_strStateCaption;
    m_bClipText = source.m_bClipText;
    m_bShowLabelAtFirst = source.m_bShowLabelAtFirst;
    m_strObjectName = source.m_strObjectName;
    m_strKeyId1 = source.m_strKeyId1;
    m_strValueCondition = source.m_strValueCondition;
    m_strObjectCaption = source.m_strObjectCaption;
    m_nFamilyState = source.m_nFamilyState;
    m_nOutLength = source.m_nOutLength;
    m_rcSave = source.m_rcSave;
    m_nOrdNum = source.m_nOrdNum;
    m_pModel = source.m_pModel;
    m_nIndexForLink = source.m_nIndexForLink;
    m_nTabOrder = source.m_nTabOrder;
    m_bTextWrap = source.m_bTextWrap;
    m_dCurrentValue = source.m_dCurrentValue;
    m_strCurrentTextValue = source.m_strCurrentTextValue;
    m_rcPosition = source.m_rcPosition;
    m_rcSnap = source.m_rcSnap;
    m_rcExtBound = source.m_rcExtBound;

    m_bUpdate = FALSE;
    m_bCustPropInit = FALSE;
    ReleaseDrawingObjects();
    m_pWnd = nullptr;
    m_bSelected = FALSE;
    m_bFocus = FALSE;

    BuildLineStartObject(nStartArrow);
    BuildLineEndObject(nEndArrow);

    SetCursorByType(source.GetCursorType());

    m_pModel = source.m_pModel;
    VxDraw()->DoCloneShape(this, int(source.m_nShapeID), source.m_strObjectName, source.m_strKeyId1,
                           source.GetKeyId2());
    return *this;
}

CFODrawShape* CFODrawShape::Copy() const
{
    return new CFODrawShape(*this);
}

void CFODrawShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    CFOBaseShape::Create(rcPos, strCaption);
    m_rcSave = rcPos;
    const CPoint ptCenter((rcPos.left + rcPos.right) / 2, (rcPos.top + rcPos.bottom) / 2);
    m_ptCenterAnchor = ptCenter;
    m_dptCenterAnchor = FOPFloat(ptCenter.x, ptCenter.y);
    m_rcLabelPos = kNoRect;
    SetCurrentValue(20.0);
    SetObjectCaption(strCaption);
    UpdateDataManager();
}

void CFODrawShape::Create(const FOPSimplePolygon& poly, const CString& strCaption)
{
    const int n = poly.GetPointCount();
    CArray<CPoint, CPoint> arPoints;
    arPoints.SetSize(n);
    for (int i = 0; i < n; i++)
        arPoints[i] = CPoint(poly[i].x, poly[i].y);
    const CRect rcBound = n > 0 ? CFODrawHelper::GetBoundRect(arPoints.GetData(), n) : CRect();
    CFOBaseShape::Create(FOPRect(rcBound), strCaption);
    AllocMemory(n);
    for (int i = 0; i < n; i++)
        m_lpShapePoints[i] = arPoints[i];
    m_rcLabelPos = kNoRect;
    m_rcSave = FOPRect(rcBound);
    const CPoint ptCenter((m_rcSave.left + m_rcSave.right) / 2, (m_rcSave.top + m_rcSave.bottom) / 2);
    m_ptCenterAnchor = ptCenter;
    m_dptCenterAnchor = FOPFloat(ptCenter.x, ptCenter.y);
    SetCurrentValue(20.0);
    SetObjectCaption(strCaption);
    UpdateDataManager();
}

BOOL CFODrawShape::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL CFODrawShape::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}

void CFODrawShape::SetModel(CFODataModel* pModel)
{
    m_pModel = pModel;
}

void CFODrawShape::SetParentWnd(CFOPCanvasCore* pCanvas)
{
    m_pParentWnd = pCanvas;
}

CFOPCanvasCore* CFODrawShape::GetParentWnd()
{
    if (!m_pParentWnd && m_pModel)
        m_pParentWnd = dynamic_cast<CFOPCanvasCore*>(m_pModel->GetFirstObserver());
    return m_pParentWnd;
}

int CFODrawShape::GetSnapLen() const
{
    if (!m_pModel)
        return 8;
    const int n = m_pModel->m_nPickDistance / 6;
    return n < 3 ? 3 : n;
}

long CFODrawShape::GetShapeID()
{
    if (m_nShapeID == 0) {
        const int a = rand();
        const int b = rand();
        m_nShapeID = long(a * b);
    }
    return m_nShapeID;
}

void CFODrawShape::SetItemData(CObject* pData)
{
    if (pData == m_pItemData)
        return;
    delete m_pItemData;
    m_pItemData = pData;
}

void CFODrawShape::AttachObserver(CFOObserver* pObserver)
{
    if (pObserver && !m_listObservers.Find(pObserver))
        m_listObservers.AddTail(pObserver);
}

void CFODrawShape::DetachObserver(CFOObserver* pObserver)
{
    POSITION pos = m_listObservers.Find(pObserver);
    if (pos)
        m_listObservers.RemoveAt(pos);
}

void CFODrawShape::NotifyObserver(LONG lHint, CObject* pHint)
{
    POSITION pos = m_listObservers.GetHeadPosition();
    while (pos) {
        // The next position is taken first: the observer may detach itself.
        CFOObserver* pObserver = static_cast<CFOObserver*>(m_listObservers.GetNext(pos));
        pObserver->UpdateObserver(this, lHint, pHint);
    }
}

void CFODrawShape::RemoveAllObserver()
{
    m_listObservers.RemoveAll();
}

void CFODrawShape::FreePointArrays()
{
    DropPoints(m_lpShapePoints, m_ptInlineShape);
    DropPoints(m_lpShapeFloatPoints, m_fptInlineShape);
    DropPoints(m_lpUserPoints, m_ptInlineUser);
    DropPoints(m_lpUserAnchors, m_fptInlineUser);
    DropPoints(m_lpTrackPoints, m_ptInlineTrack);
    m_lpShapePoints = nullptr;
    m_lpShapeFloatPoints = nullptr;
    m_lpUserPoints = nullptr;
    m_lpUserAnchors = nullptr;
    m_lpTrackPoints = nullptr;
    m_nPointCount = 0;
    m_nUserPointCount = 0;
    m_nTrackPointCount = 0;
}

void CFODrawShape::AllocMemory(int nCount)
{
    if (nCount < 0)
        return;
    DropPoints(m_lpShapePoints, m_ptInlineShape);
    DropPoints(m_lpShapeFloatPoints, m_fptInlineShape);
    m_lpShapePoints = TakePoints(m_ptInlineShape, nCount);
    m_lpShapeFloatPoints = TakePoints(m_fptInlineShape, nCount);
    m_nPointCount = nCount;
    TrackAllocMemory(nCount);
}

void CFODrawShape::AllocUserPointMemory(int nCount)
{
    if (nCount < 0)
        return;
    DropPoints(m_lpUserPoints, m_ptInlineUser);
    DropPoints(m_lpUserAnchors, m_fptInlineUser);
    m_lpUserPoints = TakePoints(m_ptInlineUser, nCount);
    m_lpUserAnchors = TakePoints(m_fptInlineUser, nCount);
    m_nUserPointCount = nCount;
}

void CFODrawShape::TrackAllocMemory(int nCount)
{
    if (nCount < 0)
        return;
    DropPoints(m_lpTrackPoints, m_ptInlineTrack);
    m_lpTrackPoints = TakePoints(m_ptInlineTrack, nCount);
    m_nTrackPointCount = nCount;
}

void CFODrawShape::UpdateDataManager()
{
    for (int i = 0; i < m_nPointCount; i++)
        m_lpShapeFloatPoints[i] = FOPFloat(m_lpShapePoints[i].x, m_lpShapePoints[i].y);
    for (int i = 0; i < m_nUserPointCount; i++)
        m_lpUserAnchors[i] = FOPFloat(m_lpUserPoints[i].x, m_lpUserPoints[i].y);
    GetValidateMatrix()->InitMatrix();
    if (m_nShapeID == 0)
        GetShapeID();
}

CFOMatrix* CFODrawShape::GetMatrixData() const
{
    return m_pMatrix;
}

CFOMatrix* CFODrawShape::GetValidateMatrix() const
{
    // The matrix is made on first need; the pointer is a cache of the shape.
    if (!m_pMatrix)
        const_cast<CFODrawShape*>(this)->m_pMatrix = new CFOMatrix;
    return m_pMatrix;
}

void CFODrawShape::SetMatrixData(CFOMatrix* pMatrix)
{
    if (pMatrix == m_pMatrix)
        return;
    delete m_pMatrix;
    m_pMatrix = pMatrix;
}

void CFODrawShape::ReleaseFontObject()
{
    // A drawing font may belong to the drawing object cache.
    if (m_pDrawFont && !FOPDrawObjectCache::Release(m_pDrawFont))
        delete m_pDrawFont;
    m_pDrawFont = nullptr;
    if (m_pFontObject)
        m_pFontObject->Release();
    m_pFontObject = nullptr;
}

void CFODrawShape::ReleasePenObject()
{
    if (m_pPenObject)
        m_pPenObject->Release();
    m_pPenObject = nullptr;
}

void CFODrawShape::ReleaseBrushObject()
{
    if (m_pBrushObject)
        m_pBrushObject->Release();
    m_pBrushObject = nullptr;
}

void CFODrawShape::ReleaseShadowBrushObject()
{
    if (m_pShadowBrushObject)
        m_pShadowBrushObject->Release();
    m_pShadowBrushObject = nullptr;
    if (m_pShadowPenObject)
        m_pShadowPenObject->Release();
    m_pShadowPenObject = nullptr;
}

void CFODrawShape::ReleaseTrackPenObject()
{
    if (m_pTrackPenObject)
        m_pTrackPenObject->Release();
    m_pTrackPenObject = nullptr;
}

void CFODrawShape::ReleaseDrawingObjects()
{
    ReleaseFontObject();
    ReleasePenObject();
    ReleaseBrushObject();
    ReleaseTrackPenObject();
    ReleaseShadowBrushObject();
    auto releaseAll = [](CPtrArray& ar) {
        for (int i = 0; i < ar.GetSize(); i++)
            if (ar[i])
                static_cast<FOIUnknown*>(ar[i])->Release();
        ar.RemoveAll();
    };
    releaseAll(m_arPenCache);
    releaseAll(m_arBrushCache);
    releaseAll(m_arFontCache);
    delete m_pDrawFont;
    m_pDrawFont = nullptr;
}

BOOL FOIsSingleByteText(const CString& strText)
{
    const int n = strText.GetLength();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(static_cast<const char*>(strText));
    for (int i = 0; i + 1 < n; i += 2)
        if (p[i] >= 0xA0)
            return FALSE;
    return TRUE;
}

const char* FOPStrStrI(const char* lpszHaystack, const char* lpszNeedle)
{
    if (!lpszHaystack || !*lpszHaystack || !lpszNeedle)
        return nullptr;
    const size_t nNeedle = strlen(lpszNeedle);
    const size_t nHay = strlen(lpszHaystack);
    for (size_t i = 0; i + nNeedle <= nHay; i++) {
        if (_mbsnbicmp(reinterpret_cast<const unsigned char*>(lpszHaystack + i),
                       reinterpret_cast<const unsigned char*>(lpszNeedle), nNeedle) == 0)
            return lpszHaystack + i;
    }
    return nullptr;
}
