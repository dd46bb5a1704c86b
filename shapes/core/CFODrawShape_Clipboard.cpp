// A single shape through the clipboard or drag and drop: its class record and
// then its own record, in a format of the library's own.
#include "shapes/core/CFODrawShape.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/COleDataObject.h"
#include "framework/COleDataSource.h"
#include "framework/CSharedFile.h"

#include <memory>

CLIPFORMAT CFODrawShape::m_cfShapeFormat = CLIPFORMAT(::RegisterClipboardFormatA("Ornivo Enterprise Shape"));

CLIPFORMAT CFODrawShape::GetClipboardFormat()
{
    return m_cfShapeFormat;
}

BOOL CFODrawShape::PrepareDrag(COleDataSource& source)
{
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, 4096);
    {
        CArchive ar(&file, CArchive::store, 4096);
        ar.WriteClass(GetRuntimeClass());
        Serialize(ar);
        ar.Close();
    }
    source.CacheGlobalData(m_cfShapeFormat, file.Detach());
    return TRUE;
}

CFODrawShape* CFODrawShape::CreateFromOleData(COleDataObject* pDataObject)
{
    if (!pDataObject)
        return nullptr;
    std::unique_ptr<CFile> pFile(pDataObject->GetFileData(m_cfShapeFormat));
    if (!pFile)
        return nullptr;
    CFODrawShape* pShape = nullptr;
    CArchive ar(pFile.get(), CArchive::load | CArchive::bNoFlushOnDelete, 4096);
    try {
        // The class is checked before anything is made: data from another
        // process names no class but a drawing shape's.
        CRuntimeClass* pClass = ar.ReadClass(RUNTIME_CLASS(CFODrawShape));
        CObject* pObj = pClass ? pClass->CreateObject() : nullptr;
        if (!pObj)
            return nullptr;
        if (!pObj->IsKindOf(RUNTIME_CLASS(CFODrawShape))) {
            delete pObj;
            return nullptr;
        }
        pShape = static_cast<CFODrawShape*>(pObj);
        pShape->Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        const bool bOurs = e->IsKindOf(RUNTIME_CLASS(CArchiveException)) || e->IsKindOf(RUNTIME_CLASS(COleException)) ||
                           e->IsKindOf(RUNTIME_CLASS(CNotSupportedException));
        ar.Abort();
        delete pShape;
        if (!bOurs)
            throw;
        e->Delete();
        return nullptr;
    }
    return pShape;
}
