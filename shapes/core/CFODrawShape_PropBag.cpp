// The property bag of the drawing shape: pooled property objects, found by
// kind id or by the property ids they answer, never changed in place.
//
// Every bag object comes from the extended property cache's pool and the
// bag holds one reference on it. A change copies the object, changes the
// copy, pools it and puts the pooled object in the old one's place.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOCaptionProperties.h"
#include "shapes/core/CFOCursorProperties.h"
#include "shapes/core/CFOEventProperties.h"
#include "shapes/core/CFOFillProperties.h"
#include "shapes/core/CFOFlatProperties.h"
#include "shapes/core/CFOFontProperties.h"
#include "shapes/core/CFOLineProperties.h"
#include "shapes/core/CFONameProperties.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/core/CFOShadowProperties.h"
#include "shapes/core/CFOToolTipProperties.h"
#include "shapes/core/CFOTransparentProperties.h"

namespace {

CFOPPropertyExtCache* Pool()
{
    return CFOPPropertyExtCache::GetInstance();
}

} // namespace

CFOBaseProperties* CFODrawShape::GetProperty(int nPropId) const
{
    for (long i = 0; i < m_listProp.Count(); i++) {
        CFOBaseProperties* pProp = static_cast<CFOBaseProperties*>(m_listProp.GetAt(i));
        FO_VALUE scratch;
        if (pProp->GetValue(scratch, nPropId))
            return pProp;
    }
    return nullptr;
}

CFOBaseProperties* CFODrawShape::FindProperty(int nKindId) const
{
    for (long i = 0; i < m_listProp.Count(); i++) {
        CFOBaseProperties* pProp = static_cast<CFOBaseProperties*>(m_listProp.GetAt(i));
        if (pProp->GetPropId() == nKindId)
            return pProp;
    }
    return nullptr;
}

CFOBaseProperties* CFODrawShape::FindProperty2(const CString& strName) const
{
    for (long i = 0; i < m_listProp.Count(); i++) {
        CFOBaseProperties* pProp = static_cast<CFOBaseProperties*>(m_listProp.GetAt(i));
        if (CFODrawHelper::IsTwoStringEq(pProp->GetPropName(), strName))
            return pProp;
    }
    return nullptr;
}

CFOFlatProperties* CFODrawShape::GetDefaultFlatProperty() const
{
    return static_cast<CFOFlatProperties*>(FindProperty(FO_PROP_FLAT));
}

CFOTransparentProperties* CFODrawShape::GetDefaultTransparentProperty() const
{
    return static_cast<CFOTransparentProperties*>(FindProperty(FO_PROP_TRANSPARENT));
}

CFOToolTipProperties* CFODrawShape::GetDefaultToolTipProperty() const
{
    return static_cast<CFOToolTipProperties*>(FindProperty(FO_PROP_TOOLTIP));
}

CFOCursorProperties* CFODrawShape::GetDefaultCursorProperty() const
{
    return static_cast<CFOCursorProperties*>(FindProperty(FO_PROP_CURSOR));
}

int CFODrawShape::GetPropCount()
{
    return int(m_listProp.Count());
}

int CFODrawShape::AddNewProperty(CFOBaseProperties& prop)
{
    if (FindProperty(prop.GetPropId()))
        return 0;
    CFOBaseProperties* pPooled = Pool()->FindOrAdd(&prop);
    if (!pPooled || m_listProp.Find(pPooled))
        return pPooled ? 1 : 0;
    pPooled->AddRef();
    m_listProp.Insert(pPooled, m_listProp.Count());
    return 1;
}

int CFODrawShape::AddNewPropertyPtr(CFOBaseProperties* pProp)
{
    if (!pProp)
        return 0;
    const int nResult = AddNewProperty(*pProp);
    delete pProp;
    return nResult;
}

int CFODrawShape::ChangeProperty(CFOBaseProperties* pProp)
{
    if (!pProp)
        return 0;
    const int nKindId = pProp->GetPropId();
    CFOBaseProperties* pOld = FindProperty(nKindId);
    if (!pOld) {
        delete pProp;
        return 0;
    }
    const long nPos = m_listProp.GetPos(pOld);
    CFOBaseProperties* pCopy = pOld->Copy();
    pCopy->DoBackUp(pProp);
    CFOBaseProperties* pPooled = Pool()->FindOrAdd(pCopy);
    pPooled->AddRef();
    // A bag or pool object handed in by mistake is not the caller's to give.
    if (pProp != pOld && pProp != pPooled)
        delete pProp;
    pOld->Release();
    delete pCopy;
    m_listProp.Replace(pPooled, nPos);
    OnPropertyChange(nKindId, pPooled);
    return 1;
}

