#pragma once
// The kinds of chart. Least form: the kinds the chart family names later
// extend this list.

enum FOP_CHART_STYLE
{
    FOP_CHART_BAR = 0,
    FOP_CHART_LINE,
    FOP_CHART_PIE,
};
