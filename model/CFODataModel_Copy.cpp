// Copying a whole document, clearing it as one undoable step, and
// reconnecting its links after a load or a copy.
#include "model/CFODataModel.h"

#include <cstring>
#include <memory>
#include <new>

#include "canvas/CFOPCanvasCore.h"
#include "model/CFOPLayer.h"
#include "model/FOUndoActions.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"

namespace {

constexpr int kClearAllDeleteProtect = 1306;

// A global-memory block copied; null for null.
HGLOBAL DuplicateCopyGlobal(HGLOBAL hSrc)
{
    if (!hSrc)
        return nullptr;
    const SIZE_T n = ::GlobalSize(hSrc);
    HGLOBAL hNew = n ? ::GlobalAlloc(GMEM_MOVEABLE, n) : nullptr;
    if (!hNew)
        return nullptr;
    const void* pSrc = ::GlobalLock(hSrc);
    void* pDst = ::GlobalLock(hNew);
    if (pSrc && pDst)
        memcpy(pDst, pSrc, n);
    if (pDst)
        ::GlobalUnlock(hNew);
    if (pSrc)
        ::GlobalUnlock(hSrc);
    if (!pSrc || !pDst) {
        ::GlobalFree(hNew);
        return nullptr;
    }
    return hNew;
}

// The links a document holds at its top level and inside its composites.
void CollectCopyLinks(const CFODrawShapeSet& shapes, CFODrawShapeSet& links)
{
    for (long i = 0; i < shapes.GetCount(); ++i) {
        CFODrawShape* p = static_cast<CFODrawShape*>(shapes.GetAt(i));
        if (dynamic_cast<CFOLinkShape*>(p)) {
            links.AddTail(p);
        } else if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(p)) {
            CFOShapeList inner;
            pPorts->AddToLinks(&inner);
            for (POSITION pos = inner.GetHeadPosition(); pos;)
                links.AddTail(inner.GetNext(pos));
        }
    }
}

} // namespace

CFODataModel::CFODataModel(const CFODataModel& source) : CFODataModel(FieldsOnly())
{
    EndEditingBack(TRUE);
    m_bOldLinkLayout = TRUE;
    m_nTotalPrintPages = 1;
    m_nCurrentPrintPage = 0;
    m_nLinkState = 0;
    m_bModified = FALSE;
    m_bLinePropShow = TRUE;
    m_nLoadState = 0;
    m_bOwnDrag = FALSE;
    m_pActiveObserver = nullptr;
    m_bRectsDirty = TRUE;
    m_strFileName.Empty();
    m_bFormMode = FALSE;
    m_bFontPropShow = source.m_bFontPropShow;
    m_bEnableSnapToControlHandle = source.m_bEnableSnapToControlHandle;
    m_bEnableSnapToPort = source.m_bEnableSnapToPort;
    m_bEnableSnapDynGrid = source.m_bEnableSnapDynGrid;
    m_bEnableSnapToSpot = source.m_bEnableSnapToSpot;
    m_bEnableSnapToIntersectPoint = source.m_bEnableSnapToIntersectPoint;
    m_bEnableSnapToHelpLine = source.m_bEnableSnapToHelpLine;
    m_bEnableSnapToPageBorder = source.m_bEnableSnapToPageBorder;
    m_bEnableSnapAidLine = source.m_bEnableSnapAidLine;
    m_bDisableDrag = source.m_bDisableDrag;
    m_bEnableUniqueCaption = source.m_bEnableUniqueCaption;
    m_bEnableUniqueName = source.m_bEnableUniqueName;
    m_bPointLimitWithPage = source.m_bPointLimitWithPage;
    m_nMapMode = source.m_nMapMode;
    m_Version = source.m_Version;
    m_rcDragLimit = source.m_rcDragLimit;
    m_nUIUnit = source.m_nUIUnit;
    m_UIScale = source.m_UIScale;
    m_bFormFreeSize = source.IsFormFreeSize();
    m_bPortShow = source.IsPortShow();
    m_bLockWithPages = source.IsLockWithPages();
    m_pPrintFont = nullptr;
    m_rcInvalid = FOPRect(0, 0, 0, 0);
    m_rcFormChange = FOPRect(0, 0, 0, 0);
    m_nCacheState = 0;
    m_nReserved = 0;
    *this = source;
}

CFODataModel* CFODataModel::Copy() const
{
    return new (std::nothrow) CFODataModel(*this);
}

