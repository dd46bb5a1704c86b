#pragma once
// Unit of measure of the rulers, dimensions and page set-up.

enum FieldUnit : int {
    FUNIT_NONE = -1,
    FUNIT_INCH = 0,
    FUNIT_FOOT = 1,
    FUNIT_MM = 2,
    FUNIT_CM = 3,
    FUNIT_M = 4,
    FUNIT_KM = 5,
    FUNIT_YARD = 6,
    FUNIT_MILE = 7,
    FUNIT_POINT = 8,
    FUNIT_TWIP = 9,
    FUNIT_PIXEL = 10,
};
