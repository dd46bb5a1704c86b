// The dialogs that edit what a shape does: its click event and tooltip, its
// protection, its key values, its ports, the settings of the shape kinds
// with a dialog of their own, and the child screen window.
#include "canvas/CFOPCanvasCore.h"

#include <cstring>

#include "canvas/FOPropDlgSupport.h"
#include "canvas/FOShapePropIds.h"
#include "model/CFODataModel.h"
#include "model/FOGeometryActions.h"
#include "model/FOPropActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/area/CFOPFontworkShape.h"
#include "shapes/chart/CFOPChartShape.h"
#include "shapes/core/CFOCursorProperties.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/FOLineKinds.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOImageShape.h"
#include "ui/dialogs/CFOExtLinePropDlg.h"
#include "ui/dialogs/CFOHMIChildDlg.h"
#include "ui/dialogs/CFOHyLinkProp.h"
#include "ui/dialogs/CFOImageChangeDlg.h"
#include "ui/dialogs/CFOPChartStyleDlg.h"
#include "ui/dialogs/CFOPFontworkDlg.h"
#include "ui/dialogs/CFOPKeyValueDlg.h"
#include "ui/dialogs/CFOPortDlg.h"
#include "ui/dialogs/CFOPropProtectDlg.h"

namespace {

// Undo text "RipUp points" and the action type of the fontwork rebuild.
const UINT kFontworkUndoText = 28481;
const UINT kFontworkActionType = 4019;

BOOL ShapeDlgTextsDiffer(const CString& a, const CString& b)
{
    return std::strcmp(LPCSTR(a), LPCSTR(b)) != 0;
}

// The dots and dashes of the three dotted and dashed kinds, and the line
// width, into the dialog.
template <class Shape> void ShapeDlgFillExtLine(const Shape* pShape, CFOExtLinePropDlg& dlg)
{
    dlg.m_nDots = dlg.m_nLoadDots = pShape->GetDots();
    dlg.m_nDotLength = dlg.m_nLoadDotLength = pShape->GetDotLength();
    dlg.m_nDashes = dlg.m_nLoadDashes = pShape->GetDashes();
    dlg.m_nDashLength = dlg.m_nLoadDashLength = pShape->GetDashLength();
    dlg.m_nDashDistance = dlg.m_nLoadDashDistance = pShape->GetDashDistance();
    dlg.m_nLineWidth = dlg.m_nLoadLineWidth =
        fopdlg::ReadInt(pShape, fopid::P_ID_LINE_WIDTH, gfxData.m_nDefaultLineWidth);
}

BOOL ShapeDlgFillExtLineOf(CFODrawShape* pShape, CFOExtLinePropDlg& dlg)
{
    if (auto* pLine = dynamic_cast<CFOPExtLineShape*>(pShape))
        ShapeDlgFillExtLine(pLine, dlg);
    else if (auto* pLink = dynamic_cast<CFOPExtLinkShape*>(pShape))
        ShapeDlgFillExtLine(pLink, dlg);
    else if (auto* pCorner = dynamic_cast<CFOPExtCornerLinkShape*>(pShape))
        ShapeDlgFillExtLine(pCorner, dlg);
    else
        return FALSE;
    return TRUE;
}

// The action as one step of the history; the model is then modified.
void ShapeDlgCommit(CFODataModel* pModel, CFOMultiShapePropAction* pAction)
{
    fopdlg::RunAction(pModel, pAction);
    pModel->SetModifiedFlag(TRUE);
}

} // namespace

// ---- Events