CFODataModel& CFODataModel::operator=(const CFODataModel& source)
{
    if (this == &source)
        return *this;
    EndEditingBack(TRUE);

    m_bFormMode = source.IsFormMode();
    m_bFormFreeSize = source.IsFormFreeSize();
    m_strHeaderLeft = source.m_strHeaderLeft;
    m_strHeaderCenter = source.m_strHeaderCenter;
    m_strHeaderRight = source.m_strHeaderRight;
    m_strFooterLeft = source.m_strFooterLeft;
    m_strFooterCenter = source.m_strFooterCenter;
    m_strFooterRight = source.m_strFooterRight;
    m_bLinePropShow = source.m_bLinePropShow;
    m_bFontPropShow = source.m_bFontPropShow;
    m_strPrintFaceName = source.m_strPrintFaceName;
    m_crPrintFont = source.m_crPrintFont;
    m_nPrintHeight = source.m_nPrintHeight;
    m_nPrintWeight = source.m_nPrintWeight;
    m_bPrintItalic = source.m_bPrintItalic;
    m_bPrintUnderline = source.m_bPrintUnderline;
    m_bPrintStrikeout = source.m_bPrintStrikeout;
    m_nPrintPointSize = source.m_nPrintPointSize;

    m_rcPage = source.GetPagePosition();
    m_dPageWidth = source.m_dPageWidth;
    m_dPageHeight = source.m_dPageHeight;
    m_Version = source.m_Version;
    m_bPortShow = source.m_bPortShow;
    m_bEnableUniqueName = source.m_bEnableUniqueName;
    m_bLockWithPages = source.IsLockWithPages();
    m_bEnableUniqueCaption = source.m_bEnableUniqueCaption;
    m_bGridPrintable = source.m_bGridPrintable;
    m_nPageWidthPages = source.m_nPageWidthPages;
    m_nPageHeightPages = source.m_nPageHeightPages;
    m_bBorderShow = source.m_bBorderShow;
    m_nMapMode = source.m_nMapMode;
    m_bHlpLineVisible = source.m_bHlpLineVisible;
    m_bEnableSnapToControlHandle = source.m_bEnableSnapToControlHandle;
    m_bEnableSnapToPort = source.m_bEnableSnapToPort;
    m_bEnableSnapDynGrid = source.m_bEnableSnapDynGrid;
    m_bEnableSnapToSpot = source.m_bEnableSnapToSpot;
    m_bEnableSnapToIntersectPoint = source.m_bEnableSnapToIntersectPoint;
    m_bEnableSnapToHelpLine = source.m_bEnableSnapToHelpLine;
    m_bEnableSnapToPageBorder = source.m_bEnableSnapToPageBorder;
    m_bEnableSnapAidLine = source.m_bEnableSnapAidLine;
    m_bDisableDrag = source.m_bDisableDrag;
    m_rcDragLimit = source.m_rcDragLimit;
    m_nUIUnit = source.m_nUIUnit;
    m_UIScale = source.m_UIScale;
    m_bEnableInsertPortWithin = source.m_bEnableInsertPortWithin;
    m_nFileVersion = source.m_nFileVersion;
    m_bKeepPorts = source.m_bKeepPorts;
    m_DefaultStyle = source.m_DefaultStyle;
    m_nShapeFlag = source.m_nShapeFlag;

    // The background: a copy of the source's, bound to this model.
    delete m_BackParts.pBack;
    m_BackParts.pBack = nullptr;
    m_bmpCache.DeleteObject();
    m_nReserved = 0;
    CFODataModel& src = const_cast<CFODataModel&>(source);
    // A source whose background is being edited holds the background layer
    // in its list and parks its own shapes: the copy is made of the
    // document as it stands outside back editing.
    const BOOL bSourceEditing = src.m_BackParts.pBack && src.m_BackParts.pBack->IsEditing();
    if (source.m_BackParts.pBack) {
        m_BackParts.pBack = source.m_BackParts.pBack->Copy();
        if (m_BackParts.pBack)
            m_BackParts.pBack->SetModel(this);
    }
    if (bSourceEditing && m_BackParts.pBack)
        CopyEditedBackLayer(src);

    m_InViewShapes.RemoveAll();
    ClearAllProp();
    for (POSITION pos = source.m_listProperties.GetHeadPosition(); pos;)
        if (CFOBaseProperties* pProp = source.m_listProperties.GetNext(pos))
            if (CFOBaseProperties* pCopy = pProp->Copy()) {
                m_listProperties.AddHead(pCopy);
                pCopy->Release();
            }

    m_Shapes.RemoveAll();
    CFOPCanvasCore* pCanvas = dynamic_cast<CFOPCanvasCore*>(GetFirstObserver());
    CFODrawShapeSet links;
    CFODrawShapeSet document;
    if (bSourceEditing) {
        for (long i = 0; i < src.m_BackEditList.Count(); ++i)
            document.AddTail(static_cast<CFODrawShape*>(src.m_BackEditList.GetAt(i)));
    } else {
        document = src.m_Shapes;
    }
    // The source's links record the numbers of their ends now, so that the
    // copies find the copied shapes at the same numbers.
    src.ResetLinkNames(document, 0);
    for (long i = 0; i < document.GetCount(); ++i) {
        CFODrawShape* s = static_cast<CFODrawShape*>(document.GetAt(i));
        if (!s)
            continue;
        s->SaveCurrentData();
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(s))
            pComp->ResetHandleDataX();
        else
            s->ResetHandleData();
        CFODrawShape* c = s->Copy();
        if (!c)
            continue;
        c->AddRef();
        c->SetModel(this);
        c->SetShapeID(0);
        c->SetObjectName("");
        c->SetKeyId1("");
        c->SetMainShape(nullptr);
        c->m_bInModel = 1;
        c->m_bChangeMark = 1;
        c->m_nOrderIndex = int(m_Shapes.GetCount());
        c->SetParentWnd(pCanvas);
        m_Shapes.AddTail(c);
        c->DoEndPropChange();
        DoAfterAdd(c);
        c->Release();
    }
    CollectCopyLinks(m_Shapes, links);

    ClearAllHelpLines();
    for (long i = 0; i < source.m_HelpLines.GetCount(); ++i)
        if (const CFOPHelpLine* pLine = source.m_HelpLines.GetAt(i))
            m_HelpLines.AddTail(pLine->Copy());

    // The page-setup record with handles of its own.
    if (m_PageSetup.hDevNames)
        ::GlobalFree(m_PageSetup.hDevNames);
    if (m_PageSetup.hDevMode)
        ::GlobalFree(m_PageSetup.hDevMode);
    m_PageSetup = source.m_PageSetup;
    m_PageSetup.hDevMode = DuplicateCopyGlobal(source.m_PageSetup.hDevMode);
    m_PageSetup.hDevNames = DuplicateCopyGlobal(source.m_PageSetup.hDevNames);

    m_listObservers.RemoveAll();
    ClearLayer();
    ReleaseContainer(m_PrepareList);
    ReleaseContainer(m_BackEditList);
    m_InViewLinks.RemoveAll();

    EnableUpdate(TRUE);
    m_bEnableRebuild = TRUE;
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;

    for (long i = 0; i < source.m_Layers.Count(); ++i)
        if (const CFOPLayer* pLayer = static_cast<const CFOPLayer*>(source.m_Layers.GetAt(i)))
            m_Layers.Insert(pLayer->Copy(), FOP_CONTAINER_APPEND);

    RebuildLinkForModel(links);
    EnableRebuild(TRUE);
    SetRectsDirty();
    SetModifiedFlag(TRUE);

    m_bNeedRedraw = TRUE;
    m_nLoadState = 0;
    m_rcInvalid = FOPRect(0, 0, 0, 0);
    m_rcVisibleBound = FOPRect(0, 0, 0, 0);
    RebuildStore(m_rcPage);
    return *this;
}

