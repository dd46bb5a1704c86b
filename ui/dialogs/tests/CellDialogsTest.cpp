// The table cell dialogs run modally over their in-memory templates: the
// values the caller sets reach the controls, what the controls hold comes
// back on OK, and the modified flags compare with the loaded values.
#include "ui/dialogs/CFOFillEffectDlg.h"
#include "ui/dialogs/CFOPTableLineSetDlg.h"
#include "ui/dialogs/CFOPTableSplitDlg.h"
#include "ui/dialogs/CFOPropTextDlg.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Message boxes of failed checks are closed as soon as they show: a timer
// of the thread answers every message box the dialog under test owns.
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

// While it lives, message boxes over the dialog are answered.
struct BoxCloser
{
    UINT_PTR nTimer;
    explicit BoxCloser(HWND hOwner)
    {
        g_hOwner = hOwner;
        nTimer = ::SetTimer(nullptr, 0, 50, CloseBoxes);
    }
    ~BoxCloser()
    {
        ::KillTimer(nullptr, nTimer);
        g_hOwner = nullptr;
    }
};

const UINT kScript = WM_APP + 77;

// Runs the script once the dialog is up; a script that leaves the dialog
// open ends it with IDABORT.
template <class Dlg> class Scripted : public Dlg
{
public:
    std::function<void(Scripted&)> script;

    BOOL OnInitDialog() override
    {
        const BOOL b = Dlg::OnInitDialog();
        this->PostMessage(kScript);
        return b;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kScript) {
            if (script)
                script(*this);
            if (IsOpen())
                this->EndDialog(IDABORT);
            return 0;
        }
        return Dlg::WindowProc(message, wParam, lParam);
    }
    bool IsOpen() { return this->m_hWnd && ::IsWindow(this->m_hWnd) && this->ContinueModal(); }
    std::string Text(int nId)
    {
        char buf[256] = {};
        ::GetDlgItemTextA(this->m_hWnd, nId, buf, sizeof buf);
        return buf;
    }
    BOOL Checked(int nId) { return ::IsDlgButtonChecked(this->m_hWnd, nId) == BST_CHECKED; }
    void Click(int nId) { ::SendMessageA(::GetDlgItem(this->m_hWnd, nId), BM_CLICK, 0, 0); }
    void Ok() { this->SendMessage(WM_COMMAND, IDOK); }
    void Notify(int nId, UINT nCode)
    {
        this->SendMessage(WM_COMMAND, MAKEWPARAM(nId, nCode), reinterpret_cast<LPARAM>(::GetDlgItem(this->m_hWnd, nId)));
    }
};

template <class Dlg> INT_PTR RunDlg(Scripted<Dlg>& dlg, std::function<void(Scripted<Dlg>&)> script)
{
    dlg.script = std::move(script);
    return dlg.DoModal();
}

// A face the font list offers here.
CString InstalledFace()
{
    static CString strFace;
    if (strFace.IsEmpty()) {
        Scripted<CFOPropTextDlg> dlg;
        RunDlg<CFOPropTextDlg>(dlg, [](auto& d) {
            if (d.m_wndFaceList.GetCount() > 0)
                d.m_wndFaceList.GetLBText(0, strFace);
            d.EndDialog(IDCANCEL);
        });
    }
    return strFace;
}

} // namespace