int CFODrawShape::UpdateProperty(CFOBaseProperties& prop)
{
    const int nKindId = prop.GetPropId();
    CFOBaseProperties* pOld = FindProperty(nKindId);
    if (!pOld)
        return 0;
    const long nPos = m_listProp.GetPos(pOld);
    CFOBaseProperties* pCopy = pOld->Copy();
    pCopy->DoBackUp(&prop);
    CFOBaseProperties* pPooled = Pool()->FindOrAdd(pCopy);
    pPooled->AddRef();
    pOld->Release();
    delete pCopy;
    m_listProp.Replace(pPooled, nPos);
    OnPropertyChange(nKindId, pPooled);
    return 1;
}

void CFODrawShape::SetProperty(CFOBaseProperties* pProp)
{
    if (!pProp)
        return;
    if (ChangeProperty(pProp->Copy()))
        return;
    CFOBaseProperties* pPooled = Pool()->FindOrAdd(pProp);
    if (pPooled && !m_listProp.Find(pPooled)) {
        pPooled->AddRef();
        m_listProp.Insert(pPooled, long(0));
    }
}

int CFODrawShape::ReCreateProperty(CFOBaseProperties* pProp)
{
    if (!pProp)
        return 0;
    CFOBaseProperties* pOld = FindProperty(pProp->GetPropId());
    if (!pOld)
        return 0;
    const long nPos = m_listProp.GetPos(pOld);
    CFOBaseProperties* pPooled = Pool()->FindOrAdd(pProp);
    pPooled->AddRef();
    m_listProp.Replace(pPooled, nPos);
    pOld->Release();
    return 1;
}

void CFODrawShape::CacheProperties()
{
    for (long i = 0; i < m_listProp.Count(); i++) {
        CFOBaseProperties* pOld = static_cast<CFOBaseProperties*>(m_listProp.GetAt(i));
        CFOBaseProperties* pPooled = Pool()->FindOrAdd(pOld);
        pPooled->AddRef();
        // Replaced before the release: the pool may hold the old object's
        // last other reference.
        m_listProp.Replace(pPooled, i);
        pOld->Release();
    }
}

int CFODrawShape::RemoveProperty(CFOBaseProperties* pProp)
{
    if (!pProp)
        return 0;
    if (!m_listProp.Find(pProp))
        return 0;
    m_listProp.Remove(m_listProp.GetPos(pProp));
    pProp->Release();
    return 1;
}

int CFODrawShape::RemoveProperty(int nKindId)
{
    for (long i = m_listProp.Count() - 1; i >= 0; i--) {
        CFOBaseProperties* pProp = static_cast<CFOBaseProperties*>(m_listProp.GetAt(i));
        if (pProp->GetPropId() == nKindId) {
            m_listProp.Remove(i);
            pProp->Release();
            return 1;
        }
    }
    return 0;
}

void CFODrawShape::ClearAllProp()
{
    // Emptied first so that nothing reached from a destructor sees a dead
    // entry.
    CPtrArray arProps;
    for (long i = 0; i < m_listProp.Count(); i++)
        arProps.Add(m_listProp.GetAt(i));
    m_listProp.Clear();
    for (int i = 0; i < arProps.GetSize(); i++)
        static_cast<CFOBaseProperties*>(arProps[i])->Release();
}

int CFODrawShape::GetPropValueExt(FO_VALUE& value, const int& nPropId) const
{
    switch (nPropId) {
    case 1000:
        value.m_strValue = m_strObjectName;
        return 1;
    case 1001:
        value.m_strValue = m_strObjectCaption;
        return 1;
    case 1002:
        value.m_strValue = m_strKeyId1;
        return 1;
    case 1544:
        value.m_strValue = m_strValueCondition;
        return 1;
    default:
        break;
    }
    for (long i = 0; i < m_listProp.Count(); i++)
        if (static_cast<CFOBaseProperties*>(m_listProp.GetAt(i))->GetValue(value, nPropId))
            return 1;
    return 0;
}

int CFODrawShape::GetPropValue(FO_VALUE& value, const int& nPropId) const
{
    if (GetPropValueExt(value, nPropId))
        return 1;
    return DoGetInitPropValue(value, nPropId);
}

