#pragma once
// The date-time shape (type 95). Least form for the canvas's forwarding of
// the calendar and notification messages to the focus shape: no calendar
// opens yet, so there is none to close and no notification to handle. The
// control shapes complete it.

#include "shapes/controls/CFOPEFormBaseShape.h"

class MVX_API CFOXNDateTimeShape : public CFOPEFormBaseShape
{
    DECLARE_SERIAL(CFOXNDateTimeShape)

public:
    CFOXNDateTimeShape();
    CFOXNDateTimeShape(const CFOXNDateTimeShape& source);
    virtual ~CFOXNDateTimeShape();
    CFOXNDateTimeShape& operator=(const CFOXNDateTimeShape& source);

    CFODrawShape* Copy() const override;
    // Closes the drop-down calendar (WM_USER + 1 of the canvas window);
    // returns the message's result.
    virtual LRESULT DestroyCalendar(WPARAM wParam);
    // A WM_NOTIFY of the control's windows.
    virtual void DoNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};
