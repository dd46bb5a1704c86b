#pragma once
// The undo actions the model builds itself: the direct macro and the add
// and remove actions.

#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
