#pragma once
// Kind tests and property ids that the composite's sources share.

#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOStaticShape.h"

class CFODataModel;

namespace FOComposite {

enum PropId
{
    kPropAllowHitChild = 1006,
    kPropModified = 1007,
    kPropCenterLabel = 1008,
    kPropAllowLabelSelect = 1115,
    kPropHitLabelVisible = 1116,
    kPropSelectProtect = 1301,
    kPropRotateProtect = 1303,
    kPropLock = 1310,
    kPropAutoResize = 1316,
    kPropTextHorz = 1501,
    kPropTextVert = 1502,
    kPropMultiLine = 1503,
    kPropFontColor = 1507,
    kPropFlat = 1700,
    kPropStateValue = 1925,
    kPropStateString = 1926,
};

inline CFOCompositeShape* AsComposite(CObject* p)
{
    return p && p->IsKindOf(RUNTIME_CLASS(CFOCompositeShape)) ? static_cast<CFOCompositeShape*>(p) : nullptr;
}

inline CFODrawPortsShape* AsPorts(CObject* p)
{
    return p && p->IsKindOf(RUNTIME_CLASS(CFODrawPortsShape)) ? static_cast<CFODrawPortsShape*>(p) : nullptr;
}

inline CFOPortShape* AsPort(CObject* p)
{
    return p && p->IsKindOf(RUNTIME_CLASS(CFOPortShape)) ? static_cast<CFOPortShape*>(p) : nullptr;
}

inline CFOLinkShape* AsLink(CObject* p)
{
    return p && p->IsKindOf(RUNTIME_CLASS(CFOLinkShape)) ? static_cast<CFOLinkShape*>(p) : nullptr;
}

inline BOOL IsPort(CObject* p)
{
    return AsPort(p) != nullptr;
}

inline BOOL IsLabel(CObject* p)
{
    return p && p->IsKindOf(RUNTIME_CLASS(CFOStaticShape));
}

// Left and top edges inclusive, right and bottom exclusive.
inline BOOL PtIn(const CRect& rc, const CPoint& pt)
{
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

// The first rectangle, then the union with each further one.
inline CRect Grow(BOOL& bFirst, const CRect& rcAll, const CRect& rc)
{
    if (bFirst) {
        bFirst = FALSE;
        return rc;
    }
    return CFODrawHelper::GetMaxRectExt(rcAll, rc);
}

// The design mode of the model's form properties; FALSE without a model or
// without form properties.
BOOL InDesignForm(const CFODataModel* pModel);

} // namespace FOComposite
