// The canvas's file layer for sets of shapes: composite-shape files (.sid),
// screen files (.vxg), the screen layout held in a resource of this module,
// and the two template commands. The byte layouts are the model's
// serializers'; the functions here open, guard and release the files around
// them.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CMemFile.h"
#include "framework/CMirrorFile.h"
#include "framework/CWaitCursor.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "model/CFOPTemplateObject.h"
#include "shapes/area/CFOPScaleRefShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/lines/FOLineKinds.h"
#include "ui/dialogs/CFOPNewTemplateDlg.h"
#include "ui/dialogs/CFOPOpenTemplateDlg.h"

namespace {

const UINT kSaveFlags = CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive;
const UINT kLoadFlags = CFile::modeRead | CFile::shareDenyWrite;

// Path-moving shapes, and from a resource scale references too, put their
// moved shape back where their current value says.
void ReapplyCurrentValues(CFODataModel* pModel, BOOL bScaleRefs)
{
    if (!pModel)
        return;
    CFODrawShapeSet& shapes = *pModel->GetShapes();
    for (long i = 0; i < shapes.GetCount(); i++) {
        CFODrawShape* p = dynamic_cast<CFODrawShape*>(shapes.GetAt(i));
        if (!p)
            continue;
        if (p->IsKindOf(RUNTIME_CLASS(CFOPMovePathShape)) ||
            (bScaleRefs && p->IsKindOf(RUNTIME_CLASS(CFOPScaleRefShape))))
            p->SetCurrentValue(p->GetCurrentValue());
    }
}

} // namespace

CFile* CFOPCanvasCore::GetFilePtr(const char* lpszPath, UINT nOpenFlags, CFileException* pError)
{
    if (!lpszPath || !*lpszPath)
        return nullptr;
    // Written beside the target and put in its place on Close, so that a
    // failed save leaves the file that was there.
    CFile* pFile = new CMirrorFile;
    if (!pFile->Open(lpszPath, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

void CFOPCanvasCore::ReleaseFilePtr(CFile* pFile, BOOL bAbort)
{
    if (!pFile)
        return;
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
    delete pFile;
}

namespace {

// One archive over an opened file and one guarded transfer, the release of
// the file included (closing a replaced file can fail too): 1 when it ran
// through, 0 when the file was not opened or anything threw, the file then
// aborted. A load of an empty file transfers nothing; then still runs.
template <class Transfer, class Then, class Release>
int TransferFile(CFile* pFile, BOOL bLoading, Transfer transfer, Then then, Release release)
{
    if (!pFile)
        return 0;
    CWaitCursor wait;
    try {
        CArchive ar(pFile, (bLoading ? CArchive::load : CArchive::store) | CArchive::bNoFlushOnDelete, 4096);
        if (!bLoading || pFile->GetLength() != 0)
            transfer(ar);
        then();
        ar.Close();
        release(FALSE);
    } catch (CException* e) {
        e->Delete();
        release(TRUE);
        return 0;
    }
    return 1;
}

} // namespace

int CFOPCanvasCore::DoSaveSelectShapes(const CString& strPath, CFODrawShapeSet& shapes)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return 0;
    CFileException fe;
    CFile* pFile = GetFilePtr(strPath, kSaveFlags, &fe);
    return TransferFile(
        pFile, FALSE, [&](CArchive& ar) { pModel->SerializeSidShapes(ar, &shapes); }, [] {},
        [&](BOOL bAbort) { ReleaseFilePtr(pFile, bAbort); });
}

int CFOPCanvasCore::DoSaveSelectShapes(const CString& strPath, CFOTypedShapeObList<CFODrawShape*>& shapes)
{
    CFODrawShapeSet set(int(shapes.GetCount()) + 1, 64);
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        set.AddTail(shapes.GetNext(pos));
    FOX_ZOrderSort2(&set);
    return DoSaveSelectShapes(strPath, set);
}

int CFOPCanvasCore::DoLoadShapes(const CString& strPath, CFODrawShapeSet& shapes)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return 0;
    CFileException fe;
    CFile* pFile = GetFilePtr(strPath, kLoadFlags, &fe);
    return TransferFile(
        pFile, TRUE, [&](CArchive& ar) { pModel->SerializeSidShapes(ar, &shapes); }, [] {},
        [&](BOOL bAbort) { ReleaseFilePtr(pFile, bAbort); });
}

int CFOPCanvasCore::DoSaveVxgData(const CString& strPath, CFODrawShapeSet& shapes)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return 0;
    CFileException fe;
    CFile* pFile = GetFilePtr(strPath, kSaveFlags, &fe);
    int nRuler = IsRulerVisible() ? 1 : 0;
    return TransferFile(
        pFile, FALSE, [&](CArchive& ar) { pModel->SerializeVxgShapes(ar, &shapes, nRuler); }, [] {},
        [&](BOOL bAbort) { ReleaseFilePtr(pFile, bAbort); });
}

