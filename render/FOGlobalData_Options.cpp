// The exported option setters, the property tips and the small text and
// string helpers of the library.
#include "render/FOGlobalData.h"

#include "render/CFOPVisualProxy.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mbstring.h>

void FORulerType(const unsigned int& nType) { gfxData.m_nRulerType = nType; }
void FOEnableXPStyle(const int& bEnable) { gfxData.m_bXPStyle = bEnable; }
void FOEnableGradientBar(const int& bEnable) { gfxData.m_bGradientBar = bEnable; }
void FOSetDefaultArrowType(const int& nType) { gfxData.m_nDefArrowType = nType; }
void FOEnableContinueDraw(const int& bEnable) { gfxData.m_bContinueDraw = bEnable; }
void FOEnableAroundCenterLink(const int& bEnable) { gfxData.m_bAroundCenterLink = bEnable; }
int FOIsAroundCenterLinkEnabled() { return gfxData.m_bAroundCenterLink; }
void FOEnableSimpleCompositeTrackLine(const int& bEnable) { gfxData.m_bSimpleCompositeTrackLine = bEnable; }
void FOEnableInchBased(const int& bEnable) { gfxData.m_bInchBased = bEnable; }
void FOPEnableLinkRoute(const int& bEnable) { gfxData.m_bLinkRoute = bEnable; }
void FOPEnableAutoScrolling(const int& bEnable) { gfxData.m_bAutoScrolling = bEnable; }
void FOEnableGifAnimate(const int& bEnable) { gfxData.m_bGifAnimate = bEnable; }
void FOPEnableToolTip(const int& bEnable) { gfxData.m_bToolTip = bEnable; }
void FOPEnableRouteTop(const int& bEnable) { gfxData.m_bRouteTop = bEnable; }
void FOSetMediaPath(const CString& strPath) { gfxData.m_strMediaPath = strPath; }
void FOEnablePortFullProp(const int& bEnable) { gfxData.m_bPortFullProp = bEnable; }
void FOEnableSimpleVisioDraw(const int& bEnable) { gfxData.m_bSimpleVisioDraw = bEnable; }
void FOEnableSingleLink(const int& bEnable) { gfxData.m_bSingleLink = bEnable; }
void FOSetPortNearDist(const int& nDist) { gfxData.m_nPortNearDist = nDist; }
void FOSetCanvasExpand(const int& nExpand) { gfxData.m_nCanvasExpand = nExpand; }
void FOEnableSimpleTrackLine(const int& bEnable) { gfxData.m_bSimpleTrackLine = bEnable; }
void FOSetDefaultShapeSize(const int& nSize) { gfxData.m_nDefShapeSize = nSize; }
void FOEnableSnap(const int& bEnable) { gfxData.m_bSnap = bEnable; }
void FOEnablePortShow(const int&) {}
int FODiscardNcActivate() { return gfxData.m_bPopupActive; }

void FOInitPropTips()
{
    g_aPropDesc.RemoveAll();
    VxDraw()->DoInitDefaultPropDescription(g_aPropDesc);
}

int FOStringToStringArray(CString text, CString delimiter, CStringArray& out)
{
    out.RemoveAll();
    const int nDelim = delimiter.GetLength();
    // An empty delimiter would never advance; the whole text is one item.
    if (nDelim == 0) {
        out.Add(text);
        return 1;
    }
    int nStart = 0;
    for (int nFound; (nFound = text.Find(delimiter, nStart)) >= 0; nStart = nFound + nDelim)
        out.Add(text.Mid(nStart, nFound - nStart));
    out.Add(text.Mid(nStart));
    return int(out.GetSize());
}

CString& FOStringArrayToString(CStringArray& parts, CString separator, CString& text)
{
    text.Empty();
    INT_PTR n = parts.GetSize();
    while (n > 0 && parts[n - 1].IsEmpty())
        --n;
    for (INT_PTR i = 0; i < n; ++i) {
        if (i > 0)
            text += separator;
        text += parts[i];
    }
    return text;
}

void FOP_STRNCPY_S(char* dest, const char* src, unsigned int count)
{
    if (!dest || !src)
        return;
    unsigned int i = 0;
    while (i < count && src[i]) {
        const unsigned int n = ::IsDBCSLeadByte(BYTE(src[i])) && src[i + 1] ? 2 : 1;
        if (i + n > count) {
            // The lead byte alone would leave half a character.
            dest[i] = 0;
            return;
        }
        for (unsigned int k = 0; k < n; k++, i++)
            dest[i] = src[i];
    }
    if (i < count)
        dest[i] = 0;
}

int FOP_SPRINTF_S(char* dest, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = std::vsprintf(dest, format, args);
    va_end(args);
    return n;
}

void FOP_STRCPY_S(char* dest, const char* src)
{
    std::strcpy(dest, src);
}

void FOP_ITOW_S(int value, char* buffer, int radix)
{
    _itoa(value, buffer, radix);
}

void FOP_ITOT_S(long value, char* buffer, unsigned int size, int radix)
{
    if (!buffer || !size)
        return;
    char text[36];   // radix 2 and a sign
    _ltoa(value, text, radix);
    lstrcpynA(buffer, text, static_cast<int>(size));
}

FILE* FOP_FOPEN_S(const char* path, const char* mode)
{
    return std::fopen(path, mode);
}

char* FOPSTRTOK_S(char* text, const char* delimiters, char** context)
{
    return reinterpret_cast<char*>(
        _mbstok(reinterpret_cast<unsigned char*>(text), reinterpret_cast<const unsigned char*>(delimiters)));
}
