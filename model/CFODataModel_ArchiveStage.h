#pragma once
// What a load of one of the model's archives has read so far. A load fills
// a stage, taking the model's current values for every field the archive
// does not hold; only a complete read is committed, so a damaged archive
// leaves the model as it was. Internal to the model's archive sources.

#include "model/CFODataModel.h"
#include "model/CFOPLayer.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFOBaseProperties.h"

#include <memory>
#include <vector>

struct CFODataModel::ArchiveStage
{
    explicit ArchiveStage(const CFODataModel& m);
    ~ArchiveStage();
    ArchiveStage(const ArchiveStage&) = delete;
    ArchiveStage& operator=(const ArchiveStage&) = delete;

    FOVERSION version;
    int nFileVersion;
    // The archive carried the shared property caches.
    BOOL bCache = FALSE;
    BOOL bLinePropShow, bFontPropShow;
    CString strHeaderLeft, strHeaderCenter, strHeaderRight;
    CString strFooterLeft, strFooterCenter, strFooterRight;
    BOOL bFormMode, bFormFreeSize;
    FOPRect rcPage;
    int nPageWidthPages, nPageHeightPages;
    CString strPrintFaceName;
    int nPrintPointSize;
    COLORREF crPrintFont;
    int nPrintHeight, nPrintWeight;
    BOOL bPrintItalic, bPrintUnderline, bPrintStrikeout;
    BOOL bPortShow, bLockWithPages, bBorderShow;

    // Each list replaces the model's when its flag is set.
    BOOL bHasProps = FALSE;
    CFOTypedShapeObList<CFOBaseProperties*> props;
    CFODrawShapeSet shapes;
    BOOL bHasPageSetup = FALSE;
    PAGESETUPDLGA pageSetup;
    BOOL bHasHelpLines = FALSE;
    std::vector<std::unique_ptr<CFOPHelpLine>> helpLines;
    BOOL bHlpLineVisible, bGridPrintable;
    BOOL bHasLayers = FALSE;
    std::vector<std::unique_ptr<CFOPLayer>> layers;
    // The background replaces the model's (null included) when set.
    BOOL bHasBack = FALSE;
    std::unique_ptr<CFOBackShape> pBack;

    FOPRect rcDragLimit;
    int nUIUnit;
    FOPFraction uiScale;
    double dPageWidth, dPageHeight;
    BOOL bDisableDrag;
    int bKeepPorts;
    int nShapeFlag;
    CFOPShapeDefaultStyle defaultStyle;

    // Screen files below version 3: margin shown, design mode, background
    // colour, page colour, grid shown, brush type, pattern colour.
    BOOL bHasOldForm = FALSE;
    int nOldForm[7] = {};
};

namespace FOModelArchive {

// The smallest stored object: its tag.
const UINT kMinObjectBytes = 2;

// A list count of the archive: zero or less reads nothing; more than the
// rest of the archive can hold raises endOfFile before anything is read.
int ReadCount(CArchive& ar, UINT nMinBytesEach);
// An object of the class that nothing read before owns (a reference back
// to one raises badIndex); null for the null tag.
CObject* ReadOwned(CArchive& ar, const CRuntimeClass* pClass);
// A rectangle as four 32-bit ints: left, top, right, bottom.
void WriteRect(CArchive& ar, const RECT& rc);
void ReadRect(CArchive& ar, RECT& rc);
void ReadRect(CArchive& ar, FOPRect& rc);
// A version from the file that this build cannot read raises badSchema.
void CheckVersion(int nVersion);

} // namespace FOModelArchive
