#pragma once
// Closed block arrows with ports, one filled polygon each: right, up,
// up-down and four-way. The first three carry an anchor at an inner corner
// where shaft and head meet; dragging it changes shaft thickness and head
// length together, within limits that keep the outline from folding.

#include "shapes/basic/CFOTriangleShapes.h"

constexpr UINT FO_COMP_RIGHTARROW = 62;
constexpr UINT FO_COMP_TOPARROW = 63;
constexpr UINT FO_COMP_UPDOWNARROW = 65;
constexpr UINT FO_COMP_QUADARROW = 66;

// What an arrow's anchor drives: the anchor's outline point, its limits
// (from the outline rounded to whole units) and the points that follow it
// (each with the signs of dx and dy it takes).
struct FOBlockArrowAnchor
{
    struct Move
    {
        int nIndex;
        int nSx;
        int nSy;
    };
    int nAnchorPoint;
    void (*pfnLimits)(const FOPFloat* pts, double& xLo, double& xHi, double& yLo, double& yHi);
    const Move* pMoves;
    int nMoves;
};

// The anchor offset by ptOffset (canvas units) and the outline it drives;
// pMatrix null moves the anchor by the offset itself without limits.
MVX_API void FOBlockArrowMoveAnchor(const FOBlockArrowAnchor& spec, const FOPFloat* pts, int nCount,
                                    const FOPFloat& ptAnchor, const CFOMatrix* pMatrix, CPoint ptOffset,
                                    FOPFloat* ptsOut, FOPFloat& ptAnchorOut);

#define FO_BLOCK_ARROW_CLASS(Class)                                                                                  \
    class MVX_API Class : public CFODrawPortsShape                                                                   \
    {                                                                                                                \
        DECLARE_SERIAL(Class)                                                                                        \
        FO_BASIC_POLYGON_FAMILY(Class)                                                                               \
        FO_BASIC_ANCHOR_OPS                                                                                          \
        static const FOBlockArrowAnchor& AnchorSpec();                                                               \
    };

FO_BLOCK_ARROW_CLASS(CFORightArrowShape)
FO_BLOCK_ARROW_CLASS(CFOTopArrowShape)
FO_BLOCK_ARROW_CLASS(CFOUpDownArrowShape)

class MVX_API CFOQuadArrowShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOQuadArrowShape)
    FO_BASIC_POLYGON_FAMILY(CFOQuadArrowShape)
};
