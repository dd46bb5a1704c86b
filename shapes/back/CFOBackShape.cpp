#include "shapes/back/CFOBackShape.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CMemFile.h"
#include "framework/CMirrorFile.h"
#include "framework/CWinApp.h"
#include "geometry/FOPDocFile.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "canvas/CFOPCanvasCore.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

IMPLEMENT_SERIAL(CFOBackShape, CObject, 1 | VERSIONABLE_SCHEMA)

namespace {

const UINT kFormIconId = 28040;
const int kRingCapacity = 20;

CFODrawShape* ShapeAt(const CFODrawShapeSet& set, long i)
{
    return static_cast<CFODrawShape*>(set.GetAt(i));
}

template <class T> T* KindOf(CObject* p, const CRuntimeClass* pClass)
{
    return p && p->IsKindOf(pClass) ? static_cast<T*>(p) : nullptr;
}
#define KIND_OF(T, p) KindOf<T>((p), RUNTIME_CLASS(T))

// The shape base's guarded readers of counts and owned objects.
struct ShapeReader : CFODrawShape
{
    using CFODrawShape::ReadArchiveCount;
    using CFODrawShape::ReadOwnedArchiveObject;
};

void MarkShapesChanged(CFODataModel* pModel)
{
    if (!pModel)
        return;
    pModel->m_bNeedRedraw = TRUE;
    pModel->m_bNeedRebuild = TRUE;
}

} // namespace

CFOBackShape::CFOBackShape() : m_CompList(64, 64)
{
    Init(nullptr, TRUE);
}

CFOBackShape::CFOBackShape(CFODataModel* pModel) : m_CompList(64, 64)
{
    Init(pModel, TRUE);
}

CFOBackShape::CFOBackShape(const CFOBackShape& source) : CObject(), m_CompList(64, 64)
{
    Init(nullptr, FALSE);
    *this = source;
}

void CFOBackShape::Init(CFODataModel* pModel, BOOL bIcon)
{
    m_bPrinting = FALSE;
    m_bSimpleDraw = FALSE;
    m_hFormIcon = nullptr;
    m_pModel = pModel;
    m_nVersion = 3;
    m_bEditing = FALSE;
    m_pBorderPen = nullptr;
    m_nSavedDC = 0;
    m_UndoActions.Resize(kRingCapacity);
    m_RedoActions.Resize(kRingCapacity);
    if (bIcon)
        LoadFormIcon();
}

CFOBackShape::~CFOBackShape()
{
    DestroyFormIcon();
    m_CompList.RemoveAll();
    ResetHistory();
    delete m_pBorderPen;
}

void CFOBackShape::LoadFormIcon()
{
    const LPCSTR lpszName = MAKEINTRESOURCE(kFormIconId);
    HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_GROUP_ICON);
    m_hFormIcon = static_cast<HICON>(::LoadImageA(hInst, lpszName, IMAGE_ICON, 16, 16, 0));
}

void CFOBackShape::DestroyFormIcon()
{
    if (m_hFormIcon)
        ::DestroyIcon(m_hFormIcon);
    m_hFormIcon = nullptr;
}

CFOBackShape& CFOBackShape::operator=(const CFOBackShape& source)
{
    if (this == &source)
        return *this;
    m_pModel = nullptr;
    m_nVersion = source.m_nVersion;
    DestroyFormIcon();
    LoadFormIcon();
    m_CompList.RemoveAll();
    delete m_pBorderPen;
    m_pBorderPen = nullptr;
    for (long i = 0; i < source.m_CompList.GetCount(); i++) {
        CFODrawShape* pSource = ShapeAt(source.m_CompList, i);
        if (!pSource)
            continue;
        CFODrawShape* pCopy = pSource->Copy();
        if (!pCopy)
            continue;
        pCopy->AddRef();
        AddShape(pCopy);
        pCopy->Release();
    }
    return *this;
}

CFOBackShape* CFOBackShape::Copy() const
{
    return new CFOBackShape(*this);
}

