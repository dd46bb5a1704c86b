#include "control/FOPAutoEdit.h"

#include "canvas/CFODrawView.h"
#include "canvas/CFOPCanvasCore.h"
#include "control/CMapvexCtrl.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/composite/CFOGroupShape.h"

namespace {

// Runs a canvas command when there is a view, then the echo event.
template <class Fn> void OnCanvas(const FOPAutoTarget& t, Fn fn, LPCTSTR pszEvent = nullptr)
{
    if (!t.HasView())
        return;
    fn(*t.pCanvas);
    if (pszEvent)
        t.Echo(pszEvent);
}

} // namespace

void FOPAutoEdit::Undo(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPEditUndo(); }, "DoUndo");
}

void FOPAutoEdit::Redo(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPEditRedo(); }, "DoRedo");
}

void FOPAutoEdit::Cut(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPEditCut(); }, "DoCut");
}

void FOPAutoEdit::Copy(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPEditCopy(); }, "DoCopy");
}

void FOPAutoEdit::Paste(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPEditPaste(); }, "DoPaste");
}

void FOPAutoEdit::Clear(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPEditClear(); }, "DoClear");
}

void FOPAutoEdit::ClearAll(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPEditClearAll(); }, "DoClearAll");
}

void FOPAutoEdit::SelectAll(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPEditSelectAll(); }, "DoSelectAll");
}

void FOPAutoEdit::DoRotate(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPFoRotate(); }, "DoRotate");
}

// The quarter turns, flips and nudges fire their After events from the
// control view's action overrides; they have no echo of their own.
void FOPAutoEdit::DoRotateLeft(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPFoRotateLeft(); });
}

void FOPAutoEdit::DoRotateRight(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPFoRotateRight(); });
}

void FOPAutoEdit::DoFlipHorz(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPFoFlipHorz(); });
}

void FOPAutoEdit::DoFlipVert(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPFoFlipVert(); });
}

void FOPAutoEdit::RotateAngle(const FOPAutoTarget& t, long nAngle)
{
    if (!t.HasView())
        return;
    CFOCanvasShapeList list(10);
    t.pCanvas->GetRotatingShapes(&list);
    if (list.GetCount() > 0)
        t.pCanvas->DoRotateShapesAction(&list, static_cast<int>(nAngle));
    // Fired whether or not anything turned.
    if (t.pCtrl)
        t.pCtrl->FireEventByName("RotateAngle", nAngle);
}

long FOPAutoEdit::GetRotateShapeCount(const FOPAutoTarget& t)
{
    if (!t.HasView())
        return 0;
    CFOCanvasShapeList list(10);
    t.pCanvas->GetRotatingShapes(&list);
    return static_cast<long>(list.GetCount());
}

void FOPAutoEdit::Group(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPFoActionGroup(); });
}

void FOPAutoEdit::UnGroup(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPFoActionUnGroup(); });
}

BOOL FOPAutoEdit::EnableUnGroup(const FOPAutoTarget& t)
{
    if (!t.HasView())
        return FALSE;
    CFODrawShape* shape = t.pCanvas->GetCurrentSelectShape();
    return shape && shape->IsKindOf(RUNTIME_CLASS(CFOGroupShape));
}

void FOPAutoEdit::Align(const FOPAutoTarget& t, int nWhich)
{
    OnCanvas(t, [nWhich](CFOPCanvasCore& c) {
        switch (nWhich) {
        case 0: c.DoAlignLeftAction(); break;
        case 1: c.DoAlignRightAction(); break;
        case 2: c.DoAlignTopAction(); break;
        case 3: c.DoAlignBottomAction(); break;
        case 4: c.DoAlignHorcenterAction(); break;
        case 5: c.OnFOPFoAlignVcenter(); break;
        case 6: {
            CRect rc = c.GetFormRect();
            c.DoInViewHorizAction(rc);
            break;
        }
        case 7: {
            CRect rc = c.GetFormRect();
            c.DoInViewVertAction(rc);
            break;
        }
        }
    });
}

void FOPAutoEdit::SpaceOrSize(const FOPAutoTarget& t, int nWhich)
{
    OnCanvas(t, [nWhich](CFOPCanvasCore& c) {
        switch (nWhich) {
        case 0: c.OnFOPFoSpaceAcross(); break;
        case 1: c.OnFOPFoSpaceDown(); break;
        case 2: c.OnFOPFoSizeWidth(); break;
        case 3: c.OnFOPFoSizeHeight(); break;
        case 4: c.OnFOPFoSizeAll(); break;
        }
    });
}

