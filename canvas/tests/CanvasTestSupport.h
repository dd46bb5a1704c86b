#pragma once
// A canvas that records what it invalidates, and a model whose print page
// and canvas size a test sets.

#include <functional>
#include <vector>

#include "canvas/CFOPCanvasCore.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"

class RecordingCanvas : public CFOPCanvasCore
{
public:
    std::vector<CRect> invalidated;
    int nInvalidateAll = 0;
    int nChanged = 0;
    void InvalidateRectExtend(const CRect& rc) override
    {
        invalidated.push_back(rc);
        CFOPCanvasCore::InvalidateRectExtend(rc);
    }
    void FOPInvalidate(const BOOL& bErase, const BOOL& bFlag, const BOOL& bAll) override
    {
        ++nInvalidateAll;
        CFOPCanvasCore::FOPInvalidate(bErase, bFlag, bAll);
    }
    void DoChangeModel(CFODataModel*) override { ++nChanged; }
    // Answers the table commands' dialogs without showing them: Cancel
    // unless a test fills the dialog and answers.
    std::function<INT_PTR(CDialog*)> answerTableDialog;
    INT_PTR DoModalTableDialog(CDialog* pDlg) override
    {
        return answerTableDialog ? answerTableDialog(pDlg) : IDCANCEL;
    }
};

class PagedModel : public CFODataModel
{
public:
    void SetPrintPage(long w, long h) { m_rcPrintPosition = FOPRect(0, 0, w, h); }
    void SetFormMode(BOOL b) { m_bFormMode = b; }
};

inline CFORectShape* AddCanvasRect(CFODataModel& model, long l, long t, long r, long b)
{
    CFORectShape* p = new CFORectShape;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    model.AddShape(p);
    p->Release();
    return p;
}