void CFOPCanvasCore::RunEventDialog(CFODrawShape* pShape, BOOL bSelection)
{
    using namespace fopid;
    using namespace fopdlg;
    // The event dialog has no parent window.
    CFOHyLinkProp dlg(nullptr);
    CFOCursorProperties* pCursor = pShape->GetDefaultCursorProperty();
    dlg.m_nEventType = dlg.m_nLoadEventType = ReadInt(pShape, P_ID_EVENT_TYPE, 0);
    dlg.m_strEvent = dlg.m_strLoadEvent = ReadString(pShape, P_ID_EVENT_STRING, pShape->GetEventString());
    dlg.m_nCursorType = dlg.m_nLoadCursorType =
        ReadInt(pShape, P_ID_CURSOR_TYPE, pCursor ? pCursor->GetCursorType() : 0);
    dlg.m_strToolTip = dlg.m_strLoadToolTip = ReadString(pShape, P_ID_TOOPTIP, pShape->GetToolTip());
    if (DoModalPropDialog(&dlg) != IDOK || !dlg.m_bModified || !m_pCurrentModel)
        return;

    CFOMultiShapePropAction* pAction = m_pCurrentModel->GetShapesPropAction();
    Target target = bSelection ? Target(pAction, &m_listSelectShapes) : Target(pAction, pShape);
    if (dlg.m_nCursorType != dlg.m_nLoadCursorType)
        target.Int(dlg.m_nCursorType, P_ID_CURSOR_TYPE);
    if (ShapeDlgTextsDiffer(dlg.m_strEvent, dlg.m_strLoadEvent))
        target.String(dlg.m_strEvent, P_ID_EVENT_STRING);
    if (dlg.m_nEventType != dlg.m_nLoadEventType)
        target.Int(dlg.m_nEventType, P_ID_EVENT_TYPE);
    if (ShapeDlgTextsDiffer(dlg.m_strToolTip, dlg.m_strLoadToolTip))
        target.String(dlg.m_strToolTip, P_ID_TOOPTIP);
    ShapeDlgCommit(m_pCurrentModel, pAction);
}

void CFOPCanvasCore::DoShowEventPropDlg(CFODrawShape* pShape)
{
    if (pShape)
        RunEventDialog(pShape, FALSE);
}

void CFOPCanvasCore::OnFOPFoEventProperties()
{
    const INT_PTR n = m_listSelectShapes.GetCount();
    if (n == 1)
        DoShowEventPropDlg(GetCurrentSelectShape());
    else if (n > 1 && GetCorrectSelectPropShape())
        RunEventDialog(GetCorrectSelectPropShape(), TRUE);
}

// ---- Protection