int CFODrawShape::GetPropValue2(FO_VALUE& value, const CString& strName) const
{
    CFOBaseProperties* pProp = FindProperty2(strName);
    if (!pProp)
        return 0;
    return GetPropValue(value, pProp->GetPropId());
}

int CFODrawShape::PutPropValue2(const CString& strName, const FO_VALUE& value)
{
    CFOBaseProperties* pProp = FindProperty2(strName);
    if (!pProp)
        return 0;
    return PutPropValue(pProp->GetPropId(), value);
}

namespace {

FO_VALUE TaggedValue(int nTag)
{
    FO_VALUE v;
    v.m_nValueType = nTag;
    return v;
}

} // namespace

int CFODrawShape::PutPropBoolValue(const int& nPropId, const int& bValue)
{
    FO_VALUE v = TaggedValue(FO_VALUE::FO_TYPE_BOOL);
    v.m_bValue = bValue;
    return PutPropValue(nPropId, v);
}

int CFODrawShape::PutPropStringValue(const int& nPropId, const char* const& lpszValue)
{
    FO_VALUE v = TaggedValue(FO_VALUE::FO_TYPE_STRING);
    v.m_strValue = lpszValue ? lpszValue : "";
    return PutPropValue(nPropId, v);
}

int CFODrawShape::PutPropIntValue(const int& nPropId, const int& nValue)
{
    FO_VALUE v = TaggedValue(FO_VALUE::FO_TYPE_INT);
    v.m_nValue = nValue;
    return PutPropValue(nPropId, v);
}

int CFODrawShape::PutPropFloatValue(const int& nPropId, const float& fValue)
{
    FO_VALUE v = TaggedValue(FO_VALUE::FO_TYPE_FLOAT);
    v.m_fValue = fValue;
    return PutPropValue(nPropId, v);
}

int CFODrawShape::PutPropDoubleValue(const int& nPropId, const double& dValue)
{
    FO_VALUE v = TaggedValue(FO_VALUE::FO_TYPE_DOUBLE);
    v.m_dValue = dValue;
    return PutPropValue(nPropId, v);
}

int CFODrawShape::PutPropDateValue(const int& nPropId, const COleDateTime& dtValue)
{
    FO_VALUE v = TaggedValue(FO_VALUE::FO_TYPE_DATETIME);
    v.m_dtValue = dtValue;
    return PutPropValue(nPropId, v);
}

int CFODrawShape::PutPropColorValue(const int& nPropId, const unsigned long& crValue)
{
    FO_VALUE v = TaggedValue(FO_VALUE::FO_TYPE_COLOR);
    v.m_crValue = crValue;
    return PutPropValue(nPropId, v);
}

int CFODrawShape::PutPropDWordValue(const int& nPropId, const int& nValue)
{
    FO_VALUE v = TaggedValue(FO_VALUE::FO_TYPE_DWORD);
    v.m_dwValue = DWORD(nValue);
    return PutPropValue(nPropId, v);
}

int CFODrawShape::GetPropBoolValue(int& bValue, const int& nPropId) const
{
    FO_VALUE v;
    const int nResult = GetPropValue(v, nPropId);
    if (nResult)
        bValue = v.m_bValue;
    return nResult;
}

int CFODrawShape::GetPropStringValue(CString& strValue, const int& nPropId) const
{
    FO_VALUE v;
    const int nResult = GetPropValue(v, nPropId);
    if (nResult)
        strValue = v.m_strValue;
    return nResult;
}

int CFODrawShape::GetPropIntValue(int& nValue, const int& nPropId) const
{
    FO_VALUE v;
    const int nResult = GetPropValue(v, nPropId);
    if (nResult)
        nValue = v.m_nValue;
    return nResult;
}

int CFODrawShape::GetPropFloatValue(float& fValue, const int& nPropId) const
{
    FO_VALUE v;
    const int nResult = GetPropValue(v, nPropId);
    if (nResult)
        fValue = v.m_fValue;
    return nResult;
}

int CFODrawShape::GetPropDoubleValue(double& dValue, const int& nPropId) const
{
    FO_VALUE v;
    const int nResult = GetPropValue(v, nPropId);
    if (nResult)
        dValue = v.m_dValue;
    return nResult;
}

