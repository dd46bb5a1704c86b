#pragma once
// Shapes and canvases that record what the in-shape controls tell them.

#include <vector>

#include "canvas/CFOPCanvasCore.h"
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
