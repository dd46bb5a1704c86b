#include "model/FOActionIds.h"

namespace {

// Ascending by id. Rows whose text is null choose it by a recorded kind.
const FOActionInfo kActions[] = {
    {1, "CFOAddCompAction", "Add Shape"},
    {2, "CFOAddCompsAction", "Add Shapes"},
    {3, "CFORemoveCompAction", "Remove Shape"},
    {4, "CFORemoveCompsAction", "Remove Shapes"},
    {5, "CFOMoveCompAction", "Move Shape"},
    {6, "CFOMoveCompsAction", "Move Shapes"},
    {7, "CFOScaleAction", "Resize Shape"},
    {8, "CFOAlignAction", nullptr},
    {9, "CFOSizeAction", nullptr},
    {10, "CFOSpacingAction", nullptr},
    {11, "CFOFormSizeAction", "Change Form Size"},
    {12, "CFOFormSizeAndNameAction", "Change Form Position And Name"},
    {13, "CFOOrderSingleAction", nullptr},
    {14, "CFOOrderAction", "Order Shape"},
    {18, "CFOSizeSpotAction", "Resizing Handle"},
    {19, "CFOColorChangeAction", "Change Back Color"},
    {20, "CFOFormColorChangeAction", "Change Form Color"},
    {21, "CFOGroupAction", "Group Shape"},
    {22, "CFOUnGroupAction", "Ungroup Shape"},
    {23, "CFOSizePortAction", "Change Port Position"},
    {24, "CFOAddLinkAction", "Add Link Shape"},
    {25, "CFORemoveLinkAction", "Remove Link Shape"},
    {26, "CFOScaleExtendAction", "Resize Shape"},
    {27, "CFORotateExtendAction", "Rotate Shape"},
    {28, "CFORotateAction", "Rotate Shape"},
    {29, "CFOAddSpotAction", "Add New Vector"},
    {30, "CFORemoveSpotAction", "Remove Vector"},
    {33, "CFODirectActionMacro", nullptr},
    {34, "CFOMultiUnGroupAction", "Ungroup"},
    {35, "CFOMultiGroupAction", "Group"},
    {36, "CFOMoveAnchorAction", "Resizing Handle"},
    {37, "CFOMoveExtAnchorAction", "Resizing Handle"},
    {38, "CFOShapeBoolAction", "BOOL Action"},
    {39, "CFOShapeIntAction", "INT Action"},
    {40, "CFOShapeStringAction", "String Action"},
    {41, "CFOShapeFloatAction", "float Action"},
    {42, "CFOShapeDoubleAction", "double Action"},
    {43, "CFOShapeDWordAction", "DWord Action"},
    {44, "CFOShapeDateTimeAction", "DateTime Action"},
    {45, "CFOShapeColorAction", "Color Action"},
    {46, "CFOBreakLinkAction", "Break link"},
    {47, "CFOMoveThirdAnchorAction", "Resizing Handle"},
    {48, "CFOMoveFourAnchorAction", "Resizing Handle"},
    {49, "CFOMoveFiveAnchorAction", "Resizing Handle"},
    {50, "CFOPSkewXAction", "Skew with X"},
    {51, "CFOPSkewYAction", "Skew with Y"},
    {52, "CFOPositionShapeAction", "Position change"},
    {55, "CFOMultiShapePropAction", "Change Properties"},
    {56, "CFONewScaleAction", "Resize Shape"},
    {57, "CFONewRotateAction", "Rotate Shape"},
    {58, "CFOMirrorShapesAction", "Free Mirror Shape"},
    {60, "CFOModelBoolAction", "BOOL Action"},
    {61, "CFOModelIntAction", "INT Action"},
    {62, "CFOModelStringAction", "String Action"},
    {63, "CFOModelFloatAction", "float Action"},
    {64, "CFOModelDoubleAction", "double Action"},
    {65, "CFOModelDWordAction", "DWord Action"},
    {66, "CFOModelDateTimeAction", "DateTime Action"},
    {67, "CFOModelColorAction", "Color Action"},
    {68, "CFOMoveCenterAnchorAction", "Resizing Handle"},
    {69, "CFOMoveTextAnchorAction", "Resizing Handle"},
    {70, "CFOMultiModelPropAction", "Change Properties"},
    {80, "CFOPAddLayerAction", "Add new layer"},
    {81, "CFOPRemoveLayerAction", "Remove Layer"},
    {82, "CFOPChangeLayerAction", "Change shape's layer"},
    {83, "CFOPMoveLayerAction", "Move layer"},
    {84, "CFOPRenameLayerAction", "Rename Layer"},
    {85, "CFOGeoAction", "Geometry changing"},
    {86, "CFOChangeOrdNum", "Change layout order of the shapes"},
    {87, "CFOExChangeOrdNum", "Change layout order"},
    {88, "CFOAddShapesToBackAction", "Add Shapes"},
    {89, "CFORemoveShapesFromBackAction", "Remove Shapes"},
    {90, "CFOPHitExpandAction", "Expand Component"},
    {91, "CFOPHitCollectAction", "Collect shape"},
    {92, "CFOPHitExpandAllAction", "Expand All"},
    {93, "CFOPHitCollectAllAction", "Collect All"},
    {94, "CFOSizeCenterSpotAction", "Resizing Handle"},
    {95, "CFOAddPortAction", "Add Shape"},
    {96, "CFORemovePortAction", "Delete port"},
    {97, "CFOAddShapesToCompositeAction", "Add Shapes"},
    {98, "CFORemoveShapesFromCompositeAction", "Remove Shapes"},
    {99, "CFOPLinkAutoLayoutStateAction", "Automatic link layout."},
    {100, "CFOPTableKeyDataAction", "Update table"},
    {101, "CFOTableCellTextChangeAction", "Change text color"},
    {102, "CFOMoveVisioGeoAction", "Geometry changing"},
    {103, "CFOMoveVisioHandleAction", "Resizing Handle"},
    {106, "CFOMoveUserAnchorAction", "Resizing Handle"},
    {107, "CFOAddUserPointAction", "Add anchor"},
    {108, "CFORemoveUserPointAction", "Delete user anchor"},
    {109, "CFOPSdrTableGeoAction", "Update table"},
    {110, "CFOSdrTableCellTextAction", "Change text color"},
    {111, "CFONewGeoAction", nullptr},
};

const int kActionCount = int(sizeof(kActions) / sizeof(kActions[0]));

} // namespace

const FOActionInfo* FOFindActionInfo(UINT nID)
{
    int lo = 0, hi = kActionCount - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (kActions[mid].nID == nID)
            return &kActions[mid];
        if (kActions[mid].nID < nID)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}

const FOActionInfo* FOGetActionTable(int& nCount)
{
    nCount = kActionCount;
    return kActions;
}

CString FOGetActionText(UINT nID)
{
    const FOActionInfo* pInfo = FOFindActionInfo(nID);
    return pInfo && pInfo->pszText ? CString(pInfo->pszText) : CString();
}
