#include "control/CMapvexApp.h"

#include "control/CNewVisualProxy.h"
#include "control/FOPSEH_Exception.h"
#include "framework/AfxModuleState.h"
#include "framework/CCmdUI.h"
#include "framework/CToolTipCtrl.h"
#include "framework/CWaitCursor.h"
#include "gis/CGeovoDataSourceDlg.h"
#include "gis/CGeovoDictionaryDlg.h"
#include "gis/GeovoDb.h"
#include "init/FOInit.h"
#include "render/CFOPGDIPlusCache.h"
#include "render/FOGlobalData.h"
#include "resources/MapvexCtrlRes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CMapvexApp, COleControlModule)

namespace {

const char kFeatureTypeEntry[] = "FTypeId";

} // namespace

CMapvexApp::CMapvexApp()
    : m_nGisDatabase(-1), m_nFeatureTypeId(0), m_bFeatureTypes(1), m_nGisMode(-1), m_wGisModeEnabled(0),
      m_pProgressCtrl(nullptr), m_pProgressTextWnd(nullptr), m_hDialogWnd(nullptr), m_pDialogToolTip(nullptr)
{
}

CMapvexApp::~CMapvexApp()
{
}

void CMapvexApp::ResetGisState()
{
    m_nGisDatabase = -1;
    m_strDbParam1.Empty();
    m_strDbParam2.Empty();
    m_strStartupFile.Empty();
    m_strOpenParam.Empty();
    m_strDataSource.Empty();
    m_nFeatureTypeId = 0;
    m_bFeatureTypes = 1;
    m_arFeatureInfo.RemoveAll();
    m_arReportFields.RemoveAll();
    m_nGisMode = -1;
    m_projector.Reset();
    m_projParams = FOP_GIS_PROJ_PARAMS();
    m_viewSettings = FOP_GIS_VIEW_SETTINGS();
    m_pProgressCtrl = nullptr;
    m_pProgressTextWnd = nullptr;
    m_hDialogWnd = nullptr;
    m_pDialogToolTip = nullptr;
}

// Runs inside the module's DllMain (under the loader lock): nothing here
// initialises OLE or waits on another thread. OLE is the container's to
// initialise; the registration entry points make sure of it for their
// call.
BOOL CMapvexApp::InitInstance()
{
    ResetGisState();
    BeginWaitCursor();

    CString name;
    if (name.LoadString(IDR_GISVIETYPE)) {
        std::free(const_cast<char*>(m_pszAppName));
        m_pszAppName = _strdup(name);
    }

    BOOL bResult = COleControlModule::InitInstance();
    if (bResult) {
        gfxData.InitGUIType(1);
        FOInit(RUNTIME_CLASS(CNewVisualProxy), 1);
        gfxData.m_bShowPinNumber = TRUE;
        gfxData.m_bShowPinName = TRUE;
        gfxData.m_bShowPortPinName = TRUE;
        gfxData.m_bCanvasContextMenu = TRUE;
        FOEnableXPStyle(1);
        FOEnablePortFullProp(1);
        FOEnableContinueDraw(1);
        gfxData.m_bContinuePan = TRUE;
        gfxData.m_bPanningRunTime = TRUE;
        FOPEnableLinkRoute(0);
        FOInitPropTips();
    }

    FOPInstallSETranslator();
    EndWaitCursor();
    return bResult;
}

int CMapvexApp::ExitInstance()
{
    CloseGisDatabase();
    FOPRestoreSETranslator();
    CFOPGDIPlusPenCache::DestroyInstance();
    CFOPGDIPlusFontCache::DestroyInstance();
    CFOPGDIPlusBrushCache::DestroyInstance();
    return COleControlModule::ExitInstance();
}

BOOL CMapvexApp::ProcessMessageFilter(int code, LPMSG lpMsg)
{
    if (lpMsg && m_hDialogWnd && m_pDialogToolTip &&
        (lpMsg->hwnd == m_hDialogWnd || ::IsChild(m_hDialogWnd, lpMsg->hwnd)))
        m_pDialogToolTip->RelayEvent(lpMsg);
    return COleControlModule::ProcessMessageFilter(code, lpMsg);
}

LRESULT CMapvexApp::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    return COleControlModule::ProcessWndProcException(e, pMsg);
}

CString CMapvexApp::InitialConnectText() const
{
    // The program's arguments: the command line after the program's name.
    CString text;
    LPCSTR cmd = ::GetCommandLineA();
    if (cmd) {
        if (*cmd == '"') {
            const char* end = std::strchr(cmd + 1, '"');
            cmd = end ? end + 1 : cmd + std::strlen(cmd);
        } else {
            while (*cmd && *cmd != ' ' && *cmd != '\t')
                ++cmd;
        }
        while (*cmd == ' ' || *cmd == '\t')
            ++cmd;
        text = cmd;
    }
    if (text.IsEmpty())
        text = m_strStartupFile;
    if (text.IsEmpty())
        return text;
    if (text[0] == '"') {
        int end = text.Find('"', 1);
        text = end < 0 ? text.Mid(1) : text.Mid(1, end - 1);
    }
    FILE* f = std::fopen(text, "r");
    if (!f)
        return CString();
    CString value = GeovoReadString(f, TRUE);
    std::fclose(f);
    return value;
}

