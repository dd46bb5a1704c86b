#pragma once
// A bitmap that can also be filled from a bitmap resource, an icon group
// resource or an icon file. Icons are drawn on a background colour and the
// result kept as an ordinary device-independent bitmap.

#include "render/CFOBitmap.h"

class MVX_API CFOImageIcon : public CFOBitmap
{
    DECLARE_SERIAL(CFOImageIcon)
public:
    CFOImageIcon() {}
    virtual ~CFOImageIcon() {}

    virtual BOOL Read(CString strFile) override;
    // A packed device-independent bitmap resource of the resource module
    // that holds it; a failed read keeps the previous picture.
    virtual BOOL Read(UINT nID);
    // The first image of an icon group resource or of an icon file, drawn on
    // crBack. FALSE, the picture kept, when the icon cannot be read or made.
    virtual BOOL LoadIconID(UINT nID, COLORREF crBack);
    virtual BOOL LoadIconFile(CString strPath, COLORREF crBack);
    // Whether the file is a whole, consistent icon file: every image inside
    // it and holding the rows its header claims.
    static BOOL IsSoundIconFile(const CString& strPath);
};
