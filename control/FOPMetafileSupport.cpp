#include "control/FOPMetafileSupport.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/special/CFOEMFShape.h"

namespace {

const long kMetafileShapeSize = 100;

// What the picture leaves out, noted and switched off while it is drawn.
class MetafileHiddenDecorations
{
public:
    explicit MetafileHiddenDecorations(CFODataModel* pModel)
        : m_pModel(pModel), m_bPorts(pModel->IsPortShow()), m_bGrid(pModel->IsGrid()),
          m_bBorder(pModel->IsBorderShow()), m_bMargin(pModel->HasMargin())
    {
        // The model's setters report the grid (2012) and margin (2008).
        m_pModel->ShowPort(FALSE);
        m_pModel->ShowGrid(FALSE);
        m_pModel->SetBorderShow(FALSE);
        m_pModel->ShowMargin(FALSE);
    }
    ~MetafileHiddenDecorations()
    {
        if (m_bPorts)
            m_pModel->ShowPort(TRUE);
        if (m_bGrid)
            m_pModel->ShowGrid(TRUE);
        if (m_bBorder)
            m_pModel->SetBorderShow(TRUE);
        if (m_bMargin)
            m_pModel->ShowMargin(TRUE);
    }
    MetafileHiddenDecorations(const MetafileHiddenDecorations&) = delete;
    MetafileHiddenDecorations& operator=(const MetafileHiddenDecorations&) = delete;

private:
    CFODataModel* m_pModel;
    BOOL m_bPorts, m_bGrid, m_bBorder, m_bMargin;
};

} // namespace

HENHMETAFILE FOPDrawShapesToMetafile(CFOPCanvasCore* pCanvas, CFODataModel* pModel, HWND hWnd,
                                     const char* lpszFileName, const char* lpszDescription)
{
    if (!pCanvas || !pModel || !hWnd)
        return nullptr;
    HDC hRef = ::GetDC(hWnd);
    if (!hRef)
        return nullptr;

    // The frame is in 0.01 mm, y downward.
    RECT rcFrame = {0, 0, 0, 0};
    if (HDC hMem = ::CreateCompatibleDC(hRef)) {
        ::SetMapMode(hMem, MM_HIMETRIC);
        ::SetMapMode(hMem, MM_ANISOTROPIC);
        SIZE ext;
        ::GetViewportExtEx(hMem, &ext);
        ::SetViewportExtEx(hMem, ext.cx, -ext.cy, nullptr);
        const CPoint ptOrigin = pCanvas->GetVirtualOrigin();
        const CSize szVirtual = pCanvas->GetVirtualSize();
        rcFrame = {ptOrigin.x, ptOrigin.y, ptOrigin.x + szVirtual.cx, ptOrigin.y + szVirtual.cy};
        ::DPtoLP(hMem, reinterpret_cast<POINT*>(&rcFrame), 2);
        ::DeleteDC(hMem);
    }

    HENHMETAFILE hResult = nullptr;
    if (HDC hMeta = ::CreateEnhMetaFileA(nullptr, lpszFileName, &rcFrame, lpszDescription)) {
        {
            CDC dc;
            dc.Attach(hMeta);
            dc.m_hAttribDC = hRef;
            {
                MetafileHiddenDecorations hidden(pModel);
                pCanvas->DoDrawShapesToImage(&dc);
            }
            dc.m_hAttribDC = nullptr;
            dc.Detach();
        }
        hResult = ::CloseEnhMetaFile(hMeta);
    }
    ::ReleaseDC(hWnd, hRef);
    return hResult;
}

CFOEMFShape* FOPInsertMetafileShape(CFODataModel* pModel, HENHMETAFILE hMeta, long x, long y,
                                    BOOL bInitCreate)
{
    if (!pModel || !hMeta)
        return nullptr;
    CFOEMFShape* pShape = new CFOEMFShape;
    pShape->AddRef();
    pShape->Create(FOPRect(x, y, x + kMetafileShapeSize, y + kMetafileShapeSize), CString());
    if (!pShape->FromHandle(hMeta)) {
        pShape->Release();
        return nullptr;
    }
    pShape->SetObjectCaption(pModel->GetUniqueCaption(pShape->GetType()));
    pShape->SetObjectName(pModel->GetUniqueName(pShape->GetType()));
    if (bInitCreate)
        pModel->DoInitCreateShape(pShape);
    pModel->InsertShape(pShape);
    // The model holds the shape now, unless it refused it.
    const BOOL bAdded = pModel->GetShapes()->FindIndex(pShape) >= 0;
    pShape->Release();
    return bAdded ? pShape : nullptr;
}
