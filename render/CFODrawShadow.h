#pragma once
// Soft drop shadow along the right and bottom edges of a pop-up window,
// and the memory device context of its palette-screen path. With saving
// on, the painted strips are kept and later paints only put them back.

#include "framework/CDC.h"
#include "framework/CGdiObject.h"

class MVX_API CFODrawShadow
{
public:
    CFODrawShadow();
    virtual ~CFODrawShadow();

    // Inner edge at 70 %, outer at 100 %.
    int Draw(CDC& dc, CRect rect, UINT size, int save);
    // 1 when painted or put back (or nothing to do), 0 on a platform failure.
    int Draw(CDC& dc);
    // Puts the kept strips back; 0 when none are kept.
    int Restore(CDC& dc);
    void Destroy();

protected:
    int DoPaintToLower(CDC& dc);
    int DoPaintToHigh(CDC& dc);
    int MakePicture(CDC& dc, CDC& mem);
    void ReleaseWinObjects();
    // One pixel of the working image (rows and columns from the top-left
    // of the rectangle) to percent of its brightness.
    void DoOverShadow(int percent, int x, int y);

    int m_nInnerDark;
    int m_nOuterBright;
    CBitmap m_bmpRight;
    CBitmap m_bmpBottom;
    DWORD* m_pBits;
    RECT m_rcWindow;
    RECT m_rcSecond;
    RECT m_rcThird;
    UINT m_nSize;
    int m_bSave;

private:
    int m_nImageWidth = 0, m_nImageHeight = 0;
};

class MVX_API CFOShadowMemDC : public CDC
{
public:
    enum
    {
        OffScreen = 1,        // unless the target is printing
        FillBackground = 2,   // with the target's background colour
        Monochrome = 4,
        DibSection = 8,       // 32 bits, pixels at m_pBits
        DeviceUnits = 16,     // no area conversion, no mapping mode
        CopyTarget = 32,      // the target's area copied in
    };

    // A null area takes the target's clip box.
    CFOShadowMemDC(CDC* target, const RECT* area, UINT options);
    ~CFOShadowMemDC() override;

    // Copies the area back when asked; a second call does nothing.
    void Release(BOOL copy);

    CBitmap m_bitmap;
    HGDIOBJ m_pOldBitmap;
    CDC* m_pTarget;
    RECT m_rcArea;
    int m_bMemory;
    DWORD* m_pBits;
};