void CFOPCanvasCore::RunProtectDialog(CFODrawShape* pShape, BOOL bSelection)
{
    using namespace fopid;
    using namespace fopdlg;
    EndDrag(TRUE);
    CFOPropProtectDlg dlg(CanvasWnd());
    // The flags in the dialog's order, each with its id and default.
    struct Flag
    {
        BOOL* pValue;
        BOOL* pLoad;
        int nPropId;
        BOOL bDefault;
    };
    const Flag flags[] = {
        {&dlg.m_bCopy, &dlg.m_bLoadCopy, P_ID_COPYPROTECT, FALSE},
        {&dlg.m_bDelete, &dlg.m_bLoadDelete, P_ID_DELETEPROTECT, FALSE},
        {&dlg.m_bMove, &dlg.m_bLoadMove, P_ID_MOVEPROTECT, FALSE},
        {&dlg.m_bPrint, &dlg.m_bLoadPrint, P_ID_PRINTPROTECT, FALSE},
        {&dlg.m_bResize, &dlg.m_bLoadResize, P_ID_RESIZEPROTECT, pShape->IsResizeProtect()},
        {&dlg.m_bRotate, &dlg.m_bLoadRotate, P_ID_ROTATEPROTECT, FALSE},
        {&dlg.m_bSelect, &dlg.m_bLoadSelect, P_ID_SELECTPROTECT, FALSE},
        {&dlg.m_bAspectRatio, &dlg.m_bLoadAspectRatio, P_ID_ASPECTRATIO, FALSE},
        {&dlg.m_bTabOrder, &dlg.m_bLoadTabOrder, P_ID_TABORDERPROTECT, TRUE},
        {&dlg.m_bExpandCenter, &dlg.m_bLoadExpandCenter, P_ID_EXPANDEDITCENTER, gfxData.m_bExpandEditBoxCenter},
        {&dlg.m_bXPos, &dlg.m_bLoadXPos, P_ID_XPOSPROTECT, FALSE},
        {&dlg.m_bYPos, &dlg.m_bLoadYPos, P_ID_YPOSPROTECT, FALSE},
        {&dlg.m_bWidth, &dlg.m_bLoadWidth, P_ID_WIDTHPROTECT, FALSE},
        {&dlg.m_bHeight, &dlg.m_bLoadHeight, P_ID_HEIGHTPROTECT, FALSE},
    };
    for (const Flag& f : flags)
        *f.pValue = *f.pLoad = ReadBool(pShape, f.nPropId, f.bDefault);
    // Protected means that the label cannot be edited.
    dlg.m_bLabelEdit = dlg.m_bLoadLabelEdit = pShape->GetWithLabelEditing() == 0;
    if (DoModalPropDialog(&dlg) != IDOK || !dlg.m_bModified || !m_pCurrentModel)
        return;

    CFOMultiShapePropAction* pAction = m_pCurrentModel->GetShapesPropAction();
    Target target = bSelection ? Target(pAction, &m_listSelectShapes) : Target(pAction, pShape);
    for (const Flag& f : flags)
        if (*f.pValue != *f.pLoad)
            target.Bool(*f.pValue, f.nPropId);
    if (dlg.m_bLabelEdit != dlg.m_bLoadLabelEdit)
        target.Bool(!dlg.m_bLabelEdit, P_ID_LABEL_EDITING);
    ShapeDlgCommit(m_pCurrentModel, pAction);
}

void CFOPCanvasCore::DoShowProtectPropDlg(CFODrawShape* pShape)
{
    if (pShape)
        RunProtectDialog(pShape, FALSE);
}

void CFOPCanvasCore::OnFOProtProperties()
{
    const INT_PTR n = m_listSelectShapes.GetCount();
    if (n == 1)
        LaunchPropDialog(GetCurrentSelectShape(), &CFOPCanvasCore::DoShowProtectPropDlg);
    else if (n > 1 && GetCorrectSelectPropShape())
        RunProtectDialog(GetCorrectSelectPropShape(), TRUE);
}

// ---- Custom properties by shape kind

