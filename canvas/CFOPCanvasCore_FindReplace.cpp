// Find and replace over the string properties of the model's shapes:
// plain matching by the canvas, regular expressions and every replacement
// through the script regular-expression object. Errors of that object (an
// invalid pattern) are caught here and shown; the object is made only when
// the canvas allows scripting components.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CException.h"
#include "framework/CWaitCursor.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "resources/CanvasRes.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "ui/dialogs/CFOPFindReplaceDlg.h"
#include "ui/dialogs/CFOPRegExp.h"

#include <mbstring.h>

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<CFOPFindRepData>& FindRecord()
{
    static std::unique_ptr<CFOPFindRepData> s_pData;
    return s_pData;
}

const unsigned char* FindMb(const char* p)
{
    return reinterpret_cast<const unsigned char*>(p);
}

CFODrawShape* FindShapeAt(CFODataModel* pModel, int i)
{
    return static_cast<CFODrawShape*>(pModel->GetShapes()->GetAt(i));
}

int FindShapeCount(CFODataModel* pModel)
{
    return pModel ? int(pModel->GetShapes()->GetCount()) : 0;
}

void FindShowMessage(UINT nId, const CString& strFind, UINT nType)
{
    CString str;
    str.FormatMessage(nId, static_cast<LPCSTR>(strFind));
    AfxMessageBox(str, nType);
}

void FindCopyList(CFOCanvasShapeList& to, const CFOCanvasShapeList& from)
{
    for (POSITION pos = from.GetHeadPosition(); pos;)
        to.AddTail(from.GetNext(pos));
}

// FindTextA without catching: the callers catch the object's errors and
// show them once.
int FindTextIn(CFOPCanvasCore& canvas, int nStart, CFOCanvasShapeList* pFound, const char* lpszText, int nPropId,
               int bDown, int nSpare, int bMatchCase, int bMatchFull, int bRegExp)
{
    if (!lpszText || !*lpszText)
        return -1;
    CFOPRegExp re;
    CFOPRegExp* pRe = nullptr;
    if (bRegExp) {
        if (canvas.InitRegExp(re))
            pRe = &re;
        else
            bRegExp = 0;
    }
    CFODataModel* pModel = canvas.GetCurrentModel();
    const int n = FindShapeCount(pModel);
    if (n == 0 || nStart < 0 || nStart >= n)
        return -1;
    for (int i = nStart; bDown ? i < n : i >= 0; bDown ? ++i : --i)
        if (canvas.xfoFindInShape2(FindShapeAt(pModel, i), pRe, pFound, lpszText, nPropId, bDown, nSpare, bMatchCase,
                                   bMatchFull, bRegExp))
            return i;
    return -1;
}

// The first occurrence (every one with bAll) of the find pattern in each
// listed shape's text, as undoable property changes; the number of texts
// that changed.
int ReplaceInShapes(CFODataModel* pModel, CFOPRegExp& re, const CFOCanvasShapeList& list, CFOPFindRepData* pData,
                    BOOL bAll)
{
    int nChanged = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        CString strText;
        pShape->GetPropStringValue(strText, pData->FindPropID);
        re.SetData(pData->FindString);
        re.SetNoCase(!pData->MatchCase);
        if (!re.Replace(strText, pData->ReplaceString, bAll))
            continue;
        CFOCanvasShapeList one;
        one.AddTail(pShape);
        pModel->ChangeShapesStringProp(&one, strText, pData->FindPropID);
        ++nChanged;
    }
    return nChanged;
}

} // namespace

// ---- Matching

BOOL CFOPCanvasCore::MatchTextAt(const char* lpszText, CFOPRegExp* pRegExp, const char* lpszFind, int bMatchCase,
                                 int bMatchFull, int bRegExp)
{
    if (bRegExp && pRegExp) {
        pRegExp->SetData(lpszFind);
        pRegExp->SetNoCase(!bMatchCase);
        int nStart = 0, nLength = 0;
        return pRegExp->GetMatch(lpszText, nStart, nLength);
    }
    const size_t n = std::strlen(lpszFind);
    const int nDiff = bMatchCase ? _mbsnbcmp(FindMb(lpszText), FindMb(lpszFind), n) : _mbsnbicmp(FindMb(lpszText), FindMb(lpszFind), n);
    if (nDiff != 0)
        return FALSE;
    return !bMatchFull || _mbscmp(FindMb(lpszText), FindMb(lpszFind)) == 0;
}

