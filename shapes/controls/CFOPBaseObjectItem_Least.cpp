// Least bodies of the hosted-object item
// (shapes/controls/CFOPBaseObjectItem.h) until the control shapes build it.
#include "shapes/controls/CFOPBaseObjectItem.h"

IMPLEMENT_DYNCREATE(CFOPBaseObjectItem, COleDocObjectItem)

CFOPBaseObjectItem::CFOPBaseObjectItem(COleDocument* pContainer) : COleDocObjectItem(pContainer) {}

CFOPBaseObjectItem::~CFOPBaseObjectItem() {}

int CFOPBaseObjectItem::CreateOrLoad(REFCLSID clsid, REFIID iid, IUnknown*)
{
    if (!IsEqualIID(iid, IID_NULL))
        return FALSE;
    return CreateNewItem(clsid);
}

BOOL CFOPBaseObjectItem::FinishCreate(SCODE sc)
{
    if (!COleDocObjectItem::FinishCreate(sc))
        return FALSE;
    m_dwMiscStatus = 0;
    if (m_lpObject)
        m_lpObject->GetMiscStatus(DVASPECT_CONTENT, &m_dwMiscStatus);
    m_bInsideOut = (m_dwMiscStatus & OLEMISC_INSIDEOUT) != 0;
    return TRUE;
}

void CFOPBaseObjectItem::OnGetItemPosition(CRect& rPosition)
{
    rPosition = m_rcItem;
}