void CFOPCanvasCore::DoShowCustomPropDlg(CFODrawShape* pShape)
{
    using namespace fopid;
    if (!pShape)
        return;
    CFODataModel* pModel = m_pCurrentModel;

    if (CFOImageShape* pImage = dynamic_cast<CFOImageShape*>(pShape)) {
        if (!pImage->GetPtr())
            return;
        EndDrag(TRUE);
        CFOImageChangeDlg dlg(CanvasWnd());
        dlg.m_pBitmap = pImage->GetImageData();
        const CFOImageExtProp prop = pImage->GetImageProperty();
        dlg.m_nRed = dlg.m_nLoadRed = prop.GetRed();
        dlg.m_nGreen = dlg.m_nLoadGreen = prop.GetGreen();
        dlg.m_nBlue = dlg.m_nLoadBlue = prop.GetBlue();
        dlg.m_nBright = dlg.m_nLoadBright = prop.GetBright();
        dlg.m_nCont = dlg.m_nLoadCont = prop.GetCont();
        dlg.m_fGamma = dlg.m_fLoadGamma = prop.GetGamma();
        if (DoModalPropDialog(&dlg) != IDOK || !dlg.m_bModified || !pModel)
            return;
        CFOMultiShapePropAction* pAction = pModel->GetShapesPropAction();
        if (dlg.m_nRed != dlg.m_nLoadRed)
            pAction->AddShapeInt(pShape, dlg.m_nRed, P_ID_IMAGE_RED);
        if (dlg.m_nGreen != dlg.m_nLoadGreen)
            pAction->AddShapeInt(pShape, dlg.m_nGreen, P_ID_IMAGE_GREEN);
        if (dlg.m_nBlue != dlg.m_nLoadBlue)
            pAction->AddShapeInt(pShape, dlg.m_nBlue, P_ID_IMAGE_BLUE);
        if (dlg.m_nBright != dlg.m_nLoadBright)
            pAction->AddShapeInt(pShape, dlg.m_nBright, P_ID_IMAGE_BRIGHT);
        if (dlg.m_nCont != dlg.m_nLoadCont)
            pAction->AddShapeInt(pShape, dlg.m_nCont, P_ID_IMAGE_CONTRAST);
        if (dlg.m_fGamma != dlg.m_fLoadGamma)
            pAction->AddShapeFloat(pShape, dlg.m_fGamma, P_ID_IMAGE_GAMMA);
        ShapeDlgCommit(pModel, pAction);
        return;
    }

    if (CFOPFontworkShape* pFontwork = dynamic_cast<CFOPFontworkShape*>(pShape)) {
        EndDrag(TRUE);
        CFOPFontworkDlg dlg(CanvasWnd());
        dlg.m_pCanvas = this;
        const CFOFontworkExtProp* pProp = pFontwork->GetFontworkProperty();
        dlg.m_strLabel = dlg.m_strLoadLabel = pProp->GetLabel();
        dlg.m_strFaceName = dlg.m_strLoadFaceName = pProp->GetFaceName();
        dlg.m_nFontSize = dlg.m_nLoadFontSize = pProp->GetFontSize();
        dlg.m_bBold = dlg.m_bLoadBold = pProp->GetBold();
        dlg.m_bItalic = dlg.m_bLoadItalic = pProp->GetItalic();
        if (DoModalPropDialog(&dlg) != IDOK || !dlg.m_bModified || !pModel)
            return;
        // The new values and the rebuilt outline are one step.
        BegActionExt(kFontworkUndoText, kFontworkActionType, 1, 1, 0);
        CFOMultiShapePropAction* pAction = pModel->GetShapesPropAction();
        if (ShapeDlgTextsDiffer(dlg.m_strLabel, dlg.m_strLoadLabel))
            pAction->AddShapeString(pShape, dlg.m_strLabel, P_ID_LABEL);
        if (ShapeDlgTextsDiffer(dlg.m_strFaceName, dlg.m_strLoadFaceName))
            pAction->AddShapeString(pShape, dlg.m_strFaceName, P_ID_FACENAME);
        if (dlg.m_nFontSize != dlg.m_nLoadFontSize)
            pAction->AddShapeInt(pShape, dlg.m_nFontSize, P_ID_FONTSIZE);
        if (dlg.m_bBold != dlg.m_bLoadBold)
            pAction->AddShapeBool(pShape, dlg.m_bBold, P_ID_BOLD);
        if (dlg.m_bItalic != dlg.m_bLoadItalic)
            pAction->AddShapeBool(pShape, dlg.m_bItalic, P_ID_ITALIC);
        AddMacroAction(pAction);

        FOPSimpleCompositePolygon outline(16, 16);
        BOOL bOutline = FALSE;
        {
            CFOWndDC dc(this, FALSE);
            bOutline = CFODrawHelper::GetOutline(&dc, dlg.m_strLabel, outline, dlg.m_nFontSize, dlg.m_strFaceName,
                                                 dlg.m_bBold, dlg.m_bItalic) != 0;
        }
        // Without glyphs the shape keeps its old outline.
        if (bOutline && outline.GetPointCountExt() > 0) {
            const FOPRect rcShape = pShape->GetBoundRect();
            const FOPRect rcPoly = outline.GetBoundRect();
            outline.Move((rcShape.left + rcShape.right) / 2 - (rcPoly.left + rcPoly.right) / 2,
                         (rcShape.top + rcShape.bottom) / 2 - (rcPoly.top + rcPoly.bottom) / 2);
            CFOGeoAction* pGeo = new CFOGeoAction(pModel, pShape);
            pFontwork->DoUpdateFont(outline);
            pGeo->m_pNewGeoData = pShape->GetGeoData();
            AddAction(pGeo);
        }
        EndAction();
        return;
    }

    if (CFOPChartShape* pChart = dynamic_cast<CFOPChartShape*>(pShape)) {
        EndDrag(TRUE);
        CFOPChartStyleDlg dlg(CanvasWnd());
        dlg.m_nChartStyle = pChart->GetChartStyle();
        if (DoModalPropDialog(&dlg) != IDOK || dlg.m_nChartStyle == pChart->GetChartStyle())
            return;
        pChart->SetChartStyle(dlg.m_nChartStyle);
        pChart->UpdateControl();
        return;
    }

    CFOExtLinePropDlg dlg(CanvasWnd());
    if (ShapeDlgFillExtLineOf(pShape, dlg)) {
        EndDrag(TRUE);
        dlg.m_pCanvas = this;
        if (DoModalPropDialog(&dlg) != IDOK || !dlg.m_bModified || !pModel)
            return;
        CFOMultiShapePropAction* pAction = pModel->GetShapesPropAction();
        const struct
        {
            int nValue, nLoad, nPropId;
        } values[] = {
            {dlg.m_nDots, dlg.m_nLoadDots, P_ID_DOTS},
            {dlg.m_nDotLength, dlg.m_nLoadDotLength, P_ID_DOTLENGTH},
            {dlg.m_nDashes, dlg.m_nLoadDashes, P_ID_DASHES},
            {dlg.m_nDashLength, dlg.m_nLoadDashLength, P_ID_DASHLENGTH},
            {dlg.m_nDashDistance, dlg.m_nLoadDashDistance, P_ID_DASHDISTANCE},
            {dlg.m_nLineWidth, dlg.m_nLoadLineWidth, P_ID_LINE_WIDTH},
        };
        for (const auto& v : values)
            if (v.nValue != v.nLoad)
                pAction->AddShapeInt(pShape, v.nValue, v.nPropId);
        ShapeDlgCommit(pModel, pAction);
        return;
    }

    pShape->OnCustomProperties();
}

