#pragma once
// A JPEG image. Least form (CFOImageJPEG_Least.cpp): an empty bitmap that
// reads and writes through the bitmap's own JPEG support; the image readers
// complete it.

#include "render/CFOBitmap.h"

class MVX_API CFOImageJPEG : public CFOBitmap
{
public:
    CFOImageJPEG();
    ~CFOImageJPEG() override;
};
