// The position dialog run modally over its template: the fields reach the
// edits with "%f" and the unit name, OK reads them back checked against
// their ranges, and a width or height below the minimum size comes back as
// the minimum.
#include "ui/dialogs/CFOPropPositionDlg.h"

#include "model/CFODataModel.h"
#include "render/CFOPVisualProxy.h"
#include "resources/PositionDlgRes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

// Message boxes of failed checks over the dialog are closed as they show.
HWND g_hOwner = nullptr;

BOOL CALLBACK CloseOwnedBox(HWND hWnd, LPARAM)
{
    char szClass[16] = {};
    ::GetClassNameA(hWnd, szClass, sizeof szClass);
    if (std::string(szClass) == "#32770" && ::GetWindow(hWnd, GW_OWNER) == g_hOwner)
        ::PostMessageA(hWnd, WM_COMMAND, IDOK, 0);
    return TRUE;
}

void CALLBACK CloseBoxes(HWND, UINT, UINT_PTR, DWORD)
{
    ::EnumThreadWindows(::GetCurrentThreadId(), CloseOwnedBox, 0);
}

const UINT kScript = WM_APP + 78;

class ScriptedPositionDlg : public CFOPropPositionDlg
{
public:
    explicit ScriptedPositionDlg(CFODataModel* pModel) : CFOPropPositionDlg(pModel) {}
    std::function<void(ScriptedPositionDlg&)> script;

    BOOL OnInitDialog() override
    {
        const BOOL b = CFOPropPositionDlg::OnInitDialog();
        PostMessage(kScript);
        return b;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kScript) {
            g_hOwner = m_hWnd;
            const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, CloseBoxes);
            if (script)
                script(*this);
            ::KillTimer(nullptr, nTimer);
            g_hOwner = nullptr;
            if (IsOpen())
                EndDialog(IDABORT);
            return 0;
        }
        return CFOPropPositionDlg::WindowProc(message, wParam, lParam);
    }
    bool IsOpen() { return m_hWnd && ::IsWindow(m_hWnd) && ContinueModal(); }
    std::string Text(int nId)
    {
        char buf[256] = {};
        ::GetDlgItemTextA(m_hWnd, nId, buf, sizeof buf);
        return buf;
    }
    void Put(int nId, const char* psz) { ::SetDlgItemTextA(m_hWnd, nId, psz); }
    void Ok() { SendMessage(WM_COMMAND, IDOK); }
};

std::string Fixed(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", v);
    return buf;
}

} // namespace

TEST(CFOPropPositionDlg, OpensWithTheFieldsTheUnitAndAHiddenRatioBox)
{
    CFODataModel model;
    model.SetUIUnit(FUNIT_MM);
    CString strUnit;
    VxDraw()->TakeUnitStr(FUNIT_MM, strUnit);
    ScriptedPositionDlg dlg(&model);
    dlg.m_dXPos = 12.5;
    dlg.m_dYPos = -3.25;
    dlg.m_dWidth = 40.0;
    dlg.m_dHeight = 7.125;
    dlg.m_dMinSize = 1.0;
    dlg.script = [&](ScriptedPositionDlg& d) {
        EXPECT_EQ(Fixed(12.5), d.Text(IDC_FO_POS_X));
        EXPECT_EQ(Fixed(-3.25), d.Text(IDC_FO_POS_Y));
        EXPECT_EQ(Fixed(40.0), d.Text(IDC_FO_POS_WIDTH));
        EXPECT_EQ(Fixed(7.125), d.Text(IDC_FO_POS_HEIGHT));
        EXPECT_EQ("0", d.Text(IDC_FO_POS_ANGLE));
        for (int nId : {IDC_FO_POS_XUNIT, IDC_FO_POS_YUNIT, IDC_FO_POS_WIDTHUNIT, IDC_FO_POS_HEIGHTUNIT})
            EXPECT_EQ(std::string(strUnit), d.Text(nId));
        HWND hRatio = ::GetDlgItem(d.m_hWnd, IDC_FO_POS_RATIO);
        ASSERT_NE(nullptr, hRatio);
        EXPECT_FALSE(::IsWindowVisible(hRatio));
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FO_POS_RATIO, BN_CLICKED), reinterpret_cast<LPARAM>(hRatio));
        EXPECT_TRUE(d.m_bKeepRatio);
        d.Put(IDC_FO_POS_X, "1.5");
        d.Put(IDC_FO_POS_ANGLE, "45");
        d.Ok();
        EXPECT_FALSE(d.IsOpen());
    };
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_DOUBLE_EQ(1.5, dlg.m_dXPos);
    EXPECT_DOUBLE_EQ(-3.25, dlg.m_dYPos);
    EXPECT_DOUBLE_EQ(40.0, dlg.m_dWidth);
    EXPECT_DOUBLE_EQ(7.125, dlg.m_dHeight);
    EXPECT_EQ(45, dlg.m_nAngle);
}

TEST(CFOPropPositionDlg, OkChecksTheRangesThenRaisesSizesToTheMinimum)
{
    struct Case
    {
        const char* width;
        const char* height;
        const char* angle;
        bool bAccepted;
        double dWidth, dHeight;
    };
    const Case cases[] = {
        {"0.5", "2", "0", true, 1.0, 2.0},      {"1.0", "0.1", "0", true, 1.0, 1.0},
        {"2.5", "10000", "360", true, 2.5, 10000.0}, {"0.05", "2", "0", false, 0, 0},
        {"abc", "2", "0", false, 0, 0},           {"2", "10000.5", "0", false, 0, 0},
        {"2", "2", "361", false, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.width) + " " + k.height + " " + k.angle);
        CFODataModel model;
        ScriptedPositionDlg dlg(&model);
        dlg.m_dMinSize = 1.0;
        bool bClosed = false;
        dlg.script = [&](ScriptedPositionDlg& d) {
            d.Put(IDC_FO_POS_WIDTH, k.width);
            d.Put(IDC_FO_POS_HEIGHT, k.height);
            d.Put(IDC_FO_POS_ANGLE, k.angle);
            d.Ok();
            bClosed = !d.IsOpen();
            if (!bClosed)
                d.EndDialog(IDCANCEL);
        };
        const INT_PTR nResult = dlg.DoModal();
        EXPECT_EQ(k.bAccepted, bClosed);
        EXPECT_EQ(k.bAccepted ? IDOK : IDCANCEL, nResult);
        if (k.bAccepted) {
            EXPECT_DOUBLE_EQ(k.dWidth, dlg.m_dWidth);
            EXPECT_DOUBLE_EQ(k.dHeight, dlg.m_dHeight);
        }
    }
}

TEST(CFOPropPositionDlg, MinimumSizeKeepsTheSign)
{
    CFODataModel model;
    CFOPropPositionDlg dlg(&model);
    dlg.m_dMinSize = 2.0;
    const struct
    {
        double in, out;
    } cases[] = {{0.0, 2.0}, {1.99, 2.0}, {-1.0, -2.0}, {2.0, 2.0}, {-2.0, -2.0}, {-5.0, -5.0}, {7.0, 7.0}};
    for (const auto& k : cases) {
        dlg.m_dWidth = k.in;
        dlg.m_dHeight = k.in;
        dlg.ApplyMinimumSize();
        EXPECT_DOUBLE_EQ(k.out, dlg.m_dWidth) << k.in;
        EXPECT_DOUBLE_EQ(k.out, dlg.m_dHeight) << k.in;
    }
}
