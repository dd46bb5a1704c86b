// Starting the library: FOInit, the default-style setters and the base
// names and titles of the shape types.
#include "init/FOInit.h"

#include "model/CFOPShapeDefaultStyle.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"

#include "framework/Framework.h"

namespace {
// Base name and title resource of every type id that has other than
// "xcustom" and no title. Title resources read "Name%u".
struct TypeText
{
    int id;
    const char* base;
    UINT title;
};
const TypeText kTypeTexts[] = {
    {1, "StaticRect", 0},
    {2, "Text", 28095},
    {3, "Edit", 0},
    {4, "Frame", 28097},
    {5, "Btn", 28098},
    {6, "Check", 28099},
    {7, "Radio", 0},
    {8, "Combo", 0},
    {9, "ListBox", 0},
    {10, "hscroll", 0},
    {11, "vscroll", 0},
    {12, "Spin", 0},
    {13, "Progress", 28106},
    {14, "slider", 0},
    {15, "ListCtrl", 0},
    {16, "Tab", 0},
    {17, "Calender", 0},
    {18, "Sep", 28111},
    {19, "RButton", 28112},
    {20, "Marque", 28113},
    {21, "SelectEdit", 0},
    {22, "Image", 0},
    {23, "SEllipse", 0},
    {24, "line", 0},
    {26, "polyline", 0},
    {27, "poly", 0},
    {28, "round", 0},
    {29, "closebezier", 0},
    {30, "rect", 0},
    {32, "xbutton", 28162},
    {33, "WMF", 0},
    {34, "symbol", 0},
    {35, "EMF", 0},
    {37, "freeline", 0},
    {38, "freecloseline", 0},
    {40, "RoundRect", 0},
    {41, "dim", 28391},
    {42, "Grid", 0},
    {43, "Mask", 0},
    {44, "Password", 0},
    {45, "TabCombo", 0},
    {47, "arcline", 0},
    {48, "pie", 0},
    {49, "chord", 0},
    {81, "newarc", 0},
    {82, "MenuEdit", 0},
    {84, "caption", 28479},
    {85, "rcallout", 28479},
    {86, "ecallout", 28479},
    {87, "ccallout", 28479},
    {89, "group", 0},
    {90, "port", 0},
    {91, "link", 28122},
    {92, "uprighlink", 28396},
    {93, "xcornerlink", 28395},
    {94, "bezierlink", 28394},
    {95, "Date", 0},
    {96, "CheckListBox", 0},
    {97, "CheckCombo", 0},
    {99, "ExtCombo", 0},
    {100, "ExtListBox", 0},
    {201, "HDim", 28391},
    {202, "vdim", 28391},
    {203, "rdim", 28391},
    {204, "extline", 0},
    {205, "NewGrid", 0},
    {206, "Number", 0},
    {207, "AutoFont", 28095},
    {208, "turnlink", 28396},
    {211, "RichEdit", 28095},
    {212, "Ellipse", 0},
    {216, "CalcEdit", 0},
    {219, "Post", 0},
    {220, "subgraph", 0},
    {231, "extcornerlinnk", 28395},
    {232, "extbezlink", 0},
    {236, "ruprightlink", 28396},
    {237, "cornerlink", 28396},
    {239, "Table", 0},
    {243, "bezierlink", 28394},
    {245, "NewDate", 0},
    {246, "MText", 0},
    {250, "arclink", 28394},
    {252, "Label", 28095},
    {254, "extbezierlink", 28394},
    {255, "centerarrowlink", 28394},
    {257, "SLabel", 28095},
    {259, "dynalink", 28394},
    {260, "hdynalink", 28394},
    {261, "sidelink", 28394},
    {262, "newlink", 28394},
    {263, "signlinnk", 28396},
    {264, "MenuBtn", 28098},
    {265, "BmpBtn", 28098},
    {267, "pipe", 0},
    {268, "pipelink", 28395},
    {269, "liquid", 0},
    {270, "curvedlink", 28394},
    {271, "liquidlink", 28394},
    {272, "AutoFontBox", 0},
    {273, "extclosebezier", 0},
    {274, "CEllipse", 0},
    {285, "movepath", 0},
    {287, "polybtn", 28162},
    {294, "Reference", 0},
    {332, "flowlink", 28395},
    {341, "Water", 0},
    {343, "newzhilink", 28395},
    {352, "xTable", 0},
    {353, "Newpolyline", 0},
    {354, "RoundRect", 0},
    {367, "ring", 0},
};
} // namespace

namespace {
// Type ids 0 to 399 get a base name.
const int kShapeTextTypes = 400;

void FillShapeTexts()
{
    for (int id = 0; id < kShapeTextTypes; ++id) {
        CString strBase = "xcustom";
        UINT nTitle = 0;
        for (const TypeText& t : kTypeTexts)
            if (t.id == id) {
                strBase = t.base;
                nTitle = t.title;
                break;
            }
        CString strTitle;
        // The title is the resource text less its "%u".
        if (nTitle && strTitle.LoadString(nTitle) && strTitle.GetLength() >= 2 && strTitle.Right(2) == "%u")
            strTitle = strTitle.Left(strTitle.GetLength() - 2);
        else
            strTitle.Empty();
        if (!strTitle.IsEmpty())
            gfxDefBaseTitle.SetAt(UINT(id), strTitle);
        if (!strBase.IsEmpty())
            gfxDefBaseName.SetAt(UINT(id), strBase);
    }
}
} // namespace

void FOInit(CRuntimeClass* pVisualProxyClass, const FO_GUI_TYPE& nGUIType)
{
    if (gfxData.m_bEnableDefStyle)
        gfxDefStyleData.LoadData();
    if (nGUIType != 1)
        gfxData.InitGUIType(nGUIType);
    gfxData.InitBitmap();
    FOInitPropTips();
    if (pVisualProxyClass)
        CFOPVisualProxy::ChangeVisualProxy(pVisualProxyClass);
    if (HINSTANCE hRes = AfxGetResourceHandle()) {
        auto load = [hRes](HICON& icon, UINT nID) {
            if (icon)
                ::DestroyIcon(icon);
            icon = static_cast<HICON>(::LoadImageA(hRes, MAKEINTRESOURCEA(nID), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
        };
        load(gfxData.m_hToolboxIcon2, 29199);
        load(gfxData.m_hToolboxIcon1, 28040);
    }
    FillShapeTexts();
}

void FOSetDefaultStyle(const CString& strName)
{
    gfxDefStyleData.InitDef(strName);
}

void FOSetDefaultStyle2(const int& nIndex)
{
    gfxDefStyleData.InitDef(nIndex);
}
