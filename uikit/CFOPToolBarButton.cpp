#include "uikit/CFOPToolBarButton.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPBtnDrawHelper.h"
#include "uikit/CFOPItemImageManager.h"
#include "uikit/CFOPToolBar.h"

#include <memory>

namespace
{
// Paints the brush where the mask is 1 and keeps the image where it is 0.
const DWORD kRopBrushOverMask = 0xE20746;
// Paints the brush where the mask is 0 (the glyph) and keeps the rest.
const DWORD kRopBrushUnderMask = 0xB8074A;
const COLORREF kPressedHot = RGB(254, 128, 62);
const COLORREF kDisabledGlyph = RGB(154, 154, 154);
const COLORREF kSeparatorLine = RGB(166, 166, 166);

// The wait cursor for the life of the object.
class WaitCursor
{
public:
    WaitCursor() : m_hOld(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { ::SetCursor(m_hOld); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR m_hOld;
};

void PaintFace(CDC* pDC, int x, int y, int cx, int cy, CFOPToolBar* pBar)
{
    if (CFOPVisualProxy* proxy = VxDraw())
        proxy->DoDrawToolBarButtonFace(pDC, CRect(x, y, x + cx, y + cy), pBar ? pBar->IsVertDock() : 0);
}

void FillWith(CDC& dc, int x, int y, int cx, int cy, CBrush& brush, CDC& mask, DWORD rop)
{
    CBrush* old = dc.SelectObject(&brush);
    dc.BitBlt(x, y, cx, cy, &mask, x, y, rop);
    dc.SelectObject(old);
}
} // namespace

void CFOPToolBarButton::Invalidate(BOOL bErase)
{
    if (m_pToolBar && m_pToolBar->GetSafeHwnd())
    {
        const CRect rect = GetARect();
        ::InvalidateRect(m_pToolBar->GetSafeHwnd(), &rect, bErase);
    }
}

void CFOPToolBarButton::MethodTemp17(CFOPToolBar* pToolBar)
{
    m_pToolBar = pToolBar;
    MethodTemp15();
}

void CFOPToolBarButton::DoInit(CFOPToolBar* pToolBar, UINT*)
{
    MethodTemp17(pToolBar);
    MethodTemp15();
}

void CFOPToolBarButton::MethodTemp15()
{
    if (!m_pToolBar)
        return;
    if (m_nStyle & TBBS_SEPARATOR)
    {
        m_nWidth = m_pToolBar->GetSepWidth();
        m_nHeight = m_pToolBar->GetSepHeight();
    }
    else if (!gfxData.m_bCanvasContextMenu)
    {
        m_nWidth = 28;
        m_nHeight = 28;
    }
    else
    {
        m_nWidth = m_pToolBar->GetButtonWidth();
        m_nHeight = m_pToolBar->GetButtonHeight();
    }
    if (m_nWidth > m_pToolBar->m_nMaxButtonCx)
        m_pToolBar->m_nMaxButtonCx = m_nWidth;
    if (m_nHeight > m_pToolBar->m_nMaxButtonCy)
        m_pToolBar->m_nMaxButtonCy = m_nHeight;
}

// ---- Painting

void CFOPToolBarButton::MethodTemp14(CDC* pDC, CFOPBtnDrawHelper* pData)
{
    if (!pDC || !pData)
        return;
    const CRect rect = GetARect();
    if (!pDC->RectVisible(&rect))
        return;
    if (MethodTemp13(pDC))
        return;
    MethodTemp2(pData);
    OnMethodTemp8(pDC, pData);
    CDC& image = pData->m_dcImage;
    if (m_pToolBar && m_pToolBar->IsTransparent())
    {
        CDC& mask = pData->m_dcMask;
        image.SetBkColor(gfxData.m_clrBtnFace);
        mask.PatBlt(0, 0, m_nWidth, m_nHeight, WHITENESS);
        mask.BitBlt(0, 0, m_nWidth, m_nHeight, &image, 0, 0, SRCCOPY);
        image.SetBkColor(RGB(255, 255, 255));
        image.SetTextColor(RGB(0, 0, 0));
        image.BitBlt(0, 0, m_nWidth, m_nHeight, pDC, m_nStartX, m_nStartY, SRCINVERT);
        image.BitBlt(0, 0, m_nWidth, m_nHeight, &mask, 0, 0, 0x220326);
        image.BitBlt(0, 0, m_nWidth, m_nHeight, pDC, m_nStartX, m_nStartY, SRCINVERT);
    }
    pDC->BitBlt(m_nStartX, m_nStartY, m_nWidth, m_nHeight, &image, 0, 0, SRCCOPY);
}

BOOL CFOPToolBarButton::MethodTemp13(CDC* pDC)
{
    if (!(m_nStyle & TBBS_SEPARATOR))
        return FALSE;
    if (!pDC || !m_pToolBar || !m_pToolBar->IsCoolLook())
        return TRUE;
    if (!m_pToolBar->IsTransparent())
        PaintFace(pDC, m_nStartX, m_nStartY, m_nWidth, m_nHeight, m_pToolBar);
    const int x = m_nStartX, y = m_nStartY;
    if (!m_pToolBar->IsVertDock())
    {
        if (!(m_nStyle & TBBS_WRAPPED))
        {
            const int sx = m_nStartX + m_pToolBar->GetSepWidth() / 2;
            CFODrawHelper::FillRectFast2(pDC, sx, y + 2, 1, m_nHeight - 4, kSeparatorLine);
            CFODrawHelper::FillRectFast2(pDC, sx + 1, y + 3, 1, m_nHeight - 4, gfxData.m_clrBtnHilite);
        }
    }
    else
    {
        CFODrawHelper::FillRectFast2(pDC, x + 2, y, m_nHeight - 4, 1, kSeparatorLine);
        CFODrawHelper::FillRectFast2(pDC, x + 3, y + 1, m_nHeight - 4, 1, gfxData.m_clrBtnHilite);
    }
    return TRUE;
}

void CFOPToolBarButton::MethodTemp2(CFOPBtnDrawHelper* pData)
{
    CFOPImage* image = nullptr;
    if (m_pToolBar && m_pToolBar->GetImageManager())
        image = m_pToolBar->GetImageManager()->GetItem(m_nID, m_nImage, FALSE);
    pData->SetBitmap(image);
}

void CFOPToolBarButton::OnMethodTemp8(CDC*, CFOPBtnDrawHelper* pData)
{
    int x = 0, y = 0, cx = m_nWidth, cy = m_nHeight;
    MethodTemp8(pData, FALSE, x, y, cx, cy, -1);
    if (m_nStyle & TBBS_PRESSED)
        return;
    if (m_nStyle & TBBS_DISABLED)
        MethodTemp5(pData, x, y, cx, cy);
    else if (m_nStyle & TBBS_CHECKED)
        MethodTemp4(pData, x, y, cx, cy);
    else if (m_nStyle & TBBS_INDETERMINATE)
        MethodTemp3(pData, x, y, cx, cy);
}

void CFOPToolBarButton::MethodTemp8(CFOPBtnDrawHelper* pData, BOOL bNoPushedLook, int& x, int& y, int& cx, int& cy,
                                    int nImageWidth)
{
    CDC& dc = pData->m_dcImage;
    const BOOL cool = m_pToolBar && m_pToolBar->IsCoolLook();
    const BOOL hot = (m_nStyle & FOPBS_BTN_HOT) != 0;
    const BOOL disabled = (m_nStyle & TBBS_DISABLED) != 0;
    const int imageHeight = m_pToolBar ? m_pToolBar->GetImageItemHeight() : 0;
    if (nImageWidth == -1)
        nImageWidth = m_pToolBar ? m_pToolBar->GetImageItemWidth() : 0;
    int imgX = x + (cx - nImageWidth - 1) / 2;
    int imgY = y + (cy - imageHeight) / 2;

    if (disabled)
        dc.FillSolidRect(x, y, cx, cy, gfxData.m_clrBtnFace);
    else
        PaintFace(&dc, x - 2, y - 2, cx + 4, cy + 4, m_pToolBar);

    auto shrink = [&](int n) {
        x += n;
        y += n;
        cx -= 2 * n;
        cy -= 2 * n;
    };
    if ((m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) && !bNoPushedLook)
    {
        dc.FillSolidRect(x, y, cx, cy, disabled ? gfxData.m_clrBtnFace : FOP_CLR_CHECKED_BUTTON);
        shrink(1);
        if (cool && hot)
        {
            shrink(-1);
            dc.FillSolidRect(x, y, cx, cy, (m_nStyle & TBBS_PRESSED) ? kPressedHot : gfxData.m_clrThemeHot);
            dc.Draw3dRect(x, y, cx, cy, gfxData.m_clrHilite, gfxData.m_clrHilite);
            shrink(2);
        }
        else
        {
            shrink(1);
            ++imgX;
            ++imgY;
        }
    }
    else if (cool)
    {
        if (hot && !bNoPushedLook)
        {
            if (gfxData.m_bXPStyle)
            {
                dc.FillSolidRect(x, y, cx, cy, gfxData.m_clrThemeHot);
                dc.Draw3dRect(x, y, cx, cy, gfxData.m_clrHilite, gfxData.m_clrHilite);
            }
            else
            {
                dc.FillSolidRect(x, y, cx, cy, gfxData.m_clrBtnFace);
                dc.Draw3dRect(x, y, cx, cy, gfxData.m_clrBtnHilite, gfxData.m_clrBtnShadow);
            }
        }
        shrink(2);
    }
    else
    {
        dc.Draw3dRect(x, y, cx, cy, gfxData.m_clrBtnHilite, gfxData.m_clrWindowFrame);
        shrink(1);
        dc.Draw3dRect(x, y, cx, cy, gfxData.m_clrBtnFace, gfxData.m_clrBtnShadow);
        shrink(1);
    }
    MethodTemp7(imgX, imgY, nImageWidth, imageHeight, pData, nImageWidth * static_cast<int>(m_nImage), 0);
}

void CFOPToolBarButton::MethodTemp7(int x, int y, int, int, CFOPBtnDrawHelper* pData, int, int)
{
    CDC& dc = pData->m_dcImage;
    CFOPVisualProxy* proxy = VxDraw();
    CFOPImage* image = pData->GetBitmap();
    if (!proxy || !proxy->IsTransparentBltOK(&dc) || !image || !image->m_pImageList ||
        !image->m_pImageList->GetSafeHandle())
        return;
    HIMAGELIST list = image->m_pImageList->GetSafeHandle();
    if (m_nStyle & TBBS_DISABLED)
    {
        HICON icon = ImageList_GetIcon(list, image->m_nImage, ILD_NORMAL);
        if (icon)
        {
            dc.DrawState(CPoint(x, y), CSize(0, 0), icon, DST_ICON, static_cast<CBrush*>(nullptr));
            ::DestroyIcon(icon);
        }
    }
    else
        ImageList_Draw(list, image->m_nImage, dc.GetSafeHdc(), x, y, ILD_TRANSPARENT);
}

void CFOPToolBarButton::MethodTemp1(CFOPBtnDrawHelper* pData, int x, int y, int cx, int cy)
{
    CDC& image = pData->m_dcImage;
    CDC& mask = pData->m_dcMask;
    mask.PatBlt(x, y, cx, cy, WHITENESS);
    image.SetBkColor(gfxData.m_clrBtnFace);
    mask.BitBlt(x, y, cx, cy, &image, x, y, SRCCOPY);
    image.SetBkColor(gfxData.m_clrBtnHilite);
    mask.BitBlt(x, y, cx, cy, &image, x, y, SRCPAINT);
}

void CFOPToolBarButton::MethodTemp5(CFOPBtnDrawHelper* pData, int x, int y, int cx, int cy)
{
    MethodTemp1(pData, x, y, cx, cy);
    CDC& dc = pData->m_dcImage;
    PaintFace(&dc, x - 2, y - 2, cx + 4, cy + 4, m_pToolBar);
    const int saved = dc.SaveDC();
    dc.SetTextColor(kDisabledGlyph);
    dc.SetBkColor(RGB(255, 255, 255));
    CBrush shadow(gfxData.m_clrThemeBarFace);
    CBrush* old = dc.SelectObject(&shadow);
    dc.BitBlt(x + 1, y + 1, cx - 1, cy - 1, &pData->m_dcMask, x, y, kRopBrushUnderMask);
    CBrush grey(kDisabledGlyph);
    dc.SelectObject(&grey);
    dc.BitBlt(x, y, cx, cy, &pData->m_dcMask, x, y, kRopBrushUnderMask);
    dc.SelectObject(old);
    dc.RestoreDC(saved);
}

void CFOPToolBarButton::MethodTemp4(CFOPBtnDrawHelper* pData, int x, int y, int cx, int cy)
{
    MethodTemp6(pData, x, y, cx, cy, FOP_CLR_CHECKED_BUTTON);
}

void CFOPToolBarButton::MethodTemp3(CFOPBtnDrawHelper* pData, int x, int y, int cx, int cy)
{
    MethodTemp1(pData, x, y, cx, cy);
}

void CFOPToolBarButton::MethodTemp6(CFOPBtnDrawHelper* pData, int x, int y, int cx, int cy, COLORREF cr)
{
    MethodTemp1(pData, x, y, cx, cy);
    CDC& dc = pData->m_dcImage;
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    CBrush brush(cr);
    FillWith(dc, x, y, cx, cy, brush, pData->m_dcMask, kRopBrushOverMask);
}

// ---- Mouse

BOOL CFOPToolBarButton::MethodTemp12(const CPoint&)
{
    if (m_nStyle & TBBS_DISABLED)
        return FALSE;
    m_nStyle |= TBBS_PRESSED;
    if (!(m_nStyle & TBBS_DROPDOWN))
        return TRUE;
    Invalidate(FALSE);
    if (m_pToolBar && m_pToolBar->GetSafeHwnd())
        m_pToolBar->UpdateWindow();
    CFOPToolBar::LockToolBar(TRUE);
    SendNotifyMsg(TBN_DROPDOWN, 0, 0);
    CFOPToolBar::LockToolBar(FALSE);
    m_nStyle &= ~TBBS_PRESSED;
    Invalidate(FALSE);
    if (m_pToolBar)
        m_pToolBar->DoOtherMehod4(TRUE);
    return FALSE;
}

void CFOPToolBarButton::MethodTemp11(const CPoint& point)
{
    if (IsInside(point))
        m_nStyle |= TBBS_PRESSED;
    else
        m_nStyle &= ~TBBS_PRESSED;
}

void CFOPToolBarButton::MethodTemp10()
{
    m_nStyle &= ~TBBS_PRESSED;
    Invalidate(FALSE);
}

UINT CFOPToolBarButton::MethodTemp9(const CPoint& point)
{
    m_nStyle &= ~TBBS_PRESSED;
    if (!IsInside(point))
        return 0;
    if ((m_nStyle & TBBS_CHECKBOX) && !(m_nStyle & TBBS_DISABLED))
    {
        UINT bits[2] = {0, TBBS_INDETERMINATE};
        if (m_nStyle & TBBS_CHECKED)
            bits[1] |= TBBS_CHECKED;
        else
            bits[0] = TBBS_CHECKED;
        if (m_pToolBar)
            m_pToolBar->SendMessageToButtons(m_nID, 1, bits, FALSE);
        else
            SendMessageToButton(1, bits);
    }
    return m_nID;
}

void CFOPToolBarButton::SendMessageToButton(UINT nMsg, void* pData)
{
    if (nMsg != 1 || !pData)
        return;
    const UINT* bits = static_cast<const UINT*>(pData);
    m_nStyle = (m_nStyle & ~bits[1]) | bits[0];
    Invalidate(TRUE);
}

LRESULT CFOPToolBarButton::SendNotifyMsg(UINT nCode, DWORD dw1, DWORD dw2)
{
    if (!m_pToolBar || !m_pToolBar->GetSafeHwnd())
        return 0;
    NMTOOLBARA info = {};
    info.hdr.hwndFrom = m_pToolBar->GetSafeHwnd();
    info.hdr.idFrom = static_cast<UINT_PTR>(m_pToolBar->GetDlgCtrlID());
    info.hdr.code = nCode;
    info.iItem = static_cast<int>(m_nID);
    info.rcButton.left = m_pToolBar->DoTempMethodx2(this);
    info.rcButton.top = static_cast<LONG>(dw1);
    info.rcButton.right = static_cast<LONG>(dw2);
    CWnd* target = m_pToolBar->GetOwner();
    if (!target)
        target = m_pToolBar->GetParent();
    if (!target || !target->GetSafeHwnd())
        return 0;
    return ::SendMessage(target->GetSafeHwnd(), WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

INT_PTR CFOPToolBarButton::OnToolHitTest(CPoint, TOOLINFO* pTI) const
{
    if (pTI)
    {
        pTI->hwnd = m_pToolBar ? m_pToolBar->GetSafeHwnd() : nullptr;
        pTI->uFlags = 0;
        pTI->uId = m_nID;
        pTI->rect = GetARect();
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return m_nID;
}

// ---- Files

CFile* CFOPToolBarButton::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    auto file = std::make_unique<CFile>();
    if (!file->Open(lpszFileName, nOpenFlags, pError))
        return nullptr;
    return file.release();
}

void CFOPToolBarButton::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (!pFile)
        return;
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
    delete pFile;
}

BOOL CFOPToolBarButton::SaveDocument(LPCTSTR lpszPathName)
{
    CFile* file = GetFile(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, nullptr);
    if (!file)
        return FALSE;
    try
    {
        WaitCursor wait;
        CArchive ar(file, CArchive::store | CArchive::bNoFlushOnDelete, 4096);
        Serialize(ar);
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        ReleaseFile(file, TRUE);
        return FALSE;
    }
    ReleaseFile(file, FALSE);
    return TRUE;
}

BOOL CFOPToolBarButton::OpenDocument(LPCTSTR lpszPathName)
{
    CFile* file = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, nullptr);
    if (!file)
        return FALSE;
    try
    {
        WaitCursor wait;
        CArchive ar(file, CArchive::load | CArchive::bNoFlushOnDelete, 4096);
        if (file->GetLength() != 0)
            Serialize(ar);
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        ReleaseFile(file, TRUE);
        return FALSE;
    }
    ReleaseFile(file, FALSE);
    return TRUE;
}

// ---- Transparent copy

void CFOPToolBarButton::TransparentBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, CDC* pSrcDC,
                                       int nXSrc, int nYSrc, COLORREF crTransparent, int nWidthDest,
                                       int nHeightDest)
{
    if (!hdcDest || !pSrcDC || nWidth <= 0 || nHeight <= 0)
        return;
    if (nWidthDest == -1)
        nWidthDest = nWidth;
    if (nHeightDest == -1)
        nHeightDest = nHeight;
    if (nWidthDest <= 0 || nHeightDest <= 0)
        return;
    HDC hdcSrc = pSrcDC->GetSafeHdc();
    HDC hdcImage = ::CreateCompatibleDC(hdcDest);
    HDC hdcMask = ::CreateCompatibleDC(hdcDest);
    HBITMAP bmImage = ::CreateCompatibleBitmap(hdcDest, nWidthDest, nHeightDest);
    HBITMAP bmMask = ::CreateBitmap(nWidthDest, nHeightDest, 1, 1, nullptr);
    if (hdcImage && hdcMask && bmImage && bmMask)
    {
        HGDIOBJ oldImage = ::SelectObject(hdcImage, bmImage);
        HGDIOBJ oldMask = ::SelectObject(hdcMask, bmMask);
        if (nWidthDest == nWidth && nHeightDest == nHeight)
            ::BitBlt(hdcImage, 0, 0, nWidth, nHeight, hdcSrc, nXSrc, nYSrc, SRCCOPY);
        else
            ::StretchBlt(hdcImage, 0, 0, nWidthDest, nHeightDest, hdcSrc, nXSrc, nYSrc, nWidth, nHeight, SRCCOPY);
        ::SetBkColor(hdcImage, crTransparent);
        ::BitBlt(hdcMask, 0, 0, nWidthDest, nHeightDest, hdcImage, 0, 0, SRCCOPY);
        ::SetBkColor(hdcImage, RGB(0, 0, 0));
        ::SetTextColor(hdcImage, RGB(255, 255, 255));
        ::BitBlt(hdcImage, 0, 0, nWidthDest, nHeightDest, hdcMask, 0, 0, 0x8800C6);
        const COLORREF oldBk = ::SetBkColor(hdcDest, RGB(255, 255, 255));
        const COLORREF oldText = ::SetTextColor(hdcDest, RGB(0, 0, 0));
        ::BitBlt(hdcDest, nXDest, nYDest, nWidthDest, nHeightDest, hdcMask, 0, 0, SRCAND);
        ::BitBlt(hdcDest, nXDest, nYDest, nWidthDest, nHeightDest, hdcImage, 0, 0, SRCPAINT);
        ::SetBkColor(hdcDest, oldBk);
        ::SetTextColor(hdcDest, oldText);
        ::SelectObject(hdcImage, oldImage);
        ::SelectObject(hdcMask, oldMask);
    }
    if (bmImage)
        ::DeleteObject(bmImage);
    if (bmMask)
        ::DeleteObject(bmMask);
    if (hdcImage)
        ::DeleteDC(hdcImage);
    if (hdcMask)
        ::DeleteDC(hdcMask);
}
