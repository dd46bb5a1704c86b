#pragma once
// The control's property page: an empty "General" page that edits no
// property.

#include "framework/COleObjectFactory.h"
#include "framework/COlePropertyPage.h"

class CDataExchange;

class MVX_API CMapvexPropPage : public COlePropertyPage
{
    DECLARE_DYNCREATE(CMapvexPropPage)
    DECLARE_OLECREATE_EX(CMapvexPropPage)
public:
    CMapvexPropPage();
    ~CMapvexPropPage() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
