#pragma once
// Area shapes the model creates from two points and a size or from a
// rectangle and two points: the arc line, the elliptic arc, pie, ring and
// chord, the three callouts and the CAD point. Least forms: each keeps its
// defining points on its rectangle; the area shapes complete their outlines,
// drawing and records (FOAreaKinds_Least.cpp).

#include "shapes/ports/CFODrawPortsShape.h"

// The arc line through two points, bent by its width.
class MVX_API CFOPArcShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOPArcShape)

public:
    CFOPArcShape();
    CFOPArcShape(const CFOPArcShape& source) : CFODrawPortsShape(source), m_nArcWidth(source.m_nArcWidth) {}
    CFODrawShape* Copy() const override { return new CFOPArcShape(*this); }
    using CFODrawPortsShape::Create;
    virtual void Create(const CPoint& ptStart, const CPoint& ptEnd, long nWidth);
    long GetArcWidth() const { return m_nArcWidth; }

protected:
    long m_nArcWidth = 0;
};

// A cut of the ellipse in a rectangle from the start to the end point.
class MVX_API CFOPEllipseCutShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOPEllipseCutShape)

public:
    CFOPEllipseCutShape();
    CFOPEllipseCutShape(const CFOPEllipseCutShape& source)
        : CFODrawPortsShape(source), m_ptStart(source.m_ptStart), m_ptEnd(source.m_ptEnd)
    {
    }
    CFODrawShape* Copy() const override { return new CFOPEllipseCutShape(*this); }
    using CFODrawPortsShape::Create;
    virtual void Create(const CRect& rc, const CPoint& ptStart, const CPoint& ptEnd, int bUpdate);
    CPoint GetStartPoint() const { return m_ptStart; }
    CPoint GetEndPoint() const { return m_ptEnd; }

protected:
    CPoint m_ptStart, m_ptEnd;
};

// A callout: its pointer from the start to the end point and a box of the
// size.
class MVX_API CFOPCalloutBaseShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOPCalloutBaseShape)

public:
    CFOPCalloutBaseShape();
    CFOPCalloutBaseShape(const CFOPCalloutBaseShape& source)
        : CFODrawPortsShape(source), m_ptStart(source.m_ptStart), m_ptEnd(source.m_ptEnd)
    {
    }
    CFODrawShape* Copy() const override { return new CFOPCalloutBaseShape(*this); }
    using CFODrawPortsShape::Create;
    virtual void Create(const CPoint& ptStart, const CPoint& ptEnd, long nWidth, long nHeight);

protected:
    CPoint m_ptStart, m_ptEnd;
};

#define FO_LEAST_AREA_KIND(Class, Base)                                                                         \
    class MVX_API Class : public Base                                                                            \
    {                                                                                                            \
        DECLARE_SERIAL(Class)                                                                                    \
                                                                                                                 \
    public:                                                                                                      \
        Class();                                                                                                 \
        Class(const Class& source) : Base(source) {}                                                            \
        CFODrawShape* Copy() const override { return new Class(*this); }                                        \
    };

FO_LEAST_AREA_KIND(CFOPArcShape2, CFOPEllipseCutShape)
FO_LEAST_AREA_KIND(CFOPPieShape, CFOPEllipseCutShape)
FO_LEAST_AREA_KIND(CFOPRingShape, CFOPEllipseCutShape)
FO_LEAST_AREA_KIND(CFOPChordShape, CFOPEllipseCutShape)
FO_LEAST_AREA_KIND(CFOPRoundCalloutShape, CFOPCalloutBaseShape)
FO_LEAST_AREA_KIND(CFOPRectCalloutShape, CFOPCalloutBaseShape)
FO_LEAST_AREA_KIND(CFOPCloudCalloutShape, CFOPCalloutBaseShape)

// The CAD point (364): a small mark at a point.
class MVX_API CFOCADPointShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOCADPointShape)

public:
    CFOCADPointShape();
    CFOCADPointShape(const CFOCADPointShape& source) : CFODrawShape(source) {}
    CFODrawShape* Copy() const override { return new CFOCADPointShape(*this); }
    using CFODrawShape::Create;
    virtual void Create(const FOPPoint& pt, CString strCaption);
};
