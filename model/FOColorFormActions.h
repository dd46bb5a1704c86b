#pragma once
// Undoable colour and form changes outside the property bag: a shape's back
// and text colour, the form's colours, the form's position rectangle, and
// the form's position rectangle with its name. Each records what it
// replaces when it runs, so that its undo sets the old values back.

#include "model/CFOBaseAction.h"

class CFODrawShape;

enum : UINT
{
    FO_ACTION_FORMSIZE = 11,
    FO_ACTION_FORMSIZEANDNAME = 12,
    FO_ACTION_COLORCHANGE = 19,
    FO_ACTION_FORMCOLORCHANGE = 20
};

// A shape's background and text colour, set together. Holds one reference
// on the shape; records its area when built.
class MVX_API CFOColorChangeAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOColorChangeAction)

public:
    CFOColorChangeAction(CFODataModel* pModel, CFODrawShape* pShape, COLORREF crBack, COLORREF crText);
    virtual ~CFOColorChangeAction();

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    // The shape and its links.
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }

    COLORREF GetCurrentBackColor() const { return m_crNewBack; }
    void SetCurrentBackColor(COLORREF cr) { m_crNewBack = cr; }
    COLORREF GetCurrentTextColor() const { return m_crNewText; }
    void SetCurrentTextColor(COLORREF cr) { m_crNewText = cr; }

protected:
    CFODrawShape* m_pShape;
    COLORREF m_crNewBack;
    COLORREF m_crOldBack;
    COLORREF m_crNewText;
    COLORREF m_crOldText;

private:
    static constexpr UINT m_nID = FO_ACTION_COLORCHANGE;
    CFOColorChangeAction(const CFOColorChangeAction&) = delete;
    CFOColorChangeAction& operator=(const CFOColorChangeAction&) = delete;
};

// The form's colours through a shape: the old colours are the form's, so an
// undo gives the shape the colours the form had. Holds one reference on
// the shape.
class MVX_API CFOFormColorChangeAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOFormColorChangeAction)

public:
    CFOFormColorChangeAction(CFODataModel* pModel, CFODrawShape* pShape, COLORREF crBack, COLORREF crText);
    virtual ~CFOFormColorChangeAction();

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }

    COLORREF GetCurrentBackColor() const { return m_crNewBack; }
    void SetCurrentBackColor(COLORREF cr) { m_crNewBack = cr; }
    COLORREF GetCurrentTextColor() const { return m_crNewText; }
    void SetCurrentTextColor(COLORREF cr) { m_crNewText = cr; }

protected:
    CFODrawShape* m_pShape;
    COLORREF m_crNewBack;
    COLORREF m_crOldBack;
    COLORREF m_crNewText;
    COLORREF m_crOldText;

private:
    static constexpr UINT m_nID = FO_ACTION_FORMCOLORCHANGE;
    CFOFormColorChangeAction(const CFOFormColorChangeAction&) = delete;
    CFOFormColorChangeAction& operator=(const CFOFormColorChangeAction&) = delete;
};

// The form's position rectangle, in logical units.
class MVX_API CFOFormSizeAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOFormSizeAction)

public:
    CFOFormSizeAction(CFODataModel* pModel, CRect rcNew);

    UINT GetID() const override { return m_nID; }
    // Records the page position as the old one and as the area.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    CRect GetCurrentPos() const { return m_rcNew; }
    void SetCurrentPos(CRect rc) { m_rcNew = rc; }

protected:
    CRect m_rcNew;
    CRect m_rcOld;

private:
    static constexpr UINT m_nID = FO_ACTION_FORMSIZE;
};

// The form's position rectangle and its name, through a shape. Holds one
// reference on the shape.
class MVX_API CFOFormSizeAndNameAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOFormSizeAndNameAction)

public:
    CFOFormSizeAndNameAction(CFODataModel* pModel, CFODrawShape* pShape, CString strName, CRect rcNew);
    virtual ~CFOFormSizeAndNameAction();

    UINT GetID() const override { return m_nID; }
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }

    CRect GetCurrentPos() const { return m_rcNew; }
    void SetCurrentPos(CRect rc) { m_rcNew = rc; }

protected:
    CFODrawShape* m_pShape;
    CRect m_rcNew;
    CRect m_rcOld;
    CString m_strNewName;
    CString m_strOldName;

private:
    static constexpr UINT m_nID = FO_ACTION_FORMSIZEANDNAME;
    CFOFormSizeAndNameAction(const CFOFormSizeAndNameAction&) = delete;
    CFOFormSizeAndNameAction& operator=(const CFOFormSizeAndNameAction&) = delete;
};
