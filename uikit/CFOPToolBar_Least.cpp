// The richer toolbar entries wait for their button classes: the factories
// make a plain button of the command and the replacements change nothing.
#include "uikit/CFOPToolBar.h"

#include "uikit/CFOPToolBarButton.h"

void CFOPToolBar::ChangeToDropArrowButton(int, int, int) {}
void CFOPToolBar::ChangeToDropMenuButton(int, UINT, UINT, UINT) {}
void CFOPToolBar::ChangeToDropColorPickerButton(int, int, int, int) {}
void CFOPToolBar::ChangeToDropLineWidthPickerButton(int, int, int, int) {}
void CFOPToolBar::ChangeToDropLineTypePickerButton(int, int, int, int) {}
void CFOPToolBar::ChangeToDropUndoListPickerButton(int, int, CStringArray*, UINT, int, int) {}
void CFOPToolBar::ChangeToDropTablePickerButton(int, int, int, int) {}
void CFOPToolBar::ChangeToDropArrowPickerButton(int, int, int, int) {}
void CFOPToolBar::ChangeToDropShadowPickerButton(int, int, int, int) {}
void CFOPToolBar::ChangeToDropImagePickerButton(UINT, UINT, UINT, int, int, int) {}
void CFOPToolBar::ChangeToComboButton(int, const FOPComboBoxData&) {}
void CFOPToolBar::ChangeToFontFaceComboButton(int, const FOPComboBoxData&) {}
void CFOPToolBar::ChangeToLayerComboButton(int, const FOPComboBoxData&) {}

CFOPToolBarButton* CFOPToolBar::CreateDropArrowButton(UINT nID, UINT, int)
{
    return CreateButton(nID);
}

CFOPToolBarButton* CFOPToolBar::CreateDropMenuButton(UINT nID, UINT, UINT, UINT)
{
    return CreateButton(nID);
}

CFOPToolBarButton* CFOPToolBar::CreateDropColorPickerButton(UINT nID, UINT, UINT, int)
{
    return CreateButton(nID);
}

CFOPToolBarButton* CFOPToolBar::CreateDropLineWidthPickerButton(UINT nID, UINT, UINT, int)
{
    return CreateButton(nID);
}

CFOPToolBarButton* CFOPToolBar::CreateDropLineTypePickerButton(UINT nID, UINT, UINT, int)
{
    return CreateButton(nID);
}

CFOPToolBarButton* CFOPToolBar::CreateDropUndoListPickerButton(UINT nID, UINT, CStringArray*, UINT, int, int)
{
    return CreateButton(nID);
}

CFOPToolBarButton* CFOPToolBar::CreateDropTablePickerButton(UINT nID, UINT, UINT, int)
{
    return CreateButton(nID);
}

CFOPToolBarButton* CFOPToolBar::CreateDropArrowPickerButton(UINT nID, UINT, UINT, int)
{
    return CreateButton(nID);
}

CFOPToolBarButton* CFOPToolBar::CreateLayerComboButton(UINT nID, int nStyle, const FOPComboBoxData&)
{
    CFOPToolBarButton* button = CreateButton(nID);
    button->m_nStyle = static_cast<UINT>(nStyle);
    return button;
}

CFOPToolBarButton* CFOPToolBar::CreateDropShadowPickerButton(UINT nID, UINT, UINT, int)
{
    return CreateButton(nID);
}

CFOPToolBarButton* CFOPToolBar::CreateDropImagePickerButton(UINT nID, UINT, UINT, int, int, int)
{
    return CreateButton(nID);
}

CFOPToolBarButton* CFOPToolBar::CreateComboButton(UINT nID, int nStyle, const FOPComboBoxData&)
{
    CFOPToolBarButton* button = CreateButton(nID);
    button->m_nStyle = static_cast<UINT>(nStyle);
    return button;
}

CFOPToolBarButton* CFOPToolBar::CreateFontFaceComboButton(UINT nID, int nStyle, const FOPComboBoxData&)
{
    CFOPToolBarButton* button = CreateButton(nID);
    button->m_nStyle = static_cast<UINT>(nStyle);
    return button;
}
