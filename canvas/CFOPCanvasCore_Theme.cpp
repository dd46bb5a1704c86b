// "Theme and Colors": the theme dialog, then the whole document restyled
// with the chosen theme. The shapes change as one undo step, the page
// colour as a second; the model's and the library's current theme are
// not undone.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "model/CFOPShapeDefaultStyle.h"
#include "model/FOModelPropIds.h"
#include "model/FOPropActions.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasRes.h"
#include "shapes/core/CFODrawShape.h"
#include "ui/dialogs/CFODefStyleDlg.h"

#include <memory>

// Named inside: the unity build joins this file with others.
namespace {
namespace theme_cmd {

constexpr int P_ID_LINE_COLOR = 1702;
constexpr int P_ID_NULL_PEN = 1704;
constexpr int P_ID_SHADOW_COLOR = 1705;
constexpr int P_ID_SHADOW_BRUSHTYPE = 1709;
constexpr int P_ID_SHADOW = 1711;
constexpr int P_ID_BK_COLOR = 1712;
constexpr int P_ID_PATTERNCOLOR = 1713;
constexpr int P_ID_BURSHTYPE = 1715;
constexpr int P_ID_FONT_FACENAME = 1504;
constexpr int P_ID_FONT_POINTSIZE = 1505;
constexpr int P_ID_FONT_COLOR = 1507;
constexpr int P_ID_FONT_WEIGHT = 1508;
constexpr int P_ID_FONT_ITALIC = 1509;
constexpr UINT kThemeActionType = 4022;

template <class TAction, class TValue>
void AddValueAction(CFOPCanvasCore& canvas, CFODataModel* pModel, CFODrawShape* pShape, int nPropId,
                    const TValue& value)
{
    TAction* pAction = new TAction(pModel, pShape);
    pAction->ChangePropValue(nPropId, value);
    canvas.AddAction(pAction);
}

// The line width, the null pen and the line colour.
void AddLineActions(CFOPCanvasCore& canvas, CFODataModel* pModel, CFODrawShape* pShape, int nWidth, COLORREF crLine)
{
    AddValueAction<CFOShapeIntAction>(canvas, pModel, pShape, P_ID_LINE_WIDTH, nWidth);
    AddValueAction<CFOShapeBoolAction>(canvas, pModel, pShape, P_ID_NULL_PEN, int(nWidth == 0));
    AddValueAction<CFOShapeColorAction>(canvas, pModel, pShape, P_ID_LINE_COLOR, (unsigned long)crLine);
}

// The theme's values for one shape. A closed shape drawn without an
// outline keeps having none and only takes the line colour.
void AddThemeActions(CFOPCanvasCore& canvas, CFODataModel* pModel, CFODrawShape* pShape,
                     const CFOPShapeDefaultStyle& style)
{
    if (!pShape->IsShapeClosed()) {
        AddLineActions(canvas, pModel, pShape, style.m_nLineShapeWidth, style.m_crLineShapeColor);
    } else {
        BOOL bNoOutline = FALSE;
        int bNullPen = FALSE;
        if (pShape->GetPropBoolValue(bNullPen, P_ID_NULL_PEN) && bNullPen) {
            bNoOutline = TRUE;
        } else {
            int nWidth = 0;
            if (!pShape->GetPropIntValue(nWidth, P_ID_LINE_WIDTH))
                nWidth = gfxData.m_nDefaultLineWidth;
            bNoOutline = nWidth == 0;
        }
        if (bNoOutline)
            AddValueAction<CFOShapeColorAction>(canvas, pModel, pShape, P_ID_LINE_COLOR,
                                                (unsigned long)style.GetLineColor());
        else
            AddLineActions(canvas, pModel, pShape, style.GetLineWidth(), style.GetLineColor());
    }
    const BOOL bShadow = style.GetShadow() ? TRUE : FALSE;
    AddValueAction<CFOShapeColorAction>(canvas, pModel, pShape, P_ID_SHADOW_COLOR,
                                        (unsigned long)style.GetShadowColor());
    AddValueAction<CFOShapeIntAction>(canvas, pModel, pShape, P_ID_SHADOW_BRUSHTYPE, bShadow ? 1 : 0);
    AddValueAction<CFOShapeBoolAction>(canvas, pModel, pShape, P_ID_SHADOW, int(bShadow));
    AddValueAction<CFOShapeColorAction>(canvas, pModel, pShape, P_ID_BK_COLOR, (unsigned long)style.GetBkColor());
    AddValueAction<CFOShapeColorAction>(canvas, pModel, pShape, P_ID_PATTERNCOLOR,
                                        (unsigned long)style.GetPatternColor());
    AddValueAction<CFOShapeIntAction>(canvas, pModel, pShape, P_ID_BURSHTYPE, style.GetBrushType());
    AddValueAction<CFOShapeBoolAction>(canvas, pModel, pShape, P_ID_FONT_ITALIC, int(style.GetItalic()));
    AddValueAction<CFOShapeIntAction>(canvas, pModel, pShape, P_ID_FONT_WEIGHT, style.GetWeight());
    AddValueAction<CFOShapeStringAction>(canvas, pModel, pShape, P_ID_FONT_FACENAME, style.GetFaceName());
    AddValueAction<CFOShapeIntAction>(canvas, pModel, pShape, P_ID_FONT_POINTSIZE, style.GetPointSize());
    AddValueAction<CFOShapeColorAction>(canvas, pModel, pShape, P_ID_FONT_COLOR,
                                        (unsigned long)style.GetFontColor());
}

} // namespace theme_cmd
} // namespace

INT_PTR CFOPCanvasCore::DoModalThemeDialog(CFODefStyleDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

void CFOPCanvasCore::OnFOPFoColortheme()
{
    using namespace theme_cmd;
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    const CFOPShapeDefaultStyle oldStyle(pModel->m_DefaultStyle);
    CFODefStyleDlg dlg(CanvasWnd());
    EndDrag(TRUE);
    dlg.m_ResultStyle = oldStyle;
    if (DoModalThemeDialog(&dlg) != IDOK) {
        *gfxDefStyleData.GetCurDefStyle() = oldStyle;
        return;
    }
    CFOPShapeDefaultStyle newStyle(dlg.m_ResultStyle);

    if (!(newStyle == oldStyle) && pModel->GetCompsCount() > 0) {
        BegActionExt(IDS_FO_CONNECT_LINES, kThemeActionType, 1, 1, 0);
        CFOTypedShapeObList<CFODrawShape*> shapes;
        pModel->GetAllShapesInDepth(shapes, TRUE);
        for (POSITION pos = shapes.GetHeadPosition(); pos;) {
            if (CFODrawShape* pShape = shapes.GetNext(pos))
                AddThemeActions(*this, pModel, pShape, newStyle);
        }
        EndAction();
    }

    // The page colour is a step of its own, also when nothing else changed.
    std::unique_ptr<CFOMultiModelPropAction> pAction(pModel->GetModelPropAction());
    if (pAction) {
        pAction->AddColor((unsigned long)newStyle.GetCanvasColor(), P_ID_FORM_BKCOLOR);
        if (pModel->Do(pAction.get(), TRUE))
            pAction.release();
    }
    pModel->m_DefaultStyle = newStyle;
    gfxDefStyleData.UpdateCurDef(&newStyle);
    pModel->SetModifiedFlag(TRUE);
    FOPInvalidate(0, 0, FALSE);
}
