// The appearance dialogs of the selected shapes: line and arrow heads, fill,
// shadow, text and font, and bullets. A dialog shows one shape's values (a
// value the shape does not hold shows the library's default) and every
// value the user changed becomes one multi-shape property action run
// through the model's history.
#include "canvas/CFOPCanvasCore.h"

#include <cstdlib>
#include <cstring>

#include "canvas/FOPropDlgSupport.h"
#include "canvas/FOShapePropIds.h"
#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "model/FOPropActions.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/special/CFOImageShape.h"
#include "ui/dialogs/CFOFillEffectDlg.h"
#include "ui/dialogs/CFOPropLineDlg.h"
#include "ui/dialogs/CFOPropShadowDlg.h"
#include "ui/dialogs/CFOPropTextDlg.h"
#include "ui/dialogs/CFOTextBulletDlg.h"
#include "ui/dialogs/FOFontRecord.h"

namespace {

// The text dialog shows a stored point size as its magnitude, at most 200.
int PropDlgPointSize(const CFODrawShape* pShape)
{
    using namespace fopid;
    int nPoint = std::abs(fopdlg::ReadInt(pShape, P_ID_FONT_POINTSIZE, 12));
    return nPoint > 200 ? 200 : nPoint;
}

// The text dialog's font record and its own copies, from the shape.
void PropDlgFillText(CFOPCanvasCore* pCanvas, CFODrawShape* pShape, CFOPropTextDlg& dlg, tagFO_FONT& font,
                    int nPoint)
{
    using namespace fopid;
    using namespace fopdlg;
    dlg.m_pCanvas = pCanvas;
    font.m_strFaceName = ReadString(pShape, P_ID_FONT_FACENAME, pShape->GetFaceName());
    font.m_nHeight = ReadInt(pShape, P_ID_FONT_HEIGHT, 9);
    font.m_nPointSize = nPoint;
    font.m_nWeight = ReadInt(pShape, P_ID_FONT_WEIGHT, gfxData.m_nDefaultFontWeight);
    font.m_bItalic = ReadBool(pShape, P_ID_FONT_ITALIC, FALSE);
    font.m_bUnderline = ReadBool(pShape, P_ID_FONT_UNDERLINE, FALSE);
    font.m_bStrikeout = ReadBool(pShape, P_ID_FONT_STRIKEOUT, FALSE);
    font.m_crColor = ReadColor(pShape, P_ID_FONT_COLOR, gfxData.m_crDefaultFontColor);
    dlg.m_strCaption = dlg.m_strLoadCaption = pShape->GetObjectCaption();
    dlg.m_bLock = dlg.m_bLoadLock = pShape->IsLock();
    dlg.m_nHorzAlign = dlg.m_nLoadHorzAlign = ReadInt(pShape, P_ID_TEXT_HORZ, 1);
    dlg.m_nVertAlign = dlg.m_nLoadVertAlign = ReadInt(pShape, P_ID_TEXT_VERT, 1);
    dlg.m_bMultiline = dlg.m_bLoadMultiline = ReadBool(pShape, P_ID_TEXT_MULTILINE, TRUE);
    dlg.m_nTextEffect = dlg.m_nEntryTextEffect = ReadInt(pShape, P_ID_FONT_ART_TYPE, 0);
    dlg.m_bFlat = dlg.m_bLoadFlat = ReadBool(pShape, P_ID_FLAT, FALSE);
    dlg.m_bVisible = dlg.m_bLoadVisible = pShape->IsVisible();
    dlg.m_crText = dlg.m_crLoadText = font.m_crColor;
    dlg.m_strName = dlg.m_strLoadName = pShape->GetObjectName();
    dlg.SetFontInfo(&font);
}

// The text values in their order; the caption and name when their texts
// differ from what was read. TRUE when the caption changed.
BOOL PropDlgWriteText(fopdlg::Target& target, const CFOPropTextDlg& dlg, const tagFO_FONT& font, int nPoint,
                     const CString& strCaption, const CString& strName)
{
    using namespace fopid;
    target.String(font.m_strFaceName, P_ID_FONT_FACENAME);
    if (font.m_nPointSize != nPoint)
        target.Int(font.m_nPointSize, P_ID_FONT_POINTSIZE);
    target.Bool(font.m_bItalic, P_ID_FONT_ITALIC);
    target.Bool(font.m_bStrikeout, P_ID_FONT_STRIKEOUT);
    target.Bool(font.m_bUnderline, P_ID_FONT_UNDERLINE);
    if (dlg.m_crText != dlg.m_crLoadText)
        target.Color(dlg.m_crText, P_ID_FONT_COLOR);
    target.Int(font.m_nWeight, P_ID_FONT_WEIGHT);
    if (dlg.m_bLock != dlg.m_bLoadLock)
        target.Bool(dlg.m_bLock, P_ID_LOCK);
    if (dlg.m_nTextEffect != dlg.m_nEntryTextEffect)
        target.Int(dlg.m_nTextEffect, P_ID_FONT_ART_TYPE);
    if (dlg.m_nHorzAlign != dlg.m_nLoadHorzAlign)
        target.Int(dlg.m_nHorzAlign, P_ID_TEXT_HORZ);
    if (dlg.m_nVertAlign != dlg.m_nLoadVertAlign)
        target.Int(dlg.m_nVertAlign, P_ID_TEXT_VERT);
    if (dlg.m_bMultiline != dlg.m_bLoadMultiline)
        target.Bool(dlg.m_bMultiline, P_ID_TEXT_MULTILINE);
    if (dlg.m_bVisible != dlg.m_bLoadVisible)
        target.Bool(dlg.m_bVisible, P_ID_VISIBLE);
    if (dlg.m_bFlat != dlg.m_bLoadFlat)
        target.Bool(dlg.m_bFlat, P_ID_FLAT);
    const BOOL bCaption = std::strcmp(LPCSTR(dlg.m_strCaption), LPCSTR(strCaption)) != 0;
    if (bCaption)
        target.String(dlg.m_strCaption, P_ID_CAPTION);
    if (std::strcmp(LPCSTR(dlg.m_strName), LPCSTR(strName)) != 0)
        target.String(dlg.m_strName, P_ID_NAME);
    return bCaption;
}

// A property command: one selected shape through its launcher, several
// through the dialog of the shape the selection shows.
template <class One, class Many> void PropDlgCommand(CFOPCanvasCore* pCanvas, One one, Many many)
{
    const INT_PTR n = pCanvas->GetSelectShapes()->GetCount();
    if (n == 1)
        one(pCanvas->GetCurrentSelectShape());
    else if (n > 1 && pCanvas->GetCorrectSelectPropShape())
        many(pCanvas->GetCorrectSelectPropShape());
}

// The changed values go to the one shape, or to every shape of the list.
fopdlg::Target PropDlgTarget(CFOMultiShapePropAction* pAction, CFODrawShape* pShape, CFOCanvasShapeList* pList)
{
    return pList ? fopdlg::Target(pAction, pList) : fopdlg::Target(pAction, pShape);
}

// The action as one step of the history; the model is then modified.
void PropDlgCommit(CFODataModel* pModel, CFOMultiShapePropAction* pAction)
{
    fopdlg::RunAction(pModel, pAction);
    pModel->SetModifiedFlag(TRUE);
}

} // namespace

