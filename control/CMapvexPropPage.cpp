#include "control/CMapvexPropPage.h"

#include "control/MapvexIds.h"
#include "resources/MapvexCtrlRes.h"

IMPLEMENT_DYNCREATE(CMapvexPropPage, COlePropertyPage)
IMPLEMENT_OLECREATE_EX(CMapvexPropPage, MAPVEX_PAGE_PROGID, 0x4d56581a, 0x5c0e, 0x4b7a, 0x8e, 0x31, 0x6a, 0x2c, 0x9f,
                       0x0b, 0x00, 0x05)

CMapvexPropPage::CMapvexPropPage() : COlePropertyPage(IDD_PROPPAGE_MAPVEX, IDS_MAPVEX_PPG_CAPTION)
{
}

CMapvexPropPage::~CMapvexPropPage()
{
}

void CMapvexPropPage::DoDataExchange(CDataExchange* pDX)
{
    COlePropertyPage::DoDataExchange(pDX);
}