// ---- History rings

void CFOBackShape::EmptyRing(CFOActionRing& ring)
{
    while (ring.m_nCount >= 1) {
        CFOBaseAction* pAction = ring.Pop();
        if (!pAction)
            break;
        delete pAction;
    }
}

void CFOBackShape::ResetHistory()
{
    EmptyRing(m_UndoActions);
    EmptyRing(m_RedoActions);
}

void CFOBackShape::ResizeRing(CFOActionRing& ring, int nCount)
{
    ring.Resize(nCount < 1 ? 1 : nCount);
}

void CFOBackShape::SetMaxUndoActionCount(int nCount)
{
    ResizeRing(m_UndoActions, nCount);
}

void CFOBackShape::SetMaxRedoActionCount(int nCount)
{
    ResizeRing(m_RedoActions, nCount);
}

// ---- The background layer

void CFOBackShape::AddShape(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    pShape->UpdateComp();
    if (m_pModel) {
        CFOObserver* pObserver = m_pModel->GetFirstObserver();
        pShape->SetModel(nullptr);
        pShape->SetParentWnd(dynamic_cast<CFOPCanvasCore*>(pObserver));
        MarkShapesChanged(m_pModel);
        m_pModel->DoAfterAdd(pShape);
        pShape->DoEndPropChange();
        pShape->SetRectsDirty();
    }
    m_CompList.AddTail(pShape);
}

namespace {

// The shared steps of the list additions; bHead puts each at the front.
template <class Visit>
void AddEach(CFODrawShapeSet& list, CFODataModel* pModel, BOOL bHead, Visit visit)
{
    CFOPCanvasCore* pCanvas = pModel ? dynamic_cast<CFOPCanvasCore*>(pModel->GetFirstObserver()) : nullptr;
    MarkShapesChanged(pModel);
    visit([&](CFODrawShape* pShape) {
        if (!pShape)
            return;
        pShape->SetModel(nullptr);
        pShape->SetParentWnd(pCanvas);
        pShape->DoEndPropChange();
        pShape->SetRectsDirty();
        pShape->UpdateComp();
        if (bHead)
            list.AddHead(pShape);
        else
            list.AddTail(pShape);
        if (pModel)
            pModel->DoAfterAdd(pShape);
    });
}

} // namespace

void CFOBackShape::AddShapes(CFODrawShapeSet& shapes)
{
    if (shapes.IsEmpty())
        return;
    AddEach(m_CompList, m_pModel, FALSE, [&](auto add) {
        for (long i = 0; i < shapes.GetCount(); i++)
            add(ShapeAt(shapes, i));
    });
}

void CFOBackShape::AddShapes(CFOTypedShapeObList<CFODrawShape*>& list)
{
    if (list.IsEmpty())
        return;
    AddEach(m_CompList, m_pModel, FALSE, [&](auto add) {
        for (POSITION pos = list.GetHeadPosition(); pos;)
            add(list.GetNext(pos));
    });
}

void CFOBackShape::AddShapeAtHeader(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    AddEach(m_CompList, m_pModel, TRUE, [&](auto add) { add(pShape); });
}

void CFOBackShape::AddShapesAtHeader(CFODrawShapeSet& shapes)
{
    if (shapes.IsEmpty())
        return;
    AddEach(m_CompList, m_pModel, TRUE, [&](auto add) {
        for (long i = 0; i < shapes.GetCount(); i++)
            add(ShapeAt(shapes, i));
    });
}

void CFOBackShape::RemoveShape(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    const long nPos = m_CompList.FindIndex(pShape);
    if (nPos >= 0)
        m_CompList.RemoveAt(nPos);
    MarkShapesChanged(m_pModel);
}

void CFOBackShape::RemoveShapes(CFOTypedShapeObList<CFODrawShape*>& list)
{
    if (list.IsEmpty())
        return;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        const long nPos = pShape ? m_CompList.FindIndex(pShape) : -1;
        if (nPos >= 0)
            m_CompList.RemoveAt(nPos);
    }
    MarkShapesChanged(m_pModel);
}

