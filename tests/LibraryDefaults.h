#pragma once
// The library's own start-up state for the life of the object: the plain
// renderer, the default look, the built-in current shape style and the
// library-wide options as the library sets them, for tests written against
// those. Mapvex.dll starts itself as
// the control module when it loads (its renderer subclass, look 1 and the
// control's options); the object puts that state back when it goes.

#include "model/CFOPShapeDefaultStyle.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

namespace mvxtest {

class LibraryDefaults
{
public:
    LibraryDefaults()
        : m_saved(Options::Take()), m_pRendererClass(VxDraw()->GetRuntimeClass()),
          m_savedStyle(*gfxDefStyleData.GetCurDefStyle())
    {
        *gfxDefStyleData.GetCurDefStyle() = CFOPShapeDefaultStyle();
        if (m_pRendererClass != RUNTIME_CLASS(CFOPVisualProxy))
            CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CFOPVisualProxy));
        Options plain;
        plain.Put();
        gfxData.UpdateThemeColours();
    }
    ~LibraryDefaults()
    {
        if (VxDraw()->GetRuntimeClass() != m_pRendererClass)
            CFOPVisualProxy::ChangeVisualProxy(m_pRendererClass);
        m_saved.Put();
        *gfxDefStyleData.GetCurDefStyle() = m_savedStyle;
    }
    LibraryDefaults(const LibraryDefaults&) = delete;
    LibraryDefaults& operator=(const LibraryDefaults&) = delete;

private:
    // What the control module's start-up changes, at the library's values.
    struct Options
    {
        FO_GUI_TYPE nGUIType = 0;
        COLORREF clrTheme[10] = {};
        BOOL bShowPinNumber = FALSE, bShowPinName = FALSE, bShowPortPinName = FALSE, bCanvasContextMenu = FALSE;
        int bXPStyle = TRUE, bPortFullProp = FALSE, bContinueDraw = FALSE, bLinkRoute = FALSE;
        BOOL bContinuePan = TRUE, bPanningRunTime = FALSE;
        bool bHasTheme = false;

        static Options Take()
        {
            FO_GLOBAL& g = gfxData;
            Options o;
            o.nGUIType = g.m_nGUIType;
            COLORREF* theme[10] = {&g.m_clrThemeHot, &g.m_clrThemeBarFace, &g.m_clrThemeBack, &g.m_clrThemeBack1,
                                   &g.m_clrThemeBack2, &g.m_clrThemeLight, &g.m_clrScheme2, &g.m_clrScheme3,
                                   &g.m_clrScheme4, &g.m_clrThemeDark};
            for (int i = 0; i < 10; i++)
                o.clrTheme[i] = *theme[i];
            o.bHasTheme = true;
            o.bShowPinNumber = g.m_bShowPinNumber;
            o.bShowPinName = g.m_bShowPinName;
            o.bShowPortPinName = g.m_bShowPortPinName;
            o.bCanvasContextMenu = g.m_bCanvasContextMenu;
            o.bXPStyle = g.m_bXPStyle;
            o.bPortFullProp = g.m_bPortFullProp;
            o.bContinueDraw = g.m_bContinueDraw;
            o.bLinkRoute = g.m_bLinkRoute;
            o.bContinuePan = g.m_bContinuePan;
            o.bPanningRunTime = g.m_bPanningRunTime;
            return o;
        }
        void Put() const
        {
            FO_GLOBAL& g = gfxData;
            g.m_nGUIType = nGUIType;
            if (bHasTheme) {
                COLORREF* theme[10] = {&g.m_clrThemeHot, &g.m_clrThemeBarFace, &g.m_clrThemeBack, &g.m_clrThemeBack1,
                                       &g.m_clrThemeBack2, &g.m_clrThemeLight, &g.m_clrScheme2, &g.m_clrScheme3,
                                       &g.m_clrScheme4, &g.m_clrThemeDark};
                for (int i = 0; i < 10; i++)
                    *theme[i] = clrTheme[i];
            }
            g.m_bShowPinNumber = bShowPinNumber;
            g.m_bShowPinName = bShowPinName;
            g.m_bShowPortPinName = bShowPortPinName;
            g.m_bCanvasContextMenu = bCanvasContextMenu;
            g.m_bXPStyle = bXPStyle;
            g.m_bPortFullProp = bPortFullProp;
            g.m_bContinueDraw = bContinueDraw;
            g.m_bLinkRoute = bLinkRoute;
            g.m_bContinuePan = bContinuePan;
            g.m_bPanningRunTime = bPanningRunTime;
        }
    };

    Options m_saved;
    CRuntimeClass* m_pRendererClass;
    CFOPShapeDefaultStyle m_savedStyle;
};

} // namespace mvxtest