int CFOPCanvasCore::DoLoadVxgData(const CString& strPath, CFODrawShapeSet& shapes, int& nRuler)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return 0;
    CFileException fe;
    CFile* pFile = GetFilePtr(strPath, kLoadFlags, &fe);
    return TransferFile(
        pFile, TRUE, [&](CArchive& ar) { pModel->SerializeVxgShapes(ar, &shapes, nRuler); },
        [&] { ReapplyCurrentValues(pModel, FALSE); }, [&](BOOL bAbort) { ReleaseFilePtr(pFile, bAbort); });
}

int CFOPCanvasCore::MakeVxgObjectByResource(const char* lpszName, const char* lpszType, CFODrawShapeSet& shapes,
                                            int& nRuler)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel || !lpszName || !lpszType)
        return 0;
    // This module's own resources only: a resource handle pointed at some
    // other module does not make its data a screen file of ours.
    HINSTANCE hInst = AfxGetInstanceHandle();
    HRSRC hRes = hInst ? ::FindResourceA(hInst, lpszName, lpszType) : nullptr;
    if (!hRes)
        return 0;
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    if (!hData)
        return 0;
    const DWORD nSize = ::SizeofResource(hInst, hRes);
    BYTE* pBytes = static_cast<BYTE*>(::LockResource(hData));
    if (!pBytes)
        return 0;

    // The resource stays the module's: the file only reads it, over its
    // whole length (attached without a growth step).
    CMemFile file(1024);
    file.Attach(pBytes, UINT(nSize));
    try {
        CArchive ar(&file, CArchive::load, 4096);
        pModel->SerializeVxgShapes(ar, &shapes, nRuler);
        ReapplyCurrentValues(pModel, TRUE);
        ar.Close();
    } catch (CException*) {
        file.Detach();
        throw;
    }
    file.Detach();
    return 1;
}

// ---- Template commands

INT_PTR CFOPCanvasCore::DoModalOpenTemplateDialog(CFOPOpenTemplateDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

INT_PTR CFOPCanvasCore::DoModalNewTemplateDialog(CFOPNewTemplateDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

void CFOPCanvasCore::DoOpenTemplateFile()
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return;
    CPoint pt(100, 100);
    if (CFODrawShape* pFirst = GetCurrentSelectShape()) {
        const CRect rc = pFirst->GetSnapRect();
        pt = CPoint(rc.right + 40, rc.top);
    }
    CFOPOpenTemplateDlg dlg(CanvasWnd());
    if (DoModalOpenTemplateDialog(&dlg) != IDOK)
        return;
    CRect rc(pt, CSize(100, 100));
    EndDrag(TRUE);
    if (CFOCompositeShape* pShape = pModel->AddCompShapeWithTemplateFile(dlg.m_strTemplateFile, rc, 0))
        pShape->UpdateControl();
}

void CFOPCanvasCore::DoSaveNewTemplateFile()
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel || m_listSelectShapes.IsEmpty())
        return;
    CFOPNewTemplateDlg dlg(CanvasWnd());
    if (DoModalNewTemplateDialog(&dlg) != IDOK)
        return;
    CFOPTemplateObject tmpl;
    tmpl.m_pModel = pModel;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
        tmpl.m_listShapes.AddTail(m_listSelectShapes.GetNext(pos));
    pModel->SetCompFileString(2, dlg.m_strName);
    pModel->SetCompFileString(3, dlg.m_strDescription);
    tmpl.SaveTemplateDoc(dlg.m_strPath);
}
