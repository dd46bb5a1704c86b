#include "control/CMapvexCtrl.h"

// The control's dispatch and event maps. Every id is fixed and equals the
// entry's place in the interface; each family keeps its entries in its own
// list (control/disp/Ctl*.inl) beside its type-library lines
// (resources/idl/Ctl*.idl).
BEGIN_DISPATCH_MAP(CMapvexCtrl, CActiveXDocControl)
#include "control/disp/CtlObject.inl"
#include "control/disp/CtlPrint.inl"
#include "control/disp/CtlObjects.inl"
#include "control/disp/CtlCreate.inl"
#include "control/disp/CtlTyped.inl"
#include "control/disp/CtlLinkCreate.inl"
#include "control/disp/CtlLinkQuery.inl"
#include "control/disp/CtlFiles.inl"
#include "control/disp/CtlMultiPoint.inl"
#include "control/disp/CtlProps.inl"
#include "control/disp/CtlGeometry.inl"
#include "control/disp/CtlEdit.inl"
#include "control/disp/CtlTools.inl"
#include "control/disp/CtlPointEdit.inl"
#include "control/disp/CtlZoom.inl"
#include "control/disp/CtlSettings.inl"
#include "control/disp/CtlSelect.inl"
END_DISPATCH_MAP()

BEGIN_EVENT_MAP(CMapvexCtrl, CActiveXDocControl)
#include "control/disp/CtlEvents.inl"
END_EVENT_MAP()