// ---- Ports

void CFOPCanvasCore::OnFOPFopPortProp()
{
    using namespace fopid;
    CFOCanvasShapeList listAll, listPorts;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = m_listSelectShapes.GetNext(pos);
        listAll.AddTail(pShape);
        if (dynamic_cast<CFOPortShape*>(pShape))
            listPorts.AddTail(pShape);
    }
    CFOPortShape* pFirst = listPorts.IsEmpty() ? nullptr : dynamic_cast<CFOPortShape*>(listPorts.GetHead());
    if (pFirst) {
        int nConnect = 0;
        pFirst->GetPropIntValue(nConnect, P_ID_PORT_CONNECT_TYPE);
        EndDrag(TRUE);
        CFOPortDlg dlg(CanvasWnd());
        // The port's type: its bag value, else its own.
        dlg.m_nPortType = dlg.m_nLoadPortType = pFirst->GetPortType() + 1;
        dlg.m_nHeight = dlg.m_nLoadHeight = fopdlg::ReadInt(pFirst, P_ID_PORTHEIGHT, 4);
        dlg.m_nWidth = dlg.m_nLoadWidth = fopdlg::ReadInt(pFirst, P_ID_PORTWIDTH, 4);
        dlg.m_nLinkSide = dlg.m_nLoadLinkSide = fopdlg::ReadInt(pFirst, P_ID_PORTSIDE, 1);
        dlg.m_nConnectType = dlg.m_nLoadConnectType = nConnect;
        if (DoModalPortDialog(&dlg) == IDOK) {
            if (dlg.m_bModified && m_pCurrentModel) {
                CFOMultiShapePropAction* pAction = m_pCurrentModel->GetShapesPropAction();
                fopdlg::Target target(pAction, &listPorts);
                target.Int(dlg.m_nPortType - 1, P_ID_PORTTYPE);
                target.Int(dlg.m_nHeight, P_ID_PORTHEIGHT);
                target.Int(dlg.m_nWidth, P_ID_PORTWIDTH);
                target.Int(dlg.m_nConnectType, P_ID_PORT_CONNECT_TYPE);
                ShapeDlgCommit(m_pCurrentModel, pAction);
            }
            // The side is set directly, outside the undo history.
            if (dlg.m_nLinkSide != dlg.m_nLoadLinkSide) {
                FO_VALUE value;
                value.m_nValueType = FO_VALUE::FO_TYPE_INT;
                value.m_nValue = dlg.m_nLinkSide;
                for (POSITION pos = listPorts.GetHeadPosition(); pos;)
                    listPorts.GetNext(pos)->PutPropValue(P_ID_PORTSIDE, value);
            }
        }
    }
    UpdateShapes(&listAll, CPoint(0, 0));
}

