// The shape factory: the type table and the steps every new shape goes
// through.
#include "shapes/factory/CFOShapeFactory.h"

#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FO_VALUE.h"

#include "framework/Framework.h"

namespace {

// Set-ups beyond the common steps (construct, AddRef, Create with an empty
// caption, caption, name).
enum : unsigned
{
    kWidth500 = 1u << 0,     // rectangle at most 500 wide before construction
    kMultiLine = 1u << 1,    // multi-line property put back after the name
    kAdjustText = 1u << 2,   // text box fitted after the name
    kNoCaption = 1u << 3,    // the caption step is left out
    kNoName = 1u << 4,       // the name step is left out
    kCreateCaption = 1u << 5, // Create receives the caption
    kScale = 1u << 6,        // SetScale (0.2, 0.8) after Create
    kLineWidth4 = 1u << 7,   // line width 4 after Create
    kUpdatePos = 1u << 8,    // UpdatePosition after Create
    kFontC40000 = 1u << 9,   // font colour 0xC40000 after UpdatePosition
    kBkColor = 1u << 10,     // background colour (the entry's) after the name
    kPattern0 = 1u << 11,    // pattern colour 0 before the background colour
    kImageBox = 1u << 12,    // no pen, no brush after the name
    kDate = 1u << 13,        // caption: today's date
    kFile = 1u << 14,        // needs a file name: NULL before construction
    kImage = 1u << 15,       // loads an image file by its extension
    kMetafile = 1u << 16,    // loads a metafile
    kOwnCreate = 1u << 17,   // the maker's pfnCreate in place of Create
    kAfterName = 1u << 18    // the maker's pfnAfterName after the name
};

struct FactoryBranch
{
    UINT nType;
    const char* pszClass;
    unsigned nSetup;
    // In place of the caption argument, when not null.
    const char* pszCaption;
    COLORREF crBack;
};

const char* const kGauge = "Gauge";
const char* const kKnob = "Knob";
const char* const kEmpty = "";

// Every type id with a branch, in id order. Ids 23 and 274 share one.
const FactoryBranch kBranches[] = {
    {1, "CFOStaticRectShape", 0, nullptr, 0},
    {2, "CFOStaticShape", kWidth500 | kMultiLine, nullptr, 0},
    {3, "CFOEditBoxShape", kAdjustText, nullptr, 0},
    {4, "CFOFrameShape", 0, nullptr, 0},
    {5, "CFOButtonShape", 0, nullptr, 0},
    {6, "CFOCheckShape", 0, nullptr, 0},
    {7, "CFORadioShape", 0, nullptr, 0},
    {8, "CFOComboBoxShape", 0, nullptr, 0},
    {9, "CFOListBoxShape", 0, nullptr, 0},
    {10, "CFOHorzScrollBarShape", 0, nullptr, 0},
    {11, "CFOVertScrollBarShape", 0, nullptr, 0},
    {12, "CFOSpinEditShape", 0, nullptr, 0},
    {13, "CFOProgressCtrlShape", 0, nullptr, 0},
    {14, "CFOSliderShape", 0, nullptr, 0},
    {15, "CFOListCtrlShape", 0, nullptr, 0},
    {16, "CFOTabShape", kAfterName, nullptr, 0},
    {17, "CFOCalendarShape", 0, nullptr, 0},
    {18, "CFOSeparatorShape", 0, nullptr, 0},
    {19, "CFORoundButtonShape", kBkColor, nullptr, 0xF0B000},
    {20, "CFOMarqueeShape", 0, nullptr, 0},
    {21, "CFOEditWithButtonShape", 0, nullptr, 0},
    {22, "CFOImageShape", kFile | kImage, nullptr, 0},
    {23, "CFOEllipseShape2", 0, nullptr, 0},
    {24, "CFOLineShape", 0, nullptr, 0},
    {27, "CFOPolygonShape", 0, nullptr, 0},
    {28, "CFOBezierLineShape", 0, nullptr, 0},
    {29, "CFOCloseBezierShape", 0, nullptr, 0},
    {30, "CFORectShape", 0, nullptr, 0},
    {32, "CFOHyLinkShape", 0, nullptr, 0},
    {33, "CFOWMFShape", kFile | kMetafile, nullptr, 0},
    {35, "CFOEMFShape", kFile | kMetafile, nullptr, 0},
    {37, "CFOFreeLineShape", 0, nullptr, 0},
    {40, "CFOPNewRoundRectShape", 0, nullptr, 0},
    {41, "CFODimLineShape", 0, nullptr, 0},
    {42, "CFOGridShape", 0, nullptr, 0},
    {43, "CFOMaskEditShape", 0, nullptr, 0},
    {44, "CFOPasswordShape", 0, nullptr, 0},
    {45, "CFOTabbedComboShape", 0, nullptr, 0},
    {46, "CFODateTimeShape", kNoCaption, nullptr, 0},
    {47, "CFOPArcShape", 0, nullptr, 0},
    {48, "CFOPPieShape", 0, nullptr, 0},
    {49, "CFOPChordShape", 0, nullptr, 0},
    {51, "CFODiamondShape", 0, nullptr, 0},
    {52, "CFOTrapezoidShape", 0, nullptr, 0},
    {53, "CFOParallelogramShape", 0, nullptr, 0},
    {54, "CFOTriangleShape", 0, nullptr, 0},
    {55, "CFORightTriangleShape", 0, nullptr, 0},
    {56, "CFOHexagonShape", 0, nullptr, 0},
    {57, "CFOCrossShape", 0, nullptr, 0},
    {58, "CFOPentagonShape", 0, nullptr, 0},
    {59, "CFOCubeShape", 0, nullptr, 0},
    {60, "CFOBevelShape", 0, nullptr, 0},
    {61, "CFOCornerShape", 0, nullptr, 0},
    {62, "CFORightArrowShape", 0, nullptr, 0},
    {63, "CFOTopArrowShape", 0, nullptr, 0},
    {64, "CFOLeftRightArrowShape", 0, nullptr, 0},
    {65, "CFOUpDownArrowShape", 0, nullptr, 0},
    {66, "CFOQuadArrowShape", 0, nullptr, 0},
    {67, "CFOLeftRightUpArrowShape", 0, nullptr, 0},
    {68, "CFORectCalloutShape", 0, nullptr, 0},
    {69, "CFOFiveStarShape", 0, nullptr, 0},
    {70, "CFOCanShape", 0, nullptr, 0},
    {71, "CFORondCalloutShape", 0, nullptr, 0},
    {81, "CFOPArcShape2", 0, nullptr, 0},
    {82, "CFODropMenuEditShape", 0, nullptr, 0},
    {83, "CFOPathShape", 0, nullptr, 0},
    {84, "CFOCaptionShape", 0, nullptr, 0},
    {85, "CFOPRoundCalloutShape", 0, nullptr, 0},
    {86, "CFOPRectCalloutShape", 0, nullptr, 0},
    {87, "CFOPCloudCalloutShape", 0, nullptr, 0},
    {90, "CFOPortShape", kScale | kNoName, nullptr, 0},
    {91, "CFOLinkShape", 0, nullptr, 0},
    {92, "CFOUpRightLinkShape", 0, nullptr, 0},
    {93, "CFOCornerLinkShape", 0, nullptr, 0},
    {94, "CFOBezierLinkShape", 0, nullptr, 0},
    {95, "CFOXNDateTimeShape", kDate, nullptr, 0},
    {96, "CFOCheckListBoxShape", 0, nullptr, 0},
    {97, "CFOCheckComboShape", 0, nullptr, 0},
    {98, "CFOPAnimateTextShape", kNoCaption, nullptr, 0},
    {99, "CFOPExtendComboShape", kNoCaption, nullptr, 0},
    {100, "CFOPExtendListBoxShape", kNoCaption, nullptr, 0},
    {201, "CFOPHorzDimLineShape", 0, nullptr, 0},
    {202, "CFOPVertDimLineShape", 0, nullptr, 0},
    {203, "CFOPRadiusDimLineShape", 0, nullptr, 0},
    {204, "CFOPExtLineShape", 0, nullptr, 0},
    {205, "CFOPNewGridShape", 0, nullptr, 0},
    {206, "CFONumberEditShape", 0, nullptr, 0},
    {207, "CFOAutoFontTextShape", kCreateCaption, nullptr, 0},
    {208, "CFOTurnCornerLinkShape", 0, nullptr, 0},
    {209, "CFOPBreakCenterLinkShape", 0, nullptr, 0},
    {212, "CFOEllipseShape", 0, nullptr, 0},
    {216, "CFOPCalcEditShape", 0, nullptr, 0},
    {219, "CFOPostNumberShape", 0, nullptr, 0},
    {220, "CFOPSubGraphShape", 0, nullptr, 0},
    {221, "CFOPNewSingleArrowShape", 0, nullptr, 0},
    {222, "CFOPNewReverseSingleArrowShape", 0, nullptr, 0},
    {223, "CFOPNewDoubleArrowShape", 0, nullptr, 0},
    {224, "CFOPCommShape", 0, nullptr, 0},
    {225, "CFOPNewSingleArrowLinkShape", 0, nullptr, 0},
    {226, "CFOPNewReverseSingleArrowLinkShape", 0, nullptr, 0},
    {227, "CFOPNewDoubleArrowLinkShape", 0, nullptr, 0},
    {228, "CFOPCommLinkShape", 0, nullptr, 0},
    {229, "CFOOctagonShape", 0, nullptr, 0},
    {230, "CFOPExtLinkShape", 0, nullptr, 0},
    {231, "CFOPExtCornerLinkShape", 0, nullptr, 0},
    {232, "CFOPExtBezierLineShape", 0, nullptr, 0},
    {233, "CFOPNewCurveLinkShape", 0, nullptr, 0},
    {234, "CFOPNewLinearLinkShape", 0, nullptr, 0},
    {235, "CFOPNewSimpleLinkShape", 0, nullptr, 0},
    {236, "CFOPRoundUpRightLinkShape", 0, nullptr, 0},
    {237, "CFORoundTurnCornerLinkShape", 0, nullptr, 0},
    {239, "CFOPTableShape", kLineWidth4, nullptr, 0},
    {240, "CFOPGaugeCircularShape", 0, kGauge, 0},
    {241, "CFOPGaugeLinearShape", 0, kGauge, 0},
    {242, "CFOPGaugeVertLineShape", 0, kGauge, 0},
    {243, "CFOPExtBezierLinkShape", 0, nullptr, 0},
    // Takes today's date as its caption, as id 95 does.
    {245, "CFONewStyleDataTimeShape", kDate, nullptr, 0},
    {246, "CFOMultiTextShape", 0, kEmpty, 0},
    {247, "CFOPNewSubGraphShape", 0, nullptr, 0},
    {250, "CFOPArcLinkShape", 0, nullptr, 0},
    {251, "CFOPCloudShape", 0, nullptr, 0},
    {252, "CFOLabelShape", 0, nullptr, 0},
    {253, "CFOPNewAnchorLineShape", 0, nullptr, 0},
    {254, "CFOPExtTwoAnchorBezierLinkShape", 0, nullptr, 0},
    {255, "CFOPCenterArrowLink", 0, nullptr, 0},
    {257, "CFOPSimpleLabelShape", kAdjustText, nullptr, 0},
    {258, "CFOPBorderShape", kBkColor, nullptr, 0xF2F2F2},
    {259, "CFOPVertDynamicLinkShape", 0, nullptr, 0},
    {260, "CFOPHorzDynamicLinkShape", 0, nullptr, 0},
    {261, "CFOPSideLinkShape", 0, nullptr, 0},
    {262, "CFOPNewLinkShape", 0, nullptr, 0},
    {263, "CFOSignLinkShape", 0, nullptr, 0},
    {264, "CFOMenuButtonShape", 0, nullptr, 0},
    {265, "CFOBitmapButtonShape", 0, nullptr, 0},
    {267, "CFOPipeShape", 0, nullptr, 0},
    {268, "CFOPipeLinkShape", 0, nullptr, 0},
    {269, "CFOPLiquidLineShape", 0, nullptr, 0},
    {270, "CFOPCurvedLinkShape", 0, nullptr, 0},
    {271, "CFOPLiquidLinkShape", 0, nullptr, 0},
    {272, "CFOAutoFontFillShape", kCreateCaption, nullptr, 0},
    {273, "CFOPExtCloseBezierShape", 0, nullptr, 0},
    {274, "CFOEllipseShape2", 0, nullptr, 0},
    {275, "CFOPNewGaugeMultiPhaseEllipseShape", 0, kKnob, 0},
    {276, "CFOPNewGaugeTankShape", 0, kEmpty, 0},
    {277, "CFOPNewGaugeKnobShape", 0, kKnob, 0},
    {278, "CFOSliderMeterEllipticalShape", 0, kKnob, 0},
    {279, "CFOPNewGaugeMultiPhaseBarShape", 0, kGauge, 0},
    {280, "CFOPLinearScaleShape", 0, nullptr, 0},
    {281, "CFOHighShape", 0, kGauge, 0},
    {282, "CFOPEllipticalScaleShape", 0, nullptr, 0},
    {284, "CFOPWaterHighShape", 0, nullptr, 0},
    {285, "CFOPMovePathShape", 0, nullptr, 0},
    {287, "CFOPPolygonButtonShape", 0, nullptr, 0},
    {288, "CFOAnimatedLinkShape", 0, nullptr, 0},
    {289, "CFODeferentShape", 0, kGauge, 0},
    {290, "CFOExtHorzSliderShape", 0, nullptr, 0},
    {291, "CFOExtVertSliderShape", 0, nullptr, 0},
    {292, "CFOPieProgressShape", 0, kGauge, 0},
    {293, "CFOPNewPipeShape", 0, nullptr, 0},
    {294, "CFOPScaleRefShape", kCreateCaption, nullptr, 0},
    {295, "CFOPAdvGaugeCircularShape", 0, kGauge, 0},
    {296, "CFOPAdvGaugeMultiPhaseEllipseShape", 0, kGauge, 0},
    {297, "CFOPAdvGaugeKnobShape", 0, kKnob, 0},
    {298, "CFOAdvSliderMeterEllipticalShape", 0, kGauge, 0},
    {299, "CFOPHMILabelShape", 0, nullptr, 0},
    {300, "CFOHMIButtonShape", 0, nullptr, 0},
    {301, "CFOHMIGaugeShape1", kUpdatePos, kKnob, 0},
    {302, "CFOHMIGaugeShape2", kUpdatePos, kKnob, 0},
    {303, "CFOHMIGaugeShape3", kUpdatePos, kKnob, 0},
    {304, "CFOHMIGaugeShape4", kUpdatePos, kKnob, 0},
    {305, "CFOHMIGaugeShape5", kUpdatePos, kKnob, 0},
    {306, "CFOHMIGaugeShape6", kUpdatePos, kKnob, 0},
    {307, "CFOHMIGaugeShape7", kUpdatePos, kKnob, 0},
    {308, "CFOHMIGaugeShape8", kUpdatePos, kKnob, 0},
    {309, "CFOHMIGaugeShape9", kUpdatePos, kKnob, 0},
    {310, "CFOHMIGaugeShape10", kUpdatePos, kKnob, 0},
    {311, "CFOHMIGaugeShape11", kUpdatePos, kKnob, 0},
    {312, "CFOHMIGaugeShape12", kUpdatePos, kKnob, 0},
    {313, "CFOHMIGaugeShape13", kUpdatePos, kKnob, 0},
    {314, "CFOHMIGaugeShape14", kUpdatePos, kKnob, 0},
    {320, "CFOHMIKnobShape1", kUpdatePos, kKnob, 0},
    {321, "CFOHMIKnobShape2", kUpdatePos | kFontC40000, kKnob, 0},
    {323, "CFOHMIKnobShape3", kUpdatePos, kKnob, 0},
    {330, "CFOHMILedShape1", kUpdatePos, nullptr, 0},
    {331, "CFOHMILedShape2", kUpdatePos, nullptr, 0},
    {332, "CFOArrowFlowLinkShape", 0, nullptr, 0},
    {333, "CFOGisLabelShape", 0, nullptr, 0},
    {334, "CFOPCoolButtonShape", kPattern0 | kBkColor, nullptr, 0xF0B000},
    {335, "CFOPOneImageBoxShape", kImageBox, nullptr, 0},
    {336, "CFOPTwoImageBoxShape", kImageBox, nullptr, 0},
    {337, "CFOPThreeImageBoxShape", kImageBox, nullptr, 0},
    {338, "CFOPFourImageBoxShape", kImageBox, nullptr, 0},
    {339, "CFOPImageButtonShape", kImageBox, nullptr, 0},
    {340, "CFOPHMINewLabelShape", 0, nullptr, 0},
    {341, "CFOWaterRoundShape", 0, nullptr, 0},
    {342, "CFONewImageShape", 0, nullptr, 0},
    {343, "CFONewUpRightLinkShape", 0, nullptr, 0},
    {344, "CFOXImageShape", 0, nullptr, 0},
    {348, "CFORotateEllipseShape", 0, nullptr, 0},
    {349, "CFORotateRectShape", 0, nullptr, 0},
    {350, "CFOP2DSliderShape", 0, nullptr, 0},
    {351, "CFOPGaugeHorizLineShape", 0, kGauge, 0},
    {352, "FOXNewTableShape", kLineWidth4, nullptr, 0},
    {353, "CFOPNewPolyLineShape", 0, nullptr, 0},
    {354, "CFORoundRectShape", 0, nullptr, 0},
    {360, "CFOPNewPathShape", kOwnCreate | kNoCaption | kNoName, nullptr, 0},
    {361, "CFOPNewPathShape", 0, nullptr, 0},
    {362, "CFOPNewPathShape", 0, nullptr, 0},
    {363, "CFOPathShape", kOwnCreate, nullptr, 0},
    {364, "CFOCADPointShape", kScale | kNoName, nullptr, 0},
    {366, "CFOHMILedShape3", kUpdatePos, nullptr, 0},
    {367, "CFOPRingShape", 0, nullptr, 0},
    {368, "CFOTurnCornerLinkShape", 0, nullptr, 0},
    {370, "CFO2DBarCodeShape", 0, nullptr, 0},
};

const UINT kLastType = 370;

const FactoryBranch* FindBranch(UINT nType)
{
    if (nType == 0 || nType > kLastType)
        return nullptr;
    for (const FactoryBranch& b : kBranches)
        if (b.nType == nType)
            return &b;
    return nullptr;
}

// The makers by type id. Zero-initialised before any registrar runs.
FOShapeMaker g_makers[kLastType + 1];

// The id whose maker serves the type: 274 shares the branch of 23.
UINT MakerId(UINT nType)
{
    return nType == 274 ? 23 : nType;
}

// Today's date in the user's long date form, as the renderer
// corrects it.
CString TodayText()
{
    COleDateTime date = COleDateTime::GetCurrentTime();
    SYSTEMTIME st = {};
    date.GetAsSystemTime(st);
    char buf[128] = {};
    CString str;
    if (::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &st, nullptr, buf, int(sizeof(buf))) > 0)
        str = buf;
    VxDraw()->CorrectDateFormat(str, date);
    return str;
}

