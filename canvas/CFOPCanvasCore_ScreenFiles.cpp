// The canvas's screen file commands: the diagram saved as a screen file, the
// selection saved as a composite shape file, a composite shape file added
// to the diagram, and the two loaders that fill the model from a screen file
// on disk or held as a resource of this module.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CFileDialog.h"
#include "framework/CWaitCursor.h"
#include "geometry/FOPathSegment.h"
#include "model/CFODataModel.h"
#include "resources/CanvasFilesRes.h"
#include "resources/CanvasPrintRes.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "ui/dialogs/CFOFileExportDialog.h"

namespace {

CString ResourceText(UINT nId, const char* lpszDefault)
{
    CString str;
    if (!str.LoadString(nId))
        str = lpszDefault;
    return str;
}

} // namespace

INT_PTR CFOPCanvasCore::DoModalFileDialog(CFileDialog* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

void CFOPCanvasCore::SaveVxgFile()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    CFOFileExportDialog dlg(ResourceText(IDS_FO_EXPORT_TITLE, "Export"), "Screen file(*.vxg)", "*.vxg");
    if (DoModalFileDialog(&dlg) != IDOK)
        return;
    const CString strPath = dlg.GetPathName();
    CWaitCursor wait;
    DoSaveVxgData(strPath, *pModel->GetShapes());
}

void CFOPCanvasCore::OnFOPFoFileSaveSelected()
{
    if (!m_pCurrentModel || m_listSelectShapes.IsEmpty())
        return;
    CFOFileExportDialog dlg(ResourceText(IDS_FO_EXPORT_TITLE, "Export"),
                            ResourceText(IDS_FO_SID_SAVE_FILTER, "Composite Shapes file (*.sid)"),
                            ResourceText(IDS_FO_SID_SAVE_NAME, "*.sid"));
    if (DoModalFileDialog(&dlg) != IDOK)
        return;
    const CString strPath = dlg.GetPathName();
    CFODrawShapeSet set(1024, 16);
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
        set.AddTail(m_listSelectShapes.GetNext(pos));
    FOX_ZOrderSort2(&set);
    CWaitCursor wait;
    DoSaveSelectShapes(strPath, set);
}

void CFOPCanvasCore::OnFOPUpdateFoFileSaveSelected(CCmdUI* pCmdUI)
{
    if (pCmdUI && m_listSelectShapes.IsEmpty())
        pCmdUI->Enable(FALSE);
}

void CFOPCanvasCore::OnFOPFoFileOpenappend()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    const CString strFilter = ResourceText(IDS_FO_SID_OPEN_FILTER, "Composite Shape File (*.sid)|*.sid|");
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, strFilter, CanvasWnd());
    if (DoModalFileDialog(&dlg) != IDOK)
        return;
    CFODrawShapeSet set(1024, 16);
    if (!DoLoadShapes(dlg.GetPathName(), set) || set.IsEmpty())
        return;
    CRect rcClient;
    GetTrueClientRectangle(rcClient);
    CPoint ptCentre = rcClient.CenterPoint();
    FODPtoLP(&ptCentre, 1);
    const CPoint ptShapes = pModel->GetMaxBoundsRect(set, 0).CenterPoint();
    InsertShapes(ptCentre - ptShapes, &set);
}

int CFOPCanvasCore::LoadVxgFromFile(const char* lpszFile, int bFlag)
{
    CFileStatus status;
    if (!lpszFile || !*lpszFile || !CFile::GetStatus(lpszFile, status))
        return 0;
    LoadVxgShapes(lpszFile, nullptr, bFlag);
    return 1;
}

int CFOPCanvasCore::LoadVxgFromResource(UINT nID, const char* lpszType, int bAppend)
{
    // Only this module's own resources, by an integer name: a caller's id
    // never reaches the resource functions as a string.
    const char* lpszName = MAKEINTRESOURCEA(LOWORD(nID));
    if (!lpszType || !::FindResourceA(AfxGetInstanceHandle(), lpszName, lpszType))
        return 0;
    return LoadVxgShapes(lpszName, lpszType, bAppend);
}

int CFOPCanvasCore::LoadVxgShapes(const char* lpszSource, const char* lpszType, int bAppend)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return 0;
    const BOOL bLocked = IsLockUpdate();
    LockUpdate(TRUE);

    // The canvas at rest: nothing it holds points into the shapes that go.
    FinishAllBox(0, CPoint(0, 0));
    RemoveAllFromSelection(0, 1, 1);
    RestoreActionState(0);
    DoChangeHitShape(nullptr);
    ForgetInteractionShapes();
    ResetToSelectMode();

    if (!bAppend) {
        pModel->EndEditingBack(0);
        pModel->ResetHistory();
        CFOCanvasShapeList all;
        CFODrawShapeSet* pShapes = pModel->GetShapes();
        for (long i = 0; i < pShapes->GetCount(); i++)
            if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(pShapes->GetAt(i)))
                all.AddTail(p);
        pModel->RemoveShapes(all);
    }

    CFODrawShapeSet set(1024, 16);
    int nRuler = IsRulerVisible() ? 1 : 0;
    int bRead = 0;
    if (!lpszType) {
        bRead = DoLoadVxgData(lpszSource, set, nRuler);
    } else {
        try {
            bRead = MakeVxgObjectByResource(lpszSource, lpszType, set, nRuler);
        } catch (CException* e) {
            e->Delete();
            bRead = 0;
        }
    }
    if (bRead)
        for (long i = 0; i < set.GetCount(); i++)
            if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(set.GetAt(i)))
                pModel->AddChildAtTail(p);

    // The canvas takes the page's size.
    const FOPRect rcPage = pModel->GetPagePosition();
    const int w = int(rcPage.right - rcPage.left), h = int(rcPage.bottom - rcPage.top);
    SetContainerOrigin(int(rcPage.left), int(rcPage.top));
    SetViewExtents(w, h);
    SetLogExtents(w, h);
    SetVirtualSize(w, h);
    SetVirtualOrigin(int(rcPage.left), int(rcPage.top));

    CreateModelCtrlWnds();
    ResetToSelectMode();
    ScreenJustLoaded = 1;
    ShowRulers(nRuler);
    if (m_nPrinterMeasure) {
        UpdatePrinterMeasure();
        pModel->UpdatePrinter();
        ComputePrintPosition();
    }
    UpdateScrollBarSize();

    LockUpdate(bLocked);
    pModel->EnableRebuild(1);
    pModel->EnableUpdate(1);
    pModel->SetRectsDirty();
    if (!NoRepaintOnLoad)
        FOPInvalidate(0, 0, 1);
    DoAfterLoadVxg();
    return bRead ? 1 : 0;
}

void CFOPCanvasCore::ForgetInteractionShapes()
{
    ReleasePressShapes();
    ReleaseDispatchShapes();
    m_listTrackShapes.RemoveAll();
    m_listHitShapes.RemoveAll();
    m_listPathMarks.Clear();
    m_arTrackPoints.RemoveAll();
    m_pHighlightShape = nullptr;
    m_pHighlightPort = nullptr;
    m_pHighlightLink = nullptr;
    m_pCursorShape = nullptr;
    m_pPortOwnerShape = nullptr;
    m_pMarkPathShape = nullptr;
    m_pEditPath = nullptr;
    delete static_cast<FOPathSegment*>(HitPathSegment);
    HitPathSegment = nullptr;
    delete m_pArcSegment;
    m_pArcSegment = nullptr;
}
