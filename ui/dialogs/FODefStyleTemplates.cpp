#include "ui/dialogs/FODefStyleTemplates.h"

#include "resources/DialogsRes.h"

#include <commctrl.h>

namespace {

const DWORD kPage = DS_CONTROL | DS_3DLOOK | WS_CHILD;
const DWORD kLabel = WS_VISIBLE | SS_LEFT;
const DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;
// Picker buttons are owner-drawn push buttons.
const DWORD kPicker = WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
const DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;

} // namespace

CDlgTemplateBuilder FOBuildDefStyleTemplate()
{
    CDlgTemplateBuilder b(
        "Theme and Colors", 399, 311, DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    b.AddControl(0xFFFF, "STATIC", "&Theme List:", kLabel, 7, 7, 120, 9);
    b.AddControl(IDC_FO_DEFSTYLE_LIST, "LISTBOX", "",
                  WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 7, 18, 120,
                  188);
    b.AddControl(0xFFFF, "STATIC", "Theme Name:", kLabel, 7, 211, 120, 9);
    b.AddControl(IDC_FO_DEFSTYLE_NAME, "EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 7, 222,
                  120, 14);
    b.AddControl(IDC_FO_DEFSTYLE_ADD, "BUTTON", "<< &Add New", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 7, 241, 58,
                  14);
    b.AddControl(IDC_FO_DEFSTYLE_DELETE, "BUTTON", "&Delete", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 69, 241, 58,
                  14);
    b.AddControl(0xFFFF, "STATIC", "Can&vas Color:", kLabel, 135, 9, 52, 9);
    b.AddControl(IDC_FO_DEFSTYLE_CANVAS, "BUTTON", "Canvas Color", kPicker, 190, 6, 70, 14);
    b.AddControl(IDC_FO_DEFSTYLE_SAMPLE, "STATIC", "", SS_LEFT, 270, 5, 122, 52);
    b.AddControl(IDC_FO_DEFSTYLE_TABS, "STATIC", "", SS_LEFT, 135, 61, 257, 243);
    b.AddControl(IDC_FO_DEFSTYLE_HELP, "BUTTON", "?", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 7, 290, 18, 14);
    b.AddControl(IDOK, "BUTTON", "&OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 30, 290, 47, 14);
    b.AddControl(IDCANCEL, "BUTTON", "&Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 80, 290, 47, 14);
    return b;
}

CDlgTemplateBuilder FOBuildDefStyleCloseTemplate()
{
    CDlgTemplateBuilder b("General", 213, 226, kPage);
    b.AddControl(0xFFFF, "BUTTON", "&Font", kGroup, 5, 4, 203, 72);
    b.AddControl(0xFFFF, "STATIC", "Fon&t:", kLabel, 12, 19, 30, 9);
    b.AddControl(IDC_FO_DEFSTYLE_FONTNAME, "COMBOBOX", "",
                  WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, 45, 17, 155, 120);
    b.AddControl(0xFFFF, "STATIC", "&Size:", kLabel, 12, 37, 30, 9);
    b.AddControl(IDC_FO_DEFSTYLE_FONTSIZE, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 45,
                  35, 50, 120);
    b.AddControl(0xFFFF, "STATIC", "&Color:", kLabel, 102, 37, 30, 9);
    b.AddControl(IDC_FO_DEFSTYLE_TEXTCOLOR, "BUTTON", "Text Color", kPicker, 135, 35, 65, 14);
    b.AddControl(IDC_FO_DEFSTYLE_BOLD, "BUTTON", "Bold", kCheck, 45, 56, 50, 10);
    b.AddControl(IDC_FO_DEFSTYLE_ITALIC, "BUTTON", "Italic", kCheck, 102, 56, 50, 10);

    b.AddControl(0xFFFF, "BUTTON", "Line <Only for close shape>", kGroup, 5, 80, 203, 36);
    b.AddControl(IDC_FO_DEFSTYLE_LINECOLOR, "BUTTON", "Line Color", kPicker, 12, 95, 90, 14);
    b.AddControl(IDC_FO_DEFSTYLE_LINEWIDTH, "BUTTON", "Line Width", kPicker, 110, 95, 90, 14);

    b.AddControl(0xFFFF, "BUTTON", "Fill <Only for close shape>", kGroup, 5, 120, 203, 56);
    b.AddControl(0xFFFF, "STATIC", "Color &1:", kLabel, 12, 136, 30, 9);
    b.AddControl(IDC_FO_DEFSTYLE_FILLCOLOR1, "BUTTON", "Fill Color1", kPicker, 45, 134, 55, 14);
    b.AddControl(0xFFFF, "STATIC", "Color &2:", kLabel, 108, 136, 30, 9);
    b.AddControl(IDC_FO_DEFSTYLE_FILLCOLOR2, "BUTTON", "Fill Color2", kPicker, 140, 134, 60, 14);
    b.AddControl(0xFFFF, "STATIC", "&Type:", kLabel, 12, 156, 30, 9);
    b.AddControl(IDC_FO_DEFSTYLE_BRUSHTYPE, "EDIT", "",
                  WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_NUMBER, 45, 154, 40, 14);
    b.AddControl(IDC_FO_DEFSTYLE_BRUSHSPIN, UPDOWN_CLASSA, "",
                  WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_SETBUDDYINT | UDS_NOTHOUSANDS, 85, 154, 10, 14);

    b.AddControl(0xFFFF, "BUTTON", "Shadow", kGroup, 5, 180, 203, 36);
    b.AddControl(IDC_FO_DEFSTYLE_SHADOW, "BUTTON", "&Show Shadow", kCheck, 12, 197, 80, 10);
    b.AddControl(IDC_FO_DEFSTYLE_SHADOWCOLOR, "BUTTON", "Shadow Color", kPicker, 110, 195, 90, 14);
    return b;
}

CDlgTemplateBuilder FOBuildDefStyleLineTemplate()
{
    CDlgTemplateBuilder b("Line and Connector", 215, 226, kPage);
    b.AddControl(0xFFFF, "BUTTON", "Line", kGroup, 5, 4, 205, 96);
    b.AddControl(0xFFFF, "STATIC", "Line C&olor:", kLabel, 12, 21, 60, 9);
    b.AddControl(IDC_FO_DEFSTYLE_LINECOLOR, "BUTTON", "Line Color", kPicker, 80, 19, 110, 14);
    b.AddControl(0xFFFF, "STATIC", "Line &Width:", kLabel, 12, 41, 60, 9);
    b.AddControl(IDC_FO_DEFSTYLE_LINEWIDTH, "BUTTON", "Line Width", kPicker, 80, 39, 110, 14);
    b.AddControl(0xFFFF, "STATIC", "&Start Arrow:", kLabel, 12, 61, 60, 9);
    b.AddControl(IDC_FO_DEFSTYLE_STARTARROW, "BUTTON", "Start Arrow", kPicker, 80, 59, 110, 14);
    b.AddControl(0xFFFF, "STATIC", "&End Arrow:", kLabel, 12, 81, 60, 9);
    b.AddControl(IDC_FO_DEFSTYLE_ENDARROW, "BUTTON", "End Arrow", kPicker, 80, 79, 110, 14);
    return b;
}