BOOL CFOPCanvasCore::MatchTextAnywhere(const char* lpszText, CFOPRegExp* pRegExp, const char* lpszFind,
                                       int bMatchCase, int bMatchFull, int bRegExp)
{
    // A pattern is searched for in the whole text at once: tried on the
    // text's tails, an anchored one would match in the middle.
    if (bRegExp && pRegExp)
        return MatchTextAt(lpszText, pRegExp, lpszFind, bMatchCase, bMatchFull, bRegExp);
    const size_t nText = std::strlen(lpszText), nFind = std::strlen(lpszFind);
    if (nText <= nFind)
        return MatchTextAt(lpszText, pRegExp, lpszFind, bMatchCase, bMatchFull, bRegExp);
    for (size_t i = 0; i <= nText - nFind; ++i)
        if (MatchTextAt(lpszText + i, pRegExp, lpszFind, bMatchCase, bMatchFull, bRegExp))
            return TRUE;
    return FALSE;
}

int CFOPCanvasCore::xfoFindInShape(CFODrawShape* pShape, CFOPRegExp* pRegExp, CFOCanvasShapeList* pFound,
                                   CFOPFindRepData* pData)
{
    return xfoFindInShape2(pShape, pRegExp, pFound, pData->FindString, pData->FindPropID, pData->SearchDown, 1,
                           pData->MatchCase, pData->MatchFull, pData->UseRegExp && pRegExp);
}

int CFOPCanvasCore::xfoFindInShape2(CFODrawShape* pShape, CFOPRegExp* pRegExp, CFOCanvasShapeList* pFound,
                                    const char* lpszText, int nPropId, int bDown, int nSpare, int bMatchCase,
                                    int bMatchFull, int bRegExp)
{
    if (!pShape || !lpszText || !*lpszText)
        return 0;
    auto matches = [&](CFODrawShape* p) {
        CString strValue;
        if (!p->GetPropStringValue(strValue, nPropId) || strValue.IsEmpty())
            return FALSE;
        return MatchTextAnywhere(strValue, pRegExp, lpszText, bMatchCase, bMatchFull, bRegExp);
    };
    CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
    if (!pComp) {
        if (!matches(pShape))
            return 0;
        pFound->AddTail(pShape);
        return 1;
    }
    if (matches(pShape))
        pFound->AddTail(pShape);
    CFOShapeList all;
    pComp->GetAllChildSelectedShapes(&all);
    for (POSITION pos = all.GetHeadPosition(); pos;) {
        CFODrawShape* pChild = all.GetNext(pos);
        if (dynamic_cast<CFOCompositeShape*>(pChild)) {
            if (xfoFindInShape2(pChild, pRegExp, pFound, lpszText, nPropId, bDown, nSpare, bMatchCase, bMatchFull,
                                bRegExp))
                return 1;
        } else if (matches(pChild))
            pFound->AddTail(pChild);
    }
    return pFound->GetCount() > 0;
}

int CFOPCanvasCore::FindTextA(int nStart, CFOCanvasShapeList* pFound, const char* lpszText, int nPropId, int bDown,
                              int nSpare, int bMatchCase, int bMatchFull, int bRegExp)
{
    try {
        return FindTextIn(*this, nStart, pFound, lpszText, nPropId, bDown, nSpare, bMatchCase, bMatchFull, bRegExp);
    } catch (CException* e) {
        ReportRegExpError(e);
        return -1;
    }
}

// ---- The regular-expression object