void FOPAutoEdit::Lock(const FOPAutoTarget& t, BOOL bLock)
{
    OnCanvas(t, [bLock](CFOPCanvasCore& c) {
        if (bLock)
            c.OnFOPFOLockcomp();
        else
            c.OnFOPFOUnlockcomp();
    });
}

void FOPAutoEdit::Order(const FOPAutoTarget& t, int nWhich)
{
    OnCanvas(t, [nWhich](CFOPCanvasCore& c) {
        switch (nWhich) {
        case 0: c.OnFOPFoForward(); break;
        case 1: c.OnFOPFoBack(); break;
        case 2: c.OnFOPFoBackward(); break;
        case 3: c.OnFOPFoFront(); break;
        case 4: c.OnFOPFoReverseOrder(); break;
        case 5: c.OnFOPFoInfrontShape(); break;
        case 6: c.OnFOPFoBehindShape(); break;
        case 7: c.OnFOPFoSetBackground(); break;
        }
    });
}

void FOPAutoEdit::Nudge(const FOPAutoTarget& t, int nWhich)
{
    OnCanvas(t, [nWhich](CFOPCanvasCore& c) {
        switch (nWhich) {
        case 0: c.OnFOPFoCmdNudgeleft(); break;
        case 1: c.OnFOPFoCmdNudgeright(); break;
        case 2: c.OnFOPFoCmdNudgetop(); break;
        case 3: c.OnFOPFoCmdNudgebottom(); break;
        }
    });
}

void FOPAutoEdit::DoCmdAutoPan(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPFoCmdAutoPan(); }, "DoCmdAutoPan");
}

void FOPAutoEdit::DoTabOrder(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPFoTabOrder(); });
}

BOOL FOPAutoEdit::IsTabOrder(const FOPAutoTarget& t)
{
    return t.HasView() && t.pCanvas->m_bTabOrderMode;
}

long FOPAutoEdit::GetCommandState(const FOPAutoTarget& t)
{
    return t.HasView() ? t.pCanvas->ActionState : 0;
}

BOOL FOPAutoEdit::CanUndo(const FOPAutoTarget& t)
{
    return t.HasModel() && t.pModel->PeekUndo() != nullptr;
}

BOOL FOPAutoEdit::CanRedo(const FOPAutoTarget& t)
{
    return t.HasModel() && t.pModel->PeekRedo() != nullptr;
}

long FOPAutoEdit::GetTotalGroupShapes(const FOPAutoTarget& t)
{
    if (!t.HasView())
        return 0;
    long n = 0;
    CFOCanvasShapeList* list = t.pCanvas->GetSelectShapes();
    for (POSITION pos = list->GetHeadPosition(); pos;)
        if (CFODrawShape* shape = list->GetNext(pos); shape && shape->IsKindOf(RUNTIME_CLASS(CFOGroupShape)))
            ++n;
    return n;
}

void FOPAutoEdit::UpdateAllShapes(const FOPAutoTarget& t)
{
    if (!t.HasView() || !t.HasModel())
        return;
    if (t.pCtrl) {
        CFOCanvasShapeList list(10);
        CFODrawShapeSet* shapes = t.pModel->GetShapes();
        for (long i = 0; i < shapes->GetCount(); ++i)
            if (CFODrawShape* shape = dynamic_cast<CFODrawShape*>(shapes->GetAt(i)))
                list.AddTail(shape);
        t.pCanvas->UpdateShapes(&list, CPoint(0, 0));
    } else {
        t.pCanvas->InvalidateRectExtend(t.pModel->GetAllVisibleObjBoundRect());
    }
}

void FOPAutoEdit::UpdateCanvas(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pView->Invalidate(TRUE, FALSE);
}

long FOPAutoEdit::GetMaxUndoActionCount(const FOPAutoTarget& t)
{
    return t.HasModel() ? t.pModel->GetMaxUndoActionCount() : 0;
}

long FOPAutoEdit::GetMaxRedoActionCount(const FOPAutoTarget& t)
{
    return t.HasModel() ? t.pModel->GetMaxRedoActionCount() : 0;
}

void FOPAutoEdit::SetMaxUndoActionCount(const FOPAutoTarget& t, short nCount)
{
    if (t.HasModel())
        t.pModel->SetMaxUndoActionCount(nCount);
}

void FOPAutoEdit::SetMaxRedoActionCount(const FOPAutoTarget& t, short nCount)
{
    if (t.HasModel())
        t.pModel->SetMaxRedoActionCount(nCount);
}

void FOPAutoEdit::DoAutoReroute(const FOPAutoTarget& t)
{
    OnCanvas(t, [](CFOPCanvasCore& c) { c.OnFOPFoAutoReroute(); });
}
