#pragma once
// A line drawn as a shaded tube: the polyline is stroked by a band of
// concentric strokes from the edge colour outside to the centre colour on
// the axis, over an optional outline, with the arrow heads on top. The pipe
// casts no shadow; everything else is the line's.

#include "shapes/lines/CFOLineShape.h"

class MVX_API CFOPipeShape : public CFOLineShape
{
    DECLARE_SERIAL(CFOPipeShape)

public:
    CFOPipeShape();
    CFOPipeShape(const CFOPipeShape& source);
    virtual ~CFOPipeShape();

    // Half the width of the shaded band and the number of its strokes; 8
    // when unset.
    int GetPipeLineWidth() const;
    void SetPipeLineWidth(const int& nWidth);

    void Serialize(CArchive& ar) override;
    BOOL SaveDocument(LPCSTR lpszPathName) override;
    BOOL OpenDocument(LPCSTR lpszPathName) override;
    void GeometryUpdated(CFOArea* pArea) override;
    CFODrawShape* Copy() const override;
    void BuildLineEndObject(const int& nType) override;
    void BuildLineStartObject(const int& nType) override;
    void DoAddCustProp() override;
    void OnDrawTrackCustom(CDC* pDC) override;
    void OnDrawShadow(CDC* pDC) override;
    void PrepareDC(CDC* pDC) override;
    void OnDrawFlat(CDC* pDC) override;
    void OnDraw3d(CDC* pDC) override;
    void ClearDC(CDC* pDC) override;
};
