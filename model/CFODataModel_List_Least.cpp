// Least bodies of the model's list preparation (model/CFODataModel.h) until
// the order-number work builds its own.
#include "model/CFODataModel.h"

// Least form: the batch works on the shape list itself.
void CFODataModel::PrepareList() {}

void CFODataModel::EndList()
{
    UpdateOrderIndexAfter(0);
    EnableRebuild(TRUE);
    SetRectsDirty();
    EnableUpdate(TRUE);
}
