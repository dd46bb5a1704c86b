#include "model/FOPageSetSupport.h"

#include "formats/FOPHtmlWriter.h"
#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMirrorFile.h"
#include "framework/CObList.h"
#include "framework/CStdioFile.h"
#include "render/FOGlobalData.h"
#include "resources/ModelRes.h"
#include "shapes/core/CFOObserver.h"
#include "shapes/core/CFOPCompCache.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/CFOPPropertyExtCache.h"
#include "shapes/core/FOShellActions.h"

#include <shellapi.h>

namespace FOPageSet {

void AttachObserver(CPtrList& list, CFOObserver* pObserver)
{
    if (pObserver && !list.Find(pObserver))
        list.AddTail(pObserver);
}

void DetachObserver(CPtrList& list, CFOObserver* pObserver)
{
    if (POSITION pos = list.Find(pObserver))
        list.RemoveAt(pos);
}

void NotifyObservers(const CPtrList& list, CObject* pSender, long lHint, CObject* pObject)
{
    POSITION pos = list.GetHeadPosition();
    while (pos) {
        // The next position first: the observer may detach itself.
        CFOObserver* pObserver = static_cast<CFOObserver*>(list.GetNext(pos));
        if (pObserver)
            pObserver->UpdateObserver(pSender, lHint, pObject);
    }
}

void BeginStoreCaches()
{
    gfxExtCache.m_bChanged = TRUE;
    gfxExtCache.ClearAll();
}

void EndStoreCaches(CArchive& ar)
{
    gfxCache.Serialize(ar);
    gfxCache.ClearAll();
    gfxCompCache.ClearAll();
}

LoadScope::~LoadScope()
{
    gfxCache.ClearAndClean();
}

void LoadScope::ReadCaches(CArchive& ar)
{
    gfxCache.Serialize(ar);
    if (!ar.m_pDocument)
        ar.m_pDocument = FOGetActiveDocument();
}

CString UniqueCaption(const char* lpszFormat, const std::function<BOOL(const CString&)>& isTaken)
{
    CString strBase;
    if (!strBase.LoadString(IDS_FO_FIELD_PAGE))
        strBase = "Page";
    CString strCaption;
    for (unsigned n = 1;; n++) {
        strCaption.Format(lpszFormat, (LPCTSTR)strBase, n);
        if (!isTaken(strCaption))
            return strCaption;
    }
}

void ResetCaches()
{
    gfxExtCache.m_bChanged = TRUE;
    FO_GLOBAL::FreeObjectCache();
    gfxExtCache.ClearLoad();
}

CFile* OpenFile(const char* lpszPathName, UINT nOpenFlags, CFileException* pError)
{
    CMirrorFile* pFile = new CMirrorFile;
    if (!pFile->Open(lpszPathName, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

void ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (!pFile)
        return;
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
    delete pFile;
}

void WriteIndex(const CString& strPath, const std::vector<CString>& captions)
{
    CStdioFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return;
    try {
        FOPHtmlWriter::WriteHtmlHeader(file);
        FOPHtmlWriter::WriteBodyStart(file);
        CString strLinks;
        for (const CString& strCaption : captions)
            FOPHtmlWriter::BuildUrlLink(strLinks, strCaption + ".html", strCaption);
        FOPHtmlWriter::WriteLinks(file, strLinks);
        FOPHtmlWriter::WriteBodyEnd(file);
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return;
    }
    // The folder may come from a script; the container decides.
    if (FOIsShellTargetAllowed(strPath))
        ::ShellExecuteA(nullptr, "open", strPath, nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace FOPageSet
