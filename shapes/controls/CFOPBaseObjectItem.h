#pragma once
// The client item of a hosted COM object, above all an ActiveX control.
// Least form for the drawing view (CFOPBaseObjectItem_Least.cpp): creation
// by class id, the control's activation traits and the item rectangle; the
// control shapes complete the drawing, storage, type information and
// events.

#include "framework/COleClientItem.h"

class CFODrawView;

class MVX_API CFOPBaseObjectItem : public COleDocObjectItem
{
    DECLARE_DYNCREATE(CFOPBaseObjectItem)

public:
    explicit CFOPBaseObjectItem(COleDocument* pContainer = nullptr);
    ~CFOPBaseObjectItem() override;

    // A new object of clsid for the null interface id; loading from a
    // stream or storage source is not here yet (0). Non-zero on success.
    int CreateOrLoad(REFCLSID clsid, REFIID iid, IUnknown* pSource);
    // The base's, then the object's status flags.
    BOOL FinishCreate(SCODE sc) override;

    int IsUIActive() const { return GetItemState() == activeUIState; }
    int IsInsideOut() const { return m_bInsideOut; }
    int IsInvisibleAtRuntime() const { return (m_dwMiscStatus & OLEMISC_INVISIBLEATRUNTIME) != 0; }

    // The item rectangle.
    void OnGetItemPosition(CRect& rPosition) override;

    // Device units of the hosting view.
    CRect m_rcItem = CRect(0, 0, 200, 200);
    DWORD m_dwMiscStatus = 0;
    int m_bInsideOut = FALSE;
    // The view that shows the item; set by the view before each verb.
    CFODrawView* m_pDrawView = nullptr;
};
