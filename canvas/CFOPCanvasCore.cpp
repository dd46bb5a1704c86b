#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPathSegment.h"

#include "canvas/CFOPLineHandle.h"
#include "canvas/CFOPRulerBar.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CView.h"
#include "framework/CWinThread.h"
#include "geometry/FOPathSegment.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/FOPGdiObjectCache.h"
#include "shapes/core/CFOBaseProperties.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"
#include "canvas/FOPMsgHandleTool.h"
#include "framework/CMenu.h"
#include "model/FOActionMacros.h"
#include "ui/windows/CFOPanWnd.h"
#include "uikit/CFOToolTipsWnd.h"

namespace {

template <class T> void ReleaseShared(T*& p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

// The slot's brush, taken from the cache with one reference on first use.
CBrush* HeldBrush(CFOBrushObject*& pSlot, COLORREF cr)
{
    if (!pSlot) {
        FOBrushInfo info;
        info.m_nBrushType = 1;
        info.m_crBrush = cr;
        CFOSmartPtr<CFOBrushObject> sp(new CFOBrushObject);
        sp->SetBrushInfo(info);
        CFOBrushCache::GetInstance()->FindBrush(sp);
        pSlot = sp.GetPointer();
        pSlot->AddRef();
    }
    return pSlot->GetBrush();
}

CPen* HeldPen(CFOPenObject*& pSlot, int nStyle, int nWidth, COLORREF cr)
{
    if (!pSlot) {
        FOPenInfo info;
        info.m_nPenStyle = nStyle;
        info.m_nPenWidth = nWidth;
        info.m_crPen = cr;
        CFOSmartPtr<CFOPenObject> sp(new CFOPenObject);
        sp->SetPenInfo(info);
        CFOPenCache::GetInstance()->FindPen(sp);
        pSlot = sp.GetPointer();
        pSlot->AddRef();
    }
    return pSlot->GetPen();
}

int PropId(CFOBaseProperties* p)
{
    return p->GetPropId();
}

} // namespace

UINT FOPGetShapeChangedMessage()
{
    static const UINT nMsg = ::RegisterWindowMessageA("FOP_WM_SHAPECHANGED");
    return nMsg;
}

UINT FOPGetViewUpdateMessage()
{
    static const UINT nMsg = ::RegisterWindowMessageA("FOP_WM_VIEW_UPDATE");
    return nMsg;
}

// Known to hosts by its registration name, which differs from its own.
UINT FOPGetViewValidMessage()
{
    static const UINT nMsg = ::RegisterWindowMessageA("FOP_WM_ACTIVATE_VIEW");
    return nMsg;
}

CFOPCanvasCore::CFOPCanvasCore()
    : m_szHandleSize(gfxData.m_szHandleSize), m_pZoomList(new CFOPZoomList(this)),
      m_bSideHandles(gfxData.m_bSideHandleStyle)
{
    RotationMarkSize = gfxData.m_szHandleSize;
    SavedHandleLocationOption = gfxData.m_bSizingHandles;
    LoadCommandLabels();
    TrackLiveCanvas(this, TRUE);
}

CFOPCanvasCore::~CFOPCanvasCore()
{
    TrackLiveCanvas(this, FALSE);
    StopFlashing(FALSE);
    delete DragFrame;
    DragFrame = nullptr;
    m_listMultiSelHandles.Clear();
    m_listNormalHandles.Clear();
    m_listPlusHandles.Clear();
    m_listSpotHandles.Clear();
    m_listExtraHandles.Clear();
    m_listLastSelectShapes.RemoveAll();
    m_listHitShapes.RemoveAll();
    m_listBoundShapes.RemoveAll();
    const BOOL bLock = LockUpdate(TRUE);
    ClearAllAdditionalHandle();
    delete m_pArcSegment;
    m_pArcSegment = nullptr;
    DestroyMemory();
    RebuildBufferPalette(nullptr);
    delete m_pZoomList;
    m_pZoomList = nullptr;
    if (m_pCurrentModel)
        m_pCurrentModel->DetachObserver(this);
    m_pCurrentModel = nullptr;
    delete m_pCurActionMacro;
    m_pCurActionMacro = nullptr;
    DetachFindCanvas(this);
    ReleaseShared(m_pEditShape);
    ReleaseShared(m_pFocusShape);
    ReleaseShared(PickedShape);
    delete m_pContextMenu;
    m_pContextMenu = nullptr;
    HidePanWnd();
    delete m_pMirrorLine;
    m_pMirrorLine = nullptr;
    if (m_hDrawingCursor) {
        ::DestroyCursor(m_hDrawingCursor);
        m_hDrawingCursor = nullptr;
    }
    ReleasePressShapes();
    HoldShape(m_pHitShape, nullptr);
    HoldShape(InPlaceEditShape, nullptr);
    ReleaseShared(DropFeedbackShape);
    HoldPortTarget(nullptr);
    ReleaseDispatchShapes();
    HoldPort(LinkStartPort, nullptr);
    HoldPort(LinkEndPort, nullptr);
    delete static_cast<FOPathSegment*>(HitPathSegment);
    HitPathSegment = nullptr;
    ReleaseShared(m_spNewTrackPen);
    ReleaseShared(m_pTrackLinkShape);
    m_palBuffer.DeleteObject();
    ClearDropShapesList();
    ClearDefaultAllProp();
    m_listSelectShapes.RemoveAll();
    m_listTrackShapes.RemoveAll();
    m_listPathMarks.Clear();
    delete m_pPickedSpot;
    m_pPickedSpot = nullptr;
    m_arTrackPoints.RemoveAll();
    m_arMultiSelPoints.RemoveAll();
    for (POSITION pos = m_listPlugins.GetHeadPosition(); pos;)
        delete m_listPlugins.GetNext(pos);
    m_listPlugins.RemoveAll();
    LockUpdate(bLock);
    ReleaseShared(m_spPrimaryBrush);
    ReleaseShared(m_spLockBrush);
    ReleaseShared(m_spSecondaryBrush);
    ReleaseShared(m_spRedBrush);
    ReleaseShared(m_spFocusPen);
    ReleaseShared(m_spLinkPen);
    ReleaseShared(m_spDotLinePen);
    ReleaseShared(m_spBorderPen);
    ReleaseShared(m_spTrackLinePen);
    ReleaseShared(m_spRulerCornerPen);
    delete m_pHorzRuler;
    delete m_pVertRuler;
    m_pHorzRuler = m_pVertRuler = nullptr;
}

void CFOPCanvasCore::SetCurrentModel(CFODataModel* pModel)
{
    if (!pModel)
        return;
    if (m_pCurrentModel)
        m_pCurrentModel->DetachObserver(this);
    m_pCurrentModel = pModel;
    pModel->AttachObserver(this);
    pModel->SetMapMode(m_nMapMode);
    if (CFODrawShape* pForm = pModel->GetSizeFormShape()) {
        const CRect rc = GetFormRect();
        pForm->SetPointAt(0, CPoint(rc.left, rc.top));
        pForm->SetPointAt(1, CPoint(rc.right, rc.top));
        pForm->SetPointAt(2, CPoint(rc.right, rc.bottom));
        pForm->SetPointAt(3, CPoint(rc.left, rc.bottom));
        pForm->SetPrevRect(pForm->GetBoundRect());
        pForm->UpdateComp();
    }
    CFODrawShapeSet* pShapes = pModel->GetShapes();
    for (long i = 0; i < pShapes->GetCount(); i++)
        if (CFODrawShape* pShape = static_cast<CFODrawShape*>(pShapes->GetAt(i)))
            pShape->SetParentWnd(this);
    DoChangeModel(pModel);
    if (m_pPanWnd)
        HidePanWnd();
}

// ---- Default properties

CFOBaseProperties* CFOPCanvasCore::FindDefaultProperty(int nId) const
{
    for (int i = 0; i < m_listDefaultProps.GetSize(); i++) {
        CFOBaseProperties* p = static_cast<CFOBaseProperties*>(m_listDefaultProps[i]);
        if (PropId(p) == nId)
            return p;
    }
    return nullptr;
}

BOOL CFOPCanvasCore::AddNewDefaultProperty(CFOBaseProperties& prop)
{
    if (FindDefaultProperty(PropId(&prop)))
        return FALSE;
    CFOBaseProperties* pCopy = prop.Copy();
    if (!pCopy)
        return FALSE;
    m_listDefaultProps.Add(pCopy);
    return TRUE;
}

BOOL CFOPCanvasCore::AddNewDefaultPropertyPtr(CFOBaseProperties* pProp)
{
    if (!pProp)
        return FALSE;
    const BOOL bAdded = AddNewDefaultProperty(*pProp);
    delete pProp;
    return bAdded;
}

void CFOPCanvasCore::ClearDefaultAllProp()
{
    for (int i = 0; i < m_listDefaultProps.GetSize(); i++)
        delete static_cast<CFOBaseProperties*>(m_listDefaultProps[i]);
    m_listDefaultProps.RemoveAll();
}

BOOL CFOPCanvasCore::PutDefaultPropValue(const int& nPropId, const FO_VALUE& value)
{
    for (int i = 0; i < m_listDefaultProps.GetSize(); i++)
        if (static_cast<CFOBaseProperties*>(m_listDefaultProps[i])->PutValue(nPropId, value))
            return TRUE;
    return FALSE;
}

BOOL CFOPCanvasCore::GetDefaultPropValue(FO_VALUE& value, const int& nPropId)
{
    for (int i = 0; i < m_listDefaultProps.GetSize(); i++)
        if (static_cast<CFOBaseProperties*>(m_listDefaultProps[i])->GetValue(value, nPropId))
            return TRUE;
    return FALSE;
}

void CFOPCanvasCore::DoInitShapeProperties(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    for (int i = 0; i < m_listDefaultProps.GetSize(); i++)
        pShape->ReCreateProperty(static_cast<CFOBaseProperties*>(m_listDefaultProps[i]));
}

void CFOPCanvasCore::DoInitShapesProperties(CFOCanvasShapeList* pList)
{
    if (!pList)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        DoInitShapeProperties(pList->GetNext(pos));
}

CFODrawShape* CFOPCanvasCore::FOGetShape(CFOCanvasShapeList* pList, int nIndex)
{
    if (!pList)
        return nullptr;
    POSITION pos = pList->FindIndex(nIndex);
    return pos ? pList->GetAt(pos) : nullptr;
}

// ---- Pens and brushes

CPen* CFOPCanvasCore::GetNewTrackPen()
{
    return HeldPen(m_spNewTrackPen, PS_DASH, 0, 0);
}

CBrush* CFOPCanvasCore::GetPrimaryBrush()
{
    return HeldBrush(m_spPrimaryBrush, gfxData.m_crSelectComp);
}

CBrush* CFOPCanvasCore::GetSecondaryBrush()
{
    return HeldBrush(m_spSecondaryBrush, gfxData.m_crUnSelectComp);
}

CBrush* CFOPCanvasCore::GetLockBrush()
{
    return HeldBrush(m_spLockBrush, ::GetSysColor(COLOR_BTNFACE));
}

CBrush* CFOPCanvasCore::GetRedBrush()
{
    return HeldBrush(m_spRedBrush, 0x0000FF);
}

void CFOPCanvasCore::SetPrimarySelectionColor(COLORREF cr)
{
    ReleaseShared(m_spPrimaryBrush);
    HeldBrush(m_spPrimaryBrush, cr);
    InvalidateRectExtend(GetTotalSelectBoundRect());
}

void CFOPCanvasCore::SetSecondarySelectionColor(COLORREF cr)
{
    ReleaseShared(m_spSecondaryBrush);
    HeldBrush(m_spSecondaryBrush, cr);
    InvalidateRectExtend(GetTotalSelectBoundRect());
}

CPen* CFOPCanvasCore::GetFocusPen()
{
    return HeldPen(m_spFocusPen, PS_SOLID, 2, gfxData.m_crFocusLinkPen);
}

CPen* CFOPCanvasCore::GetLinkPen()
{
    return HeldPen(m_spLinkPen, PS_SOLID, 3, gfxData.m_crFocusLinkPen);
}

CPen* CFOPCanvasCore::GetDotLinePen()
{
    return HeldPen(m_spDotLinePen, PS_DOT, 0, gfxData.m_crDottedLine);
}

CPen* CFOPCanvasCore::GetBorderPen()
{
    return HeldPen(m_spBorderPen, PS_DOT, gfxData.m_nBorderPenWidth, gfxData.m_crBorderPen);
}

CPen* CFOPCanvasCore::GetTrackLinePen()
{
    // The drawing mode is read once, when the pen is made.
    const BOOL bCAD = gfxData.m_bCADDrawing;
    return HeldPen(m_spTrackLinePen, PS_SOLID, bCAD ? 1 : 0, bCAD ? 0x0099FF : gfxData.m_crTrackLine);
}

CPen* CFOPCanvasCore::GetRulerCornerPen()
{
    return HeldPen(m_spRulerCornerPen, PS_DOT, 0, 0xFFDCD5);
}

void CFOPCanvasCore::SetHandleSize(const CSize& size)
{
    m_szHandleSize = size;
    m_bHandlesDirty = TRUE;
    UpdateShapes(&m_listSelectShapes, CPoint(0, 0));
}

// ---- Activation, rectangles, formats

void CFOPCanvasCore::OnFOPActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (CWnd* pMain = AfxGetMainWnd()) {
        if (bActivate && !IsLockUpdate() && dynamic_cast<CView*>(m_pCanvasWnd))
            ::SendMessageA(pMain->GetSafeHwnd(), FOPGetViewValidMessage(), WPARAM(pActivateView),
                           LPARAM(pDeactiveView));
        StopMouseCapture();
    }
    if (m_bActive != bActivate) {
        m_bActive = bActivate;
        if (bActivate && !IsLockUpdate() && HasCanvasWindow())
            ::SendMessageA(m_pCanvasWnd->GetSafeHwnd(), WM_CANCELMODE, 0, 0);
    }
    if (bActivate && !IsLockUpdate()) {
        struct Broadcast
        {
            static BOOL CALLBACK Send(HWND hWnd, LPARAM lp)
            {
                ::SendMessageA(hWnd, FOPGetViewUpdateMessage(), WPARAM(lp), 100);
                return TRUE;
            }
        };
        ::EnumThreadWindows(::GetCurrentThreadId(), &Broadcast::Send, LPARAM(this));
    }
}

