// Least form of the GDI+ renderer's class, set-up operations and common
// frame, until the renderer's own file lands.
#include "render/CFOPGDIPlusProxy.h"

#include <gdiplus.h>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

BOOL GDIPlusDrawingEnabled = FALSE;
BOOL GDITextFallback = FALSE;

IMPLEMENT_DYNCREATE(CFOPGDIPlusProxy, CFOPVisualProxy)

CFOPGDIPlusProxy::CFOPGDIPlusProxy() {}
CFOPGDIPlusProxy::~CFOPGDIPlusProxy() {}

void CFOPGDIPlusProxy::PrepareTransX(const BYTE& nAlpha) { m_nAlpha = nAlpha; }
BOOL CFOPGDIPlusProxy::IsGDIPlus() { return TRUE; }
void CFOPGDIPlusProxy::Create(const int& nMode) { m_nGDIPlusMode = nMode; }
void CFOPGDIPlusProxy::AttachDC(CDC*) {}
int CFOPGDIPlusProxy::GetGDIPlus() { return m_nGDIPlusMode; }

void CFOPGDIPlusProxy::PrepareGraphics(GpGraphics* pGraphics)
{
    if (!pGraphics)
        return;
    GdipSetCompositingMode(pGraphics, CompositingModeSourceOver);
    GdipSetSmoothingMode(pGraphics, SmoothingModeHighQuality);
    GdipSetPixelOffsetMode(pGraphics, PixelOffsetModeHalf);
    GdipSetPageUnit(pGraphics, UnitPixel);
}
