// The toolbar's row layout: wrapping for a width or a height, balancing,
// positions, the sizes committed per docking mode, and the hit test.
#include "UiKitSupport.h"

#include "uikit/CFOPToolBar.h"
#include "uikit/CFOPToolBarButton.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A bar of entries described as "23 23 | 60": numbers are buttons of that
// width, "|" separators (8 wide), "h40" a button of 23 x 40. No insets.
class LayoutBar : public CFOPToolBar
{
public:
    explicit LayoutBar(const std::string& spec)
    {
        StartLibrary();
        m_cxLeftBorder = m_cxRightBorder = 0;
        m_cyTopBorder = m_cyBottomBorder = 0;
        m_dwStyle = CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC;
        std::istringstream in(spec);
        std::string item;
        std::vector<UINT> ids;
        std::vector<std::pair<int, int>> sizes;
        UINT next = 100;
        while (in >> item) {
            if (item == "|") {
                ids.push_back(0);
                sizes.push_back({8, 22});
            } else if (item[0] == 'h') {
                ids.push_back(next++);
                sizes.push_back({23, std::stoi(item.substr(1))});
            } else {
                ids.push_back(next++);
                sizes.push_back({std::stoi(item), 22});
            }
        }
        SetButtons(ids.data(), int(ids.size()));
        for (size_t i = 0; i < sizes.size(); ++i) {
            GetBtnObject(int(i))->m_nWidth = sizes[i].first;
            GetBtnObject(int(i))->m_nHeight = sizes[i].second;
        }
    }
    // The indexes of the entries marked as the ends of rows.
    std::string Wrapped() const
    {
        std::ostringstream s;
        const char* sep = "";
        for (int i = 0; i < DoOtherMehod2(); ++i)
            if (GetButtonStyle(i) & TBBS_WRAPPED) {
                s << sep << i;
                sep = " ";
            }
        return s.str();
    }
    std::string Positions() const
    {
        std::ostringstream s;
        for (int i = 0; i < DoOtherMehod2(); ++i) {
            const CFOPToolBarButton* b = GetBtnObject(i);
            s << (i ? " " : "") << b->m_nStartX << "," << b->m_nStartY;
        }
        return s.str();
    }
    std::string Rows(int nWidth)
    {
        std::vector<FOPMyType> rows(std::max(1, DoOtherMehod2()));
        const int n = DoOtherMehod6(nWidth, rows.data());
        std::ostringstream s;
        for (int r = 0; r < n; ++r)
            s << (r ? " " : "") << rows[r].nLast << (rows[r].bAtSep ? "|" : "") << ":" << rows[r].nWidth << "x"
              << rows[r].nHeight;
        return s.str();
    }
};

TEST(ToolBarLayout, WrappingForAWidth)
{
    struct Case {
        const char* entries;
        int width;
        const char* rows;  // last entry ("|" when ended at a separator): width x height
    } cases[] = {
        {"23 23 23 23", 50, "1:46x22 3:46x22"},
        {"23 23 23 23", 44, "1:46x22 3:46x22"},  // 2 pixels of slack
        {"23 23 23 23", 43, "0:23x22 1:23x22 2:23x22 3:23x22"},
        {"23 23 | 23 23 23", 60, "2|:46x22 4:46x22 5:23x22"},
        // A wide first entry stays in its row and takes no room there.
        {"60 23 23", 40, "1:83x22 2:23x22"},
        // The narrow neighbours of the widest entry share a row.
        {"30 10 12 10", 30, "0:30x22 3:32x22"},
        {"23 | 23", 30, "1|:23x22 2:23x22"},
        {"| 23", 5, "0|:0x0 1:23x22"},
        {"23 h40 23", 1000, "2:69x40"},
        {"", 100, ""},
    };
    for (const auto& c : cases) {
        LayoutBar bar(c.entries);
        EXPECT_EQ(c.rows, bar.Rows(c.width)) << c.entries << " at " << c.width;
    }
}

TEST(ToolBarLayout, SizedRowsAreBalancedAndMarked)
{
    struct Case {
        const char* entries;
        int length;
        BOOL byHeight;
        const char* size;
        const char* wrapped;
    } cases[] = {
        {"23 23 23 23", 50, FALSE, "46 x 44", "1"},
        // Rows that end at a separator leave two thirds of it between them.
        {"23 23 | 23 23 23", 60, FALSE, "46 x 71", "2 4"},
        {"23 | 23", 30, FALSE, "23 x 49", "1"},
        // The widest row hands its last button down.
        {"60 23 23", 40, FALSE, "60 x 44", "0"},
        // And a group after an earlier separator of the row.
        {"23 | 30 | 10", 70, FALSE, "48 x 49", "1"},
        // A width of 0 (the first vertical layout) is raised to the widest
        // entry.
        {"23 23 23", 0, FALSE, "23 x 66", "0 1"},
        {"23 23 23 23 23 23", 44, TRUE, "69 x 44", "2"},
        {"23 23 23 23 23 23", 60, TRUE, "69 x 44", "2"},
        {"23 23 23 23 23 23", 100, TRUE, "46 x 66", "1 3"},
        // A row taller than the height asked for ends the widening.
        {"23 h40 23", 30, TRUE, "69 x 40", ""},
        {"", 30, FALSE, "0 x 0", ""},
    };
    for (const auto& c : cases) {
        LayoutBar bar(c.entries);
        EXPECT_EQ(c.size, S(bar.SizeToolBar(c.length, c.byHeight))) << c.entries << " at " << c.length;
        EXPECT_EQ(c.wrapped, bar.Wrapped()) << c.entries << " at " << c.length;
    }
}

