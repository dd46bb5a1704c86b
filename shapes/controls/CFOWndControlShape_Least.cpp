// Least bodies of the window-control base (shapes/controls/CFOWndControlShape.h)
// until the control shapes build it.
#include "shapes/controls/CFOWndControlShape.h"

#include "framework/CWnd.h"

IMPLEMENT_RUNTIMECLASS(CFOWndControlShape, CFODrawShape, 0xFFFF, &CFOWndControlShape::CreateObject)
MVX_IMPLEMENT_CREATE(CFOWndControlShape)

CFOWndControlShape::CFOWndControlShape(UINT nControlId) : m_nControlId(nControlId) {}

CFOWndControlShape::CFOWndControlShape(const CFOWndControlShape& source)
    : CFODrawShape(source), m_nControlId(1), m_rcWndPosition(source.m_rcWndPosition)
{
}

CFOWndControlShape::~CFOWndControlShape()
{
    DestroyWnd();
}

CFOWndControlShape& CFOWndControlShape::operator=(const CFOWndControlShape& source)
{
    if (this != &source) {
        DestroyWnd();
        CFODrawShape::operator=(source);
        m_rcWndPosition = source.m_rcWndPosition;
    }
    return *this;
}

CFODrawShape* CFOWndControlShape::Copy() const
{
    return new CFOWndControlShape(*this);
}

void CFOWndControlShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    m_rcWndPosition = CRect(rcPos);
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rcPos.left, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, rcPos.top);
    m_lpShapePoints[2] = CPoint(rcPos.right, rcPos.bottom);
    m_lpShapePoints[3] = CPoint(rcPos.left, rcPos.bottom);
    CFODrawShape::Create(rcPos, strCaption);
}

int CFOWndControlShape::CreateWnd(CWnd* pParent)
{
    return FALSE;
}

int CFOWndControlShape::DestroyWnd()
{
    // A window the object only subclassed outlives its object otherwise.
    if (m_pCtrlWnd && ::IsWindow(m_pCtrlWnd->GetSafeHwnd()))
        m_pCtrlWnd->DestroyWindow();
    delete m_pCtrlWnd;
    m_pCtrlWnd = nullptr;
    return TRUE;
}
