#pragma once
// The reference-counted holder of one picture that shapes share through the
// image cache. The format readers derive from it and add frames; the plain
// holder has one frame shown at once at the origin.

#include "framework/CString.h"
#include "render/CFOImageIcon.h"
#include "shapes/core/FOIUnknown.h"

class MVX_API CFODrawImage : public FOIUnknown
{
    DECLARE_SERIAL(CFODrawImage)
public:
    CFODrawImage();
    virtual ~CFODrawImage();

    // Id, key, then the picture in the bitmap's archive form. A record that
    // cannot be read raises and leaves the holder as it was.
    virtual void Serialize(CArchive& ar) override;
    virtual void AssertValid() const override;
    virtual void Dump(CDumpContext& dc) const override;

    virtual CFOImageIcon* GetBitmap();
    virtual CFOImageIcon* GetFrameImage(int nFrame);
    virtual int GetFrameCount() const;
    // Milliseconds.
    virtual UINT GetFrameTime(UINT nFrame) const;
    virtual int GetLeft(UINT nFrame) const;
    virtual int GetTop(UINT nFrame) const;
    // Same non-zero id, or same non-empty key (case-sensitive), as this one.
    virtual BOOL operator==(const CFODrawImage& other) const;

    UINT m_nImageID;
    CString m_strImageKey;
    CFOImageIcon m_image;

private:
    CFODrawImage(const CFODrawImage&) = delete;
    CFODrawImage& operator=(const CFODrawImage&) = delete;
};
