// The shared GDI objects of gfxData: fill and pattern bitmaps, image lists,
// pens, brushes, the colour-mapped bitmap and the toolbox texts.
#include "render/FOGlobalData.h"

#include "framework/CDC.h"
#include "framework/Framework.h"

#include <vector>

namespace {
// Rows of the 8-by-8 fill patterns, top row first, most significant bit
// leftmost. In a pattern brush a clear bit paints in the DC's text colour,
// a set bit in its background.
const BYTE kPatterns[41][8] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF}, {0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF},
    {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE}, {0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F},
    {0xF7, 0xF7, 0xF7, 0xF7, 0x00, 0xF7, 0xF7, 0xF7}, {0xDE, 0xED, 0xF3, 0xF3, 0xED, 0xDE, 0x3F, 0x3F},
    {0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF, 0x7F}, {0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF, 0x7F},
    {0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF, 0x77}, {0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77},
    {0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB}, {0x55, 0xAA, 0x55, 0xBA, 0x55, 0xAA, 0x55, 0xAB},
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}, {0x11, 0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA},
    {0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88}, {0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00, 0x11},
    {0x04, 0x00, 0x40, 0x00, 0x04, 0x00, 0x40, 0x00}, {0x00, 0x02, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00},
    {0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE, 0x77}, {0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77, 0xEE},
    {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99}, {0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66},
    {0x3E, 0x1F, 0x8F, 0xC7, 0xE3, 0xF1, 0xF8, 0x7C}, {0x7C, 0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E},
    {0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB}, {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF},
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}, {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00},
    {0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66}, {0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF},
    {0xFF, 0xFF, 0xFF, 0xFF, 0x77, 0xBB, 0xDD, 0xEE}, {0xFF, 0xFF, 0xFF, 0xFF, 0xEE, 0xDD, 0xBB, 0x77},
    {0xFF, 0xFF, 0xFF, 0x78, 0xFF, 0xFF, 0xFF, 0x87}, {0xFB, 0xFB, 0xFB, 0xFB, 0xBF, 0xBF, 0xBF, 0xBF},
    {0xFE, 0xDF, 0xFB, 0xBF, 0xFD, 0xFF, 0x7F, 0xF7}, {0x39, 0x27, 0xE7, 0x7E, 0x72, 0x93, 0x9F, 0xF9},
    {0xED, 0xDE, 0x3F, 0xF3, 0xED, 0xDE, 0x3F, 0xF3}, {0xF3, 0x6D, 0x9F, 0xFF, 0xF3, 0x6D, 0x9F, 0xFF},
    {0xFE, 0xFC, 0x7B, 0xB7, 0xCF, 0xDF, 0xBF, 0x7F}, {0xFB, 0xFB, 0xFB, 0x00, 0x7F, 0x7F, 0x7F, 0x00},
    {0xFB, 0x77, 0xAB, 0xDD, 0xEA, 0x77, 0xAE, 0xDD},
};

struct ImageListRes
{
    UINT id;
    int cx, grow;
    COLORREF mask;
};
const ImageListRes kImageLists[FO_GLOBAL::kImageListCount] = {
    {28072, 20, 0, 0xFFFFFF}, {29185, 16, 2, 0xFFFFFF}, {29165, 10, 1, 0xFF00FF},
    {29312, 20, 0, 0xFFFFFF}, {28030, 20, 0, 0xFFFFFF}, {28429, 27, 0, 0xFFFFFF},
};
} // namespace

CBitmap* FO_GLOBAL::GetPatternBitmap(int index)
{
    // Callers pass 0 to 40; anything else gets the first pattern rather
    // than a read past the table.
    if (index < 0 || index >= kPatternCount)
        index = 0;
    if (!m_pPatterns[index]) {
        // Monochrome bitmap rows are word aligned.
        WORD rows[8];
        for (int i = 0; i < 8; ++i)
            rows[i] = kPatterns[index][i];
        CBitmap* bmp = new CBitmap;
        bmp->CreateBitmap(8, 8, 1, 1, rows);
        m_pPatterns[index] = bmp;
    }
    return m_pPatterns[index];
}

