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
