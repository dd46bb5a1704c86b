#pragma once
// The control module's application object: one static instance made when
// the module loads. It starts the library with the control's renderer,
// installs the structured-exception translator, and keeps the working
// state of the GIS views (database, feature types, projection, progress
// windows), which the GIS code reaches through GetMapvexApp.

#include "framework/AfxOleCategories.h"
#include "framework/COleControlModule.h"
#include "framework/CArray.h"
#include "framework/CString.h"
#include "gis/CGeovoFeatureInfoArray.h"
#include "gis/CGeovoProjection.h"
#include "gis/CGeovoUnitArray.h"

class CCmdUI;
class CProgressCtrl;
class CToolTipCtrl;
class CWnd;

// A field of a GIS report: its two texts, and the attribute of a feature
// type it shows.
struct FOP_GIS_REPORT_FIELD
{
    CString strField;
    CString strTitle;
    long nFeatureTypeId = 0;
    long nAttributeId = 0;
};

// The parameters of a coordinate projection, as the projection dialog
// edits them.
struct FOP_GIS_PROJ_PARAMS
{
    CString strName;
    CString strParams[12];
};

// Numeric settings of the GIS views, preset at start-up.
struct FOP_GIS_VIEW_SETTINGS
{
    double fScale = 1.0;
    double fStep = 0.2;
    WORD wSizes[4] = {8, 8, 34, 68};
    int nFlags[4] = {0, 1, -1, 0};
    CString strTexts[2];
};

class MVX_API CMapvexApp : public COleControlModule
{
    DECLARE_DYNAMIC(CMapvexApp)
public:
    CMapvexApp();
    ~CMapvexApp() override;

    // Runs at every load: library start-up (FOInit with CNewVisualProxy and
    // the library-wide options) when the framework's start-up succeeds, and
    // the structured-exception translator in any case.
    BOOL InitInstance() override;
    // Closes the GIS database, restores the translator and frees the GDI+
    // caches.
    int ExitInstance() override;
    // Relays the messages of the registered modeless GIS dialog to its
    // tooltip first.
    BOOL ProcessMessageFilter(int code, LPMSG lpMsg) override;
    LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override;

    // ---- GIS database
    // Asks for a data source until one opens (TRUE) or the dialog is
    // cancelled (FALSE).
    BOOL ConnectGisDatabase();
    void CloseGisDatabase();
    void OnOpenDatabase();
    void OnDatabaseDictionary();
    // Disabled while no data source is named.
    void OnUpdateDatabaseCmd(CCmdUI* pCmdUI);
    // The id of the first feature type (sorted) described exactly so, or -1.
    long FindFeatureTypeId(const CString& strName);
    BOOL HasFeatureNamed(const CString& strFeatureType, const CString& strFeature);
    BOOL IsReportField(long nFeatureTypeId, long nAttributeId) const;
    BOOL FindFeatureInfo(long nFeatureId, long nFeatureTypeId);
    // The control module's folder, ending with one backslash.
    CString GetModuleDir() const;

    // ---- GIS working state
    long GetGisDatabase() const { return m_nGisDatabase; }
    const CString& GetDbParam1() const { return m_strDbParam1; }
    const CString& GetDbParam2() const { return m_strDbParam2; }
    // Empty while no database is open; names the profile section of
    // "FTypeId".
    const CString& GetDataSourceName() const { return m_strDataSource; }
    long GetFeatureTypeId() const { return m_nFeatureTypeId; }
    void SetFeatureTypeId(long nId) { m_nFeatureTypeId = nId; }
    int GetFeatureTypesPresent() const { return m_bFeatureTypes; }
    CGeovoFeatureInfoArray& GetFeatureInfoArray() { return m_arFeatureInfo; }
    CArray<FOP_GIS_REPORT_FIELD, const FOP_GIS_REPORT_FIELD&>& GetReportFieldList() { return m_arReportFields; }
    // The mode only while the GIS code has enabled it, else 0.
    int GetGisMode() const { return m_wGisModeEnabled ? m_nGisMode : 0; }
    void SetGisMode(int nMode) { m_nGisMode = nMode; }
    void EnableGisMode(WORD wEnabled) { m_wGisModeEnabled = wEnabled; }
    CGeovoProjection* GetProjector() { return &m_projector; }
    FOP_GIS_PROJ_PARAMS* GetProjectionParams() { return &m_projParams; }
    CGeovoUnitArray& GetUnits() { return m_arUnits; }
    FOP_GIS_VIEW_SETTINGS& GetViewSettings() { return m_viewSettings; }
    CProgressCtrl* GetProgressCtrl() const { return m_pProgressCtrl; }
    void SetProgressCtrl(CProgressCtrl* pCtrl) { m_pProgressCtrl = pCtrl; }
    CWnd* GetProgressTextWnd() const { return m_pProgressTextWnd; }
    void SetProgressTextWnd(CWnd* pWnd) { m_pProgressTextWnd = pWnd; }
    // Filled by a modeless GIS dialog on creation, cleared when destroyed.
    HWND* GetDialogWndSlot() { return &m_hDialogWnd; }
    CToolTipCtrl** GetDialogToolTipSlot() { return &m_pDialogToolTip; }

protected:
    // Sets the working state as after start-up.
    void ResetGisState();
    // The text the data source dialog starts from (see ConnectGisDatabase).
    CString InitialConnectText() const;

    long m_nGisDatabase;
    CString m_strDbParam1;
    CString m_strDbParam2;
    CString m_strStartupFile;
    CString m_strOpenParam;
    CString m_strDataSource;
    long m_nFeatureTypeId;
    int m_bFeatureTypes;
    CGeovoFeatureInfoArray m_arFeatureInfo;
    CArray<FOP_GIS_REPORT_FIELD, const FOP_GIS_REPORT_FIELD&> m_arReportFields;
    int m_nGisMode;
    WORD m_wGisModeEnabled;
    CGeovoProjection m_projector;
    FOP_GIS_PROJ_PARAMS m_projParams;
    CGeovoUnitArray m_arUnits;
    FOP_GIS_VIEW_SETTINGS m_viewSettings;
    CProgressCtrl* m_pProgressCtrl;
    CWnd* m_pProgressTextWnd;
    HWND m_hDialogWnd;
    CToolTipCtrl* m_pDialogToolTip;
};

// The control module's application object (its module state's), or null
// while the module is not loaded as a control module.
MVX_API CMapvexApp* GetMapvexApp();

// Component categories of the module's classes, through the platform's
// categories manager.
MVX_API HRESULT RegisterCategory(REFCATID catid, LPCTSTR lpszDescription);
MVX_API HRESULT AddClassToCategory(REFCLSID clsid, REFCATID catid);
MVX_API HRESULT RemoveClassFromCategory(REFCLSID clsid, REFCATID catid);