BOOL CFOPCanvasCore::InitRegExp(CFOPRegExp& re)
{
    if (!AllowScriptObjects)
        return FALSE;
    try {
        return re.DoInit();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
}

void CFOPCanvasCore::ReportRegExpError(CException* e)
{
    char sz[512] = "";
    if (!e->GetErrorMessage(sz, sizeof sz) || !sz[0])
        std::strcpy(sz, "unknown error");
    e->Delete();
    CString str = "The search pattern is not a valid regular expression:\n";
    str += sz;
    AfxMessageBox(str, MB_OK | MB_ICONEXCLAMATION);
}

// ---- The record and the selection

CFOPFindRepData* CFOPCanvasCore::GetFindDlgData()
{
    std::unique_ptr<CFOPFindRepData>& p = FindRecord();
    if (!p)
        p.reset(new CFOPFindRepData(AllowScriptObjects));
    else if (AllowScriptObjects && !p->RegExpProbed)
        p->ProbeRegExp();
    return p.get();
}

void CFOPCanvasCore::DetachFindCanvas(CFOPCanvasCore* pCanvas)
{
    CFOPFindRepData* pData = FindRecord().get();
    if (!pData || pData->FindCanvas != pCanvas)
        return;
    if (pData->FindDialog && ::IsWindow(pData->FindDialog->GetSafeHwnd()))
        pData->FindDialog->DestroyWindow();
    pData->FindCanvas = nullptr;
    pData->FindDialog = nullptr;
}

int CFOPCanvasCore::GetFocusIndex()
{
    CFODrawShape* pShape = GetCurrentSelectShape();
    if (!pShape || !m_pCurrentModel)
        return -1;
    return int(m_pCurrentModel->GetShapes()->FindIndex(pShape));
}

CString CFOPCanvasCore::GetSelText(int nPropId)
{
    CString str;
    if (!m_listSelectShapes.IsEmpty())
        m_listSelectShapes.GetHead()->GetPropStringValue(str, nPropId);
    return str;
}

int CFOPCanvasCore::NeedFindForReplace(CFOPFindRepData* pData)
{
    if (m_listSelectShapes.IsEmpty() || pData->FindString.IsEmpty())
        return 1;
    CFOPRegExp re;
    CFOPRegExp* pRe = pData->UseRegExp && InitRegExp(re) ? &re : nullptr;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFOCanvasShapeList scratch;
        if (xfoFindInShape(m_listSelectShapes.GetNext(pos), pRe, &scratch, pData))
            return 0;
    }
    return 1;
}

// ---- The four operations

int CFOPCanvasCore::OnFindNext(CFOPFindRepData* pData)
{
    const int n = FindShapeCount(m_pCurrentModel);
    if (n == 0)
        return 0;
    if (pData->SearchDown) {
        if (FindPosition >= n || FindPosition < 0)
            FindPosition = 0;
    } else if (FindPosition < 0 || FindPosition >= n)
        FindPosition = n - 1;
    CFOCanvasShapeList found;
    int i = -1;
    try {
        i = FindTextIn(*this, FindPosition, &found, pData->FindString, pData->FindPropID, pData->SearchDown, 1,
                       pData->MatchCase, pData->MatchFull, pData->UseRegExp);
    } catch (CException* e) {
        ReportRegExpError(e);
        return 0;
    }
    if (i >= 0 && i < n) {
        CFOCanvasShapeList old;
        FindCopyList(old, m_listSelectShapes);
        RemoveAllFromSelection(FALSE, TRUE, TRUE);
        CFODrawShape* pShape = FindShapeAt(m_pCurrentModel, i);
        AddToSelection(pShape);
        old.AddTail(pShape);
        UpdateVisibleShapes(&old, CPoint(0, 0));
    } else
        FindShowMessage(pData->FindOnly ? IDS_FO_FIND_FINISHED : IDS_FO_FIND_CANNOT, pData->FindString,
                        MB_OK | MB_ICONEXCLAMATION);
    if (pData->SearchDown)
        FindPosition = i + 1;
    else if (i > 0)
        FindPosition = i - 1;
    return 0;
}

