#pragma once
// Shapes and canvases that record what the in-shape controls tell them.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "canvas/CFOPCanvasCore.h"
#include "framework/CWnd.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/controls/CFOControlBase.h"

class RecordingShape : public CFORectShape
{
public:
    int nSubButtonClicks = 0;
    std::vector<int> clickEvents;
    std::vector<CString> selItems;
    int nUpdateControl = 0;

    void DoSubButtonClick() override { ++nSubButtonClicks; }
    void DoClickEvent(const int& nClick) override { clickEvents.push_back(nClick); }
    void DoClickSelItem(const CString& strText) override { selItems.push_back(strText); }
    void UpdateControl() override { ++nUpdateControl; }
};

inline RecordingShape* NewRecordingShape(long l, long t, long r, long b)
{
    RecordingShape* p = new RecordingShape;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    return p;
}

// One key handed to the canvas.
struct CtrlKey
{
    UINT nMessage;
    UINT nChar;
};

class KeyCanvas : public CFOPCanvasCore
{
public:
    std::vector<CtrlKey> keys;
    // Keys the canvas consumes.
    std::vector<UINT> consumed;
    int nFinish = 0;

    BOOL DoProcessCtrlKeys(CWnd*, UINT nMessage, UINT nChar, UINT, UINT) override
    {
        keys.push_back({nMessage, nChar});
        for (UINT k : consumed)
            if (k == nChar)
                return TRUE;
        return FALSE;
    }
    void FinishAllBox(UINT, CPoint) override { ++nFinish; }
    int Count(UINT nMessage, UINT nChar) const
    {
        int n = 0;
        for (const CtrlKey& k : keys)
            n += k.nMessage == nMessage && k.nChar == nChar;
        return n;
    }
};

// The canvas window: it records the notifications and commands it receives
// and answers the mask edit's question about Enter and Escape.
class ParentWnd : public CWnd
{
public:
    std::vector<NMHDR> notes;
    // Notification codes of WM_COMMAND, with the sender.
    std::vector<UINT> commands;
    std::vector<HWND> senders;
    std::vector<WPARAM> questions;
    LRESULT questionAnswer = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY)
            notes.push_back(*reinterpret_cast<NMHDR*>(lParam));
        if (message == WM_COMMAND) {
            commands.push_back(HIWORD(wParam));
            senders.push_back(reinterpret_cast<HWND>(lParam));
        }
        if (message == WM_USER + 1) {
            questions.push_back(wParam);
            return questionAnswer;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int CountCommands(UINT nCode) const
    {
        int n = 0;
        for (UINT c : commands)
            n += c == nCode;
        return n;
    }
};

inline void SetModifierKeys(bool bShift, bool bCtrl)
{
    BYTE ks[256];
    ::GetKeyboardState(ks);
    ks[VK_SHIFT] = ks[VK_LSHIFT] = bShift ? 0x80 : 0;
    ks[VK_CONTROL] = ks[VK_LCONTROL] = bCtrl ? 0x80 : 0;
    ::SetKeyboardState(ks);
}

// Text of a clipboard format, or "<none>".
inline CString ClipboardText(UINT nFormat = CF_TEXT)
{
    CString s("<none>");
    if (!::OpenClipboard(nullptr))
        return s;
    if (HANDLE h = ::GetClipboardData(nFormat)) {
        s = static_cast<const char*>(::GlobalLock(h));
        ::GlobalUnlock(h);
    }
    ::CloseClipboard();
    return s;
}

// Empties the clipboard and puts the text on it in the format.
inline void SetClipboardText(const char* psz, UINT nFormat = CF_TEXT)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    const size_t n = std::strlen(psz) + 1;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n);
    std::memcpy(::GlobalLock(h), psz, n);
    ::GlobalUnlock(h);
    ::SetClipboardData(nFormat, h);
    ::CloseClipboard();
}