int CFODrawShape::GetPropDateValue(COleDateTime& dtValue, const int& nPropId) const
{
    FO_VALUE v;
    const int nResult = GetPropValue(v, nPropId);
    if (nResult)
        dtValue = v.m_dtValue;
    return nResult;
}

int CFODrawShape::GetPropColorValue(unsigned long& crValue, const int& nPropId) const
{
    FO_VALUE v;
    const int nResult = GetPropValue(v, nPropId);
    if (nResult)
        crValue = v.m_crValue;
    return nResult;
}

int CFODrawShape::GetPropDWordValue(long& nValue, const int& nPropId) const
{
    FO_VALUE v;
    const int nResult = GetPropValue(v, nPropId);
    if (nResult)
        nValue = long(v.m_dwValue);
    return nResult;
}

void CFODrawShape::TakeShapeValue(CArray<int, int>& arIds)
{
    arIds.RemoveAll();
    for (long i = 0; i < m_listProp.Count(); i++)
        static_cast<CFOBaseProperties*>(m_listProp.GetAt(i))->TakeItemValue(arIds);
}

void CFODrawShape::SetPropItemName(int nKindId, const CString& strName)
{
    for (long i = 0; i < m_listProp.Count(); i++) {
        CFOBaseProperties* pProp = static_cast<CFOBaseProperties*>(m_listProp.GetAt(i));
        if (pProp->GetPropId() == nKindId)
            pProp->SetPropName(strName);
    }
}

void CFODrawShape::TakePropertyItemName(int nPropId, CString& strName)
{
    strName.Empty();
    if (CFOBaseProperties* pKind = FindProperty(nPropId))
        pKind->TakeItemName(nPropId, strName);
    for (long i = 0; strName.IsEmpty() && i < m_listProp.Count(); i++)
        static_cast<CFOBaseProperties*>(m_listProp.GetAt(i))->TakeItemName(nPropId, strName);
}

void CFODrawShape::TellCanvas(int nPropId, CFOBaseProperties* pProp)
{
    if (m_pParentWnd)
        m_pParentWnd->OnShapePropertyChange(this, &nPropId, pProp);
}

void CFODrawShape::OnPropertyChange(const int& nKindId, CFOBaseProperties* pProp)
{
    if (m_pModel && m_pModel->IsDesignMode() && !m_pFontObject)
        ExtUpdateComp();
    TellCanvas(nKindId, pProp);
}

void CFODrawShape::DoBeforePropChange() {}

void CFODrawShape::DoEndPropChange()
{
    SetCursorByType(GetCursorType());
    m_bRectsDirty = TRUE;
}

void CFODrawShape::SetCursorByType(int nType)
{
    static const UINT kCursorIds[] = {28356, 28251, 28354, 28303};
    if (nType == 0)
        FOSetSystemCursor();
    else if (nType >= 1 && nType <= 4)
        FOSetCursor(kCursorIds[nType - 1]);
}

void CFODrawShape::FOSetSystemCursor()
{
    if (m_hCursor)
        ::DestroyCursor(m_hCursor);
    m_hCursor = nullptr;
}

void CFODrawShape::FOSetCursor(UINT nResourceId)
{
    HCURSOR hCursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nResourceId));
    if (m_hCursor)
        ::DestroyCursor(m_hCursor);
    m_hCursor = hCursor;
}

void CFODrawShape::OnCustomProperties()
{
    CString strText;
    if (!strText.LoadString(28156))
        strText = "Sorry! No custom property.";
    ::MessageBoxA(nullptr, strText, nullptr, MB_OK | MB_ICONINFORMATION);
}

void CFODrawShape::BuildIndexForProp()
{
    if (!m_bHandleDataSaved) {
        m_crSaveBkColor = ReadColor(1712, 0xFFFFFF);
        m_crSaveFontColor = ReadColor(1507, gfxData.m_crDefaultFontColor);
        m_crSaveLineColor = ReadColor(1702, gfxData.m_crDefaultLineColor);
        m_nSaveBrushType = ReadInt(1715, gfxData.m_nDefBrushType);
        m_crSavePatternColor = ReadColor(1713, gfxData.m_crDefaultPatternColor);
        m_nSaveLineWidth = ReadInt(1701, gfxData.m_nDefaultLineWidth);
        m_bSaveVisible = ReadBool(1309, TRUE);
        if (gfxData.m_bWithStateMode && !m_bStateVisible)
            m_bSaveVisible = FALSE;
        m_strSaveStateType = GetStateType();
        m_strSaveCaption = GetObjectCaption();
        ResetHandleData();
    }
    if (gfxData.m_bShareProperties) {
        m_arPropIndex.RemoveAll();
        CFOPPropertyCache* pCache = CFOPPropertyCache::GetInstance();
        for (long i = 0; i < m_listProp.Count(); i++)
            m_arPropIndex.Add(pCache->FindAndAdd(static_cast<CFOBaseProperties*>(m_listProp.GetAt(i))));
    }
}

