#pragma once
// A dialog template built in memory: the dialog's frame, then its controls,
// in dialog units. The bytes stay valid while the builder lives and no
// control is added.

#include "framework/Framework.h"

#include <vector>

class MVX_API CDlgTemplateBuilder
{
public:
    // DS_SETFONT is added: every template names its font.
    CDlgTemplateBuilder(LPCSTR lpszCaption, short cx, short cy, DWORD dwStyle, LPCSTR lpszFace = "MS Shell Dlg",
                        WORD nPointSize = 8);

    // A control of a window class given by name ("BUTTON", "EDIT", ...);
    // WS_CHILD is added.
    void AddControl(WORD nID, LPCSTR lpszClass, LPCSTR lpszText, DWORD dwStyle, short x, short y, short cx, short cy,
                    DWORD dwExStyle = 0);

    LPCDLGTEMPLATE GetTemplate() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_bytes.data()); }
    int GetControlCount() const { return GetTemplate()->cdit; }

private:
    void Append(const void* p, size_t n);
    void AppendWord(WORD w);
    void AppendText(LPCSTR lpsz);
    void AlignDword();

    // DWORD-aligned storage, as the dialog manager requires.
    std::vector<BYTE> m_bytes;
};
