#include "model/CFOTabModelManager.h"

#include "framework/CArchive.h"
#include "model/CFOTabPageModel.h"
#include "model/FOModelHints.h"
#include "model/FOPageSetSupport.h"
#include "render/CFODrawHelper.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/FOSerializeFile.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CFOTabModelManager, CObject, VERSIONABLE_SCHEMA | 1)

CFOTabModelManager::CFOTabModelManager() {}

CFOTabModelManager::~CFOTabModelManager()
{
    NotifyObserver(FOP_HINT_TABS_CLOSING, nullptr);
    RemoveAllObserver();
    ClearAll();
}

// ---- Observers

void CFOTabModelManager::AttachObserver(CFOObserver* pObserver)
{
    FOPageSet::AttachObserver(m_listObservers, pObserver);
}

void CFOTabModelManager::DetachObserver(CFOObserver* pObserver)
{
    FOPageSet::DetachObserver(m_listObservers, pObserver);
}

void CFOTabModelManager::NotifyObserver(long lHint, CObject* pObject)
{
    FOPageSet::NotifyObservers(m_listObservers, this, lHint, pObject);
}

void CFOTabModelManager::RemoveAllObserver()
{
    m_listObservers.RemoveAll();
}

// ---- The tabs

int CFOTabModelManager::GetTabCount() const
{
    return m_arTabs.GetSize();
}

int CFOTabModelManager::GetCurrentTab() const
{
    return m_nCurTab;
}

void CFOTabModelManager::SetCurrentTab(const int& nTab)
{
    m_nCurTab = nTab;
}

CFOTabPageModel& CFOTabModelManager::GetTab(int nIndex)
{
    ASSERT(nIndex >= 0 && nIndex < m_arTabs.GetSize());
    return *m_arTabs.GetAt(nIndex);
}

CFOTabPageModel* CFOTabModelManager::GetTabPtr(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_arTabs.GetSize() ? m_arTabs.GetAt(nIndex) : nullptr;
}

CFOTabPageModel* CFOTabModelManager::AllocModel() const
{
    return new CFOTabPageModel;
}

CFOTabPageModel* CFOTabModelManager::InsertTab(CString strCaption)
{
    if (strCaption.IsEmpty())
        strCaption = GetUniquePageCaption();
    CFOTabPageModel* pPage = AllocModel();
    if (!pPage)
        return nullptr;
    pPage->SetCaption(strCaption);
    return InsertTab(pPage);
}

CFOTabPageModel* CFOTabModelManager::InsertTab(CFOTabPageModel* pPage)
{
    if (!pPage)
        return nullptr;
    for (int i = 0; i < m_arTabs.GetSize(); i++)
        if (m_arTabs.GetAt(i) == pPage)
            return nullptr;
    pPage->SetDataManager(this);
    if (pPage->GetCaption().IsEmpty())
        pPage->SetCaption(GetUniquePageCaption());
    if (m_nCurTab < 0) {
        m_arTabs.Add(pPage);
    } else {
        // A current index past the tabs (one set by hand, or 0 after the
        // last tab went) still inserts within the array.
        m_nCurTab = std::min(m_nCurTab, int(m_arTabs.GetSize()));
        m_arTabs.InsertAt(m_nCurTab, pPage);
    }
    SetModifiedFlag(TRUE);
    pPage->SetModifiedFlag(TRUE);
    NotifyObserver(0, pPage);
    return pPage;
}

BOOL CFOTabModelManager::RemoveTabAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_arTabs.GetSize())
        return FALSE;
    if (nIndex == m_nCurTab) {
        m_nCurTab = 0;
        m_nSecondTab = 0;
    }
    CFOTabPageModel* pPage = m_arTabs.GetAt(nIndex);
    m_arTabs.RemoveAt(nIndex);
    // Its destructor tells its observers (FOP_HINT_MODEL_CLOSING) before it
    // forgets them, so that no canvas keeps the page.
    delete pPage;
    const int nCount = m_arTabs.GetSize();
    if (m_nSecondTab >= nCount)
        m_nSecondTab = std::max(nCount - 1, 0);
    return TRUE;
}

void CFOTabModelManager::DeleteTab(int nIndex)
{
    if (!RemoveTabAt(nIndex))
        return;
    if (CFOTabPageModel* pCurrent = GetTabPtr(m_nCurTab))
        NotifyObserver(0, pCurrent);
}

void CFOTabModelManager::DeleteTab2(int nIndex)
{
    RemoveTabAt(nIndex);
}

void CFOTabModelManager::DeleteTabNew(const CString& strCaption)
{
    const int nIndex = FindModelWith(strCaption);
    if (nIndex >= 0)
        DeleteTab(nIndex);
}

void CFOTabModelManager::ClearAll()
{
    m_nCurTab = -1;
    while (m_arTabs.GetSize() > 0) {
        CFOTabPageModel* pPage = m_arTabs.GetAt(m_arTabs.GetSize() - 1);
        m_arTabs.RemoveAt(m_arTabs.GetSize() - 1);
        delete pPage;
    }
}

