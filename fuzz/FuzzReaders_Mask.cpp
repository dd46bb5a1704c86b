// Readers of mask texts and masked field data: a mask with a display text
// as a document stores them, the "FO_MASKDATA" clipboard block pasted into
// a field, clipboard text pasted into a mask edit window, and the result
// text that a calculator pop-up sends to its number edit.

#include "fuzz/FuzzSupport.h"

#include "framework/CWnd.h"
#include "shapes/controls/CFOMaskData.h"
#include "shapes/controls/CFOMaskEditControl.h"
#include "shapes/controls/CFOPCalcEditControl.h"
#include "shapes/controls/FOMaskClipboard.h"

#include <cmath>

#include <stdexcept>

namespace {

const char* const kMasks[] = {"(###) ###-####", "##/##/####", "\\#A&?LU", "ab\\", "####-##-## ##:##", "", "UUU-###"};
const char* const kShown[] = {"(123) 456-7890", "12/31/1999", "#1x?aB", "ab", "2026-12-17 13:30", "free text", "ABC-123"};

void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::logic_error(what);
}

// The mask up to the first line feed; the rest is the field's text.
void Split(const FuzzBytes& input, CString& strMask, CString& strText)
{
    size_t i = 0;
    while (i < input.size() && input[i] != '\n')
        i++;
    strMask = CString(reinterpret_cast<const char*>(input.data()), int(i));
    strText = i < input.size() ? CString(reinterpret_cast<const char*>(input.data()) + i + 1, int(input.size() - i - 1))
                               : CString();
}

void CheckShape(const CFOMaskData& d)
{
    if (!d.IsEmptyMask()) {
        Check(d.m_arData.GetSize() == d.m_arMask.GetSize(), "data and mask sizes differ");
        Check(d.m_arLiteral.GetSize() == d.m_arMask.GetSize(), "literal and mask sizes differ");
    } else {
        Check(d.GetTextLength() <= d.SetMaxLength(), "free text over its limit");
    }
}

// Walks and edits every position of the field.
void Exercise(CFOMaskData& d)
{
    const int nCount = d.GetTextLength() + 2;
    CString s;
    for (int i = -2; i <= nCount; i++) {
        const int nNext = d.GetNextIndex(i);
        Check(nNext == i || nNext == -1 || nNext > i, "next index not after");
        const int nPrev = d.GetPrevIndex(i);
        Check(nPrev == i || nPrev == -1 || nPrev < i, "previous index not before");
        d.FindNeeded(i);
        d.IsBestPos(i);
        d.GetEditPos(i);
        d.GetCharPos(i);
        CString ch = "7";
        d.IsCharValid(i, ch);
    }
    int nNext = 0;
    d.PushChar(1, "5", nNext);
    CheckShape(d);
    d.PullChar(3, 1);
    CheckShape(d);
    d.GetData(s, 0, -1, TRUE);
    d.GetShowText(s, 1, 4);
    d.IsValidText();
}

FuzzOutcome MaskTextRun(const FuzzBytes& input)
{
    CString strMask, strText;
    Split(input, strMask, strText);
    CFOMaskData d;
    d.SetMaxLength(64);
    d.SetMask(strMask);
    d.ClearData();
    CheckShape(d);
    const int nShown = d.SetShowText(strText, -1, FALSE);
    CheckShape(d);
    Exercise(d);
    d.SetData(strText, 0, TRUE);
    CheckShape(d);
    d.SetData(strText, -1, FALSE);
    CheckShape(d);
    d.SetBackChar(strText.Left(2), TRUE);
    Exercise(d);
    return nShown >= 0 ? FuzzAccepted : FuzzRefused;
}

void MaskTextSeeds(std::vector<FuzzBytes>& out)
{
    for (size_t i = 0; i < sizeof(kMasks) / sizeof(kMasks[0]); i++) {
        std::string s = std::string(kMasks[i]) + "\n" + kShown[i];
        out.push_back(FuzzBytes(s.begin(), s.end()));
    }
}

FuzzOutcome MaskClipRun(const FuzzBytes& input)
{
    CString strRaw;
    if (!FOReadMaskClipBlock(input.data(), input.size(), strRaw))
        return FuzzRefused;
    for (const char* mask : kMasks) {
        CFOMaskData d;
        d.SetMaxLength(32);
        d.SetMask(mask);
        d.ClearData();
        d.SetData(strRaw, 1, TRUE);
        CheckShape(d);
        Exercise(d);
    }
    return FuzzAccepted;
}

