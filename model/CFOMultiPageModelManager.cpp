#include "model/CFOMultiPageModelManager.h"

#include "framework/CArchive.h"
#include "model/CFOMultiPageModel.h"
#include "model/FOModelHints.h"
#include "model/FOPageSetSupport.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/FOSerializeFile.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CFOMultiPageModelManager, CObject, VERSIONABLE_SCHEMA | 1)

CFOMultiPageModelManager::CFOMultiPageModelManager() {}

CFOMultiPageModelManager::~CFOMultiPageModelManager()
{
    NotifyObserver(FOP_HINT_PAGES_CLOSING, nullptr);
    RemoveAllObserver();
    ClearAll();
}

// ---- Observers

void CFOMultiPageModelManager::AttachObserver(CFOObserver* pObserver)
{
    FOPageSet::AttachObserver(m_listObservers, pObserver);
}

void CFOMultiPageModelManager::DetachObserver(CFOObserver* pObserver)
{
    FOPageSet::DetachObserver(m_listObservers, pObserver);
}

void CFOMultiPageModelManager::NotifyObserver(long lHint, CObject* pObject)
{
    FOPageSet::NotifyObservers(m_listObservers, this, lHint, pObject);
}

void CFOMultiPageModelManager::RemoveAllObserver()
{
    m_listObservers.RemoveAll();
}

// ---- The set

CFOMultiPageModel* CFOMultiPageModelManager::ModelAt(long nIndex) const
{
    return dynamic_cast<CFOMultiPageModel*>(m_listModels.GetAt(nIndex));
}

long CFOMultiPageModelManager::PositionOf(const CFOMultiPageModel* pModel) const
{
    if (!pModel)
        return -1;
    for (long i = 0; i < m_listModels.GetCount(); i++)
        if (ModelAt(i) == pModel)
            return i;
    return -1;
}

void CFOMultiPageModelManager::RebuildAllPropIndex()
{
    for (long i = 0; i < m_listModels.GetCount(); i++)
        if (CFOMultiPageModel* pModel = ModelAt(i))
            pModel->ResetAllPropIndex(*pModel->GetShapes());
}

void CFOMultiPageModelManager::SetCurrentModel(CFOMultiPageModel* pModel)
{
    m_pCurModel = pModel;
    if (pModel)
        pModel->SetDataManager(this);
}

void CFOMultiPageModelManager::ClearAll()
{
    m_pCurModel = nullptr;
    while (!m_listModels.IsEmpty())
        delete static_cast<CFOMultiPageModel*>(m_listModels.RemoveTail());
}

int CFOMultiPageModelManager::GetShapesCount()
{
    int n = 0;
    for (long i = 0; i < m_listModels.GetCount(); i++)
        if (CFOMultiPageModel* pModel = ModelAt(i))
            n += pModel->GetCompsCount();
    return n;
}

CFOMultiPageModel* CFOMultiPageModelManager::AllocModel() const
{
    return new CFOMultiPageModel;
}

CFOMultiPageModel* CFOMultiPageModelManager::AddModelAt(long nPos, CString strCaption)
{
    const int nNumber = GetUniquePageNumber();
    if (strCaption.IsEmpty())
        strCaption = GetUniquePageCaption();
    CFOMultiPageModel* pModel = AllocModel();
    if (!pModel)
        return nullptr;
    pModel->SetPageItemCaption(strCaption);
    pModel->SetPageItemNumber(nNumber);
    pModel->SetPageItemSelected(TRUE);
    pModel->SetDataManager(this);
    m_listModels.Insert(pModel, nPos < 0 || nPos > m_listModels.GetCount() ? m_listModels.GetCount() : nPos);
    ChangeModel(nNumber);
    SetModifiedFlag(TRUE);
    return pModel;
}

CFOMultiPageModel* CFOMultiPageModelManager::AddNewModel(CString strCaption)
{
    return AddModelAt(m_listModels.GetCount(), strCaption);
}

CFOMultiPageModel* CFOMultiPageModelManager::InsertAfter(CFOMultiPageModel* pAfter, CString strCaption)
{
    if (!pAfter)
        return AddNewModel(strCaption);
    const long nPos = PositionOf(pAfter);
    return AddModelAt(nPos < 0 ? m_listModels.GetCount() : nPos + 1, strCaption);
}

// ---- Finding pages

BOOL CFOMultiPageModelManager::FindModelWithID(int nId)
{
    return SelectModel(nId) != nullptr;
}

CFOMultiPageModel* CFOMultiPageModelManager::SelectModel(int nId)
{
    for (long i = 0; i < m_listModels.GetCount(); i++) {
        CFOMultiPageModel* pModel = ModelAt(i);
        if (pModel && pModel->GetPageItemNumber() == nId)
            return pModel;
    }
    return nullptr;
}