TEST(ToolBarLayout, CommittedLayoutPlacesEntriesRowByRow)
{
    LayoutBar bar("23 23 | 23 h10");
    bar.GetBtnObject(4)->m_nStyle |= FOPBS_BTN_VCENTER;
    bar.m_cyTopBorder = 3;
    bar.m_cyBottomBorder = 3;
    EXPECT_EQ("46 x 55", S(bar.CalcDynamicLayout(60, LM_HORZ | LM_HORZDOCK | LM_COMMIT)));
    EXPECT_EQ("2", bar.Wrapped());
    // The separator ends the first row; the centred entry sits in the
    // middle of its row; the gap under the separator is 5 pixels.
    EXPECT_EQ("0,3 23,3 46,3 0,30 23,36", bar.Positions());
    EXPECT_EQ("46 x 55", S(bar.m_sizeHorzDock));
    EXPECT_FALSE(bar.m_bRecalcHorz);
    EXPECT_EQ(0, bar.IsVertDock());
}

TEST(ToolBarLayout, VerticalDockPutsTheSeparatorAcrossTheGap)
{
    LayoutBar bar("23 | 23");
    bar.m_dwStyle = CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC;
    bar.m_bRecalcVert = TRUE;
    const CSize size = bar.CalcDynamicLayout(-1, LM_VERTDOCK);
    EXPECT_EQ("23 x 49", S(size));
    EXPECT_EQ("0,0 0,24 0,27", bar.Positions());
    EXPECT_EQ(CBRS_ALIGN_LEFT, DWORD(bar.IsVertDock()));
    EXPECT_FALSE(bar.m_bRecalcVert);
    EXPECT_EQ("23 x 49", S(bar.m_szVert));
}

TEST(ToolBarLayout, FixedLayoutAnswersTheCommittedSizeOnly)
{
    LayoutBar bar("23 23 23 23");
    bar.CalcDynamicLayout(50, LM_HORZ | LM_HORZDOCK | LM_COMMIT);
    bar.GetBtnObject(0)->m_nWidth = 100;
    EXPECT_EQ("46 x 44", S(bar.CalcFixedLayout(TRUE, TRUE)));
    // Not marked for recomputation: the dynamic query keeps it too.
    EXPECT_EQ("46 x 44", S(bar.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK)));
    bar.m_dwStyle |= CBRS_FLOATING;
    EXPECT_EQ("44 x 42", S(bar.CalcFixedLayout(TRUE, TRUE)));
    // Marked: the query lays out again over the full length.
    bar.m_dwStyle &= ~CBRS_FLOATING;
    bar.m_bRecalcHorz = TRUE;
    EXPECT_EQ("169 x 22", S(bar.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK)));
}

TEST(ToolBarLayout, StretchedAndFloatingRequests)
{
    LayoutBar bar("23 23 23 23");
    bar.m_dRowRatio = 0.5;
    // 100 x 0.5 = 50 pixels of the row: two rows.
    EXPECT_EQ("46 x 44", S(bar.CalcDynamicLayout(100, LM_HORZ | LM_HORZDOCK | LM_STRETCH | LM_COMMIT)));
    bar.m_dRowRatio = 1.0;
    bar.m_dwStyle |= CBRS_FLOATING;
    EXPECT_EQ("44 x 42", S(bar.CalcDynamicLayout(50, LM_HORZ | LM_COMMIT)));
    EXPECT_EQ("46 x 44", S(bar.m_sizeFloating));
    EXPECT_EQ("46 x 44", S(bar.m_szFloat));
    EXPECT_EQ(46u, bar.m_nMRUWidth);
    EXPECT_FALSE(bar.m_bRecalcFloat);
    // The most recent width is used again.
    bar.m_bRecalcFloat = TRUE;
    EXPECT_EQ("44 x 42", S(bar.CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH)));
    // A request by height goes to the control bar's sizes.
    bar.m_dwStyle &= ~CBRS_FLOATING;
    bar.CalcDynamicLayout(30, LM_HORZ | LM_HORZDOCK | LM_LENGTHY | LM_COMMIT);
    EXPECT_EQ(30, bar.m_szHorz.cy);
}

