#pragma once
// The selected pen, brush and font and the drawing attributes of a device
// context, read and put back without a SaveDC / RestoreDC pair: for drawing
// code that is known to change nothing else (no clip region, world
// transform, path or palette), where a saved level costs far more than the
// drawing itself. Put back writes only what differs.

#include <windows.h>

class MVX_API FOPDCAttributes
{
public:
    void Read(HDC hDC);
    void Restore(HDC hDC) const;

    // For a pass that selects objects itself, without asking the DC for
    // the objects it replaces (each question is a round trip into the
    // system): the attributes alone, then for each kind either the object
    // its first selection gave back (NoteReplaced) or, for kinds the pass
    // left alone, a read (ReadUnnotedObjects). Restore selects a noted
    // object back without asking what is selected.
    void ReadAttributes(HDC hDC);
    void NoteReplaced(UINT nObjType, HGDIOBJ hOld);
    void ReadUnnotedObjects(HDC hDC);

    // Setters that leave an attribute alone when it already has the value.
    static void SetBkMode(HDC hDC, int nMode);
    static void SetBkColor(HDC hDC, COLORREF cr);
    static void SetTextColor(HDC hDC, COLORREF cr);

private:
    HGDIOBJ m_hPen = nullptr, m_hBrush = nullptr, m_hFont = nullptr;
    COLORREF m_crBk = 0, m_crText = 0;
    int m_nBkMode = 0, m_nRop2 = 0, m_nPolyFill = 0, m_nStretch = 0, m_nMapMode = 0, m_nGraphics = 0;
    int m_nArcDir = 0, m_nCharExtra = 0;
    UINT m_nAlign = 0;
    POINT m_ptWindowOrg = {}, m_ptViewportOrg = {}, m_ptBrushOrg = {}, m_ptPos = {};
    SIZE m_szWindowExt = {}, m_szViewportExt = {};
    // Kinds (1 pen, 2 brush, 4 font) whose object came from NoteReplaced,
    // and those whose object is known either way (later notes ignored).
    UINT m_nNoted = 0, m_nKnown = 0;
};
