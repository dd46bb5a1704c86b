// The interaction tools' services that the canvas state calls, in their
// simplest sound form until the tools are built: the combo box closes,
// and the cell edit of a table does not move on (the table model's cell
// cursor comes with the tables).
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::OnFinishComboBox(UINT nFlags, CPoint pt)
{
    if (m_hComboWnd && ::IsWindow(m_hComboWnd))
        ::DestroyWindow(m_hComboWnd);
    m_hComboWnd = nullptr;
}

BOOL CFOPCanvasCore::DoEditTableShape(CFODrawShape* pShape, UINT nChar)
{
    if (!m_pCurrentModel || !m_pCurrentModel->IsDesignMode())
        return FALSE;
    if (nChar == VK_ESCAPE) {
        FinishAllBox(0, CPoint(0, 0));
        UpdateShapes(&m_listSelectShapes, CPoint(0, 0));
        return FALSE;
    }
    return FALSE;
}

