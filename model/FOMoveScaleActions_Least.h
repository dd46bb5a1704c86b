#pragma once
// Least forms of the move action of one shape and the resize action of one
// shape, which the align, spacing and size macros hold one per shape. The
// move and scale actions complete them in their own files.

#include "framework/CRect.h"
#include "model/CFOBaseAction.h"
#include "shapes/core/FODrawShapeTypes.h"

class CFODrawShape;

enum : UINT
{
    FO_ACTION_MOVECOMP = 5,
    FO_ACTION_SCALEEXTEND = 26
};

// Moves one shape by an offset (m_szCurrent) through the model's MoveShape.
class MVX_API CFOMoveCompAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOMoveCompAction)

public:
    CFOMoveCompAction(CFODataModel* pModel, CFODrawShape* pShape, CSize szOffset);
    virtual ~CFOMoveCompAction();

    UINT GetID() const override { return FO_ACTION_MOVECOMP; }
    BOOL Execute() override;
    // The negated offset, and the same offset.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    CSize GetCurrentSize() const { return m_szCurrent; }
    void SetCurrentSize(CSize sz) { m_szCurrent = sz; }

protected:
    CFODrawShape* m_pShape;
    CSize m_szCurrent;

private:
    CFOMoveCompAction(const CFOMoveCompAction&) = delete;
    CFOMoveCompAction& operator=(const CFOMoveCompAction&) = delete;
};

// Resizes one shape by two factors about a handle of its snap rectangle
// through the model's ScaleShape.
class MVX_API CFOScaleExtendAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOScaleExtendAction)

public:
    CFOScaleExtendAction(CFODataModel* pModel, CFODrawShape* pShape, double dScaleX, double dScaleY,
                         FO_CONTROL_HANDLE nHandle);
    virtual ~CFOScaleExtendAction();

    UINT GetID() const override { return FO_ACTION_SCALEEXTEND; }
    BOOL Execute() override;
    // The reciprocal factors about the handle that a flip moves the fixed
    // point to, and the same factors.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    virtual void SetShape(CFODrawShape* pShape);
    virtual CFODrawShape* GetShape() { return m_pShape; }
    double GetScaleX() const { return m_dScaleX; }
    double GetScaleY() const { return m_dScaleY; }
    FO_CONTROL_HANDLE GetHandle() const { return m_nHandle; }

protected:
    CFODrawShape* m_pShape;
    double m_dScaleX;
    double m_dScaleY;
    FO_CONTROL_HANDLE m_nHandle;

private:
    CFOScaleExtendAction(const CFOScaleExtendAction&) = delete;
    CFOScaleExtendAction& operator=(const CFOScaleExtendAction&) = delete;
};
