// Least bodies of the data model (model/CFODataModel.h) until the data model
// builds its own.
#include "model/CFODataModel.h"

// No add action yet: the shape goes straight into the list.
void CFODataModel::InsertShape(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    AddShape(pShape);
    SetModifiedFlag(TRUE);
}

// No toolbox items yet.
CFODrawShape* CFODataModel::CreateShapeFromToolboxItem(CFOToolBoxItem*)
{
    return nullptr;
}
