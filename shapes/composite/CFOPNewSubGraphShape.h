#pragma once
// The newer sub-graph: an expandable container drawn as a dotted, rounded
// frame below a 20-unit header band. Its children, clipped to the frame,
// and its ports are drawn only while it is expanded.

#include "shapes/special/CFOPSubGraphShape.h"

class FOPSimplePolygon;

// Shape type id of the newer sub-graph.
constexpr UINT FO_COMP_NEWSUBGRAPH = 247;

class MVX_API CFOPNewSubGraphShape : public CFOPSubGraphShape
{
    DECLARE_SERIAL(CFOPNewSubGraphShape)

public:
    CFOPNewSubGraphShape();
    CFOPNewSubGraphShape(const CFOPNewSubGraphShape& source);
    virtual ~CFOPNewSubGraphShape();

    // The shape alone in a file; FALSE when the file cannot be opened or
    // the transfer fails.
    BOOL SaveDocument(LPCSTR lpszPathName) override;
    BOOL OpenDocument(LPCSTR lpszPathName) override;
    CFODrawShape* Copy() const override;
    void SVG_Gen(CString& strSvg, int nLevel) override;
    void SVG_GenFill(CString& strSvg, const CString& strFill, const CString& strStroke) override;
    void OnDrawTrackCustom(CDC* pDC) override;
    void OnDrawShadow(CDC* pDC) override;
    void PrepareDC(CDC* pDC) override;
    void ClearDC(CDC* pDC) override;
    void OnDraw3d(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    // The rounded body below the header band.
    void GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const override;

    // The rounded rectangle outline, starting and ending at the bottom
    // centre.
    FOPSimplePolygon ImpCalcXPoly(const FOPRect& rc, long nRadius) const;

private:
    // The drawing rectangle, normalised, less the header band.
    FOPRect BodyRect() const;
};
