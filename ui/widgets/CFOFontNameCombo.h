#pragma once
// A combo box that lists the face names of the installed fonts; a choice is
// reported with the combo box's selection change (code 1). Least form
// (CFOFontNameCombo_Least.cpp): the names as plain text, without samples.

#include "framework/CComboBox.h"

class MVX_API CFOFontNameCombo : public CComboBox
{
    DECLARE_DYNAMIC(CFOFontNameCombo)

public:
    CFOFontNameCombo() {}

    // Empties the list and adds every installed face name once, sorted by
    // the list; vertical names ("@...") are left out.
    virtual void FillFontNames();

protected:
    void PreSubclassWindow() override;
};