// ---- Update handlers and selection tests

void CFOPCanvasCore::OnFOPUpdateFoTextProperties(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(m_pCurrentModel && m_pCurrentModel->IsDesignMode() && !m_listSelectShapes.IsEmpty());
}

void CFOPCanvasCore::OnFOPUpdateFoLayerProp(CCmdUI* pCmdUI)
{
    OnFOPUpdateFoTextProperties(pCmdUI);
}

void CFOPCanvasCore::OnFOPUpdateFoBullets(CCmdUI* pCmdUI)
{
    OnFOPUpdateFoTextProperties(pCmdUI);
}

BOOL CFOPCanvasCore::IsAllPathShape()
{
    if (m_listSelectShapes.IsEmpty())
        return FALSE;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
        if (!BePathShape(m_listSelectShapes.GetNext(pos)))
            return FALSE;
    return TRUE;
}

BOOL CFOPCanvasCore::IsLineLikeShape(CFODrawShape* pShape)
{
    return BePointEditShape(pShape) || BeFreeLineShape(pShape) || BeArc2Shape(pShape) ||
           BeBezierLineShape(pShape) || BePathShape(pShape);
}

INT_PTR CFOPCanvasCore::DoModalPropDialog(CDialog* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

void CFOPCanvasCore::LaunchPropDialog(CFODrawShape* pShape, void (CFOPCanvasCore::*pLaunch)(CFODrawShape*))
{
    const BOOL bOld = IsLockUpdate();
    LockUpdate(TRUE);
    (this->*pLaunch)(pShape);
    LockUpdate(bOld);
    CFOCanvasShapeList list;
    list.AddTail(pShape);
    UpdateShapes(&list, CPoint(0, 0));
}

// ---- Line

void CFOPCanvasCore::RunLineDialog(CFODrawShape* pShape, BOOL bSelection)
{
    using namespace fopid;
    using namespace fopdlg;
    EndDrag(TRUE);
    CFOPropLineDlg dlg(CanvasWnd());
    dlg.m_crLine = dlg.m_crLoadLine = ReadColor(pShape, P_ID_LINE_COLOR, gfxData.m_crDefaultLineColor);
    if (ReadBool(pShape, P_ID_NULL_PEN, FALSE))
        dlg.m_nLineWidth = 0;
    else
        dlg.m_nLineWidth = ReadInt(pShape, P_ID_LINE_WIDTH, gfxData.m_nDefaultLineWidth);
    dlg.m_nLoadLineWidth = dlg.m_nLineWidth;
    dlg.m_nPenStyle = dlg.m_nLoadPenStyle = ReadInt(pShape, P_ID_PEN_STYLE, gfxData.m_nDefaultPenStyle);
    dlg.m_nStartArrow = dlg.m_nLoadStartArrow = ReadInt(pShape, P_ID_STARTARROW, gfxData.m_nDefStartArrow);
    dlg.m_nStartArrowWidth = dlg.m_nLoadStartArrowWidth =
        ReadInt(pShape, P_ID_STARTARROWWIDTH, gfxData.m_nDefStartArrowWidth);
    dlg.m_nStartArrowLength = dlg.m_nLoadStartArrowLength =
        ReadInt(pShape, P_ID_STARTARROWLENGTH, gfxData.m_nDefStartArrowLength);
    dlg.m_nEndArrow = dlg.m_nLoadEndArrow = ReadInt(pShape, P_ID_ENDARROW, gfxData.m_nDefEndArrow);
    dlg.m_nEndArrowWidth = dlg.m_nLoadEndArrowWidth = ReadInt(pShape, P_ID_ENDARROWWIDTH, gfxData.m_nDefEndArrowWidth);
    dlg.m_nEndArrowLength = dlg.m_nLoadEndArrowLength =
        ReadInt(pShape, P_ID_ENDARROWLENGTH, gfxData.m_nDefEndArrowLength);
    dlg.m_bNoFill = dlg.m_bLoadNoFill = ReadBool(pShape, P_ID_TRANSPARENT, TRUE);
    dlg.m_bLineLike = bSelection ? BOOL(IsAllLines() != 0) : IsLineLikeShape(pShape);
    dlg.m_pCanvas = this;
    if (DoModalPropDialog(&dlg) != IDOK || !dlg.m_bModified || !m_pCurrentModel)
        return;

    CFOMultiShapePropAction* pAction = m_pCurrentModel->GetShapesPropAction();
    Target target = PropDlgTarget(pAction, pShape, bSelection ? &m_listSelectShapes : nullptr);
    if (dlg.m_crLine != dlg.m_crLoadLine)
        target.Color(dlg.m_crLine, P_ID_LINE_COLOR);
    if (dlg.m_bNoFill != dlg.m_bLoadNoFill)
        target.Bool(dlg.m_bNoFill, P_ID_TRANSPARENT);
    if (dlg.m_nStartArrow != dlg.m_nLoadStartArrow)
        target.Int(dlg.m_nStartArrow, P_ID_STARTARROW);
    if (dlg.m_nEndArrow != dlg.m_nLoadEndArrow)
        target.Int(dlg.m_nEndArrow, P_ID_ENDARROW);
    if (dlg.m_nStartArrowWidth != dlg.m_nLoadStartArrowWidth)
        target.Int(dlg.m_nStartArrowWidth, P_ID_STARTARROWWIDTH);
    if (dlg.m_nEndArrowWidth != dlg.m_nLoadEndArrowWidth)
        target.Int(dlg.m_nEndArrowWidth, P_ID_ENDARROWWIDTH);
    if (dlg.m_nStartArrowLength != dlg.m_nLoadStartArrowLength)
        target.Int(dlg.m_nStartArrowLength, P_ID_STARTARROWLENGTH);
    if (dlg.m_nEndArrowLength != dlg.m_nLoadEndArrowLength)
        target.Int(dlg.m_nEndArrowLength, P_ID_ENDARROWLENGTH);
    if (dlg.m_nPenStyle != 0) {
        if (dlg.m_nLineWidth != dlg.m_nLoadLineWidth)
            target.Int(dlg.m_nLineWidth, P_ID_LINE_WIDTH);
        if (dlg.m_nPenStyle != dlg.m_nLoadPenStyle)
            target.Int(dlg.m_nPenStyle, P_ID_PEN_STYLE);
    } else {
        // With the plain style a width of 0 means no line at all.
        if (dlg.m_nLoadPenStyle != 0)
            target.Int(0, P_ID_PEN_STYLE);
        if (dlg.m_nLineWidth != dlg.m_nLoadLineWidth) {
            target.Bool(dlg.m_nLineWidth == 0, P_ID_NULL_PEN);
            target.Int(dlg.m_nLineWidth, P_ID_LINE_WIDTH);
        }
    }
    PropDlgCommit(m_pCurrentModel, pAction);
}

void CFOPCanvasCore::DoShowLinePropDlg(CFODrawShape* pShape)
{
    if (pShape)
        RunLineDialog(pShape, FALSE);
}

void CFOPCanvasCore::OnFOPFoLineProperties()
{
    PropDlgCommand(
        this, [this](CFODrawShape* pShape) { LaunchPropDialog(pShape, &CFOPCanvasCore::DoShowLinePropDlg); },
        [this](CFODrawShape* pShape) { RunLineDialog(pShape, TRUE); });
}

// ---- Fill

void CFOPCanvasCore::RunFillDialog(CFODrawShape* pShape, BOOL bSelection)
{
    using namespace fopid;
    using namespace fopdlg;
    EndDrag(TRUE);
    CFOFillEffectDlg dlg(CanvasWnd());
    dlg.m_crFill = dlg.m_crLoadFill = ReadColor(pShape, P_ID_BK_COLOR, 0xFFFFFF);
    dlg.m_crPattern = dlg.m_crLoadPattern = ReadColor(pShape, P_ID_PATTERNCOLOR, gfxData.m_crDefaultPatternColor);
    dlg.m_nBrushType = dlg.m_nLoadBrushType = ReadInt(pShape, P_ID_BURSHTYPE, gfxData.m_nDefBrushType);
    dlg.m_nTransparent = dlg.m_nLoadTransparent = ReadInt(pShape, P_ID_TRANSPARENTVALUE, 255) % 256;
    int nType = 0, nAngle = 0, nBorder = 0, nCenterX = 0, nCenterY = 0;
    pShape->GetPropIntValue(nType, P_ID_GRADIENT_TYPE);
    pShape->GetPropIntValue(nAngle, P_ID_GRADIENT_ANGLE);
    pShape->GetPropIntValue(nBorder, P_ID_GRADIENT_BORDER);
    pShape->GetPropIntValue(nCenterX, P_ID_GRADIENT_CENTERX);
    pShape->GetPropIntValue(nCenterY, P_ID_GRADIENT_CENTERY);
    FOPGradient gradient;
    gradient.SetType(FOPGradientType(nType));
    gradient.SetAngle(WORD(nAngle));
    gradient.SetBorder(WORD(nBorder));
    gradient.SetOfsX(WORD(nCenterX));
    gradient.SetOfsY(WORD(nCenterY));
    const FOPGradient initial(gradient);
    dlg.m_gradient = gradient;
    if (GetCanvasAxisDirection() == -1)
        dlg.m_bGradientPrintMode = TRUE;
    if (DoModalPropDialog(&dlg) != IDOK || !dlg.m_bModified || !m_pCurrentModel)
        return;

    CFOMultiShapePropAction* pAction = m_pCurrentModel->GetShapesPropAction();
    Target target = PropDlgTarget(pAction, pShape, bSelection ? &m_listSelectShapes : nullptr);
    if (dlg.m_crFill != dlg.m_crLoadFill)
        target.Color(dlg.m_crFill, P_ID_BK_COLOR);
    if (dlg.m_crPattern != dlg.m_crLoadPattern)
        target.Color(dlg.m_crPattern, P_ID_PATTERNCOLOR);
    if (dlg.m_nBrushType != dlg.m_nLoadBrushType)
        target.Int(dlg.m_nBrushType, P_ID_BURSHTYPE);
    if (dlg.m_nTransparent != dlg.m_nLoadTransparent)
        target.Int(dlg.m_nTransparent, P_ID_TRANSPARENTVALUE);
    if (!(dlg.m_gradient == initial)) {
        target.Int(int(dlg.m_gradient.GetType()), P_ID_GRADIENT_TYPE);
        target.Int(int(WORD(dlg.m_gradient.GetAngle())), P_ID_GRADIENT_ANGLE);
        target.Int(int(WORD(dlg.m_gradient.GetBorder())), P_ID_GRADIENT_BORDER);
        target.Int(int(WORD(dlg.m_gradient.GetOfsX())), P_ID_GRADIENT_CENTERX);
        target.Int(int(WORD(dlg.m_gradient.GetOfsY())), P_ID_GRADIENT_CENTERY);
    }
    PropDlgCommit(m_pCurrentModel, pAction);
}

void CFOPCanvasCore::DoShowFillPropDlg(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    // A picture edits its fill its own way.
    if (CFOImageShape* pImage = dynamic_cast<CFOImageShape*>(pShape)) {
        pImage->OnFillEditProperties();
        return;
    }
    RunFillDialog(pShape, FALSE);
}

void CFOPCanvasCore::OnFOPFoFillProperties()
{
    PropDlgCommand(
        this, [this](CFODrawShape* pShape) { LaunchPropDialog(pShape, &CFOPCanvasCore::DoShowFillPropDlg); },
        [this](CFODrawShape* pShape) { RunFillDialog(pShape, TRUE); });
}

// ---- Shadow

void CFOPCanvasCore::RunShadowDialog(CFODrawShape* pShape, BOOL bSelection)
{
    using namespace fopid;
    using namespace fopdlg;
    EndDrag(TRUE);
    CFOPropShadowDlg dlg(CanvasWnd());
    dlg.m_crShadow = dlg.m_crLoadShadow = ReadColor(pShape, P_ID_SHADOW_COLOR, gfxData.m_crDefaultShadowColor);
    dlg.m_crPattern = dlg.m_crLoadPattern =
        ReadColor(pShape, P_ID_SHADOW_PATTERN_COLOR, gfxData.m_crDefaultShadowPatternColor);
    // A shape without a shadow shows brush type 0.
    if (ReadBool(pShape, P_ID_SHADOW, FALSE))
        dlg.m_nBrushType = ReadInt(pShape, P_ID_SHADOW_BRUSHTYPE, 1);
    else
        dlg.m_nBrushType = 0;
    dlg.m_nLoadBrushType = dlg.m_nBrushType;
    dlg.m_nOffsetX = dlg.m_nLoadOffsetX = ReadInt(pShape, P_ID_SHADOW_OFFSETX, gfxData.m_nDefShadowOffsetX);
    dlg.m_nOffsetY = dlg.m_nLoadOffsetY = ReadInt(pShape, P_ID_SHADOW_OFFSETY, gfxData.m_nDefShadowOffsetY);
    if (GetCanvasAxisDirection() == -1)
        dlg.m_bReverseAxis = TRUE;
    if (DoModalPropDialog(&dlg) != IDOK || !dlg.m_bModified || !m_pCurrentModel)
        return;

    CFOMultiShapePropAction* pAction = m_pCurrentModel->GetShapesPropAction();
    Target target = PropDlgTarget(pAction, pShape, bSelection ? &m_listSelectShapes : nullptr);
    if (dlg.m_crShadow != dlg.m_crLoadShadow)
        target.Color(dlg.m_crShadow, P_ID_SHADOW_COLOR);
    if (dlg.m_crPattern != dlg.m_crLoadPattern)
        target.Color(dlg.m_crPattern, P_ID_SHADOW_PATTERN_COLOR);
    if (dlg.m_nBrushType != dlg.m_nLoadBrushType)
        target.Int(dlg.m_nBrushType, P_ID_SHADOW_BRUSHTYPE);
    if (dlg.m_nOffsetX != dlg.m_nLoadOffsetX)
        target.Int(dlg.m_nOffsetX, P_ID_SHADOW_OFFSETX);
    if (dlg.m_nOffsetY != dlg.m_nLoadOffsetY)
        target.Int(dlg.m_nOffsetY, P_ID_SHADOW_OFFSETY);
    // Brush type 0 switches the shadow off, any other on.
    if (dlg.m_nBrushType != dlg.m_nLoadBrushType)
        target.Bool(dlg.m_nBrushType != 0, P_ID_SHADOW);
    PropDlgCommit(m_pCurrentModel, pAction);
}

void CFOPCanvasCore::DoShowShadowPropDlg(CFODrawShape* pShape)
{
    if (pShape)
        RunShadowDialog(pShape, FALSE);
}

void CFOPCanvasCore::OnFOPFoShadowProperties()
{
    PropDlgCommand(
        this, [this](CFODrawShape* pShape) { LaunchPropDialog(pShape, &CFOPCanvasCore::DoShowShadowPropDlg); },
        [this](CFODrawShape* pShape) { RunShadowDialog(pShape, TRUE); });
}

// ---- Bullets

void CFOPCanvasCore::RunBulletDialog(CFODrawShape* pShape, BOOL bSelection)
{
    using namespace fopid;
    using namespace fopdlg;
    EndDrag(TRUE);
    CFOTextBulletDlg dlg(CanvasWnd());
    dlg.m_nBulletType = dlg.m_nLoadBulletType = ReadInt(pShape, P_ID_BULLET_TYPE, 0);
    dlg.m_crBullet = dlg.m_crLoadBullet = ReadColor(pShape, P_ID_BULLET_COLOR, 0);
    if (DoModalPropDialog(&dlg) != IDOK || !dlg.m_bModified || !m_pCurrentModel)
        return;

    CFOMultiShapePropAction* pAction = m_pCurrentModel->GetShapesPropAction();
    Target target = PropDlgTarget(pAction, pShape, bSelection ? &m_listSelectShapes : nullptr);
    if (dlg.m_nBulletType != dlg.m_nLoadBulletType) {
        FO_VALUE value;
        value.m_nValueType = FO_VALUE::FO_TYPE_INT;
        value.m_nValue = dlg.m_nBulletType;
        target.Value(value, P_ID_BULLET_TYPE);
    }
    if (dlg.m_crBullet != dlg.m_crLoadBullet) {
        FO_VALUE value;
        value.m_nValueType = FO_VALUE::FO_TYPE_COLOR;
        value.m_crValue = dlg.m_crBullet;
        target.Value(value, P_ID_BULLET_COLOR);
    }
    PropDlgCommit(m_pCurrentModel, pAction);
}

void CFOPCanvasCore::DoShowBulletPropDlg(CFODrawShape* pShape)
{
    if (pShape)
        RunBulletDialog(pShape, FALSE);
}

void CFOPCanvasCore::OnFOPFoBullets()
{
    PropDlgCommand(
        this,
        [this](CFODrawShape* pShape) {
            if (pShape) {
                // The text box fits its text before the bullets are edited.
                CFOWndDC dc(this, TRUE);
                pShape->AdjustTextBoxSize(&dc);
            }
            LaunchPropDialog(pShape, &CFOPCanvasCore::DoShowBulletPropDlg);
        },
        [this](CFODrawShape* pShape) { RunBulletDialog(pShape, TRUE); });
}

// ---- Text

void CFOPCanvasCore::DoShowTextPropDlg(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    const int nPoint = PropDlgPointSize(pShape);
    EndDrag(TRUE);
    CFOPropTextDlg dlg(CanvasWnd());
    tagFO_FONT font;
    PropDlgFillText(this, pShape, dlg, font, nPoint);
    const CString strCaption = dlg.m_strLoadCaption;
    const CString strName = dlg.m_strLoadName;
    if (DoModalPropDialog(&dlg) != IDOK)
        return;
    dlg.GetFontInfo(&font);
    if (!dlg.m_nModified || !m_pCurrentModel)
        return;

    const BOOL bOld = IsLockUpdate();
    LockUpdate(TRUE);
    CFOMultiShapePropAction* pAction = m_pCurrentModel->GetShapesPropAction();
    fopdlg::Target target(pAction, pShape);
    // The caption's own flag is set outside the action.
    if (std::strcmp(LPCSTR(dlg.m_strCaption), LPCSTR(strCaption)) != 0)
        pShape->SetShowLabelAtFirst(TRUE);
    PropDlgWriteText(target, dlg, font, nPoint, strCaption, strName);
    fopdlg::RunAction(m_pCurrentModel, pAction);
    // The text box refits to the new font.
    if (font.m_nPointSize != nPoint)
        pShape->DoUpdateFont(gfxData.m_pCanvasDC);
    pShape->AdjustTextBoxSize(nullptr);
    pShape->DoUpdateFont(gfxData.m_pCanvasDC);
    LockUpdate(bOld);
    InvalidateShape(pShape);
    m_pCurrentModel->SetModifiedFlag(TRUE);
}

void CFOPCanvasCore::OnFOPFoTextProperties()
{
    using namespace fopid;
    const INT_PTR n = m_listSelectShapes.GetCount();
    if (n == 1) {
        CFODrawShape* pShape = GetCurrentSelectShape();
        DoShowTextPropDlg(pShape);
        // A hidden shape leaves the selection.
        if (pShape && !fopdlg::ReadBool(pShape, P_ID_VISIBLE, TRUE))
            RemoveAllFromSelection(FALSE, TRUE, TRUE);
        return;
    }
    CFODrawShape* pShape = n > 1 ? GetCorrectSelectPropShape() : nullptr;
    if (!pShape)
        return;
    const int nPoint = PropDlgPointSize(pShape);
    CFOPropTextDlg dlg(CanvasWnd());
    tagFO_FONT font;
    PropDlgFillText(this, pShape, dlg, font, nPoint);
    const CString strCaption = dlg.m_strLoadCaption;
    const CString strName = dlg.m_strLoadName;
    if (DoModalPropDialog(&dlg) != IDOK)
        return;
    EndDrag(TRUE);
    dlg.GetFontInfo(&font);
    if (!dlg.m_nModified || !m_pCurrentModel)
        return;

    CFOMultiShapePropAction* pAction = m_pCurrentModel->GetShapesPropAction();
    fopdlg::Target target(pAction, &m_listSelectShapes);
    if (std::strcmp(LPCSTR(dlg.m_strCaption), LPCSTR(strCaption)) != 0)
        for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
            m_listSelectShapes.GetNext(pos)->SetShowLabelAtFirst(TRUE);
    PropDlgWriteText(target, dlg, font, nPoint, strCaption, strName);
    const BOOL bOld = IsLockUpdate();
    LockUpdate(TRUE);
    fopdlg::RunAction(m_pCurrentModel, pAction);
    LockUpdate(bOld);
    CFOCanvasShapeList list;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        p->DoUpdateFont(gfxData.m_pCanvasDC);
        p->AdjustTextBoxSize(nullptr);
        list.AddTail(p);
    }
    m_pCurrentModel->SetModifiedFlag(TRUE);
    UpdateShapes(&list, CPoint(0, 0));
}
