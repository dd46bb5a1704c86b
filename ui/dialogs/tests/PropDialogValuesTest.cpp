// The shape property dialogs answer OK with the values they were given and
// set their changed flag only when a working copy differs from its loaded
// copy.
#include "ui/dialogs/CFOExtLinePropDlg.h"
#include "ui/dialogs/CFOHyLinkProp.h"
#include "ui/dialogs/CFOImageChangeDlg.h"
#include "ui/dialogs/CFOPFontworkDlg.h"
#include "ui/dialogs/CFOPKeyValueDlg.h"
#include "ui/dialogs/CFOPortDlg.h"
#include "ui/dialogs/CFOPropLineDlg.h"
#include "ui/dialogs/CFOPropProtectDlg.h"
#include "ui/dialogs/CFOPropShadowDlg.h"
#include "ui/dialogs/CFOTextBulletDlg.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs a fresh dialog of class D after change; its result and flag.
template <class D> void ExpectFlag(std::function<void(D&)> change, BOOL bModified)
{
    D dlg;
    change(dlg);
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(bModified, dlg.m_bModified);
}

} // namespace

TEST(PropDialogValues, ChangedFlagFollowsTheWorkingCopies)
{
    ExpectFlag<CFOPropLineDlg>([](auto&) {}, FALSE);
    ExpectFlag<CFOPropLineDlg>([](auto& d) { d.m_nEndArrowLength = 9; }, TRUE);
    // The same value loaded and worked on is no change.
    ExpectFlag<CFOPropLineDlg>([](auto& d) { d.m_crLine = d.m_crLoadLine = RGB(1, 2, 3); }, FALSE);
    ExpectFlag<CFOPropShadowDlg>([](auto& d) { d.m_nOffsetY = -2; }, TRUE);
    ExpectFlag<CFOTextBulletDlg>([](auto& d) { d.m_crBullet = RGB(0, 0, 255); }, TRUE);
    ExpectFlag<CFOHyLinkProp>([](auto& d) { d.m_strToolTip = "tip"; }, TRUE);
    ExpectFlag<CFOHyLinkProp>([](auto& d) { d.m_strEvent = d.m_strLoadEvent = "x"; }, FALSE);
    ExpectFlag<CFOPropProtectDlg>([](auto& d) { d.m_bLabelEdit = TRUE; }, TRUE);
    ExpectFlag<CFOPropProtectDlg>([](auto&) {}, FALSE);
    ExpectFlag<CFOImageChangeDlg>([](auto& d) { d.m_fGamma = 0.5f; }, TRUE);
    ExpectFlag<CFOPFontworkDlg>([](auto& d) { d.m_bItalic = TRUE; }, TRUE);
    ExpectFlag<CFOExtLinePropDlg>([](auto& d) { d.m_nDashDistance = 3; }, TRUE);
    ExpectFlag<CFOPKeyValueDlg>([](auto& d) { d.m_nShapeID = 5; }, TRUE);
    ExpectFlag<CFOPKeyValueDlg>([](auto&) {}, FALSE);
    ExpectFlag<CFOPortDlg>([](auto& d) { d.m_nLinkSide = 4; }, TRUE);
    ExpectFlag<CFOPortDlg>([](auto&) {}, FALSE);
}

TEST(PropDialogValues, TheFlagIsNeverClearedOnceSet)
{
    CFOPropShadowDlg dlg;
    dlg.m_nBrushType = 0;
    dlg.DoModal();
    dlg.m_nBrushType = dlg.m_nLoadBrushType;
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(dlg.m_bModified);
}
