#include "control/CFOMethodHost.h"

// The method host's dispatch map: ids 1 to 530, fixed; each family keeps
// its entries in its own list (control/disp/Host*.inl).
BEGIN_DISPATCH_MAP(CFOMethodHost, CCmdTarget)
#include "control/disp/HostObject.inl"
#include "control/disp/HostPrint.inl"
#include "control/disp/HostCreate.inl"
#include "control/disp/HostTyped.inl"
#include "control/disp/HostLinkCreate.inl"
#include "control/disp/HostLinkQuery.inl"
#include "control/disp/HostFiles.inl"
#include "control/disp/HostMultiPoint.inl"
#include "control/disp/HostProps.inl"
#include "control/disp/HostGeometry.inl"
#include "control/disp/HostEdit.inl"
#include "control/disp/HostTools.inl"
#include "control/disp/HostPointEdit.inl"
#include "control/disp/HostZoom.inl"
#include "control/disp/HostSettings.inl"
#include "control/disp/HostSelect.inl"
END_DISPATCH_MAP()
