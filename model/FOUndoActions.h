#pragma once
// The undo actions the model builds itself: the direct macro, the add and
// remove actions, and the families of property, colour and form, table,
// layer, move, rotate and scale, and sub-graph actions.

#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOColorFormActions.h"
#include "model/FOHitExpandActions.h"
#include "model/FOLayerActions.h"
#include "model/FOMoveActions.h"
#include "model/FOPropActions.h"
#include "model/FORotateScaleActions.h"
#include "model/FOTableActions.h"