void CFOBackShape::RemoveAllShapes()
{
    m_CompList.RemoveAll();
}

LONG_PTR CFOBackShape::GetFirstChildShape() const
{
    return reinterpret_cast<LONG_PTR>(ShapeAt(m_CompList, 0));
}

LONG_PTR CFOBackShape::GetNextChild(const long& nIndex) const
{
    const long n = m_CompList.GetCount();
    if (n == 0)
        return 0;
    const long nNext = nIndex + 1;
    CFODrawShape* p = (nNext >= 0 && nNext < n) ? ShapeAt(m_CompList, nNext) : ShapeAt(m_CompList, 0);
    return reinterpret_cast<LONG_PTR>(p);
}

CFODrawShape* CFOBackShape::FindShapeWithName(const CString& strName)
{
    if (strName.IsEmpty())
        return nullptr;
    for (long i = 0; i < m_CompList.GetCount(); i++) {
        CFODrawShape* p = ShapeAt(m_CompList, i);
        if (p && CFODrawHelper::IsTwoStringEq(p->GetObjectName(), strName))
            return p;
    }
    return nullptr;
}

CFODrawShape* CFOBackShape::FindShapeWithCaption(const CString& strCaption)
{
    if (strCaption.IsEmpty())
        return nullptr;
    for (long i = 0; i < m_CompList.GetCount(); i++) {
        CFODrawShape* p = ShapeAt(m_CompList, i);
        if (p && CFODrawHelper::IsTwoStringEq(p->GetObjectCaption(), strCaption))
            return p;
    }
    return nullptr;
}

// ---- Pass-through operations

void CFOBackShape::UpdateComps()
{
    for (long i = 0; i < m_CompList.GetCount(); i++)
        if (CFODrawShape* p = ShapeAt(m_CompList, i))
            p->UpdateComp();
}

void CFOBackShape::SetLayer(UINT nLayer)
{
    for (long i = 0; i < m_CompList.GetCount(); i++)
        if (CFODrawShape* p = ShapeAt(m_CompList, i))
            p->SetLayer(nLayer);
}

void CFOBackShape::SetModel(CFODataModel* pModel)
{
    m_pModel = pModel;
    for (long i = 0; i < m_CompList.GetCount(); i++)
        if (CFODrawShape* p = ShapeAt(m_CompList, i))
            p->SetModel(pModel);
}

void CFOBackShape::DoModelSwitch(const int& nMode)
{
    for (long i = 0; i < m_CompList.GetCount(); i++)
        if (CFODrawShape* p = ShapeAt(m_CompList, i))
            p->DoModelSwitch(nMode);
}

void CFOBackShape::DoUpdateFont(CDC* pDC)
{
    for (long i = 0; i < m_CompList.GetCount(); i++)
        if (CFODrawShape* p = ShapeAt(m_CompList, i))
            p->DoUpdateFont(pDC);
}

void CFOBackShape::OffsetCanvas(const CPoint& ptOffset)
{
    for (long i = 0; i < m_CompList.GetCount(); i++)
        if (CFODrawShape* p = ShapeAt(m_CompList, i))
            p->OffsetAllPoints(ptOffset);
}

// ---- Bounds and hit testing