BOOL CMapvexApp::ConnectGisDatabase()
{
    CString connect = InitialConnectText();
    for (;;) {
        CGeovoDataSourceDlg dlg(connect);
        if (dlg.DoModal() != IDOK)
            return FALSE;
        int result;
        {
            CWaitCursor wait;
            result = GeovoDbOpen(dlg.m_strDataSource, &m_nGisDatabase, m_strDbParam1, m_strDbParam2, m_strOpenParam);
        }
        if (result == -1) {
            CString prompt("The data source is not a valid Velmora GIS Database");
            prompt += "\r\nWould you like to create the necessary Velmora Gis tables?";
            if (AfxMessageBox(prompt, MB_YESNO | MB_ICONQUESTION) == IDYES)
                GeovoDbCreate(dlg.m_strDataSource);
            continue;
        }
        m_strDataSource = dlg.m_strDataSource;
        if (result != 1) {
            // The open gave no database back.
            m_nGisDatabase = -1;
            continue;
        }
        GeovoDbCloseRecordset(m_nGisDatabase);
        m_projector.LoadDefault(m_nGisDatabase);
        m_nFeatureTypeId = static_cast<long>(GetProfileInt(m_strDataSource, kFeatureTypeEntry, 0));
        GEOVO_RECORD rec;
        m_bFeatureTypes = GeovoDbFeatureTypeOp(m_nGisDatabase, &rec, 1);
        GeovoDbCloseRecordset(m_nGisDatabase);
        GeovoLoadDictionaries(TRUE);
        return TRUE;
    }
}

void CMapvexApp::CloseGisDatabase()
{
    if (m_nGisDatabase != -1) {
        if (GeovoDbGetTransLevel(m_nGisDatabase) > 0)
            GeovoDbCommitTrans(m_nGisDatabase);
        {
            CWaitCursor wait;
            GeovoDbClose(m_nGisDatabase);
        }
        m_nGisDatabase = -1;
        WriteProfileInt(m_strDataSource, kFeatureTypeEntry, static_cast<int>(m_nFeatureTypeId));
    }
    m_arUnits.SaveXml(GetModuleDir());
    m_projector.Reset();
    m_strDataSource.Empty();
    m_nFeatureTypeId = 0;
    m_arFeatureInfo.RemoveAll();
    m_arReportFields.RemoveAll();
}

void CMapvexApp::OnOpenDatabase()
{
    CloseGisDatabase();
    if (ConnectGisDatabase())
        return;
    if (m_strDataSource.IsEmpty())
        ConnectGisDatabase();
    // A new empty document, where the module has a template for one.
    if (GetFirstDocTemplatePosition())
        OnFileNew();
}

void CMapvexApp::OnDatabaseDictionary()
{
    CGeovoDictionaryDlg dlg;
    dlg.DoModal();
    GEOVO_RECORD rec;
    m_bFeatureTypes = GeovoDbFeatureTypeOp(m_nGisDatabase, &rec, 1);
    GeovoDbCloseRecordset(m_nGisDatabase);
}

void CMapvexApp::OnUpdateDatabaseCmd(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(!m_strDataSource.IsEmpty());
}

long CMapvexApp::FindFeatureTypeId(const CString& strName)
{
    if (m_nGisDatabase == -1)
        return -1;
    long nFound = -1;
    GEOVO_RECORD rec;
    for (int more = GeovoDbFeatureTypeOp(m_nGisDatabase, &rec, 1); more; more = GeovoDbMoveNext(m_nGisDatabase, &rec))
        if (std::strcmp(rec.strDesc, strName) == 0) {
            nFound = rec.nId;
            break;
        }
    GeovoDbCloseRecordset(m_nGisDatabase);
    return nFound;
}

BOOL CMapvexApp::HasFeatureNamed(const CString& strFeatureType, const CString& strFeature)
{
    long nType = FindFeatureTypeId(strFeatureType);
    if (nType == -1)
        return FALSE;
    BOOL bFound = FALSE;
    GEOVO_RECORD rec;
    rec.nTypeId = nType;
    for (int more = GeovoDbFeatureOp(m_nGisDatabase, &rec, 20); more; more = GeovoDbMoveNext(m_nGisDatabase, &rec))
        if (std::strcmp(rec.strDesc, strFeature) == 0) {
            bFound = TRUE;
            break;
        }
    GeovoDbCloseRecordset(m_nGisDatabase);
    return bFound;
}

BOOL CMapvexApp::IsReportField(long nFeatureTypeId, long nAttributeId) const
{
    for (int i = 0; i < m_arReportFields.GetSize(); i++) {
        const FOP_GIS_REPORT_FIELD& f = m_arReportFields[i];
        if (f.nFeatureTypeId == nFeatureTypeId && f.nAttributeId == nAttributeId)
            return TRUE;
    }
    return FALSE;
}

BOOL CMapvexApp::FindFeatureInfo(long nFeatureId, long nFeatureTypeId)
{
    return m_arFeatureInfo.FindSorted(nFeatureId, nFeatureTypeId);
}

CString CMapvexApp::GetModuleDir() const
{
    CString path(m_pszHelpFilePath ? m_pszHelpFilePath : "");
    int slash = path.ReverseFind('\\');
    return slash < 0 ? CString(".\\") : path.Left(slash + 1);
}

CMapvexApp* GetMapvexApp()
{
    CWinApp* app = AfxGetStaticModuleState()->m_pCurrentWinApp;
    return app && app->IsKindOf(RUNTIME_CLASS(CMapvexApp)) ? static_cast<CMapvexApp*>(app) : nullptr;
}

HRESULT RegisterCategory(REFCATID catid, LPCTSTR lpszDescription)
{
    return AfxOleRegisterCategory(catid, lpszDescription);
}

HRESULT AddClassToCategory(REFCLSID clsid, REFCATID catid)
{
    return AfxOleAddClassToCategory(clsid, catid);
}

HRESULT RemoveClassFromCategory(REFCLSID clsid, REFCATID catid)
{
    return AfxOleRemoveClassFromCategory(clsid, catid);
}
