#pragma once
// What the two tab page hosts (the view and the window) share: one print job
// over every tab page of the bound model's manager. Pages are numbered from
// 1 across the tabs in tab order; every tab's page grid uses the bound
// model's printed page rectangle. Internal to the canvas's sources.

#include "framework/CRect.h"

class CDC;
class CPrintInfo;
class CFOPCanvasCore;
class CFOTabModelManager;
class CFOTabPageModel;

namespace FOTabPagePrint {

CFOTabPageModel* BoundModel(const CFOPCanvasCore& canvas);
CFOTabModelManager* Manager(const CFOPCanvasCore& canvas);

// Each tab's page count is stored in the tab; the manager's total (at
// least 1) is stored and returned.
int CalcTotalPages(CFOPCanvasCore& canvas);
// Null, with nLocal 0, for a page in no tab's range.
CFOTabPageModel* FindPageModel(const CFOPCanvasCore& canvas, int nPage, int& nLocal);
CRect PagePosition(CFOPCanvasCore& canvas, CFOTabPageModel* pModel, int nLocal);

// Steps 1 to 3 of print preparation: the page range, the printer and the
// print dialog's settings; FALSE without a bound model.
BOOL PreparePrinting(CFOPCanvasCore& canvas, CPrintInfo* pInfo, int nTotal);
// The canvas's printing context for the page of pInfo.
void PreparePrintDC(CFOPCanvasCore& canvas, CDC* pDC, CPrintInfo* pInfo);

void DrawObjects(CFOPCanvasCore& canvas, CDC* pDC, CFOTabPageModel* pModel, const CRect& rcPage);
void PrepareHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel);
void ClearHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel);
// The bands after the model was told its local page and the context set.
void DrawHeaderFooterBands(CDC* pDC, CFOTabPageModel* pModel, CPrintInfo* pInfo);

} // namespace FOTabPagePrint
