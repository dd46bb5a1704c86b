#pragma once
// The page record of a page of a multi-page document, kept in the page's
// property list under id 5030 and published under the ids 3001 to 3005.
//
// Record after the base: number (32-bit), position (left, top, right,
// bottom as 32-bit ints), caption (text), back colour (32-bit). The select
// flag is not stored.

#include "framework/CRect.h"
#include "shapes/core/CFOBaseProperties.h"

// The kind id of the page record.
constexpr int FO_PROP_PAGE = 5030;

enum
{
    P_ID_PAGE_NUMBER = 3001,
    P_ID_PAGE_SELECT = 3002,
    P_ID_PAGE_POSITION = 3003,
    P_ID_PAGE_CAPTION = 3004,
    P_ID_PAGE_BKCOLOR = 3005
};

class MVX_API CFOPageProperties : public CFOBaseProperties
{
    DECLARE_SERIAL(CFOPageProperties)

public:
    CFOPageProperties();
    explicit CFOPageProperties(int nId);
    CFOPageProperties(const CFOPageProperties& source);
    virtual ~CFOPageProperties();

    // The position is offered by id but neither read nor written there:
    // GetValue and PutValue answer TRUE for it and leave both sides alone.
    FO_PROPERTY_OVERRIDES

    using CFOBaseProperties::operator=;
    virtual CFOPageProperties& operator=(const CFOPageProperties& source);
    // All five fields; the caption compares exactly.
    virtual BOOL operator==(const CFOPageProperties& other) const;

    int GetNumber() const { return m_nNumber; }
    void SetNumber(const int& nNumber) { m_nNumber = nNumber; }
    BOOL IsSelected() const { return m_bSelect; }
    void SetSelected(const int& bSelect) { m_bSelect = bSelect; }
    CRect GetPosition() const { return m_rcPosition; }
    void SetPosition(const CRect& rc) { m_rcPosition = rc; }
    CString GetCaption() const { return m_strCaption; }
    void SetCaption(const CString& str) { m_strCaption = str; }
    COLORREF GetBackColor() const { return m_crBack; }
    void SetBackColor(const COLORREF& cr) { m_crBack = cr; }

protected:
    int m_nNumber = 0;
    BOOL m_bSelect = FALSE;
    CRect m_rcPosition{0, 0, 0, 0};
    CString m_strCaption;
    COLORREF m_crBack = 0xFFFFFF;
};
