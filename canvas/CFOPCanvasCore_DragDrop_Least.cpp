// Least bodies of the paste-side readers of dragged data that the canvas's
// drag and drop call (declared with it in canvas/CFOPCanvasCore.h); the
// paste command completes them in place.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/COleDataObject.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFOWndDC.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/special/CFOStaticShape.h"

#include <cstring>

CFODrawShape* CFOPCanvasCore::GetOleDataObject(COleDataObject* pDataObject)
{
    // Toolbox items come with the toolbox windows.
    return nullptr;
}

CFODrawShape* CFOPCanvasCore::DoCreateFromText(CString strText)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || strText.IsEmpty())
        return nullptr;
    CFOStaticShape* pShape = new CFOStaticShape;
    pShape->AddRef();
    pShape->Create(FOPRect(0, 0, 180, 23), CString());
    pShape->SetObjectCaption(strText);
    pShape->SetObjectName(pModel->GetUniqueName(pShape->GetType()));
    pShape->UpdateComp();
    if (!OnBeforeDrag(pShape)) {
        pShape->Release();
        return nullptr;
    }
    pModel->DoInitCreateShape(pShape);
    m_listDropShapes.AddTail(pShape);
    return pShape;
}

CString CFOPCanvasCore::GetOleDataString(COleDataObject& data)
{
    for (CLIPFORMAT cf : {CLIPFORMAT(CF_TEXT), CLIPFORMAT(CF_OEMTEXT)}) {
        HGLOBAL h = data.GetGlobalData(cf);
        if (!h)
            continue;
        CString str;
        const SIZE_T n = ::GlobalSize(h);
        if (const char* p = static_cast<const char*>(::GlobalLock(h))) {
            // Another program's text need not end inside its block.
            const void* pEnd = memchr(p, 0, n);
            str = CString(p, int(pEnd ? static_cast<const char*>(pEnd) - p : int(n)));
            ::GlobalUnlock(h);
        }
        ::GlobalFree(h);
        return str;
    }
    return CString();
}
