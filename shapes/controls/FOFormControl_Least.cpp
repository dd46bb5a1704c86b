// Least forms of the in-place controls of the form-control shapes that the
// canvas ends and colours, until the control shapes complete them: no
// control opens, so there is none to end or to paint.
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/controls/CFOPNewGridShape.h"

CFOControlBase* CFOPEFormBaseShape::GetCurControl() const
{
    return nullptr;
}

void CFOPEFormBaseShape::DoEndEdit(CFOPCanvasCore* pCanvas) {}

HBRUSH CFOPEFormBaseShape::GetBackBrush(CDC* pDC)
{
    return nullptr;
}

CFOControlBase* CFOEditBoxShape::GetCurControl() const
{
    return nullptr;
}

void CFOEditBoxShape::DoEndEdit(CFOPCanvasCore* pCanvas) {}

HBRUSH CFOEditBoxShape::GetBackBrush(CDC* pDC)
{
    return nullptr;
}

void CFOListCtrlShape::ChangeCellText(const CString& strText) {}

void CFOPNewGridShape::ChangeCellText(const CString& strText) {}
