// Rich text: RTF laid out and drawn by the platform's rich edit control,
// through an enhanced metafile, a rotated bitmap, or character by character
// with rotated fonts.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CGdiObject.h"
#include "framework/CMemFile.h"
#include "framework/CRichEditCtrl.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPNewBitmap.h"

#include <cstring>
#include <vector>

namespace {

DWORD CALLBACK ReadRtfStream(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    CMemFile* file = reinterpret_cast<CMemFile*>(dwCookie);
    try
    {
        *pcb = static_cast<LONG>(file->Read(pbBuff, static_cast<UINT>(cb)));
        return 0;
    }
    catch (CException* e)
    {
        e->Delete();
        return ::GetLastError();
    }
}

// Replaces the control's content with the RTF. The file is the string's
// own bytes: a memory file attached with a grow step would start empty.
void StreamRtfIn(CRichEditCtrl* pCtrl, const CString& strRtf)
{
    CMemFile file(reinterpret_cast<BYTE*>(const_cast<LPTSTR>(static_cast<LPCTSTR>(strRtf))),
                  static_cast<UINT>(strRtf.GetLength()));
    EDITSTREAM es = {reinterpret_cast<DWORD_PTR>(&file), 0, ReadRtfStream};
    pCtrl->StreamIn(SF_RTF, es);
}

// The rich edit library registering "RICHEDIT", loaded once and kept: the
// windows of its class must outlive any one call.
bool LoadRichEditClass()
{
    static HMODULE s_hRichEdit = nullptr;
    if (!s_hRichEdit)
        s_hRichEdit = CFOPVisualProxy::LoadSystemLibrary("riched32.dll");
    return s_hRichEdit != nullptr;
}

bool IsWin9xFamily()
{
    OSVERSIONINFOA vi = {};
    vi.dwOSVersionInfoSize = sizeof(vi);
    return ::GetVersionExA(&vi) && vi.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

// Vertical pixels per inch of the device over those of the screen.
float DpiRatio(CDC* pDC)
{
    CDC screen;
    if (!screen.CreateCompatibleDC(nullptr))
        return 1.0f;
    const int own = ::GetDeviceCaps(pDC->m_hAttribDC, LOGPIXELSY);
    const int scr = screen.GetDeviceCaps(LOGPIXELSY);
    return own > 0 && scr > 0 ? float(own) / float(scr) : 1.0f;
}

// The first text record plays without clipping and opaque background. The
// bits that say how the record's own glyphs and spacing are stored stay:
// without them the string and advances would be read as something else.
const UINT kTextLayoutOptions = ETO_GLYPH_INDEX | ETO_PDY;

HENHMETAFILE UnclipFirstTextRecord(HENHMETAFILE hMeta)
{
    const UINT size = ::GetEnhMetaFileBits(hMeta, 0, nullptr);
    if (size < sizeof(ENHMETAHEADER))
        return hMeta;
    std::vector<BYTE> bits(size);
    if (::GetEnhMetaFileBits(hMeta, size, bits.data()) != size)
        return hMeta;
    DWORD off = reinterpret_cast<const ENHMETAHEADER*>(bits.data())->nSize;
    while (off <= size - 8)
    {
        ENHMETARECORD* rec = reinterpret_cast<ENHMETARECORD*>(bits.data() + off);
        if (rec->nSize < 8 || rec->nSize > size - off)
            break;
        if (rec->iType == EMR_EXTTEXTOUTA || rec->iType == EMR_EXTTEXTOUTW)
        {
            if (rec->nSize < sizeof(EMREXTTEXTOUTW))
                break;
            EMREXTTEXTOUTW* text = reinterpret_cast<EMREXTTEXTOUTW*>(rec);
            text->emrtext.fOptions &= kTextLayoutOptions;
            HENHMETAFILE hNew = ::SetEnhMetaFileBits(size, bits.data());
            if (!hNew)
                break;
            ::DeleteEnhMetaFile(hMeta);
            return hNew;
        }
        off += rec->nSize;
    }
    return hMeta;
}

// Screen pixels per point, taken once per process.
double g_dPixelsPerPoint = -1.0;

} // namespace

void CFOPVisualProxy::DoRichTextHelper(CDC* pDC, CRichEditCtrl* pCtrl, CString& strRtf, CRect& rcFormat,
                                       CRect& rcPage, int nMode, bool* pbOverflow)
{
    if (!pCtrl || !::IsWindow(pCtrl->GetSafeHwnd()) || strRtf.IsEmpty() || !pDC || !pDC->m_hDC)
        return;
    StreamRtfIn(pCtrl, strRtf);

    FORMATRANGE fr = {};
    fr.hdc = pDC->m_hDC;
    fr.hdcTarget = pDC->m_hDC;
    fr.rc = rcFormat;
    fr.rcPage = rcPage;
    fr.chrg.cpMin = 0;
    fr.chrg.cpMax = -1;
    switch (nMode)
    {
    case 0:
        pCtrl->FormatRange(&fr, TRUE);
        pCtrl->FormatRange(nullptr, FALSE);
        break;
    case 1:
        pCtrl->FormatRange(&fr, FALSE);
        pCtrl->FormatRange(nullptr, FALSE);
        break;
    case 2:
    {
        const long n = pCtrl->GetTextLength();
        const long r = pCtrl->FormatRange(&fr, FALSE);
        // All text fits when the range ends past the closing paragraph mark.
        const bool overflow = r != n + 2 || (fr.rc.bottom - fr.rc.top) > rcFormat.Height();
        if (pbOverflow)
            *pbOverflow = overflow;
        pCtrl->FormatRange(nullptr, FALSE);
        break;
    }
    default:
        break;
    }
}

void CFOPVisualProxy::GDIRichText(CDC* pDC, CRichEditCtrl* pCtrl, CString& strRtf, CRect& rcFormat,
                                  CRect& rcOutput, long nZoom, int nMode, bool* pbOverflow)
{
    if (!pDC || !pDC->m_hDC)
        return;
    // The 9x family refers a metafile without a reference device to the
    // display; elsewhere the output device is the reference.
    const bool win9x = IsWin9xFamily();
    HDC hMetaDC = ::CreateEnhMetaFileA(win9x ? nullptr : pDC->m_hDC, nullptr, nullptr, "Velmora 17.0\0");
    if (!hMetaDC)
        return;
    CDC meta;
    meta.Attach(hMetaDC);
    if (!win9x)
        meta.SetAttribDC(pDC->m_hDC);
    CRect rcFmt = rcFormat;
    DoRichTextHelper(&meta, pCtrl, strRtf, rcFmt, rcOutput, nMode, pbOverflow);
    HENHMETAFILE hMeta = ::CloseEnhMetaFile(meta.Detach());
    if (!hMeta)
        return;
    hMeta = UnclipFirstTextRecord(hMeta);

    ENHMETAHEADER header = {};
    ::GetEnhMetaFileHeader(hMeta, sizeof(header), &header);
    const RECTL& b = header.rclBounds;
    rcOutput.right = rcOutput.left + long((long long)(b.right - b.left) * nZoom / 100);
    rcOutput.bottom = rcOutput.top + long((long long)(b.bottom - b.top) * nZoom / 100);
    ::PlayEnhMetaFile(pDC->m_hDC, hMeta, &rcOutput);
    ::DeleteEnhMetaFile(hMeta);
}

void CFOPVisualProxy::GDIPrintRotateRichText(CDC* pDC, CRichEditCtrl* pCtrl, CRect& rect, CString& strRtf,
                                             CRect& rcOutput, long nZoom, int nAngle, int nMode, bool* pbOverflow)
{
    if (!pDC || !pDC->m_hDC)
        return;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return;
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(pDC, rect.Width(), rect.Height()))
        return;
    CBitmap* oldBitmap = mem.SelectObject(&bitmap);
    {
        CBrush white(RGB(255, 255, 255));
        mem.SelectObject(&white);
        mem.Rectangle(0, 0, rect.Width(), rect.Height());
        mem.SelectStockObject(WHITE_BRUSH);
    }
    GDIRichText(&mem, pCtrl, strRtf, rect, rcOutput, nZoom, nMode, pbOverflow);
    mem.SelectObject(oldBitmap);