int CFOPCanvasCore::OnFindAll(CFOPFindRepData* pData)
{
    const int n = FindShapeCount(m_pCurrentModel);
    if (pData->FindString.IsEmpty() || n == 0)
        return 0;
    CFOPRegExp re;
    CFOPRegExp* pRe = pData->UseRegExp && InitRegExp(re) ? &re : nullptr;
    CFOCanvasShapeList copy;
    FindCopyList(copy, m_listSelectShapes);
    RemoveAllFromSelection(FALSE, TRUE, TRUE);
    int nCount = 0;
    try {
        for (int i = 0; i < n; ++i) {
            CFODrawShape* pShape = FindShapeAt(m_pCurrentModel, i);
            CFOCanvasShapeList scratch;
            if (xfoFindInShape(pShape, pRe, &scratch, pData)) {
                AddToSelection(pShape);
                copy.AddTail(pShape);
                ++nCount;
            }
        }
    } catch (CException* e) {
        UpdateVisibleShapes(&copy, CPoint(0, 0));
        ReportRegExpError(e);
        return 0;
    }
    UpdateVisibleShapes(&copy, CPoint(0, 0));
    if (nCount > 0)
        return 1;
    CString str;
    str.Format(IDS_FO_FIND_NONE, static_cast<LPCSTR>(pData->FindString));
    AfxMessageBox(str, MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

int CFOPCanvasCore::OnReplaceOne(CFOPFindRepData* pData)
{
    if (m_listSelectShapes.IsEmpty())
        FindPosition = 0;
    const int n = FindShapeCount(m_pCurrentModel);
    if (n == 0)
        return 0;
    const int nFocus = GetFocusIndex();
    if (nFocus != -1)
        FindPosition = nFocus;
    CFOCanvasShapeList found, old;
    try {
        const int i = FindTextIn(*this, FindPosition, &found, pData->FindString, pData->FindPropID,
                                 pData->SearchDown, 1, pData->MatchCase, pData->MatchFull, pData->UseRegExp);
        FindCopyList(old, m_listSelectShapes);
        if (i < 0) {
            FindShowMessage(IDS_FO_FIND_CANNOT, pData->FindString, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
        CFOPRegExp re;
        if (InitRegExp(re))
            ReplaceInShapes(m_pCurrentModel, re, found, pData, FALSE);
        RemoveAllFromSelection(FALSE, TRUE, TRUE);
        CFODrawShape* pShape = FindShapeAt(m_pCurrentModel, i);
        AddToSelection(pShape);
        old.AddTail(pShape);
        UpdateVisibleShapes(&old, CPoint(0, 0));
        return 1;
    } catch (CException* e) {
        ReportRegExpError(e);
        return 0;
    }
}

int CFOPCanvasCore::OnReplaceAll(CFOPFindRepData* pData)
{
    const int n = FindShapeCount(m_pCurrentModel);
    if (n == 0 || pData->FindString.IsEmpty())
        return 0;
    CFOPRegExp re;
    if (!InitRegExp(re)) {
        FindShowMessage(IDS_FO_FIND_CANNOT, pData->FindString, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    CFOCanvasShapeList copy;
    FindCopyList(copy, m_listSelectShapes);
    int nCount = 0;
    try {
        CFOPRegExp* pRe = pData->UseRegExp ? &re : nullptr;
        for (int i = 0; i < n; ++i) {
            CFODrawShape* pShape = FindShapeAt(m_pCurrentModel, i);
            CFOCanvasShapeList found;
            if (!xfoFindInShape(pShape, pRe, &found, pData))
                continue;
            // Every occurrence in each text; the count is of texts changed.
            nCount += ReplaceInShapes(m_pCurrentModel, re, found, pData, TRUE);
            if (!copy.Find(pShape))
                copy.AddTail(pShape);
        }
    } catch (CException* e) {
        UpdateVisibleShapes(&copy, CPoint(0, 0));
        ReportRegExpError(e);
        return nCount > 0;
    }
    if (nCount > 0) {
        RemoveAllFromSelection(FALSE, TRUE, TRUE);
        AddToSelection(&copy, FALSE);
        UpdateVisibleShapes(&copy, CPoint(0, 0));
        CString str;
        str.Format(IDS_FO_REPLACE_COUNT, nCount);
        AfxMessageBox(str, MB_OK);
        return 1;
    }
    UpdateVisibleShapes(&copy, CPoint(0, 0));
    FindShowMessage(IDS_FO_FIND_CANNOT, pData->FindString, MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

// ---- The dialog

int CFOPCanvasCore::FindReplaceEvent(CFOPFindReplaceDlg* pDlg)
{
    CFOPFindRepData* pData = GetFindDlgData();
    CWnd* pHost = CanvasWnd();
    if (pDlg->IsTerminating()) {
        pData->FindDialog = nullptr;
        pData->FindCanvas = nullptr;
        if (pHost && ::IsWindow(pHost->GetSafeHwnd()))
            ::SetFocus(pHost->GetSafeHwnd());
        return 1;
    }
    CWaitCursor wait;
    pData->SearchDown = pDlg->SearchDown();
    pData->MatchCase = pDlg->MatchCase();
    pData->MatchFull = pDlg->MatchFull();
    pData->FindPropID = pDlg->FindPropID();
    pData->FindString = pDlg->GetFindString();
    pData->ReplaceString = pDlg->GetReplaceString();
    pData->ReplaceSelOnly = pDlg->ReplaceSelOnly();
    pData->FindOnly = pDlg->m_bFindOnly;
    pData->UseRegExp = pDlg->m_bUseRegExp;
    if (pDlg->FindNext())
        return OnFindNext(pData);
    if (pDlg->ReplaceCurrent()) {
        if (NeedFindForReplace(pData)) {
            OnReplaceOne(pData);
            return OnFindNext(pData);
        }
        return OnReplaceOne(pData);
    }
    if (pDlg->MarkAll())
        return OnFindAll(pData);
    return OnReplaceAll(pData);
}

INT_PTR CFOPCanvasCore::RunFindReplaceDialog(CFOPFindReplaceDlg* pDlg, UINT nIDTemplate)
{
    pDlg->PrepareTemplate(nIDTemplate);
    return pDlg->DoModal();
}

void CFOPCanvasCore::DoFindReplace(int bFindOnly)
{
    CFOPFindRepData* pData = GetFindDlgData();
    if (CFOPFindReplaceDlg* pOpen = pData->FindDialog) {
        if (::IsWindow(pOpen->GetSafeHwnd())) {
            pOpen->SetActiveWindow();
            pOpen->CenterWindow();
            pOpen->ShowWindow(SW_SHOW);
        }
        return;
    }
    CFOPFindReplaceDlg* pDlg = new CFOPFindReplaceDlg;
    pData->FindDialog = pDlg;
    pDlg->m_pFindHistory = &pData->FindHistory;
    pDlg->m_pReplaceHistory = &pData->ReplaceHistory;
    pDlg->SetMatchCase(pData->MatchCase);
    pDlg->SetMatchFull(pData->MatchFull);
    pDlg->SetFindPropID(pData->FindPropID);
    pDlg->m_pCanvas = this;
    pDlg->m_bFindOnly = bFindOnly;
    pDlg->m_bUseRegExp = pData->UseRegExp;
    pDlg->m_bRegExpReady = pData->RegExpReady && AllowScriptObjects;
    if (bFindOnly)
        pDlg->SetSearchDown(pData->SearchDown);
    else {
        pDlg->EnableReplaceSelOnly(TRUE);
        pDlg->SetReplaceSelOnly(pData->ReplaceSelOnly);
        pDlg->SetReplaceString(pData->ReplaceString);
    }
    pDlg->SetFindString(GetSelText(pData->FindPropID));
    pData->FindCanvas = this;
    RunFindReplaceDialog(pDlg, bFindOnly ? 28606 : 29427);
    CWnd* pHost = CanvasWnd();
    if (pHost && ::IsWindow(pHost->GetSafeHwnd()))
        ::SetFocus(pHost->GetSafeHwnd());
    delete pDlg;
    pData->FindDialog = nullptr;
    pData->FindCanvas = nullptr;
}

// ---- Without the dialog

// One search step in a direction. A plain step keeps the last search text
// (taking the selected text only when there is none); a full step always
// searches for the selected text and opens the find dialog without one.
static void SearchAgain(CFOPCanvasCore& canvas, BOOL bDown, BOOL bFull)
{
    CFOPFindRepData* pData = canvas.GetFindDlgData();
    if (pData->FindDialog) {
        canvas.DoFindReplace(pData->FindOnly);
        return;
    }
    if (bFull) {
        const CString str = canvas.GetSelText(pData->FindPropID);
        if (str.IsEmpty()) {
            pData->SearchDown = bDown;
            canvas.DoFindReplace(1);
            return;
        }
        pData->FindString = str;
    } else {
        if (pData->FindString.IsEmpty())
            pData->FindString = canvas.GetSelText(pData->FindPropID);
        if (pData->FindString.IsEmpty())
            return;
    }
    pData->SearchDown = bDown;
    canvas.OnFindNext(pData);
}

void CFOPCanvasCore::FindNext()
{
    SearchAgain(*this, TRUE, FALSE);
}

void CFOPCanvasCore::FindPrev()
{
    SearchAgain(*this, FALSE, FALSE);
}

void CFOPCanvasCore::FindNextFull()
{
    SearchAgain(*this, TRUE, TRUE);
}

void CFOPCanvasCore::FindPrevFull()
{
    SearchAgain(*this, FALSE, TRUE);
}
