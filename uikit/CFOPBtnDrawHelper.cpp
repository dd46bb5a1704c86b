#include "uikit/CFOPBtnDrawHelper.h"

#include "framework/CArchive.h"
#include "render/FOGlobalData.h"

IMPLEMENT_SERIAL(CFOPBtnDrawHelper, CObject, VERSIONABLE_SCHEMA | 1)

CFOPBtnDrawHelper::CFOPBtnDrawHelper() : m_pData(new Data)
{
    m_dcMask.CreateCompatibleDC(nullptr);
    m_dcImage.CreateCompatibleDC(nullptr);
}

CFOPBtnDrawHelper::~CFOPBtnDrawHelper()
{
    DoMethodB2();
    delete m_pData;
}

BOOL CFOPBtnDrawHelper::DoMethodB3(CDC* pDC, int cx, int cy, CFOPToolBar*)
{
    DoMethodB2();
    if (!pDC || cx <= 0 || cy <= 0)
        return TRUE;
    if (!m_pData->m_bmpImage.CreateCompatibleBitmap(pDC, cx, cy))
        return TRUE;
    m_pData->m_pOldImage = m_dcImage.SelectObject(&m_pData->m_bmpImage);
    if (!m_pData->m_bmpMask.CreateBitmap(cx, cy, 1, 1, nullptr))
    {
        DoMethodB2();
        return TRUE;
    }
    m_pData->m_pOldMask = m_dcMask.SelectObject(&m_pData->m_bmpMask);
    return TRUE;
}

void CFOPBtnDrawHelper::DoMethodB2()
{
    if (m_pData->m_pOldImage)
        m_dcImage.SelectObject(m_pData->m_pOldImage);
    m_pData->m_pOldImage = nullptr;
    if (m_pData->m_pOldMask)
        m_dcMask.SelectObject(m_pData->m_pOldMask);
    m_pData->m_pOldMask = nullptr;
    m_pData->m_bmpImage.DeleteObject();
    m_pData->m_bmpMask.DeleteObject();
}

CFOPImage* CFOPBtnDrawHelper::GetBitmap() const
{
    return m_pData->m_pImage;
}

void CFOPBtnDrawHelper::SetBitmap(CFOPImage* pImage)
{
    m_pData->m_pImage = pImage;
}

HBRUSH CFOPBtnDrawHelper::DoMethodB1()
{
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
        DWORD rows[8];
    } dib = {};
    dib.header.biSize = sizeof(BITMAPINFOHEADER);
    dib.header.biWidth = 8;
    dib.header.biHeight = 8;
    dib.header.biPlanes = 1;
    dib.header.biBitCount = 1;
    dib.header.biClrUsed = 2;
    const COLORREF colours[2] = {gfxData.m_clrBtnFace, gfxData.m_clrBtnHilite};
    for (int i = 0; i < 2; ++i)
        dib.colours[i] = RGBQUAD{GetBValue(colours[i]), GetGValue(colours[i]), GetRValue(colours[i]), 0};
    // Rows are DWORD-aligned; only the first byte of each carries pixels.
    for (int row = 0; row < 8; ++row)
        dib.rows[row] = (row % 2) ? 0x55 : 0xAA;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&dib), DIB_RGB_COLORS, &bits,
                                        nullptr, 0);
    if (!bitmap)
        return nullptr;
    ::memcpy(bits, dib.rows, sizeof(dib.rows));
    HBRUSH brush = ::CreatePatternBrush(bitmap);
    ::DeleteObject(bitmap);
    return brush;
}