TEST(ToolBarLayout, HiddenEntriesTakeNoRoomAndKeepTheirPlace)
{
    LayoutBar bar("23 23 23");
    bar.HideButton(1, TRUE);
    CFOPToolBarButton* hidden = bar.GetBtnObject(1);
    hidden->SetPos(7, 9);
    EXPECT_EQ("46 x 22", S(bar.CalcDynamicLayout(1000, LM_HORZ | LM_HORZDOCK | LM_COMMIT)));
    EXPECT_EQ(hidden, bar.GetBtnObject(1));
    EXPECT_EQ("0,0 7,9 23,0", bar.Positions());
    CRect rc;
    EXPECT_EQ(2, bar.ItemFromPoint(CPoint(30, 5), rc));
}

TEST(ToolBarLayout, EmptyBarMeasuresOneButtonAndItsInsets)
{
    LayoutBar bar("");
    bar.m_cyTopBorder = bar.m_cyBottomBorder = 3;
    EXPECT_EQ("23 x 28", S(bar.CalcDynamicLayout(100, LM_HORZ | LM_HORZDOCK | LM_COMMIT)));
    bar.m_dwStyle |= CBRS_FLOATING;
    EXPECT_EQ("21 x 26", S(bar.CalcDynamicLayout(100, LM_HORZ | LM_COMMIT)));
}

TEST(ToolBarLayout, OwnRowBarSpansItsOwner)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
    {
        LayoutBar bar("23 23 23 23");
        ASSERT_TRUE(bar.CreateEx(&host, FOPBS_OWNROW, WS_CHILD | CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC, 0xE800));
        bar.m_cyTopBorder = bar.m_cyBottomBorder = 0;
        CRect client;
        host.GetClientRect(&client);
        // The rows are wrapped for the owner's width, which the bar then spans.
        const CSize size = bar.CalcDynamicLayout(50, LM_HORZ | LM_HORZDOCK | LM_COMMIT);
        EXPECT_EQ(client.Width(), size.cx);
        EXPECT_EQ(22, size.cy);
        // Docked vertically it spans the side dock bar (none here); the
        // width is twice the rows' height.
        bar.m_dwStyle = WS_CHILD | CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC;
        const CSize vert = bar.CalcLayout(0, LM_VERTDOCK | LM_COMMIT);
        EXPECT_EQ(0, vert.cy);
        EXPECT_EQ(2 * 88, vert.cx);
        EXPECT_EQ(S(vert), S(bar.m_szVert));
        bar.DestroyWindow();
    }
    host.DestroyWindow();
}

TEST(ToolBarLayout, ItemFromPoint)
{
    LayoutBar bar("23 23 | 23");
    bar.CalcDynamicLayout(60, LM_HORZ | LM_HORZDOCK | LM_COMMIT);
    ASSERT_EQ("0,0 23,0 46,0 0,27", bar.Positions());
    struct Case {
        CPoint pt;
        int index;
        const char* rect;
    } cases[] = {
        {{5, 5}, 0, "(0, 0, 23, 22)"},
        {{23, 21}, 1, "(23, 0, 46, 22)"},
        {{50, 5}, -1, ""},   // the separator
        {{5, 24}, -1, ""},   // the gap between the rows
        {{5, 30}, 3, "(0, 27, 23, 49)"},
        {{30, 30}, -1, ""},  // right of the second row
        {{5, 49}, -1, ""},   // below every row
        {{5, -1}, -1, ""},
    };
    for (const auto& c : cases) {
        CRect rc(0, 0, 0, 0);
        EXPECT_EQ(c.index, bar.ItemFromPoint(c.pt, rc)) << c.pt.x << "," << c.pt.y;
        if (c.index != -1) {
            EXPECT_EQ(c.rect, S(rc));
        }
    }
}

TEST(ToolBarLayout, EveryButtonOfAVerticalBarCanBeHit)
{
    LayoutBar bar("23 23 23");
    bar.m_dwStyle = CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC;
    bar.m_bRecalcVert = TRUE;
    bar.CalcDynamicLayout(-1, LM_VERTDOCK);
    ASSERT_EQ("0 1", bar.Wrapped());
    CRect rc;
    EXPECT_EQ(0, bar.ItemFromPoint(CPoint(5, 5), rc));
    EXPECT_EQ(1, bar.ItemFromPoint(CPoint(5, 30), rc));
    EXPECT_EQ("(0, 22, 23, 44)", S(rc));
    EXPECT_EQ(2, bar.ItemFromPoint(CPoint(5, 60), rc));
    EXPECT_EQ(-1, bar.ItemFromPoint(CPoint(5, 70), rc));
}

} // namespace
