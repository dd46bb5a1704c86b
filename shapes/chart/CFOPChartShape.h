#pragma once
// A chart: a composite over a rectangle drawn from a table of values.
//
// Least form for the data model's chart creation: the table's titles,
// the style and the counted reference the chart keeps on its table.

#include "framework/CString.h"
#include "shapes/composite/CFOCompositeShape.h"

#include "shapes/chart/FOPChartStyle.h"

// The chart's values, shared by reference count; the last Release
// deletes it.
class MVX_API CFOPChartData
{
public:
    CFOPChartData() {}
    void AddRef() { ++m_nRef; }
    void Release()
    {
        if (--m_nRef <= 0)
            delete this;
    }
    int GetRefCount() const { return m_nRef; }

    // Main title, sub title, x-axis, y-axis and z-axis titles.
    CString m_strTitles[5];

private:
    ~CFOPChartData() {}
    int m_nRef = 0;
};

class MVX_API CFOPChartShape : public CFOCompositeShape
{
public:
    CFOPChartShape();
    ~CFOPChartShape() override;

    // Takes a reference on the data and, with bTakeTitles or when it had
    // no data before, its titles; switches to the style.
    virtual void Create(CFOPChartData& data, const FOP_CHART_STYLE& style, const CRect& rc, int bTakeTitles,
                        CString strText);
    using CFOCompositeShape::Create;

    CFOPChartData* GetChartData() const { return m_pData; }
    FOP_CHART_STYLE GetChartStyle() const { return m_nStyle; }
    // Switches the style directly, outside the undo history.
    virtual void SetChartStyle(const FOP_CHART_STYLE& style) { m_nStyle = style; }
    CString GetTitle(int i) const { return i >= 0 && i < 5 ? m_strTitles[i] : CString(); }

private:
    CFOPChartData* m_pData = nullptr;
    FOP_CHART_STYLE m_nStyle = FOP_CHART_BAR;
    CString m_strTitles[5];
};
