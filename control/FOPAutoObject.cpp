#include "control/FOPAutoObject.h"

#include "canvas/CFOPCanvasCore.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"

long FOPAutoObject::GetCanvasWidth(const FOPAutoTarget& target)
{
    return target.HasModel() ? target.pModel->GetCanvasSize().cx : 0;
}

long FOPAutoObject::GetCanvasHeight(const FOPAutoTarget& target)
{
    return target.HasModel() ? target.pModel->GetCanvasSize().cy : 0;
}

void FOPAutoObject::UpdateControl(long hShape)
{
    if (CFODrawShape* pShape = FOPAutoTarget::Shape(hShape))
        pShape->UpdateControl();
}

void FOPAutoObject::UpdateAllWindows(const FOPAutoTarget& target)
{
    if (target.pCanvas)
        target.pCanvas->FOPInvalidate(TRUE, FALSE, TRUE);
}

double FOPAutoObject::ConvertToMapLog(const FOPAutoTarget& target, double dValue, short nUnit, BOOL bVert)
{
    if (!target.HasModel())
        return 0.0;
    target.pModel->ConvertToMapLog(static_cast<FieldUnit>(nUnit), dValue, bVert);
    return dValue;
}

void FOPAutoObject::SetCanvasSize(const FOPAutoTarget& target, long cx, long cy)
{
    if (target.pCanvas)
        target.pCanvas->SetCanvasSize(CSize(cx, cy));
}