void CFODataModel::CopyEditedBackLayer(CFODataModel& src)
{
    src.ResetLinkNames(src.m_Shapes, 0);
    CFODrawShapeSet copies;
    for (long i = 0; i < src.m_Shapes.GetCount(); ++i)
        if (CFODrawShape* s = static_cast<CFODrawShape*>(src.m_Shapes.GetAt(i)))
            if (CFODrawShape* c = s->Copy())
                copies.AddTail(c);
    // Numbered as the originals were, the copies find each other's ports.
    GenShapesIndexs(copies);
    FOPContainer prepared(1024, 64, 64);
    for (long i = 0; i < copies.GetCount(); ++i)
        static_cast<CFODrawShape*>(copies.GetAt(i))->AddToPrepare(&prepared);
    CFODrawShapeSet links;
    CollectCopyLinks(copies, links);
    RebuildFullLink(prepared, links);
    m_BackParts.pBack->AddShapes(copies);
}

void CFODataModel::ClearAll()
{
    if (m_Shapes.IsEmpty())
        return;
    auto pMacro = std::make_unique<CFODirectActionMacro>(this);
    CFOShapeList list;
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* p = static_cast<CFODrawShape*>(m_Shapes.GetAt(i));
        if (!p)
            continue;
        int bProtect = FALSE;
        if ((p->GetPropBoolValue(bProtect, kClearAllDeleteProtect) && bProtect) || p->GetMainShape())
            continue;
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(p)) {
            CFORemoveLinkAction* pAction = new CFORemoveLinkAction(this, pLink);
            pAction->SetFromPort(pLink->GetFromPort());
            pAction->SetToPort(pLink->GetToPort());
            pAction->SetThirdPort(pLink->GetThirdPort());
            pAction->SetLayLink(pLink->GetThirdLink());
            pMacro->AddAction(pAction);
        } else {
            list.AddTail(p);
        }
    }
    if (!list.IsEmpty())
        pMacro->AddAction(new CFORemoveCompsAction(this, list));
    if (pMacro->GetActionCount() > 0)
        DoAction(std::move(pMacro), TRUE);
}

void CFODataModel::RestoreAllConnections()
{
    if (m_Shapes.IsEmpty())
        return;
    CFODrawShapeSet links;
    CollectCopyLinks(m_Shapes, links);
    RebuildLinkForModel(links);
}
