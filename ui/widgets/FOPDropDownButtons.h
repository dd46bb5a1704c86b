#pragma once
// Picker buttons that show a colour, a line width or a line end and tell
// their parent of a new value with the command notification code 1. Least
// forms (FOPDropDownButtons_Least.cpp): the buttons show and keep their
// value; their drop-down palettes come with the pickers themselves.

#include "framework/CButton.h"

class CDataExchange;
class CDC;

// The code a picker sends in WM_COMMAND when its value changed.
const UINT FOP_PICKER_CHANGED = 1;

// The shared mechanics: an owner-drawn push button that paints its value.
class MVX_API FOPDropDownButtonBase : public CButton
{
    DECLARE_DYNAMIC(FOPDropDownButtonBase)

public:
    FOPDropDownButtonBase() {}

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    // The value inside the button's face.
    virtual void DrawValue(CDC* pDC, const CRect& rcValue) {}
    void Repaint();
};

class MVX_API FOPDropDownColorPickerButton : public FOPDropDownButtonBase
{
    DECLARE_DYNAMIC(FOPDropDownColorPickerButton)

public:
    FOPDropDownColorPickerButton() {}

    void SetColor(COLORREF cr);
    COLORREF GetColor() const { return m_crColor; }

protected:
    void DrawValue(CDC* pDC, const CRect& rcValue) override;

    COLORREF m_crColor = 0;
};

class MVX_API FOPDropDownLineWidthButton : public FOPDropDownButtonBase
{
    DECLARE_DYNAMIC(FOPDropDownLineWidthButton)

public:
    FOPDropDownLineWidthButton() {}

    void SetLineWidth(int nWidth);
    int GetLineWidth() const { return m_nWidth; }

protected:
    void DrawValue(CDC* pDC, const CRect& rcValue) override;

    int m_nWidth = 1;
};

// The line style picker: a line style code (0 solid, 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot).
class MVX_API FOPDropDownLineTypeButton : public FOPDropDownButtonBase
{
    DECLARE_DYNAMIC(FOPDropDownLineTypeButton)

public:
    FOPDropDownLineTypeButton() {}

    void SetLineType(int nType);
    int GetLineType() const { return m_nType; }

protected:
    void DrawValue(CDC* pDC, const CRect& rcValue) override;

    int m_nType = 0;
};

// The panel that draws line ends for the arrow picker.
class MVX_API FOPArrowDrawPanel
{
public:
    FOPArrowDrawPanel() {}
    virtual ~FOPArrowDrawPanel() {}

    // The line end nType on a short line across the rectangle; with the
    // drawing option set the end is drawn at the right, else at the left.
    virtual void Draw(CDC* pDC, const CRect& rc, int nType);

    // Read by Draw.
    int m_nDrawOption = 0;
};

class MVX_API FOPDropDownArrowButton : public FOPDropDownButtonBase
{
    DECLARE_DYNAMIC(FOPDropDownArrowButton)

public:
    FOPDropDownArrowButton() {}

    void SetArrow(int nType);
    int GetArrow() const { return m_nArrow; }
    FOPArrowDrawPanel* GetDrawPanel() { return &m_panel; }

protected:
    void DrawValue(CDC* pDC, const CRect& rcValue) override;

    int m_nArrow = 0;
    FOPArrowDrawPanel m_panel;
};

// Exchange between the picker with that id and a variable. A missing control
// or one of another class leaves the variable as it is.
MVX_API void DDX_ColorDropDown(CDataExchange* pDX, int nIDC, COLORREF& crValue);
MVX_API void DDX_LineWidthDropDown(CDataExchange* pDX, int nIDC, int& nValue);
MVX_API void DDX_LineTypeDropDown(CDataExchange* pDX, int nIDC, int& nValue);
MVX_API void DDX_ArrowDropDown(CDataExchange* pDX, int nIDC, int& nValue);
