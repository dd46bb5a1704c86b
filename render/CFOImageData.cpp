#include "render/CFOImageData.h"

CFOImageData::CFOImageData() : CList(10) {}

CFOImageData::~CFOImageData()
{
    RemoveAll();
}

CFOSmartPtr<CFODrawImage>& CFOImageData::FindImage(CFOSmartPtr<CFODrawImage>& image)
{
    if (image.IsNull())
        return image;
    for (POSITION pos = GetHeadPosition(); pos;)
    {
        CFOSmartPtr<CFODrawImage>& entry = GetNext(pos);
        // A holder that is cached already is found as itself, even one that
        // equals nothing, so that asking twice never caches it twice.
        if (entry.GetPointer() == image.GetPointer() || *entry == *image)
            return entry;
    }
    AddTail(image);
    RemoveData();
    return image;
}

void CFOImageData::RemoveData()
{
    for (POSITION pos = GetHeadPosition(); pos;)
    {
        POSITION cur = pos;
        // The temporary reference keeps the holder alive past RemoveAt; its
        // end deletes a holder that was dropped.
        CFOSmartPtr<CFODrawImage> hold = GetNext(pos);
        if (hold->GetRefCount() < 3)
            RemoveAt(cur);
    }
}
