#pragma once
// A flat-drawn combo box that subclasses an existing list control. Least form
// (CFOPFlatComboBox_Least.cpp): the list as the platform draws it.

#include "framework/CComboBox.h"

class MVX_API CFOPFlatComboBox : public CComboBox
{
public:
    CFOPFlatComboBox();
    ~CFOPFlatComboBox() override;
};