void FO_GLOBAL::ReleaseBitmap()
{
    for (int i = 0; i < 24; ++i)
        m_bmpFill[i].DeleteObject();
}

void FO_GLOBAL::CreateStrings()
{
    m_strToolboxItemPrompt.LoadString(28389);
    m_strToolboxItemTitle.LoadString(28187);
}

void FO_GLOBAL::InitBitmap()
{
    if (m_bFillBitmapsLoaded)
        return;
    m_bFillBitmapsLoaded = TRUE;
    UpdateDPIAware();
    InitGUIType(m_nGUIType);
    // Numbers 0 to 23 are resources 28000 to 28023, 24 to 29 are 28079 to 28084.
    for (int i = 0; i < kFillBitmapCount; ++i) {
        m_bmpFill[i].DeleteObject();
        m_bmpFill[i].LoadBitmap(UINT(i < 24 ? 28000 + i : 28079 + i - 24));
    }
    m_bmpGeneral.DeleteObject();
    CreateStrings();
    m_bmpGeneral.LoadBitmap(28037);
    for (int i = 0; i < kImageListCount; ++i) {
        m_imageLists[i].DeleteImageList();
        m_imageLists[i].Create(kImageLists[i].id, kImageLists[i].cx, kImageLists[i].grow, kImageLists[i].mask);
    }
    struct PenDesc
    {
        CPen* pen;
        int style, width;
        COLORREF colour;
    };
    const PenDesc pens[] = {
        {&m_penDotGreen, PS_DOT, 0, 0x00FF00}, {&m_penDashRed, PS_DASH, 0, 0x0000FF},
        {&m_penMagenta, PS_SOLID, 3, 0xFF00FF}, {&m_penGrey, PS_SOLID, 0, 0xB4B4B4},
        {&m_penDashBlack, PS_DASH, 0, 0},
    };
    for (const PenDesc& p : pens) {
        p.pen->DeleteObject();
        p.pen->CreatePen(p.style, p.width, p.colour);
    }
    m_brBtnFace.DeleteObject();
    m_brBtnFace.CreateSolidBrush(m_clrBtnFace);
    m_hbrBtnShadow = ::GetSysColorBrush(COLOR_BTNSHADOW);
    m_hbrBtnHilite = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    auto half = [](int face, int hilite) { return face + (hilite - face) / 2; };
    m_brLight.DeleteObject();
    m_brLight.CreateSolidBrush(RGB(half(GetRValue(m_clrBtnFace), GetRValue(m_clrBtnHilite)),
                                   half(GetGValue(m_clrBtnFace), GetGValue(m_clrBtnHilite)),
                                   half(GetBValue(m_clrBtnFace), GetBValue(m_clrBtnHilite))));
    RegisterClasses(AfxGetResourceHandle());
    LoadSysColorBitmap(m_bmpColorMapped, 29341);
    if (m_hRichEdit)
        ::FreeLibrary(m_hRichEdit);
    char path[MAX_PATH];
    const UINT n = ::GetSystemDirectoryA(path, MAX_PATH);
    m_hRichEdit = nullptr;
    if (n && n < MAX_PATH - 16) {
        lstrcatA(path, "\\RICHED20.DLL");
        m_hRichEdit = ::LoadLibraryA(path);
    }
    m_strDefToolTip.Empty();
    m_crFormColor = 0x00FF00;
}

