#pragma once
// Line shapes the model creates from point lists and the dimension lines.
// Least forms: a line of its own type id through the points; the line
// shapes complete their drawing and records (FOLineKinds_Least.cpp).

#include "shapes/lines/CFOLineShape.h"
#include "shapes/core/FODashValues.h"

#define FO_LEAST_LINE_KIND(Class, Base)                                                                         \
    class MVX_API Class : public Base                                                                            \
    {                                                                                                            \
        DECLARE_SERIAL(Class)                                                                                    \
                                                                                                                 \
    public:                                                                                                      \
        Class();                                                                                                 \
        Class(const Class& source) : Base(source) {}                                                            \
        CFODrawShape* Copy() const override { return new Class(*this); }                                        \
    };

// The extended line (204): a polyline that may be closed.
class MVX_API CFOPExtLineShape : public CFOLineShape
{
    DECLARE_SERIAL(CFOPExtLineShape)

public:
    CFOPExtLineShape();
    CFOPExtLineShape(const CFOPExtLineShape& source) : CFOLineShape(source), m_bClosed(source.m_bClosed) {}
    CFODrawShape* Copy() const override { return new CFOPExtLineShape(*this); }
    BOOL IsClosed() const { return m_bClosed; }
    void SetClosed(const BOOL& bClosed) { m_bClosed = bClosed; }
    // Its dot and dash values (ids 1940 to 1944).
    FO_DASH_VALUE_GETTERS(CFOLineShape)

protected:
    BOOL m_bClosed = FALSE;
};

FO_LEAST_LINE_KIND(CFOPNewPolyLineShape, CFOLineShape)
FO_LEAST_LINE_KIND(CFOPLiquidLineShape, CFOLineShape)
// The move path (285): a track along which it moves the shape named by the
// key in its property 1933. The two record each other; neither pointer is
// copied or stored.
class MVX_API CFOPMovePathShape : public CFOLineShape
{
    DECLARE_SERIAL(CFOPMovePathShape)

public:
    CFOPMovePathShape();
    CFOPMovePathShape(const CFOPMovePathShape& source) : CFOLineShape(source) {}
    CFODrawShape* Copy() const override { return new CFOPMovePathShape(*this); }
    // The key of the moved shape, empty when none.
    CString GetLinkPathShape() const;
    void SetLinkPathShape(const CString& strKey);
    CFODrawShape* GetMoveShape() const { return m_pMoveShape; }
    void SetMoveShape(CFODrawShape* pShape) { m_pMoveShape = pShape; }

protected:
    CFODrawShape* m_pMoveShape = nullptr;
};
FO_LEAST_LINE_KIND(CFOPNewPipeShape, CFOLineShape)

// The dimension line between two points at a distance (its width) from
// the measured line.
class MVX_API CFODimLineShape : public CFOLineShape
{
    DECLARE_SERIAL(CFODimLineShape)

public:
    CFODimLineShape();
    CFODimLineShape(const CFODimLineShape& source) : CFOLineShape(source), m_nDimWidth(source.m_nDimWidth) {}
    CFODrawShape* Copy() const override { return new CFODimLineShape(*this); }
    using CFOLineShape::Create;
    virtual void Create(const CPoint& ptStart, const CPoint& ptEnd, long nWidth);
    long GetDimWidth() const { return m_nDimWidth; }

protected:
    long m_nDimWidth = 0;
};

FO_LEAST_LINE_KIND(CFOPHorzDimLineShape, CFODimLineShape)
FO_LEAST_LINE_KIND(CFOPVertDimLineShape, CFODimLineShape)
FO_LEAST_LINE_KIND(CFOPRadiusDimLineShape, CFODimLineShape)
