#pragma once
// The measures of a control bar's title strip: button insets, grip band
// width, the spaces around the band, the end space after the buttons and
// the gap kept around docked content.

#include "framework/CObject.h"

class MVX_API CFOPGripButton : public CObject
{
public:
    CFOPGripButton();
    ~CFOPGripButton() override;

    // The sums of the five horizontal and the five vertical measures.
    virtual int GetWidth() const;
    virtual int GetHeight() const;

    int m_cxButtonInset;
    int m_cyButtonInset;
    int m_cxGrip;
    int m_cyGrip;
    int m_cxGripInset;
    int m_cyGripInset;
    int m_cxGripSpace;
    int m_cyGripSpace;
    int m_cxButtonEnd;
    int m_cyButtonEnd;
    int m_nGap;
};