TEST(CellDialogs, SplitExchangesNumberAndDirection)
{
    {
        // The defaults reach the controls and come back unchanged.
        Scripted<CFOPTableSplitDlg> dlg;
        std::string strShown;
        BOOL bVert = FALSE;
        EXPECT_EQ(IDOK, RunDlg<CFOPTableSplitDlg>(dlg, [&](auto& d) {
                      strShown = d.Text(29433);
                      bVert = d.Checked(29436);
                      d.Ok();
                  }));
        EXPECT_EQ("2", strShown);
        EXPECT_TRUE(bVert);
        EXPECT_EQ(2, dlg.m_nSplitNumber);
        EXPECT_EQ(1, dlg.m_nDirection);
    }
    {
        Scripted<CFOPTableSplitDlg> dlg;
        EXPECT_EQ(IDOK, RunDlg<CFOPTableSplitDlg>(dlg, [](auto& d) {
                      ::SetDlgItemTextA(d.m_hWnd, 29433, "7");
                      d.Click(29435);
                      d.Ok();
                  }));
        EXPECT_EQ(7, dlg.m_nSplitNumber);
        EXPECT_EQ(0, dlg.m_nDirection);
    }
    // Outside 1 to 20 the check keeps the dialog open and the value out.
    for (const char* psz : {"0", "21"}) {
        Scripted<CFOPTableSplitDlg> dlg;
        BOOL bOpen = FALSE;
        EXPECT_EQ(IDCANCEL, RunDlg<CFOPTableSplitDlg>(dlg, [&](auto& d) {
                      ::SetDlgItemTextA(d.m_hWnd, 29433, psz);
                      BoxCloser closer(d.m_hWnd);
                      d.Ok();
                      bOpen = d.IsOpen();
                      d.EndDialog(IDCANCEL);
                  }))
            << psz;
        EXPECT_TRUE(bOpen) << psz;
    }
}

