#pragma once
// A ruler drawn as a shape: a graduated scale with numeric labels, a border
// and optional dimension arrows inside its own rectangle. The canvas owns a
// horizontal and a vertical one and prepares the device context so that the
// ruler's long axis uses the drawing's logical coordinates. A ruler is never
// in a model's shape list.

#include "render/FieldUnit.h"
#include "shapes/core/CFODrawShape.h"

class CFont;

enum FOPRulerType : int { FOP_RULER_HORZ = 0, FOP_RULER_VERT = 1 };

// One dimension arrow along the ruler, in logical units; the third value
// is kept for callers and not read by the ruler.
struct FOPRulerArrow
{
    long nStart;
    long nLength;
    long nReserved;
};

// One tick level: the spacing of its ticks, in its own unit.
class MVX_API FOPRulerTick
{
public:
    FOPRulerTick() {}
    FOPRulerTick(FieldUnit nUnit, double dValue) : m_nUnit(nUnit), m_dValue(dValue) {}
    FOPRulerTick(const FOPRulerTick& other) = default;
    FOPRulerTick& operator=(const FOPRulerTick& other) = default;
    virtual ~FOPRulerTick() {}

    FieldUnit m_nUnit = FUNIT_MM;
    double m_dValue = 0.0;
    double m_dReserved = 0.0;
};

class MVX_API CFOPRulerBar : public CFODrawShape
{
    DECLARE_SERIAL(CFOPRulerBar)

public:
    // Number of tick levels CalcRulerSteps fills, coarsest first.
    enum { kTickLevels = 7 };

    CFOPRulerBar();
    CFOPRulerBar(const CFOPRulerBar& source);
    virtual ~CFOPRulerBar();
    // The step limits and the origin stay as they are.
    CFOPRulerBar& operator=(const CFOPRulerBar& source);

    using CFODrawShape::Create;
    CFODrawShape* Copy() const override;
    void GeometryUpdated(CFOArea* pArea) override;
    void DoUpdateFont(CDC* pDC) override {}
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override {}
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMButtonDown(UINT nFlags, CPoint point) override {}
    void OnMButtonUp(UINT nFlags, CPoint point) override {}
    void OnMButtonDblClk(UINT nFlags, CPoint point) override {}
    void OnRButtonDown(UINT nFlags, CPoint point) override {}
    void OnRButtonDblClk(UINT nFlags, CPoint point) override {}
    void OnRButtonUp(UINT nFlags, CPoint point) override {}
    void OnMouseMove(UINT nFlags, CPoint point) override;
    int DoGetInitPropValue(FO_VALUE& value, const int& nPropId) const override;
    void PrepareDC(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    void ClearDC(CDC* pDC) override;

    // Four spots on the corners, the origin at the top-left, the library's
    // default unit.
    virtual void Create(const FOPRulerType& nType, const CRect& rc);
    // Seven levels by the ruler's unit; the two counts are left alone for
    // units without coarse levels (twips).
    virtual void CalcRulerSteps(int& nCoarseLevels, int& nLabelLevel, FOPRulerTick* pTicks);
    // Middle: the position across the ruler the arrows run at.
    virtual void OnDrawArrows(CDC* pDC, long nMiddle);
    virtual void OnDrawBorder(CDC* pDC, const FOPRect& rc);

    // Rewrites the four spots; FALSE for a ruler without exactly four.
    int SetTotalBounds(const CRect& rc);
    // From the first spot to the third; empty without four spots.
    CRect SetTotalBounds() const;

    FOPRulerType GetRulerType() const { return m_nRulerType; }
    void SetRulerType(const FOPRulerType& nType) { m_nRulerType = nType; }
    FieldUnit GetRulerUnit() const { return m_nRulerUnit; }
    void SetRulerUnit(const FieldUnit& nUnit) { m_nRulerUnit = nUnit; }
    int IsEnableTrack() const { return m_bEnableTrack; }
    void EnableDrawTrack(const int& bEnable) { m_bEnableTrack = bEnable; }
    int IsEnableBorder() const { return m_bEnableBorder; }
    void EnableDrawBorder(const int& bEnable) { m_bEnableBorder = bEnable; }
    CPoint GetOrigin() const { return m_ptOrigin; }
    int GetMaxStep() const { return m_nMaxStep; }
    int GetMinStep() const { return m_nMinStep; }
    FOPRulerArrow* GetArrows() const { return m_pArrows; }
    WORD GetArrowCount() const { return m_nArrowCount; }
    // Copies the arrows; none for a null list or a count of 0.
    void SetArrows(const FOPRulerArrow* pArrows, WORD nCount);

protected:
    void FreeArrows();
    BOOL IsVertical() const { return m_nRulerType == FOP_RULER_VERT; }

    CPoint m_ptOrigin;
    CFont* m_pVertFont;
    int m_nMaxStep;
    int m_nMinStep;
    int m_bEnableTrack;
    int m_bEnableBorder;
    FOPRulerArrow* m_pArrows;
    WORD m_nArrowCount;
    FieldUnit m_nRulerUnit;
    FOPRulerType m_nRulerType;
};
