#pragma once
// A drawing layer: a name, the id that shapes carry, a colour and its
// switches. Stored as an object; the record has no version of its own.

#include "framework/CObject.h"
#include "framework/CString.h"

class MVX_API CFOPLayer : public CObject
{
    DECLARE_SERIAL(CFOPLayer)

public:
    CFOPLayer() = default;
    virtual ~CFOPLayer() = default;

    // Name, id, visible, locked, the resize, select, move, rotate, print,
    // delete and copy protections, colour, active: 32-bit words but the
    // name.
    void Serialize(CArchive& ar) override;
    // A new layer with the same fields; the caller owns it.
    virtual CFOPLayer* Copy() const;

    CString GetObjectName() const { return m_strName; }
    void SetObjectName(const CString& s) { m_strName = s; }
    UINT GetID() const { return m_nID; }
    void SetID(const UINT& n) { m_nID = n; }
    BOOL IsLock() const { return m_bLock; }
    void LockComp(const BOOL& b) { m_bLock = b; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(const BOOL& b) { m_bVisible = b; }
    COLORREF GetColor() const { return m_crColor; }
    void SetColor(const COLORREF& cr) { m_crColor = cr; }
    BOOL IsActive() const { return m_bActive; }
    void SetActive(const BOOL& b) { m_bActive = b; }
    BOOL IsResizeProtect() const { return m_bResizeProtect; }
    void SetResizeProtect(const BOOL& b) { m_bResizeProtect = b; }
    BOOL IsSelectProtect() const { return m_bSelectProtect; }
    void SetSelectProtect(const BOOL& b) { m_bSelectProtect = b; }
    BOOL IsMoveProtect() const { return m_bMoveProtect; }
    void SetMoveProtect(const BOOL& b) { m_bMoveProtect = b; }
    BOOL IsRotateProtect() const { return m_bRotateProtect; }
    void SetRotateProtect(const BOOL& b) { m_bRotateProtect = b; }
    BOOL IsPrintProtect() const { return m_bPrintProtect; }
    void SetPrintProtect(const BOOL& b) { m_bPrintProtect = b; }
    BOOL IsCopyProtect() const { return m_bCopyProtect; }
    void SetCopyProtect(const BOOL& b) { m_bCopyProtect = b; }
    BOOL IsDeleteProtect() const { return m_bDeleteProtect; }
    void SetDeleteProtect(const BOOL& b) { m_bDeleteProtect = b; }

protected:
    CString m_strName;
    UINT m_nID = 0;
    BOOL m_bLock = FALSE;
    BOOL m_bVisible = TRUE;
    COLORREF m_crColor = 0;
    BOOL m_bActive = FALSE;
    BOOL m_bResizeProtect = FALSE;
    BOOL m_bSelectProtect = FALSE;
    BOOL m_bMoveProtect = FALSE;
    BOOL m_bRotateProtect = FALSE;
    BOOL m_bPrintProtect = FALSE;
    BOOL m_bCopyProtect = FALSE;
    BOOL m_bDeleteProtect = FALSE;
};