    CFOPNewBitmap source;
    source.CreateFromBitmap(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
    DWORD nSize = 0;
    BYTE* rotated = source.RotateBitmapX(nAngle, RGB(255, 255, 255), nullptr, &nSize);
    if (!rotated)
        return;
    CFOPNewBitmap turned(rotated, nSize);
    ::GlobalFree(rotated);
    bitmap.DeleteObject();
    mem.DeleteDC();
    turned.Print(pDC, rect, SRCINVERT);
}

CRichEditCtrl* CFOPVisualProxy::RichTextHelper1(CDC* pDC, CString strRtf, CRect rect, int bDPI)
{
    if (!LoadRichEditClass())
        return nullptr;
    CRect rc = rect;
    if (bDPI && pDC && pDC->m_hAttribDC)
    {
        CDC screen;
        if (screen.CreateCompatibleDC(nullptr))
        {
            const int scr = screen.GetDeviceCaps(LOGPIXELSY);
            const int k = scr > 0 ? ::GetDeviceCaps(pDC->m_hAttribDC, LOGPIXELSY) / scr : 0;
            // A device coarser than the screen gives a ratio of 0: its
            // layout stays the rectangle's.
            if (k >= 1)
                rc = CRect(rect.left, rect.top, rect.left + rect.Width() / k, rect.top + rect.Height() / k);
        }
    }
    CRichEditCtrl* pCtrl = new CRichEditCtrl;
    if (!pCtrl->Create(WS_POPUP | ES_MULTILINE, rc, nullptr, 0))
    {
        delete pCtrl;
        return nullptr;
    }
    StreamRtfIn(pCtrl, strRtf);
    return pCtrl;
}

void CFOPVisualProxy::RichTextHelper2(CDC* pDC, CRichEditCtrl* pCtrl, long nLine, long* pAscent, long* pHeight,
                                      long* pTop, int bSmooth)
{
    const long first = pCtrl->LineIndex(int(nLine));
    long end = nLine + 1 < pCtrl->GetLineCount() ? pCtrl->LineIndex(int(nLine + 1)) : pCtrl->GetTextLength();
    if (end < first)
        end = first;

    CHARFORMAT cf = {};
    long best = first;
    LONG bestHeight = 0;
    for (long c = first; c < end; ++c)
    {
        pCtrl->SetSel(c, c + 1);
        pCtrl->GetSelectionCharFormat(cf);
        if (c == first || cf.yHeight > bestHeight)
        {
            bestHeight = cf.yHeight;
            best = c;
        }
    }

    pCtrl->SetSel(best, best + 1);
    const DWORD dwMask = pCtrl->GetSelectionCharFormat(cf);
    LOGFONT lf;
    RichTextHelper3(dwMask, cf, lf, bSmooth);
    TEXTMETRIC tm = {};
    {
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* oldFont = pDC->SelectObject(&font);
        pDC->GetTextMetrics(&tm);
        pDC->SelectObject(oldFont);
    }
    *pAscent = tm.tmAscent;
    *pHeight = tm.tmAscent + tm.tmDescent;
    *pTop = pCtrl->GetCharPos(best).y;
}

void CFOPVisualProxy::RichTextHelper3(DWORD dwMask, CHARFORMAT cf, LOGFONT& lf, int bSmooth)
{
    std::memset(&lf, 0, sizeof(lf));
    if (g_dPixelsPerPoint < 0.0)
    {
        HDC hScreen = ::GetDC(nullptr);
        g_dPixelsPerPoint = ::GetDeviceCaps(hScreen, LOGPIXELSY) / 72.0;
        ::ReleaseDC(nullptr, hScreen);
    }
    if (dwMask & CFM_SIZE)
        lf.lfHeight = LONG(-(cf.yHeight / 20) * g_dPixelsPerPoint);
    lf.lfWeight = (dwMask & CFM_BOLD) && (cf.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (dwMask & CFM_ITALIC) && (cf.dwEffects & CFE_ITALIC) ? 1 : 0;
    lf.lfUnderline = (dwMask & CFM_UNDERLINE) && (cf.dwEffects & CFE_UNDERLINE) ? 1 : 0;
    lf.lfStrikeOut = (dwMask & CFM_STRIKEOUT) && (cf.dwEffects & CFE_STRIKEOUT) ? 1 : 0;
    lf.lfCharSet = cf.bCharSet;
    lf.lfPitchAndFamily = cf.bPitchAndFamily;
    if (dwMask & CFM_FACE)
        ::lstrcpynA(lf.lfFaceName, cf.szFaceName, LF_FACESIZE);
    lf.lfQuality = bSmooth ? CLEARTYPE_NATURAL_QUALITY : NONANTIALIASED_QUALITY;
}

void CFOPVisualProxy::GDIRotateRichText(CDC* pDC, CDC* pDC2, int bDrawOn2, CString strRtf, CRect rect,
                                        CPoint ptPivot, CRect rcOrigin2, long nZoom, long nAngle, int bSmooth,
                                        int bDPI)
{
    if (!pDC || !pDC->m_hDC || nZoom <= 0)
        return;
    const float s = nZoom * 0.01f;
    const float r = bDPI ? DpiRatio(pDC) : 1.0f;
    const CRect layout(int(rect.left / s), int(rect.top / s), int(rect.right / s), int(rect.bottom / s));
    CRichEditCtrl* pCtrl = RichTextHelper1(pDC, strRtf, layout, bDPI);
    if (!pCtrl)
        return;

    const POINT origin = foxRotate(rect.TopLeft(), ptPivot, nAngle);
    const bool onSecond = bDrawOn2 && pDC2 && pDC2->m_hDC;
    POINT offset = {0, 0};
    if (onSecond)
        offset = POINT{origin.x - rcOrigin2.left, origin.y - rcOrigin2.top};

    const long n = pCtrl->GetTextLength();
    const int nLines = pCtrl->GetLineCount();
    std::vector<long> ascent(nLines > 0 ? nLines : 0), height(ascent.size()), top(ascent.size());
    for (int i = 0; i < nLines; ++i)
        RichTextHelper2(pDC, pCtrl, i, &ascent[i], &height[i], &top[i], bSmooth);

    const UINT oldAlign = pDC->GetTextAlign();
    pCtrl->HideSelection(TRUE, TRUE);
    const float f = r * s;
    for (long c = 0; c < n; ++c)
    {
        pCtrl->SetSel(c, c + 1);
        const CString ch = pCtrl->GetSelText();
        if (ch.GetLength() != 1)
            continue;
        const long line = pCtrl->LineFromChar(c);
        if (line < 0 || line >= nLines)
            continue;
        if (line > 0 && float(top[line] + height[line]) > layout.Height() / r)
            break;

        CHARFORMAT cf = {};
        const DWORD dwMask = pCtrl->GetSelectionCharFormat(cf);
        LOGFONT lf;
        RichTextHelper3(dwMask, cf, lf, bSmooth);
        lf.lfHeight = LONG(lf.lfHeight * f);
        lf.lfEscapement = nAngle * 10;
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* oldFont = pDC->SelectObject(&font);
        pDC->SetTextColor(cf.crTextColor);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextAlign(TA_BASELINE);

        const CPoint p = pCtrl->GetCharPos(c);
        const POINT q = foxRotate(POINT{p.x, p.y + ascent[line]}, POINT{0, 0}, nAngle);
        const int x = int(q.x * f) + origin.x;
        const int y = int(q.y * f) + origin.y;
        pDC->TextOut(x, y, ch);

        if (onSecond)
        {
            CFont* oldFont2 = pDC2->SelectObject(&font);
            pDC2->SetTextColor(cf.crTextColor);
            pDC2->SetBkMode(TRANSPARENT);
            pDC2->SetTextAlign(TA_BASELINE);
            pDC2->TextOut(x - origin.x + offset.x, y - origin.y + offset.y, ch);
            pDC2->SelectObject(oldFont2);
        }
        pDC->SelectObject(oldFont);
    }
    pDC->SetTextAlign(oldAlign);
    pCtrl->DestroyWindow();
    delete pCtrl;
}

POINT CFOPVisualProxy::foxRotate(POINT pt, POINT const& ptCentre, long nDegrees)
{
    const int a = CFODrawHelper::T_FONormalizeAngle(int(nDegrees % 360));
    if (a == 0)
        return pt;
    const double dx = double(pt.x - ptCentre.x), dy = double(pt.y - ptCentre.y);
    return POINT{ptCentre.x + CFODrawHelper::RoundValue(dx * m_foCOS[a] + dy * m_foSIN[a]),
                 ptCentre.y + CFODrawHelper::RoundValue(dy * m_foCOS[a] - dx * m_foSIN[a])};
}

void CFOPVisualProxy::foxRotate(POINT* pPoints, long nCount, POINT const& ptCentre, long nDegrees)
{
    if (!pPoints || nCount <= 0 || CFODrawHelper::T_FONormalizeAngle(int(nDegrees % 360)) == 0)
        return;
    for (long i = 0; i < nCount; ++i)
        pPoints[i] = foxRotate(pPoints[i], ptCentre, nDegrees);
}