int CFOTabModelManager::GetShapesCount()
{
    int n = 0;
    for (int i = 0; i < m_arTabs.GetSize(); i++)
        n += m_arTabs.GetAt(i)->GetCompsCount();
    return n;
}

void CFOTabModelManager::RebuildAllPropIndex()
{
    for (int i = 0; i < m_arTabs.GetSize(); i++) {
        CFOTabPageModel* pPage = m_arTabs.GetAt(i);
        pPage->ResetAllPropIndex(*pPage->GetShapes());
        if (CFOBackShape* pBack = pPage->m_BackParts.pBack)
            pPage->ResetAllPropIndex(*pBack->GetCompList());
    }
}

// ---- Finding tabs

int CFOTabModelManager::FindModelWith(CString strCaption)
{
    strCaption.TrimLeft();
    strCaption.TrimRight();
    if (strCaption.IsEmpty())
        return -1;
    for (int i = 0; i < m_arTabs.GetSize(); i++)
        if (CFODrawHelper::IsTwoStringEq(m_arTabs.GetAt(i)->GetCaption(), strCaption))
            return i;
    return -1;
}

CFOTabPageModel* CFOTabModelManager::FindModelWithCaption(CString strCaption)
{
    return GetTabPtr(FindModelWith(strCaption));
}

CFOTabPageModel* CFOTabModelManager::FindModel(CString strCaption)
{
    return FindModelWithCaption(strCaption);
}

BOOL CFOTabModelManager::FindModelCaption(CString strCaption)
{
    return FindModelWith(strCaption) >= 0;
}

CString CFOTabModelManager::GetUniquePageCaption()
{
    return FOPageSet::UniqueCaption("%s  %u", [this](const CString& strCaption) { return FindModelCaption(strCaption); });
}

// ---- Modified flag and content

void CFOTabModelManager::SetModifiedFlag(BOOL bModified)
{
    m_bModified = bModified;
    if (bModified)
        return;
    for (int i = 0; i < m_arTabs.GetSize(); i++) {
        CFOTabPageModel* pPage = m_arTabs.GetAt(i);
        pPage->SetDataManager(this);
        pPage->SetModifiedFlag(FALSE);
    }
}

BOOL CFOTabModelManager::IsModified()
{
    if (m_bModified)
        return TRUE;
    for (int i = 0; i < m_arTabs.GetSize(); i++)
        if (m_arTabs.GetAt(i)->IsModified())
            return TRUE;
    return FALSE;
}

void CFOTabModelManager::ResetContent()
{
    for (int i = 0; i < m_arTabs.GetSize(); i++)
        m_arTabs.GetAt(i)->ResetContent2();
    FOPageSet::ResetCaches();
}

// ---- Archive and files

void CFOTabModelManager::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    FOPageSet::SerializeSet(ar, *this);
}

void CFOTabModelManager::SerializeTabs(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << int(m_arTabs.GetSize());
        for (int i = 0; i < m_arTabs.GetSize(); i++)
            ar.WriteObject(m_arTabs.GetAt(i));
        ar << m_nCurTab << m_nSecondTab;
        return;
    }
    int nCurTab = -1, nSecondTab = 0;
    const std::vector<CFOTabPageModel*> read = FOPageSet::ReadPages<CFOTabPageModel>(
        ar, RUNTIME_CLASS(CFOTabPageModel), [&] { ar >> nCurTab >> nSecondTab; });
    for (CFOTabPageModel* pPage : read) {
        pPage->SetDataManager(this);
        m_arTabs.Add(pPage);
    }
    m_nCurTab = nCurTab;
    m_nSecondTab = nSecondTab;
}

CFile* CFOTabModelManager::GetFile(const char* lpszPathName, UINT nOpenFlags, CFileException* pError)
{
    return FOPageSet::OpenFile(lpszPathName, nOpenFlags, pError);
}

void CFOTabModelManager::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    FOPageSet::ReleaseFile(pFile, bAbort);
}

BOOL CFOTabModelManager::SaveDocument(const char* lpszPathName)
{
    return FOSerializeFile(*this, lpszPathName, FALSE);
}

BOOL CFOTabModelManager::OpenDocument(const char* lpszPathName)
{
    return FOSerializeFile(*this, lpszPathName, TRUE);
}

// ---- HTML index

void CFOTabModelManager::ExportToSVG(const CString& strPrefix)
{
    OutputMainHtml(strPrefix + "index.html");
    for (int i = 0; i < m_arTabs.GetSize(); i++) {
        CFOTabPageModel* pPage = m_arTabs.GetAt(i);
        pPage->ExportToSVG(strPrefix + pPage->GetCaption() + ".html");
    }
}

void CFOTabModelManager::OutputMainHtml(const CString& strPath)
{
    std::vector<CString> captions;
    for (int i = 0; i < m_arTabs.GetSize(); i++)
        captions.push_back(m_arTabs.GetAt(i)->GetCaption());
    FOPageSet::WriteIndex(strPath, captions);
}
