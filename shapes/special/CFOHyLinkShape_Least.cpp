// Least bodies of the hyperlink and Windows-metafile shapes
// (CFOHyLinkShape.h, CFOWMFShape.h) until the special shapes build them.
#include "shapes/special/CFOHyLinkShape.h"
#include "shapes/special/CFOWMFShape.h"

IMPLEMENT_SERIAL(CFOHyLinkShape, CFODrawShape, 1 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CFOWMFShape, CFOEMFShape, 1 | VERSIONABLE_SCHEMA)

CFOHyLinkShape::CFOHyLinkShape()
{
    SetType(FO_COMP_HYLINK);
}

void CFOHyLinkShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rcPos.left, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, rcPos.top);
    m_lpShapePoints[2] = CPoint(rcPos.right, rcPos.bottom);
    m_lpShapePoints[3] = CPoint(rcPos.left, rcPos.bottom);
    CFODrawShape::Create(rcPos, strCaption);
    UpdateComp();
}

CFOWMFShape::CFOWMFShape()
{
    SetType(FO_COMP_WMF);
}

BOOL CFOWMFShape::LoadImageA(const CString& strFile)
{
    FOPMetafile metafile;
    if (strFile.IsEmpty() || !metafile.LoadMetafile(strFile))
        return FALSE;
    m_metafile = metafile;
    return TRUE;
}
