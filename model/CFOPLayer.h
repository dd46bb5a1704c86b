#pragma once
// A drawing layer of a document: its name, the id that shapes refer to, a
// colour and its switches (visible, locked, active and seven protections,
// the print protection deciding whether the layer is printed).
//
// Record, each number 32-bit: name (text), id, visible, locked, resize,
// select, move, rotate, print, delete and copy protect, colour, active.
// There is no version field; the class is stored with schema 1.

#include "framework/CObject.h"
#include "framework/CString.h"

class CArchive;

class MVX_API CFOPLayer : public CObject
{
    DECLARE_SERIAL(CFOPLayer)

public:
    CFOPLayer();
    CFOPLayer(const CFOPLayer& source);
    CFOPLayer& operator=(const CFOPLayer& source);
    virtual ~CFOPLayer();

    void Serialize(CArchive& ar) override;
    // A new layer equal to this one; the caller owns it.
    virtual CFOPLayer* Copy() const;

    // Name (case-sensitive), id, colour, visible, locked and the protections
    // other than printing; the print protection and the active flag do not
    // count.
    BOOL operator==(const CFOPLayer& other) const;
    BOOL operator!=(const CFOPLayer& other) const { return !(*this == other); }

    CString GetObjectName() const { return m_strName; }
    void SetObjectName(const CString& strName) { m_strName = strName; }
    unsigned GetID() const { return m_nID; }
    void SetID(const unsigned& nID) { m_nID = nID; }
    BOOL IsLock() const { return m_bLock; }
    void LockComp(const BOOL& bLock) { m_bLock = bLock; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(const BOOL& bVisible) { m_bVisible = bVisible; }
    COLORREF GetColor() const { return m_crColor; }
    void SetColor(const COLORREF& cr) { m_crColor = cr; }
    BOOL IsActive() const { return m_bActive; }
    void SetActive(const BOOL& bActive) { m_bActive = bActive; }
    BOOL IsResizeProtect() const { return m_bResizeProtect; }
    void SetResizeProtect(const BOOL& b) { m_bResizeProtect = b; }
    BOOL IsSelectProtect() const { return m_bSelectProtect; }
    void SetSelectProtect(const BOOL& b) { m_bSelectProtect = b; }
    BOOL IsMoveProtect() const { return m_bMoveProtect; }
    void SetMoveProtect(const BOOL& b) { m_bMoveProtect = b; }
    BOOL IsRotateProtect() const { return m_bRotateProtect; }
    void SetRotateProtect(const BOOL& b) { m_bRotateProtect = b; }
    // TRUE: the layer is not printed.
    BOOL IsPrintProtect() const { return m_bPrintProtect; }
    void SetPrintProtect(const BOOL& b) { m_bPrintProtect = b; }
    BOOL IsCopyProtect() const { return m_bCopyProtect; }
    void SetCopyProtect(const BOOL& b) { m_bCopyProtect = b; }
    BOOL IsDeleteProtect() const { return m_bDeleteProtect; }
    void SetDeleteProtect(const BOOL& b) { m_bDeleteProtect = b; }

protected:
    CString m_strName;
    unsigned m_nID;
    BOOL m_bLock;
    BOOL m_bVisible;
    COLORREF m_crColor;
    BOOL m_bActive;
    BOOL m_bResizeProtect;
    BOOL m_bSelectProtect;
    BOOL m_bMoveProtect;
    BOOL m_bRotateProtect;
    BOOL m_bPrintProtect;
    BOOL m_bCopyProtect;
    BOOL m_bDeleteProtect;
};