void CFODrawShape::ReBuildProp()
{
    CFOPPropertyCache* pCache = CFOPPropertyCache::GetInstance();
    // Objects that carry a member id go to the member; TRUE when taken.
    auto toMember = [this](CFOBaseProperties* pObj) {
        FO_VALUE v;
        if (pObj->IsKindOf(RUNTIME_CLASS(CFONameProperties))) {
            if (pObj->GetValue(v, 1000))
                m_strObjectName = v.m_strValue;
            return true;
        }
        if (pObj->IsKindOf(RUNTIME_CLASS(CFOCaptionProperties))) {
            if (pObj->GetValue(v, 1001))
                m_strObjectCaption = v.m_strValue;
            return true;
        }
        if (pObj->GetPropId() == 1002) {
            if (pObj->GetValue(v, 1002))
                m_strKeyId1 = v.m_strValue;
            return true;
        }
        if (pObj->GetPropId() == 1544) {
            if (pObj->GetValue(v, 1544))
                m_strValueCondition = v.m_strValue;
            return true;
        }
        return false;
    };
    for (int k = 0; k < m_arPropIndex.GetSize(); k++) {
        const int e = m_arPropIndex[k];
        const int nShared = pCache->GetIndexValue(e);
        if (nShared >= 0) {
            CFOBaseProperties* pObj = Pool()->FindPropertyNew(long(nShared));
            if (pObj) {
                if (!toMember(pObj)) {
                    pObj->AddRef();
                    m_listProp.Insert(pObj, m_listProp.Count());
                }
                continue;
            }
        }
        CFOBaseProperties* pObj = pCache->FindProperty(long(e));
        if (!pObj || toMember(pObj))
            continue;
        // The old records keep these kinds in the document's own objects.
        if (pObj->IsKindOf(RUNTIME_CLASS(CFOLineProperties)) || pObj->IsKindOf(RUNTIME_CLASS(CFOFillProperties)) ||
            pObj->IsKindOf(RUNTIME_CLASS(CFOFontProperties)) || pObj->IsKindOf(RUNTIME_CLASS(CFOShadowProperties)) ||
            pObj->IsKindOf(RUNTIME_CLASS(CFOEventProperties)))
            continue;
        long nPooled = -1;
        CFOBaseProperties* pPooled = Pool()->FindOrAddNew(pObj, nPooled);
        if (!pPooled)
            continue;
        if (!m_listProp.Find(pPooled)) {
            pPooled->AddRef();
            m_listProp.Insert(pPooled, m_listProp.Count());
        }
        pCache->SetIndexValue(e, int(nPooled));
    }
}

void CFODrawShape::CloneProps(CFODrawShape* pSource)
{
    if (!pSource || pSource == this)
        return;
    const UINT nType = m_nType;
    const CString strName = GetObjectName();
    ClearAllProp();
    for (long i = 0; i < pSource->m_listProp.Count(); i++) {
        CFOBaseProperties* pProp = static_cast<CFOBaseProperties*>(pSource->m_listProp.GetAt(i));
        pProp->AddRef();
        m_listProp.Insert(pProp, m_listProp.Count());
    }
    m_arAddi.RemoveAll();
    for (int i = 0; i < pSource->m_arAddi.GetSize(); i++)
        m_arAddi.Add(pSource->m_arAddi[i]);
    m_nType = nType;
    SetObjectName(strName);
    // This shape's arrow heads and cursor follow the shared properties (the
    // source's are already in step with them).
    BuildLineStartObject(ReadInt(1400, gfxData.m_nDefStartArrow));
    BuildLineEndObject(ReadInt(1401, gfxData.m_nDefEndArrow));
    DoEndPropChange();
}

void CFODrawShape::OnBulletedProperties() {}
void CFODrawShape::OnEventProperties() {}
void CFODrawShape::OnFillEditProperties() {}
void CFODrawShape::OnLineEditProperties() {}
void CFODrawShape::OnShadowEditProperties() {}
