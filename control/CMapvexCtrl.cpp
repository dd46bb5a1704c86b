#include "control/CMapvexCtrl.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/CMapvexView.h"
#include "control/MapvexIds.h"
#include "framework/CFrameWnd.h"
#include "model/CFODataModel.h"

IMPLEMENT_DYNCREATE(CMapvexCtrl, CActiveXDocControl)
IMPLEMENT_OLECREATE_EX(CMapvexCtrl, MAPVEX_CTRL_PROGID, 0x4d56581a, 0x5c0e, 0x4b7a, 0x8e, 0x31, 0x6a, 0x2c, 0x9f, 0x0b,
                       0x00, 0x02)
IMPLEMENT_OLETYPELIB(CMapvexCtrl, LIBID_MAPVEXLib, MAPVEX_TLB_MAJOR, MAPVEX_TLB_MINOR)

CMapvexCtrl::CMapvexCtrl() : m_nCanvasWidth(3000), m_nCanvasHeight(1500)
{
    InitializeIIDs(&DIID__DMapvex, &DIID__DMapvexEvents);
}

CMapvexCtrl::~CMapvexCtrl()
{
}

void CMapvexCtrl::GetClassID(LPCLSID pclsid)
{
    *pclsid = CLSID_MapvexCtrl;
}

CMapvexView* CMapvexCtrl::GetActiveView() const
{
    CFrameWnd* frame = GetFrame();
    return frame ? dynamic_cast<CMapvexView*>(frame->GetActiveView()) : nullptr;
}

CFOPCanvasCore* CMapvexCtrl::GetActiveCanvas() const
{
    CMapvexView* view = GetActiveView();
    return view ? static_cast<CFOPCanvasCore*>(view) : nullptr;
}

CFODataModel* CMapvexCtrl::GetActiveModel() const
{
    CFOPCanvasCore* canvas = GetActiveCanvas();
    return canvas ? canvas->GetCurrentModel() : nullptr;
}

FOPAutoTarget CMapvexCtrl::GetAutoTarget() const
{
    FOPAutoTarget target;
    target.pView = GetActiveView();
    target.pCanvas = GetActiveCanvas();
    target.pModel = GetActiveModel();
    target.pCtrl = const_cast<CMapvexCtrl*>(this);
    return target;
}

void CMapvexCtrl::SetCanvasWidth(long nWidth)
{
    m_nCanvasWidth = nWidth;
    InvalidateControl();
    if (CFODataModel* model = GetActiveModel())
        model->SetModifiedFlag(TRUE);
    SetModifiedFlag();
}

void CMapvexCtrl::SetCanvasHeight(long nHeight)
{
    m_nCanvasHeight = nHeight;
    InvalidateControl();
    if (CFODataModel* model = GetActiveModel())
        model->SetModifiedFlag(TRUE);
    SetModifiedFlag();
}

long CMapvexCtrl::GetHandle()
{
    return HandleToLong(GetSafeHwnd());
}
