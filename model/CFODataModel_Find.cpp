// Finding the model's shapes by their texts, the names and captions of new
// shapes, and tab orders.
#include "model/CFODataModel.h"
#include "model/FOModelText.h"

#include <algorithm>
#include <mbstring.h>

#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"

namespace {

// Multi-byte aware, without regard to case.
bool SameText(const CString& a, const CString& b)
{
    return _mbsicmp(reinterpret_cast<const unsigned char*>(LPCSTR(a)),
                    reinterpret_cast<const unsigned char*>(LPCSTR(b))) == 0;
}

CFODrawShape* ShapeAt(CFODrawShapeSet& shapes, int i)
{
    return static_cast<CFODrawShape*>(shapes.GetAt(i));
}

enum TextField
{
    kName,
    kKey1,
    kKey2,
    kKey3
};

CString TextOf(const CFODrawShape* pShape, TextField nField)
{
    switch (nField) {
    case kName:
        return pShape->GetObjectName();
    case kKey1:
        return pShape->GetKeyId1();
    case kKey2:
        return pShape->GetKeyId2();
    default:
        return pShape->GetKeyId3();
    }
}

CFODrawShape* FindAtTop(CFODrawShapeSet& shapes, const CString& strText, TextField nField)
{
    const CString strWant = FOTrimmed(strText);
    if (strWant.IsEmpty())
        return nullptr;
    for (int i = 0; i < shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(shapes, i);
        const CString str = FOTrimmed(TextOf(pShape, nField));
        if (!str.IsEmpty() && SameText(str, strWant))
            return pShape;
    }
    return nullptr;
}

// Pre-order through composites: a composite before its children.
CFODrawShape* FindInDepth(CFODrawShapeSet& shapes, const CString& strText, TextField nField)
{
    const CString strWant = FOTrimmed(strText);
    if (strWant.IsEmpty())
        return nullptr;
    for (int i = 0; i < shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(shapes, i);
        const CString str = FOTrimmed(TextOf(pShape, nField));
        if (!str.IsEmpty() && SameText(str, strWant))
            return pShape;
        CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
        if (!pComp)
            continue;
        CFODrawShape* pFound = nullptr;
        switch (nField) {
        case kName:
            pFound = pComp->FindShapeWithNameInAllDepth(strText);
            break;
        case kKey1:
            pFound = pComp->FindShapeWithKey1InAllDepth(strText);
            break;
        case kKey2:
            pFound = pComp->FindShapeWithKey2InAllDepth(strText);
            break;
        case kKey3:
            pFound = pComp->FindShapeWithKey3InAllDepth(strText);
            break;
        }
        if (pFound)
            return pFound;
    }
    return nullptr;
}
} // namespace

int CFODataModel::FindCompCaption(const CString& strCaption)
{
    if (strCaption.IsEmpty())
        return FALSE;
    for (int i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawHelper::IsTwoStringEq(ShapeAt(m_Shapes, i)->GetObjectCaption(), strCaption))
            return TRUE;
    return FALSE;
}

int CFODataModel::FindCompName(const CString& strName)
{
    if (strName.IsEmpty())
        return FALSE;
    const CString strWant = FOTrimmed(strName);
    for (int i = 0; i < m_Shapes.GetCount(); ++i) {
        const CString str = FOTrimmed(ShapeAt(m_Shapes, i)->GetObjectName());
        if (!str.IsEmpty() && SameText(str, strWant))
            return TRUE;
    }
    return FALSE;
}

CFODrawShape* CFODataModel::FindCompWithCaption(const CString& strCaption)
{
    return FindShapeByCaption(strCaption);
}

CFODrawShape* CFODataModel::FindCompWithName(const CString& strName)
{
    return FindShapeByName(strName);
}

CFODrawShape* CFODataModel::FindShapeWithKey1(const CString& strKey)
{
    return FindAtTop(m_Shapes, strKey, kKey1);
}

CFODrawShape* CFODataModel::FindShapeWithKey2(const CString& strKey)
{
    return FindAtTop(m_Shapes, strKey, kKey2);
}

CFODrawShape* CFODataModel::FindShapeWithKey3(const CString& strKey)
{
    return FindAtTop(m_Shapes, strKey, kKey3);
}

CFODrawShape* CFODataModel::FindShapeWithNameInAllDepth(const CString& strName)
{
    return FindInDepth(m_Shapes, strName, kName);
}

CFODrawShape* CFODataModel::FindShapeWithKey1InAllDepth(const CString& strKey)
{
    return FindInDepth(m_Shapes, strKey, kKey1);
}

CFODrawShape* CFODataModel::FindShapeWithKey2InAllDepth(const CString& strKey)
{
    return FindInDepth(m_Shapes, strKey, kKey2);
}

CFODrawShape* CFODataModel::FindShapeWithKey3InAllDepth(const CString& strKey)
{
    return FindInDepth(m_Shapes, strKey, kKey3);
}

namespace {
CString BaseNameOf(UINT nType)
{
    CString str = FOPGetBaseName(int(nType));
    if (gfxShapeData.m_bLowerBaseName)
        str.MakeLower();
    return str;
}
} // namespace

CString CFODataModel::CreateBaseName(UINT nType)
{
    return BaseNameOf(nType);
}

CString CFODataModel::CreateBaseCaption(UINT nType)
{
    return FOPGetBaseTitle(int(nType));
}

CString CFODataModel::GetUniqueName(UINT nType)
{
    const CString strBase = BaseNameOf(nType);
    if (!IsEnableUniqueName() || strBase.IsEmpty())
        return strBase;
    // The count is the process's, shared by every model: see the header.
    const int n = FOPGetShapeMaxIndex(int(nType)) + 1;
    CString str;
    str.Format("%s%u", LPCSTR(strBase), unsigned(n));
    FOPUpdateShapeIndex(int(nType), n);
    return str;
}

CString CFODataModel::GetUniqueCaption(UINT nType)
{
    return FOPGetBaseTitle(int(nType));
}

void CFODataModel::GetTabOrderShapes(CPtrList& list)
{
    for (int i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_Shapes, i);
        if (!pShape->IsTabOrderProtect())
            list.AddTail(pShape);
    }
}

int CFODataModel::GetMaxOrder()
{
    CPtrList list;
    GetTabOrderShapes(list);
    int nMax = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        nMax = std::max(nMax, static_cast<CFODrawShape*>(list.GetNext(pos))->GetTabOrder());
    return nMax;
}

void CFODataModel::RecalcOrder(int nOrder)
{
    CPtrList list;
    GetTabOrderShapes(list);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = static_cast<CFODrawShape*>(list.GetNext(pos));
        if (pShape->GetTabOrder() > nOrder)
            pShape->SetTabOrder(pShape->GetTabOrder() - 1);
    }
    SetModifiedFlag(TRUE);
}