FOPRect CFOBackShape::GetBoundRect() const
{
    CRect rc(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (long i = 0; i < m_CompList.GetCount(); i++) {
        CFODrawShape* p = ShapeAt(m_CompList, i);
        if (!p)
            continue;
        const CRect rcShape(p->GetBoundRect());
        rc = bFirst ? rcShape : CFODrawHelper::GetMaxRectExt(rc, rcShape);
        bFirst = FALSE;
    }
    return FOPRect(rc);
}

FOPRect CFOBackShape::GetTotalBoundRect()
{
    return GetBoundRect();
}

CFODrawShape* CFOBackShape::HitTestChild(const CPoint& point)
{
    if (m_CompList.IsEmpty())
        return nullptr;
    const int nTolerance = m_pModel ? m_pModel->m_nPortHitSize : 8;
    for (long i = 0; i < m_CompList.GetCount(); i++) {
        CFODrawShape* p = ShapeAt(m_CompList, i);
        if (!p)
            continue;
        const CRect rc(p->GetBoundRect());
        if (!rc.PtInRect(point))
            continue;
        if (KIND_OF(CFOCompositeShape, p) || p->HitOnIt(point, nTolerance))
            return p;
    }
    return nullptr;
}

// ---- Links

CFODrawPortsShape* CFOBackShape::fopFindInHelper(CFOCompositeShape* pComposite, const int& nIndex)
{
    if (!pComposite)
        return nullptr;
    if (pComposite->GetIndexForLink() == nIndex)
        return pComposite;
    const CFOShapeList* pChildren = pComposite->GetCompList();
    for (POSITION pos = pChildren->GetHeadPosition(); pos;) {
        CFODrawShape* p = pChildren->GetNext(pos);
        if (CFOCompositeShape* pNested = KIND_OF(CFOCompositeShape, p)) {
            if (CFODrawPortsShape* pFound = fopFindInHelper(pNested, nIndex))
                return pFound;
        } else if (CFODrawPortsShape* pPorts = KIND_OF(CFODrawPortsShape, p)) {
            if (pPorts->GetIndexForLink() == nIndex)
                return pPorts;
        }
    }
    return nullptr;
}

CFODrawPortsShape* CFOBackShape::fopFindIn(const FOPContainer& shapes, const int& nIndex)
{
    for (long i = 0; i < shapes.Count(); i++) {
        CFODrawShape* p = static_cast<CFODrawShape*>(shapes.GetAt(i));
        if (!p)
            continue;
        if (CFOCompositeShape* pComp = KIND_OF(CFOCompositeShape, p)) {
            if (CFODrawPortsShape* pFound = fopFindInHelper(pComp, nIndex))
                return pFound;
        } else if (CFODrawPortsShape* pPorts = KIND_OF(CFODrawPortsShape, p)) {
            if (pPorts->GetIndexForLink() == nIndex)
                return pPorts;
        }
    }
    return nullptr;
}

void CFOBackShape::RebuildFullLink(const FOPContainer& shapes, const CFOTypedShapeObList<CFODrawShape*>& links)
{
    if (links.IsEmpty() || !gfxData.m_bWithLinkIndex)
        return;
    for (POSITION pos = links.GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = KIND_OF(CFOLinkShape, links.GetNext(pos));
        if (!pLink)
            continue;
        int nFrom = -1, nTo = -1, nFromPort = -1, nToPort = -1, nLayOn = -1;
        pLink->GetIndexID(nFrom, nTo, nFromPort, nToPort, nLayOn);
        if (nFrom >= 0)
            if (CFODrawPortsShape* s = fopFindIn(shapes, nFrom))
                if (CFOPortShape* pPort = s->GetPortAt(nFromPort)) {
                    pLink->SetFromPort(pPort);
                    if (!pPort->GetLinksList()->Find(pLink))
                        pPort->AddLinkShape(pLink);
                }
        if (nTo >= 0)
            if (CFODrawPortsShape* s = fopFindIn(shapes, nTo))
                if (CFOPortShape* pPort = s->GetPortAt(nToPort)) {
                    pLink->SetToPort(pPort);
                    if (!pPort->GetLinksList()->Find(pLink))
                        pPort->AddLinkShape(pLink);
                }
        if (nLayOn >= 0)
            if (CFOLinkShape* pOther = KIND_OF(CFOLinkShape, fopFindIn(shapes, nLayOn)))
                if (CFOPortShape* pEnd = pOther->GetToPort()) {
                    pLink->SetThirdPort(pEnd, pOther);
                    if (!pEnd->GetLayLinks()->Find(pLink))
                        pEnd->AddLayLinkShape(pLink);
                }
    }
}

// ---- Archive

void CFOBackShape::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        m_nVersion = 3;
        ar << int(3);
        if (m_pModel)
            m_pModel->ResetLinkNames(m_CompList, 0);
        ar << int(m_CompList.GetCount());
        for (long i = 0; i < m_CompList.GetCount(); i++)
            ar.WriteObject(ShapeAt(m_CompList, i));
        return;
    }
    CFOPCanvasCore* pCanvas = m_pModel ? dynamic_cast<CFOPCanvasCore*>(m_pModel->GetFirstObserver()) : nullptr;
    ar >> m_nVersion;
    m_CompList.RemoveAll();
    // A shape reference takes two bytes at least.
    const int nCount = ShapeReader::ReadArchiveCount(ar, 2);
    if (nCount > 0) {
        CFOTypedShapeObList<CFODrawShape*> links;
        FOPContainer prepared(1024, 64, 64);
        const BOOL bRebuild = gfxData.m_bWithLinkIndex;
        for (int i = 0; i < nCount; i++) {
            CFODrawShape* p =
                static_cast<CFODrawShape*>(ShapeReader::ReadOwnedArchiveObject(ar, RUNTIME_CLASS(CFODrawShape)));
            if (!p)
                continue;
            p->AddRef();
            m_CompList.AddTail(p);
            p->SetParentWnd(pCanvas);
            if (bRebuild) {
                if (KIND_OF(CFOLinkShape, p))
                    links.AddTailNoBackup(p);
                if (CFODrawPortsShape* pPorts = KIND_OF(CFODrawPortsShape, p))
                    pPorts->AddToLinks(&links);
            }
            p->AddToPrepare(&prepared);
            p->Release();
        }
        RebuildFullLink(prepared, links);
    }
    m_bEditing = FALSE;
}