int CFOPCanvasCore::StopMouseCapture()
{
    if (HasCapture()) {
        // The capture notice this sends is the canvas's own doing.
        const BOOL bWas = ReleasingCapture;
        ReleasingCapture = TRUE;
        ::ReleaseCapture();
        ReleasingCapture = bWas;
    }
    return HasCapture() ? 0 : 1;
}

void CFOPCanvasCore::GetTrueClientRectangle(CRect& rc)
{
    rc.SetRect(0, 0, 0, 0);
    if (HasCanvasWindow())
        ::GetClientRect(m_pCanvasWnd->GetSafeHwnd(), &rc);
    rc.right += 1;
    rc.bottom += 1;
}

CRect CFOPCanvasCore::GetCanvasWndRect()
{
    CRect rc;
    if (m_bPrinting)
        rc = m_rcPrintDraw;
    else
        GetTrueClientRectangle(rc);
    if (rc.right < rc.left || rc.bottom < rc.top)
        rc.SetRect(0, 0, 0, 0);
    return rc;
}

CRect CFOPCanvasCore::GetFormRect()
{
    return CRect(m_pCurrentModel->GetPagePosition());
}

UINT CFOPCanvasCore::GetFormType()
{
    CFOFormProperties* pForm = m_pCurrentModel->GetDefaultProperty();
    return pForm ? pForm->GetType() : 0;
}

BOOL CFOPCanvasCore::IsExchangeFormatSupported(UINT cf) const
{
    switch (cf) {
    case CF_UNICODETEXT:
    case CF_TEXT:
    case CF_OEMTEXT:
    case CF_BITMAP:
    case CF_ENHMETAFILE:
        return TRUE;
    }
    const WORD w = WORD(cf);
    return w == CFOPVisualProxy::m_foCfDraw || w == CFOPVisualProxy::m_foCfTable ||
           w == CFOPVisualProxy::m_foCfSdrTable;
}

void CFOPCanvasCore::NotifyMainWnd()
{
    if (IsLockUpdate())
        return;
    if (CWnd* pMain = AfxGetMainWnd())
        if (::IsWindow(pMain->GetSafeHwnd()))
            ::SendMessageA(pMain->GetSafeHwnd(), FOPGetShapeChangedMessage(), 0, 0);
}
