#pragma once
// What a view's printing and preview steps share: the print dialog, the
// page range, the current page and the page's drawing rectangle.

#include "framework/Framework.h"
#include "framework/CRect.h"
#include "framework/CString.h"

class CPrintDialog;

struct MVX_API CPrintInfo
{
    CPrintInfo();
    // Deletes the print dialog and the printer context it still holds.
    ~CPrintInfo();

    CPrintDialog* m_pPD;          // owned; may be replaced by a caller's own
    BOOL m_bDocObject;
    BOOL m_bPreview;
    BOOL m_bDirect;               // no print dialog: the default printer
    BOOL m_bContinuePrinting;     // cleared by a view to stop an open-ended job
    UINT m_nCurPage;
    UINT m_nNumPreviewPages;      // 1 or 2; 0 takes the application's choice
    CString m_strPageDesc;        // the preview's status text: "Page %u\nPages %u-%u\n"
    LPVOID m_lpUserData;
    CRect m_rectDraw;             // the page's printable area in logical units

    // 0xFFFF as the last page leaves the count open: the job then runs
    // until a view clears m_bContinuePrinting.
    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    // The range chosen in the dialog, or the whole range.
    UINT GetFromPage() const;
    UINT GetToPage() const;

private:
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;
};