// Puts the multi-line switch back to the value it had (TRUE when unset)
// after one change to FALSE, as every later writer expects a changed bag.
void ReapplyMultiLine(CFODrawShape* pShape)
{
    const int nPropId = 1503;
    FO_VALUE value;
    BOOL bKeep = TRUE;
    if (pShape->GetPropValue(value, nPropId) == 1)
        bKeep = value.m_bValue;
    FO_VALUE off;
    off.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    off.m_bValue = FALSE;
    pShape->PutPropValue(nPropId, off);
    FO_VALUE back;
    back.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    back.m_bValue = bKeep;
    pShape->PutPropValue(nPropId, back);
}

// No pen and no fill.
void ClearImageBox(CFODrawShape* pShape)
{
    FO_VALUE nullPen;
    nullPen.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    nullPen.m_bValue = TRUE;
    pShape->PutPropValue(1704, nullPen);
    pShape->ReleaseBrushObject();
    FO_VALUE noFill;
    noFill.m_nValueType = FO_VALUE::FO_TYPE_INT;
    noFill.m_nValue = 0;
    pShape->PutPropValue(1715, noFill);
}

} // namespace

BOOL FORegisterShapeMaker(UINT nType, const FOShapeMaker& maker)
{
    const FactoryBranch* pBranch = FindBranch(nType);
    if (!pBranch || nType != MakerId(nType) || !maker.pfnNew)
        return FALSE;
    if ((pBranch->nSetup & kOwnCreate) && !maker.pfnCreate)
        return FALSE;
    if ((pBranch->nSetup & (kImage | kMetafile)) && !maker.pfnLoadFile)
        return FALSE;
    if ((pBranch->nSetup & kAfterName) && !maker.pfnAfterName)
        return FALSE;
    g_makers[nType] = maker;
    return TRUE;
}

