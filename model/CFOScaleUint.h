#pragma once
// Units of measure: the factors between them, the screen-pixel conversions,
// the size of one logical unit of each mapping mode, and the paper formats
// with their names and sizes. Plain arithmetic, all static.

#include "framework/Framework.h"
#include "framework/CRect.h"
#include "framework/CString.h"
#include "render/FieldUnit.h"

// Millimetre, centimetre, metre and kilometre.
MVX_API BOOL FOIsMetric(const FieldUnit& unit);

class MVX_API CFOScaleUint
{
public:
    enum FOP_PaperFormat : int {
        PAPER_CUSTOM = 0, PAPER_LETTER, PAPER_LEGAL, PAPER_EXECUTIVE,
        PAPER_A0, PAPER_A1, PAPER_A2, PAPER_A3, PAPER_A4, PAPER_A5, PAPER_A6, PAPER_A7, PAPER_A8, PAPER_A9,
        PAPER_B0, PAPER_B1, PAPER_B2, PAPER_B3, PAPER_B4, PAPER_B5, PAPER_B6, PAPER_B7, PAPER_B8, PAPER_B9,
        PAPER_B10, PAPER_C5E, PAPER_COMM10E, PAPER_DLE, PAPER_FOLIO, PAPER_TABLOID, PAPER_NPAGESIZE
    };
    static constexpr FieldUnit Millimetre = FUNIT_MM;

    virtual ~CFOScaleUint() {}

    // v in the named unit to the unit to; 0 for none or an unknown unit.
    static double ConvertInchsTo(const FieldUnit& to, double v);
    static double ConvertFeetTo(const FieldUnit& to, double v);
    static double ConvertYardsTo(const FieldUnit& to, double v);
    static double ConvertMilesTo(const FieldUnit& to, double v);
    static double ConvertMMTo(const FieldUnit& to, double v);
    static double ConvertCMTo(const FieldUnit& to, double v);
    static double ConvertMetersTo(const FieldUnit& to, double v);
    static double ConvertKMTo(const FieldUnit& to, double v);
    static double ConvertPointsTo(const FieldUnit& to, double v);
    // From none v stays as it is.
    static double ConvertFromTo(const FieldUnit& from, const FieldUnit& to, double v);

    // Screen pixels (horizontal resolution) to the unit.
    static double ConvertLogPointToX(const FieldUnit& to, double v);
    static double ConvertLogPointTo(const FieldUnit& to, int v, int bVertical);
    // The unit to screen pixels, rounded half away from zero, and unrounded.
    static int ConvertToLogPoint(const FieldUnit& from, double v, int bVertical);
    static double ConvertToLogPointExt(const FieldUnit& from, double v, int bVertical);

    // The unit and size of one logical unit of the mapping mode, per axis;
    // an unknown mode leaves the outputs alone.
    static void ConvertToMAPLog(int nMapMode, const CSize& szWindowExt, const CSize& szViewportExt,
                                FieldUnit& unitX, double& dSizeX, FieldUnit& unitY, double& dSizeY);

    // Millimetres.
    static void GetPaperFormatToSize(FOP_PaperFormat nFormat, double& dWidth, double& dHeight);
    // Both sizes are truncated to whole millimetres first; the format of
    // that size either way round, else Custom.
    static FOP_PaperFormat GetPaperSizeToFormat(double& dWidth, double& dHeight);
    static CString ConvertPaperFormatToString(FOP_PaperFormat nFormat);
    // Exact names without regard to case; Custom when none matches.
    static FOP_PaperFormat ConvertStringToPaperFormat(const CString& strName);

    static void TakeUnitStr(const FieldUnit& unit, CString& strUnit);
};
