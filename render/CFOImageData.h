#pragma once
// A cache of image holders in which shapes find a holder equal to theirs
// and share it. Each entry holds one reference; holders that nobody else
// references are dropped whenever a new holder comes in.
//
// User-interface thread only; nothing is locked.

#include "framework/CList.h"
#include "render/CFODrawImage.h"
#include "shapes/core/CFOSmartPtr.h"

class MVX_API CFOImageData : public CList<CFOSmartPtr<CFODrawImage>>
{
public:
    CFOImageData();
    virtual ~CFOImageData();

    // The first cached holder equal to image (by the entry's operator==),
    // or, when there is none, image itself, now cached.
    CFOSmartPtr<CFODrawImage>& FindImage(CFOSmartPtr<CFODrawImage>& image);
    // Drops the entries whose holder only the cache references.
    void RemoveData();
};