void FOUnregisterShapeMaker(UINT nType)
{
    if (nType <= kLastType)
        g_makers[nType] = FOShapeMaker();
}

const FOShapeMaker* FOGetShapeMaker(UINT nType)
{
    if (!FindBranch(nType))
        return nullptr;
    const FOShapeMaker& maker = g_makers[MakerId(nType)];
    return maker.pfnNew ? &maker : nullptr;
}

CFODrawShape* CFOShapeFactory::MakeNewShape(FOPRect rcPos, UINT nType, CRect& rcCreate, const CString& strName,
                                            const CString& strCaption, CString strFile, CFOToolBoxItem* pItem)
{
    const FactoryBranch* pBranch = FindBranch(nType);
    const FOShapeMaker* pMaker = FOGetShapeMaker(nType);
    if (!pBranch || !pMaker)
        return nullptr;
    const unsigned nSetup = pBranch->nSetup;
    if ((nSetup & kWidth500) && rcPos.right - rcPos.left > 500)
        rcPos.right = rcPos.left + 500;
    if ((nSetup & kFile) && strFile.IsEmpty())
        return nullptr;

    CFODrawShape* pShape = pMaker->pfnNew();
    if (!pShape)
        return nullptr;
    pShape->AddRef();

    if (nSetup & kOwnCreate)
        pMaker->pfnCreate(pShape, rcPos);
    else
        pShape->Create(rcPos, (nSetup & kCreateCaption) ? strCaption : CString());
    if (nSetup & kScale)
        pShape->SetScale(0.2, 0.8);
    if (nSetup & kLineWidth4)
        pShape->SetLineWidth(4);
    if (nSetup & kUpdatePos)
        pShape->UpdatePosition();
    if (nSetup & kFontC40000)
        pShape->SetFontColor(0xC40000);
    if (nSetup & kImage) {
        CString strExt = CFODrawHelper::FindExtension(strFile);
        strExt.MakeLower();
        if (strExt.IsEmpty() ||
            !pMaker->pfnLoadFile(pShape, strFile, int(CFODrawHelper::FindType(strExt)), 0xFFFFFF)) {
            pShape->Release();
            return nullptr;
        }
    }
    if ((nSetup & kMetafile) && !pMaker->pfnLoadFile(pShape, strFile, 0, 0)) {
        pShape->Release();
        return nullptr;
    }

    if (!(nSetup & kNoCaption)) {
        if (nSetup & kDate)
            pShape->SetObjectCaption(TodayText());
        else if (pBranch->pszCaption)
            pShape->SetObjectCaption(pBranch->pszCaption);
        else
            pShape->SetObjectCaption(strCaption);
    }
    if (!(nSetup & kNoName))
        pShape->SetObjectName(strName);

    if (nSetup & kMultiLine)
        ReapplyMultiLine(pShape);
    if (nSetup & kAdjustText)
        pShape->AdjustTextBoxSize(nullptr);
    if (nSetup & kPattern0)
        pShape->SetPatternColor(0);
    if (nSetup & kBkColor)
        pShape->SetBkColor(pBranch->crBack);
    if (nSetup & kImageBox)
        ClearImageBox(pShape);
    if (nSetup & kAfterName)
        pMaker->pfnAfterName(pShape);
    return pShape;
}
