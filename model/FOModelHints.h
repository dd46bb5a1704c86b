#pragma once
// Update hints a model sends to its observers with NotifyObserver. Hint 0
// carries the action that was executed, undone or redone.

#define FOP_HINT_REDRAW_ALL 1000
#define FOP_HINT_REDRAW_SELECTION 1001
#define FOP_HINT_UPDATE_SHAPES 1002
#define FOP_HINT_CLEAR_SELECTION 1003
#define FOP_HINT_RESET_VIEW 1004
// Sent once by the model's destructor with no object.
#define FOP_HINT_MODEL_CLOSING 3086
// Sent by the multi-page manager's destructor with no object.
#define FOP_HINT_PAGES_CLOSING 3084
// Sent by the tab model manager's destructor with no object. It means what
// FOP_HINT_PAGES_CLOSING means: observers let go of the manager and of the
// pages it is about to delete.
#define FOP_HINT_TABS_CLOSING 3085
// Sent by the multi-page manager, with no object, when one of its pages
// notified its own observers.
#define FOP_HINT_PAGE_CHANGED 40988