BOOL FO_GLOBAL::LoadSysColorBitmap(CBitmap& target, UINT nID)
{
    HINSTANCE inst = AfxGetResourceHandle();
    HRSRC res = ::FindResourceA(inst, MAKEINTRESOURCEA(nID), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    HGLOBAL loaded = res ? ::LoadResource(inst, res) : nullptr;
    const BITMAPINFOHEADER* header = loaded ? static_cast<const BITMAPINFOHEADER*>(::LockResource(loaded)) : nullptr;
    const DWORD size = res ? ::SizeofResource(inst, res) : 0;
    if (!header || size < sizeof(BITMAPINFOHEADER) || header->biSize < sizeof(BITMAPINFOHEADER))
        return FALSE;
    // Only colour tables of at most 256 entries are mapped; the bitmap data
    // must lie wholly inside the resource.
    const int bits = header->biBitCount;
    if (bits != 1 && bits != 4 && bits != 8)
        return FALSE;
    DWORD colours = DWORD(1) << bits;
    if (header->biClrUsed && header->biClrUsed < colours)
        colours = header->biClrUsed;
    const DWORD headSize = header->biSize + 4 * colours;
    const LONG width = header->biWidth, height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    const DWORD stride = ((DWORD(width) * bits + 31) / 32) * 4;
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || headSize > size ||
        ULONGLONG(stride) * ULONGLONG(height) > ULONGLONG(size - headSize))
        return FALSE;
    std::vector<BYTE> copy(reinterpret_cast<const BYTE*>(header), reinterpret_cast<const BYTE*>(header) + headSize);
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(copy.data() + header->biSize);
    const struct
    {
        COLORREF from;
        int sys;
    } map[] = {{0x000000, COLOR_BTNTEXT}, {0x808080, COLOR_BTNSHADOW}, {0xC0C0C0, COLOR_BTNFACE},
               {0xFFFFFF, COLOR_BTNHIGHLIGHT}};
    for (DWORD i = 0; i < colours; ++i) {
        const COLORREF c = RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue);
        for (const auto& m : map)
            if (c == m.from) {
                const COLORREF to = ::GetSysColor(m.sys);
                table[i].rgbBlue = GetBValue(to);
                table[i].rgbGreen = GetGValue(to);
                table[i].rgbRed = GetRValue(to);
                break;
            }
    }
    HDC screen = ::GetDC(nullptr);
    HBITMAP made = screen ? ::CreateCompatibleBitmap(screen, width, height) : nullptr;
    HDC mem = screen ? ::CreateCompatibleDC(screen) : nullptr;
    if (screen)
        ::ReleaseDC(nullptr, screen);
    if (!made || !mem) {
        if (made)
            ::DeleteObject(made);
        if (mem)
            ::DeleteDC(mem);
        return FALSE;
    }
    HGDIOBJ old = ::SelectObject(mem, made);
    ::StretchDIBits(mem, 0, 0, width, height, 0, 0, width, height, reinterpret_cast<const BYTE*>(header) + headSize,
                    reinterpret_cast<const BITMAPINFO*>(copy.data()), DIB_RGB_COLORS, SRCCOPY);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    target.DeleteObject();
    target.Attach(made);
    return TRUE;
}

HPEN FO_GLOBAL::GetBluePen()
{
    if (!m_spBluePen) {
        FOPenInfo info;
        info.m_nPenStyle = PS_SOLID;
        info.m_nPenWidth = 1;
        info.m_crPen = m_crPortPen;
        CFOSmartPtr<CFOPenObject> sp(new CFOPenObject);
        sp->SetPenInfo(info);
        m_spBluePen = CFOPenCache::GetInstance()->FindPen(sp);
    }
    return static_cast<HPEN>(m_spBluePen->GetPen()->m_hObject);
}

HPEN FO_GLOBAL::GetBlackPen()
{
    if (!m_spBlackPen) {
        FOPenInfo info;
        info.m_nPenStyle = PS_SOLID;
        info.m_nPenWidth = 0;
        info.m_crPen = 0xFF0000;
        CFOSmartPtr<CFOPenObject> sp(new CFOPenObject);
        sp->SetPenInfo(info);
        m_spBlackPen = CFOPenCache::GetInstance()->FindPen(sp);
    }
    return static_cast<HPEN>(m_spBlackPen->GetPen()->m_hObject);
}

HBRUSH FO_GLOBAL::GetWhiteBrush()
{
    if (!m_spWhiteBrush) {
        FOBrushInfo info;
        info.m_nBrushType = 1;
        info.m_crBrush = 0xFFFFFF;
        CFOSmartPtr<CFOBrushObject> sp(new CFOBrushObject);
        sp->SetBrushInfo(info);
        m_spWhiteBrush = CFOBrushCache::GetInstance()->FindBrush(sp);
    }
    return static_cast<HBRUSH>(m_spWhiteBrush->GetBrush()->m_hObject);
}