CFOMultiPageModel* CFOMultiPageModelManager::FindModelWithCaption(CString strCaption)
{
    strCaption.TrimLeft();
    strCaption.TrimRight();
    if (strCaption.IsEmpty())
        return nullptr;
    for (long i = 0; i < m_listModels.GetCount(); i++) {
        CFOMultiPageModel* pModel = ModelAt(i);
        if (pModel && CFODrawHelper::IsTwoStringEq(pModel->GetPageItemCaption(), strCaption))
            return pModel;
    }
    return nullptr;
}

CFOMultiPageModel* CFOMultiPageModelManager::SelectModel(CString strCaption)
{
    return FindModelWithCaption(strCaption);
}

BOOL CFOMultiPageModelManager::FindModelCaption(CString strCaption)
{
    return FindModelWithCaption(strCaption) != nullptr;
}

int CFOMultiPageModelManager::GetUniquePageNumber()
{
    int n = 1000;
    while (FindModelWithID(n))
        n++;
    return n;
}

CString CFOMultiPageModelManager::GetUniquePageCaption()
{
    return FOPageSet::UniqueCaption("%s%u", [this](const CString& strCaption) { return FindModelCaption(strCaption); });
}

CFOMultiPageModel* CFOMultiPageModelManager::GetSelected()
{
    for (long i = 0; i < m_listModels.GetCount(); i++) {
        CFOMultiPageModel* pModel = ModelAt(i);
        if (pModel && pModel->IsPageItemSelectd()) {
            pModel->SetPageItemSelected(FALSE);
            return pModel;
        }
    }
    return nullptr;
}

int CFOMultiPageModelManager::GetMaxHeight()
{
    int nMax = 0;
    for (long i = 0; i < m_listModels.GetCount(); i++)
        if (CFOMultiPageModel* pModel = ModelAt(i))
            nMax = std::max(nMax, int(pModel->GetPagePosition().bottom));
    return nMax;
}

CSize CFOMultiPageModelManager::GetCanvasSize(int nIndex)
{
    CFOMultiPageModel* pModel = nIndex >= 0 ? ModelAt(nIndex) : nullptr;
    if (!pModel)
        return CSize(0, 0);
    const FOPRect rc = pModel->GetPagePosition();
    return CSize(rc.GetWidth(), rc.GetHeight());
}

BOOL CFOMultiPageModelManager::IsFirstModel(CFOMultiPageModel* pModel)
{
    return pModel && !m_listModels.IsEmpty() && ModelAt(0) == pModel;
}

// ---- Switching and moving pages

void CFOMultiPageModelManager::UpdateView()
{
    NotifyObserver(0, m_pCurModel);
    NotifyObserver(FOP_HINT_RESET_VIEW, nullptr);
}

void CFOMultiPageModelManager::GoToModel(CFOMultiPageModel* pModel)
{
    if (!pModel)
        return;
    SetCurrentModel(pModel);
    UpdateView();
}

BOOL CFOMultiPageModelManager::ChangeModel(int nId)
{
    CFOMultiPageModel* pModel = SelectModel(nId);
    if (!pModel)
        return FALSE;
    pModel->SetDataManager(this);
    SetCurrentModel(pModel);
    UpdateView();
    return TRUE;
}

BOOL CFOMultiPageModelManager::ChangeModel(CString strCaption)
{
    if (strCaption.IsEmpty())
        return FALSE;
    CFOMultiPageModel* pModel = SelectModel(strCaption);
    if (!pModel)
        return FALSE;
    SetCurrentModel(pModel);
    UpdateView();
    return TRUE;
}

BOOL CFOMultiPageModelManager::GotoPreModel()
{
    const long p = PositionOf(m_pCurModel);
    if (p < 0)
        return FALSE;
    SetCurrentModel(ModelAt(p == 0 ? m_listModels.GetCount() - 1 : p - 1));
    UpdateView();
    return TRUE;
}

BOOL CFOMultiPageModelManager::GotoNextModel()
{
    const long p = PositionOf(m_pCurModel);
    if (p < 0)
        return FALSE;
    SetCurrentModel(ModelAt(p == m_listModels.GetCount() - 1 ? 0 : p + 1));
    UpdateView();
    return TRUE;
}

BOOL CFOMultiPageModelManager::GotoFirstModel()
{
    if (m_listModels.IsEmpty())
        return FALSE;
    SetCurrentModel(ModelAt(0));
    UpdateView();
    return TRUE;
}

BOOL CFOMultiPageModelManager::GotoLastModel()
{
    if (m_listModels.IsEmpty())
        return FALSE;
    SetCurrentModel(ModelAt(m_listModels.GetCount() - 1));
    UpdateView();
    return TRUE;
}