// ---- Key values

void CFOPCanvasCore::OnFOPFoKeyProperties()
{
    using namespace fopid;
    CFOCanvasShapeList list;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
        list.AddTail(m_listSelectShapes.GetNext(pos));
    if (list.IsEmpty())
        return;
    CFODrawShape* pFirst = list.GetHead();
    CFOPKeyValueDlg dlg(CanvasWnd());
    dlg.m_strName = dlg.m_strLoadName = pFirst->GetObjectName();
    dlg.m_strKeyId1 = dlg.m_strLoadKeyId1 = pFirst->GetKeyId1();
    dlg.m_strKeyId2 = dlg.m_strLoadKeyId2 = pFirst->GetKeyId2();
    dlg.m_nShapeID = dlg.m_nLoadShapeID = pFirst->GetShapeID();
    if (DoModalPropDialog(&dlg) != IDOK)
        return;
    EndDrag(TRUE);
    if (!dlg.m_bModified || !m_pCurrentModel)
        return;

    CFOMultiShapePropAction* pAction = m_pCurrentModel->GetShapesPropAction();
    if (ShapeDlgTextsDiffer(dlg.m_strName, dlg.m_strLoadName))
        pAction->AddShapesString(list, dlg.m_strName, P_ID_NAME);
    if (ShapeDlgTextsDiffer(dlg.m_strKeyId2, dlg.m_strLoadKeyId2))
        pAction->AddShapesString(list, dlg.m_strKeyId2, P_ID_ID2);
    // Key id 1 and the shape id are set directly, outside the action.
    if (ShapeDlgTextsDiffer(dlg.m_strKeyId1, dlg.m_strLoadKeyId1))
        pFirst->SetKeyId1(dlg.m_strKeyId1);
    if (dlg.m_nShapeID != dlg.m_nLoadShapeID)
        for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
            m_listSelectShapes.GetNext(pos)->SetShapeID(dlg.m_nShapeID);
    ShapeDlgCommit(m_pCurrentModel, pAction);
}

// ---- Child screen

void CFOPCanvasCore::DoShowChildScreenWindow(CString strPath, CString strCaption, CSize size)
{
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
    const int cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    const int nLeft = (cxScreen - size.cx) / 2;
    const int nTop = (cyScreen - size.cy) / 2;
    CFOHMIChildDlg dlg(CanvasWnd());
    dlg.m_strPath = strPath;
    dlg.m_strCaption = strCaption;
    dlg.m_rcWindow = CRect(nLeft, nTop, nLeft + size.cx, nTop + size.cy);
    DoModalPropDialog(&dlg);
}
