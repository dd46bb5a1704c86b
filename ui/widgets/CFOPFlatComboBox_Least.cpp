#include "ui/widgets/CFOPFlatComboBox.h"

CFOPFlatComboBox::CFOPFlatComboBox() {}

CFOPFlatComboBox::~CFOPFlatComboBox() {}