CFOMultiPageModel* CFOMultiPageModelManager::RemoveModel(CFOMultiPageModel* pModel)
{
    if (!pModel || m_listModels.GetCount() < 2)
        return nullptr;
    const long nPos = PositionOf(pModel);
    if (nPos < 0)
        return nullptr;
    CFOMultiPageModel* pNext = ModelAt(IsFirstModel(pModel) ? nPos + 1 : nPos - 1);
    m_listModels.RemoveAt(nPos);
    SetCurrentModel(pNext);
    UpdateView();
    SetModifiedFlag(TRUE);
    return pNext;
}

void CFOMultiPageModelManager::MovePage(const CString& strFrom, const CString& strTo, BOOL bBefore)
{
    if (strFrom.IsEmpty() || strTo.IsEmpty())
        return;
    CFOMultiPageModel* pFrom = FindModelWithCaption(strFrom);
    CFOMultiPageModel* pTo = FindModelWithCaption(strTo);
    if (!pFrom || !pTo)
        return;
    const long s = PositionOf(pFrom);
    const long d = PositionOf(pTo) + (bBefore ? 0 : 1);
    const long nCount = m_listModels.GetCount();
    if (d > nCount) {
        m_listModels.Insert(pFrom, nCount);
        m_listModels.RemoveAt(s);
    } else if (s < d) {
        m_listModels.Insert(pFrom, d);
        m_listModels.RemoveAt(s);
    } else {
        m_listModels.RemoveAt(s);
        m_listModels.Insert(pFrom, d);
    }
}

// ---- Modified flag and document hooks

void CFOMultiPageModelManager::SetModifiedFlag(BOOL bModified)
{
    m_bModified = bModified;
    if (bModified)
        return;
    for (long i = 0; i < m_listModels.GetCount(); i++)
        if (CFOMultiPageModel* pModel = ModelAt(i))
            pModel->SetModifiedFlag(FALSE);
}

BOOL CFOMultiPageModelManager::IsModified()
{
    if (m_bModified)
        return TRUE;
    for (long i = 0; i < m_listModels.GetCount(); i++) {
        CFOMultiPageModel* pModel = ModelAt(i);
        if (pModel && pModel->IsModified())
            return TRUE;
    }
    return FALSE;
}

void CFOMultiPageModelManager::OnNewDocument()
{
    AddNewModel(CString());
}

void CFOMultiPageModelManager::OnOpenDocument()
{
    if (CFOMultiPageModel* pFirst = ModelAt(0)) {
        SetCurrentModel(pFirst);
        pFirst->SetPageItemSelected(TRUE);
        return;
    }
    OnNewDocument();
}

void CFOMultiPageModelManager::ResetContent()
{
    for (long i = 0; i < m_listModels.GetCount(); i++)
        if (CFOMultiPageModel* pModel = ModelAt(i))
            pModel->ResetContent2();
    FOPageSet::ResetCaches();
}

// ---- Archive and files

void CFOMultiPageModelManager::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    FOPageSet::SerializeSet(ar, *this);
}

void CFOMultiPageModelManager::SerializeTabs(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << int(m_listModels.GetCount());
        for (long i = 0; i < m_listModels.GetCount(); i++)
            ar.WriteObject(ModelAt(i));
        return;
    }
    const std::vector<CFOMultiPageModel*> read =
        FOPageSet::ReadPages<CFOMultiPageModel>(ar, RUNTIME_CLASS(CFOMultiPageModel), [] {});
    for (CFOMultiPageModel* pModel : read) {
        pModel->SetDataManager(this);
        m_listModels.AddTail(pModel);
    }
}

CFile* CFOMultiPageModelManager::GetFile(const char* lpszPathName, UINT nOpenFlags, CFileException* pError)
{
    return FOPageSet::OpenFile(lpszPathName, nOpenFlags, pError);
}

void CFOMultiPageModelManager::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    FOPageSet::ReleaseFile(pFile, bAbort);
}

BOOL CFOMultiPageModelManager::SaveDocument(const char* lpszPathName)
{
    return FOSerializeFile(*this, lpszPathName, FALSE);
}

BOOL CFOMultiPageModelManager::OpenDocument(const char* lpszPathName)
{
    return FOSerializeFile(*this, lpszPathName, TRUE);
}

// ---- HTML index

void CFOMultiPageModelManager::ExportToSVG(const CString& strFolder)
{
    OutputMainHtml(strFolder + "index.html");
    for (long i = 0; i < m_listModels.GetCount(); i++)
        if (CFOMultiPageModel* pModel = ModelAt(i))
            pModel->ExportToSVG(strFolder + pModel->GetPageItemCaption() + ".html");
}

void CFOMultiPageModelManager::OutputMainHtml(const CString& strPath)
{
    std::vector<CString> captions;
    for (long i = 0; i < m_listModels.GetCount(); i++)
        if (CFOMultiPageModel* pModel = ModelAt(i))
            captions.push_back(pModel->GetPageItemCaption());
    FOPageSet::WriteIndex(strPath, captions);
}
