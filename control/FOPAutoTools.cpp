#include "control/FOPAutoTools.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/CMapvexCtrl.h"
#include "render/FOGlobalData.h"

namespace {

// The drawing cursor of the custom-rectangle and second-ellipse tools.
const UINT kDrawCursor = 28251;

} // namespace

void FOPAutoTools::Command(const FOPAutoTarget& t, void (CFOPCanvasCore::*pfnCommand)(), LPCTSTR pszEvent)
{
    t.RunCanvasCommand(pfnCommand, pszEvent);
}

// The script view returns to select mode first; the control view arms the
// tool over whatever state it is in.
void FOPAutoTools::DrawCustomRect(const FOPAutoTarget& t, long nType)
{
    if (!t.HasView())
        return;
    CFOPCanvasCore& c = *t.pCanvas;
    if (!t.pCtrl)
        c.ResetToSelectMode();
    c.CurrentDrawType = static_cast<int>(nType);
    c.SetCurrentDrawingCursor(kDrawCursor);
    c.ActionState = 23;
    if (t.pCtrl)
        t.pCtrl->FireEventByName("DrawCustomRect");
}

long FOPAutoTools::GetDrawType(const FOPAutoTarget& t)
{
    return t.HasView() ? t.pCanvas->CurrentDrawType : 0;
}

void FOPAutoTools::DoDrawCustomShapeID(const FOPAutoTarget& t, long nResId)
{
    if (t.HasView())
        t.pCanvas->StartCustomShapeID(static_cast<int>(nResId));
}

void FOPAutoTools::DoDrawCustomShapeFile(const FOPAutoTarget& t, LPCTSTR pszFile)
{
    if (t.HasView())
        t.pCanvas->StartCustomShapeFile(CString(pszFile ? pszFile : ""));
}

BOOL FOPAutoTools::IsMultiSelectMode(const FOPAutoTarget& t)
{
    return t.HasView() && t.pCanvas->IsMultiSelectionMode();
}

BOOL FOPAutoTools::IsEllipseSelectMode(const FOPAutoTarget& t)
{
    if (!t.HasView())
        return FALSE;
    const CFOPCanvasCore& c = *t.pCanvas;
    return c.CurrentDrawType == 0 && !c.m_bMultiSelectionMode && c.m_bSelectEllipse;
}

void FOPAutoTools::DoDrawImageNode(const FOPAutoTarget&, LPDISPATCH)
{
}

void FOPAutoTools::EnableContinueDraw(const FOPAutoTarget&, BOOL bEnable)
{
    FOEnableContinueDraw(bEnable);
}

// Only the cursor and the state: the shape made is of the draw type that
// is already armed.
void FOPAutoTools::DoDrawEllipse2(const FOPAutoTarget& t)
{
    if (!t.HasView())
        return;
    t.pCanvas->SetCurrentDrawingCursor(kDrawCursor);
    t.pCanvas->ActionState = 18;
    if (t.pCtrl)
        t.pCtrl->FireEventByName("DoDrawEllipse");
}

void FOPAutoTools::EnableFreeFormDrawing(const FOPAutoTarget& t, BOOL bEnable)
{
    if (t.HasView())
        t.pCanvas->EnableFreeFormDrawing(bEnable);
}

BOOL FOPAutoTools::IsFreeFormDrawing(const FOPAutoTarget& t)
{
    return t.HasView() && t.pCanvas->IsFreeFormDrawing();
}