TEST(CellDialogs, SplitFocusesTheNumberAfterItsTimer)
{
    Scripted<CFOPTableSplitDlg> dlg;
    BOOL bFocused = FALSE;
    DWORD nSel = 0;
    RunDlg<CFOPTableSplitDlg>(dlg, [&](auto& d) {
        // The first-focus timer fires within about 100 ms.
        const DWORD tEnd = ::GetTickCount() + 2000;
        MSG msg;
        while (::GetTickCount() < tEnd && ::GetFocus() != ::GetDlgItem(d.m_hWnd, 29433)) {
            while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
            }
            ::Sleep(10);
        }
        bFocused = ::GetFocus() == ::GetDlgItem(d.m_hWnd, 29433);
        nSel = DWORD(::SendDlgItemMessageA(d.m_hWnd, 29433, EM_GETSEL, 0, 0));
        d.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(bFocused);
    // The whole text "2" is selected.
    EXPECT_EQ(0u, LOWORD(nSel));
    EXPECT_EQ(1u, HIWORD(nSel));
}

TEST(CellDialogs, BorderDialogExchangesSidesAndReportsChanges)
{
    struct Case
    {
        const char* name;
        std::function<void(Scripted<CFOPTableLineSetDlg>&)> change;
        BOOL bModified;
    };
    const Case cases[] = {
        {"nothing", [](auto&) {}, FALSE},
        {"left width",
         [](auto& d) {
             d.m_btnLeftWidth.SetLineWidth(4);
             d.Notify(29332, FOP_PICKER_CHANGED);
         },
         TRUE},
        {"bottom style",
         [](auto& d) {
             d.m_btnBottomType.SetLineType(3);
             d.Notify(29339, FOP_PICKER_CHANGED);
         },
         TRUE},
        {"slant line", [](auto& d) { d.Click(29441); }, TRUE},
        {"same image", [](auto& d) { d.m_strImageFile = "cell.bmp"; }, FALSE},
        {"other image", [](auto& d) { d.m_strImageFile = "other.bmp"; }, TRUE},
    };
    for (const Case& k : cases) {
        Scripted<CFOPTableLineSetDlg> dlg;
        dlg.m_nLeftStyle = dlg.m_nLoadLeftStyle = 1;
        dlg.m_nLeftWidth = dlg.m_nLoadLeftWidth = 2;
        dlg.m_nTopStyle = dlg.m_nLoadTopStyle = 2;
        dlg.m_nTopWidth = dlg.m_nLoadTopWidth = 3;
        dlg.m_nRightStyle = dlg.m_nLoadRightStyle = 0;
        dlg.m_nRightWidth = dlg.m_nLoadRightWidth = 0;
        dlg.m_nBottomStyle = dlg.m_nLoadBottomStyle = 4;
        dlg.m_nBottomWidth = dlg.m_nLoadBottomWidth = 1;
        dlg.m_strImageFile = dlg.m_strLoadImageFile = "cell.bmp";
        int nShownLeftStyle = -1, nShownTopWidth = -1;
        BOOL bPreview = FALSE;
        EXPECT_EQ(IDOK, RunDlg<CFOPTableLineSetDlg>(dlg, [&](auto& d) {
                      nShownLeftStyle = d.m_btnLeftType.GetLineType();
                      nShownTopWidth = d.m_btnTopWidth.GetLineWidth();
                      bPreview = ::IsWindow(d.m_wndPreview.m_hWnd);
                      k.change(d);
                      d.Ok();
                  }))
            << k.name;
        EXPECT_EQ(1, nShownLeftStyle) << k.name;
        EXPECT_EQ(3, nShownTopWidth) << k.name;
        EXPECT_TRUE(bPreview) << k.name;
        EXPECT_EQ(k.bModified, dlg.m_bModified) << k.name;
    }
}

TEST(CellDialogs, BorderPenFollowsStyleAndWidth)
{
    struct Case
    {
        int nStyle, nWidth;
        DWORD nPenStyle, nPenWidth;
    };
    const Case cases[] = {
        {0, 0, PS_NULL, 0},
        {4, 3, PS_GEOMETRIC | PS_USERSTYLE, 3},
        {5, 2, PS_GEOMETRIC | PS_USERSTYLE, 2},
        {1, -1, PS_GEOMETRIC | PS_USERSTYLE, 1},
    };
    for (const Case& k : cases) {
        CPen* pPen = CFOPTableLinePreview::GetBorderPen(k.nStyle, k.nWidth, RGB(10, 20, 30));
        ASSERT_TRUE(pPen && pPen->GetSafeHandle()) << k.nStyle;
        if (k.nPenStyle == PS_NULL) {
            LOGPEN lp = {};
            ::GetObjectA(pPen->GetSafeHandle(), sizeof lp, &lp);
            EXPECT_EQ(UINT(PS_NULL), lp.lopnStyle) << k.nStyle;
        } else {
            BYTE buf[sizeof(EXTLOGPEN) + 8 * sizeof(DWORD)] = {};
            ASSERT_GT(::GetObjectA(pPen->GetSafeHandle(), sizeof buf, buf), 0) << k.nStyle;
            const EXTLOGPEN* p = reinterpret_cast<const EXTLOGPEN*>(buf);
            EXPECT_EQ(k.nPenStyle, p->elpPenStyle & (PS_TYPE_MASK | PS_STYLE_MASK)) << k.nStyle;
            EXPECT_EQ(k.nPenWidth, p->elpWidth) << k.nStyle;
            EXPECT_EQ(RGB(10, 20, 30), p->elpColor) << k.nStyle;
        }
        delete pPen;
    }
}

TEST(CellDialogs, BorderPreviewDrawsSidesAndDiagonal)
{
    // A 100 x 80 preview: the sides run 12 pixels inside its edges.
    struct Probe
    {
        BOOL bSlant;
        int nLeftWidth;
        BOOL bLeftInk, bDiagonalInk;
    };
    const Probe probes[] = {{FALSE, 1, TRUE, FALSE}, {TRUE, 1, TRUE, TRUE}, {FALSE, 0, FALSE, FALSE}};
    for (const Probe& k : probes) {
        Scripted<CFOPTableLineSetDlg> dlg;
        dlg.m_bSlantLine = dlg.m_bLoadSlantLine = k.bSlant;
        dlg.m_nLeftWidth = dlg.m_nLoadLeftWidth = k.nLeftWidth;
        COLORREF crLeft = 0, crDiagonal = 0, crInside = 0;
        RunDlg<CFOPTableLineSetDlg>(dlg, [&](auto& d) {
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            BITMAPINFO bi = {};
            bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
            bi.bmiHeader.biWidth = 100;
            bi.bmiHeader.biHeight = -80;
            bi.bmiHeader.biPlanes = 1;
            bi.bmiHeader.biBitCount = 32;
            void* pBits = nullptr;
            HBITMAP hBmp = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
            HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBmp);
            d.m_wndPreview.DrawPreview(&dc, CRect(0, 0, 100, 80));
            crLeft = dc.GetPixel(12, 40);
            crDiagonal = dc.GetPixel(12 + 38, 12 + 28);
            crInside = dc.GetPixel(30, 50);
            ::SelectObject(dc.GetSafeHdc(), hOld);
            ::DeleteObject(hBmp);
            d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(k.bLeftInk, crLeft == RGB(0, 0, 0)) << k.bSlant << k.nLeftWidth;
        EXPECT_EQ(k.bDiagonalInk, crDiagonal == RGB(0, 0, 0)) << k.bSlant << k.nLeftWidth;
        EXPECT_EQ(RGB(255, 255, 255), crInside);
    }
}

TEST(CellDialogs, FillDialogReportsChangedValues)
{
    struct Case
    {
        const char* name;
        std::function<void(Scripted<CFOFillEffectDlg>&)> change;
        BOOL bModified;
        int nType;
        COLORREF crFill;
    };
    const Case cases[] = {
        {"nothing", [](auto&) {}, FALSE, 3, RGB(1, 2, 3)},
        {"type", [](auto& d) { ::SetDlgItemInt(d.m_hWnd, 29294, 45, FALSE); }, TRUE, 45, RGB(1, 2, 3)},
        {"fill colour",
         [](auto& d) {
             d.m_btnBack.SetColor(RGB(9, 9, 9));
             d.Notify(28310, FOP_PICKER_CHANGED);
         },
         TRUE, 3, RGB(9, 9, 9)},
        {"transparency only", [](auto& d) { d.m_nLoadTransparent = 100; }, TRUE, 3, RGB(1, 2, 3)},
    };
    for (const Case& k : cases) {
        Scripted<CFOFillEffectDlg> dlg;
        dlg.m_crFill = dlg.m_crLoadFill = RGB(1, 2, 3);
        dlg.m_crPattern = dlg.m_crLoadPattern = RGB(4, 5, 6);
        dlg.m_nBrushType = dlg.m_nLoadBrushType = 3;
        dlg.m_bHideTransparent = TRUE;
        BOOL bTransparencyShown = TRUE;
        std::string strType;
        EXPECT_EQ(IDOK, RunDlg<CFOFillEffectDlg>(dlg, [&](auto& d) {
                      bTransparencyShown = ::IsWindowVisible(::GetDlgItem(d.m_hWnd, 29218));
                      strType = d.Text(29294);
                      k.change(d);
                      d.Ok();
                  }))
            << k.name;
        EXPECT_FALSE(bTransparencyShown) << k.name;
        EXPECT_EQ("3", strType) << k.name;
        EXPECT_EQ(k.bModified, dlg.m_bModified) << k.name;
        EXPECT_EQ(k.nType, dlg.m_nBrushType) << k.name;
        EXPECT_EQ(k.crFill, dlg.m_crFill) << k.name;
        EXPECT_EQ(RGB(4, 5, 6), dlg.m_crPattern) << k.name;
        EXPECT_EQ(255, dlg.m_nTransparent) << k.name;
    }
}

TEST(CellDialogs, TextDialogShowsAndReturnsItsValues)
{
    Scripted<CFOPropTextDlg> dlg;
    tagFO_FONT font;
    font.m_strFaceName = InstalledFace();
    ASSERT_FALSE(font.m_strFaceName.IsEmpty());
    font.m_nHeight = 16;
    font.m_nPointSize = 12;
    font.m_nWeight = 600;
    font.m_bItalic = 1;
    dlg.SetFontInfo(&font);
    dlg.m_strCaption = dlg.m_strLoadCaption = "Cell";
    dlg.m_strName = dlg.m_strLoadName = "Cell";
    dlg.m_nHorzAlign = dlg.m_nLoadHorzAlign = 2;
    dlg.m_nVertAlign = dlg.m_nLoadVertAlign = 0;
    dlg.m_nTextEffect = dlg.m_nEntryTextEffect = 3;
    std::string strCaption, strSize, strEffect;
    BOOL bRight = FALSE, bTop = FALSE, bBold = TRUE, bItalic = FALSE;
    EXPECT_EQ(IDOK, RunDlg<CFOPropTextDlg>(dlg, [&](auto& d) {
                  strCaption = d.Text(28244);
                  strSize = d.Text(28360);
                  strEffect = d.Text(29421);
                  bRight = d.Checked(28252);
                  bTop = d.Checked(28299);
                  // Weight 600 is not bold.
                  bBold = d.Checked(28361);
                  bItalic = d.Checked(28362);
                  d.Ok();
              }));
    EXPECT_EQ("Cell", strCaption);
    EXPECT_EQ("12", strSize);
    EXPECT_EQ("Sun Rise", strEffect);
    EXPECT_TRUE(bRight);
    EXPECT_TRUE(bTop);
    EXPECT_FALSE(bBold);
    EXPECT_TRUE(bItalic);
    EXPECT_EQ(0, dlg.m_nModified);
    tagFO_FONT out;
    dlg.GetFontInfo(&out);
    EXPECT_EQ(InstalledFace(), out.m_strFaceName);
    EXPECT_EQ(12, out.m_nPointSize);
    EXPECT_EQ(600, out.m_nWeight);
}

TEST(CellDialogs, TextDialogTakesEditsAndChecksTheSize)
{
    struct Case
    {
        const char* name;
        std::function<void(Scripted<CFOPropTextDlg>&)> change;
        INT_PTR nResult;
        int nModified, nPointSize, nWeight;
        const char* pszCaption;
    };
    const Case cases[] = {
        {"caption", [](auto& d) { ::SetDlgItemTextA(d.m_hWnd, 28244, "New"); }, IDOK, 1, 12, 600, "New"},
        {"size", [](auto& d) { ::SetDlgItemTextA(d.m_hWnd, 28360, "20"); }, IDOK, 1, 20, 600, "Cell"},
        {"size 0", [](auto& d) { ::SetDlgItemTextA(d.m_hWnd, 28360, "0"); }, IDOK, 1, 0, 600, "Cell"},
        // Bold from 600 makes 400 first.
        {"bold", [](auto& d) { d.Click(28361); }, IDOK, 1, 12, 400, "Cell"},
        {"bold twice",
         [](auto& d) {
             d.Click(28361);
             d.Click(28361);
         },
         IDOK, 1, 12, 700, "Cell"},
        {"size 1001", [](auto& d) { ::SetDlgItemTextA(d.m_hWnd, 28360, "1001"); }, IDABORT, 0, 12, 600, "Cell"},
        {"size 12a", [](auto& d) { ::SetDlgItemTextA(d.m_hWnd, 28360, "12a"); }, IDABORT, 0, 12, 600, "Cell"},
    };
    for (const Case& k : cases) {
        Scripted<CFOPropTextDlg> dlg;
        tagFO_FONT font;
        font.m_strFaceName = InstalledFace();
        font.m_nPointSize = 12;
        font.m_nWeight = 600;
        dlg.SetFontInfo(&font);
        dlg.m_strCaption = dlg.m_strLoadCaption = "Cell";
        EXPECT_EQ(k.nResult, RunDlg<CFOPropTextDlg>(dlg, [&](auto& d) {
                      k.change(d);
                      BoxCloser closer(d.m_hWnd);
                      d.Ok();
                  }))
            << k.name;
        EXPECT_EQ(k.nModified, dlg.m_nModified) << k.name;
        EXPECT_EQ(k.nPointSize, dlg.m_nPointSize) << k.name;
        EXPECT_EQ(k.nWeight, dlg.m_nWeight) << k.name;
        EXPECT_EQ(CString(k.pszCaption), dlg.m_strCaption) << k.name;
    }
}