void MaskClipSeeds(std::vector<FuzzBytes>& out)
{
    for (const char* text : {"1234567890", "12311999", "1 x aB", "2026121713 30", ""}) {
        std::string s(text);
        FuzzBytes bytes(s.begin(), s.end());
        bytes.push_back(0);
        out.push_back(bytes);
    }
}

// A mask edit that pastes either form of the clipboard's content.
class PasteEdit : public CFOMaskEditControl
{
public:
    PasteEdit() : CFOMaskEditControl(nullptr) {}
    void PasteText(const char* lpszText, BOOL bMaskData)
    {
        m_bPastingMaskData = bMaskData;
        ReplaceSel(lpszText);
        m_bPastingMaskData = FALSE;
    }
};

// One hidden window for every input: windows are slow to make under Wine.
PasteEdit& PasteWindow()
{
    static CWnd parent;
    static PasteEdit edit;
    if (!edit.GetSafeHwnd()) {
        parent.CreateEx(0, AfxRegisterWndClass(0), "fuzz", WS_POPUP, 0, 0, 200, 40, nullptr, nullptr);
        RECT rc = {0, 0, 200, 30};
        edit.CreateControl(&parent, 2236, WS_CHILD | ES_AUTOHSCROLL, &rc);
        edit.Init();
    }
    return edit;
}

CString InputText(const FuzzBytes& input)
{
    size_t n = 0;
    while (n < input.size() && input[n])
        n++;
    return CString(reinterpret_cast<const char*>(input.data()), int(n));
}

// The window shows exactly what the data holds.
void CheckShown(PasteEdit& edit)
{
    CString strData, strWindow;
    edit.GetCurrentText(strData);
    edit.GetWindowText(strWindow);
    Check(strData == strWindow, "window and data differ");
    CheckShape(*edit.GetMaskData());
}

FuzzOutcome MaskPasteRun(const FuzzBytes& input)
{
    PasteEdit& edit = PasteWindow();
    Check(edit.GetSafeHwnd() != nullptr, "no window");
    const CString strText = InputText(input);
    const int nSel = input.empty() ? 0 : input[0] % 4;
    BOOL bChanged = FALSE;
    for (size_t i = 0; i < sizeof(kMasks) / sizeof(kMasks[0]); i++) {
        edit.InitMask(kMasks[i], "_", 32);
        for (BOOL bMaskData : {FALSE, TRUE}) {
            edit.SetCurrentText(kShown[i]);
            CString strBefore;
            edit.GetCurrentText(strBefore);
            const int nLength = strBefore.GetLength();
            edit.SetRangeChar(nSel, nSel + (nSel % 2 ? nLength : 0), TRUE);
            edit.PasteText(strText, bMaskData);
            CheckShown(edit);
            CString strAfter;
            edit.GetCurrentText(strAfter);
            bChanged = bChanged || strAfter != strBefore;
        }
        // The same text as a shape's own text.
        edit.SetCurrentText(strText);
        CheckShown(edit);
    }
    return bChanged ? FuzzAccepted : FuzzRefused;
}

void MaskPasteSeeds(std::vector<FuzzBytes>& out)
{
    for (const char* text : {"2023/12/31", "20231231", "(555) 123-4567", "abc", "1 x aB", ""}) {
        std::string s(text);
        out.push_back(FuzzBytes(s.begin(), s.end()));
    }
}

FuzzOutcome CalcTextRun(const FuzzBytes& input)
{
    static CFOPCalcEditControl edit(nullptr);
    double dValue = 0;
    int bNegative = 0;
    if (!edit.DoParseValue(InputText(input), dValue, bNegative))
        return FuzzRefused;
    Check(std::isfinite(dValue) && dValue >= 0, "parsed value out of range");
    return FuzzAccepted;
}

void CalcTextSeeds(std::vector<FuzzBytes>& out)
{
    for (const char* text : {"(1,234.50)", "12a", "-0.25", "$ 1,000,000", ".", "1.2,3", ""}) {
        std::string s(text);
        out.push_back(FuzzBytes(s.begin(), s.end()));
    }
}

const FuzzReader kReaders[] = {
    {"mask_text", MaskTextSeeds, MaskTextRun, "#|&|?|A|L|U|\\|\n|_| |(|)|-|/|\x82\xa0|\x81|\xff"},
    {"mask_clipboard", MaskClipSeeds, MaskClipRun, nullptr},
    {"mask_edit_paste", MaskPasteSeeds, MaskPasteRun, "#|/|-|(|)| |_|\x82\xa0|\xff|0|9|a|Z"},
    {"calc_result_text", CalcTextSeeds, CalcTextRun, "(|)|,|.|-| |0|9|e"},
};

} // namespace

FuzzReaderTable MaskFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
