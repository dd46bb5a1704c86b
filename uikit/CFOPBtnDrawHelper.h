#pragma once
// The off-screen canvas that a toolbar's buttons paint into: a colour
// image and a monochrome mask, both as large as the bar's largest button,
// prepared once per paint.

#include "framework/CDC.h"
#include "framework/CObject.h"

class CFOPImage;
class CFOPToolBar;

class MVX_API CFOPBtnDrawHelper : public CObject
{
    DECLARE_SERIAL(CFOPBtnDrawHelper)
public:
    CFOPBtnDrawHelper();
    ~CFOPBtnDrawHelper() override;

    // Selects a cx by cy colour bitmap and a mask bitmap; undoes a partial
    // preparation but answers TRUE so the bar always draws.
    BOOL DoMethodB3(CDC* pDC, int cx, int cy, CFOPToolBar* pBar);
    void DoMethodB2();
    CFOPImage* GetBitmap() const;
    void SetBitmap(CFOPImage* pImage);
    // A new 8 by 8 face/highlight checker brush owned by the caller; null
    // when the pattern cannot be made.
    static HBRUSH DoMethodB1();

    CDC m_dcMask;
    CDC m_dcSpare;
    CDC m_dcImage;

    struct Data
    {
        CBitmap m_bmpImage;
        CBitmap* m_pOldImage = nullptr;
        CBitmap m_bmpMask;
        CBitmap* m_pOldMask = nullptr;
        CFOPImage* m_pImage = nullptr;
    };
    Data* m_pData;
};
