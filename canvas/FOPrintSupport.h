#pragma once
// Printing steps the canvas hosts share. Internal to the canvas's sources.

#include <functional>

class CDC;
class CPrintInfo;
class CFODataModel;
class CFOPCanvasCore;

// The header and footer bands of a printed page: the model's three header
// and three footer texts, expanded, left, centred and right in bands above
// and below the drawing rectangle of pInfo (the whole page without it).
// The caller prepares the context (font, colour, transparent background).
void FODrawPrintBands(CFODataModel& model, CDC* pDC, const CPrintInfo* pInfo);

// A print job of pages 1 to lastPage() on the default printer without a
// dialog, each page through the host's prepare and print steps; nothing
// without a printer or a current model. Open edit boxes are finished first
// and the canvas is in its printing state for the job.
void FOPrintDirect(CFOPCanvasCore& canvas, const std::function<int()>& lastPage,
                   const std::function<void(CDC*, CPrintInfo*)>& prepareDC,
                   const std::function<void(CDC*, CPrintInfo*)>& print);
