#pragma once
// The in-place text editor of a shape's label or of a table or grid cell: an
// edit window, a child of the canvas window, that behaves as the in-shape
// edit control but never ends editing by itself. Keys it cannot use go to
// the canvas, which finishes editing and reads the text back; Enter in a
// single-line label only notifies the owner window (code 200). Text changes
// are not reported to the shape.

#include "shapes/controls/CFOEditControl.h"

class MVX_API CFONewDrawEdit : public CFOEditControl
{
public:
    explicit CFONewDrawEdit(CFODrawShape* pShape);
    ~CFONewDrawEdit() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Changes activity only while the window exists.
    void SetControlActive(BOOL bActive) override;
    BOOL UpdateControlText(const CString& strText) override;

    // Enter in a label that is not multi-line: WM_NOTIFY with code 200 to
    // the owner (or parent) window; true when Enter goes no further.
    BOOL SendNotifyMsg();

    // Where the shape last placed the window, in device units; empty until
    // it is placed.
    CRect GetLastPosition() const { return m_rcLastPosition; }
    void SetLastPosition(const CRect& rc) { m_rcLastPosition = rc; }

protected:
    // Lets the parent see the change without telling the shape.
    afx_msg BOOL OnEditChange();
    DECLARE_MESSAGE_MAP()

    CRect m_rcLastPosition;
};
