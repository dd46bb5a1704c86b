#pragma once
// Rectangles, rounds and flags: the end kinds 8 to 13. The solid rectangle
// also shapes the ends of the poly line's band.

#include "shapes/lines/CFOBaseEndObject.h"

// 8: a rectangle L long and 2W wide that ends at the tip, outlined.
class MVX_API CFOEmptyRectArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOEmptyRectArrowObject)
    FO_END_OBJECT_KIND(CFOEmptyRectArrowObject)
};

// 9: the rectangle filled without an outline; with the band-end switch on,
// the pointed or cut end of a band instead. Copies keep the band-end values;
// they are not stored.
class MVX_API CFOSolidRectArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSolidRectArrowObject)
    FO_END_OBJECT_KIND(CFOSolidRectArrowObject)

public:
    // L / tan(angle), the angle in degrees.
    double GetOutLen(const int& nAngle);
    // Three outline points by band-end kind: 1 the shoulders and the tip,
    // 2 with pointed flag 0 the points 0, 3, 3, otherwise the two ends of the
    // cut and the first again. Nothing is written for another kind.
    void GetArrowPts(CPoint* pPoints);
    // Truncated towards zero.
    int MoreNear2(float fValue);

    int GetBandEnd() const { return m_nBandEnd; }
    void SetBandEnd(const int& nSwitch) { m_nBandEnd = nSwitch; }
    // 1 pointed, 2 and 3 cut at the end angle.
    int GetBandEndKind() const { return m_nBandEndKind; }
    void SetBandEndKind(const int& nKind) { m_nBandEndKind = nKind; }
    int GetEndAngle() const { return m_nEndAngle; }
    void SetEndAngle(const int& nAngle) { m_nEndAngle = nAngle; }
    int GetPointedFlag() const { return m_nPointed; }
    void SetPointedFlag(const int& nFlag) { m_nPointed = nFlag; }

protected:
    void BuildBandEnd();

    // Opening angle of a cut band end, in degrees.
    int m_nEndAngle = 30;
    // Chooses between the two cuts of band-end kinds 2 and 3.
    int m_nPointed = 1;
};

// 10: a ring of radius L about the tip; a copy draws with the hollow brush.
class MVX_API CFOEmptyRoundArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOEmptyRoundArrowObject)
    FO_END_OBJECT_KIND(CFOEmptyRoundArrowObject)
};

// 11: the disc of radius L about the tip.
class MVX_API CFOSolidRoundArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSolidRoundArrowObject)
    FO_END_OBJECT_KIND(CFOSolidRoundArrowObject)
};

// 12: a diamond L long and 2W wide whose front corner is the tip, outlined.
class MVX_API CFOEmptyFlagArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOEmptyFlagArrowObject)
    FO_END_OBJECT_KIND(CFOEmptyFlagArrowObject)
};

// 13: the diamond, filled.
class MVX_API CFOSolidFlagArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSolidFlagArrowObject)
    FO_END_OBJECT_KIND(CFOSolidFlagArrowObject)
};