// ---- Files

CFile* CFOBackShape::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    CMirrorFile* pFile = new CMirrorFile;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

void CFOBackShape::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    FOPDocFile::Release(pFile, bAbort);
}

BOOL CFOBackShape::SaveDocument(LPCTSTR lpszPathName)
{
    return FOPDocFile::Run(*this, lpszPathName, FALSE);
}

BOOL CFOBackShape::OpenDocument(LPCTSTR lpszPathName)
{
    return FOPDocFile::Run(*this, lpszPathName, TRUE);
}

BOOL CFOBackShape::LoadFromFile(LPCTSTR lpszPathName, BOOL bAppend)
{
    if (!bAppend)
        m_CompList.RemoveAll();
    return OpenDocument(lpszPathName);
}

BOOL CFOBackShape::LoadFromResource(UINT nID, LPCTSTR lpszType, BOOL bAppend)
{
    return MakeObjectByResource(MAKEINTRESOURCE(nID), lpszType, bAppend);
}

BOOL CFOBackShape::MakeObjectByResource(LPCTSTR lpszName, LPCTSTR lpszType, BOOL bAppend)
{
    if (!bAppend)
        m_CompList.RemoveAll();
    HINSTANCE hInst = AfxFindResourceHandle(lpszName, lpszType);
    HRSRC hRes = ::FindResourceA(hInst, lpszName, lpszType);
    if (!hRes) {
        hInst = AfxGetResourceHandle();
        hRes = ::FindResourceA(hInst, lpszName, lpszType);
    }
    if (!hRes)
        return FALSE;
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    const DWORD nSize = ::SizeofResource(hInst, hRes);
    BYTE* pBytes = hData ? static_cast<BYTE*>(::LockResource(hData)) : nullptr;
    if (!pBytes)
        return FALSE;
    CMemFile file(pBytes, nSize, 1024);
    BOOL bOk = TRUE;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        try {
            Serialize(ar);
            ar.Close();
        } catch (...) {
            ar.Abort();
            throw;
        }
    } catch (CException* e) {
        e->Delete();
        bOk = FALSE;
    }
    file.Detach();
    return bOk;
}
