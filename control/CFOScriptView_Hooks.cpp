// The script view's replaced canvas hooks and rich-text editing.
#include "control/CFOScriptView.h"

#include "control/FOPViewSupport.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/links/CFOLinkShape.h"

CFORemoveCompsAction* CFOScriptView::DoDeleteAction(CFOCanvasShapeList* pList)
{
    CFOCanvasShapeList listCopy;
    if (pList)
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            listCopy.AddTail(pList->GetNext(pos));
    return CFODrawView::DoDeleteAction(&listCopy);
}

void CFOScriptView::InitLinkShape()
{
    CFODrawView::InitLinkShape();
    CurrentDrawType = int(FO_COMP_LINK);
}

void CFOScriptView::StartRichTextShapeEdit(CFOPRichEditShape* pShape)
{
    FOPStartFormShapeEdit(this, pShape, FALSE);
}
