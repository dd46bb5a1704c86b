// Least bodies of the data model (model/CFODataModel.h) until the data model
// builds its own.
#include "model/CFODataModel.h"
